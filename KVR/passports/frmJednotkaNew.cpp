/*
 * Builds a small dialog for the name and number of a new unit and confirms only when a name is
 * present. Byt selects the object name and the texts, and everything else is shared by both
 * variants.
 */
#include "KVR/passports/frmJednotkaNew.h"

#include "KVR/passports/WizardForms.h"
#include "platform/core/prompt/Prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmJednotkaNew::frmJednotkaNew(bool Byt, QWidget* parent)
    : QDialog(parent),
      m_Nazev(WizardForms::Text(this, "txtNazev", 50)),
      m_Cislo(WizardForms::Text(this, "txtCislo", 20)),
      m_OK(WizardForms::Button(this, "cmdOK", QStringLiteral("&Vytvořit"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno")))
{
    setObjectName(Byt ? QStringLiteral("frmBytNew") : QStringLiteral("frmNebytNew"));
    setWindowTitle(Byt ? QStringLiteral("BYT - nový záznam") : QStringLiteral("Nebytový prostor - nový záznam"));
    auto* frame = new QGroupBox(QStringLiteral("Základní údaje"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    WizardForms::Row(grid, 0, QStringLiteral("Název:"), m_Nazev);
    // The number is optional, as OK tests the name alone. The pattern below limits the characters
    // but not their order, so "1,,2" and "12-3" pass, and readers of the box cannot count on a
    // valid number.
    WizardForms::Row(grid, 1, QStringLiteral("Číslo:"), m_Cislo);
    // The number box takes what the numeric key filter lets through: digits, separators, minus.
    m_Cislo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.\\-]*")), m_Cislo));
    WizardForms::Lay(this, frame, m_OK, m_Storno);
    // Byt is captured by value because the handler runs after the constructor has returned.
    connect(m_OK, &QPushButton::clicked, this, [this, Byt] {
        if (m_Nazev->text().isEmpty()) {
            prompt::msgBox(Byt ? QStringLiteral("Musí být uveden název nového bytu !")
                               : QStringLiteral("Musí být uveden název nového nebytového prostoru !"),
                           prompt::Buttons::Ok, prompt::Icon::Exclamation,
                           Byt ? QStringLiteral("Byty") : QStringLiteral("Nebyty"));
            m_Nazev->setFocus();
            return;
        }
        // Set before accept, so that whoever waited for the dialog reads 1; Storno leaves the
        // initial 2.
        m_CloseStyle = 1;
        accept();
    });
    connect(m_Storno, &QPushButton::clicked, this, &QDialog::reject);
    // A size hint of 280 by 150 becomes 320 by 150: the width has a floor, the height follows the
    // hint.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}
