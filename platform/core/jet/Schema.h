#pragma once
// The schema of one open file: tables with their Jet column types, attributes, properties
// and indexes, relations, saved queries and attached tables. Kept in memory and in the
// hidden MSys… tables of the file; every change goes to SQLite and the metadata in one
// transaction. Changes SQLite cannot make in place rebuild the table with its data.
#include "platform/core/jet/DdlCommand.h"
#include "platform/core/jet/SchemaTypes.h"
#include "platform/core/jet/sql/SchemaLookup.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <QStringList>

namespace jet {

class Database;

class Schema : public sql::SchemaLookup {
public:
    explicit Schema(Database& db);

    // Reads the names of the tables, the relations, saved queries and attached tables; a
    // table's columns and indexes are read when it is first asked for. Writes nothing: the
    // metadata tables are made by the first change of the schema.
    bool load();
    // Reads it all at the first lookup instead (a file opened for a statement that names no
    // table is never read).
    void loadLater();
    // Why the last reading failed (none when it did not).
    const Error& readError() const { return readError_; }
    quint64 version() const { return version_; }

    // Lookups (names without regard to case). Hidden MSys tables are never listed.
    const TableInfo* table(const QString& name) const;
    QStringList tableNames() const;
    const QList<RelationInfo>& relations() const;
    const RelationInfo* relation(const QString& name) const;
    const QList<QueryInfo>& queries() const;
    const QueryInfo* query(const QString& name) const;
    // The statements that make the triggers keeping a relation (none for one not enforced), as
    // SQLite then keeps their text: a file's triggers are the engine's own when they are these.
    static QStringList relationTriggers(const RelationInfo& relation);

    // sql::SchemaLookup
    sql::ObjectKind objectKind(const QString& name) const override;
    QString queryText(const QString& name) const override;
    std::optional<DataType> columnType(const QString& table, const QString& column) const override;
    QStringList columns(const QString& table) const override;
    std::optional<sql::AttachedSource> attachedSource(const QString& name) const override;

    // Runs a parsed DDL statement.
    bool run(const DdlCommand& cmd);

    // Changes; false with the database's lastError set on failure.
    bool createTable(TableInfo table);
    bool dropTable(const QString& name);
    bool addColumn(const QString& table, ColumnInfo column);
    bool dropColumn(const QString& table, const QString& column);
    bool alterColumn(const QString& table, const QString& column, const ColumnInfo& changed);
    // Several columns changed at once (each named as it stands): one rebuild at most.
    bool alterColumns(const QString& table, const QList<ColumnInfo>& changed);
    bool createIndex(const QString& table, IndexInfo index);
    bool dropIndex(const QString& table, const QString& index);
    // Appends a property (3367 when the table or column has it already); column "" = table.
    bool appendProperty(const QString& table, const QString& column, const PropertyInfo& property);
    bool setPropertyValue(const QString& table, const QString& column, const QString& name, const QVariant& value);
    bool deleteProperty(const QString& table, const QString& column, const QString& name);
    bool createRelation(RelationInfo relation);
    bool dropRelation(const QString& name);
    bool createQuery(const QueryInfo& query);
    bool setQuerySql(const QString& name, const QString& sql);
    bool dropQuery(const QString& name);
    // An attached table: `connect` ";DATABASE=file" for an SQLite file; other connects are
    // handed to the link handlers (see LinkHandler.h).
    bool linkTable(const QString& name, const QString& connect, const QString& sourceTable);
    // Re-reads an attached table, pointing it at a new connect / source first when given.
    bool refreshLink(const QString& name, const QString& connect = QString(), const QString& sourceTable = QString());

    // The SQLite default of a Jet DefaultValue expression ("" when it has none in SQLite).
    static QString sqliteDefault(const ColumnInfo& column);
    // The file an attached-table connect string names ("" when it is no ";DATABASE=" link).
    static QString linkedFile(const QString& connect);

private:
    bool read();
    // Reads what loadLater left unread.
    void ensureRead() const;
    TableInfo* findTable(const QString& name);
    bool loadTables();
    // The columns, indexes and properties of a table whose name alone has been read.
    void readTable(TableInfo& table);
    bool readColumnMeta(TableInfo& table);
    bool readIndexMeta(TableInfo& table);
    bool readPropertyMeta(TableInfo& table);
    bool loadRelations();
    bool loadQueries();
    TableInfo tableFromSqlite(const QString& name);
    bool ensureMetaTables();

    bool nameInUse(const QString& name) const;
    bool checkNewTable(const TableInfo& table);
    QString createTableSql(const TableInfo& table, const QString& sqliteName) const;
    QString columnSql(const ColumnInfo& column) const;
    QString indexSql(const TableInfo& table, const IndexInfo& index) const;
    bool createIndexes(const TableInfo& table);
    bool isEmpty(const QString& name);
    bool remake(const TableInfo& target, const QString& name);
    bool copyInto(const TableInfo& target, const QString& name, const QStringList& into, const QStringList& from);
    bool renameRebuilt(const QString& name);
    bool rebuild(const TableInfo& target, const QHash<QString, QString>& sourceOf);
    bool reshape(const TableInfo& current, const TableInfo& target, const QHash<QString, QString>& sourceOf);
    bool saveTableMeta(const TableInfo& table);
    bool deleteTableMeta(const QString& table);
    bool saveRelationMeta(const RelationInfo& relation);
    bool dropRelationTriggers(const RelationInfo& relation);
    bool createRelationTriggers(const RelationInfo& relation);
    bool createRelationIndex(const RelationInfo& relation);
    bool triggersOfTable(const QString& table, bool create);
    QList<const RelationInfo*> relationsOf(const QString& table) const;
    bool attachLink(TableInfo& link);

    bool inTransaction(const std::function<bool()>& work);
    bool changed();

    Database& db_;
    QList<TableInfo> tables_;
    QHash<QString, int> tableIndex_;     // lower-case name -> position in tables_
    QSet<QString> unread_;               // lower-case names of tables known by name only
    bool hasMeta_ = false;               // the file holds the metadata tables
    QList<RelationInfo> relations_;
    QList<QueryInfo> queries_;
    quint64 version_ = 1;
    bool unreadAll_ = false;             // loadLater: nothing read yet
    Error readError_;
};

} // namespace jet
