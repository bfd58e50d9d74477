/*
 * Wraps the generic, name-keyed values of the base class in typed getters and setters, with the
 * columns defined once in Shape. Only some of those columns have accessors here: Celkova_plocha,
 * Zapocitatelna_tuv, Zapocitatelna_teplo and VlivPolohy do not.
 */
#pragma once
// One room of a unit (a row of Mistnosti): its order, description, areas and use.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/vb/VbConvert.h"

class cMistnostiItem : public cEntityItem {
public:
    cMistnostiItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Poradi() const { return Long(QStringLiteral("Poradi")); }
    void setPoradi(int value) { SetValue(QStringLiteral("Poradi"), value); }
    QString Popis() const { return Text(QStringLiteral("Popis")); }
    void setPopis(const QString& value) { SetValue(QStringLiteral("Popis"), value); }
    // Goes through CDbl on the raw value, unlike the whole-number and text columns, which use Long
    // and Text.
    double Podlahova_plocha() const { return vb::CDbl(Value(QStringLiteral("Podlahova_plocha"))); }
    void setPodlahova_plocha(double value) { SetValue(QStringLiteral("Podlahova_plocha"), value); }
    int Pouziti() const { return Long(QStringLiteral("Pouziti")); }
    void setPouziti(int value) { SetValue(QStringLiteral("Pouziti"), value); }
    QString Poznamka() const { return Text(QStringLiteral("Poznamka")); }
    void setPoznamka(const QString& value) { SetValue(QStringLiteral("Poznamka"), value); }
};
