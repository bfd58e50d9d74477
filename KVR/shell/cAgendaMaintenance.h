#pragma once
// The open agenda's tools as the maintenance commands call them. Updates whose tools the
// agenda does not have yet say so.
#include "KVR/shell/IAgendaMaintenance.h"

class cAgenda;
class QWidget;

class cAgendaMaintenance : public IAgendaMaintenance {
public:
    // `parent` owns the information window.
    cAgendaMaintenance(cAgenda& agenda, QWidget* parent) : m_Agenda(agenda), m_Parent(parent) { }

    bool ZalohaDatabaze(const QString& FileName) override;
    bool RepairCompactDatabase(const QString& FileName, bool NoMsgBox) override;
    void DatabaseInfo() override;
    void PriraditNajemceKPasportu() override;
    void PriraditDruhySluzeb() override;
    void PoradovaCislaDefinicAPredpisu() override;
    void DoplnitDatumSplatnostiKPredpisum(int Splatnost) override;
    void DoplnitBankovniUcetKPredpisum(int UcetID) override;
    void UhradyPredpisuPodlePlateb() override;

private:
    cAgenda& m_Agenda;
    QWidget* m_Parent;
};
