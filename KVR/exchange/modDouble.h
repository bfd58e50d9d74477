#pragma once
// The DOUBLE 9.x exchange of the program: its windows and the account code of a line offered
// from DOUBLE's chart of accounts.
#include <QString>

namespace modDouble {

void RegisterWindows();

// The account code of a chart entry "code name": the text before the first blank whatever its
// length; without a blank the first 6 characters.
QString KodDouble(const QString& Text);

} // namespace modDouble
