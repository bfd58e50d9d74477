#pragma once
// One person of the register as the lookup sqlNajemnici shows it: the display name and the
// variable symbol.
#include "core/entity/cEntityItem.h"

class cNajemniciItem : public cEntityItem {
public:
    cNajemniciItem() : cEntityItem(Shape()) {}
    static const EntityShape& Shape();

    QString Nazev() const { return Text(QStringLiteral("Nazev")); }
    QString VariabilniSymbol() const { return Text(QStringLiteral("VariabilniSymbol")); }
    void setVariabilniSymbol(const QString& value) { SetValue(QStringLiteral("VariabilniSymbol"), value); }
};
