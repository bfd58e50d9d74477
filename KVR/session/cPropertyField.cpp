/*
 * Maps a value to a type code, and the code to a table column and an SQL literal. Init settles the
 * code once; ValueSQL and FieldName then go by that code, not by the value's present type. An int
 * 5 given without a code gets vbLong and so belongs in ValueLong.
 */
#include "KVR/session/cPropertyField.h"

#include "KVR/helpers/modUtils.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QDateTime>

int cPropertyField::CodeOf(const QVariant& value)
{
    // Tested before Null, so that an empty value counts as text.
    if (vb::isEmpty(value))
        return vbString;
    if (vb::isNull(value))
        return vbNull;
    // Currency is a registered custom type without a constant of its own for the switch below, so
    // it is compared by metatype.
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
    // A bool gets the code vbLong, not vbBoolean; both lead to ValueLong.
    case QMetaType::Bool: return vbLong;
    case QMetaType::Float:
    case QMetaType::Double: return vbDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return vbDate;
    default: return vbNull;
    }
}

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
    m_ValueTyp = lngTyp != 0 ? lngTyp : CodeOf(vValue);
}

QString cPropertyField::ValueSQL() const
{
    // Null comes out as NULL whatever the code, before a formatter sees it.
    if (vb::isNull(m_Value))
        return QStringLiteral("NULL");
    switch (m_ValueTyp) {
    case vbLong:
    case vbDouble:
    case vbCurrency:
    case vbBoolean: return modUtils::SQLNumber(m_Value);
    case vbDate: return modUtils::SQLDate(m_Value, false);
    case vbString:
    case vbUserDefinedType:
        return u'\'' + vb::CStr(modUtils::XTrim(m_Value, QStringLiteral("'"))) + u'\'';
    default: return QString();
    }
}

QString cPropertyField::FieldName() const
{
    return ColumnOf(m_ValueTyp);
}
