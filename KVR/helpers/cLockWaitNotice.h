#pragma once
// Shows that work waits for another workstation's write to the data file: the busy cursor and
// the status line "Čeká se na zápis jiné pracovní stanice…" while the engine waits, both taken
// back when the program next turns to its events (the work has then ended, or its failure is
// being told).
#include <QString>

class cLockWaitNotice {
public:
    // The main window installs it for the engine's waits, and removes it as it goes.
    static void Install();
    static void Remove();
    static QString Text();
    // The notice itself, as the engine gives it on the waiting thread.
    static void Show();

private:
    static void Hide();
};
