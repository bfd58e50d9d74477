#pragma once
// The maintenance tools of the open agenda as the menu commands call them. Each tool asks,
// reports and logs on its own; the bulk updates run in one transaction each.
#include <QString>

class IAgendaMaintenance {
public:
    virtual ~IAgendaMaintenance() = default;
    // Backup of the closed data file into an archive the user chooses.
    virtual bool ZalohaDatabaze(const QString& FileName) = 0;
    // Integrity check and compaction into a work file put in place when complete; with
    // NoMsgBox False asks first and reports the sizes.
    virtual bool RepairCompactDatabase(const QString& FileName, bool NoMsgBox) = 0;
    virtual void DatabaseInfo() = 0;
    virtual void PriraditNajemceKPasportu() = 0;
    virtual void PriraditDruhySluzeb() = 0;
    virtual void PoradovaCislaDefinicAPredpisu() = 0;
    virtual void DoplnitDatumSplatnostiKPredpisum(int Splatnost) = 0;
    virtual void DoplnitBankovniUcetKPredpisum(int UcetID) = 0;
    virtual void UhradyPredpisuPodlePlateb() = 0;
};
