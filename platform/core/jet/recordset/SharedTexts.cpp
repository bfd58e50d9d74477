/*
 * Finds each text by its UTF-8 bytes in a map of its column and returns the string made for the
 * same bytes before, so a repeat needs no new conversion. The column's count is judged before each
 * lookup; one that repeats too little drops its map and from then on converts every text.
 */
#include "platform/core/jet/recordset/SharedTexts.h"

#include <sqlite3.h>

namespace jet {

namespace {

// After this many texts a column shares only while fewer than half of them were different.
constexpr int SharedTextsTrial = 512;
// No column keeps more different texts than this.
constexpr std::size_t SharedTextsLimit = 65536;

} // namespace

SharedTexts::SharedTexts(int columns)
    : columns_(std::size_t(columns > 0 ? columns : 0))
{
}

QString SharedTexts::text(int column, sqlite3_value* value)
{
    // The text is asked for before its size: the first call may convert the value to UTF-8, and
    // the size must be that of the result.
    const char* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    if (column < 0 || column >= int(columns_.size()) || !columns_[std::size_t(column)].sharing)
        return QString::fromUtf8(data, size);
    Column& c = columns_[std::size_t(column)];
    noteSeen(c);
    const std::string_view bytes(data, std::size_t(size));
    if (const auto it = c.byBytes.find(bytes); it != c.byBytes.end())
        return it->second;
    QString text = QString::fromUtf8(data, size);
    if (c.sharing) {
        // The map's view must point at this copy, as SQLite's bytes do not last; a deque leaves
        // its elements in place as it grows.
        const QByteArray& key = c.keys.emplace_back(data, size);
        c.byBytes.emplace(std::string_view(key.constData(), std::size_t(key.size())), text);
    }
    return text;
}

void SharedTexts::noteSeen(Column& column)
{
    ++column.seen;
    const std::size_t different = column.byBytes.size();
    // The present text is in seen but not yet in different: at the 513th text, 257 kept ones stop
    // the sharing (514 > 513), 256 do not.
    if (different >= SharedTextsLimit || (column.seen > SharedTextsTrial && different * 2 > std::size_t(column.seen))) {
        column.sharing = false;
        column.byBytes = {};
        column.keys = {};
    }
}

} // namespace jet
