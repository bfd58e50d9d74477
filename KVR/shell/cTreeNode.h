#pragma once
// One node of a cTreeNodes: its key and its links to root, parent, siblings and first child.
// Links do not own: a node removed from its collection is gone for its neighbours.
#include <QVariant>
#include <memory>

class cTreeNode {
public:
    using Ptr = std::shared_ptr<cTreeNode>;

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

    // The number of children, counted along the first child's chain.
    int Children() const;
    QVariant Index() const { return m_Index; }
    void setIndex(const QVariant& value) { m_Index = value; }

private:
    std::weak_ptr<cTreeNode> m_Root;
    std::weak_ptr<cTreeNode> m_Parent;
    std::weak_ptr<cTreeNode> m_FirstSibling;
    std::weak_ptr<cTreeNode> m_LastSibling;
    std::weak_ptr<cTreeNode> m_Previous;
    std::weak_ptr<cTreeNode> m_NextNode;
    std::weak_ptr<cTreeNode> m_Child;
    QVariant m_Index;
};
