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

private:
    QString m_Dum;
    QString m_Blok;
};
