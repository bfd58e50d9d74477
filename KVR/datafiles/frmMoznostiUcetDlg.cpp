/*
 * Builds the form for one bank account, fills it from the item handed to it and writes the fields
 * back into that item when OK is accepted. The item is not touched before that, so a cancelled
 * dialog leaves it as it was. The account number goes through the same check from the small button
 * beside it and from OK; the button only reports, while OK refuses to close on a failure. How the
 * dialog ended is kept in the close style, which the opener reads afterwards.
 */
#include "KVR/datafiles/frmMoznostiUcetDlg.h"

#include "KVR/datafiles/DialogButtons.h"
#include "KVR/helpers/modUtils.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/cBankovniUctyItem.h"
#include "platform/core/prompt/Prompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

frmMoznostiUcetDlg::frmMoznostiUcetDlg(QWidget* parent)
    : cStavDialog(parent)
{
    setObjectName(QStringLiteral("frmMoznostiUcetDlg"));
    setWindowTitle(QStringLiteral("Bankovní účet"));
    auto* frame = new QGroupBox(QStringLiteral("Bankovní účet"), this);
    auto* grid = new QGridLayout(frame);
    // The limits are the column widths of table BankovniUcty.
    m_txtUcet = AddField(grid, 0, QStringLiteral("Účet:"), "txtUcet", 20);
    m_txtSmerovyKod = AddField(grid, 1, QStringLiteral("Směrový kód:"), "txtSmerovyKod", 4);
    m_txtSmerovyKod->setNumericOnly(true);
    m_txtNazevUctu = AddField(grid, 2, QStringLiteral("Název účtu:"), "txtNazevUctu", 50);
    m_txtNazevBanky = AddField(grid, 3, QStringLiteral("Název banky:"), "txtNazevBanky", 50);
    m_txtSidloBanky = AddField(grid, 4, QStringLiteral("Sídlo banky:"), "txtSidloBanky", 50);
    // The account and bank code are short; keep them from stretching over the whole row.
    grid->removeWidget(m_txtUcet);
    grid->removeWidget(m_txtSmerovyKod);
    auto* check = new QToolButton(frame);
    check->setObjectName(QStringLiteral("cmdUcetCheck"));
    check->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    check->setToolTip(QStringLiteral("Kontrola správnosti čísla účtu"));
    m_lblOK = new QLabel(QStringLiteral("OK"), frame);
    m_lblOK->setObjectName(QStringLiteral("lblOK"));
    m_lblOK->setStyleSheet(QStringLiteral("color: darkgreen; font-weight: bold;"));
    m_lblOK->hide();
    // This layout takes the grid cell the account box has just left, so the box, the check button
    // and the OK mark share one cell while the label stays in column 0.
    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(m_txtUcet, 1);
    accountRow->addWidget(check);
    accountRow->addWidget(m_lblOK);
    accountRow->addStretch(1);
    grid->addLayout(accountRow, 0, 1);
    auto* codeRow = new QHBoxLayout;
    m_txtSmerovyKod->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    codeRow->addWidget(m_txtSmerovyKod);
    codeRow->addStretch(1);
    grid->addLayout(codeRow, 1, 1);
    m_txtUcet->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000-0000000000")) + 16);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    const DialogButtons buttons = AddDialogButtons(this, QStringLiteral("O&K"), "cmdOK", "cmdStorno");
    setPotvrzeni(buttons.ok);
    buttons.ok->setDefault(false);   // no default button: Enter moves between the fields
    buttons.ok->setAutoDefault(false);
    buttons.cancel->setAutoDefault(false);
    setMinimumWidth(460);
    connect(buttons.ok, &QPushButton::clicked, this, &frmMoznostiUcetDlg::cmdOK_Click);
    connect(check, &QToolButton::clicked, this, &frmMoznostiUcetDlg::cmdUcetCheck_Click);
    // The OK mark speaks for the text that was checked, so an edit of the number takes it away
    // until the next check.
    connect(m_txtUcet, &ucTextBox::Change, m_lblOK, &QWidget::hide);
}

// Puts the label in column 0 and the box in column 1 of the given row. Both belong to the grid's
// parent widget, so the grid must already be set on its frame when this is called.
ucTextBox* frmMoznostiUcetDlg::AddField(QGridLayout* grid, int row, const QString& caption, const char* name, int maxLength)
{
    auto* box = new ucTextBox(grid->parentWidget());
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    auto* label = new QLabel(caption, grid->parentWidget());
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

// The pointer is kept and written through on OK, so the item has to outlive the editing. Passing
// null leaves the texts in the boxes, and OK then has nothing to write to.
void frmMoznostiUcetDlg::setUcetItem(cBankovniUctyItem* value)
{
    m_UcetItem = value;
    if (!value)
        return;
    m_txtUcet->setText(value->Ucet());
    m_txtSmerovyKod->setText(value->SmerovyKod());
    m_txtNazevUctu->setText(value->NazevUctu());
    m_txtNazevBanky->setText(value->NazevBanky());
    m_txtSidloBanky->setText(value->SidloBanky());
}

// An empty number is passed over here without a message, whereas OK hands it to the check like any
// other text.
void frmMoznostiUcetDlg::cmdUcetCheck_Click()
{
    if (m_txtUcet->Text().isEmpty())
        return;
    QString message;
    if (modUtils::CheckBankAccount(m_txtUcet->Text(), message))
        m_lblOK->show();
    else
        prompt::msgBox(message, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Kontrola čísla účtu"));
    m_txtUcet->setFocus();
}

void frmMoznostiUcetDlg::cmdOK_Click()
{
    // Tenants pay to this account: one failing its own check, or without a bank, is not stored.
    QString message;
    ucTextBox* chybne = nullptr;
    // The first failing field decides both the message and where the focus goes, so the bank code
    // is looked at only once the number has passed. A code of "0100" is accepted, "100" is refused
    // for having three digits.
    if (!modUtils::CheckBankAccount(m_txtUcet->Text(), message)) {
        chybne = m_txtUcet;
    } else if (static const QRegularExpression kod(QStringLiteral("^[0-9]{4}$"));
               !kod.match(m_txtSmerovyKod->Text().trimmed()).hasMatch()) {
        message = QStringLiteral("Směrový kód banky musí mít čtyři číslice !");
        chybne = m_txtSmerovyKod;
    }
    if (chybne) {
        prompt::msgBox(message, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Kontrola čísla účtu"));
        chybne->setFocus();
        return;
    }
    if (m_UcetItem) {
        m_UcetItem->setUcet(m_txtUcet->Text());
        m_UcetItem->setSmerovyKod(m_txtSmerovyKod->Text());
        m_UcetItem->setNazevUctu(m_txtNazevUctu->Text());
        m_UcetItem->setNazevBanky(m_txtNazevBanky->Text());
        m_UcetItem->setSidloBanky(m_txtSidloBanky->Text());
    }
    // Set before accept() ends the modal loop, so the opener finds the final value as soon as
    // exec() returns.
    m_CloseStyle = Confirmed;
    accept();
}

// The base dialog may object to the cancel, and then the window stays open with its close style
// unchanged.
void frmMoznostiUcetDlg::reject()
{
    if (!MuzeOdmitnout())
        return;
    m_CloseStyle = Cancelled;
    QDialog::reject();
}
