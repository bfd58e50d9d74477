/*
 * Gives the base preloader the shapes of the row kinds that the monthly run reads.
 */
#include "KVRZaklad/rent/cPredpisyPreload.h"

#include "KVRZaklad/persons/cNajemceItem.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"
#include "KVRZaklad/units/cMistnostiItem.h"
#include "KVRZaklad/units/cVybaveniBytuItem.h"

// This list alone decides what is preloaded. A further kind read for every unit needs its shape
// here, or its loads go to the file one by one.
cPredpisyPreload::cPredpisyPreload(const std::shared_ptr<cConnection>& connection)
    : cEntityPreloads(connection, {&cNajemceItem::Shape(), &cPocetObyvatelItem::Shape(), &cNajemZakladniItem::Shape(),
                                   &cNajemneItem::Shape(), &cNajemnePolozkaItem::Shape(), &cNajemneSlevyItem::Shape(),
                                   &cVybaveniBytuItem::Shape(), &cMistnostiItem::Shape()})
{
}
