/*
 * Describes a row of room-position coefficients to the entity base class and turns its position
 * and floor kind into Czech captions. The captions are worked out from the stored numbers on each
 * call and are not stored themselves.
 */
#include "KVRZaklad/units/cVlivPolohyMistnostiItem.h"

const EntityShape& cVlivPolohyMistnostiItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVlivPolohyMistnostiItem"),
        .CollectionClass = QStringLiteral("cVlivPolohyMistnosti"),
        .Table = QStringLiteral("VlivPolohyMistnosti"),
        // Position and floor kind are 0 on a new item but 1 when read from a Null.
        .Columns = {{Col::Poloha, EntityType::Long, 1, true, 0},
                    {Col::Podlazi, EntityType::Long, 1, true, 0},
                    {Col::OchlSteny, EntityType::Long, 0},
                    {Col::Sever, EntityType::Boolean, false},
                    {Col::Koeficient, EntityType::Single, 0.0f},
                    {Col::Poznamka, EntityType::TextNull}},
        // A true yes/no is stored as -1, so a north-facing row sorts first.
        .LoadSQL = [](int) {
            // The parameter is ignored, since the whole table is read whatever the parent. Sorting
            // by all four criteria keeps rows of one position together, then those of one floor
            // kind.
            return QStringLiteral("SELECT * FROM VlivPolohyMistnosti ORDER BY Poloha, Podlazi, OchlSteny, Sever;");
        },
        .LoadedAnswer = false,
        .EventSwitch = false,
        .NullRowGUIDAsEmpty = true,
    };
    return shape;
}

// A number without a case of its own gives an empty caption, not an error, so a caller must be
// ready to show nothing.
QString cVlivPolohyMistnostiItem::PolohaCaption() const
{
    switch (Poloha()) {
    case kvrVlivPolohyPoloha_Stredni: return QStringLiteral("střední");
    case kvrVlivPolohyPoloha_Narozni: return QStringLiteral("nárožní");
    default: return QString();
    }
}

// "střední" is also a caption of PolohaCaption, so the text alone does not tell a middle floor
// from a middle position.
QString cVlivPolohyMistnostiItem::PodlaziCaption() const
{
    switch (Podlazi()) {
    case kvrVlivPolohyPodlazi_Podstresni: return QStringLiteral("podstřešní");
    case kvrVlivPolohyPodlazi_Prizemi: return QStringLiteral("přízemí (podsklepený)");
    case kvrVlivPolohyPodlazi_Stredni: return QStringLiteral("střední");
    default: return QString();
    }
}
