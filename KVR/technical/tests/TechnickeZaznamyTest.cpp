// The technical-record windows of a building and a flat on the tree's data file, driven as the
// cards open them: their lists, dialogs, removal with help, the supplier report and the repair
// fund window.
#include "KVR/app/frmMain.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IPasportDomuEvidence.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/frmNapoveda.h"
#include "KVR/shell/modNapoveda.h"
#include "KVR/technical/cEvidenceWindow.h"
#include "KVR/technical/frmDodavatelDlg.h"
#include "KVR/technical/frmDuvernikDlg.h"
#include "KVR/technical/frmFondOprav.h"
#include "KVR/technical/frmFondOpravProperty.h"
#include "KVR/technical/frmKlozetDlg.h"
#include "KVR/technical/frmKoupelnaDlg.h"
#include "KVR/technical/frmVytahyDlg.h"
#include "KVR/technical/frmVytapeniDlg.h"
#include "KVR/technical/modTechnicke.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cSplitBar.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// The title of the first message shown, empty for none.
QString FirstTitle()
{
    // Covers the messages since the last clear() of the scripted prompt, so a test clears first
    // and then acts.
    return kvrtest::prompt().shown().empty() ? QString() : kvrtest::prompt().shown()[0].title;
}

// The opened help pages.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Filled when a file address is handed to the desktop. The tests expect it to stay empty,
    // because help opens in the application's own window.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// A building card as the suppliers window reports to it.
class ReportedCard : public QWidget, public IAktualizujAdresu {
public:
    void AktualizujAdresu(const QVariant& Adresa, qint32 TypDodavatele) override
    {
        // Keeps the reports in order, so that a test can check their number as well as the last
        // one. An invalid address means that no supplier is left.
        reports << qMakePair(Adresa, TypDodavatele);
    }
    QList<QPair<QVariant, qint32>> reports;
};

// One row of the table that drives the tests shared by the member windows. The texts are UTF-8
// literals, so they are read with fromUtf8 wherever accents can occur.
struct MemberCase {
    cCommandName window;
    // Joined with the passport number it makes the key under which the open window is registered,
    // for example "PASDUMVYT" and 12 give "PASDUMVYT12".
    const char* kind;        // key word of the card
    const char* table;
    const char* pasportColumn;
    const char* passport;    // caption in the fixture
    // Compared in full with the window's statement, so brackets, sort order and the closing
    // semicolon all count.
    const char* statement;   // with %1 for the passport
    QStringList headers;
    const char* insert;      // the columns and values of a row, %1 the passport
    // The texts as the list formats them: dates without leading zeros, decimals with a comma, and
    // a missing end date as an empty cell.
    QStringList firstRow;
    const char* question;
    const char* title;
};

// The tests of a single window pick their row by index: 0 bathroom, 1 toilet, 2 heating, 3 lifts,
// 4 trustee, 5 suppliers. A new row therefore belongs at the end. Several values are edge cases:
// toilet kind 9 is listed as "nenalezen", heating kind 0 as "[neurčeno]", lift type 7 as a goods
// lift, and supplier address 999999 as an empty name.
const MemberCase kMembers[] = {
    {cmd::frmKoupelna, "PASBYTKOUPELNA", "Koupelna", "Pasport", "Byt 1",
     "SELECT * FROM Koupelna WHERE ((Pasport)=%1) ORDER BY PlatiOd;", {"Typ koupelny", "Platí od", "Platí do"},
     "(Pasport, Typ, Plocha, PlatiOd) VALUES (%1, 7, 4.5, #2021-03-01#)", {"Vlastní v bytě s klozetem", "1.3.2021", ""},
     "Odstranit zvolený záznam z evidence ?", "Koupelna"},
    {cmd::frmKlozet, "PASBYTKLOZET", "Klozet", "Pasport", "Byt 1",
     "SELECT * FROM Klozet WHERE ((Pasport)=%1) ORDER BY PlatiOd;", {"Klozet", "Platí od", "Platí do"},
     "(Pasport, Typ, PlatiOd, PlatiDo) VALUES (%1, 9, #2021-03-01#, #2022-12-31#)", {"nenalezen", "1.3.2021", "31.12.2022"},
     "Odstranit zvolený záznam z evidence ?", "Klozet"},
    {cmd::frmVytapeni, "PASBYTVYTAPENI", "Vytapeni", "Pasport", "Byt 1",
     "SELECT * FROM Vytapeni WHERE ((Pasport)=%1) ORDER BY PlatiOd;", {"Vytápění", "Vyt. plocha", "Platí od", "Platí do"},
     "(Pasport, Typ, Plocha, PlatiOd) VALUES (%1, 0, 61.5, #2021-03-01#)", {"[neurčeno]", "61,50", "1.3.2021", ""},
     "Odstranit zvolený záznam z evidence ?", "Vytápění"},
    {cmd::frmVytahy, "PASDUMVYT", "Vytahy", "PasportID", "Dům Lipová 1", "SELECT * FROM Vytahy WHERE ((PasportID)=%1);",
     {"Označení", "Typ"}, "(PasportID, Oznaceni, TypVytahu) VALUES (%1, 'A', 7)", {"A", "nákladní"},
     "Odstranit zvolený výtah z evidence ?", "Výtahy"},
    {cmd::frmDuvernik, "PASDUMDUVERNIK", "Duvernik", "Pasport", "Dům Lipová 1",
     "SELECT * FROM Duvernik WHERE ((Pasport)=%1) ORDER BY ID;", {"Jméno", "Platí od", "Platí do"},
     "(Pasport, Jmeno, PlatiOd) VALUES (%1, 'Dvořák Petr', #2020-01-15#)", {"Dvořák Petr", "15.1.2020", ""},
     "Odstranit zvolený záznam z evidence ?", "Důvěrník"},
    {cmd::frmDodavatel, "PASDUMDODAVATEL1_", "Dodavatele", "Pasport", "Dům Lipová 1",
     "SELECT * FROM Dodavatele WHERE (((Pasport)=%1) AND ((TypDodavky)=1)) ORDER BY PlatiOd;",
     {"Dodavatel", "Platí od", "Platí do"}, "(Pasport, TypDodavky, Adresa, PlatiOd) VALUES (%1, 1, 999999, #2019-07-01#)",
     {"", "1.7.2019", ""}, "Odstranit zvolený záznam z evidence ?", "Dodavatelé"},
};

// Adds the technical-record windows and a catcher for file addresses to the passport tree fixture,
// with helpers that open a member window as its card does and work its list with the mouse.
class Technicke : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        modTechnicke::RegisterWindows();
        registered << cmd::frmVytahy << cmd::frmDuvernik << cmd::frmDodavatel << cmd::frmKoupelna << cmd::frmKlozet << cmd::frmVytapeni
                   << cmd::frmFondOprav;
        // Keeps a test from starting an outside program for a page and lets it see that none was
        // asked for.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    }
    void TearDown() override
    {
        // The handler points at a member of this fixture, so it has to be taken off before the
        // fixture is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        PasportTree::TearDown();
    }

    // Opens a window as its card does: key, passport, the window's own settings, LoadData, shown.
    cEvidenceWindow* open(cCommandName name, const QString& kind, int pasport,
                          const std::function<void(IPasportDomuEvidence&)>& setup = {})
    {
        QWidget* made = cCommandRegistry::instance().Create(name, *window);
        auto* evidence = dynamic_cast<cEvidenceWindow*>(made);
        // The ASSERT macros work in void functions only. This one returns a pointer, so it records
        // the failure here and leaves by the separate check below.
        EXPECT_TRUE(evidence) << name.View().data();
        if (!evidence)
            return nullptr;
        const QString ident = kind.endsWith(u'_') ? QString::number(pasport) : QString::number(pasport);
        evidence->setMultiFormID(kind + ident);
        evidence->setPasportID(pasport);
        // Runs before LoadData because the settings take part in the statement: the suppliers are
        // filtered by the type set here.
        if (setup)
            setup(*evidence);
        // A window that fails to load is neither shown nor entered in the list of open windows, so
        // it is deleted on the spot and the caller gets null.
        if (!evidence->LoadData()) {
            delete made;
            return nullptr;
        }
        QMdiSubWindow* sub = window->MdiArea()->addSubWindow(made);
        // Both the frame and the window inside it go away on closing. Qt defers such deletion,
        // which is why the tests process events after clicking the close button.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        made->setAttribute(Qt::WA_DeleteOnClose);
        made->show();
        // Entered under the same kind and number as the window's own ID, so that the entry can be
        // found, and seen to disappear, when the window closes.
        window->MultiForms().Add(kind, ident, made);
        return evidence;
    }
    cEvidenceWindow* open(const MemberCase& member, const std::function<void(IPasportDomuEvidence&)>& setup = {})
    {
        // A setup passed by the test replaces the default one completely. A suppliers test that
        // passes its own must therefore also set the supplier type, which is otherwise 1.
        return open(member.window, QString::fromLatin1(member.kind),
                    id[QString::fromUtf8(member.passport)], setup ? setup : [&member](IPasportDomuEvidence& w) {
                        if (member.window == cmd::frmDodavatel)
                            w.setTypDodavatele(1);
                    });
    }
    int insert(const MemberCase& member, int pasport)
    {
        // The two halves are filled separately because both use %1, once for the table and once
        // for the passport. For the lifts and passport 12 this gives "INSERT INTO Vytahy
        // (PasportID, Oznaceni, TypVytahu) VALUES (12, 'A', 7)".
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO %1 ").arg(QString::fromLatin1(member.table))
                            + QString::fromUtf8(member.insert).arg(pasport)));
        // The highest number is the row just added as long as nothing else writes to the table in
        // between.
        return scalar(QStringLiteral("SELECT Max(ID) FROM %1").arg(QString::fromLatin1(member.table))).toInt();
    }
    // A missing row gives an empty list, so a comparison fails with a message instead of crashing
    // the test.
    static QStringList texts(const QTreeWidgetItem* row)
    {
        QStringList out;
        for (int i = 0; row && i < row->columnCount(); ++i)
            out << row->text(i);
        return out;
    }
    // Sends a real mouse click instead of setting the current item, because the click is what
    // enables the buttons again after a change and arms the double-click. The row must exist,
    // since its rectangle is taken from the item.
    static void click(cEvidenceWindow* w, int row)
    {
        QTreeWidget* list = w->List();
        const QRect rect = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Opens the dialog only if a click() has armed it before; the bathroom test relies on this
    // difference.
    static void dblClick(cEvidenceWindow* w, int row)
    {
        QTreeWidget* list = w->List();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
    // True while a record is being added or edited and has been neither stored nor cancelled. No
    // dialog may leave the window's recordset in this state, however it ends.
    static bool pending(cEvidenceWindow* w) { return w->Recordset()->EditMode() != jet::EditModeEnum::None; }
    // The name goes in as a parameter, so that one with an apostrophe, such as "O'Neil s.r.o.",
    // needs no quoting. The result is the number of the new address.
    int address(const QString& name)
    {
        EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO Adresar (Nazev) VALUES (?)"), {name}));
        return scalar(QStringLiteral("SELECT Max(ID) FROM Adresar")).toInt();
    }

    UrlCatcher urls;
};

} // namespace

// Opens each member twice, first on an empty table and then with records, and compares statement,
// headers, buttons and rows with its line in kMembers.
TEST_F(Technicke, EveryMemberListsOnlyItsPassportsRecords)
{
    for (const MemberCase& member : kMembers) {
        SCOPED_TRACE(member.window.View().data());
        const int pasport = id[QString::fromUtf8(member.passport)];
        // An empty list first: nothing to edit or remove.
        cEvidenceWindow* empty = open(member);
        ASSERT_TRUE(empty);
        EXPECT_EQ(empty->Statement(), QString::fromUtf8(member.statement).arg(pasport));
        EXPECT_EQ(empty->List()->topLevelItemCount(), 0);
        EXPECT_FALSE(empty->cmdEdit()->isEnabled());
        EXPECT_FALSE(empty->cmdRemove()->isEnabled());
        QStringList headers;
        for (int i = 0; i < empty->List()->columnCount(); ++i)
            headers << empty->List()->headerItem()->text(i);
        EXPECT_EQ(headers, member.headers);
        // Closing must also take the window out of the open ones, as the same key is used again
        // for the second opening below.
        empty->cmdClose()->click();
        QApplication::processEvents();
        EXPECT_FALSE(window->MultiForms().Contains(QString::fromLatin1(member.kind) + QString::number(pasport)));

        const int first = insert(member, pasport);
        insert(member, pasport);
        // A record of another passport in the same table. Three rows are stored and two may be
        // listed, which shows that the filter works.
        insert(member, id["Byt 3"]);
        cEvidenceWindow* w = open(member);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->List()->topLevelItemCount(), 2);
        EXPECT_EQ(texts(w->List()->topLevelItem(0)), member.firstRow);
        // Each row carries its record as a tag such as "ID=5;". Removal takes the record number
        // from it, so the tag has to match the stored ID.
        EXPECT_EQ(w->List()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("ID=%1;").arg(first));
        // Loading makes the first row current and enables both buttons without a click, unlike the
        // state after adding or removing.
        EXPECT_EQ(w->List()->currentItem(), w->List()->topLevelItem(0));
        EXPECT_TRUE(w->cmdEdit()->isEnabled());
        EXPECT_TRUE(w->cmdRemove()->isEnabled());
        w->cmdClose()->click();
        QApplication::processEvents();
    }
}

// Refuses the removal once, then accepts it after a look at the help, and last tries it on a row
// with a damaged tag.
TEST_F(Technicke, RemovingAsksWithHelpAndDeletesTheRowByItsNumber)
{
    for (const MemberCase& member : kMembers) {
        SCOPED_TRACE(member.window.View().data());
        const int pasport = id[QString::fromUtf8(member.passport)];
        const int kept = insert(member, pasport);
        const int removed = insert(member, pasport);
        cEvidenceWindow* w = open(member);
        ASSERT_TRUE(w);
        // The second row is chosen because the first is current after loading. A removal that
        // ignored the click would delete the wrong record and be noticed.
        click(w, 1);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::No);
        w->cmdRemove()->click();
        // Stops the test here if no question came, since the next line reads the first entry.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        const auto& question = kvrtest::prompt().shown()[0];
        EXPECT_EQ(question.text, QString::fromUtf8(member.question));
        EXPECT_EQ(question.title, QString::fromUtf8(member.title));
        EXPECT_EQ(question.buttons, prompt::Buttons::YesNo);
        EXPECT_EQ(question.icon, prompt::Icon::Question);
        EXPECT_EQ(question.helpTopic, 911);
        // The answer was No, so both rows must still be there.
        EXPECT_EQ(w->List()->topLevelItemCount(), 2);
        // Help first: the topic's page opens and the question stays for its answer.
        urls.opened.clear();
        kvrtest::prompt().clear();
        kvrtest::prompt().pressHelp();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdRemove()->click();
        // The page is shown by the help window, and no file address goes to the desktop.
        EXPECT_TRUE(urls.opened.isEmpty());
        ASSERT_TRUE(frmNapoveda::Okno());
        EXPECT_EQ(frmNapoveda::Okno()->Stranka(), QStringLiteral("odstraneni-zaznamu.html"));
        ASSERT_EQ(w->List()->topLevelItemCount(), 1);
        EXPECT_EQ(w->List()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("ID=%1;").arg(kept));
        // The remaining row is not taken as chosen after a removal. Both buttons wait for a new
        // click, so a repeated press cannot remove the next record.
        EXPECT_FALSE(w->cmdEdit()->isEnabled());
        EXPECT_FALSE(w->cmdRemove()->isEnabled());
        // Checks the table as well as the list, because a row could vanish from the list and stay
        // stored.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE ID=%2").arg(QString::fromLatin1(member.table)).arg(removed)).toInt(), 0);
        if (member.window == cmd::frmVytahy) {
            EXPECT_EQ(kvrtest::prompt().texts().last(), "Výtah byl odstraněn z evidence !");
        }
        // A tag that is no number reaches no statement.
        click(w, 0);
        w->List()->topLevelItem(0)->setData(0, Qt::UserRole, QStringLiteral("ID=0 OR 1=1;"));
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdRemove()->click();
        // The one record is still there. Put into a statement as text, the condition "ID=0 OR 1=1"
        // would have matched every row of the table.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(QString::fromLatin1(member.table))).toInt(), 1);
        EXPECT_EQ(w->List()->topLevelItemCount(), 1);
        w->cmdClose()->click();
        QApplication::processEvents();
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(member.table))));
    }
}

// On a data file that can only be read a technical record list refuses a new record and a
// removal before it asks anything; its dialog says so first, shows the record and stores nothing.
TEST_F(Technicke, OnAFileThatCanOnlyBeReadTheRecordDialogsSaySoAndStoreNothing)
{
    // The rows have to be stored before the file is reopened for reading, as nothing can be
    // written after that.
    for (const MemberCase& member : kMembers)
        insert(member, id[QString::fromUtf8(member.passport)]);
    // A kind the dialog can show.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Klozet SET Typ=1")));
    // The result is the message text that the refusals below are compared with.
    const QString readOnly = reopenReadOnly();
    for (const MemberCase& member : kMembers) {
        SCOPED_TRACE(member.window.View().data());
        const QString table = QString::fromLatin1(member.table);
        cEvidenceWindow* w = open(member);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->List()->topLevelItemCount(), 1);
        // The texts before the dialog is opened, to show afterwards that the row was left as it
        // was.
        const QStringList row = texts(w->List()->topLevelItem(0));

        kvrtest::prompt().clear();
        // Adding is refused before a dialog is made: the message alone appears.
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { w->cmdAdd()->click(); }));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        click(w, 0);
        kvrtest::prompt().clear();
        w->cmdRemove()->click();
        // No answer is queued. The full list of messages holds the refusal only, so the removal
        // question was not asked.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});

        kvrtest::prompt().clear();
        // Copied from inside the dialog, which proves that the message came before it. A look
        // after the click could not tell the order.
        QStringList toldBefore;
        bool shown = false;
        WhenModal<cEvidenceDialog>([&](cEvidenceDialog* d) {
            shown = true;
            toldBefore = kvrtest::prompt().texts();
            ExpectOpenForReading(d);
        });
        w->cmdEdit()->click();
        // Without this flag a dialog that did not open would pass unnoticed, because the checks
        // inside the callback would simply not run.
        EXPECT_TRUE(shown);
        EXPECT_EQ(toldBefore, QStringList{readOnly});
        // Still the same single message after the dialog has closed, so closing it adds no second
        // one.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        EXPECT_FALSE(pending(w));
        ASSERT_EQ(w->List()->topLevelItemCount(), 1);
        EXPECT_EQ(texts(w->List()->topLevelItem(0)), row);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(table)).toInt(), 1);
        w->cmdClose()->click();
        QApplication::processEvents();
    }
}

// Follows one bathroom record through a refused OK, adding, editing and the rule that one click
// allows one double-click.
TEST_F(Technicke, BathroomAddedEditedAndCancelledThroughItsDialog)
{
    cEvidenceWindow* w = open(kMembers[0]);
    ASSERT_TRUE(w);
    // OK without a start date keeps the dialog open; Storno then leaves nothing pending.
    WhenModal<frmKoupelnaDlg>([](frmKoupelnaDlg* d) {
        EXPECT_EQ(d->cboDruh()->currentText(), "[neurčeno]");
        // Nine entries with "[neurčeno]" at index 0. The index is what gets stored, so choosing
        // index 7 later stores kind 7.
        EXPECT_EQ(d->cboDruh()->count(), 9);
        kvrtest::prompt().clear();
        d->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadáni počáteční datum platnosti záznamu !"});
        EXPECT_EQ(FirstTitle(), "Koupelna");
        EXPECT_TRUE(d->isVisible());
        d->findChild<QPushButton*>("cmdStorno")->click();
    });
    // The watcher must be set before the click, because the dialog is modal and the click returns
    // only after it has closed.
    w->cmdAdd()->click();
    EXPECT_EQ(w->List()->topLevelItemCount(), 0);
    EXPECT_FALSE(pending(w));
    WhenModal<frmKoupelnaDlg>([](frmKoupelnaDlg* d) {
        d->cboDruh()->setCurrentIndex(7);
        d->txtPlocha()->setText(QStringLiteral("12,5"));
        d->txtDatum(0)->setText(QStringLiteral("1.2.2003"));
        d->txtPoznamka()->setPlainText(QStringLiteral("nová"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 1);
    // The area is not a column of this list, so its stored value is read from the table below.
    EXPECT_EQ(texts(w->List()->topLevelItem(0)), (QStringList{"Vlastní v bytě s klozetem", "1.2.2003", ""}));
    // After adding, the button waits for a click even though the list has a row.
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    EXPECT_FALSE(pending(w));
    const int stored = scalar("SELECT Max(ID) FROM Koupelna").toInt();
    EXPECT_FLOAT_EQ(scalar(QStringLiteral("SELECT Plocha FROM Koupelna WHERE ID=%1").arg(stored)).toFloat(), 12.5f);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Typ FROM Koupelna WHERE ID=%1").arg(stored)).toInt(), 7);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Pasport FROM Koupelna WHERE ID=%1").arg(stored)).toInt(), id["Byt 1"]);
    // An empty end date is stored as Null and not as some default date, which is how an open-ended
    // record is told from a closed one.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PlatiDo FROM Koupelna WHERE ID=%1").arg(stored)).isNull());
    // A click arms the double-click, which edits once.
    click(w, 0);
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
    WhenModal<frmKoupelnaDlg>([](frmKoupelnaDlg* d) {
        EXPECT_EQ(d->cboDruh()->currentIndex(), 7);
        EXPECT_EQ(d->txtPlocha()->text(), "12,50");
        EXPECT_EQ(d->txtDatum(0)->Text(), "1.2.2003");
        EXPECT_EQ(d->txtPoznamka()->toPlainText(), "nová");
        d->cboDruh()->setCurrentIndex(0);
        // An emptied area must become Null as well. The check after the dialog would fail if 0
        // were stored.
        d->txtPlocha()->clear();
        d->txtDatum(1)->setText(QStringLiteral("31.12.2003"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    dblClick(w, 0);
    EXPECT_EQ(texts(w->List()->topLevelItem(0)), (QStringList{"[neurčeno]", "1.2.2003", "31.12.2003"}));
    // Editing rewrites the row's texts but keeps its tag, so the row still leads to the same
    // record.
    EXPECT_EQ(w->List()->topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("ID=%1;").arg(stored));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT Plocha FROM Koupelna WHERE ID=%1").arg(stored)).isNull());
    EXPECT_FALSE(pending(w));
    // A second double-click without a click edits nothing.
    bool opened = false;
    WhenModal<frmKoupelnaDlg>([&opened](frmKoupelnaDlg* d) {
        opened = true;
        d->reject();
    });
    // The earlier double-click has used up the click, so this one must do nothing.
    dblClick(w, 0);
    EXPECT_FALSE(opened);
    QApplication::processEvents();
    // The pending watcher is used by the next command.
    w->cmdEdit()->click();
    // Shows that the watcher was alive all the time. The false result above therefore means that
    // no dialog appeared, not that nobody was watching for it.
    EXPECT_TRUE(opened);
}

// Drives the date and area boxes by keyboard, since their checks run on leaving a box and are not
// reached by setting texts from code.
TEST_F(Technicke, DateAndAreaBoxesCheckWhatIsTyped)
{
    cEvidenceWindow* w = open(kMembers[1]);
    ASSERT_TRUE(w);
    WhenModal<frmKlozetDlg>([](frmKlozetDlg* d) {
        // The checks on leaving run for moves within the active window.
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) {
            // Ends the dialog explicitly. Returning without reject() would leave it open and the
            // modal call in cmdAdd would not come back.
            ADD_FAILURE() << "the dialog did not become active";
            d->reject();
            return;
        }
        MaskEdBox* od = d->txtDatum(0);
        od->setFocus();
        QTest::keyClicks(od, QStringLiteral("abc"));
        kvrtest::prompt().clear();
        QTest::keyClick(od, Qt::Key_Tab);
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadáno platné datum !"});
        EXPECT_EQ(FirstTitle(), "Chybná hodnota");
        // A refused value keeps the focus in its box, so the user cannot walk past a wrong date.
        EXPECT_TRUE(od->hasFocus());
        od->clear();
        // Ctrl+D fills in today's date, in the same form without leading zeros that the lists use.
        QTest::keyClick(od, Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(od->Text(), QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
        // The day before a leap day: one step forward must give 29.2.2024 and not 1.3.2024, and
        // two steps back then lead to 27.2.2024.
        od->setText(QStringLiteral("28.2.2024"));
        QTest::keyClick(od, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(od->Text(), "29.2.2024");
        QTest::keyClick(od, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(od, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        EXPECT_EQ(od->Text(), "27.2.2024");
        // Enter moves on and never confirms.
        QTest::keyClick(od, Qt::Key_Return);
        EXPECT_TRUE(d->txtDatum(1)->hasFocus());
        EXPECT_TRUE(d->isVisible());
        QLineEdit* plocha = d->txtPlocha();
        plocha->setFocus();
        QTest::keyClicks(plocha, QStringLiteral("1x"));
        kvrtest::prompt().clear();
        QTest::keyClick(plocha, Qt::Key_Tab);
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadána platná číselná hodnota !"});
        EXPECT_TRUE(plocha->hasFocus());
        // Leaving the box rounds to two decimals, so "3,456" becomes "3,46".
        plocha->setText(QStringLiteral("3,456"));
        QTest::keyClick(plocha, Qt::Key_Tab);
        EXPECT_EQ(plocha->text(), "3,46");
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 1);
    // The start date is the one left by the key steps above, and the kind was never touched. The
    // toilet list has no area column.
    EXPECT_EQ(texts(w->List()->topLevelItem(0)), (QStringList{"[neurčeno]", "27.2.2024", ""}));
}

// Lets the update fail by deleting the record behind the open window, then checks message, list,
// recordset and log.
TEST_F(Technicke, AFailingUpdateIsReportedAndCancelled)
{
    const int row = insert(kMembers[4], id["Dům Lipová 1"]);
    cEvidenceWindow* w = open(kMembers[4]);
    ASSERT_TRUE(w);
    // Another user removes the row meanwhile.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Duvernik WHERE ID=%1").arg(row)));
    WhenModal<frmDuvernikDlg>([](frmDuvernikDlg* d) {
        // The dialog still shows the deleted record, because the window works on the recordset it
        // opened before the deletion.
        EXPECT_EQ(d->txtJmeno()->text(), "Dvořák Petr");
        d->txtJmeno()->setText(QStringLiteral("Malá Eva"));
        kvrtest::prompt().clear();
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdEdit()->click();
    EXPECT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, "Chyba");
    // The list takes over new texts only after a successful update, so the old name stays.
    EXPECT_EQ(texts(w->List()->topLevelItem(0))[0], "Dvořák Petr");
    // The failed edit has to be cancelled, or the recordset would remain in edit mode for the next
    // command.
    EXPECT_FALSE(pending(w));
    // The log entry names the window and the command, which tells where the error arose.
    EXPECT_TRUE(kvrtest::logText().contains(QStringLiteral("KVR.frmDuvernik.cmdEdit_Click")));
}

// The name is checked before the date, and each refusal leaves the dialog open for the next
// attempt.
TEST_F(Technicke, TrusteeNeedsANameAndAStartDate)
{
    cEvidenceWindow* w = open(kMembers[4]);
    ASSERT_TRUE(w);
    WhenModal<frmDuvernikDlg>([](frmDuvernikDlg* d) {
        kvrtest::prompt().clear();
        d->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být uvedeno jméno domovního důvěrníka !"});
        EXPECT_EQ(FirstTitle(), "Důvěrník");
        // Asks the dialog for its focus widget instead of calling hasFocus(), as this also holds
        // when the window is not the active one.
        EXPECT_EQ(d->focusWidget(), d->txtJmeno());
        // Two spaces count as a name, because the check is for an empty text only. The next OK
        // therefore gets as far as the date, and the spaces are stored unchanged.
        d->txtJmeno()->setText(QStringLiteral("  "));
        d->findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zadáni počáteční datum platnosti záznamu !");
        d->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 1);
    EXPECT_EQ(scalar("SELECT Jmeno FROM Duvernik").toString(), "  ");
}

// Adds a lift without typing anything, then opens a stored one, and checks on the way that the
// dialog returns to its last place.
TEST_F(Technicke, LiftsTakeTheirDefaultsAndKeepTheDialogsPlace)
{
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Vytahy (PasportID, Oznaceni, TypVytahu) VALUES (%1, 'B', 5)").arg(id["Dům Lipová 1"])));
    cEvidenceWindow* w = open(kMembers[3]);
    ASSERT_TRUE(w);
    QPoint placed;
    WhenModal<frmVytahyDlg>([&placed](frmVytahyDlg* d) {
        EXPECT_TRUE(d->optTypVytahu(1)->isChecked());
        EXPECT_EQ(d->txtOznaceni()->Text(), "");
        d->move(200, 150);
        // Read back after the move instead of assuming 200 and 150, since the window system may
        // place the dialog differently.
        placed = d->pos();
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 2);
    // An empty designation is replaced by "výtah", and the preset passenger type is stored.
    EXPECT_EQ(texts(w->List()->topLevelItem(1)), (QStringList{"výtah", "osobní"}));
    // The place is kept as pixels times 15, so a left edge at 200 is stored as 3000.
    EXPECT_EQ(modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("VytahyDlgLeft"), 0).toInt(), placed.x() * 15);
    EXPECT_EQ(modAPI::GetRegSetting(registry::formsKey(), QStringLiteral("VytahyDlgTop"), 0).toInt(), placed.y() * 15);
    // A stored type neither 1 nor 2 opens as a goods lift, as listed.
    WhenModal<frmVytahyDlg>([placed](frmVytahyDlg* d) {
        // This is a new dialog object, so it can know the place only from the stored settings.
        EXPECT_EQ(d->pos(), placed);
        EXPECT_TRUE(d->optTypVytahu(2)->isChecked());
        EXPECT_EQ(d->txtOznaceni()->Text(), "B");
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->List()->setCurrentItem(w->List()->topLevelItem(0));
    w->cmdEdit()->click();
    // OK stores the option shown. The type 5 becomes 2 although nobody changed it in the dialog.
    EXPECT_EQ(scalar("SELECT TypVytahu FROM Vytahy WHERE Oznaceni='B'").toInt(), 2);
}

// Checks the sum behind the "..." button and that the dialog gets the flat's ID on both paths,
// adding and editing.
TEST_F(Technicke, HeatingSumsTheFlatsRoomsOnAddingAndEditing)
{
    const int byt = id["Byt 1"];
    // The middle room has no area. It must neither break the sum nor count as anything.
    for (const QVariant& area : {QVariant(12.5), QVariant(), QVariant(20.25)})
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Mistnosti (Pasport, Zapocitatelna_teplo) VALUES (?, ?)"), {byt, area}));
    // A room of another flat, whose 99 would be noticed at once in the total.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Mistnosti (Pasport, Zapocitatelna_teplo) VALUES (?, ?)"), {id["Byt 3"], 99}));
    cEvidenceWindow* w = open(kMembers[2]);
    ASSERT_TRUE(w);
    WhenModal<frmVytapeniDlg>([byt](frmVytapeniDlg* d) {
        EXPECT_EQ(d->PasportID(), byt);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::No);
        d->cmdVypocet()->click();
        // After No the box stays empty, so the area is written only on consent.
        EXPECT_EQ(d->txtPlocha()->text(), "");
        kvrtest::prompt().answer(prompt::Answer::Yes);
        d->cmdVypocet()->click();
        EXPECT_EQ(kvrtest::prompt().texts()[0], "Vypočítat z evidence místností velikost vytápěné plochy ?");
        EXPECT_EQ(FirstTitle(), "Vytápěná plocha");
        // 12.5 and 20.25 make 32.75; the room without an area adds nothing and the other flat's 99
        // is left out.
        EXPECT_EQ(d->txtPlocha()->text(), "32,75");
        d->cboDruh()->setCurrentIndex(2);
        d->txtDatum(0)->setText(QStringLiteral("1.1.2024"));
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 1);
    EXPECT_EQ(texts(w->List()->topLevelItem(0)), (QStringList{"Dálkové", "32,75", "1.1.2024", ""}));
    click(w, 0);
    WhenModal<frmVytapeniDlg>([byt](frmVytapeniDlg* d) {
        // The ID must be set for editing too, or the button would work for new records only.
        EXPECT_EQ(d->PasportID(), byt);
        EXPECT_EQ(d->cboDruh()->currentIndex(), 2);
        d->reject();
    });
    w->cmdEdit()->click();
}

// Typed text is matched with the beginning of the stored names, without regard to case, and
// wildcard characters have no special meaning.
TEST_F(Technicke, SuppliersAreChosenByTheLiteralBeginningOfTheirName)
{
    const int voda = address(QStringLiteral("Vodárny a.s."));
    const int procento = address(QStringLiteral("100% Voda"));
    const int oneil = address(QStringLiteral("O'Neil s.r.o."));
    address(QStringLiteral("Xylo_Voda"));
    cEvidenceWindow* w = open(kMembers[5]);
    ASSERT_TRUE(w);
    WhenModal<frmDodavatelDlg>([&](frmDodavatelDlg* d) {
        QComboBox* combo = d->dcboAdresa();
        EXPECT_EQ(combo->count(), 4);
        // The first three find one address each. "%" and "_" would match any name if they were
        // taken as patterns, and "Xylo%" would find "Xylo_Voda"; taken literally, none of them
        // begins a stored name.
        const struct {
            const char* typed;
            QVariant chosen;
        } cases[] = {{"o'n", oneil}, {"100%", procento}, {"vod", voda}, {"%", QVariant()}, {"_", QVariant()}, {"Xylo%", QVariant()}};
        for (const auto& c : cases) {
            // Drops the choice of the previous case first, so that an address left over from it
            // cannot pass for a match.
            combo->setCurrentIndex(-1);
            combo->setEditText(QString::fromUtf8(c.typed));
            kvrtest::prompt().clear();
            EXPECT_EQ(d->dcboAdresa_Validate(), c.chosen.isValid()) << c.typed;
            EXPECT_EQ(d->AdresaID(), c.chosen) << c.typed;
            if (!c.chosen.isValid()) {
                EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zvolena adresa z evidence !"});
            }
        }
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
        kvrtest::prompt().clear();
        d->txtDatum(0)->setText(QStringLiteral("1.1.2020"));
        d->findChild<QPushButton*>("cmdOK")->click();
        // An empty box is reported by OK with its own text, different from the one for a typed
        // name that was not found.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být vybrána adresa z adresáře !"});
        d->setAdresaID(voda);
        d->findChild<QPushButton*>("cmdOK")->click();
    });
    w->cmdAdd()->click();
    ASSERT_EQ(w->List()->topLevelItemCount(), 1);
    EXPECT_EQ(texts(w->List()->topLevelItem(0)), (QStringList{"Vodárny a.s.", "1.1.2020", ""}));
    // The type comes from the window's setting and not from the dialog, which does not ask for it.
    EXPECT_EQ(scalar("SELECT TypDodavky FROM Dodavatele").toInt(), 1);
}

// Adds and removes two suppliers and follows what the building card is told after each change.
TEST_F(Technicke, SuppliersReportTheLatestStartToTheirCard)
{
    auto* card = new ReportedCard;
    // Registered under "PASDUM" and the building's number, the same key that the window gets as
    // its parent ID below. This is how the window finds the card to report to.
    window->MultiForms().Add(QStringLiteral("PASDUM"), QString::number(id["Dům Lipová 1"]), card);
    const int stara = address(QStringLiteral("Stará voda"));
    const int nova = address(QStringLiteral("Nová voda"));
    cEvidenceWindow* w = open(kMembers[5], [&](IPasportDomuEvidence& e) {
        e.setParentID(QStringLiteral("PASDUM%1").arg(id["Dům Lipová 1"]));
        // Type 2 instead of the default 1, so the reports show that the window passes on its own
        // type.
        e.setTypDodavatele(2);
    });
    ASSERT_TRUE(w);
    const auto add = [&](int adresa, const char* od, const char* doDne) {
        WhenModal<frmDodavatelDlg>([=](frmDodavatelDlg* d) {
            d->setAdresaID(adresa);
            d->txtDatum(0)->setText(QString::fromLatin1(od));
            d->txtDatum(1)->setText(QString::fromLatin1(doDne));
            d->findChild<QPushButton*>("cmdOK")->click();
        });
        w->cmdAdd()->click();
    };
    // The later period goes in first. The second report must then still name this supplier, which
    // would fail if the card were simply told the record added last.
    add(nova, "1.1.2030", "31.12.2030");
    add(stara, "1.1.2010", "");
    ASSERT_EQ(card->reports.size(), 2);
    // The latest start wins, though it lies in the future.
    EXPECT_EQ(card->reports[1], qMakePair(QVariant(nova), 2));
    // A new record goes to the end of the list although its date is earlier. Row 0 is therefore
    // still "Nová voda", the one removed next.
    EXPECT_EQ(texts(w->List()->topLevelItem(1))[0], "Stará voda");
    kvrtest::prompt().answer(prompt::Answer::Yes);
    click(w, 0);
    w->cmdRemove()->click();
    // With the 2030 record gone, the one from 2010 has the latest start.
    EXPECT_EQ(card->reports.last(), qMakePair(QVariant(stara), 2));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    click(w, 0);
    w->cmdRemove()->click();
    // Two additions and two removals, one report for each.
    ASSERT_EQ(card->reports.size(), 4);
    // With no supplier left the card gets an invalid value, so it can clear what it shows.
    EXPECT_FALSE(card->reports.last().first.isValid());
    // The entry goes before the card is deleted, so that no pointer to a deleted card stays
    // behind.
    window->MultiForms().Remove(QStringLiteral("PASDUM%1").arg(id["Dům Lipová 1"]));
    delete card;
}

// Covers how the fund window is opened, the dragging of its splitter and the dialog behind its
// first tool button.
TEST_F(Technicke, RepairFundOpensOnceBehindItsHiddenItemWithItsSplitter)
{
    EXPECT_FALSE(window->MenuItem("mnuVydajeFondOprav")->isVisible());
    // The hidden item is never chosen; its window opens by its registry name.
    window->RunMenuCommand("mnuVydajeFondOprav");
    EXPECT_EQ(window->ActiveChild(), nullptr);
    ASSERT_TRUE(window->OpenSingle(cmd::frmFondOprav));
    auto* fond = qobject_cast<frmFondOprav*>(window->ActiveChild());
    ASSERT_TRUE(fond);
    // Opening it again must bring up the same window, and the count below confirms that no second
    // one was made.
    ASSERT_TRUE(window->OpenSingle(cmd::frmFondOprav));
    EXPECT_EQ(window->ActiveChild(), fond);
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(fond->fgPrehled()->rowCount(), 2);
    QFrame* bar = fond->Splitter().Bar();
    // Tree, bar and grid lie side by side without gaps, and the checks after the drag expect the
    // same again.
    EXPECT_EQ(bar->x(), fond->tvwPrehled()->width());
    EXPECT_EQ(bar->x() + bar->width(), fond->fgPrehled()->x());
    // Dragged with the left button only, within its limits; the panes follow at the release.
    const int start = bar->x();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 5));
    // Builds the event by hand, because QTest::mouseMove cannot tell which buttons are held down.
    // The x is measured from the bar's own left edge, which moves along with the bar.
    const auto drag = [bar](qreal x, Qt::MouseButtons buttons) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 5), QPointF(x, 5), bar->mapToGlobal(QPointF(x, 5)), Qt::NoButton,
                         buttons, {});
        QApplication::sendEvent(bar, &move);
    };
    drag(40, Qt::LeftButton);
    // The bar's left edge goes to the cursor: 40 within the bar moves it by 40, and the place of
    // the press at 2 is not taken off.
    EXPECT_EQ(bar->x(), start + 40);
    // The tree keeps its old width while the bar is being dragged.
    EXPECT_EQ(fond->tvwPrehled()->width(), start);
    // Subtracting the bar's place turns its own coordinate into one of the window, here 10 pixels
    // from the left edge. The move is ignored, not cut down to the limit.
    drag(10 - bar->x(), Qt::LeftButton);   // within 360 twips of the left edge
    EXPECT_EQ(bar->x(), start + 40);
    drag(fond->width() - bar->x() - 10, Qt::LeftButton);   // within 480 twips of the right edge
    EXPECT_EQ(bar->x(), start + 40);
    // A second button held down makes the move invalid, although the target itself would be
    // allowed.
    drag(10, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(bar->x(), start + 40);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, 5));
    // The release applies the last accepted place, so the refused moves leave no trace.
    EXPECT_EQ(fond->tvwPrehled()->width(), start + 40);
    EXPECT_EQ(fond->fgPrehled()->x(), bar->x() + bar->width());
    // The grid takes all the remaining width up to the window's right edge.
    EXPECT_EQ(fond->fgPrehled()->x() + fond->fgPrehled()->width(), fond->width());
    bool shown = false;
    WhenModal<frmFondOpravProperty>([&shown](frmFondOpravProperty* d) {
        // The title is compared here, so the flag also proves that the right dialog came up.
        shown = d->windowTitle() == QStringLiteral("Fond oprav - vlastnosti");
        d->close();
    });
    fond->tlbTool()->actions().first()->trigger();
    EXPECT_TRUE(shown);
}

// Checks the map from topic numbers to pages, and that the help window really loads the page it
// names.
TEST_F(Technicke, HelpTopicsOpenTheirPagesFromTheMap)
{
    EXPECT_EQ(modNapoveda::Stranka(911), "odstraneni-zaznamu.html");
    // An unknown topic gives an empty page name and no error.
    EXPECT_EQ(modNapoveda::Stranka(12345), "");
    for (int topic : {911, 5210, 8201, 10110}) {
        ASSERT_TRUE(window->ShowHelpTopic(topic)) << topic;
        ASSERT_TRUE(frmNapoveda::Okno());
        EXPECT_EQ(frmNapoveda::Okno()->Stranka(), modNapoveda::Stranka(topic)) << topic;
        // Looks for the page's heading in the displayed text, since the name alone would be right
        // even if the page had not loaded.
        EXPECT_TRUE(frmNapoveda::Okno()->Prohlizec()->toPlainText().contains(modNapoveda::Nadpis(modNapoveda::Stranka(topic))));
    }
    EXPECT_TRUE(urls.opened.isEmpty());
}

// Drops the table from a new data file, opens the file through an agenda and expects the table to
// be back.
TEST(TechnickeAgenda, AnOpenedFileWithoutTheRepairFundTableGetsIt)
{
    const QString file = datafiletest::NewDataFile(QStringLiteral("BezFondu.mdb"));
    {
        // A block of its own, so that the first connection is closed and gone before the file is
        // opened again.
        cDAODBServices db;
        ASSERT_TRUE(db.Init(file));
        ASSERT_TRUE(db.Execute(QStringLiteral("DROP TABLE FondOprav")));
        db.CloseDatabase();
    }
    auto db = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(db->Init(file));
    cAgenda agenda;
    // Handing the database to the agenda is the step that creates the missing table; opening the
    // file alone comes before it.
    ASSERT_TRUE(agenda.setDAODataDB(db));
    EXPECT_TRUE(db->TableDefs()->contains(QStringLiteral("FondOprav")));
    // A row with real columns shows that the table can be used, not only that its name exists.
    EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO FondOprav (RowGUID, Pasport) VALUES ('AB', 1)")));
    agenda.setDAODataDB(nullptr);
}

} // namespace pasporttest

#include "TechnickeZaznamyTest.moc"
