#pragma once
// The header values of the hot-water and meter settlements that follow what the clerk types:
// the heat and water totals, the two heat components and the rates of hot water; the costs,
// price and specific costs of a settlement by meters. Each writes the header's properties,
// so a window that listens to the header shows the results at once.
#include "platform/core/currency/Currency.h"

class cVyuctovaniItem;

namespace VyuctovaniHodnoty {

// Hot water: heat = price × GJ, base component = heat × percentage ÷ 100 rounded half away
// from zero to `Mist` places, consumption component the rest, rates per m² and m³ and the
// water cost per measured m³ (0 when their divisor is 0), total = heat + water.
void HlavniHodnotyTUV(cVyuctovaniItem& Vyuctovani, int Mist);
// A percentage of the heat cost typed into one box; the other becomes its complement.
void ZakladniSlozkaTUV(cVyuctovaniItem& Vyuctovani, double Procent, int Mist);
void SpotrebniSlozkaTUV(cVyuctovaniItem& Vyuctovani, double Procent, int Mist);

// Meters: price × quantity while both are non-zero, else costs ÷ quantity gives the price
// (half up to two places); specific costs = costs ÷ the units' consumption; every unit takes
// the price; total = costs.
void HlavniHodnotyMeridla(cVyuctovaniItem& Vyuctovani);
void MnozstviMeridla(cVyuctovaniItem& Vyuctovani, float Mnozstvi);
void NakladyMeridla(cVyuctovaniItem& Vyuctovani, vb::Currency Naklady);
// A price of 0 typed over costs leaves the costs as they are.
void CenaMeridla(cVyuctovaniItem& Vyuctovani, vb::Currency Cena);

} // namespace VyuctovaniHodnoty
