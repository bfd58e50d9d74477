/*
 * Describes a tenancy to the entity base: its columns, its order by start date and the two queries
 * that read it. One query serves a single unit and the other all units at once; both take the
 * tenant's name from the person view.
 */
#include "KVRZaklad/persons/cNajemceItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cNajemceItem::Shape()
{
    // Built once and shared by all items. Nazev belongs to the view and not to the table, so its
    // entry differs from the other columns.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemceItem"),
        .CollectionClass = QStringLiteral("cNajemce"),
        .Table = QStringLiteral("Najemce"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Najemnik, EntityType::Long},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Nazev, EntityType::Text, QVariant(), false}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .CommitOlderTitle = QStringLiteral("Nájemce"),
        // Joined with the person view for the name: a row whose person is gone is not loaded.
        .LoadSQL =
            [](int pasport) {
                // Both queries must return the same columns, since the items read Nazev by that
                // name whichever query filled them.
                return QStringLiteral("SELECT Najemce.*, sqlNajemnici.Nazev FROM Najemce INNER JOIN sqlNajemnici ON "
                                      "Najemce.Najemnik = sqlNajemnici.ID Where (((Najemce.Pasport) = %1)) ORDER BY "
                                      "Najemce.PlatiOd;")
                    .arg(modMain::Utils().SQLNumber(pasport));
            },
        .BulkSQL =
            [] {
                // Sorting by unit first keeps each unit's rows together, and within the unit the
                // start date orders them as in the single load. The ID settles equal dates.
                return QStringLiteral("SELECT Najemce.*, sqlNajemnici.Nazev FROM Najemce INNER JOIN sqlNajemnici ON "
                                      "Najemce.Najemnik = sqlNajemnici.ID ORDER BY Najemce.Pasport, Najemce.PlatiOd, "
                                      "Najemce.ID;");
            },
    };
    return shape;
}
