// The history windows of a unit's dated records (tenants, flat category, form of tenancy,
// relations, property groups) on the tree's data file, opened as the unit cards open them: the
// family's list, its add, edit and remove through the scripted dialogs, the ending of older
// records, a failed store; then each dialog's own defaults, checks and write-back.
#include "KVR/app/frmMain.h"
#include "KVR/passports/cKodDlg.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/passports/frmFormaNajmuDlg.h"
#include "KVR/passports/frmKategorieBytuDlg.h"
#include "KVR/passports/frmMajetkovaSkupina.h"
#include "KVR/passports/frmMajetkovaSkupinaDlg.h"
#include "KVR/passports/frmNajemceDlg.h"
#include "KVR/passports/frmPocetObyvatelDlg.h"
#include "KVR/passports/frmVztahNajemceKBytuDlg.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/rent/frmNajemneZakladniDlg.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/widgets/twips/Twips.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;
using Collection = std::shared_ptr<cTimeBoundedCollectionBase>;
using ItemPtr = cUnitRecordWindow::ItemPtr;

// A null row gives an empty list instead of a crash, so the result can be indexed with value(),
// which then answers with an empty string.
QStringList RowTexts(const QTreeWidgetItem* row)
{
    QStringList out;
    for (int i = 0; row && i < row->columnCount(); ++i)
        out << row->text(i);
    return out;
}

// The click goes to the viewport because visualItemRect answers in viewport coordinates. It sends
// a real mouse press, so the current row, the selection and the row buttons change as they do
// under a clerk's hand. The row has to exist and be laid out.
void Click(QTreeWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

// click() runs the handler before it returns, so a caller can check the dialog's state on the next
// line. It does not move the focus, so nothing that hangs on leaving a field is set off; the tests
// that need that use QTest::mouseClick instead. The button is found by its object name, which each
// dialog must keep.
void ClickOK(QDialog* dialog)
{
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
}

// One member of the family as its card opens it, with a way to fill its dialog.
struct FamilyCase {
    cCommandName window;
    // Prefix of the window's key among the open windows: the key is this text followed by the
    // unit's id, so unit 17 would have "Kategorie17". The text must match what the window is
    // registered under, since the closing checks build the same key.
    const char* kind;
    const char* table;
    QStringList headers;
    QStringList seededRow;      // the row of the seeded record, open from 1.3.2021
    bool ordered;               // a new row takes the collection's place
    // Where this is true the added row must become the current one. Where it is false the tests
    // leave the selection after an add unchecked.
    bool selectsNew;
    bool trailingSpace;         // the date cells end with a space
    const char* removeQuestion;
    const char* removeTitle;
    int removeHelp;
    // Title of the question about older open records. An empty text means that the title is not
    // compared for this member.
    const char* commitTitle;
    // In twips, converted to pixels by the test. Up to this height the Close button stays where it
    // is, and above it the button follows the window's height.
    int heightThreshold;
    bool escCloses;
    // Makes the unit's collection as the passport record does and hands it to the window.
    std::function<Collection(IPasportHistorie&, std::shared_ptr<cConnection>, int)> hand;
    // Gives a new item the member's own values.
    std::function<void(cEntityItem&)> seed;
    // Fills the member's dialog for a new record starting on the date and presses OK.
    std::function<void(cUnitRecordDialog*, const QString&)> fill;
};

// The connection and the unit have to be set before LoadData, which reads that unit's records.
// Events are off during the load and on again afterwards, so that whoever listens hears of later
// changes but not of each record loaded. The shared pointer lets the window and the test hold the
// same collection.
template <class C>
std::shared_ptr<C> UnitCollection(std::shared_ptr<cConnection> connection, int pasport)
{
    auto c = std::make_shared<C>();
    c->setConnection(std::move(connection));
    c->setPasport(pasport);
    c->setEnableEvents(false);
    c->LoadData();
    c->setEnableEvents(true);
    return c;
}

// The seeded start date as a dialog writes it. It has to agree with the QDate(2021, 3, 1) that
// openSeeded stores.
const QString kOpen = QStringLiteral("1.3.2021");

// Builds one row of expectations per window, so a new member of the family is covered by adding an
// entry here. The ids are captured by value because the functions are called long after this one
// has returned. The seed values and seededRow belong together: category 2 has to be listed as "II.
// kategorie".
std::vector<FamilyCase> Family(int eva, int skupina1)
{
    return {
        {cmd::frmKategorieBytu, "PASBYTKATEGORIE", "Kategorie", {"Kategorie", "Platí od", "Platí do"},
         {"II. kategorie", "1.3.2021 ", " "}, true, false, true, "Odstranit zvolený záznam z evidence ?", "Kategorie bytu", 911,
         "", 2055, false,
         [](IPasportHistorie& w, auto connection, int pasport) {
             // The collection goes to the window and is also returned, so the test can compare the
             // window's list with the very object the window works on. The other members follow
             // the same pattern.
             auto c = UnitCollection<cKategorie>(connection, pasport);
             w.setKategorie(c);
             return Collection(c);
         },
         [](cEntityItem& item) { static_cast<cKategorieItem&>(item).setKategorie(2); },
         [](cUnitRecordDialog* d, const QString& from) {
             // The entry at index 3 carries code 3, because the list starts with code 0 at index
             // 0. It differs from the seeded category 2.
             static_cast<cKodDlg*>(d)->cboKod()->setCurrentIndex(3);
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmFormaNajmu, "PASBYTFORMANAJMU", "FormaNajemneho", {"Druh nájemného", "Platí od", "Platí do"},
         {"smluvní (volné)", "1.3.2021 ", " "}, true, false, true, "Odstranit zvolený záznam z evidence ?", "Druh nájemného", 911,
         "", 2055, true,
         [](IPasportHistorie& w, auto connection, int pasport) {
             auto c = UnitCollection<cFormaNajemneho>(connection, pasport);
             w.setFormaNajemneho(c);
             return Collection(c);
         },
         [](cEntityItem& item) { static_cast<cFormaNajemnehoItem&>(item).setFormaNajemneho(3); },
         [](cUnitRecordDialog* d, const QString& from) {
             // No kind is chosen here: the dialog starts on a valid default, so a start date is
             // enough to pass its checks.
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmNajemce, "NAJEMCE", "Najemce", {"Nájemce", "Platí od", "Platí do"}, {"Nováková Eva", "1.3.2021", ""}, false, false,
         false, "Odstranit zvolený záznam z evidence ?", "Nájemce", 911, "Nájemce", 2550, false,
         [](IPasportHistorie& w, auto connection, int pasport) {
             auto c = UnitCollection<cNajemce>(connection, pasport);
             w.setNajemce(c);
             return Collection(c);
         },
         [eva](cEntityItem& item) {
             // The item holds both the person's id and the name. The list shows the name, so a
             // seed that set the id alone would not give the expected row.
             static_cast<cNajemceItem&>(item).setNajemnik(eva);
             static_cast<cNajemceItem&>(item).setNazev(QStringLiteral("Nováková Eva"));
         },
         [](cUnitRecordDialog* d, const QString& from) {
             auto* combo = static_cast<frmNajemceDlg*>(d)->dcboNajemci();
             // The person is looked up by text, so the entry's position does not matter. A name
             // that is not listed gives index -1, and the dialog would then refuse to confirm.
             combo->setCurrentIndex(combo->findText(QStringLiteral("Novák Jan")));
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmVztahNajemceKBytu, "PASBYTVZTAH", "VztahNajemce", {"Vztah k bytu", "Vl. podíl", "Platí od", "Platí do", "Poznámka"},
         {"spoluvlastník", "33,50", "1.3.2021 ", " ", "podíl SVJ"}, true, true, true, "Odstranit aktuální záznam ?",
         "Vztah nájemce k bytu", 0, "", 2055, true,
         [](IPasportHistorie& w, auto connection, int pasport) {
             auto c = UnitCollection<cVztahNajemceKBytu>(connection, pasport);
             w.setVztahNajemce(c);
             return Collection(c);
         },
         [](cEntityItem& item) {
             auto& vztah = static_cast<cVztahNajemceKBytuItem&>(item);
             // Code 16 is listed as "spoluvlastník", an owner's kind, for which the share counts.
             // 33.5 is exact in single precision and is listed with two decimals as "33,50".
             vztah.setVztah(16);
             vztah.setVlastnickyPodil(33.5f);
             vztah.setPoznamka(QStringLiteral("podíl SVJ"));
         },
         [](cUnitRecordDialog* d, const QString& from) {
             // Index 1 is the plain tenant, code 1. That kind closes the share at 0, so no share
             // has to be typed.
             static_cast<frmVztahNajemceKBytuDlg*>(d)->cboVztahNajemce()->setCurrentIndex(1);
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmNajemneZakladni, "PASBYTZAKLNAJ", "NajemZakladni", {"Popis", "Nájemné", "Platí od", "Platí do"},
         {"nájemné", "1\u00A0000,00", "1.3.2021 ", " "}, true, true, true, "Odstranit aktuální záznam ?", "Základní nájemné", 0,
         "Nájemce", 2055, true,
         [](IPasportHistorie& w, auto connection, int pasport) {
             auto c = UnitCollection<cNajemZakladni>(connection, pasport);
             w.setNajemZakladni(c);
             return Collection(c);
         },
         [](cEntityItem& item) { static_cast<cNajemZakladniItem&>(item).setNajem(1000); },
         [](cUnitRecordDialog* d, const QString& from) {
             // The new record carries the latest rent; the start is the clerk's.
             EXPECT_EQ(static_cast<frmNajemneZakladniDlg*>(d)->txtNajemne()->Text(), "1\u00A0000,00");
             // Only the start is typed, since the rent is already filled in. Each record added
             // this way therefore carries the seeded 1000, and the expectation above holds on
             // every later call too.
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmMajetkovaSkupina, "MAJETKOVASKUPINA", "MajetkovaSkupina", {"Kód", "Popis", "Platí od", "Platí do"},
         {"100507", "Bytový fond", "1.3.2021", ""}, false, false, false, "Odstranit zvolený záznam z evidence ?",
         "Majetková skupina", 911, "Majetkové skupiny", 2550, true,
         [](IPasportHistorie& w, auto connection, int pasport) {
             // The window also needs the unit's house and object numbers, which its dialog uses
             // for the code of a new assignment. The code is the main group, three places of house
             // and two of object: "1", "005" and "07" give the "100507" of the seeded row.
             auto c = UnitCollection<cMajetkovaSkupina>(connection, pasport);
             w.setSkupiny(c);
             w.setCisloObjektu(QStringLiteral("07"));
             w.setCisloDomu(QStringLiteral("005"));
             return Collection(c);
         },
         [skupina1](cEntityItem& item) {
             auto& skupina = static_cast<cMajetkovaSkupinaItem&>(item);
             skupina.setSkupina(skupina1);
             skupina.setKod(QStringLiteral("100507"));
             skupina.setPopis(QStringLiteral("Bytový fond"));
         },
         [](cUnitRecordDialog* d, const QString& from) {
             // The group list holds just the two groups that SetUp names, so index 0 is the group
             // with code 1.
             static_cast<frmMajetkovaSkupinaDlg*>(d)->cboSkupina()->setCurrentIndex(0);
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
        {cmd::frmPocetObyvatel, "PASBYTOBYVATELE", "PocetObyvatel", {"", "Počet obyvatel", "Osoby na výtah", "Platí od", "Platí do"},
         {" ", "2,0", "1,5", "1.3.2021", ""}, false, false, false, "Odstranit zvolený záznam z evidence ?", "Počet obyvatel", 911,
         "", 2550, true,
         [](IPasportHistorie& w, auto connection, int pasport) {
             auto c = UnitCollection<cPocetObyvatel>(connection, pasport);
             w.setPocetObyvatel(c);
             return Collection(c);
         },
         [](cEntityItem& item) {
             // Both numbers are listed with one decimal, 2 as "2,0" and 1.5 as "1,5", unlike the
             // share and the rent, which show two.
             static_cast<cPocetObyvatelItem&>(item).setPocetObyvatel(2);
             static_cast<cPocetObyvatelItem&>(item).setOsobyVytah(1.5f);
         },
         [](cUnitRecordDialog* d, const QString& from) {
             static_cast<frmPocetObyvatelDlg*>(d)->txtPocet()->setText(QStringLiteral("3"));
             static_cast<frmPocetObyvatelDlg*>(d)->txtVytah()->setText(QStringLiteral("3"));
             d->txtDatum(0)->setText(from);
             ClickOK(d);
         }},
    };
}

} // namespace

// Prepares a data file with known persons and property groups and opens history windows on it the
// way a unit's card does. A test seeds records first and opens the window afterwards, because seed
// stores through a collection of its own that an open window does not see. Dialogs are scripted
// before the click that opens them, and the replies to questions are queued before that.
class UnitRecords : public PasportTree {
protected:
    void SetUp() override
    {
        // The base comes first: it provides the data file, the agenda and the ids that the
        // statements below rely on.
        PasportTree::SetUp();
        registered << cmd::frmNajemce << cmd::frmKategorieBytu << cmd::frmFormaNajmu << cmd::frmVztahNajemceKBytu << cmd::frmMajetkovaSkupina
                   << cmd::frmPocetObyvatel << cmd::frmNajemneZakladni << cmd::frmNajemneSlevy << cmd::frmNajemneZakladniPrehled
                   << cmd::frmDruhySluzeb << cmd::frmZmenyHodnot << cmd::frmNajemneSablony;
        modRent::RegisterWindows();
        // Two main groups in use; the rest of the new file's groups stay "_".
        ASSERT_TRUE(execute("UPDATE MajetkoveSkupiny SET Popis='Bytový fond' WHERE Kod='1'"));
        ASSERT_TRUE(execute("UPDATE MajetkoveSkupiny SET Popis='Nebytové prostory' WHERE Kod='2'"));
        // Assignments refer to a group by its ID and not by its Kod, so the ID is read from the
        // file.
        skupina1 = scalar("SELECT ID FROM MajetkoveSkupiny WHERE Kod='1'").toInt();
        // The SIPO and birth numbers are chosen for the search test. This SIPO begins with 1234
        // without being equal to it, and the birth number begins with 700101, so a wrong kind of
        // comparison finds a different person.
        ASSERT_TRUE(execute("UPDATE Najemnici SET SIPO='1234567890', RCICO='7001011234' WHERE ID=" + QString::number(id["Eva"])));
        ASSERT_TRUE(execute("UPDATE Najemnici SET SIPO='5550001112', RCICO='6505051234' WHERE ID=" + QString::number(id["Jan"])));
        // The doubled quote is SQL's way of writing one, so the stored surname is O'Brien. The
        // SIPO is exactly 1234, the beginning of the longer number stored above.
        ASSERT_TRUE(execute("INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno, SIPO, RCICO) VALUES (1, 'O''Brien', 'Pat', "
                            "'1234', '8001011234')"));
        // The percent sign in the surname shows whether a search takes typed characters literally.
        // The SIPO 7001 is a beginning of the searched 700101 and must not be taken for a match.
        ASSERT_TRUE(execute("INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno, SIPO) VALUES (1, '100% Dvořák', 'Petr', "
                            "'7001')"));
        // Whatever was told during the preparation is dropped, so a test counts only its own
        // messages.
        kvrtest::prompt().clear();
    }

    // Opens a member as its card does: key, collection, caption, load, shown and registered.
    cUnitRecordWindow* open(const FamilyCase& member)
    {
        // Create returns a plain QWidget, so the cast checks that the command really makes a
        // window of this family. A function with a result cannot use ASSERT, so a failure is
        // recorded, nullptr goes back and the caller's own ASSERT stops the test.
        QWidget* made = cCommandRegistry::instance().Create(member.window, *window);
        auto* w = dynamic_cast<cUnitRecordWindow*>(made);
        EXPECT_TRUE(w) << member.window.View().data();
        if (!w)
            return nullptr;
        const QString ident = QString::number(id["Byt 1"]);
        // The key has to be the same text as the one made of kind and ident at the registration
        // below, for example "Najemce" and 17 giving "Najemce17".
        w->setMultiFormID(QString::fromLatin1(member.kind) + ident);
        // The collection has to be in the window before LoadData, which lists it. The fixture
        // keeps the same object, so tests can compare the rows with its Count and ItemAt.
        collection = member.hand(*w, agenda->DataDBConnection(), id["Byt 1"]);
        w->setWindowTitle(QStringLiteral("Okno - Byt 1"));
        EXPECT_TRUE(w->LoadData());
        QMdiSubWindow* sub = window->MdiArea()->addSubWindow(made);
        // Both the frame and the window inside it delete themselves when closed. The returned
        // pointer is therefore good only until the close, and a test must not touch it afterwards.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        made->setAttribute(Qt::WA_DeleteOnClose);
        made->show();
        window->MultiForms().Add(QString::fromLatin1(member.kind), ident, made);
        return w;
    }
    // The member's window over its one record, open from 1 March 2021.
    cUnitRecordWindow* openSeeded(const FamilyCase& member)
    {
        // The statement has no condition, so it empties the member's table for all units and not
        // only for the one opened. The window then starts with exactly one record.
        EXPECT_TRUE(execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(member.table))));
        seed(member, QDate(2021, 3, 1));
        return open(member);
    }
    // Stores a record of the member in the unit's collection, open from the date.
    void seed(const FamilyCase& member, const QDate& from)
    {
        // Each call loads a fresh collection and stores through it, independent of any window.
        // Seed before open, or the new record will not be listed.
        auto c = member.hand(scratch, agenda->DataDBConnection(), id["Byt 1"]);
        ItemPtr item = c->CreateItemBase();
        member.seed(*item);
        // The start is set by column name, which works for every member's item without knowing its
        // class. No end is set, so the record stays open; tests that need an ended one set PlatiDo
        // by a statement afterwards.
        item->SetValue(QStringLiteral("PlatiOd"), from);
        ASSERT_TRUE(c->SaveData(QString(), item));
    }
    // Adds through the dialog; answer is the reply to the question on the older records.
    void add(cUnitRecordWindow* w, const FamilyCase& member, const QString& from)
    {
        // The script has to be in place before the click, because the click does not return until
        // the modal dialog has closed. fill presses OK itself, so a dialog that refuses would stay
        // open here; use this only for input that is accepted.
        WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) { member.fill(d, from); });
        w->cmdAdd()->click();
    }
    // Counts in the file and for this unit only. Together with the list and the collection it
    // shows whether all three agree after a store, a refusal or a removal.
    int count(const char* table)
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE Pasport=%2").arg(QLatin1String(table)).arg(id["Byt 1"])).toInt();
    }

    void TearDown() override
    {
        // Puts the lock wait back even when a failed ASSERT left a test while the short one was in
        // force. The setting is static and would otherwise carry over into the next test.
        jet::Database::setLockWait(lockWait);
        PasportTree::TearDown();
    }

    // Takes the place of a window when a collection is made only for seeding, since the members'
    // hand functions need something to hand it to.
    struct Scratch : IPasportHistorie {
        void setMultiFormID(const QString&) override { }
    } scratch;
    // The collection of the window opened last; every open replaces it.
    Collection collection;
    int skupina1 = 0;
    // Read when the fixture object is made, which the test framework does anew for each test, so
    // it holds the value from before the test changes anything.
    const int lockWait = jet::Database::lockWait();
};

// Takes every member through the whole life of its window on one unit. The counts build on each
// other: 1 seeded, 2 after the earlier start, 5 after the three later ones, 4 after the removal, 5
// after the retried store. A step added in the middle shifts all the numbers after it.
TEST_F(UnitRecords, EveryMemberListsAddsEditsAndRemovesThroughItsCollection)
{
    for (const FamilyCase& member : Family(id["Eva"], skupina1)) {
        SCOPED_TRACE(member.window.View().data());
        cUnitRecordWindow* w = openSeeded(member);
        ASSERT_TRUE(w);
        QTreeWidget* list = w->List();
        QStringList headers;
        for (int i = 0; i < list->columnCount(); ++i)
            headers << list->headerItem()->text(i);
        EXPECT_EQ(headers, member.headers);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(RowTexts(list->topLevelItem(0)), member.seededRow);
        // The key is kept because the seeded row changes its place as records are added, so later
        // steps find it with RowOf. ItemAt counts from 1, while the list's rows count from 0.
        const QString seededKey = collection->ItemAt(1)->Key();
        // Each row carries its record's identity in the first column's user data, in the form
        // "ID=17;" for record 17.
        EXPECT_EQ(list->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("ID=%1;").arg(collection->ItemAt(1)->ID()));
        EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
        EXPECT_TRUE(w->cmdEdit()->isEnabled());
        // A second load lists nothing twice.
        EXPECT_TRUE(w->LoadData());
        EXPECT_EQ(list->topLevelItemCount(), 1);

        // An earlier start ends nothing and asks nothing; its row goes where the member puts it.
        kvrtest::prompt().clear();
        add(w, member, QStringLiteral("1.1.2020"));
        EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join('|').toStdString();
        ASSERT_EQ(list->topLevelItemCount(), 2);
        QTreeWidgetItem* earlier = list->topLevelItem(member.ordered ? 0 : 1);
        // Every list writes its dates alike, as the program writes them everywhere.
        EXPECT_EQ(earlier->text(int(member.headers.indexOf(QStringLiteral("Platí od")))),
                  member.trailingSpace ? "1.1.2020 " : "1.1.2020");
        if (member.selectsNew) {
            EXPECT_EQ(list->currentItem(), earlier);
        }
        EXPECT_EQ(count(member.table), 2);

        // A later start asks about the older open records: Cancel and No leave them, Yes ends them.
        const int doColumn = member.headers.indexOf(QStringLiteral("Platí do"));
        // Yes comes last because it ends the seeded record; asked earlier, it would leave no open
        // seeded record for the other two answers to spare. The starts rise from June to August,
        // so each new record is later than all the stored ones and the question comes up each
        // time.
        for (const auto answer : {prompt::Answer::Cancel, prompt::Answer::No, prompt::Answer::Yes}) {
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(answer);
            // Each on a day of its own: a unit's tenancies may not both start open on one day.
            add(w, member, answer == prompt::Answer::Yes    ? QStringLiteral("1.8.2024")
                           : answer == prompt::Answer::No ? QStringLiteral("1.7.2024")
                                                          : QStringLiteral("1.6.2024"));
            // One question covers all the older records: already in the first round two of them
            // are open, those from 1.1.2020 and 1.3.2021.
            ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
            EXPECT_EQ(kvrtest::prompt().shown()[0].text, "Ukončit platnost předchozích záznamů ?");
            if (*member.commitTitle) {
                EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(member.commitTitle));
            }
            // An ended record closes on the day before the new start, so 1.8.2024 gives 31.7.2024.
            // The row is looked up afresh because an ordered list may have moved it.
            const QString ended = RowTexts(w->RowOf(seededKey)).value(doColumn);
            if (answer == prompt::Answer::Yes)
                EXPECT_EQ(ended, member.trailingSpace ? "31.7.2024 " : "31.7.2024");
            else
                EXPECT_EQ(ended, member.trailingSpace ? " " : "");
        }
        // The two records from before and one for each answer make five. Cancel and No decide only
        // about the older records; the new one is stored all the same.
        EXPECT_EQ(count(member.table), 5);

        // Editing the seeded record: the dialog shows it, the change reaches row and file, nothing is asked.
        const int seededRow = list->indexOfTopLevelItem(w->RowOf(seededKey));
        Click(list, seededRow);
        kvrtest::prompt().clear();
        WhenModal<cUnitRecordDialog>([](cUnitRecordDialog* d) {
            EXPECT_EQ(d->txtDatum(0)->Text(), kOpen);
            d->txtPoznamka()->setPlainText(QStringLiteral("upraveno"));
            ClickOK(d);
            // A dialog still open at this point has failed the test, and the reject that follows
            // ends its modal loop so that the run goes on instead of hanging.
            EXPECT_FALSE(d->isVisible());
            if (d->isVisible())
                d->reject();
        });
        // The double click on a row has to lead to the same dialog as the Edit button, which the
        // later steps use.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(seededRow)).center());
        EXPECT_TRUE(kvrtest::prompt().shown().empty());
        // The start date identifies the record in the file, as no other record of the test begins
        // on 1 March 2021.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM %1 WHERE PlatiOd=#2021-03-01#").arg(QLatin1String(member.table))).toString(),
                  "upraveno");

        // Remove: without a selected row nothing is asked; No keeps the row; Yes removes it.
        list->setCurrentItem(nullptr);
        // The current item and the selection are two separate states in Qt, so both are cleared to
        // have no row in hand at all.
        list->clearSelection();
        w->cmdRemove()->click();
        EXPECT_TRUE(kvrtest::prompt().shown().empty());
        Click(list, seededRow);
        kvrtest::prompt().answer(prompt::Answer::No);
        w->cmdRemove()->click();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QString::fromUtf8(member.removeQuestion));
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(member.removeTitle));
        EXPECT_EQ(kvrtest::prompt().shown()[0].helpTopic, member.removeHelp);
        EXPECT_EQ(list->topLevelItemCount(), 5);
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdRemove()->click();
        EXPECT_EQ(list->topLevelItemCount(), 4);
        // After a removal no row is in hand, even though four are still listed, so Edit and Remove
        // are off until one is chosen.
        EXPECT_FALSE(w->RowOf(seededKey));
        EXPECT_FALSE(w->cmdEdit()->isEnabled());
        EXPECT_FALSE(w->cmdRemove()->isEnabled());
        EXPECT_EQ(count(member.table), 4);

        // A store that fails while another station writes keeps the dialog open with what was
        // typed and leaves no row and no record behind; OK once the file is free stores it once.
        {
            kvrtest::OtherStation other(agenda->DataDBName());
            ASSERT_EQ(other.Hold(), QString());
            // The short wait lets the store give up quickly on the file held by the other station.
            // It is set only after Hold has succeeded, so that the second station is really in the
            // way.
            jet::Database::setLockWait(50);
            kvrtest::prompt().clear();
            WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
                member.fill(d, QStringLiteral("1.1.2025"));
                // The normal wait is back before the second attempt. fill has already pressed OK
                // once by now, and that store has failed.
                jet::Database::setLockWait(lockWait);
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->txtDatum(0)->Text(), QStringLiteral("1.1.2025"));
                // The message is looked for within all the texts, so other prompts of the same
                // attempt may stand beside it.
                EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("zapisuje jiná pracovní stanice")))
                    << kvrtest::prompt().texts().join(u'|').toStdString();
                // A failed store must leave no trace in any of the three places: the list, the
                // collection in memory and the file.
                EXPECT_EQ(list->topLevelItemCount(), 4);
                EXPECT_EQ(collection->Count(), 4);
                EXPECT_EQ(count(member.table), 4);
                // The other station lets go of the file while the dialog is still open, so the
                // same dialog with the same input can store on the second OK.
                other.Rollback();
                kvrtest::prompt().clear();
                ClickOK(d);
                EXPECT_FALSE(d->isVisible());
                if (d->isVisible())
                    d->reject();
            });
            w->cmdAdd()->click();
        }
        EXPECT_EQ(list->topLevelItemCount(), 5);
        EXPECT_EQ(collection->Count(), 5);
        EXPECT_EQ(count(member.table), 5);

        // An edit refused because another station changed the record meanwhile keeps the dialog
        // open with what was typed, and the list and the file keep the other station's record.
        {
            kvrtest::OtherStation other(agenda->DataDBName());
            // The other station changes all the member's records after this window has loaded its
            // own copies. The commit releases the file, so the refusal that follows comes from the
            // changed record and not from a lock. Any row will therefore do for the edit, and the
            // first is taken.
            ASSERT_EQ(other.Hold({QStringLiteral("UPDATE %1 SET Poznamka='tam'").arg(QLatin1String(member.table))}), QString());
            ASSERT_EQ(other.Commit(), QString());
            Click(list, 0);
            const QStringList shownBefore = RowTexts(list->topLevelItem(0));
            kvrtest::prompt().clear();
            WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
                d->txtPoznamka()->setPlainText(QStringLiteral("zde"));
                ClickOK(d);
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->txtPoznamka()->toPlainText(), QStringLiteral("zde"));
                EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Záznam mezitím změnil")))
                    << kvrtest::prompt().texts().join(u'|').toStdString();
                // Leaving a dialog with changed input asks about it, so the answer has to be
                // queued before reject, or the question would meet no prepared reply.
                kvrtest::prompt().answer(prompt::Answer::No);
                d->reject();
            });
            w->cmdEdit()->click();
            EXPECT_EQ(RowTexts(list->topLevelItem(0)), shownBefore);
            EXPECT_EQ(count(member.table), 5);
            EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE Poznamka='zde'").arg(QLatin1String(member.table))).toInt(), 0);
        }

        // The height threshold of the member, then Esc.
        QPushButton* close = w->cmdClose();
        // With a threshold of 2055 the heights are 2655, 2055 and 2355. The first places the
        // button, the second is not above the threshold and leaves it there, and the third moves
        // it up, because the window is lower than at first.
        w->resize(w->width(), twips::toPixels(member.heightThreshold + 600));
        const int top = close->y();
        w->resize(w->width(), twips::toPixels(member.heightThreshold));
        EXPECT_EQ(close->y(), top);
        w->resize(w->width(), twips::toPixels(member.heightThreshold + 300));
        EXPECT_LT(close->y(), top);
        // Esc reaches the list only when the subwindow, the main window and the list itself are
        // all active or focused, so they are brought up in this order.
        window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        w->List()->setFocus();
        QTest::keyClick(w->List(), Qt::Key_Escape);
        QApplication::processEvents();
        const QString key = QString::fromLatin1(member.kind) + QString::number(id["Byt 1"]);
        // Esc has to close exactly those members that are marked for it. The window may be gone
        // after this, so w is used again only if its key is still registered.
        EXPECT_EQ(window->MultiForms().Contains(key), !member.escCloses);
        if (window->MultiForms().Contains(key))
            w->cmdClose()->click();
        QApplication::processEvents();
        EXPECT_FALSE(window->MultiForms().Contains(key));
    }
}

} // namespace pasporttest

namespace pasporttest {

namespace {

// A dialog shown and active, so that the focus moves as a clerk moves it.
template <class D>
void ShowActive(D& dialog)
{
    // show() instead of exec() keeps control in the test, which can then click, type and read the
    // dialog's state step by step.
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types into the person box and leaves it by Tab.
void TypeAndLeave(frmNajemceDlg& d, const QString& text)
{
    // setEditText puts in the whole text at once, without the completion that typed keys bring.
    // What is tested is thus the search made when the box is left.
    d.dcboNajemci()->setFocus();
    d.dcboNajemci()->setEditText(text);
    QTest::keyClick(d.dcboNajemci(), Qt::Key_Tab);
}

} // namespace

// On a data file that can only be read a history window refuses a new record and a removal
// before it asks for anything, and its record dialog says so first, shows the record and
// stores nothing.
TEST_F(UnitRecords, OnAFileThatCanOnlyBeReadTheRecordDialogsSaySoAndStoreNothing)
{
    const QStringList picked{cmd::frmNajemce, cmd::frmNajemneZakladni, cmd::frmKategorieBytu, cmd::frmPocetObyvatel};
    std::vector<FamilyCase> members;
    for (const FamilyCase& member : Family(id["Eva"], skupina1)) {
        if (!picked.contains(member.window.View()))
            continue;
        // All seeding is done in this first loop, while the file can still be written. The windows
        // are opened in a second loop, after it has been reopened for reading.
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(member.table))));
        seed(member, QDate(2021, 3, 1));
        members.push_back(member);
    }
    // Makes sure that every picked name was found in the family; otherwise a renamed command would
    // quietly drop out of the test.
    ASSERT_EQ(members.size(), size_t(picked.size()));
    // The returned text is the message that every refusal below has to show, and it has to be the
    // only one.
    const QString readOnly = reopenReadOnly();
    for (const FamilyCase& member : members) {
        SCOPED_TRACE(member.window.View().data());
        cUnitRecordWindow* w = open(member);
        ASSERT_TRUE(w);
        QTreeWidget* list = w->List();
        ASSERT_EQ(list->topLevelItemCount(), 1);

        kvrtest::prompt().clear();
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { w->cmdAdd()->click(); }));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});

        Click(list, 0);
        kvrtest::prompt().clear();
        w->cmdRemove()->click();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        EXPECT_EQ(list->topLevelItemCount(), 1);

        kvrtest::prompt().clear();
        QStringList toldBefore;
        bool shown = false;
        WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
            // Shows that the script ran at all. Without the flag, an Edit that opened no dialog
            // would skip every check inside unnoticed.
            shown = true;
            // Taken while the dialog is open, so it proves that the message came first. The same
            // comparison after the dialog has closed shows that nothing was added to it.
            toldBefore = kvrtest::prompt().texts();
            EXPECT_EQ(d->txtDatum(0)->Text(), kOpen);
            EXPECT_TRUE(d->txtPoznamka()->isReadOnly());
            ExpectOpenForReading(d);
        });
        w->cmdEdit()->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(toldBefore, QStringList{readOnly});
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        EXPECT_EQ(count(member.table), 1);
        EXPECT_EQ(list->topLevelItemCount(), 1);
    }
}

// The monthly run, a new passport and the imports of payments are refused on such a file
// before they ask for anything; what only reads still opens.
TEST_F(UnitRecords, OnAFileThatCanOnlyBeReadTheRunsThatStoreAreRefusedFirst)
{
    // The payment commands have to be registered before the table below can start them by name.
    modPlatby::RegisterWindows();
    const QString readOnly = reopenReadOnly();
    // The flag tells how a command is started: through the main window's menu, or directly as an
    // action in the command registry.
    const struct {
        const char* name;
        bool menu;
    } starts[] = {
        {"mnuNajemnePredpisy", true},
        {"mnuSpravaNew", true},
        {"frmPrijatePlatbyImport", false},
        {"frmPrijatePlatbyImportPohoda", false},
        {"PrijatePlatbyUhradyImport", false},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        kvrtest::prompt().clear();
        const QString name = QString::fromLatin1(start.name);
        EXPECT_FALSE(systemdbtest::OpensADialog([&] {
            if (start.menu)
                window->RunMenuCommand(name);
            else
                EXPECT_TRUE(cCommandRegistry::instance().RunAction(cmd::Find(name), *window));
        }));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    }
    kvrtest::prompt().clear();
    // The counterpart to the refusals: a window that only shows data opens on the same file
    // without any message.
    EXPECT_TRUE(systemdbtest::OpensADialog([&] { window->RunMenuCommand(QStringLiteral("mnuNajemneSablony")); }));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

// Takes the two dialogs that choose one code from a list through the same steps: the defaults of a
// new record, the refusals in their order, the write-back into the item, and the display of a
// stored record.
TEST_F(UnitRecords, CodedDialogsStartFromTheirDefaultsCheckAndWriteTheCode)
{
    struct Case {
        std::function<cKodDlg*()> make;
        const char* defaultText;
        const char* missing;
        const char* title;
        const char* column;
    };
    const Case cases[] = {
        {[] { return new frmKategorieBytuDlg; }, "neurčeno", "Musí být zvolena kategorie bytu !", "Kategorie", "Kategorie"},
        {[] { return new frmFormaNajmuDlg; }, "věcně usměrňované", "Musí být zvolen druh nájemného!", "Druh nájmu", "Forma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<cKodDlg> d(c.make());
        auto item = std::make_shared<cKategorieItem>();   // the columns read by name
        auto forma = std::make_shared<cFormaNajemnehoItem>();
        // Each dialog needs an item of its own type. The column name decides which one, and from
        // then on the item is read and set only through column names, so the steps are the same
        // for both.
        ItemPtr edited = QLatin1String(c.column) == QLatin1String("Forma") ? ItemPtr(forma) : ItemPtr(item);
        d->setItem(edited);
        EXPECT_EQ(d->cboKod()->currentText(), c.defaultText);
        EXPECT_TRUE(d->txtDatum(0)->Text().isEmpty());
        // The checks in order: a chosen entry, then a start date.
        kvrtest::prompt().clear();
        d->cboKod()->setCurrentIndex(-1);
        ClickOK(d.get());
        // With an entry chosen but no start date, the second OK gets past the first check and
        // meets the next one. This is how the two messages come in a fixed order.
        d->cboKod()->setCurrentIndex(3);
        ClickOK(d.get());
        EXPECT_EQ(kvrtest::prompt().texts(),
                  (QStringList{QString::fromUtf8(c.missing), "Musí být zadáni počáteční datum platnosti záznamu !"}));
        EXPECT_EQ(kvrtest::prompt().shown()[1].title, QString::fromUtf8(c.title));
        // The close style stays 2 while OK is refused and turns to 1 once the record is confirmed,
        // which the other dialog tests rely on as well.
        EXPECT_EQ(d->CloseStyle(), 2);
        d->txtDatum(0)->setText(QStringLiteral("1.2.2003"));
        d->txtPoznamka()->setPlainText(QStringLiteral("nová"));
        ClickOK(d.get());
        EXPECT_EQ(d->CloseStyle(), 1);
        EXPECT_EQ(edited->Value(QString::fromLatin1(c.column)).toInt(), 3);
        EXPECT_EQ(edited->Value("PlatiOd").toDate(), QDate(2003, 2, 1));
        // An empty end box leaves the item without an end date, which means the record is open.
        EXPECT_FALSE(cTimeBoundedItem::IsDate(edited->Value("PlatiDo")));
        EXPECT_EQ(edited->Value("Poznamka").toString(), "nová");
        // A stored record fills the dialog; a code outside the list selects nothing.
        edited->setNewRecord(false);
        // Code 9 has no entry in either list. The record is marked as stored first, so the next
        // dialog fills itself from the item and not from the defaults of a new one.
        edited->SetValue(QString::fromLatin1(c.column), 9);
        edited->SetValue("PlatiDo", QDate(2004, 12, 31));
        std::unique_ptr<cKodDlg> again(c.make());
        again->setItem(edited);
        EXPECT_EQ(again->cboKod()->currentIndex(), -1);
        EXPECT_EQ(again->txtDatum(0)->Text(), "1.2.2003");
        EXPECT_EQ(again->txtDatum(1)->Text(), "31.12.2004");
        EXPECT_EQ(again->txtPoznamka()->toPlainText(), "nová");
    }
}

// Works with one item through three dialogs: a new owner with a share, the same record changed to
// a tenant, and a code that the list does not know.
TEST_F(UnitRecords, RelationDialogOpensTheShareForOwnersAndWantsAStart)
{
    frmVztahNajemceKBytuDlg d;
    auto item = std::make_shared<cVztahNajemceKBytuItem>();
    d.setItem(item);
    QComboBox* kind = d.cboVztahNajemce();
    ucTextBox* share = d.txtVlastnickyPodil();
    QStringList kinds;
    for (int i = 0; i < kind->count(); ++i)
        kinds << kind->itemText(i) + u'=' + kind->itemData(i).toString();
    // The codes are powers of two and not positions, so index 5 stands for code 16. Code has to go
    // through the entry's data and never through its index.
    EXPECT_EQ(kinds, (QStringList{"neurčeno=0", "nájemník=1", "podnájemník=2", "člen družstva=4", "vlastník=8", "spoluvlastník=16"}));
    EXPECT_EQ(kind->currentText(), "neurčeno");
    EXPECT_FALSE(share->isEnabled());
    EXPECT_EQ(share->Text(), "0,00");
    kind->setCurrentIndex(4);
    EXPECT_TRUE(share->isEnabled());
    share->setText(QStringLiteral("25,5"));
    // Changing from owner to co-owner keeps the share as typed, because both kinds leave the box
    // open.
    kind->setCurrentIndex(5);
    EXPECT_EQ(share->Text(), "25,5");
    // A share beyond a single-precision number, then a missing start: both refused.
    share->setText(QStringLiteral("1E+40"));
    kvrtest::prompt().clear();
    ClickOK(&d);
    // A single-precision number ends near 3.4E+38, so 1E+40 was refused as no valid number. With
    // the share mended, the next OK gets as far as the missing start date.
    share->setText(QStringLiteral("25,5"));
    ClickOK(&d);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{"Musí být zadána platná číselná hodnota !", "Musí být zadáni počáteční datum platnosti záznamu !"}));
    EXPECT_EQ(kvrtest::prompt().shown()[1].title, "Vztah nájemce k bytu");
    d.txtDatum(0)->setText(QStringLiteral("1.1.2020"));
    ClickOK(&d);
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(item->Vztah(), 16);
    EXPECT_FLOAT_EQ(item->VlastnickyPodil(), 25.5f);
    item->setNewRecord(false);
    // Any other kind closes the share at 0.
    frmVztahNajemceKBytuDlg tenant;
    tenant.setItem(item);
    EXPECT_EQ(tenant.txtVlastnickyPodil()->Text(), "25,50");
    tenant.cboVztahNajemce()->setCurrentIndex(1);
    EXPECT_FALSE(tenant.txtVlastnickyPodil()->isEnabled());
    EXPECT_EQ(tenant.txtVlastnickyPodil()->Text(), "0");
    ClickOK(&tenant);
    EXPECT_EQ(item->Vztah(), 1);
    EXPECT_FLOAT_EQ(item->VlastnickyPodil(), 0.0f);
    // A stored code of no kind selects nothing and stays.
    item->setVztah(32);
    frmVztahNajemceKBytuDlg odd;
    odd.setItem(item);
    EXPECT_EQ(odd.cboVztahNajemce()->currentIndex(), -1);
    // OK is pressed with nothing selected. The start date stored earlier satisfies the date check,
    // and the unknown code 32 comes through unchanged instead of being overwritten with a default.
    ClickOK(&odd);
    EXPECT_EQ(odd.CloseStyle(), 1);
    EXPECT_EQ(item->Vztah(), 32);
}

TEST_F(UnitRecords, PropertyGroupDialogPadsTheNumbersAndComposesTheCode)
{
    frmMajetkovaSkupinaDlg d(*agenda);
    auto item = std::make_shared<cMajetkovaSkupinaItem>();
    d.setItem(item);
    // For a new assignment the numbers of the house and the object come from the unit. They fill
    // the boxes here, and the object number is also what an emptied box goes back to.
    d.setCisloDomu(QStringLiteral("012"));
    d.setCisloObjektu(QStringLiteral("05"));
    QStringList groups;
    for (int i = 0; i < d.cboSkupina()->count(); ++i)
        groups << d.cboSkupina()->itemText(i);
    EXPECT_EQ(groups, (QStringList{"1", "2"}));
    EXPECT_EQ(d.cboSkupina()->currentIndex(), -1);
    EXPECT_EQ(d.txtCisloDomu()->Text(), "012");
    EXPECT_EQ(d.txtObjekt()->Text(), "05");
    // The checks in order.
    kvrtest::prompt().clear();
    ClickOK(&d);
    d.cboSkupina()->setCurrentIndex(0);
    EXPECT_EQ(d.txtPopis()->Text(), "Bytový fond");
    // The first group chosen filled the empty description; a second choice leaves the text already
    // there alone. That is why the item later has group 2 with the description of group 1.
    d.cboSkupina()->setCurrentIndex(1);
    EXPECT_EQ(d.txtPopis()->Text(), "Bytový fond");
    d.txtCisloDomu()->setText(QStringLiteral("12"));
    ClickOK(&d);
    // Three characters satisfy the house check even with a letter among them, so this OK reaches
    // the next check, where the one-place object number is refused.
    d.txtCisloDomu()->setText(QStringLiteral("a12"));
    d.txtObjekt()->setText(QStringLiteral("5"));
    ClickOK(&d);
    d.txtObjekt()->setText(QStringLiteral("05"));
    ClickOK(&d);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{"Musí být zvolena hlavní majetková skupina !", "Číslo domu musí být dlouhé 3 znaky !",
                           "Musí být zadáno číslo objektu na 2 místa !",
                           "Musí být zadáno platné počáteční datum přidělení majetkové skupiny !"}));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Majetková skupina");

    // Leaving a short number pads it and keeps the focus once; a click on OK is swallowed.
    ShowActive(d);
    d.txtDatum(0)->setText(QStringLiteral("1.1.2024"));
    // The focus belongs to the line edit inside the control, so the key and the focus checks have
    // to address that and not the control around it.
    auto* dum = d.txtCisloDomu()->findChild<QLineEdit*>();
    dum->setFocus();
    d.txtCisloDomu()->setText(QStringLiteral("7"));
    QTest::keyClick(dum, Qt::Key_Tab);
    EXPECT_EQ(d.txtCisloDomu()->Text(), "007");
    EXPECT_EQ(QApplication::focusWidget(), dum);
    // The padded number held the focus only for the first attempt to leave; now that it is
    // complete, the focus may move on.
    auto* objekt = d.txtObjekt()->findChild<QLineEdit*>();
    objekt->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), objekt);
    d.txtObjekt()->setText(QString());
    kvrtest::prompt().clear();
    // A real mouse click moves the focus off the emptied box, which restores "05" and uses up the
    // click. The second click finds everything complete and confirms. ClickOK would not show this,
    // as it leaves the focus alone.
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(d.txtObjekt()->Text(), "05");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(d.CloseStyle(), 1);
    // Group 2, house 007 and object 05 are joined to "200705".
    EXPECT_EQ(item->Kod(), "200705");
    EXPECT_EQ(item->Skupina(), scalar("SELECT ID FROM MajetkoveSkupiny WHERE Kod='2'").toInt());
    EXPECT_EQ(item->Popis(), "Bytový fond");
    // A stored assignment shows its own numbers; its object number is its restore value.
    item->setNewRecord(false);
    frmMajetkovaSkupinaDlg stored(*agenda);
    stored.setItem(item);
    stored.setCisloDomu(QStringLiteral("012"));
    stored.setCisloObjektu(QStringLiteral("07"));
    // The stored code 200705 wins over the unit's numbers handed in: 007 is shown and not 012, and
    // 05 and not 07.
    EXPECT_EQ(stored.txtCisloDomu()->Text(), "007");
    EXPECT_EQ(stored.txtObjekt()->Text(), "05");
    EXPECT_EQ(stored.cboSkupina()->currentText(), "2");
}

// Checks the order and the kind of each comparison when the person box is left, then how an
// unsuccessful search holds the clerk in the box, and finally the write-back.
TEST_F(UnitRecords, TenantDialogFindsByNameThenSipoThenBirthNumberLiterally)
{
    frmNajemceDlg d(*agenda);
    d.setItem(std::make_shared<cNajemceItem>());
    QStringList names;
    for (int i = 0; i < d.dcboNajemci()->count(); ++i)
        names << d.dcboNajemci()->itemText(i);
    EXPECT_EQ(names, (QStringList{"100% Dvořák Petr", "Novák Jan", "Nováková Eva", "O'Brien Pat"}));
    kvrtest::prompt().clear();
    ClickOK(&d);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zvolen nájemník z evidence !"});
    ShowActive(d);
    // The pairs tell the comparisons apart. "1234" also begins another person's SIPO but equals
    // only one; "700101" equals no SIPO and begins one birth number. "Novák" begins two names, and
    // the first in name order is taken.
    const struct {
        const char* typed;
        const char* found;
    } searches[] = {
        {"Novák", "Novák Jan"},              // the first name in name order
        {"nováková", "Nováková Eva"},        // the name without regard to case
        {"1234", "O'Brien Pat"},             // SIPO equal, not begun
        {"700101", "Nováková Eva"},          // RČ/IČO begun
        {"O'B", "O'Brien Pat"},              // a quote is a character
        {"100%", "100% Dvořák Petr"},        // so is the percent sign
    };
    for (const auto& s : searches) {
        SCOPED_TRACE(s.typed);
        kvrtest::prompt().clear();
        TypeAndLeave(d, QString::fromUtf8(s.typed));
        EXPECT_EQ(d.dcboNajemci()->currentText(), QString::fromUtf8(s.found));
        EXPECT_TRUE(kvrtest::prompt().shown().empty());
        EXPECT_NE(QApplication::focusWidget(), d.dcboNajemci());
    }
    // Nobody found: the answer, and the focus stays, also against a click on OK.
    for (const char* typed : {"10_", "%", "xyz"}) {
        // As wildcards, "10_" would find the name beginning "100%" and "%" would find everybody.
        // Taken literally, neither begins a name, a SIPO or a birth number.
        SCOPED_TRACE(typed);
        kvrtest::prompt().clear();
        TypeAndLeave(d, QString::fromUtf8(typed));
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, "Nájemník nenalezen !");
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Nájemník");
        EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Question);
        EXPECT_EQ(kvrtest::prompt().shown()[0].buttons, prompt::Buttons::Ok);
        EXPECT_TRUE(d.dcboNajemci()->hasFocus());
    }
    kvrtest::prompt().clear();
    // The click first takes the focus from the box, so the search runs and fails again. Its
    // message is the only one, which shows that OK itself never got to its own checks.
    QTest::mouseClick(d.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Nájemník nenalezen !"});
    EXPECT_TRUE(d.isVisible());
    // A found person, a start date: the item gets the person, the dates and the note.
    TypeAndLeave(d, QStringLiteral("Nováková"));
    d.txtDatum(0)->setText(QStringLiteral("1.5.2024"));
    ClickOK(&d);
    EXPECT_EQ(d.CloseStyle(), 1);
    auto item = std::static_pointer_cast<cNajemceItem>(d.Item());
    EXPECT_EQ(item->Najemnik(), id["Eva"]);
    EXPECT_EQ(item->Nazev(), "Nováková Eva");
    EXPECT_FALSE(cTimeBoundedItem::IsDate(item->PlatiDo()));
}

// Every dialog of a dated record refuses an end before its start, under its own title, and
// confirms once the end is mended.
TEST_F(UnitRecords, AnEndBeforeTheStartIsRefusedInEveryDatedDialog)
{
    struct Case {
        const char* title;
        std::function<cUnitRecordDialog*()> make;   // a dialog filled but for its dates
    };
    const Case cases[] = {
        {"Kategorie", [] {
             auto* d = new frmKategorieBytuDlg;
             d->setItem(std::make_shared<cKategorieItem>());
             // Everything except the dates is made valid here, so the only refusal left to meet is
             // the one about the end.
             d->cboKod()->setCurrentIndex(3);
             return d;
         }},
        {"Druh nájmu", [] {
             auto* d = new frmFormaNajmuDlg;
             d->setItem(std::make_shared<cFormaNajemnehoItem>());
             return d;
         }},
        {"Vztah nájemce k bytu", [] {
             auto* d = new frmVztahNajemceKBytuDlg;
             d->setItem(std::make_shared<cVztahNajemceKBytuItem>());
             return d;
         }},
        {"Nájemce", [this] {
             auto* d = new frmNajemceDlg(*agenda);
             d->setItem(std::make_shared<cNajemceItem>());
             d->dcboNajemci()->setCurrentIndex(1);
             return d;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<cUnitRecordDialog> d(c.make());
        // The end is one day before the start, the smallest gap that has to be refused.
        d->txtDatum(0)->setText(QStringLiteral("1.1.2026"));
        d->txtDatum(1)->setText(QStringLiteral("31.12.2025"));
        kvrtest::prompt().clear();
        ClickOK(d.get());
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Datum konce platnosti nesmí být dříve než datum počátku"});
        ASSERT_FALSE(kvrtest::prompt().shown().empty());
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(d->CloseStyle(), 2);
        // One day is a record of its own.
        d->txtDatum(1)->setText(QStringLiteral("1.1.2026"));
        ClickOK(d.get());
        EXPECT_EQ(d->CloseStyle(), 1);
    }
}

// A second open tenancy from the day an open one starts is refused; a tenancy that overlaps an
// ended one names it and is stored only on Ano.
TEST_F(UnitRecords, ATenancyOverlappingAnotherIsRefusedOrNamed)
{
    const auto family = Family(id["Eva"], skupina1);
    const FamilyCase member =
        *std::find_if(family.begin(), family.end(), [](const FamilyCase& m) { return m.window == cmd::frmNajemce; });
    bool onStart = false;
    // Unlike add, this helper allows for a dialog that stays open. It notes where the focus was
    // left, then gives up what was typed so that the modal loop ends.
    const auto addFrom = [&](cUnitRecordWindow* w, const QString& from) {
        WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
            member.fill(d, from);
            QWidget* focus = d->focusWidget();
            // The date box may pass the focus to an editor inside it, so a descendant counts as
            // the box itself.
            onStart = focus && (focus == d->txtDatum(0) || d->txtDatum(0)->isAncestorOf(focus));
            if (d->isVisible()) {
                kvrtest::prompt().answer(prompt::Answer::No);   // what was typed is not kept
                d->reject();
            }
        });
        w->cmdAdd()->click();
    };
    cUnitRecordWindow* w = openSeeded(member);
    ASSERT_TRUE(w);
    kvrtest::prompt().clear();
    addFrom(w, QStringLiteral("1.3.2021"));
    // Only the first message is compared, because rejecting the dialog brings up a question of its
    // own after it.
    EXPECT_EQ(kvrtest::prompt().texts().value(0),
              "Od stejného dne již platí neukončený záznam Nováková Eva (1.3.2021). Dva neukončené záznamy nemohou začínat "
              "týž den !");
    EXPECT_TRUE(onStart) << "the start to mend";
    EXPECT_EQ(count("Najemce"), 1);
    // The window works on the copies it loaded. It is closed before the file is changed by a
    // statement and opened again to load the new state.
    w->close();
    QApplication::processEvents();

    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #2026/12/31#")));
    w = open(member);
    ASSERT_TRUE(w);
    const QString otazka = QStringLiteral("Nový záznam se časově překrývá s ukončeným záznamem: Nováková Eva (1.3.2021 - "
                                          "31.12.2026).\r\nUložit přesto ?");
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        // This start lies within the stored tenancy of 1.3.2021 to 31.12.2026, so the two overlap.
        // As that tenancy already has an end, the clerk is asked and not refused.
        addFrom(w, QStringLiteral("1.3.2026"));
        EXPECT_EQ(kvrtest::prompt().texts().value(0), otazka);
        EXPECT_EQ(count("Najemce"), answer == prompt::Answer::Yes ? 2 : 1);
        if (answer == prompt::Answer::No) {
            EXPECT_TRUE(onStart) << "after Ne the start to mend, not OK";
        }
    }
    w->close();
    QApplication::processEvents();
}

// An edited tenancy meets the others as a new one would, itself left out: moved onto the day an
// open one starts it is refused; re-opened over an ended one it names it and is stored only on Ano.
TEST_F(UnitRecords, AnEditedTenancyIsCheckedAsANewOne)
{
    const auto family = Family(id["Eva"], skupina1);
    const FamilyCase member =
        *std::find_if(family.begin(), family.end(), [](const FamilyCase& m) { return m.window == cmd::frmNajemce; });
    // Sets both dates of a row and presses OK. An empty second date opens the record again. The
    // answer given is for the overlap question; a dialog still open after it is given up.
    const auto edit = [&](cUnitRecordWindow* w, int row, const QString& od, const QString& doKdy, prompt::Answer answer) {
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
            d->txtDatum(0)->setText(od);
            d->txtDatum(1)->setText(doKdy);
            ClickOK(d);
            if (d->isVisible()) {
                kvrtest::prompt().answer(prompt::Answer::No);   // what was typed is not kept
                d->reject();
            }
        });
        Click(w->List(), row);
        w->cmdEdit()->click();
    };
    // Counts the unit's open tenancies in the file, which shows whether a refused or confirmed
    // edit was really stored.
    const auto otevrene = [&] {
        return scalar(QStringLiteral("SELECT Count(*) FROM Najemce WHERE PlatiDo Is Null AND Pasport=%1").arg(id["Byt 1"])).toInt();
    };
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Najemce")));
    seed(member, QDate(2021, 3, 1));
    seed(member, QDate(2026, 3, 15));
    // The second record is seeded open and then cut to the single day of 15.3.2026, so that only
    // the first one is open when the edits begin.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #2026/03/15# WHERE PlatiOd = #2026/03/15#")));
    cUnitRecordWindow* w = open(member);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->List()->topLevelItemCount(), 2);
    // The one-day record is moved to the start of the open one and loses its end, which would make
    // two open tenancies from the same day.
    edit(w, 1, QStringLiteral("1.3.2021"), QString(), prompt::Answer::Ok);
    EXPECT_EQ(kvrtest::prompt().texts().value(0),
              "Od stejného dne již platí neukončený záznam Nováková Eva (1.3.2021). Dva neukončené záznamy nemohou začínat "
              "týž den !");
    EXPECT_EQ(otevrene(), 1);
    // Its own day is no clash: the open record edited keeps its start.
    edit(w, 0, QStringLiteral("1.3.2021"), QString(), prompt::Answer::Ok);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    w->close();
    QApplication::processEvents();

    // The two records now follow each other without a gap or an overlap, up to 28.2.2026 and from
    // 1.3.2026. Taking the end off the first makes it run over the second.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #2026/02/28# WHERE PlatiOd = #2021/03/01#")));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiOd = #2026/03/01#, PlatiDo = #2026/12/31# WHERE PlatiOd = #2026/03/15#")));
    w = open(member);
    ASSERT_TRUE(w);
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        edit(w, 0, QStringLiteral("1.3.2021"), QString(), answer);
        EXPECT_EQ(kvrtest::prompt().texts().value(0),
                  "Upravený záznam se časově překrývá s ukončeným záznamem: Nováková Eva (1.3.2026 - 31.12.2026).\r\nUložit přesto ?");
        EXPECT_EQ(otevrene(), answer == prompt::Answer::Yes ? 1 : 0);
    }
    w->close();
    QApplication::processEvents();
}

// A new tenancy is proposed from the day after the latest one ended; none while it is open.
TEST_F(UnitRecords, ANewTenancyIsProposedFromTheDayAfterTheLatestEnded)
{
    const auto family = Family(id["Eva"], skupina1);
    const FamilyCase member =
        *std::find_if(family.begin(), family.end(), [](const FamilyCase& m) { return m.window == cmd::frmNajemce; });
    const struct {
        const char* konec;   // the latest tenancy's end
        const char* navrh;
    } cases[] = {{"2026/12/31", "1.1.2027"}, {nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.navrh);
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Najemce")));
        seed(member, QDate(2019, 1, 1));
        // The statement has no condition, so it has to run before the second record is seeded, or
        // it would end that one as well.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #2020/12/31#")));
        seed(member, QDate(2021, 3, 1));
        // With no end given, the record from 2021 stays open and the proposal has to be empty.
        // Otherwise the day after 31.12.2026 is expected, and not the day after the older record's
        // 31.12.2020.
        if (c.konec) {
            ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemce SET PlatiDo = #%1# WHERE PlatiDo Is Null").arg(QLatin1String(c.konec))));
        }
        cUnitRecordWindow* w = open(member);
        ASSERT_TRUE(w);
        // The question mark differs from both expected results, so a dialog that never opened
        // cannot pass for an empty proposal.
        QString navrzeno = QStringLiteral("?");
        kvrtest::prompt().clear();
        WhenModal<cUnitRecordDialog>([&](cUnitRecordDialog* d) {
            navrzeno = d->txtDatum(0)->Text();
            d->reject();
        });
        w->cmdAdd()->click();
        EXPECT_EQ(navrzeno, QString::fromLatin1(c.navrh));
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << "a proposal is no typing to ask about";
        w->close();
        QApplication::processEvents();
    }
}

// The person box completes a name as it is typed.
TEST_F(UnitRecords, TheTenantsPersonBoxCompletesANameAsItIsTyped)
{
    frmNajemceDlg d(*agenda);
    d.setItem(std::make_shared<cNajemceItem>());
    ShowActive(d);
    d.dcboNajemci()->setFocus();
    // The keys are sent one by one to the line edit, because completion works on typing and not on
    // a text set as a whole.
    QTest::keyClicks(d.dcboNajemci()->lineEdit(), QStringLiteral("O'B"));
    EXPECT_EQ(d.dcboNajemci()->currentText(), QStringLiteral("O'Brien Pat"));
    // With everything selected, the next keys replace the completed name instead of being added to
    // it.
    d.dcboNajemci()->lineEdit()->selectAll();
    QTest::keyClicks(d.dcboNajemci()->lineEdit(), QStringLiteral("Nov"));
    EXPECT_EQ(d.dcboNajemci()->currentText(), QStringLiteral("Novák Jan"));
    QTest::keyClick(d.dcboNajemci(), Qt::Key_Tab);
    // Leaving by Tab turns the completed name into a chosen person, whose id the dialog then gives
    // out.
    EXPECT_EQ(d.NajemnikID().toInt(), id["Jan"]);
}

TEST_F(UnitRecords, SortOfThePropertyGroupsListsAnAppendedRowInItsPlace)
{
    const auto family = Family(id["Eva"], skupina1);
    const FamilyCase member = *std::find_if(family.begin(), family.end(), [](const FamilyCase& m) {
        return m.window == cmd::frmMajetkovaSkupina;
    });
    seed(member, QDate(2021, 3, 1));
    cUnitRecordWindow* w = open(member);
    ASSERT_TRUE(w);
    // The earlier start is stored second and this member appends new rows, so the list is out of
    // date order until it is sorted. Column 2 holds the start.
    add(w, member, QStringLiteral("1.1.2020"));
    ASSERT_EQ(w->List()->topLevelItemCount(), 2);
    EXPECT_EQ(w->List()->topLevelItem(1)->text(2), "1.1.2020");
    // No row is in hand and Edit is switched off by hand, so the checks below prove that sorting
    // itself selects a row and turns the buttons on.
    w->List()->setCurrentItem(nullptr);
    w->cmdEdit()->setEnabled(false);
    // The window is made the active one first, so that the menu command chosen next is meant for
    // it.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    ASSERT_TRUE(window->LocalMenus().Choose(QStringLiteral("mnuLocalMajSkupina"), QStringLiteral("&Setřídit")));
    ASSERT_EQ(w->List()->topLevelItemCount(), 2);
    EXPECT_EQ(w->List()->topLevelItem(0)->text(2), "1.1.2020");
    EXPECT_EQ(w->List()->currentItem(), w->List()->topLevelItem(0));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
    EXPECT_TRUE(w->cmdRemove()->isEnabled());
}


// Keeps one rule for every member: the current row, the selection and the two row buttons are
// either all there or all absent. It is checked after loading, clearing, adding, removing and
// moving by the keys.
TEST_F(UnitRecords, TheRowButtonsFollowTheRowInHand)
{
    for (const FamilyCase& member : Family(id["Eva"], skupina1)) {
        SCOPED_TRACE(member.window.View().data());
        cUnitRecordWindow* w = openSeeded(member);
        ASSERT_TRUE(w);
        QTreeWidget* list = w->List();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        // Checks all four signs together, because a row that looks selected with its buttons off,
        // or the reverse, would mislead the clerk.
        const auto inHand = [&](bool expected) {
            EXPECT_EQ(list->currentItem() != nullptr, expected);
            EXPECT_EQ(!list->selectedItems().isEmpty(), expected);
            EXPECT_EQ(w->cmdEdit()->isEnabled(), expected);
            EXPECT_EQ(w->cmdRemove()->isEnabled(), expected);
        };
        inHand(true);
        // A new record while no row is in hand: a member that selects it has its buttons on.
        list->setCurrentItem(nullptr);
        list->clearSelection();
        inHand(false);
        kvrtest::prompt().clear();
        add(w, member, QStringLiteral("1.1.2020"));
        ASSERT_EQ(list->topLevelItemCount(), 2);
        if (member.selectsNew)
            inHand(true);
        // Of two rows, removing one leaves no other looking selected with its buttons off.
        Click(list, 0);
        // The reply has to be queued after clear and before the click, as the removal asks its
        // question within the click.
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdRemove()->click();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        inHand(false);
        // Reached by the keys, a row has its buttons on.
        window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        list->setFocus();
        // With no current row, the Down key goes to the first one, which is the only row left.
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentItem(), list->topLevelItem(0));
        inHand(true);
        w->cmdClose()->click();
        QApplication::processEvents();
    }
}

} // namespace pasporttest
