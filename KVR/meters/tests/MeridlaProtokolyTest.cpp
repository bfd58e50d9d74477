// The reading protocols as a clerk meets them: the menu opens their window, the wizard makes a
// batch for a building (asked about every building when none is ticked, with or without empty
// protocols, skipping a building whose batch exists), the editor takes the values typed with
// its warning, a meter for a missing type and a change of persons, the batch is deleted with or
// without its readings, and the reading sheets fill their report table and print.
#include "KVR/app/frmMain.h"
#include "KVR/meters/MeridlaProtokolyTexty.h"
#include "KVR/meters/cMeridlaOdectyItem.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/meters/frmMeridlaProtokoly.h"
#include "KVR/meters/frmMeridlaProtokolyDlg.h"
#include "KVR/meters/frmMeridlaProtokolyDlgDatum.h"
#include "KVR/meters/frmMeridlaProtokolyDlgOsoby.h"
#include "KVR/meters/frmMeridlaProtokolyNew.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;
using Col = frmMeridlaProtokolyDlg;

// Fixture for the tests that need a window and a database. Each test gets a fresh object, so
// SetUp's data is all there is: one unit with a live meter, one with just a removed meter, one
// with none. Most expected counts below follow from these three units, so a meter or unit added
// here shifts them; a test that needs more adds its own rows.
class MeridlaProtokoly : public PasportTree {
protected:
    // The base SetUp comes first, since the rows below need its database and its map of unit IDs.
    // The windows are registered before a test opens one through the menu.
    void SetUp() override
    {
        PasportTree::SetUp();
        modMeridla::RegisterWindows();
        registered << "frmMeridla" << "frmMeridlaVDome" << "frmMeridlaKVymene" << "frmOdectyMeridel" << "frmMeridlaProtokoly";
        // Byt 1: a cold-water meter read 10 at the last reading, a hot-water one removed before
        // the period read; Prostor 2: only a meter removed; Byt 3: no meter at all.
        studena = meter("Byt 1", 1, "Kuchyně", "2000-01-01", nullptr, "SV-1");
        meter("Byt 1", 2, "Koupelna stará", "2000-01-01", "2002-12-30", "TV-0");
        meter("Prostor 2", 1, "Odstraněný", "2000-01-01", "2002-12-30", "X");
        // Two readings, so the tests can tell which one the wizard takes as the previous value:
        // the later one, 10 of 2003-12-20, is expected in Predchozi, not 4. They also set the base
        // for the counts in the deletion test, where a batch adds a third.
        reading(studena, "2003-01-10", 4);
        reading(studena, "2003-12-20", 10);
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PocetObyvatel (RowGUID, Pasport, PlatiOd, PocetObyvatel, OsobyVytah) "
                                           "VALUES ('P1', %1, #2000/01/01#, 2, 0)").arg(id["Byt 1"])));
    }

    // Inserts one meter and gives back its ID, read as the highest one in the table, which holds
    // as long as nothing else inserts meters in between. A null demontaz stores NULL, a meter
    // still in place. The check is an EXPECT because gtest's ASSERT macros cannot stand in a
    // function that returns a value.
    int meter(const char* passport, int urceni, const char* popis, const char* montaz, const char* demontaz,
              const char* cislo)
    {
        const auto date = [](const char* iso) {
            return iso ? QVariant(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate)) : QVariant();
        };
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO Meridla (RowGUID, Pasport, Urceni, Popis, Montaz, Demontaz, "
                                               "VyrobniCislo, RokOvereni, MetodaOdectu, Koeficient_UF) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, 2002, 1, 1)"),
                                {QUuid::createUuid().toString(QUuid::Id128), id[QString::fromUtf8(passport)], urceni,
                                 QString::fromUtf8(popis), date(montaz), date(demontaz), QString::fromUtf8(cislo)}));
        return scalar(QStringLiteral("SELECT Max(ID) FROM Meridla")).toInt();
    }
    // Stores a reading as if taken outside any batch: Protokol is not among the columns, so the
    // tests can pick out a batch's own readings with "Protokol Is Not Null". PrvniHodnota is False
    // for both readings SetUp makes.
    void reading(int meridlo, const char* odecet, double hodnota)
    {
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (RowGUID, Meridlo, Odecet, Hodnota, PrvniHodnota) "
                                               "VALUES (?, ?, ?, ?, False)"),
                                {QUuid::createUuid().toString(QUuid::Id128), meridlo,
                                 QDate::fromString(QString::fromLatin1(odecet), Qt::ISODate), hodnota}));
    }
    // Goes through the menu as the clerk does and takes the child window that is active
    // afterwards. The result is null when another kind of window is active, so callers check it
    // before use. A second call while the window is open does not make another one.
    frmMeridlaProtokoly* open()
    {
        window->RunMenuCommand(QStringLiteral("mnuMeridlaOdecty"));
        return qobject_cast<frmMeridlaProtokoly*>(window->ActiveChild());
    }
    // Searches all levels for the exact caption and takes the first hit, or null when there is
    // none. It sees only items that are already in the tree.
    static QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& caption)
    {
        const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The wizard for "Dům Lipová 1" read on 31.12.2003: the year 2003.
    void createBatch(frmMeridlaProtokoly* w, bool prazdne)
    {
        // The handler is set up before the action is triggered, because the dialog runs inside
        // trigger(), which returns only once the dialog is closed. What a test checks after the
        // trigger is therefore the finished state.
        WhenModal<frmMeridlaProtokolyNew>([prazdne](frmMeridlaProtokolyNew* wizard) {
            wizard->chkPrazdne()->setChecked(prazdne);
            wizard->txtDatum()->setText(QStringLiteral("31.12.2003"));
            // Setting text from code does not leave the field, so its validation is called by
            // hand. It proposes periods from the date; the two lines after it then set 200301 to
            // 200312 explicitly, so the batch's period does not depend on the proposal.
            wizard->txtDatum_Validate();
            wizard->utxObdobiOd()->setObdobi(QStringLiteral("200301"));
            wizard->utxObdobiDo()->setObdobi(QStringLiteral("200312"));
            QTreeWidgetItem* dum = findNode(wizard->tvDomy(), QStringLiteral("Dům Lipová 1"));
            ASSERT_TRUE(dum);
            dum->setCheckState(0, Qt::Checked);
            wizard->cmdCreate()->click();
        });
        w->Button(QStringLiteral("WIZARD"))->trigger();
    }
    // Clicks the middle of the row with a real mouse event, so the list reacts as it does to the
    // clerk. visualItemRect gives viewport coordinates, hence the click on the viewport and not on
    // the list itself. The row must exist, as topLevelItem gives null past the end.
    static void clickRow(QTreeWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
    // Chooses the building and its first batch.
    static void chooseBatch(frmMeridlaProtokoly* w)
    {
        // The building comes first, since the list of batches shows those of the chosen building.
        // Both clicks take row 0, so a test with more than one batch has to find its row itself.
        clickRow(w->lvDomy(), 0);
        clickRow(w->lvObdobi(), 0);
    }
    // Texts of one column from top to bottom. A cell without an item gives an empty string, so the
    // result has one entry for each row and comparing it with a list also checks the number of
    // rows.
    static QStringList column(const QTableWidget* grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        return out;
    }
    // Types into a cell of the editor and leaves it, as the clerk does.
    static void typeCell(frmMeridlaProtokolyDlg* dlg, int row, int c, const QString& text)
    {
        QTableWidget* grid = dlg->fgPrehled();
        // The keys go to the current cell, so it is set first. Moving away is what makes the
        // editor take or refuse the text. The target is another column of the same row: the note,
        // or the unit when the note itself was typed into, so the current cell really changes.
        // After a refusal the editor moves the current cell back, which the tests check.
        grid->setCurrentCell(row, c);
        QTest::keyClicks(grid, text);
        grid->setCurrentCell(row, Col::colPoznamka == c ? Col::colJednotka : Col::colPoznamka);
    }

    // The chooser of the sheets answered with the item of that text.
    static void chooseSheets(const QString& text)
    {
        // This only prepares the answer; the caller triggers PREVIEW or PRINT afterwards. Exactly
        // one item must carry the text, so a caption missing from the chooser or found there twice
        // fails here and not later at the report.
        WhenModal<frmReportSelect>([text](frmReportSelect* chooser) {
            const auto items = chooser->tvwReport()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1);
            chooser->tvwReport()->setCurrentItem(items[0]);
            QTest::mouseClick(chooser->tvwReport()->viewport(), Qt::LeftButton, {},
                              chooser->tvwReport()->visualItemRect(items[0]).center());
            chooser->cmdCreate()->click();
        });
    }

    // ID of the cold-water meter in Byt 1, the one meter that is in place and has readings. Filled
    // in SetUp and used by the tests to find its rows in MeridlaHodnoty.
    int studena = 0;
};

// With no batch stored there is nothing to edit or delete, so just the wizard is enabled. The
// second menu command must bring back the same window, hence the count of children and not only a
// check that one is active.
TEST_F(MeridlaProtokoly, TheMenuOpensTheWindowWithEmptyLists)
{
    kvrtest::prompt().clear();
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Odečtové protokoly"));
    EXPECT_EQ(w->lvDomy()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->Button(QStringLiteral("EDIT"))->isEnabled());
    EXPECT_FALSE(w->Button(QStringLiteral("DELETE"))->isEnabled());
    EXPECT_TRUE(w->Button(QStringLiteral("WIZARD"))->isEnabled());
    window->RunMenuCommand(QStringLiteral("mnuMeridlaOdecty"));
    EXPECT_EQ(window->findChildren<frmMeridlaProtokoly*>().size(), 1) << "one instance";
}

// One wizard is taken through its refusals in turn: no date, a reversed period, then the question
// about all buildings. Each step clears the recorded prompts or leaves a known number of them,
// since the checks go by position in that list.
TEST_F(MeridlaProtokoly, TheWizardAsksWhenNothingIsTickedAndProposesThePeriods)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyNew>([](frmMeridlaProtokolyNew* wizard) {
        EXPECT_TRUE(wizard->chkPrazdne()->isChecked());
        wizard->cmdCreate()->click();
        EXPECT_EQ(kvrtest::prompt().texts().value(0), QStringLiteral("Musí být zadáno datum předpokládaného odečtu!"));
        kvrtest::prompt().clear();
        // A reading in mid-January covers the past year.
        wizard->txtDatum()->setText(QStringLiteral("15.1.2027"));
        wizard->txtDatum_Validate();
        // 15 January 2027 still closes December 2026, so the proposal is the twelve months that
        // end there: 202601 to 202612.
        EXPECT_EQ(wizard->utxObdobiOd()->Obdobi(), QStringLiteral("202601"));
        EXPECT_EQ(wizard->utxObdobiDo()->Obdobi(), QStringLiteral("202612"));
        // A later date does not change the periods again.
        wizard->txtDatum()->setText(QStringLiteral("31.3.2027"));
        wizard->txtDatum_Validate();
        EXPECT_EQ(wizard->utxObdobiDo()->Obdobi(), QStringLiteral("202612"));
        // A period that starts after its end is refused before anything is asked.
        wizard->utxObdobiOd()->setObdobi(QStringLiteral("202612"));
        wizard->utxObdobiDo()->setObdobi(QStringLiteral("202611"));
        wizard->cmdCreate()->click();
        // The comparison is with the whole list, so it also proves the order of the checks: no
        // house is ticked here, and the question about all buildings would be a second entry if it
        // came before the refusal.
        EXPECT_EQ(kvrtest::prompt().texts(),
                  QStringList{"Začátek zúčtovacího období nesmí být pozdější než jeho konec!"});
        EXPECT_TRUE(wizard->isVisible());
        // Puts a valid period back, so that the next clicks get past the period check and reach
        // the question.
        wizard->utxObdobiOd()->setObdobi(QStringLiteral("202601"));
        wizard->utxObdobiDo()->setObdobi(QStringLiteral("202612"));
        kvrtest::prompt().clear();
        // Answers are used up in the order they are queued, one for each click on Create below.
        // They have to be there before the click, because the prompt is answered inside it.
        kvrtest::prompt().answer(prompt::Answer::Cancel);
        kvrtest::prompt().answer(prompt::Answer::No);
        wizard->cmdCreate()->click();   // Cancel: stays open
        EXPECT_TRUE(wizard->isVisible());
        wizard->cmdCreate()->click();   // No: closes without creating
        EXPECT_FALSE(wizard->isVisible());
        // CloseStyle() tells the caller how the dialog ended: 1 after the work was done, 2 when it
        // was left without it. The editor further down follows the same values.
        EXPECT_EQ(wizard->CloseStyle(), 2);
    });
    w->Button(QStringLiteral("WIZARD"))->trigger();
    // Both clicks put the same question, so it was recorded twice; index 1 is the one answered
    // with No.
    EXPECT_EQ(kvrtest::prompt().texts().value(1),
              QStringLiteral("Není označen žádný dům. Vytvořit odečtové protokoly pro všechny domy?"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 0);

    // Yes: every building gets its batch.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmMeridlaProtokolyNew>([](frmMeridlaProtokolyNew* wizard) {
        // Only the date is given this time, and the periods come from its proposal. "Without empty
        // protocols" is not chosen either: the box starts ticked, which is why Byt 3 is counted
        // below.
        wizard->txtDatum()->setText(QStringLiteral("15.1.2004"));
        wizard->txtDatum_Validate();
        wizard->cmdCreate()->click();
        EXPECT_EQ(wizard->CloseStyle(), 1);
    });
    w->Button(QStringLiteral("WIZARD"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 2) << "Byt 1 and the empty Byt 3";
    // All buildings were asked for, yet the list holds just the one that got protocols; a building
    // without any does not appear.
    ASSERT_EQ(w->lvDomy()->topLevelItemCount(), 1);
    EXPECT_EQ(w->lvDomy()->topLevelItem(0)->text(0), QStringLiteral("Dům Lipová 1"));
}

// The first run leaves empty protocols out, the second asks for them. The second would have
// something to add, namely Byt 3, so the unchanged count shows that a building with a batch for
// the period is skipped as a whole and not unit by unit.
TEST_F(MeridlaProtokoly, EmptyProtocolsOnAndOffAndASecondRunIsSkipped)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, false);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 1)
        << "only Byt 1: Prostor 2's meter was removed before the period, Byt 3 has none";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pasport FROM MeridlaProtokoly")).toInt(), id["Byt 1"]);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ObdobiOd & '-' & ObdobiDo FROM MeridlaProtokoly")).toString(),
              QStringLiteral("200301-200312"));
    // The batch has one reading row, so no further condition is needed. Its previous value 10 is
    // the reading of 2003-12-20, and the 2 persons below come from the row P1 that SetUp stored.
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT Predchozi FROM MeridlaHodnoty WHERE Protokol Is Not Null")).toFloat(), 10);
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT Osoby_pocatek FROM MeridlaProtokoly")).toFloat(), 2);

    // The highlighted house shows its batches at once, without a click.
    w->lvDomy()->setCurrentItem(nullptr);
    w->lvObdobi()->clear();
    w->lvDomy()->setCurrentItem(w->lvDomy()->topLevelItem(0));
    EXPECT_EQ(w->lvObdobi()->topLevelItemCount(), 1);

    // The same building and periods again: skipped and named, nothing doubled.
    kvrtest::prompt().clear();
    createBatch(w, true);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 1);
    ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("Dům Lipová 1")));
    clickRow(w->lvDomy(), 0);
    ASSERT_EQ(w->lvObdobi()->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = w->lvObdobi()->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("31.12.2003"));
    EXPECT_EQ(row->text(1), QStringLiteral("2003 / 01"));
    EXPECT_EQ(row->text(2), QStringLiteral("2003 / 12"));
    EXPECT_EQ(row->text(3), QStringLiteral("1"));
    // Choosing the building is not enough for editing. The button comes on only after the click on
    // a batch.
    EXPECT_FALSE(w->Button(QStringLiteral("EDIT"))->isEnabled());
    clickRow(w->lvObdobi(), 0);
    EXPECT_TRUE(w->Button(QStringLiteral("EDIT"))->isEnabled());
}

// A group with only some of its houses ticked shows partly ticked; a click that ticks it ticks
// them all; none ticked, it is not ticked; the houses show no arrow to unfold. The wizard says how
// many protocols it made.
TEST_F(MeridlaProtokoly, TheWizardShowsAGroupPartlyTickedAndSaysHowManyItMade)
{
    // Gives Blok Jih a second house, since a group with one house could be ticked or not ticked
    // but not partly. The row is stored before the wizard opens, so that its tree includes it.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType, Poradi) "
                                           "VALUES ('Dům Jižní 7', 3, ?, 1, 2)"),
                            {id["Blok Jih"]}));
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    // The states are gathered inside the dialog and compared after it closes, as one list in the
    // order of the steps.
    QList<Qt::CheckState> skupina;
    Qt::CheckState druhy = Qt::Unchecked;
    WhenModal<frmMeridlaProtokolyNew>([&](frmMeridlaProtokolyNew* wizard) {
        QTreeWidgetItem* blok = findNode(wizard->tvDomy(), QStringLiteral("Blok Jih"));
        ASSERT_TRUE(blok);
        // The group is unfolded before its houses are looked up, because findNode finds only what
        // is already in the tree.
        blok->setExpanded(true);
        QTreeWidgetItem* pet = findNode(wizard->tvDomy(), QStringLiteral("Dům Jižní 5"));
        QTreeWidgetItem* sedm = findNode(wizard->tvDomy(), QStringLiteral("Dům Jižní 7"));
        ASSERT_TRUE(pet && sedm);
        // A house, the last level the wizard shows, has no arrow to unfold, ticked or not; the
        // group keeps its own.
        EXPECT_EQ(pet->childCount(), 0);
        pet->setCheckState(0, Qt::Checked);
        EXPECT_EQ(pet->childCount(), 0);
        EXPECT_GT(blok->childCount(), 0);
        // The sequence is: one house of two, partly; both, ticked; one again, partly; none, not
        // ticked. The last entry comes from ticking the group itself while only the first house is
        // ticked, which must tick the second too; its state is kept separately in druhy.
        skupina << blok->checkState(0);
        sedm->setCheckState(0, Qt::Checked);
        skupina << blok->checkState(0);
        sedm->setCheckState(0, Qt::Unchecked);
        skupina << blok->checkState(0);
        pet->setCheckState(0, Qt::Unchecked);
        skupina << blok->checkState(0);
        pet->setCheckState(0, Qt::Checked);
        blok->setCheckState(0, Qt::Checked);   // what a click on the partly ticked box does
        skupina << blok->checkState(0);
        druhy = sedm->checkState(0);
        // Leaves without creating anything, so the run below starts with no protocols and its
        // numbers are its own.
        wizard->reject();
    });
    w->Button(QStringLiteral("WIZARD"))->trigger();
    EXPECT_EQ(skupina, (QList<Qt::CheckState>{Qt::PartiallyChecked, Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked,
                                              Qt::Checked}));
    EXPECT_EQ(druhy, Qt::Checked);

    kvrtest::prompt().clear();
    createBatch(w, true);
    // One protocol a building, with its units.
    const int made = scalar(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID IN (SELECT Pasport_objekt FROM MeridlaProtokoly)")).toInt();
    const int units = scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt();
    ASSERT_GT(made, 0);
    // The two numbers must differ, or the check of the message could not notice them being
    // swapped.
    ASSERT_GT(units, made);
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Počet vytvořených odečtových protokolů: %1 (%2 jednotky).").arg(made).arg(units)});
}

// A long walk through one open editor, where later steps build on earlier ones. Row 0 is the real
// meter with a previous value of 10, and rows 1 to 3 are placeholders. Steps that change row 0 put
// 10 and 12,5 back, because the checks after them count on the difference 2,5 and the database
// check at the end on 12.5.
TEST_F(MeridlaProtokoly, TheEditorTakesReadingsWarnsAndMakesAMissingMeter)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, true);
    chooseBatch(w);
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Odečtový protokol - Dům Lipová 1"));
        EXPECT_EQ(dlg->utxObdobiOd()->Obdobi(), QStringLiteral("200301"));
        QTableWidget* grid = dlg->fgPrehled();
        // Byt 1: its cold-water reading and a placeholder for hot water; Byt 3: two placeholders.
        EXPECT_EQ(column(grid, Col::colTyp), (QStringList{"SV", "TUV", "SV", "TUV"}));
        EXPECT_EQ(column(grid, Col::colPopis), (QStringList{"Kuchyně", "! doplnit !", "! doplnit !", "! doplnit !"}));
        EXPECT_EQ(column(grid, Col::colPredchozi).first(), QStringLiteral("10,0"));
        EXPECT_EQ(column(grid, Col::colRozdil).first(), QString()) << "not read yet: no difference";
        EXPECT_EQ(column(grid, Col::colOsoby).first(), QStringLiteral("2,0"));
        // The sign of RowData tells the two kinds of row apart: positive for a row with a meter,
        // negative for a placeholder. It turns positive once a meter is made for the row, which is
        // checked further down.
        EXPECT_GT(dlg->RowData(0), 0);
        EXPECT_LT(dlg->RowData(1), 0);
        // Columns that belong to the unit are merged over its two rows.
        EXPECT_EQ(grid->rowSpan(0, Col::colPoradi), 2);
        EXPECT_EQ(grid->rowSpan(0, Col::colOsoby), 2);
        EXPECT_EQ(grid->rowSpan(2, Col::colPodlazi), 2) << "the same floor of the next unit merges only within its protocol";

        // A reading typed is written as the program writes numbers once the cell is left.
        typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12.50"));
        // The point is accepted as a decimal separator and the text is rewritten with a comma and
        // without the spare zero. The difference follows at once: 12,5 less 10 is 2,5.
        EXPECT_EQ(grid->item(0, Col::colOdecet)->text(), QStringLiteral("12,5"));
        EXPECT_EQ(grid->item(0, Col::colRozdil)->text(), QStringLiteral("2,5"));
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
        typeCell(dlg, 0, Col::colPredchozi, QStringLiteral("9"));
        EXPECT_EQ(grid->item(0, Col::colPredchozi)->text(), QStringLiteral("9,0"));
        // The previous value can be typed over too, and the difference is worked out again: 12,5
        // less 9 is 3,5. The next line puts 10 back for the steps that follow.
        EXPECT_EQ(grid->item(0, Col::colRozdil)->text(), QStringLiteral("3,5"));
        typeCell(dlg, 0, Col::colPredchozi, QStringLiteral("10"));
        // A letter in a reading is refused when the cell is left: said, the cell current again
        // with what was typed, nothing taken.
        for (const int c : {int(Col::colOdecet), int(Col::colPredchozi)}) {
            SCOPED_TRACE(c);
            kvrtest::prompt().clear();
            typeCell(dlg, 0, c, QStringLiteral("35a0"));
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadána platná číselná hodnota !"});
            EXPECT_EQ(grid->item(0, c)->text(), QStringLiteral("35a0"));
            EXPECT_EQ(grid->currentRow(), 0);
            EXPECT_EQ(grid->currentColumn(), c);
            // The difference still comes from the last accepted values, 12,5 and 10; the refused
            // text has no part in it.
            EXPECT_EQ(grid->item(0, Col::colRozdil)->text(), QStringLiteral("2,5"));
            // Saving with it still there is refused too; the refused text is replaced by what is
            // typed next, also after Ctrl+A.
            kvrtest::prompt().clear();
            dlg->cmdSave()->click();
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadána platná číselná hodnota !"});
            EXPECT_TRUE(dlg->isVisible());
            kvrtest::prompt().clear();
            // The two rounds differ on purpose: the reading is typed straight over the refused
            // text, the previous value after Ctrl+A. Both must end with the new text alone and not
            // with the new text joined to "35a0".
            if (c == Col::colPredchozi)
                QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
            typeCell(dlg, 0, c, c == Col::colOdecet ? QStringLiteral("12,5") : QStringLiteral("10"));
            EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
            EXPECT_EQ(grid->item(0, c)->text(), c == Col::colOdecet ? QStringLiteral("12,5") : QStringLiteral("10,0"));
        }
        // Backspace takes the whole refused text; Delete empties the cell.
        for (const int key : {int(Qt::Key_Backspace), int(Qt::Key_Delete)}) {
            kvrtest::prompt().clear();
            typeCell(dlg, 0, Col::colOdecet, QStringLiteral("1b"));
            ASSERT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadána platná číselná hodnota !"});
            QTest::keyClick(grid, Qt::Key(key));
            EXPECT_EQ(grid->item(0, Col::colOdecet)->text(), QString()) << key;
            typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12,5"));
            EXPECT_EQ(grid->item(0, Col::colOdecet)->text(), QStringLiteral("12,5"));
        }
        // The same value again warns.
        kvrtest::prompt().clear();
        typeCell(dlg, 0, Col::colOdecet, QStringLiteral("10"));
        EXPECT_EQ(grid->item(0, Col::colOdecet)->text(), QStringLiteral("10,0"));
        // An equal reading is enough for the message: 10 typed against a previous 10. It only
        // warns, since the value was taken and written as 10,0 all the same.
        EXPECT_EQ(kvrtest::prompt().texts(),
                  QStringList{"UPOZORNĚNÍ! Odečtená hodnota je nižší, než poslední odečet !"});
        typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12,5"));
        typeCell(dlg, 0, Col::colPoznamka, QStringLiteral("ok"));

        // The placeholder row: the card for a new hot-water meter, then its first reading.
        WhenModal<frmMeridlaDlg>([](frmMeridlaDlg* card) {
            card->txtPopis()->setText(QStringLiteral("Koupelna"));
            card->txtVyrobniCislo()->setText(QStringLiteral("TV-9"));
            card->txtDatum(0)->setText(QStringLiteral("1.1.2004"));
            card->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        typeCell(dlg, 1, Col::colOdecet, QStringLiteral("3"));
        EXPECT_GT(dlg->RowData(1), 0);
        EXPECT_EQ(grid->item(1, Col::colPopis)->text(), QStringLiteral("Koupelna"));
        // A new meter has no previous reading, so the difference is the whole value: 3 less 0.
        EXPECT_EQ(grid->item(1, Col::colRozdil)->text(), QStringLiteral("3,0"));
        // A cancelled card stores nothing and keeps the placeholder.
        WhenModal<frmMeridlaDlg>([](frmMeridlaDlg* card) { card->reject(); });
        typeCell(dlg, 2, Col::colOdecet, QStringLiteral("1"));
        EXPECT_LT(dlg->RowData(2), 0);

        // Context menus: none on column 0; persons, meter and date elsewhere.
        EXPECT_EQ(dlg->KontextoveMenu(Col::colPoradi), nullptr);
        EXPECT_EQ(dlg->KontextoveMenu(Col::colOsoby)->objectName(), QStringLiteral("mnuOsoby"));
        EXPECT_EQ(dlg->KontextoveMenu(Col::colVyrobniCislo)->objectName(), QStringLiteral("mnuMeridlo"));
        EXPECT_EQ(dlg->KontextoveMenu(Col::colOdecet)->objectName(), QStringLiteral("mnuDatum"));

        // Enter in the last cell goes back to the first row.
        grid->setCurrentCell(grid->rowCount() - 1, Col::colPoznamka);
        // The jump lands in the unit column and not in column 0, which holds the order and is also
        // left out of the copy below.
        QTest::keyClick(grid, Qt::Key_Return);
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), int(Col::colJednotka));
        // Ctrl+C on a range copies the whole grid without column 0.
        grid->setRangeSelected(QTableWidgetSelectionRange(0, 1, 1, 3), true);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Jednotka\tPodlaží\tOsoby")));
        // The four rows make six pieces: the heading, the rows, and one more, as split() gives
        // when the text ends with a line break.
        EXPECT_EQ(lines.size(), grid->rowCount() + 2);

        dlg->cmdSave()->click();
        EXPECT_EQ(dlg->CloseStyle(), 1);
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    // Read from the database after the dialog is gone, so these checks cover what was saved and
    // not what the grid showed.
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT Hodnota FROM MeridlaHodnoty WHERE Meridlo=%1 AND Protokol Is Not Null")
                               .arg(studena))
                        .toFloat(),
                    12.5f);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM MeridlaHodnoty WHERE Meridlo=%1 AND Protokol Is Not Null")
                         .arg(studena))
                  .toString(),
              QStringLiteral("ok"));
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT h.Hodnota FROM MeridlaHodnoty h INNER JOIN Meridla m ON h.Meridlo = m.ID "
                                          "WHERE m.Popis='Koupelna' AND h.Protokol Is Not Null"))
                        .toFloat(),
                    3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla WHERE Pasport=%1").arg(id["Byt 3"])).toInt(), 0);
}

// Runs the period check on saving in three ways: reversed, free, and taken by another batch of the
// same building. A refusal leaves the dialog open with CloseStyle() still 2, so the same dialog
// can go on to a valid period.
TEST_F(MeridlaProtokoly, TheEditorStoresAnotherPeriodAndRefusesAReversedOrTakenOne)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, false);
    chooseBatch(w);
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        dlg->utxObdobiOd()->setObdobi(QStringLiteral("200412"));
        dlg->utxObdobiDo()->setObdobi(QStringLiteral("200411"));
        dlg->cmdSave()->click();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Začátek zúčtovacího období nesmí být pozdější než jeho konec!"});
        EXPECT_EQ(dlg->CloseStyle(), 2);
        EXPECT_EQ(dlg->utxObdobiOd()->Obdobi(), QStringLiteral("200412")) << "what was typed stays";
        dlg->utxObdobiOd()->setObdobi(QStringLiteral("200401"));
        dlg->utxObdobiDo()->setObdobi(QStringLiteral("200412"));
        dlg->cmdSave()->click();
        EXPECT_EQ(dlg->CloseStyle(), 1);
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ObdobiOd & '-' & ObdobiDo FROM MeridlaProtokoly")).toString(),
              QStringLiteral("200401-200412"));
    // The period of the readings moves together with the protocol's, while OdecetObdobi stays at
    // 200312, as it comes from the day of the reading.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ObdobiOd & '-' & ObdobiDo & '-' & OdecetObdobi FROM MeridlaHodnoty "
                                    "WHERE Protokol Is Not Null"))
                  .toString(),
              QStringLiteral("200401-200412-200312"))
        << "the readings of 31.12.2003 close December 2003 whatever period the protocol settles";
    ASSERT_EQ(w->lvObdobi()->topLevelItemCount(), 1);
    EXPECT_EQ(w->lvObdobi()->topLevelItem(0)->text(1), QStringLiteral("2004 / 01"));
    EXPECT_EQ(w->lvObdobi()->topLevelItem(0)->text(2), QStringLiteral("2004 / 12"));

    // A new batch of 2003 cannot take the period another batch of the building has.
    createBatch(w, false);
    clickRow(w->lvDomy(), 0);
    ASSERT_EQ(w->lvObdobi()->topLevelItemCount(), 2);
    // The test does not rely on the order of the two batches in the list; it finds the row of 2003
    // by its text.
    const int radek = w->lvObdobi()->topLevelItem(0)->text(1) == QStringLiteral("2003 / 01") ? 0 : 1;
    clickRow(w->lvObdobi(), radek);
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        EXPECT_EQ(dlg->utxObdobiOd()->Obdobi(), QStringLiteral("200301"));
        dlg->utxObdobiOd()->setObdobi(QStringLiteral("200401"));
        dlg->utxObdobiDo()->setObdobi(QStringLiteral("200412"));
        dlg->cmdSave()->click();
        EXPECT_EQ(kvrtest::prompt().texts(),
                  QStringList{"Pro tento dům již odečtové protokoly zvoleného zúčtovacího období existují!"});
        EXPECT_EQ(dlg->CloseStyle(), 2);
        // The refused period is still an unsaved change, so closing asks. The answer No drops it,
        // and the last check finds the batch with 200301 as before.
        kvrtest::prompt().answer(prompt::Answer::No);
        dlg->cmdClose()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly WHERE ObdobiOd='200301'")).toInt(), 1);
}

// Readings typed and not saved: closing asks, Storno stays, Ne drops them, so the batch opens
// again as stored; Escape asks too and Ano stores them.
TEST_F(MeridlaProtokoly, ClosingWithTypedReadingsAsksAndTheBatchReopensAsStored)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, false);
    chooseBatch(w);
    // Reads the one reading the batch made for the cold-water meter; the two from SetUp have no
    // protocol and do not match. Used after each closing to see what was really stored.
    const QString stored =
        QStringLiteral("SELECT Hodnota FROM MeridlaHodnoty WHERE Meridlo=%1 AND Protokol Is Not Null").arg(studena);
    // Looks at the last prompt shown, with its text and its buttons, because Storno is possible
    // only with three of them. The test for an empty list comes first, since back() must not be
    // called on one.
    const auto asked = [] {
        const auto& shown = kvrtest::prompt().shown();
        return !shown.empty() && shown.back().text == QStringLiteral("Uložit změny?")
            && shown.back().buttons == prompt::Buttons::YesNoCancel;
    };
    // The ways out that must behave alike: the button, the window's close box and Escape pressed
    // in the grid. Another one can be added as a further row, and the loop takes it through the
    // same steps.
    const struct {
        const char* how;
        std::function<void(frmMeridlaProtokolyDlg*)> close;
    } closings[] = {
        {"Zavřít", [](frmMeridlaProtokolyDlg* dlg) { dlg->cmdClose()->click(); }},
        {"the close box", [](frmMeridlaProtokolyDlg* dlg) { dlg->close(); }},
        {"Escape", [](frmMeridlaProtokolyDlg* dlg) { QTest::keyClick(dlg->fgPrehled(), Qt::Key_Escape); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.how);
        kvrtest::prompt().clear();
        WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
            // Each round also checks the one before it: had No stored anything, the cell would
            // open with 12,5 and not 0,0. An unread meter holds 0 and shows no difference.
            EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colOdecet)->text(), QStringLiteral("0,0")) << "what is stored";
            EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colRozdil)->text(), QString());
            typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12,5"));
            kvrtest::prompt().answer(prompt::Answer::Cancel);
            c.close(dlg);
            EXPECT_TRUE(asked());
            EXPECT_TRUE(dlg->isVisible()) << "Storno stays";
            // The second attempt in the same dialog: after Storno the change is still unsaved, so
            // the question comes again and needs its own answer.
            kvrtest::prompt().answer(prompt::Answer::No);
            c.close(dlg);
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(dlg->CloseStyle(), 2);
        });
        w->Button(QStringLiteral("EDIT"))->trigger();
        EXPECT_FLOAT_EQ(scalar(stored).toFloat(), 0);
    }

    // Nothing typed: nothing asked.
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyDlg>([](frmMeridlaProtokolyDlg* dlg) { dlg->cmdClose()->click(); });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());

    // Ano stores what was typed, and the batch opens with it.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12,5"));
        QTest::keyClick(dlg->fgPrehled(), Qt::Key_Escape);
        EXPECT_TRUE(asked());
        EXPECT_EQ(dlg->CloseStyle(), 1);
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_FLOAT_EQ(scalar(stored).toFloat(), 12.5f);
    // The batch is opened once more to show that the stored value comes back into the grid and the
    // difference is worked out from it: 12,5 less 10.
    WhenModal<frmMeridlaProtokolyDlg>([](frmMeridlaProtokolyDlg* dlg) {
        EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colOdecet)->text(), QStringLiteral("12,5"));
        EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colRozdil)->text(), QStringLiteral("2,5"));
        dlg->cmdClose()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
}

// Follows one change of persons through its whole life: entered, saved, shown on reopening,
// removed. The starting record P1 has 2 persons and no end, and must be in that state again at the
// end.
TEST_F(MeridlaProtokoly, AChangeOfPersonsIsSavedAndRemoved)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, false);
    chooseBatch(w);
    // The menu command takes no row, so the cell in the persons column is made current first. The
    // handler for the persons dialog must be set before the command, which opens it.
    const auto changePersons = [](frmMeridlaProtokolyDlg* dlg, const std::function<void(frmMeridlaProtokolyDlgOsoby*)>& act) {
        dlg->fgPrehled()->setCurrentCell(0, Col::colOsoby);
        WhenModal<frmMeridlaProtokolyDlgOsoby>(act);
        dlg->mnuOsobyShow_Click();
    };
    kvrtest::prompt().clear();
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        changePersons(dlg, [](frmMeridlaProtokolyDlgOsoby* osoby) {
            EXPECT_EQ(osoby->txtOsoby_pocatek()->Text(), QStringLiteral("2,0"));
            osoby->txtOsoby_zmena_stav()->setText(QStringLiteral("3"));
            osoby->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            EXPECT_TRUE(osoby->isVisible()) << "the first try only moves to the period";
            osoby->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            // The message is the first one recorded although OK was clicked twice: the first click
            // without a period says nothing and only the second is refused aloud.
            EXPECT_EQ(kvrtest::prompt().texts().value(0),
                      QStringLiteral("Musí být uvedeno platné období, od kterého je změna počtu osob platná!"));
            osoby->utxObdobi()->setObdobi(QStringLiteral("200503"));
            osoby->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        QTableWidgetItem* cell = dlg->fgPrehled()->item(0, Col::colOsoby);
        EXPECT_EQ(cell->text(), QStringLiteral("3,0"));
        EXPECT_TRUE(cell->font().bold());
        dlg->fgPrehled()->setCurrentCell(0, Col::colPoznamka);
        EXPECT_EQ(cell->foreground().color(), QColor(255, 0, 0)) << "stays red when left";
        dlg->cmdSave()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    const QString unit = QString::number(id["Byt 1"]);
    // The change is stored as a second record beside P1. Period 200503 makes it valid from 1 March
    // 2005, so P1 is ended the day before, on 28 February 2005.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PocetObyvatel WHERE Pasport=") + unit).toInt(), 2);
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT PocetObyvatel FROM PocetObyvatel WHERE Protokol Is Not Null")).toFloat(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlatiOd FROM PocetObyvatel WHERE Protokol Is Not Null")).toDate(), QDate(2005, 3, 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlatiDo FROM PocetObyvatel WHERE RowGUID='P1'")).toDate(), QDate(2005, 2, 28));

    // Removed: equal counts and Yes clear it; saving deletes the record and reopens the one it ended.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        // On reopening, a change already stored is shown with an "x" after the new count; in the
        // session that entered it the cell read "3,0".
        EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colOsoby)->text(), QStringLiteral("3,0x"));
        changePersons(dlg, [](frmMeridlaProtokolyDlgOsoby* osoby) {
            osoby->txtOsoby_zmena_stav()->setText(QStringLiteral("2"));
            osoby->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        EXPECT_EQ(dlg->fgPrehled()->item(0, Col::colOsoby)->text(), QStringLiteral("2,0"));
        dlg->cmdSave()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PocetObyvatel WHERE Pasport=") + unit).toInt(), 1);
    // With the later record gone, the end date it had given P1 must go too, or the unit would have
    // no valid count from March 2005.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PlatiDo FROM PocetObyvatel WHERE RowGUID='P1'")).isNull());
}

// The date is changed through the current row only. Empty protocols are made as well so that there
// is a second unit, Byt 3, whose protocol must keep its date.
TEST_F(MeridlaProtokoly, AnotherReadingDateForOneProtocol)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, true);
    chooseBatch(w);
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        dlg->fgPrehled()->setCurrentCell(0, Col::colOdecet);
        WhenModal<frmMeridlaProtokolyDlgDatum>([](frmMeridlaProtokolyDlgDatum* datum) {
            EXPECT_EQ(datum->txtDatum()->Text(), QStringLiteral("31.12.2003"));
            datum->txtDatum()->setText(QStringLiteral("20.1.2004"));
            datum->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        // Opens the date dialog for the protocol of the current cell, hence the cell and the
        // handler set beforehand. The new date reaches the database with the save that follows.
        dlg->ZmenitDatumOdectu();
        dlg->cmdSave()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    // One protocol on each date: Byt 1 moved to 20 January 2004, Byt 3 still on 31 December 2003.
    // The reading follows its protocol, which the last check shows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly WHERE DatumOdectu=#2004/01/20#")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly WHERE DatumOdectu=#2003/12/31#")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Odecet FROM MeridlaHodnoty WHERE Protokol Is Not Null")).toDate(), QDate(2004, 1, 20));
}

// Deleting asks up to two questions: whether to delete the batch, then whether its readings go
// too. No to the first ends it there, so one answer is queued for the first run and two for each
// of the others.
TEST_F(MeridlaProtokoly, DeletingKeepsOrDropsTheReadings)
{
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, true);
    chooseBatch(w);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    w->Button(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 2) << "No keeps everything";
    EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Odečtové protokoly"));

    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::No);
    w->Button(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), 0);
    // Three rows are the two readings from SetUp and the one the batch made, which lost its link
    // to the protocol but was not deleted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE Meridlo=%1").arg(studena)).toInt(), 3)
        << "the reading stays, without its protocol";
    EXPECT_EQ(w->lvDomy()->topLevelItemCount(), 0) << "the building's last batch went";
    EXPECT_FALSE(w->Button(QStringLiteral("DELETE"))->isEnabled());

    // Deleting the batch freed its period, so the wizard can make it again for the same building
    // and year.
    createBatch(w, true);
    chooseBatch(w);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->Button(QStringLiteral("DELETE"))->trigger();
    // Before this deletion the meter had four readings: two from SetUp, one kept from the first
    // batch and one from the second. Yes to both questions removes just the last, which leaves
    // three.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE Meridlo=%1").arg(studena)).toInt(), 3)
        << "the batch's own reading went with it";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty WHERE Protokol Is Not Null")).toInt(), 0);
}

// Needs no window or database, as the statement is built from the item's fields alone. The first
// item shows what unset fields become, the second how each type is written.
TEST(MeridlaOdectyItem, TheInsertStatementQuotesItsValues)
{
    cMeridlaOdectyItem blank;
    // Only two fields are set. Empty texts and dates that were not given are written as NULL,
    // while unset numbers become 0 and the flag FALSE.
    blank.Protokol = 57;
    blank.Urceni = 1;
    EXPECT_EQ(blank.CreateInsertSQL(),
              QStringLiteral("INSERT INTO MeridlaOdecty (Protokol, Urceni, Popis, Montaz, Demontaz, VyrobniCislo, RokOvereni, "
                             "Predchozi, Hodnota, Nezjisteno) VALUES (57, 1, NULL, NULL, NULL, NULL, 0, 0, 0, FALSE);"));
    cMeridlaOdectyItem line;
    line.Protokol = 3;
    line.Urceni = 2;
    line.Popis = QStringLiteral("Pan O'Brien");
    line.Montaz = QDate(2002, 3, 15);
    line.Demontaz = QDate(2003, 9, 30);
    line.VyrobniCislo = QStringLiteral("A-1");
    line.RokOvereni = 2005;
    line.Predchozi = 10;
    line.Hodnota = 12.5f;
    line.Nezjisteno = true;
    // Only the part after "VALUES " is compared, since the column list was checked above. The
    // apostrophe is doubled so that it does not end the text, dates are written month first
    // between # signs (15 March 2002 is #03/15/2002#), and 12.5 has a decimal point, because a
    // comma would split it into two values.
    EXPECT_EQ(line.CreateInsertSQL().section(QStringLiteral("VALUES "), 1),
              QStringLiteral("(3, 2, 'Pan O''Brien', #03/15/2002#, #09/30/2003#, 'A-1', 2005, 10, 12.5, TRUE);"));
}

TEST(MeridlaProtokolyTexty, OnePeriodIsProposedForAReadingDateAndAReversedOneIsTold)
{
    using namespace MeridlaProtokolyTexty;
    // The editor's and the wizard's period both end with the month the reading closes.
    const struct {
        QDate datum;
        const char* obdobi;
    } navrhy[] = {
        {QDate(2026, 12, 31), "202601-202612"},
        {QDate(2027, 1, 15), "202601-202612"},
        {QDate(2027, 1, 16), "202602-202701"},
        {QDate(2026, 1, 15), "202501-202512"},
        {QDate(2004, 3, 31), "200304-200403"},
    };
    const auto text = [](const QPair<QString, QString>& obdobi) { return obdobi.first + u'-' + obdobi.second; };
    for (const auto& n : navrhy) {
        // Both functions are held to the same table, so the wizard and the editor cannot come to
        // propose different periods for one date.
        EXPECT_EQ(text(ObdobiNavrh(n.datum)), QString::fromLatin1(n.obdobi)) << n.obdobi;
        EXPECT_EQ(text(ObdobiNovychProtokolu(n.datum)), QString::fromLatin1(n.obdobi)) << n.obdobi;
    }
    EXPECT_TRUE(ObdobiObracene(QStringLiteral("202612"), QStringLiteral("202611")));
    EXPECT_TRUE(ObdobiObracene(QStringLiteral("202701"), QStringLiteral("202612")));
    EXPECT_FALSE(ObdobiObracene(QStringLiteral("202512"), QStringLiteral("202601")));
    // A period that starts and ends in the same month is not reversed; only a start later than the
    // end is.
    EXPECT_FALSE(ObdobiObracene(QStringLiteral("202612"), QStringLiteral("202612")));
    EXPECT_FLOAT_EQ(CisloBunky(QStringLiteral("12,5")), 12.5f);
    EXPECT_FLOAT_EQ(CisloBunky(QStringLiteral("12.5")), 12.5f);
    // Text that is no number gives 0 and no error here. The editor's refusal of such text is
    // tested on its own above.
    EXPECT_FLOAT_EQ(CisloBunky(QStringLiteral("abc")), 0);
    EXPECT_EQ(Cislo(3), QStringLiteral("3,0"));
}

TEST_F(MeridlaProtokoly, TheSheetsFillTheirTableAndPrint)
{
    // Removed on the reading day: read then, and the sheet says so (one removed before the day
    // is on no new protocol).
    meter("Byt 1", 1, "Chodba", "2001-01-01", "2003-12-31", "SV-2");
    meter("Byt 1", 1, "Sklep", "2001-01-01", "2003-09-30", "SV-3");
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    createBatch(w, true);
    chooseBatch(w);
    for (const char* name : {"NazevKVR", "Ulice", "Mesto", "ICO", "PSC", "Telefon"})
        agenda->DataProperties()->setValue(QString::fromLatin1(name), QStringLiteral("Správa %1").arg(QLatin1String(name)));
    // Catches the finished reports instead of letting them reach a preview or a printer, and keeps
    // how each was to be shown. It is installed only around the trigger and taken out again with
    // nullptr.
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    kvrtest::prompt().clear();
    chooseSheets(QStringLiteral("Tisk aktuálního protokolu"));
    w->Button(QStringLiteral("PREVIEW"))->trigger();
    ReportOutput::install(nullptr);

    cDAODBServices& sestavy = agenda->Sestavy().SestavyDB();
    // The sheet is fed from a table of its own in the reports database. Reading it in the order of
    // ID gives the lines as they were written.
    auto rs = sestavy.OpenRecordset(QStringLiteral("SELECT Protokol, Urceni, Popis, Predchozi FROM MeridlaOdecty ORDER BY ID"));
    ASSERT_TRUE(rs);
    QStringList lines;
    for (; !rs->isEOF(); rs->MoveNext())
        lines << QStringLiteral("%1 %2 %3").arg(rs->value(1).toInt()).arg(rs->value(2).toString()).arg(rs->value(3).toDouble());
    // Each unit has three lines for each kind of water, so two units make twelve. A blank line has
    // no description, which leaves two spaces between the kind and the 0. Chodba has 0 because no
    // reading of it was stored before.
    EXPECT_EQ(lines, (QStringList{"1 Kuchyně 10", "1 Chodba 0", "1  0", "2  0", "2  0", "2  0", "1  0", "1  0", "1  0",
                                  "2  0", "2  0", "2  0"}))
        << "Byt 1: two cold-water lines padded to three, three blank hot-water lines; Byt 3 all blank";
    ASSERT_EQ(kept->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(kept->views.front(), Zobrazeni::Nahled);
    const reports::ReportDocument& report = kept->documents.front();
    EXPECT_EQ(report.Pages.size(), 2) << "a sheet a protocol";
    QStringList texts;
    for (const auto& page : report.Pages)
        for (const auto& item : page.items)
            texts << item.text;
    const QString all = texts.join(u'\n');
    for (const char* expected : {"Dům Lipová 1", "Byt 1", "1. patro", "Kuchyně", "SV-1", "31.12.2003", "01/2003"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    // Texts are joined with spaces and non-breaking spaces turned into plain ones, so the caption
    // is found however the page sets it.
    EXPECT_TRUE(texts.join(u' ').replace(QChar(0xA0), u' ').contains(QStringLiteral("Chodba (odebráno 31.12.2003)")))
        << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Sklep"))) << "removed before the protocol's day";
    // Each sheet: the captions whole, and who read and who was there sign under the meters.
    for (int page = 0; page < report.pageCount(); ++page) {
        const QStringList onPage = report.texts(page);
        EXPECT_TRUE(onPage.contains(QStringLiteral("Nezjištěno"))) << onPage.join(u'|').toStdString();
        // Name and signature must be in one and the same text item; the two words somewhere on the
        // page would not do.
        const auto signs = [&](const QString& who) {
            return std::any_of(onPage.begin(), onPage.end(), [&](const QString& t) { return t.startsWith(who) && t.contains(QStringLiteral("Podpis:")); });
        };
        EXPECT_TRUE(signs(QStringLiteral("Odečet provedl:"))) << page;
        EXPECT_TRUE(signs(QStringLiteral("Uživatel jednotky:"))) << page;
    }
    const QString pdf = kvrtest::path(QStringLiteral("MeridlaProtokoly.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    // A rough check that a document with content was written, not a test of how it looks.
    EXPECT_GT(QFile(pdf).size(), 1000);

    // Every batch: the chooser offers it always; the table holds the same lines here.
    kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    chooseSheets(QStringLiteral("Hromadný tisk protokolů naposled přidaných"));
    w->Button(QStringLiteral("PRINT"))->trigger();
    ReportOutput::install(nullptr);
    ASSERT_EQ(kept->documents.size(), 1U);
    EXPECT_EQ(kept->views.front(), Zobrazeni::Tisk);
}

// On a data file that can only be read: no batch is made or removed, and a batch opens for
// reading, told first, its cells taking nothing typed and "Uložit" off.
TEST_F(MeridlaProtokoly, OnAFileThatCanOnlyBeReadABatchIsShownForReadingOnly)
{
    // The batch has to be made while the file can still be written. After reopening, the window is
    // opened anew and the first pointer is not used again.
    frmMeridlaProtokoly* made = open();
    ASSERT_TRUE(made);
    createBatch(made, true);
    const int batches = scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt();
    ASSERT_GT(batches, 0);
    // Gives back the message the program is expected to show on a refusal, so the checks below
    // compare with it and do not repeat its text.
    const QString readOnly = reopenReadOnly();
    frmMeridlaProtokoly* w = open();
    ASSERT_TRUE(w);
    chooseBatch(w);
    for (const char* refused : {"WIZARD", "DELETE"}) {
        SCOPED_TRACE(refused);
        kvrtest::prompt().clear();
        // A Yes stands ready, so a question asked by mistake would be confirmed and not stop the
        // action. The exact list with one message shows that none was asked, and the count of
        // batches at the end shows that nothing was deleted.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { w->Button(QString::fromLatin1(refused))->trigger(); },
                                                [](QWidget* d) { return qobject_cast<frmMeridlaProtokolyNew*>(d) != nullptr; }));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    }
    kvrtest::prompt().clear();
    QStringList toldBefore;
    // The checks inside the handler run only if the editor opens. Without this flag the test would
    // pass over them in silence when it does not.
    bool shown = false;
    WhenModal<frmMeridlaProtokolyDlg>([&](frmMeridlaProtokolyDlg* dlg) {
        shown = true;
        // Taken as the first thing in the dialog, so it holds what was said before the editor
        // appeared and not what later steps might add.
        toldBefore = kvrtest::prompt().texts();
        EXPECT_TRUE(dlg->windowTitle().endsWith(QString::fromUtf8(" – jen pro čtení"))) << dlg->windowTitle().toStdString();
        EXPECT_FALSE(dlg->cmdSave()->isEnabled());
        QTableWidget* grid = dlg->fgPrehled();
        // The cell is compared with its own earlier text, not with a fixed value, as only the lack
        // of change matters. The persons column, which has a menu on a writable file, gives none
        // here.
        const QString before = grid->item(0, Col::colOdecet) ? grid->item(0, Col::colOdecet)->text() : QString();
        typeCell(dlg, 0, Col::colOdecet, QStringLiteral("12,5"));
        EXPECT_EQ(grid->item(0, Col::colOdecet) ? grid->item(0, Col::colOdecet)->text() : QString(), before);
        EXPECT_EQ(dlg->KontextoveMenu(Col::colOsoby), nullptr);
        dlg->cmdClose()->click();
    });
    w->Button(QStringLiteral("EDIT"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(toldBefore, QStringList{readOnly});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM MeridlaProtokoly")).toInt(), batches);
}

} // namespace

} // namespace pasporttest
