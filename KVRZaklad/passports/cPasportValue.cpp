/*
 * Keeps one attribute value with its type and tells a writer which column it belongs in and which
 * SQL literal to write there. FieldName and ValueSQL both choose by ValueTyp, so a new type needs
 * a case in each. Init sets name, value and type together and asks TypeOf when no type is given.
 */
#include "KVRZaklad/passports/cPasportValue.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/SqlLiteral.h"
#include "KVRZaklad/passports/cPasportValueTableFields.h"
#include "KVRZaklad/passports/cPasportValues.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

cPasportValue::cPasportValue() = default;
cPasportValue::~cPasportValue() = default;

void cPasportValue::setValue(const QVariant& value)
{
    // On a new object the first call leaves Update false and the second sets it, even when the
    // value is the same.
    if (m_FirstAssignment)
        m_FirstAssignment = false;
    else
        m_Update = true;
    m_Value = value;
}

QString cPasportValue::FieldName() const
{
    switch (m_ValueTyp) {
    case kvrLong:
    case kvrBoolean:
        return QStringLiteral("ValueLong");
    case kvrDouble:
        return QStringLiteral("ValueDouble");
    case kvrCurrency:
        return QStringLiteral("ValueCurrency");
    case kvrDate:
        return QStringLiteral("ValueDate");
    case kvrMemo:
        return QStringLiteral("ValueMemo");
    default:
        return QStringLiteral("ValueString");
    }
}

QString cPasportValue::ValueSQL() const
{
    // Null is handled before the type, so it gives the Null literal for groups and tables too.
    if (vb::isNull(m_Value))
        return jet::nullLiteral();
    switch (m_ValueTyp) {
    case kvrLong:
    case kvrDouble:
    case kvrCurrency:
    case kvrBoolean:
        return modMain::Utils().SQLNumber(m_Value);
    case kvrDate:
        return modMain::Utils().SQLDate(m_Value);
    case kvrString:
    case kvrMemo: {
        const QString text = vb::CStr(m_Value);
        // An empty text is stored as Null, so the two cannot be told apart after a reload.
        return text.isEmpty() ? jet::nullLiteral() : jet::textLiteral(text);
    }
    // Groups, tables and unlisted types have no literal; the result is an empty string, not the
    // Null literal.
    default:
        return QString();
    }
}

void cPasportValue::Init(const QString& sName, const QVariant& vValue, VarType_Const lngTyp)
{
    m_Name = sName;
    setValue(vValue);
    // The value goes through setValue, so a second Init on the same object counts as a change.
    m_ValueTyp = lngTyp == kvrNone ? TypeOf(vValue) : lngTyp;
}

VarType_Const cPasportValue::TypeOf(const QVariant& value)
{
    if (vb::isEmpty(value))
        return kvrString;
    if (vb::isNull(value))
        return VarType_Const(1);
    switch (value.typeId()) {
    case QMetaType::QString:
        return kvrString;
    case QMetaType::Short:
    case QMetaType::Int:
    // A Boolean is inferred as kvrLong, not kvrBoolean; FieldName gives ValueLong for both.
    case QMetaType::Bool:
        return kvrLong;
    case QMetaType::Float:
    case QMetaType::Double:
        return kvrDouble;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return kvrDate;
    default:
        break;
    }
    // The type id of Currency is not a compile-time constant, so it cannot be a case of the
    // switch.
    if (value.typeId() == qMetaTypeId<vb::Currency>())
        return kvrCurrency;
    return VarType_Const(1);
}
