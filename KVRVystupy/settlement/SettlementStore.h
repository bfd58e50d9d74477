#pragma once
// Stores a settlement just built or computed as one transaction: its header (added to the
// collection), items, months, meter readings and month coefficients. A failure rolls back
// everything and is reported; nothing is half stored.
// The first settlement it stores under each set of split rules is noted in the data file: the
// settlements stored before it were made by the former rules and keep them.
#include "KVRVystupy/settlement/enmVyuctovani.h"

#include <memory>

class cConnection;
class cVyuctovani;
class cVyuctovaniItem;

namespace SettlementStore {

bool UlozVyuctovani(cVyuctovani& Vyuctovani, const std::shared_ptr<cVyuctovaniItem>& Polozka);

// The ID of the first settlement stored by the split rules Pravidla; 0 while there is none.
int PrvniVyuctovaniPravidel(const std::shared_ptr<cConnection>& Connection,
                            enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Zbytek);
// The rules the stored settlement ID was split by.
enmPravidlaRozdeleni PravidlaVyuctovani(const std::shared_ptr<cConnection>& Connection, int ID);

} // namespace SettlementStore
