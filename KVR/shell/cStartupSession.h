#pragma once
// The main window's system database and login on a real start: the system database is found
// (or, on a fresh stand-alone computer, installed) and attached, then the login dialog gives
// the application its user. The main window shows the end messages when a step fails.
#include "KVR/shell/IMainWindowSession.h"

class cStartupSession : public IMainWindowSession {
public:
    bool AttachSystemDB(cKVRApplication& app, QWidget* parent) override;
    bool Login(cKVRApplication& app, QWidget* parent) override;
    QString UserFullName() const override { return m_UserFullName; }

private:
    QString m_UserFullName;
};
