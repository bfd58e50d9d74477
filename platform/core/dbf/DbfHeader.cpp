/*
 * Translates between the leading bytes of a table file and a DbfHeader. Reading takes two steps,
 * because the 32-byte prefix holds the length of the whole header: parsePrefix checks and decodes
 * the prefix, then parseFields fills the field list from the complete header bytes. For a new
 * table the order is reversed: the caller sets fields, version and date, layOutFields derives
 * offsets and lengths, and toBytes writes them out. Multi-byte numbers are little-endian in both
 * directions. The parsers report failure through their result and an error text.
 */
#include "platform/core/dbf/DbfHeader.h"

#include <QtEndian>

namespace dbf {

namespace {

constexpr char fieldTerminator = 0x0D;

quint8 byteAt(QByteArrayView b, qsizetype i)
{
    return static_cast<quint8>(b[i]);
}

QDate dateFromStamp(QByteArrayView b)
{
    // The year byte counts from 1900; files of old writers may keep two digits only.
    int year = 1900 + byteAt(b, 1);
    // A byte of 124 gives 2024 directly; a two-digit 24 gives 1924 and is moved to 2024. The limit
    // of 1980 means that bytes 80 to 99 stay in the 1900s.
    if (year < 1980)
        year += 100;
    return QDate(year, byteAt(b, 2), byteAt(b, 3));
}

QString fieldName(QByteArrayView descriptor)
{
    QByteArrayView name = descriptor.first(11);
    // The name ends at the first NUL, so whatever bytes follow it within the 11 are ignored.
    // Without a NUL all 11 bytes count.
    const qsizetype end = name.indexOf('\0');
    if (end >= 0)
        name = name.first(end);
    return QString::fromLatin1(name).trimmed();
}

// The version bytes of dBase, FoxBASE, FoxPro and Visual FoxPro tables; any other first byte
// is no table of theirs.
bool isTableVersion(quint8 version)
{
    switch (version) {
    case 0x02: case 0x03: case 0x04: case 0x05: case 0x07: case 0x30: case 0x31: case 0x32: case 0x43: case 0x63:
    case 0x7B: case 0x83: case 0x87: case 0x8B: case 0x8C: case 0x8E: case 0xB3: case 0xCB: case 0xE5: case 0xF5:
    case 0xFB:
        return true;
    default:
        return false;
    }
}

} // namespace

std::optional<DbfHeader> DbfHeader::parsePrefix(QByteArrayView bytes, QString* error)
{
    if (bytes.size() < prefixSize) {
        *error = QStringLiteral("záhlaví je kratší než %1 bajtů").arg(prefixSize);
        return std::nullopt;
    }
    DbfHeader h;
    h.version = byteAt(bytes, 0);
    if (!isTableVersion(h.version)) {
        *error = QStringLiteral("první bajt 0x%1 neudává verzi tabulky dBase ani FoxPro")
                     .arg(QString::number(h.version, 16).toUpper().rightJustified(2, u'0'));
        return std::nullopt;
    }
    h.lastUpdate = dateFromStamp(bytes);
    h.recordCount = qFromLittleEndian<quint32>(bytes.data() + 4);
    h.headerLength = qFromLittleEndian<quint16>(bytes.data() + 8);
    h.recordLength = qFromLittleEndian<quint16>(bytes.data() + 10);
    h.tableFlags = byteAt(bytes, 28);
    h.languageDriver = byteAt(bytes, 29);
    // The smallest header is 32 + 32 + 1 = 65 bytes: prefix, one descriptor and the terminator.
    // The smallest record has the deletion flag and one byte of data.
    if (h.headerLength < prefixSize + descriptorSize + 1 || h.recordLength < 2) {
        *error = QStringLiteral("záhlaví udává nemožné délky (záhlaví %1, věta %2)")
                     .arg(h.headerLength).arg(h.recordLength);
        return std::nullopt;
    }
    return h;
}

bool DbfHeader::parseFields(QByteArrayView header, QString* error)
{
    fields.clear();
    // Offsets are summed from the lengths, starting after the deletion flag; the offset stored in
    // the descriptor is not read.
    int offset = 1;
    for (qsizetype pos = prefixSize; pos + descriptorSize <= header.size() && header[pos] != fieldTerminator;
         pos += descriptorSize) {
        const QByteArrayView d = header.sliced(pos, descriptorSize);
        DbfField f;
        f.name = fieldName(d);
        f.type = static_cast<char>(d[11]);
        f.length = byteAt(d, 16);
        f.decimals = byteAt(d, 17);
        // A length byte of 44 with a decimals byte of 1 means 44 + 256 = 300 characters. The
        // decimals are then cleared, as they were part of the length.
        if (f.type == 'C' && !isVisualFoxPro()) {
            // Long character fields keep the high byte of their length in the decimals byte.
            f.length += f.decimals * 256;
            f.decimals = 0;
        }
        if (f.name.isEmpty() || f.length == 0) {
            *error = QStringLiteral("popis pole %1 je poškozen").arg(fields.size() + 1);
            return false;
        }
        f.offset = offset;
        offset += f.length;
        fields.append(f);
    }
    if (fields.isEmpty()) {
        *error = QStringLiteral("záhlaví neobsahuje žádné pole");
        return false;
    }
    // Fields of 5 and 10 bytes must give a record length of 1 + 5 + 10 = 16. Once this holds, each
    // field can be sliced out of a full record without a range check.
    if (offset != recordLength) {
        *error = QStringLiteral("pole zabírají %1 bajtů, ale délka věty je %2")
                     .arg(offset).arg(recordLength);
        return false;
    }
    return true;
}

// Must run before toBytes, which relies on the offsets and on both lengths. Two fields of 5 and 10
// bytes get offsets 1 and 6, record length 16 and header length 32 + 2 * 32 + 1 = 97.
void DbfHeader::layOutFields()
{
    int offset = 1;
    for (DbfField& f : fields) {
        f.offset = offset;
        offset += f.length;
    }
    recordLength = static_cast<quint16>(offset);
    headerLength = static_cast<quint16>(prefixSize + descriptorSize * fields.size() + 1);
}

// Index 0 here is byte 1 of the file, so the count at index 3 lands at file offset 4, where
// parsePrefix reads it.
QByteArray DbfHeader::stampBytes() const
{
    QByteArray b(7, '\0');
    b[0] = static_cast<char>(lastUpdate.year() - 1900);
    b[1] = static_cast<char>(lastUpdate.month());
    b[2] = static_cast<char>(lastUpdate.day());
    qToLittleEndian<quint32>(recordCount, b.data() + 3);
    return b;
}

QByteArray DbfHeader::toBytes() const
{
    // The buffer has exactly headerLength bytes, so that length must match the field list for the
    // descriptors and the terminator to fit. Bytes not set below stay zero.
    QByteArray b(headerLength, '\0');
    b[0] = static_cast<char>(version);
    b.replace(1, 7, stampBytes());
    qToLittleEndian<quint16>(headerLength, b.data() + 8);
    qToLittleEndian<quint16>(recordLength, b.data() + 10);
    b[28] = static_cast<char>(tableFlags);
    b[29] = static_cast<char>(languageDriver);
    qsizetype pos = prefixSize;
    for (const DbfField& f : fields) {
        // At most 10 of the 11 name bytes are filled, which leaves a NUL for fieldName to stop at.
        const QByteArray name = f.name.toLatin1().left(10);
        b.replace(pos, name.size(), name);
        b[pos + 11] = f.type;
        qToLittleEndian<quint32>(static_cast<quint32>(f.offset), b.data() + pos + 12);
        b[pos + 16] = static_cast<char>(f.length & 0xFF);
        b[pos + 17] = static_cast<char>(f.type == 'C' ? f.length >> 8 : f.decimals);
        pos += descriptorSize;
    }
    b[pos] = fieldTerminator;
    return b;
}

DbfHeader::MemoKind DbfHeader::memoKind() const
{
    switch (version) {
    case 0x83: return MemoKind::DBase3;
    case 0x8B:
    case 0x8E:
    case 0xCB: return MemoKind::DBase4;
    case 0xF5: return MemoKind::FoxPro;
    default: break;
    }
    // In Visual FoxPro the version byte does not tell whether there is a memo file; a bit of the
    // table flags does.
    if (isVisualFoxPro() && (tableFlags & 0x02))
        return MemoKind::FoxPro;
    return MemoKind::None;
}

QString DbfHeader::memoSuffix() const
{
    switch (memoKind()) {
    case MemoKind::None: return QString();
    case MemoKind::FoxPro: return QStringLiteral("fpt");
    case MemoKind::DBase3:
    case MemoKind::DBase4: break;
    }
    return QStringLiteral("dbt");
}

} // namespace dbf
