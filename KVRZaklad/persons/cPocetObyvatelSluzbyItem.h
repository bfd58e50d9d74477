#pragma once
// The number of persons that count for one kind of service under a residents record (a row
// of PocetObyvatelSluzby), with the name of the kind of service, which is read, never written.
#include "KVRZaklad/core/entity/cEntityItem.h"

class cPocetObyvatelSluzbyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString PocetObyvatel = QStringLiteral("PocetObyvatel");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Osoby = QStringLiteral("Osoby");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Nazev = QStringLiteral("Nazev");
    };
    cPocetObyvatelSluzbyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    // The residents record; written with a new row, never changed afterwards.
    int PocetObyvatel() const { return ParentID(); }
    void setPocetObyvatel(int value) { setParentID(value); }
    int DruhSluzby() const { return Long(Col::DruhSluzby); }
    void setDruhSluzby(int value) { SetValue(Col::DruhSluzby, value); }
    // Held as given; the column keeps a whole number.
    float Osoby() const { return Single(Col::Osoby); }
    void setOsoby(float value) { SetValue(Col::Osoby, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    // Marked for deletion by the next save of all rows; memory only.
    bool Deleted() const { return m_Deleted; }
    void setDeleted(bool value) { m_Deleted = value; }

private:
    bool m_Deleted = false;
};
