/*
 * Hands each maintenance command to the agenda's tools object, which does the work and shows the
 * messages. The corrections call m_User anew each time, so they run for whoever is logged in at
 * that moment, not when this object was made. Their returned counts are dropped here; only backup
 * and repair pass a result back to the caller.
 */
#include "KVR/session/cAgendaMaintenance.h"

#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaTools.h"

bool cAgendaMaintenance::ZalohaDatabaze(const QString& FileName)
{
    return m_Agenda.Tools().ZalohaDatabaze(FileName);
}

bool cAgendaMaintenance::RepairCompactDatabase(const QString& FileName, bool NoMsgBox)
{
    return m_Agenda.Tools().RepairCompactDatabase(FileName, NoMsgBox);
}

void cAgendaMaintenance::DatabaseInfo()
{
    m_Agenda.Tools().ShowDatabaseInfo(m_Parent);
}

void cAgendaMaintenance::PriraditNajemceKPasportu()
{
    m_Agenda.Tools().PriraditNajemceKPasportu(m_User());
}

void cAgendaMaintenance::PriraditDruhySluzeb()
{
    m_Agenda.Tools().PriraditDruhySluzeb(m_User());
}

void cAgendaMaintenance::PoradovaCislaDefinicAPredpisu()
{
    m_Agenda.Tools().PoradovaCislaDefinicAPredpisu(m_User());
}

void cAgendaMaintenance::DoplnitDatumSplatnostiKPredpisum(int Splatnost)
{
    m_Agenda.Tools().DoplnitDatumSplatnostiKPredpisum(m_User(), Splatnost);
}

void cAgendaMaintenance::DoplnitBankovniUcetKPredpisum(int UcetID)
{
    m_Agenda.Tools().DoplnitBankovniUcetKPredpisum(m_User(), UcetID);
}

void cAgendaMaintenance::UhradyPredpisuPodlePlateb()
{
    m_Agenda.Tools().UhradyPredpisuPodlePlateb(m_User());
}
