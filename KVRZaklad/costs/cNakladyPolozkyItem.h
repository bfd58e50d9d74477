#pragma once
// One line of a cost document (a row of NakladyPolozky): an amount allotted to a node of the
// passport tree and a kind of service.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cNakladyPolozkyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Castka = QStringLiteral("Castka");
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cNakladyPolozkyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Naklady() const { return ParentID(); }
    void setNaklady(int value) { setParentID(value); }
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int DruhSluzby() const { return Long(Col::DruhSluzby); }
    void setDruhSluzby(int value) { SetValue(Col::DruhSluzby, value); }
    vb::Currency Castka() const { return vb::CCur(Value(Col::Castka)); }
    void setCastka(vb::Currency value) { SetValue(Col::Castka, QVariant::fromValue(value)); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    // Marked for deletion at the next save of the whole collection.
    bool Deleted() const { return m_Deleted; }
    void setDeleted(bool value) { m_Deleted = value; }

private:
    bool m_Deleted = false;
};
