/*
 * Assembles table and memo files as plain byte arrays, setting header words and descriptors by
 * hand so that a test knows where each byte lies.
 */
#include "platform/core/dbf/tests/DbfFixture.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace dbftest {

QByteArray dbfBytes(quint8 version, quint8 languageDriver, const QList<RawField>& fields,
                    const QList<QByteArray>& records)
{
    // The 1 is the deletion flag in front of the fields.
    int recordLength = 1;
    for (const RawField& f : fields)
        recordLength += f.length;
    // Two fields give 32 + 64 + 1 = 97, the offset of the first record.
    const int headerLength = 32 + 32 * int(fields.size()) + 1;
    QByteArray b(32, '\0');
    b[0] = char(version);
    b[1] = char(126);   // 2026
    b[2] = 3;
    b[3] = 15;
    qToLittleEndian<quint32>(quint32(records.size()), b.data() + 4);
    qToLittleEndian<quint16>(quint16(headerLength), b.data() + 8);
    qToLittleEndian<quint16>(quint16(recordLength), b.data() + 10);
    b[29] = char(languageDriver);
    for (const RawField& f : fields) {
        QByteArray d(32, '\0');
        d.replace(0, int(qstrlen(f.name)), f.name);
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        b += d;
    }
    b += char(0x0D);
    for (const QByteArray& r : records)
        b += r;
    return b + char(0x1A);
}

QByteArray record(const QList<RawField>& fields, const QList<QByteArray>& texts, bool deleted)
{
    QByteArray r(1, deleted ? '*' : ' ');
    // A text too long is cut to its field and a missing one becomes blanks, so later fields keep
    // their offsets.
    for (int i = 0; i < fields.size(); ++i)
        r += texts.value(i).leftJustified(fields[i].length, ' ', true);
    return r;
}

QByteArray dbtBytes(const QList<QByteArray>& memos)
{
    QByteArray b(512, '\0');
    // The next free block, counting the header as block 0.
    qToLittleEndian<quint32>(quint32(memos.size() + 1), b.data());
    b[16] = 0x03;
    // Each memo should stay within 510 bytes, as a longer one is not cut and would shift those
    // after it.
    for (const QByteArray& m : memos)
        b += (m + "\x1A\x1A").leftJustified(512, '\0');
    return b;
}

} // namespace dbftest
