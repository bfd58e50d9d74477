#pragma once
// One node of the in-memory passport tree: its passport and the links to its relatives. The
// links own nothing; the tree (cPasportItems) owns its nodes and keeps the links.
#include <QString>
#include <QVariant>
#include <memory>

class cPasport;

class cPasportItem {
public:
    using Ptr = std::shared_ptr<cPasportItem>;

    cPasportItem();
    ~cPasportItem();
    cPasportItem(const cPasportItem&) = delete;
    cPasportItem& operator=(const cPasportItem&) = delete;

    // The held passport; a new empty one is made and held when there is none.
    std::shared_ptr<cPasport> Pasport();
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }
    int ID();
    bool Updated() const { return m_Updated; }
    void setUpdated(bool value) { m_Updated = value; }
    bool SubLoaded() const { return m_SubLoaded; }
    void setSubLoaded(bool value) { m_SubLoaded = value; }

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
    int Children() const;
    // The key under which the tree holds the node.
    QVariant Index() const { return m_Index; }
    void setIndex(const QVariant& value) { m_Index = value; }

    // The captions of the ancestors from the top down and of the node, joined by Separator;
    // the empty text when the node holds no passport or its caption is Null.
    QVariant FullPath(const QString& Separator);

private:
    std::shared_ptr<cPasport> m_Pasport;
    bool m_Updated = false;
    bool m_SubLoaded = false;
    std::weak_ptr<cPasportItem> m_Root;
    std::weak_ptr<cPasportItem> m_Parent;
    std::weak_ptr<cPasportItem> m_FirstSibling;
    std::weak_ptr<cPasportItem> m_LastSibling;
    std::weak_ptr<cPasportItem> m_Previous;
    std::weak_ptr<cPasportItem> m_NextNode;
    std::weak_ptr<cPasportItem> m_Child;
    QVariant m_Index;
};
