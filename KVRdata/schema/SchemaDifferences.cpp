#include "KVRdata/schema/SchemaDifferences.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/TableStatement.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Translator.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>

#include <map>
#include <memory>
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
    QString sql;                           // its statement, only ever read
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
    QString name;

    QString key() const
    {
        return (table + u'(' + columns.join(u',') + u')').toLower() + (unique ? QStringLiteral("!") : QString());
    }
};

struct SchemaShape {
    QMap<QString, SchemaTable> tables;
    QMultiMap<QString, SchemaIndex> indexes;   // by key()
    QMap<QString, SchemaStatement> statements;
    // The relations and saved queries of the file's catalogue, in its order.
    QList<jet::RelationInfo> relations;
    QList<jet::QueryInfo> queries;
    // The triggers the engine makes for the catalogue's relations, by their text, with the relation.
    QHash<QString, jet::RelationInfo> relationTriggers;
    // Of the program's: its file of the oldest revision upgraded to this one, whose tables and
    // indexes the upgrade's steps made, where the file's differ from those of a new file.
    std::shared_ptr<const SchemaShape> upgraded;
};

QString StatementKey(const QString& kind, const QString& name)
{
    return kind + u':' + name.toLower();
}

void ReadCatalogue(jet::Database& db, SchemaShape& shape)
{
    shape.relations = db.schema().relations();
    shape.queries = db.schema().queries();
    for (const jet::RelationInfo& relation : shape.relations) {
        for (const QString& sql : jet::Schema::relationTriggers(relation))
            shape.relationTriggers.insert(sql, relation);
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
            index = SchemaIndex{rows->value(0).toString(), {}, rows->value(2).toInt() != 0, rows->value(4).toString(),
                                rows->value(1).toString()};
        }
        index.columns << rows->value(3).toString();
    }
    keep();
    return true;
}

// The engine's listing of the file's objects (and of the connection's own), each text with its
// length: the tables, columns and indexes the engine reports follow from it alone.
std::optional<QString> ObjectListing(jet::Database& db)
{
    auto rows = db.queryNative(QStringLiteral("SELECT 'main', type, name, tbl_name, sql FROM main.sqlite_master UNION ALL "
                                              "SELECT 'temp', type, name, tbl_name, sql FROM temp.sqlite_master "
                                              "ORDER BY 1, 2, 3"));
    if (!rows)
        return std::nullopt;
    QString listing;
    while (rows->next())
        for (int field = 0; field < 5; ++field) {
            const QVariant value = rows->value(field);
            const QString text = value.toString();
            listing += (value.isNull() ? QStringLiteral("-") : QString::number(text.size())) + u':' + text;
        }
    return listing;
}

// The shapes read lately, by their listing: the opening judges one file several times over, and
// a sound file lists what the program's own file does.
class KeptShapes {
public:
    std::optional<SchemaShape> find(const QString& listing)
    {
        const QMutexLocker lock(&guard_);
        const auto found = shapes_.constFind(listing);
        return found == shapes_.constEnd() ? std::nullopt : std::optional<SchemaShape>(*found);
    }

    void keep(const QString& listing, const SchemaShape& shape)
    {
        const QMutexLocker lock(&guard_);
        if (shapes_.size() >= kHeld)
            shapes_.clear();
        shapes_.insert(listing, shape);
    }

private:
    static constexpr qsizetype kHeld = 8;
    QMutex guard_;
    QHash<QString, SchemaShape> shapes_;
};

KeptShapes& ReadLately()
{
    static KeptShapes shapes;
    return shapes;
}

std::optional<SchemaShape> ReadShape(jet::Database& db, jet::Error* error)
{
    const auto failed = [&db, error]() -> std::optional<SchemaShape> {
        if (error)
            *error = db.lastError();
        return std::nullopt;
    };
    const std::optional<QString> listing = ObjectListing(db);
    if (!listing)
        return failed();
    if (std::optional<SchemaShape> kept = ReadLately().find(*listing)) {
        ReadCatalogue(db, *kept);
        return kept;
    }
    // Only the engine's own tables bear its reserved names: a trigger or a view written so into
    // a crafted file runs or reads as any other.
    auto objects = db.queryNative(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN ('table', "
                                                 "'trigger', 'view') AND (type <> 'table' OR name NOT LIKE 'sqlite!_%' ESCAPE '!')"));
    if (!objects)
        return failed();
    SchemaShape shape;
    while (objects->next()) {
        const QString kind = objects->value(0).toString();
        const QString name = objects->value(1).toString();
        if (kind == QLatin1String("table"))
            shape.tables.insert(name.toLower(), SchemaTable{name, {}, objects->value(3).toString()});
        else
            shape.statements.insert(StatementKey(kind, name),
                                    SchemaStatement{kind, name, objects->value(2).toString(), objects->value(3).toString()});
    }
    objects.reset();
    for (SchemaTable& table : shape.tables)
        if (!ReadColumns(db, table))
            return failed();
    if (!ReadIndexes(db, shape))
        return failed();
    ReadLately().keep(*listing, shape);
    ReadCatalogue(db, shape);
    return shape;
}

// A file of the data folder that the build made with this program's schema code (the template of
// new data files, the oldest revision's file upgraded): read in a fraction of the time its schema
// takes to build. Nullopt when it is not there or not current.
std::optional<SchemaShape> ShippedShape(int revision, const QString& fileName)
{
    const QString path = home::shareFolder() + u'/' + fileName;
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

// A data file built in a scratch folder: made at revision `madeAt` and upgraded to `revision`.
std::optional<SchemaShape> BuiltShape(int madeAt, int revision, jet::Error* error)
{
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        if (error)
            *error = jet::Error{jet::err::DiskIO, QStringLiteral("Dočasnou složku nelze vytvořit: ") + folder.errorString()};
        return std::nullopt;
    }
    const std::optional<NewDataFile> file =
        BuildUpgradedDataFile(folder.filePath(QStringLiteral("schema.mdb")), madeAt, revision, error);
    if (!file)
        return std::nullopt;
    std::optional<SchemaShape> shape = ReadShape(*file->engine, error);
    if (file->db)
        file->db->CloseDatabase();
    return shape;
}

QMutex& ShapesGuard()
{
    static QMutex guard;
    return guard;
}

// The shape of `revision` from `shapes`, made by `make` at its first need.
template <class Make>
std::optional<SchemaShape> Kept(std::map<int, SchemaShape>& shapes, int revision, Make make)
{
    const QMutexLocker lock(&ShapesGuard());
    if (const auto found = shapes.find(revision); found != shapes.end())
        return found->second;
    std::optional<SchemaShape> shape = make();
    if (shape)
        shapes.emplace(revision, *shape);
    return shape;
}

// The program's own file of the revision, built once per revision in a scratch folder (the
// current one read from the shipped template where it can be).
std::optional<SchemaShape> ProgramShape(int revision, jet::Error* error)
{
    static std::map<int, SchemaShape> shapes;
    return Kept(shapes, revision, [&] {
        std::optional<SchemaShape> shipped = ShippedShape(revision, QStringLiteral("vzor.mdb"));
        return shipped ? shipped : BuiltShape(revision, revision, error);
    });
}

// Where a run keeps the tables and columns of the program's file of `revision` for the runs after
// it: named by the shipped template it was built beside (its size and time), so that another
// build's schema code is never taken for this one's. Empty without a template to name it by.
QString KeptTablesFile(int revision)
{
    const QFileInfo vzor(home::shippedFile(QStringLiteral("vzor.mdb")));
    if (!vzor.isFile())
        return {};
    return home::programFile(QStringLiteral("~tabulky-revize-%1-%2-%3.txt")
                                 .arg(revision)
                                 .arg(vzor.size())
                                 .arg(vzor.lastModified().toMSecsSinceEpoch()));
}

// The tables and columns kept: a line a column, "table<TAB>column<TAB>type".
std::optional<SchemaShape> ReadKeptTables(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    SchemaShape shape;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 3)
            return std::nullopt;
        SchemaTable& table = shape.tables[fields[0].toLower()];
        table.name = fields[0];
        if (!fields[1].isEmpty())
            table.columns.insert(fields[1].toLower(), SchemaColumn{fields[1], fields[2]});
    }
    return shape.tables.isEmpty() ? std::nullopt : std::optional<SchemaShape>(shape);
}

// Written whole under another name first: a run reading it meanwhile never meets half of it.
void KeepTables(const SchemaShape& shape, const QString& path)
{
    if (path.isEmpty())
        return;
    QStringList lines;
    for (const SchemaTable& table : shape.tables) {
        lines << table.name + QStringLiteral("\t\t");
        for (const SchemaColumn& column : table.columns)
            lines << table.name + u'\t' + column.name + u'\t' + column.type;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines.join(u'\n').toUtf8()) < 0 || !file.commit())
        return;
    // What an earlier build kept of the revision is of no use to this one.
    const QFileInfo kept(path);
    const QString revision = kept.fileName().section(u'-', 0, 2);
    for (const QFileInfo& other : kept.dir().entryInfoList({revision + QStringLiteral("-*.txt")}, QDir::Files | QDir::Hidden))
        if (other.fileName() != kept.fileName())
            QFile::remove(other.absoluteFilePath());
}

// The tables and columns alone of the program's file of `revision`, which tell a file's revision:
// kept by an earlier run where it can, else taken from the file built and kept for the next.
std::optional<SchemaShape> TablesOfRevision(int revision, jet::Error* error)
{
    // Held per place it is kept in: a program folder without it gets it too.
    static QMutex guard;
    static std::map<QString, SchemaShape> shapes;
    const QString kept = revision == cAgendaVerze::CurrentRevision ? QString() : KeptTablesFile(revision);
    const QString key = kept.isEmpty() ? QString::number(revision) : kept;
    {
        const QMutexLocker lock(&guard);
        if (const auto found = shapes.find(key); found != shapes.end())
            return found->second;
    }
    std::optional<SchemaShape> shape = ReadKeptTables(kept);
    if (!shape) {
        shape = ProgramShape(revision, error);
        if (shape)
            KeepTables(*shape, kept);
    }
    if (shape) {
        const QMutexLocker lock(&guard);
        shapes.emplace(key, *shape);
    }
    return shape;
}

// A file of the oldest revision upgraded to `revision`: the steps of the revisions before the
// template's made relations in it that the program's file of the revision never had.
std::optional<SchemaShape> UpgradedShape(int revision, jet::Error* error)
{
    static std::map<int, SchemaShape> shapes;
    return Kept(shapes, revision, [&] {
        std::optional<SchemaShape> shipped = ShippedShape(revision, QStringLiteral("vzor0.mdb"));
        return shipped ? shipped : BuiltShape(0, revision, error);
    });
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

// The collation a statement orders by that the program does not know ("ZLO" of "COLLATE ZLO"),
// empty when it knows every one the statement names.
QString UnknownCollation(const QString& sql)
{
    static const QRegularExpression collate(QStringLiteral("\\bCOLLATE\\s+\"?([A-Za-z0-9_]+)\"?"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (auto it = collate.globalMatch(sql); it.hasNext();) {
        const QString name = it.next().captured(1).toUpper();   // names are told apart by their letters alone
        if (!QStringList{QStringLiteral("BINARY"), QStringLiteral("NOCASE"), QStringLiteral("RTRIM"), QStringLiteral("JETCZ")}
                 .contains(name, Qt::CaseInsensitive))
            return name;
    }
    return {};
}

QString IndexName(const SchemaIndex& index)
{
    // The engine names no column where an index orders a computed value.
    QStringList columns = index.columns;
    for (QString& column : columns)
        if (column.isEmpty())
            column = QStringLiteral("(výraz)");
    return QStringLiteral("%1index tabulky %2 na %3 %4")
        .arg(index.unique ? QStringLiteral("jedinečný ") : QString(), index.table,
             columns.size() == 1 ? QStringLiteral("sloupci") : QStringLiteral("sloupcích"), columns.join(QStringLiteral(", ")));
}

// A unique index keeps rows apart that the program tells by it (a RowGUID, a code): one missing
// lets twins in for good, a foreign one refuses rows the program writes. A plain index only
// speeds lookups, and files upgraded from old revisions lack some the new ones have.
// Whether the shape has an index that orders the same columns alike over the same rows.
bool HasIndex(const SchemaShape& shape, const SchemaIndex& index)
{
    if (!shape.tables.contains(index.table.toLower()))
        return false;
    std::optional<QString> definition;   // read only when the texts differ
    const QString key = index.key();
    for (auto found = shape.indexes.constFind(key); found != shape.indexes.constEnd() && found.key() == key; ++found) {
        // One the engine makes for a table's keys is judged with the table's statement.
        if (index.sql.isEmpty() || found->sql == index.sql)
            return true;
        if (found->sql.isEmpty())
            continue;
        if (!definition)
            definition = TableStatement::IndexDefinition(index.sql);
        if (TableStatement::IndexDefinition(found->sql) == *definition)
            return true;
    }
    return false;
}

bool IsProgramIndex(const SchemaShape& own, const SchemaIndex& index)
{
    return HasIndex(own, index) || (own.upgraded && HasIndex(*own.upgraded, index));
}

// The file's indexes over the program's tables that neither the program's file of the revision
// nor an upgraded one has: a unique one refuses rows the program writes, any one computes what
// its statement says at each write.
QList<SchemaIndex> ForeignIndexes(const SchemaShape& own, const SchemaShape& file)
{
    QList<SchemaIndex> foreign;
    for (const SchemaIndex& index : file.indexes)
        if (own.tables.contains(index.table.toLower()) && !IsProgramIndex(own, index))
            foreign << index;
    return foreign;
}

// A foreign index, with the order it sorts by when the program does not know it.
QString ForeignIndexName(const SchemaIndex& index)
{
    const QString unknown = UnknownCollation(index.sql);
    return QStringLiteral("cizí ") + IndexName(index)
           + (unknown.isEmpty() ? QString() : QStringLiteral(" s řazením %1, které program nezná").arg(unknown));
}

void CompareIndexes(const SchemaShape& own, const SchemaShape& file, QStringList& differences)
{
    for (const SchemaIndex& index : own.indexes)
        if (index.unique && !file.indexes.contains(index.key()) && file.tables.contains(index.table.toLower()))
            differences << QStringLiteral("chybí ") + IndexName(index);
    for (const SchemaIndex& index : ForeignIndexes(own, file))
        differences << ForeignIndexName(index);
}

// How a clause of a kind is named: "cizí kontrola hodnot sloupce X.Y", "jiné řazení sloupce X.Y".
struct ClauseName {
    QString kind;
    QString noun;
    QString other;
};

const ClauseName& NameOfClause(const QString& kind)
{
    static const QList<ClauseName> names{
        {QStringLiteral("check"), QStringLiteral("kontrola hodnot"), QStringLiteral("jiná")},
        {QStringLiteral("kvrlen"), QStringLiteral("kontrola délky textu"), QStringLiteral("jiná")},
        {QStringLiteral("kvrzls"), QStringLiteral("kontrola prázdného textu"), QStringLiteral("jiná")},
        {QStringLiteral("default"), QStringLiteral("výchozí hodnota"), QStringLiteral("jiná")},
        {QStringLiteral("collate"), QStringLiteral("řazení"), QStringLiteral("jiné")},
        {QStringLiteral("references"), QStringLiteral("vazba na jinou tabulku"), QStringLiteral("jiná")},
        {QStringLiteral("generated"), QStringLiteral("výpočet hodnoty"), QStringLiteral("jiný")},
        {QStringLiteral("notnull"), QStringLiteral("povinnost hodnoty"), QStringLiteral("jiná")},
        {QStringLiteral("null"), QStringLiteral("povolení prázdné hodnoty"), QStringLiteral("jiné")},
        {QStringLiteral("primary"), QStringLiteral("primární klíč"), QStringLiteral("jiný")},
        {QStringLiteral("unique"), QStringLiteral("jedinečnost hodnot"), QStringLiteral("jiná")},
        {QString(), QStringLiteral("omezení"), QStringLiteral("jiné")},
    };
    const auto found = std::find_if(names.begin(), names.end(), [&](const ClauseName& name) { return name.kind == kind; });
    return found != names.end() ? *found : names.last();
}

QMap<QString, QStringList> ByKind(const QList<TableStatement::Clause>& clauses)
{
    QMap<QString, QStringList> kinds;
    for (const TableStatement::Clause& clause : clauses)
        kinds[clause.kind] << clause.text;
    return kinds;
}

// The clauses of the file that are not the program's, kind by kind, each line ending with `of`.
void CompareClauses(const QList<TableStatement::Clause>& own, const QList<TableStatement::Clause>& file, const QString& of,
                    QStringList& differences)
{
    const QMap<QString, QStringList> ownKinds = ByKind(own);
    const QMap<QString, QStringList> fileKinds = ByKind(file);
    QStringList kinds = ownKinds.keys() + fileKinds.keys();
    kinds.removeDuplicates();
    for (const QString& kind : kinds) {
        const QStringList a = ownKinds.value(kind);
        const QStringList b = fileKinds.value(kind);
        if (a == b)
            continue;
        const ClauseName& name = NameOfClause(kind);
        if (const QString unknown = kind == QLatin1String("collate") ? UnknownCollation(b.join(u' ')) : QString(); !unknown.isEmpty()) {
            differences << QStringLiteral("řazení %1 %2, které program nezná").arg(unknown, of);
            continue;
        }
        const QString how = a.isEmpty() ? QStringLiteral("cizí") : b.isEmpty() ? QStringLiteral("chybí") : name.other;
        differences << how + u' ' + name.noun + u' ' + of;
    }
}

// What the file's statement of a table sets otherwise than the program's `own` (or, where given,
// the upgraded file's `upgraded`): its columns' clauses, the table's constraints, how it is kept.
// The columns either lacks are told by their names and types.
QStringList StatementDifferences(const SchemaTable& ownTable, const SchemaTable* upgradedTable, const SchemaTable& fileTable)
{
    // The same text sets the same: a sound file's statements are the program's word for word.
    if (fileTable.sql == ownTable.sql)
        return {};
    const TableStatement own(ownTable.sql);
    const TableStatement file(fileTable.sql);
    const std::optional<TableStatement> upgraded =
        upgradedTable ? std::optional<TableStatement>(TableStatement(upgradedTable->sql)) : std::nullopt;
    const auto sameClauses = [](const TableStatement& statement, const QString& name, const TableStatement::Column& column) {
        const auto found = statement.columns().constFind(name);
        return found != statement.columns().constEnd() && found->clauses == column.clauses;
    };
    QStringList differences;
    for (auto column = file.columns().constBegin(); column != file.columns().constEnd(); ++column) {
        const auto ownColumn = own.columns().constFind(column.key());
        if (ownColumn == own.columns().constEnd()) {
            // A computed column is not among those the engine lists.
            if (!fileTable.columns.contains(column.key()))
                differences << QStringLiteral("v tabulce %1 je navíc počítaný sloupec %2").arg(ownTable.name, column->name);
            continue;
        }
        if (ownColumn->clauses == column->clauses || (upgraded && sameClauses(*upgraded, column.key(), *column)))
            continue;
        CompareClauses(ownColumn->clauses, column->clauses,
                       QStringLiteral("sloupce %1.%2").arg(ownTable.name, ownColumn->name), differences);
    }
    if (own.constraints() != file.constraints() && !(upgraded && upgraded->constraints() == file.constraints()))
        CompareClauses(own.constraints(), file.constraints(), QStringLiteral("v tabulce %1").arg(ownTable.name), differences);
    if (own.tail() != file.tail() && !(upgraded && upgraded->tail() == file.tail()))
        differences << QStringLiteral("tabulka %1 je uložena jinak než v databázi programu").arg(ownTable.name);
    return differences;
}

// The differences of the statements of the tables both have, by the file's table.
QMap<QString, QStringList> StatementDifferences(const SchemaShape& own, const SchemaShape& file)
{
    QMap<QString, QStringList> tables;
    for (const SchemaTable& table : file.tables) {
        const auto ownTable = own.tables.constFind(table.name.toLower());
        if (ownTable == own.tables.constEnd())
            continue;
        const SchemaTable* upgraded = nullptr;
        if (own.upgraded)
            if (const auto found = own.upgraded->tables.constFind(table.name.toLower()); found != own.upgraded->tables.constEnd())
                upgraded = &*found;
        if (QStringList differences = StatementDifferences(*ownTable, upgraded, table); !differences.isEmpty())
            tables.insert(table.name.toLower(), differences);
    }
    return tables;
}

// The columns that the file's tables lack, hold of another type or hold beyond the program's.
QStringList ColumnDifferences(const SchemaShape& own, const SchemaShape& file)
{
    QStringList differences;
    for (const SchemaTable& table : own.tables)
        if (const auto found = file.tables.constFind(table.name.toLower()); found != file.tables.constEnd())
            CompareColumns(table, *found, differences);
    return differences;
}

// The file's tables, and its views, that the program does not make.
QList<SchemaTable> ForeignTables(const SchemaShape& own, const SchemaShape& file)
{
    QList<SchemaTable> foreign;
    for (const SchemaTable& table : file.tables)
        if (!own.tables.contains(table.name.toLower()))
            foreign << table;
    return foreign;
}

QString ForeignTableText(const SchemaTable& table)
{
    return QStringLiteral("tabulka %1 do databáze programu nepatří").arg(table.name);
}

bool Holds(const SchemaShape& shape, const SchemaStatement& statement);

// The file's views that are not the program's by name and body.
QList<SchemaStatement> ForeignViews(const SchemaShape& own, const SchemaShape& file)
{
    QList<SchemaStatement> foreign;
    for (const SchemaStatement& statement : file.statements)
        if (statement.kind == QLatin1String("view") && !Holds(own, statement))
            foreign << statement;
    return foreign;
}

// The tables both have that the program makes anew from its statement: those whose statement
// sets other clauses and those whose columns differ.
QStringList TablesToRebuild(const SchemaShape& own, const SchemaShape& file)
{
    QStringList tables = StatementDifferences(own, file).keys();
    for (const SchemaTable& table : own.tables) {
        QStringList differences;
        if (const auto found = file.tables.constFind(table.name.toLower()); found != file.tables.constEnd())
            CompareColumns(table, *found, differences);
        if (!differences.isEmpty() && !tables.contains(table.name.toLower()))
            tables << table.name.toLower();
    }
    return tables;
}

// The differences of the tables' statements, and the indexes the program does not make: what a
// write would run or be refused by that the program never wrote.
QStringList ForeignDefinitions(const SchemaShape& own, const SchemaShape& file)
{
    QStringList differences;
    for (const QStringList& table : StatementDifferences(own, file))
        differences << table;
    for (const SchemaIndex& index : ForeignIndexes(own, file))
        differences << ForeignIndexName(index);
    return differences;
}

// The columns the file's tables lack, hold of another type or beyond the program's, and the
// tables and views it has that the program does not make: the program's statements would fail
// on them, or the file would keep what the program never reads.
QStringList ForeignShape(const SchemaShape& own, const SchemaShape& file)
{
    QStringList differences = ColumnDifferences(own, file);
    for (const SchemaTable& table : ForeignTables(own, file))
        differences << ForeignTableText(table);
    for (const SchemaStatement& view : ForeignViews(own, file))
        differences << QStringLiteral("cizí ") + StatementName(view);
    return differences;
}

// The program's tables that the file lacks, but those the program makes itself as it opens it.
QStringList LackedTables(const SchemaShape& own, const SchemaShape& file, const QStringList& addedAtOpening)
{
    QStringList lacked;
    for (const SchemaTable& table : own.tables)
        if (!file.tables.contains(table.name.toLower()) && !addedAtOpening.contains(table.name, Qt::CaseInsensitive))
            lacked << table.name;
    return lacked;
}

QStringList CompareTables(const SchemaShape& own, const SchemaShape& file, const QStringList& addedAtOpening)
{
    QStringList differences;
    for (const QString& table : LackedTables(own, file, addedAtOpening))
        differences << QStringLiteral("chybí tabulka %1").arg(table);
    differences << ColumnDifferences(own, file);
    for (const SchemaTable& table : ForeignTables(own, file))
        differences << ForeignTableText(table);
    return differences;
}

// Whether the file has the tables and columns a relation joins.
bool FileCanHold(const SchemaShape& file, const jet::RelationInfo& relation)
{
    const auto primary = file.tables.constFind(relation.table.toLower());
    const auto foreign = file.tables.constFind(relation.foreignTable.toLower());
    if (primary == file.tables.constEnd() || foreign == file.tables.constEnd())
        return false;
    return std::all_of(relation.fields.begin(), relation.fields.end(), [&](const jet::RelationField& field) {
        return primary->columns.contains(field.name.toLower()) && foreign->columns.contains(field.foreignName.toLower());
    });
}

bool FileCanHold(const SchemaShape&, const jet::QueryInfo&)
{
    return true;
}

bool Same(const jet::RelationInfo& a, const jet::RelationInfo& b)
{
    const auto sameField = [](const jet::RelationField& x, const jet::RelationField& y) {
        return jet::sameName(x.name, y.name) && jet::sameName(x.foreignName, y.foreignName);
    };
    return jet::sameName(a.table, b.table) && jet::sameName(a.foreignTable, b.foreignTable) && a.attributes == b.attributes
        && std::equal(a.fields.begin(), a.fields.end(), b.fields.begin(), b.fields.end(), sameField);
}

bool Same(const jet::QueryInfo& a, const jet::QueryInfo& b)
{
    return a.sql == b.sql;
}

template <class Item>
const Item* Named(const QList<Item>& items, const QString& name)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return jet::sameName(item.name, name); });
    return found == items.end() ? nullptr : &*found;
}

// How an item of the file's catalogue stands against the program's.
enum class Change { Missing, Other, Foreign };

template <class Item>
struct CatalogueChange {
    Change change;
    Item item;   // the program's; the file's own when foreign
};

template <class Item>
bool HeldTwice(const QList<Item>& items, const QString& name)
{
    return std::count_if(items.begin(), items.end(), [&](const Item& item) { return jet::sameName(item.name, name); }) > 1;
}

// The program's items that the file lacks or holds otherwise (among those it can hold), in the
// program's order, after the file's items that the program has not. An item listed twice is held
// otherwise: the engine reads the first, a rebuild of a relation's table makes the triggers of each.
template <class Item>
QList<CatalogueChange<Item>> CatalogueChanges(const QList<Item>& own, const QList<Item>& file, const SchemaShape& fileShape)
{
    QList<CatalogueChange<Item>> changes;
    for (const Item& item : file)
        if (!Named(own, item.name) && Named(file, item.name) == &item)
            changes.append({Change::Foreign, item});
    for (const Item& item : own) {
        const Item* held = Named(file, item.name);
        if (!held && FileCanHold(fileShape, item))
            changes.append({Change::Missing, item});
        else if (held && (!Same(*held, item) || HeldTwice(file, item.name)))
            changes.append({Change::Other, item});
    }
    return changes;
}

// Texts for a missing item, one held otherwise and a foreign one.
template <class Item>
void TellChanges(const QList<CatalogueChange<Item>>& changes, const QString (&texts)[3], QStringList& differences)
{
    for (const CatalogueChange<Item>& change : changes)
        differences << texts[int(change.change)].arg(change.item.name);
}

const QString kRelationTexts[] = {QStringLiteral("chybí vztah %1"), QStringLiteral("vztah %1 se liší od vztahu databáze programu"),
                                  QStringLiteral("cizí vztah %1")};
const QString kQueryTexts[] = {QStringLiteral("chybí uložený dotaz %1"),
                               QStringLiteral("uložený dotaz %1 se liší od dotazu databáze programu"),
                               QStringLiteral("cizí uložený dotaz %1")};

void CompareCatalogue(const SchemaShape& own, const SchemaShape& file, QStringList& differences)
{
    TellChanges(CatalogueChanges(own.relations, file.relations, file), kRelationTexts, differences);
    TellChanges(CatalogueChanges(own.queries, file.queries, file), kQueryTexts, differences);
}

// The relations of a file to be upgraded that are not the program's: the upgrade's steps rebuild
// tables with the triggers of every relation its catalogue lists.
QList<CatalogueChange<jet::RelationInfo>> RelationsOfUpgrade(const SchemaShape& own, const SchemaShape& file, int revision)
{
    QList<CatalogueChange<jet::RelationInfo>> changes;
    if (revision >= cAgendaVerze::CurrentRevision)
        return changes;
    for (const auto& change : CatalogueChanges(own.relations, file.relations, file))
        if (change.change != Change::Missing)
            changes << change;
    return changes;
}

// Whether the shape holds the statement under its name with its very text.
bool Holds(const SchemaShape& shape, const SchemaStatement& statement)
{
    const auto found = shape.statements.constFind(StatementKey(statement.kind, statement.name));
    return found != shape.statements.constEnd() && found->sql == statement.sql;
}

bool IsTrigger(const SchemaStatement& statement)
{
    return statement.kind == QLatin1String("trigger");
}

// The file's triggers that are not the program's by name and body: they run statements the
// program never wrote at every write.
QList<SchemaStatement> ForeignTriggers(const SchemaShape& own, const SchemaShape& file)
{
    QList<SchemaStatement> foreign;
    for (const SchemaStatement& statement : file.statements)
        if (IsTrigger(statement) && !Holds(own, statement))
            foreign << statement;
    return foreign;
}

// Whether the file has what the program's trigger works on.
bool FileCanHold(const SchemaShape& own, const SchemaShape& file, const SchemaStatement& trigger)
{
    const auto relation = own.relationTriggers.constFind(trigger.sql);
    return relation != own.relationTriggers.constEnd() ? FileCanHold(file, *relation)
                                                       : file.tables.contains(trigger.table.toLower());
}

// The program's triggers that the file lacks, by name and body, over the tables it has.
QList<SchemaStatement> MissingTriggers(const SchemaShape& own, const SchemaShape& file)
{
    QList<SchemaStatement> missing;
    for (const SchemaStatement& statement : own.statements)
        if (IsTrigger(statement) && !Holds(file, statement) && FileCanHold(own, file, statement))
            missing << statement;
    return missing;
}

QString MissingTrigger(const SchemaShape& own, const SchemaStatement& trigger)
{
    const auto relation = own.relationTriggers.constFind(trigger.sql);
    return relation != own.relationTriggers.constEnd() ? QStringLiteral("chybí spoušť vztahu %1").arg(relation->name)
                                                       : QStringLiteral("chybí ") + StatementName(trigger);
}

QStringList Compare(const SchemaShape& own, const SchemaShape& file, const QStringList& addedAtOpening)
{
    QStringList differences = CompareTables(own, file, addedAtOpening);
    for (const QStringList& table : StatementDifferences(own, file))
        differences << table;
    CompareIndexes(own, file, differences);
    CompareCatalogue(own, file, differences);
    for (const SchemaStatement& statement : file.statements)
        if (!Holds(own, statement))
            differences << QStringLiteral("cizí ") + StatementName(statement);
    QStringList missing;
    for (const SchemaStatement& trigger : MissingTriggers(own, file))
        missing << MissingTrigger(own, trigger);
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

// What to make again: the program's indexes the file lacks, then its triggers.
QStringList MissingStatements(const SchemaShape& own, const SchemaShape& file)
{
    QStringList statements;
    for (const SchemaIndex& index : own.indexes)
        if (!index.sql.isEmpty() && !file.indexes.contains(index.key()) && FileCanHold(file, index))
            statements << UnlessNamed(index.sql, index.unique ? QStringLiteral("UNIQUE INDEX") : QStringLiteral("INDEX"));
    for (const SchemaStatement& trigger : MissingTriggers(own, file))
        statements << UnlessNamed(trigger.sql, QStringLiteral("TRIGGER"));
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
        const std::optional<SchemaShape> own = TablesOfRevision(revision, error);
        if (!own)
            return std::nullopt;
        if (CompareTables(*own, *file, addedAtOpening).isEmpty())
            revisions << revision;
    }
    return revisions;
}

namespace {

// A relation that an upgrade from an older revision made is the program's where the file's
// catalogue holds it: taken into the program's shape with its triggers.
bool TakeUpgradedRelations(SchemaShape& own, const SchemaShape& file, int revision, jet::Error* error)
{
    const auto others = [&](const jet::RelationInfo& relation) { return !Named(own.relations, relation.name); };
    if (std::none_of(file.relations.begin(), file.relations.end(), others))
        return true;
    const std::optional<SchemaShape> upgraded = UpgradedShape(revision, error);
    if (!upgraded)
        return false;
    for (const jet::RelationInfo& relation : upgraded->relations) {
        if (!others(relation) || !Named(file.relations, relation.name))
            continue;
        own.relations << relation;
        const QStringList triggers = jet::Schema::relationTriggers(relation);
        for (const SchemaStatement& statement : upgraded->statements)
            if (triggers.contains(statement.sql)) {
                own.statements.insert(StatementKey(statement.kind, statement.name), statement);
                own.relationTriggers.insert(statement.sql, relation);
            }
    }
    return true;
}

// The program's schema of the revision and the file's.
std::optional<std::pair<SchemaShape, SchemaShape>> ReadShapes(jet::Database& db, int revision, jet::Error* error)
{
    std::optional<SchemaShape> own = ProgramShape(revision, error);
    if (!own)
        return std::nullopt;
    std::optional<SchemaShape> file = ReadShape(db, error);
    if (!file || !TakeUpgradedRelations(*own, *file, revision, error))
        return std::nullopt;
    if (!ForeignDefinitions(*own, *file).isEmpty()) {
        std::optional<SchemaShape> upgraded = UpgradedShape(revision, error);
        if (!upgraded)
            return std::nullopt;
        own->upgraded = std::make_shared<const SchemaShape>(std::move(*upgraded));
    }
    return std::pair{std::move(*own), std::move(*file)};
}

bool Failed(jet::Database& db, jet::Error* error)
{
    if (error)
        *error = db.lastError();
    return false;
}

// Runs `work` in one transaction: a part that fails leaves nothing of it in the file.
template <class Work>
bool InOneTransaction(jet::Database& db, Work work, jet::Error* error)
{
    if (!db.beginTrans())
        return Failed(db, error);
    if (!work()) {
        const jet::Error cause = db.lastError();
        db.rollbackTrans();
        if (error)
            *error = cause;
        return false;
    }
    return db.commitTrans() || Failed(db, error);
}

bool DropTrigger(jet::Database& db, const QString& name)
{
    return db.executeNative(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(jet::sql::quoteIdentifier(name)));
}

// Drops the file's foreign triggers; one that bears the name of the program's is made again with
// the program's body.
bool DropForeignTriggers(jet::Database& db, const SchemaShape& own, const SchemaShape& file, int* count)
{
    for (const SchemaStatement& trigger : ForeignTriggers(own, file)) {
        if (!DropTrigger(db, trigger.name))
            return false;
        ++*count;
        const auto program = own.statements.constFind(StatementKey(trigger.kind, trigger.name));
        if (program != own.statements.constEnd() && FileCanHold(own, file, *program) && !db.executeNative(program->sql))
            return false;
    }
    return true;
}

// The program's relation in place of the file's: its triggers are made with it, so any the file
// holds under their names go first.
bool MakeRelation(jet::Database& db, const SchemaShape& own, const jet::RelationInfo& relation, bool held)
{
    if (held && !db.schema().dropRelation(relation.name))
        return false;
    for (const QString& sql : jet::Schema::relationTriggers(relation)) {
        const auto trigger = std::find_if(own.statements.begin(), own.statements.end(),
                                          [&](const SchemaStatement& statement) { return statement.sql == sql; });
        if (trigger != own.statements.end() && !DropTrigger(db, trigger->name))
            return false;
    }
    return db.schema().createRelation(relation);
}

bool PutRight(jet::Database& db, const SchemaShape& own, const CatalogueChange<jet::RelationInfo>& change)
{
    if (change.change == Change::Foreign)
        return db.schema().dropRelation(change.item.name);
    return MakeRelation(db, own, change.item, change.change == Change::Other);
}

bool PutRight(jet::Database& db, const SchemaShape&, const CatalogueChange<jet::QueryInfo>& change)
{
    switch (change.change) {
    case Change::Missing: return db.schema().createQuery(change.item);
    // Made anew rather than changed: a query listed twice is listed once after.
    case Change::Other: return db.schema().dropQuery(change.item.name) && db.schema().createQuery(change.item);
    case Change::Foreign: return db.schema().dropQuery(change.item.name);
    }
    return false;
}

template <class Item>
bool PutRight(jet::Database& db, const SchemaShape& own, const QList<CatalogueChange<Item>>& changes, int* count)
{
    for (const CatalogueChange<Item>& change : changes) {
        if (!PutRight(db, own, change))
            return false;
        ++*count;
    }
    return true;
}

bool DropIndex(jet::Database& db, const QString& name)
{
    return db.executeNative(QStringLiteral("DROP INDEX IF EXISTS %1").arg(jet::sql::quoteIdentifier(name)));
}

const QString kHeldRows = QStringLiteral("kvr_statement_rows");

// Why the held rows do not fit the program's statement of the table: a text longer than its
// column ("ve sloupci Doklad tabulky PrijatePlatby je text delší než 10 znaků (záznamů: 1)"); empty
// when no text is.
QString TooLongTexts(jet::Database& db, const SchemaTable& target)
{
    static const QRegularExpression text(QStringLiteral("^TEXT\\((\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    for (const SchemaColumn& column : target.columns) {
        const auto size = text.match(column.type);
        if (!size.hasMatch())
            continue;
        auto rows = db.queryNative(QStringLiteral("SELECT count(*) FROM temp.%1 WHERE length(%2) > ?")
                                       .arg(kHeldRows, jet::sql::quoteIdentifier(column.name)),
                                   {size.captured(1).toInt()});
        if (rows && rows->next() && rows->value(0).toLongLong() > 0)
            return QStringLiteral("ve sloupci %1 tabulky %2 je text delší než %3 znaků (záznamů: %4)")
                .arg(column.name, target.name, size.captured(1))
                .arg(rows->value(0).toLongLong());
    }
    return {};
}

// The file's table made anew with the program's statement, its rows kept: the program's columns
// that the file's holds are copied (a computed column is never read, nor its statement run),
// with the counter of new IDs. What the file held on the table that is the program's, its
// indexes and triggers, is made again.
bool RebuildTable(jet::Database& db, const SchemaShape& own, const SchemaShape& file, const SchemaTable& table)
{
    const SchemaTable& target = *own.tables.constFind(table.name.toLower());
    QStringList columns;
    QStringList read;   // by a collation the engine has, whatever the file's statement names
    for (const SchemaColumn& column : target.columns)
        if (table.columns.contains(column.name.toLower())) {
            columns << jet::sql::quoteIdentifier(column.name);
            read << QStringLiteral("%1 COLLATE BINARY AS %1").arg(columns.last());
        }
    const QString name = jet::sql::quoteIdentifier(table.name);
    const QString list = columns.join(u',');
    qlonglong sequence = 0;
    if (auto held = db.queryNative(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table.name}); held && held->next())
        sequence = held->value(0).toLongLong();
    db.clearError();
    if (!db.executeNative(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %2 FROM main.%3").arg(kHeldRows, read.join(u','), name))
        || !db.executeNative(QStringLiteral("DROP TABLE main.%1").arg(name)) || !db.executeNative(target.sql))
        return false;
    if (!db.executeNative(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM temp.%3").arg(name, list, kHeldRows))) {
        const jet::Error refused = db.lastError();
        const QString tooLong = TooLongTexts(db, target);
        db.setError(tooLong.isEmpty() ? refused : jet::Error{jet::err::FieldTooSmall, tooLong});
        return false;
    }
    if (!db.executeNative(QStringLiteral("DROP TABLE temp.%1").arg(kHeldRows)))
        return false;
    if (sequence > 0
        && !db.executeNative(QStringLiteral("INSERT OR REPLACE INTO sqlite_sequence (rowid, name, seq) SELECT (SELECT rowid "
                                            "FROM sqlite_sequence WHERE name = ?1), ?1, max(?2, coalesce((SELECT seq FROM "
                                            "sqlite_sequence WHERE name = ?1), 0))"),
                             {target.name, sequence}))
        return false;
    for (const SchemaIndex& index : file.indexes)
        if (jet::sameName(index.table, table.name) && !index.sql.isEmpty() && IsProgramIndex(own, index)
            && !db.executeNative(index.sql))
            return false;
    for (const SchemaStatement& statement : file.statements)
        if (IsTrigger(statement) && jet::sameName(statement.table, table.name) && Holds(own, statement)
            && !db.executeNative(statement.sql))
            return false;
    return true;
}

// Drops the indexes the program does not make and rebuilds the tables whose statements are not
// the program's.
bool PutTablesRight(jet::Database& db, const SchemaShape& own, const SchemaShape& file, int* count)
{
    for (const SchemaIndex& index : ForeignIndexes(own, file)) {
        if (!DropIndex(db, index.name))
            return false;
        ++*count;
    }
    for (const SchemaStatement& view : ForeignViews(own, file)) {
        if (!db.executeNative(QStringLiteral("DROP VIEW IF EXISTS main.%1").arg(jet::sql::quoteIdentifier(view.name))))
            return false;
        ++*count;
    }
    for (const QString& table : TablesToRebuild(own, file)) {
        if (!RebuildTable(db, own, file, *file.tables.constFind(table)))
            return false;
        ++*count;
    }
    for (const SchemaTable& table : ForeignTables(own, file)) {
        if (!db.executeNative(QStringLiteral("DROP TABLE main.%1").arg(jet::sql::quoteIdentifier(table.name))))
            return false;
        ++*count;
    }
    return true;
}

bool MakeStatements(jet::Database& db, const QStringList& statements, int* count)
{
    for (const QString& sql : statements) {
        if (!db.executeNative(sql))
            return false;
        ++*count;
    }
    return true;
}

} // namespace

std::optional<SchemaRepairs> RepairsNeeded(jet::Database& db, int revision, jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    if (!shapes)
        return std::nullopt;
    const auto& [own, file] = *shapes;
    SchemaRepairs repairs;
    repairs.missing = int(MissingStatements(own, file).size());
    repairs.foreignTriggers = int(ForeignTriggers(own, file).size());
    repairs.tables = int(TablesToRebuild(own, file).size() + ForeignIndexes(own, file).size() + ForeignTables(own, file).size()
                         + ForeignViews(own, file).size());
    repairs.relations = int(CatalogueChanges(own.relations, file.relations, file).size());
    repairs.queries = int(CatalogueChanges(own.queries, file.queries, file).size());
    return repairs;
}

std::optional<int> RepairFromProgramSchema(jet::Database& db, int revision, jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    if (!shapes)
        return std::nullopt;
    const SchemaShape& own = shapes->first;
    const SchemaShape& file = shapes->second;
    int count = 0;
    const bool done = InOneTransaction(
        db,
        [&] {
            if (!DropForeignTriggers(db, own, file, &count) || !PutTablesRight(db, own, file, &count)
                || !PutRight(db, own, CatalogueChanges(own.relations, file.relations, file), &count)
                || !PutRight(db, own, CatalogueChanges(own.queries, file.queries, file), &count))
                return false;
            // The relations made their triggers and indexes: what is still missing is read anew.
            const std::optional<SchemaShape> now = ReadShape(db, nullptr);
            return now && MakeStatements(db, MissingStatements(own, *now), &count);
        },
        error);
    return done ? std::optional<int>(count) : std::nullopt;
}

std::optional<ForeignTriggersFound> ForeignTriggers(jet::Database& db, int revision, jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    if (!shapes)
        return std::nullopt;
    const auto& [own, file] = *shapes;
    ForeignTriggersFound found;
    for (const SchemaStatement& trigger : ForeignTriggers(own, file))
        found.triggers << QStringLiteral("cizí ") + StatementName(trigger);
    found.tables = ForeignDefinitions(own, file);
    found.shape = ForeignShape(own, file);
    TellChanges(RelationsOfUpgrade(own, file, revision), kRelationTexts, found.relations);
    return found;
}

std::optional<int> DropForeignTriggers(jet::Database& db, int revision, jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    if (!shapes)
        return std::nullopt;
    const auto& [own, file] = *shapes;
    int count = 0;
    const bool done = InOneTransaction(
        db,
        [&] {
            return DropForeignTriggers(db, own, file, &count) && PutTablesRight(db, own, file, &count)
                && PutRight(db, own, RelationsOfUpgrade(own, file, revision), &count);
        },
        error);
    return done ? std::optional<int>(count) : std::nullopt;
}

std::optional<QStringList> MissingTables(jet::Database& db, int revision, const QStringList& addedAtOpening,
                                         jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    if (!shapes)
        return std::nullopt;
    return LackedTables(shapes->first, shapes->second, addedAtOpening);
}

std::optional<QStringList> SchemaDifferences(jet::Database& db, int revision, const QStringList& addedAtOpening,
                                             jet::Error* error)
{
    const auto shapes = ReadShapes(db, revision, error);
    return shapes ? std::optional<QStringList>(Compare(shapes->first, shapes->second, addedAtOpening)) : std::nullopt;
}

} // namespace kvrdata
