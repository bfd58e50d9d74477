/*
 * Answers the maintenance commands out of the main window, reading the agenda and the user anew at
 * each call, so a change of either is seen at once. A caller that needs the data file free calls
 * UnloadAllForms, ClearCodeBooks and CloseDataFile in that order. The one thing kept between calls
 * is the tools object, bound to the agenda it was made for.
 */
#include "KVR/app/cMainMaintenanceHost.h"

#include "KVR/app/frmMain.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaMaintenance.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/session/cUser.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

cMainMaintenanceHost::cMainMaintenanceHost(frmMain& window) : m_Window(window) { }

// Defined here because the header only declares cAgendaMaintenance, and the unique_ptr needs the
// complete type to delete it.
cMainMaintenanceHost::~cMainMaintenanceHost() = default;

cAgenda* cMainMaintenanceHost::agenda() const
{
    return m_Window.Agenda();
}

bool cMainMaintenanceHost::HasAgenda() const
{
    return agenda() != nullptr;
}

QString cMainMaintenanceHost::DataDBName() const
{
    return agenda() ? agenda()->DataDBName() : QString();
}

int cMainMaintenanceHost::UserID() const
{
    cUser* user = m_Window.CurrentUser();
    return user ? user->ID() : 0;
}

cUser* cMainMaintenanceHost::User() const
{
    return m_Window.CurrentUser();
}

QVariant cMainMaintenanceHost::UserRight(const QString& Area) const
{
    cUser* user = m_Window.CurrentUser();
    return user ? QVariant(user->Right(Area)) : QVariant();
}

bool cMainMaintenanceHost::HasOpenWindows() const
{
    return !m_Window.MdiArea()->subWindowList().isEmpty();
}

bool cMainMaintenanceHost::UnloadAllForms()
{
    m_Window.UnloadAllForms();
    // Closed windows go at once, and with them the recordsets that keep the data file open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A window that refused to close is still visible now, and one such window is enough for
    // false.
    const auto windows = m_Window.MdiArea()->subWindowList();
    for (QMdiSubWindow* window : windows) {
        if (window->isVisible())
            return false;
    }
    return true;
}

void cMainMaintenanceHost::ClearCodeBooks()
{
    cAgenda* open = agenda();
    if (!open)
        return;
    open->Data().Clear();
    // The same DAO object opens the file again at its next use; the names need it.
    open->Data().setDAODB(open->DAODataDB());
}

void cMainMaintenanceHost::CloseDataFile()
{
    cAgenda* open = agenda();
    if (!open || !open->DAODataDB())
        return;
    // The connection may be missing and is then skipped; the DAO database is closed after it in
    // either case.
    if (auto connection = open->DataDBConnection())
        connection->CloseConnection();
    open->DAODataDB()->CloseDatabase();
}

IAgendaMaintenance* cMainMaintenanceHost::Tools()
{
    cAgenda* open = agenda();
    if (open != m_ToolsAgenda) {
        // The tools get a function instead of the user himself, so they are given whoever is
        // logged in when they ask.
        m_Tools = open ? std::make_unique<cAgendaMaintenance>(*open, &m_Window, [this] { return m_Window.CurrentUser(); }) : nullptr;
        m_ToolsAgenda = open;
    }
    return m_Tools.get();
}

QVariant cMainMaintenanceHost::DataProperty(const QString& Name) const
{
    cPropertyFields* properties = agenda() ? agenda()->DataProperties() : nullptr;
    return properties ? properties->Value(Name) : QVariant();
}

int cMainMaintenanceHost::FirstBankAccountID()
{
    cAgenda* open = agenda();
    if (!open)
        return 0;
    const std::shared_ptr<cBankovniUcty> accounts = open->Data().BankovniUcty();
    if (!accounts || accounts->Count() == 0)
        return 0;
    // Items are counted from 1, so the first one exists only after the check for an empty
    // collection.
    const auto first = accounts->Item(1);
    return first ? first->ID() : 0;
}

void cMainMaintenanceHost::ShowDialog(cCommandName Name)
{
    m_Window.ShowModalWindow(Name);
}
