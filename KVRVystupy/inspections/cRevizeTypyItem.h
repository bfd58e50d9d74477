/*
 * Gives typed access to the values of one equipment type, which are held by the entity base under
 * their column names. The shape built from the same names tells the collection how to load, order
 * and save them.
 */
#pragma once
// One equipment type (a row of RevizeTypy): name, description, inspection interval in months,
// note.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cRevizeTypyItem : public cEntityItem {
public:
    // Renaming a column means changing it here and in the SQL texts of the shape, which spell some
    // names out.
    struct Col {
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Lhuta = QStringLiteral("Lhuta");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cRevizeTypyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    // Whole months; the shape gives 0 as the starting value.
    int Lhuta() const { return Long(Col::Lhuta); }
    void setLhuta(int value) { SetValue(Col::Lhuta, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    void NewID(int lNewID, const QString& NewGUID);
};
