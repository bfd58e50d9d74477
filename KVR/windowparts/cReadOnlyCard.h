#pragma once
// A card opened on a data file that can only be read: the clerk is told so as it opens, before
// he types anything, its title says it, and its fields take no input (what it shows can still be
// read and copied).
class IMainWindow;
class cAgenda;
class QWidget;
class cOkStornoDialog;

class cReadOnlyCard {
public:
    // True when the agenda's file can only be read and the card was made so.
    static bool Apply(IMainWindow& Main, QWidget* Card);
    // Its fields take no input.
    static void LockFields(QWidget* Card);
    // A write the clerk starts (a new record, a removal) on such a file is refused, said in
    // Czech before he is asked for anything: true when refused.
    static bool Refuses(IMainWindow& Main);
    // A record dialog opened on such a file says so, shows its record for reading and stores
    // nothing; true when it was made so.
    static bool ApplyDialog(IMainWindow& Main, cOkStornoDialog& Dialog);
    // The same for the dialogs that reach only the agenda (null: none is open, nothing refused).
    static bool Refuses(cAgenda* Agenda);
    static bool Apply(cAgenda* Agenda, QWidget* Card);
    static bool ApplyDialog(cAgenda* Agenda, cOkStornoDialog& Dialog);
};
