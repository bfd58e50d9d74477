/*
 * Keeps tree nodes in a keyed collection and maintains the links between them. Add stores a node
 * and then links it through InsertBefore, InsertAfter or AddChild; Remove takes out the subtree,
 * unlinks the node and drops it from the collection. Every node of a chain carries the chain's
 * first and last sibling, so a change at either end has to be written to the whole chain.
 */
#include "KVR/shell/cTreeNodes.h"

#include "platform/core/guid/modGUID.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

using Ptr = cTreeNode::Ptr;

bool given(const QVariant& value)
{
    return !vb::isNullOrEmpty(value);
}

// The node must not be null. The walk follows the Previous links themselves, not the stored
// FirstSibling.
Ptr firstOfChain(Ptr node)
{
    while (Ptr previous = node->Previous())
        node = previous;
    return node;
}

Ptr lastOfChain(Ptr node)
{
    while (Ptr next = node->NextNode())
        node = next;
    return node;
}

} // namespace

Ptr cTreeNodes::Add(const QVariant& Relative, int Relationship, const QVariant& Key, const Ptr& NewItem)
{
    Ptr relative;
    if (Count() > 0) {
        const bool linked = Relationship >= tvwFirst && Relationship <= tvwChild;
        // A relative that names no node fails the call before anything is stored.
        relative = given(Relative) && linked ? m_Nodes.Item(Relative) : m_Nodes.Items().first();
    }
    const Ptr node = NewItem ? NewItem : std::make_shared<cTreeNode>();
    // A null or empty key gets a generated one, so each node can be found and removed by its
    // Index.
    const QString key = given(Key) ? Key.toString() : QStringLiteral("GUID") + NewGuidString();
    m_Nodes.Add(node, key);
    node->setIndex(key);
    // Tested after storing, so 1 means the collection was empty. The relative is then null, and
    // this return keeps the code below from using it.
    if (Count() == 1) {
        node->setRoot(node);
        node->setFirstSibling(node);
        node->setLastSibling(node);
        return node;
    }
    // A sibling shares its relative's parent; for tvwChild, AddChild sets the relative itself as
    // parent.
    if (Relationship != tvwChild)
        node->setParent(relative->Parent());
    switch (Relationship) {
    case tvwFirst: InsertBefore(firstOfChain(relative), node); break;
    case tvwLast: InsertAfter(lastOfChain(relative), node); break;
    case tvwNext: InsertAfter(relative, node); break;
    case tvwPrevious: InsertBefore(relative, node); break;
    case tvwChild: AddChild(relative, node); break;
    default: break;   // kept without siblings
    }
    return node;
}

void cTreeNodes::Clear()
{
    while (Count() > 0)
        Remove(m_Nodes.Items().first()->Index());
}

Ptr cTreeNodes::Item(const QVariant& Index) const
{
    kvrlog::CurrentError::clear();
    return m_Nodes.Find(Index);
}

void cTreeNodes::Remove(const QVariant& Index)
{
    const Ptr node = m_Nodes.Item(Index);
    // Each call moves this node's Child on to the next one, or to null after the last, which ends
    // the loop.
    while (const Ptr child = node->Child())
        Remove(child->Index());
    const Ptr parent = node->Parent();
    if (!node->Previous() && parent)
        parent->setChild(node->NextNode());
    Unlink(node);
    m_Nodes.Remove(node->Index());
}

// With the chain A, B, inserting C after A keeps B as last, and all three get LastSibling B.
// Inserting C after B makes C the last one for all.
void cTreeNodes::InsertAfter(const Ptr& Target, const Ptr& NewNode)
{
    Ptr last = NewNode;
    if (const Ptr next = Target->NextNode()) {
        last = lastOfChain(Target);
        NewNode->setNextNode(next);
        next->setPrevious(NewNode);
    }
    Target->setNextNode(NewNode);
    NewNode->setPrevious(Target);
    NewNode->setFirstSibling(Target->FirstSibling());
    for (Ptr node = firstOfChain(Target); node; node = node->NextNode())
        node->setLastSibling(last);
}

void cTreeNodes::InsertBefore(const Ptr& Target, const Ptr& NewNode)
{
    Ptr first = NewNode;
    if (const Ptr previous = Target->Previous()) {
        first = firstOfChain(Target);
        NewNode->setPrevious(previous);
        previous->setNextNode(NewNode);
    } else if (const Ptr parent = Target->Parent()) {
        // The target led its chain, so the parent's Child must move to the new node.
        parent->setChild(NewNode);
    }
    Target->setPrevious(NewNode);
    NewNode->setNextNode(Target);
    NewNode->setLastSibling(Target->LastSibling());
    for (Ptr node = lastOfChain(Target); node; node = node->Previous())
        node->setFirstSibling(first);
}

void cTreeNodes::AddChild(const Ptr& Parent, const Ptr& NewNode)
{
    NewNode->setParent(Parent);
    const Ptr child = Parent->Child();
    if (!child) {
        Parent->setChild(NewNode);
        NewNode->setFirstSibling(NewNode);
        NewNode->setLastSibling(NewNode);
        return;
    }
    InsertAfter(lastOfChain(child), NewNode);
}

// Only neighbours are changed; the node keeps its own links. A node from the middle leaves the
// ends of the chain as they were, so no sibling needs a new first or last.
void cTreeNodes::Unlink(const Ptr& node)
{
    const Ptr previous = node->Previous();
    const Ptr next = node->NextNode();
    if (!previous) {
        for (Ptr n = next; n; n = n->NextNode())
            n->setFirstSibling(next);
        if (next)
            next->setPrevious(nullptr);
    } else if (!next) {
        for (Ptr n = previous; n; n = n->Previous())
            n->setLastSibling(previous);
        previous->setNextNode(nullptr);
    } else {
        previous->setNextNode(next);
        next->setPrevious(previous);
    }
}
