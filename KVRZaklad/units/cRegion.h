#pragma once
// One row of the regions code book (a row of Regiony): a region, a district or a municipality,
// each name Null where the row does not fill it.
#include <QVariant>

class cRegion {
public:
    int ID() const { return m_ID; }
    void setID(int value) { m_ID = value; }
    QVariant Kraj() const { return m_Kraj; }
    void setKraj(const QVariant& value) { m_Kraj = value; }
    QVariant Okres() const { return m_Okres; }
    void setOkres(const QVariant& value) { m_Okres = value; }
    QVariant Obec() const { return m_Obec; }
    void setObec(const QVariant& value) { m_Obec = value; }

private:
    int m_ID = 0;
    QVariant m_Kraj;
    QVariant m_Okres;
    QVariant m_Obec;
};
