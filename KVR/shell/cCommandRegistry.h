#pragma once
// The one place where the program's windows are made by command name ("frmNajemnici").
// Each subsystem registers the factories of its windows as it lands; the main window's menus,
// toolbar and quick actions open windows only through here, so a command whose window does not
// exist yet gives the same not-available message wherever it is chosen.
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

class cCommandRegistry {
public:
    // Makes the window, parented to `parent` (the main window); null when it cannot be made.
    using Factory = std::function<QWidget*(QWidget* parent)>;
    // A command that opens no window of its own (a tool, an export); gets the main window.
    using Action = std::function<void(QWidget* mainWindow)>;
    // What an area hands a command of another area that shows one of its records.
    struct Args {
        int RecordID = 0;
    };
    // A command that shows what Args name (a payment by its ID), as an area opens another's
    // window without knowing it; gets the main window. A plain Action is run with no Args.
    using ActionWithArgs = std::function<void(QWidget* mainWindow, const Args& args)>;

    static cCommandRegistry& instance();

    void Register(const QString& Name, Factory factory);
    void Unregister(const QString& Name);
    bool Contains(const QString& Name) const;
    // Null when no factory is registered or the factory made nothing.
    QWidget* Create(const QString& Name, QWidget* parent) const;
    // Makes the window for the caller to own, as the T it is used as; null, with the
    // not-available message, when none is registered or what was made is no T.
    template <class T>
    std::unique_ptr<T> CreateOwned(const QString& Name, QWidget* parent) const
    {
        std::unique_ptr<QWidget> made(Create(Name, parent));
        if (auto* window = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(window);
        }
        ShowNotAvailable();
        return nullptr;
    }

    void RegisterAction(const QString& Name, Action action);
    void RegisterActionWithArgs(const QString& Name, ActionWithArgs action);
    bool ContainsAction(const QString& Name) const { return m_Actions.contains(Name); }
    // Runs the action; false when none is registered.
    bool RunAction(const QString& Name, QWidget* mainWindow) const;
    bool RunAction(const QString& Name, QWidget* mainWindow, const Args& args) const;

private:
    static void ShowNotAvailable();

    QHash<QString, Factory> m_Factories;
    QHash<QString, ActionWithArgs> m_Actions;
};
