#pragma once
// Display texts of the stored kinds of bathroom, toilet and heating, from the string table.
#include <QString>
#include <QVariant>

namespace modResourceUtil {

// A text of the program's string table; empty when there is none.
QString LoadResString(int id);

// The text of a code (K0 gives the number of entries); Null gives "", an unknown code
// "nenalezen".
QString KoupelnaText(const QVariant& Code);
QString KlozetText(const QVariant& Code);
QString VytapeniText(const QVariant& Code);

} // namespace modResourceUtil
