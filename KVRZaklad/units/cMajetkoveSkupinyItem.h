#pragma once
// One main property group of the code book (a row of MajetkoveSkupiny): a one-character code
// that begins a unit's property-group code, and its description ("_" or "" when not in use).
#include "KVRZaklad/core/entity/cEntityItem.h"

class cMajetkoveSkupinyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cMajetkoveSkupinyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
