#pragma once
// The one place where the program's windows are made by command name ("frmNajemnici").
// Each subsystem registers the factories of its windows as it lands; the main window's menus,
// toolbar and quick actions open windows only through here, so a command whose window does not
// exist yet gives the same not-available message wherever it is chosen.
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

class cCommandRegistry {
public:
    // Makes the window, parented to `parent` (the main window); null when it cannot be made.
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // A command that opens no window of its own (a tool, an export); gets the main window.
    using Action = std::function<void(QWidget* mainWindow)>;

    static cCommandRegistry& instance();

    void Register(const QString& Name, Factory factory);
    void Unregister(const QString& Name);
    bool Contains(const QString& Name) const;
    // Null when no factory is registered or the factory made nothing.
    QWidget* Create(const QString& Name, QWidget* parent) const;

    void RegisterAction(const QString& Name, Action action);
    bool ContainsAction(const QString& Name) const { return m_Actions.contains(Name); }
    // Runs the action; false when none is registered.
    bool RunAction(const QString& Name, QWidget* mainWindow) const;

private:
    QHash<QString, Factory> m_Factories;
    QHash<QString, Action> m_Actions;
};
