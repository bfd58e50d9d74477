#pragma once
// The ticked passports of a passport tree: a keyed collection in the order of adding, no events.
// Add raises on a key already present; Item and Remove raise on an absent key or position.
#include "KVRZaklad/core/KeyedCollection.h"

#include <QVariant>

class cPasport;

class cPasportTreeSelection : public KeyedCollection<cPasport> {
public:
    // The passports in the order of adding.
    const QList<Ptr>& NewEnum() const { return Items(); }
    // Whether Item finds a passport; never raises.
    bool InCollection(const QVariant& Index) const { return Contains(Index); }
};
