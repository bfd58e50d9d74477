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
    static const EntityShape shape{QStringLiteral("cPredpisyItem"),
                                   QStringLiteral("cPredpisy"),
                                   QStringLiteral("Predpisy"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("Obdobi"), EntityType::Text},
                                       {QStringLiteral("Najemnik"), EntityType::Long},
                                       {QStringLiteral("DatumTvorby"), EntityType::Date},
                                       {QStringLiteral("Celkem"), EntityType::Currency, Zero()},
                                       {QStringLiteral("Mena"), EntityType::TextNull},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                       {QStringLiteral("VS"), EntityType::Text},
                                       {QStringLiteral("Jednotkove"), EntityType::Boolean, false},
                                       {QStringLiteral("PocetObyvatel"), EntityType::Double, 0.0},
                                       {QStringLiteral("KUhrade"), EntityType::Currency, Zero()},
                                       {QStringLiteral("TypPredpisu"), EntityType::Long, 1},
                                       {QStringLiteral("Splatno"), EntityType::Date, QVariant()},
                                       {QStringLiteral("BankovniUcet"), EntityType::Long, 0},
                                   },
                                   EntityOrder::None,
                                   QString(),
                                   true,
                                   QString(),
                                   {}};
    return shape;
}

void cPredpisyItem::setCelkem(vb::Currency value)
{
    const bool fresh = Celkem() == vb::Currency() && KUhrade() == vb::Currency();
    SetValue(QStringLiteral("Celkem"), QVariant::fromValue(value));
    if (fresh)
        setKUhrade(value);
}
