#pragma once
// A percentage discount or surcharge of a flat's base rent over a period (a row of NajemneSlevy).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "KVRZaklad/rent/enmNajemneSlevyUrceni.h"

class cNajemneSlevyItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Procento = QStringLiteral("Procento");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString UrceniSlevy = QStringLiteral("UrceniSlevy");
    };
    cNajemneSlevyItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    // The percentage with its sign.
    float Procento() const { return Single(Col::Procento); }
    void setProcento(float value) { SetValue(Col::Procento, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    int UrceniSlevy() const { return Long(Col::UrceniSlevy); }
    void setUrceniSlevy(int value) { SetValue(Col::UrceniSlevy, value); }
    // The kind's name; "" for an unknown kind.
    QString UrceniSlevyCaption() const;
};
