/*
 * Maps one meter reading to its table row: Shape() gives the base class the columns and the load
 * and save queries, and the two SQL methods choose which columns a statement writes. The reading
 * belongs to a settlement item through Polozka, which is the parent column and so stands outside
 * the column list.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridlaItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"

using namespace SettlementColumns;

const EntityShape& cVyuctovaniMeridlaItem::Shape()
{
    // Built once, on the first call; later calls return the same object.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniMeridlaItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniMeridla"),
        .Table = QStringLiteral("VyuctovaniMeridla"),
        .ParentColumn = Col::Polozka,
        .Columns = {EntityColumn(Col::Osoba, EntityType::Long, 0),
                    EntityColumn(Col::Vyrobni_cislo, EntityType::TextNull),
                    EntityColumn(Col::Popis, EntityType::TextNull),
                    Strict(Col::Pocatecni_stav, EntityType::Single),
                    Strict(Col::Konecny_stav, EntityType::Single),
                    Strict(Col::Spotreba, EntityType::Single),
                    EntityColumn(Col::Obdobi, EntityType::TextNull)},
        .LoadSQL = [](int polozka) {
            return QStringLiteral("SELECT VyuctovaniMeridla.* FROM VyuctovaniMeridla WHERE ((Polozka)=%1) ORDER BY ID;")
                .arg(polozka);
        },
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniMeridla ORDER BY ID;"); },
    };
    return shape;
}

QString cVyuctovaniMeridlaItem::CreateInsertSQL()
{
    static const QStringList insertColumns{QStringLiteral("RowGUID"), Col::Polozka,       Col::Osoba,
                                           Col::Vyrobni_cislo,       Col::Popis,         Col::Pocatecni_stav,
                                           Col::Konecny_stav,        Col::Spotreba,      Col::Obdobi};
    // Drops RowGUID and Polozka, so of the nine inserted columns an update writes seven, Osoba to
    // Obdobi, and leaves the row's identity and parent as stored.
    static const QStringList updateColumns = insertColumns.mid(2);
    return InsertOrUpdateSQL(insertColumns, updateColumns);
}

QString cVyuctovaniMeridlaItem::UpdateOsoby() const
{
    return UpdateSQL({Col::Osoba});
}
