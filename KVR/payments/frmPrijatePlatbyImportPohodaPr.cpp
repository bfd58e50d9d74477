/*
 * Lets the clerk pick one prescription from a list handed in by the caller. setPredpisy turns the
 * collection into rows, each holding its prescription's key and ID; setPredpisID preselects a row,
 * and PredpisID and PredpisKey read the current row back. The order matters: the rows must exist
 * before an ID can be selected. The collection is only pointed to, so it has to live as long as
 * the dialog uses it.
 */
#include "KVR/payments/frmPrijatePlatbyImportPohodaPr.h"

#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "platform/core/vb/VbFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

frmPrijatePlatbyImportPohodaPr::frmPrijatePlatbyImportPohodaPr(QWidget* parent)
    : cOkStornoDialog(QStringLiteral("frmPrijatePlatbyImportPohodaPr"), QStringLiteral("Vyberte předpis"), true, parent)
{
    setWindowIcon(ToolButtonIcon(QStringLiteral("POHODA"), style()));
    m_lvwPredpisy = new QTreeWidget(this);
    m_lvwPredpisy->setObjectName(QStringLiteral("lvwPredpisy"));
    m_lvwPredpisy->setRootIsDecorated(false);
    m_lvwPredpisy->setAllColumnsShowFocus(true);
    m_lvwPredpisy->setHeaderLabels(
        {QStringLiteral("Objekt"), QStringLiteral("Období"), QStringLiteral("Předepsáno"), QStringLiteral("Zbývá")});
    m_lvwPredpisy->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_lvwPredpisy->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_lvwPredpisy->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_lvwPredpisy->setColumnWidth(0, 260);
    m_lvwPredpisy->setColumnWidth(1, 80);
    m_lvwPredpisy->setColumnWidth(2, 100);
    cmdOK->setEnabled(false);
    // Follows the current row however it was set, so a preselection by setPredpisID enables OK as
    // well, and clearing the list disables it.
    connect(m_lvwPredpisy, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { cmdOK->setEnabled(current != nullptr); });
    // A double click counts as OK, but only under the same condition as the button.
    connect(m_lvwPredpisy, &QTreeWidget::itemDoubleClicked, this, [this]() {
        if (cmdOK->isEnabled())
            accept();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdStorno);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lvwPredpisy, 1);
    layout->addLayout(buttons);
    resize(640, 260);
}

void frmPrijatePlatbyImportPohodaPr::setPredpisy(const cPredpisy* Predpisy)
{
    m_Predpisy = Predpisy;
    if (!Predpisy) {
        m_lvwPredpisy->clear();
        return;
    }
    for (const auto& predpis : Predpisy->Items()) {
        // The collection hands out its items by a base type; the cast relies on a cPredpisy
        // holding cPredpisyItem entries.
        const auto& item = static_cast<const cPredpisyItem&>(*predpis);
        auto* row = new QTreeWidgetItem(m_lvwPredpisy);
        row->setText(0, item.Objekt() + QStringLiteral(" / ") + item.Dum());
        // "202403" becomes "2024 / 03".
        row->setText(1, item.Obdobi().left(4) + QStringLiteral(" / ") + item.Obdobi().right(2));
        row->setText(2, vb::Format(QVariant::fromValue(item.Celkem()), QStringLiteral("Standard")));
        row->setText(3, vb::Format(QVariant::fromValue(item.KUhrade()), QStringLiteral("Standard")));
        row->setTextAlignment(1, Qt::AlignCenter);
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Key and ID sit side by side in column 0, under the first user role and the next one; the
        // getters and setPredpisID must use the same two roles.
        row->setData(0, Qt::UserRole, item.Key());
        row->setData(0, Qt::UserRole + 1, item.ID());
    }
}

int frmPrijatePlatbyImportPohodaPr::PredpisID() const
{
    const QTreeWidgetItem* row = m_lvwPredpisy->currentItem();
    return row ? row->data(0, Qt::UserRole + 1).toInt() : 0;
}

void frmPrijatePlatbyImportPohodaPr::setPredpisID(int ID)
{
    // An ID of 0 means no prescription, the same value PredpisID returns without a row. The
    // current row then stays as it is.
    if (ID == 0 || !m_Predpisy || !m_Predpisy->FindItem(ID))
        return;
    for (int i = 0; i < m_lvwPredpisy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_lvwPredpisy->topLevelItem(i);
        if (row->data(0, Qt::UserRole + 1).toInt() == ID) {
            m_lvwPredpisy->setCurrentItem(row);
            return;
        }
    }
}

QString frmPrijatePlatbyImportPohodaPr::PredpisKey() const
{
    const QTreeWidgetItem* row = m_lvwPredpisy->currentItem();
    return row ? row->data(0, Qt::UserRole).toString() : QString();
}
