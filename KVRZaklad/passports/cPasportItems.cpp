#include "KVRZaklad/passports/cPasportItems.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/guid/modGUID.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

cPasportItems::cPasportItems()
{
    modMain::Started();
}

cPasportItems::~cPasportItems() = default;

cPasportItems::Ptr cPasportItems::Add(const QVariant& Relative, enmTreeRelationship Relationship, const QString& Key,
                                      Ptr NewItem)
{
    const Ptr relative = vb::isNull(Relative) ? m_Items.Find(1) : m_Items.Find(Relative);
    if (!relative && m_Items.Count() > 0)
        throw vb::VbError(vb::err::ObjectNotSet);
    const Ptr node = NewItem ? std::move(NewItem) : std::make_shared<cPasportItem>();
    const QString index = Key.isEmpty() ? QStringLiteral("GUID") + NewGuidString() : Key;
    m_Items.Add(node, index);
    node->setIndex(index);
    if (m_Items.Count() == 1) {
        node->setRoot(node);
        node->setFirstSibling(node);
        node->setLastSibling(node);
        return node;
    }
    Link(relative, Relationship, node);
    return node;
}

void cPasportItems::Link(const Ptr& relative, enmTreeRelationship Relationship, const Ptr& node)
{
    if (Relationship != kvrTreeChild)
        node->setParent(relative->Parent());
    switch (Relationship) {
    case kvrTreeFirst:
        InsertBefore(relative->FirstSibling(), node);
        break;
    case kvrTreeLast:
        InsertAfter(relative->LastSibling(), node);
        break;
    case kvrTreeNext:
        InsertAfter(relative, node);
        break;
    case kvrTreePrevious:
        InsertBefore(relative, node);
        break;
    case kvrTreeChild:
        AddChild(relative, node);
        break;
    }
}

void cPasportItems::InsertAfter(const Ptr& P, const Ptr& N)
{
    const Ptr Q = P->NextNode();
    const Ptr last = Q ? P->LastSibling() : N;
    N->setNextNode(Q);
    if (Q)
        Q->setPrevious(N);
    P->setNextNode(N);
    N->setFirstSibling(P->FirstSibling());
    N->setPrevious(P);
    for (Ptr node = P->FirstSibling(); node; node = node->NextNode())
        node->setLastSibling(last);
}

void cPasportItems::InsertBefore(const Ptr& X, const Ptr& N)
{
    const Ptr O = X->Previous();
    const Ptr first = O ? X->FirstSibling() : N;
    N->setPrevious(O);
    if (O)
        O->setNextNode(N);
    X->setPrevious(N);
    N->setLastSibling(X->LastSibling());
    N->setNextNode(X);
    for (Ptr node = X->LastSibling(); node; node = node->Previous())
        node->setFirstSibling(first);
    if (!N->Previous() && N->Parent())
        N->Parent()->setChild(N);
}

void cPasportItems::AddChild(const Ptr& R, const Ptr& N)
{
    N->setParent(R);
    if (!R->Child()) {
        R->setChild(N);
        N->setFirstSibling(N);
        N->setLastSibling(N);
        return;
    }
    InsertAfter(R->Child()->LastSibling(), N);
}

void cPasportItems::Remove(const QVariant& Index)
{
    const Ptr node = m_Items.Item(Index);
    while (const Ptr child = node->Child())
        Remove(child->Index());
    Unlink(node);
    m_Items.Remove(node->Index());
}

void cPasportItems::Unlink(const Ptr& node)
{
    const Ptr previous = node->Previous();
    const Ptr next = node->NextNode();
    if (!previous && node->Parent())
        node->Parent()->setChild(next);
    if (!previous) {
        for (Ptr later = next; later; later = later->NextNode())
            later->setFirstSibling(next);
        if (next)
            next->setPrevious(nullptr);
    } else if (!next) {
        for (Ptr earlier = previous; earlier; earlier = earlier->Previous())
            earlier->setLastSibling(previous);
        previous->setNextNode(nullptr);
    } else {
        previous->setNextNode(next);
        next->setPrevious(previous);
    }
}

void cPasportItems::Clear()
{
    for (const Ptr& node : m_Items)
        node->setPasport(nullptr);
    m_Items.Clear();
}

void cPasportItems::AddRow(cADODBRecordset& rs)
{
    const auto node = std::make_shared<cPasportItem>();
    node->Pasport()->GetDataRS(rs);
    const QString key = node->Pasport()->Key();
    const QVariant parentID = node->Pasport()->ParentID();
    if (vb::isNull(parentID)) {
        Add(QVariant(), kvrTreeLast, key, node);
        return;
    }
    const QString parentKey = EntityRows::Key(parentID);
    if (!m_Items.Contains(parentKey))
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("Pasport %1 má nadřízený pasport %2, který strom nezná.").arg(key, parentKey));
    Add(parentKey, kvrTreeChild, key, node);
}

bool cPasportItems::LoadTreeData()
{
    Clear();
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cPasportItems.LoadTreeData"), false, [&] {
        EntityRows::Open(rs, m_Connection,
                          QStringLiteral("SELECT Pasporty.* From Pasporty ORDER BY Pasporty.Level, Pasporty.Caption;"));
        while (!rs.isEOF()) {
            AddRow(rs);
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    if (!loaded)
        Clear();
    return loaded;
}
