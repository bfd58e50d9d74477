#pragma once
// The fields of a table definition, an index or a relation. Of a stored table, Append adds
// the column to the file, Delete drops it, and Refresh reads the columns again.
#include "jet/Collection.h"
#include "jet/Field.h"

namespace jet {

class Fields : public Collection<Field> {
public:
    Fields() = default;

    bool Append(const std::shared_ptr<Field>& field);
    bool Delete(const QString& name);
    void Refresh();

    QList<ColumnInfo> infos() const;
    // Binds the collection to a stored table and reads its columns.
    void bindTo(std::weak_ptr<Database> db, const QString& table);
    // Fills a free collection (of an index or relation).
    void setItems(const QList<std::shared_ptr<Field>>& fields) { items_ = fields; }

private:
    bool bound() const { return !table_.isEmpty() && !db_.expired(); }

    QString table_;
};

} // namespace jet
