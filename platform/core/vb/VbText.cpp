/*
 * Tests for Null before converting, because CStr raises InvalidUseOfNull on it.
 */
#include "platform/core/vb/VbText.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

namespace vb {

QString CStrOrEmpty(const QVariant& value)
{
    return isNullOrEmpty(value) ? QString() : CStr(value);
}

} // namespace vb
