#pragma once
// A property of a table or field (DAO Property); user-defined ones are kept in the file.
#include "platform/core/jet/SchemaTypes.h"

#include <memory>

namespace jet {

class Database;

class Property {
public:
    Property(const QString& name, int type, const QVariant& value);

    QString Name() const { return info_.name; }
    int Type() const { return info_.type; }
    QVariant Value() const { return info_.value; }
    // Written to the file when the property belongs to a stored table or field.
    bool setValue(const QVariant& value);

    const PropertyInfo& info() const { return info_; }
    // Binds the property to a stored table (column "" for the table itself).
    void bindTo(std::weak_ptr<Database> db, const QString& table, const QString& column);

private:
    PropertyInfo info_;
    std::weak_ptr<Database> db_;
    QString table_;
    QString column_;
};

} // namespace jet
