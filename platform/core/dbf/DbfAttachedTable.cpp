/*
 * Adapts a DbfTable to the row-by-row interface of AttachedTable. open prepares the table and its
 * text code page, fields translates the column types, and next walks the live rows with a cursor
 * that rewind resets. Row ids are the table's own row numbers, handed out by next and taken back
 * by update and remove. The row operations clear the table's error first, so error() speaks of the
 * latest one.
 */
#include "platform/core/dbf/DbfAttachedTable.h"

namespace dbf {

using codepage::CodePage;
using jet::DataType;

// error is written only on failure, but must then point to an object.
std::unique_ptr<DbfAttachedTable> DbfAttachedTable::open(const QString& path, const std::optional<CodePage>& textCodePage,
                                                 bool writable, jet::Error* error)
{
    auto source = std::make_unique<DbfAttachedTable>();
    DbfTable& t = source->table_;
    if (!t.open(path, writable ? DbfTable::OpenMode::ReadWrite : DbfTable::OpenMode::ReadOnly)) {
        *error = t.error();
        return nullptr;
    }
    t.setTextCodePage(textCodePage.value_or(t.languageDriverCodePage().value_or(CodePage::windows1250())));
    return source;
}

AttachedField DbfAttachedTable::fieldOf(const DbfField& f)
{
    const auto typed = [&f](DataType type, int size) { return AttachedField{f.name, type, size}; };
    switch (f.type) {
    case 'C': return typed(DataType::Text, f.length);
    case 'N':
    // Nine digits are at most 999 999 999 and fit a 32-bit Long; ten could exceed 2 147 483 647,
    // so wider or fractional numbers become Double.
    case 'F': return f.decimals == 0 && f.length <= 9 ? typed(DataType::Long, 4) : typed(DataType::Double, 8);
    case 'D': return typed(DataType::Date, 8);
    case 'L': return typed(DataType::Boolean, 1);
    case 'M': return typed(DataType::Memo, 0);
    case 'I': return typed(DataType::Long, 4);
    case 'Y': return typed(DataType::Currency, 8);
    case 'T': return typed(DataType::Date, 8);
    case 'B':
        // 'B' has two meanings: a double, or a memo-style binary that falls through to LongBinary
        // below.
        if (!f.isMemo())
            return typed(DataType::Double, 8);
        break;
    default: break;
    }
    return f.isMemo() ? typed(DataType::LongBinary, 0) : typed(DataType::Binary, f.length);
}

QList<AttachedField> DbfAttachedTable::fields() const
{
    QList<AttachedField> out;
    for (const DbfField& f : table_.fields())
        out.append(fieldOf(f));
    return out;
}

bool DbfAttachedTable::next(QVariantList& values, qint64* rowId)
{
    // False means either the end or an error, so an old error left standing would make a normal
    // end look like a failure.
    table_.clearError();
    const int row = table_.nextLive(cursor_);
    if (row < 0)
        return false;
    const auto record = table_.record(row);
    if (!record)
        return false;
    // Moved only after the record was read; after a failed read the next call tries the same row
    // again.
    cursor_ = row + 1;
    values = *record;
    if (rowId)
        *rowId = row;
    return true;
}

bool DbfAttachedTable::append(const QVariantList& values)
{
    table_.clearError();
    return table_.append(values);
}

bool DbfAttachedTable::update(qint64 rowId, const QVariantList& values)
{
    table_.clearError();
    // The range is tested before the cast, so an id too large for int cannot be cut down to some
    // other row's number.
    return rowId <= INT32_MAX && table_.update(int(rowId), values);
}

bool DbfAttachedTable::remove(qint64 rowId)
{
    table_.clearError();
    return rowId <= INT32_MAX && table_.remove(int(rowId));
}

} // namespace dbf
