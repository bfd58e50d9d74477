#include "KVRZaklad/persons/cPocetObyvatelSluzbyItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cPocetObyvatelSluzbyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPocetObyvatelSluzbyItem"),
        .CollectionClass = QStringLiteral("cPocetObyvatelSluzby"),
        .Table = QStringLiteral("PocetObyvatelSluzby"),
        .ParentColumn = Col::PocetObyvatel,
        .Columns = {{Col::DruhSluzby, EntityType::Long},
                    {Col::Osoby, EntityType::Single},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Nazev, EntityType::Text, QVariant(), false}},
        .LoadSQL =
            [](int pocetObyvatel) {
                return QStringLiteral("SELECT PocetObyvatelSluzby.*, DruhySluzeb.Nazev FROM PocetObyvatelSluzby INNER "
                                      "JOIN DruhySluzeb ON PocetObyvatelSluzby.DruhSluzby = DruhySluzeb.ID WHERE "
                                      "(((PocetObyvatelSluzby.PocetObyvatel) = %1)) ORDER BY DruhySluzeb.Nazev;")
                    .arg(modMain::Utils().SQLNumber(pocetObyvatel));
            },
        // A row keeps the record it was given; the save is limited to the record even while it has none.
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .SavesWholeTableWithoutParent = false,
        // Held rows are not read again, and the load says so.
        .LoadedAnswer = false,
    };
    return shape;
}
