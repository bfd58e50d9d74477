// The rooms of a flat on the tree's data file, opened as the card opens them: the list in the
// rooms' order, add, edit and remove through the room dialog, the order numbers with their
// gaps; then the room dialog's areas, uses and the locked position-influence row.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/passports/frmMistnosti.h"
#include "KVR/passports/frmMistnostiDlg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVlivPolohyMistnosti.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// Gives all columns of a row as one list, so a single comparison covers the row. A null row gives
// an empty list, which fails the comparison without a crash.
QStringList RoomsRow(const QTreeWidgetItem* row)
{
    QStringList out;
    for (int i = 0; row && i < row->columnCount(); ++i)
        out << row->text(i);
    return out;
}

// Clicks the middle of the row with a real mouse event, so the window reacts as it does to a user.
// The row must exist and the list must be shown.
void ClickRow(QTreeWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

// Looks the button up by its object name; the name must exist, since the result is used untested.
// All handlers have run when the call returns.
void Press(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

// Each test starts with no rooms and an empty position code book, stores its own rooms and then
// opens the window. Rooms stored after open() would be unknown to the window, which works on the
// collection loaded there.
class Rooms : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        // New rooms are numbered after the highest stored number, so rooms left over in the flat
        // would shift each number expected below.
        ASSERT_TRUE(execute("DELETE FROM Mistnosti"));
        ASSERT_TRUE(execute("DELETE FROM VlivPolohyMistnosti"));
        byt = id["Byt 1"];
        kvrtest::prompt().clear();
    }

    // Stored as the card stores it; the rooms numbered as given.
    void seedRoom(int poradi, const char* popis, double celkova, const QVariant& vliv = QVariant(), int pouziti = 1)
    {
        // A collection of its own, apart from the one the window gets. Saving through the class
        // and not by SQL gives the room the same form as one saved in the program.
        cMistnosti c;
        c.setConnection(agenda->DataDBConnection());
        c.setPasportID(byt);
        auto room = c.CreateItem();
        room->setPoradi(poradi);
        room->setPopis(QString::fromUtf8(popis));
        room->setCelkova_plocha(float(celkova));
        room->setVlivPolohy(vliv);
        room->setPouziti(pouziti);
        ASSERT_TRUE(c.SaveData(QString(), room));
    }
    // A row of the agenda's room-position code book; its ID.
    int seedVliv(int poloha, double koeficient)
    {
        // Only the position and the coefficient differ between the rows; floor and cooled walls
        // are fixed, as the tests do not depend on them.
        auto item = std::make_shared<cVlivPolohyMistnostiItem>();
        item->setPoloha(poloha);
        item->setPodlazi(1);
        item->setOchlSteny(2);
        item->setKoeficient(float(koeficient));
        // Saved into the agenda's own code book, because the room dialog is built on the same
        // agenda and takes its list from there.
        EXPECT_TRUE(agenda->Data().VlivPolohyMistnosti()->SaveData(QString(), item));
        // The item gets its ID when it is saved, so it must be read after SaveData.
        return item->ID();
    }
    // As the card: the rooms loaded with their events off, then the window registered by name.
    frmMistnosti* open()
    {
        rooms = std::make_shared<cMistnosti>();
        rooms->setConnection(agenda->DataDBConnection());
        rooms->setPasportID(byt);
        // The events stay off while the rows are read and are on again before the window receives
        // the collection.
        rooms->setEnableEvents(false);
        rooms->LoadData(0);
        rooms->setEnableEvents(true);
        auto* w = qobject_cast<frmMistnosti*>(cCommandRegistry::instance().Create(cmd::frmMistnosti, *window));
        EXPECT_TRUE(w);
        // A function with a return value cannot use ASSERT_TRUE, so it returns null and leaves the
        // assertion to the caller.
        if (!w)
            return nullptr;
        // The window deletes itself on closing, which is why close() is the last use of it in the
        // tests.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setMultiFormID(QStringLiteral("PASBYTMISTNOSTI%1").arg(byt));
        w->setMistnosti(rooms);
        EXPECT_TRUE(w->LoadData());
        w->show();
        return w;
    }
    // Shows the order numbers as they are in the file, for example "3:Koupelna", so gaps in the
    // numbering can be seen.
    QStringList stored()
    {
        QStringList out;
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT Poradi, Popis FROM Mistnosti WHERE Pasport=%1 ORDER BY Poradi").arg(byt), 4);
        // If the query fails, the result is an empty list, the same as for a flat without rooms.
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << rs->value(0).toString() + u':' + rs->value(1).toString();
        return out;
    }
    // Fills in the description alone, which is enough for OK. The handler is registered before the
    // click, because the click does not return until the dialog has closed.
    void addRoom(frmMistnosti* w, const char* popis)
    {
        WhenModal<frmMistnostiDlg>([&](frmMistnostiDlg* d) {
            d->txtPopis()->setText(QString::fromUtf8(popis));
            Press(d, "cmdOK");
        });
        w->cmdAdd()->click();
    }

    // The ID of "Byt 1", to which the seeded rooms belong.
    int byt = 0;
    // Shared with the window; its items are counted from 1 and the rows of the list from 0.
    std::shared_ptr<cMistnosti> rooms;
};

TEST_F(Rooms, ListsInOrderAndNumbersNewRoomsAfterTheHighestKeepingGaps)
{
    // Stored in the reverse order on purpose: a list sorted by storing or by ID would show Kuchyň
    // first.
    seedRoom(2, "Kuchyň", 12.5);
    seedRoom(1, "Pokoj", 0);
    frmMistnosti* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(RoomsRow(list->topLevelItem(0)), (QStringList{"Pokoj", "0,00", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(RoomsRow(list->topLevelItem(1)), (QStringList{"Kuchyň", "12,50", "0,00", "0,00", "0,00"}));
    // Each row carries the room's ID and order number as text. The room with number 2 is also the
    // second item of the collection, although it was stored first.
    EXPECT_EQ(list->topLevelItem(1)->data(0, Qt::UserRole).toString(),
              QStringLiteral("ID=%1;Poradi=2;").arg(rooms->Item(2)->ID()));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());

    // A new room goes to the end, unselected, numbered after the highest.
    addRoom(w, "Koupelna");
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(2)->text(0), "Koupelna");
    EXPECT_EQ(stored(), (QStringList{"1:Pokoj", "2:Kuchyň", "3:Koupelna"}));

    // Removing the middle room leaves a gap; removing the last gives its number again.
    ClickRow(list, 1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Místnost");
    // No row is chosen after a removal, so editing waits for the next click.
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    addRoom(w, "Chodba");
    // The highest number left is 3, so Chodba gets 4 and the free number 2 is not filled.
    EXPECT_EQ(stored(), (QStringList{"1:Pokoj", "3:Koupelna", "4:Chodba"}));
    // Row 2 is Chodba, the third row in the list, although its order number is 4.
    ClickRow(list, 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    addRoom(w, "Spíž");
    // With number 4 removed the highest is 3 again, so the next room takes 4 once more.
    EXPECT_EQ(stored(), (QStringList{"1:Pokoj", "3:Koupelna", "4:Spíž"}));

    // Storno stores nothing; No to the removal keeps the room.
    WhenModal<frmMistnostiDlg>([](frmMistnostiDlg* d) { Press(d, "cmdStorno"); });
    w->cmdAdd()->click();
    ClickRow(list, 0);
    // The answer must be set before the click, as the question comes up during it.
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    EXPECT_EQ(stored(), (QStringList{"1:Pokoj", "3:Koupelna", "4:Spíž"}));
    EXPECT_EQ(list->topLevelItemCount(), 3);
    w->close();
}

// A room with a meter names it in the question; Yes takes the room and clears the meter's room,
// No leaves both.
TEST_F(Rooms, RemovingARoomNamesItsMetersAndClearsTheirRoom)
{
    seedRoom(1, "Koupelna", 6);
    seedRoom(2, "Pokoj", 18);
    frmMistnosti* w = open();
    ASSERT_TRUE(w);
    // Kept in a variable because the item disappears with the removal, and the ID is still needed
    // for the queries afterwards.
    const int koupelna = rooms->Item(1)->ID();
    // The meter is stored after the window was opened and must still be named, so the question
    // depends on the state of the file at the moment of removal.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Meridla (Pasport, Popis, VyrobniCislo, Mistnost) VALUES (%1, 'Vodoměr TV', "
                                       "'A-17', %2)")
                            .arg(byt)
                            .arg(koupelna)));
    // Only the first marker is filled here; the second stays in the text and takes the room's ID
    // at each use.
    const QString meridlo = QStringLiteral("SELECT Count(*) FROM Meridla WHERE Pasport=%1 AND Mistnost=%2").arg(byt);
    // Description and serial number make up "Vodoměr TV (A-17)". The ordinary removal question
    // closes the text.
    const QString otazka = QStringLiteral("V místnosti jsou umístěna měřidla: Vodoměr TV (A-17).\r\nPo odstranění místnosti "
                                          "nebudou umístěna v žádné místnosti.\r\n\r\nOdstranit zvolený záznam z evidence ?");
    QTreeWidget* list = w->List();
    ClickRow(list, 0);
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().text, otazka);
    // After No the meter must still be in its room, and not only the room in the list.
    EXPECT_EQ(scalar(meridlo.arg(koupelna)).toInt(), 1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    // The remaining room keeps its number 2; a removal does not renumber.
    EXPECT_EQ(stored(), QStringList{"2:Pokoj"});
    EXPECT_EQ(scalar(meridlo.arg(koupelna)).toInt(), 0);
    // Proves that the meter itself is still stored with an empty room; the count of 0 above would
    // also come out if the meter had been deleted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Meridla WHERE Pasport=%1 AND Mistnost IS NULL").arg(byt)).toInt(), 1);
    // A room without meters asks as before.
    ClickRow(list, 0);
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().shown().back().text, "Odstranit zvolený záznam z evidence ?");
    w->close();
}

TEST_F(Rooms, EditingRewritesTheRowInPlaceThroughTheDialog)
{
    seedRoom(1, "Pokoj", 20);
    seedRoom(2, "Kuchyň", 10);
    frmMistnosti* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    // Makes the row current by code, which is enough for cmdEdit; no mouse click is needed.
    list->setCurrentItem(list->topLevelItem(0));
    WhenModal<frmMistnostiDlg>([](frmMistnostiDlg* d) {
        EXPECT_EQ(d->txtPopis()->text(), "Pokoj");
        EXPECT_EQ(d->txtPlocha(0)->text(), "20,00");
        EXPECT_EQ(d->cboUrceni()->currentText(), "obytná místnost");
        d->txtPopis()->setText(QStringLiteral("Ložnice"));
        // One decimal place typed, two shown: the list prints this area as "18,50" afterwards.
        d->txtPlocha(1)->setText(QStringLiteral("18,5"));
        // Entry 1 is "příslušenství", so the file has to hold the value belonging to that entry
        // and not its index.
        d->cboUrceni()->setCurrentIndex(1);
        Press(d, "cmdOK");
    });
    w->cmdEdit()->click();
    // The edited row stays in first place, and the areas that were not touched keep their values.
    EXPECT_EQ(RoomsRow(list->topLevelItem(0)), (QStringList{"Ložnice", "20,00", "18,50", "0,00", "0,00"}));
    EXPECT_EQ(stored(), (QStringList{"1:Ložnice", "2:Kuchyň"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pouziti FROM Mistnosti WHERE Poradi=1 AND Pasport=%1").arg(byt)).toInt(),
              kvrMistnostiPouziti_Prislusenstvi);
    w->close();
}

TEST_F(Rooms, DialogShowsEveryAreaWhole)
{
    // Has to run before the dialogs open, so that their sizes are adjusted when they are shown.
    fit::WindowFit::Install();
    seedRoom(1, "Obývací pokoj", 12);
    // An eight-character area, "12345,67", needs much more room than "12,00" and shows whether the
    // boxes are wide enough.
    seedRoom(2, "Sál", 12345.67);
    frmMistnosti* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    for (int row : {0, 1}) {
        list->setCurrentItem(list->topLevelItem(row));
        WhenModal<frmMistnostiDlg>([row](frmMistnostiDlg* d) {
            // Lets the events that follow opening run, so the texts are measured in their final
            // layout.
            QTest::qWait(20);
            if (row == 0) {
                EXPECT_EQ(d->txtPlocha(0)->text(), QStringLiteral("12,00"));
            }
            // Gathers each cut text with its control's name, so one failed run lists them all.
            QStringList cut;
            for (const fit::CutText& text : fit::CutTextCheck::Texts(*d))
                cut << text.Widget + u' ' + text.Text;
            EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
            Press(d, "cmdStorno");
        });
        w->cmdEdit()->click();
    }
    w->close();
}

TEST_F(Rooms, DialogMapsUsesAndCopiesTheTotalIntoEmptyAreas)
{
    // The dialog stands alone here, without a window or a stored room. It is shown and activated
    // because the copying of areas hangs on the focus.
    frmMistnostiDlg d(*agenda);
    d.show();
    d.activateWindow();
    (void)QTest::qWaitForWindowActive(&d);
    // Text and stored value are checked as pairs, because the order of the entries differs from
    // the numbers: "neurčeno" stands last but has the value 0.
    QStringList uses;
    for (int i = 0; i < d.cboUrceni()->count(); ++i)
        uses << QStringLiteral("%1=%2").arg(d.cboUrceni()->itemText(i)).arg(d.cboUrceni()->itemData(i).toInt());
    EXPECT_EQ(uses, (QStringList{"obytná místnost=1", "příslušenství=2", "nebytový prostor=3", "neurčeno=0"}));

    // An area already typed stays; the empty ones take the total.
    d.txtPlocha(2)->setText(QStringLiteral("5,00"));
    d.txtPlocha(0)->setFocus();
    QTest::keyClicks(d.txtPlocha(0), QStringLiteral("42,5"));
    // Leaving the total's box formats "42,5" to "42,50" and copies it into the empty boxes 1 and
    // 3. Box 2 already holds 5,00 and keeps it. Without this change of focus nothing would be
    // copied.
    d.txtPlocha(1)->setFocus();
    EXPECT_EQ(d.txtPlocha(0)->text(), "42,50");
    EXPECT_EQ(d.txtPlocha(1)->text(), "42,50");
    EXPECT_EQ(d.txtPlocha(2)->text(), "5,00");
    EXPECT_EQ(d.txtPlocha(3)->text(), "42,50");

    // An empty description is refused and nothing is written.
    auto room = std::make_shared<cMistnostiItem>();
    // The new item does not wipe the areas typed above: the total 42,5 is still the one written at
    // the end.
    d.setItem(room);
    Press(&d, "cmdOK");
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být uvedeno popis místnosti bytu !"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(room->Popis(), "");
    // Impossible areas are refused, each on its box: a negative one, a part larger than the total.
    d.txtPopis()->setText(QStringLiteral("Sklep"));
    // The total is 42,50, so 50,00 in box 3 is too large a part, while -3,00 in box 1 fails for
    // its sign.
    const struct {
        int box;
        const char* text;
        const char* chyba;
    } impossible[] = {{1, "-3,00", "Plocha místnosti nesmí být záporná !"},
                      {3, "50,00", "Podlahová ani započitatelná plocha nesmí být větší než celková plocha místnosti !"}};
    for (const auto& c : impossible) {
        SCOPED_TRACE(c.text);
        // The valid text is put back at the end of each pass; otherwise the next pass would stop
        // at the old mistake and show the wrong message.
        const QString kept = d.txtPlocha(c.box)->text();
        d.txtPlocha(c.box)->setText(QString::fromLatin1(c.text));
        kvrtest::prompt().clear();
        Press(&d, "cmdOK");
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QString::fromUtf8(c.chyba)});
        EXPECT_TRUE(d.isVisible());
        // The focus goes to the wrong box, so the user can correct it at once.
        EXPECT_TRUE(d.txtPlocha(c.box)->hasFocus());
        d.txtPlocha(c.box)->setText(kept);
    }
    // Neither refusal may have written a part of the input, not even the valid description.
    EXPECT_EQ(room->Popis(), "");
    // OK with an empty code book and a room out of the uses' range stores Null and "obytná".
    Press(&d, "cmdOK");
    EXPECT_EQ(d.CloseStyle(), 1);
    // The code book was emptied in the set-up, so there is no position to choose and Null is
    // stored.
    EXPECT_TRUE(room->VlivPolohy().isNull());
    EXPECT_EQ(room->Pouziti(), kvrMistnostiPouziti_Obytna);
    EXPECT_FLOAT_EQ(room->Celkova_plocha(), 42.5f);
}

TEST_F(Rooms, StoredRoomLocksItsPositionRowUntilZmenit)
{
    const int first = seedVliv(1, 1.1);
    const int second = seedVliv(2, 0.9);
    // The room refers to the second position row and has the use 7, which is not among the offered
    // uses 0 to 3.
    seedRoom(1, "Pokoj", 20, second, 7);
    frmMistnosti* w = open();
    ASSERT_TRUE(w);
    WhenModal<frmMistnostiDlg>([&](frmMistnostiDlg* d) {
        QTreeWidget* list = d->lvwPolozky();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // The unknown use 7 is shown as the first entry.
        EXPECT_EQ(d->cboUrceni()->currentText(), "obytná místnost");
        // The room already has a position, so the list is locked against an accidental change.
        EXPECT_FALSE(list->isEnabled());
        // A control on a hidden tab page counts as not visible, so the page must be changed before
        // isVisible() is asked.
        d->tsPage()->setCurrentIndex(1);
        EXPECT_TRUE(d->cmdModify()->isVisible());
        // The popup menu offers editing only after a row was clicked.
        d->PrepareLocalMenu();
        // The third entry of the menu is editing; the position stored with the room does not count
        // as a clicked row.
        EXPECT_FALSE(d->mnuLocal()->actions()[2]->isEnabled());
        // Unlocks the list and hides the button, as there is nothing more to unlock.
        d->cmdModify()->click();
        EXPECT_TRUE(list->isEnabled());
        EXPECT_FALSE(d->cmdModify()->isVisible());
        // Reloading the code book drops the choice: OK then stores Null.
        d->mnuLocalUpdate_Click();
        EXPECT_EQ(list->topLevelItemCount(), 2);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        // Picks the first row in place of the stored second one, so the value in the file shows
        // that the new choice was taken.
        list->topLevelItem(0)->setSelected(true);
        Press(d, "cmdOK");
    });
    w->List()->setCurrentItem(w->List()->topLevelItem(0));
    w->cmdEdit()->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT VlivPolohy FROM Mistnosti WHERE Pasport=%1").arg(byt)).toInt(), first);
    // The 7 is gone: OK writes the use that the box was showing.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pouziti FROM Mistnosti WHERE Pasport=%1").arg(byt)).toInt(), kvrMistnostiPouziti_Obytna);
    w->close();
}

// "Přidej další" stores a new code-book row, which the list shows; "Uprav záznam" changes it.
TEST_F(Rooms, CodeBookRowsAreAddedAndEditedThroughTheirDialog)
{
    // Needs neither a room nor a shown dialog, because the menu works on the code book and its
    // list.
    frmMistnostiDlg d(*agenda);
    QTreeWidget* list = d.lvwPolozky();
    ASSERT_TRUE(list);
    // The result is compared with this count, so the test does not rely on an empty list.
    const int before = list->topLevelItemCount();
    systemdbtest::WhenModal<frmVlivPolohyMistnostiDlg>([](frmVlivPolohyMistnostiDlg* dialog) {
        dialog->txtKoeficient()->setText(QStringLiteral("1,07"));
        dialog->txtPoznamka()->setText(QStringLiteral("nárožní pod střechou"));
        dialog->cmdOK_Click();
    });
    // The first menu entry adds a row. The call returns after the inner dialog has closed, so its
    // handler had to be registered earlier.
    d.mnuLocal()->actions()[0]->trigger();
    // A message would mean that the values were refused; its text is printed with the failure.
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    ASSERT_EQ(list->topLevelItemCount(), before + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM VlivPolohyMistnosti WHERE Poznamka='nárožní pod střechou'")).toInt(), 1);

    // The new row becomes the current one, so it can be taken from there without knowing its place
    // in the list.
    QTreeWidgetItem* added = list->currentItem();
    ASSERT_TRUE(added);
    // Editing is to work on this row, so it is selected explicitly and not just current.
    added->setSelected(true);
    systemdbtest::WhenModal<frmVlivPolohyMistnostiDlg>([](frmVlivPolohyMistnostiDlg* dialog) {
        EXPECT_EQ(dialog->txtPoznamka()->text(), QStringLiteral("nárožní pod střechou"));
        dialog->txtPoznamka()->setText(QStringLiteral("nárožní"));
        dialog->cmdOK_Click();
    });
    d.VlivPolohyEdit();
    // Finds the row under its new note, which shows that the change reached the file and not only
    // the list.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM VlivPolohyMistnosti WHERE Poznamka='nárožní'")).toInt(), 1);
}

} // namespace pasporttest
