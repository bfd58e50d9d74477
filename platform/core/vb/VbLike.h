#pragma once
// VB's Like operator.
#include <QString>

namespace vb {

// Like: * any run, ? any one character, # any digit, [abc] [a-z] a character of the list,
// [!abc] one not in it; [*] [?] [#] match themselves. compareText makes letters case-blind
// and accent-aware as the Czech locale compares them (Option Compare Text).
// A malformed pattern (an unclosed "[", a range falling backwards) raises VbError 93.
bool Like(const QString& text, const QString& pattern, bool compareText = false);

// The text as a pattern that matches only itself: *, ?, # and [ are put in brackets.
QString LikeEscaped(const QString& text);

} // namespace vb
