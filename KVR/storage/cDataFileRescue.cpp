/*
 * Builds a new SQLite file from whatever a damaged one still yields and keeps the figures for a
 * report on the loss. Copy opens the target and copyInto attaches the source to the same
 * connection as "damaged", so rows pass between the two schemas through prepared statements.
 * copyTable fills one table at a time and adds its counts to m_Tables; weigh then marks in that
 * list the damage the counts cannot show. Report and the totals only read this state, so they
 * describe the latest Copy, which clears it at its start. Damage met while reading rows lowers the
 * counts, whereas a failure in the schema or in the new file ends the copy.
 */
#include "KVR/storage/cDataFileRescue.h"

#include "platform/core/jet/sql/JetFunctions.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <sqlite3.h>

namespace datafiles {

namespace {

// Finalizes a statement on every way out of a function. An open statement would keep the
// connection alive past sqlite3_close_v2, and Copy may remove the file right after that call.
struct StatementCloser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Gives null when the SQL does not compile, for instance because an object is absent or unusable.
// Callers test for that, and the error text stays on the connection for fail().
Statement prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    return Statement(statement);
}

bool execute(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Makes a name usable as an SQL identifier by doubling the quotes inside it: a"b becomes "a""b".
QString quoted(const QString& name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// An SQL NULL becomes an empty string. copyInto relies on this to pass over automatic indexes,
// whose sql column is NULL and which come into being with their table.
QString columnText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// One number the file yields, or `fallback` when it cannot be read.
qint64 scalar(sqlite3* db, const QString& sql, qint64 fallback)
{
    Statement statement = prepare(db, sql);
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : fallback;
}

// SQLite reserves this prefix for its own objects and refuses a CREATE TABLE that uses it.
bool isInternal(const QString& name)
{
    return name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
}

// The rows of one table reached in the damaged file, written into the copy as they come.
class RowCopy {
public:
    // Both handles are borrowed and must outlive this object. `values` counts the rowid too when
    // `rowids` is set, and the selects given to from() must then yield the rowid as column 0.
    RowCopy(sqlite3* db, sqlite3_stmt* insert, int values, bool rowids)
        : m_Db(db), m_Insert(insert), m_Values(values), m_Rowids(rowids) { }

    // Copies the rows `select` yields; false when it stopped on damage.
    bool from(sqlite3_stmt* select)
    {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            // A table without rowids gets running numbers 0, 1, 2 and so on, so that the sizes of
            // the sets still count its rows.
            const qint64 rowid = m_Rowids ? sqlite3_column_int64(select, 0) : m_Reached.size();
            m_Reached.insert(rowid);
            // Kept even when the insert below is refused, because the restart in copyTable goes by
            // what was read and not by what was stored.
            m_Last = rowid;
            // The values are bound as they are, so each keeps its storage class and no text or
            // number is converted on the way.
            for (int i = 0; i < m_Values; ++i)
                sqlite3_bind_value(m_Insert, i + 1, sqlite3_column_value(select, i));
            // INSERT OR IGNORE ends with SQLITE_DONE for a skipped row as well; only the change
            // count tells whether the row was stored.
            if (sqlite3_step(m_Insert) == SQLITE_DONE && sqlite3_changes(m_Db) > 0)
                m_Copied.insert(rowid);
            // Without the reset the next sqlite3_bind_value would be refused, as a stepped
            // statement takes no new values.
            sqlite3_reset(m_Insert);
        }
        return rc == SQLITE_DONE;
    }
    // Records a row that an index names but that has not been read, so it counts as shown and
    // turns up in missing().
    void reached(qint64 rowid) { m_Reached.insert(rowid); }
    bool copied(qint64 rowid) const { return m_Copied.contains(rowid); }
    qint64 last() const { return m_Last; }
    qint64 reachedCount() const { return m_Reached.size(); }
    qint64 copiedCount() const { return m_Copied.size(); }
    // Also holds rows that were read but refused by the insert. The list is a copy, so from() may
    // add to m_Reached while the caller walks through it.
    QList<qint64> missing() const
    {
        QList<qint64> rows;
        for (qint64 rowid : m_Reached)
            if (!m_Copied.contains(rowid))
                rows << rowid;
        return rows;
    }

private:
    sqlite3* m_Db;
    sqlite3_stmt* m_Insert;
    int m_Values;
    bool m_Rowids;
    qint64 m_Last = 0;
    QSet<qint64> m_Reached;
    QSet<qint64> m_Copied;
};

QString number(qint64 value)
{
    return QLocale().toString(value);
}

// A line of the integrity check about an index's entries or a stored value: the indexes are
// built anew from the rows and no row is missing for it.
bool isAboutEntries(const QString& line)
{
    // Matches, for example, "row 5 missing from index IX_A" and the heading "*** in database main
    // ***". A line that gets past this pattern is weighed as possible loss of rows.
    static const QRegularExpression entries(QStringLiteral("\\bindex \\S+$|^NULL value in |^CHECK constraint failed|^\\*\\*\\* in database"));
    return entries.match(line).hasMatch();
}

// The pages a line of the check names ("Fragmentation of 371 bytes reported as 0 on page 5",
// "Page 12: never used", "On tree page 7 cell 3: ...").
QList<qint64> pagesNamed(const QString& line)
{
    // One line may name several pages: "On tree page 7 cell 3: 2nd reference to page 9" gives 7
    // and 9. Ignoring case also catches "Page 12: never used".
    static const QRegularExpression page(QStringLiteral("\\bpage (\\d+)"), QRegularExpression::CaseInsensitiveOption);
    QList<qint64> pages;
    for (auto it = page.globalMatch(line); it.hasNext();)
        pages << it.next().captured(1).toLongLong();
    return pages;
}

} // namespace

qint64 cDataFileRescue::Shown() const
{
    qint64 total = 0;
    for (const Table& table : m_Tables)
        total += table.Shown;
    return total;
}

qint64 cDataFileRescue::Recovered() const
{
    qint64 total = 0;
    for (const Table& table : m_Tables)
        total += table.Recovered;
    return total;
}

bool cDataFileRescue::UnseenDamage() const
{
    return m_UnplacedDamage || std::any_of(m_Tables.begin(), m_Tables.end(), [](const Table& table) { return table.Unseen; });
}

// Must run before another call on `db` replaces its error message, and before the connection is
// closed. Returns false so that callers can return it directly.
bool cDataFileRescue::fail(sqlite3* db, const QString& what)
{
    m_LastError = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db));
    return false;
}

// `target` must be a path whose content may be lost, since every failure deletes it. The
// connection is closed first, and only then is the file removed.
bool cDataFileRescue::Copy(const QString& damaged, const QString& target, const QStringList& problems)
{
    m_Source = damaged;
    m_Tables.clear();
    m_UnplacedDamage = false;
    m_LastError.clear();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    bool ok = sqlite3_open_v2(QFile::encodeName(target).constData(), &db, flags, nullptr) == SQLITE_OK
        && jet::sql::registerJetFunctions(db) == SQLITE_OK;
    if (!ok)
        fail(db, QStringLiteral("Soubor nelze vytvořit: ") + target);
    else
        ok = copyInto(db, problems);
    sqlite3_close_v2(db);
    if (!ok) {
        QFile::remove(target);
        QFile::remove(target + QStringLiteral("-journal"));
    }
    return ok;
}

bool cDataFileRescue::copyInto(sqlite3* db, const QStringList& problems)
{
    Statement attach = prepare(db, QStringLiteral("ATTACH DATABASE ? AS damaged"));
    const QByteArray path = QFile::encodeName(m_Source);
    if (!attach || sqlite3_bind_text(attach.get(), 1, path.constData(), int(path.size()), SQLITE_TRANSIENT) != SQLITE_OK
        || sqlite3_step(attach.get()) != SQLITE_DONE)
        return fail(db, QStringLiteral("Poškozený soubor nelze otevřít"));
    attach.reset();

    QList<SchemaEntry> schema;
    {
        // The order of the rowids is kept for creating the objects later. A read that breaks off
        // partway ends with something other than SQLITE_DONE and fails the copy, so a partial
        // schema is never taken for the whole.
        Statement rows = prepare(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM damaged.sqlite_master ORDER BY rowid"));
        int rc = rows ? SQLITE_ROW : SQLITE_ERROR;
        while (rows && (rc = sqlite3_step(rows.get())) == SQLITE_ROW)
            schema << SchemaEntry{columnText(rows.get(), 0), columnText(rows.get(), 1), columnText(rows.get(), 2),
                                  columnText(rows.get(), 3)};
        if (rc != SQLITE_DONE)
            return fail(db, QStringLiteral("Popis tabulek poškozeného souboru nelze přečíst"));
    }
    // The file's own settings first: the page size only counts before anything is written.
    for (const char* pragma : {"page_size", "auto_vacuum", "user_version", "application_id"}) {
        const QString name = QLatin1String(pragma);
        // A setting that cannot be read comes back as -1 and stays at the new file's default.
        const qint64 value = scalar(db, QStringLiteral("PRAGMA damaged.") + name, -1);
        if (value >= 0)
            execute(db, QStringLiteral("PRAGMA main.%1 = %2").arg(name).arg(value));
    }
    // A new file that is thrown away on failure: no journal on disk needed.
    if (!execute(db, QStringLiteral("PRAGMA main.journal_mode = MEMORY")) || !execute(db, QStringLiteral("BEGIN")))
        return fail(db, QStringLiteral("Kopii nelze založit"));
    // The engine's own tables are left out: sqlite_sequence, for one, appears by itself with the
    // first AUTOINCREMENT table.
    for (const SchemaEntry& entry : schema)
        if (entry.type == u"table" && !isInternal(entry.name) && !execute(db, entry.sql))
            return fail(db, QStringLiteral("Tabulku nelze založit: ") + entry.name);
    // Triggers do not exist yet, so none fires on the copied rows. copyTable fails only when its
    // insert cannot be prepared; unreadable rows just lower the count.
    for (const SchemaEntry& entry : schema)
        if (entry.type == u"table" && !isInternal(entry.name) && !copyTable(db, entry.name, schema))
            return false;
    // Indexes built once from the rows, then views and triggers, in the file's own order.
    for (const SchemaEntry& entry : schema)
        if (entry.type != u"table" && !entry.sql.isEmpty() && !execute(db, entry.sql))
            return fail(db, QStringLiteral("Objekt nelze založit: ") + entry.name);
    // Counters of AutoNumber fields never fall back to numbers given before.
    execute(db, QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT d.name, d.seq FROM damaged.sqlite_sequence d "
                               "WHERE NOT EXISTS (SELECT 1 FROM main.sqlite_sequence m WHERE m.name = d.name)"));
    // If the highest copied number is 90 and the damaged file's counter stood at 120, the counter
    // becomes 120. Where no table uses AUTOINCREMENT, sqlite_sequence is absent and both
    // statements fail without effect, which is why their results are not looked at.
    execute(db, QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, coalesce((SELECT max(d.seq) FROM "
                               "damaged.sqlite_sequence d WHERE d.name = main.sqlite_sequence.name), 0))"));
    if (!execute(db, QStringLiteral("COMMIT")))
        return fail(db, QStringLiteral("Kopii nelze uložit"));
    // Needs the filled m_Tables and the damaged file still attached, so it comes after the tables
    // are copied and before the DETACH.
    weigh(db, problems, schema);
    Statement check = prepare(db, QStringLiteral("PRAGMA main.quick_check(1)"));
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW || columnText(check.get(), 0) != u"ok")
        return fail(db, QStringLiteral("Kopie neprošla kontrolou"));
    check.reset();
    return execute(db, QStringLiteral("DETACH DATABASE damaged")) || fail(db, QStringLiteral("Kopii nelze uzavřít"));
}

bool cDataFileRescue::copyTable(sqlite3* db, const QString& name, const QList<SchemaEntry>& schema)
{
    QStringList columns;
    {
        // The columns come from the new table, whose description is intact. table_info leaves out
        // generated columns, which an insert could not fill anyway.
        Statement info = prepare(db, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted(name)));
        while (info && sqlite3_step(info.get()) == SQLITE_ROW)
            columns << quoted(columnText(info.get(), 1));
    }
    const QString source = QStringLiteral("damaged.") + quoted(name);
    // Preparing the query is enough to find out: it does not compile for a WITHOUT ROWID table.
    const bool rowids = prepare(db, QStringLiteral("SELECT rowid FROM main.") + quoted(name)) != nullptr;
    const QString keyColumn = rowids ? QStringLiteral("rowid, ") : QString();
    const QString list = keyColumn + columns.join(QStringLiteral(", "));
    // For columns id and name in a rowid table the list is rowid, "id", "name", with three values
    // and three marks. Keeping the rowid lets rows found by different routes be recognized as the
    // same one.
    const int values = int(columns.size()) + (rowids ? 1 : 0);
    QStringList marks;
    for (int i = 0; i < values; ++i)
        marks << QStringLiteral("?");
    // A row that breaks a constraint of the new table is skipped and counted as lost, and the
    // remaining rows still go in.
    Statement insert = prepare(db, QStringLiteral("INSERT OR IGNORE INTO main.%1 (%2) VALUES (%3)")
                                       .arg(quoted(name), list, marks.join(QStringLiteral(", "))));
    if (!insert)
        return fail(db, QStringLiteral("Tabulku nelze naplnit: ") + name);
    RowCopy copy(db, insert.get(), values, rowids);

    // The table in rowid order; where the scan meets damage it goes on once after the last row read.
    const QString select = QStringLiteral("SELECT %1 FROM %2 NOT INDEXED").arg(list, source);
    // NOT INDEXED makes the scan read the table's own tree. The rowid order makes the last row
    // read a valid restart point: after a stop at 40 the second select asks for rowids above 40.
    Statement scan = prepare(db, select + (rowids ? QStringLiteral(" ORDER BY rowid") : QString()));
    if (scan && !copy.from(scan.get()) && rowids) {
        Statement rest = prepare(db, select + QStringLiteral(" WHERE rowid > ? ORDER BY rowid"));
        if (rest && sqlite3_bind_int64(rest.get(), 1, copy.last()) == SQLITE_OK)
            copy.from(rest.get());
    }
    // Rows the scan could not reach that an index still names are read one by one.
    if (rowids) {
        for (const SchemaEntry& entry : schema) {
            if (entry.type != u"index" || entry.table != name)
                continue;
            // The rowid is stored in the index itself, so this needs no page of the table. An
            // index that cannot serve the query gives no statement and is passed over; a damaged
            // one contributes the rowids read before it stops.
            Statement named = prepare(db, QStringLiteral("SELECT rowid FROM %1 INDEXED BY %2").arg(source, quoted(entry.name)));
            while (named && sqlite3_step(named.get()) == SQLITE_ROW)
                copy.reached(sqlite3_column_int64(named.get(), 0));
        }
        Statement one = prepare(db, select + QStringLiteral(" WHERE rowid = ?"));
        // Each row is sought by itself, so an unreadable one costs only itself. If the scan
        // skipped 41 to 45 and an index names them, all five are tried here.
        for (qint64 rowid : copy.missing()) {
            if (!one)
                break;
            sqlite3_bind_int64(one.get(), 1, rowid);
            copy.from(one.get());
            sqlite3_reset(one.get());
        }
    }
    // The count may see more rows than were reached, as it need not read their contents. With 98
    // reached, 100 counted and 95 copied, the table shows 100 and recovers 95. Copied rows are
    // always among the reached ones, so Recovered never exceeds Shown.
    const qint64 counted = scalar(db, QStringLiteral("SELECT count(*) FROM ") + source, 0);
    m_Tables << Table{name, std::max(copy.reachedCount(), counted), copy.copiedCount()};
    return true;
}

void cDataFileRescue::weigh(sqlite3* db, const QStringList& problems, const QList<SchemaEntry>& schema)
{
    QSet<qint64> pages;
    for (const QString& problem : problems)
        for (const QString& line : problem.split(u'\n', Qt::SkipEmptyParts)) {
            if (isAboutEntries(line))
                continue;
            const QList<qint64> named = pagesNamed(line);
            // Damage that names no page cannot be laid to a table, so it counts against the whole
            // file.
            m_UnplacedDamage = m_UnplacedDamage || named.isEmpty();
            for (qint64 page : named)
                pages.insert(page);
        }
    // The tree each damaged page belongs to, as far as the trees still reach it.
    QHash<qint64, QString> owners;
    // Without the dbstat table in the SQLite build there is no statement, no page finds an owner,
    // and every named page counts as unplaced damage.
    Statement trees = pages.isEmpty() ? nullptr : prepare(db, QStringLiteral("SELECT pageno, name FROM dbstat WHERE schema = 'damaged'"));
    while (trees && owners.size() < pages.size() && sqlite3_step(trees.get()) == SQLITE_ROW)
        if (const qint64 page = sqlite3_column_int64(trees.get(), 0); pages.contains(page))
            owners.insert(page, columnText(trees.get(), 1));
    for (qint64 page : std::as_const(pages)) {
        const QString owner = owners.value(page);
        const auto table = std::find_if(m_Tables.begin(), m_Tables.end(), [&owner](const Table& t) {
            return t.Name.compare(owner, Qt::CaseInsensitive) == 0;
        });
        const bool index = std::any_of(schema.begin(), schema.end(), [&owner](const SchemaEntry& entry) {
            return entry.type == u"index" && entry.name.compare(owner, Qt::CaseInsensitive) == 0;
        });
        // A page of an index is let pass, since indexes are rebuilt from the rows. A page with no
        // owner, or one belonging to the engine's own tables, matches neither list and leaves the
        // damage unplaced.
        if (table != m_Tables.end())
            table->Unseen = true;
        else if (!index)
            m_UnplacedDamage = true;
    }
}

QString cDataFileRescue::unseenDamageReport() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf
        + QStringLiteral("Kontrola souboru našla poškození, které počty záznamů neukazují: mohly být ztraceny i další záznamy.")
        + crlf;
    QStringList names;
    for (const Table& table : m_Tables)
        if (table.Unseen)
            names << table.Name;
    // The list is empty when the only such damage is unplaced; the general warning then stands
    // alone.
    if (!names.isEmpty())
        text += QStringLiteral("Tabulky, ve kterých mohly být ztraceny další záznamy:") + crlf + names.join(crlf) + crlf;
    return text;
}

QString cDataFileRescue::Report(const QString& keptOriginal) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Databáze byla poškozena a byla opravena z dat, která šla přečíst.") + crlf + crlf
        + QStringLiteral("Obnovené záznamy: %1 z %2").arg(number(Recovered()), number(Shown())) + crlf;
    // When the counts agree but unseen damage exists, neither branch applies: the report claims no
    // complete recovery and gives no number of lost rows, only the warning added below.
    if (Recovered() >= Shown() && !UnseenDamage()) {
        text += QStringLiteral("Žádné záznamy nebyly ztraceny.") + crlf;
    } else if (Recovered() < Shown()) {
        text += QStringLiteral("Ztracené záznamy: %1").arg(number(Shown() - Recovered())) + crlf + crlf
            + QStringLiteral("Tabulky se ztrátou záznamů:") + crlf;
        for (const Table& table : m_Tables)
            if (table.Recovered < table.Shown)
                text += QStringLiteral("%1: obnoveno %2 z %3, ztraceno %4")
                            .arg(table.Name, number(table.Recovered), number(table.Shown), number(table.Shown - table.Recovered))
                    + crlf;
    }
    if (UnseenDamage())
        text += unseenDamageReport();
    return text + crlf + QStringLiteral("Původní poškozený soubor byl uložen jako:") + crlf + keptOriginal + crlf;
}

} // namespace datafiles
