#pragma once
// One rent record of a unit over a period (a row of Najemne) with its components.
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include <QDate>
#include <memory>

class cNajemneSlozky;

class cNajemneItem : public cTimeBoundedItem {
public:
    cNajemneItem();
    ~cNajemneItem() override;
    static const EntityShape& Shape();

    // The record's components; they belong to the record's row once it has its ID.
    std::shared_ptr<cNajemneSlozky> Slozky() const;

    int Pasport() const { return ParentID(); }
    void setPasport(int value) { setParentID(value); }
    bool Zakladni() const { return Bool(QStringLiteral("Zakladni")); }
    void setZakladni(bool value) { SetValue(QStringLiteral("Zakladni"), value); }
    QString ZakladniUcet() const { return Text(QStringLiteral("ZakladniUcet")); }
    void setZakladniUcet(const QString& value) { SetValue(QStringLiteral("ZakladniUcet"), value); }
    QString ZakladniSIPO() const { return Text(QStringLiteral("ZakladniSIPO")); }
    void setZakladniSIPO(const QString& value) { SetValue(QStringLiteral("ZakladniSIPO"), value); }
    int Osvobozeni() const { return Long(QStringLiteral("Osvobozeni")); }
    void setOsvobozeni(int value) { SetValue(QStringLiteral("Osvobozeni"), value); }
    bool Jednotkove() const { return Bool(QStringLiteral("Jednotkove")); }
    void setJednotkove(bool value) { SetValue(QStringLiteral("Jednotkove"), value); }

    // The last day of the period "YYYYMM"; raises 13 when it is not a number.
    static QDate ObdobiDatum(const QString& Obdobi);

private:
    std::shared_ptr<cNajemneSlozky> m_Slozky;
};
