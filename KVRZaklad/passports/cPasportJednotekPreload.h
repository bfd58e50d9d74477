#pragma once
// The detail rows of every flat and space (PasportyByty, PasportyProstory) read by one SELECT a
// table while the object lives: a run over thousands of units reads each unit's row from here
// instead of by a SELECT of its own. Once the data may have changed the rows are read as usual.
#include "KVRZaklad/core/entity/cEntityPreloads.h"

#include <QString>

class cPasportJednotekPreload : public cEntityPreloads {
public:
    explicit cPasportJednotekPreload(const std::shared_ptr<cConnection>& connection);

    // The shape under which a detail table's rows are preloaded, each row its own parent by
    // its ID; null for any other table.
    static const EntityShape* Shape(const QString& table);
};
