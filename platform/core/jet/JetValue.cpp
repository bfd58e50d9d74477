/*
 * Moves values between QVariant and the few forms SQLite stores, and translates declared column
 * types to DataType and back. Going in, storeConverted first lets storeSameType write a value that
 * already has its column's type; what that declines passes through toStorage and then
 * storeStorage. Both write to a sink, either a statement parameter or a StoredValues, so binding
 * now and keeping for later obey one set of rules. Coming out, columnRaw reads by storage class
 * and fromStorage shapes the result for the column. A vb::VbError raised by a conversion is caught
 * in toStorage and returned as an Error.
 */
#include "platform/core/jet/JetValue.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/jet/StoredValues.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace jet {

namespace {

struct TypeWord {
    DataType type;
    bool autoIncrement;
};

// Keys must be upper case with single spaces between words, because columnTypeFromDecl brings a
// declaration to that form before it looks here.
const QHash<QString, TypeWord>& typeWords()
{
    static const QHash<QString, TypeWord> words = {
        {"COUNTER", {DataType::Long, true}},   {"AUTOINCREMENT", {DataType::Long, true}},
        {"LONG", {DataType::Long, false}},     {"INTEGER", {DataType::Long, false}},
        {"INT", {DataType::Long, false}},      {"LONG INTEGER", {DataType::Long, false}},
        {"INTEGER4", {DataType::Long, false}}, {"SHORT", {DataType::Integer, false}},
        {"SMALLINT", {DataType::Integer, false}}, {"INTEGER2", {DataType::Integer, false}},
        {"BYTE", {DataType::Byte, false}},     {"TINYINT", {DataType::Byte, false}},
        {"INTEGER1", {DataType::Byte, false}}, {"SINGLE", {DataType::Single, false}},
        {"REAL", {DataType::Single, false}},   {"FLOAT4", {DataType::Single, false}},
        {"DOUBLE", {DataType::Double, false}}, {"FLOAT", {DataType::Double, false}},
        {"FLOAT8", {DataType::Double, false}}, {"NUMBER", {DataType::Double, false}},
        {"NUMERIC", {DataType::Double, false}}, {"CURRENCY", {DataType::Currency, false}},
        {"MONEY", {DataType::Currency, false}}, {"DATETIME", {DataType::Date, false}},
        {"DATE", {DataType::Date, false}},     {"TIME", {DataType::Date, false}},
        {"TIMESTAMP", {DataType::Date, false}}, {"BIT", {DataType::Boolean, false}},
        {"YESNO", {DataType::Boolean, false}}, {"LOGICAL", {DataType::Boolean, false}},
        {"LOGICAL1", {DataType::Boolean, false}}, {"BOOLEAN", {DataType::Boolean, false}},
        {"TEXT", {DataType::Text, false}},     {"VARCHAR", {DataType::Text, false}},
        {"CHAR", {DataType::Text, false}},     {"CHARACTER", {DataType::Text, false}},
        {"STRING", {DataType::Text, false}},   {"ALPHANUMERIC", {DataType::Text, false}},
        {"NVARCHAR", {DataType::Text, false}}, {"NCHAR", {DataType::Text, false}},
        {"MEMO", {DataType::Memo, false}},     {"LONGTEXT", {DataType::Memo, false}},
        {"LONGCHAR", {DataType::Memo, false}}, {"NOTE", {DataType::Memo, false}},
        {"NTEXT", {DataType::Memo, false}},    {"LONGBINARY", {DataType::LongBinary, false}},
        {"OLEOBJECT", {DataType::LongBinary, false}}, {"GENERAL", {DataType::LongBinary, false}},
        {"IMAGE", {DataType::LongBinary, false}}, {"BLOB", {DataType::LongBinary, false}},
        {"BINARY", {DataType::Binary, false}}, {"VARBINARY", {DataType::Binary, false}},
        {"GUID", {DataType::Guid, false}},     {"UNIQUEIDENTIFIER", {DataType::Guid, false}},
    };
    return words;
}

// Overflow keeps an error of its own; any other VbError number is reported as a type mismatch.
Error conversionError(const vb::VbError& e)
{
    if (e.number() == vb::err::Overflow)
        return {err::NumericOverflow, QStringLiteral("Numeric field overflow.")};
    return {err::TypeMismatch, QStringLiteral("Data type mismatch in criteria expression.")};
}

// True is stored as -1, Visual Basic's value for it, while fromStorage accepts any non-zero number
// as true.
qint64 yesNo(bool value) { return value ? -1 : 0; }

bool isNumberType(DataType type)
{
    return type == DataType::Boolean || isNumericType(type);
}

// The limit counts UTF-16 units, so a character outside the basic plane uses two; a size of 0 or
// less means no limit. With size 3, "abcd" sets the error and returns an invalid QVariant, which
// by itself would read as Null, so callers must look at the error.
QVariant textStorage(const QVariant& value, int size, Error* error)
{
    const QString text = value.userType() == QMetaType::QString ? value.toString() : vb::CStr(value);
    if (size > 0 && text.size() > size) {
        *error = {err::FieldTooSmall,
                  QStringLiteral("The field is too small to accept the amount of data you attempted to add.")};
        return {};
    }
    return text;
}

// An OLE date counts days from 30 December 1899 with the time as a fraction: 1 January 1900 at
// noon is 2.5. A QDate skips vb::CDate, which handles all other input.
double oleDateOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QDate)
        return vb::ToOADate(value.toDate());
    return vb::ToOADate(vb::CDate(value));
}

// The vb conversions throw VbError on values they refuse, so this must run inside toStorage's try
// block; a text that is too long is reported through `error` instead.
QVariant convertStorage(const QVariant& value, DataType type, int size, Error* error)
{
    switch (type) {
    case DataType::Boolean: return yesNo(vb::CBool(value));
    // The widening casts here and below matter: storeStorage chooses the SQLite class by exact
    // metatype, and a plain int or float would fall into its default branch and be stored as text.
    case DataType::Byte: return qint64(vb::CByte(value));
    case DataType::Integer: return qint64(vb::CInt(value));
    case DataType::Long: return qint64(vb::CLng(value));
    case DataType::Single: return double(vb::CSng(value));
    case DataType::Double: return vb::CDbl(value);
    // Going through CCur fixes the amount to four decimals before it becomes a double, so 1.23456
    // is stored as 1.2346.
    case DataType::Currency: return vb::CCur(value).toDouble();
    case DataType::Date: return oleDateOf(value);
    case DataType::Text:
    case DataType::Memo:
    case DataType::Guid: return textStorage(value, type == DataType::Text ? size : 0, error);
    case DataType::Binary:
    case DataType::LongBinary: return value.toByteArray();
    }
    return value;
}

// Texts are turned into UTF-8 in one buffer a thread (a long text in one of its own, not kept):
// SQLite copies the bound text, so the buffer is free again when the call returns. With
// `texts`, SQLite reads the text where it was put and copies nothing.
int bindText(sqlite3_stmt* stmt, int index, QStringView text, BoundTexts* texts)
{
    if (texts) {
        qsizetype length = 0;
        const char* utf8 = texts->Put(text, &length);
        // SQLITE_STATIC means SQLite neither copies nor frees these bytes; they stay the property
        // of `texts`.
        return sqlite3_bind_text64(stmt, index, utf8, sqlite3_uint64(length), SQLITE_STATIC, SQLITE_UTF8);
    }
    constexpr qsizetype kKeptBuffer = 64 * 1024;
    thread_local QByteArray buffer;
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // This is the worst case, not the real length. UTF-8 can need three bytes for a UTF-16 unit,
    // so a plain ASCII text of some 22,000 characters already takes the separate path below.
    const qsizetype need = encoder.requiredSpace(text.size());
    if (need > kKeptBuffer) {
        const QByteArray utf8 = text.toUtf8();
        return sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // The buffer grows but is not shrunk, and the branch above keeps it within kKeptBuffer. Bytes
    // of an earlier, longer text may remain behind the new one, which is why the length bound
    // below is taken from `end` and not from the buffer's size.
    if (buffer.size() < need)
        buffer.resize(std::max<qsizetype>(need, 256));
    const char* end = encoder.appendToBuffer(buffer.data(), text);
    return sqlite3_bind_text64(stmt, index, buffer.constData(), sqlite3_uint64(end - buffer.constData()), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

Error bindResult(int rc)
{
    if (rc != SQLITE_OK)
        return {err::InvalidArgument, QString::fromUtf8(sqlite3_errstr(rc))};
    return {};
}

// A converted value's destination: a statement's parameter, bound at once.
struct StatementSink {
    sqlite3_stmt* stmt;
    int index;
    BoundTexts* texts;
    int null() const { return sqlite3_bind_null(stmt, index); }
    int integer(qint64 n) const { return sqlite3_bind_int64(stmt, index, n); }
    int real(double d) const { return sqlite3_bind_double(stmt, index, d); }
    int text(QStringView t) const { return bindText(stmt, index, t, texts); }
    int blob(const QByteArray& bytes) const
    {
        // The bytes may belong to a temporary that is gone before the statement runs, so SQLite
        // has to take its own copy. An empty array still has a non-null pointer and is bound as an
        // empty blob, not as NULL.
        return sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
};

// ... or a store of values, bound later.
struct StoreSink {
    StoredValues& values;
    // The comma operator appends first and then yields SQLITE_OK, giving this sink the same int
    // results as StatementSink so that the templates below can use either.
    int null() const { return values.appendNull(), SQLITE_OK; }
    int integer(qint64 n) const { return values.appendInteger(n), SQLITE_OK; }
    int real(double d) const { return values.appendReal(d), SQLITE_OK; }
    int text(QStringView t) const { return values.appendText(t), SQLITE_OK; }
    int blob(const QByteArray& bytes) const { return values.appendBlob(bytes), SQLITE_OK; }
};

template <class Sink>
Error storeStorage(const Sink& sink, const QVariant& stored)
{
    // Expects what toStorage or naturalStorage returns: an invalid QVariant stands for Null, and a
    // metatype without a case of its own is written as its string form.
    int rc = SQLITE_OK;
    switch (stored.userType()) {
    case QMetaType::UnknownType: rc = sink.null(); break;
    case QMetaType::LongLong: rc = sink.integer(stored.toLongLong()); break;
    case QMetaType::Double: rc = sink.real(stored.toDouble()); break;
    case QMetaType::QByteArray: rc = sink.blob(stored.toByteArray()); break;
    case QMetaType::QString: rc = sink.text(*static_cast<const QString*>(stored.constData())); break;
    default: rc = sink.text(stored.toString());
    }
    return bindResult(rc);
}

// The storage of a value by its own C++ type.
QVariant naturalStorage(const QVariant& value)
{
    // Integers are widened to qint64 and floats to double because storeStorage has cases for those
    // two alone. With no column type to go by, nothing is checked for range or length.
    switch (value.userType()) {
    case QMetaType::Bool: return yesNo(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar: return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QDate: return vb::ToOADate(value.toDate());
    case QMetaType::QDateTime: return vb::ToOADate(value.toDateTime());
    case QMetaType::QByteArray: return value;
    case QMetaType::QString: return value;
    default: break;
    }
    // The metatype id of vb::Currency is assigned at run time, so it cannot be a case label above.
    if (value.userType() == qMetaTypeId<vb::Currency>())
        return value.value<vb::Currency>().toDouble();
    if (vb::isNullOrEmpty(value))
        return {};
    return value.toString();
}

} // namespace

std::optional<ColumnType> columnTypeFromDecl(const QString& declaredType)
{
    // Accepts words with an optional (n) or (n, m), where m is matched but dropped. " varchar ( 10
    // ) " gives "varchar" and "10"; "lower(x)" does not match, since the brackets may hold only
    // digits. The lazy first group leaves trailing spaces out of the word.
    static const QRegularExpression form(
        QStringLiteral("^\\s*([A-Za-z][A-Za-z0-9 ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
    const auto m = form.match(declaredType);
    if (!m.hasMatch())
        return std::nullopt;
    const auto word = typeWords().constFind(m.captured(1).simplified().toUpper());
    if (word == typeWords().constEnd())
        return std::nullopt;
    ColumnType result{word->type, 0, word->autoIncrement};
    // A length is kept for Text alone: VARCHAR(10) gives 10 and TEXT gives 255, but BINARY(16)
    // leaves size at 0.
    if (result.type == DataType::Text)
        result.size = m.captured(2).isEmpty() ? 255 : m.captured(2).toInt();
    return result;
}

// Each name returned for a DataType listed here is also a key of typeWords that leads back to the
// same type; keep the two in step, or a column would change type when its declaration is read
// again.
QString typeName(DataType type)
{
    switch (type) {
    case DataType::Boolean: return QStringLiteral("BIT");
    case DataType::Byte: return QStringLiteral("BYTE");
    case DataType::Integer: return QStringLiteral("SHORT");
    case DataType::Long: return QStringLiteral("LONG");
    case DataType::Currency: return QStringLiteral("CURRENCY");
    case DataType::Single: return QStringLiteral("SINGLE");
    case DataType::Double: return QStringLiteral("DOUBLE");
    case DataType::Date: return QStringLiteral("DATETIME");
    case DataType::Binary: return QStringLiteral("BINARY");
    case DataType::Text: return QStringLiteral("TEXT");
    case DataType::LongBinary: return QStringLiteral("LONGBINARY");
    case DataType::Memo: return QStringLiteral("LONGTEXT");   // TEXT affinity in SQLite
    case DataType::Guid: return QStringLiteral("GUID");
    }
    return QStringLiteral("TEXT");
}

QString declOf(DataType type, int size, bool autoIncrement)
{
    // SQLite makes a primary key an alias of the rowid only when its type is exactly INTEGER. Read
    // back by columnTypeFromDecl, this is a Long without the autoIncrement flag.
    if (autoIncrement)
        return QStringLiteral("INTEGER");   // SQLite's rowid key; the counter is in metadata
    if (type == DataType::Text)
        return QStringLiteral("TEXT(%1)").arg(size > 0 ? size : 255);
    return typeName(type);
}

QVariant toStorage(const QVariant& value, DataType type, int size, Error* error)
{
    Error local;
    Error& e = error ? *error : local;
    // Clears what an earlier call left in the caller's Error, so that an error found afterwards
    // belongs to this value.
    e = {};
    // Null and failure both return an invalid QVariant; only the error tells them apart.
    if (vb::isNullOrEmpty(value))
        return {};
    try {
        return convertStorage(value, type, size, &e);
    } catch (const vb::VbError& vbError) {
        e = conversionError(vbError);
    }
    return {};
}

QVariant fromStorage(const QVariant& stored, DataType type)
{
    if (stored.isNull())
        return {};
    if (stored.userType() == QMetaType::QString && isNumberType(type)) {
        // Text that reached a number column without conversion (plain SQL, an untyped
        // parameter) reads as the number it spells, in the Czech form too.
        Error error;
        const QVariant number = toStorage(stored, type, 0, &error);
        // The recursion goes one level deep, because the conversion to a number type yields a
        // qint64, a double or Null, not text. "12" in a Long column comes back as the int 12,
        // while "abc" fails to convert and is returned unchanged as text.
        return error ? stored : fromStorage(number, type);
    }
    switch (type) {
    case DataType::Boolean: return stored.toLongLong() != 0;
    case DataType::Byte:
    case DataType::Integer:
    case DataType::Long: return int(stored.toLongLong());
    case DataType::Single: return float(stored.toDouble());
    case DataType::Double: return stored.toDouble();
    case DataType::Currency: return QVariant::fromValue(vb::Currency::fromDouble(stored.toDouble()));
    case DataType::Date: {
        // Text that is no date reads as Null here, unlike unreadable text in a number column,
        // which is passed through.
        if (stored.userType() == QMetaType::QString) {
            const auto date = vb::TryCDate(stored);
            return date ? QVariant(*date) : QVariant();
        }
        return vb::FromOADate(stored.toDouble());
    }
    case DataType::Text:
    case DataType::Memo:
    case DataType::Guid: return stored.toString();
    case DataType::Binary:
    case DataType::LongBinary: return stored.toByteArray();
    }
    return stored;
}

namespace {

template <typename T>
bool inRangeOf(qint64 n)
{
    return n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
}

// A value that is already of its column's own type (the usual case: the rows of a table copied)
// is bound as the conversion would store it, without the conversion's variants. False when it
// is not, or when the conversion would refuse it.
template <class Sink>
bool storeSameType(const Sink& sink, const QVariant& value, DataType type, int size, int* rc)
{
    // A false return must leave both the sink and `rc` untouched, since the caller then converts
    // the value and writes it itself; a write before declining would append twice to a
    // StoredValues.
    switch (value.typeId()) {
    case QMetaType::UnknownType: *rc = sink.null(); return true;
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qint64 n = value.toLongLong();
        // A number outside the column's range is declined rather than refused: 300 for a Byte goes
        // on to the full conversion, which raises the overflow. Integers for Boolean, Currency or
        // floating columns also go that way.
        const bool fits = (type == DataType::Long && inRangeOf<qint32>(n)) || (type == DataType::Integer && inRangeOf<qint16>(n))
                          || (type == DataType::Byte && inRangeOf<quint8>(n));
        if (fits)
            *rc = sink.integer(n);
        return fits;
    }
    case QMetaType::Bool:
        if (type == DataType::Boolean)
            *rc = sink.integer(yesNo(value.toBool()));
        return type == DataType::Boolean;
    case QMetaType::Double: {
        // An amount read as a Currency column stores it; beyond the usual range the conversion
        // raises the overflow.
        const double d = value.toDouble();
        const bool amount = type == DataType::Currency && std::isfinite(d) && std::fabs(d) < 1e11;
        if (type == DataType::Double)
            *rc = sink.real(d);
        else if (amount)
            *rc = sink.real(vb::Currency::fromDouble(d).toDouble());
        return type == DataType::Double || amount;
    }
    case QMetaType::Float: {
        const double d = double(value.toFloat());
        // The negated comparison lets NaN through, where <= would decline it; SQLite then binds
        // NaN as NULL. Infinity exceeds the largest float and is left to the conversion.
        const bool fits = type == DataType::Single && !(std::fabs(d) > double(std::numeric_limits<float>::max()));
        if (fits)
            *rc = sink.real(d);
        return fits;
    }
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(value.constData());
        // Must agree with the limit in textStorage. A longer text is declined here so that
        // toStorage produces the error for it.
        const bool fits = (type == DataType::Text && (size <= 0 || text.size() <= size)) || type == DataType::Memo
                          || type == DataType::Guid;
        if (fits)
            *rc = sink.text(text);
        return fits;
    }
    case QMetaType::QDate:
        if (type == DataType::Date)
            *rc = sink.real(vb::ToOADate(*static_cast<const QDate*>(value.constData())));
        return type == DataType::Date;
    case QMetaType::QDateTime:
        if (type == DataType::Date)
            *rc = sink.real(vb::ToOADate(*static_cast<const QDateTime*>(value.constData())));
        return type == DataType::Date;
    case QMetaType::QByteArray: {
        const bool fits = type == DataType::Binary || type == DataType::LongBinary;
        if (fits)
            *rc = sink.blob(*static_cast<const QByteArray*>(value.constData()));
        return fits;
    }
    default: break;
    }
    if (type == DataType::Currency && value.typeId() == qMetaTypeId<vb::Currency>()) {
        *rc = sink.real(static_cast<const vb::Currency*>(value.constData())->toDouble());
        return true;
    }
    return false;
}

template <class Sink>
Error storeConverted(const Sink& sink, const QVariant& value, DataType type, int size)
{
    if (int rc = SQLITE_OK; storeSameType(sink, value, type, size, &rc))
        return bindResult(rc);
    Error error;
    const QVariant stored = toStorage(value, type, size, &error);
    // Returning before the sink is used means a refused value changes no parameter and appends
    // nothing.
    if (error)
        return error;
    return storeStorage(sink, stored);
}

} // namespace

Error bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, DataType type, int size)
{
    return storeConverted(StatementSink{stmt, index, nullptr}, value, type, size);
}

Error bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, DataType type, int size, BoundTexts& texts)
{
    return storeConverted(StatementSink{stmt, index, &texts}, value, type, size);
}

Error storeValue(StoredValues& values, const QVariant& value, DataType type, int size)
{
    // StoreSink reports SQLITE_OK for every append, so an error returned here comes from the
    // conversion.
    return storeConverted(StoreSink{values}, value, type, size);
}

Error bindNatural(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    return storeStorage(StatementSink{stmt, index, nullptr}, naturalStorage(value));
}

QVariant columnRaw(sqlite3_stmt* stmt, int column)
{
    return valueRaw(sqlite3_column_value(stmt, column));
}

QVariant valueRaw(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_TEXT:
        // The length comes from SQLite, so text with a zero character inside is read whole. This
        // and the blob case copy the bytes, because SQLite's pointers do not outlive the next step
        // of the statement.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default: return {};
    }
}

QVariant columnValue(sqlite3_stmt* stmt, int column, DataType type)
{
    return fromStorage(columnRaw(stmt, column), type);
}

} // namespace jet
