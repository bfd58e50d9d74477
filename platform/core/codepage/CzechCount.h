#pragma once
// A count with its noun in the Czech form the number asks for: "1 pole", "3 pole", "5 polí".
#include <QString>

namespace codepage {

// `one` after 1, `few` after 2 to 4 (and -1, -2 … likewise), `many` after 0 and 5 on.
const QString& CzechForm(qint64 count, const QString& one, const QString& few, const QString& many);
// The count with its noun: "1 pole", "3 pole", "5 polí".
QString CzechCount(qint64 count, const QString& one, const QString& few, const QString& many);

} // namespace codepage
