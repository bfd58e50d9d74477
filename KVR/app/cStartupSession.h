#pragma once
// The main window's system database and login on a real start: the system database is found
// (or, on a fresh stand-alone computer, installed) and attached, then the login dialog gives
// the application its user. The main window shows the end messages when a step fails.
#include "KVR/app/IMainWindowSession.h"

#include <QPointer>
#include <QWidget>

class cStartupSession : public IMainWindowSession {
public:
    bool AttachSystemDB(cKVRApplication& app, QWidget* parent) override;
    QString SystemDBError() const override { return m_SystemDBError; }
    bool Login(cKVRApplication& app, QWidget* parent) override;
    QString UserFullName() const override { return m_UserFullName; }
    // The splash window steps aside while the first-start pages, the file dialog and the login
    // are shown, so it never covers half of them.
    void setSplash(QWidget* splash) { m_Splash = splash; }

private:
    QPointer<QWidget> m_Splash;
    QString m_UserFullName;
    QString m_SystemDBError;
};
