/*
 * Describes a tenant's statement row to the shared entity code and supplies its INSERT text and a
 * partial copy. Shape() joins the row's own columns with those from UnitColumns(), and the base
 * class is constructed from the result. CreateInsertSQL() lists the columns again in its own
 * order, so a new column has to be entered in both places for an insert to carry it.
 */
#include "KVRVystupy/settlement/cVyuctovaniOsobyItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"

using namespace SettlementColumns;

const EntityShape& cVyuctovaniOsobyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniOsobyItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniOsoby"),
        .Table = QStringLiteral("VyuctovaniOsoby"),
        .ParentColumn = Col::Vyuctovani,
        .Columns = QList<EntityColumn>{Strict(Col::Polozka, EntityType::Long),
                    Strict(Col::Pasport, EntityType::Long),
                    EntityColumn(Col::ObdobiOd, EntityType::Text),
                    EntityColumn(Col::ObdobiDo, EntityType::Text),
                    Strict(Col::Poradi, EntityType::Long),
                    EntityColumn(Col::Najemce, EntityType::Long, 0),
                    Money(Col::Naklady),
                    Money(Col::Predepsano),
                    SingleOrZero(Col::Mereno),
                    Money(Col::NaJednotku),
                    EntityColumn(Col::Merna_jednotka, EntityType::TextNull)}
            + UnitColumns() + QList<EntityColumn>{Strict(Col::ProvedenOdecet, EntityType::Boolean)},
        .LoadSQL = [](int vyuctovani) {
            // Poradi gives the reading order, whereas SaveSQL below orders by ID and ignores its
            // argument.
            return QStringLiteral("SELECT VyuctovaniOsoby.* FROM VyuctovaniOsoby WHERE ((Vyuctovani)=%1) ORDER BY Poradi;")
                .arg(vyuctovani);
        },
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .NullRowGUIDAsEmpty = true,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniOsoby ORDER BY ID;"); },
    };
    return shape;
}

QString cVyuctovaniOsobyItem::CreateInsertSQL()
{
    // RowGUID and the parent column Vyuctovani are named here although Shape() does not have them
    // in its column list.
    static const QStringList columns{
        QStringLiteral("RowGUID"), Col::Vyuctovani,       Col::Polozka,       Col::Pasport,
        Col::Poradi,               Col::Najemce,          Col::ObdobiOd,      Col::ObdobiDo,
        Col::Naklady,              Col::Mereno,           Col::NaJednotku,    Col::Predepsano,
        Col::Merna_jednotka,       Col::Mnozstvi_vody,    Col::Podlahova_plocha, Col::Zapocitatelna_plocha,
        Col::Prumerny_pocet_osob,  Col::Zakladni_slozka,  Col::Spotrebni_slozka, Col::Naklady_teplo,
        Col::Naklady_voda,         Col::ProvedenOdecet};
    return InsertSQL(columns);
}

std::shared_ptr<cVyuctovaniOsobyItem> cVyuctovaniOsobyItem::Clone() const
{
    auto copy = std::make_shared<cVyuctovaniOsobyItem>();
    // Polozka, tenant, period and amounts are not copied, and the month count starts at 0, so the
    // caller has to set whatever the new row needs beyond these three values.
    copy->setVyuctovani(Vyuctovani());
    copy->setPasport(Pasport());
    copy->setPoradi(Poradi());
    return copy;
}
