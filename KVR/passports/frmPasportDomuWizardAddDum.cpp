/*
 * Runs a small dialog that collects the street, the two numbers and the designation of one house
 * and hands them over through getters. A change of the street or of a number rebuilds the
 * designation, so text typed there lasts until the next such change. cmdOK_Click checks the fields
 * and sets the close style before it accepts; the values have passed the checks only when
 * CloseStyle() gives 1.
 */
#include "KVR/passports/frmPasportDomuWizardAddDum.h"

#include "KVR/passports/WizardForms.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "platform/core/prompt/Prompt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPasportDomuWizardAddDum::frmPasportDomuWizardAddDum(QWidget* parent)
    : QDialog(parent),
      m_Oznaceni(WizardForms::Text(this, "txtOznaceni", 50)),
      m_Ulice(WizardForms::Streets(this, "cboUlice")),
      m_CP(WizardForms::Text(this, "txtCP", 10)),
      m_CO(WizardForms::Text(this, "txtCO", 10)),
      m_OK(WizardForms::Button(this, "cmdOK", QStringLiteral("Přidej"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno")))
{
    setObjectName(QStringLiteral("frmPasportDomuWizardAddDum"));
    setWindowTitle(QStringLiteral("Nový dům"));
    auto* frame = new QGroupBox(QStringLiteral("Nový dům do skupiny"), this);
    frame->setObjectName(QStringLiteral("fraDumUdaje"));
    auto* grid = new QGridLayout(frame);
    WizardForms::Row(grid, 0, QStringLiteral("Označení:"), m_Oznaceni);
    WizardForms::Row(grid, 1, QStringLiteral("Ulice:"), m_Ulice);
    WizardForms::Numbers(grid, 2, m_CP, m_CO);
    WizardForms::Lay(this, frame, m_OK, m_Storno);
    m_OK->setDefault(true);
    // The focus reaches the designation, drawn in the top row, after the three fields it is
    // composed from.
    setTabOrder(m_Ulice, m_CP);
    setTabOrder(m_CP, m_CO);
    setTabOrder(m_CO, m_Oznaceni);
    setTabOrder(m_Oznaceni, m_OK);
    setTabOrder(m_OK, m_Storno);
    connect(m_Ulice, &QComboBox::editTextChanged, this, &frmPasportDomuWizardAddDum::SestavOznaceni);
    connect(m_CP, &QLineEdit::textChanged, this, &frmPasportDomuWizardAddDum::SestavOznaceni);
    connect(m_CO, &QLineEdit::textChanged, this, &frmPasportDomuWizardAddDum::SestavOznaceni);
    connect(m_OK, &QPushButton::clicked, this, &frmPasportDomuWizardAddDum::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 2;
        hide();
        reject();
    });
    // At least 340 wide: a hint of 300 x 180 gives 340 x 180.
    setFixedSize(sizeHint().expandedTo(QSize(340, 0)));
}

// Filling an empty combo box makes its first entry current, which would put a street nobody chose
// into the field, so the text is kept and restored. This can also recompose the designation, so a
// preset one has to be set after this call.
void frmPasportDomuWizardAddDum::setSeznamUlic(const QStringList& Ulice)
{
    const QString text = m_Ulice->currentText();
    m_Ulice->addItems(Ulice);
    m_Ulice->setEditText(text);
}

QString frmPasportDomuWizardAddDum::Oznaceni() const
{
    return m_Oznaceni->text();
}
void frmPasportDomuWizardAddDum::setOznaceni(const QString& value)
{
    m_Oznaceni->setText(value);
}
QString frmPasportDomuWizardAddDum::Ulice() const
{
    return m_Ulice->currentText();
}
void frmPasportDomuWizardAddDum::setUlice(const QString& value)
{
    m_Ulice->setEditText(value);
}
QString frmPasportDomuWizardAddDum::CisloPopisne() const
{
    return m_CP->text();
}
QString frmPasportDomuWizardAddDum::CisloOrientacni() const
{
    return m_CO->text();
}

void frmPasportDomuWizardAddDum::SestavOznaceni()
{
    m_Oznaceni->setText(cPasportDomuWiz::SestavOznaceni(Ulice(), m_CP->text(), m_CO->text()));
}

// The first failed check focuses its field and leaves the dialog open. One number is enough: an
// empty CP with 12a in CO passes, as the numbers are tested for emptiness and not parsed.
void frmPasportDomuWizardAddDum::cmdOK_Click()
{
    const auto refuse = [](const QString& text, QWidget* field) {
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Přidání domu"));
        field->setFocus();
    };
    if (m_Oznaceni->text().isEmpty())
        return refuse(QStringLiteral("Musí být zadáno označení domu !"), m_Oznaceni);
    if (Ulice().isEmpty())
        return refuse(QStringLiteral("Musí být zadána ulice !"), m_Ulice);
    if (m_CP->text().isEmpty() && m_CO->text().isEmpty())
        return refuse(QStringLiteral("Musí být zadáno číslo popisné nebo orientační !"), m_CP);
    m_CloseStyle = 1;
    hide();
    accept();
}
