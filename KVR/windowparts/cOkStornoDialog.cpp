/*
 * Sets up the two buttons of a confirming dialog, OK ending in accept and Storno in reject, and
 * can turn the dialog into a read-only view.
 */
#include "KVR/windowparts/cOkStornoDialog.h"

#include "KVR/windowparts/cReadOnlyCard.h"

#include <QPushButton>

cOkStornoDialog::cOkStornoDialog(const QString& Name, const QString& Caption, bool DefaultOK, QWidget* parent)
    : cStavDialog(parent), cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdStorno(new QPushButton(QStringLiteral("Storno"), this))
{
    setObjectName(Name);
    setWindowTitle(Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdStorno->setObjectName(QStringLiteral("cmdStorno"));
    // Both settings are needed: an auto-default button becomes the default one on gaining focus,
    // so setDefault(false) alone would not do.
    cmdOK->setAutoDefault(DefaultOK);
    cmdOK->setDefault(DefaultOK);
    cmdStorno->setAutoDefault(false);
    cmdStorno->setProperty("CausesValidation", false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdStorno, &QPushButton::clicked, this, &QDialog::reject);
    setPotvrzeni(cmdOK);
}

void cOkStornoDialog::OpenForReading()
{
    m_ForReading = true;
    setJenProCteni();
    cReadOnlyCard::KeepButtons(this, {cmdStorno});
}
