/*
 * Runs a small dialog for two counts, preset through setters, edited as text and read back as
 * integers. The getters and cmdOK_Click parse with the same function and the same limit, so after
 * an accepted OK the getters return the numbers that passed the check. Text that does not parse
 * reads as 0 from a getter but keeps OK from closing the dialog.
 */
#include "KVR/passports/frmPasportDomuWizardPatro.h"

#include "KVR/passports/WizardForms.h"
#include "platform/core/prompt/Prompt.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kMaxJednotek = 999;

} // namespace

frmPasportDomuWizardPatro::frmPasportDomuWizardPatro(QWidget* parent)
    : QDialog(parent),
      m_Byty(WizardForms::Text(this, "txtPocetBytu")),
      m_Prostory(WizardForms::Text(this, "txtPocetProstor")),
      m_OK(WizardForms::Button(this, "cmdOK", QStringLiteral("&OK"))),
      m_Storno(WizardForms::Button(this, "cmdStorno", QStringLiteral("Storno")))
{
    setObjectName(QStringLiteral("frmPasportDomuWizardPatro"));
    setWindowTitle(QStringLiteral("Údaje o patru"));
    auto* grid = new QGridLayout;
    WizardForms::Row(grid, 0, QStringLiteral("Počet bytů:"), m_Byty);
    WizardForms::Row(grid, 1, QStringLiteral("Počet nebytových prostor:"), m_Prostory);
    WizardForms::Lay(this, grid, m_OK, m_Storno);
    m_OK->setDefault(true);
    for (QLineEdit* field : {m_Byty, m_Prostory})
        field->installEventFilter(this);
    connect(m_OK, &QPushButton::clicked, this, &frmPasportDomuWizardPatro::cmdOK_Click);
    connect(m_Storno, &QPushButton::clicked, this, [this] {
        m_CloseStyle = 2;
        reject();
    });
    setFixedSize(sizeHint());
}

int frmPasportDomuWizardPatro::PocetBytu() const
{
    return WizardForms::WholeNumber(m_Byty->text(), kMaxJednotek).value_or(0);
}

// The value is written without a range check; the limit applies when the text is read.
void frmPasportDomuWizardPatro::setPocetBytu(int value)
{
    m_Byty->setText(QString::number(value));
}

int frmPasportDomuWizardPatro::PocetProstor() const
{
    return WizardForms::WholeNumber(m_Prostory->text(), kMaxJednotek).value_or(0);
}

void frmPasportDomuWizardPatro::setPocetProstor(int value)
{
    m_Prostory->setText(QString::number(value));
}

// The selection waits for the next pass of the event loop, because a mouse press that gives the
// focus places the cursor afterwards and would drop it. With the field as context, the call lapses
// if the field is destroyed first.
bool frmPasportDomuWizardPatro::eventFilter(QObject* watched, QEvent* event)
{
    // A field that gets the focus selects its whole text.
    if (event->type() == QEvent::FocusIn)
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, field, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}

void frmPasportDomuWizardPatro::cmdOK_Click()
{
    const auto check = [](QLineEdit* field, const QString& text) {
        if (WizardForms::WholeNumber(field->text(), kMaxJednotek))
            return true;
        prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Chyba"));
        field->setFocus();
        return false;
    };
    // The test stops at the first bad field, so two bad fields give one message, the one for the
    // flats.
    if (!check(m_Byty, QStringLiteral("V poli \"Počet bytů\" musí být uvedena číselná hodnota !")) ||
        !check(m_Prostory, QStringLiteral("V poli \"Počet nebytových prostor\" musí být uvedena číselná hodnota !")))
        return;
    m_CloseStyle = 1;
    accept();
}
