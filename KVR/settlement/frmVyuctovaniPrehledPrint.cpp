/*
 * Offers numbered reports in a list and keeps the selection after closing, so the opener can still
 * read the number through ReportItem. Confirming by button or double click sets the close style to
 * 1, while cancelling sets it to 2. Numbers 1 and 2 occur in both sets of entries, so the opener
 * has to read them according to the Rozpis it passed.
 */
#include "KVR/settlement/frmVyuctovaniPrehledPrint.h"

#include "KVR/windowparts/ToolButtonIcons.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmVyuctovaniPrehledPrint::frmVyuctovaniPrehledPrint(QWidget* parent, bool Rozpis)
    : QDialog(parent)
{
    setObjectName(Rozpis ? QStringLiteral("frmVyuctovaniDetailPrint") : QStringLiteral("frmVyuctovaniPrehledPrint"));
    setWindowTitle(QStringLiteral("Vyúčtování - tisk"));
    setWindowIcon(ToolButtonIcon(QStringLiteral("PRINT"), style()));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    m_Sestavy = new QListWidget(this);
    m_Sestavy->setObjectName(QStringLiteral("lstSestavy"));
    layout->addWidget(m_Sestavy);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("&Tisk"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto* storno = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &frmVyuctovaniPrehledPrint::cmdOK_Click);
    connect(storno, &QPushButton::clicked, this, &frmVyuctovaniPrehledPrint::reject);
    connect(m_Sestavy, &QListWidget::itemDoubleClicked, this, &frmVyuctovaniPrehledPrint::cmdOK_Click);
    if (Rozpis) {
        Pridej(QStringLiteral("Přehled vyúčtování po objektech"), 1);
        Pridej(QStringLiteral("Rozpis vyúčtování podle uživatelů"), 2);
    } else {
        Pridej(QStringLiteral("Přehled vyúčtování - po objektech"), 1);
        Pridej(QStringLiteral("Přehled vyúčtování - po nájemnících"), 2);
        Pridej(QStringLiteral("Přehled vyúčtování objektu za období"), 3);
    }
    // A row can become current only once the entries exist. Confirming at once then yields number
    // 1.
    m_Sestavy->setCurrentRow(0);
    resize(360, 200);
}

void frmVyuctovaniPrehledPrint::Pridej(const QString& Text, int Cislo)
{
    // Constructed with the list as its parent, the item appends itself and belongs to the list.
    auto* item = new QListWidgetItem(Text, m_Sestavy);
    item->setData(Qt::UserRole, Cislo);
}

int frmVyuctovaniPrehledPrint::ReportItem() const
{
    const QListWidgetItem* item = m_Sestavy->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Each call with true appends another entry 4, and false removes none, so call it once per dialog.
void frmVyuctovaniPrehledPrint::setZaverka(bool Value)
{
    if (Value)
        Pridej(QStringLiteral("Přehled vyúčtování za nájemníka - závěrka"), 4);
}

void frmVyuctovaniPrehledPrint::cmdOK_Click()
{
    m_CloseStyle = 1;
    done(QDialog::Accepted);
}

// Escape also arrives here, because QDialog routes it through this virtual.
void frmVyuctovaniPrehledPrint::reject()
{
    m_CloseStyle = 2;
    QDialog::reject();
}
