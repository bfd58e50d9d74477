/*
 * Offers a tree of groups and items and reports which node the user settled on. The caller adds a
 * group, then its items, since an item goes under the group made last, and reads CloseStyle and
 * SelectedReportKey after the dialog has closed. A click or a move with the keys passes through
 * nodeClicked, which decides whether the node may be chosen, and the buttons, a double click and
 * Esc end in finish.
 */
#include "KVR/reports/frmReportSelect.h"

#include "KVR/helpers/modResourceUtil.h"
#include "platform/core/log/CurrentError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Both values are stored in column 0 of a node: the caller's key and the number of its description
// text.
constexpr int KeyRole = Qt::UserRole;
constexpr int TagRole = Qt::UserRole + 1;
} // namespace

frmReportSelect::frmReportSelect(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Výběr sestavy"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName(QStringLiteral("tvwReport"));
    m_Tree->setHeaderHidden(true);
    m_Tree->setMinimumSize(380, 300);
    m_Popis = new QLabel(this);
    m_Popis->setObjectName(QStringLiteral("lblPopis"));
    m_Popis->setWordWrap(true);
    m_Popis->setFrameShape(QFrame::StyledPanel);
    m_Popis->setMinimumHeight(56);
    m_Popis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_Popis->hide();
    m_ObdobiFrame = new QGroupBox(QStringLiteral("Období"), this);
    m_ObdobiFrame->setObjectName(QStringLiteral("fraObdobi"));
    m_Obdobi = new QComboBox(m_ObdobiFrame);
    m_Obdobi->setObjectName(QStringLiteral("cboObdobi"));
    m_Obdobi->setMinimumContentsLength(14);
    m_Obdobi->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    (new QVBoxLayout(m_ObdobiFrame))->addWidget(m_Obdobi);
    m_ObdobiFrame->hide();
    m_Create = new QPushButton(QStringLiteral("&Vytvořit"), this);
    m_Create->setObjectName(QStringLiteral("cmdCreate"));
    // Stays disabled until nodeClicked meets a node without children, so Enter does nothing before
    // that although this is the default button.
    m_Create->setEnabled(false);
    m_Create->setDefault(true);
    m_Close = new QPushButton(QStringLiteral("Zavří&t"), this);
    m_Close->setObjectName(QStringLiteral("cmdClose"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_Create);
    buttons->addWidget(m_ObdobiFrame);
    buttons->addWidget(m_Close);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_Tree, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(m_Popis, 1, 0, 1, 2);

    connect(m_Tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { nodeClicked(node); });
    // Covers moves with the arrow keys, while itemClicked covers a click on the node that is
    // already current. The node is null when the tree loses its current item.
    connect(m_Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node)
            nodeClicked(node);
    });
    connect(m_Tree, &QTreeWidget::itemDoubleClicked, this, [this]() {
        // The first click of the pair has already set m_ItemChosen through nodeClicked. For a
        // group with items it is false, and the double click just folds the tree.
        const bool chosen = m_ItemChosen;
        m_ItemChosen = false;
        if (chosen)
            finish(1);
    });
    connect(m_Create, &QPushButton::clicked, this, [this]() { finish(1); });
    connect(m_Close, &QPushButton::clicked, this, [this]() { finish(2); });
    m_Obdobi->installEventFilter(this);
    setShowPictures(true);
}

void frmReportSelect::setShowPictures(bool value)
{
    m_ShowPictures = value;
    m_Tree->setRootIsDecorated(true);
    const QIcon icon = value ? style()->standardIcon(QStyle::SP_FileDialogContentsView) : QIcon();
    for (int i = 0; i < m_Tree->topLevelItemCount(); ++i)
        m_Tree->topLevelItem(i)->setIcon(0, icon);
}

void frmReportSelect::CreateGroup(const QString& GroupText, const QString& GroupKey)
{
    auto* group = new QTreeWidgetItem(m_Tree, QStringList{GroupText});
    group->setData(0, KeyRole, GroupKey);
    // Tag 0 means no description, so a click on a group empties the label.
    group->setData(0, TagRole, 0);
    if (m_ShowPictures)
        group->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogContentsView));
    group->setExpanded(true);
    m_Group = group;
}

void frmReportSelect::CreateItem(const QString& ItemText, const QString& ItemKey, int DescriptionID)
{
    if (!m_Group)
        kvrlog::CurrentError::raise(35605);   // no group to hold the item
    auto* item = new QTreeWidgetItem(m_Group, QStringList{ItemText});
    item->setData(0, KeyRole, ItemKey);
    item->setData(0, TagRole, DescriptionID);
    m_Group->setExpanded(true);
}

void frmReportSelect::setShowDescription(bool value)
{
    m_ShowDescription = value;
    if (value)
        m_Popis->show();
}

// Switching the frame on empties the combo, so the caller adds the periods after this call.
void frmReportSelect::setShowObdobi(bool value)
{
    m_ShowObdobi = value;
    if (value) {
        m_ObdobiFrame->show();
        m_Obdobi->clear();
    }
}

// Reads the tree's current node, so the dialog must still exist. After a cancel the key is empty
// even if a node is selected.
QString frmReportSelect::SelectedReportKey() const
{
    if (m_CloseStyle != 1 || !m_Tree->currentItem())
        return QString();
    return m_Tree->currentItem()->data(0, KeyRole).toString();
}

void frmReportSelect::nodeClicked(QTreeWidgetItem* node)
{
    // Judged by children and not by how the node was made: a group that got no items can be chosen
    // like an item.
    m_ItemChosen = node->childCount() == 0;
    m_Create->setEnabled(m_ItemChosen);
    if (m_ShowDescription) {
        const int id = node->data(0, TagRole).toInt();
        m_Popis->setText(id != 0 ? modResourceUtil::LoadResString(id) : QString());
    }
}

// Stores the style before done() ends the dialog, so that a caller waiting in exec() finds it set.
void frmReportSelect::finish(int closeStyle)
{
    m_CloseStyle = closeStyle;
    hide();
    done(closeStyle == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void frmReportSelect::reject()
{
    finish(2);
}

void frmReportSelect::closeEvent(QCloseEvent* event)
{
    m_CloseStyle = 2;
    QDialog::closeEvent(event);
}

bool frmReportSelect::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the period box moves on instead of choosing.
    if (watched == m_Obdobi && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Taking the key here keeps it from the dialog, where it would press the default
            // button m_Create.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
