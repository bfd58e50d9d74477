// Revision 3: the exemption mark of rents, the repair of floor records and the year of payments
// imported from Zelor.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Floor records get the ID of the floor node that points to them; the others are deleted. The
// delete runs only after the marks were set, else it would take every record with it; and each
// run marks afresh, so marks left by an interrupted run keep nothing.
void RepairFloors(HistoricStep& step)
{
    if (!step.HasColumn(QStringLiteral("PasportyPatra"), QStringLiteral("Repair")))
        step.Execute(QStringLiteral("ALTER TABLE PasportyPatra ADD COLUMN Repair BIT;"));
    step.Require(QStringLiteral("UPDATE PasportyPatra SET PasportyPatra.Repair = FALSE;"));
    step.Require(QStringLiteral(
        "UPDATE Pasporty INNER JOIN PasportyPatra ON Pasporty.PasportSource = PasportyPatra.ID SET "
        "PasportyPatra.PasportID = [Pasporty].[ID], PasportyPatra.Repair = True WHERE (((Pasporty.PasportType)=4));"));
    step.Require(QStringLiteral("DELETE PasportyPatra.*, PasportyPatra.Repair AS Vyraz1, [PasportyPatra].[Repair] From "
                                "PasportyPatra WHERE ((([PasportyPatra].[Repair])<>True));"));
    step.Execute(QStringLiteral("ALTER TABLE PasportyPatra DROP COLUMN Repair;"));
}

} // namespace

bool cAgendaVerzeOld::Revize_03()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_03"));
    return step.Run([&] {
        step.AddColumns({"Najemne",
                         "Osvobozeni",
                         {"ALTER TABLE Najemne ADD COLUMN Osvobozeni LONG;"},
                         {S{"Osvobozeni", "DefaultValue", 0}},
                         "UPDATE Najemne SET Najemne.Osvobozeni = 0;"});
        RepairFloors(step);
        step.Execute(QStringLiteral("UPDATE PrijatePlatby SET PrijatePlatby.Obdobi = '2000' & Mid([Obdobi],3,2) WHERE "
                                    "(((PrijatePlatby.ImportZelor)=True) AND ((Right([Obdobi],2))='00'));"));
    });
}
