/*
 * Describes the Kategorie table to the shared time-bounded item code and turns a category number
 * into its Czech caption. The shape starts from the common dated form, adds the category column
 * and changes one setting.
 */
#include "KVRZaklad/units/cKategorieItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cKategorieItem::Shape()
{
    // A start never given fails a sorted Add, as a Null one does.
    static const EntityShape shape = [] {
        EntityShape dated = UnitCollectionShape::Dated(QStringLiteral("cKategorie"), QStringLiteral("Kategorie"), {{Col::Kategorie, EntityType::Long, 0}});
        dated.UnsetDateIsDayZero = false;
        return dated;
    }();
    return shape;
}

QString cKategorieItem::KategorieCaption() const
{
    static const QString numerals[] = {QStringLiteral("I."), QStringLiteral("II."), QStringLiteral("III."),
                                       QStringLiteral("IV.")};
    const int kategorie = Kategorie();
    if (kategorie == kvrKategorieBytu_none)
        return QStringLiteral("neurčeno");
    // The range test keeps the index inside the four numerals: 3 picks numerals[3 - 1] and gives
    // "III. kategorie", while 5 gets an empty numeral.
    const QString numeral = kategorie >= kvrKategorieBytu_I && kategorie <= kvrKategorieBytu_IV
        ? numerals[kategorie - kvrKategorieBytu_I] : QString();
    return numeral + QStringLiteral(" kategorie");
}
