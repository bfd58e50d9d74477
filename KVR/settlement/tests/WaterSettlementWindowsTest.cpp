// The hot-water window and the window of a settlement by meters on a copy of the sample agenda,
// driven as a clerk does: opened from the list, values typed and their results shown, computed,
// saved, reopened and printed; a locked settlement; a save that fails keeps the window.
#include "KVR/settlement/frmVyuctovaniMeridla.h"
#include "KVR/settlement/frmVyuctovaniTUV.h"
#include "KVR/settlement/tests/SettlementWindowsFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "platform/core/vb/VbFormat.h"

#include "KVR/windowparts/cRevizeKalendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {

using settlementwindowstest::SettlementWindows;
using settlementwindowstest::VyuctovaniType;

// Typed and left, as the clerk moves on to the next box.
void VodaZadej(ucTextBox* box, const QString& text)
{
    // The text goes in first and AfterUpdate is raised by hand after it, so whatever listens to
    // the signal reads the new text and a test can check the derived boxes on the next line.
    VyuctovaniType(box, text);
    emit box->AfterUpdate();
}

// Gives an empty string where the grid holds no item, so a missing cell fails a comparison with
// expected text instead of crashing the test.
QString VodaCell(const QTableWidget* grid, int row, int column)
{
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Expected amounts go through the named VB format, so a Currency from the engine can be compared
// with the text of a grid cell.
QString VodaStandard(vb::Currency value)
{
    return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard"));
}

// Every cell of the grid: text, alignment and the unit's order.
QStringList VodaRadky(const QTableWidget* grid)
{
    // One string per grid row, the closing total row included, so two grids compare with a single
    // EXPECT_EQ and a failure prints the rows that differ.
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            // A cell with text 5,00, alignment 130 and order 2 becomes 5,00/130/2; with no order
            // stored the last part stays empty. A position without an item is written as a dash,
            // which keeps it apart from an item with empty text.
            cells << (item ? QStringLiteral("%1/%2/%3").arg(item->text()).arg(item->textAlignment()).arg(item->data(Qt::UserRole).toString())
                           : QStringLiteral("-"));
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// Adds to the shared window fixture the two helpers that need the water windows: the comparison of
// new and stored rows, and the building caption expected in a title.
class WaterSettlementWindows : public SettlementWindows {
protected:
    // A new settlement of the kind and method, stored as built: its rows as the new window
    // showed them and as the stored one shows them opened again.
    template <class Window>
    std::pair<QStringList, QStringList> RadkyNoveAUlozene(const QString& kind, const QString& method)
    {
        frmVyuctovani* list = openList();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns a pair.
        EXPECT_TRUE(list);
        QStringList nove;
        int id = 0;
        create<Window>(list, kind, method, [&](Window* okno) {
            // The rows are read before SAVE, so they show what the window displayed straight after
            // building, not something a save may have refreshed.
            nove = VodaRadky(okno->fgPrehled());
            okno->ToolButton(QStringLiteral("SAVE"))->trigger();
            // The ID is read after SAVE because a new settlement has ID 0 until it is stored.
            id = okno->Vyuctovani()->ID();
        });
        QStringList ulozene;
        // The list was filled before this settlement existed, so it is queried again before the
        // new ID is opened from it.
        list->RequeryData(QString());
        open<Window>(list, id, [&](Window* okno) { ulozene = VodaRadky(okno->fgPrehled()); });
        // Both lists are filled inside the callbacks. If a window did not open, its list stays
        // empty and two empty lists would compare equal, so callers check the size as well.
        return {nove, ulozene};
    }

    // Reads the caption of the settlement's building from the database, independent of the window
    // whose title is checked against it.
    QString building(int id) const
    {
        return scalar(QStringLiteral("SELECT Pasporty.Caption FROM Vyuctovani INNER JOIN Pasporty ON Vyuctovani.Pasport = "
                                     "Pasporty.ID WHERE Vyuctovani.ID=%1")
                          .arg(id))
            .toString();
    }
};

} // namespace

// Works in two rounds on one settlement: the first types, computes, saves and prints, the second
// opens the stored row again and tries a computation without costs.
TEST_F(WaterSettlementWindows, AHotWaterSettlementShowsItsValuesComputesSavesReopensAndPrints)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(16, false);
    ASSERT_GT(id, 0);
    open<frmVyuctovaniTUV>(list, id, [&](frmVyuctovaniTUV* okno) {
        cVyuctovaniItem* h = okno->Vyuctovani();
        // Filling the boxes on opening must not count as an edit, otherwise closing an untouched
        // window would ask about saving.
        EXPECT_FALSE(okno->ValuesChanged());
        EXPECT_TRUE(okno->windowTitle().startsWith(QStringLiteral("Vyúčtování TUV: ")));
        EXPECT_TRUE(okno->windowTitle().endsWith(building(id))) << okno->windowTitle().toStdString();
        EXPECT_EQ(okno->txtMetoda()->Text(), QStringLiteral("teplá voda dle Vyhl. 372/2001 Sb."));
        QTableWidget* grid = okno->fgPrehled();
        // Item rows take grid rows 0 to n - 1 and the total stands in row n, which is why the grid
        // has n + 1 rows.
        const int n = h->Polozky()->Count();
        ASSERT_GT(n, 1);
        EXPECT_EQ(grid->rowCount(), n + 1);
        EXPECT_EQ(VodaCell(grid, n, 1), QStringLiteral("Součet za položky"));
        EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), QStringLiteral("Základní složka"));
        // The up-downs stand where their boxes do.
        EXPECT_EQ(okno->udZakladni_slozka_teplo()->value(), int(std::lround(h->Zakladni_slozka_teplo())));
        EXPECT_EQ(okno->udSpotrebni_slozka_teplo()->value(), int(std::lround(h->Spotrebni_slozka_teplo())));

        // Quantity and price are typed with tab 1 in front, the share with tab 0 in front, so the
        // tab is switched before each group.
        okno->tsVyuctovani()->setCurrentIndex(1);
        VodaZadej(okno->Pole(QStringLiteral("Mnozstvi_teplo")), QStringLiteral("120"));
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_cena_teplo")), QStringLiteral("300"));
        okno->tsVyuctovani()->setCurrentIndex(0);
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_slozka_teplo")), QStringLiteral("30"));
        EXPECT_TRUE(okno->ValuesChanged());
        // 120 × 300 gives costs of 36000; a base share of 30 percent is 10800 and the remaining 70
        // percent is 25200. The thousands separator in the box is a no-break space, so an ordinary
        // space in the expected text would not match.
        EXPECT_EQ(okno->Pole(QStringLiteral("Naklady_teplo"))->Text(), QStringLiteral("36\u00A0000,00"));
        EXPECT_EQ(h->Zakladni_slozka(), vb::Currency::fromUnits(10800));
        EXPECT_EQ(h->Spotrebni_slozka(), vb::Currency::fromUnits(25200));
        // 25 typed into the base share shows 75 in the other box and its up-down.
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_slozka_teplo")), QStringLiteral("25"));
        EXPECT_EQ(okno->Pole(QStringLiteral("Spotrebni_slozka_teplo"))->Text(), QStringLiteral("75"));
        EXPECT_EQ(okno->udSpotrebni_slozka_teplo()->value(), 75);
        EXPECT_EQ(okno->udZakladni_slozka_teplo()->value(), 25);
        // The engine follows the box at once, without CALC: 25 percent of 36000 is 9000.
        EXPECT_EQ(h->Zakladni_slozka(), vb::Currency::fromUnits(9000));
        // The up-down of the consumption share steps it back to 70 / 30.
        okno->udSpotrebni_slozka_teplo()->setValue(70);
        // The spin box stood at 75, so setting 70 is a real change and raises its signal; setting
        // the value it already held would raise none.
        EXPECT_EQ(okno->Pole(QStringLiteral("Zakladni_slozka_teplo"))->Text(), QStringLiteral("30"));
        EXPECT_EQ(h->Naklady(), h->Naklady_teplo() + h->Naklady_voda());

        okno->ToolButton(QStringLiteral("CALC"))->trigger();
        // No message shown means the computation was not refused.
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        // The expected total is added up from the items themselves and compared with the total
        // row, so the grid is checked against the engine and not against its own cells.
        vb::Currency zakladni;
        for (const auto& held : *h->Polozky())
            zakladni += cVyuctovaniPolozky::Typed(held)->Zakladni_slozka();
        EXPECT_EQ(VodaCell(grid, n, 5), VodaStandard(zakladni));
        // The collection counts from 1 and the grid from 0, so Item(1) belongs to row 0.
        EXPECT_EQ(VodaCell(grid, 0, 5), VodaStandard(h->Polozky()->Item(1)->Zakladni_slozka()));
        okno->txtPoznamka()->setPlainText(QStringLiteral("TUV přepočteno"));
        // Saving comes before printing, since the window refuses reports while it holds unsaved
        // changes.
        okno->ToolButton(QStringLiteral("SAVE"))->trigger();
        EXPECT_FALSE(okno->ValuesChanged());
        print(okno, 0, QStringLiteral("VyuctovaniPrehled_TUV_Celkem"), 3);
        // The consumers' rows are counted before the consumers' report is printed, so that report
        // cannot be what created them.
        EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby WHERE Vyuctovani=%1").arg(id)).toInt(), 0);
        print(okno, 1, QStringLiteral("VyuctovaniPrehled_TUV_Spotrebitele"), 3);
        print(okno, 2, QStringLiteral("Vyuctovani_TUV"), 3);
    });
    // Read from the database after the window's callback has ended, so the values come from the
    // stored row and not from the window's memory.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Mnozstvi_teplo FROM Vyuctovani WHERE ID=%1").arg(id)).toDouble(), 120.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Vyuctovani WHERE ID=%1").arg(id)).toString(), QStringLiteral("TUV přepočteno"));
    open<frmVyuctovaniTUV>(list, id, [&](frmVyuctovaniTUV* okno) {
        EXPECT_FALSE(okno->ValuesChanged());
        EXPECT_EQ(okno->Pole(QStringLiteral("Naklady_teplo"))->Text(), QStringLiteral("36\u00A0000,00"));
        EXPECT_EQ(okno->Pole(QStringLiteral("Zakladni_cena_teplo"))->Text(), QStringLiteral("300,00"));
        // The stored share is the 30 reached through the up-down, not the 25 typed before it.
        EXPECT_EQ(okno->udZakladni_slozka_teplo()->value(), 30);
        // Costs of 0 compute nothing.
        okno->tsVyuctovani()->setCurrentIndex(1);
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_cena_teplo")), QStringLiteral("0"));
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_cena_voda")), QStringLiteral("0"));
        // The quantity is still 120, so here a price of 0 does bring the costs down to 0. The
        // meter window behaves differently and keeps its costs when 0 is typed as the price.
        EXPECT_EQ(okno->Vyuctovani()->Naklady(), vb::Currency());
        // Remembered before CALC, to show that a refused computation leaves the figures in the
        // grid alone.
        const QString pred = VodaCell(okno->fgPrehled(), 0, 8);
        okno->ToolButton(QStringLiteral("CALC"))->trigger();
        // value(0) gives an empty string when nothing was shown, so a missing message fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(shown().value(0), QStringLiteral("Musí být zadány náklady k vyúčtování !"));
        EXPECT_EQ(VodaCell(okno->fgPrehled(), 0, 8), pred);
        // The typed zeros are unsaved changes. The answer is set beforehand, so the question on
        // closing gets No and the stored settlement keeps its prices.
        kvrtest::prompt().answer(prompt::Answer::No);
    });
}

// The three figures depend on each other: quantity and price give the costs, and quantity and
// costs give the price when none is entered. The first round covers one direction, the reopened
// window the other.
TEST_F(WaterSettlementWindows, AMeterSettlementDerivesCostsOrPriceComputesSavesAndPrints)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(2, false);
    ASSERT_GT(id, 0);
    open<frmVyuctovaniMeridla>(list, id, [&](frmVyuctovaniMeridla* okno) {
        cVyuctovaniItem* h = okno->Vyuctovani();
        EXPECT_FALSE(okno->ValuesChanged());
        EXPECT_TRUE(okno->windowTitle().startsWith(QStringLiteral("Vyúčtování podle měřidel: ")));
        EXPECT_EQ(okno->txtMetoda()->Text(), QStringLiteral("podle měřidel s poměrem"));
        QTableWidget* grid = okno->fgPrehled();
        const int n = h->Polozky()->Count();
        ASSERT_GT(n, 1);
        EXPECT_EQ(grid->rowCount(), n + 1);
        EXPECT_EQ(VodaCell(grid, n, 1), QStringLiteral("Součet za položky"));
        // The total of the proportional readings has to read the same in the grid and in its box.
        EXPECT_EQ(VodaCell(grid, n, 3), okno->txtPomerove_namery()->Text());
        VodaZadej(okno->txtMnozstvi_vody(), QStringLiteral("100"));
        VodaZadej(okno->txtZakladni_cena_voda(), QStringLiteral("12,5"));
        // 100 × 12,5 gives 1250; the decimal mark typed by the clerk is a comma.
        EXPECT_EQ(okno->txtNaklady_voda()->Text(), QStringLiteral("1\u00A0250,00"));
        // A price of 0 typed over the costs leaves them.
        VodaZadej(okno->txtZakladni_cena_voda(), QStringLiteral("0"));
        EXPECT_EQ(h->Naklady_voda(), vb::Currency::fromUnits(1250));
        EXPECT_EQ(h->Naklady(), vb::Currency::fromUnits(1250));
        // The unit cost is the costs divided by the proportional readings, so with readings of 0
        // there is no quotient to compare. With readings of 50 the expected value would be 1250 /
        // 50 = 25.
        if (h->Pomerove_namery() != 0.0f) {
            EXPECT_EQ(h->Merne_naklady_voda(), vb::Currency::fromUnits(1250) / double(h->Pomerove_namery()));
        }
        okno->ToolButton(QStringLiteral("CALC"))->trigger();
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        vb::Currency p, naklady, z;
        float m = 0;
        // SumHodnoty hands back its sums through the four arguments; the costs are the one
        // compared here, with column 4 of the total row.
        h->Polozky()->SumHodnoty(p, naklady, z, m);
        EXPECT_EQ(VodaCell(grid, n, 4), VodaStandard(naklady));
        // Computing refills the grid: still n item rows and one total, with nothing appended.
        EXPECT_EQ(grid->rowCount(), n + 1);
        okno->ToolButton(QStringLiteral("SAVE"))->trigger();
        EXPECT_FALSE(okno->ValuesChanged());
        print(okno, 0, QStringLiteral("VyuctovaniPrehled_Meridla"), 3);
        print(okno, 1, QStringLiteral("VyuctovaniPrehledOsoby_Meridla"), 3);
        print(okno, 2, QStringLiteral("Vyuctovani_Meridla"), 3);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Naklady FROM Vyuctovani WHERE ID=%1").arg(id)).toDouble(), 1250.0);
    open<frmVyuctovaniMeridla>(list, id, [&](frmVyuctovaniMeridla* okno) {
        EXPECT_FALSE(okno->ValuesChanged());
        EXPECT_EQ(okno->txtNaklady_voda()->Text(), QStringLiteral("1\u00A0250,00"));
        // Without a quantity neither is derived; quantity 3 over costs 100 without a price gives it.
        VodaZadej(okno->txtMnozstvi_vody(), QStringLiteral("0"));
        // The quantity is already 0 at this point, so neither this price nor the costs typed next
        // can set off a derivation, and the price box keeps the plain 0 as typed.
        VodaZadej(okno->txtZakladni_cena_voda(), QStringLiteral("0"));
        VodaZadej(okno->txtNaklady_voda(), QStringLiteral("100"));
        EXPECT_EQ(okno->txtZakladni_cena_voda()->Text(), QStringLiteral("0"));
        VodaZadej(okno->txtMnozstvi_vody(), QStringLiteral("3"));
        // The costs stay at the typed 100 although the price shows 33,33: 100 / 3 is rounded for
        // display, and 3 × 33,33 would give back just 99,99.
        EXPECT_EQ(okno->Vyuctovani()->Naklady(), vb::Currency::fromUnits(100));
        EXPECT_EQ(okno->txtZakladni_cena_voda()->Text(), QStringLiteral("33,33"));
        // Closing asks; Cancel keeps the window, No leaves the file as it was.
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        // close() runs the question right away and takes the prepared answer, so visibility can be
        // checked on the next line.
        okno->close();
        EXPECT_TRUE(okno->isVisible());
        kvrtest::prompt().answer(prompt::Answer::No);
        okno->close();
        EXPECT_FALSE(okno->isVisible());
    });
    // The window held costs of 100 when it was closed with No; the stored row still has the 1250
    // saved in the first round.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Naklady FROM Vyuctovani WHERE ID=%1").arg(id)).toDouble(), 1250.0);
}

// Both windows get the same treatment: the editing tools are off, the fields refuse input, and a
// report still comes out even when the window is marked as changed.
TEST_F(WaterSettlementWindows, LockedHotWaterAndMeterSettlementsAreFrozenAndPrintWithoutSaving)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // The second argument picks a locked settlement here, where the other tests ask for an open
    // one.
    const int tuv = settlement(16, true);
    const int meridla = settlement(2, true);
    ASSERT_GT(tuv, 0);
    ASSERT_GT(meridla, 0);
    // Takes the common base of the two windows, so one check of title and tools serves both.
    const auto frozen = [&](cVyuctovaniOkno* okno) {
        EXPECT_TRUE(okno->windowTitle().endsWith(QStringLiteral(" (zamčeno)"))) << okno->windowTitle().toStdString();
        EXPECT_FALSE(okno->ToolButton(QStringLiteral("SAVE"))->isEnabled());
        EXPECT_FALSE(okno->ToolButton(QStringLiteral("CALC"))->isEnabled());
        EXPECT_TRUE(okno->ToolButton(QStringLiteral("PRINT"))->isEnabled());
    };
    // Taken before the window opens and compared at the end, as the mark of whether the header row
    // was written in between.
    const QString guid = scalar(QStringLiteral("SELECT RowGUID FROM Vyuctovani WHERE ID=%1").arg(tuv)).toString();
    open<frmVyuctovaniTUV>(list, tuv, [&](frmVyuctovaniTUV* okno) {
        frozen(okno);
        EXPECT_TRUE(okno->Pole(QStringLiteral("Mnozstvi_teplo"))->Locked());
        EXPECT_TRUE(okno->txtOznaceni()->Locked());
        EXPECT_FALSE(okno->udZakladni_slozka_teplo()->isEnabled());
        // Puts the window in the state in which an open settlement refuses to print; a locked one
        // has to print regardless and without saving first.
        okno->setValuesChanged(true);
        print(okno, 2, QStringLiteral("Vyuctovani_TUV"), 3);
    });
    open<frmVyuctovaniMeridla>(list, meridla, [&](frmVyuctovaniMeridla* okno) {
        frozen(okno);
        EXPECT_TRUE(okno->txtNaklady_voda()->Locked());
        // The date box is checked as disabled, while the text boxes are checked through their
        // Locked state.
        EXPECT_FALSE(okno->txtDatumZpracovani()->isEnabled());
        okno->setValuesChanged(true);
        print(okno, 2, QStringLiteral("Vyuctovani_Meridla"), 3);
    });
    // Nothing was saved: the header row is the one the closing locked.
    EXPECT_EQ(scalar(QStringLiteral("SELECT RowGUID FROM Vyuctovani WHERE ID=%1").arg(tuv)).toString(), guid);
    // No question either, although both windows were left with their changed flag set.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(WaterSettlementWindows, AFailedSaveKeepsTheWindowItsChangesAndRefusesToPrint)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    const int id = settlement(16, false);
    // Queries the table on each call, so the value before and the value after both come from the
    // database.
    const auto note = [&] { return scalar(QStringLiteral("SELECT Poznamka FROM Vyuctovani WHERE ID=%1").arg(id)).toString(); };
    const QString before = note();
    open<frmVyuctovaniTUV>(list, id, [&](frmVyuctovaniTUV* okno) {
        okno->txtPoznamka()->setPlainText(QStringLiteral("nezapsáno"));
        // Dropping a table the save needs makes it fail; the window is already loaded by then, so
        // opening is not affected. This is possible because the test works on a copy of the
        // agenda.
        ASSERT_TRUE(execute(QStringLiteral("DROP TABLE VyuctovaniPomery")));
        // Earlier messages are cleared so that what shown() holds afterwards comes from this SAVE.
        kvrtest::prompt().clear();
        okno->ToolButton(QStringLiteral("SAVE"))->trigger();
        // The changes must still count as unsaved after the failure, or the window would later
        // close without a question and lose them.
        EXPECT_TRUE(okno->ValuesChanged());
        EXPECT_FALSE(shown().isEmpty());
        kvrtest::prompt().clear();
        // Emptied first, so that an empty list after PRINT proves this attempt produced no
        // document.
        kept->documents.clear();
        okno->ToolButton(QStringLiteral("PRINT"))->trigger();
        EXPECT_TRUE(shown().contains(QStringLiteral("Nelze zobrazit sestavy, pokud nejsou uložena data !")))
            << shown().join(u'|').toStdString();
        EXPECT_TRUE(kept->documents.empty());
        kvrtest::prompt().clear();
        // Yes means save and close. The table is still gone, so the save fails again and the
        // window must stay open; No is then the way out without saving.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        okno->close();
        EXPECT_TRUE(okno->isVisible());
        kvrtest::prompt().answer(prompt::Answer::No);
        okno->close();
    });
    // The note lies in Vyuctovani, not in the dropped table, so this also shows that a failed save
    // leaves no half-written header behind.
    EXPECT_EQ(note(), before);
}

TEST_F(WaterSettlementWindows, ANewHotWaterSettlementOpensInItsWindowComputesAndIsStored)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Counted by method before and after, so the test does not depend on how many settlements the
    // sample already holds.
    const auto pocet = [&] { return scalar(QStringLiteral("SELECT Count(*) FROM Vyuctovani WHERE Metoda=16")).toInt(); };
    const int pred = pocet();
    create<frmVyuctovaniTUV>(list, QStringLiteral("Ohřev teplé vody"), QStringLiteral("teplá voda"), [&](frmVyuctovaniTUV* okno) {
        cVyuctovaniItem* h = okno->Vyuctovani();
        // 0 marks a settlement not yet stored; the check after SAVE expects a real ID in the same
        // object.
        EXPECT_EQ(h->ID(), 0);
        EXPECT_EQ(okno->txtMetoda()->Text(), QStringLiteral("teplá voda dle Vyhl. 372/2001 Sb."));
        EXPECT_EQ(okno->utxObdobi(1)->Text(), rok + QStringLiteral(" / 01"));
        // The engine's shares of a new settlement stand in both boxes and their up-downs.
        EXPECT_EQ(okno->Pole(QStringLiteral("Zakladni_slozka_teplo"))->Text(), QStringLiteral("30"));
        EXPECT_EQ(okno->udSpotrebni_slozka_teplo()->value(), 70);
        const int n = h->Polozky()->Count();
        ASSERT_GT(n, 0);
        EXPECT_EQ(okno->fgPrehled()->rowCount(), n + 1);
        okno->tsVyuctovani()->setCurrentIndex(1);
        VodaZadej(okno->Pole(QStringLiteral("Mnozstvi_teplo")), QStringLiteral("120"));
        VodaZadej(okno->Pole(QStringLiteral("Zakladni_cena_teplo")), QStringLiteral("300"));
        // The shares were not touched, so the preset 30 percent applies: 120 × 300 = 36000, of
        // which 10800 is the base part.
        EXPECT_EQ(h->Zakladni_slozka(), vb::Currency::fromUnits(10800));
        okno->ToolButton(QStringLiteral("CALC"))->trigger();
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        okno->ToolButton(QStringLiteral("SAVE"))->trigger();
        EXPECT_FALSE(okno->ValuesChanged());
        EXPECT_GT(h->ID(), 0);
    });
    // Exactly one more row: the save inserts the settlement once.
    EXPECT_EQ(pocet(), pred + 1);
    // The new row is found as the one with the highest ID.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Naklady_teplo FROM Vyuctovani WHERE ID=(SELECT Max(ID) FROM Vyuctovani)")).toDouble(),
              36000.0);
}

TEST_F(WaterSettlementWindows, NewSettlementsByMetersOfBothMethodsOpenInTheMeterWindowAndAreStored)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    // Each of a kind of its own: a kind's advances of a month are settled once.
    const struct {
        // The names are plain UTF-8 bytes with Czech letters, so they are turned into QString with
        // fromUtf8 before use.
        const char* Metoda;
        int Kod;
        const char* Sluzba;
    } cases[] = {{"podle měřidel s poměrem", 2, "Studená voda a stočné"}, {"podle měřidel přímo", 4, "Ohřev teplé vody"}};
    for (const auto& c : cases) {
        // Names the method in any failure below, since both cases run through the same lines.
        SCOPED_TRACE(c.Metoda);
        const QString metoda = QString::fromUtf8(c.Metoda);
        const auto pocet = [&] { return scalar(QStringLiteral("SELECT Count(*) FROM Vyuctovani WHERE Metoda=%1").arg(c.Kod)).toInt(); };
        const int pred = pocet();
        create<frmVyuctovaniMeridla>(list, QString::fromUtf8(c.Sluzba), metoda, [&](frmVyuctovaniMeridla* okno) {
            cVyuctovaniItem* h = okno->Vyuctovani();
            // The method is chosen by its name in the list, and the engine must end up with the
            // matching code.
            EXPECT_EQ(h->Metoda(), c.Kod);
            EXPECT_EQ(okno->txtMetoda()->Text(), metoda);
            // Not stored yet: closing it would ask.
            EXPECT_TRUE(okno->ValuesChanged());
            const int n = h->Polozky()->Count();
            ASSERT_GT(n, 0);
            EXPECT_EQ(okno->fgPrehled()->rowCount(), n + 1);
            VodaZadej(okno->txtMnozstvi_vody(), QStringLiteral("100"));
            VodaZadej(okno->txtZakladni_cena_voda(), QStringLiteral("12,5"));
            EXPECT_EQ(okno->txtNaklady_voda()->Text(), QStringLiteral("1\u00A0250,00"));
            okno->ToolButton(QStringLiteral("CALC"))->trigger();
            EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
            okno->ToolButton(QStringLiteral("SAVE"))->trigger();
            EXPECT_FALSE(okno->ValuesChanged());
        });
        EXPECT_EQ(pocet(), pred + 1);
        // Both conditions must hold for the same row: if the newest settlement had another method,
        // the query would find nothing.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Naklady FROM Vyuctovani WHERE Metoda=%1 AND ID=(SELECT Max(ID) FROM Vyuctovani)")
                             .arg(c.Kod))
                      .toDouble(),
                  1250.0);
    }
}

// Uses the real widgets with focus and key events, so the window has to be active and the right
// tab in front before anything is checked.
TEST_F(WaterSettlementWindows, TheDateBoxDropsDownItsCalendarAndEnterMovesOnFromTheRoundingListAndTheNote)
{
    frmVyuctovani* list = openList();
    ASSERT_TRUE(list);
    open<frmVyuctovaniMeridla>(list, settlement(2, false), [&](frmVyuctovaniMeridla* okno) {
        QApplication::setActiveWindow(okno);
        // The last tab is brought forward first: a widget on a hidden page reports itself as not
        // visible and cannot take the focus.
        okno->tsVyuctovani()->setCurrentIndex(okno->tsVyuctovani()->count() - 1);
        ucDateBox* datum = okno->txtDatumZpracovani();
        datum->setValue(QDate(2024, 3, 10));
        // Setting the date may itself mark a change. The flag is cleared so that the later check
        // shows it was the click in the calendar that raised it.
        okno->setValuesChanged(false);
        okno->cmdDatumZpracovani()->click();
        QCalendarWidget* kalendar = okno->MonthView1()->MonthView();
        ASSERT_TRUE(kalendar);
        EXPECT_TRUE(kalendar->isVisible());
        EXPECT_EQ(kalendar->selectedDate(), QDate(2024, 3, 10));
        // A click on a day writes it and leaves the calendar open; Enter writes and closes it.
        emit kalendar->clicked(QDate(2024, 3, 12));
        EXPECT_EQ(datum->Value().toDate(), QDate(2024, 3, 12));
        EXPECT_TRUE(kalendar->isVisible());
        EXPECT_TRUE(okno->ValuesChanged());
        // Qt emits activated for Enter or a double click on a day, and clicked for a plain mouse
        // click, so the two signals stand for the two ways of choosing.
        emit kalendar->activated(QDate(2024, 3, 14));
        EXPECT_EQ(datum->Value().toDate(), QDate(2024, 3, 14));
        EXPECT_FALSE(kalendar->isVisible());
        // F4 in the box opens it again.
        QTest::keyClick(datum->findChild<QLineEdit*>(), Qt::Key_F4);
        EXPECT_TRUE(kalendar->isVisible());
        okno->MonthView1()->Close();

        QStringList volby;
        for (int i = 0; i < okno->cboZakrouhleni()->count(); ++i)
            volby << okno->cboZakrouhleni()->itemText(i);
        EXPECT_EQ(volby, (QStringList{"celé koruny", "desetiny koruny", "haléře"}));
        // The casts give the combo box and the note one common type, which the braced list needs.
        for (QWidget* pole : {static_cast<QWidget*>(okno->cboZakrouhleni()), static_cast<QWidget*>(okno->txtPoznamka())}) {
            pole->setFocus();
            // Without this the check after Enter could pass simply because the field never had the
            // focus.
            ASSERT_EQ(okno->focusWidget(), pole);
            const QString poznamka = okno->txtPoznamka()->toPlainText();
            // A plain text edit normally takes Return as a new line, so the window has to catch
            // the key before the note does.
            QTest::keyClick(pole, Qt::Key_Return);
            EXPECT_NE(okno->focusWidget(), pole) << pole->objectName().toStdString();
            // Enter is not typed into the note.
            EXPECT_EQ(okno->txtPoznamka()->toPlainText(), poznamka);
        }
        // The date was changed and not saved, so closing asks; No leaves the settlement as it was.
        kvrtest::prompt().answer(prompt::Answer::No);
    });
}

TEST_F(WaterSettlementWindows, ANewSettlementShowsEachUnitsRowAsTheStoredOneOpenedAgain)
{
    // The rows of a new settlement are written once its engine has built it.
    const auto [tuv, tuvUlozene] = RadkyNoveAUlozene<frmVyuctovaniTUV>(QStringLiteral("Ohřev teplé vody"), QStringLiteral("teplá voda"));
    // More than two rows means at least two units besides the total, and it rules out two empty
    // lists passing as equal.
    ASSERT_GT(tuv.size(), 2);
    EXPECT_EQ(tuv, tuvUlozene);
    // A different kind of service from the first pair, so the settlement stored above does not
    // take up the advances this one needs.
    const auto [meridla, meridlaUlozene] =
        RadkyNoveAUlozene<frmVyuctovaniMeridla>(QStringLiteral("Studená voda a stočné"), QStringLiteral("podle měřidel s poměrem"));
    ASSERT_GT(meridla.size(), 2);
    // The compared strings carry alignment and the unit's order too, so a row with the right text
    // but another layout or order also fails.
    EXPECT_EQ(meridla, meridlaUlozene);
}
