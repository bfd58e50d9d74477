/*
 * Gives typed access to a row whose values the base class keeps by field name.
 */
#pragma once
// One piece of a flat's equipment with its rent over a period (a row of VybaveniBytu).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cVybaveniBytuItem : public cTimeBoundedItem {
public:
    // Shape is static, so it can be called here before the base object exists.
    cVybaveniBytuItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(QStringLiteral("Popis")); }
    void setPopis(const QString& value) { SetValue(QStringLiteral("Popis"), value); }
    // CCur turns the stored variant into a currency; the setter wraps the currency in a variant
    // again.
    vb::Currency Najemne() const { return vb::CCur(Value(QStringLiteral("Najemne"))); }
    void setNajemne(vb::Currency value) { SetValue(QStringLiteral("Najemne"), QVariant::fromValue(value)); }
    QString Poznamka() const { return Text(QStringLiteral("Poznamka")); }
    void setPoznamka(const QString& value) { SetValue(QStringLiteral("Poznamka"), value); }
};
