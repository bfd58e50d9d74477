/*
 * Keeps the picture of a data file's tables, links, relations and saved queries in memory and
 * carries out changes to them. What SQLite cannot express is kept in metadata tables of the file.
 * Lookups read the file when needed, and a local table's columns only when that table is first
 * asked for. Changes run through inTransaction(), which alters the file and the memory together
 * and reads the file again after a failure. Changes that SQLite's ALTER TABLE cannot make go
 * through rebuild(), which makes the table anew and restores its indexes, counter and relation
 * triggers.
 */
#include "platform/core/jet/Schema.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/LinkHandler.h"
#include "platform/core/jet/sql/Translator.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>
#include <sqlite3.h>
#include <utility>

namespace jet {

namespace {

// The order of the columns matters: saveTableMeta() and saveRelationMeta() insert into some of
// these tables without naming the columns. IF NOT EXISTS lets ensureMetaTables() complete a set of
// which only a part is there.
const char* const metaTables[] = {
    "CREATE TABLE IF NOT EXISTS MSysKvrColumns(tbl TEXT NOT NULL, name TEXT NOT NULL, ordinal INTEGER,"
    " type INTEGER, size INTEGER, attributes INTEGER, defaultValue TEXT, required INTEGER,"
    " allowZeroLength INTEGER)",
    "CREATE TABLE IF NOT EXISTS MSysKvrIndexes(tbl TEXT NOT NULL, name TEXT NOT NULL, sqliteName TEXT,"
    " fields TEXT, isPrimary INTEGER, isUnique INTEGER, ignoreNulls INTEGER, isRequired INTEGER)",
    "CREATE TABLE IF NOT EXISTS MSysKvrProperties(tbl TEXT NOT NULL, col TEXT NOT NULL, name TEXT NOT NULL,"
    " type INTEGER, value)",
    "CREATE TABLE IF NOT EXISTS MSysKvrRelations(name TEXT NOT NULL, tbl TEXT, foreignTbl TEXT, fields TEXT,"
    " attributes INTEGER)",
    "CREATE TABLE IF NOT EXISTS MSysKvrQueries(name TEXT NOT NULL, sql TEXT)",
    "CREATE TABLE IF NOT EXISTS MSysKvrLinks(name TEXT NOT NULL, connect TEXT, sourceTable TEXT)",
};

// Must list the same tables as metaTables. loadTables() takes the metadata as present only when it
// finds all of these names in the file.
const char* const metaTableNames[] = {"MSysKvrColumns", "MSysKvrIndexes", "MSysKvrProperties",
                                      "MSysKvrRelations", "MSysKvrQueries", "MSysKvrLinks"};

// Scratch name of a table being rebuilt. loadTables() passes over a table of this name, so it does
// not show up as one of the user's.
const QString rebuildName = QStringLiteral("kvr_rebuild");

QString ident(const QString& name)
{
    return sql::quoteIdentifier(name);
}

// The form of a name used as key in tableIndex_, unread_ and the sourceOf maps. Inserting or
// looking up with any other spelling would miss the entry.
QString lower(const QString& name) { return name.toLower(); }

bool isTextType(DataType t) { return t == DataType::Text || t == DataType::Memo; }

// One field a line, a descending one with a minus in front: A ascending and B descending become
// "A", a line feed and "-B". decodeIndexFields() reads it back.
QString encodeIndexFields(const QList<IndexField>& fields)
{
    QStringList parts;
    for (const auto& f : fields)
        parts << (f.descending ? u'-' + f.name : f.name);
    return parts.join(u'\n');
}

QList<IndexField> decodeIndexFields(const QString& text)
{
    QList<IndexField> fields;
    for (const QString& part : text.split(u'\n', Qt::SkipEmptyParts))
        fields.append(part.startsWith(u'-') ? IndexField{part.mid(1), true} : IndexField{part, false});
    return fields;
}

// One pair a line, the primary column before the tab and the foreign one after it, such as ID,
// tab, CustomerID.
QString encodeRelationFields(const QList<RelationField>& fields)
{
    QStringList parts;
    for (const auto& f : fields)
        parts << f.name + u'\t' + f.foreignName;
    return parts.join(u'\n');
}

QList<RelationField> decodeRelationFields(const QString& text)
{
    QList<RelationField> fields;
    for (const QString& part : text.split(u'\n', Qt::SkipEmptyParts))
        fields.append({part.section(u'\t', 0, 0), part.section(u'\t', 1)});
    return fields;
}

QString tableNotFound(const QString& name)
{
    return QStringLiteral("The Microsoft Jet database engine cannot find the input table or query '%1'.").arg(name);
}

QString itemNotFound() { return QStringLiteral("Item not found in this collection."); }

// A Jet constant default written as SQLite's literal; nullopt for an expression.
std::optional<QString> constantDefault(const QString& expression)
{
    const QString e = expression.trimmed();
    static const QStringList truth = {"TRUE", "YES", "ON"};
    static const QStringList falsity = {"FALSE", "NO", "OFF"};
    if (truth.contains(e.toUpper()))
        return QStringLiteral("-1");
    if (falsity.contains(e.toUpper()))
        return QStringLiteral("0");
    if (!e.compare(u"Null", Qt::CaseInsensitive))
        return QStringLiteral("NULL");
    bool isNumber = false;
    e.toDouble(&isNumber);
    if (isNumber)
        return e;
    // The outer quotes come off and doubled quotes inside become single ones before the text is
    // quoted for SQLite: "a""b" in double quotes is the value a"b. The size check keeps a lone
    // quote from counting as both ends.
    if (e.size() >= 2 && (e.front() == u'"' || e.front() == u'\'') && e.back() == e.front()) {
        const QString quote(e.front());
        return sql::quoteString(e.mid(1, e.size() - 2).replace(quote + quote, quote));
    }
    return std::nullopt;
}

} // namespace

Schema::Schema(Database& db) : db_(db) {}

// ---- loading -------------------------------------------------------------------------

bool Schema::load()
{
    // The version goes up even when the reading failed, because read() has emptied the old lists
    // by then and anything built from them is out of date.
    const bool ok = read();
    changed();
    return ok;
}

void Schema::loadLater()
{
    // Only sets the mark; the reading itself happens in ensureRead() at the next lookup.
    unreadAll_ = true;
}

bool Schema::read()
{
    // Cleared before anything is read, so that a lookup made during the reading returns from
    // ensureRead() at once instead of starting another one.
    unreadAll_ = false;
    tables_.clear();
    tableIndex_.clear();
    unread_.clear();
    relations_.clear();
    queries_.clear();
    // loadTables() comes first because it finds out whether the metadata tables exist, which the
    // other two ask before they query them. The first failure ends the reading.
    const bool ok = loadTables() && loadRelations() && loadQueries();
    readError_ = ok ? Error{} : db_.lastError();
    return ok;
}

// Reading is no part of the caller's statement; a failed reading is tried again at the next
// lookup. The version stays: the file's schema has not changed by being read.
void Schema::ensureRead() const
{
    if (!unreadAll_)
        return;
    // Lookups are const to their callers but fill the lists at first use.
    auto* self = const_cast<Schema*>(this);
    const Error before = db_.lastError();
    if (!self->read())
        self->unreadAll_ = true;
    db_.setError(before);
}

// The metadata tables come with the first change of the schema, so that a file that is only
// read (or refused as no data file) stays as it was.
bool Schema::ensureMetaTables()
{
    if (hasMeta_)
        return true;
    for (const char* sqlText : metaTables)
        if (!db_.executeNative(QString::fromLatin1(sqlText)))
            return false;
    // Set only when the whole set is there. If the surrounding transaction is rolled back, load()
    // works the flag out again from what the file then holds.
    hasMeta_ = true;
    return true;
}

bool Schema::loadTables()
{
    QStringList names;
    {
        // The underscore is a wildcard in LIKE, so it is escaped with the exclamation mark to mean
        // itself. This leaves out SQLite's own tables such as sqlite_sequence.
        auto q = db_.queryNative(QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"
            " AND name <> ?"),
            {rebuildName});
        if (!q)
            return false;
        QSet<QString> meta;
        while (q->next()) {
            const QString name = q->value(0).toString();
            // Names beginning with MSys are kept out of the table list and only gathered to see
            // whether the metadata is complete.
            if (!name.startsWith(QStringLiteral("MSys"), Qt::CaseInsensitive))
                names << name;
            else
                meta.insert(name);
        }
        // The loop also ends when a step fails, so the error is asked for afterwards; otherwise a
        // list cut short would pass for the whole.
        if (q->error())
            return db_.fail(q->error().number, q->error().description);
        hasMeta_ = std::all_of(std::begin(metaTableNames), std::end(metaTableNames),
                               [&](const char* name) { return meta.contains(QLatin1String(name)); });
    }
    // Only the names are taken now. The entry in unread_ makes findTable() read the columns,
    // indexes and properties at the first lookup, which keeps opening a file with many tables
    // quick.
    for (const QString& name : names) {
        tableIndex_.insert(lower(name), int(tables_.size()));
        unread_.insert(lower(name));
        TableInfo table;
        table.name = name;
        tables_.append(table);
    }
    if (!hasMeta_)
        return true;
    // Links are not put in unread_: their columns come from the source, through attachLink(),
    // during this loop.
    auto links = db_.queryNative(QStringLiteral("SELECT name, connect, sourceTable FROM MSysKvrLinks"));
    if (!links)
        return false;
    while (links->next()) {
        TableInfo link;
        link.name = links->value(0).toString();
        link.connect = links->value(1).toString();
        link.sourceTableName = links->value(2).toString();
        attachLink(link);   // a missing source leaves the link without columns
        tableIndex_.insert(lower(link.name), int(tables_.size()));
        tables_.append(link);
    }
    // A link that could not be attached has left an error behind, which is not a failure of the
    // loading.
    db_.clearError();
    return true;
}

void Schema::readTable(TableInfo& table)
{
    const Error before = db_.lastError();   // reading is no part of the caller's statement
    table = tableFromSqlite(table.name);
    // The metadata is laid over what SQLite reports. The chain stops at the first reading that
    // fails, and the table then keeps what has been found up to there.
    if (hasMeta_)
        readColumnMeta(table) && readIndexMeta(table) && readPropertyMeta(table);
    db_.setError(before);
}

// Describes a table from SQLite's own catalogue alone. That is the whole description for a file
// without metadata, and the base that the recorded columns and indexes refine otherwise.
TableInfo Schema::tableFromSqlite(const QString& name)
{
    TableInfo table;
    table.name = name;
    QString createSql;
    if (auto q = db_.queryNative(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name}); q && q->next())
        createSql = q->value(0).toString();
    const bool autoIncrementTable = createSql.contains(QStringLiteral("AUTOINCREMENT"), Qt::CaseInsensitive);
    auto info = db_.queryNative(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"), {name});
    while (info && info->next()) {
        ColumnInfo column;
        column.name = info->value(0).toString();
        const auto type = columnTypeFromDecl(info->value(1).toString());
        // A declared type that is not recognised is treated as Text of size 0, for which
        // columnSql() writes no length check.
        column.type = type ? type->type : DataType::Text;
        column.size = type ? type->size : 0;
        column.required = info->value(2).toInt() != 0;
        // pk is the column's place in the primary key counted from 1, and 0 for a column outside
        // it. Together with the declared type INTEGER it points to SQLite's row key.
        const bool rowKey = info->value(3).toInt() == 1 && !info->value(1).toString().compare(u"INTEGER", Qt::CaseInsensitive);
        column.attributes = isTextType(column.type) ? attr::VariableField : attr::FixedField;
        if ((type && type->autoIncrement) || (rowKey && autoIncrementTable))
            column.attributes = attr::FixedField | attr::AutoIncrField;
        column.ordinal = int(table.columns.size());
        table.columns.append(column);
    }
    auto list = db_.queryNative(QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?)"), {name});
    while (list && list->next()) {
        IndexInfo index;
        index.sqliteName = list->value(0).toString();
        index.unique = list->value(1).toInt() != 0;
        // SQLite gives the origin "pk" to an index it made for a PRIMARY KEY clause. An INTEGER
        // PRIMARY KEY is the row key itself and has no index in this list.
        index.primary = list->value(2).toString() == u"pk";
        index.name = index.primary ? QStringLiteral("PrimaryKey") : index.sqliteName;
        auto cols = db_.queryNative(QStringLiteral("SELECT name FROM pragma_index_info(?)"), {index.sqliteName});
        while (cols && cols->next())
            index.fields.append({cols->value(0).toString(), false});
        table.indexes.append(index);
    }
    return table;
}

bool Schema::readColumnMeta(TableInfo& table)
{
    auto q = db_.queryNative(QStringLiteral(
        "SELECT name, ordinal, type, size, attributes, defaultValue, required, allowZeroLength"
        " FROM MSysKvrColumns WHERE tbl = ? COLLATE NOCASE ORDER BY ordinal"), {table.name});
    if (!q)
        return false;
    while (q->next()) {
        // A recorded column that SQLite's table does not have is skipped, and a column without a
        // record keeps what SQLite told. The list stays in SQLite's order; only the ordinal is
        // taken from the record.
        ColumnInfo* column = table.column(q->value(0).toString());
        if (!column)
            continue;
        column->ordinal = q->value(1).toInt();
        column->type = DataType(q->value(2).toInt());
        column->size = q->value(3).toInt();
        column->attributes = q->value(4).toInt();
        column->defaultValue = q->value(5).toString();
        column->required = q->value(6).toInt() != 0;
        column->allowZeroLength = q->value(7).toInt() != 0;
    }
    return true;
}

bool Schema::readIndexMeta(TableInfo& table)
{
    auto q = db_.queryNative(QStringLiteral(
        "SELECT name, sqliteName, fields, isPrimary, isUnique, ignoreNulls, isRequired FROM MSysKvrIndexes"
        " WHERE tbl = ? COLLATE NOCASE ORDER BY rowid"), {table.name});
    if (!q)
        return false;
    // Lets the list be emptied at the first row only, so that a table with no recorded indexes
    // keeps those found in SQLite's catalogue.
    bool first = true;
    while (q->next()) {
        if (std::exchange(first, false))
            table.indexes.clear();   // the recorded indexes stand for those SQLite lists
        IndexInfo index;
        index.name = q->value(0).toString();
        index.sqliteName = q->value(1).toString();
        index.fields = decodeIndexFields(q->value(2).toString());
        index.primary = q->value(3).toInt() != 0;
        index.unique = q->value(4).toInt() != 0;
        index.ignoreNulls = q->value(5).toInt() != 0;
        index.required = q->value(6).toInt() != 0;
        table.indexes.append(index);
    }
    return true;
}

bool Schema::readPropertyMeta(TableInfo& table)
{
    auto q = db_.queryNative(
        QStringLiteral("SELECT col, name, type, value FROM MSysKvrProperties WHERE tbl = ? COLLATE NOCASE ORDER BY rowid"),
        {table.name});
    if (!q)
        return false;
    while (q->next()) {
        // The recorded type is used twice: it is kept with the property, and it tells
        // fromStorage() what the stored value is to become.
        PropertyInfo p{q->value(1).toString(), q->value(2).toInt(), fromStorage(q->value(3), DataType(q->value(2).toInt()))};
        const QString col = q->value(0).toString();
        // A row without a column name belongs to the table itself. A row that names a column the
        // table does not have is dropped.
        if (col.isEmpty())
            table.properties.append(p);
        else if (ColumnInfo* column = table.column(col))
            column->properties.append(p);
    }
    return true;
}

bool Schema::loadRelations()
{
    // Without the metadata tables there can be no recorded relations, and querying them would be
    // an error.
    if (!hasMeta_)
        return true;
    auto q = db_.queryNative(QStringLiteral("SELECT name, tbl, foreignTbl, fields, attributes FROM MSysKvrRelations ORDER BY rowid"));
    if (!q)
        return false;
    while (q->next())
        relations_.append({q->value(0).toString(), q->value(1).toString(), q->value(2).toString(),
                           decodeRelationFields(q->value(3).toString()), q->value(4).toInt()});
    return true;
}

bool Schema::loadQueries()
{
    if (!hasMeta_)
        return true;
    auto q = db_.queryNative(QStringLiteral("SELECT name, sql FROM MSysKvrQueries ORDER BY rowid"));
    if (!q)
        return false;
    while (q->next())
        queries_.append({q->value(0).toString(), q->value(1).toString()});
    return true;
}

// ---- lookups -------------------------------------------------------------------------

TableInfo* Schema::findTable(const QString& name)
{
    ensureRead();
    const QString key = lower(name);
    const auto it = tableIndex_.constFind(key);
    if (it == tableIndex_.constEnd())
        return nullptr;
    // The pointer leads into tables_ and holds only until that list changes or is read again. Code
    // that changes the schema therefore copies the name it needs and looks the table up again
    // inside its transaction.
    TableInfo* table = &tables_[*it];
    // The key is removed before the reading, so the details are read once, and a lookup of the
    // same table during that reading does not start it again.
    if (!unread_.isEmpty() && unread_.remove(key))
        readTable(*table);
    return table;
}

const TableInfo* Schema::table(const QString& name) const
{
    return const_cast<Schema*>(this)->findTable(name);
}

QStringList Schema::tableNames() const
{
    ensureRead();
    QStringList names;
    for (const auto& t : tables_)
        names << t.name;
    return names;
}

const QList<RelationInfo>& Schema::relations() const
{
    ensureRead();
    return relations_;
}

const QList<QueryInfo>& Schema::queries() const
{
    ensureRead();
    return queries_;
}

const RelationInfo* Schema::relation(const QString& name) const
{
    ensureRead();
    for (const auto& r : relations_)
        if (sameName(r.name, name))
            return &r;
    return nullptr;
}

const QueryInfo* Schema::query(const QString& name) const
{
    ensureRead();
    for (const auto& q : queries_)
        if (sameName(q.name, name))
            return &q;
    return nullptr;
}

sql::ObjectKind Schema::objectKind(const QString& name) const
{
    // Tables and links are asked before saved queries. nameInUse() keeps new tables and queries
    // from sharing a name, so normally at most one of them matches.
    if (const TableInfo* t = table(name))
        return t->isAttached() ? sql::ObjectKind::AttachedTable : sql::ObjectKind::Table;
    return query(name) ? sql::ObjectKind::Query : sql::ObjectKind::None;
}

QString Schema::queryText(const QString& name) const
{
    const QueryInfo* q = query(name);
    return q ? q->sql : QString();
}

std::optional<DataType> Schema::columnType(const QString& tableName, const QString& columnName) const
{
    const TableInfo* t = table(tableName);
    const ColumnInfo* c = t ? t->column(columnName) : nullptr;
    return c ? std::optional<DataType>(c->type) : std::nullopt;
}

QStringList Schema::columns(const QString& tableName) const
{
    QStringList names;
    if (const TableInfo* t = table(tableName))
        for (const auto& c : t->columns)
            names << c.name;
    return names;
}

std::optional<sql::AttachedSource> Schema::attachedSource(const QString& name) const
{
    const TableInfo* t = table(name);
    // Only a link to another data file has a file and source table to give. Local tables and links
    // served by a LinkHandler return nothing.
    if (!t || !t->isAttached() || LinkHandler::find(t->connect))
        return std::nullopt;
    return sql::AttachedSource{linkedFile(t->connect), t->sourceTableName};
}

QList<const RelationInfo*> Schema::relationsOf(const QString& tableName) const
{
    ensureRead();
    QList<const RelationInfo*> found;
    // Either side is enough, and a relation of a table with itself is listed once.
    for (const auto& r : relations_)
        if (sameName(r.table, tableName) || sameName(r.foreignTable, tableName))
            found.append(&r);
    return found;
}

bool Schema::nameInUse(const QString& name) const
{
    return table(name) || query(name);
}

QString Schema::linkedFile(const QString& connect)
{
    // Picks the DATABASE item out of a connect string. For ";DATABASE=C:\data\a.mdb" the first
    // item is empty and has no equals sign; in the second it stands at 8, so the path starts at 9
    // and becomes "C:/data/a.mdb". Later equals signs stay part of the path. Without such an item
    // the result is empty.
    for (const QString& item : connect.split(u';')) {
        const int eq = item.indexOf(u'=');
        if (eq > 0 && !item.left(eq).trimmed().compare(u"DATABASE", Qt::CaseInsensitive))
            return QString(item.mid(eq + 1)).replace(u'\\', u'/');
    }
    return {};
}

// ---- SQL of tables -------------------------------------------------------------------

QString Schema::sqliteDefault(const ColumnInfo& column)
{
    // The DEFAULT of a column as SQLite takes it. A leading equals sign is dropped, so "=Yes" and
    // "Yes" both give -1. Constants become plain literals and other expressions are translated. An
    // empty result means that the column gets no DEFAULT clause.
    QString expression = column.defaultValue.trimmed();
    if (expression.startsWith(u'='))
        expression = expression.mid(1).trimmed();
    if (expression.isEmpty())
        return {};
    if (auto constant = constantDefault(expression))
        return *constant;
    // The translator takes whole statements, so the expression is wrapped in a SELECT. The schema
    // given is empty because a default refers to no table.
    const sql::Translation t = sql::translate(QStringLiteral("SELECT ") + expression, Dialect::Dao, sql::EmptySchema());
    if (!t.ok() || !t.sql.startsWith(QStringLiteral("SELECT "), Qt::CaseInsensitive))
        return {};
    // The 7 characters of "SELECT " come off again. SQLite accepts an expression as default only
    // in parentheses, and addColumn() recognises such a default by the opening one.
    return u'(' + t.sql.mid(7).trimmed() + u')';
}

QString Schema::columnSql(const ColumnInfo& c) const
{
    const QString name = ident(c.name);
    QString text = name + u' ' + declOf(c.type, c.size, c.autoIncrement());
    // SQLite allows AUTOINCREMENT only on an INTEGER PRIMARY KEY, so a counter column is the
    // table's row key. It returns here without the clauses for other columns.
    if (c.autoIncrement())
        return text + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    if (c.required)
        text += QStringLiteral(" NOT NULL");
    if (isTextType(c.type))
        text += QStringLiteral(" COLLATE JETCZ");
    if (const QString d = sqliteDefault(c); !d.isEmpty())
        text += QStringLiteral(" DEFAULT ") + d;
    // SQLite does not enforce a declared text length, so a named CHECK does. Text of size 50 gets
    // length <= 50. NULL passes, since SQLite refuses a row only when the check is false.
    if (c.type == DataType::Text && c.size > 0)
        text += QStringLiteral(" CONSTRAINT %1 CHECK (length(%2) <= %3)")
                    .arg(ident(QStringLiteral("kvrlen:") + c.name), name).arg(c.size);
    if (isTextType(c.type) && !c.allowZeroLength)
        text += QStringLiteral(" CONSTRAINT %1 CHECK (%2 <> '')").arg(ident(QStringLiteral("kvrzls:") + c.name), name);
    return text;
}

// The name is given apart from the table so that copyInto() can create the new shape under the
// scratch name. reshape() also compares two of these texts to see whether SQLite's table would
// differ at all.
QString Schema::createTableSql(const TableInfo& table, const QString& sqliteName) const
{
    QStringList defs;
    for (const auto& c : table.columns)
        defs << columnSql(c);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(ident(sqliteName), defs.join(QStringLiteral(", ")));
}

QString Schema::indexSql(const TableInfo& table, const IndexInfo& index) const
{
    QStringList cols;
    for (const auto& f : index.fields)
        cols << ident(f.name) + (f.descending ? QStringLiteral(" DESC") : QString());
    // A primary key is made as a unique index and not as a clause of CREATE TABLE, so it can be
    // added and dropped without rebuilding the table. The exception is a key on a counter column,
    // which is the row key and has no index name.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(), ident(index.sqliteName),
             ident(table.name), cols.join(QStringLiteral(", ")));
}

bool Schema::createIndexes(const TableInfo& table)
{
    // An empty sqliteName marks the primary key on a counter column. SQLite's row key does that
    // work, so there is no index to make.
    for (const auto& index : table.indexes)
        if (!index.sqliteName.isEmpty() && !db_.executeNative(indexSql(table, index)))
            return false;
    return true;
}

// ---- metadata rows -------------------------------------------------------------------

bool Schema::deleteTableMeta(const QString& table)
{
    // Links are recorded under "name", the other tables under "tbl". Relations are left alone here
    // because saveTableMeta() calls this on each save; dropTable() removes them itself.
    for (const char* t : {"MSysKvrColumns", "MSysKvrIndexes", "MSysKvrProperties", "MSysKvrLinks"}) {
        const QString column = QString::fromLatin1(t) == u"MSysKvrLinks" ? QStringLiteral("name") : QStringLiteral("tbl");
        if (!db_.executeNative(QStringLiteral("DELETE FROM %1 WHERE %2 = ? COLLATE NOCASE").arg(QString::fromLatin1(t), column), {table}))
            return false;
    }
    return true;
}

bool Schema::saveTableMeta(const TableInfo& t)
{
    // The old rows are deleted and the whole table is written again, so one method serves changes
    // of columns, indexes and properties alike. It has to run inside a transaction, or a failure
    // half way would leave the table without part of its record.
    if (!deleteTableMeta(t.name))
        return false;
    // For a link only the way to its source is recorded. Its columns and indexes are fetched from
    // there at each loading.
    if (t.isAttached())
        return db_.executeNative(QStringLiteral("INSERT INTO MSysKvrLinks(name, connect, sourceTable) VALUES (?, ?, ?)"),
                                 {t.name, t.connect, t.sourceTableName});
    const QString propertySql = QStringLiteral("INSERT INTO MSysKvrProperties(tbl, col, name, type, value) VALUES (?, ?, ?, ?, ?)");
    for (const auto& p : t.properties)
        if (!db_.executeNative(propertySql, {t.name, QString(""), p.name, p.type, p.value}))
            return false;
    for (const auto& c : t.columns) {
        // The values follow the order of the columns in metaTables. A column added there has to be
        // added here at the same place.
        if (!db_.executeNative(QStringLiteral("INSERT INTO MSysKvrColumns VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                               {t.name, c.name, c.ordinal, int(c.type), c.size, c.attributes, c.defaultValue,
                                int(c.required), int(c.allowZeroLength)}))
            return false;
        for (const auto& p : c.properties)
            if (!db_.executeNative(propertySql, {t.name, c.name, p.name, p.type, p.value}))
                return false;
    }
    for (const auto& i : t.indexes)
        if (!db_.executeNative(QStringLiteral("INSERT INTO MSysKvrIndexes VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                               {t.name, i.name, i.sqliteName, encodeIndexFields(i.fields), int(i.primary),
                                int(i.unique), int(i.ignoreNulls), int(i.required)}))
            return false;
    return true;
}

bool Schema::saveRelationMeta(const RelationInfo& r)
{
    return db_.executeNative(QStringLiteral("INSERT INTO MSysKvrRelations VALUES (?, ?, ?, ?, ?)"),
                             {r.name, r.table, r.foreignTable, encodeRelationFields(r.fields), r.attributes});
}

// ---- transactions --------------------------------------------------------------------

bool Schema::inTransaction(const std::function<bool()>& work)
{
    // Frames a schema change: work() alters the file and the memory, and its false undoes both.
    // Calls nest, as when run() creates a table together with its relations and createTable()
    // opens a transaction of its own. When none can be begun, work() does not run.
    if (!db_.beginTrans())
        return false;
    // The metadata tables are made inside the transaction, so a change that fails takes them away
    // again. The version goes up only after the commit.
    if (ensureMetaTables() && work() && db_.commitTrans())
        return changed();
    // Kept aside because the rollback and the reading run statements of their own, while the
    // caller needs the error that stopped the work.
    const Error failure = db_.lastError();
    db_.rollbackTrans();
    load();   // memory follows the file again
    db_.setError(failure);
    return false;
}

bool Schema::changed()
{
    ++version_;
    return true;
}

// ---- tables --------------------------------------------------------------------------

bool Schema::run(const DdlCommand& cmd)
{
    using K = DdlCommand::Kind;
    const QString& t = cmd.table.name;
    switch (cmd.kind) {
    case K::CreateTable:
        // The table and its relations stand or fall together: a relation that is refused takes the
        // new table back with it.
        return inTransaction([&] {
            if (!createTable(cmd.table))
                return false;
            for (const auto& r : cmd.relations)
                if (!createRelation(r))
                    return false;
            return true;
        });
    case K::DropTable: return dropTable(t);
    // With no index in the command, value(0) gives an empty IndexInfo, which createIndex()
    // refuses.
    case K::CreateIndex: return createIndex(t, cmd.table.indexes.value(0));
    case K::DropIndex: return dropIndex(t, cmd.name);
    case K::AddColumns:
        // One transaction around the loop, so that either all the columns are added or none.
        return inTransaction([&] {
            for (const auto& c : cmd.table.columns)
                if (!addColumn(t, c))
                    return false;
            return true;
        });
    case K::DropColumn: return dropColumn(t, cmd.name);
    case K::AlterColumn: {
        const TableInfo* existing = table(t);
        const ColumnInfo* old = existing ? existing->column(cmd.name) : nullptr;
        ColumnInfo changedColumn = cmd.table.columns.value(0);
        // When the column is not found, the command goes on unchanged and alterColumn() reports
        // the error.
        if (old) {   // ALTER COLUMN gives a new type; the other attributes stay
            changedColumn.defaultValue = changedColumn.defaultValue.isEmpty() ? old->defaultValue : changedColumn.defaultValue;
            changedColumn.allowZeroLength = old->allowZeroLength;
            changedColumn.properties = old->properties;
        }
        return alterColumn(t, cmd.name, changedColumn);
    }
    case K::AddConstraint:
        return inTransaction([&] {
            for (const auto& i : cmd.table.indexes)
                if (!createIndex(t, i))
                    return false;
            for (const auto& r : cmd.relations)
                if (!createRelation(r))
                    return false;
            return true;
        });
    case K::DropConstraint:
        // The command gives only a name, which may be that of an index or of a relation. The
        // table's indexes are tried first, and any other name is taken for a relation.
        if (const TableInfo* existing = table(t); existing && existing->index(cmd.name))
            return dropIndex(t, cmd.name);
        return dropRelation(cmd.name);
    }
    return false;
}

bool Schema::checkNewTable(const TableInfo& table)
{
    // Names beginning with MSys are refused because loadTables() hides them: such a table would be
    // gone from the list at the next loading.
    if (table.name.trimmed().isEmpty() || table.name.startsWith(QStringLiteral("MSys"), Qt::CaseInsensitive))
        return db_.fail(err::InvalidArgument, QStringLiteral("Invalid argument."));
    if (nameInUse(table.name))
        return db_.fail(err::ObjectExists, QStringLiteral("Table '%1' already exists.").arg(table.name));
    // A link may come without columns, since linkTable() makes this check before attachLink()
    // fetches them.
    if (table.columns.isEmpty() && !table.isAttached())
        return db_.fail(err::InvalidOperation, QStringLiteral("Table '%1' has no fields.").arg(table.name));
    int counters = 0;
    // A counter becomes the table's INTEGER PRIMARY KEY, and SQLite allows one primary key in a
    // table.
    for (const auto& c : table.columns)
        counters += c.autoIncrement() ? 1 : 0;
    if (counters > 1)
        return db_.fail(err::InvalidFieldType, QStringLiteral("A table can have only one AutoNumber field."));
    return true;
}

bool Schema::createTable(TableInfo table)
{
    if (!checkNewTable(table))
        return false;
    // The description is a copy of the caller's and is completed here: ordinals count from 0 in
    // the order given, and the indexes get their SQLite names.
    for (int i = 0; i < table.columns.size(); ++i)
        table.columns[i].ordinal = i;
    for (auto& index : table.indexes) {
        // A primary key on just the counter column is already served by the row key and gets no
        // SQLite name. Any other index is named after its table too, such as
        // "kvrix:Orders:ByDate", because index names in SQLite are shared by the whole file.
        const bool rowKey = index.primary && index.fields.size() == 1 && table.column(index.fields.first().name)
            && table.column(index.fields.first().name)->autoIncrement();
        index.sqliteName = rowKey ? QString() : QStringLiteral("kvrix:%1:%2").arg(table.name, index.name);
        // The columns of a primary key become required, except a counter, whose value SQLite
        // supplies. This has to be settled before createTableSql() writes the NOT NULL clauses.
        if (index.primary)
            for (const auto& f : index.fields)
                if (ColumnInfo* c = table.column(f.name))
                    c->required = c->required || !c->autoIncrement();
    }
    return inTransaction([&] {
        if (!db_.executeNative(createTableSql(table, table.name)) || !createIndexes(table) || !saveTableMeta(table))
            return false;
        // size() before the append is the position the new table is about to take.
        tableIndex_.insert(lower(table.name), int(tables_.size()));
        tables_.append(table);
        return true;
    });
}

bool Schema::dropTable(const QString& name)
{
    const TableInfo* t = table(name);
    if (!t)
        return db_.fail(err::TableNotFound, tableNotFound(name));
    // Copied because the entry that t points to is removed below.
    const QString realName = t->name;
    const bool attached = t->isAttached();
    return inTransaction([&] {
        for (const RelationInfo* r : relationsOf(realName))
            if (!dropRelation(r->name))
                return false;
        if (!attached && !db_.executeNative(QStringLiteral("DROP TABLE %1").arg(ident(realName))))
            return false;
        // A link has no table of its own in the file. One of its name may stand in the
        // connection's temp schema; it is dropped if present, and the result does not decide the
        // outcome.
        if (attached)
            db_.executeNative(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(ident(realName)));
        if (!deleteTableMeta(realName))
            return false;
        tables_.removeAt(tableIndex_.value(lower(realName)));
        // Removing an entry moves the later ones down by one, so all the positions are worked out
        // again.
        tableIndex_.clear();
        for (int i = 0; i < tables_.size(); ++i)
            tableIndex_.insert(lower(tables_.at(i).name), i);
        return true;
    });
}

// The rebuilt table takes the old one's name. Nothing refers to the scratch name and references
// to the old name stay valid, so SQLite need not read the whole schema again to mend them (the
// legacy rename leaves the rest of the schema as it is).
bool Schema::renameRebuilt(const QString& name)
{
    if (!db_.executeNative(QStringLiteral("PRAGMA legacy_alter_table = ON")))
        return false;
    const bool renamed = db_.executeNative(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(ident(rebuildName), ident(name)));
    // Read before the setting is switched back, as that statement may replace the error. Switching
    // back happens after a failed rename too, since the setting outlives this call.
    const Error error = db_.lastError();
    db_.executeNative(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    if (!renamed)
        db_.setError(error);
    return renamed;
}

bool Schema::isEmpty(const QString& name)
{
    // EXISTS stops at the first row, so this is quick on a large table. A failed query counts as
    // not empty, which leads the callers to the ways that keep the rows.
    auto q = db_.queryNative(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(ident(name)));
    const bool empty = q && q->next() && q->value(0).toInt() == 0;
    db_.clearError();
    return empty;
}

// An empty table is simply made anew (as most are in a new data file): no copy, no rename.
bool Schema::remake(const TableInfo& target, const QString& name)
{
    return db_.executeNative(QStringLiteral("DROP TABLE %1").arg(ident(name)))
        && db_.executeNative(createTableSql(target, name));
}

// The rows go into the new shape under another name, which then takes the table's name.
bool Schema::copyInto(const TableInfo& target, const QString& name, const QStringList& into, const QStringList& from)
{
    // The two lists are matched by position: after renaming Name to Title, Title in the first
    // takes its data from Name in the second. The old table is dropped only when the rows are in
    // the new one.
    return db_.executeNative(createTableSql(target, rebuildName))
        && db_.executeNative(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                 .arg(ident(rebuildName), into.join(u','), from.join(u','), ident(name)))
        && db_.executeNative(QStringLiteral("DROP TABLE %1").arg(ident(name))) && renameRebuilt(name);
}

// Gives a table the shape of target and runs inside the caller's transaction. sourceOf maps the
// lower-case name of a new column to the old column whose data it takes. A column without an
// entry, such as one just added, is left out of the copy and gets its default.
bool Schema::rebuild(const TableInfo& target, const QHash<QString, QString>& sourceOf)
{
    const TableInfo* current = table(target.name);
    if (!current)
        return db_.fail(err::TableNotFound, tableNotFound(target.name));
    const QString name = current->name;
    QStringList into;
    QStringList from;
    for (const auto& c : target.columns)
        if (sourceOf.contains(lower(c.name))) {
            into << ident(c.name);
            from << ident(sourceOf.value(lower(c.name)));
        }
    // Dropping a table also removes its row in sqlite_sequence, so the last number given out is
    // read first. Without it, numbers of deleted rows could be given out again.
    qint64 sequence = 0;
    if (auto q = db_.queryNative(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {name}); q && q->next())
        sequence = q->value(0).toLongLong();
    // sqlite_sequence exists only once the file has had an AUTOINCREMENT table, so a failure of
    // this query is no error.
    db_.clearError();
    // The triggers of the table's relations go first, on both sides, because those on the related
    // table name this one. Dropping the table takes its indexes along, so they are made again.
    if (!triggersOfTable(name, false) || !(isEmpty(name) ? remake(target, name) : copyInto(target, name, into, from))
        || !createIndexes(target))
        return false;
    const bool counter = std::any_of(target.columns.begin(), target.columns.end(),
                                     [](const ColumnInfo& c) { return c.autoIncrement(); });
    // A table remade empty may have no row in sqlite_sequence, so one with 0 is put in first.
    // max() then keeps the higher number: with 10 given out before and 7 the highest row copied,
    // the result is 10 and the next row gets 11.
    if (counter && sequence > 0
        && !(db_.executeNative(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) SELECT ?, 0 WHERE NOT EXISTS"
                                              " (SELECT 1 FROM sqlite_sequence WHERE name = ?)"), {name, name})
             && db_.executeNative(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                                  {sequence, name})))
        return false;
    *findTable(name) = target;
    // The table keeps its own spelling of the name. The ordinals are counted anew, closing the gap
    // of a dropped column, before saveTableMeta() records them.
    findTable(name)->name = name;
    for (int i = 0; i < findTable(name)->columns.size(); ++i)
        findTable(name)->columns[i].ordinal = i;
    // The triggers come last, when the table has its final name and columns again.
    return saveTableMeta(*findTable(name)) && triggersOfTable(name, true);
}

bool Schema::addColumn(const QString& tableName, ColumnInfo column)
{
    const TableInfo* t = table(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    if (t->column(column.name))
        return db_.fail(err::FieldExists, QStringLiteral("Field '%1' already exists in table '%2'.").arg(column.name, t->name));
    TableInfo target = *t;
    column.ordinal = int(target.columns.size());
    target.columns.append(column);
    // Also decides how the column is added. On a table with rows, SQLite's ADD COLUMN takes no
    // primary key, no default in parentheses and no NOT NULL without a default; those cases are
    // rebuilt.
    const QString d = sqliteDefault(column);
    // ALTER TABLE ... ADD COLUMN makes SQLite read the whole schema again; an empty table is
    // quicker made anew.
    const bool inPlace = !column.autoIncrement() && !d.startsWith(u'(') && (!column.required || !d.isEmpty())
        && !isEmpty(t->name);
    return inTransaction([&] {
        if (!inPlace) {
            // Holds only the columns that were there before, so the new one gets its default in
            // the copied rows.
            QHash<QString, QString> sourceOf;
            for (const auto& c : t->columns)
                sourceOf.insert(lower(c.name), c.name);
            return rebuild(target, sourceOf);
        }
        if (!db_.executeNative(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(ident(t->name), columnSql(column))))
            return false;
        *findTable(tableName) = target;
        return saveTableMeta(target);
    });
}

bool Schema::dropColumn(const QString& tableName, const QString& columnName)
{
    const TableInfo* t = table(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    if (!t->column(columnName))
        return db_.fail(err::FieldNotFound, itemNotFound());
    // A column used by a relation on either side cannot go, since the relation's triggers name it.
    // This is checked before anything is changed.
    for (const RelationInfo* r : relationsOf(t->name))
        for (const auto& f : r->fields)
            if ((sameName(r->table, t->name) && sameName(f.name, columnName))
                || (sameName(r->foreignTable, t->name) && sameName(f.foreignName, columnName)))
                return db_.fail(err::FieldInIndex,
                                QStringLiteral("Cannot delete field '%1': it is part of relationship '%2'.").arg(columnName, r->name));
    TableInfo target = *t;
    target.columns.removeIf([&](const ColumnInfo& c) { return sameName(c.name, columnName); });
    // An index on the column goes with it.
    target.indexes.removeIf([&](const IndexInfo& i) {
        // One matching field is enough: an index on A and B goes when either of them is dropped.
        return std::any_of(i.fields.begin(), i.fields.end(), [&](const IndexField& f) { return sameName(f.name, columnName); });
    });
    QHash<QString, QString> sourceOf;
    for (const auto& c : target.columns)
        sourceOf.insert(lower(c.name), c.name);
    return inTransaction([&] { return rebuild(target, sourceOf); });
}

bool Schema::alterColumn(const QString& tableName, const QString& columnName, const ColumnInfo& changedColumn)
{
    const TableInfo* t = table(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    const ColumnInfo* old = t->column(columnName);
    if (!old)
        return db_.fail(err::FieldNotFound, itemNotFound());
    // The first test lets a column keep its name or change only its case without being taken for a
    // second column.
    if (!sameName(columnName, changedColumn.name) && t->column(changedColumn.name))
        return db_.fail(err::FieldExists, QStringLiteral("Field '%1' already exists.").arg(changedColumn.name));
    TableInfo target = *t;
    QHash<QString, QString> sourceOf;
    for (auto& c : target.columns) {
        if (sameName(c.name, columnName)) {
            // The new description replaces the whole column, but its place in the table stays.
            const int ordinal = c.ordinal;
            c = changedColumn;
            c.ordinal = ordinal;
            // Filed under the new name and pointing to the old: renaming Name to Title gives
            // "title" the source Name, so the data moves along.
            sourceOf.insert(lower(c.name), old->name);
        } else {
            sourceOf.insert(lower(c.name), c.name);
        }
    }
    // Indexes follow a renamed column, as rebuild() creates them from these field names.
    for (auto& i : target.indexes)
        for (auto& f : i.fields)
            if (sameName(f.name, columnName))
                f.name = changedColumn.name;
    return reshape(*t, target, sourceOf);
}

bool Schema::alterColumns(const QString& tableName, const QList<ColumnInfo>& changed)
{
    const TableInfo* t = table(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    TableInfo target = *t;
    QHash<QString, QString> sourceOf;
    // This way of changing columns renames none, so each column is its own source.
    for (const auto& c : target.columns)
        sourceOf.insert(lower(c.name), c.name);
    for (const ColumnInfo& c : changed) {
        // Only the copy is changed in this loop, so an unknown column ends the call with the table
        // as it was. Name and ordinal are put back after the assignment because the caller's
        // description may differ in them.
        ColumnInfo* column = target.column(c.name);
        if (!column)
            return db_.fail(err::FieldNotFound, itemNotFound());
        const QString name = column->name;
        const int ordinal = column->ordinal;
        *column = c;
        column->name = name;
        column->ordinal = ordinal;
    }
    return reshape(*t, target, sourceOf);
}

// A change SQLite's table does not show (a property, a setting made again) is only recorded;
// any other rebuilds the table once.
bool Schema::reshape(const TableInfo& current, const TableInfo& target, const QHash<QString, QString>& sourceOf)
{
    // Both texts are written with the same table name, so they differ only when a column does. A
    // new property leaves them equal; a new size of a Text column changes its CHECK and leads to a
    // rebuild.
    if (createTableSql(target, current.name) == createTableSql(current, current.name)) {
        const QString name = current.name;
        return inTransaction([&] {
            *findTable(name) = target;
            return saveTableMeta(target);
        });
    }
    return inTransaction([&] { return rebuild(target, sourceOf); });
}

// ---- indexes -------------------------------------------------------------------------

bool Schema::createIndex(const QString& tableName, IndexInfo index)
{
    TableInfo* t = findTable(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    if (t->index(index.name))
        return db_.fail(err::IndexExists, QStringLiteral("Index '%1' already exists.").arg(index.name));
    if (index.fields.isEmpty())
        return db_.fail(err::InvalidOperation, QStringLiteral("Index '%1' has no fields.").arg(index.name));
    for (const auto& f : index.fields)
        if (!t->column(f.name))
            return db_.fail(err::FieldNotFound,
                            QStringLiteral("Field '%1' of index '%2' not found in table '%3'.").arg(f.name, index.name, t->name));
    if (index.primary)
        for (const auto& i : t->indexes)
            if (i.primary)
                return db_.fail(err::IndexExists, QStringLiteral("Primary key already exists."));
    // A primary key is unique and required whatever the caller has set.
    if (index.primary)
        index.unique = index.required = true;
    const ColumnInfo* only = index.fields.size() == 1 ? t->column(index.fields.first().name) : nullptr;
    // The same rule as in createTable(): a primary key on the counter column alone is the row key
    // and gets no index of its own.
    index.sqliteName = index.primary && only && only->autoIncrement()
        ? QString()
        : QStringLiteral("kvrix:%1:%2").arg(t->name, index.name);
    const QString realName = t->name;
    return inTransaction([&] {
        TableInfo* target = findTable(realName);
        // SQLite comes first: when existing rows break a unique index, the statement fails and the
        // list has not been touched.
        if (!index.sqliteName.isEmpty() && !db_.executeNative(indexSql(*target, index)))
            return false;
        target->indexes.append(index);
        return saveTableMeta(*target);
    });
}

bool Schema::dropIndex(const QString& tableName, const QString& indexName)
{
    TableInfo* t = findTable(tableName);
    if (!t || t->isAttached())
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    const IndexInfo* index = t->index(indexName);
    if (!index)
        return db_.fail(err::IndexNotFound, QStringLiteral("Index '%1' not found on table '%2'.").arg(indexName, t->name));
    // Copied because the index pointer leads into the list that is changed below.
    const QString sqliteName = index->sqliteName;
    const QString realName = t->name;
    return inTransaction([&] {
        // A primary key without an SQLite name has no index to drop; only its record goes.
        if (!sqliteName.isEmpty() && !db_.executeNative(QStringLiteral("DROP INDEX %1").arg(ident(sqliteName))))
            return false;
        TableInfo* target = findTable(realName);
        target->indexes.removeIf([&](const IndexInfo& i) { return sameName(i.name, indexName); });
        return saveTableMeta(*target);
    });
}

// ---- properties ----------------------------------------------------------------------

bool Schema::appendProperty(const QString& tableName, const QString& columnName, const PropertyInfo& property)
{
    TableInfo* t = findTable(tableName);
    if (!t)
        return db_.fail(err::TableNotFound, tableNotFound(tableName));
    // An empty column name means the table's own properties, here and in the two methods below.
    ColumnInfo* c = columnName.isEmpty() ? nullptr : t->column(columnName);
    if (!columnName.isEmpty() && !c)
        return db_.fail(err::FieldNotFound, itemNotFound());
    QList<PropertyInfo>& list = c ? c->properties : t->properties;
    for (const auto& p : list)
        if (sameName(p.name, property.name))
            return db_.fail(err::PropertyExists,
                            QStringLiteral("Can't append. An object with that name already exists in the collection."));
    // The memory changes first because saveTableMeta() writes the table from it. If the writing
    // fails, inTransaction() reads the file again and the property is gone from the list.
    list.append(property);
    const QString realName = t->name;
    return inTransaction([&] { return saveTableMeta(*findTable(realName)); });
}

bool Schema::setPropertyValue(const QString& tableName, const QString& columnName, const QString& name, const QVariant& value)
{
    TableInfo* t = findTable(tableName);
    ColumnInfo* c = t && !columnName.isEmpty() ? t->column(columnName) : nullptr;
    if (!t || (!columnName.isEmpty() && !c))
        return db_.fail(err::FieldNotFound, itemNotFound());
    QList<PropertyInfo>& list = c ? c->properties : t->properties;
    for (auto& p : list)
        if (sameName(p.name, name)) {
            // Only the value changes. The recorded type stays, and the value is converted by it
            // when the file is next read.
            p.value = value;
            const QString realName = t->name;
            return inTransaction([&] { return saveTableMeta(*findTable(realName)); });
        }
    return db_.fail(err::PropertyNotFound, QStringLiteral("Property not found."));
}

bool Schema::deleteProperty(const QString& tableName, const QString& columnName, const QString& name)
{
    TableInfo* t = findTable(tableName);
    ColumnInfo* c = t && !columnName.isEmpty() ? t->column(columnName) : nullptr;
    if (!t || (!columnName.isEmpty() && !c))
        return db_.fail(err::FieldNotFound, itemNotFound());
    QList<PropertyInfo>& list = c ? c->properties : t->properties;
    // removeIf() returns how many entries it removed, so 0 means that there was no such property
    // and nothing has to be saved.
    if (!list.removeIf([&](const PropertyInfo& p) { return sameName(p.name, name); }))
        return db_.fail(err::PropertyNotFound, QStringLiteral("Property not found."));
    const QString realName = t->name;
    return inTransaction([&] { return saveTableMeta(*findTable(realName)); });
}

// ---- relations -----------------------------------------------------------------------

bool Schema::createRelation(RelationInfo r)
{
    const TableInfo* primary = table(r.table);
    const TableInfo* foreign = table(r.foreignTable);
    if (!primary || !foreign)
        return db_.fail(err::TableNotFound, tableNotFound(primary ? r.foreignTable : r.table));
    // The relation takes over the tables' own spelling, whatever case the caller used.
    r.table = primary->name;
    r.foreignTable = foreign->name;
    // A relation without a name is called after its tables: Customers and Orders give
    // CustomersOrders.
    if (r.name.isEmpty())
        r.name = r.table + r.foreignTable;
    if (relation(r.name))
        return db_.fail(err::ObjectNameExists, QStringLiteral("Relationship '%1' already exists.").arg(r.name));
    if (r.fields.isEmpty())
        return db_.fail(err::InvalidOperation, QStringLiteral("Relationship '%1' has no fields.").arg(r.name));
    for (auto& f : r.fields) {
        if (f.name.isEmpty()) {   // REFERENCES t without columns: the primary key of t
            // If the table has no primary key, the name stays empty and the check below refuses
            // the relation.
            for (const auto& i : primary->indexes)
                if (i.primary && !i.fields.isEmpty())
                    f.name = i.fields.first().name;
        }
        if (!primary->column(f.name) || !foreign->column(f.foreignName))
            return db_.fail(err::FieldNotFound, itemNotFound());
    }
    return inTransaction([&] {
        relations_.append(r);
        // The record is written before the triggers, all in one transaction, so a relation is not
        // left recorded without its enforcement.
        return saveRelationMeta(r) && createRelationTriggers(r);
    });
}

namespace {

QString relationIndexName(const RelationInfo& r)
{
    return QStringLiteral("kvrrel:%1:idx").arg(r.name);
}

// An index of the table's own whose first columns are the relation's foreign columns.
bool leadsAnIndex(const TableInfo& foreign, const RelationInfo& r)
{
    for (const IndexInfo& index : foreign.indexes) {
        // Passes over a key that has no SQLite index and an index with fewer columns than the
        // relation.
        if (index.sqliteName.isEmpty() || index.fields.size() < r.fields.size())
            continue;
        bool leads = true;
        // The columns must come in the same order from the start. For a relation on CustomerID an
        // index on CustomerID and Date serves, while one on Date and CustomerID does not.
        for (qsizetype i = 0; leads && i < r.fields.size(); ++i)
            leads = sameName(index.fields[i].name, r.fields[i].foreignName);
        if (leads)
            return true;
    }
    return false;
}

} // namespace

bool Schema::dropRelation(const QString& name)
{
    const RelationInfo* r = relation(name);
    if (!r)
        return db_.fail(err::FieldNotFound, itemNotFound());
    // Copied because the entry itself is removed from relations_ while its name is still needed.
    const RelationInfo copy = *r;
    return inTransaction([&] {
        // The index goes with the relation only: a rebuilt table keeps or regains it with its triggers.
        if (!dropRelationTriggers(copy)
            || !db_.executeNative(QStringLiteral("DROP INDEX IF EXISTS %1").arg(ident(relationIndexName(copy))))
            || !db_.executeNative(QStringLiteral("DELETE FROM MSysKvrRelations WHERE name = ? COLLATE NOCASE"), {copy.name}))
            return false;
        relations_.removeIf([&](const RelationInfo& x) { return sameName(x.name, copy.name); });
        return true;
    });
}

bool Schema::dropRelationTriggers(const RelationInfo& r)
{
    // The kinds must be those that relationTriggers() creates. IF EXISTS is needed because a
    // relation that is not enforced has no triggers.
    for (const char* kind : {"ins", "upd", "del", "key"})
        if (!db_.executeNative(QStringLiteral("DROP TRIGGER IF EXISTS %1")
                                   .arg(ident(QStringLiteral("kvrrel:%1:%2").arg(r.name, QString::fromLatin1(kind))))))
            return false;
    return true;
}

// Jet keeps an index on the foreign side of every relationship; without it each delete or key
// change on the primary side scans the whole foreign table, and so does every load of a
// collection by its parent.
bool Schema::createRelationIndex(const RelationInfo& r)
{
    // An index of the table's own that begins with these columns does the same work, so no second
    // one is made.
    if (const TableInfo* foreign = table(r.foreignTable); foreign && leadsAnIndex(*foreign, r))
        return true;
    QStringList columns;
    for (const auto& f : r.fields)
        columns << ident(f.foreignName);
    // When only the primary table has been rebuilt, the index on the foreign table is still there,
    // hence IF NOT EXISTS.
    return db_.executeNative(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                                 .arg(ident(relationIndexName(r)), ident(r.foreignTable), columns.join(u',')));
}

bool Schema::createRelationTriggers(const RelationInfo& r)
{
    // Comes before the triggers and for relations that are not enforced too, as relationTriggers()
    // returns no statements for those.
    if (!createRelationIndex(r))
        return false;
    for (const QString& s : relationTriggers(r))
        if (!db_.executeNative(s))
            return false;
    return true;
}

// Builds the four triggers that enforce a relation. "ins" and "upd" watch the foreign table and
// refuse a row without its primary row; "del" and "key" watch the primary table and either refuse
// the change or pass it on to the foreign rows.
QStringList Schema::relationTriggers(const RelationInfo& r)
{
    if (!r.enforced())
        return {};
    const QString P = ident(r.table);
    const QString F = ident(r.foreignTable);
    QStringList newNotNull, newMatch, oldMatchF, keyChanged, fCols, pCols, cascadeSet;
    for (const auto& f : r.fields) {
        const QString p = ident(f.name);
        const QString fk = ident(f.foreignName);
        // These conditions are joined with AND, so a foreign row with NULL in any of its key
        // columns is not checked.
        newNotNull << QStringLiteral("NEW.%1 IS NOT NULL").arg(fk);
        newMatch << QStringLiteral("%1.%2 = NEW.%3").arg(P, p, fk);
        oldMatchF << QStringLiteral("%1.%2 = OLD.%3").arg(F, fk, p);
        // UPDATE OF also fires when a column is set to the value it had, so old and new are
        // compared. IS NOT compares NULL as a value, where <> would give NULL.
        keyChanged << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(p);
        fCols << fk;
        pCols << p;
        cascadeSet << QStringLiteral("%1 = NEW.%2").arg(fk, p);
    }
    const auto trigger = [&](const char* kind) { return ident(QStringLiteral("kvrrel:%1:%2").arg(r.name, QString::fromLatin1(kind))); };
    // ABORT undoes the statement that fired the trigger. The message carries the relation and the
    // table on the other side, such as "kvrrel-add:CustomersOrders:Customers", so the refusal can
    // be told from other errors.
    const QString addRefused = QStringLiteral("SELECT RAISE(ABORT, %1);").arg(sql::quoteString(QStringLiteral("kvrrel-add:") + r.name + u':' + r.table));
    const QString delRefused = QStringLiteral("SELECT RAISE(ABORT, %1);").arg(sql::quoteString(QStringLiteral("kvrrel-del:") + r.name + u':' + r.foreignTable));
    const QString missing = QStringLiteral("%1 AND NOT EXISTS (SELECT 1 FROM %2 WHERE %3)")
                                .arg(newNotNull.join(QStringLiteral(" AND ")), P, newMatch.join(QStringLiteral(" AND ")));
    const QString related = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(F, oldMatchF.join(QStringLiteral(" AND ")));
    const QString oldWhere = oldMatchF.join(QStringLiteral(" AND "));
    QStringList statements = {
        QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 BEGIN %4 END").arg(trigger("ins"), F, missing, addRefused),
        QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 END")
            .arg(trigger("upd"), fCols.join(u','), F, missing, addRefused),
    };
    // With cascading, the foreign rows are deleted after the primary row. Without it, the delete
    // is refused beforehand, but only when related rows exist.
    if (r.attributes & attr::RelationDeleteCascade)
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN DELETE FROM %3 WHERE %4; END")
                          .arg(trigger("del"), P, F, oldWhere);
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 WHEN %3 BEGIN %4 END").arg(trigger("del"), P, related, delRefused);
    // The cascade has to run after the update. Changing the foreign rows from 5 to 7 fires their
    // "upd" trigger, which must already find 7 in the primary table.
    if (r.attributes & attr::RelationUpdateCascade)
        statements << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN UPDATE %5 SET %6 WHERE %7; END")
                          .arg(trigger("key"), pCols.join(u','), P, keyChanged.join(QStringLiteral(" OR ")), F,
                               cascadeSet.join(u','), oldWhere);
    else
        statements << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN (%4) AND %5 BEGIN %6 END")
                          .arg(trigger("key"), pCols.join(u','), P, keyChanged.join(QStringLiteral(" OR ")), related, delRefused);
    return statements;
}

bool Schema::triggersOfTable(const QString& tableName, bool create)
{
    // Covers relations in which the table is on either side. rebuild() calls this with false
    // before it replaces the table and with true afterwards.
    for (const RelationInfo* r : relationsOf(tableName))
        if (!(create ? createRelationTriggers(*r) : dropRelationTriggers(*r)))
            return false;
    return true;
}

// ---- saved queries -------------------------------------------------------------------

bool Schema::createQuery(const QueryInfo& q)
{
    if (q.name.trimmed().isEmpty())
        return db_.fail(err::InvalidArgument, QStringLiteral("Invalid argument."));
    if (nameInUse(q.name))
        return db_.fail(err::ObjectNameExists, QStringLiteral("Object '%1' already exists.").arg(q.name));
    // Translated only to see whether the text is valid against this schema. The Jet text itself is
    // stored.
    const sql::Translation t = sql::translate(q.sql, Dialect::Dao, *this);
    if (!t.ok())
        return db_.fail(t.error.number, t.error.description);
    return inTransaction([&] {
        // If the INSERT fails, inTransaction() reads the lists again and the entry is gone.
        queries_.append(q);
        return db_.executeNative(QStringLiteral("INSERT INTO MSysKvrQueries(name, sql) VALUES (?, ?)"), {q.name, q.sql});
    });
}

bool Schema::setQuerySql(const QString& name, const QString& sqlText)
{
    if (!query(name))
        return db_.fail(err::FieldNotFound, itemNotFound());
    // A text that does not translate is refused here, before the stored one is touched.
    const sql::Translation t = sql::translate(sqlText, Dialect::Dao, *this);
    if (!t.ok())
        return db_.fail(t.error.number, t.error.description);
    return inTransaction([&] {
        for (auto& q : queries_)
            if (sameName(q.name, name))
                q.sql = sqlText;
        return db_.executeNative(QStringLiteral("UPDATE MSysKvrQueries SET sql = ? WHERE name = ? COLLATE NOCASE"), {sqlText, name});
    });
}

bool Schema::dropQuery(const QString& name)
{
    if (!query(name))
        return db_.fail(err::FieldNotFound, itemNotFound());
    return inTransaction([&] {
        queries_.removeIf([&](const QueryInfo& q) { return sameName(q.name, name); });
        return db_.executeNative(QStringLiteral("DELETE FROM MSysKvrQueries WHERE name = ? COLLATE NOCASE"), {name});
    });
}

// ---- attached tables -----------------------------------------------------------------

bool Schema::attachLink(TableInfo& link)
{
    // A handler that knows the connect string takes the whole job. Otherwise the link must name an
    // existing data file.
    if (LinkHandler* handler = LinkHandler::find(link.connect)) {
        Error error;
        return handler->attach(db_, link, &error) || db_.fail(error.number, error.description);
    }
    const QString file = linkedFile(link.connect);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return db_.fail(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(file));
    std::shared_ptr<Database> source = Database::open(file);
    if (!source)
        return db_.fail(err::NotADatabase, QStringLiteral("Unrecognized database format '%1'.").arg(file));
    const TableInfo* sourceTable = source->schema().table(link.sourceTableName);
    if (!sourceTable)
        return db_.fail(err::TableNotFound, tableNotFound(link.sourceTableName));
    // The link shows the columns and indexes its source has at this moment; refreshLink() or a new
    // loading fetches them again.
    link.columns = sourceTable->columns;
    link.indexes = sourceTable->indexes;
    // The indexes live in the source file, so here they have no SQLite name that could be created
    // or dropped.
    for (auto& i : link.indexes)
        i.sqliteName.clear();
    return true;
}

bool Schema::linkTable(const QString& name, const QString& connect, const QString& sourceTable)
{
    TableInfo link;
    link.name = name;
    link.connect = connect;
    // Without a source name the table is taken to be called the same in the other file.
    link.sourceTableName = sourceTable.isEmpty() ? name : sourceTable;
    // The name is checked first, so a name in use is refused before the source is opened.
    if (!checkNewTable(link) || !attachLink(link))
        return false;
    return inTransaction([&] {
        tableIndex_.insert(lower(link.name), int(tables_.size()));
        tables_.append(link);
        return saveTableMeta(link);
    });
}

bool Schema::refreshLink(const QString& name, const QString& connect, const QString& sourceTable)
{
    TableInfo* t = findTable(name);
    if (!t || !t->isAttached())
        return db_.fail(err::InvalidOperation, QStringLiteral("'%1' is not an attached table.").arg(name));
    // Works on a copy, so that a source that cannot be attached leaves the present link as it was.
    // An empty connect or source name keeps the old one.
    TableInfo link = *t;
    if (!connect.isEmpty())
        link.connect = connect;
    if (!sourceTable.isEmpty())
        link.sourceTableName = sourceTable;
    if (!attachLink(link))
        return false;
    return inTransaction([&] {
        // The link stays under its present name, whatever attaching has done to the copy, as
        // tableIndex_ and the recorded row go by it.
        const QString realName = findTable(name)->name;
        *findTable(name) = link;
        findTable(name)->name = realName;
        return saveTableMeta(*findTable(name));
    });
}

} // namespace jet
