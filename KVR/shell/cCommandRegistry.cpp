#include "KVR/shell/cCommandRegistry.h"

#include "KVR/helpers/modStartup.h"

#include <QWidget>

cCommandRegistry& cCommandRegistry::instance()
{
    static cCommandRegistry registry;
    return registry;
}

void cCommandRegistry::Register(const QString& Name, Factory factory)
{
    m_Factories.insert(Name, std::move(factory));
}

void cCommandRegistry::Unregister(const QString& Name)
{
    m_Factories.remove(Name);
    m_Actions.remove(Name);
}

bool cCommandRegistry::Contains(const QString& Name) const
{
    return m_Factories.contains(Name);
}

void cCommandRegistry::ShowNotAvailable()
{
    modStartup::ShowNotAvailable();
}

QWidget* cCommandRegistry::Create(const QString& Name, QWidget* parent) const
{
    const auto it = m_Factories.constFind(Name);
    if (it == m_Factories.constEnd() || !*it)
        return nullptr;
    QWidget* window = (*it)(parent);
    if (window && window->objectName().isEmpty())
        window->setObjectName(Name);
    return window;
}

void cCommandRegistry::RegisterAction(const QString& Name, Action action)
{
    ActionWithArgs withArgs;
    if (action)
        withArgs = [action = std::move(action)](QWidget* mainWindow, const Args&) { action(mainWindow); };
    RegisterActionWithArgs(Name, std::move(withArgs));
}

void cCommandRegistry::RegisterActionWithArgs(const QString& Name, ActionWithArgs action)
{
    m_Actions.insert(Name, std::move(action));
}

bool cCommandRegistry::RunAction(const QString& Name, QWidget* mainWindow) const
{
    return RunAction(Name, mainWindow, Args{});
}

bool cCommandRegistry::RunAction(const QString& Name, QWidget* mainWindow, const Args& args) const
{
    const auto it = m_Actions.constFind(Name);
    if (it == m_Actions.constEnd() || !*it)
        return false;
    (*it)(mainWindow, args);
    return true;
}
