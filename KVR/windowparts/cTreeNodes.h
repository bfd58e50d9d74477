#pragma once
// A keyed collection of tree nodes with explicit parent, child and sibling links. Keys are
// found without regard to case; positions count from 1.
#include "KVR/windowparts/cTreeNode.h"
#include "KVRZaklad/core/KeyedCollection.h"

class cTreeNodes {
public:
    // Relative names a node by key or position (none: the first node); Key none: "GUID" and a
    // new GUID. A key already held, or a Relative that finds no node, raises before anything is
    // stored.
    cTreeNode::Ptr Add(const QVariant& Relative = QVariant(), int Relationship = kvrTreeLast,
                       const QVariant& Key = QVariant(), const cTreeNode::Ptr& NewItem = nullptr);
    void Clear();
    int Count() const { return m_Nodes.Count(); }
    // Null when there is no such node.
    cTreeNode::Ptr Item(const QVariant& Index) const;
    // Removes the node with its whole subtree; raises when there is no such node.
    void Remove(const QVariant& Index);
    const QList<cTreeNode::Ptr>& Items() const { return m_Nodes.Items(); }
    auto begin() const { return m_Nodes.begin(); }
    auto end() const { return m_Nodes.end(); }

private:
    KeyedCollection<cTreeNode> m_Nodes;
};
