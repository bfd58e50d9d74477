/*
 * Forwards the backup, compact and information commands to the agenda's cAgendaTools, and answers
 * the remaining ones with the not-available message. It keeps only a reference to the agenda,
 * which must therefore outlive it.
 */
#include "KVR/shell/cAgendaMaintenance.h"

#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cAgendaTools.h"
#include "KVR/shell/modStartup.h"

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
    // Tools() makes the tools object on first use, so none of these calls needs a setup step.
    m_Agenda.Tools().ShowDatabaseInfo(m_Parent);
}

void cAgendaMaintenance::PriraditNajemceKPasportu() { modStartup::ShowNotAvailable(); }
void cAgendaMaintenance::PriraditDruhySluzeb() { modStartup::ShowNotAvailable(); }
void cAgendaMaintenance::PoradovaCislaDefinicAPredpisu() { modStartup::ShowNotAvailable(); }
// The argument is left unnamed because it has no effect here.
void cAgendaMaintenance::DoplnitDatumSplatnostiKPredpisum(int) { modStartup::ShowNotAvailable(); }
void cAgendaMaintenance::DoplnitBankovniUcetKPredpisum(int) { modStartup::ShowNotAvailable(); }
void cAgendaMaintenance::UhradyPredpisuPodlePlateb() { modStartup::ShowNotAvailable(); }
