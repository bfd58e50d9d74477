#pragma once
// The flat types code book (table TypyBytuKody): the list window adds, changes and removes
// types through it; new types are appended, not put in code order.
#include "KVRZaklad/core/entity/CodeBookCollection.h"
#include "KVRZaklad/units/cTypyBytuKodyItem.h"

class cTypyBytuKody : public CodeBookCollection<cTypyBytuKodyItem> {
public:
    // True when a flat passport or a dated type assignment names the type, or when that
    // cannot be read (a type is never removed on a guess).
    bool Pouzit(int ID) const;
    // Removes the type unless it is in use: "Tento typ bytu je použit ..." then, and False.
    bool Odstran(const QString& Key);
};
