/*
 * Describes a received payment to the entity base class through one shared shape and keeps its
 * links to prescriptions in step with it. Reading a row stores the connection, which links made
 * later pick up and existing ones are handed at once; a newly assigned ID is passed on the same
 * way.
 */
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/payments/cPredpisyPlatby.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"

// Shape is static, so it can be called before the base is constructed.
cPrijatePlatbyItem::cPrijatePlatbyItem() : cEntityItem(Shape())
{
}

cPrijatePlatbyItem::~cPrijatePlatbyItem() = default;

const EntityShape& cPrijatePlatbyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    // Built once and shared by all payments, so it must hold nothing of a single one; SaveSkips
    // therefore gets the item as its argument.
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
    // A failed read leaves the connection and the links as they were.
    if (!cEntityItem::LoadData(Recordset))
        return false;
    // Must come before PredpisyPlatby() below, which gives m_Connection to the links it creates.
    m_Connection = Recordset.MainConnection();
    if (m_PredpisyPlatby)
        m_PredpisyPlatby->setConnection(m_Connection);
    if (AutoLoadPredpisy)
        PredpisyPlatby()->LoadData(0, ID());
    return true;
}

const std::shared_ptr<cPredpisyPlatby>& cPrijatePlatbyItem::PredpisyPlatby() const
{
    if (!m_PredpisyPlatby) {
        m_PredpisyPlatby = std::make_shared<cPredpisyPlatby>();
        m_PredpisyPlatby->setConnection(m_Connection);
    }
    return m_PredpisyPlatby;
}

const std::shared_ptr<cPredpisy>& cPrijatePlatbyItem::Predpisy() const
{
    // No connection is set here; the payer lookups of cPrijatePlatby supply theirs when they find
    // none.
    if (!m_Predpisy)
        m_Predpisy = std::make_shared<cPredpisy>();
    return m_Predpisy;
}

void cPrijatePlatbyItem::IDAssigned(int previousID)
{
    (void)previousID;
    // Tests the member instead of calling the accessor, so that getting an ID does not create
    // links nobody asked for.
    if (m_PredpisyPlatby)
        m_PredpisyPlatby->setPlatba(ID());
}
