#pragma once
// The kinds of ownership a building's value "VLASTNIK" holds, by their small whole-number code.
#include <QString>

namespace modDeklarace {

constexpr int DruhVlastnictviPocet = 4;

// 1 "vlastník", 2 "spoluvlastník", 3 "nájemce", 4 "ostatní"; any other code has no text.
QString DruhVlastnictviText(qint32 Kod);

} // namespace modDeklarace
