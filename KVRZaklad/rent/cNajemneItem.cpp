/*
 * Describes a rent record as a row of Najemne ordered by PlatiOd and ties it to its components,
 * which live in a collection of their own. The record's ID is handed to that collection as soon as
 * it is assigned, so the components can be stored under it. Cloning copies the columns and the
 * components, and ObdobiDatum turns a period into the date used to look records up.
 */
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
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemneItem"),
        .CollectionClass = QStringLiteral("cNajemne"),
        .Table = QStringLiteral("Najemne"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::Zakladni, EntityType::Boolean, false},
                    {Col::ZakladniUcet, EntityType::TextNull},
                    {Col::ZakladniSIPO, EntityType::TextNull},
                    {Col::Sablona, EntityType::Long, 0},
                    {Col::Osvobozeni, EntityType::Long, 0},
                    {Col::Marked, EntityType::Boolean, false},
                    {Col::Jednotkove, EntityType::Boolean, false}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .CommitOlderTitle = QStringLiteral("Předpis nájemného"),
        .LoadSQL = [](int pasport) {
            return UnitCollectionSQL::Rows(QStringLiteral("Najemne"), pasport, {Col::PlatiOd}, QStringLiteral("  "));
        },
        .BulkSQL = [] { return UnitCollectionSQL::AllRows(QStringLiteral("Najemne"), {Col::PlatiOd}); },
    };
    return shape;
}

void cNajemneItem::IDAssigned(int)
{
    // Without this, the components of a new record would not know which row they belong to.
    m_Slozky->setNajemne(ID());
}

std::shared_ptr<cNajemneItem> cNajemneItem::Clone() const
{
    auto copy = std::make_shared<cNajemneItem>();
    copy->setPasport(Pasport());
    // The copy starts with the source's PlatiOd, PlatiDo and Marked as well, so a caller making a
    // record for another period sets those afterwards. The ID is not among the columns and is not
    // copied.
    for (const EntityColumn& column : Shape().Columns)
        copy->SetValue(column.Name, Value(column.Name));
    copy->m_Slozky->setConnection(m_Slozky->Connection());
    if (m_Slozky->Count() == 0)
        m_Slozky->LoadData(0);
    m_Slozky->CloneInto(*copy->m_Slozky);
    return copy;
}

// The month may run past 12: "200512" asks for day 0 of month 13 of 2005, which is 31.12.2005, and
// "200502" gives 28.2.2005.
QDate cNajemneItem::ObdobiDatum(const QString& Obdobi)
{
    // Day 0 of the next month: the last day of the period's month.
    return vb::DateSerial(vb::CInt(Obdobi.left(4)), vb::CInt(Obdobi.mid(4)) + 1, 0);
}
