/*
 * Builds the two-list matching window with its own column headings and keeps it registered with
 * the agenda's list of persons from construction to destruction.
 */
#include "KVR/payments/frmPrirazeniPlatebCastecne.h"

#include "KVR/session/cAgenda.h"
#include "KVR/shell/CommandNames.h"
#include "KVRZaklad/persons/cNajemnici.h"

namespace {

const QString kCastecneMember = cmd::frmPrirazeniPlatebCastecne;

} // namespace

frmPrirazeniPlatebCastecne::frmPrirazeniPlatebCastecne(IMainWindow& Main, cAgenda& Agenda, QWidget* parent)
    : cPrirazeniOkno(Main, Agenda, cmd::frmPrirazeniPlatebCastecne, QStringLiteral("Přiřazení částečných plateb"),
                     {QStringLiteral("Období"), QStringLiteral("Nájemce"), QStringLiteral("Platba"), QStringLiteral("VS"),
                      QStringLiteral("Stav")},
                     {QStringLiteral("Období"), QStringLiteral("Nájemce"), QStringLiteral("Předepsáno"), QStringLiteral("VS"),
                      QStringLiteral("Pasport")},
                     parent)
{
    // The agenda may have no list of persons; then nothing is registered and the destructor has
    // nothing to undo.
    if (cNajemnici* osoby = m_Agenda.Najemnici()) {
        osoby->AddMember(kCastecneMember);
        m_Registered = true;
    }
}

frmPrirazeniPlatebCastecne::~frmPrirazeniPlatebCastecne()
{
    // The list is asked for again, not remembered, because it may be gone by the time the window
    // closes.
    if (m_Registered && m_Agenda.Najemnici())
        m_Agenda.Najemnici()->RemoveMember(kCastecneMember);
}
