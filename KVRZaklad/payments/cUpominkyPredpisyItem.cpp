/*
 * Describes the columns of a reminder line, fills a line from a prescription and supplies the
 * statement and values that store it. Both ways of filling go through NastavPredpis, so the paid
 * part and the ordinal are derived in one place.
 */
#include "KVRZaklad/payments/cUpominkyPredpisyItem.h"

#include "KVRZaklad/prescriptions/cPredpisyItem.h"

#include <limits>

const EntityShape& cUpominkyPredpisyItem::Shape()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    // Built on the first call and shared by all lines afterwards.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cUpominkyPredpisyItem"),
        .CollectionClass = QStringLiteral("cUpominkyPredpisy"),
        .Table = QStringLiteral("UpominkyPredpisy"),
        .ParentColumn = QString(),
        .Columns = {{Col::Upominka, EntityType::Long},
                    {Col::Predpis, EntityType::Long},
                    {Col::Celkem, EntityType::Currency, zero},
                    {Col::KUhrade, EntityType::Currency, zero},
                    {Col::Uhrazeno, EntityType::Currency, zero},
                    {Col::Penale, EntityType::Currency, zero},
                    {Col::Poradi, EntityType::Integer, 0},
                    {Col::Polozka, EntityType::Integer, 0}},
        .OrderColumn = Col::Polozka,
    };
    return shape;
}

bool cUpominkyPredpisyItem::NastavPredpis(int ID, vb::Currency Celkem, vb::Currency KUhrade, int Upominka)
{
    // Checked before the first setter, so a refused line stays unchanged. 32766 gives 32767, the
    // most the 16-bit column holds; 32767 is refused.
    if (Upominka >= std::numeric_limits<qint16>::max())
        return false;
    setPredpis(ID);
    setCelkem(Celkem);
    setKUhrade(KUhrade);
    // A total of 1000 with 300 still due gives 700 paid.
    setUhrazeno(Celkem - KUhrade);
    setPoradi(Upominka + 1);
    return true;
}

bool cUpominkyPredpisyItem::setPredpisItem(const std::shared_ptr<cPredpisyItem>& value)
{
    // The pointer is replaced only after the values were taken, so on false the line keeps its
    // former prescription.
    if (!value || !NastavPredpis(value->ID(), value->Celkem(), value->KUhrade(), value->Upominka()))
        return false;
    m_PredpisItem = value;
    return true;
}

QString cUpominkyPredpisyItem::InsertSQL()
{
    return QStringLiteral("INSERT INTO UpominkyPredpisy (RowGUID, Upominka, Predpis, Celkem, KUhrade, Uhrazeno, "
                          "Penale, Poradi, Polozka) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);");
}

QVariantList cUpominkyPredpisyItem::InsertValues() const
{
    // Values are bound by position: this order must match the columns named in InsertSQL, and a
    // new column has to be added in both.
    return {RowGUID(),
            Upominka(),
            Predpis(),
            QVariant::fromValue(Celkem()),
            QVariant::fromValue(KUhrade()),
            QVariant::fromValue(Uhrazeno()),
            QVariant::fromValue(Penale()),
            Poradi(),
            Polozka()};
}
