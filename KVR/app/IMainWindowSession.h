#pragma once
// What the main window's loading needs from the start-up side: the system database and the
// login. The start-up code implements it; without one, the window starts without a system
// database and without a user, and says so in the log.
#include <QString>

class cKVRApplication;
class QWidget;

class IMainWindowSession {
public:
    virtual ~IMainWindowSession() = default;
    // Locates and attaches the system database (cKVRApplication::setDAOSystemDB). False when
    // none could be used; the main window then shows its message and the program ends.
    virtual bool AttachSystemDB(cKVRApplication& app, QWidget* parent) = 0;
    // Why the located file could not be attached (its name, what is wrong and what to do);
    // empty when no file was located.
    virtual QString SystemDBError() const { return QString(); }
    // Shows the login modally. False when nobody logged in.
    virtual bool Login(cKVRApplication& app, QWidget* parent) = 0;
    // The logged-in user's full name.
    virtual QString UserFullName() const = 0;
};
