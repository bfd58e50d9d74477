/*
 * Gives typed, named access to the columns Skupina, Kod and Popis, each call going by column name
 * to the values held by the base class. PlatiOd, PlatiDo and Poznamka are in the shape too but get
 * no accessor here.
 */
#pragma once
// The property group of a unit over a period (a row of MajetkovaSkupina).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cMajetkovaSkupinaItem : public cTimeBoundedItem {
public:
    cMajetkovaSkupinaItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Skupina() const { return Long(QStringLiteral("Skupina")); }
    void setSkupina(int value) { SetValue(QStringLiteral("Skupina"), value); }
    QString Kod() const { return Text(QStringLiteral("Kod")); }
    void setKod(const QString& value) { SetValue(QStringLiteral("Kod"), value); }
    QString Popis() const { return Text(QStringLiteral("Popis")); }
    void setPopis(const QString& value) { SetValue(QStringLiteral("Popis"), value); }
};
