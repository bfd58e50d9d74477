#include "KVRZaklad/prescriptions/cPredpisyItem.h"

#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"

namespace {

QVariant Zero()
{
    return QVariant::fromValue(vb::Currency());
}

} // namespace

cPredpisyItem::cPredpisyItem() : cEntityItem(Shape()), m_Polozky(std::make_shared<cPredpisyPolozky>())
{
}

cPredpisyItem::~cPredpisyItem() = default;

const EntityShape& cPredpisyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyItem"),
        .CollectionClass = QStringLiteral("cPredpisy"),
        .Table = QStringLiteral("Predpisy"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {
            {Col::Obdobi, EntityType::Text},
            {Col::Najemnik, EntityType::Long},
            {Col::DatumTvorby, EntityType::Date},
            {Col::Celkem, EntityType::Currency, Zero()},
            {Col::Mena, EntityType::TextNull},
            {Col::Poznamka, EntityType::TextNull},
            {Col::VS, EntityType::Text},
            {Col::Jednotkove, EntityType::Boolean, false},
            {Col::PocetObyvatel, EntityType::Double, 0.0},
            {Col::KUhrade, EntityType::Currency, Zero()},
            {Col::TypPredpisu, EntityType::Long, 1},
            {Col::Splatno, EntityType::Date, QVariant()},
            {Col::BankovniUcet, EntityType::Long, 0},
        },
    };
    return shape;
}

void cPredpisyItem::setCelkem(vb::Currency value)
{
    const bool fresh = Celkem() == vb::Currency() && KUhrade() == vb::Currency();
    SetValue(Col::Celkem, QVariant::fromValue(value));
    if (fresh)
        setKUhrade(value);
}
