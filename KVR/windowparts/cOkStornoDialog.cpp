#include "KVR/windowparts/cOkStornoDialog.h"

#include "KVR/windowparts/cReadOnlyCard.h"

#include <QEvent>
#include <QPushButton>

cOkStornoDialog::cOkStornoDialog(const QString& Name, const QString& Caption, bool DefaultOK, QWidget* parent)
    : QDialog(parent), cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(Name);
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    cmdOK->setAutoDefault(DefaultOK);
    cmdOK->setDefault(DefaultOK);
    cmdStorno->setAutoDefault(false);
    cmdStorno->setProperty("CausesValidation", false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void cOkStornoDialog::OpenForReading()
{
    m_ForReading = true;
    cReadOnlyCard::KeepButtons(this, {cmdStorno});
}

bool cOkStornoDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    // Filled by its opener before it is shown: what it shows then is what is stored.
    if (event->type() == QEvent::Show && !m_Shown) {
        m_Shown = true;
        m_Stav.Zapamatuj(this);
    }
    return handled;
}

void cOkStornoDialog::reject()
{
    bool potvrzeno = false;
    const auto potvrd = [this, &potvrzeno] {
        cmdOK->click();
        potvrzeno = result() == QDialog::Accepted;
        return potvrzeno;
    };
    if (!m_ForReading && !m_Stav.MuzeZavrit(this, windowTitle(), potvrd))
        return;
    if (!potvrzeno)
        QDialog::reject();
}
