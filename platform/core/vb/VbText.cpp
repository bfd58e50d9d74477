#include "VbText.h"

#include "VbConvert.h"
#include "VbVariant.h"

namespace vb {

QString CStrOrEmpty(const QVariant& value)
{
    return isNullOrEmpty(value) ? QString() : CStr(value);
}

} // namespace vb
