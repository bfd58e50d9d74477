#pragma once
// The category of a flat over a period (a row of Kategorie).
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

// The flat category.
enum enmKategorieBytu {
    kvrKategorieBytu_none = 0,
    kvrKategorieBytu_I = 1,
    kvrKategorieBytu_II = 2,
    kvrKategorieBytu_III = 3,
    kvrKategorieBytu_IV = 4,
};

class cKategorieItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Kategorie = QStringLiteral("Kategorie");
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cKategorieItem() : cTimeBoundedItem(Shape()) { }
    static const EntityShape& Shape();

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    int Kategorie() const { return Long(Col::Kategorie); }
    void setKategorie(int value) { SetValue(Col::Kategorie, value); }
    // "I. kategorie" … "IV. kategorie", "neurčeno" for 0, " kategorie" for anything else.
    QString KategorieCaption() const;
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    QString Caption() const override { return KategorieCaption(); }
};
