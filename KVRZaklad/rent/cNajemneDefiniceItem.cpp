/*
 * Keeps a rent template and its component rows in step, though both live in NajemneDefinice: the
 * shape selects the rows without a Parent, while m_Polozky handles those that have one. The
 * template passes its connection and its ID down to m_Polozky. Rows are read on the first call of
 * Polozky(), and saving writes the template before them.
 */
#include "KVRZaklad/rent/cNajemneDefiniceItem.h"

const EntityShape& cNajemneDefiniceItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemneDefiniceItem"),
        .CollectionClass = QStringLiteral("cNajemneDefinice"),
        .Table = QStringLiteral("NajemneDefinice"),
        .Columns = {{Col::Nazev, EntityType::TextNull}, {Col::Jednotkove, EntityType::Boolean, false}},
        // New templates take their place by the character codes of their names.
        .Order = EntityOrder::TextBinary,
        .OrderColumn = Col::Nazev,
        .LoadSQL = [](int) {
            return QStringLiteral("SELECT NajemneDefinice.* FROM NajemneDefinice Where (((NajemneDefinice.Parent) Is "
                                  "Null)) ORDER BY NajemneDefinice.Nazev;");
        },
        .SaveSQL = [](int) {
            return QStringLiteral("SELECT * FROM NajemneDefinice WHERE ((NajemneDefinice.Parent) Is Null) ORDER BY ID;");
        },
        .BatchLock = false,
    };
    return shape;
}

cNajemneDefiniceItem::cNajemneDefiniceItem()
    : cEntityItem(Shape())
    , m_Polozky(kvrNajemneTable_Definice)
{
}

void cNajemneDefiniceItem::setConnection(std::shared_ptr<cConnection> value)
{
    m_Connection = value;
    m_Polozky.setConnection(std::move(value));
}

cNajemnePolozky& cNajemneDefiniceItem::Polozky()
{
    // An ID of 0 means there is nothing stored to read. A stored template that has no rows is
    // queried again on each call.
    if (m_Polozky.Count() == 0 && ID() != 0)
        m_Polozky.LoadData(ID());
    return m_Polozky;
}

bool cNajemneDefiniceItem::SaveData(cADODBRecordset& Recordset, bool BatchUpdate)
{
    // The template's row is written at once in either mode: its rows need its ID.
    if (!cEntityItem::SaveData(Recordset, false))
        return false;
    // m_Polozky is used directly, so saving does not read rows that nobody asked for.
    return m_Polozky.SaveData(QString(), nullptr, BatchUpdate);
}

void cNajemneDefiniceItem::setNewID(int lNewID)
{
    if (ID() != 0)
        return;
    NewID(lNewID);
}

std::shared_ptr<cNajemneDefiniceItem> cNajemneDefiniceItem::Clone()
{
    auto copy = std::make_shared<cNajemneDefiniceItem>();
    copy->setConnection(m_Connection);
    copy->setNazev(Nazev());
    copy->setJednotkove(Jednotkove());
    // Polozky() reads the source's rows if none are held, so a template that was never opened is
    // still copied whole.
    Polozky().CloneInto(copy->m_Polozky);
    return copy;
}
