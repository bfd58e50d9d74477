#include "platform/core/mdb/TextChecks.h"

#include <sqlite3.h>

namespace jet {

namespace {

// Rows that may go in with the checks before they stay on: each switch prepares the
// statements again.
constexpr int MaxCheckedRows = 100;

QString tableSql(sqlite3* db, const QString& table)
{
    sqlite3_stmt* stmt = nullptr;
    QString sql;
    const QByteArray name = table.toUtf8();
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return sql;
}

// Only ignorable characters equal the empty text: one with a letter or a digit is never refused.
bool hasLetterOrDigit(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            return true;
    return false;
}

} // namespace

TextChecks::TextChecks(sqlite3* db, const QString& table, const QStringList& columns) : db_(db)
{
    const QString sql = tableSql(db, table);
    const auto named = [&](const QString& kind, const QString& column) {
        return sql.contains(QStringLiteral("CONSTRAINT \"%1:%2\"").arg(kind, column), Qt::CaseInsensitive);
    };
    qsizetype ours = 0;
    for (const QString& column : columns) {
        zeroLengthRefused_.push_back(named(QStringLiteral("kvrzls"), column));
        ours += (zeroLengthRefused_.back() ? 1 : 0) + (named(QStringLiteral("kvrlen"), column) ? 1 : 0);
    }
    // Checks of other kinds, or of columns the rows leave to their defaults, stay SQLite's.
    const qsizetype checks = sql.count(QStringLiteral("CHECK ("), Qt::CaseInsensitive);
    if (checks == 0 || checks != ours)
        return;
    skip(true);
}

TextChecks::~TextChecks()
{
    if (skipped_)
        skip(false);
}

bool TextChecks::surelyPasses(const QVariantList& row) const
{
    if (!skipped_)
        return true;
    for (std::size_t i = 0; i < zeroLengthRefused_.size(); ++i) {
        if (!zeroLengthRefused_[i] || qsizetype(i) >= row.size() || !row.at(qsizetype(i)).isValid())
            continue;
        const QVariant& value = row.at(qsizetype(i));
        if (value.typeId() != QMetaType::QString || !hasLetterOrDigit(*static_cast<const QString*>(value.constData())))
            return false;
    }
    return true;
}

bool TextChecks::checked(const std::function<bool()>& insert)
{
    skip(false);
    const bool ok = insert();
    if (++checkedRows_ < MaxCheckedRows)
        skip(true);
    return ok;
}

// Switching prepares the connection's statements again, with or without the checks.
void TextChecks::skip(bool skipped)
{
    sqlite3_exec(db_, skipped ? "PRAGMA ignore_check_constraints = ON" : "PRAGMA ignore_check_constraints = OFF", nullptr,
                 nullptr, nullptr);
    skipped_ = skipped;
}

} // namespace jet
