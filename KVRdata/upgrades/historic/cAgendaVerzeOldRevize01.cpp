// Revision 1: the Zelor export mark and variable symbols of payments and prescriptions.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"

#include <QStringList>

namespace {

using S = HistoricStep::ColumnSetting;

constexpr int kVsLength = 10;

// Exported prescriptions take their variable symbol from the item "VS" of their note. A value
// too long for the column is left in the note and named in the step's error, so the move of
// every other row still happens and the step stops with a clear reason.
void MoveVariableSymbols(HistoricStep& step)
{
    const auto rs =
        step.Open(QStringLiteral("SELECT * FROM Predpisy WHERE ((Not (Poznamka) Is Null) AND ((Export) = True));"));
    QStringList tooLong;
    for (; !rs->isEOF(); step.Check(*rs, rs->MoveNext())) {
        const QString vs =
            GetStringItem(rs->value(QStringLiteral("Poznamka")).toString(), QStringLiteral("VS"), QString()).toString();
        if (vs.isEmpty())
            continue;
        if (vs.size() > kVsLength) {
            tooLong.append(QStringLiteral("%1 (%2)").arg(rs->value(QStringLiteral("ID")).toString(), vs));
            continue;
        }
        step.Check(*rs, rs->Edit());
        step.Check(*rs, rs->setValue(QStringLiteral("VS"), vs));
        step.Check(*rs, rs->Update());
    }
    rs->Close();
    if (!tooLong.isEmpty())
        step.Fail(jet::err::FieldTooSmall,
                  QStringLiteral("Variabilní symbol delší než %1 znaků nelze převzít z poznámky předpisu: %2. "
                                 "Předpis jej má dál jen v poznámce.")
                      .arg(kVsLength)
                      .arg(tooLong.join(QStringLiteral(", "))));
}

} // namespace

bool cAgendaVerzeOld::Revize_01()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_01"));
    return step.Run([&] {
        step.AddColumns(
            {"PrijatePlatby",
             "ExportZelor",
             {"ALTER TABLE PrijatePlatby ADD COLUMN ExportZelor BIT;",
              "CREATE INDEX ExportZelor ON PrijatePlatby (ExportZelor);"},
             {S{"ExportZelor", "Format", QStringLiteral("Yes/No")}, S{"ExportZelor", "DefaultValue", QVariant(false)}},
             "UPDATE PrijatePlatby SET PrijatePlatby.ExportZelor = False;"});
        step.AddColumns({"PrijatePlatby",
                         "VS",
                         {"ALTER TABLE PrijatePlatby ADD COLUMN VS Text(10);"},
                         {S{"VS", "AllowZeroLength", true}}});
        if (step.AddColumns({"Predpisy",
                             "VS",
                             {"ALTER TABLE Predpisy ADD COLUMN VS Text(10);"},
                             {S{"VS", "AllowZeroLength", true}}}))
            MoveVariableSymbols(step);
    });
}
