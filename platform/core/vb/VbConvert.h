#pragma once
// VB's conversion functions under the Czech regional settings (decimal comma, thousands
// separator a space, short date d.M.yyyy). Failures raise vb::VbError (see VbError.h):
// 13 Type mismatch for a value that does not convert, 6 Overflow for one out of range,
// 94 Invalid use of Null for Null where VB refuses it.
#include "platform/core/currency/Currency.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace vb {

// Text of a value as VB's CStr gives it: Single with 7 and Double with 15 significant digits
// (64.3f gives "64,3"), Boolean "True"/"False", Currency without trailing zeros, dates as
// the short date with the long time only when it is not midnight (a date 30.12.1899 with a
// time gives the time alone), Empty "". Null raises 94.
QString CStr(const QVariant& value);

// Numbers from numbers, Booleans (True = -1), dates (OLE value) and texts in the Czech form
// ("1 234,5", also "-1,5", "1,5E3", "&H1F"). Empty gives 0.
qint32 CLng(const QVariant& value);   // halves to even; outside 32 bits raises 6
qint16 CInt(const QVariant& value);   // halves to even; outside 16 bits raises 6
quint8 CByte(const QVariant& value);  // halves to even; outside 0..255 raises 6
double CDbl(const QVariant& value);
float CSng(const QVariant& value);
Currency CCur(const QVariant& value);  // four decimals, halves to even
bool CBool(const QVariant& value);     // numbers: non-zero is True; texts "True"/"False" or numbers

// Dates from date texts (Czech "1.2.2024", "01.02.2024 13:05", "1.2." of the current year,
// ISO "2024-02-01", "2024-02-01T13:05:00", a time "13:05:10"), from numbers (OLE dates) and
// from QDate/QDateTime. Midnight times are kept as midnight.
QDateTime CDate(const QVariant& value);

// Never raise: the value converted, or nullopt.
std::optional<double> TryCDbl(const QVariant& value);
std::optional<QDateTime> TryCDate(const QVariant& value);

// Val: the number at the start of the text in the C form (decimal point; blanks, tabs and
// line feeds skipped; "&H"/"&O" prefixes), stopping at the first character that cannot
// continue it; 0 when there is none. Never raises.
double Val(const QString& text);

// Str: the number in the C form, with a leading blank when it is not negative.
QString Str(const QVariant& value);

// IsNumeric: a number, Empty, or a text that reads as a number (Czech form). Null is not.
bool IsNumeric(const QVariant& value);
// IsDate: a date, or a text that reads as a date. Numbers are not.
bool IsDate(const QVariant& value);

} // namespace vb
