/*
 * Takes a password in a masked field and compares it with nothing; the caller reads CloseStyle()
 * and Heslo() after the dialog ends and does the checking.
 */
#include "KVR/passports/frmPasportsTreeHeslo.h"

#include "KVR/passports/WizardForms.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPasportsTreeHeslo::frmPasportsTreeHeslo(QWidget* parent)
    : QDialog(parent),
      m_Heslo(WizardForms::Text(this, "txtHeslo")),
      m_OK(WizardForms::Button(this, "cmdOK", QStringLiteral("OK"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno")))
{
    setObjectName(QStringLiteral("frmPasportsTreeHeslo"));
    setWindowTitle(QStringLiteral("Odstranění pasportu"));
    setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_Heslo->setEchoMode(QLineEdit::Password);
    m_OK->setDefault(true);
    auto* field = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Heslo:"), this);
    label->setBuddy(m_Heslo);
    field->addWidget(label);
    field->addWidget(m_Heslo, 1);
    WizardForms::Lay(this, field, m_OK, m_Storno);
    connect(m_OK, &QPushButton::clicked, this, [this] {
        // Set before accept(), so the style is already 1 when exec() returns; Storno, Esc and the
        // close box leave the initial 2.
        m_CloseStyle = 1;
        accept();
    });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString frmPasportsTreeHeslo::Heslo() const
{
    // Returns the text as typed, untrimmed, and does so after a cancel as well, so CloseStyle()
    // has to be looked at first.
    return m_Heslo->text();
}
