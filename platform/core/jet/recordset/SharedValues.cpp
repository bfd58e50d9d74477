/*
 * Turns the values of a result into QVariants, column by column, and reuses earlier conversions.
 * Each value is first judged against its column's type; then texts go through a map by their
 * bytes, numbers through the value of the row before, and dates also through a map by their bits.
 * A failed judgement or conversion surfaces as a VbError, which the public call turns into Null
 * and a note of the first damage. The row number in that note counts the reads of column 0, so
 * each row has to be read from its first column.
 */
#include "platform/core/jet/recordset/SharedValues.h"

#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/recordset/StoredKind.h"
#include "platform/core/vberror/VbError.h"

#include <cstring>
#include <sqlite3.h>

namespace jet {

namespace {

// After this many texts a column keeps them only while fewer than half of them were different.
constexpr int SharedValuesTrial = 512;
// No column keeps more different texts than this.
constexpr std::size_t SharedValuesLimit = 65536;

bool isTextField(const FieldInfo& field)
{
    return !field.typeKnown || field.type == DataType::Text || field.type == DataType::Memo
        || field.type == DataType::Guid;
}

qint64 numberBits(const StoredValue& value)
{
    // An integer and a double can give the same bits, so callers must compare or separate by
    // storage type as well.
    if (value.type == SQLITE_INTEGER)
        return value.integer;
    qint64 bits = 0;
    std::memcpy(&bits, &value.real, sizeof bits);
    return bits;
}

} // namespace

// Only a reference to the fields is kept: the caller's vector must outlive this object and keep
// its columns.
SharedValues::SharedValues(const std::vector<FieldInfo>& fields)
    : fields_(fields)
    , columns_(fields.size())
{
}

QVariant SharedValues::value(sqlite3_stmt* stmt, int column)
{
    return value(StoredValue::of(sqlite3_column_value(stmt, column)), column);
}

QVariant SharedValues::value(const StoredValue& stored, int column)
{
    if (column == 0)
        ++rows_;
    try {
        return convertedValue(stored, column);
    } catch (const vb::VbError& e) {
        // Later failures read as Null too, but do not replace the first one.
        if (!damage_)
            damage_ = Damage{column, rows_, e.number()};
    }
    return {};
}

QVariant SharedValues::convertedValue(const StoredValue& stored, int column)
{
    const FieldInfo& field = fields_[std::size_t(column)];
    Column& c = columns_[std::size_t(column)];
    const int type = stored.type;
    // Judged before any reuse, so a repeated bad value is refused each time instead of being
    // served from what was kept.
    judgeStored(field, stored);
    if (type == SQLITE_TEXT && isTextField(field))
        return text(c, stored);
    // Null, bytes, and texts in columns of other types are converted anew each time and leave the
    // last number as it was.
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return field.typeKnown ? fromStorage(stored.raw(), field.type) : stored.raw();
    const qint64 bits = numberBits(stored);
    if (type == c.lastType && bits == c.lastBits)
        return c.last;
    // Kept only once converted: a value that fails is no value before the next one.
    c.last = converted(c, field, stored, bits);
    c.lastType = type;
    c.lastBits = bits;
    return c.last;
}

QVariant SharedValues::converted(Column& column, const FieldInfo& field, const StoredValue& value, qint64 bits)
{
    if (!field.typeKnown)
        return value.raw();
    if (field.type != DataType::Date)
        return fromStorage(value.raw(), field.type);
    // Two maps, because the integer 4607182418800017408 and the double 1.0 have the same 64 bits
    // but are different dates.
    auto& dates = column.dates[value.type == SQLITE_INTEGER ? 0 : 1];
    if (const auto it = dates.find(bits); it != dates.end())
        return it->second;
    QVariant date = fromStorage(value.raw(), field.type);
    // A full map keeps serving the dates it has; further ones are converted each time.
    if (dates.size() < SharedValuesLimit)
        dates.emplace(bits, date);
    return date;
}

QString SharedValues::text(Column& column, const StoredValue& value)
{
    const char* data = value.data;
    const int size = value.size;
    if (!column.sharingTexts)
        return QString::fromUtf8(data, size);
    noteText(column);
    const std::string_view bytes(data, std::size_t(size));
    // An empty lastKey stands for no text kept, so an empty text is left to the map below.
    if (column.sharingTexts && !column.lastKey.empty() && bytes == column.lastKey)
        return column.lastText;
    if (const auto it = column.texts.find(bytes); it != column.texts.end()) {
        column.lastKey = it->first;
        column.lastText = it->second;
        return it->second;
    }
    QString text = QString::fromUtf8(data, size);
    if (column.sharingTexts) {
        const QByteArray& key = column.keys.emplace_back(data, size);
        // The key views the copy in the deque, not the row's bytes, so it stays valid for the
        // following rows.
        column.lastKey = std::string_view(key.constData(), std::size_t(key.size()));
        column.lastText = text;
        column.texts.emplace(column.lastKey, text);
    }
    return text;
}

void SharedValues::noteText(Column& column)
{
    ++column.textsSeen;
    const std::size_t different = column.texts.size();
    if (different >= SharedValuesLimit
        || (column.textsSeen > SharedValuesTrial && different * 2 > std::size_t(column.textsSeen))) {
        column.sharingTexts = false;
        column.texts = {};
        column.keys = {};
        // This view pointed into the keys just dropped and must go with them.
        column.lastKey = {};
        column.lastText = {};
    }
}

} // namespace jet
