/*
 * Describes how a flat's category is stored as a row valid from one date to another, and gives its
 * caption. The shape names the table, columns, order and load query for the shared entity code.
 */
#include "KVRZaklad/passports/cKategorieItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cKategorieItem::Shape()
{
    // The shape is built at the first call and kept, so the returned reference stays valid.
    // LoadSQL sorts by PlatiOd, the same column as OrderColumn, and the two must agree.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cKategorieItem"),
        .CollectionClass = QStringLiteral("cKategorie"),
        .Table = QStringLiteral("Kategorie"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Kategorie, EntityType::Long, 0},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .UnsetDateIsDayZero = false,
        .CommitOlderTitle = QStringLiteral("Nájemce"),
        .LoadSQL = [](int pasport) { return UnitCollectionSQL::Rows(QStringLiteral("Kategorie"), pasport, {Col::PlatiOd}); },
    };
    return shape;
}

QString cKategorieItem::KategorieCaption() const
{
    static const QString numerals[] = {QStringLiteral("I."), QStringLiteral("II."), QStringLiteral("III."),
                                       QStringLiteral("IV.")};
    const int kategorie = Kategorie();
    if (kategorie == kvrKategorieBytu_none)
        return QStringLiteral("neurčeno");
    // The index counts from kvrKategorieBytu_I, so the four constants must be consecutive; the
    // range check keeps it inside the array.
    const QString numeral = kategorie >= kvrKategorieBytu_I && kategorie <= kvrKategorieBytu_IV
        ? numerals[kategorie - kvrKategorieBytu_I] : QString();
    return numeral + QStringLiteral(" kategorie");
}
