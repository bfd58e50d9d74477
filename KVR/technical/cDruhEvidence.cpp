/*
 * Turns records with a kind, an area, validity dates and a note into list rows and dialog
 * contents, and back. The base window drives it: LoadData asks RowTexts for the current record,
 * cmdEdit_Click has FillDialog copy that record into a cDruhDlg, and a confirmed dialog goes
 * through WriteRecord. The kind is stored as its index in the dialog's pick list, so the order of
 * that list is part of the stored data.
 */
#include "KVR/technical/cDruhEvidence.h"

#include "KVR/helpers/modResourceUtil.h"
#include "KVR/technical/cDruhDlg.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QComboBox>
#include <QLineEdit>

using namespace modTechnickeUdaje;

cDruhEvidence::cDruhEvidence(IMainWindow& Main, cAgenda& Agenda, Member Definition, int Resource, bool WithArea, QWidget* parent)
    : cEvidenceWindow(Main, Agenda, std::move(Definition), parent), m_Resource(Resource), m_WithArea(WithArea)
{
}

// WithArea must equal the flag given to the constructor: with it there are four columns and
// RowTexts returns four texts, without it three of both. Four texts on three columns would make
// SetTexts index past the column list.
cEvidenceWindow::Member cDruhEvidence::FlatMember(const QString& Name, const QString& Caption, const QString& Table,
                                                  const Column& First, bool WithArea)
{
    QList<Column> columns{First};
    if (WithArea)
        columns << Column{QStringLiteral("Vyt. plocha"), QStringLiteral("Plocha"), 1080, true};
    columns << PlatiColumns();
    return {Name,
            Table,
            QStringLiteral("Pasport"),
            QStringLiteral("PlatiOd"),
            columns,
            QStringLiteral("Odstranit zvolený záznam z evidence ?"),
            Caption,
            QString(),
            4095,
            7695,
            true};
}

QStringList cDruhEvidence::RowTexts(const jet::Recordset& Record) const
{
    QStringList texts{DruhText(modResourceUtil::LoadResString(m_Resource), Record.value(QStringLiteral("Typ")))};
    if (m_WithArea)
        texts << PlochaText(Record.value(QStringLiteral("Plocha")));
    texts << DatumText(Record.value(QStringLiteral("PlatiOd"))) << DatumText(Record.value(QStringLiteral("PlatiDo")));
    return texts;
}

void cDruhEvidence::FillDialog(cEvidenceDialog& Dialog, const jet::Recordset& Record)
{
    auto& dialog = static_cast<cDruhDlg&>(Dialog);
    const QVariant typ = Record.value(QStringLiteral("Typ"));
    // A Null or missing kind opens as entry 0. With four entries in the pick list, codes 0 to 3
    // pass and 4 throws, before the dialog is shown, because RunDialog fills first.
    const int code = vb::isNull(typ) || !typ.isValid() ? 0 : vb::CLng(typ);
    // A stored code the pick list does not hold cannot be chosen: the edit stops here.
    if (code < 0 || code >= dialog.cboDruh()->count())
        throw vb::VbError(380, QStringLiteral("Invalid property value"));
    dialog.cboDruh()->setCurrentIndex(code);
    dialog.txtPlocha()->setText(PlochaText(Record.value(QStringLiteral("Plocha"))));
    dialog.setPlati(Record.value(QStringLiteral("PlatiOd")), Record.value(QStringLiteral("PlatiDo")));
    dialog.setPoznamka(Record.value(QStringLiteral("Poznamka")));
}

void cDruhEvidence::WriteRecord(const cEvidenceDialog& Dialog, jet::Recordset& Record)
{
    const auto& dialog = static_cast<const cDruhDlg&>(Dialog);
    Write(Record, QStringLiteral("Typ"), dialog.cboDruh()->currentIndex());
    // Written whether or not the list shows an area; m_WithArea governs the row alone.
    Write(Record, QStringLiteral("Plocha"), PlochaHodnota(dialog.txtPlocha()->text()));
    Write(Record, QStringLiteral("PlatiOd"), dialog.PlatiOd());
    Write(Record, QStringLiteral("PlatiDo"), dialog.PlatiDo());
    Write(Record, QStringLiteral("Poznamka"), dialog.PoznamkaHodnota());
}
