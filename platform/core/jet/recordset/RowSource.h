#pragma once
// Where a row store's rows come from and where its changes go. The database source runs a
// Jet SELECT and writes back to the base tables; the memory source serves rows built in code.
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/RefreshPlan.h"

#include <QVariantList>
#include <optional>
#include <vector>

namespace jet {

// One row to write: the values now, the values as read, and which columns changed.
struct RowChange {
    QVariantList values;
    QVariantList original;
    std::vector<bool> changed;
};

class RowSource {
public:
    virtual ~RowSource() = default;

    // Runs the query afresh: the columns and every row.
    virtual bool load(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows, Error& error) = 0;

    // Writes a new row; `row.values` receives what the tables hold afterwards (autonumber,
    // defaults). `uniqueTable` limits writes of a joined SELECT to one base table.
    virtual bool insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                           Error& error) = 0;
    // Writes the changed columns of a row that still holds its original values in the tables;
    // 3197 when someone changed it since it was read.
    virtual bool updateRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                           Error& error) = 0;
    virtual bool deleteRow(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable,
                           Error& error) = 0;
    // The values the tables hold now for the row (`original` locates it); false when it is gone.
    virtual bool readRow(const std::vector<FieldInfo>& fields, RowChange& row, Error& error) = 0;

    // Whether the row still holds in the tables the values it was read with (`original`);
    // 3197 when someone changed or deleted it since.
    virtual bool checkRow(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable,
                          Error& error);

    // A number that moves whenever the source's rows may have changed; none when the source
    // cannot tell, so that every requery loads again.
    virtual std::optional<quint64> generation() { return std::nullopt; }
    // Whether a row written through this source stands in the store exactly where and as a
    // fresh load would show it (one table, every row, no order), so that the store's own
    // writes keep it current.
    virtual bool keepsOwnWrites() const { return false; }
    // The table the last write went to, when it changed that one row and nothing else (no
    // trigger, no cascade); empty otherwise, or when the source cannot tell.
    virtual QString lastWrittenTable() const { return {}; }
    // How rows written here can be read again alone; invalid when they cannot (see RefreshPlan).
    virtual RefreshPlan refreshPlan(const std::vector<FieldInfo>& fields);
    // The rows the query yields now for the row of the plan's table whose key stands in
    // `values` (at the plan's key columns). False, with no error, when the source cannot tell.
    virtual bool readByKey(const std::vector<FieldInfo>& fields, const RefreshPlan& plan, const QVariantList& values,
                           std::vector<QVariantList>& rows, Error& error);

    // The Sort text that orders rows by a named index of the source's table ("A ASC, B DESC");
    // false (3015) when there is no such index.
    virtual bool indexOrder(const std::vector<FieldInfo>& fields, const QString& indexName, QString& sort,
                            Error& error);
};

} // namespace jet
