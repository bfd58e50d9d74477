#pragma once
// The check of inspection deadlines: at start-up the alert window comes only when something
// is due; from the menu it always comes, followed by a message when nothing is due.
class IRevizeAlertHost;

class cRevizeAlert {
public:
    static void RevizeRychlyPrehled(IRevizeAlertHost& Host, bool AtStartup);
};
