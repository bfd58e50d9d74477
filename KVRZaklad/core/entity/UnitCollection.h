#pragma once
// The collections of one unit's records (rooms, categories, tenants, rent, ...): the
// entity collection with the unit's passport ID as its parent, given through Pasport.
#include "KVRZaklad/core/entity/EntityShape.h"
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

#include <QString>

template <class Collection>
class UnitCollection : public Collection {
public:
    int Pasport() const { return Collection::ParentID(); }
    // Taken only while none is set; then written into every item held.
    void setPasport(int value) { Collection::setParentID(value); }
};

namespace UnitCollectionSQL {

// "SELECT <Table>.* FROM <Table><gap>Where (((<Table>.Pasport) = <id>)) ORDER BY <Table>.<order>;"
// with each further column of the order list qualified likewise.
QString Rows(const QString& table, int pasport, const QStringList& order, const QString& gap = QStringLiteral(" "));
// The same rows of every unit at once: "SELECT <Table>.* FROM <Table> ORDER BY <Table>.Pasport,
// <order>..., <Table>.ID;" (a preload).
QString AllRows(const QString& table, const QStringList& order);

} // namespace UnitCollectionSQL

namespace UnitCollectionShape {

// The shape of a unit's dated rows kept in the collection class `collection` (items
// "<collection>Item"): the `own` columns, then PlatiOd, PlatiDo and Poznamka, then `more`;
// ordered and loaded by PlatiOd.
EntityShape Dated(const QString& collection, const QString& table, const QList<EntityColumn>& own,
                  const QList<EntityColumn>& more = {});

} // namespace UnitCollectionShape
