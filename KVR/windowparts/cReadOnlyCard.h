#pragma once
// A card opened on a data file that can only be read: the clerk is told so as it opens, before
// he types anything, its title says it, and its fields take no input (what it shows can still be
// read and copied).
#include <QList>

class IMainWindow;
class cAgenda;
class QDialog;
class QPushButton;
class QTreeWidgetItem;
class QWidget;
class cOkStornoDialog;

class cReadOnlyCard {
public:
    // True when the agenda's file can only be read and the card was made so.
    static bool Apply(IMainWindow& Main, QWidget* Card);
    // Its fields take no input (the Card itself too when it is one).
    static void LockFields(QWidget* Card);
    // A write the clerk starts (a new record, a removal) on such a file is refused, said in
    // Czech before he is asked for anything: true when refused.
    static bool Refuses(IMainWindow& Main);
    // A record dialog opened on such a file says so, shows its record for reading and stores
    // nothing; true when it was made so.
    static bool ApplyDialog(IMainWindow& Main, cOkStornoDialog& Dialog);
    // The same for the dialogs that reach only the agenda (null: none is open, nothing refused).
    static bool Refuses(cAgenda* Agenda);
    // A tick the clerk gave a row's first column on such a file is refused, and the row shows
    // the Stored one again: true when refused.
    static bool RefusesTick(cAgenda* Agenda, QTreeWidgetItem* Row, bool Stored);
    static bool Apply(cAgenda* Agenda, QWidget* Card);
    static bool ApplyDialog(cAgenda* Agenda, cOkStornoDialog& Dialog);
    // The same for a dialog of its own design, whose Kept buttons still work (the first closes).
    static bool ApplyDialog(cAgenda* Agenda, QDialog& Dialog, const QList<QPushButton*>& Kept);
    // A record opened from a card already shown for reading: shown for reading, told no more.
    static void ShowForReading(QWidget* Dialog, const QList<QPushButton*>& Kept);
    // Its buttons take no click but the Kept ones; Enter presses the first of them.
    static void KeepButtons(QWidget* Card, const QList<QPushButton*>& Kept);
    // A dialog that stores into the data file and elsewhere: on such a file it says so, its
    // title says it, and only its Parts (pages or single fields) that go to the data file take
    // no input nor click; true when it was made so.
    static bool ApplyToParts(cAgenda* Agenda, QWidget* Dialog, const QList<QWidget*>& Parts);
    // The Parts take no input nor click, whatever the file.
    static void LockParts(const QList<QWidget*>& Parts);

private:
    // Fields locked, and the title says so.
    static void MarkForReading(QWidget* Card);
    static void TitleForReading(QWidget* Card);
};
