/*
 * Drives the passport tree controller through a real QTreeWidget on top of a test database. The
 * fixture wires connection, tenant lookup, tree and image list together; the tests then press keys
 * and click as a user would and check node texts, tags, ticks, stored captions, emitted signals
 * and recorded prompts. Nodes load lazily: a node must be expanded, ticked or searched for before
 * its children can be looked up by key. The last two tests need no database and cover the picture
 * set and the selection collection.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/imagelist/cImageList.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cPasportTreeImages.h"
#include "KVRZaklad/passports/cPasportTreeSelection.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/persons/cNajemnici.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace passporttest;

namespace {

// Turns a database ID into the node key, so 12 becomes "ID12"; the same key finds the passport in
// Pasporty().
QString Key(int id)
{
    return QStringLiteral("ID%1").arg(id);
}

// The tests rely on this data: skupina holds dum1, whose floors are patro11 (byt2, byt1) and
// prizemi1 (obchod). Beside skupina at the top stands dum2, with patro21 and byt3 in its branch.
// That makes ten passports in all.
class PasportTreeTest : public PassportTest {
protected:
    void SetUp() override
    {
        // The base class comes first, because the connection handed on below is taken from it.
        PassportTest::SetUp();
        najemnici = std::make_shared<cNajemnici>();
        najemnici->setConnection(connection);
        tree.setProperty("Checkboxes", true);
        // Only the edit key opens the label editor, so the clicks and key presses of other tests
        // never start a rename by accident.
        tree.setEditTriggers(QAbstractItemView::EditKeyPressed);
        tree.resize(400, 600);
        // The tree is shown at a set size so that its rows are laid out and visualItemRect gives
        // the click test real points to hit.
        tree.show();
        controller.setConnection(connection);
        controller.setNajemnici(najemnici);
        controller.setTreeControl(&tree);
        controller.setImageList(images);
        controller.setFormName(QStringLiteral("frmTest"));
        // Records the pointer values in order. A load leaves 11 followed by 0, which lets a test
        // see whether anything was read.
        QObject::connect(&controller, &cPasportTree::MousePointer, [this](short value) { pointers << value; });
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        // Detaches the controller while the tree and the connection still exist.
        controller.setTreeControl(nullptr);
        controller.setConnection(nullptr);
    }

    // Gives null when no node has that key, which is also the case for a passport whose parent has
    // not been loaded yet.
    QTreeWidgetItem* Node(int id) const { return controller.Node(Key(id)); }

    // Lists the direct children only, in display order, a placeholder's "X" included.
    static QStringList Texts(const QTreeWidgetItem* parent)
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts << parent->child(i)->text(0);
        return texts;
    }

    // Selects the node and presses a key on the tree, as the user does.
    void Press(QTreeWidgetItem* node, Qt::Key key)
    {
        // Keys act on the current item, so the node has to become current before the key is sent.
        tree.setCurrentItem(node);
        QTest::keyClick(&tree, key);
    }

    // The Right key opens an item only if it has children. An unloaded node can be opened because
    // its placeholder counts as one.
    void Expand(QTreeWidgetItem* node) { Press(node, Qt::Key_Right); }
    // Space toggles, so a second Tick on the same node clears it again.
    void Tick(QTreeWidgetItem* node) { Press(node, Qt::Key_Space); }
    // A node that is not loaded counts as not ticked, so a false result does not prove that the
    // node exists.
    bool Ticked(int id) const { return Node(id) && Node(id)->checkState(0) == Qt::Checked; }

    // Enter in the label editor; the tree takes the text after the key.
    static void Confirm(QLineEdit* editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        // Qt removes a closed editor with deleteLater, which processEvents alone does not carry
        // out here. Without this line the next Rename could find the old editor in the viewport.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the label editor with F2, types the text over what it shows and confirms it;
    // gives back what the editor showed first.
    QString Rename(QTreeWidgetItem* node, const QString& text)
    {
        Press(node, Qt::Key_F2);
        // An item view creates its editor as a child of the viewport, so it is looked for there
        // and not in the tree itself.
        auto* editor = tree.viewport()->findChild<QLineEdit*>();
        if (!editor)
            return QStringLiteral("<no editor>");
        // Has to be read before the new text goes in, since the return value is what the editor
        // opened with.
        const QString shown = editor->text();
        // Typed text as the editor takes it (key clicks know ASCII only).
        editor->selectAll();
        editor->insert(text);
        Confirm(editor);
        return shown;
    }

    QVariant StoredCaption(int id)
    {
        // Reads the table directly, so a test sees what was really stored and not what the
        // passport object remembers.
        return Scalar(*connection, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID=%1;").arg(id));
    }

    // Leaves patro11 open with byt2 and byt1 loaded, while prizemi1 and dum2 are still unloaded.
    // The order matters: each node exists only after its parent was expanded. A failed ASSERT here
    // returns from this helper only, and the test itself goes on.
    void OpenToFloor11()
    {
        ASSERT_TRUE(controller.LoadBasicData());
        Expand(Node(ids.skupina));
        Expand(Node(ids.dum1));
        Expand(Node(ids.patro11));
    }

    // Adds a tenancy without an end date; platiOd is put between the # signs as given.
    void AddTenancy(int pasport, int osoba, const QString& platiOd)
    {
        Execute(*connection,
                QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (%1, %2, #%3#);")
                    .arg(pasport)
                    .arg(osoba)
                    .arg(platiOd));
    }

    std::shared_ptr<cNajemnici> najemnici;
    std::shared_ptr<cImageList> images = std::make_shared<cImageList>();
    QTreeWidget tree;
    // Declared after the tree, the image list and the tenant lookup, so it is destroyed before
    // them.
    cPasportTree controller;
    QList<short> pointers;
};

// The two top passports are skupina and dum2; everything below them must still be represented by
// placeholders.
TEST_F(PasportTreeTest, LoadBasicDataShowsTheTopLevelInOrderWithPlaceholders)
{
    ASSERT_TRUE(controller.LoadBasicData());
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    // Poradi, not the order of the IDs.
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Dům Jabloňová 7"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Skupina Sever"));
    QTreeWidgetItem* group = Node(ids.skupina);
    EXPECT_EQ(cPasportTree::NodeTag(group), QStringLiteral("Level=2;"));
    ASSERT_EQ(group->childCount(), 1);
    EXPECT_EQ(cPasportTree::NodeKey(group->child(0)), Key(ids.skupina) + QStringLiteral("X"));
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("X"));
    // Placeholders have no passport object, so only the two real nodes count.
    EXPECT_EQ(controller.Pasporty()->Count(), 2);
    EXPECT_TRUE(controller.Pasporty()->Item(Key(ids.dum2)));
    // The list was empty in SetUp; the controller itself put the pictures in.
    EXPECT_EQ(images->Count(), 6);
    EXPECT_FALSE(group->icon(0).isNull());
}

// The second load must replace the first: the same keys come again, yet there are no double nodes,
// passports or pictures, and nothing is reported to the user.
TEST_F(PasportTreeTest, LoadingAgainKeepsOnePassportPerNode)
{
    ASSERT_TRUE(controller.LoadBasicData());
    ASSERT_TRUE(controller.LoadBasicData());
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(controller.Pasporty()->Count(), 2);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(images->Count(), 6);
}

TEST_F(PasportTreeTest, ExpandingABuildingReplacesThePlaceholderByItsFloors)
{
    ASSERT_TRUE(controller.LoadBasicData());
    Expand(Node(ids.skupina));
    QTreeWidgetItem* dum = Node(ids.dum1);
    ASSERT_TRUE(dum);
    EXPECT_EQ(Texts(Node(ids.skupina)), QStringList{QStringLiteral("Dům Lipová 1")});
    // Drops the values left by loading and by opening the group, so that the check below sees the
    // building's expansion alone.
    pointers.clear();
    Expand(dum);
    EXPECT_TRUE(dum->isExpanded());
    EXPECT_EQ(Texts(dum), (QStringList{QStringLiteral("1. patro"), QStringLiteral("Přízemí")}));
    EXPECT_EQ(cPasportTree::NodeTag(dum), QStringLiteral("Level=3;Load=OK;"));
    EXPECT_EQ(cPasportTree::NodeTag(Node(ids.patro11)), QStringLiteral("Level=4;"));
    // The first expansion reads the floors: 11 when it begins, 0 when it is done. Expanding the
    // loaded node again gives just the 0.
    EXPECT_EQ(pointers, (QList<short>{11, 0}));
    EXPECT_TRUE(controller.Pasporty()->Item(Key(ids.prizemi1)));

    // A loaded node reads nothing again.
    tree.collapseItem(dum);
    pointers.clear();
    Expand(dum);
    EXPECT_EQ(pointers, QList<short>{0});
    EXPECT_EQ(dum->childCount(), 2);
}

TEST_F(PasportTreeTest, UnitsShowTheirTenantAndTheirKind)
{
    OpenToFloor11();
    EXPECT_EQ(Texts(Node(ids.patro11)),
              (QStringList{QStringLiteral("Byt 2 (Novák Jan)"), QStringLiteral("Byt 1 (neobsazeno)")}));
    // Units are leaves and are born loaded: Load=OK is in the tag from the start and there is no
    // placeholder to expand.
    EXPECT_EQ(cPasportTree::NodeTag(Node(ids.byt2)), QStringLiteral("Level=5;Load=OK;PasportType=2;"));
    EXPECT_EQ(Node(ids.byt2)->childCount(), 0);
    EXPECT_EQ(controller.Pasporty()->Item(Key(ids.byt1))->NajemceCaption(), QVariant(QStringLiteral("neobsazeno")));
    EXPECT_EQ(controller.Pasporty()->Item(Key(ids.byt2))->NajemceCaption(), QVariant(QStringLiteral("Novák Jan")));
    Expand(Node(ids.prizemi1));
    EXPECT_EQ(cPasportTree::NodeTag(Node(ids.obchod)), QStringLiteral("Level=5;Load=OK;PasportType=3;"));
    // QIcon has no comparison of its own, so the rendered images are compared.
    EXPECT_EQ(Node(ids.obchod)->icon(0).pixmap(16).toImage(),
              images->Item(QStringLiteral("NeByt")).pixmap(16).toImage());
}

TEST_F(PasportTreeTest, WithoutTenantsUnitsShowTheBareCaption)
{
    // Set before anything is loaded, because the captions are put together while the nodes are
    // made.
    controller.setPasShowNajemce(false);
    OpenToFloor11();
    EXPECT_EQ(Texts(Node(ids.patro11)), (QStringList{QStringLiteral("Byt 2"), QStringLiteral("Byt 1")}));
    EXPECT_FALSE(controller.Pasporty()->Item(Key(ids.byt2))->NajemceCaption().isValid());
}

// The passport names the tenant from tomorrow: the unit is named by who rents it today.
TEST_F(PasportTreeTest, AUnitIsNamedByItsTenantOfTodayNotByOneFromALaterDay)
{
    const QDate zitra = QDate::currentDate().addDays(1);
    AddTenancy(ids.byt2, ids.novak, QStringLiteral("2024/01/01"));
    AddTenancy(ids.byt2, ids.dvorak, zitra.toString(QStringLiteral("yyyy/MM/dd")));
    // Novák's tenancy ends today and Dvořák's begins tomorrow. The last day still counts, so Novák
    // is the tenant for the whole of today.
    Execute(*connection, QStringLiteral("UPDATE Najemce SET PlatiDo = #%1# WHERE Pasport = %2 AND Najemnik = %3;")
                             .arg(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
                             .arg(ids.byt2)
                             .arg(ids.novak));
    // The passport row now points at the later tenant, which must not decide the caption.
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET Najemce = %1 WHERE ID = %2;").arg(ids.dvorak).arg(ids.byt2));
    OpenToFloor11();
    EXPECT_EQ(Node(ids.byt2)->text(0), QStringLiteral("Byt 2 (Novák Jan)"));
    EXPECT_EQ(controller.Pasporty()->Item(Key(ids.byt2))->NajemceCaption(), QVariant(QStringLiteral("Novák Jan")));
}

TEST_F(PasportTreeTest, LevelRestrictionStopsAtBuildings)
{
    // Level 3 is the building, so it becomes the last level shown. Expanding it takes the
    // placeholder away and marks the node loaded, but adds no floors.
    controller.setLevelRestriction(3);
    ASSERT_TRUE(controller.LoadBasicData());
    QTreeWidgetItem* dum = Node(ids.dum2);
    Expand(dum);
    EXPECT_EQ(dum->childCount(), 0);
    EXPECT_FALSE(dum->isExpanded());
    EXPECT_EQ(cPasportTree::NodeTag(dum), QStringLiteral("Level=3;Load=OK;"));
}

TEST_F(PasportTreeTest, TickingAFloorTicksItsUnitsAndAncestors)
{
    ASSERT_TRUE(controller.LoadBasicData());
    Expand(Node(ids.skupina));
    Expand(Node(ids.dum1));
    Tick(Node(ids.patro11));
    // The floor's units were loaded to be ticked; the floor stays collapsed.
    EXPECT_FALSE(Node(ids.patro11)->isExpanded());
    // Ticking goes both ways: down to byt1 and byt2, and up to dum1 and skupina. The sibling floor
    // and the other building stay clear.
    for (int id : {ids.skupina, ids.dum1, ids.patro11, ids.byt1, ids.byt2})
        EXPECT_TRUE(Ticked(id)) << id;
    EXPECT_FALSE(Ticked(ids.prizemi1));
    EXPECT_FALSE(Ticked(ids.dum2));

    const auto selection = controller.CreateSelectionList();
    EXPECT_EQ(selection->Count(), 5);
    EXPECT_TRUE(selection->InCollection(Key(ids.byt2)));
    EXPECT_FALSE(selection->InCollection(Key(ids.prizemi1)));
    // Positions start at 1 and follow the tree from the top: skupina, dum1, patro11, byt2, byt1.
    // So 5 is byt1, the floor's second unit.
    EXPECT_EQ(selection->Item(1)->ID(), ids.skupina);
    EXPECT_EQ(selection->Item(5)->ID(), ids.byt1);

    // Clearing goes down only. The units lose their ticks while the ancestors keep theirs, which
    // leaves dum1 and skupina, hence the count of 2.
    Tick(Node(ids.patro11));
    EXPECT_FALSE(Ticked(ids.patro11));
    EXPECT_FALSE(Ticked(ids.byt1));
    EXPECT_FALSE(Ticked(ids.byt2));
    EXPECT_TRUE(Ticked(ids.dum1));
    EXPECT_TRUE(Ticked(ids.skupina));
    EXPECT_EQ(controller.CreateSelectionList()->Count(), 2);
}

TEST_F(PasportTreeTest, TickingAGroupLoadsAndTicksItsWholeSubtree)
{
    ASSERT_TRUE(controller.LoadBasicData());
    Tick(Node(ids.skupina));
    for (int id : {ids.dum1, ids.patro11, ids.prizemi1, ids.byt1, ids.byt2, ids.obchod})
        EXPECT_TRUE(Ticked(id)) << id;
    // The group itself, one building, two floors and three units make 7. None of the six below the
    // group was loaded before the tick.
    EXPECT_EQ(controller.CreateSelectionList()->Count(), 7);
}

TEST_F(PasportTreeTest, DisableAutoCheckLeavesChildrenTicked)
{
    // The setting affects clearing only. The first Tick still ticks the units, and the second
    // clears the floor but leaves them as they are.
    controller.setDisableAutoCheck(true);
    OpenToFloor11();
    Tick(Node(ids.patro11));
    Tick(Node(ids.patro11));
    EXPECT_FALSE(Ticked(ids.patro11));
    EXPECT_TRUE(Ticked(ids.byt1));
    EXPECT_TRUE(Ticked(ids.byt2));
}

TEST_F(PasportTreeTest, EmptyTreeGivesEmptySelection)
{
    Execute(*connection, QStringLiteral("DELETE FROM Pasporty;"));
    ASSERT_TRUE(controller.LoadBasicData());
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    pointers.clear();
    // With no nodes at all the full load still sends its pair of pointer values, so the pointer is
    // never left at 11.
    controller.LoadFullTree();
    EXPECT_EQ(pointers, (QList<short>{11, 0}));
    EXPECT_EQ(controller.CreateSelectionList()->Count(), 0);
}

TEST_F(PasportTreeTest, LoadFullTreeLoadsEveryNode)
{
    ASSERT_TRUE(controller.LoadBasicData());
    controller.LoadFullTree();
    // One group, two buildings, three floors and four units. A placeholder that had survived would
    // show up in the last check below.
    EXPECT_EQ(controller.Pasporty()->Count(), 10);
    EXPECT_TRUE(Node(ids.byt3));
    EXPECT_FALSE(controller.Node(Key(ids.patro21) + QStringLiteral("X")));
}

// The units a window hands on: the loaded ones in the tree's display order (neither by ID nor
// by the order the nodes were made), all of them or only the ticked.
TEST_F(PasportTreeTest, ChosenUnitsComeInTheTreesOrder)
{
    // Collects the keys of the chosen units and checks on the way that each key agrees with the
    // unit's passport number.
    const auto keys = [this](bool JenOznacene) {
        QStringList keys;
        for (const cVybranaJednotka& j : controller.VybraneJednotky(JenOznacene)) {
            EXPECT_EQ(j.Klic, Key(j.Pasport));
            keys << j.Klic;
        }
        return keys;
    };
    OpenToFloor11();
    // Only loaded units are given: obchod is missing because prizemi1 has not been opened.
    EXPECT_EQ(keys(false), (QStringList{Key(ids.byt2), Key(ids.byt1)}));
    controller.LoadFullTree();
    // dum2 stands above skupina at the top level, so its byt3 comes first although it was loaded
    // last.
    EXPECT_EQ(keys(false), (QStringList{Key(ids.byt3), Key(ids.byt2), Key(ids.byt1), Key(ids.obchod)}));
    EXPECT_EQ(keys(true), QStringList());
    Tick(Node(ids.patro11));
    Tick(Node(ids.dum2));
    // obchod drops out because its floor was not ticked; the order stays that of the tree, not
    // that of the ticking.
    EXPECT_EQ(keys(true), (QStringList{Key(ids.byt3), Key(ids.byt2), Key(ids.byt1)}));
}

// The tenant in brackets is display only. It is left out when the editor opens, cut off if typed
// back, and added again to the shown text, so "Byt 2a (Novák Jan)" is stored as "Byt 2a".
TEST_F(PasportTreeTest, RenamingAUnitStoresTheCaptionWithoutTenantAndKeepsApostrophes)
{
    OpenToFloor11();
    QTreeWidgetItem* byt = Node(ids.byt2);
    // The editor opens on the bare caption.
    EXPECT_EQ(Rename(byt, QStringLiteral("Byt O'Brien")), QStringLiteral("Byt 2"));
    EXPECT_EQ(StoredCaption(ids.byt2), QVariant(QStringLiteral("Byt O'Brien")));
    EXPECT_EQ(byt->text(0), QStringLiteral("Byt O'Brien (Novák Jan)"));
    EXPECT_EQ(controller.Pasporty()->Item(Key(ids.byt2))->Caption(), QVariant(QStringLiteral("Byt O'Brien")));
    // The tenant part typed back stays out of the caption.
    Rename(byt, QStringLiteral("Byt 2a (Novák Jan)"));
    EXPECT_EQ(StoredCaption(ids.byt2), QVariant(QStringLiteral("Byt 2a")));
    EXPECT_EQ(byt->text(0), QStringLiteral("Byt 2a (Novák Jan)"));
    // Another node stays as it was.
    EXPECT_EQ(StoredCaption(ids.byt1), QVariant(QStringLiteral("Byt 1")));
}

// A unit renamed in the tree is renamed on its card too: its own row holds the new name, so the
// card's next save does not bring the old one back. A building keeps its own name.
TEST_F(PasportTreeTest, RenamingAUnitRenamesItsOwnRowWithTheCaption)
{
    // Gives the unit a detail row of its own; the returned ID is used to read that row back after
    // the rename.
    const int radek = InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt2, {{"Nazev", QStringLiteral("Byt 2")}});
    OpenToFloor11();
    Rename(Node(ids.byt2), QStringLiteral("Byt 2A"));
    EXPECT_EQ(StoredCaption(ids.byt2), QVariant(QStringLiteral("Byt 2A")));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Nazev FROM PasportyByty WHERE ID=%1;").arg(radek)),
              QVariant(QStringLiteral("Byt 2A")));
    const int prostor = InsertDetail(*connection, QStringLiteral("PasportyProstory"), ids.byt1, {{"Nazev", QStringLiteral("Byt 1")}});
    // The kind changes in the database after byt1 was loaded, so the rename has to pick the detail
    // table by the kind stored now.
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET PasportType = %1 WHERE ID = %2;").arg(kvrTypPasportuProstor).arg(ids.byt1));
    Rename(Node(ids.byt1), QStringLiteral("Dílna"));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Nazev FROM PasportyProstory WHERE ID=%1;").arg(prostor)),
              QVariant(QStringLiteral("Dílna")));
    // The second rename must touch the row of byt1 alone; the row of byt2 keeps its name from the
    // first.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Nazev FROM PasportyByty WHERE ID=%1;").arg(radek)),
              QVariant(QStringLiteral("Byt 2A")));
}

TEST_F(PasportTreeTest, RenamingTheNodeBeingEditedNotTheSelectedOne)
{
    ASSERT_TRUE(controller.LoadBasicData());
    QTreeWidgetItem* dum = Node(ids.dum2);
    tree.setCurrentItem(dum);
    // Opens the editor on skupina while dum2 stays the current item, so storing by the current
    // item would rename the wrong passport.
    tree.editItem(Node(ids.skupina));
    auto* editor = tree.viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Skupina Jih"));
    Confirm(editor);
    EXPECT_EQ(StoredCaption(ids.skupina), QVariant(QStringLiteral("Skupina Jih")));
    EXPECT_EQ(StoredCaption(ids.dum2), QVariant(QStringLiteral("Dům Jabloňová 7")));
}

TEST_F(PasportTreeTest, AFailedRenameKeepsTheOldText)
{
    ASSERT_TRUE(controller.LoadBasicData());
    // This connection was never opened, so the update fails. StoredCaption still reads through the
    // fixture's own connection.
    controller.setConnection(std::make_shared<cConnection>());
    Rename(Node(ids.dum2), QStringLiteral("Nový název"));
    EXPECT_EQ(Node(ids.dum2)->text(0), QStringLiteral("Dům Jabloňová 7"));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Změna názvu nebyla zaznamenána !")});
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Chyba"));
    EXPECT_EQ(StoredCaption(ids.dum2), QVariant(QStringLiteral("Dům Jabloňová 7")));
}

// With next false the search starts anew, with next true it goes on from the last hit. For "nov"
// that gives byt2 (2020), then byt1 (2010), then 0 for no more hits, and 0 again if asked once
// more.
TEST_F(PasportTreeTest, SearchByTenantNameRunsFromTheNewestTenancy)
{
    const int obrien = InsertRow(*connection, QStringLiteral("Najemnici"),
                                 {{QStringLiteral("TypPoplatnika"), 1},
                                  {QStringLiteral("Prijmeni"), QStringLiteral("O'Brien")},
                                  {QStringLiteral("Jmeno"), QStringLiteral("Pat")}});
    AddTenancy(ids.byt1, ids.novak, QStringLiteral("1/1/2010"));
    AddTenancy(ids.byt2, ids.novak, QStringLiteral("1/1/2020"));
    AddTenancy(ids.obchod, obrien, QStringLiteral("3/1/2021"));
    bool next = false;
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("nov"), next), ids.byt2);
    next = true;
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("nov"), next), ids.byt1);
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("nov"), next), 0);
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("nov"), next), 0);
    next = false;
    // The apostrophe must reach the query as plain text; a new search also forgets the finished
    // one.
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("O'Br"), next), ids.obchod);
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("Nikdo"), next), 0);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

// A failure gives -1, which callers can tell from 0 for nothing found. The pointer still goes back
// to 0, and the user gets one message.
TEST_F(PasportTreeTest, AFailedSearchReturnsMinusOne)
{
    controller.setFormName(QString());
    controller.setConnection(nullptr);
    pointers.clear();
    EXPECT_EQ(controller.VysledkyHledani(QStringLiteral("nov"), false), -1);
    EXPECT_EQ(pointers, (QList<short>{11, 0}));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

TEST_F(PasportTreeTest, FoundSelectByIDOpensThePathToAUnit)
{
    ASSERT_TRUE(controller.LoadBasicData());
    // obchod has no node yet. The controller has to load and open skupina, dum1 and prizemi1 in
    // turn before it can select the unit.
    controller.FoundSelectByID(ids.obchod);
    QTreeWidgetItem* obchod = Node(ids.obchod);
    ASSERT_TRUE(obchod);
    EXPECT_EQ(tree.currentItem(), obchod);
    EXPECT_TRUE(Node(ids.skupina)->isExpanded());
    EXPECT_TRUE(Node(ids.dum1)->isExpanded());
    EXPECT_TRUE(Node(ids.prizemi1)->isExpanded());

    controller.FoundSelectByID(ids.dum2);
    EXPECT_EQ(tree.currentItem(), Node(ids.dum2));
    // Only the ancestors are opened, never the target, so a building found at the top level stays
    // collapsed.
    EXPECT_FALSE(Node(ids.dum2)->isExpanded());
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST_F(PasportTreeTest, FoundSelectByIDReportsWhatItCannotReach)
{
    ASSERT_TRUE(controller.LoadBasicData());
    // No passport has this ID, so there is nothing to walk up from and one message is shown.
    controller.FoundSelectByID(99999);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    // A cycle of ParentID ends the walk instead of running for ever.
    Execute(*connection, QStringLiteral("UPDATE Pasporty SET ParentID=%1 WHERE ID=%2;").arg(ids.byt3).arg(ids.dum2));
    kvrtest::prompt().clear();
    controller.FoundSelectByID(ids.byt3);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}

TEST_F(PasportTreeTest, ClicksRaiseNodeClickMenuActionAndPopupMenu)
{
    OpenToFloor11();
    QList<int> actions;
    QStringList menus;
    QList<QTreeWidgetItem*> clicked;
    QObject::connect(&controller, &cPasportTree::MenuAction, [&](int action) { actions << action; });
    QObject::connect(&controller, &cPasportTree::PopupMenu, [&](const QString& menu) { menus << menu; });
    QObject::connect(&controller, &cPasportTree::NodeClick, [&](QTreeWidgetItem* node) { clicked << node; });
    // Worked out at each call, because the rows may have moved since the last one.
    auto centre = [this](int id) { return tree.visualItemRect(Node(id)).center(); };

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(ids.byt1));
    // A left click hands on the node itself. The double click after it asks for the action that
    // opens a unit.
    ASSERT_EQ(clicked, QList<QTreeWidgetItem*>{Node(ids.byt1)});
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre(ids.byt1));
    EXPECT_EQ(actions, QList<int>{LMI_PASPORTSTREE_BYTOPEN});
    // The double click used the click up.
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, centre(ids.byt1));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(ids.patro11));
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, centre(ids.patro11));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre(ids.dum1));
    QTest::mouseClick(tree.viewport(), Qt::RightButton, {}, centre(ids.dum1));
    // One menu for each right click, chosen by level: unit, floor, building.
    EXPECT_EQ(menus,
              (QStringList{QStringLiteral("fMainForm.mnuLocalPasportTreeLocal"),
                           QStringLiteral("mnuLocalPasportTreeLevel"), QStringLiteral("mnuLocalPasportTreeDum")}));
}

TEST_F(PasportTreeTest, FormNameRegistersWithTheTenantLookup)
{
    // The fixture's controller has a form name and is therefore counted as a member. Losing the
    // connection takes it off the list and makes it let go of the lookup.
    EXPECT_EQ(najemnici->MembersCount(), 1);
    controller.setConnection(nullptr);
    EXPECT_EQ(najemnici->MembersCount(), 0);
    EXPECT_FALSE(controller.Najemnici());

    cPasportTree unnamed;
    unnamed.setNajemnici(najemnici);
    // Without a form name the controller is not registered, and dropping the connection leaves its
    // lookup in place.
    unnamed.setFormName(QString());
    unnamed.setConnection(nullptr);
    EXPECT_EQ(unnamed.Najemnici(), najemnici);
    controller.setFormName(QString());
}

TEST(cPasportTreeImagesTest, SixPicturesOf16PixelsOnce)
{
    cImageList list;
    cPasportTreeImages::Fill(list);
    ASSERT_EQ(list.Count(), 6);
    for (const QString& key : cPasportTreeImages::Keys()) {
        EXPECT_EQ(cPasportTreeImages::Picture(key).size(), QSize(16, 16)) << key.toStdString();
        EXPECT_FALSE(list.Item(key).isNull());
    }
    // Units and other spaces, and closed and open houses, must be distinguishable by picture and
    // not just by key.
    EXPECT_NE(cPasportTreeImages::Picture(QStringLiteral("Byt")).toImage(),
              cPasportTreeImages::Picture(QStringLiteral("NeByt")).toImage());
    EXPECT_NE(cPasportTreeImages::Picture(QStringLiteral("HouseClose")).toImage(),
              cPasportTreeImages::Picture(QStringLiteral("HouseOpen")).toImage());
    // Filling a list that already has the pictures adds none, so several trees can share one list.
    cPasportTreeImages::Fill(list);
    EXPECT_EQ(list.Count(), 6);
}

TEST(cPasportTreeSelectionTest, KeysPositionsAndInCollection)
{
    cPasportTreeSelection selection;
    auto first = std::make_shared<cPasport>();
    auto second = std::make_shared<cPasport>();
    selection.Add(first, QStringLiteral("ID1"));
    // Added without a key, this passport can be reached by its position only.
    selection.Add(second);
    EXPECT_EQ(selection.Count(), 2);
    EXPECT_EQ(selection.Item(QStringLiteral("ID1")), first);
    EXPECT_EQ(selection.Item(2), second);
    EXPECT_TRUE(selection.InCollection(QStringLiteral("ID1")));
    EXPECT_FALSE(selection.InCollection(QStringLiteral("ID2")));
    // Positions run from 1 to Count(), so with two members 3 lies outside. Asking about it gives
    // false, whereas Item throws for an unknown key.
    EXPECT_FALSE(selection.InCollection(3));
    // The refused Add leaves the collection as it was: after ID1 is removed, second is there just
    // once.
    EXPECT_THROW(selection.Add(second, QStringLiteral("ID1")), vb::VbError);
    EXPECT_THROW(selection.Item(QStringLiteral("ID9")), vb::VbError);
    selection.Remove(QStringLiteral("ID1"));
    EXPECT_EQ(selection.NewEnum(), QList<std::shared_ptr<cPasport>>{second});
}

} // namespace
