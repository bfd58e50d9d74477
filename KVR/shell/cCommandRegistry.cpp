/*
 * Maps command names to window factories and to actions, in two separate tables keyed by the
 * name's text. Areas register at run time, and Create() or RunAction() looks the name up when a
 * command is chosen. Plain actions are wrapped to the form with arguments, so both kinds share one
 * table and one way of running.
 */
#include "KVR/shell/cCommandRegistry.h"

#include "KVR/helpers/modStartup.h"

#include <QWidget>

cCommandRegistry& cCommandRegistry::instance()
{
    static cCommandRegistry registry;
    return registry;
}

void cCommandRegistry::Register(cCommandName Name, Factory factory)
{
    // Registering a name again replaces its earlier factory.
    m_Factories.insert(Name.ToString(), std::move(factory));
}

void cCommandRegistry::Unregister(cCommandName Name)
{
    m_Factories.remove(Name.ToString());
    m_Actions.remove(Name.ToString());
}

bool cCommandRegistry::Contains(cCommandName Name) const
{
    return m_Factories.contains(Name.ToString());
}

void cCommandRegistry::ShowNotAvailable()
{
    modStartup::ShowNotAvailable();
}

QWidget* cCommandRegistry::Create(cCommandName Name, IMainWindow& Main) const
{
    const auto it = m_Factories.constFind(Name.ToString());
    // An empty std::function can be registered too, and calling it would throw, so it counts as no
    // factory.
    if (it == m_Factories.constEnd() || !*it)
        return nullptr;
    QWidget* window = (*it)(Main);
    // A name the factory gave is kept; otherwise the command name identifies the window, for
    // example in cCommandGuard's log source.
    if (window && window->objectName().isEmpty())
        window->setObjectName(Name.ToString());
    return window;
}

void cCommandRegistry::RegisterAction(cCommandName Name, Action action)
{
    ActionWithArgs withArgs;
    // An empty action stays empty instead of being wrapped, so RunAction() still returns false for
    // it.
    if (action)
        withArgs = [action = std::move(action)](IMainWindow& Main, const Args&) { action(Main); };
    RegisterActionWithArgs(Name, std::move(withArgs));
}

void cCommandRegistry::RegisterActionWithArgs(cCommandName Name, ActionWithArgs action)
{
    m_Actions.insert(Name.ToString(), std::move(action));
}

bool cCommandRegistry::RunAction(cCommandName Name, IMainWindow& Main) const
{
    return RunAction(Name, Main, Args{});
}

bool cCommandRegistry::RunAction(cCommandName Name, IMainWindow& Main, const Args& args) const
{
    const auto it = m_Actions.constFind(Name.ToString());
    if (it == m_Actions.constEnd() || !*it)
        return false;
    (*it)(Main, args);
    return true;
}
