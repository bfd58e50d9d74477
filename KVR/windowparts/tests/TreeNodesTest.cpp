/*
 * Tests two keyed collections: a tree of nodes and a list of windows. Tree nodes are added
 * relative to an existing node, found by key or position, and are linked to siblings, parent and
 * first child; the helpers walk these links to compare the order and check that both directions
 * agree. Errors are compared by number, through a wrapper that runs the failing call.
 */
#include "KVR/windowparts/cFormItems.h"
#include "KVR/windowparts/cTreeNodes.h"

#include "platform/core/vberror/VbError.h"

#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Lists the keys from the given node onwards, so the whole chain appears only when the call starts
// at its first sibling.
QString keysOf(const cTreeNode::Ptr& first)
{
    QStringList keys;
    for (cTreeNode::Ptr node = first; node; node = node->NextNode())
        keys << node->Index().toString();
    return keys.join(u',');
}

// Every chain of the collection is linked both ways and agrees on its first and last node.
void expectSound(const cTreeNodes& nodes)
{
    // The ends are found by walking the links from each node and then compared with what the node
    // itself reports, so a link left stale by an insertion or removal shows up.
    for (const cTreeNode::Ptr& node : nodes) {
        cTreeNode::Ptr first = node;
        while (first->Previous())
            first = first->Previous();
        cTreeNode::Ptr last = node;
        while (last->NextNode())
            last = last->NextNode();
        const QString key = node->Index().toString();
        EXPECT_EQ(node->FirstSibling(), first) << key.toStdString();
        EXPECT_EQ(node->LastSibling(), last) << key.toStdString();
        if (const cTreeNode::Ptr next = node->NextNode()) {
            EXPECT_EQ(next->Previous(), node) << key.toStdString();
        }
        // Top nodes have no parent and skip this. For the others the parent must point at the
        // first of the chain, which changes when a node is put in front or the first child is
        // removed.
        if (const cTreeNode::Ptr parent = node->Parent()) {
            EXPECT_EQ(parent->Child(), first) << key.toStdString();
        }
    }
}

} // namespace

TEST(TreeNodes, FirstNodeIsItsOwnRootAndSiblings)
{
    cTreeNodes nodes;
    // The relative "nikde" does not exist, which is accepted only because the collection is still
    // empty; later such an Add raises an error.
    const auto root = nodes.Add(QStringLiteral("nikde"), kvrTreeChild, QStringLiteral("A"));
    EXPECT_EQ(root->Root(), root);
    EXPECT_EQ(root->FirstSibling(), root);
    EXPECT_EQ(root->LastSibling(), root);
    EXPECT_EQ(nodes.Count(), 1);
}

TEST(TreeNodes, RelationshipsPlaceTheNode)
{
    cTreeNodes nodes;
    const auto a = nodes.Add(QVariant(), kvrTreeLast, QStringLiteral("A"));
    nodes.Add(QVariant(), kvrTreeLast, QStringLiteral("B"));             // no relative: beside the first
    nodes.Add(QStringLiteral("A"), kvrTreeNext, QStringLiteral("A2"));
    nodes.Add(QStringLiteral("A"), kvrTreeFirst, QStringLiteral("Z"));
    nodes.Add(QStringLiteral("B"), kvrTreePrevious, QStringLiteral("B0"));
    // Step by step: A,B, then A2 right after A, Z in front of all, and B0 just before B.
    EXPECT_EQ(keysOf(a->FirstSibling()), QStringLiteral("Z,A,A2,B0,B"));

    const auto c1 = nodes.Add(QStringLiteral("A"), kvrTreeChild, QStringLiteral("C1"));
    // Positions follow the order of adding, not the chain: B was added second but stands fifth
    // among its siblings.
    nodes.Add(2, kvrTreeChild, QStringLiteral("C2"));                    // position 2 is B
    nodes.Add(QStringLiteral("a"), kvrTreeChild, QStringLiteral("C3"));  // keys ignore case
    // First applies to the chain of the relative, so C0 goes before C1 and becomes the first child
    // of A.
    const auto c0 = nodes.Add(QStringLiteral("C1"), kvrTreeFirst, QStringLiteral("C0"));
    EXPECT_EQ(a->Child(), c0);
    EXPECT_EQ(c0->Parent(), a);
    EXPECT_EQ(keysOf(a->Child()), QStringLiteral("C0,C1,C3"));
    EXPECT_EQ(a->Children(), 3);
    EXPECT_EQ(nodes.Item(QStringLiteral("B"))->Children(), 1);
    EXPECT_EQ(c1->Parent(), a);
    expectSound(nodes);
}

TEST(TreeNodes, KeysAndLookups)
{
    cTreeNodes nodes;
    // Without a key the node gets a generated one, "GUID" and 32 hexadecimal digits.
    const auto node = nodes.Add();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^GUID[0-9A-F]{32}$")).match(node->Index().toString()).hasMatch());
    EXPECT_EQ(nodes.Item(1), node);
    EXPECT_EQ(nodes.Item(node->Index()), node);
    // Looking up an unknown key or position gives null, whereas Add and Remove below raise an
    // error.
    EXPECT_EQ(nodes.Item(QStringLiteral("není")), nullptr);
    EXPECT_EQ(nodes.Item(5), nullptr);
    EXPECT_EQ(vb::ErrorNumberOf([&] { nodes.Add(QVariant(), kvrTreeLast, node->Index()); }), vb::err::KeyAlreadyAssociated);
    // A relative that names no node stores nothing.
    EXPECT_EQ(vb::ErrorNumberOf([&] { nodes.Add(QStringLiteral("není"), kvrTreeNext, QStringLiteral("X")); }),
              vb::err::InvalidProcedureCall);
    EXPECT_EQ(nodes.Count(), 1);
    EXPECT_EQ(vb::ErrorNumberOf([&] { nodes.Remove(QStringLiteral("není")); }), vb::err::InvalidProcedureCall);
    // A position out of range raises a different error from an unknown key.
    EXPECT_EQ(vb::ErrorNumberOf([&] { nodes.Remove(3); }), vb::err::SubscriptOutOfRange);
}

TEST(TreeNodes, RemoveTakesTheSubtreeAndKeepsChainsSound)
{
    cTreeNodes nodes;
    const auto a = nodes.Add(QVariant(), kvrTreeLast, QStringLiteral("A"));
    nodes.Add(QStringLiteral("A"), kvrTreeLast, QStringLiteral("B"));
    nodes.Add(QStringLiteral("A"), kvrTreeLast, QStringLiteral("C"));
    for (const char* child : {"A1", "A2", "A3"})
        nodes.Add(QStringLiteral("A"), kvrTreeChild, QString::fromUtf8(child));
    nodes.Add(QStringLiteral("A2"), kvrTreeChild, QStringLiteral("A2a"));
    nodes.Add(QStringLiteral("A2a"), kvrTreeChild, QStringLiteral("A2a1"));
    // Three top nodes, three children of A and two below A2.
    EXPECT_EQ(nodes.Count(), 8);

    // Takes A2, A2a and A2a1, so 8 - 3 = 5 nodes stay, and A1 and A3 have to be linked to each
    // other.
    nodes.Remove(QStringLiteral("A2"));   // middle child with a subtree of two
    EXPECT_EQ(nodes.Count(), 5);
    EXPECT_EQ(keysOf(a->Child()), QStringLiteral("A1,A3"));
    expectSound(nodes);

    nodes.Remove(QStringLiteral("A1"));   // first child
    EXPECT_EQ(keysOf(a->Child()), QStringLiteral("A3"));
    nodes.Remove(QStringLiteral("C"));    // last of the top chain
    EXPECT_EQ(keysOf(a), QStringLiteral("A,B"));
    expectSound(nodes);

    // A, A3 and B are left at this point; A takes A3 along, and B moves up to position 1.
    nodes.Remove(QStringLiteral("A"));    // first of the top chain with its child
    EXPECT_EQ(nodes.Count(), 1);
    EXPECT_EQ(nodes.Item(1)->Index().toString(), QStringLiteral("B"));
    expectSound(nodes);

    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    // Clearing an empty collection is allowed.
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
}

TEST(FormItems, KeyedWindows)
{
    cFormItems items;
    QWidget window;
    // The window lives on the stack, so the collection must not delete it; an item may also be
    // stored without a window.
    const auto first = items.Add(QStringLiteral("Pasport1"), &window);
    const auto empty = items.Add(QStringLiteral("Prazdny"), nullptr);
    EXPECT_EQ(first->Form(), &window);
    EXPECT_EQ(first->Key(), QStringLiteral("Pasport1"));
    EXPECT_EQ(empty->Form(), nullptr);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(2), empty);
    EXPECT_EQ(items.Item(QStringLiteral("pasport1")), first);
    EXPECT_EQ(vb::ErrorNumberOf([&] { items.Add(QStringLiteral("Pasport1"), nullptr); }), vb::err::KeyAlreadyAssociated);
    // Unlike the tree, this collection raises an error for an unknown key instead of returning
    // null.
    EXPECT_EQ(vb::ErrorNumberOf([&] { items.Item(QStringLiteral("Jiny")); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(vb::ErrorNumberOf([&] { items.Remove(7); }), vb::err::SubscriptOutOfRange);
    // Drops only the reference to the window; the item stays in the collection until it is
    // removed, which brings the count from 2 to 1.
    first->ClearForm();
    EXPECT_EQ(first->Form(), nullptr);
    items.Remove(QStringLiteral("Pasport1"));
    EXPECT_EQ(items.Count(), 1);
}
