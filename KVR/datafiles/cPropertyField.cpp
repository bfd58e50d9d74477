/*
 * Turns a named value into the parts of an SQL statement that stores it: the column its type
 * belongs to and the literal to write there. Init settles the type code, and both the column and
 * the literal are then picked from that one code, so they agree on the type.
 */
#include "KVR/datafiles/cPropertyField.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QDateTime>

namespace {

// A number's text with a decimal point, whatever the regional settings.
QString sqlNumber(const QVariant& value)
{
    QString text = vb::CStr(value);
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return text;
}

} // namespace

int cPropertyField::CodeOf(const QVariant& value)
{
    if (vb::isEmpty(value))
        return vbString;
    if (vb::isNull(value))
        return vbNull;
    // Currency is a custom type whose id is not a constant usable as a case label, so it is
    // compared before the switch.
    if (value.metaType() == QMetaType::fromType<vb::Currency>())
        return vbCurrency;
    switch (value.typeId()) {
    case QMetaType::QString: return vbString;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::UChar:
    case QMetaType::Bool: return vbLong;
    case QMetaType::Float:
    case QMetaType::Double: return vbDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return vbDate;
    default: return vbNull;
    }
}

// Codes without a column of their own, vbNull among them, fall to ValueString.
QString cPropertyField::ColumnOf(int code)
{
    switch (code) {
    case vbInteger:
    case vbLong:
    case vbBoolean: return QStringLiteral("ValueLong");
    case vbDouble: return QStringLiteral("ValueDouble");
    case vbCurrency: return QStringLiteral("ValueCurrency");
    case vbDate: return QStringLiteral("ValueDate");
    default: return QStringLiteral("ValueString");
    }
}

void cPropertyField::Init(const QString& sName, const QVariant& vValue, int lngTyp)
{
    m_Name = sName;
    m_Value = vValue;
    // A type of 0 asks for the code derived from the value: an int passed with 0 becomes vbLong.
    m_ValueTyp = lngTyp != 0 ? lngTyp : CodeOf(vValue);
}

QString cPropertyField::ValueSQL() const
{
    if (vb::isNull(m_Value))
        return QStringLiteral("NULL");
    switch (m_ValueTyp) {
    case vbLong:
    case vbDouble:
    case vbCurrency:
    case vbBoolean: return sqlNumber(m_Value);
    case vbDate: {
        const QDateTime at = vb::CDate(m_Value);
        // Midnight counts as a date without a time: only the day stands between the # marks, while
        // 14:30 adds 14:30:00.
        return at.toString(at.time() == QTime(0, 0) ? QStringLiteral("#MM/dd/yyyy#") : QStringLiteral("#MM/dd/yyyy hh:mm:ss#"));
    }
    case vbString:
    case vbUserDefinedType:
        return u'\'' + vb::CStr(m_Value).remove(u'\'') + u'\'';
    default: return QString();
    }
}

QString cPropertyField::FieldName() const
{
    return ColumnOf(m_ValueTyp);
}
