#pragma once
// The open agenda's tools as the maintenance commands call them, for the logged-in user.
#include "KVR/session/IAgendaMaintenance.h"

#include <functional>

class cAgenda;
class cUser;
class QWidget;

class cAgendaMaintenance : public IAgendaMaintenance {
public:
    using UserSource = std::function<cUser*()>;
    // `parent` owns the information window; `user` gives the logged-in user at each call.
    cAgendaMaintenance(cAgenda& agenda, QWidget* parent, UserSource user)
        : m_Agenda(agenda), m_Parent(parent), m_User(std::move(user)) { }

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
    UserSource m_User;
};
