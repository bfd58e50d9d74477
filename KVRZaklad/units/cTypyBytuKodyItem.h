#pragma once
// One flat type of the code book (a row of TypyBytuKody): a code, its description and a note;
// the row's GUID lives in IDKey.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cTypyBytuKodyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cTypyBytuKodyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
