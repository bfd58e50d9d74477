#pragma once
// The whole passport hierarchy in memory: every node under its key ("ID" and the passport's
// ID), linked to its parent, siblings and children as it is added. Read with one query.
#include "KVRZaklad/passports/KeyedList.h"
#include "KVRZaklad/passports/cPasportItem.h"

#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;

class cPasportItems : public KeyedList<cPasportItem> {
public:
    cPasportItems();
    ~cPasportItems();
    cPasportItems(const cPasportItems&) = delete;
    cPasportItems& operator=(const cPasportItems&) = delete;

    // Stores and links a node. Relative (a key or a position) left Null means the first node;
    // Key left empty gives "GUID" and a new GUID. A key already held, or a Relative the
    // non-empty tree does not hold, raises and stores nothing.
    Ptr Add(const QVariant& Relative, enmTreeRelationship Relationship, const QString& Key = QString(),
            Ptr NewItem = nullptr);
    // Removes every node; the nodes let go of their passports.
    void Clear();
    // Removes the node with its whole subtree and relinks its neighbours; raises when the
    // node is not held.
    void Remove(const QVariant& Index);
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    // Rebuilds the tree from Pasporty. A row whose parent is missing or comes later in the
    // order (Level, Caption) fails the load, which then leaves the tree empty: a partial
    // tree is never handed on as the whole.
    bool LoadTreeData();
    // The same for the node ID and everything under it only, the node being the tree's root:
    // for a run over one part of the tree. Every node's children come as the whole tree has
    // them. An ID that names no node loads an empty tree.
    bool LoadPodstrom(int ID);

    // A node of a tree read from the file at its first use and kept in `Strom`; raises when the
    // key names no node.
    static Ptr Uzel(std::unique_ptr<cPasportItems>& Strom, const std::shared_ptr<cConnection>& Connection,
                    const QString& Key);

private:
    // The row of the passport Koren (when not 0, else a row without a parent) starts the tree.
    void AddRow(cADODBRecordset& rs, int Koren);
    // Clears the tree and adds the rows of the SQL (none for ""); a failure is told under Where
    // and leaves the tree empty.
    bool LoadRows(const QString& Where, const QString& Sql, int Koren);
    // The IDs of the node and of every node under it.
    QStringList PodstromIDs(int ID) const;

    std::shared_ptr<cConnection> m_Connection;
};
