// The bulk change window and its question over the main window: the checks of the entries,
// the zero question, the chosen buildings and the answers to a record ended after the date.
#include "KVR/rent/tests/RentWindowsFixture.h"
#include "KVR/shell/frmNapoveda.h"

#include "KVR/app/frmMain.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/rent/frmZmenyHodnotMsg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Starts each test with three units whose rent runs from 1 January 2025 without an end and holds
// water at 100, so the expected lists begin with "100". Answers to prompts are queued, and
// handlers for modal windows set, before the call that brings them up, because that call does not
// return until the run is over.
class RentBulkChangeWindow : public renttest::RentWindows {
protected:
    // The base SetUp comes first, since the inserts below use its database and its map of unit
    // ids.
    void SetUp() override
    {
        RentWindows::SetUp();
        // The order of the kinds matters: "02 Voda" becomes row 1 of the window's list, the row
        // that fill() selects.
        kinds("ID, Kod, Nazev, Use, IDKey", {"(1, '01', 'Nájemné', TRUE, 'G1')", "(2, '02', 'Voda', TRUE, 'G2')"});
        // Rents from 2025 of Byt 1, Prostor 2 and Garáž, each with the water at 100.
        for (const char* unit : {"Byt 1", "Prostor 2", "Garáž"})
            rent(unit, "#01/01/2025#", "NULL");
    }

    // Writes one rent record and its single water component. The dates go into the SQL as they
    // stand, so a caller passes an Access date literal or NULL. The unit's name doubles as
    // RowGUID, so a second call for the same unit would repeat it.
    void rent(const char* unit, const char* od, const char* to)
    {
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemne (Pasport, PlatiOd, PlatiDo, RowGUID) VALUES (%1, %2, %3, '%4')")
                                .arg(id[QString::fromUtf8(unit)])
                                .arg(QLatin1String(od), QLatin1String(to), QString::fromUtf8(unit))));
        // The component needs the key of the record just inserted, which is taken to be the
        // highest ID in the table.
        const int najemne = scalar("SELECT Max(ID) FROM Najemne").toInt();
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO NajemneSlozky (Najemne, Nazev, Poradi, Castka, DruhSluzby) "
                                           "VALUES (%1, 'Voda', 1, 100, 2)")
                                .arg(najemne)));
    }
    // The amounts of the water of a unit's records, oldest first.
    QStringList water(const char* unit)
    {
        QStringList out;
        // The inner join drops a record that has no component. After a removal the list is
        // therefore shorter than the number of rent records, and a test that cares must count
        // Najemne itself.
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT NajemneSlozky.Castka FROM Najemne INNER JOIN NajemneSlozky "
                                                         "ON Najemne.ID = NajemneSlozky.Najemne WHERE Najemne.Pasport = %1 "
                                                         "ORDER BY Najemne.PlatiOd")
                                              .arg(id[QString::fromUtf8(unit)]),
                                          4);
        // A null recordset gives an empty list, so a failed query shows up as a failed comparison
        // in the test.
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << rs->value(0).toString();
        return out;
    }
    // Sets the three entries without clicking, which leaves the test room to queue its answers.
    // The default date falls inside the rents from 2025, so a change splits each of them: 100
    // before it, the new amount after.
    static void fill(frmZmenyHodnot& w, const char* amount, const char* date = "01.07.2026")
    {
        w.lstSluzby()->setCurrentRow(1);
        w.txtDatum()->setText(QString::fromLatin1(date));
        w.txtCastka()->setText(QString::fromLatin1(amount));
    }
};

TEST_F(RentBulkChangeWindow, TheMenuOpensTheWindowWithItsStartingState)
{
    // Proves that the handler ran. If no window opened, the expectations inside the handler would
    // be skipped and the test would pass without checking them.
    bool seen = false;
    systemdbtest::WhenModal<frmZmenyHodnot>([&](frmZmenyHodnot* w) {
        seen = true;
        EXPECT_EQ(w->windowTitle(), "Změny hodnot");
        EXPECT_EQ(w->lstSluzby()->count(), 2);
        EXPECT_EQ(w->lstSluzby()->item(1)->text(), "02 Voda");
        EXPECT_EQ(w->lstSluzby()->currentItem(), nullptr);
        EXPECT_EQ(w->cboTypZmeny()->currentText(), "částka");
        EXPECT_EQ(w->lblCastka()->text(), "pevná částka:");
        EXPECT_FALSE(w->cboZaokrouhleni()->isEnabled());
        EXPECT_EQ(w->cboZaokrouhleni()->currentText(), "2 desetinná místa");
        EXPECT_FALSE(w->chkDomy()->isChecked());
        EXPECT_TRUE(w->chkDomy()->isEnabled());
        EXPECT_FALSE(w->cmdAktualizovat()->isEnabled());
        EXPECT_EQ(w->tvwDomy()->topLevelItemCount(), 3);
        // The menu command waits for the modal window, so the handler has to close it.
        w->cmdStorno()->click();
    });
    window->RunMenuCommand(QStringLiteral("mnuToolsZmenyPolozkyNajemneho"));
    EXPECT_TRUE(seen);
}

TEST_F(RentBulkChangeWindow, TheButtonWaitsForAKindADateAndANumber)
{
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    // Kind and date are valid here, which leaves the amount as the one thing holding the button
    // back.
    fill(w, "abc");
    EXPECT_FALSE(w.cmdAktualizovat()->isEnabled());
    w.txtCastka()->setText("1,5");
    EXPECT_TRUE(w.cmdAktualizovat()->isEnabled());
    // Well formed, but February has no such day: the date is checked against the calendar, not
    // just its pattern.
    w.txtDatum()->setText("31.02.2026");
    EXPECT_FALSE(w.cmdAktualizovat()->isEnabled());
    // The messages of the button, each with the focus on its field.
    w.txtDatum()->setText("x");
    // Called directly because a click on a disabled button does nothing. The second call still has
    // "x" as the date, yet the message is about the kind, so the kind is checked before the date.
    w.cmdAktualizovat_Click();
    w.lstSluzby()->setCurrentRow(-1);
    w.cmdAktualizovat_Click();
    w.lstSluzby()->setCurrentRow(1);
    w.txtDatum()->setText("1.7.2026");
    w.txtCastka()->setText("1,2,3");
    w.cmdAktualizovat_Click();
    EXPECT_EQ(shown(), (QStringList{"Musí být zadáno platné datum počátku platnosti nových sazeb !",
                                    "Musí být zvolen druh služby, jejíž sazba se aktualizuje !",
                                    "Musí být zadána platná částka nové sazby !"}));
    // The kind of change sets the label and the rounding list.
    w.cboTypZmeny()->setCurrentIndex(1);
    // Index 1 is the coefficient and enables the rounding list; the fixed amount at index 0 and
    // the increase at index 2 leave it disabled.
    EXPECT_EQ(w.lblCastka()->text(), "koeficient:");
    EXPECT_TRUE(w.cboZaokrouhleni()->isEnabled());
    w.cboTypZmeny()->setCurrentIndex(2);
    EXPECT_EQ(w.lblCastka()->text(), "částka navýšení:");
    EXPECT_FALSE(w.cboZaokrouhleni()->isEnabled());
}

// Takes the zero question through its three answers: Cancel returns to the window with nothing
// changed, Yes goes on to the run's own question, and No closes the window.
TEST_F(RentBulkChangeWindow, ZeroAsksForRemovalFirstAndEveryUnitChanges)
{
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    // The value decides, not the spelling: "0,00" raises the same question as "0" further down.
    fill(w, "0,00");
    kvrtest::prompt().answer(prompt::Answer::Cancel);
    w.cmdAktualizovat()->click();
    EXPECT_EQ(shown(), QStringList{"Odstranit službu z předpisu platby nájemného ?"});
    EXPECT_EQ(water("Byt 1"), QStringList{"100"});
    // 0,5 asks only the run's question; Yes changes every unit from the date.
    kvrtest::prompt().clear();
    w.txtCastka()->setText("0,5");
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w.cmdAktualizovat()->click();
    // The list must match in full, so the removal question has not been asked. The counts cover
    // four units: the three given a rent in SetUp and one more that has no water to change.
    EXPECT_EQ(shown(), (QStringList{"Aktualizovat předpisy nájemného novou hodnotou ?",
                                    "Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\nZměněno nájemné 3 jednotek.\r\n\r\n"
                                    "Jednotek bez této služby v nájemném: 1."}));
    for (const char* unit : {"Byt 1", "Prostor 2", "Garáž"})
        EXPECT_EQ(water(unit), (QStringList{"100", "0,5"})) << unit;
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(window->ProgressBar()->Visible());
    // Yes to the zero question removes the water from the date on: the newest records hold none.
    kvrtest::prompt().clear();
    // Two answers are queued because a zero amount asks twice: first about the removal, then about
    // the run.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // A month after the previous change, so each unit gets a third record beside the two it has.
    w.txtDatum()->setText("01.08.2026");
    w.txtCastka()->setText("0");
    w.cmdAktualizovat()->click();
    EXPECT_EQ(shown().first(), "Odstranit službu z předpisu platby nájemného ?");
    for (const char* unit : {"Byt 1", "Prostor 2", "Garáž"}) {
        // Three records but two amounts: the newest one exists without a water component, and the
        // join in water() passes over it.
        EXPECT_EQ(water(unit), (QStringList{"100", "0,5"})) << unit;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Najemne WHERE Pasport = %1").arg(id[QString::fromUtf8(unit)])).toInt(), 3);
    }
    // No to the zero question closes the window.
    kvrtest::prompt().answer(prompt::Answer::No);
    w.txtCastka()->setText("0");
    w.cmdAktualizovat()->click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RentBulkChangeWindow, OnlyTheUnitsOfTickedBuildingsChange)
{
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    // Ticked nodes count only while "Vybrané domy" is ticked.
    QTreeWidgetItem* dum = w.TreeController()->Node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"]));
    ASSERT_TRUE(dum);
    w.chkDomy()->setChecked(true);
    EXPECT_TRUE(w.tvwDomy()->isEnabled());
    // The ticked building holds Byt 1 and Prostor 2. Garáž lies outside it and has to keep its
    // single amount of 100.
    dum->setCheckState(0, Qt::Checked);
    fill(w, "200");
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w.cmdAktualizovat()->click();
    EXPECT_EQ(water("Byt 1"), (QStringList{"100", "200"}));
    EXPECT_EQ(water("Prostor 2"), (QStringList{"100", "200"}));
    EXPECT_EQ(water("Garáž"), QStringList{"100"});
}

// Unfolded buildings widen the tree to their names; what stands right of it moves along.
TEST_F(RentBulkChangeWindow, UnfoldedBuildingsWidenTheTreeAndMoveWhatStandsRightOfIt)
{
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    w.chkDomy()->setChecked(true);
    QTreeWidget* tree = w.tvwDomy();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        // In a Qt tree view the asterisk key unfolds the current item with everything below it, so
        // each top-level node is made current first.
        QTest::keyClick(tree, Qt::Key_Asterisk);
    }
    // Lets the pending layout events run; the widths and positions below would otherwise be read
    // before the tree has grown.
    QApplication::processEvents();
    // Each cut text is reported with the width it needs and the width it has. The failure does not
    // end the test, so one run lists them all.
    for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*tree))
        ADD_FAILURE() << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
    EXPECT_GT(w.lstSluzby()->x(), tree->geometry().right());
    // Moving right must not push the button beyond the window's edge.
    EXPECT_LE(w.cmdStorno()->geometry().right(), w.width());
}

TEST_F(RentBulkChangeWindow, TheQuestionOnAnEndedRecordDecidesEachUnit)
{
    // An end on 31 December 2026 lies after the date 01.07.2026 that fill() enters, and this is
    // what raises the question for a record.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemne SET PlatiDo = #12/31/2026#")));
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    fill(w, "150");
    // The first unit: Nápověda shows the window's page and does not answer, the frame stops the run.
    systemdbtest::WhenModal<frmZmenyHodnotMsg>([](frmZmenyHodnotMsg* q) {
        EXPECT_EQ(q->lblPopis(0)->text(), "Chybné období");
        EXPECT_TRUE(q->lblPopis(1)->text().startsWith("Platnost aktualizovaného předpisu"));
        // Help must leave the question open, hence the check that it is still visible before the
        // frame is closed.
        q->cmdNapoveda()->click();
        EXPECT_TRUE(q->isVisible());
        ASSERT_TRUE(frmNapoveda::Okno());
        EXPECT_EQ(frmNapoveda::Okno()->Stranka(), QStringLiteral("zmeny-hodnot.html"));
        q->close();
    });
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w.cmdAktualizovat()->click();
    EXPECT_TRUE(shown().contains("Zpracování bylo přerušeno !"));
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
    // The stop came at the first unit, so no unit has a changed amount.
    EXPECT_EQ(water("Byt 1") + water("Prostor 2") + water("Garáž"), (QStringList{"100", "100", "100"}));
    // Again: "Opravit vše" on the first corrects all three without a further question.
    int questions = 0;
    systemdbtest::WhenModal<frmZmenyHodnotMsg>([&](frmZmenyHodnotMsg* q) {
        ++questions;
        q->cmdOpravitVse()->click();
    });
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w.cmdAktualizovat()->click();
    EXPECT_EQ(questions, 1);
    // One amount for each unit: 150 has taken the place of 100. The open-ended rents in the other
    // tests end up with two amounts, the old and the new.
    EXPECT_EQ(water("Byt 1") + water("Prostor 2") + water("Garáž"), (QStringList{"150", "150", "150"}));
}

TEST(RentBulkChangeQuestion, EachButtonAnswersItsCode)
{
    // Pairs each button's getter with the code Ask() returns for it: 1 corrects this record, 6 all
    // of them, 7 leaves the record alone, 2 stops the run.
    const std::pair<QPushButton* (frmZmenyHodnotMsg::*)() const, int> buttons[] = {
        {&frmZmenyHodnotMsg::cmdOpravit, 1}, {&frmZmenyHodnotMsg::cmdOpravitVse, 6},
        {&frmZmenyHodnotMsg::cmdNeopravovat, 7}, {&frmZmenyHodnotMsg::cmdPrerusit, 2}};
    for (const auto& [button, code] : buttons) {
        systemdbtest::WhenModal<frmZmenyHodnotMsg>([button](frmZmenyHodnotMsg* q) { (q->*button)()->click(); });
        EXPECT_EQ(frmZmenyHodnotMsg::Ask(nullptr), code);
    }
    // Escape counts as stopping the run and gives the same 2 as cmdPrerusit.
    systemdbtest::WhenModal<frmZmenyHodnotMsg>([](frmZmenyHodnotMsg* q) { QTest::keyClick(q, Qt::Key_Escape); });
    EXPECT_EQ(frmZmenyHodnotMsg::Ask(nullptr), 2);
}

} // namespace

// The value within sense for its kind: no third place in an amount, no coefficient below 0, and a
// fixed amount below 0 only after the clerk confirms it.
TEST_F(RentBulkChangeWindow, TheValueIsCheckedForItsKindAndANegativeAmountIsConfirmed)
{
    frmZmenyHodnot w(*window, *agenda);
    w.show();
    // The kind of change is still the fixed amount, so the third decimal place is what gets it
    // refused.
    fill(w, "0,005");
    w.cmdAktualizovat()->click();
    w.cboTypZmeny()->setCurrentIndex(1);
    // Two decimal places are within the limit, which leaves the sign as the reason for the
    // refusal.
    w.txtCastka()->setText("-1,05");
    w.cmdAktualizovat()->click();
    // Has to hold before at(0) and at(1) are read, since QList does not allow an index beyond its
    // end.
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().at(0).contains(QStringLiteral("dvě desetinná místa")));
    EXPECT_EQ(shown().at(1), QStringLiteral("Koeficient nesmí být záporný !"));
    EXPECT_EQ(water("Byt 1"), QStringList{"100"});
    // −190: No leaves every rent as it was.
    kvrtest::prompt().clear();
    w.cboTypZmeny()->setCurrentIndex(0);
    w.txtCastka()->setText("-190");
    kvrtest::prompt().answer(prompt::Answer::No);
    w.cmdAktualizovat()->click();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(QStringLiteral("je záporná")));
    EXPECT_EQ(water("Byt 1"), QStringList{"100"});
    // Unlike No to the zero question, No here keeps the window open for another amount.
    EXPECT_TRUE(w.isVisible());
}
