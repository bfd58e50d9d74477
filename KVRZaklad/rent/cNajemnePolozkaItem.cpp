/*
 * Lets one class serve rows of two tables, the rent components in NajemneSlozky and the template
 * rows in NajemneDefinice, and turns a row into a prescription line. The table type selects the
 * shape and decides which of the two owners is the row's parent ID; the other owner waits in a
 * member. Both shapes share one column list, which lets a row change tables and be cloned column
 * by column.
 */
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/vberror/VbError.h"

namespace {

QList<EntityColumn> RowColumns()
{
    using Col = cNajemnePolozkaItem::Col;
    // The payment columns are appended to the three of this class; both shapes call this, so a
    // column added here must exist in both tables.
    return QList<EntityColumn>{{Col::Nazev, EntityType::TextNull},
                               {Col::Mena, EntityType::TextNull},
                               {Col::VybaveniBytu, EntityType::Boolean, false}}
        + PaymentLineItem::Columns();
}

// ShapeOf answers for other values too, so this is the check that tells a real table type from the
// fallback.
bool IsTableType(int value)
{
    return value == kvrNajemneTable_Definice || value == kvrNajemneTable_Slozky;
}

} // namespace

const EntityShape& cNajemnePolozkaItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemnePolozkaItem"),
        .CollectionClass = QStringLiteral("cNajemneSlozky"),
        .Table = QStringLiteral("NajemneSlozky"),
        .ParentColumn = QStringLiteral("Najemne"),
        .Columns = RowColumns(),
        .Order = EntityOrder::Number,
        .OrderColumn = Col::Poradi,
        .LoadSQL = [](int najemne) {
            return QStringLiteral("SELECT NajemneSlozky.* FROM NajemneSlozky Where (((NajemneSlozky.Najemne) = %1)) "
                                  "ORDER BY NajemneSlozky.Poradi;")
                .arg(najemne);
        },
        .BulkSQL = [] {
            // Sorting by Najemne first keeps the components of one record together, in their
            // Poradi order; ID settles equal numbers.
            return QStringLiteral("SELECT NajemneSlozky.* FROM NajemneSlozky ORDER BY NajemneSlozky.Najemne, "
                                  "NajemneSlozky.Poradi, NajemneSlozky.ID;");
        },
        .SavesWholeTableWithoutParent = false,
    };
    return shape;
}

const EntityShape& cNajemnePolozkaItem::ShapeOf(int TableType)
{
    static const EntityShape definice{
        .ItemClass = QStringLiteral("cNajemnePolozkaItem"),
        .CollectionClass = QStringLiteral("cNajemneDefiniceItem"),
        .Table = QStringLiteral("NajemneDefinice"),
        .ParentColumn = QStringLiteral("Parent"),
        .Columns = RowColumns(),
        .Order = EntityOrder::Number,
        .OrderColumn = Col::Poradi,
        .LoadSQL = [](int parent) {
            return QStringLiteral("SELECT NajemneDefinice.* FROM NajemneDefinice Where (((NajemneDefinice.Parent) = %1)) "
                                  "ORDER BY NajemneDefinice.Poradi;")
                .arg(parent);
        },
        .SavesWholeTableWithoutParent = false,
    };
    // A value other than kvrNajemneTable_Definice gets the NajemneSlozky shape, even one that
    // names no table.
    return TableType == kvrNajemneTable_Definice ? definice : Shape();
}

void cNajemnePolozkaItem::setTableType(int value)
{
    if (value == m_TableType)
        return;
    // Both owners are read before m_TableType changes, because Owner() uses it to choose between
    // the parent ID and the member.
    const int parent = Parent();
    const int najemne = Najemne();
    m_TableType = value;
    setShape(ShapeOf(value));
    m_Parent = parent;
    m_Najemne = najemne;
    // The owner belonging to the new table becomes the parent ID. A template row with Parent 5
    // switched to kvrNajemneTable_Slozky keeps 5 in m_Parent and has parent ID 0 until setNajemne
    // gives it one. An unknown type leaves the parent ID at 0 with both owners still held.
    setParentID(value == kvrNajemneTable_Definice ? parent : value == kvrNajemneTable_Slozky ? najemne : 0);
}

void cNajemnePolozkaItem::setOwner(int tableType, int value)
{
    // Only the owner of the current table goes to the parent ID; the other is stored so that a
    // later setTableType can put it there.
    if (m_TableType == tableType)
        setParentID(value);
    else if (tableType == kvrNajemneTable_Definice)
        m_Parent = value;
    else
        m_Najemne = value;
}

bool cNajemnePolozkaItem::SaveData(cADODBRecordset& Recordset, bool BatchUpdate)
{
    // Only new rows are refused; a row already stored goes on to the base class whatever its type.
    // The error is thrown inside Trap so that it is handled like other failures, and the caller
    // gets False.
    if (NewRecord() && !IsTableType(m_TableType)) {
        // No owner column can be named for the new row.
        modMain::Trap(Shape().ItemClass + QStringLiteral(".SaveData"),
                      [] { throw vb::VbError(vb::err::InvalidProcedureCall); });
        return false;
    }
    return cEntityItem::SaveData(Recordset, BatchUpdate);
}

std::shared_ptr<cNajemnePolozkaItem> cNajemnePolozkaItem::Clone() const
{
    auto copy = std::make_shared<cNajemnePolozkaItem>();
    // The type is set before the owners, since it decides where each of them is kept.
    copy->setTableType(m_TableType);
    copy->setParent(Parent());
    copy->setNajemne(Najemne());
    // Shape() is the NajemneSlozky one even for a template row, which is enough here as both
    // tables have the same columns.
    for (const EntityColumn& column : Shape().Columns)
        copy->SetValue(column.Name, Value(column.Name));
    return copy;
}

std::shared_ptr<cPredpisyPolozkyItem> cNajemnePolozkaItem::VytvorPredpis(float Osoby) const
{
    return modMain::Trap(Shape().ItemClass + QStringLiteral(".VytvorPredpis"), std::shared_ptr<cPredpisyPolozkyItem>(),
                         [&] {
                             auto line = std::make_shared<cPredpisyPolozkyItem>();
                             line->setPopis(Nazev());
                             line->setPoradi(Poradi());
                             // Equipment is tested first, so a row that is also per person still
                             // gets 0 and is not multiplied.
                             if (VybaveniBytu()) {
                                 // The builder puts the flat's equipment rent of the period here.
                                 line->setCastka(vb::Currency());
                                 line->setJednotkove(false);
                             } else if (Jednotkove()) {
                                 line->setJednotkove(true);
                                 // The line carries the multiplied amount and keeps the single
                                 // rate beside it: Castka 100 for 2.5 persons gives 250 with
                                 // CastkaJednotka 100. Halves are rounded to the even digit.
                                 line->setCastka(vb::MulDiv(Castka(), vb::Factor(Osoby), 1, 1, vb::Rounding::HalfEven));
                                 line->setCastkaJednotka(Castka());
                             } else {
                                 line->setJednotkove(false);
                                 line->setCastka(Castka());
                             }
                             line->setKodSIPO(KodSIPO());
                             line->setUcetZelor(UcetZelor());
                             line->setOsvobozeni(Osvobozeni());
                             line->setDruhSluzby(DruhSluzby());
                             line->setPouziti(Pouziti());
                             return line;
                         });
}
