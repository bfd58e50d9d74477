#pragma once
// In-memory trees whose nodes are linked to their root, parent, siblings and first child, and
// the linking rules every such tree shares. Links own nothing: the tree's collection owns its
// nodes, and a node removed from it is gone for its neighbours.
#include <QVariant>
#include <memory>

// Where a new node goes relative to another one.
enum enmTreeRelationship : int {
    kvrTreeFirst = 0,     // the first sibling of the relative
    kvrTreeLast = 1,      // the last sibling of the relative
    kvrTreeNext = 2,      // the sibling directly after the relative
    kvrTreePrevious = 3,  // the sibling directly before the relative
    kvrTreeChild = 4,     // the last child of the relative
};

// The links and the key of a node (Node derives from TreeNodeLinks<Node>).
template <class Node>
class TreeNodeLinks {
public:
    using Ptr = std::shared_ptr<Node>;

    Ptr Root() const { return m_Root.lock(); }
    void setRoot(const Ptr& value) { m_Root = value; }
    Ptr Parent() const { return m_Parent.lock(); }
    void setParent(const Ptr& value) { m_Parent = value; }
    Ptr FirstSibling() const { return m_FirstSibling.lock(); }
    void setFirstSibling(const Ptr& value) { m_FirstSibling = value; }
    Ptr LastSibling() const { return m_LastSibling.lock(); }
    void setLastSibling(const Ptr& value) { m_LastSibling = value; }
    Ptr Previous() const { return m_Previous.lock(); }
    void setPrevious(const Ptr& value) { m_Previous = value; }
    Ptr NextNode() const { return m_NextNode.lock(); }
    void setNextNode(const Ptr& value) { m_NextNode = value; }
    Ptr Child() const { return m_Child.lock(); }
    void setChild(const Ptr& value) { m_Child = value; }
    // The nodes reached from Child along NextNode.
    int Children() const
    {
        int count = 0;
        for (Ptr node = Child(); node; node = node->NextNode())
            ++count;
        return count;
    }
    // The key under which the tree holds the node.
    QVariant Index() const { return m_Index; }
    void setIndex(const QVariant& value) { m_Index = value; }

private:
    std::weak_ptr<Node> m_Root;
    std::weak_ptr<Node> m_Parent;
    std::weak_ptr<Node> m_FirstSibling;
    std::weak_ptr<Node> m_LastSibling;
    std::weak_ptr<Node> m_Previous;
    std::weak_ptr<Node> m_NextNode;
    std::weak_ptr<Node> m_Child;
    QVariant m_Index;
};

// The rules that keep a tree's links: every sibling chain linked both ways, each of its nodes
// naming the chain's first and last node, a parent's Child the first of its children.
template <class Node>
struct TreeLinker {
    using Ptr = std::shared_ptr<Node>;

    // The first node of a tree is its own root and its own only sibling.
    static void StartTree(const Ptr& node)
    {
        node->setRoot(node);
        node->setFirstSibling(node);
        node->setLastSibling(node);
    }

    // Links a new node beside or under the relative; any other code leaves it unlinked.
    static void Link(const Ptr& relative, int relationship, const Ptr& node)
    {
        if (relationship != kvrTreeChild)
            node->setParent(relative->Parent());
        switch (relationship) {
        case kvrTreeFirst: InsertBefore(FirstOf(relative), node); break;
        case kvrTreeLast: InsertAfter(LastOf(relative), node); break;
        case kvrTreeNext: InsertAfter(relative, node); break;
        case kvrTreePrevious: InsertBefore(relative, node); break;
        case kvrTreeChild: AddChild(relative, node); break;
        default: break;
        }
    }

    static void InsertAfter(const Ptr& target, const Ptr& node)
    {
        Ptr last = node;
        if (const Ptr next = target->NextNode()) {
            last = LastOf(target);
            node->setNextNode(next);
            next->setPrevious(node);
        }
        target->setNextNode(node);
        node->setPrevious(target);
        node->setFirstSibling(target->FirstSibling());
        for (Ptr n = FirstOf(target); n; n = n->NextNode())
            n->setLastSibling(last);
    }

    static void InsertBefore(const Ptr& target, const Ptr& node)
    {
        Ptr first = node;
        if (const Ptr previous = target->Previous()) {
            first = FirstOf(target);
            node->setPrevious(previous);
            previous->setNextNode(node);
        } else if (const Ptr parent = target->Parent()) {
            parent->setChild(node);
        }
        target->setPrevious(node);
        node->setNextNode(target);
        node->setLastSibling(target->LastSibling());
        for (Ptr n = LastOf(target); n; n = n->Previous())
            n->setFirstSibling(first);
    }

    static void AddChild(const Ptr& parent, const Ptr& node)
    {
        node->setParent(parent);
        const Ptr child = parent->Child();
        if (!child) {
            parent->setChild(node);
            node->setFirstSibling(node);
            node->setLastSibling(node);
            return;
        }
        InsertAfter(LastOf(child), node);
    }

    // Takes the node out of its chain (and out of its parent's Child); its children stay.
    static void Unlink(const Ptr& node)
    {
        const Ptr previous = node->Previous();
        const Ptr next = node->NextNode();
        if (!previous) {
            if (const Ptr parent = node->Parent())
                parent->setChild(next);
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

    // The ends of a node's chain, found along the links themselves.
    static Ptr FirstOf(Ptr node)
    {
        while (Ptr previous = node->Previous())
            node = previous;
        return node;
    }
    static Ptr LastOf(Ptr node)
    {
        while (Ptr next = node->NextNode())
            node = next;
        return node;
    }
};
