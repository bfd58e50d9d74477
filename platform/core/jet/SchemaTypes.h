#pragma once
// Plain descriptions of schema objects as the engine keeps them in the hidden MSys tables.
// The DAO objects (TableDef, Field, Index, Relation, QueryDef) are views over these.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace jet {

// DAO's attribute bits used by the engine.
namespace attr {
constexpr int FixedField = 1;
constexpr int VariableField = 2;
constexpr int AutoIncrField = 16;
constexpr int DescendingField = 1;           // of an index field
constexpr int AttachedTable = 0x40000000;
constexpr int SystemObject = int(0x80000002u);
constexpr int RelationUnique = 1;
constexpr int RelationDontEnforce = 2;
constexpr int RelationInherited = 4;
constexpr int RelationUpdateCascade = 256;
constexpr int RelationDeleteCascade = 4096;
}

// A user-defined (or built-in, when read) property of a table or field.
struct PropertyInfo {
    QString name;
    int type = int(DataType::Text);   // DAO type code of the value
    QVariant value;
};

struct ColumnInfo {
    QString name;
    DataType type = DataType::Text;
    int size = 0;                  // TEXT(n); 0 otherwise
    int attributes = attr::VariableField;
    QString defaultValue;          // a Jet expression: "0", "False", "=Date()", "\"abc\"", "" none
    bool required = false;
    bool allowZeroLength = true;
    int ordinal = 0;
    QList<PropertyInfo> properties;

    bool autoIncrement() const { return attributes & attr::AutoIncrField; }
};

struct IndexField {
    QString name;
    bool descending = false;
};

struct IndexInfo {
    QString name;                  // the Jet name; unique within its table only
    QString sqliteName;            // the name SQLite knows ("" when it is the rowid key)
    QList<IndexField> fields;
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
    bool required = false;
};

struct TableInfo {
    QString name;
    QList<ColumnInfo> columns;
    QList<IndexInfo> indexes;
    QList<PropertyInfo> properties;
    // An attached table: connect string and the table (or file) in the source.
    QString connect;
    QString sourceTableName;

    bool isAttached() const { return !connect.isEmpty(); }
    const ColumnInfo* column(const QString& columnName) const;
    ColumnInfo* column(const QString& columnName);
    const IndexInfo* index(const QString& indexName) const;
};

struct RelationField {
    QString name;          // the column of the primary table
    QString foreignName;   // the column of the foreign table
};

struct RelationInfo {
    QString name;
    QString table;         // the primary (one) side
    QString foreignTable;  // the many side
    QList<RelationField> fields;
    int attributes = 0;

    bool enforced() const { return !(attributes & attr::RelationDontEnforce); }
};

struct QueryInfo {
    QString name;
    QString sql;           // the Jet text
};

// Name comparison of the schema: without regard to letter case, as Jet does.
bool sameName(const QString& a, const QString& b);

} // namespace jet
