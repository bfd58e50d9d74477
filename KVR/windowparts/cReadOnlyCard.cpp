/*
 * Turns a window to reading when the agenda gives a reason why its data file can't be written. The
 * Apply family first asks Refuses, which shows the message, and touches the window only when that
 * returns true; ShowForReading and LockParts lock without asking. Fields are locked before
 * buttons, and nothing here unlocks them again.
 */
#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/cOkStornoDialog.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/prompt/Prompt.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

bool cReadOnlyCard::Refuses(IMainWindow& Main)
{
    return Refuses(Main.Agenda());
}

// A null agenda or an empty reason refuses nothing. Each refusal shows the message box again, so
// one action of the clerk should ask only once.
bool cReadOnlyCard::Refuses(cAgenda* Agenda)
{
    const QString reason = Agenda ? Agenda->ReadOnlyReason() : QString();
    if (reason.isEmpty())
        return false;
    prompt::msgBox(jet::messages::readOnly(Agenda->DataDBName(), reason), prompt::Buttons::Ok, prompt::Icon::Exclamation);
    return true;
}

bool cReadOnlyCard::RefusesTick(cAgenda* Agenda, QTreeWidgetItem* Row, bool Stored)
{
    if (!Refuses(Agenda))
        return false;
    // Setting the check state makes the tree emit itemChanged, which could call the tick's handler
    // again; the tree's signals stay blocked until this function returns.
    const QSignalBlocker block(Row->treeWidget());
    Row->setCheckState(0, Stored ? Qt::Checked : Qt::Unchecked);
    return true;
}

bool cReadOnlyCard::Apply(IMainWindow& Main, QWidget* Card)
{
    return Apply(Main.Agenda(), Card);
}

bool cReadOnlyCard::Apply(cAgenda* Agenda, QWidget* Card)
{
    // The card is tested first, so a null one returns false without a message.
    if (!Card || !Refuses(Agenda))
        return false;
    MarkForReading(Card);
    return true;
}

void cReadOnlyCard::MarkForReading(QWidget* Card)
{
    LockFields(Card);
    TitleForReading(Card);
}

void cReadOnlyCard::TitleForReading(QWidget* Card)
{
    // Appended to whatever title stands now, so the title must be set before, and a second call
    // would add the note twice.
    Card->setWindowTitle(Card->windowTitle() + QStringLiteral(" – jen pro čtení"));
}

bool cReadOnlyCard::ApplyToParts(cAgenda* Agenda, QWidget* Dialog, const QList<QWidget*>& Parts)
{
    if (!Dialog || !Refuses(Agenda))
        return false;
    LockParts(Parts);
    // Only the title concerns the whole dialog; controls outside Parts keep working.
    TitleForReading(Dialog);
    return true;
}

void cReadOnlyCard::LockParts(const QList<QWidget*>& Parts)
{
    for (QWidget* part : Parts) {
        LockFields(part);
        KeepButtons(part, {});
    }
}

bool cReadOnlyCard::ApplyDialog(IMainWindow& Main, cOkStornoDialog& Dialog)
{
    return ApplyDialog(Main.Agenda(), Dialog);
}

bool cReadOnlyCard::ApplyDialog(cAgenda* Agenda, cOkStornoDialog& Dialog)
{
    if (!Apply(Agenda, &Dialog))
        return false;
    Dialog.OpenForReading();
    return true;
}

bool cReadOnlyCard::ApplyDialog(cAgenda* Agenda, QDialog& Dialog, const QList<QPushButton*>& Kept)
{
    if (!Apply(Agenda, &Dialog))
        return false;
    // Must follow the locking in Apply: a Kept button labelled "..." was disabled there and is
    // enabled again here.
    KeepButtons(&Dialog, Kept);
    return true;
}

void cReadOnlyCard::ShowForReading(QWidget* Dialog, const QList<QPushButton*>& Kept)
{
    MarkForReading(Dialog);
    KeepButtons(Dialog, Kept);
}

void cReadOnlyCard::KeepButtons(QWidget* Card, const QList<QPushButton*>& Kept)
{
    // The other buttons change what it holds (a calendar, a row moved, a value proposed) or store it.
    for (QPushButton* button : Card->findChildren<QPushButton*>()) {
        button->setEnabled(Kept.contains(button));
        button->setDefault(false);
    }
    // Done after the loop, which clears the default of each button it meets. With an empty Kept no
    // default is set.
    if (!Kept.isEmpty())
        Kept.first()->setDefault(true);
}

namespace {

// findChildren searches all levels below Card but leaves out Card itself, hence the separate cast:
// a single line edit passed as a part is locked through it.
template <class Widget, class Lock>
void LockEach(QWidget* Card, Lock lock)
{
    if (auto* self = qobject_cast<Widget*>(Card))
        lock(self);
    for (Widget* widget : Card->findChildren<Widget*>())
        lock(widget);
}

} // namespace

void cReadOnlyCard::LockFields(QWidget* Card)
{
    // Generic, because these four classes each declare setReadOnly themselves and share no base
    // that has it.
    const auto readOnly = [](auto* edit) { edit->setReadOnly(true); };
    LockEach<QLineEdit>(Card, readOnly);
    LockEach<QTextEdit>(Card, readOnly);
    LockEach<QPlainTextEdit>(Card, readOnly);
    LockEach<QAbstractSpinBox>(Card, readOnly);
    // A list to choose from or a switch has no reading mode of its own.
    const auto disabled = [](QWidget* widget) { widget->setEnabled(false); };
    LockEach<QComboBox>(Card, disabled);
    LockEach<QCheckBox>(Card, disabled);
    LockEach<QRadioButton>(Card, disabled);
    // The buttons that pick a value into a field ("...").
    LockEach<QAbstractButton>(Card, [](QAbstractButton* button) {
        // Only this exact text counts; other push buttons are left to KeepButtons.
        if (button->text() == QLatin1String("..."))
            button->setEnabled(false);
    });
}
