#pragma once
// One row of the construction-types code book (a row of KonstrukceTypy): a group (Parent 0)
// or a construction type under its group, of one object kind.
#include "KVRZaklad/core/entity/cEntityItem.h"

// The object kind of a construction type.
enum enmKVRKonstrukceTypy {
    kvrKonstrukceTyp_Budova = 1,
    kvrKonstrukceTyp_Byt = 2,
    kvrKonstrukceTyp_Prostor = 3,
};

class cKonstrukceTypyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Objekt_typ = QStringLiteral("Objekt_typ");
        static inline const QString Parent = QStringLiteral("Parent");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Jednotka = QStringLiteral("Jednotka");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cKonstrukceTypyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Objekt_typ() const { return Long(Col::Objekt_typ); }
    void setObjekt_typ(int value) { SetValue(Col::Objekt_typ, QVariant::fromValue(qint16(value))); }
    // The ID of the group row; 0 for a group.
    int Parent() const { return Long(Col::Parent); }
    void setParent(int value) { SetValue(Col::Parent, value); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, QVariant::fromValue(qint16(value))); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    QString Jednotka() const { return Text(Col::Jednotka); }
    void setJednotka(const QString& value) { SetValue(Col::Jednotka, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
};
