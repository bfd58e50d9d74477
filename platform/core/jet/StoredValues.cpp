/*
 * Collects converted values as small tagged records, while the bytes of texts and blobs lie end to
 * end in one buffer. Appending fills both, bind() passes a run of records to a statement's
 * parameters, and clear() empties both. SQLite gets pointers into the buffer and makes no copy, so
 * appending or clearing must wait until the statement is done with them.
 */
#include "platform/core/jet/StoredValues.h"

#include <QStringEncoder>
#include <sqlite3.h>

namespace jet {

void StoredValues::appendNull()
{
    Value value{};
    value.kind = Kind::Null;
    m_Values.push_back(value);
}

void StoredValues::appendInteger(qint64 integer)
{
    Value value{};
    value.kind = Kind::Integer;
    value.integer = integer;
    m_Values.push_back(value);
}

void StoredValues::appendReal(double real)
{
    Value value{};
    value.kind = Kind::Real;
    value.real = real;
    m_Values.push_back(value);
}

void StoredValues::appendText(QStringView text)
{
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype offset = m_Bytes.size();
    // Room is made for the longest possible encoding and then cut back to what was written. With 4
    // bytes already held, "řez" takes 4 bytes of UTF-8 and is recorded as offset 4, length 4.
    m_Bytes.resize(offset + encoder.requiredSpace(text.size()));
    char* end = encoder.appendToBuffer(m_Bytes.data() + offset, text);
    m_Bytes.resize(end - m_Bytes.constData());
    Value value{};
    value.kind = Kind::Text;
    value.bytes = {offset, m_Bytes.size() - offset};
    m_Values.push_back(value);
}

void StoredValues::appendBlob(const QByteArray& bytes)
{
    appendBytes(Kind::Blob, bytes.constData(), bytes.size());
}

void StoredValues::appendBytes(Kind kind, const char* data, qsizetype length)
{
    Value value{};
    value.kind = kind;
    // An offset is kept, not a pointer, because the buffer may move as it grows.
    value.bytes = {m_Bytes.size(), length};
    m_Bytes.append(data, length);
    m_Values.push_back(value);
}

void StoredValues::append(const StoredValues& other, qsizetype from, qsizetype count)
{
    // Offsets count from the start of other's buffer, so texts and blobs are copied and given new
    // ones; numbers and nulls are copied as they are. The range must lie within other.
    for (qsizetype i = from; i < from + count; ++i) {
        const Value& value = other.m_Values[std::size_t(i)];
        if (value.kind == Kind::Text || value.kind == Kind::Blob)
            appendBytes(value.kind, other.m_Bytes.constData() + value.bytes.offset, value.bytes.length);
        else
            m_Values.push_back(value);
    }
}

void StoredValues::clear()
{
    m_Values.clear();
    m_Bytes.clear();
}

int StoredValues::bind(sqlite3_stmt* stmt, int first, qsizetype from, qsizetype count) const
{
    for (qsizetype i = 0; i < count; ++i) {
        const Value& value = m_Values[std::size_t(from + i)];
        // With first 1, from 6 and count 3, values 6, 7 and 8 go to parameters 1, 2 and 3.
        const int index = first + int(i);
        int rc = SQLITE_OK;
        switch (value.kind) {
        case Kind::Null: rc = sqlite3_bind_null(stmt, index); break;
        case Kind::Integer: rc = sqlite3_bind_int64(stmt, index, value.integer); break;
        case Kind::Real: rc = sqlite3_bind_double(stmt, index, value.real); break;
        case Kind::Text:
            rc = sqlite3_bind_text64(stmt, index, m_Bytes.constData() + value.bytes.offset, sqlite3_uint64(value.bytes.length),
                                     SQLITE_STATIC, SQLITE_UTF8);
            break;
        case Kind::Blob:
            rc = sqlite3_bind_blob64(stmt, index, m_Bytes.constData() + value.bytes.offset, sqlite3_uint64(value.bytes.length),
                                     SQLITE_STATIC);
            break;
        }
        // Parameters bound before the failing one stay bound.
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

} // namespace jet
