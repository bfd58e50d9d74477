/*
 * Edits the processing date, the processor's name and the note of a closing that the caller owns.
 * setZaverkaItem copies the values into the fields, OK writes them back into the same object, and
 * the caller reads CloseStyle() to learn whether to store them: 1 after OK, 2 otherwise.
 */
#include "KVR/settlement/frmVyuctovaniZaverkaInfo.h"

#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"

#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmVyuctovaniZaverkaInfo::frmVyuctovaniZaverkaInfo(QWidget* parent)
    : cStavDialog(parent)
{
    setObjectName(QStringLiteral("frmVyuctovaniZaverkaInfo"));
    setWindowTitle(QStringLiteral("Závěrka vyúčtování"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Doplňkové informace"), this);
    frame->setObjectName(QStringLiteral("fraInfo"));
    auto* form = new QFormLayout(frame);
    m_Datum = new ucDateBox(frame);
    m_Datum->setObjectName(QStringLiteral("txtDatum"));
    m_Zpracoval = new QLineEdit(frame);
    m_Zpracoval->setObjectName(QStringLiteral("txtZpracoval"));
    m_Poznamka = new QLineEdit(frame);
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_Poznamka->setMinimumWidth(280);
    form->addRow(QStringLiteral("&Datum zpracování:"), m_Datum);
    form->addRow(QStringLiteral("Zpracoval:"), m_Zpracoval);
    form->addRow(QStringLiteral("Poznámka:"), m_Poznamka);
    layout->addWidget(frame);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    setPotvrzeni(ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* storno = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    // Keeps Enter in a text field from pressing OK or Storno by itself.
    for (QPushButton* button : {ok, storno})
        button->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &frmVyuctovaniZaverkaInfo::cmdOK_Click);
    connect(storno, &QPushButton::clicked, this, &frmVyuctovaniZaverkaInfo::reject);
}

// The pointer is borrowed, so the caller passes null once the dialog has ended. Null just drops
// the pointer, and the texts stay readable in the fields.
void frmVyuctovaniZaverkaInfo::setZaverkaItem(cVyuctovaniZaverkaItem* Item)
{
    m_ZaverkaItem = Item;
    if (!Item)
        return;
    m_Datum->setValue(Item->DatumZpracovani());
    m_Zpracoval->setText(Item->Zpracoval());
    m_Poznamka->setText(Item->Poznamka());
}

void frmVyuctovaniZaverkaInfo::cmdOK_Click()
{
    // Without a closing there is nothing to write into.
    if (m_ZaverkaItem) {
        const QDate datum = m_Datum->Value().toDate();
        // An empty or unreadable date becomes today's, so the closing does not end up without a
        // processing date.
        m_ZaverkaItem->setDatumZpracovani(datum.isValid() ? datum : QDate::currentDate());
        m_ZaverkaItem->setZpracoval(m_Zpracoval->text());
        m_ZaverkaItem->setPoznamka(m_Poznamka->text());
    }
    // Set before the dialog ends, since the caller tests it as soon as exec() returns.
    m_CloseStyle = 1;
    hide();
    done(QDialog::Accepted);
}

// Storno, Escape and the window's close button all arrive here. When MuzeOdmitnout() declines, the
// dialog stays open with its fields untouched.
void frmVyuctovaniZaverkaInfo::reject()
{
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}
