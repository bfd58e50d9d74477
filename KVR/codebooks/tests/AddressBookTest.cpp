// The address book, the municipalities and the land-registry offices as a clerk works with them
// on the sample agenda and its system database: the lists opened from their menu items, moved,
// searched, sorted; rows added, edited and deleted through their cards.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/CodeBookList.h"
#include "KVR/codebooks/CodeBookPlainList.h"
#include "KVR/codebooks/frmAdresyDetail.h"
#include "KVR/codebooks/frmAdresyDlg.h"
#include "KVR/codebooks/frmKatUradyDlg.h"
#include "KVR/codebooks/frmObceCRDlg.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/modNapoveda.h"
#include "KVR/testsupport/HelpKeys.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/TextCountingDelegate.h"
#include "KVR/windowparts/cFindDialog.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "platform/core/jet/Database.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/ColumnFit.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleOdkazy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace persontest {

namespace {

// Adds a filled system database and the code-book commands to the person-register fixture, whose
// window, agenda and scalar() the tests use. Tests act through menu commands, buttons and keys,
// then compare the list, the recorded prompts and the tables read by SQL. scalar() reads the
// agenda's data file and SystemScalar() the system database, so a check has to pick the one that
// holds its table.
class AddressBooks : public PersonRegister {
protected:
    // The base comes first because it creates the window used below. The database is filled before
    // the application receives it. A failed ASSERT here ends the set-up and the test body is then
    // not run. Prompts are cleared last, so a test that looks at the recorded texts starts with
    // none.
    void SetUp() override
    {
        PersonRegister::SetUp();
        system = systemdbtest::NewSystemDb();
        QString error;
        ASSERT_TRUE(samplegen::NaplnSystemovouDatabazi(system->DatabaseName(), &error))
            << error.toStdString() << kvrtest::prompt().texts().join(u'\n').toStdString();
        ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(system));
        modCiselniky::RegisterWindows();
        kvrtest::prompt().clear();
    }
    // The registry is one instance for the whole process, so the address-book names are taken out
    // again after each test, once the base has finished with its window.
    void TearDown() override
    {
        PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmAdresy, cmd::frmObceCR, cmd::frmKatUrady, cmd::frmOkresniMesta, cmd::frmDodaciPosty,
                                 cmd::frmAdresyDetail})
            cCommandRegistry::instance().Unregister(name);
    }
    // Gives null when the window that became active is not a CodeBookList, as with the plain lists
    // of post offices and district towns; callers therefore assert the result before using it.
    CodeBookList* Open(const char* menu)
    {
        window->RunMenuCommand(QString::fromLatin1(menu));
        return qobject_cast<CodeBookList*>(window->ActiveChild());
    }
    // Null when the active window is of another type. Comparing the result with an earlier pointer
    // tells whether that same card is still open and in front.
    template <class Card>
    Card* ActiveCard() const
    {
        return qobject_cast<Card*>(window->ActiveChild());
    }
    QVariant SystemScalar(const QString& sql, const QVariantList& parameters = {}) const
    {
        return systemdbtest::Scalar(*system, sql, parameters);
    }
    // Past either end of the recordset the answer is an empty QVariant, which reads as 0 or as an
    // empty text, so a comparison fails plainly instead of reading a row that is not there.
    static QVariant Current(CodeBookList* list, const char* field)
    {
        const auto rows = list->rsADO()->innerRecordset();
        return rows && !rows->isEOF() && !rows->isBOF() ? rows->value(QString::fromLatin1(field)) : QVariant();
    }
    // Walks the rows by their place in the view, so the texts come in the order the list shows.
    // The sorting test depends on this.
    static QStringList Column(CodeBookList* list, const char* field)
    {
        QStringList out;
        const auto rows = list->rsADO()->innerRecordset();
        const int column = rows->fieldIndex(QString::fromLatin1(field));
        for (int i = 0; i < rows->viewCount(); ++i)
            out << rows->value(i, column).toString();
        return out;
    }
    // The name may belong to a line edit or to a control that wraps one; in the second case the
    // inner line edit is returned. Null means that neither was found.
    static QLineEdit* Box(QWidget* card, const char* name)
    {
        QWidget* box = card->findChild<QWidget*>(name);
        auto* line = qobject_cast<QLineEdit*>(box);
        return line ? line : box ? box->findChild<QLineEdit*>() : nullptr;
    }
    // Replaces the old text with typed input. A missing box fails the test but leaves only this
    // function, since ASSERT returns from the function it stands in; the caller goes on.
    static void Type(QWidget* card, const char* name, const QString& text)
    {
        QLineEdit* box = Box(card, name);
        ASSERT_TRUE(box) << name;
        box->clear();
        systemdbtest::TypeText(box, text);
    }
    // The file refuses an address name longer than 30 characters, as a save the file refuses.
    void RefuseLongNames()
    {
        jet::Database& data = BulkDatabase::Of(agenda->DataDBConnection());
        // An SQLite trigger takes a single event, so there are two, named OdmitniINSERT and
        // OdmitniUPDATE. A name of 30 characters passes and one of 31 is refused. The box itself
        // accepts 40, so names of 31 to 40 characters can be typed and reach the file before they
        // fail.
        for (const char* when : {"INSERT", "UPDATE"})
            ASSERT_TRUE(data.executeNative(QStringLiteral("CREATE TRIGGER Odmitni%1 BEFORE %1 ON Adresar WHEN length(NEW.Nazev) > 30 "
                                                          "BEGIN SELECT RAISE(ABORT, 'Nazev'); END;")
                                               .arg(QLatin1String(when))))
                << data.lastError().description.toStdString();
    }
    // The title of the latest prompt, or an empty text when none has been shown since the last
    // clear().
    QString LastTitle() const
    {
        const auto& shown = kvrtest::prompt().shown();
        return shown.empty() ? QString() : shown.back().title;
    }

    // The same object the application was given, so SQL run here changes or reads the database
    // that the open windows use.
    std::shared_ptr<cDAODBServices> system;
};

} // namespace

// Goes through the five menu items that lead to address and system code books, then chooses one of
// them a second time to see that no second window appears.
TEST_F(AddressBooks, EveryMenuItemOpensItsWindow)
{
    const struct {
        const char* Menu;
        cCommandName Window;
        const char* Caption;
    } items[] = {{"mnuEvidenceAdresar", cmd::frmAdresy, "Adresář"},
                 {"mnuEvidenceKatUr", cmd::frmKatUrady, "Katastrální úřady"},
                 {"mnuEvidenceObceCRRegistr", cmd::frmObceCR, "Obce ČR"},
                 {"mnuEvidenceObceCRPosty", cmd::frmDodaciPosty, "Dodací pošty"},
                 {"mnuEvidenceObceCROkres", cmd::frmOkresniMesta, "Okresní města"}};
    for (const auto& item : items) {
        window->RunMenuCommand(QString::fromLatin1(item.Menu));
        QWidget* child = window->ActiveChild();
        ASSERT_TRUE(child) << item.Menu;
        // A window carries its command's name as its object name; findChild below relies on the
        // same agreement.
        EXPECT_EQ(child->objectName(), item.Window.ToString());
        EXPECT_EQ(child->windowTitle(), QString::fromUtf8(item.Caption));
    }
    EXPECT_FALSE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));
    // Five sub-windows after five choices: none of them replaced or reused another.
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 5);
    // A second choice brings the open window forward, restored when it was minimized.
    auto* adresy = window->findChild<QWidget*>(cmd::frmAdresy);
    ASSERT_TRUE(adresy);
    // The list sits inside an MDI sub-window, and it is that parent which is minimized and later
    // asked whether it was restored.
    adresy->parentWidget()->showMinimized();
    window->RunMenuCommand(QStringLiteral("mnuEvidenceAdresar"));
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 5);
    EXPECT_EQ(window->ActiveChild()->objectName(), cmd::frmAdresy);
    EXPECT_FALSE(adresy->parentWidget()->isMinimized());

    auto* posty = window->findChild<CodeBookPlainList*>(cmd::frmDodaciPosty);
    ASSERT_TRUE(posty);
    QStringList sorted = posty->Texts();
    EXPECT_EQ(sorted.size(), 8);
    EXPECT_EQ(sorted.front(), QStringLiteral("Bělá nad Lesy"));
    auto* okresy = window->findChild<CodeBookPlainList*>(cmd::frmOkresniMesta);
    // Comparing the whole list checks both the content and the order of the names.
    EXPECT_EQ(okresy->Texts(), (QStringList{"Frýdek-Místek", "Havlíčkův Brod", "Kolín", "Praha-východ", "Příbram", "Zlín"}));
}

// Follows the place shown in the status label through the navigation buttons, then checks which
// menus and buttons depend on the active window.
TEST_F(AddressBooks, ListMovesAndShowsItsPlace)
{
    CodeBookList* list = Open("mnuEvidenceObceCRRegistr");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / 8"));
    EXPECT_EQ(Current(list, "NazevObce").toString(), QStringLiteral("Bělá nad Lesy"));
    EXPECT_EQ(Current(list, "Posta").toString(), QStringLiteral("Bělá nad Lesy"));
    EXPECT_EQ(Current(list, "Okres").toString(), QStringLiteral("Praha-východ"));
    // Editing finds a row by its ID, so the ID has to come through beside the names of the post
    // office and the district, both on first loading and after RequeryData. On failure the message
    // lists the IDs of all rows.
    EXPECT_GT(Current(list, "ID").toInt(), 0) << Column(list, "ID").join(u',').toStdString();
    list->RequeryData();
    EXPECT_GT(Current(list, "ID").toInt(), 0) << Column(list, "ID").join(u',').toStdString();
    list->NavigationButton(QStringLiteral("cmdLast"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 8 / 8"));
    // The list can step one place past its last row, where there is no current record. The next
    // cmdPrevious returns to 8 / 8. At the other end it stops: cmdPrevious on the first row stays
    // at 1 / 8.
    list->NavigationButton(QStringLiteral("cmdNext"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("žádný záznam"));
    // These commands need a row or a position in the list and are switched off without one; adding
    // a record needs neither, so NEW stays on.
    for (const char* key : {"EDIT", "DELETE", "SORTASC", "SORTDESC"})
        EXPECT_FALSE(list->Button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_TRUE(list->Button(QStringLiteral("NEW"))->isEnabled());
    list->NavigationButton(QStringLiteral("cmdPrevious"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 8 / 8"));
    list->NavigationButton(QStringLiteral("cmdFirst"))->click();
    list->NavigationButton(QStringLiteral("cmdPrevious"))->click();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / 8"));
    // A row chosen in the grid becomes the current row.
    list->dgdAdresy()->setCurrentIndex(list->dgdAdresy()->model()->index(2, 0));
    // Model rows count from 0 and the label from 1, so row 2 is shown as 3 / 8.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 3 / 8"));

    // The table menu and the print buttons follow the active window.
    EXPECT_TRUE(window->MenuItem(QStringLiteral("mnuTable"))->isVisible());
    EXPECT_TRUE(window->ToolButton(QStringLiteral("PRINT"))->isEnabled());
    // NotHandled tells the caller that the list has no such action. PRINT counts as handled
    // although it leads to the not-available message checked below.
    EXPECT_EQ(list->MainFormAction(QStringLiteral("SAVE")), MainFormChild::NotHandled);
    EXPECT_EQ(list->MainFormAction(QStringLiteral("PRINT")), MainFormChild::Handled);
    EXPECT_TRUE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));
    window->MdiArea()->closeAllSubWindows();
    // With no child window left active, the table menu disappears.
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuTable"))->isVisible());
}

// Covers a search in a chosen column, a search through the columns in turn, and the continued
// search that reuses the criterion of the previous one.
TEST_F(AddressBooks, FindsInOneColumnAndInAll)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    ASSERT_GE(list->rsADO()->RecordCount(), 10);
    // The text is typed in lower case and the stored name begins with a capital, so the match has
    // to ignore letter case.
    EXPECT_TRUE(list->FindFirst(QStringLiteral("výtahy"), QStringLiteral("Nazev")));
    EXPECT_EQ(Current(list, "Nazev").toString(), QStringLiteral("Výtahy Kříž s.r.o."));
    // An apostrophe is part of the text, a "*" at its end changes nothing.
    EXPECT_TRUE(list->FindFirst(QStringLiteral("Revize plynu O'N*"), QString()));
    EXPECT_EQ(Current(list, "Nazev").toString(), QStringLiteral("Revize plynu O'Neill"));
    // No column chosen: the first column with a match wins, here the town.
    EXPECT_TRUE(list->FindFirst(QStringLiteral("horní"), QString()));
    // The column that matched is kept together with the text; FindNext goes on in that column.
    EXPECT_EQ(list->FindCriteria(), CodeBookList::Criterion(QStringLiteral("Mesto"), QStringLiteral("horní")));
    const QString first = Current(list, "Nazev").toString();
    EXPECT_TRUE(list->FindNext());
    EXPECT_NE(Current(list, "Nazev").toString(), first);
    EXPECT_EQ(Current(list, "Mesto").toString(), QStringLiteral("Horní Lhota"));
    // Runs to the end of the matches, where FindNext returns false and shows its message. The
    // three failures have different texts: no further match, no match in any column, and no match
    // in the chosen column.
    while (list->FindNext()) { }
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Nebyl nalezen žádný další vyhovující záznam !"));
    EXPECT_FALSE(list->FindFirst(QStringLiteral("100%"), QString()));
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Nebyl nalezen žádný odpovídající záznam !"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Vyhledávání"));
    EXPECT_FALSE(list->FindFirst(QStringLiteral("zzz"), QStringLiteral("ICO")));
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Záznam nebyl nalezen !"));

    // The Find dialog of the window.
    list->HotKeyF7();
    // F7 only opens the dialog; it exists from then on and bears the window's name with "Find"
    // added.
    ASSERT_TRUE(list->FindDialog());
    EXPECT_EQ(list->FindDialog()->objectName(), QStringLiteral("frmAdresyFind"));
}

// Sorting acts on the current column and RemoveSorting returns to the order in which the list was
// loaded.
TEST_F(AddressBooks, SortsByColumnAndBack)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const QStringList unsorted = Column(list, "Nazev");
    EXPECT_FALSE(list->Button(QStringLiteral("SORTDEL"))->isEnabled());
    list->setCurrentColumn(0);
    list->Sorting(true);
    // The list is loaded in the order of Nazev, so sorting that column downwards has to give
    // exactly the loaded order reversed.
    QStringList descending = unsorted;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Column(list, "Nazev"), descending);
    EXPECT_TRUE(list->Button(QStringLiteral("SORTDEL"))->isEnabled());
    // A search runs in the shown order.
    EXPECT_TRUE(list->FindFirst(QStringLiteral("V"), QStringLiteral("Nazev")));
    EXPECT_EQ(Current(list, "Nazev").toString(), QStringLiteral("Výtahy Kříž s.r.o."));
    list->RemoveSorting();
    EXPECT_EQ(Column(list, "Nazev"), unsorted);
    EXPECT_FALSE(list->Button(QStringLiteral("SORTDEL"))->isEnabled());
    // Taking the sorting off also returns to the first record, whichever one the search above had
    // reached.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(unsorted.size()));
    // Without a current column nothing is sorted.
    list->setCurrentColumn(-1);
    list->Sorting(false);
    EXPECT_EQ(Column(list, "Nazev"), unsorted);
}

// Follows one card for a new address and one for an existing address, from opening to the stored
// row, and checks what the list shows after each save.
TEST_F(AddressBooks, AddressCardAddsAndEdits)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const int before = list->rsADO()->RecordCount();
    list->HotKeyF5();
    auto* card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Adresa: nový záznam"));
    // A second NEW brings the same card forward.
    list->MainFormAction(QStringLiteral("NEW"));
    EXPECT_EQ(ActiveCard<frmAdresyDlg>(), card);
    // Open cards are registered under a key: "AdresarNEW" for a new record and "Adresar" with the
    // ID for an existing one. The fixed key is why a second NEW finds the first card instead of
    // opening another.
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("AdresarNEW")));
    // OK on an empty card is refused for the missing name, and the card stays open for the typing
    // that follows.
    card->cmdOK()->click();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Musí být zadán název firmy (adresy) !"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Adresa"));
    Type(card, "txtNazev", QStringLiteral("Malířství Černý"));
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Adresa: Malířství Černý"));
    Type(card, "txtAdresa1", QStringLiteral("Nové Dvory"));
    card->findChild<QPlainTextEdit*>(QStringLiteral("txtPoznamka"))->setPlainText(QStringLiteral("Malování schodišť"));
    card->cmdOK()->click();
    // The key is gone from the register, which shows that a successful save closed the card.
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("AdresarNEW")));
    EXPECT_EQ(list->rsADO()->RecordCount(), before + 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Adresar WHERE Nazev='Malířství Černý'")).toString(),
              QStringLiteral("Malování schodišť"));
    // A box left empty is stored as NULL and not as an empty text.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ICO FROM Adresar WHERE Nazev='Malířství Černý'")).isNull());

    // Editing the third row: the list stays on the third place.
    list->dgdAdresy()->setCurrentIndex(list->dgdAdresy()->model()->index(2, 0));
    // The ID is read before the card opens, so later checks can find the same row in the table
    // whatever the list does after saving.
    const int id = Current(list, "ID").toInt();
    list->HotKeyF3();
    card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->RecordID().toInt(), id);
    EXPECT_EQ(card->MultiFormID(), QStringLiteral("Adresar%1").arg(id));
    Type(card, "txtSpojeni0", QStringLiteral("777 123 456"));
    card->cmdOK()->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Telefon1 FROM Adresar WHERE ID=?"), {id}).toString(), QStringLiteral("777 123 456"));
    // Only the telephone changes, which does not affect the order by name, so the row is still
    // third. The total is one higher because of the address added above.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 3 / %1").arg(before + 1));
    EXPECT_EQ(Current(list, "Telefon1").toString(), QStringLiteral("777 123 456"));
    // The card of a row by its key, as the main window asks for it.
    EXPECT_EQ(list->MainFormAction(QStringLiteral("Adresar%1").arg(id)), MainFormChild::Handled);
    EXPECT_EQ(ActiveCard<frmAdresyDlg>()->RecordID().toInt(), id);
}

// On a data file that can only be read the address book is shown, never stored: a new address
// and a removal are refused before anything is asked, an address opens for reading, told once.
// The land-registry offices live in the system database and are edited still.
TEST_F(AddressBooks, OnAFileThatCanOnlyBeReadTheAddressBookIsShownAndTheSystemCodeBooksEdited)
{
    // The returned text is the notice the user is expected to see. Comparing the whole list of
    // prompts with this single text shows that it came once and that no question came with it.
    const QString readOnly = reopenReadOnly();
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const int before = scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt();
    ASSERT_GT(before, 0);
    kvrtest::prompt().clear();
    EXPECT_EQ(list->OpenNewCard(), nullptr);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    kvrtest::prompt().clear();
    // Yes is prepared on purpose: if the deletion did get as far as its question, the answer would
    // let it go on, and both the prompts and the final count would show it.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->DeleteCurrentRecord();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});

    kvrtest::prompt().clear();
    CodeBookCard* card = list->OpenCurrentCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    ExpectShownForReading(card);
    // The prompts are not checked after this; the count below confirms that opening for reading
    // left the table as it was.
    card->cmdStorno()->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), before);

    CodeBookList* offices = Open("mnuEvidenceKatUr");
    ASSERT_TRUE(offices);
    kvrtest::prompt().clear();
    // The same data file is still open for reading only, yet a card over the system database opens
    // without a notice, with OK enabled and without the reading mark in its title.
    CodeBookCard* office = offices->OpenNewCard();
    ASSERT_TRUE(office);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_TRUE(office->cmdOK()->isEnabled());
    EXPECT_FALSE(office->windowTitle().endsWith(QString::fromUtf8(" – jen pro čtení")));
}

// A save refused by the file must lose nothing: the card stays active, its text is whole, and
// neither the list nor the table gains a row.
TEST_F(AddressBooks, FailedSaveKeepsTheCardAndWhatWasTyped)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const int before = list->rsADO()->RecordCount();
    list->OpenNewCard();
    auto* card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    RefuseLongNames();
    // 33 characters: within the 40 the box accepts and over the 30 the trigger allows, so the
    // refusal comes from the file and not from the card.
    const QString longName = QStringLiteral("Sdružení vlastníků Lipová 12 a 14");
    Type(card, "txtNazev", longName);
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(LastTitle(), QStringLiteral("Chyba"));
    EXPECT_EQ(ActiveCard<frmAdresyDlg>(), card);
    EXPECT_EQ(Box(card, "txtNazev")->text(), longName);
    // The list's own recordset is counted as well as the table, since a failed insert could
    // otherwise leave a row in the list that was never stored.
    EXPECT_EQ(list->rsADO()->RecordCount(), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), before);
    // Mended, it saves.
    Type(card, "txtNazev", QStringLiteral("SVJ Lipová 12"));
    // The same card is used again, so a failed save must leave it able to store. The 13-character
    // name passes the trigger.
    EXPECT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), before + 1);
}

// Storno, Escape and the close box of a code-book card holding typing ask "Uložit změny?":
// Storno keeps the card with the typing, Ne drops it, Ano stores it; untouched, nothing is asked.
TEST_F(AddressBooks, ClosingACardWithTypingAsksWhetherToSave)
{
    const QString otazka = QStringLiteral("Uložit změny?");
    const QString psano = QStringLiteral(" znovu");
    // One book lies in the agenda's data file and two in the system database; inSystem decides
    // which of them is asked for the stored name.
    const struct {
        const char* menu;
        const char* table;
        const char* column;   // the name the card's txtNazev shows
        bool inSystem;
    } books[] = {{"mnuEvidenceAdresar", "Adresar", "Nazev", false},
                 {"mnuEvidenceObceCRRegistr", "ObceCR", "NazevObce", true},
                 {"mnuEvidenceKatUr", "KatUrady", "Nazev", true}};
    const struct {
        const char* how;
        std::function<void(CodeBookCard*)> close;
    } closings[] = {
        {"Storno", [](CodeBookCard* c) { c->cmdStorno()->click(); }},
        {"Escape", [](CodeBookCard* c) { QTest::keyClick(Box(c, "txtNazev"), Qt::Key_Escape); }},
        {"the close box", [](CodeBookCard* c) { c->parentWidget()->close(); }},
    };
    for (const auto& book : books) {
        SCOPED_TRACE(book.menu);
        CodeBookList* list = Open(book.menu);
        ASSERT_TRUE(list);
        const QVariant id = Current(list, "ID");
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE ID=?").arg(QLatin1String(book.column), QLatin1String(book.table));
        // Reads the table directly, so the comparison is with what was stored and not with what
        // the list or the card shows.
        const auto stored = [&] { return (book.inSystem ? SystemScalar(sql, {id}) : scalar(sql, {id})).toString(); };
        const QString nazev = stored();
        ASSERT_FALSE(nazev.isEmpty());
        // End moves the cursor behind the existing name and drops any selection, so the typed text
        // is added to the name instead of replacing it. The expected content is therefore the old
        // name followed by " znovu".
        const auto typed = [&]() -> CodeBookCard* {
            CodeBookCard* card = list->OpenCurrentCard();
            if (card) {
                QTest::keyClick(Box(card, "txtNazev"), Qt::Key_End);
                QTest::keyClicks(Box(card, "txtNazev"), psano);
            }
            return card;
        };
        for (const auto& c : closings) {
            SCOPED_TRACE(c.how);
            CodeBookCard* card = typed();
            ASSERT_TRUE(card);
            const QString key = card->MultiFormID();
            kvrtest::prompt().clear();
            // Each way of closing is tried twice on the same card: Cancel must keep it, and No
            // must then close it. Since the first try keeps the typing, nothing has to be typed
            // again for the second.
            kvrtest::prompt().answer(prompt::Answer::Cancel);
            c.close(card);
            // Lets events posted during closing be handled before the register of open cards is
            // examined.
            QCoreApplication::processEvents();
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
            ASSERT_TRUE(window->MultiForms().Contains(key)) << "Storno keeps the card";
            EXPECT_EQ(Box(card, "txtNazev")->text(), nazev + psano);
            kvrtest::prompt().answer(prompt::Answer::No);
            c.close(card);
            QCoreApplication::processEvents();
            EXPECT_FALSE(window->MultiForms().Contains(key));
        }
        // Checked once after three closings answered with No: none of them changed the stored
        // name.
        EXPECT_EQ(stored(), nazev) << "Ne stores nothing";

        CodeBookCard* card = typed();
        ASSERT_TRUE(card);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        card->cmdStorno()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
        EXPECT_FALSE(window->MultiForms().Contains(card->MultiFormID()));
        EXPECT_EQ(stored(), nazev + psano) << "Ano stores the typing";

        // Opened again with nothing typed, the card closes without a question, so the question
        // depends on changes and not merely on closing.
        card = list->OpenCurrentCard();
        ASSERT_TRUE(card);
        kvrtest::prompt().clear();
        card->cmdStorno()->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << "nothing typed, nothing asked";
        EXPECT_FALSE(window->MultiForms().Contains(card->MultiFormID()));
    }
}

// Ano whose store fails says why and keeps the card with what was typed.
TEST_F(AddressBooks, AnoWhoseStoreFailsKeepsTheCardWithTheTyping)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const int before = scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt();
    CodeBookCard* card = list->OpenNewCard();
    ASSERT_TRUE(card);
    RefuseLongNames();
    const QString longName = QStringLiteral("Sdružení vlastníků Lipová 12 a 14");
    Type(card, "txtNazev", longName);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->cmdStorno()->click();
    QCoreApplication::processEvents();
    // An ASSERT, because first() and last() below need the texts to be there. The first prompt is
    // the question and the second explains why storing failed.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_EQ(kvrtest::prompt().texts().first(), QStringLiteral("Uložit změny?"));
    EXPECT_TRUE(kvrtest::prompt().texts().last().endsWith(QStringLiteral("Zadané údaje zůstávají v kartě.")))
        << kvrtest::prompt().texts().last().toStdString();
    EXPECT_EQ(ActiveCard<frmAdresyDlg>(), card);
    EXPECT_EQ(Box(card, "txtNazev")->text(), longName);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), before);
}

// Checks the order in which required fields are demanded, then which values reach the table for a
// new office and for an edited one.
TEST_F(AddressBooks, LandOfficeCardChecksAndStores)
{
    CodeBookList* list = Open("mnuEvidenceKatUr");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rsADO()->RecordCount(), 2);
    auto* card = qobject_cast<frmKatUradyDlg*>(list->OpenNewCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Katastrální úřad: nový záznam"));
    const struct {
        const char* Box;
        const char* Text;
        const char* Message;
    } steps[] = {{"txtNazev", "Katastrální pracoviště Nové Dvory", "Musí být zadán název !"},
                 {"txtAdresa0", "Palackého 2", "Musí být zadána ulice !"},
                 {"txtAdresa1", "Nové Dvory", "Musí být zadáno město !"},
                 {"txtAdresa2", "285 31", "Musí být zadán PSČ !"}};
    // Each round presses OK first and fills the missing box afterwards. Round one finds the name
    // missing and types it, round two gets past the name and stops at the street, then come the
    // town and the postal code. After the fourth round nothing is missing, and the next OK
    // succeeds.
    for (const auto& step : steps) {
        EXPECT_FALSE(card->cmdOK_Click());
        EXPECT_EQ(kvrtest::prompt().texts().last(), QString::fromUtf8(step.Message));
        EXPECT_EQ(LastTitle(), QStringLiteral("Katastrální úřad"));
        // The refusal moves the focus to the box it complains about, so the user can type at once.
        EXPECT_EQ(card->focusWidget(), Box(card, step.Box)) << step.Box;
        Type(card, step.Box, QString::fromUtf8(step.Text));
    }
    Type(card, "txtSpojeni2", QStringLiteral("327 500 119"));
    EXPECT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(list->rsADO()->RecordCount(), 3);
    const QString where = QStringLiteral(" FROM KatUrady WHERE Nazev='Katastrální pracoviště Nové Dvory'");
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Fax") + where).toString(), QStringLiteral("327 500 119"));
    // The telephone was left empty and is stored as NULL, while the fax typed above has its value.
    EXPECT_TRUE(SystemScalar(QStringLiteral("SELECT Telefon") + where).isNull());
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Kraj") + where).toInt(), 0);

    // Edited: Kraj becomes 0 whatever it held.
    ASSERT_TRUE(system->Execute(QStringLiteral("UPDATE KatUrady SET Kraj=5")));
    // The update went past the list straight into the table, so the list has to read its rows
    // again before the card is opened from them.
    list->RequeryData();
    list->NavigationButton(QStringLiteral("cmdFirst"))->click();
    const int id = Current(list, "ID").toInt();
    card = qobject_cast<frmKatUradyDlg*>(list->OpenCurrentCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(Box(card, "txtSpojeni2")->text(), Current(list, "Fax").toString());
    Type(card, "txtSpojeni0", QStringLiteral("111 222 333"));
    EXPECT_TRUE(card->cmdOK_Click());
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Telefon FROM KatUrady WHERE ID=?"), {id}).toString(),
              QStringLiteral("111 222 333"));
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Kraj FROM KatUrady WHERE ID=?"), {id}).toInt(), 0);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / 3"));
}

// The card shows names but ObceCR stores IDs, so the combos must turn typed text into the ID of a
// known post office and district before anything is saved.
TEST_F(AddressBooks, MunicipalityCardCompletesItsCombosAndWritesThroughTheJoin)
{
    CodeBookList* list = Open("mnuEvidenceObceCRRegistr");
    ASSERT_TRUE(list);
    auto* card = qobject_cast<frmObceCRDlg*>(list->OpenNewCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Obec: nový záznam"));
    EXPECT_EQ(card->dcboPosta()->count(), 8);
    EXPECT_EQ(card->dcboOkres()->count(), 6);
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Musí být zadán název !"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Obec ČR"));
    Type(card, "txtNazev", QStringLiteral("Zadní Lhota"));
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Obec: Zadní Lhota"));
    Type(card, "txtPSC", QStringLiteral("738 02"));
    EXPECT_FALSE(card->cmdOK_Click());
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Musí být vybrán dodací pošta !"));
    // In an editable combo the focus may be reported on the combo itself or on its inner line
    // edit; both count as being in the field.
    EXPECT_TRUE(card->focusWidget() == card->dcboPosta() || card->focusWidget() == card->dcboPosta()->lineEdit());

    // A typed beginning that no post office has: the warning, and the focus stays.
    card->dcboPosta()->setEditText(QStringLiteral("O'Hara"));
    // The apostrophe also tests that a quote in typed text does not upset the lookup. With no
    // match the combo has no bound value, so no ID could be stored.
    EXPECT_FALSE(card->Validate(card->dcboPosta()));
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Musí být zvolena dodací pošta z evidence !"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Obce ČR"));
    EXPECT_TRUE(frmObceCRDlg::BoundValue(card->dcboPosta()).isNull());
    // Typed beginnings complete to the first name in order, letter case aside.
    card->dcboPosta()->setEditText(QStringLiteral("horní"));
    EXPECT_TRUE(card->Validate(card->dcboPosta()));
    EXPECT_EQ(card->dcboPosta()->currentText(), QStringLiteral("Horní Lhota"));
    systemdbtest::TypeText(card->dcboOkres()->lineEdit(), QStringLiteral("Hav"));
    // Leaving the combo completes it.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // Sent to the inner line edit, which is the widget that holds the focus while the user types
    // in the combo. "Hav" becomes "Havlíčkův Brod" without a call to Validate here.
    QApplication::sendEvent(card->dcboOkres()->lineEdit(), &leave);
    EXPECT_EQ(card->dcboOkres()->currentText(), QStringLiteral("Havlíčkův Brod"));
    const QVariant posta = frmObceCRDlg::BoundValue(card->dcboPosta());
    const QVariant okres = frmObceCRDlg::BoundValue(card->dcboOkres());
    // Both values are taken before OK, so the stored IDs can be compared with what the combos
    // held. A null would read as 0, so the post office is checked first.
    ASSERT_FALSE(posta.isNull());
    EXPECT_TRUE(card->cmdOK_Click());
    const QString where = QStringLiteral(" FROM ObceCR WHERE NazevObce='Zadní Lhota'");
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Posta") + where).toInt(), posta.toInt());
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Okres") + where).toInt(), okres.toInt());
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT PSC") + where).toString(), QStringLiteral("738 02"));
    // Eight sample rows and the new one make nine.
    EXPECT_EQ(list->rsADO()->RecordCount(), 9);
    EXPECT_TRUE(Column(list, "NazevObce").contains(QStringLiteral("Zadní Lhota")));

    // Editing the second row: its combos show its post office and district; a new district
    // goes back to ObceCR.Okres through the joined list.
    list->NavigationButton(QStringLiteral("cmdFirst"))->click();
    list->NavigationButton(QStringLiteral("cmdNext"))->click();
    const int id = Current(list, "ID").toInt();
    ASSERT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 2 / 9"));
    card = qobject_cast<frmObceCRDlg*>(list->OpenCurrentCard());
    ASSERT_TRUE(card) << id;
    EXPECT_EQ(card->dcboPosta()->currentText(), Current(list, "Posta").toString());
    EXPECT_EQ(card->dcboOkres()->currentText(), Current(list, "Okres").toString());
    card->dcboOkres()->setEditText(QStringLiteral("Zl"));
    EXPECT_TRUE(card->Validate(card->dcboOkres()));
    EXPECT_TRUE(card->cmdOK_Click());
    // ObceCR.Okres holds an ID, so the query joins the district table to read the name that
    // belongs to it.
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT OkresniMesta.Okres FROM ObceCR INNER JOIN OkresniMesta ON "
                                          "OkresniMesta.ID = ObceCR.Okres WHERE ObceCR.ID=?"),
                           {id})
                  .toString(),
              QStringLiteral("Zlín"));
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 2 / 9"));
    // The list must show the new district's name on the same row, which means its joined column
    // was refreshed after the save.
    EXPECT_EQ(Current(list, "Okres").toString(), QStringLiteral("Zlín"));
}

// A row whose card is open cannot be deleted. Once the card is closed, the answer to the question
// decides.
TEST_F(AddressBooks, DeleteIsRefusedWhileTheCardIsOpenAndConfirmedOtherwise)
{
    CodeBookList* list = Open("mnuEvidenceKatUr");
    ASSERT_TRUE(list);
    const int id = Current(list, "ID").toInt();
    CodeBookCard* card = list->OpenCurrentCard();
    ASSERT_TRUE(card);
    // Opening the card made it the active window. The list is activated first, so that finding the
    // card active again after F8 shows that the refusal brought it forward.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
    list->HotkeyF8();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Záznam nelze odstranit. Aktuálně je editován !"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Blokace"));
    EXPECT_EQ(window->ActiveChild(), card);
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Count(*) FROM KatUrady")).toInt(), 2);
    // The block lasts as long as the card is open, so the card is closed and the posted events
    // handled before deletion is tried again.
    card->close();
    QCoreApplication::processEvents();
    kvrtest::prompt().answer(prompt::Answer::No);
    list->DeleteCurrentRecord();
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Count(*) FROM KatUrady")).toInt(), 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->DeleteCurrentRecord();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Odstranit aktuální záznam z evidence ?"));
    EXPECT_EQ(LastTitle(), QStringLiteral("Katastrální úřady"));
    EXPECT_EQ(SystemScalar(QStringLiteral("SELECT Count(*) FROM KatUrady WHERE ID=?"), {id}).toInt(), 0);
    // Two offices less one: the remaining row becomes the current one.
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / 1"));
}

// An address the cost invoices or the building suppliers name is not deleted: the refusal
// names its use. One nobody names goes, and the orphan check finds nothing either way.
TEST_F(AddressBooks, AnAddressInUseIsRefusedNamingItsUse)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    jet::Database& db = BulkDatabase::Of(agenda->DataDBConnection());
    // Takes the supplier with the most cost invoices, which certainly is in use as long as there
    // are any; the count is then read separately because the refusal must name it.
    const int used = scalar(QStringLiteral("SELECT TOP 1 Dodavatel FROM Naklady GROUP BY Dodavatel ORDER BY Count(*) DESC")).toInt();
    const int faktury = scalar(QStringLiteral("SELECT Count(*) FROM Naklady WHERE Dodavatel = ?"), {used}).toInt();
    ASSERT_GT(faktury, 0);
    // Deletion works on the current record, so the list is first moved to the address by its ID.
    ASSERT_TRUE(list->rsADO()->FindKey(QStringLiteral("ID"), used));
    kvrtest::prompt().clear();
    list->DeleteCurrentRecord();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << "refused before the question";
    // Only the beginning is compared, since further uses of the same address may follow the
    // invoices in the text.
    EXPECT_TRUE(kvrtest::prompt().texts().front().startsWith(QStringLiteral("Záznam nelze odstranit, je použit:\r\nfaktury "
                                                                            "nákladů: %1")
                                                                 .arg(faktury)))
        << kvrtest::prompt().texts().front().toStdString();
    EXPECT_EQ(LastTitle(), QStringLiteral("Adresář"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar WHERE ID = ?"), {used}).toInt(), 1);
    EXPECT_EQ(samplegen::Sirotci(db), QStringList());

    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("INSERT INTO Adresar (Nazev) VALUES ('Nikým nepoužitá')")));
    // The address was inserted by SQL behind the list's back; without reading the rows again
    // FindKey could not reach it.
    list->RequeryData();
    const int unused = scalar(QStringLiteral("SELECT ID FROM Adresar WHERE Nazev = 'Nikým nepoužitá'")).toInt();
    // Its contact person and branch go with it.
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("INSERT INTO AdresarLide (Firma, Prijmeni) VALUES (%1, 'Malá')").arg(unused)));
    ASSERT_TRUE(agenda->DataDBConnection()->Execute(QStringLiteral("INSERT INTO AdresarPobocky (Firma, Mesto) VALUES (%1, 'Brno')").arg(unused)));
    ASSERT_TRUE(list->rsADO()->FindKey(QStringLiteral("ID"), unused));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->DeleteCurrentRecord();
    // The question is the only prompt: an address that nothing uses goes straight to it, with no
    // refusal before.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Odstranit aktuální adresu z evidence ?")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Adresar WHERE ID = ?"), {unused}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM AdresarLide WHERE Firma = ?"), {unused}).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM AdresarPobocky WHERE Firma = ?"), {unused}).toInt(), 0);
    // An empty list of orphans shows that the contact person and the branch were not left behind
    // pointing to a deleted address.
    EXPECT_EQ(samplegen::Sirotci(db), QStringList());
}

// Every box of the address card takes what its column holds and no more: typed to the full, the
// card is stored without a word and each text whole.
TEST_F(AddressBooks, EachBoxOfTheCardTakesWhatItsColumnHolds)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    list->HotKeyF5();
    auto* card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    // Pairs each box with its column and the length that column takes. The hyphen in E-MAIL makes
    // the square brackets necessary in the query.
    const struct {
        const char* box;
        const char* column;
        int size;
    } boxes[] = {{"txtNazev", "Nazev", 40},          {"txtOsoba", "KontaktniOsoba", 40}, {"txtAdresa3", "Stat", 40},
                 {"txtSpojeni0", "Telefon1", 30},    {"txtSpojeni1", "Telefon2", 30},    {"txtSpojeni2", "Fax", 30},
                 {"txtSpojeni3", "[E-MAIL]", 30},    {"txtSpojeni4", "WWW", 30},         {"txtPlatby3", "Ucet", 30}};
    // Sixty characters exceed every size in the table, so each box has to cut its text by itself:
    // the name keeps 40 sevens and the telephone 30.
    for (const auto& b : boxes)
        Type(card, b.box, QString(60, u'7'));
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    // The highest ID is the address just stored, as no other was added in between.
    for (const auto& b : boxes)
        EXPECT_EQ(scalar(QStringLiteral("SELECT TOP 1 %1 FROM Adresar ORDER BY ID DESC").arg(QLatin1String(b.column))).toString(),
                  QString(b.size, u'7'))
            << b.column;
}

// A second address of a name already in the book is asked about: No keeps the card, Ano stores it.
TEST_F(AddressBooks, ANameAlreadyInTheBookIsAskedAbout)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    const QString nazev = scalar(QStringLiteral("SELECT TOP 1 Nazev FROM Adresar ORDER BY ID")).toString();
    // Counts under the spelling found in the table, although the new address is typed in capitals.
    // The later rise to before + 1 therefore relies on the database comparing names without regard
    // to letter case.
    const auto count = [&] { return scalar(QStringLiteral("SELECT Count(*) FROM Adresar WHERE Nazev = ?"), {nazev}).toInt(); };
    const int before = count();
    list->HotKeyF5();
    auto* card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    // Capitals show that the check for an existing name ignores letter case; the question still
    // quotes the name as it was typed.
    Type(card, "txtNazev", nazev.toUpper());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    card->cmdOK()->click();
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("V adresáři je již adresa „%1“. Uložit přesto další adresu téhož názvu ?").arg(nazev.toUpper())});
    EXPECT_EQ(ActiveCard<frmAdresyDlg>(), card);
    EXPECT_EQ(count(), before);
    // The card survived the No with its typing, so pressing OK again asks again and this time
    // stores the address.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->cmdOK()->click();
    EXPECT_EQ(count(), before + 1);
    // The stored address edited again is no second one of its own name.
    list->HotKeyF3();
    card = ActiveCard<frmAdresyDlg>();
    ASSERT_TRUE(card);
    kvrtest::prompt().clear();
    Type(card, "txtNazev", QStringLiteral("Jediná svého jména"));
    card->cmdOK()->click();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST_F(AddressBooks, FailedDeleteSaysSo)
{
    CodeBookList* list = Open("mnuEvidenceObceCRRegistr");
    ASSERT_TRUE(list);
    // Another station has dropped the table: the statement fails.
    ASSERT_TRUE(system->Execute(QStringLiteral("DROP TABLE ObceCR")));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->DeleteCurrentRecord();
    // The message starts with the name of the window and the operation that failed; the rest
    // depends on the database and is not compared.
    EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith(QStringLiteral("KVR.frmObceCR.DeleteCurrentRecord: ")))
        << kvrtest::prompt().texts().last().toStdString();
}

// Cards and plain lists store their place when closed and take it back when opened again.
TEST_F(AddressBooks, CardsAndPlainListsKeepTheirPlaces)
{
    CodeBookList* list = Open("mnuEvidenceAdresar");
    ASSERT_TRUE(list);
    CodeBookCard* card = list->OpenCurrentCard();
    ASSERT_TRUE(card);
    QWidget* frame = card->parentWidget();
    // It is the MDI sub-window around the card that has a position and a size, so the parent is
    // moved and measured.
    frame->move(60, 40);
    const QSize size = frame->size();
    card->close();
    QCoreApplication::processEvents();
    const registry::Store& store = registry::Store::instance();
    // Places are stored in twips, 15 to a pixel: top 40 becomes 600 and left 60 becomes 900. The
    // default of -1 would show that nothing had been stored.
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("AdresyDlgTop"), -1), 40 * 15);
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("AdresyDlgLeft"), -1), 60 * 15);
    card = list->OpenNewCard();
    // The place was saved by the card of an existing address and is taken up by one for a new
    // address, so both share the same stored values.
    EXPECT_EQ(card->parentWidget()->pos(), QPoint(60, 40));
    EXPECT_EQ(card->parentWidget()->size(), size);

    window->RunMenuCommand(QStringLiteral("mnuEvidenceObceCROkres"));
    auto* okresy = qobject_cast<CodeBookPlainList*>(window->ActiveChild());
    ASSERT_TRUE(okresy);
    // With nothing stored yet the window opens at the top left in its default size: 4575 / 15 =
    // 305 by 4005 / 15 = 267 pixels.
    EXPECT_EQ(okresy->parentWidget()->geometry(), QRect(0, 0, 4575 / 15, 4005 / 15));
    okresy->parentWidget()->setGeometry(30, 20, 400, 350);
    okresy->cmdClose()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(store.getLong(registry::formsKey(), QStringLiteral("OkresniMestaWidth"), -1), 400 * 15);
    window->RunMenuCommand(QStringLiteral("mnuEvidenceObceCROkres"));
    okresy = qobject_cast<CodeBookPlainList*>(window->ActiveChild());
    ASSERT_TRUE(okresy);
    EXPECT_EQ(okresy->parentWidget()->geometry(), QRect(30, 20, 400, 350));
    // The list and its button follow the window.
    EXPECT_GT(okresy->List()->width(), 400 - okresy->cmdClose()->width() - 40);
}

// The dialog edits one row of a recordset that its opener supplies, and stores through it.
TEST_F(AddressBooks, AddressDetailEditsOneAddressOfItsOpener)
{
    auto rs = std::make_shared<cADODBRecordset>();
    rs->setMainConnection(agenda->DataDBConnection());
    rs->setsDataMember(QStringLiteral("Adresar"));
    rs->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"));
    const int id = scalar(QStringLiteral("SELECT ID FROM Adresar WHERE Nazev='Výtahy Kříž s.r.o.'")).toInt();
    ASSERT_GT(id, 0);
    QWidget* made = cCommandRegistry::instance().Create(cmd::frmAdresyDetail, *window);
    // The dialog also has the main window as its Qt parent. Deleting it here first is fine, as a
    // deleted child takes itself off its parent's list.
    std::unique_ptr<frmAdresyDetail> detail(qobject_cast<frmAdresyDetail*>(made));
    ASSERT_TRUE(detail);
    // The ID is set before the recordset because setDataSource looks that row up and fills the
    // boxes from it; false means the row was not found.
    detail->setRecordID(id);
    ASSERT_TRUE(detail->setDataSource(rs));
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("Adresa: Výtahy Kříž s.r.o."));
    EXPECT_EQ(Box(detail.get(), "txtAdresa1")->text(), QStringLiteral("Nové Dvory"));
    detail->show();
    Type(detail.get(), "txtNazev", QString());
    EXPECT_EQ(detail->windowTitle(), QStringLiteral("Adresa: "));
    EXPECT_FALSE(detail->cmdOK_Click());
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Musí být zadán název firmy (adresy) !"));
    RefuseLongNames();
    // 35 characters, again between the trigger's 30 and the 40 the box takes, so the save fails in
    // the file and the dialog must stay visible.
    Type(detail.get(), "txtNazev", QStringLiteral("Výtahy a eskalátory Kříž Nové Dvory"));
    EXPECT_FALSE(detail->cmdOK_Click());
    EXPECT_EQ(LastTitle(), QStringLiteral("Chyba"));
    EXPECT_TRUE(detail->isVisible());
    Type(detail.get(), "txtNazev", QStringLiteral("Výtahy Kříž a syn s.r.o."));
    Type(detail.get(), "txtPlatby1", QString());
    EXPECT_TRUE(detail->cmdOK_Click());
    EXPECT_EQ(detail->result(), QDialog::Accepted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazev FROM Adresar WHERE ID=?"), {id}).toString(),
              QStringLiteral("Výtahy Kříž a syn s.r.o."));
    // The box was emptied before saving, and an emptied box clears its column to NULL.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DIC FROM Adresar WHERE ID=?"), {id}).isNull());
    // An ID that the recordset lacks fills nothing.
    frmAdresyDetail other;
    other.setRecordID(999999);
    EXPECT_FALSE(other.setDataSource(rs));
}

// Checks the sample data that other tests build on, such as the one that looks for an address used
// by invoices.
TEST_F(AddressBooks, SampleCostsNameTheirSuppliers)
{
    EXPECT_GE(scalar(QStringLiteral("SELECT Count(*) FROM Adresar")).toInt(), 10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Naklady WHERE Dodavatel Is Null")).toInt(), 0);
    // The left join keeps costs without a matching address, with nulls in the address columns, so
    // a count of 0 means that each supplier number leads to an existing address.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Naklady LEFT JOIN Adresar ON Adresar.ID = Naklady.Dodavatel "
                                    "WHERE Adresar.ID Is Null"))
                  .toInt(),
              0);
}

// Guards the cost of fitting columns: for a visible column the texts are asked for at most once
// per row.
TEST_F(AddressBooks, TheListFitsItsColumnsMeasuringEachRowOnce)
{
    const CodeBookList::Member* member = CodeBookList::FindMember(cmd::frmAdresy);
    ASSERT_TRUE(member);
    cAgenda* agenda = window->Agenda();
    // Declared before the list so that it is destroyed after it: a view does not own the delegates
    // it is given and would otherwise be left with dangling pointers.
    std::vector<std::unique_ptr<TextCountingDelegate>> counters;
    CodeBookList list(*member, *window, agenda->DataDBConnection(), agenda->DataDBName(), agenda);
    QTableView* grid = list.dgdAdresy();
    const int rows = grid->model()->rowCount();
    ASSERT_GE(rows, 10);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        // One counter for each column, so that a column measured repeatedly cannot hide behind
        // another that was measured less.
        counters.push_back(std::make_unique<TextCountingDelegate>());
        grid->setItemDelegateForColumn(c, counters.back().get());
    }
    // Shown, the list fits its columns to their captions and rows.
    list.show();
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        EXPECT_GT(counters.at(c)->Texts(), 0) << c;
        // The upper limit is the row count: with 10 rows, 10 texts pass and an 11th fails. The
        // check above rules out a column that was never measured.
        EXPECT_LE(counters.at(c)->Texts(), rows) << c;
        EXPECT_GE(grid->columnWidth(c), fit::ColumnFit::Need(*grid, c)) << c;
    }
}

} // namespace persontest

namespace persontest {

TEST_F(AddressBooks, F1OpensTheHelpOfEachWindow)
{
    // F1 pressed in each list and card in use shows the page of its help number.
    const auto press = [this](QWidget* w, int context) {
        // The window must have no F1 shortcut of its own, so that the key reaches the common help.
        // Help is closed before each press, so the page found afterwards comes from this press and
        // not from the previous window.
        ASSERT_TRUE(w) << context;
        EXPECT_EQ(kvrtest::ownF1Shortcuts(w), 0) << context;
        kvrtest::closeHelp();
        QApplication::setActiveWindow(window.get());
        w->setFocus();
        kvrtest::pressF1(w);
        EXPECT_EQ(kvrtest::shownHelpPage(), modNapoveda::Stranka(context)) << context;
    };
    // Naming std::pair in the first element settles the type for the braces that follow it.
    for (const auto& [menu, context] : {std::pair{"mnuEvidenceAdresar", 3000}, {"mnuEvidenceObceCRRegistr", 3020},
                                        {"mnuEvidenceKatUr", 3070}, {"mnuEvidenceObceCRPosty", 3050},
                                        {"mnuEvidenceObceCROkres", 3060}}) {
        window->RunMenuCommand(QString::fromLatin1(menu));
        press(window->ActiveChild(), context);
    }
    // A card may have a different number from its list: municipalities use 3020 for the list and
    // 3030 for the card, land offices 3070 and 3080, while the address book uses 3000 for both.
    for (const auto& [name, context] : {std::pair{cmd::frmAdresy, 3000}, {cmd::frmObceCR, 3030}, {cmd::frmKatUrady, 3080}}) {
        auto* list = window->findChild<CodeBookList*>(name);
        ASSERT_TRUE(list) << name.View().data();
        press(list->OpenNewCard(), context);
    }
    // The address card the supplier's dialog opens, modal.
    bool ran = false;
    // Has to be set up before exec(), which does not return while the dialog is open. The callback
    // ends by rejecting the dialog, and without that the test would wait for ever.
    systemdbtest::WhenModal<frmAdresyDetail>([&](frmAdresyDetail* detail) {
        ran = true;
        EXPECT_EQ(kvrtest::ownF1Shortcuts(detail), 0);
        kvrtest::closeHelp();
        kvrtest::pressF1(detail);
        EXPECT_EQ(kvrtest::shownHelpPage(), modNapoveda::Stranka(3000));
        detail->reject();
    });
    frmAdresyDetail detail(window.get());
    detail.exec();
    // Shows that the callback really ran; otherwise its checks could be skipped unnoticed.
    EXPECT_TRUE(ran);
    EXPECT_EQ(modNapoveda::Stranka(3000), QStringLiteral("ciselniky.html"));
    kvrtest::closeHelp();
}

} // namespace persontest
