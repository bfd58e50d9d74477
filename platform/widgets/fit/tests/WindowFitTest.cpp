#include "platform/widgets/fit/ColumnFit.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/FieldRoom.h"
#include "platform/widgets/fit/TextRoom.h"
#include "platform/widgets/fit/WindowFit.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fitting is one for the whole program: a case that installs it has it removed when it
// ends, so the next case measures what it shows itself, whatever ran before.
class FitPerCase : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { fit::WindowFit::Remove(); }
};
const bool fitPerCase = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FitPerCase);
    return true;
}();

// A list as the windows make it: columns in twips for narrower fonts, a hidden key column.
std::unique_ptr<QTreeWidget> narrowList()
{
    auto list = std::make_unique<QTreeWidget>();
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Klíč"), QStringLiteral("Dodavatel"), QStringLiteral("K úhradě")});
    list->hideColumn(0);
    list->header()->setStretchLastSection(false);
    list->header()->resizeSection(1, 40);
    list->header()->resizeSection(2, 30);
    for (int i = 0; i < 3; ++i)
        new QTreeWidgetItem(list.get(), {QString::number(i), QStringLiteral("Teplárna Horní Lhota a.s."), QStringLiteral("1 234 567,89")});
    list->resize(500, 200);
    return list;
}

int cutsOfKind(const QList<fit::CutText>& cuts, const QString& kind)
{
    return static_cast<int>(std::count_if(cuts.begin(), cuts.end(), [&](const fit::CutText& cut) { return cut.Kind == kind; }));
}

TEST(WindowFitTest, CheckFindsCutCellsAndHeadersOfANarrowList)
{
    auto list = narrowList();
    list->show();
    QTest::qWait(10);
    const auto cuts = fit::CutTextCheck::Texts(*list);
    EXPECT_EQ(cutsOfKind(cuts, QStringLiteral("cell")), 6);
    EXPECT_EQ(cutsOfKind(cuts, QStringLiteral("header")), 2);
}

// A selected row draws the captions of a grid that highlights its sections bold: the check
// and the fit measure them so, the selection made or not.
TEST(WindowFitTest, CaptionsThatGoBoldWithASelectedRowNeedTheirBoldWidth)
{
    for (const bool highlight : {true, false}) {
        SCOPED_TRACE(highlight);
        QTableWidget grid(2, 2);
        grid.setHorizontalHeaderLabels({QStringLiteral("Datum montáže"), QStringLiteral("Datum odstranění")});
        grid.setSelectionBehavior(QAbstractItemView::SelectRows);
        grid.verticalHeader()->hide();
        grid.resize(500, 200);
        grid.show();
        QTest::qWait(10);
        // Fitted to the captions in their plain font.
        grid.horizontalHeader()->setHighlightSections(false);
        for (int c = 0; c < 2; ++c)
            grid.horizontalHeader()->resizeSection(c, fit::TextRoom::HeaderNeed(*grid.horizontalHeader(), c));
        grid.horizontalHeader()->setHighlightSections(highlight);
        grid.selectRow(1);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(grid), QStringLiteral("header")), highlight ? 2 : 0);
        // The fit gives them their room.
        fit::ColumnFit::Fit(grid);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(grid), QStringLiteral("header")), 0);
    }
}

// A table's grid line takes a pixel of the column: the fit counts it, so a column fitted to an
// amount shows it whole, and one a pixel narrower shows it cut.
TEST(WindowFitTest, TheGridLineOfATableTakesAPixelOfTheCell)
{
    int need[2] = {0, 0};
    for (const bool lines : {false, true}) {
        SCOPED_TRACE(lines);
        QTableWidget grid(1, 1);
        grid.setShowGrid(lines);
        grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("14 158,00")));
        grid.item(0, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid.setHorizontalHeaderLabels({QStringLiteral("K")});
        grid.verticalHeader()->hide();
        grid.resize(300, 100);
        grid.show();
        QTest::qWait(10);
        need[lines] = fit::ColumnFit::Need(grid, 0);
        grid.setColumnWidth(0, need[lines]);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(grid), QStringLiteral("cell")), 0);
        grid.setColumnWidth(0, need[lines] - 1);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(grid), QStringLiteral("cell")), 1);
        fit::ColumnFit::Fit(grid);
        EXPECT_EQ(grid.columnWidth(0), need[lines]);
    }
    EXPECT_EQ(need[1], need[0] + 1);
}

// A grid that wraps its texts on purpose shows a long one whole on several lines when its row is
// high enough for them; a row too low, or a grid that does not wrap, cuts it.
TEST(WindowFitTest, AWrappedCellIsWholeWhenItsRowHoldsItsLines)
{
    const QString text = QStringLiteral("Květinová 228/2, Nové Dvory / byt č. 01");
    struct Case {
        bool wrap;
        bool high;
        int cuts;
    };
    for (const Case& c : {Case{true, true, 0}, Case{true, false, 1}, Case{false, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.wrap << c.high);
        QTableWidget grid(1, 1);
        grid.setItem(0, 0, new QTableWidgetItem(text));
        grid.setHorizontalHeaderLabels({QStringLiteral("U")});
        grid.verticalHeader()->hide();
        grid.setWordWrap(c.wrap);
        grid.setProperty(fit::CutTextCheck::WrapsTexts, c.wrap);
        grid.resize(400, 300);
        grid.setColumnWidth(0, fit::ColumnFit::Need(grid, 0) / 2);
        const int lines = fit::TextRoom::WrappedHeight(grid, grid.font(), text, grid.columnWidth(0) - 1);
        ASSERT_GT(lines, grid.fontMetrics().height());
        grid.setRowHeight(0, c.high ? lines + 4 : grid.fontMetrics().height() + 4);
        grid.show();
        QTest::qWait(10);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(grid), QStringLiteral("cell")), c.cuts);
    }
    // A word wider than the cell does not wrap whole.
    QTableWidget grid(1, 1);
    EXPECT_EQ(fit::TextRoom::WrappedHeight(grid, grid.font(), QStringLiteral("Dlouhoslovo"), 10), 0);
}

// A tree pane follows its unfolded branches: a longer name there widens it, up to its share; a
// branch of short names leaves it as it is.
TEST(WindowFitTest, ATreePaneWidensToTheNamesOfAnUnfoldedBranch)
{
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    auto* shortBranch = new QTreeWidgetItem(&tree, {QStringLiteral("Dům")});
    auto* longBranch = new QTreeWidgetItem(&tree, {QStringLiteral("Sídliště")});
    auto* longest = new QTreeWidgetItem(&tree, {QStringLiteral("Ulice")});
    for (QTreeWidgetItem* branch : {shortBranch, longBranch, longest})
        branch->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // The rows come when the branch unfolds, as the passport tree loads them.
    QObject::connect(&tree, &QTreeWidget::itemExpanded, &tree, [&](QTreeWidgetItem* branch) {
        const QString name = branch == shortBranch ? QStringLiteral("Byt 1")
                             : branch == longBranch ? QStringLiteral("Květinová 228/2, Nové Dvory")
                                                    : QStringLiteral("Květinová 228/2, Nové Dvory, Lipnice nad Sázavou, okres Havlíčkův Brod");
        new QTreeWidgetItem(branch, {name});
    });
    const int most = 300;
    QList<int> widths;
    fit::ColumnFit::FollowPane(tree, 120, [most] { return most; }, [&](int width) {
        widths << width;
        tree.setFixedWidth(width);
    });
    tree.resize(tree.width(), 300);
    tree.show();
    QTest::qWait(10);
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths.front(), 120);
    tree.expandItem(shortBranch);
    EXPECT_EQ(widths.size(), 1);
    tree.expandItem(longBranch);
    ASSERT_EQ(widths.size(), 2);
    EXPECT_GT(widths.back(), 120);
    EXPECT_LT(widths.back(), most);
    QTest::qWait(10);
    EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(tree), QStringLiteral("cell")), 0);
    tree.expandItem(longest);
    EXPECT_EQ(widths.back(), most);
}

TEST(WindowFitTest, ColumnsWidenToHeaderAndValuesButTheKeyStaysHidden)
{
    auto list = narrowList();
    list->show();
    fit::ColumnFit::Fit(*list);
    QTest::qWait(10);
    EXPECT_EQ(list->header()->sectionSize(0), 0);
    EXPECT_GE(list->header()->sectionSize(1), list->fontMetrics().horizontalAdvance(QStringLiteral("Teplárna Horní Lhota a.s.")));
    EXPECT_TRUE(fit::CutTextCheck::Texts(*list).isEmpty());
}

TEST(WindowFitTest, ColumnsAreNeverNarrowed)
{
    auto list = narrowList();
    list->header()->resizeSection(1, 400);
    fit::ColumnFit::Fit(*list);
    EXPECT_EQ(list->header()->sectionSize(1), 400);
}

// A column that gives way keeps the width its window gave it; a cut text there is told only
// when its tip does not hold it whole.
TEST(WindowFitTest, AColumnThatGivesWayIsNotWidenedAndItsCutWithATipIsNoFault)
{
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("VS")});
    list.header()->setStretchLastSection(false);
    const QString dlouhy = QStringLiteral("byt č. 06 / Nádražní 731/1, Stará Ves nad Ondřejnicí");
    auto* radek = new QTreeWidgetItem(&list, {dlouhy, QStringLiteral("001006")});
    list.header()->resizeSection(0, 60);
    list.setProperty(fit::ColumnFit::GivesWay, 0);
    list.show();
    QTest::qWait(10);
    fit::ColumnFit::Fit(list);
    EXPECT_EQ(list.header()->sectionSize(0), 60);
    EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(list), QStringLiteral("cell")), 1) << "no tip";
    radek->setToolTip(0, dlouhy);
    EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(list), QStringLiteral("cell")), 0);
    list.setProperty(fit::ColumnFit::GivesWay, QVariant());
    fit::ColumnFit::Fit(list);
    EXPECT_GT(list.header()->sectionSize(0), 60);
}

TEST(WindowFitTest, RowsThatComeLaterWidenTheColumnsOfAWatchedList)
{
    fit::WindowFit::Install();
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Částka")});
    list.header()->resizeSection(0, 30);
    list.header()->setStretchLastSection(false);
    list.show();
    QTest::qWait(10);
    new QTreeWidgetItem(&list, {QStringLiteral("9 999 999,99")});
    QTest::qWait(10);
    EXPECT_TRUE(fit::CutTextCheck::Texts(list).isEmpty());
}

// A list sorted by another column later widens that column for its caption beside the arrow.
TEST(WindowFitTest, AColumnSortedByLaterHasRoomForItsCaptionBesideTheArrow)
{
    fit::WindowFit::Install();
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Období"), QStringLiteral("Zbývá")});
    list.header()->setSortIndicatorShown(true);
    list.header()->setSortIndicator(0, Qt::AscendingOrder);
    list.header()->setStretchLastSection(false);
    new QTreeWidgetItem(&list, {QStringLiteral("byt č. 06"), QStringLiteral("12"), QStringLiteral("0,00")});
    list.resize(400, 200);
    list.show();
    QTest::qWait(10);
    list.header()->resizeSection(1, fit::ColumnFit::Need(list, 1));
    ASSERT_TRUE(fit::CutTextCheck::Texts(list).isEmpty());
    list.header()->setSortIndicator(1, Qt::DescendingOrder);
    QTest::qWait(10);
    EXPECT_TRUE(fit::CutTextCheck::Texts(list).isEmpty());
}

// A model that empties itself as it goes, as the list windows' models do in their teardown.
class ResetOnDestroyModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    ~ResetOnDestroyModel() override
    {
        beginResetModel();
        endResetModel();
    }
};

// The view's own children go after it has stopped being a view: their signals must not reach it.
TEST(WindowFitTest, AModelThatResetsWhileItsViewIsDestroyedIsLeftAlone)
{
    fit::WindowFit::Install();
    auto* view = new QTableView;
    auto* model = new ResetOnDestroyModel(3, 2, view);
    view->setModel(model);
    view->show();
    QTest::qWait(10);
    bool reset = false;
    QObject::connect(model, &QAbstractItemModel::modelReset, [&reset] { reset = true; });
    delete view;
    EXPECT_TRUE(reset);
}

TEST(WindowFitTest, ChildWindowsArePlacedInsideTheDocumentAreaAndKeepAUsableSize)
{
    fit::WindowFit::Install();
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    auto* inner = new QLabel(QStringLiteral("Spolubydlící"));
    QMdiSubWindow* sub = area.addSubWindow(inner);
    sub->setGeometry(450, 300, 300, 200);
    sub->show();
    QTest::qWait(20);
    EXPECT_FALSE(fit::CutTextCheck::Outside(*sub));
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry()));
    sub->resize(10, 10);
    EXPECT_GE(sub->width(), fit::WindowFit::UsableMinimum.width());
    EXPECT_GE(sub->height(), fit::WindowFit::UsableMinimum.height());
}

// A card of a fixed size fills its child window whichever way the two part: the child window
// sized from the card's wish (wider than its fixed size), the card grown, made smaller. The check
// tells a child window that does not follow.
// A child window with a long title widens to show it whole where the workspace has the room; one
// whose content has a fixed width, and a title longer than the workspace, stay within it.
TEST(WindowFitTest, AChildWindowShowsItsLongTitleWhole)
{
    fit::WindowFit::Install();
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    const QString title = QStringLiteral("Počet obyvatel - byt č. 12 (Hájková Lenka) (Květinová 1032/3, Horní Lhota)");
    const struct {
        QString title;
        bool fixed;
    } cases[] = {{title, false}, {title, true}, {title + title + title, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        auto* content = new QWidget;
        (new QVBoxLayout(content))->addWidget(new QPlainTextEdit);
        if (c.fixed)
            content->setFixedWidth(300);
        content->setWindowTitle(c.title);
        QMdiSubWindow* sub = area.addSubWindow(content);
        sub->resize(300, 250);
        sub->show();
        QTest::qWait(20);
        const int need = sub->fontMetrics().horizontalAdvance(c.title);
        if (c.fixed) {
            EXPECT_LT(sub->width(), need);
        } else {
            EXPECT_GE(sub->width(), std::min(need, area.viewport()->width()));
        }
        EXPECT_LE(sub->width(), area.viewport()->width());
        delete sub;
    }
    fit::WindowFit::Remove();
}

TEST(WindowFitTest, AChildWindowIsAsLargeAsItsCardOfAFixedSize)
{
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed);
        if (installed)
            fit::WindowFit::Install();
        QMdiArea area;
        area.resize(900, 600);
        area.show();
        // Its note asks for more room than the card has.
        auto* card = new QWidget;
        (new QVBoxLayout(card))->addWidget(new QPlainTextEdit);
        card->setFixedSize(220, 160);
        QMdiSubWindow* sub = area.addSubWindow(card, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        sub->show();
        QTest::qWait(20);
        ASSERT_GT(card->sizeHint().width(), card->width());
        const std::function<void()> steps[] = {[&] { sub->adjustSize(); }, [&] { card->setFixedSize(420, 260); },
                                               [&] { card->setFixedSize(360, 220); }};
        for (const auto& step : steps) {
            step();
            QTest::qWait(20);
            EXPECT_EQ(card->geometry() == sub->contentsRect(), installed);
            EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(*sub), QStringLiteral("window")), installed ? 0 : 1);
        }
        fit::WindowFit::Remove();
    }
}

TEST(WindowFitTest, WindowsLargerThanTheScreenAreMadeToFitIt)
{
    fit::WindowFit::Install();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setGeometry(screen.right() - 50, screen.bottom() - 50, screen.width() + 200, 300);
    window.show();
    QTest::qWait(20);
    EXPECT_FALSE(fit::CutTextCheck::Outside(window));
}

// A window its list that shows all its columns widened to the screen before the desktop framed
// it: placed once framed, the list gives up what the frame takes and the window fits the screen.
TEST(WindowFitTest, AListThatShowsAllItsColumnsGivesUpWhatKeepsItsWindowWiderThanTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    auto* list = new QTreeWidget;
    list->setProperty(fit::ColumnFit::ShowsAll, true);
    (new QVBoxLayout(&window))->addWidget(list);
    list->setMinimumWidth(screen.width() + 30);
    window.show();
    QTest::qWait(20);
    ASSERT_GT(window.frameGeometry().width(), screen.width());
    fit::WindowFit::Place(window);
    QTest::qWait(20);
    EXPECT_FALSE(fit::CutTextCheck::Outside(window));
    EXPECT_LT(list->minimumWidth(), screen.width());
}

TEST(WindowFitTest, AReadOnlyBoxInALayoutWidensToTheValueItShows)
{
    fit::WindowFit::Install();
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* box = new QLineEdit(&window);
    box->setReadOnly(true);
    box->setMaximumWidth(QWIDGETSIZE_MAX);
    layout->addWidget(box);
    window.resize(120, 40);
    window.show();
    box->setText(QStringLiteral("Sídliště Na Výsluní / Květinová 1032/3, Horní Lhota"));
    QTest::qWait(20);
    EXPECT_TRUE(fit::CutTextCheck::Texts(window).isEmpty());
}

TEST(WindowFitTest, TheRowNumbersOfALongTableAreShownWhole)
{
    QStandardItemModel model(120005, 1);
    QTableView table;
    table.setModel(&model);
    table.verticalHeader()->setFixedWidth(19);
    table.resize(300, 200);
    table.show();
    fit::ColumnFit::Fit(table);
    QTest::qWait(10);
    EXPECT_TRUE(fit::CutTextCheck::Texts(table).isEmpty());
}

TEST(WindowFitTest, CheckFindsACutBoxAndLabel)
{
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("1 234 567,89"), &window);
    box->setGeometry(0, 0, 30, 20);
    auto* label = new QLabel(QStringLiteral("Číslo nebytového prostoru:"), &window);
    label->setGeometry(0, 30, 40, 20);
    window.show();
    QTest::qWait(10);
    const auto cuts = fit::CutTextCheck::Texts(window);
    EXPECT_EQ(cutsOfKind(cuts, QStringLiteral("box")), 1);
    EXPECT_EQ(cutsOfKind(cuts, QStringLiteral("label")), 1);
}

// A window laid out at a fixed size from twips, as many dialogs are, with a box in a squeezed
// column: the box and the window must make room for what the box shows.
struct FixedDialog {
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    FixedDialog()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Popis:"), &window));
        layout->addWidget(box);
        box->setMaximumWidth(QWIDGETSIZE_MAX);
        window.setFixedSize(90, 40);
    }
};

TEST(WindowFitTest, AnEditableBoxShowsTheValueItWasGivenAndAFixedWindowGrowsForIt)
{
    fit::WindowFit::Install();
    FixedDialog dialog;
    dialog.box->setText(QStringLiteral("Teplárna Horní Lhota a.s. – dodávka tepla"));
    dialog.window.show();
    QTest::qWait(20);
    EXPECT_TRUE(fit::CutTextCheck::Texts(dialog.window).isEmpty());
    EXPECT_GT(dialog.window.width(), 90);
}

TEST(WindowFitTest, ABoxHasRoomForTheLongestValueOfItsField)
{
    fit::WindowFit::Install();
    FixedDialog dialog;
    dialog.box->setAlignment(Qt::AlignRight);
    fit::FieldRoom::SetLongest(*dialog.box, fit::FieldRoom::Amount());
    dialog.window.show();
    QTest::qWait(20);
    dialog.box->setText(fit::FieldRoom::Amount());
    EXPECT_TRUE(fit::CutTextCheck::Texts(dialog.window).isEmpty());
}

// A control that keeps a box over its whole face, as the program's text and date controls do.
class WrappedBox : public QWidget {
public:
    explicit WrappedBox(QWidget* parent) : QWidget(parent) { }
    QLineEdit* box = new QLineEdit(this);

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        box->setGeometry(rect());
    }
};

TEST(WindowFitTest, AControlThatWrapsItsBoxWidensAsAWhole)
{
    fit::WindowFit::Install();
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* control = new WrappedBox(&window);
    control->setFixedWidth(30);
    layout->addWidget(control);
    layout->addStretch(1);
    fit::FieldRoom::SetLongest(*control, QStringLiteral("12 345,67"));
    window.resize(300, 40);
    window.show();
    QTest::qWait(20);
    EXPECT_GE(control->width(), fit::FieldRoom::Need(*control->box, QStringLiteral("12 345,67")));
}

TEST(WindowFitTest, ABoxTheClerkTypesIntoIsNotWidenedUnderTheTyping)
{
    fit::WindowFit::Install();
    FixedDialog dialog;
    dialog.window.show();
    QTest::qWait(20);
    const int width = dialog.box->width();
    dialog.box->setFocus();
    QTest::keyClicks(dialog.box, QStringLiteral("Teplarna Horni Lhota a.s., dodavka tepla"));
    EXPECT_EQ(dialog.box->width(), width);
}

TEST(WindowFitTest, AnUnfoldedBranchWidensTheColumnToItsRows)
{
    fit::WindowFit::Install();
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    new QTreeWidgetItem(&tree, {QStringLiteral("Všechny domy")});
    auto* top = new QTreeWidgetItem(&tree, {QStringLiteral("Sídliště")});
    new QTreeWidgetItem(top, {QStringLiteral("Květinová 1032/3, Horní Lhota a dlouhý konec adresy")});
    tree.header()->setStretchLastSection(false);
    tree.header()->resizeSection(0, 80);
    tree.resize(600, 200);
    tree.show();
    QTest::qWait(20);
    tree.expand(tree.model()->index(1, 0));
    QTest::qWait(20);
    EXPECT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
}

TEST(WindowFitTest, TheCheckLeavesACellEditorAlone)
{
    QTreeWidget tree;
    auto* row = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    tree.resize(300, 200);
    tree.show();
    tree.editItem(row, 0);
    auto* editor = tree.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Květinová 1032/3, Horní Lhota a velmi dlouhý text, který editor nepojme celý"));
    EXPECT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
}

TEST(WindowFitTest, AFittedColumnHasRoomForTheFractionsOfItsTextsWidth)
{
    QTreeWidget list;
    list.setHeaderLabels({QStringLiteral("Položka"), QStringLiteral("Hodnota")});
    const QString value = QStringLiteral("smluvní (volné) (1.1.2025)");
    new QTreeWidgetItem(&list, {QStringLiteral("Forma nájmu"), value});
    list.header()->setStretchLastSection(false);
    list.header()->resizeSection(1, 20);
    fit::ColumnFit::Fit(list);
    const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    EXPECT_GE(list.header()->sectionSize(1), QFontMetricsF(list.font()).horizontalAdvance(value) + margins);
}

TEST(WindowFitTest, AStretchedColumnThatANarrowerViewSqueezesIsWidenedAgain)
{
    fit::WindowFit::Install();
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    const QString text = QStringLiteral("Květinová 1032/3, Horní Lhota");
    new QTreeWidgetItem(&tree, {text});
    tree.resize(tree.fontMetrics().horizontalAdvance(text) + 60, 200);
    tree.show();
    QTest::qWait(20);
    ASSERT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
    tree.resize(tree.width() - 40, 200);
    QTest::qWait(20);
    EXPECT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
}

} // namespace

// Repeated values are measured once; a cell in a font of its own is measured in it even when its
// text was measured in the view's font before.
TEST(WindowFitTest, AColumnOfRepeatedValuesNeedsWhatItsWidestCellNeeds)
{
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({QStringLiteral("Nájemce")});
    const QStringList names{QStringLiteral("Bartoš Jan"), QString(), QStringLiteral("Procházková Věra"), QStringLiteral("Ng")};
    for (int row = 0; row < 300; ++row)
        model.appendRow(new QStandardItem(names.at(row % names.size())));
    QFont bold = QApplication::font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    model.item(299, 0)->setText(QStringLiteral("Procházková Věra"));
    model.item(299, 0)->setFont(bold);
    QTableView view;
    view.setModel(&model);
    int widest = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        widest = std::max(widest, fit::TextRoom::CellNeed(view, model.index(row, 0)));
    // The column holds the table's grid line besides the widest cell.
    EXPECT_EQ(fit::ColumnFit::Need(view, 0), std::max(fit::TextRoom::HeaderNeed(*view.horizontalHeader(), 0), widest + 1));
    EXPECT_GT(widest, fit::TextRoom::CellNeed(view, model.index(2, 0)));
}

// Counts the questions for the cells of the rows past `from`, which only the fitting asks.
class FarRowsAsked : public QIdentityProxyModel {
public:
    explicit FarRowsAsked(int from) : m_From(from) {}
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.row() >= m_From)
            ++m_Asked;
        return QIdentityProxyModel::data(index, role);
    }
    mutable int m_Asked = 0;

private:
    int m_From;
};

// A scroll bar coming at the foot of a fitted list shows fewer of the rows measured before: the
// list is not measured again; made narrower it is while its last column stretches, and kept
// whole; with no column stretched a narrower list is not measured again either.
TEST(WindowFitTest, AListMadeOnlyLowerIsNotMeasuredAgainButANarrowerStretchedOneIs)
{
    fit::WindowFit::Install();
    QStandardItemModel rows(0, 2);
    for (int row = 0; row < 3000; ++row)
        rows.appendRow({new QStandardItem(QString::number(row)), new QStandardItem(QStringLiteral("Květinová 1032/3, Horní Lhota"))});
    FarRowsAsked asked(2500);
    asked.setSourceModel(&rows);
    QTableView view;
    view.setModel(&asked);
    view.horizontalHeader()->setStretchLastSection(true);
    view.resize(600, 400);
    view.show();
    QTest::qWait(20);
    ASSERT_GT(asked.m_Asked, 0);
    asked.m_Asked = 0;
    view.resize(600, 300);
    QTest::qWait(20);
    EXPECT_EQ(asked.m_Asked, 0);
    view.resize(200, 300);
    QTest::qWait(20);
    EXPECT_GT(asked.m_Asked, 0);
    EXPECT_GE(view.horizontalHeader()->sectionSize(1), fit::ColumnFit::Need(view, 1));
    view.horizontalHeader()->setStretchLastSection(false);
    QTest::qWait(20);
    asked.m_Asked = 0;
    view.resize(150, 250);
    QTest::qWait(20);
    EXPECT_EQ(asked.m_Asked, 0);
}

namespace {

// A delegate that hands out the options it draws a cell with.
struct OptionsDelegate : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;
    using QStyledItemDelegate::initStyleOption;
};

// How much wider the room is that the style leaves the cell's text than the text as drawn.
qreal styleRoomLeft(const QAbstractItemView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.rect = view.visualRect(index);
    option.decorationSize = QSize(16, 16);
    option.widget = &view;
    static_cast<OptionsDelegate*>(view.itemDelegateForIndex(index))->initStyleOption(&option, index);
    const QRect text = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return text.width() - 2 * margin - QFontMetricsF(option.font).horizontalAdvance(option.text);
}

} // namespace

// A cell's check box and icon keep the style's margin at either side, as its text does: a column
// fitted to such a cell shows its text whole where the style draws it, and the check finds the
// cut of a column a pixel narrower.
TEST(WindowFitTest, ACheckBoxAndAnIconTakeTheirMarginsInTheCell)
{
    struct Case {
        bool check;
        bool icon;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.check << c.icon);
        QTreeWidget tree;
        tree.setItemDelegate(new OptionsDelegate(&tree));
        tree.setRootIsDecorated(false);
        tree.setHeaderLabels({QStringLiteral("N"), QStringLiteral("K")});
        auto* row = new QTreeWidgetItem(&tree, {QStringLiteral("Navýšení fondu oprav na 600,- Kč"), QStringLiteral("1")});
        if (c.check)
            row->setCheckState(0, Qt::Checked);
        if (c.icon)
            row->setIcon(0, tree.style()->standardIcon(QStyle::SP_DirIcon));
        tree.resize(600, 200);
        tree.show();
        QTest::qWait(10);
        const QModelIndex cell = tree.model()->index(0, 0);
        const int need = fit::ColumnFit::Need(tree, 0);
        tree.header()->resizeSection(0, need);
        EXPECT_GE(styleRoomLeft(tree, cell), 0);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(tree), QStringLiteral("cell")), 0);
        tree.header()->resizeSection(0, need - 1);
        EXPECT_LT(styleRoomLeft(tree, cell), 0);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(tree), QStringLiteral("cell")), 1);
    }
}

// A clerk widening a column squeezes the stretched last one: it is widened again to its values.
TEST(WindowFitTest, AStretchedColumnThatAWidenedColumnSqueezesIsWidenedAgain)
{
    fit::WindowFit::Install();
    QTreeWidget tree;
    tree.setRootIsDecorated(false);
    tree.setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Popis")});
    new QTreeWidgetItem(&tree, {QStringLiteral("Nádražní 731/1"), QStringLiteral("Oprava střechy a okapů")});
    tree.resize(400, 200);
    tree.show();
    QTest::qWait(20);
    ASSERT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
    tree.header()->resizeSection(0, 360);
    QTest::qWait(20);
    EXPECT_TRUE(fit::CutTextCheck::Texts(tree).isEmpty());
}

// A window of 300 pixels with a list of two columns (150 and 250 pixels) that shows all its
// columns, shown; the list's one row.
QTreeWidgetItem* protocolList(QWidget& window, QTreeWidget*& list, bool stretched)
{
    auto* layout = new QVBoxLayout(&window);
    list = new QTreeWidget;
    layout->addWidget(list);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Protokol")});
    list->header()->setStretchLastSection(stretched);
    list->header()->resizeSection(0, 150);
    list->header()->resizeSection(1, 250);
    auto* row = new QTreeWidgetItem(list, {QStringLiteral("1.1.2026"), QStringLiteral("bez závad")});
    list->setProperty(fit::ColumnFit::ShowsAll, true);
    window.resize(300, 250);
    window.show();
    QTest::qWait(20);
    return row;
}

// A list that shows all its columns widens its window to them once; a value changed later (the
// columns still as wide) leaves the window as it is, also when the last column stretches.
TEST(WindowFitTest, AWindowGrowsOnceForAListThatShowsAllItsColumns)
{
    fit::WindowFit::Install();
    for (const bool stretched : {false, true}) {
        QWidget window;
        QTreeWidget* list = nullptr;
        QTreeWidgetItem* row = protocolList(window, list, stretched);
        const int grown = window.width();
        EXPECT_GT(grown, 300) << stretched;
        EXPECT_GE(list->viewport()->width(), 400) << stretched;
        for (const QString& text : {QStringLiteral("závady odstraněny"), QStringLiteral("bez závad")}) {
            row->setText(1, text);
            QTest::qWait(20);
        }
        EXPECT_EQ(window.width(), grown) << stretched;
    }
}

// A short list that shows all its columns is as wide as they are: no empty strip stands at its
// header's end where a scroll bar would go; once its rows need the bar, it widens for it.
TEST(WindowFitTest, AShortListThatShowsAllItsColumnsLeavesNoStripAtItsHeadersEnd)
{
    fit::WindowFit::Install();
    QWidget window;
    QTreeWidget* list = nullptr;
    protocolList(window, list, false);
    EXPECT_EQ(list->header()->length(), list->viewport()->width());
    for (int i = 0; i < 40; ++i)
        new QTreeWidgetItem(list, {QStringLiteral("1.1.2026"), QStringLiteral("bez závad")});
    QTest::qWait(50);
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_GE(list->viewport()->width(), list->header()->length()) << "the bar takes no column's room";
}

// A list that shows all its columns on a page of a tab strip (a card's second page, the card a
// child window): each wider value widens the card again, so the list stays whole inside it.
TEST(WindowFitTest, AListThatShowsAllItsColumnsOnATabPageGrowsItsWindowAtEachWiderValue)
{
    fit::WindowFit::Install();
    QMdiArea area;
    area.resize(1000, 600);
    area.show();
    auto* window = new QWidget;
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* list = new QTreeWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QLabel(QStringLiteral("Zúčtovací období:")));
    pageLayout->addWidget(list, 1);
    pageLayout->addWidget(new QLabel(QStringLiteral("Rozděleno: 0,00 / Zbývá: 0,00")));
    tabs->addTab(new QWidget, QStringLiteral("Platba"));
    tabs->addTab(page, QStringLiteral("Nájemné"));
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(tabs, 1);
    layout->addWidget(new QLabel(QStringLiteral("OK")));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Úhrada")});
    list->header()->setStretchLastSection(false);
    list->header()->resizeSection(0, 150);
    list->header()->resizeSection(1, 60);
    auto* row = new QTreeWidgetItem(list, {QStringLiteral("byt č. 01 / Jabloňová 1321/3"), QStringLiteral("0,00")});
    list->setProperty(fit::ColumnFit::ShowsAll, true);
    window->setMinimumSize(250, 250);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->resize(260, 280);
    sub->show();
    tabs->setCurrentIndex(1);
    QTest::qWait(20);
    for (const QString& amount : {QStringLiteral("114 158,00"), QStringLiteral("1 234 567,89"), QStringLiteral("-1 232 717,89 Kč")}) {
        SCOPED_TRACE(amount.toStdString());
        const int before = sub->width();
        row->setText(1, amount + QStringLiteral(" za rok"));
        QTest::qWait(20);
        EXPECT_GT(sub->width(), before);
        EXPECT_EQ(list->visibleRegion().boundingRect().width(), list->width());
        EXPECT_LE(list->header()->length(), list->viewport()->width());
    }
}

// A long list measures its first and last rows; one that shows all its columns measures them
// all, a wide value in its middle too.
TEST(WindowFitTest, AListThatShowsAllItsColumnsFitsItsMiddleRowsToo)
{
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all);
        QTreeWidget list;
        list.setRootIsDecorated(false);
        list.setHeaderLabels({QStringLiteral("Penále")});
        list.header()->setStretchLastSection(false);
        const int rows = 3 * fit::ColumnFit::EdgeRows;
        for (int i = 0; i < rows; ++i)
            new QTreeWidgetItem(&list, {i == rows / 2 ? QStringLiteral("1 234 567,89") : QStringLiteral("12,00")});
        list.setProperty(fit::ColumnFit::ShowsAll, all);
        list.header()->resizeSection(0, 20);
        fit::ColumnFit::Fit(list);
        const QModelIndex middle = list.model()->index(rows / 2, 0);
        EXPECT_EQ(list.columnWidth(0) >= fit::TextRoom::CellNeed(list, middle), all);
    }
}

// A list that shares its width keeps the columns it names in sight at every change of their
// values: the one that gives way takes the room they leave, its text whole where they leave
// enough.
TEST(WindowFitTest, AListThatSharesItsWidthKeepsItsAmountsInSightAsTheyWiden)
{
    fit::WindowFit::Install();
    QTreeWidget list;
    list.setRootIsDecorated(false);
    list.setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Předepsáno"), QStringLiteral("Úhrada"), QStringLiteral("Typ")});
    list.header()->setStretchLastSection(false);
    auto* row = new QTreeWidgetItem(&list, {QStringLiteral("byt č. 06 / Nádražní 731/1"), QStringLiteral("7 940,00"),
                                            QStringLiteral("0,00"), QStringLiteral("Nájemné")});
    list.resize(400, 200);
    list.show();
    QTest::qWait(20);
    fit::ColumnFit::Share(list, 0, 2);
    const auto inSight = [&] { return list.header()->sectionViewportPosition(2) + list.columnWidth(2) <= list.viewport()->width(); };
    EXPECT_TRUE(inSight());
    EXPECT_EQ(list.columnWidth(0), fit::ColumnFit::Need(list, 0)) << "room enough for the unit";
    row->setText(0, QStringLiteral("byt č. 01 / Jabloňová 1321/3, Lipnice nad Sázavou"));
    row->setText(2, QStringLiteral("1 234 567,89"));
    QTest::qWait(20);
    EXPECT_TRUE(inSight());
    EXPECT_GE(list.columnWidth(2), fit::ColumnFit::Need(list, 2));
    EXPECT_LT(list.columnWidth(0), fit::ColumnFit::Need(list, 0));
    EXPECT_EQ(list.header()->sectionViewportPosition(2) + list.columnWidth(2), list.viewport()->width()) << "the unit takes the rest";
    // A wider list gives the unit its room back.
    list.resize(800, 200);
    QTest::qWait(20);
    EXPECT_EQ(list.columnWidth(0), fit::ColumnFit::Need(list, 0));
}

// A list that shares its width is as wide as SharedWidth says to show its columns in sight
// whole, the one that gives way at its need or at the room asked; with its scroll bar or without.
TEST(WindowFitTest, AListThatSharesItsWidthTellsTheWidthOfItsColumnsInSight)
{
    fit::WindowFit::Install();
    for (const int rows : {2, 300}) {
        SCOPED_TRACE(rows);
        QTreeWidget list;
        list.setRootIsDecorated(false);
        list.setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Předepsáno"), QStringLiteral("Úhrada"), QStringLiteral("Typ")});
        list.header()->setStretchLastSection(false);
        for (int i = 0; i < rows; ++i)
            new QTreeWidgetItem(&list, {QStringLiteral("byt č. 01 / Jabloňová 1321/3, Lipnice nad Sázavou"), QStringLiteral("7 940,00"),
                                        QStringLiteral("1 234 567,89"), QStringLiteral("Nájemné")});
        EXPECT_EQ(fit::ColumnFit::SharedWidth(list), 0) << "not shared";
        list.resize(300, 200);
        list.show();
        QTest::qWait(20);
        fit::ColumnFit::Share(list, 0, 2);
        EXPECT_EQ(fit::ColumnFit::SharedWidthAsSized(list), fit::ColumnFit::SharedWidth(list)) << "as Share sized it";
        for (const int room : {-1, fit::ColumnFit::LeastGivingWay}) {
            SCOPED_TRACE(room);
            list.resize(fit::ColumnFit::SharedWidth(list, room), 200);
            QTest::qWait(20);
            EXPECT_EQ(list.columnWidth(0), room < 0 ? fit::ColumnFit::Need(list, 0) : room);
            EXPECT_EQ(list.header()->sectionViewportPosition(2) + list.columnWidth(2), list.viewport()->width());
        }
    }
}

// A wrapped label shows its lines while it is as high as they are and in sight whole; one lower
// than its lines, or higher than the box that shows it, is cut. A notice that scrolls is not.
TEST(WindowFitTest, CheckFindsAWrappedLabelItsBoxDoesNotShowWhole)
{
    struct Case {
        int Label;     // the label's height
        int Box;       // the height of the box it lies in
        bool Scrolls;  // the box is a scroll area with its scroll bar shown
        int Cut;
    };
    const QString text = QStringLiteral("Platby s plátcem, ale bez jednotky nejsou v upomínkách započteny: Kolářová Lenka: 1 platba 1 234 567,89 Kč.");
    for (const Case& c : {Case{60, 60, false, 0}, Case{10, 60, false, 1}, Case{60, 20, false, 1}, Case{60, 20, true, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.Label << " in " << c.Box << (c.Scrolls ? " scrolling" : ""));
        QWidget window;
        window.resize(300, 200);
        QScrollArea area(&window);
        area.setFrameShape(QFrame::NoFrame);
        area.setGeometry(0, 0, 300, c.Box);
        area.setVerticalScrollBarPolicy(c.Scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        area.setWidget(label);
        label->resize(280, c.Label);
        window.show();
        QTest::qWait(10);
        ASSERT_LE(label->heightForWidth(label->width()), 60);
        EXPECT_EQ(cutsOfKind(fit::CutTextCheck::Texts(window), QStringLiteral("label")), c.Cut);
    }
}

// A list on a card's second page that grows the card when the page is first shown paints its
// whole header on the screen: no text of the window behind stays at the header's right end
// and the last captions are there before any row is clicked.
TEST(WindowFitTest, AListGrowingItsChildWindowOnATabSwitchPaintsItsWholeHeader)
{
    fit::WindowFit::Install();
    QMdiArea area;
    area.resize(1000, 600);
    area.show();
    auto* behind = new QLabel(QString(QStringLiteral("Sokolská 2030/2, Kamenice u Brodu ")).repeated(40));
    behind->setWordWrap(true);
    area.addSubWindow(behind)->setGeometry(0, 0, 990, 590);
    behind->parentWidget()->show();
    auto* window = new QWidget;
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* list = new QTreeWidget;
    (new QVBoxLayout(page))->addWidget(list);
    tabs->addTab(new QLabel(QStringLiteral("Variabilní symbol")), QStringLiteral("Platba"));
    tabs->addTab(page, QStringLiteral("Nájemné"));
    (new QVBoxLayout(window))->addWidget(tabs);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Objekt"), QStringLiteral("Období"), QStringLiteral("Úhrada"), QStringLiteral("Typ předpisu")});
    list->header()->setStretchLastSection(false);
    list->setProperty(fit::ColumnFit::ShowsAll, true);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setGeometry(20, 20, 300, 300);
    sub->show();
    QTest::qWait(30);
    const int before = sub->width();
    tabs->setCurrentIndex(1);
    for (int i = 0; i < 6; ++i)
        new QTreeWidgetItem(list, {QStringLiteral("byt č. 01 / Jabloňová 1321/3, Lipnice nad Sázavou"), QStringLiteral("2024 / 07"),
                                   QStringLiteral("1 234 567,89"), QStringLiteral("Počáteční stav")});
    QTest::qWait(50);
    ASSERT_GT(sub->width(), before);
    EXPECT_TRUE(fit::CutTextCheck::UnpaintedHeaders(*window).isEmpty());
}

// A column fitted to its values is as wide as the list's own measure of them (the delegate's
// size hint), also for a value whose last letter reaches past its advance ("rozdělení",
// "vytápění"), in the list's font and in a row's bold one.
TEST(WindowFitTest, AFittedColumnIsAsWideAsTheListMeasuresItsValues)
{
    for (const bool bold : {false, true})
        for (const QString& text : {QStringLiteral("rovnoměrné rozdělení"), QStringLiteral("Ústřední (dálkové) vytápění"),
                                    QStringLiteral("Kotelna – plynové kotle")}) {
            SCOPED_TRACE(text.toStdString() + (bold ? " bold" : ""));
            QTreeWidget list;
            list.setRootIsDecorated(false);
            list.setHeaderLabels({QStringLiteral("P"), QStringLiteral("Vyúčtování")});
            list.header()->setStretchLastSection(false);
            auto* row = new QTreeWidgetItem(&list, {QString(), text});
            QFont font = list.font();
            font.setBold(bold);
            row->setFont(1, font);
            list.header()->resizeSection(1, 20);
            fit::ColumnFit::Fit(list);
            EXPECT_GE(list.columnWidth(1), static_cast<QAbstractItemView&>(list).sizeHintForColumn(1));
        }
}
