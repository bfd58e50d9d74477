#pragma once
// A row of the debtors overview: the unit's building and group of buildings as well.
#include "KVRVystupy/overviews/cPrehledRadek.h"

class cPrehledyNeplaticiItem : public cPrehledRadek {
public:
    QString Dum() const { return m_Dum; }
    void setDum(const QString& value) { m_Dum = value; }
    // Empty when the building belongs to no group.
    QString Blok() const { return m_Blok; }
    void setBlok(const QString& value) { m_Blok = value; }
    // Units of the same name lie in several buildings: the building first, as a card's path.
    QString Jednotka() const override
    {
        return m_Dum.isEmpty() ? Oznaceni() : m_Dum + QStringLiteral(" / ") + Oznaceni();
    }

private:
    QString m_Dum;
    QString m_Blok;
};
