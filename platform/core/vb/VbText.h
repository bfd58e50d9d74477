#pragma once
// VB's conversions of values to text, with the Czech regional settings.
#include <QString>
#include <QVariant>

namespace vb {

// CStr of a value (see VbConvert.h); Null and Empty give the empty text (where VB would
// raise, callers want "").
QString CStrOrEmpty(const QVariant& value);

} // namespace vb
