/*
 * Works out from a table's stored CREATE TABLE text whether an insert can go without its CHECK
 * constraints, and reads or switches the SQLite setting that leaves them out. keptByBinding
 * answers false whenever it cannot establish this, which merely keeps the checks on. The setting
 * belongs to the whole handle and lasts until it is switched again.
 */
#include "platform/core/jet/LengthChecks.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <sqlite3.h>

namespace jet {

namespace {

// The length check the schema writes for a text column: its column and its size by column.
QHash<QString, int> lengthChecksOf(const QString& createSql, bool* onlyThese)
{
    static const QRegularExpression check(QStringLiteral("\\bCHECK\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression length(
        QStringLiteral("CONSTRAINT \"kvrlen:(?:[^\"]|\"\")*\" CHECK \\(length\\(\"((?:[^\"]|\"\")*)\"\\) <= (\\d+)\\)"));
    QHash<QString, int> sizes;
    qsizetype found = 0;
    for (auto m = length.globalMatch(createSql); m.hasNext(); ++found) {
        const auto match = m.next();
        sizes.insert(match.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")).toLower(),
                     match.captured(2).toInt());
    }
    // Counts every CHECK word, even inside a name or a default. One length check beside CHECK (a >
    // 0) gives 2 against 1 found, so the table does not qualify; two length checks on one column
    // fail the size comparison.
    qsizetype checks = 0;
    for (auto m = check.globalMatch(createSql); m.hasNext(); m.next())
        ++checks;
    *onlyThese = checks == found && sizes.size() == found;
    return sizes;
}

} // namespace

bool LengthChecks::keptByBinding(Database& db, const QString& table, const QStringList& columns)
{
    const TableInfo* info = db.schema().table(table);
    if (!info)
        return false;
    auto create = db.queryNative(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"),
                                 {info->name});
    if (!create || !create->next())
        return false;
    bool onlyLengths = false;
    QHash<QString, int> checks = lengthChecksOf(create->value(0).toString(), &onlyLengths);
    create.reset();
    if (!onlyLengths)
        return false;
    for (const QString& name : columns) {
        const auto size = checks.constFind(name.toLower());
        if (size == checks.constEnd())
            continue;
        const ColumnInfo* column = info->column(name);
        // The binding must be at least as strict as the check: a column size of 60 with a check of
        // 50 would let 51 to 60 characters through.
        if (!column || column->type != DataType::Text || column->size <= 0 || column->size > size.value())
            return false;
        // What remains after the loop are checked columns the insert leaves out. Without a default
        // they become NULL, and a CHECK that evaluates to NULL passes.
        checks.erase(size);
    }
    if (checks.isEmpty())
        return true;
    auto defaults = db.queryNative(QStringLiteral("SELECT name, dflt_value IS NOT NULL FROM pragma_table_xinfo(?1)"), {info->name});
    if (!defaults)
        return false;
    while (defaults->next())
        if (checks.contains(defaults->value(0).toString().toLower()) && defaults->value(1).toBool())
            return false;
    // The loop also ends when a step fails, so an incomplete list must not count as a yes.
    return !defaults->error();
}

bool LengthChecks::ignored(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    bool on = false;
    if (sqlite3_prepare_v2(db, "PRAGMA ignore_check_constraints", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        on = sqlite3_column_int(stmt, 0) != 0;
    sqlite3_finalize(stmt);
    return on;
}

bool LengthChecks::setIgnored(sqlite3* db, bool ignore)
{
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ignore ? "PRAGMA ignore_check_constraints = 1" : "PRAGMA ignore_check_constraints = 0", -1, &stmt,
                       nullptr);
    sqlite3_finalize(stmt);
    // The result of the prepare is not looked at; reading the setting back decides.
    return ignored(db) == ignore;
}

} // namespace jet
