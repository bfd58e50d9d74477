#include "KVRZaklad/rent/cPredpisyPreload.h"

#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRZaklad/persons/cNajemceItem.h"
#include "KVRZaklad/persons/cPocetObyvatelItem.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cNajemneSlevyItem.h"
#include "KVRZaklad/units/cVybaveniBytuItem.h"
#include "KVRdata/access/cReadScope.h"

cPredpisyPreload::cPredpisyPreload(const std::shared_ptr<cConnection>& connection)
{
    const cReadScope scope(connection);
    for (const EntityShape* shape : {&cNajemceItem::Shape(), &cPocetObyvatelItem::Shape(), &cNajemZakladniItem::Shape(),
                                     &cNajemneItem::Shape(), &cNajemnePolozkaItem::Shape(), &cNajemneSlevyItem::Shape(),
                                     &cVybaveniBytuItem::Shape()})
        m_Preloads.push_back(std::make_unique<cEntityPreload>(connection, *shape));
}

cPredpisyPreload::~cPredpisyPreload() = default;
