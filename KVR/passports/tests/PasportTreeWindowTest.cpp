/*
 * Opens the passport tree in the main window and checks what its nodes carry, which commands,
 * popups and cards follow from the selected node, and what reaches the database. Nodes are read
 * level by level, so a test expands a building and then its floor before it can address a unit.
 * Each node keeps a key, a tag and an image name in item data, and the helpers of the fixture find
 * nodes by that key. Input goes through real mouse and key events where the order of clicks
 * matters, and directly to the window where it does not.
 */
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QApplication>
#include <tuple>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <functional>

namespace pasporttest {

namespace {

using kvrtest::kNotAvailable;
// The two roles have to match those the window uses. Next to them Qt::UserRole itself holds the
// key of the node.
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kTagRole = Qt::UserRole + 1;

// The tag is a string of name=value pairs, each closed by a semicolon, such as "Level=4;Load=OK;".
// Load=OK marks a node whose children need no more reading.
QString tag(const QTreeWidgetItem* node)
{
    return node->data(0, kTagRole).toString();
}

QString image(const QTreeWidgetItem* node)
{
    return node->data(0, kImageRole).toString();
}

} // namespace

class PasportTreeWindow : public PasportTree {
protected:
    // The check does not stop the test, because a method that returns a value cannot use ASSERT.
    // The window may therefore be null for the caller.
    frmPasportsTree* open()
    {
        auto* made = qobject_cast<frmPasportsTree*>(openTree());
        EXPECT_TRUE(made);
        return made;
    }
    // A row with ID 7 has the key "ID7", and the placeholder beneath it "ID7X". The key stays the
    // same when the caption in the tree changes.
    QString key(const char* caption) { return QStringLiteral("ID%1").arg(id.value(QString::fromUtf8(caption))); }
    // Gives null while the node is not loaded, which some tests use to show that nothing was read.
    QTreeWidgetItem* at(const char* caption) { return node(key(caption)); }
    // A failed assertion leaves this helper but not the test that called it. Parents have to be
    // expanded first, otherwise the node does not exist yet.
    void expand(const char* caption)
    {
        QTreeWidgetItem* n = at(caption);
        ASSERT_TRUE(n) << caption;
        n->setExpanded(true);
    }
    // Selects the node as a clerk's left click does.
    void click(const char* caption)
    {
        QTreeWidgetItem* n = at(caption);
        ASSERT_TRUE(n) << caption;
        // The row is brought into view first; the position of a row outside the viewport could not
        // be clicked.
        tree()->scrollToItem(n);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(n).center());
    }
    // Below the last row: no node under the mouse.
    void rightClick()
    {
        QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, QPoint(5, tree()->viewport()->height() - 3));
    }
    void rightClick(const char* caption)
    {
        QTreeWidgetItem* n = at(caption);
        ASSERT_TRUE(n) << caption;
        tree()->scrollToItem(n);
        QTest::mouseClick(tree()->viewport(), Qt::RightButton, {}, tree()->visualItemRect(n).center());
    }
    // Hands out the window as the MainFormChild by which commands reach it.
    MainFormChild& child(frmPasportsTree* w) { return *w; }
};

TEST_F(PasportTreeWindow, NodesCarryKeysTagsImagesAndTenants)
{
    frmPasportsTree* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Pasporty");
    // The top level in Poradi order; every top node gets house pictures and a placeholder, a unit too.
    ASSERT_EQ(tree()->topLevelItemCount(), 3);
    const char* tops[] = {"Dům Lipová 1", "Blok Jih", "Garáž"};
    // Garáž has level 5 like a flat or a space, yet at the top it is treated as the other top
    // nodes are.
    const char* topTags[] = {"Level=3;", "Level=2;", "Level=5;"};
    for (int i = 0; i < 3; ++i) {
        const QTreeWidgetItem* top = tree()->topLevelItem(i);
        EXPECT_EQ(top->text(0), QString::fromUtf8(tops[i]));
        EXPECT_EQ(top->data(0, Qt::UserRole).toString(), key(tops[i]));
        EXPECT_EQ(tag(top), QString::fromLatin1(topTags[i]));
        EXPECT_EQ(image(top), "HouseClose");
        // The placeholder is there before anything is known about children, so a node that has
        // none shows an expand button too, until it is expanded.
        ASSERT_EQ(top->childCount(), 1);
        EXPECT_EQ(top->child(0)->data(0, Qt::UserRole).toString(), key(tops[i]) + "X");
        EXPECT_EQ(top->child(0)->text(0), "X");
        EXPECT_EQ(image(top->child(0)), "OtherClose");
    }
    expand("Dům Lipová 1");
    expand("1. patro");
    // Sklep was not expanded, so it still counts its placeholder and has no Load=OK. Units have
    // Load=OK at once and no placeholder. The building counts 1. patro and Sklep, the floor its
    // three units.
    const struct {
        const char* caption;
        const char* text;
        const char* tag;
        const char* image;
        int children;
    } rows[] = {
        {"Dům Lipová 1", "Dům Lipová 1", "Level=3;Load=OK;", "HouseClose", 2},
        {"1. patro", "1. patro", "Level=4;Load=OK;", "OtherClose", 3},
        {"Sklep", "Sklep", "Level=4;", "OtherClose", 1},
        {"Byt 1", "Byt 1 (Novák Jan)", "Level=5;Load=OK;PasportType=2;", "Byt", 0},
        {"Prostor 2", "Prostor 2 (neobsazeno)", "Level=5;Load=OK;PasportType=3;", "NeByt", 0},
        // No PasportType: a space's picture, no item; a tenant the register lacks: empty parentheses.
        {"Byt 3", "Byt 3 ()", "Level=5;Load=OK;", "NeByt", 0},
    };
    for (const auto& row : rows) {
        const QTreeWidgetItem* n = at(row.caption);
        ASSERT_TRUE(n) << row.caption;
        EXPECT_EQ(n->text(0), QString::fromUtf8(row.text));
        EXPECT_EQ(tag(n), QString::fromLatin1(row.tag)) << row.caption;
        EXPECT_EQ(image(n), QString::fromLatin1(row.image)) << row.caption;
        EXPECT_EQ(n->childCount(), row.children) << row.caption;
    }
    // Under a floor the placeholder has the open picture, under a top node the closed one.
    EXPECT_EQ(image(at("Sklep")->child(0)), "OtherOpen");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PasportTreeWindow, ASecondExpansionReadsNothing)
{
    frmPasportsTree* w = open();
    expand("Dům Lipová 1");
    expand("1. patro");
    // The row is added behind the back of the tree. If folding and unfolding read the floor again,
    // it would have four children and not three.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType) VALUES ('Byt 4', 5, %1, 2)")
                            .arg(id["1. patro"])));
    at("1. patro")->setExpanded(false);
    at("1. patro")->setExpanded(true);
    // The handler is also called directly, so that Load=OK in the tag is tested without help from
    // the widget.
    w->tvwPasport_Expand(at("1. patro"));
    EXPECT_EQ(at("1. patro")->childCount(), 3);
    // A node without children loses its expand button and is marked as read.
    expand("Sklep");
    EXPECT_EQ(at("Sklep")->childCount(), 0);
    EXPECT_EQ(tag(at("Sklep")), "Level=4;Load=OK;");
}

TEST_F(PasportTreeWindow, WithoutTheTenantSettingUnitsShowTheirCaptions)
{
    // An unset value switches the tenants off. It has to happen before the tree opens, as the
    // texts are made while nodes are read.
    agenda->DataProperties()->setValue(QStringLiteral("PasShowNajemce"), QVariant());
    open();
    expand("Dům Lipová 1");
    expand("1. patro");
    EXPECT_EQ(at("Byt 1")->text(0), "Byt 1");
    EXPECT_EQ(at("Prostor 2")->text(0), "Prostor 2");
}

// A unit let anew, its passport already naming the new tenant: the tree names who rents it today,
// the old tenant while the new tenancy begins tomorrow, the new one from its first day.
TEST_F(PasportTreeWindow, AUnitIsNamedByWhoRentsItTodayNotByATenantFromALaterDay)
{
    // Today is taken once, so both cases and the tenancies made from them rest on the same day.
    const QDate dnes = QDate::currentDate();
    // The passport names Eva in both cases. When the tree shows Jan, the name can only come from
    // the tenancies.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Najemce = %1 WHERE ID = %2").arg(id["Eva"]).arg(id["Byt 1"])));
    const struct {
        QDate novyOd;
        const char* text;
    } pripady[] = {{dnes.addDays(1), "Byt 1 (Novák Jan)"}, {dnes, "Byt 1 (Nováková Eva)"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        // Removes the tenancies of the unit, so that the second case does not run on top of the
        // first.
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Najemce WHERE Pasport = %1").arg(id["Byt 1"])));
        // Jan's last day is the one before Eva's first, and Eva's tenancy has no end. If Eva
        // starts tomorrow, Jan's ends today and still counts, so the unit shows Jan. If she starts
        // today, his ended yesterday and it shows Eva.
        for (const auto& [osoba, od, doKdy] : {std::tuple{id["Jan"], QDate(2024, 1, 1), p.novyOd.addDays(-1)},
                                               std::tuple{id["Eva"], p.novyOd, QDate()}})
            ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (?, ?, ?, ?)"),
                                    {id["Byt 1"], osoba, od, doKdy.isValid() ? QVariant(doKdy) : QVariant()}));
        open();
        expand("Dům Lipová 1");
        expand("1. patro");
        ASSERT_TRUE(at("Byt 1"));
        EXPECT_EQ(at("Byt 1")->text(0), QString::fromUtf8(p.text));
        // The tree opens once and would otherwise be brought forward with its old texts. Unloading
        // it, and then carrying out the pending deletions, makes the next pass build a new one.
        window->UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PasportTreeWindow, OpensOnceWhereItWasLeftAndSwitchesTheToolbar)
{
    registry::Store& store = registry::Store::instance();
    const QString forms = registry::formsKey();
    // The position is stored in units of which fifteen make a pixel, and has to be there before
    // the window opens.
    store.setDword(forms, QStringLiteral("PasportTreeTop"), 1500);
    store.setDword(forms, QStringLiteral("PasportTreeLeft"), 3000);
    store.setDword(forms, QStringLiteral("PasportTreeWidth"), 6000);
    store.setDword(forms, QStringLiteral("PasportTreeHeight"), 4500);
    frmPasportsTree* w = open();
    ASSERT_TRUE(w);
    QWidget* frame = w->parentWidget();
    // The stored values divided by 15: left 3000 gives 200, top 1500 gives 100, width 6000 gives
    // 400 and height 4500 gives 300.
    EXPECT_EQ(frame->geometry(), QRect(200, 100, 400, 300));
    frame->showMinimized();
    // Opening again returns the same window and restores it from its minimised state; a second one
    // is not made.
    EXPECT_EQ(openTree(), w);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(window->ToolButton("NEW")->isEnabled());
    for (const char* key : {"PRINT", "PREVIEW", "FIND"})
        EXPECT_TRUE(window->ToolButton(key)->isEnabled()) << key;
    EXPECT_TRUE(window->MenuItem("mnuWinDefaultSize")->isVisible());
    window->RunMenuCommand("mnuWinDefaultSize");
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 388, 414));
    // Closing stores the place the other way round: 30 pixels from the left become 450, 20 from
    // the top 300, and a width of 300 becomes 4500.
    frame->setGeometry(30, 20, 300, 250);
    frame->close();
    // The closing has to be finished before the stored values and the toolbar are read.
    QApplication::processEvents();
    EXPECT_EQ(store.getLong(forms, "PasportTreeLeft", -1), 450);
    EXPECT_EQ(store.getLong(forms, "PasportTreeTop", -1), 300);
    EXPECT_EQ(store.getLong(forms, "PasportTreeWidth", -1), 4500);
    EXPECT_TRUE(window->ToolButton("NEW")->isEnabled());
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
    EXPECT_FALSE(window->MenuItem("mnuWinDefaultSize")->isVisible());
    // The toolbar key OPEN opens it as the menu does.
    window->ToolbarClick("OPEN");
    EXPECT_EQ(window->ActiveChildName(), "frmPasportsTree");
}

TEST_F(PasportTreeWindow, CommandsOpenTheCardsThroughTheMainWindow)
{
    // From here on the cards that are opened gather in cards, and the last one is the card the
    // latest command made.
    registerCards();
    frmPasportsTree* w = open();
    expand("Dům Lipová 1");
    expand("1. patro");
    // Gives null when no card was opened, so that the assertion below fails cleanly before the
    // card is used.
    const auto last = [&] { return cards.isEmpty() ? nullptr : cards.last(); };
    const auto select = [&](const char* caption) { tree()->setCurrentItem(at(caption)); };

    select("Byt 1");
    EXPECT_TRUE(child(w).MainFormMenuAction(LMI_PASPORTSTREE_BYTOPEN));
    ASSERT_TRUE(last());
    EXPECT_EQ(last()->objectName(), "frmPasportBytu");
    EXPECT_EQ(last()->RecordID, id["Byt 1"]);
    // The building is found by going up from the unit over its floor.
    EXPECT_EQ(last()->DomuID, id["Dům Lipová 1"]);
    // The title joins the text of the node, tenant included, with the caption of the building in a
    // second pair of parentheses.
    EXPECT_EQ(last()->windowTitle(), "Byt 1 (Novák Jan) (Dům Lipová 1)");
    EXPECT_EQ(last()->MultiFormID, QStringLiteral("PASBYT%1").arg(id["Byt 1"]));

    // OPEN passes the bare text and no building; a tag without PasportType opens the flat card.
    select("Prostor 2");
    // The command is accepted in small letters too, as it is in capitals further down.
    EXPECT_EQ(child(w).MainFormAction("open"), MainFormChild::Handled);
    EXPECT_EQ(last()->objectName(), "frmPasportProstor");
    EXPECT_EQ(last()->windowTitle(), "Prostor 2 (neobsazeno)");
    EXPECT_EQ(last()->DomuID, 0);
    select("Byt 3");
    child(w).MainFormMenuAction(LMI_PASPORTSTREE_BYTOPEN);
    EXPECT_EQ(last()->objectName(), "frmPasportBytu");
    EXPECT_EQ(last()->RecordID, id["Byt 3"]);

    // The floor card by code 6 and by OPEN is one card.
    select("1. patro");
    child(w).MainFormMenuAction(LMI_PASPORTSTREE_LEVELPROPERTY);
    EXPECT_EQ(last()->objectName(), "frmLevelVlastnosti");
    EXPECT_EQ(last()->NodeKey, key("1. patro"));
    // The number of cards is kept, so that a second card for the same floor would be noticed.
    const qsizetype made = cards.size();
    w->setFocus();
    // The card that was opened took the focus, so the tree is made the active window again before
    // OPEN.
    window->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
    child(w).MainFormAction("OPEN");
    EXPECT_EQ(cards.size(), made);

    select("Dům Lipová 1");
    child(w).MainFormMenuAction(LMI_PASPORTSTREE_DUMOPEN);
    EXPECT_EQ(last()->objectName(), "frmPasportDomu");
    EXPECT_EQ(last()->windowTitle(), "Dům Lipová 1");

    select("Blok Jih");
    // A block has no card of its own; the command answers with a message.
    child(w).MainFormAction("OPEN");
    EXPECT_EQ(shown(), QStringList{"Nelze otevřít"});
    kvrtest::prompt().clear();

    // What comes with later windows says so; unknown codes do nothing.
    for (int code : {LMI_PASPORTSTREE_BYTNEW}) {
        kvrtest::prompt().clear();
        child(w).MainFormMenuAction(code);
        EXPECT_EQ(shown(), QStringList{kNotAvailable}) << code;
    }
    kvrtest::prompt().clear();
    // An unknown code has to pass without a message, whereas a known one whose window does not
    // exist yet gives one.
    for (int code : {0, 10, 24, 99})
        child(w).MainFormMenuAction(code);
    EXPECT_TRUE(shown().isEmpty());
    // NotHandled tells the main window that the tree did not take the command. SAVE gets that
    // answer, while NEW is taken and answered by a message.
    EXPECT_EQ(child(w).MainFormAction("SAVE"), MainFormChild::NotHandled);
    EXPECT_EQ(child(w).MainFormAction("NEW"), MainFormChild::Handled);
    EXPECT_EQ(shown(), QStringList{"Nový pasport (za určitých podmínek"});
    // Without a selected node there is nothing to open, and OPEN too is left to the main window.
    tree()->setCurrentItem(nullptr);
    EXPECT_EQ(child(w).MainFormAction("OPEN"), MainFormChild::NotHandled);
}

TEST_F(PasportTreeWindow, WithoutTheCardsTheOpenersSayNotAvailable)
{
    // With the commands unregistered, an attempt to open a unit ends in a message. Here that
    // message is the proof that the opener was reached.
    for (const cCommandName name : {cmd::frmPasportBytu, cmd::frmPasportProstor})
        cCommandRegistry::instance().Unregister(name);
    open();
    expand("Dům Lipová 1");
    expand("1. patro");
    // A double click after a node click opens a unit, and so does Enter; on a floor nothing opens.
    click("Byt 1");
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(at("Byt 1")).center());
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    kvrtest::prompt().clear();
    QTest::keyClick(tree(), Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    kvrtest::prompt().clear();
    click("1. patro");
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(at("1. patro")).center());
    // The floor was expanded, and the double click keeps its usual effect in a tree: it folds the
    // node.
    EXPECT_FALSE(at("1. patro")->isExpanded()) << "a floor folds";
    tree()->setCurrentItem(at("1. patro"));
    QTest::keyClick(tree(), Qt::Key_Return);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PasportTreeWindow, ADoubleClickOnABuildingOpensItsCardAndKeepsItUnfolded)
{
    registerCards();
    open();
    // The building is unfolded first, because a double click would normally fold it. The last
    // check shows that opening the card leaves it as it was.
    expand("Dům Lipová 1");
    click("Dům Lipová 1");
    QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(at("Dům Lipová 1")).center());
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards.last()->objectName(), "frmPasportDomu");
    EXPECT_EQ(cards.last()->windowTitle(), "Dům Lipová 1");
    EXPECT_TRUE(at("Dům Lipová 1")->isExpanded());
}

// The tree remembers a left click on a node until the next popup. While it does, the popup follows
// the level of that node; once the click is used up, a right click beside the rows offers the note
// alone.
TEST_F(PasportTreeWindow, APopupFollowsTheLevelAfterANodeClick)
{
    registerCards();
    frmPasportsTree* w = open();
    expand("Dům Lipová 1");
    expand("1. patro");
    // Hides the popup as soon as its state is read, so that it can neither block the next click
    // nor count for the next check.
    const auto visible = [&](const char* menu) {
        QMenu* popup = window->LocalMenus().Menu(QString::fromLatin1(menu));
        const bool shownNow = popup && popup->isVisible();
        if (popup)
            popup->hide();
        return shownNow;
    };
    const struct {
        const char* caption;
        const char* menu;
    } rows[] = {{"Blok Jih", "mnuLocalPasportTreeBlok"}, {"Dům Lipová 1", "mnuLocalPasportTreeDum"},
                {"1. patro", "mnuLocalPasportTreeLevel"}, {"Byt 1", "mnuLocalPasportTreeByt"},
                {"Sklep", "mnuLocalPasportTreeLevel"}};
    for (const auto& row : rows) {
        click(row.caption);
        EXPECT_TRUE(w->NodeClicked());
        // The mouse is below the rows, so the menu depends on the node clicked before. Sklep and
        // 1. patro are both level 4 and share one menu.
        rightClick();
        EXPECT_TRUE(visible(row.menu)) << row.caption;
        EXPECT_FALSE(w->NodeClicked());
        // A second right click beside the rows: the note only.
        rightClick();
        EXPECT_TRUE(visible("mnuLocalPasportTreeLocal")) << row.caption;
    }
    // A right click on a row not selected selects it and offers its own menu.
    for (const auto& row : rows) {
        // Another node is selected first, so the right click has to move the selection itself. For
        // the Blok Jih row it is selected already and stays so.
        click("Blok Jih");
        rightClick(row.caption);
        EXPECT_EQ(tree()->currentItem(), at(row.caption));
        EXPECT_TRUE(visible(row.menu)) << row.caption;
    }
    // An item of the popup reaches the tree through the main window.
    tree()->setCurrentItem(at("Byt 1"));
    // The item is chosen by the name of its menu and its caption, and has to end in the command of
    // the tree that opens the flat.
    EXPECT_TRUE(window->LocalMenus().Choose("mnuLocalPasportTreeByt", "Otevři pasport"));
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards.last()->RecordID, id["Byt 1"]);
}

TEST_F(PasportTreeWindow, AnEditedLabelIsStoredWithoutApostrophes)
{
    open();
    expand("Dům Lipová 1");
    expand("1. patro");
    // Edits a label as a clerk would: the editor opens over the row, takes the text and is closed
    // with the given key. Return and Enter store the text, Escape drops it.
    const auto edit = [&](const char* caption, const QString& text, Qt::Key finish) {
        QTreeWidgetItem* n = at(caption);
        tree()->editItem(n);
        auto* editor = tree()->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(text);
        QTest::keyClick(editor, finish);
        // The delegate commits and closes the editor on a queued call.
        QApplication::processEvents();
        // The closed editor is deleted here. If it stayed in the viewport, the next search for a
        // QLineEdit could find the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto stored = [&](const char* caption) {
        return scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1").arg(id[caption])).toString();
    };
    edit("1. patro", "Přízemí 'A'", Qt::Key_Return);
    EXPECT_EQ(at("1. patro")->text(0), "Přízemí A");
    EXPECT_EQ(stored("1. patro"), "Přízemí A");
    // A unit's suffix kept by the clerk is part of the caption.
    edit("Byt 1", "Byt 1a (Novák Jan)", Qt::Key_Enter);
    EXPECT_EQ(stored("Byt 1"), "Byt 1a (Novák Jan)");
    edit("Sklep", "Kotelna", Qt::Key_Escape);
    EXPECT_EQ(at("Sklep")->text(0), "Sklep");
    EXPECT_EQ(stored("Sklep"), "Sklep");
    EXPECT_TRUE(shown().isEmpty());
}

// On a data file that can only be read the tree is shown, never stored: a new unit, a removal and
// a new order are refused before anything is asked, a caption takes no editing, and a note
// opens for reading, told once.
TEST_F(PasportTreeWindow, OnAFileThatCanOnlyBeReadTheTreeIsShownAndNothingIsStored)
{
    // Counted before the file is opened again, to be compared once the refused commands have run.
    const int passports = scalar(QStringLiteral("SELECT Count(*) FROM Pasporty")).toInt();
    // Returns the text that a refused command is expected to show. The file has to be reopened
    // before the tree is opened on it.
    const QString readOnly = reopenReadOnly();
    frmPasportsTree* w = open();
    ASSERT_TRUE(w);
    expand("Dům Lipová 1");
    expand("1. patro");
    // Commands that would write, each with a name for the trace. The loop selects the floor before
    // each of them; the removal then selects Sklep, the node to be deleted.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"new flat", [&] { child(w).MainFormMenuAction(LMI_PASPORTSTREE_LEVELNEWBYT); }},
        {"new space", [&] { child(w).MainFormMenuAction(LMI_PASPORTSTREE_LEVELNEWNBYT); }},
        {"order", [w] { w->ZmenaPoradiPaspotu(); }},
        {"removal", [&] {
             click("Sklep");
             child(w).MainFormMenuAction(LMI_PASPORTSTREE_DELETE);
         }}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        click("1. patro");
        kvrtest::prompt().clear();
        // A waiting Yes would let a removal through if it asked for confirmation, and the count at
        // the end would then differ.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(systemdbtest::OpensADialog(write));
        EXPECT_EQ(shown(), QStringList{readOnly});
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Pasporty")).toInt(), passports);

    click("Byt 1");
    kvrtest::prompt().clear();
    // F2 normally starts editing a label. The missing QLineEdit shows that the captions are
    // locked.
    QTest::keyClick(tree(), Qt::Key_F2);
    EXPECT_FALSE(tree()->viewport()->findChild<QLineEdit*>());

    bool memo = false;
    systemdbtest::WhenModal<QDialog>([&](QDialog* d) {
        memo = true;
        // The refusal has already been told when the note appears, and told once.
        EXPECT_EQ(shown(), QStringList{readOnly});
        persontest::ExpectShownForReading(d, {QStringLiteral("cmdStorno"), QStringLiteral("cmdPrint")});
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    child(w).MainFormMenuAction(LMI_PASPORTSTREE_BYTNOTE);
    // Proves that the note did open, since the checks in the handler would otherwise be skipped
    // unnoticed.
    EXPECT_TRUE(memo);
}

TEST_F(PasportTreeWindow, FindingATenantSelectsTheUnitAlongItsPath)
{
    frmPasportsTree* w = open();
    window->ToolbarClick("FIND");
    frmPasportsTreeFind* find = w->FindDialog();
    ASSERT_TRUE(find);
    EXPECT_TRUE(find->isVisible());
    // An empty text cannot be searched for, and going on to the next match needs a search that
    // found something.
    EXPECT_FALSE(find->cmdFind()->isEnabled());
    // The apostrophe is dropped and the case ignored. Part of a name is enough, so Nováková is
    // matched as well.
    find->txtUzivatel()->setText("nov'ák");
    EXPECT_TRUE(find->cmdFind()->isEnabled());
    EXPECT_FALSE(find->cmdFindNext()->isEnabled());
    // Novák Jan: the latest tenancy first, then the past one; then Nováková Eva.
    find->cmdFind()->click();
    EXPECT_FALSE(find->isVisible());
    ASSERT_TRUE(tree()->currentItem());
    // The tree was not expanded beforehand. The search itself loads and unfolds the building and
    // the floor on the way to the flat, then hides its dialog.
    EXPECT_EQ(tree()->currentItem(), at("Byt 1"));
    EXPECT_TRUE(at("Dům Lipová 1")->isExpanded());
    EXPECT_TRUE(at("1. patro")->isExpanded());
    window->ToolbarClick("FIND");
    EXPECT_TRUE(find->isVisible());
    EXPECT_TRUE(find->cmdFindNext()->isEnabled());
    find->cmdFindNext()->click();
    EXPECT_EQ(tree()->currentItem(), at("Byt 3"));
    find->cmdFindNext()->click();
    // Prostor 2 is found through Eva although the tree shows it as unoccupied: the search goes
    // through tenancies and not through the texts on screen.
    EXPECT_EQ(tree()->currentItem(), at("Prostor 2"));
    // The dialog hid itself after the last match and is shown again. When the matches run out it
    // says so and turns the button for the next one off.
    find->show();
    find->cmdFindNext()->click();
    EXPECT_EQ(shown(), QStringList{"Nenalezen žádný další odpovídající záznam !"});
    EXPECT_FALSE(find->cmdFindNext()->isEnabled());
    kvrtest::prompt().clear();
    // * and ? stay wildcards.
    find->txtUzivatel()->setText("N?v*Eva");
    find->cmdFind()->click();
    EXPECT_EQ(tree()->currentItem(), at("Prostor 2"));
    find->show();
    find->txtUzivatel()->setText("Dvořák");
    find->cmdFind()->click();
    EXPECT_EQ(shown(), QStringList{"Nenalezen žádný odpovídající záznam !"});
    // After a search without a match the dialog stays open, so the name can be corrected at once.
    EXPECT_TRUE(find->isVisible());
    EXPECT_FALSE(find->cmdFindNext()->isEnabled());
    find->cmdStorno()->click();
    EXPECT_FALSE(find->isVisible());
    // Cancelling hides the dialog and empties its text; the dialog itself lives on.
    EXPECT_TRUE(find->txtUzivatel()->Text().isEmpty());
}

TEST_F(PasportTreeWindow, SelectingByIdEndsOnUnknownOrCircularPaths)
{
    // Captions of buildings hold slashes ("731/1").
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Caption = 'Lipová 731/1' WHERE ID = %1").arg(id["Dům Lipová 1"])));
    frmPasportsTree* w = open();
    // A top node is selected without reading its children.
    w->FoundSelectByID(id["Blok Jih"]);
    EXPECT_EQ(tree()->currentItem(), at("Blok Jih"));
    // No Load=OK in the tag: the path ended at the node itself and its children were not needed.
    EXPECT_EQ(tag(at("Blok Jih")), "Level=2;");
    // Starts without a selection, so that the check below shows that neither of the two calls
    // selected a node.
    tree()->setCurrentItem(nullptr);
    // The circle takes three steps. Kruh A gets a temporary parent, because Kruh B does not exist
    // yet; B is put under A, and A is then moved under B.
    ASSERT_TRUE(execute("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType) VALUES ('Kruh A', 3, 1, 1)"));
    const int a = scalar("SELECT Max(ID) FROM Pasporty").toInt();
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Pasporty (Caption, Level, ParentID, PasportType) VALUES ('Kruh B', 3, %1, 1)").arg(a)));
    const int b = scalar("SELECT Max(ID) FROM Pasporty").toInt();
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET ParentID = %1 WHERE ID = %2").arg(b).arg(a)));
    // Going up from A leads to B and back to A without reaching a top node. The call has to notice
    // this and return, and an ID without a row has to end just as quietly.
    w->FoundSelectByID(a);
    w->FoundSelectByID(999999);
    EXPECT_EQ(tree()->currentItem(), nullptr);
    // The caption of a loaded unit follows its card; a unit not loaded is left alone.
    w->UpdateCaption(id["Byt 1"], "Byt jedna", "");
    EXPECT_FALSE(at("Byt 1"));
    // Loads the path to the flat, so there is a node to rename from now on. It passes the building
    // with a slash in its caption, which must not be taken for a separator.
    w->FoundSelectByID(id["Byt 1"]);
    w->UpdateCaption(id["Byt 1"], "Byt jedna", "");
    // An empty tenant is written as "(neobsazeno)", the same text that reading the tree gives to
    // an unoccupied unit.
    EXPECT_EQ(at("Byt 1")->text(0), "Byt jedna (neobsazeno)");
    w->UpdateCaption(id["Byt 1"], "Byt jedna", "Malá Eva");
    EXPECT_EQ(at("Byt 1")->text(0), "Byt jedna (Malá Eva)");
    // Zero switches the tenants off just as an unset value does; the name is passed but left out.
    agenda->DataProperties()->setValue(QStringLiteral("PasShowNajemce"), 0);
    w->UpdateCaption(id["Byt 1"], "Byt jedna", "Malá Eva");
    EXPECT_EQ(at("Byt 1")->text(0), "Byt jedna");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(PasportTreeWindow, ThePrintoutIsTheWholeTreeIndentedAndOpensOnce)
{
    frmPasportsTree* w = open();
    // PRINT and PREVIEW offer the chooser; the second printout is not ready yet.
    systemdbtest::WhenModal<frmReportSelect>([](frmReportSelect* chooser) {
        EXPECT_EQ(chooser->tvwReport()->topLevelItem(0)->text(0), "Pasporty");
        // The printout lies below the Pasporty root, so the search has to go through the nested
        // items too.
        const auto item = chooser->tvwReport()->findItems("Evidenční strom + aktuální nájemce", Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(item.size(), 1);
        chooser->tvwReport()->setCurrentItem(item[0]);
        const QRect r = chooser->tvwReport()->visualItemRect(item[0]);
        QTest::mouseClick(chooser->tvwReport()->viewport(), Qt::LeftButton, {}, r.center());
        chooser->cmdCreate()->click();
    });
    EXPECT_EQ(w->MainFormAction("PREVIEW"), MainFormChild::Handled);
    EXPECT_EQ(shown(), QStringList{"Sestava není dostupná !"});
    // The refused printout must not leave an entry in the register of open windows.
    EXPECT_EQ(window->MultiForms().Item("Report_PasportStrom"), nullptr);

    w->ShowReportStrom();
    // Five spaces for each level and a line break between nodes but none after the last. Byt 1
    // lies two levels down and gets ten spaces. Dům Jižní 5 is listed although Blok Jih was not
    // expanded.
    const QString expected = QString::fromUtf8("Dům Lipová 1\r\n"
                                               "     1. patro\r\n"
                                               "          Byt 1 (Novák Jan)\r\n"
                                               "          Prostor 2 (neobsazeno)\r\n"
                                               "          Byt 3 ()\r\n"
                                               "     Sklep\r\n"
                                               "Blok Jih\r\n"
                                               "     Dům Jižní 5\r\n"
                                               "Garáž");
    EXPECT_EQ(w->TreeText(), expected);
    auto* report = qobject_cast<frmRTFReport*>(window->MultiForms().Item("Report_PasportStrom"));
    ASSERT_TRUE(report);
    QString plain = report->rtfTextBox()->toPlainText();
    // The text box gives plain line feeds in place of the pairs, and one more line end after the
    // last node.
    EXPECT_EQ(plain, QString(expected).replace("\r\n", "\n") + "\n");
    // The indentation is made of spaces, so a font of fixed width keeps it even.
    EXPECT_EQ(report->rtfTextBox()->textCursor().charFormat().fontFamilies().toStringList().value(0), "Courier New CE");
    // It opens at its beginning.
    EXPECT_EQ(report->rtfTextBox()->textCursor().position(), 0);
    EXPECT_EQ(report->rtfTextBox()->verticalScrollBar()->value(), 0);
    // Nothing was expanded on screen.
    EXPECT_FALSE(at("Dům Lipová 1")->isExpanded());
    // A second printout brings the first forward unchanged.
    at("Garáž")->setText(0, "Garáž nová");
    w->ShowReportStrom();
    EXPECT_EQ(window->MultiForms().Item("Report_PasportStrom"), report);
    EXPECT_EQ(report->rtfTextBox()->toPlainText(), plain);
    // Closed, it leaves the register; the next printout is fresh.
    report->parentWidget()->close();
    // The report leaves the register as part of its closing, so the events have to run before the
    // register is asked.
    QApplication::processEvents();
    EXPECT_EQ(window->MultiForms().Item("Report_PasportStrom"), nullptr);
}

} // namespace pasporttest
