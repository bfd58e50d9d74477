/*
 * Turns the raw bytes of one record field into a QVariant, and a QVariant back into exactly the
 * bytes the field takes. Both directions branch on the type letter: C, N, F, D and L are held as
 * text, I, Y, B and T as little-endian binary, and other types pass through as stored. A number,
 * date or logical that cannot be read decodes to Null, while encode refuses with an error what
 * does not suit or fit. It takes the text form or the binary form first, then checks the length
 * and pads with blanks. No state is kept between calls.
 */
#include "platform/core/dbf/DbfValue.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbText.h"

#include <QDateTime>
#include <QtEndian>
#include <cmath>

namespace dbf {

namespace {

using codepage::CodePage;

// Largest magnitude a Currency holds, kept a little inside to stay clear of rounding.
constexpr double currencyLimit = 922337203685477.0;

// Cuts the view and copies nothing, so the result is good only while the record's bytes live.
// Leading blanks stay: " ab   " gives " ab".
QByteArrayView trimmedRight(QByteArrayView b)
{
    while (!b.isEmpty() && (b.back() == ' ' || b.back() == '\0'))
        b.chop(1);
    return b;
}

// Nine digits reach 999999999, which an int still holds; ten could pass 2147483647, so wider
// fields are read as double.
bool intNumberField(const DbfField& f)
{
    return f.decimals == 0 && f.length <= 9;
}

QVariant decodeNumber(const DbfField& f, QByteArrayView bytes)
{
    const QByteArray text = bytes.toByteArray().trimmed();
    // dBase fills a field with asterisks when the number was too wide for it, so they count as no
    // value.
    if (text.isEmpty() || text.startsWith('*'))
        return QVariant();
    bool ok = false;
    if (intNumberField(f)) {
        const int i = text.toInt(&ok);
        if (ok)
            return i;
    }
    // Also reached by an integer field whose text has a decimal point: "  1.5" in N 5 fails as an
    // int and gives 1.5 here.
    const double d = text.toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

QVariant decodeDate(QByteArrayView bytes)
{
    // Blanks and an impossible day such as "20260230" both end as an invalid QDate, so the Null
    // returned does not tell them apart.
    const QDate d = QDate::fromString(QString::fromLatin1(bytes), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant decodeLogical(QByteArrayView bytes)
{
    // An empty view counts as a blank, so bytes[0] is not read from nothing.
    switch (bytes.isEmpty() ? ' ' : bytes[0]) {
    case 'T': case 't': case 'Y': case 'y': return true;
    case 'F': case 'f': case 'N': case 'n': return false;
    default: return QVariant();
    }
}

// Reads 8 bytes, so decode calls it only for fields of that length: a Julian day number, then the
// milliseconds since midnight. 3600000 in the second half is 01:00.
QVariant decodeDateTime(QByteArrayView bytes)
{
    const qint32 day = qFromLittleEndian<qint32>(bytes.data());
    const qint32 ms = qFromLittleEndian<qint32>(bytes.data() + 4);
    // Day 0 is the empty form; encodeBinary writes Null as eight zero bytes.
    if (day == 0)
        return QVariant();
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(ms));
}

QString fixedText(qint64 whole, int decimals)
{
    return decimals > 0 ? QString::number(whole) + u'.' + QString(decimals, u'0') : QString::number(whole);
}

// Exact text of a Currency with `decimals` places, halves away from zero.
QString currencyText(vb::Currency c, int decimals)
{
    // A Currency has four decimal places, so rounding stops at 4 and further places are filled
    // with zeros: 12.3456 gives "12.35" for 2 decimals and "12.345600" for 6. The sign comes from
    // the rounded value, so -0.004 with 2 decimals gives "0.00".
    const vb::Currency r = c.roundHalfAway(std::min(decimals, 4));
    const qint64 raw = r.raw() < 0 ? -r.raw() : r.raw();
    QString text = QString::number(raw / vb::Currency::Scale);
    if (decimals > 0) {
        const QString frac = QStringLiteral("%1").arg(raw % vb::Currency::Scale, 4, 10, QChar(u'0'));
        text += u'.' + frac.left(decimals) + QString(std::max(decimals - 4, 0), u'0');
    }
    return r.raw() < 0 ? u'-' + text : text;
}

std::optional<QString> numberText(const QVariant& v, int decimals)
{
    if (v.metaType() == QMetaType::fromType<vb::Currency>())
        return currencyText(v.value<vb::Currency>(), decimals);
    switch (v.typeId()) {
    // True is -1 in a number field, as in Visual Basic.
    case QMetaType::Bool: return fixedText(v.toBool() ? -1 : 0, decimals);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UChar: return fixedText(v.toLongLong(), decimals);
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        QString t = QString::number(d, 'f', decimals);
        if (t.startsWith(u'-') && t.toDouble() == 0.0)
            t.remove(0, 1);   // no "-0.00"
        return t;
    }
    // Text goes through Currency, not double; what fromText cannot read is refused.
    case QMetaType::QString: {
        const auto c = vb::Currency::fromText(v.toString());
        return c ? std::optional<QString>(currencyText(*c, decimals)) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<vb::Currency> currencyOf(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<vb::Currency>())
        return v.value<vb::Currency>();
    if (v.typeId() == QMetaType::QString)
        return vb::Currency::fromText(v.toString());
    bool ok = false;
    const double d = v.toDouble(&ok);
    // The range is checked before the conversion, because the scaled value has to fit the 64-bit
    // raw number.
    if (!ok || !std::isfinite(d) || std::fabs(d) > currencyLimit)
        return std::nullopt;
    return vb::Currency::fromDouble(d);
}

template <typename T>
QByteArray littleEndian(T value)
{
    QByteArray b(sizeof(T), '\0');
    qToLittleEndian<T>(value, b.data());
    return b;
}

QString mismatch(const DbfField& f)
{
    return QStringLiteral("the value does not suit field %1 (%2)").arg(f.name).arg(QChar(f.type));
}

std::optional<QByteArray> encodeBinary(const DbfField& f, const QVariant& v)
{
    switch (f.type) {
    case 'I': {
        bool ok = false;
        // Read as 64 bits first, so that a value outside the 32-bit range is refused and not
        // wrapped: 3000000000 gives nullopt.
        const qlonglong i = v.isNull() ? 0 : v.toLongLong(&ok);
        if (!v.isNull() && (!ok || i < INT32_MIN || i > INT32_MAX))
            return std::nullopt;
        return littleEndian<qint32>(qint32(i));
    }
    case 'Y': {
        const auto c = v.isNull() ? std::optional(vb::Currency()) : currencyOf(v);
        return c ? std::optional(littleEndian<qint64>(c->raw())) : std::nullopt;
    }
    case 'B': {
        bool ok = v.isNull();
        const double d = v.isNull() ? 0.0 : v.toDouble(&ok);
        return ok ? std::optional(littleEndian<double>(d)) : std::nullopt;
    }
    case 'T': {
        if (v.isNull())
            return QByteArray(8, '\0');
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return std::nullopt;
        return littleEndian<qint32>(qint32(dt.date().toJulianDay()))
            + littleEndian<qint32>(dt.time().msecsSinceStartOfDay());
    }
    default: break;
    }
    // Types we do not know (Visual FoxPro's null flags …) take zeros for Null, else their own bytes.
    if (v.isNull())
        return QByteArray(f.length, '\0');
    // A shorter value has to be refused here, or encode would fill it up with blanks.
    const QByteArray raw = v.toByteArray();
    return raw.size() == f.length ? std::optional(raw) : std::nullopt;
}

std::optional<QString> asciiText(const DbfField& f, const QVariant& v)
{
    switch (f.type) {
    case 'N':
    case 'F': return numberText(v, f.decimals);
    case 'D': {
        // A QDateTime loses its time of day, which the eight digits have no room for.
        const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        // The type is checked too, because QVariant would turn a text such as "2026-01-31" into a
        // date.
        if (!d.isValid() || (v.typeId() != QMetaType::QDate && v.typeId() != QMetaType::QDateTime))
            return std::nullopt;
        return d.toString(QStringLiteral("yyyyMMdd"));
    }
    case 'L':
        // Texts are refused because toBool makes true of nearly any word, "N" included.
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
            return std::nullopt;
        return v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    default: return std::nullopt;
    }
}

} // namespace

QVariant DbfValue::decodeText(QByteArrayView bytes, const std::optional<CodePage>& textCodePage)
{
    const QByteArrayView t = trimmedRight(bytes);
    return textCodePage ? QVariant(textCodePage->toUnicode(t)) : QVariant(t.toByteArray());
}

// The bytes must be as long as the field says. A binary field of another length than its type
// needs gives Null, which keeps the fixed-size reads inside the field. M has no case of its own,
// so its stored bytes come back; memoBlock reads the block number from them.
QVariant DbfValue::decode(const DbfField& f, QByteArrayView bytes, const std::optional<CodePage>& textCodePage)
{
    switch (f.type) {
    case 'C': return decodeText(bytes, textCodePage);
    case 'N':
    case 'F': return decodeNumber(f, bytes);
    case 'D': return decodeDate(bytes);
    case 'L': return decodeLogical(bytes);
    case 'I': return f.length == 4 ? QVariant(qFromLittleEndian<qint32>(bytes.data())) : QVariant();
    case 'Y':
        return f.length == 8 ? QVariant::fromValue(vb::Currency::fromRaw(qFromLittleEndian<qint64>(bytes.data())))
                             : QVariant();
    case 'B':
        return f.length == 8 ? QVariant(qFromLittleEndian<double>(bytes.data())) : QVariant();
    case 'T': return f.length == 8 ? decodeDateTime(bytes) : QVariant();
    default: return bytes.toByteArray();
    }
}

// A 4-byte field holds the number in binary, a wider one as digits: "        99" gives 99. Blanks
// or other text fail toUInt and give 0.
quint32 DbfValue::memoBlock(const DbfField& f, QByteArrayView bytes)
{
    if (f.length == 4)
        return qFromLittleEndian<quint32>(bytes.data());
    bool ok = false;
    const quint32 block = bytes.toByteArray().trimmed().toUInt(&ok);
    return ok ? block : 0;
}

// The inverse of memoBlock: in a field of 10, block 12 becomes eight blanks and "12", block 0 ten
// blanks.
QByteArray DbfValue::memoBlockBytes(const DbfField& f, quint32 block)
{
    if (f.length == 4)
        return littleEndian<quint32>(block);
    return block == 0 ? QByteArray(f.length, ' ')
                      : QByteArray::number(block).rightJustified(f.length, ' ');
}

// A byte array is not converted, so a text read without a code page can be written back byte for
// byte.
QByteArray DbfValue::textBytes(const QVariant& v, const CodePage& textCodePage)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    return textCodePage.fromUnicode(vb::CStrOrEmpty(v));
}

// The error pointer must not be null, as a refusal writes through it; on success it is left as it
// was.
std::optional<QByteArray> DbfValue::encode(const DbfField& f, const QVariant& value, const CodePage& textCodePage,
                                           QString* error)
{
    std::optional<QByteArray> bytes;
    const bool ascii = f.type == 'C' || f.type == 'N' || f.type == 'F' || f.type == 'D' || f.type == 'L';
    // The empty bytes become the blank form through the padding at the end.
    if (ascii && value.isNull()) {
        bytes = QByteArray();
    } else if (f.type == 'C') {
        bytes = textBytes(value, textCodePage);
    } else if (ascii) {
        const auto text = asciiText(f, value);
        if (text)
            bytes = text->toLatin1();
        // Numbers stand at the right of their field.
        if (bytes && (f.type == 'N' || f.type == 'F'))
            bytes = bytes->rightJustified(f.length, ' ');
    } else {
        bytes = encodeBinary(f, value);
    }
    if (!bytes) {
        *error = mismatch(f);
        return std::nullopt;
    }
    // Justifying does not cut, so too wide a number is still seen here: 123456.78 takes 9
    // characters and an N 8,2 field refuses it.
    if (bytes->size() > f.length) {
        *error = QStringLiteral("the value is too long for field %1 (%2 bytes)").arg(f.name).arg(f.length);
        return std::nullopt;
    }
    return bytes->leftJustified(f.length, ' ');
}

} // namespace dbf
