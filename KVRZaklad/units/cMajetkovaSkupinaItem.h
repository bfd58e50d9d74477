#pragma once
// The property group of a unit over a period (a row of MajetkovaSkupina), with the unit's
// six-character property-group code.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

class cMajetkovaSkupinaItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Skupina = QStringLiteral("Skupina");
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cMajetkovaSkupinaItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    // The ID of the group in the property groups code book.
    int Skupina() const { return Long(Col::Skupina); }
    void setSkupina(int value) { SetValue(Col::Skupina, value); }
    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
