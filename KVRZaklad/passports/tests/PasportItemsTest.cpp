/*
 * Checks the passport tree: how nodes are linked to parents and siblings, and how the whole tree
 * or one branch is loaded from the table. Tests of the linking build a small tree in memory, while
 * those of loading use the fixture's connection and its ten passports. Loading reads rows by
 * level, so a parent has to come before its children; a row that breaks this fails the load and
 * leaves the tree empty. Errors of a load show up as prompts, which the tests read back, whereas
 * Add and Remove raise them to the caller.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace passporttest {

namespace {

using ItemPtr = cPasportItem::Ptr;

// The captions of a chain from a node along NextNode.
QStringList Chain(ItemPtr node)
{
    QStringList captions;
    // The walk only goes forward, so it shows the whole chain just when started from the first
    // sibling. A null start gives an empty list.
    for (; node; node = node->NextNode())
        captions << node->Pasport()->Caption().toString();
    return captions;
}

// A node with a passport of that caption.
ItemPtr Node(const QString& caption)
{
    // A new item already has a passport object to take the caption, without any database.
    auto node = std::make_shared<cPasportItem>();
    node->Pasport()->setCaption(caption);
    return node;
}

// A tree of a parent "P" with the children "A", "B", "C".
struct SmallTree {
    cPasportItems tree;
    ItemPtr parent;
    ItemPtr a, b, c;

    // Keys equal captions, and the order of adding fixes the positions: P is 1, A 2, B 3 and C 4.
    SmallTree()
    {
        // Without a relative the node goes to the top level.
        parent = tree.Add(QVariant(), kvrTreeLast, QStringLiteral("P"), Node(QStringLiteral("P")));
        a = tree.Add(QStringLiteral("P"), kvrTreeChild, QStringLiteral("A"), Node(QStringLiteral("A")));
        b = tree.Add(QStringLiteral("P"), kvrTreeChild, QStringLiteral("B"), Node(QStringLiteral("B")));
        c = tree.Add(QStringLiteral("P"), kvrTreeChild, QStringLiteral("C"), Node(QStringLiteral("C")));
    }
};

} // namespace

TEST_F(PassportTest, LoadTreeDataLinksTheWholeHierarchy)
{
    cPasportItems tree;
    tree.setConnection(connection);
    ASSERT_TRUE(tree.LoadTreeData());
    EXPECT_EQ(tree.Count(), 10);
    const ItemPtr first = tree.Item(1);
    // The top level: the group, then the building in no group (by Level, then Caption).
    EXPECT_EQ(Chain(first), (QStringList{"Skupina Sever", "Dům Jabloňová 7"}));
    // The first top-level node is its own root, but the second has none, although FirstSibling
    // works on both.
    EXPECT_EQ(first->Root(), first);
    EXPECT_EQ(first->FirstSibling(), first);
    EXPECT_EQ(first->NextNode()->FirstSibling(), first);
    EXPECT_EQ(first->LastSibling(), first->NextNode());
    EXPECT_FALSE(first->Parent());
    EXPECT_FALSE(first->NextNode()->Root());

    // Loaded nodes are keyed by "ID" and the passport's ID.
    const ItemPtr dum = tree.Item(QStringLiteral("ID%1").arg(ids.dum1));
    ASSERT_TRUE(dum);
    EXPECT_EQ(dum->Parent(), tree.Item(QStringLiteral("ID%1").arg(ids.skupina)));
    // Direct children only: the two floors, not the flats on them.
    EXPECT_EQ(dum->Children(), 2);
    EXPECT_EQ(Chain(dum->Child()), (QStringList{"1. patro", "Přízemí"}));
    EXPECT_EQ(Chain(dum->Child()->Child()), (QStringList{"Byt 1", "Byt 2"}));
    EXPECT_EQ(tree.Item(QStringLiteral("ID%1").arg(ids.byt1))->Children(), 0);
    EXPECT_EQ(tree.Item(QStringLiteral("ID%1").arg(ids.byt1))->ID(), ids.byt1);
    // An unknown key gives null and, as the next check shows, no message.
    EXPECT_FALSE(tree.Item(QStringLiteral("ID999")));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(PassportTest, FullPathJoinsCaptionsFromTheTop)
{
    cPasportItems tree;
    tree.setConnection(connection);
    ASSERT_TRUE(tree.LoadTreeData());
    EXPECT_EQ(tree.Item(QStringLiteral("ID%1").arg(ids.byt1))->FullPath(QStringLiteral(" / ")).toString(),
              QStringLiteral("Skupina Sever / Dům Lipová 1 / 1. patro / Byt 1"));
    EXPECT_EQ(tree.Item(QStringLiteral("ID%1").arg(ids.dum2))->FullPath(QStringLiteral(" / ")).toString(),
              QStringLiteral("Dům Jabloňová 7"));
    // An item outside a tree can't give its path: the text is empty and the error is reported in
    // one prompt that names the method.
    cPasportItem loose;
    EXPECT_EQ(loose.FullPath(QStringLiteral("/")).toString(), QString());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasportItem.FullPath")));
}

TEST_F(PassportTest, UnitsStraightUnderABuildingFollowItsFloors)
{
    // The unit has level 5 and the existing floor level 4. Level is compared before caption, so
    // the floor stays ahead whatever the two are called.
    InsertPasport(*connection, 5, ids.dum2, kvrTypPasportuByt, QStringLiteral("Atelier"), 1);
    cPasportItems tree;
    tree.setConnection(connection);
    ASSERT_TRUE(tree.LoadTreeData());
    const ItemPtr dum = tree.Item(QStringLiteral("ID%1").arg(ids.dum2));
    EXPECT_EQ(Chain(dum->Child()), (QStringList{"1. patro", "Atelier"}));
}

TEST_F(PassportTest, OrphanOrMisorderedRowFailsTheLoadAndLeavesNoPartialTree)
{
    const struct {
        int level;
        int parent;
    } cases[] = {
        {5, 4242}, // a parent that does not exist
        {1, ids.dum1}, // a parent that comes later in the order: the first row of all
        {4, ids.byt3}, // a parent of a deeper level
    };
    // Each round removes its bad row and its prompts at the end; otherwise the next round could
    // fail on the row left behind, and the ID in the message would be the wrong one.
    for (const auto& row : cases) {
        const int bad =
            InsertPasport(*connection, row.level, row.parent, kvrTypPasportuByt, QStringLiteral("Sirotek"), 1);
        cPasportItems tree;
        tree.setConnection(connection);
        EXPECT_FALSE(tree.LoadTreeData()) << row.level;
        // Nodes linked before the bad row was met are dropped too.
        EXPECT_EQ(tree.Count(), 0);
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
        EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasportItems.LoadTreeData")));
        // The message carries the key of the row at fault, so it can be found in the table.
        EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("ID%1").arg(bad)));
        kvrtest::prompt().clear();
        Execute(*connection, QStringLiteral("DELETE FROM Pasporty WHERE ID=%1;").arg(bad));
    }
}

TEST_F(PassportTest, EmptyTableLoadsAnEmptyTree)
{
    Execute(*connection, QStringLiteral("DELETE FROM Pasporty;"));
    cPasportItems tree;
    tree.setConnection(connection);
    // No rows is a successful load of nothing, unlike the failures above, which also leave a count
    // of 0.
    EXPECT_TRUE(tree.LoadTreeData());
    EXPECT_EQ(tree.Count(), 0);
}

TEST(PasportItemsTest, AddWithoutKeyGivesAGuidIndex)
{
    cPasportItems tree;
    const ItemPtr node = tree.Add(QVariant(), kvrTreeLast);
    // The generated key is "GUID" and 32 upper-case hex digits, without braces or dashes. It works
    // as a key like one given by the caller.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^GUID[0-9A-F]{32}$")).match(node->Index().toString()).hasMatch())
        << node->Index().toString().toStdString();
    EXPECT_EQ(tree.Item(node->Index()), node);
}

TEST(PasportItemsTest, AddFirstBeforeTheMiddleMakesTheNewNodeFirst)
{
    SmallTree t;
    // The relative may be any sibling; it only tells which chain is meant. N goes to the head, not
    // in front of B.
    const ItemPtr n = t.tree.Add(QStringLiteral("B"), kvrTreeFirst, QStringLiteral("N"), Node(QStringLiteral("N")));
    EXPECT_EQ(Chain(t.parent->Child()), (QStringList{"N", "A", "B", "C"}));
    // The new first sibling must be seen from every node of the chain, not just from its neighbour
    // A.
    for (const ItemPtr& node : {n, t.a, t.b, t.c})
        EXPECT_EQ(node->FirstSibling(), n);
    EXPECT_EQ(t.a->Previous(), n);
    // The parent's link to its first child has to move along, or a walk from the parent would miss
    // N.
    EXPECT_EQ(t.parent->Child(), n);
    EXPECT_EQ(n->Parent(), t.parent);
    EXPECT_EQ(n->LastSibling(), t.c);
}

TEST(PasportItemsTest, AddNextAfterTheMiddleLinksBothWays)
{
    SmallTree t;
    // Inserting in the middle changes the links of B and C, while both ends of the chain stay A
    // and C.
    const ItemPtr n = t.tree.Add(QStringLiteral("B"), kvrTreeNext, QStringLiteral("N"), Node(QStringLiteral("N")));
    EXPECT_EQ(Chain(t.parent->Child()), (QStringList{"A", "B", "N", "C"}));
    EXPECT_EQ(t.b->NextNode(), n);
    EXPECT_EQ(t.c->Previous(), n);
    EXPECT_EQ(n->LastSibling(), t.c);
    EXPECT_EQ(t.a->LastSibling(), t.c);
    EXPECT_EQ(n->FirstSibling(), t.a);
}

TEST(PasportItemsTest, AddLastAndPreviousKeepTheEnds)
{
    SmallTree t;
    // Last goes to the end of the chain, after C, though the relative is A.
    const ItemPtr last = t.tree.Add(QStringLiteral("A"), kvrTreeLast, QStringLiteral("L"), Node(QStringLiteral("L")));
    // A is the first child, so a node put before it becomes the new start of the chain.
    const ItemPtr before = t.tree.Add(QStringLiteral("A"), kvrTreePrevious, QStringLiteral("V"), Node(QStringLiteral("V")));
    EXPECT_EQ(Chain(t.parent->Child()), (QStringList{"V", "A", "B", "C", "L"}));
    for (const ItemPtr& node : {before, t.a, t.b, t.c, last}) {
        EXPECT_EQ(node->FirstSibling(), before);
        EXPECT_EQ(node->LastSibling(), last);
    }
}

TEST(PasportItemsTest, UnknownRelationshipOnlySetsTheParent)
{
    SmallTree t;
    // The value 9 is no known relationship. The node gets its relative's parent but joins no
    // chain, so the parent still counts three children.
    const ItemPtr n = t.tree.Add(QStringLiteral("B"), enmTreeRelationship(9), QStringLiteral("N"));
    EXPECT_EQ(n->Parent(), t.parent);
    EXPECT_FALSE(n->Previous());
    EXPECT_FALSE(n->NextNode());
    EXPECT_EQ(t.parent->Children(), 3);
}

TEST(PasportItemsTest, AddFailuresStoreNothing)
{
    SmallTree t;
    // Keys ignore case, as in a VB collection: "a" collides with "A".
    EXPECT_EQ(vb::ErrorNumberOf([&] { t.tree.Add(QStringLiteral("P"), kvrTreeChild, QStringLiteral("a")); }),
              vb::err::KeyAlreadyAssociated);
    // The relative "X" doesn't exist. The test asks for some error, without fixing its number.
    EXPECT_NE(vb::ErrorNumberOf([&] { t.tree.Add(QStringLiteral("X"), kvrTreeChild, QStringLiteral("N")); }), 0);
    // P, A, B and C are all that is left; neither failed call stored a node or added a child.
    EXPECT_EQ(t.tree.Count(), 4);
    EXPECT_FALSE(t.tree.Item(QStringLiteral("N")));
    EXPECT_EQ(t.parent->Children(), 3);
}

TEST(PasportItemsTest, RemoveRelinksTheChain)
{
    SmallTree t;
    // The nodes go in the order first, last, only one, so each kind of end is relinked once.
    t.tree.Remove(QStringLiteral("A"));
    EXPECT_EQ(t.parent->Child(), t.b);
    EXPECT_FALSE(t.b->Previous());
    // C wasn't next to a changed end, yet its first sibling must now be B.
    EXPECT_EQ(t.c->FirstSibling(), t.b);
    t.tree.Remove(QStringLiteral("C"));
    EXPECT_FALSE(t.b->NextNode());
    EXPECT_EQ(t.b->LastSibling(), t.b);
    t.tree.Remove(QStringLiteral("B"));
    EXPECT_FALSE(t.parent->Child());
    EXPECT_EQ(t.parent->Children(), 0);
    EXPECT_EQ(t.tree.Count(), 1);
    // Removing a key that is gone raises an error instead of passing quietly.
    EXPECT_NE(vb::ErrorNumberOf([&] { t.tree.Remove(QStringLiteral("B")); }), 0);
}

TEST(PasportItemsTest, FullPathStopsOnACycleOfParents)
{
    SmallTree t;
    // P now lies under its own child B, so going up from B leads to P and back to B. The path
    // stops at the node it has already seen; without that it would never end.
    t.parent->setParent(t.b);
    EXPECT_EQ(t.b->FullPath(QStringLiteral("/")).toString(), QStringLiteral("P/B"));
}

TEST(PasportItemsTest, RemoveOfTheMiddleJoinsItsNeighbours)
{
    SmallTree t;
    // A number is a position counted from 1, here 3, which is B.
    t.tree.Remove(2 + 1);
    EXPECT_EQ(Chain(t.parent->Child()), (QStringList{"A", "C"}));
    EXPECT_EQ(t.c->Previous(), t.a);
}

TEST_F(PassportTest, RemoveOfABuildingTakesItsSubtree)
{
    cPasportItems tree;
    tree.setConnection(connection);
    ASSERT_TRUE(tree.LoadTreeData());
    tree.Remove(QStringLiteral("ID%1").arg(ids.dum1));
    // Six of the ten nodes go: the building, its two floors and the three units on them.
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_FALSE(tree.Item(QStringLiteral("ID%1").arg(ids.obchod)));
    EXPECT_FALSE(tree.Item(QStringLiteral("ID%1").arg(ids.skupina))->Child());
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
}

namespace {

// A node and all under it, depth first: key, caption, level and source, indented by depth.
void PodstromPopis(const ItemPtr& node, int depth, QStringList& lines)
{
    const auto pasport = node->Pasport();
    // A Null caption or source is written as empty text, so nodes without them can still be
    // compared.
    lines << QString(depth * 2, u' ')
            + QStringList{pasport->Key(), vb::CStr(vb::Nz(pasport->Caption(), QString())), QString::number(pasport->Level()),
                          QString::number(int(pasport->PasportType())), vb::CStr(vb::Nz(pasport->PasportSource(), QString()))}
                  .join(u'|');
    for (ItemPtr child = node->Child(); child; child = child->NextNode()) {
        // The lines don't show the link upwards, so it is checked during the walk.
        EXPECT_EQ(child->Parent(), node);
        PodstromPopis(child, depth + 1, lines);
    }
}

QStringList PodstromStromu(cPasportItems& tree, int id)
{
    QStringList lines;
    // A missing node gives no lines. Depth starts at 0 here, so a branch has the same indents
    // whether it comes from the whole tree or from a part.
    if (const ItemPtr node = tree.Item(QStringLiteral("ID%1").arg(id)))
        PodstromPopis(node, 0, lines);
    return lines;
}

} // namespace

TEST_F(PassportTest, APartOfTheTreeHoldsWhatTheWholeTreeHasThere)
{
    // A unit straight under a building, two flats of one caption, a floor without units.
    InsertPasport(*connection, 5, ids.dum1, kvrTypPasportuByt, QStringLiteral("Atelier"), 1);
    // With two equal captions on one floor, the part must order them as the whole tree does.
    InsertPasport(*connection, 5, ids.patro11, kvrTypPasportuByt, QStringLiteral("Byt 1"), 3);
    InsertPasport(*connection, 4, ids.dum2, kvrTypPasportuByt, QStringLiteral("Sklep"), 2);
    cPasportItems whole;
    whole.setConnection(connection);
    ASSERT_TRUE(whole.LoadTreeData());
    for (const int id : {ids.skupina, ids.dum1, ids.patro11, ids.byt1, ids.dum2}) {
        SCOPED_TRACE(id);
        cPasportItems part;
        part.setConnection(connection);
        ASSERT_TRUE(part.LoadPodstrom(id));
        const QStringList expected = PodstromStromu(whole, id);
        EXPECT_EQ(PodstromStromu(part, id), expected);
        // As many nodes as lines means that the part holds nothing outside the branch.
        EXPECT_EQ(part.Count(), expected.size());
        EXPECT_EQ(part.Item(1)->ID(), id);
        // The start node is cut off from its surroundings: in the whole tree the building has a
        // parent, in the part it has none.
        EXPECT_FALSE(part.Item(1)->Parent());
        EXPECT_FALSE(part.Item(1)->NextNode());
    }
    cPasportItems dum;
    dum.setConnection(connection);
    ASSERT_TRUE(dum.LoadPodstrom(ids.dum1));
    // By caption alone "Atelier" would come before "Přízemí"; its deeper level puts it last.
    EXPECT_EQ(Chain(dum.Item(QStringLiteral("ID%1").arg(ids.dum1))->Child()),
              (QStringList{"1. patro", "Přízemí", "Atelier"}));
    EXPECT_FALSE(dum.Item(QStringLiteral("ID%1").arg(ids.byt3)));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(PassportTest, APartOfNoNodeIsEmptyAndAMisorderedOneFails)
{
    cPasportItems tree;
    tree.setConnection(connection);
    // An ID without a row is no error and gives an empty tree.
    EXPECT_TRUE(tree.LoadPodstrom(4242));
    EXPECT_EQ(tree.Count(), 0);

    // A node under the building whose level comes before the building's.
    const int bad = InsertPasport(*connection, 2, ids.dum1, kvrTypPasportuByt, QStringLiteral("Sirotek"), 1);
    // The same tree object is loaded again, and the failure leaves it empty.
    EXPECT_FALSE(tree.LoadPodstrom(ids.dum1));
    EXPECT_EQ(tree.Count(), 0);
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    // The error names the branch load as its source, not the load of the whole tree.
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("KVRZaklad.cPasportItems.LoadPodstrom")));
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("ID%1").arg(bad)));
}

} // namespace passporttest
