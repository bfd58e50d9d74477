/*
 * Turns an SQLite result code and the connection's message into an engine error number with text
 * for the user. sqliteError chooses by the primary code; constraint and general errors are then
 * told apart by extended code and message patterns. sqliteStepError starts from that error and,
 * when a writing statement failed for a reason refusalOfWrite knows, replaces the text with a
 * sentence giving that reason and, where it can be found, the table. The message is read from the
 * connection, so call these right after the failing call, before another one on the same
 * connection.
 */
#include "platform/core/jet/SqliteError.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"

#include <QRegularExpression>
#include <optional>
#include <utility>
#include <sqlite3.h>

namespace jet {

namespace {

// A Jet function's failure as it fails the statement ("6 - Overflow"): VB's number and its text
// in Czech where there is one; nullopt for another error.
std::optional<std::pair<int, QString>> functionFailure(const QString& message)
{
    // "6 - Overflow" gives 6 with the Czech text, or with "Overflow" when vbErrorText has none.
    static const QRegularExpression functionError(QStringLiteral("^(\\d+) - (.*)$"));
    const auto m = functionError.match(message);
    if (!m.hasMatch())
        return std::nullopt;
    const int number = m.captured(1).toInt();
    const QString czech = messages::vbErrorText(number);
    return std::pair{number, czech.isEmpty() ? m.captured(2) : czech};
}

// rc is the extended code here. The kvr markers in the message are tested before it, because a
// marked message that came with SQLITE_CONSTRAINT_TRIGGER would otherwise end as a plain
// ValidationRule.
Error constraintError(const QString& message, int rc)
{
    // The part between the colons is skipped: "kvrrel-add:R1:Customers" gives RelationRefusedAdd
    // for table Customers.
    static const QRegularExpression relation(QStringLiteral("kvrrel-(add|del):[^:]*:(.*)$"));
    if (const auto m = relation.match(message); m.hasMatch()) {
        if (m.captured(1) == u"add")
            return {err::RelationRefusedAdd,
                    QStringLiteral("You cannot add or change a record because a related record is required in table '%1'.")
                        .arg(m.captured(2))};
        return {err::RelationRefusedDelete,
                QStringLiteral("The record cannot be deleted or changed because table '%1' includes related records.")
                    .arg(m.captured(2))};
    }
    if (message.contains(u"kvrlen:"))
        return {err::FieldTooSmall, QStringLiteral("The field is too small to accept the amount of data you attempted to add.")};
    if (message.contains(u"kvrzls:"))
        return {err::ZeroLengthString,
                QStringLiteral("Field '%1' cannot be a zero-length string.").arg(message.section(QStringLiteral("kvrzls:"), 1))};
    // RAISE(ABORT, …) of a trigger: no index was touched.
    if (rc == SQLITE_CONSTRAINT_TRIGGER)
        return {err::ValidationRule, QStringLiteral("Zápis odmítla spoušť souboru dat: %1").arg(message)};
    // "NOT NULL constraint failed: Orders.CustomerId" is cut after ": " and then to the part after
    // the last dot, leaving CustomerId.
    if (rc == SQLITE_CONSTRAINT_NOTNULL)
        return {err::RequiredNull,
                QStringLiteral("The field '%1' cannot contain a Null value.").arg(message.section(QStringLiteral(": "), 1).section(u'.', -1))};
    // Everything left lands here, also a CHECK without a marker. refusalOfWrite relies on that:
    // SQLITE_CONSTRAINT_CHECK together with DuplicateKey tells it that no marker was recognised.
    return {err::DuplicateKey,
            QStringLiteral("The changes you requested to the table were not successful because they would create "
                           "duplicate values in the index, primary key, or relationship.")};
}

Error statementError(const QString& message)
{
    // A schema prefix is dropped, so "no such table: main.Orders" names Orders.
    static const QRegularExpression noTable(QStringLiteral("no such table: (?:\\w+\\.)?(.*)$"));
    if (const auto m = noTable.match(message); m.hasMatch())
        return {err::TableNotFound,
                QStringLiteral("The Microsoft Jet database engine cannot find the input table or query '%1'.").arg(m.captured(1))};
    // SQLite's own limits on how deep and how long a statement may be.
    if (message.contains(u"parser stack overflow") || message.startsWith(u"Expression tree is too large")
        || message.startsWith(u"too many terms") || message.startsWith(u"too many SQL variables"))
        return {err::QueryTooComplex, QStringLiteral("Query is too complex (%1).").arg(message)};
    // Jet takes a name it does not know for a parameter, so an unknown column is reported as a
    // missing parameter.
    if (message.startsWith(u"no such column"))
        return {err::TooFewParameters, QStringLiteral("Too few parameters. Expected 1. (%1)").arg(message)};
    // A function of the statement that failed on its values (6 - Overflow): no error of its syntax.
    if (const auto failure = functionFailure(message))
        return {err::SyntaxErrorInStatement,
                QStringLiteral("Výpočet dotazu skončil chybou „%1“ (%2).").arg(failure->second).arg(failure->first)};
    return {err::SyntaxErrorInStatement, QStringLiteral("Syntax error in statement: %1").arg(message)};
}

// The table a writing statement names first ("INSERT INTO "PrijatePlatby" …").
QString writtenTable(const QString& sql)
{
    // Unicode properties let \w match Czech letters in an unquoted name. "INSERT OR REPLACE INTO
    // main.Platby" gives Platby, and a statement that starts with another word, such as WITH,
    // gives an empty name.
    static const QRegularExpression target(
        QStringLiteral(R"re(^\s*(?:INSERT|REPLACE|UPDATE|DELETE)(?:\s+OR\s+\w+)?\s+(?:INTO\s+|FROM\s+)?(?:(?:main|"main")\.)?("(?:[^"]|"")+"|\[[^\]]+\]|\w+))re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto m = target.match(sql);
    if (!m.hasMatch())
        return {};
    QString name = m.captured(1);
    if (name.startsWith(u'"'))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (name.startsWith(u'['))
        return name.mid(1, name.size() - 2);
    return name;
}

// Whether a statement computes with the engine's functions itself (the markers of dates and
// money aside): a function that fails in one that does not is the file's own.
bool computes(const QString& sql)
{
    // The lookahead leaves out just jet_c( and jet_d(; a longer name such as jet_date( still
    // counts.
    static const QRegularExpression call(QStringLiteral("\\bjet_(?![cd]\\()\\w+\\("));
    return call.match(sql).hasMatch();
}

// Gives only the reason, as a clause without table or full stop, for sqliteStepError to fit into
// its sentence; empty means the error from sqliteError stands.
QString refusalOfWrite(const Error& engine, const QString& message, int rc, bool ownCalculation)
{
    if ((rc & 0xff) == SQLITE_TOOBIG)
        return QStringLiteral("hodnota, kterou by zápis uložil, je delší, než soubor dat dovoluje");
    if (rc == SQLITE_CONSTRAINT_TRIGGER)
        return QStringLiteral("zápis odmítla spoušť souboru dat („%1“)").arg(message);
    if (rc == SQLITE_CONSTRAINT_CHECK && engine.number == err::DuplicateKey)
        return QStringLiteral("záznam nesplňuje podmínku souboru dat „%1“").arg(message.section(QStringLiteral(": "), 1));
    // ownCalculation only chooses the wording: whether the statement's own computation failed or
    // one the file runs during the write.
    if (const auto failure = functionFailure(message); failure && (rc & 0xff) == SQLITE_ERROR) {
        return (ownCalculation ? QStringLiteral("výpočet zápisu skončil chybou „%1“ (%2)")
                               : QStringLiteral("výpočet, který soubor dat při zápisu provádí (podmínka, index nebo "
                                                "výchozí hodnota), skončil chybou „%1“ (%2)"))
            .arg(failure->second)
            .arg(failure->first);
    }
    return {};
}

} // namespace

QString fileRuleRefusal(sqlite3_stmt* stmt, int rc)
{
    sqlite3* db = sqlite3_db_handle(stmt);
    // A reading statement stores nothing, so there is no refused write to explain.
    if (sqlite3_stmt_readonly(stmt))
        return {};
    return refusalOfWrite(sqliteError(db, rc), QString::fromUtf8(sqlite3_errmsg(db)), rc,
                          computes(QString::fromUtf8(sqlite3_sql(stmt))));
}

Error sqliteStepError(sqlite3_stmt* stmt, int rc)
{
    const Error engine = sqliteError(sqlite3_db_handle(stmt), rc);
    const QString reason = fileRuleRefusal(stmt, rc);
    if (reason.isEmpty())
        return engine;
    const QString table = writtenTable(QString::fromUtf8(sqlite3_sql(stmt)));
    // Only an unmarked CHECK gets this far with that code, and its DuplicateKey from
    // constraintError would mislead; the other refusals keep their number and change only the
    // text.
    const int number = rc == SQLITE_CONSTRAINT_CHECK ? err::ValidationRule : engine.number;
    if (table.isEmpty())
        return {number, QStringLiteral("Zápis do souboru dat byl odmítnut: %1.").arg(reason)};
    return {number, QStringLiteral("Do tabulky %1 nelze zapsat: %2.").arg(table, reason)};
}

Error sqliteError(sqlite3* db, int rc)
{
    // With no connection the text comes from the code alone and the file name stays empty.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const char* named = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString file = named ? QString::fromUtf8(named) : QString();
    // The low byte is the primary code: SQLITE_CONSTRAINT_NOTNULL, 1299, gives 19,
    // SQLITE_CONSTRAINT. The full rc is still used in the branches that need the detail.
    switch (rc & 0xff) {
    case SQLITE_CONSTRAINT: return constraintError(message, rc);
    // After the engine's whole wait, or work refused because its transaction met such a wait:
    // the clerk is told why, and that the work is still there to be done again.
    case SQLITE_BUSY:
    case SQLITE_INTERRUPT: return {err::Locked, messages::writeBusy()};
    case SQLITE_LOCKED:
        return {err::Locked, QStringLiteral("The database is locked by another user (%1).").arg(message)};
    case SQLITE_CORRUPT: return {err::Corrupt, messages::damaged()};
    case SQLITE_NOTADB: return {err::NotADatabase, messages::notADataFile(file)};
    case SQLITE_CANTOPEN: return {err::FileNotFound, messages::cannotOpen(file)};
    case SQLITE_FULL: return {err::DiskIO, messages::diskFull()};
    case SQLITE_IOERR: return {err::DiskIO, messages::diskError()};
    case SQLITE_READONLY:
        if (rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY)
            return {err::DiskIO, messages::staleJournal(file)};
        // Only the plain code asks about damage, and only this case is reported as ReadOnly; the
        // others under SQLITE_READONLY give DiskIO.
        if (rc == SQLITE_READONLY && !Database::damageOf(file).isEmpty())
            return {err::ReadOnly, messages::readOnly(file, messages::damagedNoWrite())};
        return {err::DiskIO, messages::readOnly(file, rc == SQLITE_READONLY_DIRECTORY
                                                          ? messages::folderReadOnlyReason()
                                                          : QStringLiteral("do souboru nelze zapisovat"))};
    case SQLITE_MISMATCH: return {err::TypeMismatch, QStringLiteral("Data type mismatch in criteria expression.")};
    case SQLITE_ERROR: return statementError(message);
    default: return {err::InvalidOperation, message};
    }
}

} // namespace jet
