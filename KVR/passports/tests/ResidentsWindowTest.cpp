// The residents of a flat on the tree's data file, opened as the card opens them: a record with
// its further persons stored together, Storno reading the rows back, the lift copied from the
// residents; the further-persons dialog's search; the co-residents window and its dialog.
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmPocetObyvatel.h"
#include "KVR/passports/frmPocetObyvatelDalsi.h"
#include "KVR/passports/frmPocetObyvatelDlg.h"
#include "KVR/passports/frmSpolubydlici.h"
#include "KVR/passports/frmSpolubydliciDlg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/modNapoveda.h"
#include "KVR/testsupport/HelpKeys.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/guid/modGUID.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// Copies the row's column texts into a list, so one comparison covers the whole row. The loop
// condition tests the row before its column count, so a null row gives an empty list and shows up
// as a failed comparison, not a crash.
QStringList ResidentsRow(const QTreeWidgetItem* row)
{
    QStringList out;
    for (int i = 0; row && i < row->columnCount(); ++i)
        out << row->text(i);
    return out;
}

// Sends a real mouse click to the middle of the row's rectangle, so the list's own click and
// selection handling runs. The row has to exist and be laid out, which means that its tab page
// must be the current one.
void ResidentsClick(QTreeWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

// Finds the button by its object name, which must match exactly because the result is used without
// a test. The click runs the handlers before it returns; a disabled button ignores it.
void ResidentsPress(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Picks a kind in the further-persons dialog by the beginning of its code, sets the count, OK.
void PickKind(frmPocetObyvatelDalsi* d, const char* typed, const char* osob)
{
    // Setting the text by code moves no focus, so the check that otherwise runs on leaving the box
    // is called by hand in the next step. It must come before OK, because it turns a beginning
    // such as "02" into the chosen entry "02 Ohřev teplé vody".
    d->cboUrceni()->setEditText(QString::fromUtf8(typed));
    EXPECT_TRUE(d->cboUrceni_Validate());
    d->txtPocetOsob()->setText(QString::fromUtf8(osob));
    ResidentsPress(d, "cmdOK");
}

} // namespace

// Starts each test with no residents, no co-residents and four known kinds of service. The window
// and the test share one residents' collection, so a test can compare the list, the collection and
// the file after each action.
class Residents : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        registered << "frmPocetObyvatel";
        byt = id["Byt 1"];
        // The tests compare whole lists and exact counts, so rows that came with the data file
        // have to go first.
        ASSERT_TRUE(execute("DELETE FROM PocetObyvatel"));
        ASSERT_TRUE(execute("DELETE FROM Spolubydlici"));
        ASSERT_TRUE(execute("DELETE FROM DruhySluzeb"));
        // In the codes' order: the unused "04" comes before "045", which would match "04" too.
        for (const auto& [kod, nazev, use] : {std::tuple{"02", "Ohřev teplé vody", true}, {"03", "Vodné a stočné", true},
                                              {"04", "Výtah starý", false}, {"045", "Výtah", true}}) {
            // All four values go in with one arg() call, so a percent sign inside a value is never
            // taken for a place marker. The entry "045" becomes VALUES ('045', 'Výtah', True,
            // ...).
            ASSERT_TRUE(execute(QStringLiteral("INSERT INTO DruhySluzeb (Kod, Nazev, [Use], IDKey) VALUES ('%1', '%2', %3, '%4')")
                                    .arg(QString::fromUtf8(kod), QString::fromUtf8(nazev), use ? "True" : "False",
                                         NewGuidString())));
            // The table was just emptied and is filled one row at a time, so the highest ID
            // belongs to the row inserted last.
            druh[QString::fromUtf8(kod)] = scalar("SELECT Max(ID) FROM DruhySluzeb").toInt();
        }
        // The tests compare the complete list of messages, so whatever was asked during the set-up
        // must not be in it.
        kvrtest::prompt().clear();
    }

    // As the card: the unit's residents loaded with their events off, the window made by name.
    frmPocetObyvatel* open(int pasport, const QString& caption)
    {
        // The fixture keeps its own reference to the collection that the window gets. A second
        // call replaces it, and pocty then no longer belongs to the first window.
        pocty = std::make_shared<cPocetObyvatel>();
        pocty->setConnection(agenda->DataDBConnection());
        pocty->setPasport(pasport);
        pocty->setEnableEvents(false);
        pocty->LoadData();
        pocty->setEnableEvents(true);
        QWidget* made = cCommandRegistry::instance().Create(cmd::frmPocetObyvatel, *window);
        auto* w = qobject_cast<frmPocetObyvatel*>(made);
        EXPECT_TRUE(w);
        // ASSERT_TRUE cannot stand in a function that returns a value, so the failure is recorded
        // above and null is returned. The callers assert on the result before they use it.
        if (!w)
            return nullptr;
        const QString ident = QString::number(pasport);
        w->setMultiFormID(QStringLiteral("PASBYTOBYVATELE") + ident);
        w->setPocetObyvatel(pocty);
        w->setWindowTitle(QStringLiteral("Počet obyvatel - ") + caption);
        w->setPasportCaption(caption);
        // Comes after the collection and the caption are set. A false result fails the test, but
        // the window is still returned.
        EXPECT_TRUE(w->LoadData());
        QMdiSubWindow* sub = window->MdiArea()->addSubWindow(made);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Both the frame and the form delete themselves on closing, so a pointer to the form must
        // not be used after its cmdClose has been clicked.
        made->setAttribute(Qt::WA_DeleteOnClose);
        made->show();
        // Prefix and number are passed apart here, but together they are the text given to
        // setMultiFormID above: for flat 12 that is PASBYTOBYVATELE12.
        window->MultiForms().Add(QStringLiteral("PASBYTOBYVATELE"), ident, made);
        return w;
    }
    // "Ohřev teplé vody:2" for every stored further-persons row of the unit.
    QStringList storedRows()
    {
        QStringList out;
        // Reads from the file and not from pocty, so a match proves that the rows were really
        // written. The inner joins leave out a row whose residents' record or kind is missing, and
        // sorting by name keeps the order independent of the order of storing.
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT DruhySluzeb.Nazev, Osoby FROM (PocetObyvatelSluzby INNER JOIN "
                                                         "PocetObyvatel ON PocetObyvatelSluzby.PocetObyvatel = PocetObyvatel.ID) "
                                                         "INNER JOIN DruhySluzeb ON PocetObyvatelSluzby.DruhSluzby = DruhySluzeb.ID "
                                                         "WHERE PocetObyvatel.Pasport=%1 ORDER BY DruhySluzeb.Nazev")
                                              .arg(byt),
                                          4);
        // A recordset that could not be opened gives an empty list, just like a flat without rows.
        // The count appears as the database value, "2", whereas the dialog's list shows "2,0".
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << rs->value(0).toString() + u':' + rs->value(1).toString();
        return out;
    }

    // The ID of the flat "Byt 1", compared with the Pasport column in the queries.
    int byt = 0;
    // Maps a kind's code to the ID its row received, for example "045", since the IDs are not
    // known beforehand.
    QHash<QString, int> druh;
    // The same object that the window edits; its items are numbered from 1, the list rows from 0.
    std::shared_ptr<cPocetObyvatel> pocty;
};

// The steps build on each other: the record added first is edited with Storno, then with OK, and
// is at last ended by a later record. Moving a step changes what the following ones find.
TEST_F(Residents, ARecordIsStoredWithItsFurtherPersonsAndStornoReadsThemBack)
{
    frmPocetObyvatel* w = open(byt, QStringLiteral("Byt 1"));
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    EXPECT_EQ(list->topLevelItemCount(), 0);

    // A new record: the lift follows the residents while empty; its checks; a hot-water row.
    WhenModal<frmPocetObyvatelDlg>([&](frmPocetObyvatelDlg* d) {
        EXPECT_TRUE(d->txtPocet()->Text().isEmpty());
        EXPECT_EQ(d->lvOsoby()->topLevelItemCount(), 0);
        EXPECT_FALSE(d->Button(QStringLiteral("EDIT"))->isEnabled());
        // Each refused OK leaves the dialog open and adds one message. In turn they are caused by
        // the empty count, the count -2, the empty lift, the missing start date and an end before
        // the start; the list compared after the dialog has closed keeps this order.
        ResidentsPress(d, "cmdOK");
        d->txtPocet()->setText(QStringLiteral("-2"));
        ResidentsPress(d, "cmdOK");
        d->txtPocet()->setText(QStringLiteral("3"));
        // Raised by hand because the text was set by code and not typed; the copy into the empty
        // lift box hangs on this signal.
        emit d->txtPocet()->AfterUpdate();
        EXPECT_EQ(d->txtVytah()->Text(), "3");
        d->txtVytah()->setText(QString());
        ResidentsPress(d, "cmdOK");
        d->txtVytah()->setText(QStringLiteral("2,5"));
        d->txtPocet()->setText(QStringLiteral("4"));
        emit d->txtPocet()->AfterUpdate();
        EXPECT_EQ(d->txtVytah()->Text(), "2,5");   // a lift that holds a value is left alone
        ResidentsPress(d, "cmdOK");
        d->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        // The end lies one day before the start, 1.1.2025, so this is the smallest wrong order of
        // the two dates.
        d->txtDatum(1)->setText(QStringLiteral("31.12.2024"));
        ResidentsPress(d, "cmdOK");
        // An empty end date is valid and stands for an open record; the list later shows it as an
        // empty last column.
        d->txtDatum(1)->setText(QString());
        d->tsOsoby()->setCurrentIndex(1);
        // Registered inside the outer handler, because the inner dialog opens while the outer one
        // is still modal.
        WhenModal<frmPocetObyvatelDalsi>([](frmPocetObyvatelDalsi* dalsi) {
            EXPECT_EQ(dalsi->txtPocetOsob()->Text(), "4,0");   // the residents typed so far
            PickKind(dalsi, "02", "2");
        });
        // The action is named in small letters here and in capitals further down; both spellings
        // have to work.
        d->OsobyAction(QStringLiteral("new"));
        ASSERT_EQ(d->lvOsoby()->topLevelItemCount(), 1);
        EXPECT_EQ(ResidentsRow(d->lvOsoby()->topLevelItem(0)), (QStringList{"Ohřev teplé vody", "2,0"}));
        ResidentsPress(d, "cmdOK");
    });
    // This click returns only when the dialog has closed, so the handler that works the dialog has
    // to be registered before it.
    w->cmdAdd()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Musí být uveden počet obyvatel bytu !", "Počet obyvatel nesmí být záporný !",
                                                      "Musí být uveden počet osob na výtah !",
                                                      "Musí být zadáni počáteční datum platnosti záznamu !",
                                                      "Datum konce platnosti nesmí být dříve než datum počátku"}));
    EXPECT_EQ(kvrtest::prompt().shown().front().title, "Obyvatelé bytu");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The last column, index 4, is the end date; the step with the later record reads it again.
    EXPECT_EQ(ResidentsRow(list->topLevelItem(0)), (QStringList{" ", "4,0", "2,5", "1.1.2025", ""}));
    EXPECT_EQ(storedRows(), QStringList{"Ohřev teplé vody:2"});
    // The typed "2,5" must arrive as the number 2.5, with the decimal comma understood. The value
    // has an exact binary form, so a plain comparison is enough.
    EXPECT_EQ(scalar(QStringLiteral("SELECT OsobyVytah FROM PocetObyvatel WHERE Pasport=%1").arg(byt)).toDouble(), 2.5);

    // Edited rows: one removed, one added, one changed; Storno drops it all, also in memory.
    const auto change = [&](const char* button) {
        ResidentsClick(list, 0);
        WhenModal<frmPocetObyvatelDlg>([&](frmPocetObyvatelDlg* d) {
            EXPECT_EQ(d->txtPocet()->Text(), "4");
            EXPECT_EQ(d->txtVytah()->Text(), "2,5");
            QTreeWidget* osoby = d->lvOsoby();
            ASSERT_EQ(osoby->topLevelItemCount(), 1);
            d->tsOsoby()->setCurrentIndex(1);
            // Lets the newly chosen tab page be laid out; until then the row has no dependable
            // place for the click that follows.
            QApplication::processEvents();
            ResidentsClick(osoby, 0);
            EXPECT_TRUE(d->Button(QStringLiteral("DELETE"))->isEnabled());
            // The answer has to be waiting before the action starts, because the question is asked
            // within trigger().
            kvrtest::prompt().answer(prompt::Answer::Yes);
            d->Button(QStringLiteral("DELETE"))->trigger();
            EXPECT_EQ(kvrtest::prompt().shown().back().title, "Počet osob");
            EXPECT_EQ(osoby->topLevelItemCount(), 0);
            // With the single row gone nothing is left to edit, the same state as in a new record
            // at the start of the test.
            EXPECT_FALSE(d->Button(QStringLiteral("EDIT"))->isEnabled());
            WhenModal<frmPocetObyvatelDalsi>([](frmPocetObyvatelDalsi* dalsi) { PickKind(dalsi, "03", "1"); });
            d->Button(QStringLiteral("NEW"))->trigger();
            // The removal emptied the list, so the row just added is row 0.
            ResidentsClick(osoby, 0);
            WhenModal<frmPocetObyvatelDalsi>([](frmPocetObyvatelDalsi* dalsi) {
                // The box shows code and name together, while the list in the parent dialog shows
                // the name alone.
                EXPECT_EQ(dalsi->cboUrceni()->currentText(), "03 Vodné a stočné");
                dalsi->txtPocetOsob()->setText(QStringLiteral("5"));
                ResidentsPress(dalsi, "cmdOK");
            });
            // Changes the row that was added a moment ago and is not stored yet, from 1 person to
            // 5. An OK must therefore write one row with 5 and not the earlier count.
            d->OsobyAction(QStringLiteral("EDIT"));
            EXPECT_EQ(ResidentsRow(osoby->topLevelItem(0)), (QStringList{"Vodné a stočné", "5,0"}));
            ResidentsPress(d, button);
        });
        w->cmdEdit()->click();
    };
    kvrtest::prompt().clear();
    // Storno has to come first: both runs expect one hot-water row at the start, and OK replaces
    // that row for good.
    change("cmdStorno");
    EXPECT_EQ(storedRows(), QStringList{"Ohřev teplé vody:2"});
    // Reads the shared collection. A count of 1 shows that the added row is gone, and Deleted()
    // being false shows that the removed row is valid again.
    const auto rows = pocty->Item(1)->OsobySluzby();
    ASSERT_EQ(rows->Count(), 1);
    EXPECT_FALSE(rows->Item(1)->Deleted());
    EXPECT_EQ(rows->Item(1)->Nazev(), "Ohřev teplé vody");
    // The same on OK: all three kinds of change reach the file, nothing is asked of older records.
    kvrtest::prompt().clear();
    change("cmdOK");
    EXPECT_EQ(storedRows(), QStringList{"Vodné a stočné:5"});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Odstranit zvolený záznam z evidence ?"});

    // A later record asks about the older one; its rows carry the new record's ID.
    kvrtest::prompt().clear();
    // Answers the question about the older record, which comes up when the new one is confirmed
    // with OK.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmPocetObyvatelDlg>([](frmPocetObyvatelDlg* d) {
        d->txtPocet()->setText(QStringLiteral("2"));
        d->txtVytah()->setText(QStringLiteral("2"));
        d->txtDatum(0)->setText(QStringLiteral("1.7.2025"));
        // A count of 0 is accepted, as only a negative one is refused; the query below finds the
        // row stored.
        WhenModal<frmPocetObyvatelDalsi>([](frmPocetObyvatelDalsi* dalsi) { PickKind(dalsi, "045", "0"); });
        d->OsobyAction(QStringLiteral("NEW"));
        ResidentsPress(d, "cmdOK");
    });
    w->cmdAdd()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Ukončit platnost předchozích záznamů ?"});
    // Row 0 is the older record. The new one starts on 1.7.2025, so the older one ends on the day
    // before, 30.6.2025.
    EXPECT_EQ(ResidentsRow(list->topLevelItem(0)).value(4), "30.6.2025");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PocetObyvatelSluzby WHERE PocetObyvatel=%1 AND DruhSluzby=%2")
                         .arg(pocty->Item(2)->ID())
                         .arg(druh["045"]))
                  .toInt(),
              1);

    // F1 pressed in the window shows the residents' page.
    EXPECT_EQ(kvrtest::ownF1Shortcuts(w), 0);
    // A help page left open from before could otherwise pass for the one that F1 should open.
    kvrtest::closeHelp();
    // A key press reaches the form only in an active window with the focus on it.
    QApplication::setActiveWindow(window.get());
    w->setFocus();
    kvrtest::pressF1(w);
    EXPECT_EQ(kvrtest::shownHelpPage(), modNapoveda::Stranka(5210));
    // The line above compares with the result of the topic mapping; this one fixes the page's name
    // as well, so a wrong entry in the mapping is noticed too.
    EXPECT_EQ(kvrtest::shownHelpPage(), QStringLiteral("obyvatele.html"));
    kvrtest::closeHelp();
    w->cmdClose()->click();
}

TEST_F(Residents, FurtherPersonsOfferKindsInUseAndFindTheBeginningAsTyped)
{
    // The dialog is used on its own, without the residents' window. Until it is shown further
    // down, its fields and buttons are worked by code only.
    frmPocetObyvatelDalsi d(*agenda);
    QStringList offered;
    for (int i = 0; i < d.cboUrceni()->count(); ++i)
        offered << d.cboUrceni()->itemText(i);
    // Four kinds are stored but three are offered: "04" is not in use. No entry is preselected, so
    // the user has to choose.
    EXPECT_EQ(offered, (QStringList{"02 Ohřev teplé vody", "03 Vodné a stočné", "045 Výtah"}));
    EXPECT_EQ(d.cboUrceni()->currentIndex(), -1);
    // A row of a kind no longer in use opens with none chosen; OK asks for one and changes nothing.
    auto row = std::make_shared<cPocetObyvatelSluzbyItem>();
    row->setDruhSluzby(druh["04"]);
    row->setOsoby(2);
    row->setNazev(QStringLiteral("Výtah starý"));
    d.setPocetObyvatelSluzbyItem(row);
    EXPECT_EQ(d.cboUrceni()->currentText(), "");
    // The count is taken over from the row even though its kind cannot be shown.
    EXPECT_EQ(d.txtPocetOsob()->Text(), "2,0");
    ResidentsPress(&d, "cmdOK");
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zvolen druh položky !"});
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Další osoby pro vyúčtování");
    // A refused OK must leave the row as it was, including the kind that is no longer offered.
    EXPECT_EQ(row->DruhSluzby(), druh["04"]);

    // The cases below depend on the focus moving on Tab, which works only in a shown and active
    // window.
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    // The typed text is compared with the beginning of "code name", in the codes' order and
    // including kinds not in use, and the first match decides. "0" fits all four and gives 02.
    // "04" fits "04 Výtah starý" before "045 Výtah" and is refused, as that kind is not offered.
    // "045" fits the last one alone.
    const struct {
        const char* typed;
        const char* chosen;   // null: refused
    } cases[] = {
        {"0", "02 Ohřev teplé vody"},     // the first in the codes' order
        {"03 Vod", "03 Vodné a stočné"},  // code, blank and name
        {"045", "045 Výtah"},
        {"04", nullptr},                  // the unused "04" is found first
        {"02 ohř", nullptr},              // letter case counts
        {"Ohřev", nullptr},               // the name alone is no beginning
        {"", ""},                         // an empty box passes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        kvrtest::prompt().clear();
        d.cboUrceni()->setFocus();
        // Drops the choice made by the previous case, which could otherwise pass for the result of
        // this one.
        d.cboUrceni()->setCurrentIndex(-1);
        d.cboUrceni()->setEditText(QString::fromUtf8(c.typed));
        // Tab takes the focus out of the box, and this is what starts the check in real use.
        QTest::keyClick(d.cboUrceni(), Qt::Key_Tab);
        // Tests the pointer, not the text: null means refused, while "" means accepted with the
        // box left empty.
        if (c.chosen) {
            EXPECT_TRUE(kvrtest::prompt().shown().empty());
            EXPECT_EQ(d.cboUrceni()->currentText(), QString::fromUtf8(c.chosen));
        } else {
            // An ASSERT, because the next lines read the first message and need it to be there.
            ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
            EXPECT_EQ(kvrtest::prompt().shown()[0].text, "Musí být zadán platný kód druhu položky !");
            EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Položky");
            EXPECT_TRUE(d.cboUrceni()->hasFocus());
        }
    }
    // A negative count is refused and writes nothing.
    d.cboUrceni()->setCurrentIndex(1);
    // Entry 1 is "03 Vodné a stočné", counted among the offered kinds. The choice is valid, so the
    // negative count is the only reason to refuse.
    d.txtPocetOsob()->setText(QStringLiteral("-2"));
    kvrtest::prompt().clear();
    ResidentsPress(&d, "cmdOK");
    // The value is 1 after a successful OK; a refused OK and Storno both leave 2.
    EXPECT_EQ(d.CloseStyle(), 2);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Počet osob nesmí být záporný !"});
    EXPECT_EQ(row->DruhSluzby(), druh["04"]);
    // Storno, with Ne to saving, leaves the row; OK writes the kind, its name, the count and the note.
    d.txtPocetOsob()->setText(QStringLiteral("1,5"));
    d.txtPoznamky()->setText(QStringLiteral("student"));
    kvrtest::prompt().answer(prompt::Answer::No);
    ResidentsPress(&d, "cmdStorno");
    EXPECT_EQ(d.CloseStyle(), 2);
    EXPECT_EQ(row->DruhSluzby(), druh["04"]);
    // The dialog object outlives Storno and keeps its fields, so the same input can now be
    // confirmed.
    ResidentsPress(&d, "cmdOK");
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(row->DruhSluzby(), druh["03"]);
    EXPECT_EQ(row->Nazev(), "Vodné a stočné");
    // 1.5 has an exact binary form, so the floats can be compared directly.
    EXPECT_EQ(row->Osoby(), 1.5f);
    EXPECT_EQ(row->Poznamka(), "student");
}

// The first co-resident is put in by SQL, the second through the dialog. The messages are not
// cleared before the first comparison, so that comparison also proves that opening the windows
// asked nothing.
TEST_F(Residents, CoResidentsOpenOncePerFlatAndEditThroughTheirDialog)
{
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Spolubydlici (Pasport, Jmeno, RC, Vztah, PlatiOd, RowGUID) VALUES (%1, "
                                       "'Nováková Eva', '7051011234', 'manželka', #2024-01-01#, 'A1')")
                            .arg(byt)));
    frmPocetObyvatel* w = open(byt, QStringLiteral("Byt 1"));
    ASSERT_TRUE(w);
    // Must be built just as the window registers itself, as prefix and flat ID; Item() and
    // Contains() look it up by this text.
    const QString key = QStringLiteral("PASBYTSPOLUBYDLICI%1").arg(byt);
    w->cmdSpolubydlici()->click();
    auto* spolu = qobject_cast<frmSpolubydlici*>(window->MultiForms().Item(key));
    ASSERT_TRUE(spolu);
    EXPECT_EQ(spolu->windowTitle(), "Spolubydlící - Byt 1");
    QTreeWidget* list = spolu->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(ResidentsRow(list->topLevelItem(0)), (QStringList{"Nováková Eva", "7051011234", "manželka", "1.1.2024", ""}));
    // After loading, the first row is current and can be edited at once, without a click.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(spolu->cmdEdit()->isEnabled());
    // Again, also minimised: the same window comes back.
    qobject_cast<QMdiSubWindow*>(spolu->parentWidget())->showMinimized();
    w->cmdSpolubydlici()->click();
    // The minimised state belongs to the MDI frame, so the parent is asked and not the form.
    EXPECT_FALSE(spolu->parentWidget()->isMinimized());
    EXPECT_EQ(window->findChildren<frmSpolubydlici*>().size(), 1);
    // The pointer must have its usual shape again once the opening is over.
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

    // Add: an empty name, then an empty start are refused; a birth date stands as typed.
    WhenModal<frmSpolubydliciDlg>([](frmSpolubydliciDlg* d) {
        // The three refusals are, in turn, the missing name, the missing start date and a personal
        // number whose first six digits, 752101, are no possible birth date. "12.5.1990" has the
        // form of a date and is stored unchanged.
        ResidentsPress(d, "cmdOK");
        d->txtJmeno()->setText(QStringLiteral("Novák Petr"));
        ResidentsPress(d, "cmdOK");
        d->txtDatum(0)->setText(QStringLiteral("1.1.2020"));
        d->txtRodneCislo()->setText(QStringLiteral("752101/0002"));   // checked as a person's
        ResidentsPress(d, "cmdOK");
        d->txtRodneCislo()->setText(QStringLiteral("12.5.1990"));
        d->txtVztah()->setText(QStringLiteral("syn"));
        d->txtDatum(0)->setText(QStringLiteral("1.1.2020"));
        ResidentsPress(d, "cmdOK");
    });
    spolu->cmdAdd()->click();
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{"Musí být uvedeno jméno spolubydlícího !", "Musí být zadáni počáteční datum platnosti záznamu !",
                           "Rodné číslo neobsahuje možné datum narození, zkontrolujte jeho prvních šest číslic!"}));
    EXPECT_EQ(kvrtest::prompt().shown().front().title, "Spolubydlící");
    ASSERT_EQ(list->topLevelItemCount(), 2);   // appended although it starts earlier
    EXPECT_EQ(ResidentsRow(list->topLevelItem(1)), (QStringList{"Novák Petr", "12.5.1990", "syn", "1.1.2020", ""}));
    // The dialog handler never touches this value, so a co-resident added with the preset has it
    // switched on.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT rEvidencniList FROM Spolubydlici WHERE Jmeno='Novák Petr'")).toBool());
    // The residents' collection holds the same co-residents.
    EXPECT_EQ(pocty->Spolubydlici()->Count(), 2);

    // Edit writes back; removal asks with help 911, No keeps, Yes removes.
    ResidentsClick(list, 1);
    WhenModal<frmSpolubydliciDlg>([](frmSpolubydliciDlg* d) {
        EXPECT_EQ(d->txtJmeno()->Text(), "Novák Petr");
        d->txtDatum(1)->setText(QStringLiteral("31.12.2025"));
        ResidentsPress(d, "cmdOK");
    });
    spolu->cmdEdit()->click();
    // Column 4 is the end date; the row is rewritten in its place.
    EXPECT_EQ(list->topLevelItem(1)->text(4), "31.12.2025");
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    spolu->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Spolubydlící");
    EXPECT_EQ(kvrtest::prompt().shown().back().helpTopic, 911);
    EXPECT_EQ(list->topLevelItemCount(), 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    spolu->cmdRemove()->click();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // Removing a row leaves none chosen, so editing is off until the user picks another.
    EXPECT_FALSE(spolu->cmdEdit()->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Spolubydlici WHERE Pasport=%1").arg(byt)).toInt(), 1);

    // Closed, its key goes; the next press opens a new one.
    spolu->cmdClose()->click();
    // Lets the events left over from closing run before the register of windows is asked. The
    // pointer spolu must not be used from here on.
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(key));
    w->cmdSpolubydlici()->click();
    EXPECT_TRUE(window->MultiForms().Contains(key));
}

// The residents' window itself still has to open without the table, because co-residents are asked
// for when their button is pressed.
TEST_F(Residents, CoResidentsThatCannotBeReadOpenNothing)
{
    ASSERT_TRUE(execute("DROP TABLE Spolubydlici"));
    frmPocetObyvatel* w = open(byt, QStringLiteral("Byt 1"));
    ASSERT_TRUE(w);
    // Leaves the messages of the button press alone to be examined.
    kvrtest::prompt().clear();
    w->cmdSpolubydlici()->click();
    // Looks for this one message among the others, as the failed read may report more than one.
    EXPECT_TRUE(kvrtest::prompt().texts().contains("Nelze načíst tabulku dalších obyvatel bytu !"));
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PASBYTSPOLUBYDLICI%1").arg(byt)));
    // No half-made window may stay behind, not even an unregistered one, and the pointer's shape
    // has to be restored on this path too.
    EXPECT_TRUE(window->findChildren<frmSpolubydlici*>().isEmpty());
    EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

} // namespace pasporttest
