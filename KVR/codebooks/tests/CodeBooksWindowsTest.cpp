// The code-book windows opened from their menu items as a clerk works with them: room
// positions, construction elements, property groups, flat types, groups, the regions picker,
// the voting window and the report texts.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/CodeBookDialog.h"
#include "KVR/codebooks/frmCiselnikKonstrukce.h"
#include "KVR/codebooks/frmCiselnikKonstrukceDlg.h"
#include "KVR/codebooks/frmHlasovani.h"
#include "KVR/codebooks/frmMajetkoveSkupiny.h"
#include "KVR/codebooks/frmRegionyVyber.h"
#include "KVR/codebooks/frmSkupiny.h"
#include "KVR/codebooks/frmSkupinySeznam.h"
#include "KVR/codebooks/frmTypyBytuKody.h"
#include "KVR/codebooks/frmTypyBytuKodyDlg.h"
#include "KVR/codebooks/frmVlivPolohyMistnosti.h"
#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

// Reads one column of the top-level rows from top to bottom, so a comparison with an expected list
// checks the order as well as the texts. Child rows are not visited.
QStringList Column(const QTreeWidget* list, int column)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

// Same idea for a plain list: the texts come in the order shown, so tests comparing the result
// also pin the sorting.
QStringList Texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// A window's command: its button or its toolbar action of that name.
void Press(QWidget* window, const char* name)
{
    // The windows differ in how they offer a command: the construction elements have toolbar
    // actions such as NEW, the others push buttons such as cmdAdd. The button is looked for first.
    // The name must belong to one of the two, because the action found is used without a test.
    if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
    else
        window->findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

// Adds to the passport-tree fixture the registered code-book windows, a typed way of opening one
// from its menu item and a row count. The tests drive a real main window and check the result
// twice: in the widgets and by SQL in the tables.
class CodeBooks : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        modCiselniky::RegisterWindows();
        registered << "frmCiselnikKonstrukce" << "frmVlivPolohyMistnosti" << "frmMajetkoveSkupiny" << "frmTypyBytuKody"
                   << "frmSkupinySeznam" << "frmHlasovani" << "frmReportsText";
    }
    // Runs the menu command and casts whatever child window is active afterwards. The result is
    // null when a window of another type is in front, so callers test it before use. A window that
    // was already open and merely came forward is returned just the same.
    template <class W>
    W* Open(const char* menu)
    {
        window->RunMenuCommand(QString::fromLatin1(menu));
        return qobject_cast<W*>(window->ActiveChild());
    }
    // The table name is pasted into the SQL text as it stands, so pass only plain table names
    // written in the tests.
    int Count(const QString& table) const { return scalar(QStringLiteral("SELECT Count(*) FROM ") + table).toInt(); }
};

} // namespace

TEST_F(CodeBooks, EveryMenuItemOpensItsWindow)
{
    EXPECT_NE(Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce"), nullptr);
    EXPECT_NE(Open<frmVlivPolohyMistnosti>("mnuEvidenceDataVlivPolohy"), nullptr);
    EXPECT_NE(Open<frmMajetkoveSkupiny>("mnuEvidenceDataMajSkup"), nullptr);
    EXPECT_NE(Open<frmTypyBytuKody>("mnuEvidenceDataTypyBytu"), nullptr);
    // Both items stay hidden, so their commands open them.
    EXPECT_TRUE(window->OpenSingle(cmd::frmHlasovani));
    EXPECT_EQ(window->ActiveChild()->objectName(), QStringLiteral("frmHlasovani"));
    EXPECT_TRUE(window->OpenSingle(cmd::frmReportsText));
    EXPECT_EQ(window->ActiveChild()->objectName(), QStringLiteral("frmReportsText"));
    EXPECT_EQ(window->ActiveChild()->windowTitle(), QStringLiteral("Texty sestav"));
    // "Skupiny" stays disabled; its command opens the code book modally.
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuEvidenceDataSkupiny"))->isEnabled());
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuVystupyHlasovani"))->isVisible());
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuToolsReports"))->isVisible());
    // The item was just seen to be disabled by default; it is enabled here by hand before its
    // command is run.
    window->MenuItem(QStringLiteral("mnuEvidenceDataSkupiny"))->setEnabled(true);
    bool opened = false;
    // The handler has to be set before the command runs, because a modal dialog holds the caller
    // until it is closed. The handler must therefore also close it, and the flag shows that it ran
    // at all.
    systemdbtest::WhenModal<frmSkupinySeznam>([&](frmSkupinySeznam* d) {
        opened = true;
        d->cmdOK()->click();
    });
    window->RunMenuCommand(QStringLiteral("mnuEvidenceDataSkupiny"));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shown().isEmpty());
    // Once open, the single windows come forward instead of opening again.
    auto* first = Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce");
    // Comparing the pointers shows that the same window object came back, not a second one of the
    // same type.
    EXPECT_EQ(Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce"), first);
}

// On a file that can only be read the code books are shown, never stored: a new row and a
// removal are refused before anything is asked, a row opens for reading, told once.
TEST_F(CodeBooks, OnAFileThatCanOnlyBeReadTheCodeBooksAreShownAndStoreNothing)
{
    // Both rows must be stored before the file is reopened, since nothing can be written
    // afterwards. The flat types start out empty, and the loop below needs a first row to click in
    // each list.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO TypyBytuKody (Kod, Popis) VALUES ('1+1', 'Jeden pokoj')")));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES ('Alfa')")));
    // The text returned here is the message each refusal below is compared with.
    const QString readOnly = reopenReadOnly();
    // A dialog shown for reading, told once before it showed; its closing button closes it.
    const auto readOnce = [&](QWidget* d, const QString& closing, bool* opened) {
        *opened = true;
        // Checked while the dialog is still open: the one message there must already have been
        // shown by then. Closing comes last, since it ends the modal call the test is waiting in.
        EXPECT_EQ(shown(), QStringList{readOnly});
        persontest::ExpectShownForReading(d, {closing});
        d->findChild<QPushButton*>(closing)->click();
    };
    // One line for each window that edits through a dialog: its menu item, list, table, the names
    // of its three commands and the button that closes its dialog. The names differ from window to
    // window, so a new window needs all seven.
    const struct {
        const char* menu;
        const char* list;
        const char* table;
        const char* add;
        const char* edit;
        const char* remove;
        const char* closing;
    } cases[] = {
        {"mnuEvidenceDataKonstrukce", "lvKonstrukce", "KonstrukceTypy", "NEW", "EDIT", "DELETE", "cmdStorno"},
        {"mnuEvidenceDataVlivPolohy", "lvwPolozky", "VlivPolohyMistnosti", "cmdAdd", "cmdEdit", "cmdRemove", "cmdClose"},
        {"mnuEvidenceDataTypyBytu", "lvwTypyBytu", "TypyBytuKody", "cmdAdd", "cmdEdit", "cmdRemove", "cmdStorno"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        window->RunMenuCommand(QString::fromLatin1(c.menu));
        QWidget* w = window->ActiveChild();
        ASSERT_NE(w, nullptr);
        const int rows = Count(QString::fromLatin1(c.table));

        auto* list = w->findChild<QTreeWidget*>(QString::fromLatin1(c.list));
        ASSERT_GT(list->topLevelItemCount(), 0);
        // Edit and remove work on a chosen row, and the flat types enable theirs only after a
        // click, so a row is clicked before either command.
        persontest::ClickRow(list, 0);
        kvrtest::prompt().clear();
        bool opened = false;
        // Waiting for the common dialog type lets a single handler serve the dialogs of all three
        // windows.
        systemdbtest::WhenModal<CodeBookDialog>(
            [&](CodeBookDialog* d) { readOnce(d, QString::fromLatin1(c.closing), &opened); });
        Press(w, c.edit);
        EXPECT_TRUE(opened);
        // Still exactly one message after the dialog has closed, so neither opening nor closing it
        // said anything more.
        EXPECT_EQ(shown(), QStringList{readOnly});
        const int listed = list->topLevelItemCount();
        kvrtest::prompt().clear();
        // The Yes is there to catch a mistake: if the removal did ask, it would be confirmed and a
        // row would go. One message and an unchanged list show that the refusal came first.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        Press(w, c.remove);
        EXPECT_EQ(shown(), QStringList{readOnly});
        EXPECT_EQ(list->topLevelItemCount(), listed);

        kvrtest::prompt().clear();
        // A new row is refused earlier than an edit: no dialog appears at all, only the message.
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { Press(w, c.add); }));
        EXPECT_EQ(shown(), QStringList{readOnly});
        EXPECT_EQ(Count(QString::fromLatin1(c.table)), rows);
    }

    // The property groups are edited in place: said as the window opens, no box takes a text.
    kvrtest::prompt().clear();
    auto* groups = Open<frmMajetkoveSkupiny>("mnuEvidenceDataMajSkup");
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(shown(), QStringList{readOnly});
    persontest::ExpectShownForReading(groups, {QStringLiteral("cmdClose")});

    // The list of groups shows them and neither adds nor removes one.
    window->MenuItem(QStringLiteral("mnuEvidenceDataSkupiny"))->setEnabled(true);
    kvrtest::prompt().clear();
    bool listed = false;
    systemdbtest::WhenModal<frmSkupinySeznam>([&](frmSkupinySeznam* d) {
        // Making a row current from code does not emit itemClicked in Qt, so the signal is sent by
        // hand to stand for the clerk's click. It comes before the message check, which thus also
        // covers the click.
        d->lstSkupiny()->setCurrentRow(0);
        emit d->lstSkupiny()->itemClicked(d->lstSkupiny()->item(0));
        readOnce(d, QStringLiteral("cmdStorno"), &listed);
    });
    window->RunMenuCommand(QStringLiteral("mnuEvidenceDataSkupiny"));
    EXPECT_TRUE(listed);
    EXPECT_EQ(shown(), QStringList{readOnly});
}

// ---- room positions ----

TEST_F(CodeBooks, RoomPositionsAddEditRemoveFollowTheCollection)
{
    auto* w = Open<frmVlivPolohyMistnosti>("mnuEvidenceDataVlivPolohy");
    ASSERT_NE(w, nullptr);
    const int rows = Count(QStringLiteral("VlivPolohyMistnosti"));
    // The figure comes from the rows the test database starts with; the later counts are relative
    // to it, so 13 after the addition and 12 again after the removal.
    ASSERT_EQ(rows, 12);
    EXPECT_EQ(w->lvwPolozky()->topLevelItemCount(), rows);
    // Here editing is possible as soon as the window opens on a filled list, whereas the flat
    // types wait for a click.
    EXPECT_TRUE(w->cmdEdit()->isEnabled());

    // An empty coefficient is refused by the conversion: reported, the dialog stays open.
    systemdbtest::WhenModal<frmVlivPolohyMistnostiDlg>([](frmVlivPolohyMistnostiDlg* d) {
        // The first OK is pressed with the coefficient still empty. The dialog must survive it
        // with CloseStyle at 2, so that the same dialog can be filled in and confirmed by the
        // second OK.
        d->cmdOK()->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->CloseStyle(), 2);
        d->txtKoeficient()->setText(QStringLiteral("1,25"));
        d->chkSever()->setChecked(true);
        d->cmdOK()->click();
    });
    w->cmdAdd()->click();
    // One message in all: it belongs to the refused first OK, and the successful second one said
    // nothing.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(Count(QStringLiteral("VlivPolohyMistnosti")), rows + 1);
    QTreeWidgetItem* added = w->lvwPolozky()->currentItem();
    ASSERT_NE(added, nullptr);
    // The first two texts are the dialog's untouched choices, "ano" is the ticked box, and the
    // coefficient is padded on the left, so 1,25 is listed with two spaces before it.
    EXPECT_EQ((QStringList{added->text(1), added->text(2), added->text(3), added->text(4), added->text(5)}),
              (QStringList{"střední", "podstřešní", "1", "ano", "  1,25"}));

    // A change made elsewhere through the shared collection shows at once.
    auto collection = agenda->Data().VlivPolohyMistnosti();
    // The row carries the key of its record in its user data; that key, not the row number, leads
    // back to the item in the collection.
    auto item = collection->Item(added->data(0, Qt::UserRole).toString());
    item->setOchlSteny(3);
    ASSERT_TRUE(collection->SaveData(item->Key()));
    // The row object obtained before the save is read again, so the list must update the existing
    // row in place. Refilling the whole list would leave this pointer dangling.
    EXPECT_EQ(added->text(3), QStringLiteral("3"));

    systemdbtest::WhenModal<frmVlivPolohyMistnostiDlg>([](frmVlivPolohyMistnostiDlg* d) {
        EXPECT_EQ(d->txtKoeficient()->Text(), QStringLiteral("1,25"));
        // The box counts from 0 and the table from 1: index 1 is shown as "nárožní" and stored as
        // 2, which the query below confirms.
        d->cboPoloha()->setCurrentIndex(1);
        d->cmdOK()->click();
    });
    w->lvwPolozky()->setCurrentItem(added);
    w->cmdEdit()->click();
    EXPECT_EQ(added->text(1), QStringLiteral("nárožní"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poloha FROM VlivPolohyMistnosti WHERE ID=%1").arg(item->ID())).toInt(), 2);

    // While a room names it, the removal is refused naming the rooms, before any question.
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("INSERT INTO Mistnosti (Pasport, Popis, VlivPolohy) VALUES "
                                                                   "(%1, 'Rohový pokoj', %2)")
                                                        .arg(id["Byt 1"])
                                                        .arg(item->ID())));
    // No answer is queued here on purpose, since the refusal has to come without a question. The
    // expected list holds the refusal alone, so a question would show up as an extra text.
    kvrtest::prompt().clear();
    w->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Záznam nelze odstranit, je použit:\r\nmístnosti: 1")});
    EXPECT_EQ(Count(QStringLiteral("VlivPolohyMistnosti")), rows + 1);
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("DELETE FROM Mistnosti WHERE Popis = 'Rohový pokoj'")));

    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(Count(QStringLiteral("VlivPolohyMistnosti")), rows);
    EXPECT_EQ(w->lvwPolozky()->topLevelItemCount(), rows);
    // Removing the row leaves none chosen, so Edit goes off although twelve rows remain. Reading
    // the table again selects the first row and turns it back on.
    EXPECT_FALSE(w->cmdEdit()->isEnabled());

    // "Aktualizovat seznam" reads the table again, the first row selected.
    window->LocalMenus().Choose(QStringLiteral("mnuLocalVlivPolohy"), QStringLiteral("Aktualizovat seznam"));
    EXPECT_EQ(w->lvwPolozky()->topLevelItemCount(), rows);
    EXPECT_EQ(w->lvwPolozky()->currentItem(), w->lvwPolozky()->topLevelItem(0));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
}

// Checks that a failed insert leaves no trace in memory: the row must be missing from the list and
// from the shared collection alike, or other windows using the collection would show a record that
// was never stored.
TEST_F(CodeBooks, ARoomPositionWhoseStoreFailedIsNotListed)
{
    auto* w = Open<frmVlivPolohyMistnosti>("mnuEvidenceDataVlivPolohy");
    ASSERT_NE(w, nullptr);
    const int rows = w->lvwPolozky()->topLevelItemCount();
    // The window has already loaded its rows, so dropping the table leaves the list intact and
    // makes only the coming store fail.
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE VlivPolohyMistnosti")));
    systemdbtest::WhenModal<frmVlivPolohyMistnostiDlg>([](frmVlivPolohyMistnostiDlg* d) {
        d->txtKoeficient()->setText(QStringLiteral("0,9"));
        d->cmdOK()->click();
    });
    w->cmdAdd()->click();
    EXPECT_FALSE(kvrtest::prompt().texts().isEmpty());   // the collection's report
    EXPECT_EQ(w->lvwPolozky()->topLevelItemCount(), rows);
    EXPECT_EQ(agenda->Data().VlivPolohyMistnosti()->Count(), rows);
}

// ---- construction elements ----

TEST_F(CodeBooks, ConstructionElementsOpenOnTheFirstBuildingGroup)
{
    auto* w = Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->cboObjekt()->currentText(), QStringLiteral("Budovy"));
    ASSERT_GT(w->lstSkupina()->count(), 0);
    EXPECT_EQ(w->lstSkupina()->currentRow(), 0);
    EXPECT_GT(w->lvKonstrukce()->topLevelItemCount(), 0);
    for (const char* key : {"NEW", "EDIT", "DELETE"})
        EXPECT_TRUE(w->Button(QString::fromLatin1(key))->isEnabled()) << key;
    for (const char* key : {"PREVIEW", "PRINT"})
        EXPECT_FALSE(w->Button(QString::fromLatin1(key))->isEnabled()) << key;
    int total = 0;
    for (int kind = 0; kind < 3; ++kind) {
        w->cboObjekt()->setCurrentIndex(kind);
        // Setting the index from code does not emit activated in Qt; the signal is sent by hand so
        // that the window reacts as it does to a choice made by the clerk.
        emit w->cboObjekt()->activated(kind);
        // Groups and their elements are rows of the same table, so both are added up: a group with
        // five elements counts as 6.
        total += w->lstSkupina()->count();
        for (int g = 0; g < w->lstSkupina()->count(); ++g) {
            w->lstSkupina()->setCurrentRow(g);
            total += w->lvKonstrukce()->topLevelItemCount();
        }
    }
    // Equal totals mean that each row can be reached through some object kind and group. A row
    // whose kind or group is not offered would make the sum too small.
    EXPECT_EQ(total, Count(QStringLiteral("KonstrukceTypy")));   // groups and elements
}

TEST_F(CodeBooks, ANewElementNeedsAGroup)
{
    auto* w = Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce");
    ASSERT_NE(w, nullptr);
    const int rows = Count(QStringLiteral("KonstrukceTypy"));
    w->lstSkupina()->clear();   // an object kind without groups
    // No dialog handler is set, because the refusal must come before a dialog would open.
    w->NovyZaznam();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Nejprve zvolte skupinu konstrukčních prvků !")});
    EXPECT_EQ(Count(QStringLiteral("KonstrukceTypy")), rows);
}

// The order number typed, where the new element lands, what is stored.
TEST_F(CodeBooks, OrderNumbersOfNewElements)
{
    auto* w = Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce");
    ASSERT_NE(w, nullptr);
    struct Case {
        QString typed;
        std::optional<int> stored;   // none: refused
    };
    // A half is rounded to the even neighbour, so 2,5 gives 2 while 3,5 gives 4. An empty text
    // counts as 0, and 40000 and -40000 fall outside -32768 to 32767 and are refused, not cut down
    // to fit.
    const Case cases[] = {{"", 0}, {"2,5", 2}, {"3,5", 4}, {"40000", std::nullopt}, {"-40000", std::nullopt}, {"7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Taken afresh for each case, because the accepted cases before it have already added rows
        // to the same list.
        QList<int> before;
        for (int i = 0; i < w->lvKonstrukce()->topLevelItemCount(); ++i)
            before << w->lvKonstrukce()->topLevelItem(i)->text(2).toInt();
        const int rows = Count(QStringLiteral("KonstrukceTypy"));
        kvrtest::prompt().clear();
        int proposed = -1;
        systemdbtest::WhenModal<frmCiselnikKonstrukceDlg>([&](frmCiselnikKonstrukceDlg* d) {
            // Read before the box is overwritten below, since the number the window proposes is
            // lost once the test types its own.
            proposed = d->txtPoradi()->Text().toInt();
            EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Konstrukční prvek - ")));
            EXPECT_TRUE(d->windowTitle().endsWith(u':'));
            d->txtNazev()->setText(QStringLiteral("Prvek ") + c.typed);
            d->txtPoradi()->setText(c.typed);
            d->cmdOK()->click();
            // Still being visible is how a refused number shows. Rejecting the dialog then asks
            // whether to save the changes, so the answer must be queued before reject is called.
            if (d->isVisible()) {
                EXPECT_EQ(d->txtPoradi()->Text(), c.typed);   // the typed text stays
                kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
                d->reject();
            }
        });
        w->NovyZaznam();
        // The proposal follows the last row listed, not a count of rows: after a list ending in 7
        // it is 8, and in an empty list it is 1.
        EXPECT_EQ(proposed, before.isEmpty() ? 1 : before.last() + 1);
        // A refused number leaves exactly two prompts, the range message and then the question on
        // closing, and no new row. The rest of the loop looks up the stored element, so it is
        // skipped.
        if (!c.stored) {
            EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Pořadí musí být celé číslo od -32768 do 32767 !"),
                                                              QStringLiteral("Uložit změny?")}));
            EXPECT_EQ(Count(QStringLiteral("KonstrukceTypy")), rows);
            continue;
        }
        EXPECT_EQ(Count(QStringLiteral("KonstrukceTypy")), rows + 1);
        // Finds the place after the last row that is not greater, so a new element goes behind
        // those with an equal number. With 1, 2, 2, 5 listed and 2 stored, the walk stops at index
        // 3, between the second 2 and the 5.
        int expected = 0;
        while (expected < before.size() && before[expected] <= *c.stored)
            ++expected;
        // Must hold before the row is read: beyond the end topLevelItem returns null.
        ASSERT_LT(expected, w->lvKonstrukce()->topLevelItemCount());
        EXPECT_EQ(w->lvKonstrukce()->topLevelItem(expected)->text(0), QStringLiteral("Prvek ") + c.typed);
        EXPECT_EQ(w->lvKonstrukce()->topLevelItem(expected)->text(2).toInt(), *c.stored);
    }
}

TEST_F(CodeBooks, AnElementNeedsANameAndEditAndDeleteKeepTheOthers)
{
    auto* w = Open<frmCiselnikKonstrukce>("mnuEvidenceDataKonstrukce");
    ASSERT_NE(w, nullptr);
    QTreeWidgetItem* first = w->lvKonstrukce()->topLevelItem(0);
    const int rows = w->lvKonstrukce()->topLevelItemCount();
    systemdbtest::WhenModal<frmCiselnikKonstrukceDlg>([](frmCiselnikKonstrukceDlg* d) {
        // Clearing the name makes the first OK fail. The unit is typed before it, to show that a
        // refusal loses nothing else entered in the dialog.
        d->txtNazev()->setText(QString());
        d->txtJednotka()->setText(QStringLiteral("m2"));
        d->cmdOK()->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtJednotka()->Text(), QStringLiteral("m2"));
        d->txtNazev()->setText(QStringLiteral("Střecha nová"));
        d->txtPoradi()->setText(QStringLiteral("50"));
        d->cmdOK()->click();
    });
    w->lvKonstrukce()->setCurrentItem(first);
    w->UpravZaznam();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být uveden konstrukčního prvku !")});
    // The order number rose to 50, yet the row is still first: an edit updates the row where it
    // stands, and only a new element is placed by its number.
    EXPECT_EQ(w->lvKonstrukce()->topLevelItem(0)->text(0), QStringLiteral("Střecha nová"));
    EXPECT_EQ(w->lvKonstrukce()->topLevelItem(0)->text(2), QStringLiteral("50"));   // keeps its place
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM KonstrukceTypy WHERE Nazev='Střecha nová' AND Jednotka='m2'")).toInt(), 1);

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    // The first call is answered No and must leave the row count as it was; the second, answered
    // Yes, removes the row.
    w->cmdRemove_Click();
    EXPECT_EQ(w->lvKonstrukce()->topLevelItemCount(), rows);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // The row is chosen again so that the removal surely hits the renamed element, which the last
    // query looks for by name.
    w->lvKonstrukce()->setCurrentItem(w->lvKonstrukce()->topLevelItem(0));
    w->cmdRemove_Click();
    EXPECT_EQ(w->lvKonstrukce()->topLevelItemCount(), rows - 1);
    EXPECT_FALSE(w->Button(QStringLiteral("EDIT"))->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM KonstrukceTypy WHERE Nazev='Střecha nová'")).toInt(), 0);
}

// ---- property groups ----

TEST_F(CodeBooks, APropertyGroupIsSavedOnLeavingItsBox)
{
    auto* w = Open<frmMajetkoveSkupiny>("mnuEvidenceDataMajSkup");
    ASSERT_NE(w, nullptr);
    // Saving hangs on focus moving between the boxes, and Qt gives the keyboard focus only within
    // an active window. Without this line focusWidget could be null and the typed keys would have
    // nowhere to go.
    QApplication::setActiveWindow(window.get());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w->txtKod(i)->Text(), QString::number(i));
    EXPECT_TRUE(w->txtKod(0)->Locked());
    w->txtPopis(3)->setFocus();
    // Lets the events of entering the box run first; the old text has to be selected before the
    // keys arrive, or they would be added to it instead of replacing it.
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Byty"));   // replaces the "_" selected on entry
    // Moving on to box 4 is what stores box 3; there is no save command. Both the table and the
    // cached collection are then expected to hold the new text.
    w->txtPopis(4)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM MajetkoveSkupiny WHERE Kod='3'")).toString(), QStringLiteral("Byty"));
    EXPECT_EQ(agenda->Data().MajetkoveSkupiny()->FindItem(0, QStringLiteral("3"))->Popis(), QStringLiteral("Byty"));
    // Entering and leaving without typing writes nothing.
    execute(QStringLiteral("UPDATE MajetkoveSkupiny SET Popis='jinde' WHERE Kod='4'"));
    // Box 4 still shows the old "_" while the table was changed behind its back. Had leaving it
    // written anything, "jinde" would have been overwritten.
    w->txtPopis(5)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM MajetkoveSkupiny WHERE Kod='4'")).toString(), QStringLiteral("jinde"));

    // After the cache was cleared a typed description goes nowhere, and nothing fails.
    agenda->Data().Clear();
    // The focus is in box 5, so the x is typed there, and moving to box 6 triggers its save with
    // no cached record left to write to. The table therefore keeps "_".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    w->txtPopis(6)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Popis FROM MajetkoveSkupiny WHERE Kod='5'")).toString(), QStringLiteral("_"));
}

// ---- flat types ----

TEST_F(CodeBooks, FlatTypesAddEditRemoveAndATypeInUseStays)
{
    auto* w = Open<frmTypyBytuKody>("mnuEvidenceDataTypyBytu");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lvwTypyBytu()->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    // Each call goes through a refusal and a success: OK without a code must keep the dialog and
    // the typed description, and OK with the code stores the type. Two calls thus leave two equal
    // messages in the log.
    const auto add = [&](const QString& kod, const QString& popis) {
        systemdbtest::WhenModal<frmTypyBytuKodyDlg>([=](frmTypyBytuKodyDlg* d) {
            d->txtNazev()->setText(popis);
            d->cmdOK()->click();   // the code first
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->txtNazev()->text(), popis);
            d->txtKod()->setText(kod);
            d->cmdOK()->click();
        });
        w->cmdAdd()->click();
    };
    add(QStringLiteral("1+1"), QStringLiteral("Jeden pokoj"));
    add(QStringLiteral("2+1"), QStringLiteral("Dva pokoje"));
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Musí být zadán kód typu bytu !"), QStringLiteral("Musí být zadán kód typu bytu !")}));
    EXPECT_EQ(Column(w->lvwTypyBytu(), 0), (QStringList{"1+1", "2+1"}));
    EXPECT_FALSE(w->cmdEdit()->isEnabled());   // until a row is clicked
    EXPECT_EQ(Count(QStringLiteral("TypyBytuKody")), 2);

    systemdbtest::WhenModal<frmTypyBytuKodyDlg>([](frmTypyBytuKodyDlg* d) {
        EXPECT_EQ(d->txtKod()->text(), QStringLiteral("1+1"));
        d->txtPoznamka()->setPlainText(QStringLiteral("malý"));
        d->txtNazev()->setText(QStringLiteral("Garsoniéra"));
        d->cmdOK()->click();
    });
    // Making a row current is not a click, and a disabled button ignores click(), so the handlers
    // are called directly from here on instead of through the buttons.
    w->lvwTypyBytu()->setCurrentItem(w->lvwTypyBytu()->topLevelItem(0));
    w->cmdEdit_Click();
    EXPECT_EQ(Column(w->lvwTypyBytu(), 1), (QStringList{"Garsoniéra", "Dva pokoje"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM TypyBytuKody WHERE Kod='1+1'")).toString(), QStringLiteral("malý"));

    // A type that a flat passport names is not removed.
    const int typ = scalar(QStringLiteral("SELECT ID FROM TypyBytuKody WHERE Kod='2+1'")).toInt();
    // One flat passport naming "2+1" is enough to hold that type; the other columns play no part
    // in the check.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO PasportyByty (TypBytu) VALUES (?)"), {typ}));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->lvwTypyBytu()->setCurrentItem(w->lvwTypyBytu()->topLevelItem(1));
    w->cmdRemove_Click();
    // Only the last text is compared, so a question asked before the refusal would not matter
    // here, unlike with the room positions, where the whole log must match.
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Tento typ bytu je použit v některém z pasportů! Nelze odstranit !"));
    EXPECT_EQ(w->lvwTypyBytu()->topLevelItemCount(), 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->lvwTypyBytu()->setCurrentItem(w->lvwTypyBytu()->topLevelItem(0));
    w->cmdRemove_Click();
    EXPECT_EQ(Column(w->lvwTypyBytu(), 0), QStringList{"2+1"});
    EXPECT_EQ(Count(QStringLiteral("TypyBytuKody")), 1);
}

// ---- groups ----

TEST_F(CodeBooks, GroupsCodeBookAddsAndRemoves)
{
    // Stored in the reverse of the expected order and with mixed case: a plain comparison by
    // character code would put "Beta" before "alfa", so the list has to sort without regard to
    // case.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES ('Beta')")));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES ('alfa')")));
    frmSkupinySeznam d(window.get());
    // The dialog is made directly, without the menu, so it has to be handed the database before
    // its list can be filled.
    d.setDAODBServices(db);
    EXPECT_EQ(Texts(d.lstSkupiny()), (QStringList{"alfa", "Beta"}));
    EXPECT_FALSE(d.cmdAdd()->isEnabled());
    d.txtNew()->setText(QStringLiteral("Gama"));
    EXPECT_TRUE(d.cmdAdd()->isEnabled());
    EXPECT_TRUE(d.cmdAdd()->isDefault());
    d.cmdAdd()->click();
    EXPECT_EQ(Texts(d.lstSkupiny()), (QStringList{"alfa", "Beta", "Gama"}));
    EXPECT_EQ(d.lstSkupiny()->currentItem()->text(), QStringLiteral("Gama"));
    EXPECT_TRUE(d.txtNew()->text().isEmpty());
    // Adding empties the box, which turns the Add button off again, and the new entry becomes the
    // current one, ready to be removed by the next click.
    EXPECT_FALSE(d.cmdAdd()->isEnabled());
    EXPECT_TRUE(d.cmdRemove()->isEnabled());
    d.cmdRemove()->click();
    EXPECT_EQ(Texts(d.lstSkupiny()), (QStringList{"alfa", "Beta"}));
    EXPECT_FALSE(d.cmdRemove()->isEnabled());
    EXPECT_EQ(Count(QStringLiteral("Skupiny")), 2);
    // A name the table refuses stays typed.
    d.txtNew()->setText(QString(60, u'x'));
    d.cmdAdd()->click();
    EXPECT_EQ(d.txtNew()->text().size(), 60);
    EXPECT_EQ(Count(QStringLiteral("Skupiny")), 2);
    // A removal the data layer refuses keeps the entry.
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE Skupiny")));
    kvrtest::prompt().clear();
    // The entries stay listed although their table is gone. The earlier removal switched the
    // Remove button off, so a row is chosen and its click sent by hand before the button is
    // pressed.
    d.lstSkupiny()->setCurrentRow(0);
    emit d.lstSkupiny()->itemClicked(d.lstSkupiny()->item(0));
    d.cmdRemove()->click();
    // Searched for among the texts instead of compared with the whole log, since the failing
    // database may report in its own words too.
    EXPECT_TRUE(kvrtest::prompt().texts().contains(QStringLiteral("Skupinu nelze odstranit !"))) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(Texts(d.lstSkupiny()), (QStringList{"alfa", "Beta"}));
}

TEST_F(CodeBooks, TheAssignmentDialogKeepsTicksAndTextInStep)
{
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES ('Alfa')")));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Skupiny (Nazev) VALUES ('Beta')")));
    frmSkupiny d(window.get());
    d.setDAODBServices(db);
    // The text is split at semicolons, trimmed and matched without regard to case: "beta" and
    // "ALFA " find their entries, the blank piece is dropped, and the unknown Gama gets a marked
    // row of its own. The text box keeps the wording as given for now.
    d.setSkupiny(QStringLiteral("beta;ALFA ;  ; Gama"));
    EXPECT_EQ(Texts(d.lstSkupiny()), (QStringList{"Alfa", "Beta", "Gama (není v seznamu skupin)"}));
    EXPECT_EQ(d.txtSkupiny()->toPlainText(), QStringLiteral("beta;ALFA ;  ; Gama"));
    d.lstSkupiny()->item(1)->setCheckState(Qt::Unchecked);   // the clerk clears Beta
    // Changing a tick rebuilds the text from the ticked rows in list order, with the spelling of
    // the code book: "ALFA " becomes "Alfa", and the mark behind Gama is not carried over.
    EXPECT_EQ(d.Skupiny(), QStringLiteral("Alfa; Gama"));
    EXPECT_EQ(d.txtSkupiny()->toPlainText(), QStringLiteral("Alfa; Gama"));
    // This time the text is changed and the ticks are not; OK must take what was typed, including
    // a name that has no row yet.
    d.txtSkupiny()->setPlainText(QStringLiteral("Alfa; Gama; Delta"));
    d.cmdOK()->click();
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(d.Skupiny(), QStringLiteral("Alfa; Gama; Delta"));
    // Alfa and Beta were there and Delta was added, which makes 3. Clearing Beta's tick only took
    // it out of the assignment, not out of the code book.
    EXPECT_EQ(Count(QStringLiteral("Skupiny")), 3);   // Delta; Gama has its placeholder
}

// ---- regions ----

TEST_F(CodeBooks, TheRegionsPickerAddsRemovesAndAnswers)
{
    auto regiony = agenda->Regiony();
    ASSERT_NE(regiony, nullptr);
    int kind = kvrRegionObec;
    // Add two names, pick the first.
    kvrtest::prompt().input(QStringLiteral("Lužná"));
    kvrtest::prompt().input(QStringLiteral("Beroun"));
    kvrtest::prompt().input(std::nullopt);
    systemdbtest::WhenModal<frmRegionyVyber>([](frmRegionyVyber* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Regiony"));
        // Three clicks use up the three queued inputs in order; the last one is a cancelled input
        // and must add nothing, so two names remain.
        for (int i = 0; i < 3; ++i)
            d->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
        EXPECT_EQ(Texts(d->lstSeznam()), (QStringList{"Beroun", "Lužná"}));
        EXPECT_EQ(d->lstSeznam()->currentItem()->text(), QStringLiteral("Beroun"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // The second argument is the value held before the choice. It is returned only on a cancel, so
    // an answer naming Beroun shows that the picked region won.
    const QVariant beroun = regiony->SelectRegion(kind, 5);
    ASSERT_FALSE(beroun.isNull());
    EXPECT_EQ(regiony->FindName(beroun), QStringLiteral("Beroun"));
    EXPECT_EQ(Count(QStringLiteral("Regiony")), 2);

    // Storno answers the old value; a kind lists only its own names.
    int kraj = kvrRegionKraj;
    systemdbtest::WhenModal<frmRegionyVyber>([](frmRegionyVyber* d) {
        EXPECT_EQ(d->lstSeznam()->count(), 0);
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    // The 5 comes back just as it was passed in, even though the list for this kind was empty.
    EXPECT_EQ(regiony->SelectRegion(kraj, 5), QVariant(5));

    // Remove asks first; No keeps it.
    kvrtest::prompt().answer(prompt::Answer::No);
    // The answers are used in the order queued: the first click on Remove meets No and keeps both
    // names, the second meets Yes and drops Beroun, the first row.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    systemdbtest::WhenModal<frmRegionyVyber>([](frmRegionyVyber* d) {
        d->lstSeznam()->setCurrentRow(0);
        auto* remove = d->findChild<QPushButton*>(QStringLiteral("cmdRemove"));
        remove->click();
        EXPECT_EQ(d->lstSeznam()->count(), 2);
        remove->click();
        EXPECT_EQ(Texts(d->lstSeznam()), QStringList{"Lužná"});
        d->close();   // the frame's close cancels
    });
    // Closing cancels, and as no earlier value was passed this time, the answer is null.
    EXPECT_TRUE(regiony->SelectRegion(kind).isNull());
    // The removal was stored when it was confirmed, so cancelling the dialog does not bring Beroun
    // back. Looking up an ID that is gone gives an empty name.
    EXPECT_EQ(regiony->FindName(beroun), QString());
    EXPECT_EQ(Count(QStringLiteral("Regiony")), 1);
}

TEST_F(CodeBooks, TheAgendaMakesANewRegionsCodeBookForEveryOpening)
{
    auto first = agenda->Regiony();
    ASSERT_NE(first, nullptr);
    agenda->Close();
    EXPECT_EQ(agenda->Regiony(), nullptr);
    // Closing the agenda also ends its regions, so a fresh connection to the same database file is
    // set up and handed over before they can be asked for again.
    auto again = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(again->Init(db->DatabaseName()));
    ASSERT_TRUE(agenda->setDAODataDB(again));
    EXPECT_NE(agenda->Regiony(), nullptr);
    EXPECT_NE(agenda->Regiony(), first);
}

// ---- voting, report texts ----

TEST_F(CodeBooks, TheVotingWindowShowsItsSampleAndResetsItsSplit)
{
    ASSERT_TRUE(window->OpenSingle(cmd::frmHlasovani));
    auto* w = qobject_cast<frmHlasovani*>(window->ActiveChild());
    ASSERT_NE(w, nullptr);
    QStringList nodes;
    // The iterator visits a parent before its children, so the flat list of names also pins the
    // order of the branches.
    for (QTreeWidgetItemIterator it(w->tvwSkupiny()); *it; ++it)
        nodes << (*it)->text(0);
    EXPECT_EQ(nodes, (QStringList{"Vzorová skupina", "Členové skupiny", "Člen č. 1", "Výsledky hlasování",
                                  "Navýšení fondu oprav na 600,- Kč"}));
    EXPECT_EQ(w->fgPrehled()->columnCount(), 6);
    EXPECT_EQ(w->fgPrehled()->rowCount(), 0);
    EXPECT_EQ(w->fgPrehled()->horizontalHeaderItem(3)->text(), QStringLiteral("A N O"));
    // The split leaves the tree its names whole, with no scroll bar under them.
    const int tree = w->DefaultTreeWidth();
    // Sizes are given in twips, 15 to a pixel: 2775 / 15 is 185 pixels, the width the tree must
    // exceed so that its longest name fits.
    EXPECT_GT(tree, 2775 / 15);
    EXPECT_LE(tree, w->width() / 2);
    EXPECT_EQ(w->tvwSkupiny()->width(), tree);
    // Gives the event loop a moment to lay out and paint the window before cut texts and scroll
    // bars are looked for.
    QTest::qWait(10);
    EXPECT_TRUE(fit::CutTextCheck::ViewTexts(*w->tvwSkupiny()).isEmpty());
    EXPECT_FALSE(w->tvwSkupiny()->horizontalScrollBar()->isVisible());
    // The window grew by as much, so the grid beside it keeps its columns in sight.
    EXPECT_EQ(w->width(), (11000 - 2775) / 15 + tree);
    EXPECT_FALSE(w->fgPrehled()->horizontalScrollBar()->isVisible());
    // The left limit is 360 / 15 = 24 pixels, so 10 is too close. A refused move leaves the
    // splitter where it was instead of stopping it at the limit.
    w->MoveSplitter(10);   // within 360 twips of the left edge: refused
    EXPECT_EQ(w->pcMove()->x(), tree);
    w->MoveSplitter(w->width() - 10);   // within 480 twips of the right edge: refused
    EXPECT_EQ(w->pcMove()->x(), tree);
    const int middle = w->width() / 2;
    // The middle has to lie beyond the 24-pixel limit on the left, or the move below would be
    // refused and the reset would have nothing to undo.
    ASSERT_GT(middle, 24);
    w->MoveSplitter(middle);
    EXPECT_EQ(w->pcMove()->x(), middle);
    window->LocalMenus().Choose(QStringLiteral("mnuLocalHlasovaniMove"), QStringLiteral("Výchozí rozměry"));
    EXPECT_EQ(w->tvwSkupiny()->width(), tree);
    // The grid starts (2880 - 2775) / 15 = 7 pixels to the right of the tree's edge, which leaves
    // room for the splitter. The reset has to restore the tree, the grid and the splitter
    // together.
    EXPECT_EQ(w->fgPrehled()->x(), tree + (2880 - 2775) / 15);
    EXPECT_EQ(w->pcMove()->x(), tree);
}

} // namespace pasporttest
