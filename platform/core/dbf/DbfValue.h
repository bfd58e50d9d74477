#pragma once
// A field's bytes in a record and the QVariant they stand for.
//   C (and M text)  QByteArray as stored without trailing blanks, or QString when a code page is given
//   N, F            int when the field has no decimals and at most 9 digits, else double; blank gives Null
//   D               QDate; blank gives Null
//   L               bool; '?' or blank gives Null
//   I               int;  Y vb::Currency;  B (8 bytes, Visual FoxPro) double;  T QDateTime
//   anything else   QByteArray as stored
#include "platform/core/codepage/CodePage.h"
#include "platform/core/dbf/DbfField.h"

#include <QVariant>
#include <optional>

namespace dbf {

class DbfValue {
public:
    static QVariant decode(const DbfField& field, QByteArrayView bytes,
                           const std::optional<codepage::CodePage>& textCodePage);
    // Text of a memo or character field, trailing blanks kept out.
    static QVariant decodeText(QByteArrayView bytes, const std::optional<codepage::CodePage>& textCodePage);
    // The memo block a memo field points to; 0 for none.
    static quint32 memoBlock(const DbfField& field, QByteArrayView bytes);
    static QByteArray memoBlockBytes(const DbfField& field, quint32 block);

    // The field's bytes for a value; Null gives the blank form. nullopt with an error when the
    // value does not fit the field or is of the wrong kind. Texts use textCodePage.
    static std::optional<QByteArray> encode(const DbfField& field, const QVariant& value,
                                            const codepage::CodePage& textCodePage, QString* error);
    // Bytes of a text value: a QByteArray as it is, anything else as text in the code page.
    static QByteArray textBytes(const QVariant& value, const codepage::CodePage& textCodePage);
};

} // namespace dbf
