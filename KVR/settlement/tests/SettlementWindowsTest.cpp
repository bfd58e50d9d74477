// The settlement windows on a copy of the sample agenda, driven as a clerk does: the list from
// the menu, a new settlement by floor area computed, edited in its grid, saved, reopened and
// printed; persons, fixed amount and even split; a print whose per-tenant rows cannot be
// written; the month weights; a locked settlement; the question on closing and a save that
// fails; delete and search in the list; the breakdown of an item by month.
#include "KVR/app/frmMain.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/settlement/cVyuctovaniMrizka.h"
#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniCreate.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"
#include "KVR/settlement/frmVyuctovaniNew.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/settlement/tests/SettlementWindowsFixture.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

using settlementwindowstest::SettlementWindows;
using settlementwindowstest::VyuctovaniColumn;
using settlementwindowstest::VyuctovaniType;
using systemdbtest::WhenModal;

namespace {

// Counts the build's progress windows shown while it lives.
struct ProgressWindows : QObject {
    // Installed on the application object, the filter sees events of windows that don't exist yet,
    // so the progress window can be counted although it is created deep inside the build.
    ProgressWindows() { qApp->installEventFilter(this); }
    ~ProgressWindows() override { qApp->removeEventFilter(this); }
    // Counts Show events of a frmVyuctovaniCreate. The type is found by dynamic_cast on the
    // watched object, so neither a title nor an object name has to match.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && dynamic_cast<frmVyuctovaniCreate*>(watched))
            ++shown;
        // False passes the event on; true would swallow it and change how the windows under test
        // behave.
        return false;
    }
    // Counts showings, not distinct windows: one window hidden and shown again would count twice.
    int shown = 0;
};

} // namespace

// The expected figures come from the database of the copied agenda, so the test holds if
// settlements are added to the sample, as long as more than six are stored.
TEST_F(SettlementWindows, TheMenuOpensOneListOfTheStoredSettlements)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Vyúčtování služeb"));
    const int count = scalar(QStringLiteral("SELECT Count(*) FROM Vyuctovani")).toInt();
    EXPECT_GT(count, 6);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(count));
    // The second run of the command must bring back the window already open, which is why the
    // pointers are compared.
    window->RunMenuCommand(QStringLiteral("mnuVystupyVyucSluz"));
    EXPECT_EQ(modVyuctovani::Seznam(*window), list);
    EXPECT_FALSE(list->ToolButton(QStringLiteral("FILTER"))->isEnabled());
    EXPECT_FALSE(list->ToolButton(QStringLiteral("FILTEREDIT"))->isEnabled());
    EXPECT_TRUE(list->ToolButton(QStringLiteral("EDIT"))->isEnabled());
    // The period columns read as year / month.
    const QModelIndex od = list->Grid()->model()->index(0, 4);
    // rok is the latest year in Predpisy, and the first stored settlement starts a year earlier:
    // with rok 2026 the cell must read "2025 / 01".
    EXPECT_EQ(od.data().toString(), QString::number(rok.toInt() - 1) + QStringLiteral(" / 01"));
}

// Follows one settlement through its whole life. The steps inside the window build on each other:
// the values typed into row 0 are looked for again in the totals, on the clipboard and after
// reopening.
TEST_F(SettlementWindows, ANewSettlementByFloorAreaIsComputedEditedSavedReopenedAndPrinted)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Taken before the new settlement is made; after the window closes the list must hold exactly
    // one record more.
    const int pred = list->rsADO()->RecordCount();
    const QString kind = QStringLiteral("Ústřední (dálkové) vytápění");
    // One arg() call fills both %1 places, so with rok 2026 the text ends " 2026 / 01 -> 2026 /
    // 12".
    const QString oznaceni = kind + QStringLiteral(" %1 / 01 -> %1 / 12").arg(rok);
    // Carries the row's key out of the callback, because the settlement object is reached through
    // the window and the window is closed when create() returns.
    QString guid;
    // Has to exist before create(), since the build runs inside that call.
    ProgressWindows progress;
    // The callback runs while the settlement's window is open. A failed ASSERT in it leaves just
    // the callback; create() then still closes the window, so the test doesn't hang on a modal
    // one.
    create(list, kind, QStringLiteral("podle plochy jednotky"), [&](frmVyuctovaniDetail* detail) {
        cVyuctovaniItem* h = detail->Vyuctovani();
        EXPECT_EQ(progress.shown, 1);
        EXPECT_EQ(detail->windowTitle(), QStringLiteral("Vyúčtování služeb: ") + oznaceni);
        EXPECT_EQ(detail->txtMetoda()->Text(), h->MetodaCaption());
        EXPECT_EQ(detail->txtObdobi(1)->Text(), rok + QStringLiteral(" / 01"));
        cVyuctovaniMrizka* grid = detail->fgPrehled();
        const int n = h->Polozky()->Count();
        ASSERT_GT(n, 1);
        // Rows 0 to n-1 are the units and row n is the totals row, so n also serves below as the
        // index of the totals.
        EXPECT_EQ(grid->rowCount(), n + 1);
        EXPECT_EQ(grid->Text(n, 1), QStringLiteral("Součet za položky"));
        EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Plocha"));
        EXPECT_TRUE(grid->isColumnHidden(3));
        // Computing needs the total costs.
        detail->ToolButton(QStringLiteral("CALC"))->trigger();
        // shown() gathers the messages in order without being cleared here: index 0 is the refusal
        // of an empty cost, index 1 the refusal of -5.
        EXPECT_EQ(shown().value(0), QStringLiteral("Musí být zadány celkové náklady k vyúčtování !"));
        VyuctovaniType(detail->txtNaklady(), QStringLiteral("-5"));
        detail->ToolButton(QStringLiteral("CALC"))->trigger();
        EXPECT_EQ(shown().value(1), QStringLiteral("Musí být zadány celkové náklady k vyúčtování !"));
        VyuctovaniType(detail->txtNaklady(), QStringLiteral("120000"));
        detail->ToolButton(QStringLiteral("CALC"))->trigger();
        // Still two messages after the third try, which means that 120000 was accepted without a
        // word.
        EXPECT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
        EXPECT_EQ(h->Naklady(), vb::Currency::fromUnits(120000));
        // The cost as amounts are written, and the price of a m² the method computed.
        EXPECT_EQ(detail->txtNaklady()->Text(), QStringLiteral("120\u00A0000,00"));
        // The price may be absent, and the next lines dereference it, hence ASSERT and not EXPECT.
        ASSERT_TRUE(h->CenaMerneJednotky());
        EXPECT_FALSE(h->CenaMerneJednotky()->isZero());
        EXPECT_EQ(detail->txtNaJednotku()->Text(), vb::Format(QVariant::fromValue(*h->CenaMerneJednotky()), QStringLiteral("#,##0.00##")));
        // The computed price lives in CenaMerneJednotky. NaJednotku of the settlement stays zero
        // with this method, although the box txtNaJednotku shows a price.
        EXPECT_TRUE(h->NaJednotku().isZero());
        // Items count from 1 and grid rows from 0, so Item(1) is the unit in row 0.
        const auto first = h->Polozky()->Item(1);
        EXPECT_FALSE(first->Naklady().isZero());
        // 12,5 m² typed into the first unit: its cost is the price times 12.5, unrounded.
        grid->setCurrentCell(0, 2);
        // The keys go to the grid itself, without opening an editor first. The cell shows the text
        // at once; the item behind it is looked at after the move to another cell.
        QTest::keyClicks(grid, QStringLiteral("12,5"));
        EXPECT_EQ(grid->Text(0, 2), QStringLiteral("12,5"));
        grid->setCurrentCell(0, 4);
        // 12.5 has an exact binary form, so the floats can be compared for equality.
        EXPECT_EQ(first->Mereno().toFloat(), 12.5f);
        EXPECT_EQ(first->Naklady(), first->NaJednotku() * 12.5);
        // Letters do not enter a number column; the cost typed stays as typed.
        QTest::keyClicks(grid, QStringLiteral("1n234,5"));
        // Leaving the cell ends the edit. Of "1n234,5" the letter is dropped, 1234,5 is stored and
        // the cell reads 1 234,50 with a no-break space between the groups.
        grid->setCurrentCell(0, 7);
        EXPECT_EQ(first->Naklady(), *vb::Currency::fromText(QStringLiteral("1234.5")));
        EXPECT_EQ(grid->Text(0, 4), QStringLiteral("1\u00A0234,50"));
        QTest::keyClicks(grid, QStringLiteral("rohovy byt"));
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(first->Poznamka(), QStringLiteral("rohovy byt"));
        // Enter in the note, column 7 of row 0, goes to the next unit, and there to column 1, as
        // column 0 is passed over.
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->currentColumn(), 1);
        // The totals row follows the edits.
        vb::Currency p, naklady, z;
        float m = 0;
        // Sums the items into the four variables; the cost is the one compared with the totals
        // row.
        h->Polozky()->SumHodnoty(p, naklady, z, m);
        EXPECT_EQ(grid->Text(n, 4), vb::Format(QVariant::fromValue(naklady), QStringLiteral("Standard")));
        // Clipboard keys: a cell, then the whole grid without its first column.
        grid->setCurrentCell(0, 4);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        // A spreadsheet takes the copy as a number: no grouping blank of either kind.
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1234,50"));
        // The selection is rows 0 to 2 and columns 1 to 4, yet the whole grid is copied: more than
        // one selected cell is enough. Row 2 exists because n is at least 2 and the totals row
        // comes after the units.
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 2, 4), true);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        // Lines end with CR LF; skipping empty parts drops the empty piece that a closing line end
        // would leave.
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // A header, n units and the totals: with 2 units, 4 lines.
        EXPECT_EQ(lines.size(), n + 2);
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Objekt\tPlocha\t")));
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Součet za položky")));
        EXPECT_TRUE(lines.at(1).split(u'\t').contains(QStringLiteral("1234,50"))) << lines.at(1).toStdString();
        grid->clearSelection();
        // The totals row is never edited.
        grid->setCurrentCell(n, 4);
        // Column 4 could be edited in a unit's row, so the refusal comes from the row, not from
        // the column.
        EXPECT_FALSE(grid->IsCellEditable());
        // The note of the settlement, then the save: the list stands on the new settlement.
        detail->tsZahlavi()->setCurrentIndex(3);
        detail->txtPoznamka()->setPlainText(QStringLiteral("Nové vyúčtování"));
        EXPECT_TRUE(detail->ValuesChanged());
        detail->ToolButton(QStringLiteral("SAVE"))->trigger();
        // The save clears the flag that the edits raised. Were it left set, closing the window
        // would bring up the question about changes.
        EXPECT_FALSE(detail->ValuesChanged());
        guid = h->RowGUID();
        // The list is compared by RowGUID while the window is still open: the save has already
        // refreshed the list and moved it to the new record.
        EXPECT_EQ(list->CurrentValue(QStringLiteral("RowGUID")).toString(), guid);
        // Entry 0 of the chooser is the overview by units and entry 1 the one by persons; the
        // design names end with the method, here Plocha.
        print(detail, 0, QStringLiteral("VyuctovaniPrehled_Plocha"));
        print(detail, 1, QStringLiteral("VyuctovaniPrehledOsoby_Plocha"));
        // The report by persons works from rows stored in VyuctovaniOsoby, so by now there must be
        // some for this settlement.
        EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby WHERE Vyuctovani=%1").arg(h->ID())).toInt(), 0);
    });
    EXPECT_EQ(list->rsADO()->RecordCount(), pred + 1);
    const int id = scalar(QStringLiteral("SELECT ID FROM Vyuctovani WHERE RowGUID='%1'").arg(guid)).toInt();
    // If no record has the key, the query gives no number and toInt() returns 0; the test stops
    // here instead of opening a settlement that isn't there.
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Oznaceni FROM Vyuctovani WHERE ID=%1").arg(id)).toString(), oznaceni);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Vyuctovani WHERE ID=%1").arg(id)).toString(), QStringLiteral("Nové vyúčtování"));
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        // Loading sets the controls too, and that must not count as an edit.
        EXPECT_FALSE(detail->ValuesChanged());
        cVyuctovaniMrizka* grid = detail->fgPrehled();
        EXPECT_EQ(grid->Text(0, 2), QStringLiteral("12,5"));
        // The typed 1234,5 comes back, not 12,5 times the price, so opening doesn't compute the
        // costs again.
        EXPECT_EQ(grid->Text(0, 4), QStringLiteral("1\u00A0234,50"));
        EXPECT_EQ(grid->Text(0, 7), QStringLiteral("rohovy byt"));
        EXPECT_EQ(detail->txtNaklady()->Text(), QStringLiteral("120\u00A0000,00"));
        // An item keeps one entry for each month of the period: January to December gives 12.
        EXPECT_EQ(detail->Vyuctovani()->Polozky()->Item(1)->Obdobi().Count(), 12);
        print(detail, 1, QStringLiteral("VyuctovaniPrehledOsoby_Plocha"));
    });
}

// Two stored settlements go through the same steps, driven by a table; the fixed amount is created
// anew at the end, because its price is something the user enters.
TEST_F(SettlementWindows, PersonsFixedAmountAndEvenSplitLayOutComputeAndPrintTheirOwnReports)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Persons: no unit price; the even split: its own two overviews.
    const struct {
        // The method's number as stored in Vyuctovani.Metoda, used to pick the settlement and to
        // tell the cases apart.
        int metoda;
        // Decides two things at once: whether grid column 3 is visible and whether the price box
        // is enabled.
        bool priceShown;
        // Design expected from chooser entry 0.
        const char* celkem;
        // Design expected from chooser entry 1.
        const char* spotr;
    } cases[] = {{1, false, "VyuctovaniPrehled_Osoby", "VyuctovaniPrehledOsoby_Osoby"},
                 {128, true, "VyuctovaniPrehled_Rovnomerne", "VyuctovaniPrehledOsoby_Rovnomerne"}};
    for (const auto& c : cases) {
        open(list, settlement(c.metoda, false), [&](frmVyuctovaniDetail* detail) {
            EXPECT_EQ(detail->fgPrehled()->isColumnHidden(3), !c.priceShown) << c.metoda;
            EXPECT_EQ(detail->txtNaJednotku()->isEnabled(), c.priceShown) << c.metoda;
            // An even split has no use for month weights, so their list is disabled for method
            // 128.
            EXPECT_EQ(detail->lvwPomery()->isEnabled(), c.metoda != 128);
            // A copy of the amount, taken before computing. The comparison below works as long as
            // the stored cost isn't already the one that a total of 24000 gives.
            const vb::Currency before = detail->Vyuctovani()->Polozky()->Item(1)->Naklady();
            VyuctovaniType(detail->txtNaklady(), QStringLiteral("24000"));
            detail->ToolButton(QStringLiteral("CALC"))->trigger();
            EXPECT_NE(detail->Vyuctovani()->Polozky()->Item(1)->Naklady(), before) << c.metoda;
            if (c.metoda == 128) {
                EXPECT_FALSE(detail->txtNaJednotku()->Text().isEmpty());
            }
            // Drops what computing may have said, so the messages start empty for the prints.
            kvrtest::prompt().clear();
            print(detail, 0, QString::fromLatin1(c.celkem));
            print(detail, 1, QString::fromLatin1(c.spotr));
            // The total was typed and computed but SAVE was never pressed. The flag is down all
            // the same, so printing an unlocked settlement stores it first.
            EXPECT_FALSE(detail->ValuesChanged());
        });
    }
    // A fixed amount: "Fixní částka" is the price of each month.
    create(list, QStringLiteral("Osvětlení společných prostor"), QStringLiteral("fixní měsíční částka"),
           [&](frmVyuctovaniDetail* detail) {
               EXPECT_EQ(detail->lblNaJednotku()->text(), QStringLiteral("Fixní částka"));
               EXPECT_FALSE(detail->lvwPomery()->isEnabled());
               // Here the price is typed, and after computing it stands in NaJednotku, the value
               // that stays zero when a settlement by floor area works out its own price.
               VyuctovaniType(detail->txtNaJednotku(), QStringLiteral("50"));
               VyuctovaniType(detail->txtNaklady(), QStringLiteral("6000"));
               detail->ToolButton(QStringLiteral("CALC"))->trigger();
               EXPECT_EQ(detail->Vyuctovani()->NaJednotku(), vb::Currency::fromUnits(50));
               EXPECT_FALSE(detail->Vyuctovani()->Polozky()->Item(1)->Naklady().isZero());
               detail->ToolButton(QStringLiteral("SAVE"))->trigger();
               print(detail, 0, QStringLiteral("VyuctovaniPrehled_FixniCastka"));
               print(detail, 1, QStringLiteral("VyuctovaniPrehledOsoby_FixniCastka"));
           });
}

// By persons the price of a person and month is the cost by the person-months: shown once
// computed, and again when the saved settlement is opened.
TEST_F(SettlementWindows, ASettlementByPersonsShowsThePriceOfAPersonComputedSavedAndReopened)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(1, false);
    // Filled in the first window and compared in the second, as shown text, so both value and
    // format must survive.
    QString cena;
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        VyuctovaniType(detail->txtNaklady(), QStringLiteral("24000"));
        detail->ToolButton(QStringLiteral("CALC"))->trigger();
        cVyuctovaniItem* h = detail->Vyuctovani();
        ASSERT_TRUE(h->CenaMerneJednotky());
        // The person-months of the settlement: the measured quantity of its items added up.
        float osoby = 0;
        for (const auto& entry : h->Polozky()->Items())
            osoby += cVyuctovaniPolozky::Typed(entry)->Mereno().toFloat();
        // Keeps the division below from dividing by zero.
        ASSERT_GT(osoby, 0.0f);
        // With 48 person-months, for example, the price would be 24000 / 48 = 500. The tolerance
        // takes up the rounding of the price and of the float sum.
        EXPECT_NEAR(h->CenaMerneJednotky()->toDouble(), 24000.0 / double(osoby), 0.0001);
        cena = vb::Format(QVariant::fromValue(*h->CenaMerneJednotky()), QStringLiteral("#,##0.00##"));
        EXPECT_EQ(detail->txtNaJednotku()->Text(), cena);
        // The price is shown but can't be typed, as it follows from the cost and the persons.
        EXPECT_FALSE(detail->txtNaJednotku()->isEnabled());
        detail->ToolButton(QStringLiteral("SAVE"))->trigger();
        EXPECT_FALSE(detail->ValuesChanged());
    });
    // Empty if the first callback stopped at one of its ASSERTs; comparing the second window with
    // it would then prove nothing.
    ASSERT_FALSE(cena.isEmpty());
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        // Nothing is computed in this second window, so the price has to be worked out or read
        // when the settlement is opened.
        EXPECT_EQ(detail->txtNaJednotku()->Text(), cena);
        EXPECT_FALSE(detail->ValuesChanged());
    });
}

// The failure is made in the database itself, so the print takes its ordinary path up to the point
// where the rows are inserted.
TEST_F(SettlementWindows, PerTenantRowsThatCannotBeWrittenStopThePrintWithTheReason)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(1, false);
    // No per-tenant rows stored: the print has to write them first, and the file refuses.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM VyuctovaniOsoby WHERE Vyuctovani=%1").arg(id)));
    // Sent natively because the trigger is written in SQLite's own SQL, while the other statements
    // use the Access dialect. RAISE(ABORT) makes each INSERT into the table fail; reading and
    // deleting still work.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE INSERT ON VyuctovaniOsoby BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END")));
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        kept->documents.clear();
        kvrtest::prompt().clear();
        // The chooser is driven by hand, since print() expects a document to come out. The handler
        // must be set before the trigger, which doesn't return until the modal chooser is closed.
        WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
            QTreeWidgetItem* group = chooser->tvwReport()->topLevelItem(0);
            chooser->tvwReport()->setCurrentItem(group->child(1));
            chooser->cmdCreate()->click();
        });
        detail->ToolButton(QStringLiteral("PRINT"))->trigger();
        // No report at all may come out, not even one with the rows left out.
        EXPECT_TRUE(kept->documents.empty());
        // last() needs a list that isn't empty, hence the ASSERT.
        ASSERT_FALSE(shown().isEmpty());
        // The message has two parts: first what is not going to happen, then on its own line the
        // reason from the step that failed.
        EXPECT_EQ(shown().last(),
                  QStringLiteral("Podklady pro vyúčtování nájemníků se nepodařilo připravit, sestavy se "
                                 "netisknou.\nRozpočet nákladů na nájemníky se nepodařilo zapsat do "
                                 "souboru dat."))
            << shown().join(u'|').toStdString();
        // Once the file takes the rows, the same print goes through.
        ASSERT_TRUE(db->Database()->executeNative(QStringLiteral("DROP TRIGGER kvrtest_refuse")));
        // Printed from the same window, so the failed try must leave the settlement in a state
        // from which the rows can be written.
        print(detail, 1, QStringLiteral("VyuctovaniPrehledOsoby_Osoby"));
    });
    // The count was 0 after the DELETE, so these rows come from the second print.
    EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby WHERE Vyuctovani=%1").arg(id)).toInt(), 0);
}

// The weights are set in three ways one after the other; each result is the starting point of the
// next.
TEST_F(SettlementWindows, TheMonthWeightsFollowTheDecreeAnEvenSplitAndTheValuesTyped)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open(list, settlement(8, false), [&](frmVyuctovaniDetail* detail) {
        // Page 1 of the header holds the weights; it must be in front for the mouse click below to
        // hit a visible row.
        detail->tsZahlavi()->setCurrentIndex(1);
        QTreeWidget* pomery = detail->lvwPomery();
        ASSERT_EQ(pomery->topLevelItemCount(), 12);
        detail->cmdKoeficienty()->click();
        // The twelve weights add up to 100, January first; the summer months from June to August
        // carry none.
        EXPECT_EQ(VyuctovaniColumn(pomery, 1), (QStringList{"19", "16", "14", "9", "2", "0", "0", "0", "1", "8", "14", "17"}));
        // Filling in the decree's weights is not taken as a change of this settlement, unlike the
        // weight typed further down.
        EXPECT_FALSE(detail->ValuesChanged());
        detail->cmdRovnomerne()->click();
        EXPECT_EQ(VyuctovaniColumn(pomery, 1), QStringList(12, QStringLiteral("1")));
        // A month picked, a weight typed and Enter: the next month is picked.
        EXPECT_FALSE(detail->txtKoeficient()->isEnabled());
        // A real click is sent to the viewport, which is where an item view receives the mouse, so
        // the month is picked the way a user picks it.
        QTest::mouseClick(pomery->viewport(), Qt::LeftButton, {}, pomery->visualItemRect(pomery->topLevelItem(0)).center());
        EXPECT_TRUE(detail->txtKoeficient()->isEnabled());
        detail->txtKoeficient()->clear();
        // The letter is dropped while typing: "2x,5" leaves 2,5.
        QTest::keyClicks(detail->txtKoeficient(), QStringLiteral("2x,5"));
        QTest::keyClick(detail->txtKoeficient(), Qt::Key_Return);
        EXPECT_EQ(pomery->topLevelItem(0)->text(1), QStringLiteral("2,5"));
        EXPECT_EQ(pomery->currentItem(), pomery->topLevelItem(1));
        EXPECT_TRUE(detail->ValuesChanged());
        // Eleven months at 1 and the first at 2.5: 11 + 2.5 = 13.5, exact in a float.
        EXPECT_EQ(detail->Vyuctovani()->Pomery()->Soucet(), 13.5f);
        // The helper closes the window after this, and with changes pending that brings the
        // question; No discards them.
        kvrtest::prompt().answer(prompt::Answer::No);
    });
}

TEST_F(SettlementWindows, EnterMovesOnFromTheNoteTheRoundingTheWeightsAndTheTabsAndTheNoteSelectsItsText)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open(list, settlement(8, false), [&](frmVyuctovaniDetail* detail) {
        // The rounding is offered by the places of a koruna, tenths by default.
        QComboBox* zaokrouhleni = detail->cboZakrouhleni();
        QStringList volby;
        for (int i = 0; i < zaokrouhleni->count(); ++i)
            volby << zaokrouhleni->itemText(i);
        EXPECT_EQ(volby, (QStringList{"celé koruny", "desetiny koruny", "haléře"}));
        // Keyboard focus is given to widgets of the active window, so this has to come before the
        // focus checks.
        detail->activateWindow();
        detail->tsZahlavi()->setCurrentIndex(3);
        QPlainTextEdit* note = detail->txtPoznamka();
        note->setPlainText(QStringLiteral("Vyúčtování za rok"));
        // The Tab reason imitates arriving by keyboard, the case in which the whole text should be
        // selected.
        note->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), note);
        EXPECT_EQ(note->textCursor().selectedText(), QStringLiteral("Vyúčtování za rok"));
        // Removes the selection, so that Enter meets a plain cursor at the end of the text. A line
        // break slipped in there would show in the next comparison.
        QTest::keyClick(note, Qt::Key_Right);
        QTest::keyClick(note, Qt::Key_Return);
        EXPECT_EQ(note->toPlainText(), QStringLiteral("Vyúčtování za rok"));
        EXPECT_NE(QApplication::focusWidget(), note);
        // Brings the rounding box to the front; it is the first of the fields tried below.
        detail->tsZahlavi()->setCurrentIndex(2);
        QWidget* const fields[] = {detail->cboZakrouhleni(), detail->lvwPomery(),
                                   detail->tsZahlavi()->tabBar()};
        for (QWidget* field : fields) {
            // The order of the fields matters. The rounding box is visible on page 2, the weights
            // are not and bring page 1 forward, and the tab bar is visible on either page.
            if (!field->isVisible())
                detail->tsZahlavi()->setCurrentIndex(1);
            field->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), field) << field->objectName().toStdString();
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_NE(QApplication::focusWidget(), field) << field->objectName().toStdString();
        }
        kvrtest::prompt().answer(prompt::Answer::No);
    });
}

namespace {

// A settlement shown locked: its title ends with the Suffix, it is printed but neither saved nor
// computed, and a cost typed into its grid and ended by the Key stays as it was.
void ExpectShownLocked(frmVyuctovaniDetail* detail, const QString& Suffix, Qt::Key Key)
{
    // Shared by the locked settlement and the file opened for reading, which differ in the title's
    // ending and in the key tried.
    EXPECT_TRUE(detail->windowTitle().endsWith(Suffix)) << detail->windowTitle().toStdString();
    EXPECT_FALSE(detail->ToolButton(QStringLiteral("SAVE"))->isEnabled());
    EXPECT_FALSE(detail->ToolButton(QStringLiteral("CALC"))->isEnabled());
    EXPECT_TRUE(detail->ToolButton(QStringLiteral("PRINT"))->isEnabled());
    // The box is locked, not disabled.
    EXPECT_TRUE(detail->txtNaklady()->Locked());
    cVyuctovaniMrizka* grid = detail->fgPrehled();
    grid->setCurrentCell(0, 4);
    // Remembered before the keys are sent, so the check works with any stored cost.
    const QString cost = grid->Text(0, 4);
    QTest::keyClicks(grid, QStringLiteral("99"));
    QTest::keyClick(grid, Key);
    EXPECT_EQ(grid->Text(0, 4), cost);
}

} // namespace

TEST_F(SettlementWindows, ALockedSettlementIsShownReadOnly)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open(list, settlement(8, true), [&](frmVyuctovaniDetail* detail) {
        ExpectShownLocked(detail, QStringLiteral(" (zamčeno)"), Qt::Key_Delete);
        // Enter in a weight changes nothing of a locked settlement.
        detail->tsZahlavi()->setCurrentIndex(1);
        QTreeWidget* pomery = detail->lvwPomery();
        QTest::mouseClick(pomery->viewport(), Qt::LeftButton, {}, pomery->visualItemRect(pomery->topLevelItem(0)).center());
        // Read after the month is picked and compared after Enter, so the test doesn't depend on
        // the weight in the sample.
        const QString weight = pomery->topLevelItem(0)->text(1);
        QTest::keyClicks(detail->txtKoeficient(), QStringLiteral("7"));
        QTest::keyClick(detail->txtKoeficient(), Qt::Key_Return);
        EXPECT_EQ(pomery->topLevelItem(0)->text(1), weight);
        EXPECT_FALSE(detail->ValuesChanged());
        // Shows that the breakdown really opened. Without it the checks inside the handler could
        // be skipped unnoticed.
        bool seen = false;
        WhenModal<frmVyuctovaniDetailObdobi>([&](frmVyuctovaniDetailObdobi* breakdown) {
            seen = true;
            EXPECT_FALSE(breakdown->cmdRozdelit()->isEnabled());
            EXPECT_TRUE(breakdown->txtNaklady()->Locked());
            breakdown->lvwObdobi()->setCurrentItem(breakdown->lvwObdobi()->topLevelItem(0));
            // Called directly, past any disabled button: the method has to refuse by itself when
            // the settlement is locked.
            breakdown->UpravitNaklady();
            breakdown->close();
        });
        detail->OtevriObdobi(0);
        EXPECT_TRUE(seen);
        // Printing does not save a locked settlement.
        print(detail, 0, QStringLiteral("VyuctovaniPrehled_Plocha"));
    });
    // Covers the whole visit: neither opening, the breakdown, the print nor closing may put up a
    // message.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// The estate's settlement names each unit with its building. As the window opens on a screen of
// 1024x768, and made narrower, every column of its grid lies within the grid and no figure is cut,
// a cost in millions among them; the unit's name gives way, whole in its tip.
TEST_F(SettlementWindows, TheEstatesGridShowsEveryColumnAndEveryFigureWholeWithinItsWidth)
{
    // Comes before the list and the settlement's window are opened, so they open with the fitting
    // in place.
    fit::WindowFit::Install();
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Pasport IN (SELECT ID FROM Pasporty WHERE Level=2)")).toInt();
    ASSERT_GT(id, 0);
    // Written to the table before the window opens, so the grid loads the wide figure like any
    // stored cost and shows 1 234 567,89.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniPolozky SET Naklady=1234567.89 WHERE Vyuctovani=%1 AND Poradi=1").arg(id)));
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Returns the faults as texts, so that a failure names the column or the cut figure with its
    // needed and actual width.
    const auto faults = [](const cVyuctovaniMrizka* grid) {
        QStringList found;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // A column's right edge is its position plus its width: at 700 with width 120 it ends
            // at 820, which is too far in a viewport 800 wide. Hidden columns don't count.
            if (!grid->isColumnHidden(c) && grid->columnViewportPosition(c) + grid->columnWidth(c) > grid->viewport()->width())
                found << grid->horizontalHeaderItem(c)->text() + QStringLiteral(" beyond the grid");
        }
        for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*grid))
            found << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(cut.Kind, cut.Text).arg(cut.Need).arg(cut.Have);
        return found;
    };
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        cVyuctovaniMrizka* grid = detail->fgPrehled();
        ASSERT_TRUE(grid->Text(0, cVyuctovaniMrizka::Objekt).contains(QStringLiteral(" – "))) << grid->Text(0, 1).toStdString();
        EXPECT_EQ(grid->Text(0, cVyuctovaniMrizka::Naklady), QStringLiteral("1\u00A0234\u00A0567,89"));
        // 1000: the window's own width, as it opens on a screen of 1024x768.
        for (const int width : {1000, 800}) {
            detail->resize(width, detail->height());
            // Lets the event loop run, so the layout after the resize is finished before it is
            // measured.
            QTest::qWait(20);
            // The grid is examined scrolled to either end, as other rows are in view there; the
            // totals row is the last one.
            for (const bool bottom : {false, true}) {
                if (bottom)
                    grid->scrollToBottom();
                else
                    grid->scrollToTop();
                const QStringList found = faults(grid);
                EXPECT_TRUE(found.isEmpty()) << width << (bottom ? " bottom: " : " top: ") << found.join(u'|').toStdString();
            }
        }
        // Lowers the flag so that closing asks nothing and stores nothing.
        detail->setValuesChanged(false);
    });
}

// A unit let anew after the settled year is named by its tenant of that year, not by the new
// tenant its passport names now.
TEST_F(SettlementWindows, AUnitIsNamedByTheTenantOfTheSettledPeriod)
{
    // -1 is True as Visual Basic writes it; it turns on the tenant's name in brackets after the
    // unit.
    agenda->DataProperties()->setValue(QStringLiteral("PasShowNajemce"), -1);
    // The settlement must end in December 2025, because the tenancies below change hands between
    // 31 December 2025 and 1 January 2026.
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Nz([Lock], False)=False AND ObdobiDo='202512'")).toInt();
    ASSERT_GT(id, 0);
    const int unit = scalar(QStringLiteral("SELECT First(Pasport) FROM VyuctovaniPolozky WHERE Vyuctovani=%1").arg(id)).toInt();
    // A tenancy without an end date is the running one, so this is the tenant who still lived
    // there in the settled year.
    const int old = scalar(QStringLiteral("SELECT First(Najemnik) FROM Najemce WHERE Pasport=%1 AND PlatiDo Is Null").arg(unit)).toInt();
    // Someone other than the old tenant, so the two names can be told apart.
    const int next = scalar(QStringLiteral("SELECT Min(ID) FROM Najemnici WHERE ID<>%1").arg(old)).toInt();
    ASSERT_GT(old, 0);
    // Must run before the INSERT. The new tenancy has no end date either, and this UPDATE would
    // otherwise close it together with the old one.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo=#12/31/2025# WHERE Pasport=%1 AND PlatiDo Is Null").arg(unit)));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (%1, %2, #01/01/2026#)").arg(unit).arg(next)));
    // Makes the passport point to the new tenant, the name that must not turn up in the grid.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Najemce=%1 WHERE ID=%2").arg(next).arg(unit)));
    const auto nazev = [this](int osoba) {
        return scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID=%1").arg(osoba)).toString();
    };
    const QString stary = nazev(old);
    const QString novy = nazev(next);
    const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1").arg(unit)).toString();
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        QString row;
        // Looks for the unit's row by its caption followed by " (". With the bracket, a caption
        // ending in 1 doesn't match one ending in 10. If no row is found, row stays empty and the
        // check below fails.
        for (int r = 0; r < detail->fgPrehled()->rowCount(); ++r)
            if (detail->fgPrehled()->Text(r, cVyuctovaniMrizka::Objekt).startsWith(caption + QStringLiteral(" (")))
                row = detail->fgPrehled()->Text(r, cVyuctovaniMrizka::Objekt);
        EXPECT_TRUE(row.endsWith(QStringLiteral(" (") + stary + u')')) << row.toStdString();
        EXPECT_FALSE(row.contains(novy)) << row.toStdString();
        detail->setValuesChanged(false);
    });
}

// On a data file that can only be read a settlement opens as a locked one does, told once and
// its title saying why: nothing typed reaches it, closing asks nothing and stores nothing.
TEST_F(SettlementWindows, OnAFileThatCanOnlyBeReadASettlementOpensForReading)
{
    // The settlement is picked before the file is reopened; its ID stays the same.
    const int id = settlement(8, false);
    // Returns the notice that the user is expected to see.
    const QString readOnly = reopenReadOnly();
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Forgets what was said up to now, so the notice found next belongs to the opening of the
    // settlement.
    kvrtest::prompt().clear();
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        EXPECT_EQ(shown(), QStringList{readOnly});
        ExpectShownLocked(detail, QString::fromUtf8(" – jen pro čtení"), Qt::Key_Return);
        EXPECT_FALSE(detail->ValuesChanged());
    });
    // Still that single notice after closing, so no question about changes was asked.
    EXPECT_EQ(shown(), QStringList{readOnly});
}

// The three answers are tried on one settlement with three different notes, so the stored note
// tells which of them was saved.
TEST_F(SettlementWindows, TheCloseQuestionCancelsDiscardsOrSavesAndAFailedSaveKeepsTheWindow)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(1, false);
    // Queries the table anew at each call, so it sees what is stored and not what a window holds.
    const auto note = [&] { return scalar(QStringLiteral("SELECT Poznamka FROM Vyuctovani WHERE ID=%1").arg(id)).toString(); };
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        detail->txtPoznamka()->setPlainText(QStringLiteral("první"));
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        detail->close();
        // Cancel leaves the window open with its changes, so the next close() asks again.
        EXPECT_TRUE(detail->isVisible());
        kvrtest::prompt().answer(prompt::Answer::No);
        detail->close();
        EXPECT_FALSE(detail->isVisible());
    });
    // Read after the window is gone: No closed it without storing the note.
    EXPECT_NE(note(), QStringLiteral("první"));
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        detail->txtPoznamka()->setPlainText(QStringLiteral("druhá"));
        kvrtest::prompt().answer(prompt::Answer::Yes);
        detail->close();
        EXPECT_FALSE(detail->isVisible());
    });
    EXPECT_EQ(note(), QStringLiteral("druhá"));
    open(list, id, [&](frmVyuctovaniDetail* detail) {
        detail->txtPoznamka()->setPlainText(QStringLiteral("třetí"));
        // Takes away a table that the save needs. The note belongs to Vyuctovani, another table,
        // which lets the end of the test see whether half a save stays behind.
        ASSERT_TRUE(execute(QStringLiteral("DROP TABLE VyuctovaniPomery")));
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        detail->close();
        // The save said why it failed; the window and its changes stay.
        EXPECT_TRUE(detail->isVisible());
        EXPECT_TRUE(detail->ValuesChanged());
        // The question alone would be one text; the second tells of the failure.
        EXPECT_GE(shown().size(), 2);
        // Lets the window go at last. With the table dropped, Yes would fail again and the window
        // would stay.
        kvrtest::prompt().answer(prompt::Answer::No);
        detail->close();
    });
    // The older note is still stored, so nothing of the failed save remains, not even in the table
    // that could be written.
    EXPECT_EQ(note(), QStringLiteral("druhá"));
}

TEST_F(SettlementWindows, TheListDeletesAnUnlockedSettlementWithItsRecordsAndFindsByColumn)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int count = list->rsADO()->RecordCount();
    // Both deletions, from the menu and by F8, are tried on a locked settlement first. The count
    // checked further down is the one from before them, so it proves that the locked record
    // stayed.
    standOn(list, settlement(8, true));
    window->RunMenuCommand(QStringLiteral("mnuTableDelete"));
    list->HotkeyF8();
    EXPECT_EQ(shown().value(0), QStringLiteral("Vyúčtování je uzamčené a nelze ho odstranit !"));
    const int id = settlement(128, false);
    standOn(list, id);
    kvrtest::prompt().answer(prompt::Answer::No);
    list->HotkeyF8();
    EXPECT_EQ(list->rsADO()->RecordCount(), count);
    // The record is looked up again, so the test doesn't rely on where the refused deletion left
    // the list.
    standOn(list, id);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(list->rsADO()->RecordCount(), count - 1);
    // After a deletion the list stands on its first record, and the count in the status line
    // follows.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(count - 1));
    // The items and the weights must go with the settlement, or they would be left behind without
    // an owner.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniPolozky WHERE Vyuctovani=%1").arg(id)).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniPomery WHERE Vyuctovani=%1").arg(id)).toInt(), 0);
    // Search: a prefix in one column, then the next hit.
    const QString prefix = QStringLiteral("Vyúčtování 04");
    ASSERT_TRUE(list->FindFirst(prefix, QStringLiteral("Oznaceni")));
    EXPECT_TRUE(list->CurrentValue(QStringLiteral("Oznaceni")).toString().startsWith(prefix));
    const int first = list->rsADO()->AbsolutePosition();
    // FindNext() takes no arguments and carries on with the text and column of FindFirst(). The
    // sample therefore needs at least two settlements with this prefix.
    EXPECT_TRUE(list->FindNext());
    EXPECT_GT(list->rsADO()->AbsolutePosition(), first);
    EXPECT_FALSE(list->FindFirst(QStringLiteral("Nic takového"), QStringLiteral("Oznaceni")));
}

// The handler for the breakdown is prepared first, then the weights are set, and only then is the
// window opened; the code inside the handler runs last of the three.
TEST_F(SettlementWindows, TheBreakdownEditsAMonthAndSpreadsTheTotalByTheWeights)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open(list, settlement(8, false), [&](frmVyuctovaniDetail* detail) {
        const auto item = detail->Vyuctovani()->Polozky()->Item(1);
        // Index 0 is whole crowns. It is set before the breakdown opens, because the spreading
        // rounds by it.
        detail->cboZakrouhleni()->setCurrentIndex(0);
        bool seen = false;
        WhenModal<frmVyuctovaniDetailObdobi>([&](frmVyuctovaniDetailObdobi* breakdown) {
            seen = true;
            QTreeWidget* months = breakdown->lvwObdobi();
            ASSERT_EQ(months->topLevelItemCount(), 12);
            EXPECT_EQ(months->topLevelItem(0)->text(0), QString::number(rok.toInt() - 1) + QStringLiteral(" / 01"));
            // Cancel and a text that is no number change nothing.
            months->setCurrentItem(months->topLevelItem(0));
            // An empty optional stands for Cancel in the input box; each queued answer serves the
            // call that follows it.
            kvrtest::prompt().input(std::nullopt);
            breakdown->UpravitNaklady();
            kvrtest::prompt().input(QStringLiteral("abc"));
            breakdown->UpravitNaklady();
            kvrtest::prompt().input(QStringLiteral("500"));
            breakdown->UpravitNaklady();
            EXPECT_EQ(months->topLevelItem(0)->text(2), QStringLiteral("500,00"));
            // The item's cost becomes the sum of its months.
            EXPECT_EQ(item->Naklady(), item->Obdobi().NakladyObdobi());
            EXPECT_EQ(item->Obdobi().Item(1)->Naklady(), vb::Currency::fromUnits(500));
            EXPECT_EQ(breakdown->txtNaklady()->Text(), vb::Format(QVariant::fromValue(item->Naklady()), QStringLiteral("Standard")));
            // The total spread by equal weights into whole crowns.
            VyuctovaniType(breakdown->txtNaklady(), QStringLiteral("1000"));
            // 1000 / 12 is 83.33, so each month gets 83 whole crowns.
            breakdown->cmdRozdelit()->click();
            EXPECT_EQ(VyuctovaniColumn(months, 2), QStringList(12, QStringLiteral("83,00")));
            // 12 times 83 is 996. The 4 crowns lost in rounding aren't put on any month; the
            // item's cost becomes the sum of its months instead of the 1000 typed.
            EXPECT_EQ(item->Naklady(), vb::Currency::fromUnits(996));
            breakdown->close();
        });
        detail->tsZahlavi()->setCurrentIndex(1);
        // Sets equal weights before the breakdown opens; the 83 in each month depends on it.
        detail->cmdRovnomerne()->click();
        detail->OtevriObdobi(0);
        EXPECT_TRUE(seen);
        // The unit's row and the totals follow.
        EXPECT_EQ(detail->fgPrehled()->Text(0, 4), QStringLiteral("996,00"));
        // The settlement has been changed, so closing asks; No leaves the stored one as it was.
        kvrtest::prompt().answer(prompt::Answer::No);
    });
}

TEST_F(SettlementWindows, TheNewSettlementDialogFollowsTheKindAndRefusesPeriodsInTheWrongOrder)
{
    // The dialog is never shown. Its state is read from its controls, and the result of "Vytvořit"
    // from CloseStyle().
    frmVyuctovaniNew dialog(*agenda, window.get());
    // Only advances in use are offered; both lists of periods run in one order, oldest first.
    EXPECT_EQ(dialog.lstSluzby()->count(),
              scalar(QStringLiteral("SELECT Count(*) FROM DruhySluzeb WHERE Pouziti=2 AND [Use]=True")).toInt());
    // With a single period the order couldn't be tested, and the first and the last period used
    // below would be the same.
    ASSERT_GT(dialog.cboObdobiOd()->count(), 1);
    ASSERT_EQ(dialog.cboObdobiOd()->count(), dialog.cboObdobiDo()->count());
    for (int i = 0; i < dialog.cboObdobiOd()->count(); ++i) {
        EXPECT_EQ(dialog.cboObdobiOd()->itemText(i), dialog.cboObdobiDo()->itemText(i)) << i;
        if (i > 0) {
            // The order is checked by the number behind each text, strictly rising, so a period
            // can't be listed twice either.
            EXPECT_LT(dialog.cboObdobiOd()->itemData(i - 1).toInt(), dialog.cboObdobiOd()->itemData(i).toInt()) << i;
        }
    }
    EXPECT_EQ(dialog.cboMetoda()->currentText(), QStringLiteral("neurčeno"));
    // isVisible() would be false for any control of a dialog not shown; isVisibleTo() tells
    // whether the control would be seen if the dialog were.
    EXPECT_FALSE(dialog.cboTypPlochy()->isVisibleTo(&dialog));
    // A kind settled by persons brings its method and the lift option.
    dialog.lstSluzby()->setCurrentItem(dialog.lstSluzby()->findItems(QStringLiteral("Výtah"), Qt::MatchExactly).first());
    EXPECT_EQ(dialog.cboMetoda()->currentText(), QStringLiteral("podle počtu osob"));
    EXPECT_TRUE(dialog.chkVytah()->isEnabled());
    // Ticked so that the change of kind below has something to clear.
    dialog.chkVytah()->setChecked(true);
    // Heating has no method here: "neurčeno", and the lift option goes.
    dialog.lstSluzby()->setCurrentItem(
        dialog.lstSluzby()->findItems(QStringLiteral("Ústřední (dálkové) vytápění"), Qt::MatchExactly).first());
    EXPECT_EQ(dialog.cboMetoda()->currentText(), QStringLiteral("neurčeno"));
    EXPECT_FALSE(dialog.chkVytah()->isChecked());
    // The meters want a meter type before "Vytvořit".
    dialog.tvwDomy()->setCurrentItem(dialog.tvwDomy()->topLevelItem(0));
    dialog.cboObdobiOd()->setCurrentIndex(dialog.cboObdobiOd()->count() - 1);
    dialog.cboObdobiDo()->setCurrentIndex(0);
    // The periods are in the wrong order and yet the button is enabled: their order is examined on
    // the click, not while choosing.
    EXPECT_TRUE(dialog.cmdCreate()->isEnabled());
    dialog.cboMetoda()->setCurrentIndex(dialog.cboMetoda()->findText(QStringLiteral("podle měřidel přímo")));
    // A combo box emits activated for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand.
    emit dialog.cboMetoda()->activated(dialog.cboMetoda()->currentIndex());
    EXPECT_FALSE(dialog.cmdCreate()->isEnabled());
    dialog.cboTypMeridla()->setCurrentIndex(0);
    EXPECT_TRUE(dialog.cmdCreate()->isEnabled());
    // The last period as "od", the first as "do": refused, the dialog stays.
    dialog.cmdCreate()->click();
    // 2 is the state while nothing has been accepted; it becomes 1 once the choices pass, and only
    // then is there an item.
    EXPECT_EQ(dialog.CloseStyle(), 2);
    EXPECT_FALSE(dialog.VyuctovaniItem());
    EXPECT_EQ(shown().value(0), QStringLiteral("Počáteční období nesmí být pozdější než konečné období."));
    // Both ends are now the last period: a settlement of a single month is allowed.
    dialog.cboObdobiDo()->setCurrentIndex(dialog.cboObdobiDo()->count() - 1);
    dialog.cmdCreate()->click();
    EXPECT_EQ(dialog.CloseStyle(), 1);
    ASSERT_TRUE(dialog.VyuctovaniItem());
    // Moves the choices from the controls into the item, so it has to come before the values are
    // read.
    dialog.FillObjectData();
    // 4 is the number behind "podle měřidel přímo", chosen above.
    EXPECT_EQ(dialog.VyuctovaniItem()->Metoda(), 4);
    EXPECT_EQ(dialog.VyuctovaniItem()->TypMeridla(), 1);
    EXPECT_EQ(dialog.VyuctovaniItem()->Typ_plochy(), 2);
    EXPECT_GT(dialog.VyuctovaniItem()->Pasport(), 0);
}

// Gets past the dialog's own check of the periods, to show that the list refuses such a settlement
// too.
TEST_F(SettlementWindows, ASettlementTheEngineCannotBuildOpensNoWindow)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int count = list->rsADO()->RecordCount();
    frmVyuctovaniNew dialog(*agenda, window.get());
    fillNew(&dialog, QStringLiteral("Výtah"), QStringLiteral("podle počtu osob"));
    dialog.cmdCreate()->click();
    ASSERT_EQ(dialog.CloseStyle(), 1);
    // The choices read after the dialog closed no longer make a period.
    dialog.cboObdobiOd()->setCurrentIndex(dialog.cboObdobiOd()->count() - 1);
    dialog.cboObdobiDo()->setCurrentIndex(0);
    // Created after the dialog has been filled and accepted, so it watches nothing but the call
    // that follows.
    ProgressWindows progress;
    // Reads the dialog's controls again, which by now hold the last period as the start and the
    // first as the end, and answers with a null pointer.
    EXPECT_EQ(list->VytvorNove(dialog), nullptr);
    EXPECT_EQ(progress.shown, 0);   // refused before the build begins
    EXPECT_EQ(shown().value(0), QStringLiteral("Začátek období vyúčtování je pozdější než jeho konec. Vyúčtování nebylo vytvořeno."));
    // Neither the settlement's window nor a progress window may be left standing.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(list->rsADO()->RecordCount(), count);
}

// Needs no agenda: the progress window is used by itself.
TEST(frmVyuctovaniCreateTest, ShowsTheStepsAndCopesWithoutItems)
{
    frmVyuctovaniCreate window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vytvoření vyúčtování"));
    // A build without items still reports its steps. The maximum must stay above zero, as a Qt
    // progress bar with a range of 0 to 0 shows an endless busy state, and the value must not run
    // past it.
    window.setMaxValue(0);
    window.ValueInc();
    window.ValueInc();
    EXPECT_LE(window.Value(), window.Maximum());
    EXPECT_GT(window.Maximum(), 0);
    window.setMaxValue(3);
    window.ValueInc();
    // Two steps were counted before, so a new maximum starts the count from zero.
    EXPECT_EQ(window.Value(), 1);
    EXPECT_EQ(window.Maximum(), 3);
    window.setStatus(QStringLiteral("načtení rozměrů prostor ..."));
    window.setStatus(QStringLiteral("načtení předepsaných záloh ..."));
    // A new status is added below the earlier ones and doesn't replace them.
    EXPECT_EQ(window.Lines(), (QStringList{QStringLiteral("načtení rozměrů prostor ..."),
                                           QStringLiteral("načtení předepsaných záloh ...")}));
}

// The count and the bar are checked apart: Value() counts each step, while the bar is compared at
// the moments when it has to agree, at a new line and at the end.
TEST(frmVyuctovaniCreateTest, TheBarShowsEveryStepByItsEndAndAtEachLine)
{
    frmVyuctovaniCreate window;
    const auto* bar = window.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    window.setMaxValue(500);
    for (int i = 0; i < 200; ++i)
        window.ValueInc();
    EXPECT_EQ(window.Value(), 200);
    // A new line brings the bar up to date, whatever it showed during the steps before.
    window.setStatus(QStringLiteral("načtení stavů měřidel ..."));
    EXPECT_EQ(bar->value(), 200);
    for (int i = 0; i < 400; ++i)
        window.ValueInc();
    // 200 + 400 would be 600; the count stops at the maximum of 500.
    EXPECT_EQ(window.Value(), 500);
    // No line is written after these steps, so reaching the maximum must by itself bring the bar
    // to its end.
    EXPECT_EQ(bar->value(), 500);
    window.setMaxValue(2);
    // A new maximum begins the next stage with an empty bar, although the last one ended full.
    EXPECT_EQ(bar->value(), 0);
}
