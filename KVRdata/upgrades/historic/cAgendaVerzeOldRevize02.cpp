// Revision 2: the exemption mark of rent components and prescription items.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

using S = HistoricStep::ColumnSetting;

bool cAgendaVerzeOld::Revize_02()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_02"));
    return step.Run([&] {
        // The column alone is the guard: where Osvobozeni exists, its default and the zero fill
        // are skipped too. The UPDATE is needed because a default reaches only new rows, and
        // existing ones would stay Null.
        step.AddColumns({"NajemneSlozky",
                         "Osvobozeni",
                         {"ALTER TABLE NajemneSlozky ADD COLUMN Osvobozeni LONG;"},
                         {S{"Osvobozeni", "DefaultValue", 0}},
                         "UPDATE NajemneSlozky SET NajemneSlozky.Osvobozeni = 0;"});
        // Guarded separately, so a run that ended after the first group still adds this one next
        // time.
        step.AddColumns({"PredpisyPolozky",
                         "Osvobozeni",
                         {"ALTER TABLE PredpisyPolozky ADD COLUMN Osvobozeni LONG;"},
                         {S{"Osvobozeni", "DefaultValue", 0}},
                         "UPDATE PredpisyPolozky SET PredpisyPolozky.Osvobozeni = 0;"});
    });
}
