/*
 * Gives the numeric limits of the column types and uses them to decide what number a text spells.
 * spelledValue() turns the text into a number, checks its bounds and wholeness, and only then
 * converts it to the column's stored form.
 */
#include "platform/core/jet/StoredRange.h"

#include "platform/core/jet/JetValue.h"
#include "platform/core/vb/VbConvert.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace jet {

std::optional<StoredRange> storedRange(DataType type)
{
    switch (type) {
    case DataType::Boolean: return StoredRange{-1, 1, true};
    case DataType::Byte: return StoredRange{0, 255, true};
    case DataType::Integer: return StoredRange{-32768, 32767, true};
    case DataType::Long: return StoredRange{-2147483648.0, 2147483647.0, true};
    case DataType::Currency: return StoredRange{-922337203685477.5808, 922337203685477.5807};
    case DataType::Single: return StoredRange{-double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::max())};
    case DataType::Double: return StoredRange{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // 1 January 100 to 31 December 9999 as OLE dates.
    case DataType::Date: return StoredRange{-657434.0, 2958466.0, false, false};
    default: return std::nullopt;
    }
}

bool withinRange(const StoredRange& range, double value)
{
    // A date of 2958465.75, within the last day, passes while 2958466 does not, because its upper
    // bound is exclusive. NaN fails both comparisons and is out of range.
    return value >= range.lowest && (range.highestHeld ? value <= range.highest : value < range.highest);
}

std::optional<QVariant> spelledValue(DataType type, const QString& text)
{
    const std::optional<StoredRange> range = storedRange(type);
    if (!range)
        return std::nullopt;
    Error error;
    QVariant number;
    if (type == DataType::Date) {
        const std::optional<QDateTime> date = vb::TryCDate(text);
        if (!date)
            return std::nullopt;
        number = toStorage(*date, DataType::Date, 0, &error);
    } else
        number = toStorage(text, DataType::Double, 0, &error);
    if (error || number.isNull())
        return std::nullopt;
    const double value = number.toDouble();
    // '12,5' for a Long gives 12.5, whose floor is 12, so it is refused; '300' for a Byte is whole
    // but above 255.
    if (!withinRange(*range, value) || (range->whole && value != std::floor(value)))
        return std::nullopt;
    const QVariant stored = toStorage(number, type, 0, &error);
    if (error || stored.isNull())
        return std::nullopt;
    return stored;
}

} // namespace jet
