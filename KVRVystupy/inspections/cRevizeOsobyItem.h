#pragma once
// One name of a person responsible for inspections, under a key of its own.
#include <QString>

class cRevizeOsobyItem {
public:
    cRevizeOsobyItem();

    QString Osoba() const { return m_Osoba; }
    void setOsoba(const QString& value) { m_Osoba = value; }
    // "G" followed by a GUID made with the item; not tied to the name.
    QString Key() const { return m_Key; }

private:
    QString m_Osoba;
    QString m_Key;
};
