#include "KVRVystupy/inspections/cRevizeItem.h"

#include "KVRVystupy/inspections/cRevizePolozky.h"

cRevizeItem::cRevizeItem()
    : cEntityItem(Shape())
    , m_Polozky(std::make_unique<cRevizePolozky>())
{
}

cRevizeItem::~cRevizeItem() = default;

const EntityShape& cRevizeItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cRevizeItem"),
        .CollectionClass = QStringLiteral("cRevize"),
        .Table = QStringLiteral("Revize"),
        .Columns = {
            {Col::Pasport, EntityType::Long, 0},
            {Col::TypZarizeni, EntityType::Long, 0},
            {Col::Nazev, EntityType::Text},
            {Col::DatumPosledni, EntityType::Date},
            {Col::DatumPristi, EntityType::Date},
            {Col::DatumAlert, EntityType::Date},
            {Col::Lhuta, EntityType::LongZeroNull, 0},
            // A reminder never set counts as switched on.
            {Col::Alert, EntityType::Boolean, true, true, false},
            {Col::Adresa, EntityType::LongZeroNull, 0},
            {Col::Umisteni, EntityType::TextNull},
            {Col::Osoba, EntityType::TextNull},
            {Col::SkupinaReport, EntityType::LongZeroNull, 0},
            {Col::Poznamka, EntityType::TextNull},
        },
        .Order = EntityOrder::TextNoCase,
        .OrderColumn = Col::Nazev,
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM Revize ORDER BY ID;"); },
    };
    return shape;
}

void cRevizeItem::NewID(int lNewID, const QString& NewGUID)
{
    cEntityItem::NewID(lNewID);
    if (!NewGUID.isEmpty())
        setRowGUID(NewGUID);
}

void cRevizeItem::IDAssigned(int previousID)
{
    (void)previousID;
    m_Polozky->setRevize(ID());
}
