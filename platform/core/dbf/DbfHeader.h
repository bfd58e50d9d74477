#pragma once
// The header of a DBF file: version byte, date of the last update, record count, sizes,
// language driver and the field descriptors.
#include "platform/core/dbf/DbfField.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <optional>

namespace dbf {

class DbfHeader {
public:
    enum class MemoKind { None, DBase3, DBase4, FoxPro };

    static constexpr int prefixSize = 32;
    static constexpr int descriptorSize = 32;

    quint8 version = 0x03;
    QDate lastUpdate;
    quint32 recordCount = 0;
    quint16 headerLength = 0;
    quint16 recordLength = 0;
    quint8 tableFlags = 0;
    quint8 languageDriver = 0;
    QList<DbfField> fields;

    // The 32-byte prefix alone, to learn the header length; nullopt with an error when short.
    static std::optional<DbfHeader> parsePrefix(QByteArrayView bytes, QString* error);
    // Field descriptors from the whole header; checks that they fill the record exactly.
    bool parseFields(QByteArrayView header, QString* error);

    // Header of a new table from its fields (offsets and lengths are computed here).
    QByteArray toBytes() const;
    // Bytes 1..7: date of the last update and record count, rewritten after each change.
    QByteArray stampBytes() const;
    void layOutFields();

    bool isVisualFoxPro() const { return version == 0x30 || version == 0x31 || version == 0x32; }
    MemoKind memoKind() const;
    QString memoSuffix() const;   // "dbt", "fpt" or ""
};

} // namespace dbf
