#include "KVR/technical/frmVytahy.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/technical/frmVytahyDlg.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbVariant.h"

using namespace modTechnickeUdaje;

namespace {

QString VytahyText(const QVariant& value)
{
    return vb::isNull(value) || !value.isValid() ? QString() : value.toString();
}

} // namespace

frmVytahy::frmVytahy(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cEvidenceWindow(Main, Agenda,
                      {cmd::frmVytahy,
                       QStringLiteral("Vytahy"),
                       QStringLiteral("PasportID"),
                       QString(),
                       {{QStringLiteral("Označení"), QStringLiteral("Oznaceni"), 3360, false},
                        {QStringLiteral("Typ"), QStringLiteral("Typ"), 960, false}},
                       QStringLiteral("Odstranit zvolený výtah z evidence ?"),
                       QStringLiteral("Výtahy"),
                       QStringLiteral("Výtah byl odstraněn z evidence !"),
                       4140,
                       6405,
                       false},
                      parent)
{
    setWindowTitle(QStringLiteral("Výtahy"));
}

QStringList frmVytahy::RowTexts(const jet::Recordset& Record) const
{
    return {VytahyText(Record.value(QStringLiteral("Oznaceni"))), TypVytahuText(Record.value(QStringLiteral("TypVytahu")))};
}

std::unique_ptr<cEvidenceDialog> frmVytahy::NewDialog()
{
    return std::make_unique<frmVytahyDlg>(this);
}

void frmVytahy::FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record)
{
    auto& dialog = static_cast<frmVytahyDlg&>(Dialog);
    dialog.txtOznaceni()->setText(VytahyText(Record.value(QStringLiteral("Oznaceni"))));
    // A type other than 1 or 2 opens as a goods lift, as the list shows it.
    dialog.setTypVytahu(TypVytahuVolba(Record.value(QStringLiteral("TypVytahu"))));
    dialog.setPoznamka(Record.value(QStringLiteral("Poznamka")));
}

void frmVytahy::WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record)
{
    const auto& dialog = static_cast<const frmVytahyDlg&>(Dialog);
    Write(Record, QStringLiteral("Oznaceni"), VytahOznaceni(dialog.txtOznaceni()->Text()));
    Write(Record, QStringLiteral("TypVytahu"), dialog.TypVytahu());
    Write(Record, QStringLiteral("Poznamka"), dialog.PoznamkaHodnota());
}
