/*
 * Edits the change of persons recorded on one reading protocol. setProtokol fills the boxes,
 * leaving the last reported counts locked for comparison, and accept checks the new count, then
 * the period, before Zapis stores the result and closes. Each failed check returns early with the
 * dialog open and the protocol untouched. setProtokol must come first, because without a protocol
 * Zapis closes the dialog and stores nothing.
 */
#include "KVR/meters/frmMeridlaProtokolyDlgOsoby.h"

#include "KVR/meters/MeridlaProtokolyTexty.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"
#include "platform/core/prompt/Prompt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the counts the same way for comparing and for storing, so the equality test in accept
// works on the values that Zapis would receive.
float OsobyCislo(const ucTextBox* box)
{
    return box->NumericValue(4).toFloat();
}

} // namespace

frmMeridlaProtokolyDlgOsoby::frmMeridlaProtokolyDlgOsoby(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmMeridlaProtokolyDlgOsoby"), QStringLiteral("Změna počtu osob"), false, parent)
{
    m_Pocatek = NumberBox(QStringLiteral("txtOsoby_pocatek"), true);
    m_Vytah = NumberBox(QStringLiteral("txtOsoby_vytah"), true);
    m_ZmenaStav = NumberBox(QStringLiteral("txtOsoby_zmena_stav"), false);
    m_ZmenaVytah = NumberBox(QStringLiteral("txtOsoby_zmena_vytah"), false);
    m_Obdobi = new ucObdobi(this);
    m_Obdobi->setObjectName(QStringLiteral("utxObdobi"));
    cmdStorno->setShortcut(Qt::Key_Escape);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Poslední hlášený počet osob:"), this), 0, 0);
    grid->addWidget(m_Pocatek, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nový počet osob:"), this), 0, 2);
    grid->addWidget(m_ZmenaStav, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("na výtah:"), this), 1, 0);
    grid->addWidget(m_Vytah, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("na výtah:"), this), 1, 2);
    grid->addWidget(m_ZmenaVytah, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("platný od období:"), this), 2, 2);
    grid->addWidget(m_Obdobi, 2, 3);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdStorno);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    connect(m_ZmenaStav, &ucTextBox::AfterUpdate, this, &frmMeridlaProtokolyDlgOsoby::ZmenaStavAfterUpdate);
}

ucTextBox* frmMeridlaProtokolyDlgOsoby::NumberBox(const QString& Name, bool Locked)
{
    auto* box = new ucTextBox(this);
    box->setObjectName(Name);
    box->setNumericOnly(true);
    box->setAlignment(2);
    box->setLocked(Locked);
    // A locked box also takes no focus, so Tab passes only through the fields that can be changed.
    if (Locked) {
        box->setBackColor(0x80000016u);   // the system's light 3-D colour
        box->setFocusPolicy(Qt::NoFocus);
    }
    return box;
}

void frmMeridlaProtokolyDlgOsoby::setProtokol(std::shared_ptr<cMeridlaProtokolyItem> value)
{
    m_Protokol = std::move(value);
    if (!m_Protokol)
        return;
    using MeridlaProtokolyTexty::Cislo;
    m_Pocatek->setText(Cislo(m_Protokol->Osoby_pocatek()));
    m_Vytah->setText(Cislo(m_Protokol->Osoby_vytah()));
    m_ZmenaStav->setText(Cislo(m_Protokol->Osoby_zmena_stav()));
    m_ZmenaVytah->setText(Cislo(m_Protokol->Osoby_zmena_vytah()));
    m_Obdobi->setObdobi(m_Protokol->Osoby_zmena_obdobi());
}

// Proposes the new count for the lift as well, but only where the unit already has persons counted
// for the lift and no new lift count is given. With 2 on the lift, typing 3 into the new count
// fills the empty lift box with 3; a 1 already there stays. A later correction from 3 to 4 leaves
// the lift at 3, which is no longer zero.
void frmMeridlaProtokolyDlgOsoby::ZmenaStavAfterUpdate()
{
    if (m_Protokol && m_Protokol->Osoby_vytah() != 0 && OsobyCislo(m_ZmenaVytah) == 0)
        m_ZmenaVytah->setText(m_ZmenaStav->Text());
}

// The three values are written together, as they describe one change. An empty period with two
// zeros means that no change is recorded.
void frmMeridlaProtokolyDlgOsoby::Zapis(const QString& Obdobi, float Stav, float Vytah)
{
    if (m_Protokol) {
        m_Protokol->setOsoby_zmena_obdobi(Obdobi);
        m_Protokol->setOsoby_zmena_stav(Stav);
        m_Protokol->setOsoby_zmena_vytah(Vytah);
    }
    cOkStornoDialog::accept();
}

void frmMeridlaProtokolyDlgOsoby::accept()
{
    // A typed 0 passes, so a unit left without persons can be recorded; a blank box does not.
    if (!vb::IsNumeric(m_ZmenaStav->Text()) || m_ZmenaStav->Text().trimmed().isEmpty()) {
        prompt::msgBox(QStringLiteral("Musí být uvedena platná číselná hodnota nového počtu osob!"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation);
        m_ZmenaStav->setFocus();
        return;
    }
    // Only the persons are compared, not the lift. With 3 before and 3 now the question comes even
    // if the lift count differs: Yes clears the record, No goes on to store it as typed, Cancel
    // returns to the dialog.
    if (OsobyCislo(m_Pocatek) == OsobyCislo(m_ZmenaStav)) {
        const auto answer = prompt::msgBox(
            QStringLiteral("Původní i nová hodnota se shodují. Zrušit zaznamenanou změnu počtu osob ?"),
            prompt::Buttons::YesNoCancel, prompt::Icon::Question, QString(), 2);
        if (answer == prompt::Answer::Cancel)
            return;
        if (answer == prompt::Answer::Yes) {
            Zapis(QString(), 0, 0);
            return;
        }
    }
    const QString obdobi = m_Obdobi->Obdobi();
    if (!obdobi.isEmpty()) {
        Zapis(obdobi, OsobyCislo(m_ZmenaStav), OsobyCislo(m_ZmenaVytah));
        return;
    }
    // The first OK without a period only moves the focus to the year; the message comes from the
    // second attempt on, as the flag is not set again while the dialog lives.
    if (!m_PrvniPokus)
        prompt::msgBox(QStringLiteral("Musí být uvedeno platné období, od kterého je změna počtu osob platná!"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation);
    m_PrvniPokus = false;
    m_Obdobi->txtRok()->setFocus();
}
