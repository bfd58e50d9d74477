/*
 * Describes the columns of a residents record and ties its per-service rows to it through the
 * record's ID.
 */
#include "KVRZaklad/persons/cPocetObyvatelItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"
#include "platform/core/vb/VbConvert.h"

cPocetObyvatelItem::cPocetObyvatelItem()
    : cTimeBoundedItem(Shape())
    , m_OsobySluzby(std::make_shared<cPocetObyvatelSluzby>())
{
}

const EntityShape& cPocetObyvatelItem::Shape()
{
    // Built once, on the first call, and shared by reference; the constructor passes it to the
    // base class.
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cPocetObyvatel"), QStringLiteral("PocetObyvatel"), {{Col::PocetObyvatel, EntityType::Single, 0.0f}},
        {{Col::OsobyVytah, EntityType::Single, 0.0f},
                    {Col::Protokol, EntityType::LongZeroNull, 0}});
    return shape;
}

QString cPocetObyvatelItem::Caption() const
{
    return vb::CStr(PocetObyvatel()) + QStringLiteral(" / ") + vb::CStr(OsobyVytah());
}

// Passes the ID on at each call, so fetch the rows through here after a save: a new record has ID
// 0 and passes nothing, and once stored as 41, say, the next call gives its rows 41.
std::shared_ptr<cPocetObyvatelSluzby> cPocetObyvatelItem::OsobySluzby() const
{
    // Taken only while the rows have no record; new rows made before the save get it here.
    if (ID() != 0)
        m_OsobySluzby->setPocetObyvatel(ID());
    return m_OsobySluzby;
}
