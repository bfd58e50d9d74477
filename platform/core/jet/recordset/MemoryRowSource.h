#pragma once
// Rows held in memory: a recordset built in code (and the engine-free tests). Writes go to
// the source's own rows, located by key (or by all values) and checked against the values as
// read (3197 when they differ); an autonumber column counts on.
#include "platform/core/jet/recordset/RowSource.h"

#include <QStringList>

namespace jet {

class MemoryRowSource : public RowSource {
public:
    explicit MemoryRowSource(std::vector<FieldInfo> fields, std::vector<QVariantList> rows = {});

    // The rows as the source holds them now.
    const std::vector<QVariantList>& rows() const { return rows_; }
    std::vector<QVariantList>& rows() { return rows_; }

    bool load(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows, Error& error) override;
    bool insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool updateRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool deleteRow(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool readRow(const std::vector<FieldInfo>& fields, RowChange& row, Error& error) override;

private:
    int find(const QVariantList& original) const;
    // The row, when it still holds the original values; else 3197.
    int findUnchanged(const QVariantList& original, Error& error) const;

    std::vector<FieldInfo> fields_;
    std::vector<QVariantList> rows_;
    int nextAutoNumber_ = 1;
};

} // namespace jet
