#pragma once
// One prescription type (a row of PredpisyTypy): rent, settlement, penalty and the like.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cPredpisyTypyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Kod = QStringLiteral("Kod");
        static inline const QString Doklad = QStringLiteral("Doklad");
        static inline const QString Popis = QStringLiteral("Popis");
    };
    cPredpisyTypyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    QString Kod() const { return Text(Col::Kod); }
    void setKod(const QString& value) { SetValue(Col::Kod, value); }
    int Doklad() const { return Long(Col::Doklad); }
    void setDoklad(int value) { SetValue(Col::Doklad, value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
};
