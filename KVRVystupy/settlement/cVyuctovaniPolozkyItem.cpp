/*
 * Ties one settlement item to its table row and to the two child collections it owns, its months
 * and its meter readings. The item passes on what they share with it: its ID when it first gets
 * one and, to the months, the unit price and the unit of measure. Shape() holds the mapping, and
 * Key() gives a name that stays fixed once asked for.
 */
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"

#include "KVRVystupy/settlement/SettlementColumns.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"

using namespace SettlementColumns;

cVyuctovaniPolozkyItem::cVyuctovaniPolozkyItem()
    : cSettlementUnitItem(Shape())
    , m_Obdobi(std::make_unique<cVyuctovaniPolozkyObdobi>())
    , m_Meridla(std::make_unique<cVyuctovaniMeridla>())
{
}

// Defined here, where the headers of both child classes are included, since unique_ptr can only
// delete a complete type. The months lose their connection before they are cleared.
cVyuctovaniPolozkyItem::~cVyuctovaniPolozkyItem()
{
    m_Obdobi->setConnection(nullptr);
    m_Obdobi->Clear();
}

const EntityShape& cVyuctovaniPolozkyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cVyuctovaniPolozkyItem"),
        .CollectionClass = QStringLiteral("cVyuctovaniPolozky"),
        .Table = QStringLiteral("VyuctovaniPolozky"),
        .ParentColumn = Col::Vyuctovani,
        .Columns = QList<EntityColumn>{Strict(Col::Pasport, EntityType::Long, true),
                    Strict(Col::Poradi, EntityType::Long, true),
                    Money(Col::Predepsano),
                    Money(Col::Naklady),
                    Money(Col::Zaplaceno),
                    EntityColumn(Col::Mereno, EntityType::Variant),
                    Money(Col::NaJednotku),
                    EntityColumn(Col::Poznamka, EntityType::TextNull),
                    Strict(Col::VynechatVypocet, EntityType::Boolean),
                    EntityColumn(Col::Merna_jednotka, EntityType::TextNull),
                    Strict(Col::Zmena_najemce, EntityType::Boolean)} + UnitColumns(),
        .LoadSQL = [](int vyuctovani) {
            return QStringLiteral("SELECT VyuctovaniPolozky.* FROM VyuctovaniPolozky WHERE ((Vyuctovani)=%1) "
                                  "ORDER BY Poradi;").arg(vyuctovani);
        },
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .LoadedAnswer = false,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .NullRowGUIDAsEmpty = true,
        .SaveSQL = [](int vyuctovani) {
            // Without a settlement ID the query covers the whole table; with 3 it is limited to
            // the rows whose Vyuctovani is 3.
            if (vyuctovani == 0)
                return QStringLiteral("SELECT * FROM VyuctovaniPolozky ORDER BY ID;");
            return QStringLiteral("SELECT * FROM VyuctovaniPolozky WHERE ((Vyuctovani)=%1) ORDER BY ID;").arg(vyuctovani);
        },
        // The new row's ID comes from the insert itself, not from a search that may miss it.
        .IDFromWrittenRow = true,
    };
    return shape;
}

QString cVyuctovaniPolozkyItem::Key() const
{
    // An item with ID 12 answers ID12. One first asked while its ID was 0 keeps the base class key
    // even after it becomes 12, so a lookup under the earlier key still matches.
    if (m_Key.isEmpty())
        m_Key = ID() != 0 ? QStringLiteral("ID") + QString::number(ID()) : cSettlementUnitItem::Key();
    return m_Key;
}

void cVyuctovaniPolozkyItem::IDAssigned(int previousID)
{
    // When the ID goes from 0 to 12 the children receive 12; a later change from 12 to 15 is not
    // passed on.
    if (previousID != 0)
        return;
    m_Obdobi->setPolozka(ID());
    m_Meridla->setPolozka(ID());
}

void cVyuctovaniPolozkyItem::setNaJednotku(vb::Currency value)
{
    SetAmount(Col::NaJednotku, value);
    for (const auto& month : m_Obdobi->Items())
        cVyuctovaniPolozkyObdobi::Typed(month)->setNaJednotku(value);
}

void cVyuctovaniPolozkyItem::setMerna_jednotka(const QString& value)
{
    SetValue(Col::Merna_jednotka, value);
    m_Obdobi->setMerna_jednotka(value);
}

void cVyuctovaniPolozkyItem::CheckZmenaNajemce()
{
    const auto months = m_Obdobi->Mesice();
    // A month list whose length differs from the collection's count is already taken as a change.
    // Otherwise neighbours are compared up to the first difference: tenants 4, 4, 7 give true,
    // while 4, 4, 4 or a single month give false.
    bool zmena = months.size() != m_Obdobi->Count();
    for (qsizetype i = 1; i < months.size() && !zmena; ++i)
        zmena = months.at(i)->Najemce() != months.at(i - 1)->Najemce();
    // Written for either result, so an earlier true is reset once the tenants agree again.
    setZmena_najemce(zmena);
}
