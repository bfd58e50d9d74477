#include "platform/core/jet/StoredRange.h"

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
    return value >= range.lowest && (range.highestHeld ? value <= range.highest : value < range.highest);
}

} // namespace jet
