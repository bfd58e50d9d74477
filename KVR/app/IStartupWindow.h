#pragma once
// What the start-up procedure needs of the main window and of the splash window. The main
// window implements IStartupWindow; tests drive the start-up with fakes.
#include <QString>

class IStartupSplash {
public:
    virtual ~IStartupSplash() = default;
    // Shown modeless and drawn at once.
    virtual void Show() = 0;
    virtual void setMessage(const QString& text) = 0;
    virtual void Unload() = 0;
};

class IStartupWindow {
public:
    virtual ~IStartupWindow() = default;
    // Loads the window without showing it: attaches the system database, logs the user in and
    // opens the data file used last. False when the program must end (its message shown).
    virtual bool Load() = 0;
    virtual void Show() = 0;
    // True while a data file is open.
    virtual bool HasAgenda() const = 0;
    // Shows the quick-action window modally; its SelectedAction (0 none, 1 to 4).
    virtual int ShowWelcomeStartup() = 0;
    virtual void WelcomeStartupAction(int Action) = 0;
    virtual void RevizeRychlyPrehled(bool AtStartup) = 0;
};
