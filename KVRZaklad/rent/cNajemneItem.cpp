#include "KVRZaklad/rent/cNajemneItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"

cNajemneItem::cNajemneItem() : cTimeBoundedItem(Shape()), m_Slozky(std::make_shared<cNajemneSlozky>())
{
}

cNajemneItem::~cNajemneItem() = default;

const EntityShape& cNajemneItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cNajemneItem"),
                                   QStringLiteral("cNajemne"),
                                   QStringLiteral("Najemne"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                       {QStringLiteral("Zakladni"), EntityType::Boolean, false},
                                       {QStringLiteral("ZakladniUcet"), EntityType::TextNull},
                                       {QStringLiteral("ZakladniSIPO"), EntityType::TextNull},
                                       {QStringLiteral("Sablona"), EntityType::Long, 0},
                                       {QStringLiteral("Osvobozeni"), EntityType::Long, 0},
                                       {QStringLiteral("Marked"), EntityType::Boolean, false},
                                       {QStringLiteral("Jednotkove"), EntityType::Boolean, false},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Předpis nájemného"),
                                   [](int pasport) {
                                       return UnitCollectionSQL::Rows(QStringLiteral("Najemne"), pasport,
                                                                         {QStringLiteral("PlatiOd")},
                                                                         QStringLiteral("  "));
                                   }};
    return shape;
}

std::shared_ptr<cNajemneSlozky> cNajemneItem::Slozky() const
{
    if (ID() != 0)
        m_Slozky->setNajemne(ID());
    return m_Slozky;
}

QDate cNajemneItem::ObdobiDatum(const QString& Obdobi)
{
    // Day 0 of the next month: the last day of the period's month.
    return vb::DateSerial(vb::CInt(Obdobi.left(4)), vb::CInt(Obdobi.mid(4)) + 1, 0);
}
