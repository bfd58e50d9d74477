// Revision 11: settings of the 2002 accounting links and SIPO, and the SIPO change-file work table.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;

} // namespace

// Adds the settings first and then the work table; neither depends on the other. The body returns
// nothing, so the answer is the one Run() gives.
bool cAgendaVerzeOld::Revize_11()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_11"));
    return step.Run([&] {
        step.AddSettings({{"ZELOR2002", 1}, {"POHODA2002", 1}, {"SIPOKODOZ", 1}, {"SIPOText", 1}});
        const QString standard = QStringLiteral("Standard");
        // The result is not used, because the table starts empty and has no rows to insert. A row
        // keeps the former amount and organisation number in Predpis_Old and Org_Old beside the
        // current ones. The index on SpojCislo is not unique, so one number may appear in several
        // rows. Update defaults to True, so a row inserted without it counts as marked.
        step.AddTable(
            {"SIPOZmenovySoubor",
             {"CREATE TABLE SIPOZmenovySoubor (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, KodOZ TEXT(2), Obdobi "
              "TEXT(6), IndZmeny LONG, SpojCislo TEXT(10), CisOrg TEXT(6), Org_Old TEXT(6), KodPopl TEXT(3), Predpis "
              "CURRENCY, Predpis_Old CURRENCY, Text_Org TEXT(18), Update BIT);",
              "CREATE INDEX PrimaryKey ON SIPOZmenovySoubor (ID) WITH PRIMARY;",
              "CREATE INDEX RowGUID ON SIPOZmenovySoubor (RowGUID);",
              "CREATE INDEX SpojCislo ON SIPOZmenovySoubor (SpojCislo);"},
             {S{"KodOZ", "AllowZeroLength", true}, S{"Obdobi", "AllowZeroLength", true},
              S{"SpojCislo", "AllowZeroLength", true}, S{"CisOrg", "AllowZeroLength", true},
              S{"Org_Old", "AllowZeroLength", true}, S{"KodPopl", "AllowZeroLength", true},
              S{"Text_Org", "AllowZeroLength", true}, S{"Predpis", "DefaultValue", 0}, S{"Predpis", "Format", standard},
              S{"Predpis_Old", "DefaultValue", 0}, S{"Predpis_Old", "Format", standard},
              S{"Update", "Format", QStringLiteral("Yes/No")}, S{"Update", "DisplayControl", 106},
              S{"Update", "DefaultValue", true}}});
    });
}
