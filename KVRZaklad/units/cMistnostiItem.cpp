/*
 * Describes to the entity base class how a room is stored in Mistnosti, and checks a room's areas
 * for impossible values. The shape is one shared object that the constructor of cMistnostiItem
 * hands to the base. ChybaPloch works on plain numbers and needs no item; the setters do not call
 * it, so a caller has to run it before accepting the areas.
 */
#include "KVRZaklad/units/cMistnostiItem.h"

const EntityShape& cMistnostiItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cMistnostiItem"),
        .CollectionClass = QStringLiteral("cMistnosti"),
        .Table = QStringLiteral("Mistnosti"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Poradi, EntityType::Long, 0},
                    {Col::Popis, EntityType::TextNull},
                    {Col::Celkova_plocha, EntityType::Single, 0.0f},
                    {Col::Podlahova_plocha, EntityType::Single, 0.0f},
                    {Col::Zapocitatelna_tuv, EntityType::Single, 0.0f},
                    {Col::Zapocitatelna_teplo, EntityType::Single, 0.0f},
                    {Col::Pouziti, EntityType::Long, 0},
                    {Col::VlivPolohy, EntityType::Variant},
                    {Col::Poznamka, EntityType::TextNull}},
        .OrderColumn = Col::Poradi,
        .LoadSQL = [](int pasport) {
            return QStringLiteral("SELECT * FROM Mistnosti WHERE ((Pasport)=%1) ORDER BY Poradi;").arg(pasport);
        },
        // A room takes its unit from the collection, which gives it only to a room without one.
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .ReadsParent = false,
        .SavesWholeTableWithoutParent = false,
    };
    return shape;
}

QString cMistnostiItem::ChybaPloch(const std::array<double, 4>& Plochy, int* Plocha)
{
    // Negative values are ruled out in all four areas first, so the comparison below meets no
    // negative part.
    for (int i = 0; i < 4; ++i) {
        if (Plochy[size_t(i)] < 0) {
            if (Plocha)
                *Plocha = i;
            return QStringLiteral("Plocha místnosti nesmí být záporná !");
        }
    }
    for (int i = 1; i < 4; ++i) {
        // A total of 0 means it is not given, and nothing is compared: {0, 12, 0, 0} passes. {20,
        // 18, 25, 0} fails with index 2, while a part equal to the total is accepted.
        if (Plochy[0] > 0 && Plochy[size_t(i)] > Plochy[0]) {
            if (Plocha)
                *Plocha = i;
            return QStringLiteral("Podlahová ani započitatelná plocha nesmí být větší než celková plocha místnosti !");
        }
    }
    return {};
}
