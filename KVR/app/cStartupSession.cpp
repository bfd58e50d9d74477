#include "KVR/app/cStartupSession.h"

#include "KVR/app/modFileDialog.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/helpers/StepAside.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRdata/access/cDAODBServices.h"

bool cStartupSession::AttachSystemDB(cKVRApplication& app, QWidget* parent)
{
    QString path;
    const StepAside aside(m_Splash);
    if (!modFileDialog::LocateSystemDB(path, parent))
        return false;
    auto systemDb = std::make_shared<cDAODBServices>();
    if (!systemDb->Init(path) || !systemDb->OpenDatabase())
        return false;
    return app.setDAOSystemDB(std::move(systemDb));
}

bool cStartupSession::Login(cKVRApplication& app, QWidget* parent)
{
    if (!app.DAOSystemDB())
        return false;
    const StepAside aside(m_Splash);
    frmLogin login(app.DAOSystemDB(), parent);
    login.exec();
    std::shared_ptr<cUser> user = login.LogedUser();
    login.ClearUser();
    if (!user)
        return false;
    m_UserFullName = user->FullName();
    app.setCurrentUser(std::move(user));
    return true;
}
