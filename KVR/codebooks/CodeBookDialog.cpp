/*
 * Gives the code-book dialogs their buttons and the CloseStyle their opener reads. Storno, Esc and
 * the close box all meet in reject, which goes on to Cancel only if MuzeOdmitnout allows it; a
 * confirmed OK ends in Confirm.
 */
#include "KVR/codebooks/CodeBookDialog.h"

#include "KVR/windowparts/cReadOnlyCard.h"

#include <QCloseEvent>
#include <QPushButton>

CodeBookDialog::CodeBookDialog(QWidget* parent) : cStavDialog(parent)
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

QPushButton* CodeBookDialog::OKButton(const char* Name, const QString& Caption)
{
    // This only registers the button as the confirming one; its click is not connected here.
    QPushButton* ok = Button(Name, Caption);
    setPotvrzeni(ok);
    return ok;
}

QPushButton* CodeBookDialog::StornoButton(const char* Name)
{
    m_Storno = Button(Name, QStringLiteral("Storno"));
    connect(m_Storno, &QPushButton::clicked, this, &CodeBookDialog::reject);
    return m_Storno;
}

bool CodeBookDialog::OpenForReading(cAgenda* Agenda)
{
    // Storno is handed over as the one button to keep, so StornoButton must have been called
    // before.
    const bool forReading = cReadOnlyCard::ApplyDialog(Agenda, *this, {m_Storno});
    if (forReading)
        setJenProCteni();
    return forReading;
}

void CodeBookDialog::Confirm()
{
    // Set before accept, because code waiting on the dialog's signals may read it at once.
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
    if (MuzeOdmitnout())
        Cancel();
}

void CodeBookDialog::closeEvent(QCloseEvent* event)
{
    // The frame's close only hides the dialog, as Storno does.
    event->ignore();
    reject();
}
