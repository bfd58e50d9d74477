/*
 * Stores tree nodes under their keys and keeps their tree links in step with that store. Adding
 * resolves the relative first, then stores the node and links it; removing goes the other way and
 * unlinks a node before its key is dropped. Clearing is repeated removal from the first node held.
 */
#include "KVR/windowparts/cTreeNodes.h"

#include "platform/core/guid/modGUID.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/vb/VbVariant.h"

namespace {

using Ptr = cTreeNode::Ptr;

bool given(const QVariant& value)
{
    return !vb::isNullOrEmpty(value);
}

using Links = TreeLinker<cTreeNode>;

} // namespace

Ptr cTreeNodes::Add(const QVariant& Relative, int Relationship, const QVariant& Key, const Ptr& NewItem)
{
    Ptr relative;
    if (Count() > 0) {
        const bool linked = Relationship >= kvrTreeFirst && Relationship <= kvrTreeChild;
        // A relative that names no node fails the call before anything is stored.
        relative = given(Relative) && linked ? m_Nodes.Item(Relative) : m_Nodes.Items().first();
    }
    const Ptr node = NewItem ? NewItem : std::make_shared<cTreeNode>();
    const QString key = given(Key) ? Key.toString() : QStringLiteral("GUID") + NewGuidString();
    m_Nodes.Add(node, key);
    node->setIndex(key);
    // The new node is already counted here, so 1 means the tree was empty and relative is null.
    if (Count() == 1)
        Links::StartTree(node);
    else
        Links::Link(relative, Relationship, node);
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
    // Removing a child unlinks it, so Child() then yields the next one until none is left.
    while (const Ptr child = node->Child())
        Remove(child->Index());
    Links::Unlink(node);
    m_Nodes.Remove(node->Index());
}

