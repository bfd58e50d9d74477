#pragma once
// One group of the groups code book (a row of Skupiny).
#include <QVariant>

class cSkupina {
public:
    QVariant ID() const { return m_ID; }
    void setID(const QVariant& value) { m_ID = value; }
    QVariant Nazev() const { return m_Nazev; }
    void setNazev(const QVariant& value) { m_Nazev = value; }

private:
    QVariant m_ID = QVariant(QMetaType::fromType<int>());   // Null until read
    QVariant m_Nazev;
};
