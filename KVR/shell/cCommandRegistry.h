#pragma once
// The one place where the program's windows are made by command name (cmd::frmNajemnici).
// Each subsystem registers the factories of its windows as it lands; the main window's menus,
// toolbar and quick actions open windows only through here, so a command whose window does not
// exist yet gives the same not-available message wherever it is chosen.
#include "KVR/shell/CommandNames.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class IMainWindow;
class QWidget;

class cCommandRegistry {
public:
    // Makes the window, parented to the main window; null when it cannot be made.
    using Factory = std::function<QWidget*(IMainWindow& Main)>;
    // A command that opens no window of its own (a tool, an export).
    using Action = std::function<void(IMainWindow& Main)>;
    // What an area hands a command of another area that shows one of its records.
    struct Args {
        int RecordID = 0;
        // The caption of the window shown, where the caller has one.
        QString Caption = {};
        // The record the shown one belongs to (a unit's building).
        int ParentID = 0;
        // The caller's key of the record (a node of the passport tree).
        QVariant Key = {};
    };
    // A command that shows what Args name (a payment by its ID), as an area opens another's
    // window without knowing it. A plain Action is run with no Args.
    using ActionWithArgs = std::function<void(IMainWindow& Main, const Args& args)>;

    static cCommandRegistry& instance();

    void Register(cCommandName Name, Factory factory);
    void Unregister(cCommandName Name);
    bool Contains(cCommandName Name) const;
    // Null when no factory is registered or the factory made nothing.
    QWidget* Create(cCommandName Name, IMainWindow& Main) const;
    // Makes the window for the caller to own, as the T it is used as; null, with the
    // not-available message, when none is registered or what was made is no T.
    template <class T>
    std::unique_ptr<T> CreateOwned(cCommandName Name, IMainWindow& Main) const
    {
        std::unique_ptr<QWidget> made(Create(Name, Main));
        if (auto* window = dynamic_cast<T*>(made.get())) {
            made.release();
            return std::unique_ptr<T>(window);
        }
        ShowNotAvailable();
        return nullptr;
    }

    void RegisterAction(cCommandName Name, Action action);
    void RegisterActionWithArgs(cCommandName Name, ActionWithArgs action);
    bool ContainsAction(cCommandName Name) const { return m_Actions.contains(Name.ToString()); }
    // Runs the action; false when none is registered.
    bool RunAction(cCommandName Name, IMainWindow& Main) const;
    bool RunAction(cCommandName Name, IMainWindow& Main, const Args& args) const;

private:
    static void ShowNotAvailable();

    QHash<QString, Factory> m_Factories;
    QHash<QString, ActionWithArgs> m_Actions;
};
