/*
 * Describes how a closing's row is stored and read, and turns its balance into a prescription.
 * Loading uses a joined query that adds the unit's caption and the tenant's name, which
 * LoadAdditionals then picks up for display; saving works on the bare table. VytvorPredpis only
 * builds the object: storing it and writing its number into the row's Predpis is left to the
 * caller.
 */
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozkyItm.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementColumns.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"

using namespace SettlementColumns;

namespace {

// The prescription type of settlement results.
constexpr int kZaverkaTypPredpisu = 3;

} // namespace

const EntityShape& cVyuctovaniZaverkaPolozkyItm::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniZaverkaPolozkyItm"),
        .CollectionClass = QStringLiteral("cVyuctovaniZaverkaPolozky"),
        .Table = QStringLiteral("VyuctovaniZaverkaPolozky"),
        .ParentColumn = Col::Zaverka,
        .Columns = QList<EntityColumn>{EntityColumn(Col::Pasport, EntityType::Long, 0),
                    EntityColumn(Col::Poradi, EntityType::Integer, QVariant::fromValue(qint16(0))),
                    EntityColumn(Col::Najemce, EntityType::Long, 0),
                    Money(Col::Predpisy),
                    Money(Col::Zalohy),
                    Money(Col::Naklady),
                    Money(Col::Platby),
                    Money(Col::Pohledavky),
                    Money(Col::Vysledek),
                    EntityColumn(Col::Predpis, EntityType::Long, 0),
                    EntityColumn(Col::Poznamka, EntityType::TextNull)},
        .LoadSQL = [](int zaverka) {
            // The inner join drops a row whose unit is not in Pasporty. The left join with the
            // condition keeps rows with Najemce 0, which match no tenant, but drops a row with,
            // say, Najemce 89 when sqlNajemnici has no 89.
            return QStringLiteral(
                       "SELECT VyuctovaniZaverkaPolozky.*, Pasporty.Caption AS Objekt, sqlNajemnici.Nazev FROM "
                       "(VyuctovaniZaverkaPolozky INNER JOIN Pasporty ON VyuctovaniZaverkaPolozky.Pasport = Pasporty.ID) "
                       "LEFT JOIN sqlNajemnici ON VyuctovaniZaverkaPolozky.Najemce = sqlNajemnici.ID Where "
                       "(((VyuctovaniZaverkaPolozky.Zaverka) = %1) AND ((sqlNajemnici.ID) Is Not Null OR "
                       "(VyuctovaniZaverkaPolozky.Najemce) = 0)) ORDER BY VyuctovaniZaverkaPolozky.Poradi;")
                .arg(zaverka);
        },
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM VyuctovaniZaverkaPolozky ORDER BY ID;"); },
    };
    return shape;
}

void cVyuctovaniZaverkaPolozkyItm::LoadAdditionals(cADODBRecordset& Recordset)
{
    // Neobsazeno reads Najemce, so the row's own columns must be loaded before this runs. The
    // joined name is null for such a row.
    m_Nazev = Neobsazeno() ? kNeobsazeno : EntityRows::Text(Recordset, QStringLiteral("Nazev"));
    m_Objekt = EntityRows::Text(Recordset, QStringLiteral("Objekt"));
}

// Neobsazeno is not tested here, so the caller must leave out rows without a tenant.
std::shared_ptr<cPredpisyItem> cVyuctovaniZaverkaPolozkyItm::VytvorPredpis() const
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniZaverkaPolozkyItm.VytvorPredpis"),
                            std::shared_ptr<cPredpisyItem>(), [&] {
        auto predpis = std::make_shared<cPredpisyItem>();
        predpis->setPasport(Pasport());
        predpis->setNajemnik(Najemce());
        // Only the settlement's own balance: what was paid too much or too little stands on the
        // account already (the overpaid or unpaid prescriptions' amounts due), so taking it in
        // here would count it twice.
        predpis->setCelkem(VysledekVyuctovani());
        // Costs of 1200 against advances of 1000 give 200 for the tenant to pay; costs of 900 give
        // -100, a credit. The amount due starts equal to the total.
        predpis->setKUhrade(predpis->Celkem());
        predpis->setMena(QStringLiteral("CZK"));
        predpis->setJednotkove(false);
        predpis->setTypPredpisu(kZaverkaTypPredpisu);
        return predpis;
    });
}
