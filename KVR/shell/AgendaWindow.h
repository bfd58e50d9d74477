#pragma once
// Registers a window made over the main window's open agenda, as `new Window(main, agenda)`;
// without an open agenda the command makes nothing.
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

template <class Window>
void RegisterOverAgenda(const QString& Name)
{
    cCommandRegistry::instance().Register(Name, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new Window(*main, *agenda) : nullptr;
    });
}
