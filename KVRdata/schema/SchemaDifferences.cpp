#include "KVRdata/schema/SchemaDifferences.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"

#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QMutex>
#include <QTemporaryDir>

#include <algorithm>

#include <map>
#include <utility>

namespace kvrdata {

namespace {

struct SchemaColumn {
    QString name;
    QString type;
};

struct SchemaTable {
    QString name;
    QMap<QString, SchemaColumn> columns;   // by the name in lower case, as SQLite compares names
};

// A trigger or a view: statements that run on their own, taken only as the engine writes them.
struct SchemaStatement {
    QString kind;
    QString name;
    QString table;
    QString sql;
};

// An index as the engine keeps it: what it orders and whether it holds its rows unique. Its
// name is the engine's own; two files that index the same columns alike match.
struct SchemaIndex {
    QString table;
    QStringList columns;
    bool unique = false;
    QString sql;   // empty for those the engine makes for a table's own keys

    QString key() const
    {
        return (table + u'(' + columns.join(u',') + u')').toLower() + (unique ? QStringLiteral("!") : QString());
    }
};

struct SchemaShape {
    QMap<QString, SchemaTable> tables;
    QMap<QString, SchemaIndex> indexes;   // by key(); one of several alike stands for them all
    QMap<QString, SchemaStatement> statements;
    // The triggers the engine makes for the file's relations, by their text, with the relation.
    QHash<QString, QString> relationTriggers;
};

void ReadRelations(jet::Database& db, SchemaShape& shape)
{
    for (const jet::RelationInfo& relation : db.schema().relations()) {
        for (const QString& sql : jet::Schema::relationTriggers(relation))
            shape.relationTriggers.insert(sql, relation.name);
    }
}

bool ReadColumns(jet::Database& db, SchemaTable& table)
{
    auto columns = db.queryNative(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table.name});
    if (!columns)
        return false;
    while (columns->next()) {
        const SchemaColumn column{columns->value(0).toString(), columns->value(1).toString().toUpper()};
        table.columns.insert(column.name.toLower(), column);
    }
    return true;
}

// Every index of the file's tables, those the engine makes for a table's own keys among them.
bool ReadIndexes(jet::Database& db, SchemaShape& shape)
{
    auto rows = db.queryNative(QStringLiteral(
        "SELECT m.name, l.name, l.\"unique\", i.name, x.sql FROM sqlite_master m, pragma_index_list(m.name) l, "
        "pragma_index_info(l.name) i LEFT JOIN sqlite_master x ON x.type = 'index' AND x.name = l.name "
        "WHERE m.type = 'table' ORDER BY m.name, l.name, i.seqno"));
    if (!rows)
        return false;
    QString current;
    SchemaIndex index;
    const auto keep = [&] {
        if (!current.isEmpty())
            shape.indexes.insert(index.key(), index);
    };
    while (rows->next()) {
        const QString name = rows->value(0).toString() + u'\n' + rows->value(1).toString();
        if (name != current) {
            keep();
            current = name;
            index = SchemaIndex{rows->value(0).toString(), {}, rows->value(2).toInt() != 0, rows->value(4).toString()};
        }
        index.columns << rows->value(3).toString();
    }
    keep();
    return true;
}

std::optional<SchemaShape> ReadShape(jet::Database& db, jet::Error* error)
{
    const auto failed = [&db, error]() -> std::optional<SchemaShape> {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    };
    auto objects = db.queryNative(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                                 "WHERE type IN ('table', 'trigger', 'view') AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    if (!objects)
        return failed();
    SchemaShape shape;
    while (objects->next()) {
        const QString kind = objects->value(0).toString();
        const QString name = objects->value(1).toString();
        if (kind == QLatin1String("table"))
            shape.tables.insert(name.toLower(), SchemaTable{name, {}});
        else
            shape.statements.insert(kind + u':' + name.toLower(),
                                    SchemaStatement{kind, name, objects->value(2).toString(), objects->value(3).toString()});
    }
    objects.reset();
    for (SchemaTable& table : shape.tables)
        if (!ReadColumns(db, table))
            return failed();
    if (!ReadIndexes(db, shape))
        return failed();
    ReadRelations(db, shape);
    return shape;
}

// The template of new data files that the build made with this program's schema code: read in
// a fraction of the time its schema takes to build. Nullopt when it is not there or not current.
std::optional<SchemaShape> ShippedShape(int revision)
{
    const QString path = home::shareFolder() + QStringLiteral("/vzor.mdb");
    if (revision != cAgendaVerze::CurrentRevision || !QFileInfo(path).isFile())
        return std::nullopt;
    const auto db = jet::Database::open(path);
    auto marker = db ? db->queryNative(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE UserID = 0 AND ValueName = ?"),
                                       {QStringLiteral("Revize")})
                     : nullptr;
    if (!marker || !marker->next() || marker->value(0) != QVariant(qlonglong(revision)))
        return std::nullopt;
    marker.reset();
    return ReadShape(*db, nullptr);
}

// The program's own file of the revision, built once per revision in a scratch folder (the
// current one read from the shipped template where it can be).
std::optional<SchemaShape> ProgramShape(int revision, jet::Error* error)
{
    static QMutex guard;
    static std::map<int, SchemaShape> built;
    const QMutexLocker lock(&guard);
    if (const auto found = built.find(revision); found != built.end())
        return found->second;
    if (const std::optional<SchemaShape> shipped = ShippedShape(revision)) {
        built.emplace(revision, *shipped);
        return shipped;
    }
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        if (error)
            *error = jet::Error{jet::err::DiskIO, QStringLiteral("Dočasnou složku nelze vytvořit: ") + folder.errorString()};
        return std::nullopt;
    }
    std::optional<SchemaShape> shape;
    {
        const std::optional<NewDataFile> file = BuildDataFile(folder.filePath(QStringLiteral("schema.mdb")), revision, error);
        if (!file)
            return std::nullopt;
        shape = ReadShape(*file->engine, error);
        if (file->db)
            file->db->CloseDatabase();
    }
    if (shape)
        built.emplace(revision, *shape);
    return shape;
}

QString StatementName(const SchemaStatement& statement)
{
    return statement.kind == QLatin1String("view") ? QStringLiteral("pohled %1").arg(statement.name)
                                                   : QStringLiteral("spoušť %1 na tabulce %2").arg(statement.name, statement.table);
}

void CompareColumns(const SchemaTable& own, const SchemaTable& file, QStringList& differences)
{
    for (const SchemaColumn& column : own.columns) {
        const auto found = file.columns.constFind(column.name.toLower());
        if (found == file.columns.constEnd())
            differences << QStringLiteral("v tabulce %1 chybí sloupec %2").arg(own.name, column.name);
        else if (found->type != column.type)
            differences << QStringLiteral("sloupec %1.%2 má typ %3 místo %4").arg(own.name, column.name, found->type, column.type);
    }
    for (const SchemaColumn& column : file.columns)
        if (!own.columns.contains(column.name.toLower()))
            differences << QStringLiteral("v tabulce %1 je navíc sloupec %2").arg(own.name, column.name);
}

QString IndexName(const SchemaIndex& index)
{
    return QStringLiteral("%1index tabulky %2 na %3 %4")
        .arg(index.unique ? QStringLiteral("jedinečný ") : QString(), index.table,
             index.columns.size() == 1 ? QStringLiteral("sloupci") : QStringLiteral("sloupcích"),
             index.columns.join(QStringLiteral(", ")));
}

// A unique index keeps rows apart that the program tells by it (a RowGUID, a code): one missing
// lets twins in for good, a foreign one refuses rows the program writes. A plain index only
// speeds lookups, and files upgraded from old revisions lack some the new ones have.
void CompareIndexes(const SchemaShape& own, const SchemaShape& file, QStringList& differences)
{
    for (const SchemaIndex& index : own.indexes)
        if (index.unique && !file.indexes.contains(index.key()) && file.tables.contains(index.table.toLower()))
            differences << QStringLiteral("chybí ") + IndexName(index);
    for (const SchemaIndex& index : file.indexes)
        if (index.unique && !own.indexes.contains(index.key()) && own.tables.contains(index.table.toLower()))
            differences << QStringLiteral("cizí ") + IndexName(index);
}

QStringList CompareTables(const SchemaShape& own, const SchemaShape& file, const QStringList& addedAtOpening)
{
    QStringList differences;
    for (const SchemaTable& table : own.tables) {
        const auto found = file.tables.constFind(table.name.toLower());
        if (found != file.tables.constEnd())
            CompareColumns(table, *found, differences);
        else if (!addedAtOpening.contains(table.name, Qt::CaseInsensitive))
            differences << QStringLiteral("chybí tabulka %1").arg(table.name);
    }
    for (const SchemaTable& table : file.tables)
        if (!own.tables.contains(table.name.toLower()))
            differences << QStringLiteral("tabulka %1 do databáze programu nepatří").arg(table.name);
    return differences;
}

// The triggers of the file's relations that it lacks.
QStringList MissingRelationTriggers(const SchemaShape& file)
{
    QSet<QString> present;
    for (const SchemaStatement& statement : file.statements)
        present.insert(statement.sql);
    QStringList missing;
    for (const QString& sql : file.relationTriggers.keys())
        if (!present.contains(sql))
            missing << sql;
    return missing;
}

QStringList Compare(const SchemaShape& own, const SchemaShape& file, const QStringList& addedAtOpening)
{
    QStringList differences = CompareTables(own, file, addedAtOpening);
    CompareIndexes(own, file, differences);
    // A trigger is the engine's own when it is what the engine makes for one of the file's relations
    // (files upgraded from old revisions keep relations of their own).
    for (const SchemaStatement& statement : file.statements)
        if (statement.kind != QLatin1String("trigger") || !file.relationTriggers.contains(statement.sql))
            differences << QStringLiteral("cizí ") + StatementName(statement);
    QStringList missing;
    for (const QString& sql : MissingRelationTriggers(file))
        missing << QStringLiteral("chybí spoušť vztahu %1").arg(file.relationTriggers.value(sql));
    missing.sort();
    return differences << missing;
}

// The index's statement made to skip a name the file holds already.
QString UnlessNamed(QString sql, const QString& kind)
{
    const QString made = QStringLiteral("CREATE %1 ").arg(kind);
    if (sql.startsWith(made, Qt::CaseInsensitive))
        sql.insert(made.size(), QStringLiteral("IF NOT EXISTS "));
    return sql;
}

// Whether the file has the table and every column the index orders.
bool FileCanHold(const SchemaShape& file, const SchemaIndex& index)
{
    const auto table = file.tables.constFind(index.table.toLower());
    if (table == file.tables.constEnd())
        return false;
    return std::all_of(index.columns.begin(), index.columns.end(),
                       [&](const QString& column) { return table->columns.contains(column.toLower()); });
}

// What to make again: the program's indexes the file lacks, then the triggers of its relations.
QStringList MissingStatements(const SchemaShape& own, const SchemaShape& file)
{
    QStringList statements;
    for (const SchemaIndex& index : own.indexes)
        if (!index.sql.isEmpty() && !file.indexes.contains(index.key()) && FileCanHold(file, index))
            statements << UnlessNamed(index.sql, index.unique ? QStringLiteral("UNIQUE INDEX") : QStringLiteral("INDEX"));
    for (const QString& sql : MissingRelationTriggers(file))
        statements << UnlessNamed(sql, QStringLiteral("TRIGGER"));
    return statements;
}

} // namespace

std::optional<QList<int>> RevisionsOfTables(jet::Database& db, const QList<int>& among, const QStringList& addedAtOpening,
                                            jet::Error* error)
{
    const std::optional<SchemaShape> file = ReadShape(db, error);
    if (!file)
        return std::nullopt;
    QList<int> revisions;
    for (const int revision : among) {
        const std::optional<SchemaShape> own = ProgramShape(revision, error);
        if (!own)
            return std::nullopt;
        if (CompareTables(*own, *file, addedAtOpening).isEmpty())
            revisions << revision;
    }
    return revisions;
}

namespace {

// The program's schema of the revision and the file's.
std::optional<std::pair<SchemaShape, SchemaShape>> ReadShapes(jet::Database& db, int revision, jet::Error* error)
{
    std::optional<SchemaShape> own = ProgramShape(revision, error);
    if (!own)
        return std::nullopt;
    std::optional<SchemaShape> file = ReadShape(db, error);
    if (!file)
        return std::nullopt;
    return std::pair{std::move(*own), std::move(*file)};
}

std::optional<QStringList> MissingStatements(jet::Database& db, int revision, jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    return shapes ? std::optional<QStringList>(MissingStatements(shapes->first, shapes->second)) : std::nullopt;
}

} // namespace

std::optional<int> MissingIndexesAndTriggers(jet::Database& db, int revision, jet::Error* error)
{
    const std::optional<QStringList> statements = MissingStatements(db, revision, error);
    return statements ? std::optional<int>(int(statements->size())) : std::nullopt;
}

std::optional<int> MakeMissingIndexesAndTriggers(jet::Database& db, int revision, jet::Error* error)
{
    const std::optional<QStringList> missing = MissingStatements(db, revision, error);
    if (!missing)
        return std::nullopt;
    const QStringList& statements = *missing;
    if (statements.isEmpty())
        return 0;
    const auto failed = [&db, error]() -> std::optional<int> {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    };
    if (!db.beginTrans())
        return failed();
    for (const QString& sql : statements)
        if (!db.executeNative(sql)) {
            const jet::Error cause = db.lastError();
            db.rollbackTrans();
            if (error)
                *error = cause;
            return std::nullopt;
        }
    if (!db.commitTrans())
        return failed();
    return int(statements.size());
}

std::optional<QStringList> SchemaDifferences(jet::Database& db, int revision, const QStringList& addedAtOpening,
                                             jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    return shapes ? std::optional<QStringList>(Compare(shapes->first, shapes->second, addedAtOpening)) : std::nullopt;
}

} // namespace kvrdata
