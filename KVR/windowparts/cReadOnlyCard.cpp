#include "KVR/windowparts/cReadOnlyCard.h"

#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/prompt/Prompt.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

bool cReadOnlyCard::Apply(IMainWindow& Main, QWidget* Card)
{
    cAgenda* agenda = Main.Agenda();
    const QString reason = agenda ? agenda->ReadOnlyReason() : QString();
    if (reason.isEmpty() || !Card)
        return false;
    prompt::msgBox(jet::messages::readOnly(agenda->DataDBName(), reason), prompt::Buttons::Ok, prompt::Icon::Exclamation);
    LockFields(Card);
    return true;
}

void cReadOnlyCard::LockFields(QWidget* Card)
{
    for (QLineEdit* edit : Card->findChildren<QLineEdit*>())
        edit->setReadOnly(true);
    for (QTextEdit* edit : Card->findChildren<QTextEdit*>())
        edit->setReadOnly(true);
    for (QPlainTextEdit* edit : Card->findChildren<QPlainTextEdit*>())
        edit->setReadOnly(true);
    for (QAbstractSpinBox* box : Card->findChildren<QAbstractSpinBox*>())
        box->setReadOnly(true);
    // A list to choose from or a switch has no reading mode of its own.
    for (QComboBox* box : Card->findChildren<QComboBox*>())
        box->setEnabled(false);
    for (QCheckBox* box : Card->findChildren<QCheckBox*>())
        box->setEnabled(false);
    for (QRadioButton* button : Card->findChildren<QRadioButton*>())
        button->setEnabled(false);
}
