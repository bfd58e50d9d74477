/*
 * Turns errors, table lists and rows into bytes and back again. The put functions append to one
 * growing buffer between begin() and close(), and a Cursor walks forward over a received payload
 * in the same order. The bytes do not name their fields, so a put function and its get counterpart
 * must change together. Row values carry a tag byte, while counts and lengths inside a payload are
 * compared with the bytes left before anything is read or allocated by them.
 */
#include "platform/core/mdb/RowCodec.h"

#include "platform/core/currency/Currency.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstring>

namespace jet {

namespace {

// A tag's byte is its position in this list, so a new one put in the middle shifts those after it
// for writer and reader alike. NullText and NullBytes stand apart from NullValue because a
// QVariant holding a null QString or QByteArray still has its type.
enum Tag : quint8 {
    NullValue,
    False,
    True,
    Int,
    Float,
    Double,
    CurrencyValue,
    DateTime,
    InvalidDateTime,
    Text,
    Bytes,
    NullText,
    NullBytes,
};

template <class T>
void put(QByteArray& out, T value)
{
    // Writes exactly as many bytes as T has, so callers cast to the fixed-width type that get()
    // reads back.
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void putBytes(QByteArray& out, const char* data, qsizetype size)
{
    put(out, quint32(size));
    out.append(data, size);
}

} // namespace

qsizetype RowCodec::begin(QByteArray& out, char kind)
{
    // An offset and not a pointer, as appending may move the buffer. The zero written as length
    // keeps the place for close().
    const qsizetype begun = out.size();
    out.append(kind);
    put(out, quint32(0));
    return begun;
}

void RowCodec::close(QByteArray& out, qsizetype begun)
{
    // The header does not count: a frame begun at 100 in a buffer that now ends at 112 has the
    // length 112 - 100 - 5 = 7, written over bytes 101 to 104.
    const quint32 length = quint32(out.size() - begun - HeaderSize);
    std::memcpy(out.data() + begun + 1, &length, sizeof length);
}

bool RowCodec::header(const char* bytes, char* kind, quint32* length)
{
    *kind = bytes[0];
    // Copied bytewise, as the length lies one byte into the header and need not be aligned. The
    // caller must have all HeaderSize bytes at hand; the kind is passed on unchecked.
    std::memcpy(length, bytes + 1, sizeof *length);
    return *length <= MaxPayload;
}

void RowCodec::putText(QByteArray& out, const QString& text)
{
    // The count is in UTF-16 units, not bytes: "abc" takes 4 + 6 = 10 bytes. A null text looks the
    // same as an empty one here, which is why putRow() tags it separately.
    put(out, quint32(text.size()));
    out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

void RowCodec::putError(QByteArray& out, const Error& error)
{
    put(out, qint32(error.number));
    putText(out, error.description);
    putText(out, error.source);
}

void RowCodec::putTables(QByteArray& out, const QList<SourceTable>& tables)
{
    put(out, quint32(tables.size()));
    for (const SourceTable& table : tables) {
        putText(out, table.name);
        put(out, quint32(table.columns.size()));
        for (const SourceColumn& c : table.columns) {
            putText(out, c.name);
            put(out, qint32(c.type));
            put(out, qint32(c.size));
            // Bit 0 is autoIncrement and bit 1 decimal, so a column with both gives 3; getTables()
            // takes them apart with the same masks.
            put(out, quint8((c.autoIncrement ? 1 : 0) | (c.decimal ? 2 : 0)));
            put(out, qint32(c.precision));
            put(out, qint32(c.scale));
        }
    }
}

void RowCodec::putRow(QByteArray& out, const QVariantList& row)
{
    put(out, quint32(row.size()));
    for (const QVariant& v : row) {
        switch (v.typeId()) {
        case QMetaType::UnknownType: put(out, quint8(NullValue)); break;
        case QMetaType::Bool: put(out, quint8(v.toBool() ? True : False)); break;
        case QMetaType::Int:
            put(out, quint8(Int));
            put(out, qint32(v.toInt()));
            break;
        case QMetaType::Float:
            put(out, quint8(Float));
            put(out, v.toFloat());
            break;
        case QMetaType::Double:
            put(out, quint8(Double));
            put(out, v.toDouble());
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (!dt.isValid()) {
                put(out, quint8(InvalidDateTime));
                break;
            }
            put(out, quint8(DateTime));
            // Day and milliseconds are the date and time as the value shows them in its own time
            // spec, not converted to UTC; spec and offset tell the reader how to take them.
            put(out, qint64(dt.date().toJulianDay()));
            put(out, qint32(dt.time().msecsSinceStartOfDay()));
            put(out, quint8(dt.timeSpec()));
            put(out, qint32(dt.offsetFromUtc()));
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            if (bytes.isNull()) {
                put(out, quint8(NullBytes));
            } else {
                put(out, quint8(Bytes));
                putBytes(out, bytes.constData(), bytes.size());
            }
            break;
        }
        default:
            // A custom type gets its id at run time, so it cannot be a case label. Its raw integer
            // travels, which keeps the amount exact.
            if (v.typeId() == qMetaTypeId<vb::Currency>()) {
                put(out, quint8(CurrencyValue));
                put(out, qint64(v.value<vb::Currency>().raw()));
            } else {
                // Any type without a case of its own ends here and arrives at the other end as
                // text.
                const QString text = v.toString();
                if (text.isNull()) {
                    put(out, quint8(NullText));
                } else {
                    put(out, quint8(Text));
                    putText(out, text);
                }
            }
            break;
        }
    }
}

template <class T>
bool RowCodec::Cursor::get(T* value)
{
    // Too few bytes leave both the value and the position untouched. The copy is bytewise because
    // values follow each other without padding.
    if (end_ - p_ < qsizetype(sizeof(T)))
        return false;
    std::memcpy(value, p_, sizeof(T));
    p_ += sizeof(T);
    return true;
}

template <class Stored, class Given>
bool RowCodec::Cursor::getNumber(QVariant* value)
{
    Stored stored{};
    if (!get(&stored))
        return false;
    *value = QVariant::fromValue(Given(stored));
    return true;
}

bool RowCodec::Cursor::getFlag(char* flag)
{
    return get(flag);
}

bool RowCodec::Cursor::getText(QString* text)
{
    quint32 units = 0;
    // The byte count is worked out in 64 bits: 0x80000000 units doubled in 32 bits would wrap to 0
    // and pass the check.
    if (!get(&units) || quint64(end_ - p_) < quint64(units) * sizeof(char16_t))
        return false;
    *text = QString(qsizetype(units), Qt::Uninitialized);
    std::memcpy(text->data(), p_, std::size_t(units) * sizeof(char16_t));
    p_ += std::size_t(units) * sizeof(char16_t);
    return true;
}

bool RowCodec::Cursor::getError(Error* error)
{
    qint32 number = 0;
    // The number is stored only after both texts were read, but a failure at the source leaves the
    // new description in place.
    if (!get(&number) || !getText(&error->description) || !getText(&error->source))
        return false;
    error->number = number;
    return true;
}

bool RowCodec::Cursor::getTables(QList<SourceTable>* tables)
{
    quint32 count = 0;
    // A table takes more than one byte, so a count above the bytes left cannot be true and is
    // refused before the loop. Columns are held to the same bound below.
    if (!get(&count) || count > quint32(end_ - p_))
        return false;
    tables->clear();
    for (quint32 t = 0; t < count; ++t) {
        SourceTable table;
        quint32 columns = 0;
        if (!getText(&table.name) || !get(&columns) || columns > quint32(end_ - p_))
            return false;
        for (quint32 i = 0; i < columns; ++i) {
            SourceColumn c;
            qint32 type = 0, size = 0, precision = 0, scale = 0;
            quint8 flags = 0;
            if (!getText(&c.name) || !get(&type) || !get(&size) || !get(&flags) || !get(&precision) || !get(&scale))
                return false;
            c.type = DataType(type);
            c.size = size;
            c.autoIncrement = flags & 1;
            c.decimal = flags & 2;
            c.precision = precision;
            c.scale = scale;
            table.columns.append(c);
        }
        // Only a table read in full is appended; after a failure the list holds the tables before
        // it.
        tables->append(table);
    }
    return true;
}

bool RowCodec::Cursor::getValue(QVariant* value)
{
    quint8 tag = 0;
    if (!get(&tag))
        return false;
    switch (tag) {
    case NullValue: *value = QVariant(); return true;
    case False: *value = QVariant(false); return true;
    case True: *value = QVariant(true); return true;
    case Int: return getNumber<qint32, int>(value);
    case Float: return getNumber<float>(value);
    case Double: return getNumber<double>(value);
    case CurrencyValue: {
        qint64 raw = 0;
        if (!get(&raw))
            return false;
        *value = QVariant::fromValue(vb::Currency::fromRaw(raw));
        return true;
    }
    case DateTime: {
        qint64 day = 0;
        qint32 msecs = 0, offset = 0;
        quint8 spec = 0;
        if (!get(&day) || !get(&msecs) || !get(&spec) || !get(&offset))
            return false;
        const QDate date = QDate::fromJulianDay(day);
        const QTime time = QTime::fromMSecsSinceStartOfDay(msecs);
        // The offset matters only for OffsetFromUTC. Specs other than the two named are rebuilt as
        // local time with the same date and clock reading.
        switch (Qt::TimeSpec(spec)) {
        case Qt::UTC: *value = QDateTime(date, time, Qt::UTC); break;
        case Qt::OffsetFromUTC: *value = QDateTime(date, time, Qt::OffsetFromUTC, offset); break;
        default: *value = QDateTime(date, time); break;
        }
        return true;
    }
    case InvalidDateTime: *value = QDateTime(); return true;
    case Text:
    case NullText: {
        QString text;
        // For NullText nothing follows the tag, and the untouched QString stays null inside a
        // variant of type QString.
        if (tag == Text && !getText(&text))
            return false;
        *value = QVariant(text);
        return true;
    }
    case Bytes: {
        quint32 size = 0;
        if (!get(&size) || size > quint32(end_ - p_))
            return false;
        *value = QVariant(QByteArray(p_, qsizetype(size)));
        p_ += size;
        return true;
    }
    case NullBytes: *value = QVariant(QByteArray()); return true;
    default: return false;
    }
}

bool RowCodec::Cursor::getRow(QVariantList* row)
{
    quint32 count = 0;
    // Each value takes at least its tag byte, so a row of three NullValue tags passes with exactly
    // 3 bytes left, and a damaged count cannot make resize() ask for more elements than there are
    // bytes.
    if (!get(&count) || count > quint32(end_ - p_))
        return false;
    row->resize(qsizetype(count));
    for (QVariant& v : *row)
        if (!getValue(&v))
            return false;
    return true;
}

} // namespace jet
