#include "platform/core/dbf/DbfField.h"

namespace dbf {

bool DbfField::isMemo() const
{
    // B is a binary memo except in Visual FoxPro, where an 8-byte B is a double.
    return type == 'M' || type == 'G' || type == 'P' || (type == 'B' && length == 10);
}

} // namespace dbf
