#pragma once
// One row of a settlement record table: the entity item with this library's error reporting,
// the key under which its collection holds it and the INSERT/UPDATE texts of the bulk writes.
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <QStringList>

class cSettlementItem : public cEntityItem {
public:
    explicit cSettlementItem(const EntityShape& shape) : cEntityItem(shape) { }

    bool LoadData(cADODBRecordset& Recordset);
    bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate = false) override;
    // The key its collection holds it under: "G" and the RowGUID unless the class keeps another.
    virtual QString HeldKey() const { return Key(); }
    // The statement of a bulk write; by default the INSERT of every stored column.
    virtual QString CreateInsertSQL();

protected:
    // A new row: its INSERT text, after which it counts as stored; a stored one: its UPDATE by ID.
    QString InsertOrUpdateSQL(const QStringList& insertColumns, const QStringList& updateColumns);
    // The INSERT text whatever NewRecord is; NewRecord stays.
    QString InsertSQL(const QStringList& columns) const;
    // "UPDATE <Table> SET <Table>.<column> = <value>, ... WHERE (((<Table>.ID)=<ID>));"
    QString UpdateSQL(const QStringList& columns) const;
    // The literal of a column's value as the statements write it.
    QString Literal(const QString& column) const;
    void SetSingle(const QString& column, float value) { SetValue(column, QVariant(value)); }
    void SetAmount(const QString& column, vb::Currency value) { SetValue(column, QVariant::fromValue(value)); }
};
