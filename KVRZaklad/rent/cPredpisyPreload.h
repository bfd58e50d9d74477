#pragma once
// What a monthly run reads of every unit (tenants, residents, base rent with its discounts,
// rent records with their components, equipment, rooms) preloaded by one SELECT a kind while the
// object lives: the run's thousands of small loads become half a dozen. Loads outside the
// preloaded kinds, and every load once the data may have changed, read the file as usual.
#include "KVRZaklad/core/entity/cEntityPreloads.h"

class cPredpisyPreload : public cEntityPreloads {
public:
    explicit cPredpisyPreload(const std::shared_ptr<cConnection>& connection);
};
