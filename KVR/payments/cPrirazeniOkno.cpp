/*
 * Builds a window with two sortable lists side by side under a toolbar and sizes it once, when it
 * is first shown. The constructor must make the splitter before the lists, because NewList parents
 * each list to it. Captions and column headings come from the caller; rows and toolbar buttons are
 * not filled in here.
 */
#include "KVR/payments/cPrirazeniOkno.h"

#include "KVR/shell/IMainWindow.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "platform/widgets/twips/Twips.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

cPrirazeniOkno::cPrirazeniOkno(IMainWindow& Main, cAgenda& Agenda, const QString& Name, const QString& Caption,
                               const QStringList& Platby, const QStringList& Predpisy, QWidget* parent)
    : QWidget(parent), m_Main(Main), m_Agenda(Agenda)
{
    setObjectName(Name);
    setWindowTitle(Caption);
    setWindowIcon(ToolButtonIcon(QStringLiteral("HOTOVOST"), style()));
    m_Tool = new QToolBar(this);
    m_Tool->setObjectName(QStringLiteral("tlbTool"));
    m_Split = new QSplitter(Qt::Horizontal, this);
    m_Split->setObjectName(QStringLiteral("pctMove"));
    m_Split->setHandleWidth(twips::toPixels(120));
    m_Split->setChildrenCollapsible(false);
    m_Platby = NewList(QStringLiteral("lvwPlatby"), Platby);
    m_Predpisy = NewList(QStringLiteral("lvwPredpisy"), Predpisy);
    m_Platby->setMinimumWidth(twips::toPixels(360));
    m_Predpisy->setMinimumWidth(twips::toPixels(480));
    m_Split->addWidget(m_Platby);
    m_Split->addWidget(m_Predpisy);
    m_Split->setStretchFactor(0, 1);
    m_Split->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Tool);
    layout->addWidget(m_Split, 1);
}

cPrirazeniOkno::~cPrirazeniOkno() = default;

QTreeWidget* cPrirazeniOkno::NewList(const QString& Name, const QStringList& Columns)
{
    auto* list = new QTreeWidget(m_Split);
    list->setObjectName(Name);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setUniformRowHeights(true);
    list->setHeaderLabels(Columns);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(true);
    // Each click turns the order, whichever column was clicked before.
    connect(list->header(), &QHeaderView::sectionClicked, list, [list](int column) {
        // The direction is kept in a dynamic property of the list itself, so the two lists turn
        // independently. The property is unset at first and reads as false, so the first click
        // sorts ascending and the second descending.
        const bool up = list->property("SortUp").toBool();
        list->setProperty("SortUp", !up);
        list->sortItems(column, up ? Qt::DescendingOrder : Qt::AscendingOrder);
        // Sorting moves the rows, so the current one is brought back into view.
        if (QTreeWidgetItem* current = list->currentItem())
            list->scrollToItem(current);
    });
    return list;
}

void cPrirazeniOkno::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can come again after the window was hidden; the size and split the user has set
    // by then must stay.
    if (m_Placed)
        return;
    m_Placed = true;
    // The whole workspace, the payments taking a little less than half.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setGeometry(m_Main.MdiArea()->viewport()->rect());
        const int width = m_Split->width();
        // With a width of 1000 the payments get 450 and the prescriptions 550. Taking the second
        // size by subtraction keeps the sum exact when the division rounds down.
        m_Split->setSizes({width * 9 / 20, width - width * 9 / 20});
    }
}
