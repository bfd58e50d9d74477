#pragma once
// What the translation asks of the schema of the open file; the engine implements it.
#include "platform/core/jet/JetTypes.h"
#include <QStringList>
#include <optional>

namespace jet::sql {

enum class ObjectKind { None, Table, Query, AttachedTable };

// Where an attached table really lives: a table of another SQLite file.
struct AttachedSource {
    QString file;
    QString table;
};

class SchemaLookup {
public:
    virtual ~SchemaLookup() = default;

    // Whether the name (any letter case) is a table, a saved query or an attached table.
    virtual ObjectKind objectKind(const QString& name) const = 0;
    // The Jet text of a saved query (used as a table it is expanded as a subquery).
    virtual QString queryText(const QString& name) const = 0;
    // The Jet type of a column of a table; nullopt when unknown.
    virtual std::optional<DataType> columnType(const QString& table, const QString& column) const = 0;
    // The columns of a table in their order (for the types of `*`); empty when unknown.
    virtual QStringList columns(const QString& table) const { Q_UNUSED(table); return {}; }
    // The source of an attached table; nullopt where the engine reaches it by itself
    // (then the name is used as it stands).
    virtual std::optional<AttachedSource> attachedSource(const QString& name) const
    {
        Q_UNUSED(name);
        return std::nullopt;
    }
};

// A schema that knows nothing: every name is used as it stands.
class EmptySchema : public SchemaLookup {
public:
    ObjectKind objectKind(const QString&) const override { return ObjectKind::None; }
    QString queryText(const QString&) const override { return {}; }
    std::optional<DataType> columnType(const QString&, const QString&) const override { return std::nullopt; }
};

} // namespace jet::sql
