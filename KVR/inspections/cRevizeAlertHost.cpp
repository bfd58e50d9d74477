/*
 * Keeps one shared device collection between calls: LoadDue must create it before DueCount or
 * ShowAlert has a list to work with.
 */
#include "KVR/inspections/cRevizeAlertHost.h"

#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVRVystupy/inspections/cRevize.h"

bool cRevizeAlertHost::HasAgenda() const
{
    return m_Main.HasAgenda();
}

void cRevizeAlertHost::SetStatusText(const QString& Text)
{
    m_Main.ShowStatusText(Text);
}

bool cRevizeAlertHost::LoadDue()
{
    // A new collection replaces the earlier one on each call, even when the load then returns
    // false.
    m_Due = std::make_shared<cRevize>();
    m_Due->setConnection(m_Main.Agenda()->DataDBConnection());
    return m_Due->NactiBlizkeRevize();
}

int cRevizeAlertHost::DueCount() const
{
    return m_Due ? m_Due->Count() : 0;
}

void cRevizeAlertHost::ShowAlert()
{
    if (!m_Main.OpenSingle(cmd::frmRevizeAlert))
        return;
    if (auto* alert = qobject_cast<frmRevizeAlert*>(m_Main.ActiveChild()))
        alert->setRevize(m_Due);
}
