#pragma once
// The rules of a building's basic data as the building card applies them: the post code's
// shape and the three-character house number from which the property-group codes of the
// building's units are built.
#include <QString>

namespace modPasportDomu {

// The post code without its blanks laid into "@@@ @@" (filled from the right), six characters:
// "11000" and "110 00" both give "110 00".
QString PSC(const QString& Text);
// The last three characters of "000" followed by the text: "12" gives "012", "1234" "234",
// "" "000". The house number from č.p., and a typed house number padded.
QString CisloDomu(const QString& Text);

} // namespace modPasportDomu
