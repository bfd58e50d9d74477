/*
 * Stores the rows of one table through two prepared INSERT statements, one for a full batch and
 * one for a single row. After prepare(), add() holds each row and binds it into the batch
 * statement, which runs once the batch is full; finish() stores the remainder. A row that
 * TextChecks does not pass outright, a failed bind or a refused batch sends the held rows through
 * the single-row statement in their order, so the row numbers in messages stay exact. After add()
 * or finish() has returned false, the failed row and those held behind it are gone from the queue.
 */
#include "platform/core/mdb/RowInserter.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/sql/Translator.h"

#include <algorithm>
#include <sqlite3.h>

namespace jet {

namespace {

constexpr int MaxBatchRows = 32;

// A Decimal's exact digits as the target column takes them.
QVariant decimalValue(const QString& digits, DataType target)
{
    // Works on the digits to avoid a detour through double: "-12.5" gives whole "-12" and fraction
    // "5000", so raw is 12 * 10000 + 5000 = 125000, then negated. The sign is read from the text
    // because "-0" as a number would lose it, as in "-0.5". Digits after the fourth decimal are
    // cut, not rounded.
    if (target == DataType::Currency) {
        const int dot = digits.indexOf(u'.');
        const QString whole = dot < 0 ? digits : digits.left(dot);
        const QString fraction = (dot < 0 ? QString() : digits.mid(dot + 1)).leftJustified(4, u'0').left(4);
        const bool negative = whole.startsWith(u'-');
        bool ok = false;
        const qint64 raw = whole.mid(negative ? 1 : 0).toLongLong(&ok) * 10000 + fraction.toLongLong();
        if (ok)
            return QVariant::fromValue(vb::Currency::fromRaw(negative ? -raw : raw));
    }
    // Also reached for a Currency target when the whole part does not parse as an integer, as in
    // ".5".
    return digits.toDouble();
}

// Why a value or a row cannot be stored, as the report of a conversion tells the clerk.
QString rowInserterReason(const Error& error, const QVariant& value, int size)
{
    const QString text = value.toString();
    switch (error.number) {
    case err::TypeMismatch: return QStringLiteral("hodnotu \"%1\" nelze uložit, sloupec má jiný typ údaje").arg(text.left(60));
    case err::NumericOverflow: return QStringLiteral("číslo %1 je mimo rozsah sloupce").arg(text.left(60));
    case err::FieldTooSmall:
        // A size of 0 means the limit is not known here, so the message leaves out the figures.
        return size > 0 ? QStringLiteral("text má %1 znaků, sloupec jich pojme nejvýše %2").arg(text.size()).arg(size)
                        : QStringLiteral("text je delší, než sloupec pojme");
    case err::ZeroLengthString: return QStringLiteral("prázdný text ve sloupci není dovolen");
    case err::RequiredNull: return QStringLiteral("hodnota chybí, sloupec ji vyžaduje");
    case err::DuplicateKey: return QStringLiteral("hodnota se opakuje v klíči nebo jedinečném indexu tabulky");
    case err::RelationRefusedAdd: return QStringLiteral("řádek odkazuje na záznam, který v související tabulce není");
    default: return error.description;
    }
}

// The column a constraint of SQLite names in its message ("kvrzls:Col", "Table.Col"); -1 when none.
int rowInserterColumn(const QString& message, const QStringList& columns)
{
    // The name is what follows the mark, trimmed, and must match a target column exactly, case
    // included; otherwise indexOf() gives -1 and the message names no column.
    for (const char* mark : {"kvrzls:", "kvrlen:"})
        if (message.contains(QLatin1String(mark)))
            return int(columns.indexOf(message.section(QLatin1String(mark), 1).trimmed(), 0));
    if (message.startsWith(QLatin1String("NOT NULL constraint failed: ")))
        return int(columns.indexOf(message.section(u'.', -1).trimmed()));
    return -1;
}

} // namespace

// Source and target are kept as references, so both must outlive the inserter.
RowInserter::RowInserter(sqlite3* db, const SourceTable& source, const TargetTable& target)
    : db_(db), source_(source), target_(target)
{
}

RowInserter::~RowInserter()
{
    // Finalizing a null statement does nothing, so this also holds when prepare() failed or was
    // not called.
    sqlite3_finalize(one_);
    sqlite3_finalize(many_);
}

sqlite3_stmt* RowInserter::prepared(int rows)
{
    QStringList names, marks;
    for (const QString& c : target_.columns) {
        names << sql::quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    const QString values = u'(' + marks.join(u',') + u')';
    QStringList all;
    // One group of placeholders a row: 2 rows of 3 columns give (?,?,?),(?,?,?), numbered 1 to 6
    // by SQLite.
    for (int i = 0; i < rows; ++i)
        all << values;
    const QByteArray text =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(sql::quoteIdentifier(target_.name), names.join(u','), all.join(u',')).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
        error_ = Error{err::SyntaxErrorInStatement, QString::fromUtf8(sqlite3_errmsg(db_))};
        return nullptr;
    }
    return stmt;
}

bool RowInserter::prepare()
{
    const int columns = std::max<int>(1, int(target_.columns.size()));
    // The -1 only asks for the limit without changing it. With a limit of 999 and 40 columns a
    // batch has 24 rows; with 10 columns 99 would fit and the clamp makes it 32. The lower bound
    // of 1 leaves many_ null, and add() then stores each row at once.
    batchRows_ = std::clamp(sqlite3_limit(db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1) / columns, 1, MaxBatchRows);
    checks_ = std::make_unique<TextChecks>(db_, target_.name, target_.columns);
    one_ = prepared(1);
    if (!one_)
        return false;
    if (batchRows_ > 1 && !(many_ = prepared(batchRows_)))
        return false;
    held_.reserve(std::size_t(batchRows_));
    return true;
}

// Binds the row's values from parameter `first` on; `number` is the row's in the table.
bool RowInserter::bindRow(sqlite3_stmt* stmt, int first, const QVariantList& row, qint64 number)
{
    static const QVariant missing;
    for (int i = 0; i < target_.columns.size(); ++i) {
        const QVariant& value = i < row.size() ? row.at(i) : missing;
        // Source and target columns are matched by position alone. A null Decimal skips the
        // conversion, which would turn it into 0, and is bound as it is.
        const Error e = source_.columns[i].decimal && value.isValid()
                            ? bindValue(stmt, first + i, decimalValue(value.toString(), target_.types[i]), target_.types[i],
                                        target_.sizes[i], texts_)
                            : bindValue(stmt, first + i, value, target_.types[i], target_.sizes[i], texts_);
        if (e) {
            failedRow_ = number;
            error_ = Error{e.number, QStringLiteral("Tabulka %1, sloupec %2, řádek %3: %4.")
                                         .arg(source_.name, target_.columns[i])
                                         .arg(number)
                                         .arg(rowInserterReason(e, value, target_.sizes[i]))};
            return false;
        }
    }
    return true;
}

bool RowInserter::stepFailed(sqlite3_stmt* stmt, qint64 number, const QVariantList* row)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE)
        return false;
    failedRow_ = number;
    // Message and code belong to the latest call on the connection, so they are read before
    // anything else can use it.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    const Error engine = sqliteError(db_, sqlite3_extended_errcode(db_));
    const int column = rowInserterColumn(message, target_.columns);
    // Without a row, as from insertHeld(), the value stays empty, since a batch cannot tell which
    // of its rows was refused.
    const QVariant value = row && column >= 0 && column < row->size() ? row->at(column) : QVariant();
    const QString refusal = fileRuleRefusal(stmt, rc);
    const QString reason = !refusal.isEmpty() ? refusal : rowInserterReason(engine, value, column >= 0 ? target_.sizes[column] : 0);
    error_ = Error{engine.number ? engine.number : int(err::InvalidOperation),
                   column >= 0 ? QStringLiteral("Tabulka %1, sloupec %2, řádek %3: %4.")
                                     .arg(source_.name, target_.columns[column])
                                     .arg(number)
                                     .arg(reason)
                               : QStringLiteral("Tabulka %1, řádek %2: %3.").arg(source_.name).arg(number).arg(reason)};
    return true;
}

bool RowInserter::add(const QVariantList& row)
{
    ++given_;
    held_.push_back(row);
    if (!checks_->surelyPasses(row))
        return insertChecked();
    if (!many_)
        return insertSingly(given_);
    // Parameters count from 1: the third row held, with 10 columns, starts at (3 - 1) * 10 + 1 =
    // 21. Since held_ starts empty after each store, a full batch has had all its parameters bound
    // anew.
    const int first = int(held_.size() - 1) * int(target_.columns.size()) + 1;
    // A value that cannot be stored: the rows before it go in first, as a fault of theirs comes first.
    if (!bindRow(many_, first, row, given_))
        return insertSingly(given_);
    return int(held_.size()) < batchRows_ || insertHeld();
}

bool RowInserter::insertHeld()
{
    // The row number given here is provisional; when the rows then go in singly, the one that
    // fails sets its own number and error.
    const bool failed = stepFailed(many_, given_);
    sqlite3_reset(many_);
    texts_.Clear();
    if (failed)   // the statement took back its rows
        return insertSingly(given_);
    written_ += qint64(held_.size());
    held_.clear();
    return true;
}

// The rows held, one a statement; `last` is the number of the last of them.
bool RowInserter::insertSingly(qint64 last)
{
    // With 10 rows given and 3 held, this starts at 7 and the rows are numbered 8, 9 and 10.
    qint64 number = last - qint64(held_.size());
    bool ok = true;
    for (const QVariantList& row : held_) {
        ++number;
        ok = bindRow(one_, 1, row, number) && !stepFailed(one_, number, &row);
        // The reset comes on failure too, as a statement must be reset before it can be bound
        // again.
        sqlite3_reset(one_);
        texts_.Clear();
        if (!ok)
            break;
        ++written_;
    }
    // Rows stored before a failure stay stored and counted in written_; the rest of the held ones
    // are dropped.
    held_.clear();
    return ok;
}

// The rows held go in, the last one with the table's checks: SQLite's refusal of it is told.
bool RowInserter::insertChecked()
{
    // A copy, as pop_back() destroys the element. The earlier rows go in first under numbers up to
    // given_ - 1, so a fault among them is told before this row is tried.
    const QVariantList last = held_.back();
    held_.pop_back();
    if (!insertSingly(given_ - 1))
        return false;
    held_.push_back(last);
    return checks_->checked([this] { return insertSingly(given_); });
}

bool RowInserter::finish()
{
    // The remainder goes in singly because the batch statement has a fixed number of placeholders.
    // Without this call the rows of an unfilled batch would not be stored.
    return held_.empty() || insertSingly(given_);
}

} // namespace jet
