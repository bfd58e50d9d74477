#pragma once
// A discount or surcharge of the rent of a unit over a period (a row of NajemneSlevy).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "platform/core/vb/VbConvert.h"

class cNajemneSlevyItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Procento = QStringLiteral("Procento");
        static inline const QString UrceniSlevy = QStringLiteral("UrceniSlevy");
    };
    cNajemneSlevyItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    double Procento() const { return vb::CDbl(Value(Col::Procento)); }
    void setProcento(double value) { SetValue(Col::Procento, value); }
    int UrceniSlevy() const { return Long(Col::UrceniSlevy); }
    void setUrceniSlevy(int value) { SetValue(Col::UrceniSlevy, value); }
};
