/*
 * Accepts a value as a date only when it is neither Null nor Empty, and turns 5 March 2024 into
 * the period "202403".
 */
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

bool cTimeBoundedItem::IsDate(const QVariant& value)
{
    return !vb::isNullOrEmpty(value) && vb::IsDate(value);
}

QString cTimeBoundedItem::Obdobi(const QVariant& date)
{
    return IsDate(date) ? vb::CDate(date).date().toString(QStringLiteral("yyyyMM")) : QString();
}
