#pragma once
// One rent record of a unit over a period (a row of Najemne) with its components.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include <QDate>
#include <memory>

class cConnection;
class cNajemneSlozky;

class cNajemneItem : public cTimeBoundedItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString PlatiOd = QStringLiteral("PlatiOd");
        static inline const QString PlatiDo = QStringLiteral("PlatiDo");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString Zakladni = QStringLiteral("Zakladni");
        static inline const QString ZakladniUcet = QStringLiteral("ZakladniUcet");
        static inline const QString ZakladniSIPO = QStringLiteral("ZakladniSIPO");
        static inline const QString Sablona = QStringLiteral("Sablona");
        static inline const QString Osvobozeni = QStringLiteral("Osvobozeni");
        static inline const QString Marked = QStringLiteral("Marked");
        static inline const QString Jednotkove = QStringLiteral("Jednotkove");
    };
    cNajemneItem();
    ~cNajemneItem() override;
    static const EntityShape& Shape();

    // The record's components; they belong to the record's row once it has its ID.
    std::shared_ptr<cNajemneSlozky> Slozky() const { return m_Slozky; }

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // The base rent of the flat is prescribed, with this SIPO code and account.
    bool Zakladni() const { return Bool(Col::Zakladni); }
    void setZakladni(bool value) { SetValue(Col::Zakladni, value); }
    QString ZakladniUcet() const { return Text(Col::ZakladniUcet); }
    void setZakladniUcet(const QString& value) { SetValue(Col::ZakladniUcet, value); }
    QString ZakladniSIPO() const { return Text(Col::ZakladniSIPO); }
    void setZakladniSIPO(const QString& value) { SetValue(Col::ZakladniSIPO, value); }
    int Sablona() const { return Long(Col::Sablona); }
    void setSablona(int value) { SetValue(Col::Sablona, value); }
    int Osvobozeni() const { return Long(Col::Osvobozeni); }
    void setOsvobozeni(int value) { SetValue(Col::Osvobozeni, value); }
    bool Marked() const { return Bool(Col::Marked); }
    void setMarked(bool value) { SetValue(Col::Marked, value); }
    // Per-person components are multiplied by the residents count.
    bool Jednotkove() const { return Bool(Col::Jednotkove); }
    void setJednotkove(bool value) { SetValue(Col::Jednotkove, value); }

    // A copy for a new period with clones of the components (read first when none are held).
    std::shared_ptr<cNajemneItem> Clone() const;

    // The last day of the period "YYYYMM"; raises 13 when it is not a number.
    static QDate ObdobiDatum(const QString& Obdobi);

protected:
    // The components belong to the record's row.
    void IDAssigned(int previousID) override;

private:
    std::shared_ptr<cNajemneSlozky> m_Slozky;
};
