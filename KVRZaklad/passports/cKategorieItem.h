#pragma once
// The category of a flat over a period (a row of Kategorie).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cKategorieItem : public cTimeBoundedItem {
public:
    cKategorieItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Kategorie() const { return Long(QStringLiteral("Kategorie")); }
    void setKategorie(int value) { SetValue(QStringLiteral("Kategorie"), value); }
    QString Poznamka() const { return Text(QStringLiteral("Poznamka")); }
    void setPoznamka(const QString& value) { SetValue(QStringLiteral("Poznamka"), value); }
};
