#pragma once
// A DAO Field: a column of a table definition, a field of an index, or a field pair of a
// relation (with ForeignName). A field of a stored table writes every change through to the
// file (rebuilding the table where SQLite cannot alter a column in place).
#include "platform/core/jet/Properties.h"
#include "platform/core/jet/SchemaTypes.h"

#include <functional>
#include <memory>

namespace jet {

class Database;

class Field {
public:
    explicit Field(const QString& name = QString(), DataType type = DataType::Text, int size = 0);
    explicit Field(const ColumnInfo& column);

    QString Name() const { return info_.name; }
    bool setName(const QString& name);
    DataType Type() const { return info_.type; }
    bool setType(DataType type);
    int Size() const { return info_.size; }
    bool setSize(int size);
    int Attributes() const { return info_.attributes; }
    bool setAttributes(int attributes);
    // A Jet expression ("0", "False", "=Date()", "\"text\""); numbers are written in the C form.
    QString DefaultValue() const { return info_.defaultValue; }
    bool setDefaultValue(const QVariant& value);
    // The expression a value given as DefaultValue is stored as.
    static QString defaultExpression(const QVariant& value);
    bool Required() const { return info_.required; }
    bool setRequired(bool required);
    bool AllowZeroLength() const { return info_.allowZeroLength; }
    bool setAllowZeroLength(bool allow);
    int OrdinalPosition() const { return info_.ordinal; }
    bool setOrdinalPosition(int ordinal);
    // The field of the foreign table that a relation's field pairs with.
    QString ForeignName() const { return foreignName_; }
    void setForeignName(const QString& name) { foreignName_ = name; }

    jet::Properties& Properties() { return properties_; }
    std::shared_ptr<Property> CreateProperty(const QString& name = QString(), int type = int(DataType::Text),
                                             const QVariant& value = QVariant());

    // The column as stored (properties included).
    ColumnInfo info() const;
    // Binds the field to a stored table: changes go to the file from now on.
    void bindTo(std::weak_ptr<Database> db, const QString& table);

private:
    bool change(const std::function<void(ColumnInfo&)>& edit);

    ColumnInfo info_;
    QString foreignName_;
    std::weak_ptr<Database> db_;
    QString table_;
    jet::Properties properties_;
};

} // namespace jet
