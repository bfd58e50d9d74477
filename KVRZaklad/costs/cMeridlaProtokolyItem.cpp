#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"

cMeridlaProtokolyItem::cMeridlaProtokolyItem()
    : cEntityItem(Shape())
    , m_Hodnoty(std::make_shared<cMeridlaHodnoty>())
    , m_Meridla(std::make_shared<cMeridla>())
    , m_Osoby(std::make_shared<cPocetObyvatel>())
{
}

cMeridlaProtokolyItem::~cMeridlaProtokolyItem() = default;

const EntityShape& cMeridlaProtokolyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMeridlaProtokolyItem"),
        .CollectionClass = QStringLiteral("cMeridlaProtokoly"),
        .Table = QStringLiteral("MeridlaProtokoly"),
        .ParentColumn = QString(),
        .Columns = {{Col::Pasport, EntityType::Long, 0, true, QVariant(), true},
                    {Col::Pasport_objekt, EntityType::Long, 0, true, QVariant(), true},
                    {Col::TypProtokolu, EntityType::Integer, QVariant::fromValue(qint16(1)), true, QVariant(), true},
                    {Col::ObdobiOd, EntityType::TextNull},
                    {Col::ObdobiDo, EntityType::TextNull},
                    {Col::Osoby_pocatek, EntityType::Single, 0.0f},
                    {Col::Osoby_vytah, EntityType::Single, 0.0f},
                    {Col::Osoby_zmena_obdobi, EntityType::TextNull},
                    {Col::Osoby_zmena_stav, EntityType::Single, 0.0f},
                    {Col::Osoby_zmena_vytah, EntityType::Single, 0.0f},
                    {Col::DatumOdectu, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::None,
        .OrderColumn = QString(),
        .LoadedAnswer = false,
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
    };
    return shape;
}

QVariant cMeridlaProtokolyItem::DatumOdectu() const
{
    const QVariant value = Value(Col::DatumOdectu);
    return vb::isEmpty(value) ? QVariant() : value;
}

void cMeridlaProtokolyItem::setDatumOdectu(const QVariant& value)
{
    SetValue(Col::DatumOdectu, value);
    if (vb::isNullOrEmpty(value) || !vb::IsDate(value))
        return;
    for (const auto& reading : m_Hodnoty->Items())
        cMeridlaHodnoty::Typed(reading)->setOdecet(vb::CDate(value));
}

void cMeridlaProtokolyItem::IDAssigned(int previousID)
{
    (void)previousID;
    m_Hodnoty->setProtokol(ID());
}
