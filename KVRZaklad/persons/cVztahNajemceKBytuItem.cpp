/*
 * Describes one dated title of a unit as a row and puts it into Czech words. The static shape ties
 * the collection, the table and the two columns to their defaults, and the constructor hands it to
 * the base. The caption starts from the title's text and adds the share where one applies.
 */
#include "KVRZaklad/persons/cVztahNajemceKBytuItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"
#include "platform/core/vb/VbFormat.h"

const EntityShape& cVztahNajemceKBytuItem::Shape()
{
    // Built on the first call and shared by every item afterwards.
    static const EntityShape shape = UnitCollectionShape::Dated(
        QStringLiteral("cVztahNajemceKBytu"), QStringLiteral("VztahNajemce"), {{Col::Vztah, EntityType::Long, 0},
                    {Col::VlastnickyPodil, EntityType::Single, 0.0f}});
    return shape;
}

QString cVztahNajemceKBytuItem::Caption() const
{
    const bool vlastnik = Vztah() == kvrVztahNajemce_Vlastnik || Vztah() == kvrVztahNajemce_Spoluvlastnik;
    // A share of 0 counts as not recorded: an owner with 0 reads "vlastník", a co-owner with 50
    // "spoluvlastník (50)".
    if (!vlastnik || VlastnickyPodil() == 0)
        return VztahPopis();
    return VztahPopis() + QStringLiteral(" (") + vb::Format(double(VlastnickyPodil()), QStringLiteral("0")) + u')';
}

QString cVztahNajemceKBytuItem::VztahPopis(int VztahNajemce) const
{
    // -1 is free to mean the item's own title because no title has that value; combined bits such
    // as 24 end in the default.
    switch (VztahNajemce == -1 ? Vztah() : VztahNajemce) {
    case kvrVztahNajemce_Neurceno: return QStringLiteral("neurčeno");
    case kvrVztahNajemce_Najemce: return QStringLiteral("nájemník");
    case kvrVztahNajemce_Podnajem: return QStringLiteral("podnájemník");
    case kvrVztahNajemce_Drustevnik: return QStringLiteral("člen družstva");
    case kvrVztahNajemce_Vlastnik: return QStringLiteral("vlastník");
    case kvrVztahNajemce_Spoluvlastnik: return QStringLiteral("spoluvlastník");
    default: return QString();
    }
}
