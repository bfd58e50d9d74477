#pragma once
// The rent regime of a unit over a period (a row of FormaNajemneho; the regime is column Forma).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"
#include "KVRZaklad/persons/enmFormaNajemneho.h"

class cFormaNajemnehoItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Forma = QStringLiteral("Forma");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cFormaNajemnehoItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int FormaNajemneho() const { return Long(Col::Forma); }
    void setFormaNajemneho(int value) { SetValue(Col::Forma, value); }
    // "regulované", ...; "" for a value of no regime.
    QString FormaNajemnehoCaption() const;
    QString Caption() const override { return FormaNajemnehoCaption(); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
