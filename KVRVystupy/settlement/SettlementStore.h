#pragma once
// Stores a settlement just built or computed as one transaction: its header (added to the
// collection), items, months, meter readings and month coefficients. A failure rolls back
// everything and is reported; nothing is half stored.
// The first settlement it stores is noted in the data file: the settlements stored before it
// were made by the former split rules and keep them.
#include <memory>

class cConnection;
class cVyuctovani;
class cVyuctovaniItem;

namespace SettlementStore {

bool UlozVyuctovani(cVyuctovani& Vyuctovani, const std::shared_ptr<cVyuctovaniItem>& Polozka);

// The ID of the first settlement stored by the present split rules; 0 while there is none.
int PrvniVyuctovaniPravidel(const std::shared_ptr<cConnection>& Connection);

} // namespace SettlementStore
