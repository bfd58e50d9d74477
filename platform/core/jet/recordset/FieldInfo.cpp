/*
 * Reports a column's size from its type alone, except that Text and Binary use the declared size:
 * TEXT(40) gives 40, while a size of zero or less falls back to 255 or 510.
 */
#include "platform/core/jet/recordset/FieldInfo.h"

namespace jet {

int FieldInfo::definedSize() const
{
    switch (type) {
    case DataType::Boolean:
    case DataType::Byte: return 1;
    case DataType::Integer: return 2;
    case DataType::Long:
    case DataType::Single: return 4;
    case DataType::Currency:
    case DataType::Double:
    case DataType::Date: return 8;
    case DataType::Guid: return 16;
    case DataType::Text: return size > 0 ? size : 255;
    case DataType::Binary: return size > 0 ? size : 510;
    case DataType::Memo:
    case DataType::LongBinary: return 0x7fffffff;
    }
    return 0;
}

} // namespace jet
