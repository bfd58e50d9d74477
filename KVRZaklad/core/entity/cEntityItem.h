#pragma once
// One row of an entity's table: ID, RowGUID, Key, NewRecord, the parent ID and the entity's
// columns in a small typed store. A concrete item states its shape and gives its columns
// typed accessors over Value/SetValue.
#include "KVRZaklad/core/entity/EntityRowAsRead.h"
#include "KVRZaklad/core/entity/EntityShape.h"

#include "platform/core/currency/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <QVariant>

class cADODBRecordset;
class cConnection;
namespace jet {
class Database;
}

class cEntityItem {
public:
    explicit cEntityItem(const EntityShape& shape);
    virtual ~cEntityItem();
    cEntityItem(const cEntityItem&) = delete;
    cEntityItem& operator=(const cEntityItem&) = delete;

    const EntityShape& Shape() const { return *m_Shape; }
    int ID() const { return m_ID; }
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    bool NewRecord() const { return m_NewRecord; }
    // The value of the parent column (Pasport, Predpis, ...); 0 when not set.
    int ParentID() const { return m_ParentID; }
    void setParentID(int value);
    // True after a setter changed a value, until a load or a save succeeds.
    bool Changed() const { return m_Changed; }

    // Reads the current row; False at the end of the rows (item unchanged) or on failure.
    bool LoadData(cADODBRecordset& Recordset);
    // Writes the item into an open, writable recordset over the entity's table (an entity that
    // owns rows of its own extends it to save them too). A stored row that no longer holds what
    // this item last read or wrote there (another user changed it meanwhile) is not overwritten:
    // the save fails with 3197 and the item keeps its values.
    virtual bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate = false);
    // Stores a new item by one prepared INSERT on the connection (no recordset) and takes its
    // ID; for long runs of new rows. Trapped like SaveData.
    bool Insert(cConnection& Connection);
    // For a store that writes new rows by a statement of its own: the columns and values of
    // the item's INSERT (after BeforeInsert), then Inserted with the ID its row got.
    void InsertColumns(QStringList& Columns, QVariantList& Values);
    void Inserted(cConnection& Connection, int NewID);
    // Rewrites the stored row of the item (by ID, by RowGUID while the ID is 0) by one prepared
    // UPDATE, for long runs like Insert; false when no row was found.
    bool Update(cConnection& Connection);
    void NewID(int lNewID) { SetID(lNewID); }
    // For rows written or rolled back outside SaveData: False marks the row as stored with the
    // values held now, True makes the item new again (its ID back to 0).
    void setNewRecord(bool value);

    // The held value of a column (Null, Empty or a value).
    QVariant Value(const QString& column) const;
    void SetValue(const QString& column, const QVariant& value);

protected:
    // After the ID was set by a load, a read-back or NewID: owners of child collections hand
    // the ID on here.
    virtual void IDAssigned(int previousID) { (void)previousID; }
    // After LoadData read a row.
    virtual void RowLoaded() { }
    // For an entity whose one class serves two tables: the shape of the other table (same
    // columns, another table or parent column).
    void setShape(const EntityShape& shape);
    // Called before a new row is written.
    virtual void BeforeInsert() { }
    void setRowGUID(const QString& value) { m_RowGUID = value; }
    // True while LoadData reads a row.
    bool Loading() const { return m_Loading; }
    QString Text(const QString& column) const;
    int Long(const QString& column) const;
    bool Bool(const QString& column) const;
    float Single(const QString& column) const;
    vb::Currency Amount(const QString& column) const;

private:
    // The held value of a column; null when the item has none of that name.
    const QVariant* Find(const QString& column) const;
    void SetID(int value);
    void ReadRow(cADODBRecordset& Recordset);
    // ReadRow's reading; `reading` names the column being read.
    void ReadColumns(cADODBRecordset& Recordset, QString& reading);
    // The columns ReadRow reads, in its order.
    QStringList ReadNames() const;
    void InsertRow(cADODBRecordset& Recordset, bool BatchUpdate);
    void InsertFields(QVariantList& names, QVariantList& values) const;
    // The stored columns (without the insert-only ones when Updating) and their values.
    void AppendColumns(QVariantList& names, QVariantList& values, bool Updating) const;
    bool UpdateRow(cADODBRecordset& Recordset);
    // Fails with 3197 when the recordset's current row holds other values than the item last
    // read or wrote in the columns an update writes.
    void RequireUnchanged(cADODBRecordset& Recordset) const;
    // The held values are what the row holds now: read, or written through `connection`, whose
    // rollback puts back what was known before (and makes an inserted item new again).
    void Stored(const cConnection* connection, bool inserted);
    void ReadBackID(cADODBRecordset& Recordset);
    QVariant StoredValue(const EntityColumn& column) const;
    QString Where(const QString& procedure) const;

    const EntityShape* m_Shape;
    int m_ID = 0;
    QString m_RowGUID;
    bool m_NewRecord = true;
    int m_ParentID = 0;
    bool m_Changed = false;
    bool m_Loading = false;
    // Values in the order of the shape's columns, placed by the layout all its items share.
    std::shared_ptr<const EntityLayout> m_Layout;
    QVariantList m_Values;
    // The values of the row as this item last read or wrote them, in the same places; unknown
    // for an item never stored.
    EntityRowAsRead m_AsRead;
    // Values of names the shape lacks (as first given), found case-blind.
    QList<std::pair<QString, QVariant>> m_Extra;
};
