/*
 * Turns rows of Pasporty into linked nodes. LoadRows empties the tree, runs the SELECT it is given
 * and hands the rows to AddRow, which works out the parent's key and calls Add to store and link
 * the node. Rows must come parents first, because a node can be linked only to one already held.
 * Errors travel as raises until modMain::Trap turns them into false. The connection has to be set
 * before a load.
 */
#include "KVRZaklad/passports/cPasportItems.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/guid/modGUID.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QSet>

cPasportItems::cPasportItems()
{
    modMain::Started();
}

cPasportItems::~cPasportItems() = default;

cPasportItems::Ptr cPasportItems::Add(const QVariant& Relative, enmTreeRelationship Relationship, const QString& Key,
                                      Ptr NewItem)
{
    // Position 1 is the first node. In an empty tree the lookup may find nothing, whatever
    // Relative says, since StartTree needs no relative.
    const Ptr relative = vb::isNull(Relative) ? m_Items.Find(1) : m_Items.Find(Relative);
    if (!relative && m_Items.Count() > 0)
        throw vb::VbError(vb::err::ObjectNotSet);
    const Ptr node = NewItem ? std::move(NewItem) : std::make_shared<cPasportItem>();
    const QString index = Key.isEmpty() ? QStringLiteral("GUID") + NewGuidString() : Key;
    // Stored before it is linked: a key already held raises here, while the links of the other
    // nodes are still untouched.
    m_Items.Add(node, index);
    node->setIndex(index);
    if (m_Items.Count() == 1)
        TreeLinker<cPasportItem>::StartTree(node);
    else
        TreeLinker<cPasportItem>::Link(relative, Relationship, node);
    return node;
}

void cPasportItems::Remove(const QVariant& Index)
{
    const Ptr node = m_Items.Item(Index);
    while (const Ptr child = node->Child())
        Remove(child->Index());
    TreeLinker<cPasportItem>::Unlink(node);
    // By the node's own key, as Index may be a position and the removal of the subtree may have
    // shifted it.
    m_Items.Remove(node->Index());
}

void cPasportItems::Clear()
{
    for (const Ptr& node : m_Items)
        node->setPasport(nullptr);
    m_Items.Clear();
}

void cPasportItems::AddRow(cADODBRecordset& rs, int Koren)
{
    const auto node = std::make_shared<cPasportItem>();
    node->Pasport()->GetDataRS(rs);
    const QString key = node->Pasport()->Key();
    const QVariant parentID = node->Pasport()->ParentID();
    // With Koren 7 the row with ID 7 starts the tree although it may have a ParentID, say 3; with
    // Koren 0 the parentless rows go here, each one after the first placed by kvrTreeLast relative
    // to the first node.
    if (Koren != 0 ? node->Pasport()->ID() == Koren : vb::isNull(parentID)) {
        Add(QVariant(), kvrTreeLast, key, node);
        return;
    }
    const QString parentKey = EntityRows::Key(parentID);
    // Add would accept a row with an unknown parent as the first node of an empty tree, so the
    // parent is checked here.
    if (!m_Items.Contains(parentKey))
        throw vb::VbError(vb::err::InvalidProcedureCall,
                          QStringLiteral("Pasport %1 má nadřízený pasport %2, který strom nezná.").arg(key, parentKey));
    Add(parentKey, kvrTreeChild, key, node);
}

bool cPasportItems::LoadRows(const QString& Where, const QString& Sql, int Koren)
{
    Clear();
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where, false, [&] {
        if (Sql.isEmpty())
            return true;
        EntityRows::Open(rs, m_Connection, Sql);
        while (!rs.isEOF()) {
            AddRow(rs, Koren);
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    if (!loaded)
        Clear();
    return loaded;
}

bool cPasportItems::LoadTreeData()
{
    return LoadRows(QStringLiteral("cPasportItems.LoadTreeData"),
                    QStringLiteral("SELECT Pasporty.* From Pasporty ORDER BY Pasporty.Level, Pasporty.Caption;"), 0);
}

// Walks down breadth first, one SELECT a level. For ID 5 with children 8 and 9 the queries ask for
// ID = 5, ParentID IN (5), then IN (8, 9); a level without new IDs ends the loop. An unknown ID
// gives an empty list. Errors are left to the caller's trap.
QStringList cPasportItems::PodstromIDs(int ID) const
{
    QStringList ids;
    QSet<int> held;
    QList<int> level;
    QString sql = QStringLiteral("SELECT ID FROM Pasporty WHERE ID = %1;").arg(ID);
    while (!sql.isEmpty()) {
        cADODBRecordset rs;
        EntityRows::Open(rs, m_Connection, sql);
        while (!rs.isEOF()) {
            level << vb::CLng(EntityRows::ColumnValue(rs, QStringLiteral("ID")));
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
        QStringList parents;
        for (const int id : level) {
            if (held.contains(id))
                continue;   // a loop of parents is gone through once
            held.insert(id);
            ids << QString::number(id);
            parents << QString::number(id);
        }
        level.clear();
        sql = parents.isEmpty() ? QString()
                                : QStringLiteral("SELECT ID FROM Pasporty WHERE ParentID IN (%1);").arg(parents.join(QStringLiteral(", ")));
    }
    return ids;
}

bool cPasportItems::LoadPodstrom(int ID)
{
    QStringList ids;
    const bool found = modMain::Trap(QStringLiteral("cPasportItems.LoadPodstrom"), false, [&] {
        ids = PodstromIDs(ID);
        return true;
    });
    if (!found) {
        Clear();
        return false;
    }
    // The rows in the whole tree's order: a node comes after its parent, and siblings in it.
    const QString sql = ids.isEmpty()
        ? QString()
        : QStringLiteral("SELECT Pasporty.* From Pasporty WHERE Pasporty.ID IN (%1) ORDER BY Pasporty.Level, Pasporty.Caption;")
              .arg(ids.join(QStringLiteral(", ")));
    // ID goes along as Koren, because the subtree's root may have a parent outside the loaded
    // rows. An empty SQL loads nothing and counts as success.
    return LoadRows(QStringLiteral("cPasportItems.LoadPodstrom"), sql, ID);
}

cPasportItems::Ptr cPasportItems::Uzel(std::unique_ptr<cPasportItems>& Strom, const std::shared_ptr<cConnection>& Connection,
                                       const QString& Key)
{
    // Only a null Strom starts a load; after a failed one the tree is empty and the key raises.
    if (!Strom) {
        Strom = std::make_unique<cPasportItems>();
        Strom->setConnection(Connection);
        Strom->LoadTreeData();
    }
    const auto node = Strom->Item(Key);
    if (!node)
        throw vb::VbError(vb::err::ObjectNotSet);
    return node;
}
