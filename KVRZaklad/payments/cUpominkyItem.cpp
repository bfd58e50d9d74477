/*
 * Describes one stored reminder as a row of the Upominky table and keeps its totals in step with
 * its lines. Each line added to the owned collection raises an event that leads to LineAdded,
 * while PrepoctiSoucty rebuilds the same totals from zero after the lines have changed in other
 * ways.
 */
#include "KVRZaklad/payments/cUpominkyItem.h"

#include "KVRZaklad/payments/cUpominkyPredpisy.h"

#include <limits>
#include "platform/core/vberror/VbError.h"

cUpominkyItem::cUpominkyItem() : cEntityItem(Shape()), m_Polozky(std::make_shared<cUpominkyPredpisy>())
{
    m_Polozky->NewRecord.Connect([this](const auto& line, const auto&) { LineAdded(*line); });
}

cUpominkyItem::~cUpominkyItem() = default;

const EntityShape& cUpominkyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    // Static, so one description serves all reminders.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cUpominkyItem"),
        .CollectionClass = QStringLiteral("cUpominky"),
        .Table = QStringLiteral("Upominky"),
        .ParentColumn = QString(),
        .Columns = {{Col::Pasport, EntityType::Long},
                    {Col::Najemce, EntityType::Long},
                    {Col::DatumZpracovani, EntityType::Date, QVariant(), true, QDate::currentDate()},
                    {Col::Zpracoval, EntityType::Text},
                    {Col::Celkem, EntityType::Currency, zero},
                    {Col::KUhrade, EntityType::Currency, zero},
                    {Col::Uhrazeno, EntityType::Currency, zero},
                    {Col::Penale, EntityType::Currency, zero},
                    {Col::Poradi, EntityType::Integer, 0},
                    {Col::Polozek, EntityType::Integer, 0},
                    {Col::Nadpis, EntityType::TextNull},
                    {Col::TextUpominka, EntityType::TextNull},
                    {Col::ReportKey, EntityType::TextNull}},
        .OrderColumn = QString(),
    };
    return shape;
}

void cUpominkyItem::IDAssigned(int previousID)
{
    (void)previousID;
    // The lines refer to their reminder by ID, so they must receive a newly assigned one before
    // they are inserted.
    m_Polozky->setUpominka(ID());
}

void cUpominkyItem::PrepoctiSoucty()
{
    // LineAdded only raises or adds, so without this reset the old values would be counted twice.
    setPoradi(0);
    setPolozek(0);
    setCelkem(vb::Currency());
    setKUhrade(vb::Currency());
    setUhrazeno(vb::Currency());
    setPenale(vb::Currency());
    for (const auto& line : m_Polozky->Items())
        LineAdded(*line);
}

void cUpominkyItem::LineAdded(const cEntityItem& added)
{
    const auto& line = static_cast<const cUpominkyPredpisyItem&>(added);
    // The reminder's ordinal is the highest among its lines, not a sum: lines with 1, 3 and 2 give
    // 3.
    if (Poradi() < line.Poradi())
        setPoradi(line.Poradi());
    // Polozek is a 16-bit column, so a line beyond 32767 throws instead of overflowing the count.
    if (Polozek() >= std::numeric_limits<qint16>::max())
        throw vb::VbError(vb::err::Overflow);
    setPolozek(Polozek() + 1);
    setCelkem(Celkem() + line.Celkem());
    setKUhrade(KUhrade() + line.KUhrade());
    setUhrazeno(Uhrazeno() + line.Uhrazeno());
    setPenale(Penale() + line.Penale());
}
