#include "KVR/codebooks/CodeBookDialog.h"

#include <QCloseEvent>
#include <QPushButton>

CodeBookDialog::CodeBookDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QPushButton* CodeBookDialog::Button(const char* Name, const QString& Caption)
{
    auto* button = new QPushButton(Caption, this);
    button->setObjectName(QString::fromLatin1(Name));
    button->setAutoDefault(false);
    return button;
}

void CodeBookDialog::Confirm()
{
    m_CloseStyle = 1;
    QDialog::accept();
}

void CodeBookDialog::Cancel()
{
    m_CloseStyle = 2;
    QDialog::reject();
}

void CodeBookDialog::reject()
{
    Cancel();
}

void CodeBookDialog::closeEvent(QCloseEvent* event)
{
    // The frame's close only hides the dialog, as Storno does.
    event->ignore();
    Cancel();
}
