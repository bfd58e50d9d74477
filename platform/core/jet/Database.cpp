#include "platform/core/jet/Database.h"

#include "platform/core/jet/DdlParser.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/FileHeader.h"
#include "platform/core/jet/LengthChecks.h"
#include "platform/core/jet/QueryDef.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/ReadHold.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/StatementCache.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/sql/JetFunctions.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/jet/sql/StatementShape.h"
#include "platform/core/jet/sql/Translator.h"
#include "platform/core/prompt/HeldBoxes.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <variant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace jet {

namespace {

// Longer than a clerk's save or a monthly run usually holds the file at another workstation.
std::atomic<int> lockWaitMs{30000};

QMutex registryMutex;
QHash<QString, std::weak_ptr<Database>>& registry()
{
    static QHash<QString, std::weak_ptr<Database>> files;
    return files;
}

QString registryKey(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

Error fileError(int number, const QString& fileName)
{
    switch (number) {
    case err::FileExists: return {number, QStringLiteral("Database '%1' already exists.").arg(fileName)};
    case err::FileNotFound: return {number, messages::notFound(fileName)};
    case err::PathNotFound: return {number, QStringLiteral("'%1' is not a valid path.").arg(fileName)};
    default: return {number, messages::notADataFile(fileName)};
    }
}

void report(Error* out, const Error& error)
{
    if (out)
        *out = error;
}

// SQLite counts every allocation of its own under a lock of the whole process unless told not
// to before its first use; nothing here reads those counts. Too late (the library in use
// already) it stays as it is.
void configureLibrary()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(configured);
}

// A wait of the handle for another workstation's lock, and the work it refuses.
struct LockWait {
    QElapsedTimer since;
    bool noticed = false;
    int refusals = 0;
};

// Set by the window's thread, read by whichever thread waits.
QMutex noticeMutex;
std::function<void()>& waitNotice()
{
    static std::function<void()> notice;
    return notice;
}

void tellWait()
{
    std::function<void()> notice;
    {
        QMutexLocker lock(&noticeMutex);
        notice = waitNotice();
    }
    if (notice)
        notice();
}

// SQLite's own steps (short at first, then every 100 ms), up to the lock wait counted from the
// wait's start. The notice comes once the wait has lasted a moment; work refused is not waited for.
int waitForLock(void* data, int count)
{
    constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr qint64 noticeAfterMs = 200;
    auto* wait = static_cast<LockWait*>(data);
    if (wait->refusals > 0)
        return 0;
    if (count == 0) {
        wait->since.start();
        wait->noticed = false;
    }
    const qint64 limit = lockWaitMs;
    const qint64 waited = wait->since.elapsed();
    if (waited >= limit)
        return 0;
    if (!wait->noticed && waited >= std::min(noticeAfterMs, limit / 4)) {
        wait->noticed = true;
        tellWait();
    }
    const qint64 step = count < int(std::size(delays)) ? delays[count] : 100;
    sqlite3_sleep(int(std::min(step, limit - waited)));
    return 1;
}

// While work is refused, a statement that gets past the lock stops at its first step.
int refuseStatement(void* data)
{
    return static_cast<LockWait*>(data)->refusals > 0 ? 1 : 0;
}

} // namespace

static void dropKeptJournal(sqlite3* db);
static void settleHandle(sqlite3* db, bool own);

struct Database::Private {
    QString fileName;
    sqlite3* db = nullptr;
    bool own = false;       // the file is one of the engine's own
    bool settled = false;   // the settings that read the whole schema are made
    std::shared_ptr<StatementCache> cache = std::make_shared<StatementCache>();
    std::unique_ptr<Schema> schema;
    std::unique_ptr<TableDefs> tableDefs;
    std::unique_ptr<Relations> relations;
    std::unique_ptr<QueryDefs> queryDefs;
    QHash<QString, QString> attached;   // schema alias -> file
    Error lastError;
    int depth = 0;
    bool outerBegun = false;   // the outermost level is a transaction begun by this object
    QList<quint64> schemaAtLevel;   // the schema version when each open level began
    quint64 generation = 0;
    std::array<qint64, 3> seen{-1, -1, -1};   // total changes, data_version, schema version
    sqlite3_stmt* dataVersion = nullptr;   // prepared once per handle
    ReadHold hold;
    LockWait lockWait;
    QString readOnlyReason;   // why the file can only be read; empty when it can be written
    QString damage;           // the damaged value read from it; empty while none was

    // Other stations' locks are waited for by the engine's own steps (see waitForLock).
    void watchLocks()
    {
        sqlite3_busy_handler(db, waitForLock, &lockWait);
        sqlite3_progress_handler(db, lockWait.refusals > 0 ? 1 : 0, lockWait.refusals > 0 ? refuseStatement : nullptr,
                                 &lockWait);
    }

    // Before the handle is closed: what this object keeps prepared on it goes.
    void dropHandleState()
    {
        hold.release(db);
        sqlite3_finalize(dataVersion);
        dataVersion = nullptr;
    }

    // The page cache and the journal mode are set on the first statement that reads the
    // schema: setting them reads it at once, and a statement that names no table needs none.
    void settle()
    {
        if (!settled && db)
            settled = (settleHandle(db, own), true);
    }

    // A handle that never wrote kept no journal of its own, but one left by a killed writer
    // still goes with it.
    void closeHandle()
    {
        if (own && !settled && QFileInfo::exists(fileName + QStringLiteral("-journal")))
            settle();
        if (settled)
            dropKeptJournal(db);
        settled = false;
    }

    ~Private()
    {
        if (depth > 0)
            prompt::HeldBoxes::Release();
        dropHandleState();
        cache->clear();
        closeHandle();
        sqlite3_close_v2(db);
    }
};

// ---- opening -------------------------------------------------------------------------

Database::Database(std::unique_ptr<Private> p) : d(std::move(p)) {}

Database::~Database() = default;

// Whether a file begins as a data file does. SQLite takes an empty or very short file for an empty
// database and would write into it: such a file is no data file.
static bool looksLikeDataFile(const QString& fileName)
{
    static const QByteArray magic("SQLite format 3", 16); // with its closing zero
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true; // let the engine report why it cannot be read
    return file.read(magic.size()) == magic;
}

// The header mark of the engine's own files.
constexpr qint64 applicationId = FileHeader::ownApplicationId;

// A rollback journal, as a file on a shared folder needs (a journal left by a killed writer still
// rolls its transaction back). Its file stays between writes, cut to nothing at each commit: no
// old page image of a changed password or a deleted person stays in it, and an empty journal is
// not even opened by the next read. Deleted rows are overwritten in the file itself too.
constexpr const char* ownJournalMode = "PRAGMA journal_mode=TRUNCATE";
constexpr const char* ownDeleting = "PRAGMA secure_delete=ON";

// Reads the header mark: the first read of the file, which refuses a file that is no database.
static int readApplicationId(sqlite3* db, qint64* id)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        *id = sqlite3_column_int64(stmt, 0);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

static bool isOwnFile(sqlite3* db)
{
    qint64 id = 0;
    return readApplicationId(db, &id) == SQLITE_OK && id == applicationId;
}

// A monthly run writes tens of thousands of rows in one transaction: with SQLite's default 2 MB
// page cache it spills pages to the file before the commit. The engine's own files keep their
// journal between writes; any other file is left in the journal mode it has.
static void settleHandle(sqlite3* db, bool own)
{
    sqlite3_exec(db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    if (own)
        sqlite3_exec(db, ownJournalMode, nullptr, nullptr, nullptr);
}

// The kept (empty) journal goes with the last user of the file: SQLite deletes it only when no
// other connection is writing, and no other tool or copy of the folder finds it beside the file.
static void dropKeptJournal(sqlite3* db)
{
    if (db && isOwnFile(db))
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
}

static Error openHandle(const QString& fileName, bool create, sqlite3** out, bool* own = nullptr, bool readOnly = false)
{
    configureLibrary();
    if (!create && !looksLikeDataFile(fileName))
        return fileError(err::NotADatabase, fileName);
    // A connection serves one thread (the program's own); without SQLite's lock around every
    // call reading a large result costs a tenth less.
    const int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int flags = access | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    // A file another station holds is waited for with the notice, as every later wait is: a
    // start that waits says so.
    LockWait opening;
    int rc = sqlite3_open_v2(QFile::encodeName(fileName).constData(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_handler(db, waitForLock, &opening);
        // The pages kept for rolling back to a savepoint stay in memory: nested transactions
        // (a unit's within a batch's) wrote them page by page to a temporary file.
        sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
        rc = sql::registerJetFunctions(db);
    }
    // A new file gets its header at once (an empty file is refused when opened).
    if (rc == SQLITE_OK && create)
        rc = sqlite3_exec(db, ("PRAGMA application_id=" + QByteArray::number(applicationId)).constData(), nullptr,
                          nullptr, nullptr);
    // Reading the header tells a database from any other file; the schema is read at its
    // first use.
    qint64 id = 0;
    if (rc == SQLITE_OK)
        rc = readApplicationId(db, &id);
    if (rc == SQLITE_OK && id == applicationId)
        rc = sqlite3_exec(db, ownDeleting, nullptr, nullptr, nullptr);
    // The opening's wait ends with it; the handle's owner sets its own.
    if (db)
        sqlite3_busy_timeout(db, lockWaitMs);
    if (rc != SQLITE_OK) {
        Error error = sqliteError(db, rc);
        if (error.number == err::SyntaxErrorInStatement || error.number == err::InvalidOperation)
            error = fileError(err::NotADatabase, fileName);
        sqlite3_close_v2(db);
        return error;
    }
    *out = db;
    if (own)
        *own = id == applicationId;
    return {};
}

static std::function<int(const QString&)>& writeCheck()
{
    static std::function<int(const QString&)> check;
    return check;
}

// Why a read-write open of the file fails (the system's error number), 0 when it does not.
// SQLite falls back to reading such a file without saying why. Asked only while no handle of
// the file holds a lock: closing the descriptor drops the process's locks of the file.
static int writeRefusal(const QString& fileName)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

// A save keeps its journal beside the file: in a folder that takes no new file it would fail
// half-way through the opening's own writes. Judged by the effective rights, as the writes are.
static bool folderTakesFiles(const QString& fileName)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

static std::shared_ptr<Database> registered(const QString& key)
{
    QMutexLocker lock(&registryMutex);
    return registry().value(key).lock();
}

std::shared_ptr<Database> Database::open(const QString& fileName, Error* error)
{
    report(error, {});
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) {
        report(error, fileError(err::FileNotFound, fileName));
        return nullptr;
    }
    const QString key = registryKey(fileName);
    if (auto existing = registered(key))
        return existing;
    auto p = std::make_unique<Private>();
    p->fileName = fileName;
    const auto& check = writeCheck();
    int refusal = check ? check(fileName) : 0;
    const bool folderRefused = refusal == 0 && !folderTakesFiles(fileName);
    if (const Error e = openHandle(fileName, false, &p->db, &p->own, refusal != 0 || folderRefused)) {
        report(error, e);
        return nullptr;
    }
    if (folderRefused)
        p->readOnlyReason = messages::folderReadOnlyReason();
    if (refusal == 0 && !folderRefused && sqlite3_db_readonly(p->db, "main") == 1)
        refusal = writeRefusal(fileName);
    if (refusal == 0 && !folderRefused && sqlite3_db_readonly(p->db, "main") == 1)
        refusal = EACCES;   // refused to SQLite, if no longer to us
    if (refusal != 0)
        p->readOnlyReason = messages::readOnlyReason(refusal);
    std::shared_ptr<Database> db(new Database(std::move(p)));
    db->watchRollbacks();
    db->d->watchLocks();
    db->d->schema = std::make_unique<Schema>(*db);
    db->d->schema->loadLater();
    QMutexLocker lock(&registryMutex);
    registry().insert(key, db);
    return db;
}

std::shared_ptr<Database> Database::create(const QString& fileName, Error* error)
{
    report(error, {});
    const QFileInfo info(fileName);
    if (info.exists()) {
        report(error, fileError(err::FileExists, fileName));
        return nullptr;
    }
    if (fileName.isEmpty() || !info.absoluteDir().exists()) {
        report(error, fileError(err::PathNotFound, fileName));
        return nullptr;
    }
    sqlite3* handle = nullptr;
    if (const Error e = openHandle(fileName, true, &handle)) {
        report(error, e);
        return nullptr;
    }
    sqlite3_close_v2(handle);
    return open(fileName, error);
}

QString Database::fileName() const
{
    return d->fileName;
}

// ---- errors --------------------------------------------------------------------------

const Error& Database::lastError() const
{
    return d->lastError;
}

void Database::clearError()
{
    d->lastError = {};
}

void Database::setError(const Error& error)
{
    d->lastError = error;
}

bool Database::fail(int number, const QString& description)
{
    d->lastError = {number, description};
    return false;
}

// ---- statements ----------------------------------------------------------------------

namespace {

// A schema that could not be read is why no statement can be translated: the file is damaged
// (or held by another writer).
std::optional<Error> schemaFailure(const Schema& schema, const QString& fileName)
{
    Error e = schema.readError();
    if (!e)
        return std::nullopt;
    if (e.number != err::Corrupt && e.number != err::NotADatabase && e.number != err::Locked)
        e = {err::Corrupt, QStringLiteral("The database '%1' is corrupted: %2").arg(fileName, e.description)};
    return e;
}

// Whether SQLite has read the schema of the file (a statement naming a table made it).
bool schemaParsed(sqlite3* db)
{
    int used = 0;
    int highest = 0;
    return sqlite3_db_status(db, SQLITE_DBSTATUS_SCHEMA_USED, &used, &highest, 0) == SQLITE_OK && used > 0;
}

Error bindParameters(sqlite3_stmt* stmt, const CachedStatement& entry, const QVariantList& parameters)
{
    // A statement with bound literals has no parameters of its own.
    const int needed = entry.literalTokens.isEmpty() ? sqlite3_bind_parameter_count(stmt) : 0;
    if (parameters.size() < needed)
        return {err::TooFewParameters, QStringLiteral("Too few parameters. Expected %1.").arg(needed - parameters.size())};
    for (int i = 0; i < needed; ++i) {
        const auto type = entry.parameterTypes.value(i);
        const Error e = type ? bindValue(stmt, i + 1, parameters.at(i), *type) : bindNatural(stmt, i + 1, parameters.at(i));
        if (e)
            return e;
    }
    return {};
}

// The Jet type of each result column: a base column's type from the schema, else the type the
// translation inferred, else the declared type.
QList<std::optional<ColumnType>> resultTypes(sqlite3_stmt* stmt, const Schema& schema, const sql::Translation& t)
{
    QList<std::optional<ColumnType>> types;
    const int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) {
        const char* database = sqlite3_column_database_name(stmt, i);
        const char* table = sqlite3_column_table_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        std::optional<ColumnType> type;
        if (table && origin && database && !qstrcmp(database, "main")) {
            const TableInfo* info = schema.table(QString::fromUtf8(table));
            if (const ColumnInfo* c = info ? info->column(QString::fromUtf8(origin)) : nullptr)
                type = ColumnType{c->type, c->size, c->autoIncrement()};
        }
        if (!type && !origin && i < t.columns.size() && t.columns.at(i).type)
            type = ColumnType{*t.columns.at(i).type, 0, false};
        if (!type && sqlite3_column_decltype(stmt, i))
            type = columnTypeFromDecl(QString::fromUtf8(sqlite3_column_decltype(stmt, i)));
        types.append(type);
    }
    return types;
}

QString cacheKey(const QString& jetSql, Dialect dialect)
{
    return (dialect == Dialect::Ado ? QStringLiteral("A") : QStringLiteral("D")) + jetSql;
}

QString shapeKey(const QString& shape, Dialect dialect)
{
    return (dialect == Dialect::Ado ? QStringLiteral("SA") : QStringLiteral("SD")) + shape;
}

// The ordinal among the statement's literals of each literal token a translation bound (slot
// by slot: the slots need not follow the tokens' order).
QList<int> literalOrdinals(const QList<sql::Token>& tokens, const QList<int>& bound)
{
    QList<int> ordinalOf(tokens.size(), -1);
    for (int i = 0, ordinal = 0; i < tokens.size(); ++i)
        if (sql::isLiteral(tokens[i]))
            ordinalOf[i] = ordinal++;
    QList<int> ordinals;
    for (const int token : bound)
        ordinals << ordinalOf.value(token, -1);
    return ordinals;
}

// Which of a statement's literals its translation bound.
QList<bool> boundMask(qsizetype literals, const QList<int>& ordinals)
{
    QList<bool> bound(literals, false);
    for (const int ordinal : ordinals)
        if (ordinal >= 0 && ordinal < literals)
            bound[ordinal] = true;
    return bound;
}

QStringView writtenText(const QString& text, const sql::ShapeLiteral& literal)
{
    return QStringView(text).mid(literal.start, literal.end - literal.start);
}

// The literals a translation wrote into its SQL (those it did not bind) as the text has them.
QStringList writtenLiterals(const QString& text, const sql::StatementShape& shape, const QList<int>& ordinals)
{
    const QList<bool> bound = boundMask(shape.literals().size(), ordinals);
    QStringList written;
    for (qsizetype i = 0; i < bound.size(); ++i)
        if (!bound[i])
            written << writtenText(text, shape.literals()[i]).toString();
    return written;
}

// Whether a statement of the entry's shape has the literals that the entry's SQL has written in.
bool writesAlike(const CachedStatement& entry, const QString& text, const sql::StatementShape& shape)
{
    if (entry.writtenLiterals.isEmpty())
        return true;   // every literal is bound
    const QList<bool> bound = boundMask(shape.literals().size(), entry.literalTokens);
    qsizetype w = 0;
    for (qsizetype i = 0; i < bound.size(); ++i) {
        if (bound[i])
            continue;
        if (w >= entry.writtenLiterals.size() || writtenText(text, shape.literals()[i]) != entry.writtenLiterals[w++])
            return false;
    }
    return w == entry.writtenLiterals.size();
}

// A statement that begins with one of these words and goes on is no name of a table or query.
bool isStatementText(const QString& trimmed)
{
    static const QLatin1String words[] = {QLatin1String("SELECT"), QLatin1String("INSERT"), QLatin1String("UPDATE"),
                                          QLatin1String("DELETE"), QLatin1String("TRANSFORM"),
                                          QLatin1String("PARAMETERS")};
    for (const QLatin1String& word : words)
        if (trimmed.size() > word.size() && trimmed.startsWith(word, Qt::CaseInsensitive)
            && !trimmed.at(word.size()).isLetterOrNumber() && trimmed.at(word.size()) != u'_')
            return true;
    return false;
}

// A literal bound as SQLite reads it when written: a whole number within 64 bits as an
// integer, another number as a real, a text as text. A date is written as its day number.
void bindLiteral(sqlite3_stmt* stmt, int index, const QString& text, const sql::ShapeLiteral& literal)
{
    if (literal.kind == sql::TokenKind::String) {
        const QStringView written = writtenText(text, literal);
        const QStringView inner = written.mid(1, written.size() - 2);
        const QByteArray utf8 = inner.contains(written.front()) ? sql::Lexer::stringValue(written).toUtf8() : inner.toUtf8();
        sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    if (literal.kind == sql::TokenKind::Date) {
        const double day = literal.oleDate; // dates lie far within 64 bits
        if (day == std::trunc(day))
            sqlite3_bind_int64(stmt, index, qint64(day));
        else
            sqlite3_bind_double(stmt, index, day);
        return;
    }
    if (const auto* whole = std::get_if<qint64>(&literal.number))
        sqlite3_bind_int64(stmt, index, *whole);
    else
        sqlite3_bind_double(stmt, index, std::get<double>(literal.number));
}

std::shared_ptr<CachedStatement> bindLiterals(const std::shared_ptr<CachedStatement>& entry, const QString& text,
                                              const sql::StatementShape& shape)
{
    for (int slot = 0; slot < entry->literalTokens.size(); ++slot)
        bindLiteral(entry->stmt, slot + 1, text, shape.literals()[entry->literalTokens[slot]]);
    return entry;
}

} // namespace

QString Database::translate(const QString& jetSql, Dialect dialect)
{
    const sql::Translation t = sql::translate(jetSql, dialect, *d->schema);
    if (!t.ok()) {
        setError(t.error);
        return {};
    }
    return t.sql;
}

bool Database::execute(const QString& jetSql, Dialect dialect, qint64* affected)
{
    return execute(jetSql, QVariantList(), dialect, affected);
}

bool Database::execute(const QString& jetSql, const QVariantList& parameters, Dialect dialect, qint64* affected)
{
    clearError();
    if (affected)
        *affected = 0;
    if (DdlParser::isDdl(jetSql)) {
        Error error;
        const auto cmd = DdlParser::parse(jetSql, &error);
        if (!cmd) {
            setError(error);
            return false;
        }
        return d->schema->run(*cmd);
    }
    if (!runToEnd(query(jetSql, dialect, parameters)))
        return false;
    if (affected)
        *affected = changes();
    return true;
}

std::unique_ptr<Statement> Database::query(const QString& jetSql, Dialect dialect, const QVariantList& parameters)
{
    clearError();
    auto entry = prepare(jetSql, dialect, false);
    if (!entry)
        return nullptr;
    auto statement = std::make_unique<Statement>(d->cache, entry, weak_from_this());
    if (const Error e = bindParameters(entry->stmt, *entry, parameters)) {
        setError(e);
        return nullptr;
    }
    d->hold.beforeStatement(d->db, entry->stmt);
    return statement;
}

bool Database::executeNative(const QString& sqliteSql, const QVariantList& parameters)
{
    return runToEnd(queryNative(sqliteSql, parameters));
}

bool Database::runToEnd(std::unique_ptr<Statement> statement)
{
    if (!statement)
        return false;
    while (statement->next()) {
    }
    if (statement->error()) {
        setError(statement->error());
        return false;
    }
    return true;
}

std::unique_ptr<Statement> Database::queryNative(const QString& sqliteSql, const QVariantList& parameters)
{
    auto entry = prepare(sqliteSql, Dialect::Dao, true);
    if (!entry)
        return nullptr;
    auto statement = std::make_unique<Statement>(d->cache, entry, weak_from_this());
    for (int i = 0; i < parameters.size() && i < sqlite3_bind_parameter_count(entry->stmt); ++i)
        bindNatural(entry->stmt, i + 1, parameters.at(i));
    d->hold.beforeStatement(d->db, entry->stmt);
    return statement;
}

std::unique_ptr<Statement> Database::queryNativeUnchecked(const QString& sqliteSql)
{
    d->settle();
    const QString key = QStringLiteral("U") + sqliteSql;
    auto entry = d->cache->take(key, 0);
    if (!entry) {
        // A handle switched so by its user stays so; else the switch is back as the statement is made.
        const bool switched = !LengthChecks::ignored(d->db) && LengthChecks::setIgnored(d->db, true);
        sql::Translation t;
        t.sql = sqliteSql;
        entry = prepareTranslation(key, t, 0, true);
        if (switched && !LengthChecks::setIgnored(d->db, false))
            sqlite3_exec(d->db, "PRAGMA ignore_check_constraints = 0", nullptr, nullptr, nullptr);
        if (!entry)
            return nullptr;
    }
    auto statement = std::make_unique<Statement>(d->cache, entry, weak_from_this());
    d->hold.beforeStatement(d->db, entry->stmt);
    return statement;
}

bool Database::attach(const QList<sql::Attachment>& attachments)
{
    Database& db = *this;
    QHash<QString, QString>& attached = d->attached;
    for (const auto& a : attachments) {
        if (attached.value(a.schema) == a.file)
            continue;
        if (attached.contains(a.schema) && !db.executeNative(QStringLiteral("DETACH DATABASE %1").arg(sql::quoteIdentifier(a.schema))))
            return false;
        attached.remove(a.schema);
        if (!QFileInfo(a.file).isFile())
            return db.fail(err::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(a.file));
        if (!looksLikeDataFile(a.file))
            return db.fail(err::NotADatabase, QStringLiteral("Unrecognized database format '%1'.").arg(a.file));
        if (!db.executeNative(QStringLiteral("ATTACH DATABASE ? AS %1").arg(sql::quoteIdentifier(a.schema)), {a.file}))
            return false;
        attached.insert(a.schema, a.file);
    }
    return true;
}

std::shared_ptr<CachedStatement> Database::prepare(const QString& text, Dialect dialect, bool native)
{
    if (native) {
        d->settle();
        // SQLite prepares a native statement again by itself after a schema change.
        const QString key = QStringLiteral("N") + text;
        if (auto entry = d->cache->take(key, 0))
            return entry;
        sql::Translation t;
        t.sql = text;
        return prepareTranslation(key, t, 0, true);
    }
    // A translated statement depends on the schema the translation read.
    const quint64 version = schema().version();
    // A text kept by itself (one with `?` parameters, or with no literal to bind) is found
    // before the text is read for its shape.
    const QString key = cacheKey(text, dialect);
    if (auto entry = d->cache->take(key, version))
        return entry;
    const QString trimmed = text.trimmed();
    const bool statement = isStatementText(trimmed);
    const sql::StatementShape shape = statement ? sql::StatementShape(text) : sql::StatementShape(QString());
    const QString sharedKey = shape.key().isEmpty() ? QString() : shapeKey(shape.key(), dialect);
    if (!sharedKey.isEmpty()) {
        if (auto entry = d->cache->take(sharedKey, version)) {
            if (writesAlike(*entry, text, shape))
                return bindLiterals(entry, text, shape);
            d->cache->release(entry);
        }
    }
    // A table or saved query named alone reads all of it.
    if (!statement && schema().objectKind(trimmed) != sql::ObjectKind::None) {
        sql::Translation t = sql::translate(QStringLiteral("SELECT * FROM [%1]").arg(trimmed), dialect, schema());
        return prepareTranslation(key, t, version, false);
    }
    Error lexError;
    const QList<sql::Token> tokens = sql::Lexer::tokenize(text, &lexError);
    if (lexError) {
        setError(lexError);
        return nullptr;
    }
    if (!sharedKey.isEmpty())
        return prepareShape(sharedKey, key, tokens, text, dialect);
    sql::Translation t = sql::translate(tokens, text, dialect, schema(), false);
    return prepareTranslation(key, t, version, false);
}

// A statement translated with its literals bound, kept under its shape for the statements that
// differ from it only in their literals' values.
std::shared_ptr<CachedStatement> Database::prepareShape(const QString& key, const QString& textKey,
                                                        const QList<sql::Token>& tokens, const QString& text,
                                                        Dialect dialect)
{
    sql::Translation t = sql::translate(tokens, text, dialect, schema(), true);
    // A statement that bound none of its literals is kept by its own text.
    auto entry = prepareTranslation(t.literalTokens.isEmpty() ? textKey : key, t, schema().version(), false);
    if (!entry || t.literalTokens.isEmpty())
        return entry;
    const sql::StatementShape shape(text);
    entry->literalTokens = literalOrdinals(tokens, t.literalTokens);
    entry->writtenLiterals = writtenLiterals(text, shape, entry->literalTokens);
    return bindLiterals(entry, text, shape);
}

std::shared_ptr<CachedStatement> Database::prepareTranslation(const QString& key, sql::Translation& t, quint64 version,
                                                              bool native)
{
    Database& db = *this;
    sqlite3* handle = d->db;
    if (!native) {
        if (!t.ok()) {
            db.setError(schemaFailure(*d->schema, d->fileName).value_or(t.error));
            return nullptr;
        }
        if (t.kind == sql::StatementKind::Ddl) {
            db.fail(err::SyntaxErrorInStatement, QStringLiteral("Data definition is run through execute."));
            return nullptr;
        }
        if (t.kind == sql::StatementKind::SelectInto && !intoTable(t))
            return nullptr;
        if (!attach(t.attachments))
            return nullptr;
    }
    auto entry = std::make_shared<CachedStatement>();
    entry->key = key;
    entry->schemaVersion = version;
    entry->kind = t.kind;
    const QByteArray utf8 = t.sql.toUtf8();
    const int rc = sqlite3_prepare_v3(handle, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &entry->stmt, nullptr);
    if (rc != SQLITE_OK || !entry->stmt) {
        db.setError(rc != SQLITE_OK ? sqliteError(handle, rc) : Error{err::SyntaxErrorInStatement, QStringLiteral("Empty statement.")});
        return nullptr;
    }
    if (!d->settled && schemaParsed(handle))
        d->settle();
    entry->parameters = t.parameters;
    entry->parameterTypes = t.parameterTypes;
    if (!native)
        entry->columnTypes = resultTypes(entry->stmt, db.schema(), t);
    if (t.kind == sql::StatementKind::SelectInto)
        entry->key = QStringLiteral("I");   // made the table: never run again from the cache
    d->cache->keep(entry);
    return entry;
}

bool Database::intoTable(sql::Translation& t)
{
    if (!t.intoFile.isEmpty())
        return fail(err::InvalidOperation, QStringLiteral("SELECT … INTO another file is not supported."));
    TableInfo table;
    table.name = t.intoTable;
    for (const auto& c : t.columns) {
        ColumnInfo column;
        column.name = c.name;
        column.type = c.type.value_or(DataType::Double);
        column.size = column.type == DataType::Text ? 255 : 0;
        column.allowZeroLength = true;
        table.columns.append(column);
    }
    if (!t.columnsComplete || !d->schema->createTable(table))
        return t.columnsComplete ? false : fail(err::InvalidOperation, QStringLiteral("The columns of SELECT … INTO are not known."));
    t.sql = QStringLiteral("INSERT INTO %1 ").arg(sql::quoteIdentifier(table.name)) + t.sql;
    return true;
}

// ---- transactions --------------------------------------------------------------------

bool Database::beginTrans()
{
    if (d->lockWait.refusals > 0)
        return fail(err::Locked, messages::writeBusy());
    if (d->depth == 0) {
        d->hold.release(d->db);
        // Within a transaction begun outside the engine's own levels only a savepoint can nest.
        d->outerBegun = sqlite3_get_autocommit(d->db) != 0;
    }
    const bool begun = d->depth == 0 && d->outerBegun ? beginWriting()
                                                       : executeNative(QStringLiteral("SAVEPOINT kvr%1").arg(d->depth + 1));
    if (!begun)
        return false;
    ++d->depth;
    d->schemaAtLevel.append(d->schema->version());
    // Another station waits for the lock: no box may stand before the clerk until it ends.
    if (d->depth == 1)
        prompt::HeldBoxes::Hold();
    return true;
}

// A transaction that read first and then wrote would be refused at once when another
// workstation writes: SQLite cannot wait for the upgrade of its lock without risking a deadlock.
// So the write lock comes first, waited for. BEGIN IMMEDIATE locks every attached file as well;
// with files attached (read by links, and maybe open for writing by another handle of this
// process) the lock of the file alone is taken by writing its own header mark again. A file
// that cannot be written (a template in a read-only folder) is only read.
bool Database::beginWriting()
{
    if (sqlite3_db_readonly(d->db, "main") == 1 || (!d->attached.isEmpty() && !isOwnFile(d->db)))
        return executeNative(QStringLiteral("BEGIN"));
    if (d->attached.isEmpty())
        return executeNative(QStringLiteral("BEGIN IMMEDIATE"));
    if (!executeNative(QStringLiteral("BEGIN")))
        return false;
    if (executeNative(QStringLiteral("PRAGMA main.application_id=%1").arg(applicationId)))
        return true;
    const Error error = lastError();
    executeNative(QStringLiteral("ROLLBACK"));
    setError(error);
    return false;
}

bool Database::commitTrans()
{
    if (d->depth == 0)
        return fail(err::NoTransaction, QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction."));
    if (d->depth == 1 && d->outerBegun) {
        if (executeNative(QStringLiteral("COMMIT"))) {
            closeLevel();
            prompt::HeldBoxes::Release();
            return true;
        }
        // Left open, the failed transaction would swallow every later one of the handle.
        const Error error = lastError();
        rollbackTrans();
        setError(error);
        return false;
    }
    if (!executeNative(QStringLiteral("RELEASE kvr%1").arg(d->depth)))
        return false;
    closeLevel();
    if (d->depth == 0)
        prompt::HeldBoxes::Release();
    return true;
}

bool Database::rollbackTrans()
{
    if (d->depth == 0)
        return fail(err::NoTransaction, QStringLiteral("You tried to commit or rollback a transaction without first beginning a transaction."));
    if (d->depth == 1 && d->outerBegun) {
        // An error of the engine may have ended the transaction already.
        if (!sqlite3_get_autocommit(d->db) && !executeNative(QStringLiteral("ROLLBACK")))
            return false;
    } else {
        const QString name = QStringLiteral("kvr%1").arg(d->depth);
        if (!executeNative(QStringLiteral("ROLLBACK TO ") + name) || !executeNative(QStringLiteral("RELEASE ") + name))
            return false;
    }
    ++d->generation;   // ROLLBACK TO is not seen by the rollback hook
    // Schema changes made inside the level are gone from the file: read it again.
    if (closeLevel() != d->schema->version())
        d->schema->load();
    if (d->depth == 0)
        prompt::HeldBoxes::Release();
    return true;
}

quint64 Database::closeLevel()
{
    --d->depth;
    return d->schemaAtLevel.takeLast();
}

int Database::transactionDepth() const
{
    return d->depth;
}

void Database::beginRead()
{
    d->hold.begin();
}

void Database::endRead()
{
    d->hold.end(d->db);
}

void Database::beforeStatement(sqlite3_stmt* stmt)
{
    d->hold.beforeStatement(d->db, stmt);
}

// ---- handle facts --------------------------------------------------------------------

sqlite3* Database::handle() const
{
    return d->db;
}

qint64 Database::changes() const
{
    return sqlite3_changes64(d->db);
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(d->db);
}

quint64 Database::schemaVersion() const
{
    return d->schema->version();
}

quint64 Database::dataGeneration()
{
    const std::array<qint64, 3> now{sqlite3_total_changes64(d->db), dataVersion(), qint64(schemaVersion())};
    if (now != d->seen) {
        d->seen = now;
        ++d->generation;
    }
    return d->generation;
}

void Database::watchRollbacks()
{
    ++d->generation;
    sqlite3_rollback_hook(d->db, [](void* generation) { ++*static_cast<quint64*>(generation); }, &d->generation);
}

qint64 Database::dataVersion() const
{
    if (!d->dataVersion
        && sqlite3_prepare_v3(d->db, "PRAGMA data_version", -1, SQLITE_PREPARE_PERSISTENT, &d->dataVersion, nullptr) != SQLITE_OK)
        return -1;
    const qint64 version = sqlite3_step(d->dataVersion) == SQLITE_ROW ? sqlite3_column_int64(d->dataVersion, 0) : -1;
    sqlite3_reset(d->dataVersion);
    return version;
}

Schema& Database::schema()
{
    return *d->schema;
}

// ---- schema objects ------------------------------------------------------------------

TableDefs& Database::tableDefs()
{
    if (!d->tableDefs)
        d->tableDefs = std::make_unique<TableDefs>(weak_from_this());
    return *d->tableDefs;
}

Relations& Database::relations()
{
    if (!d->relations)
        d->relations = std::make_unique<Relations>(weak_from_this());
    return *d->relations;
}

QueryDefs& Database::queryDefs()
{
    if (!d->queryDefs)
        d->queryDefs = std::make_unique<QueryDefs>(weak_from_this());
    return *d->queryDefs;
}

std::shared_ptr<TableDef> Database::createTableDef(const QString& name)
{
    auto def = std::make_shared<TableDef>(name);
    def->setDatabase(weak_from_this());
    return def;
}

std::shared_ptr<Relation> Database::createRelation(const QString& name, const QString& table,
                                                   const QString& foreignTable, int attributes)
{
    return std::make_shared<Relation>(name, table, foreignTable, attributes);
}

std::shared_ptr<QueryDef> Database::createQueryDef(const QString& name, const QString& sqlText)
{
    auto def = std::make_shared<QueryDef>(name, sqlText);
    def->setDatabase(weak_from_this());
    if (name.isEmpty())
        return def;
    if (!schema().createQuery({name, sqlText}))
        return nullptr;
    def->setStored(true);
    return def;
}

// ---- compact and repair --------------------------------------------------------------

bool Database::repair()
{
    clearError();
    auto check = queryNative(QStringLiteral("PRAGMA integrity_check"));
    QStringList problems;
    while (check && check->next())
        if (const QString line = check->value(0).toString(); line != u"ok")
            problems << line;
    if (check && check->error())
        problems << check->error().description;
    check.reset();
    if (!problems.isEmpty() || lastError())
        return fail(err::Corrupt, QStringLiteral("The database '%1' is corrupted: %2")
                                      .arg(d->fileName, problems.isEmpty() ? lastError().description : problems.first()));
    return executeNative(QStringLiteral("REINDEX"));
}

bool Database::compact()
{
    clearError();
    if (d->depth > 0 || d->cache->busy())
        return fail(err::DatabaseInUse, QStringLiteral("The database '%1' is in use.").arg(d->fileName));
    const QString temporary = d->fileName + QStringLiteral(".compact");
    QFile::remove(temporary);
    if (!executeNative(QStringLiteral("VACUUM INTO ?"), {temporary})) {
        QFile::remove(temporary);
        return false;
    }
    d->cache->clear();
    d->attached.clear();
    d->dropHandleState();
    d->closeHandle();
    if (sqlite3_close(d->db) != SQLITE_OK) {   // a reader still holds a statement of its own
        QFile::remove(temporary);
        return fail(err::DatabaseInUse, QStringLiteral("The database '%1' is in use.").arg(d->fileName));
    }
    d->db = nullptr;
    const bool swapped = std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(d->fileName).constData()) == 0;
    const Error reopened = openHandle(d->fileName, false, &d->db, &d->own, !d->readOnlyReason.isEmpty());
    if (reopened) {
        setError(reopened);
        return false;
    }
    watchRollbacks();   // the new handle counts its changes from zero
    d->watchLocks();
    d->schema->load();
    if (!swapped) {
        QFile::remove(temporary);
        return fail(err::DiskIO, QStringLiteral("Could not replace '%1' by its compacted copy.").arg(d->fileName));
    }
    return true;
}

bool Database::compactDatabase(const QString& source, const QString& target, Error* error)
{
    if (QFileInfo::exists(target)) {
        report(error, fileError(err::FileExists, target));
        return false;
    }
    auto db = open(source, error);
    if (!db)
        return false;
    const bool ok = db->executeNative(QStringLiteral("VACUUM INTO ?"), {target});
    report(error, db->lastError());
    return ok;
}

void Database::setLockWait(int milliseconds)
{
    lockWaitMs = milliseconds;   // read by every handle's wait as it begins
}

void Database::setWaitNotice(std::function<void()> notice)
{
    QMutexLocker lock(&noticeMutex);
    waitNotice() = std::move(notice);
}

void Database::refuseWork()
{
    if (d->lockWait.refusals++ == 0)
        d->watchLocks();
}

void Database::endRefusal()
{
    if (d->lockWait.refusals > 0 && --d->lockWait.refusals == 0)
        d->watchLocks();
}

int Database::lockWait()
{
    return lockWaitMs;
}

QString Database::readOnlyReason() const
{
    return d->readOnlyReason.isEmpty() && !d->damage.isEmpty() ? messages::damagedNoWrite() : d->readOnlyReason;
}

void Database::markDamaged(const QString& what)
{
    if (!d->damage.isEmpty())
        return;
    d->damage = what;
    // The engine refuses every write from now on, statements prepared before included.
    sqlite3_exec(d->db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
}

QString Database::damage() const
{
    return d->damage;
}

QString Database::damageOf(const QString& fileName)
{
    const auto db = registered(registryKey(fileName));
    return db ? db->damage() : QString();
}

void Database::setWriteCheck(std::function<int(const QString&)> check)
{
    writeCheck() = std::move(check);
}

bool Database::isOpen(const QString& fileName)
{
    return registered(registryKey(fileName)) != nullptr;
}

bool Database::repairDatabase(const QString& fileName, Error* error)
{
    auto db = open(fileName, error);
    if (!db)
        return false;
    const bool ok = db->repair();
    report(error, db->lastError());
    return ok;
}

} // namespace jet
