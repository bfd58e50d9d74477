/*
 * Describes the table Naklady to the entity base class and ties a document to its collection of
 * lines.
 */
#include "KVRZaklad/costs/cNakladyItem.h"

#include "KVRZaklad/costs/cNakladyPolozky.h"

cNakladyItem::cNakladyItem()
    : cEntityItem(Shape())
    , m_Polozky(std::make_shared<cNakladyPolozky>())
{
}

cNakladyItem::~cNakladyItem() = default;

// Static because the constructor passes the shape to the base class before the object's own
// members exist. It is built at the first call and shared by all documents, so the returned
// reference stays valid.
const EntityShape& cNakladyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNakladyItem"),
        .CollectionClass = QStringLiteral("cNaklady"),
        .Table = QStringLiteral("Naklady"),
        .ParentColumn = QString(),
        .Columns = {{Col::DatumVystaveni, EntityType::Date},
                    {Col::DatumSplatnosti, EntityType::Date},
                    {Col::DatumUhrady, EntityType::Date},
                    {Col::DatumOperace, EntityType::Date},
                    {Col::Celkem, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::VS, EntityType::Text},
                    {Col::Dodavatel, EntityType::Variant},
                    {Col::ObdobiOd, EntityType::Text},
                    {Col::ObdobiDo, EntityType::Text},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = QStringLiteral("DatumVystaveni"),
    };
    return shape;
}

void cNakladyItem::IDAssigned(int previousID)
{
    // A previous ID of 0 means that the document has just got its first ID. The lines take it over
    // here, before SaveDocument stores them; any later change of the ID leaves them alone.
    if (previousID == 0)
        m_Polozky->setNaklady(ID());
}
