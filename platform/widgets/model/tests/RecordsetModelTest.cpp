/*
 * Exercises RecordsetModel as the bridge between a Jet recordset and a real, shown QTableView.
 * Every case builds a Grid, which chains a memory row source, a recordset over it, the model over
 * that and the view on top. Changes are then pushed in from either end: clicks, keys and setData
 * come down from the view side, while moves, deletes, sorts and filters come up from the
 * recordset. Checks read the opposite end, down to the rows held by the source, so a step that
 * stops halfway shows up.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/MemoryRowSource.h"
#include "platform/widgets/model/RecordsetModel.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace jet;

namespace {

// A Text field gets size 30, which the refused write of 31 characters depends on. An autonumber
// field is made the key as well.
FieldInfo field(const QString& name, DataType type, bool autoIncrement = false)
{
    FieldInfo f;
    f.name = name;
    f.type = type;
    f.size = type == DataType::Text ? 30 : 0;
    f.typeKnown = true;
    f.autoIncrement = autoIncrement;
    f.key = autoIncrement;
    f.baseTable = QStringLiteral("Osoby");
    f.baseColumn = name;
    return f;
}

// The values stand in the order of Grid's field list: ID, Jmeno, Castka, Datum, Aktivni.
QVariantList row(int id, const QString& name, double money, QDate date, bool yes)
{
    return {id, name, QVariant::fromValue(vb::Currency::fromDouble(money)), QDateTime(date, QTime(0, 0)), yes};
}

// Members are destroyed in reverse order, so the view goes before the model it points to by raw
// pointer, and the model before its recordset.
struct Grid {
    std::shared_ptr<MemoryRowSource> source;
    std::shared_ptr<Recordset> rs;
    std::unique_ptr<RecordsetModel> model;
    std::unique_ptr<QTableView> view;

    Grid()
    {
        source = std::make_shared<MemoryRowSource>(
            std::vector<FieldInfo>{field(QStringLiteral("ID"), DataType::Long, true),
                                   field(QStringLiteral("Jmeno"), DataType::Text),
                                   field(QStringLiteral("Castka"), DataType::Currency),
                                   field(QStringLiteral("Datum"), DataType::Date),
                                   field(QStringLiteral("Aktivni"), DataType::Boolean)},
            std::vector<QVariantList>{row(1, QStringLiteral("Hrad"), 1234.5, QDate(2024, 1, 15), true),
                                      row(2, QStringLiteral("Čáp"), 20, QDate(2024, 2, 1), false),
                                      row(3, QStringLiteral("Dům"), 0.25, QDate(2024, 3, 10), true)});
        rs = Recordset::open(source);
        model = std::make_unique<RecordsetModel>(rs);
        view = std::make_unique<QTableView>();
        view->setModel(model.get());
        // Must follow setModel, which gives the view a new selection model; one fetched earlier
        // would not be the one the view uses.
        model->attachSelection(view->selectionModel());
        view->resize(600, 300);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    QString shown(int r, int c) const { return model->index(r, c).data().toString(); }

    void click(int r, int c)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        const QRect rect = view->visualRect(model->index(r, c));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

} // namespace

TEST(RecordsetModel, ShowsValuesByTheirJetTypeUnderFieldNamesOrCaptions)
{
    Grid g;
    EXPECT_EQ(g.model->rowCount(), 3);
    EXPECT_EQ(g.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Jmeno"));
    g.model->setCaption(QStringLiteral("Jmeno"), QStringLiteral("Příjmení"));
    EXPECT_EQ(g.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Příjmení"));
    EXPECT_EQ(g.shown(0, 1), QStringLiteral("Hrad"));
    // The thousands separator is a no-break space, turned into a plain blank for the comparison.
    EXPECT_EQ(g.shown(0, 2).replace(QChar(0xa0), u' '), QStringLiteral("1 234,50"));
    EXPECT_EQ(g.shown(2, 2), QStringLiteral("0,25"));
    EXPECT_EQ(g.shown(0, 3), QStringLiteral("15.1.2024"));
    EXPECT_EQ(g.model->index(0, 4).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(g.model->index(1, 4).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // The boolean is carried by the check state alone; text beside the box would show it twice.
    EXPECT_TRUE(g.shown(0, 4).isEmpty());
    EXPECT_FALSE(g.model->flags(g.model->index(0, 0)) & Qt::ItemIsEditable);   // the autonumber
}

TEST(RecordsetModel, TheCurrentRowFollowsTheViewAndTheViewFollowsTheRecordset)
{
    Grid g;
    QList<int> told;
    QObject::connect(g.model.get(), &RecordsetModel::currentRowChanged, [&](int r) { told << r; });
    g.click(2, 1);
    EXPECT_EQ(g.rs->value(QStringLiteral("Jmeno")).toString(), QStringLiteral("Dům"));
    // With nothing told, value(-1) gives 0 and the check fails without reading outside the list.
    EXPECT_EQ(told.value(told.size() - 1), 2);

    // From row 2 back to row 1: the selection has to move along with the current index, leaving
    // row 2 unselected.
    g.rs->MovePrevious();
    EXPECT_EQ(g.view->currentIndex().row(), 1);
    EXPECT_TRUE(g.view->selectionModel()->isRowSelected(1, {}));
    EXPECT_FALSE(g.view->selectionModel()->isRowSelected(2, {}));

    // The other direction again, by keyboard: up from row 1 to row 0, whose ID is 1.
    QTest::keyClick(g.view->viewport(), Qt::Key_Up);
    EXPECT_EQ(g.rs->value(QStringLiteral("ID")).toInt(), 1);
}

TEST(RecordsetModel, AnEditedCellIsWrittenBackThroughTheRecordset)
{
    Grid g;
    const QModelIndex cell = g.model->index(1, 1);
    g.view->setCurrentIndex(cell);
    g.view->edit(cell);
    // The open cell editor is reached through the keyboard focus, so the window has to be shown
    // and active.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Novak"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();   // the delegate commits on a queued call
    EXPECT_EQ(g.shown(1, 1), QStringLiteral("Novak"));
    EXPECT_EQ(g.source->rows()[1].value(1).toString(), QStringLiteral("Novak"));

    // Money typed in the Czech form, and a check box clicked.
    ASSERT_TRUE(g.model->setData(g.model->index(0, 2), QStringLiteral("12,5")));
    EXPECT_EQ(g.source->rows()[0].value(2).value<vb::Currency>(), vb::Currency::fromDouble(12.5));
    ASSERT_TRUE(g.model->setData(g.model->index(0, 4), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(g.source->rows()[0].value(4), QVariant(false));
    // A word that is no date is refused by the return value.
    EXPECT_FALSE(g.model->setData(g.model->index(0, 3), QStringLiteral("včera")));

    // A refused write is told and leaves the row as it was.
    QList<int> failures;
    // Connected after the refused date above, so the list holds the failure of the next write
    // alone.
    QObject::connect(g.model.get(), &RecordsetModel::writeFailed, [&](const Error& e) { failures << e.number; });
    // 31 characters for a field of size 30.
    EXPECT_FALSE(g.model->setData(g.model->index(2, 1), QString(31, u'x')));
    EXPECT_EQ(failures, QList<int>({err::FieldTooSmall}));
    EXPECT_EQ(g.shown(2, 1), QStringLiteral("Dům"));
}

TEST(RecordsetModel, RowsFollowAddDeleteFilterSortAndRequery)
{
    Grid g;
    g.rs->AddNew();
    g.rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Ivan"));
    ASSERT_TRUE(g.rs->Update());
    EXPECT_EQ(g.model->rowCount(), 4);
    // The autonumber goes on from the highest ID, 3, and the added row becomes the current one.
    EXPECT_EQ(g.shown(3, 0), QStringLiteral("4"));
    EXPECT_EQ(g.view->currentIndex().row(), 3);

    // The delete goes through a clone, yet the model over the first recordset has to drop the row
    // too: Hrad goes and Čáp moves up to row 0.
    auto clone = g.rs->Clone();
    clone->MoveFirst();
    clone->Delete();
    EXPECT_EQ(g.model->rowCount(), 3);
    EXPECT_EQ(g.shown(0, 1), QStringLiteral("Čáp"));

    g.rs->setSort(QStringLiteral("Jmeno DESC"));
    EXPECT_EQ(g.shown(0, 1), QStringLiteral("Ivan"));
    // Of Ivan, Dům and Čáp just Dům has Aktivni set; Ivan was added without a value for it.
    g.rs->setFilter(QStringLiteral("Aktivni = True"));
    EXPECT_EQ(g.model->rowCount(), 1);
    g.rs->setFilter(int(FilterGroupEnum::None));
    // Put straight into the source, past the recordset, so it is Requery that has to bring it in.
    // The sort still holds afterwards, which puts Bota last.
    g.source->rows().push_back(row(9, QStringLiteral("Bota"), 1, QDate(2024, 6, 1), false));
    g.rs->Requery();
    EXPECT_EQ(g.model->rowCount(), 4);   // Ivan, Dům, Čáp, Bota after the delete of Hrad
    EXPECT_EQ(g.shown(3, 1), QStringLiteral("Bota"));
}

TEST(RecordsetModel, SelectedRowsAreBookmarks)
{
    Grid g;
    g.view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g.rs->MoveLast();
    const QVariant last = g.rs->Bookmark();
    g.rs->MoveFirst();
    const QVariant first = g.rs->Bookmark();
    // Selects rows 0 and 2, which do not touch, so the view must allow several rows at once.
    g.model->selectBookmarks({first, last});
    EXPECT_EQ(g.model->selectedBookmarks().size(), 2);
    EXPECT_TRUE(g.model->selectedBookmarks().contains(last));
    // The bookmarks serve directly as a filter: rows 1 and 3 of the source remain, and Dům moves
    // to index 1.
    ASSERT_TRUE(g.rs->setFilter(g.model->selectedBookmarks()));
    EXPECT_EQ(g.model->rowCount(), 2);
    EXPECT_EQ(g.shown(1, 1), QStringLiteral("Dům"));
}
