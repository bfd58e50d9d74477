#pragma once
// Stores a settlement just built or computed as one transaction: its header (added to the
// collection), items, months, meter readings and month coefficients. A failure rolls back
// everything and is reported; nothing is half stored.
#include <memory>

class cVyuctovani;
class cVyuctovaniItem;

namespace SettlementStore {

bool UlozVyuctovani(cVyuctovani& Vyuctovani, const std::shared_ptr<cVyuctovaniItem>& Polozka);

} // namespace SettlementStore
