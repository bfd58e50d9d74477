/*
 * Finds and opens the system database, hands it to the application and then lets the login dialog
 * supply the user. AttachSystemDB must succeed before Login, which otherwise returns false without
 * showing anything.
 */
#include "KVR/app/cStartupSession.h"

#include "KVR/app/modFileDialog.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/helpers/StepAside.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/EngineMessages.h"

#include <QFileInfo>

bool cStartupSession::AttachSystemDB(cKVRApplication& app, QWidget* parent)
{
    QString path;
    m_SystemDBError.clear();
    const StepAside aside(m_Splash);
    // Giving up here leaves the error text empty, and the main window then shows its general
    // message.
    if (!modFileDialog::LocateSystemDB(path, parent))
        return false;
    const auto refuse = [&](const QString& reason) {
        m_SystemDBError = jet::messages::systemDatabaseUnusable(path, reason);
        return false;
    };
    // Checked before opening, so that a missing read right is not reported as a damaged file.
    if (!QFileInfo(path).isReadable())
        return refuse(QStringLiteral("soubor nelze číst (chybí k němu právo čtení)"));
    auto systemDb = std::make_shared<cDAODBServices>();
    if (!systemDb->Init(path) || !systemDb->OpenDatabase() || !systemDb->TableDefs())
        return refuse(QStringLiteral("soubor nelze otevřít jako databázi, je poškozen nebo to databáze není"));
    if (!app.setDAOSystemDB(std::move(systemDb)))
        return refuse(QStringLiteral("soubor je databáze, ale chybí v ní tabulky uživatelů a seznamu databází (Uzivatele, "
                                     "SeznamKVR), není to tedy systémová databáze programu"));
    return true;
}

bool cStartupSession::Login(cKVRApplication& app, QWidget* parent)
{
    if (!app.DAOSystemDB())
        return false;
    const StepAside aside(m_Splash);
    frmLogin login(app.DAOSystemDB(), parent);
    const bool accepted = login.exec() == QDialog::Accepted;
    // Taken before the dialog clears its own user; this shared pointer keeps the user alive until
    // the application has it.
    std::shared_ptr<cUser> user = login.LogedUser();
    login.ClearUser();
    if (!accepted || !user)
        return false;
    // The name is read before the move, which leaves `user` empty.
    m_UserFullName = user->FullName();
    app.setCurrentUser(std::move(user));
    return true;
}
