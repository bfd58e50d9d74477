/*
 * Presents a DBF file to SQLite as a virtual table. attach finds and opens the file, registers the
 * module and creates the table in the TEMP schema, upon which SQLite calls connectTable to declare
 * the columns. A scan runs through filter, which loads the rows into the cursor, and then column,
 * rowid and nextRow, which work from that copy. Writes go through update, which opens the file
 * anew for each changed row. The code page is one setting shared by all links.
 */
#include "KVRdata/access/DbfLinkHandler.h"

#include "platform/core/dbf/DbfAttachedTable.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/stringitems/modStringItems.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <mutex>
#include <vector>

namespace kvrdata {

namespace {

constexpr const char* kModuleName = "kvrdbf";

// One value for the whole process, read at each openTable. A change therefore shows at the next
// scan or write of a table already attached.
std::optional<codepage::CodePage>& currentCodePage()
{
    static std::optional<codepage::CodePage> page;
    return page;
}

std::unique_ptr<dbf::DbfAttachedTable> openTable(const QString& path, bool writable, jet::Error* error)
{
    return dbf::DbfAttachedTable::open(path, currentCodePage(), writable, error);
}

QString quoted(const QString& name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// ---- the virtual table -----------------------------------------------------------------

struct DbfVTab {
    // Has to stay the first member: SQLite holds a pointer to base, and the callbacks cast it back
    // to the whole DbfVTab. The same goes for DbfCursor.
    sqlite3_vtab base{};
    QString path;
    QList<dbf::AttachedField> fields;
};

struct DbfCursor {
    sqlite3_vtab_cursor base{};
    std::vector<QVariantList> rows;
    std::vector<qint64> rowIds;
    size_t at = 0;
};

int setVTabError(sqlite3_vtab* vtab, const jet::Error& error)
{
    // SQLite releases zErrMsg with sqlite3_free, so the text must come from sqlite3_mprintf, and
    // an earlier message is freed before it is replaced.
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", error.description.toUtf8().constData());
    return SQLITE_ERROR;
}

int connectTable(sqlite3* db, void*, int argc, const char* const* argv, sqlite3_vtab** out, char** errMsg)
{
    // SQLite fills argv[0] to argv[2] with the module, database and table names; the first
    // argument written in the parentheses is argv[3].
    if (argc < 4) {
        *errMsg = sqlite3_mprintf("kvrdbf: file name missing");
        return SQLITE_ERROR;
    }
    QString path = QString::fromUtf8(argv[3]);
    // The argument arrives as it was written in the SQL, quotes included: 'C:/a''b.dbf' is turned
    // back into C:/a'b.dbf.
    if (path.size() >= 2 && path.startsWith(u'\'') && path.endsWith(u'\''))
        path = path.mid(1, path.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    jet::Error error;
    const auto table = openTable(path, false, &error);
    if (!table) {
        *errMsg = sqlite3_mprintf("%s", error.description.toUtf8().constData());
        return SQLITE_ERROR;
    }
    // Held by the unique_ptr until the declaration has succeeded, so the error return below frees
    // it. After release SQLite owns it and gives it back through disconnectTable.
    auto vtab = std::make_unique<DbfVTab>();
    vtab->path = path;
    vtab->fields = table->fields();
    QStringList columns;
    for (const auto& f : vtab->fields)
        columns << quoted(f.name) + u' ' + jet::declOf(f.type, f.type == jet::DataType::Text ? f.size : 0);
    const QByteArray ddl = ("CREATE TABLE x(" + columns.join(u", ") + u')').toUtf8();
    const int rc = sqlite3_declare_vtab(db, ddl.constData());
    if (rc != SQLITE_OK)
        return rc;
    *out = &vtab.release()->base;
    return SQLITE_OK;
}

int disconnectTable(sqlite3_vtab* vtab)
{
    delete reinterpret_cast<DbfVTab*>(vtab);
    return SQLITE_OK;
}

int bestIndex(sqlite3_vtab*, sqlite3_index_info* info)
{
    // No constraint is taken over, so each query is a full scan and SQLite tests the WHERE
    // conditions itself.
    info->estimatedCost = 1000;
    return SQLITE_OK;
}

int openCursor(sqlite3_vtab*, sqlite3_vtab_cursor** out)
{
    *out = &(new DbfCursor)->base;
    return SQLITE_OK;
}

int closeCursor(sqlite3_vtab_cursor* cursor)
{
    delete reinterpret_cast<DbfCursor*>(cursor);
    return SQLITE_OK;
}

// Reads the live rows of the file afresh at each scan.
int filter(sqlite3_vtab_cursor* cursor, int, const char*, int, sqlite3_value**)
{
    auto* c = reinterpret_cast<DbfCursor*>(cursor);
    auto* vtab = reinterpret_cast<DbfVTab*>(cursor->pVtab);
    // SQLite may call filter repeatedly on one cursor, as for the inner table of a join, so the
    // rows of the previous scan must go first.
    c->rows.clear();
    c->rowIds.clear();
    c->at = 0;
    jet::Error error;
    const auto table = openTable(vtab->path, false, &error);
    if (!table)
        return setVTabError(cursor->pVtab, error);
    // The rows are copied out and the file is closed on return. Changes made while the cursor is
    // still being stepped do not shift the rows it delivers.
    QVariantList values;
    qint64 rowId = 0;
    while (table->next(values, &rowId)) {
        c->rows.push_back(values);
        c->rowIds.push_back(rowId);
    }
    // The loop also stops when a read fails; only error() tells that from the end of the file.
    if (table->error())
        return setVTabError(cursor->pVtab, table->error());
    return SQLITE_OK;
}

int nextRow(sqlite3_vtab_cursor* cursor)
{
    ++reinterpret_cast<DbfCursor*>(cursor)->at;
    return SQLITE_OK;
}

int atEnd(sqlite3_vtab_cursor* cursor)
{
    auto* c = reinterpret_cast<DbfCursor*>(cursor);
    return c->at >= c->rows.size();
}

void resultStored(sqlite3_context* ctx, const QVariant& stored)
{
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        sqlite3_result_int64(ctx, stored.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(ctx, stored.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because bytes is gone at
        // the end of this block. The text below is handled alike.
        sqlite3_result_blob(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QString: {
        const QByteArray text = stored.toString().toUtf8();
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        // Null values land here, and so does a value of a type not listed above.
        sqlite3_result_null(ctx);
    }
}

int column(sqlite3_vtab_cursor* cursor, sqlite3_context* ctx, int col)
{
    auto* c = reinterpret_cast<DbfCursor*>(cursor);
    const auto* vtab = reinterpret_cast<DbfVTab*>(cursor->pVtab);
    const QVariantList& row = c->rows.at(c->at);
    // A row shorter than the declared columns yields NULL for the rest instead of an index out of
    // range.
    if (col < 0 || col >= row.size() || col >= vtab->fields.size()) {
        sqlite3_result_null(ctx);
        return SQLITE_OK;
    }
    jet::Error error;
    resultStored(ctx, jet::toStorage(row.at(col), vtab->fields.at(col).type, 0, &error));
    return SQLITE_OK;
}

int rowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* out)
{
    auto* c = reinterpret_cast<DbfCursor*>(cursor);
    *out = c->rowIds.at(c->at);
    return SQLITE_OK;
}

QVariantList rowValues(const DbfVTab& vtab, int argc, sqlite3_value** argv)
{
    // In an xUpdate call argv[0] and argv[1] carry the old and new rowid and the columns start at
    // argv[2]. With three fields argc is 5, and argv[2] to argv[4] become values 0 to 2.
    QVariantList values;
    for (int i = 2; i < argc && i - 2 < vtab.fields.size(); ++i)
        values << jet::fromStorage(jet::valueRaw(argv[i]), vtab.fields.at(i - 2).type);
    return values;
}

// INSERT appends a row, UPDATE rewrites it in place, DELETE marks it deleted.
int update(sqlite3_vtab* base, int argc, sqlite3_value** argv, sqlite3_int64* newRowId)
{
    auto* vtab = reinterpret_cast<DbfVTab*>(base);
    jet::Error error;
    const auto table = openTable(vtab->path, true, &error);
    if (!table)
        return setVTabError(base, error);
    bool ok = false;
    // SQLite's convention tells the operations apart: a single argument is a DELETE of that rowid,
    // a NULL in argv[0] is an INSERT, anything else an UPDATE. Rowids count from 0, so a row
    // appended to a file of 5 records gets 5.
    if (argc == 1) {
        ok = table->remove(sqlite3_value_int64(argv[0]));
    } else if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        ok = table->append(rowValues(*vtab, argc, argv));
        *newRowId = table->table().recordCount() - 1;
    } else {
        ok = table->update(sqlite3_value_int64(argv[0]), rowValues(*vtab, argc, argv));
    }
    return ok ? SQLITE_OK : setVTabError(base, table->error());
}

const sqlite3_module& dbfModule()
{
    // SQLite keeps the pointer to the module rather than a copy, so the structure has to outlive
    // the connections it is registered with.
    static const sqlite3_module module = [] {
        sqlite3_module m{};
        m.iVersion = 1;
        m.xCreate = connectTable;
        m.xConnect = connectTable;
        m.xBestIndex = bestIndex;
        m.xDisconnect = disconnectTable;
        // Dropping the table frees just the DbfVTab, as disconnecting does; the DBF file stays.
        m.xDestroy = disconnectTable;
        m.xOpen = openCursor;
        m.xClose = closeCursor;
        m.xFilter = filter;
        m.xNext = nextRow;
        m.xEof = atEnd;
        m.xColumn = column;
        m.xRowid = rowid;
        m.xUpdate = update;
        return m;
    }();
    return module;
}

} // namespace

void DbfLinkHandler::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { jet::LinkHandler::registerHandler(std::make_shared<DbfLinkHandler>()); });
}

void DbfLinkHandler::setTextCodePage(const std::optional<codepage::CodePage>& page)
{
    currentCodePage() = page;
}

std::optional<codepage::CodePage> DbfLinkHandler::textCodePage()
{
    return currentCodePage();
}

QString DbfLinkHandler::filePath(const QString& connect, const QString& sourceTableName)
{
    // DATABASE=C:\data with the source table KOD.DBF gives C:/data/KOD.DBF. Without a folder the
    // source table name is used as it stands.
    QString folder = GetStringItem(connect, QStringLiteral("DATABASE"), QString()).toString();
    folder.replace(u'\\', u'/');
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    const QString path = folder + sourceTableName;
    return QFileInfo::exists(path) ? path : dbf::DbfTable::findFile(path);
}

bool DbfLinkHandler::handles(const QString& connect) const
{
    return connect.startsWith(u"dBase", Qt::CaseInsensitive) || connect.startsWith(u"FoxPro", Qt::CaseInsensitive);
}

bool DbfLinkHandler::attach(jet::Database& db, jet::TableInfo& link, jet::Error* error)
{
    const QString path = filePath(link.connect, link.sourceTableName);
    if (path.isEmpty()) {
        *error = {jet::err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(link.sourceTableName)};
        return false;
    }
    // Opened before the old link is dropped, so a file that cannot be read leaves an existing
    // table of that name in place. The columns below come from this object too.
    const auto table = openTable(path, false, error);
    if (!table)
        return false;
    // Modules belong to a single connection, so the registration is made on the handle of the
    // database being attached to.
    sqlite3_create_module_v2(db.handle(), kModuleName, &dbfModule(), nullptr, nullptr);
    const QString name = QStringLiteral("temp.") + quoted(link.name);
    if (!db.executeNative(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name))
        || !db.executeNative(QStringLiteral("CREATE VIRTUAL TABLE %1 USING %2(%3)")
                                 .arg(name, QString::fromLatin1(kModuleName), jet::textLiteral(path)))) {
        *error = db.lastError();
        return false;
    }
    // Rebuilt in file order with the size rule of connectTable, so the link describes the same
    // columns that SQLite was told about.
    link.columns.clear();
    int ordinal = 0;
    for (const auto& f : table->fields()) {
        jet::ColumnInfo c;
        c.name = f.name;
        c.type = f.type;
        c.size = f.type == jet::DataType::Text ? f.size : 0;
        c.ordinal = ordinal++;
        link.columns.append(c);
    }
    return true;
}

} // namespace kvrdata
