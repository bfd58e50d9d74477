#pragma once
// The display and working values a list row of a unit carries beside its stored columns:
// the payer's name, the building, the unit, and the part of a payment at hand.
#include "platform/core/currency/Currency.h"

#include <QString>

class UnitDisplayFields {
public:
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Dum() const { return m_Dum; }
    void setDum(const QString& value) { m_Dum = value; }
    int DumID() const { return m_DumID; }
    void setDumID(int value) { m_DumID = value; }
    QString Objekt() const { return m_Objekt; }
    void setObjekt(const QString& value) { m_Objekt = value; }
    vb::Currency Platba() const { return m_Platba; }
    void setPlatba(vb::Currency value) { m_Platba = value; }

private:
    QString m_Nazev;
    QString m_Dum;
    int m_DumID = 0;
    QString m_Objekt;
    vb::Currency m_Platba;
};
