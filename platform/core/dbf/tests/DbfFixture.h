#pragma once
// Small DBF files built byte by byte, independent of the writer under test.
#include <QByteArray>
#include <QList>
#include <QString>

namespace dbftest {

struct RawField {
    const char* name;
    char type;
    int length;
    int decimals = 0;
};

// A whole .dbf: header (version, date 2026-03-15, count, language driver), descriptors,
// terminator, the given records (each with its flag byte) and the end-of-file marker.
QByteArray dbfBytes(quint8 version, quint8 languageDriver, const QList<RawField>& fields,
                    const QList<QByteArray>& records);
// One record from the field texts, each padded with blanks to its field's length.
QByteArray record(const QList<RawField>& fields, const QList<QByteArray>& texts, bool deleted = false);
// A dBase III memo file holding the texts from block 1 on, one block each.
QByteArray dbtBytes(const QList<QByteArray>& memos);

} // namespace dbftest
