/*
 * Drives the passport wizard, the new unit dialogs, the deletion and the floor card through the
 * main window and its tree, and checks the widgets as well as the rows left in the database. The
 * dialogs are modal, so a test first registers a WhenModal callback and then issues the command
 * that opens the dialog. Questions and messages go through a scripted prompt: answers are set
 * beforehand, and shown() returns the texts that have come up since the last clear(). The cases
 * reach tree nodes and rows by the fixture's id map from caption to passport ID.
 */
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmJednotkaNew.h"
#include "KVR/passports/frmLevelVlastnosti.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportDomuWizardAddDum.h"
#include "KVR/passports/frmPasportDomuWizardPatro.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeHeslo.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// Flattens the top-level rows into one string each, with cells joined by '|', so a list can be
// compared with literals in one expectation. An empty cell keeps its separator: a house without
// its last number reads "Zelená 1|Zelená|1|". Children of the rows are not visited.
QStringList rows(const QTreeWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        all << cells.join(u'|');
    }
    return all;
}

} // namespace

// Adds helpers for the wizard, the deletion and the logged-in user on top of the tree fixture. The
// helpers that open dialogs keep one order: register the callback, then click or run the command.
class PasportWizard : public PasportTree {
protected:
    // Runs the wizard from the menu; `act` drives it while it is shown.
    void runWizard(const std::function<void(frmPasportDomuWizard&)>& act)
    {
        // Proves that the wizard opened. Without the flag, a command that showed nothing would
        // skip the expectations inside act and the test would still pass.
        bool ran = false;
        WhenModal<frmPasportDomuWizard>([&](frmPasportDomuWizard* w) {
            ran = true;
            // An ASSERT that fails inside act returns from that lambda alone, so the closing step
            // below still runs.
            act(*w);
            // A wizard left open would keep its modal loop running. After a successful cmdDone or
            // a confirmed Escape it is already hidden and must not be rejected again.
            if (w->isVisible())
                w->reject();
        });
        // The callback holds ran and act by reference, so it has to run while this call is in
        // progress, before runWizard returns.
        window->RunMenuCommand(QStringLiteral("mnuSpravaNew"));
        EXPECT_TRUE(ran);
    }

    // Fills in the floor plan of the house selected in the second step and asks for its rows. The
    // values are passed as text so that a test can also type something that is not an acceptable
    // number. The floor count includes the cellars: "4", "1", "3" gives one cellar and three
    // floors of three flats.
    static void plan(frmPasportDomuWizard& w, const char* floors, const char* cellars, const char* flats)
    {
        w.txtSt3PocetPater()->setText(QString::fromLatin1(floors));
        w.txtSt3Sklepy()->setText(QString::fromLatin1(cellars));
        w.txtSt3PocetBytu()->setText(QString::fromLatin1(flats));
        w.cmdSt3Vytvorit()->click();
    }

    static void addHouse(frmPasportDomuWizard& w, const QString& street, const QString& cp, const QString& co)
    {
        // The strings are captured by value, so the callback does not depend on the caller's
        // temporaries.
        WhenModal<frmPasportDomuWizardAddDum>([=](frmPasportDomuWizardAddDum* d) {
            d->cboUlice()->setEditText(street);
            d->txtCP()->setText(cp);
            d->txtCO()->setText(co);
            d->cmdOK()->click();
        });
        w.cmdSkupinaDomuAdd()->click();
    }

    // toInt() turns a missing or non-numeric result into 0. A lookup of an ID therefore has to be
    // checked with ASSERT_GT before it is used in further queries.
    int count(const QString& sql) const { return scalar(sql).toInt(); }

    // The selected passport deleted with the right password and Ano to the question.
    void deleteConfirmed()
    {
        // Drops the texts of earlier steps, so that shown() afterwards holds what this deletion
        // brought up.
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // The password must match the one given to logIn, otherwise the deletion stops before the
        // question and the Yes is not used for it.
        WhenModal<frmPasportsTreeHeslo>([](frmPasportsTreeHeslo* d) {
            d->txtHeslo()->setText(QStringLiteral("tajne"));
            d->cmdOK()->click();
        });
        treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
    }
    // Makes the node with this caption current, because the menu actions that follow act on the
    // current node. The caption must be in id and the node must be in the tree, so tests unfold
    // the parents first. The ASSERT leaves just this helper: the calling test goes on with the
    // previous current node.
    void select(const QString& caption)
    {
        QTreeWidgetItem* item = node(QStringLiteral("ID%1").arg(id[caption]));
        ASSERT_TRUE(item) << caption.toStdString();
        tree()->setCurrentItem(item);
    }

    // Dereferences the cast without a check, so the tree must be open and sit directly in its
    // frmPasportsTree.
    frmPasportsTree& treeWindow() const { return *qobject_cast<frmPasportsTree*>(tree()->parentWidget()); }

    // Makes a user with the given deletion right the current user of the application. In these
    // tests right 0 is refused and -1 lets the deletion go on.
    void logIn(int userId, int right, const QString& password)
    {
        // The system database is made once per test. A second call adds another user to the same
        // one, so the calls in one test use different IDs, such as 7 and 8.
        if (!system)
            system = systemdbtest::NewSystemDb(QStringLiteral("System.mdb"));
        // The password is stored encoded, while the deletion dialog is given the plain text.
        systemdbtest::AddUser(*system, userId, QStringLiteral("Jana Správcová"), QStringLiteral("jana"),
                              modSecurity::PasswordEncode(password));
        ASSERT_TRUE(system->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                                   "VALUES (?, 'DeletePasport', 3, ?)"),
                                    {userId, right}));
        auto user = std::make_shared<cUser>();
        user->setDAODB(system);
        ASSERT_TRUE(user->Login(userId, true));
        window->KVRAppl().setCurrentUser(user);
    }

    // Kept as a member so that a test can attach a second cUser to the same database as the one
    // logged in.
    std::shared_ptr<cDAODBServices> system;
};

// Follows one house from its label through the floor plan to the stored rows. Four floors with one
// cellar and three flats per floor must end as 4 child passports, 9 flats and the 2 spaces added
// to the cellar by hand.
TEST_F(PasportWizard, SingleHouseWithItsPlanReachesTheOpenTree)
{
    // The tree is opened before the wizard runs, so the last checks show that an open tree takes
    // up the new house.
    ASSERT_TRUE(openTree());
    runWizard([&](frmPasportDomuWizard& w) {
        EXPECT_TRUE(w.optSkupinaDomu(0)->isChecked());
        EXPECT_FALSE(w.lvwSkupinaDomu()->isEnabled());
        // An empty label keeps the first step.
        w.cmdNext()->click();
        EXPECT_EQ(w.Step(), 1);
        EXPECT_EQ(shown(), QStringList{"Musíte zadat označení domu !"});
        w.cboSt1Ulice()->setEditText(QStringLiteral("Nová"));
        w.txtSt1CP()->setText(QStringLiteral("12"));
        w.txtSt1CO()->setText(QStringLiteral("3"));
        // The label is built from the three fields while they are filled in. With both numbers it
        // has the form "street number / number"; with one number the slash is left out, as the
        // group test shows.
        EXPECT_EQ(w.txtSt1Oznaceni()->text(), QStringLiteral("Nová 12 / 3"));
        w.cmdNext()->click();
        ASSERT_EQ(w.Step(), 2);
        EXPECT_TRUE(w.cmdDone()->isEnabled());
        EXPECT_EQ(w.cboSt3Domy()->currentText(), QStringLiteral("Nová 12 / 3"));
        kvrtest::prompt().clear();
        // Neither a letter nor a negative count is accepted, each refusal has the text of its own
        // field, and no rows are made until the three values are valid.
        plan(w, "4", "x", "3");
        EXPECT_EQ(shown(), QStringList{"V poli počtu sklepních prostor není číselná hodnota !"});
        plan(w, "4", "1", "-3");
        EXPECT_EQ(shown().last(), QStringLiteral("V poli počtu bytů na patro není uvedena číselná hodnota !"));
        EXPECT_EQ(w.lvwStep3()->topLevelItemCount(), 0);
        plan(w, "4", "1", "3");
        // The columns are floor, flats and spaces. The cellar takes the number -1 and gets no
        // flats; the other three floors get 3 each.
        EXPECT_EQ(rows(w.lvwStep3()),
                  (QStringList{"-1. podlaží|0|0", "1. podlaží|3|0", "2. podlaží|3|0", "3. podlaží|3|0"}));
        // Once the plan exists it cannot be created a second time for the same house.
        EXPECT_FALSE(w.cmdSt3Vytvorit()->isEnabled());
        // Two spaces in the cellar through the floor dialog.
        WhenModal<frmPasportDomuWizardPatro>([](frmPasportDomuWizardPatro* d) {
            d->txtPocetProstor()->setText(QStringLiteral("2"));
            d->cmdOK()->click();
        });
        // UpravPatro takes no argument and works on the current row, so the cellar is selected
        // first.
        w.lvwStep3()->setCurrentItem(w.lvwStep3()->topLevelItem(0));
        w.UpravPatro();
        EXPECT_EQ(w.lvwStep3()->topLevelItem(0)->text(2), QStringLiteral("2"));
        // Renames the first floor above ground in the list itself. The query for 'Přízemí' below
        // shows that the edited text is saved and not the generated one.
        w.lvwStep3()->topLevelItem(1)->setText(0, QStringLiteral("Přízemí"));
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w.cmdDone()->click();
        EXPECT_EQ(shown(),
                  (QStringList{"Vytvořit datovou strukturu pasportu domu(ů) a bytů ?", "Pasporty byly vytvořeny !"}));
        EXPECT_FALSE(w.isVisible());
    });
    const int dum = count(QStringLiteral("SELECT ID FROM Pasporty WHERE Caption='Nová 12 / 3'"));
    ASSERT_GT(dum, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ParentID=%1").arg(dum)), 4);
    // Three floors above ground with 3 flats each make 9; the cellar adds none.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PasportyByty")), 9);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PasportyProstory")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE Caption='Přízemí' AND ParentID=%1").arg(dum)),
              1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT ValueString FROM PasportyHodnoty WHERE PasportID=%1 AND ValueName='ADR_CPOP'")
                   .arg(dum)),
        QVariant(QStringLiteral("12")));
    // The top level is renumbered by caption and the open tree shows it anew.
    EXPECT_EQ(count(QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID=%1").arg(dum)), 4);
    ASSERT_TRUE(tree());
    EXPECT_TRUE(node(QStringLiteral("ID%1").arg(dum)));
}

// Houses are collected in a list here and each one has its own floor plan. The test checks that
// the wizard refuses an empty group and a house without a plan, and that the plans survive a
// change of house and of step.
TEST_F(PasportWizard, GroupOfHousesNeedsAPlanForEachAndGetsItsName)
{
    runWizard([&](frmPasportDomuWizard& w) {
        w.optSkupinaDomu(1)->setChecked(true);
        // Choosing the group disables the panel with the fields of the single house.
        EXPECT_FALSE(w.txtSt1CP()->parentWidget()->isEnabled());
        w.cmdNext()->click();
        EXPECT_EQ(shown(), QStringList{"Musíte vytvořit alespoň jeden dům ve skupině domů !"});
        addHouse(w, QStringLiteral("Zelená"), QStringLiteral("1"), QString());
        addHouse(w, QStringLiteral("Zelená"), QString(), QStringLiteral("2"));
        // Columns are label, street and the two house numbers. Either number alone is enough for a
        // label, and the empty one stays an empty cell.
        EXPECT_EQ(rows(w.lvwSkupinaDomu()), (QStringList{"Zelená 1|Zelená|1|", "Zelená 2|Zelená||2"}));
        w.cmdNext()->click();
        ASSERT_EQ(w.Step(), 2);
        EXPECT_EQ(w.cboSt3Domy()->count(), 2);
        // The plan goes to the house chosen in cboSt3Domy, at this point the first one, "Zelená
        // 1".
        plan(w, "2", "0", "2");
        kvrtest::prompt().clear();
        w.cmdDone()->click();
        // The refusal names the house without a plan, and it comes before the confirming question,
        // which is not among the texts shown.
        EXPECT_EQ(shown(), QStringList{"Dům \"Zelená 2\" nemá vytvořen předpis pro patra !"});
        w.cboSt3Domy()->setCurrentIndex(1);
        EXPECT_EQ(w.lvwStep3()->topLevelItemCount(), 0);
        plan(w, "1", "0", "1");
        // Back and forth keeps the plans.
        w.cmdBack()->click();
        w.cmdNext()->click();
        // Two rows are the plan of "Zelená 1"; "Zelená 2" has one. Returning to the step therefore
        // shows the first house again, with its plan intact.
        EXPECT_EQ(w.lvwStep3()->topLevelItemCount(), 2);
        // Both the confirmation and the text input come up during the click on cmdDone, so they
        // are answered in advance.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        kvrtest::prompt().input(QString());
        w.cmdDone()->click();
    });
    const int skupina = count(QStringLiteral("SELECT ID FROM Pasporty WHERE Caption='Skupina domů' AND Level=2"));
    ASSERT_GT(skupina, 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ParentID=%1").arg(skupina)), 2);
    // Two floors with 2 flats and one floor with 1 flat make 5.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PasportyByty")), 5);
}

// A right click on a house and a left click on the free area below open different menus. Removing
// a house and leaving the wizard both wait for a Yes.
TEST_F(PasportWizard, MenusOfTheListsAndEscapeAskFirst)
{
    runWizard([&](frmPasportDomuWizard& w) {
        w.optSkupinaDomu(1)->setChecked(true);
        addHouse(w, QStringLiteral("Dlouhá"), QStringLiteral("8"), QString());
        QTreeWidget* list = w.lvwSkupinaDomu();
        // visualItemRect gives viewport coordinates, which is why the clicks are sent to the
        // viewport and not to the list.
        const QPoint row = list->visualItemRect(list->topLevelItem(0)).center();
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, row);
        QApplication::processEvents();
        EXPECT_TRUE(w.mnuSkupinaDomu()->isVisible());
        w.mnuSkupinaDomu()->hide();
        // A point 5 pixels above the lower edge lies below the single row, so the click hits no
        // house.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
        QApplication::processEvents();
        EXPECT_TRUE(w.mnuSkupinaDomu2()->isVisible());
        w.mnuSkupinaDomu2()->hide();
        // Removing asks, No preselected.
        list->setCurrentItem(list->topLevelItem(0));
        kvrtest::prompt().clear();
        w.MenuItem(QStringLiteral("mnuSkupinaDomuRemove"))->trigger();
        EXPECT_EQ(shown(), QStringList{"Odstranit vybraný dům ?"});
        // With no answer set, the question takes its default No and the house stays.
        EXPECT_EQ(list->topLevelItemCount(), 1);
        // Escape is "Storno": it asks before the wizard goes.
        kvrtest::prompt().clear();
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"Přerušit průvodce zadáním nového domu ?"});
        EXPECT_TRUE(w.isVisible());
        // The same key now gets a Yes, and this time the wizard closes.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

// Makes the write fail after the plan has been confirmed. The wizard must stay on the second step
// with its data, and the database must hold no part of the house.
TEST_F(PasportWizard, AFailedWriteKeepsTheSecondStepAndWritesNothing)
{
    // Counted before the wizard runs, since the fixture already has passports of its own.
    const int before = count(QStringLiteral("SELECT Count(*) FROM Pasporty"));
    // Takes the name away from one item definition that the creation of a house relies on, which
    // makes the write fail.
    ASSERT_TRUE(
        execute(QStringLiteral("UPDATE PasportyPolozky SET Nazev = Null WHERE TypPasportu=2 AND [Key]='PLYN'")));
    runWizard([&](frmPasportDomuWizard& w) {
        w.cboSt1Ulice()->setEditText(QStringLiteral("Krátká"));
        w.txtSt1CP()->setText(QStringLiteral("5"));
        w.cmdNext()->click();
        plan(w, "2", "0", "1");
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w.cmdDone()->click();
        // Reads the last text because the confirming question was shown before it.
        EXPECT_EQ(shown().last(), QStringLiteral("Pasport nebyl úspěšně vytvořen !"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Step(), 2);
    });
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty")), before);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM PasportyDum")), 0);
}

// Adds a space and a flat from the tree menu. Each new unit must appear as one node, whether or
// not the floor had been unfolded before, and a cancelled dialog must leave the number of units
// unchanged.
TEST_F(PasportWizard, NewUnitsOnAFloorAppearOnceAndSelected)
{
    ASSERT_TRUE(openTree());
    // Gives the floor its own record and then links the passport to it through PasportSource. The
    // order matters: Max(ID) below picks the record inserted here.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PasportyPatra (PasportID, Nazev, [Level]) VALUES (%1, 'Sklep', -1)")
                            .arg(id["Sklep"])));
    ASSERT_TRUE(
        execute(QStringLiteral("UPDATE Pasporty SET PasportSource=(SELECT Max(ID) FROM PasportyPatra) WHERE ID=%1")
                    .arg(id["Sklep"])));
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    select(QStringLiteral("Sklep"));
    WhenModal<frmJednotkaNew>([](frmJednotkaNew* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nebytový prostor - nový záznam"));
        d->cmdOK()->click(); // no name: refused, the dialog stays
        d->txtNazev()->setText(QStringLiteral("Kočárkárna"));
        d->cmdOK()->click();
    });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_LEVELNEWNBYT);
    // One text in all: the refusal of the missing name. The second, successful OK adds no message.
    EXPECT_EQ(shown(), QStringList{"Musí být uveden název nového nebytového prostoru !"});
    QTreeWidgetItem* sklep = node(QStringLiteral("ID%1").arg(id["Sklep"]));
    EXPECT_EQ(children(sklep), QStringList{"Kočárkárna"});
    EXPECT_EQ(tree()->currentItem()->text(0), QStringLiteral("Kočárkárna"));
    // On a floor not yet unfolded the new flat comes after its siblings, once.
    select(QStringLiteral("1. patro"));
    WhenModal<frmJednotkaNew>([](frmJednotkaNew* d) {
        d->txtNazev()->setText(QStringLiteral("Byt 4"));
        d->txtCislo()->setText(QStringLiteral("4"));
        d->cmdOK()->click();
    });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_LEVELNEWBYT);
    QTreeWidgetItem* patro = node(QStringLiteral("ID%1").arg(id["1. patro"]));
    // Three flats from the fixture and the new one. A leftover placeholder or a second copy of the
    // new flat would make it 5.
    EXPECT_EQ(children(patro).size(), 4);
    EXPECT_EQ(children(patro).last(), QStringLiteral("Byt 4"));
    EXPECT_EQ(count(QStringLiteral("SELECT Poradi FROM Pasporty WHERE Caption='Byt 4'")), 4);
    // Storno writes nothing.
    const int units = count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE Level=5"));
    WhenModal<frmJednotkaNew>([](frmJednotkaNew* d) {
        d->txtNazev()->setText(QStringLiteral("Nic"));
        d->cmdStorno()->click();
    });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_LEVELNEWBYT);
    // Units are the passports of level 5; their count is taken just before the dialog and compared
    // after Storno.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE Level=5")), units);
}

// Walks through the checks in the order they are made: the right, the subordinate passports, the
// password and finally the question. Each stage shows a single refusal, which proves that the
// later checks were not reached.
TEST_F(PasportWizard, DeleteGatesComeInOrder)
{
    ASSERT_TRUE(openTree());
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["1. patro"])));
    select(QStringLiteral("Dům Lipová 1"));
    // The selected house also has floors below it, yet the missing right is the only thing
    // reported.
    logIn(7, 0, QStringLiteral("tajne"));
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
    EXPECT_EQ(shown(), QStringList{"Nemáte oprávnění „Odstranění pasportů“ !"});
    logIn(8, -1, QStringLiteral("tajne"));
    kvrtest::prompt().clear();
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
    // The house is refused because of its 2 floors before any password is asked for, so no
    // callback for the password dialog is registered here.
    EXPECT_EQ(shown(), QStringList{"Pasport nelze odstranit, eviduje:\r\npodřízené pasporty: 2"});
    select(QStringLiteral("Byt 1"));
    kvrtest::prompt().clear();
    WhenModal<frmPasportsTreeHeslo>([](frmPasportsTreeHeslo* d) {
        d->txtHeslo()->setText(QStringLiteral("spatne"));
        d->cmdOK()->click();
    });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
    EXPECT_EQ(shown(), QStringList{"Chybné přístupové heslo !"});
    kvrtest::prompt().clear();
    WhenModal<frmPasportsTreeHeslo>([](frmPasportsTreeHeslo* d) { d->cmdStorno()->click(); });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
    // Storno in the password dialog ends the deletion without a message.
    EXPECT_TRUE(shown().isEmpty());
    WhenModal<frmPasportsTreeHeslo>([](frmPasportsTreeHeslo* d) {
        d->txtHeslo()->setText(QStringLiteral("tajne"));
        d->cmdOK()->click();
    });
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE); // the question takes its default No
    EXPECT_TRUE(node(QStringLiteral("ID%1").arg(id["Byt 1"])));
    // Answering No leaves the tenant's record as well as the flat. After the confirmed deletion
    // both counts must be 0.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Najemce WHERE Pasport=%1").arg(id["Byt 1"])), 1);
    deleteConfirmed();
    EXPECT_FALSE(node(QStringLiteral("ID%1").arg(id["Byt 1"])));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID=%1").arg(id["Byt 1"])), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Najemce WHERE Pasport=%1").arg(id["Byt 1"])), 0);
    EXPECT_EQ(shown().last(),
              QStringLiteral("Pasport byl odstraněn z evidence. Pro správný chod programu uzavřete všechna "
                             "okna, případně restartujte tento program!"));
}

// An empty floor not yet unfolded shows a placeholder that holds nothing: it goes as any empty
// passport, after the password and the question.
TEST_F(PasportWizard, AnEmptyFloorNotYetUnfoldedIsDeleted)
{
    // Inserted before openTree so that the tree reads the floor from the database like the others.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType, Poradi) "
                                       "VALUES ('3. patro', 4, %1, 4, 9)")
                            .arg(id["Dům Lipová 1"])));
    const int patro = count(QStringLiteral("SELECT Max(ID) FROM Pasporty"));
    // Entered in the map so that select can find the floor by its caption.
    id[QStringLiteral("3. patro")] = patro;
    ASSERT_TRUE(openTree());
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    select(QStringLiteral("3. patro"));
    ASSERT_GT(node(QStringLiteral("ID%1").arg(patro))->childCount(), 0) << "the placeholder of a floor not unfolded";
    logIn(8, -1, QStringLiteral("tajne"));
    deleteConfirmed();
    // value(0) yields an empty string when nothing was shown, so a missing question fails the
    // comparison and does not read past the end of the list.
    EXPECT_EQ(shown().value(0), QStringLiteral("Odstranit zvolený pasport z evidence ?\r\n\r\nOdstranění je nevratné. Budou "
                                               "odstraněny všechny související záznamy!"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID=%1").arg(patro)), 0);
    EXPECT_FALSE(node(QStringLiteral("ID%1").arg(patro)));
}

// Edits a floor in its card and checks that the name reaches both the tree node and the record,
// then repeats the edit on a floor whose passport is gone.
TEST_F(PasportWizard, FloorCardSavesAndRenamesTheNode)
{
    ASSERT_TRUE(openTree());
    ASSERT_TRUE(
        execute(QStringLiteral("INSERT INTO PasportyPatra (PasportID, Nazev, [Level]) VALUES (%1, '1. patro', 1)")
                    .arg(id["1. patro"])));
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    select(QStringLiteral("1. patro"));
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_LEVELPROPERTY);
    // The card opens as a child window of the main window and not as a modal dialog, so it is
    // taken from ActiveChild and needs no callback.
    auto* card = qobject_cast<frmLevelVlastnosti*>(window->ActiveChild());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("1. patro"));
    EXPECT_EQ(card->txtNazev()->Text(), QStringLiteral("1. patro"));
    EXPECT_EQ(card->txtLevel()->Text(), QStringLiteral("1"));
    EXPECT_EQ(card->txtPoradi()->Text(), QStringLiteral("1"));
    card->txtNazev()->setText(QString());
    // A floor must have a name: clearing the field disables OK until a new one is typed.
    EXPECT_FALSE(card->cmdOK()->isEnabled());
    card->txtNazev()->setText(QStringLiteral("První patro"));
    card->txtLevel()->setText(QStringLiteral("2"));
    card->cmdOK()->click();
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["1. patro"]))->text(0), QStringLiteral("První patro"));
    // Joins both columns in the query so that one scalar checks the name and the level together.
    EXPECT_EQ(
        scalar(
            QStringLiteral("SELECT Nazev & '|' & [Level] FROM PasportyPatra WHERE PasportID=%1").arg(id["1. patro"])),
        QVariant(QStringLiteral("První patro|2")));
    // A floor deleted meanwhile: the card stays and says so, the node keeps its text.
    select(QStringLiteral("Sklep"));
    treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_LEVELPROPERTY);
    card = qobject_cast<frmLevelVlastnosti*>(window->ActiveChild());
    ASSERT_TRUE(card);
    // Removes the passport while its card is open, so the save finds no row to rename.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Pasporty WHERE ID=%1").arg(id["Sklep"])));
    kvrtest::prompt().clear();
    card->txtNazev()->setText(QStringLiteral("Suterén"));
    card->cmdOK()->click();
    EXPECT_EQ(shown(), QStringList{"Změna názvu nebyla zaznamenána !"});
    EXPECT_EQ(window->ActiveChild(), card);
    EXPECT_EQ(node(QStringLiteral("ID%1").arg(id["Sklep"]))->text(0), QStringLiteral("Sklep"));
}

// The password asked before a deletion is the one stored now: a change made in the session counts.
TEST_F(PasportWizard, TheDeletionAsksThePasswordStoredNow)
{
    ASSERT_TRUE(openTree());
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["Dům Lipová 1"])));
    tree()->expandItem(node(QStringLiteral("ID%1").arg(id["1. patro"])));
    logIn(8, -1, QString());
    // The first login's new password, then a change through another user object, as the user
    // administration makes it.
    ASSERT_TRUE(window->KVRAppl().CurrentUser()->UpdatePassword(QStringLiteral("prvni")));
    // A separate object for the same user 8 on the same database. The user object of the session
    // is not told about the change made here.
    cUser other;
    other.setDAODB(system);
    ASSERT_TRUE(other.Login(8, true));
    ASSERT_TRUE(other.UpdatePassword(QStringLiteral("nove")));
    select(QStringLiteral("Byt 1"));
    // Returns the texts of one attempt; clearing first keeps the attempts apart.
    const auto deleteWith = [&](const QString& typed) {
        kvrtest::prompt().clear();
        WhenModal<frmPasportsTreeHeslo>([typed](frmPasportsTreeHeslo* d) {
            d->txtHeslo()->setText(typed);
            d->cmdOK()->click();
        });
        treeWindow().MainFormMenuAction(LMI_PASPORTSTREE_DELETE);   // the question takes its default No
        return shown();
    };
    // "prvni" was set through the session's own user object, so its refusal shows that the check
    // goes by the database and not by what the session remembers.
    for (const QString& refused : {QString(), QStringLiteral("prvni")})
        EXPECT_EQ(deleteWith(refused), QStringList{"Chybné přístupové heslo !"}) << refused.toStdString();
    const QStringList accepted = deleteWith(QStringLiteral("nove"));
    EXPECT_FALSE(accepted.contains(QStringLiteral("Chybné přístupové heslo !")));
    // A single text and not the password error: the attempt got as far as the question, and the
    // default No keeps the flat.
    EXPECT_EQ(accepted.size(), 1);   // the question
    EXPECT_TRUE(node(QStringLiteral("ID%1").arg(id["Byt 1"])));
}

} // namespace pasporttest
