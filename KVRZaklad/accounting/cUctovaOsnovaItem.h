#pragma once
// One account of a chart of accounts: its number and name, kept under "K" and the number.
#include <QString>

class cUctovaOsnovaItem {
public:
    QString Ucet() const { return m_Ucet; }
    void setUcet(const QString& value) { m_Ucet = value; }
    QString Key() const { return QStringLiteral("K") + m_Ucet; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }

private:
    QString m_Ucet;
    QString m_Nazev;
};
