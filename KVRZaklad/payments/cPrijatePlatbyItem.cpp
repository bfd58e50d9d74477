#include "KVRZaklad/payments/cPrijatePlatbyItem.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"

cPrijatePlatbyItem::cPrijatePlatbyItem()
    : cEntityItem(Shape()), m_PredpisyPlatby(std::make_shared<cPredpisyPlatby>()), m_Predpisy(std::make_shared<cPredpisy>())
{
}

cPrijatePlatbyItem::~cPrijatePlatbyItem() = default;

const EntityShape& cPrijatePlatbyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPrijatePlatbyItem"),
        .CollectionClass = QStringLiteral("cPrijatePlatby"),
        .Table = QStringLiteral("PrijatePlatby"),
        .ParentColumn = QString(),
        .Columns = {{Col::PredpisID, EntityType::LongZeroNull, 0},
                    {Col::NajemnikID, EntityType::LongZeroNull, 0},
                    {Col::PasportID, EntityType::LongZeroNull, 0},
                    {Col::Datum, EntityType::Date},
                    {Col::Obdobi, EntityType::TextNull},
                    {Col::Doklad, EntityType::TextNull},
                    {Col::Castka, EntityType::Currency, zero},
                    {Col::Mena, EntityType::TextNull, QVariant(), true, QStringLiteral("CZK")},
                    {Col::KodSIPO, EntityType::TextNull},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::ImportSIPO, EntityType::Boolean, false},
                    {Col::ImportZelor, EntityType::Boolean, false},
                    {Col::ExportZelor, EntityType::Boolean, false},
                    {Col::VS, EntityType::TextNull},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Vystavil, EntityType::TextNull},
                    {Col::PohodaUhrada, EntityType::LongZeroNull, 0}},
        .OrderColumn = Col::Datum,
        .ClearRaisesItemRemoved = false,
        .SaveSkips = [](const cEntityItem& item) { return static_cast<const cPrijatePlatbyItem&>(item).SkipsSave(); },
    };
    return shape;
}

bool cPrijatePlatbyItem::LoadData(cADODBRecordset& Recordset, bool AutoLoadPredpisy)
{
    if (!cEntityItem::LoadData(Recordset))
        return false;
    m_PredpisyPlatby->setConnection(Recordset.MainConnection());
    if (AutoLoadPredpisy)
        m_PredpisyPlatby->LoadData(0, ID());
    return true;
}

void cPrijatePlatbyItem::IDAssigned(int previousID)
{
    (void)previousID;
    m_PredpisyPlatby->setPlatba(ID());
}
