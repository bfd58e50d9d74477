/*
 * Builds the form in code, fills it from a record that has been stored before, and on OK checks
 * the fields before handing them to the store. The record comes in through setRevizeItem and the
 * store through setStore, both before the dialog is run. The record's setters are called solely
 * inside the callback given to the store. m_CloseStyle carries the outcome to the caller: 1 after
 * a successful store, 2 in any other case.
 */
#include "KVR/inspections/frmRevizeTypyDlg.h"

#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevizeTypyItem.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/widgets/twips/Twips.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmRevizeTypyDlg::frmRevizeTypyDlg(QWidget* parent)
    : cStavDialog(parent), m_Nazev(new ucTextBox(this)), m_Popis(new QPlainTextEdit(this)), m_Lhuta(new ucTextBox(this)),
      m_Poznamka(new QPlainTextEdit(this)), m_OK(new QPushButton(QStringLiteral("O&K"), this)),
      m_Storno(new QPushButton(QStringLiteral("Storno"), this))
{
    setPotvrzeni(m_OK);
    setObjectName(QStringLiteral("frmRevizeTypyDlg"));
    setWindowTitle(QStringLiteral("Typ zařízení"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_Nazev->setObjectName(QStringLiteral("txtNazev"));
    m_Nazev->setMaxLength(50);
    m_Popis->setObjectName(QStringLiteral("txtPopis"));
    m_Lhuta->setObjectName(QStringLiteral("txtLhuta"));
    m_Lhuta->setNumericOnly(true);
    m_Lhuta->setAlignment(2);
    // This default survives for a new type, because setRevizeItem returns before it fills the
    // boxes. OK therefore passes the interval check with 1 unless the clerk changes it.
    m_Lhuta->setText(QStringLiteral("1"));
    m_Lhuta->setFixedWidth(twips::toPixels(700));
    m_Poznamka->setObjectName(QStringLiteral("txtPoznamka"));
    m_OK->setObjectName(QStringLiteral("cmdOK"));
    // Qt makes push buttons inside a QDialog auto-default. It is switched off on both buttons, so
    // neither takes over Enter merely by having the focus.
    m_OK->setAutoDefault(false);
    m_Storno->setObjectName(QStringLiteral("cmdStorno"));
    m_Storno->setAutoDefault(false);

    auto* frame = new QGroupBox(QStringLiteral("Typ zařízení"), this);
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("&Název:"), frame), 0, 0);
    grid->addWidget(m_Nazev, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("&Popis:"), frame), 1, 0, Qt::AlignTop);
    grid->addWidget(m_Popis, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("&Lhůta:"), frame), 2, 0);
    auto* lhuta = new QHBoxLayout;
    lhuta->addWidget(m_Lhuta);
    lhuta->addWidget(new QLabel(QStringLiteral("měsíců"), frame));
    lhuta->addStretch(1);
    grid->addLayout(lhuta, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Poznámka:"), frame), 3, 0, Qt::AlignTop);
    grid->addWidget(m_Poznamka, 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_OK);
    buttons->addWidget(m_Storno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    resize(twips::toPixels(6000), twips::toPixels(4500));
    connect(m_OK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The lambda calls the virtual reject(), so Storno runs the same question and sets the same
    // close style as Escape does.
    connect(m_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

void frmRevizeTypyDlg::setRevizeItem(std::shared_ptr<cRevizeTypyItem> value)
{
    m_Item = std::move(value);
    // A missing or new record leaves the boxes as the constructor set them; m_Item is kept either
    // way, so OK still has its target.
    if (!m_Item || m_Item->NewRecord())
        return;
    m_Nazev->setText(m_Item->Nazev());
    m_Popis->setPlainText(m_Item->Popis());
    m_Lhuta->setText(QString::number(m_Item->Lhuta()));
    m_Poznamka->setPlainText(m_Item->Poznamka());
}

void frmRevizeTypyDlg::cmdOK_Click()
{
    const QString title = QStringLiteral("Zařízení");
    if (m_Nazev->Text().isEmpty()) {
        prompt::msgBox(QStringLiteral("Musí být uveden název zařízení !"), prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
        m_Nazev->setFocus();
        return;
    }
    const QString text = m_Lhuta->Text().trimmed();
    // Blank and non-numeric text both become 0 and share the message for a zero interval: "" gives
    // 0, "12" gives 12.
    const int lhuta = !text.isEmpty() && vb::IsNumeric(text) ? vb::CLng(text) : 0;
    if (lhuta == 0) {
        prompt::msgBox(QStringLiteral("Musí být uvedena nenulová hodnota lhůty mezi jednotlivými revizemi !"),
                       prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
        m_Lhuta->setFocus();
        return;
    }
    if (lhuta < 0) {
        prompt::msgBox(QStringLiteral("Lhůta mezi jednotlivými revizemi nesmí být záporná !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, title);
        m_Lhuta->setFocus();
        return;
    }
    // The lambda captures by reference and writes the interval already checked above, not the text
    // of the box.
    const bool stored = m_Store.Commit(m_Item.get(), [&] {
        if (!m_Item)
            return;
        m_Item->setNazev(m_Nazev->Text());
        m_Item->setPopis(m_Popis->toPlainText());
        m_Item->setLhuta(lhuta);
        m_Item->setPoznamka(m_Poznamka->toPlainText());
    });
    if (!stored)
        return;
    // Set before accept() ends the dialog, so a caller that reads CloseStyle() after the dialog
    // returns sees 1.
    m_CloseStyle = 1;
    accept();
}

void frmRevizeTypyDlg::reject()
{
    // A refusal here leaves the dialog open with its text and the close style untouched.
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = 2;
    QDialog::reject();
}
