#pragma once
// Registers a window made over the main window's open agenda; without an open agenda the
// command makes nothing.
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"

// The window Make makes of the main window and its agenda.
template <class Make>
void RegisterWithAgenda(cCommandName Name, Make make)
{
    cCommandRegistry::instance().Register(Name, [make](IMainWindow& Main) -> QWidget* {
        cAgenda* agenda = Main.Agenda();
        return agenda ? make(Main, *agenda) : nullptr;
    });
}

// The window made as `new Window(main, agenda)`.
template <class Window>
void RegisterOverAgenda(cCommandName Name)
{
    RegisterWithAgenda(Name, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* { return new Window(Main, Agenda); });
}
