#include "KVR/technical/frmDuvernik.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/technical/frmDuvernikDlg.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbVariant.h"

#include <QLineEdit>

using namespace modTechnickeUdaje;

namespace {

QString DuvernikJmeno(const jet::Recordset& Record)
{
    const QVariant jmeno = Record.value(QStringLiteral("Jmeno"));
    return vb::isNull(jmeno) || !jmeno.isValid() ? QString() : jmeno.toString();
}

} // namespace

frmDuvernik::frmDuvernik(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cEvidenceWindow(Main, Agenda,
                      {cmd::frmDuvernik,
                       QStringLiteral("Duvernik"),
                       QStringLiteral("Pasport"),
                       QStringLiteral("ID"),
                       QList<Column>{{QStringLiteral("Jméno"), QStringLiteral("Jmeno"), 3360, false}} + PlatiColumns(),
                       QStringLiteral("Odstranit zvolený záznam z evidence ?"),
                       QStringLiteral("Důvěrník"),
                       QString(),
                       4140,
                       6405,
                       false},
                      parent)
{
    setWindowTitle(QStringLiteral("Domovní důvěrník"));
}

QStringList frmDuvernik::RowTexts(const jet::Recordset& Record) const
{
    return {DuvernikJmeno(Record), DatumText(Record.value(QStringLiteral("PlatiOd"))),
            DatumText(Record.value(QStringLiteral("PlatiDo")))};
}

std::unique_ptr<cEvidenceDialog> frmDuvernik::NewDialog()
{
    return std::make_unique<frmDuvernikDlg>(this);
}

void frmDuvernik::FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record)
{
    auto& dialog = static_cast<frmDuvernikDlg&>(Dialog);
    dialog.txtJmeno()->setText(DuvernikJmeno(Record));
    dialog.setPlati(Record.value(QStringLiteral("PlatiOd")), Record.value(QStringLiteral("PlatiDo")));
    dialog.setPoznamka(Record.value(QStringLiteral("Poznamka")));
}

void frmDuvernik::WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record)
{
    const auto& dialog = static_cast<const frmDuvernikDlg&>(Dialog);
    const QString jmeno = dialog.txtJmeno()->text();
    Write(Record, QStringLiteral("Jmeno"), jmeno.isEmpty() ? QVariant() : QVariant(jmeno));
    Write(Record, QStringLiteral("PlatiOd"), dialog.PlatiOd());
    Write(Record, QStringLiteral("PlatiDo"), dialog.PlatiDo());
    Write(Record, QStringLiteral("Poznamka"), dialog.PoznamkaHodnota());
}
