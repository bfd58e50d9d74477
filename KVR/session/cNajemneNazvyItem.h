#pragma once
// One name of the rent components: a stored one carries the ID of the first component bearing
// it, a typed one a number made from the clock. Held under "ID" followed by its ID.
#include <QString>

class cNajemneNazvyItem {
public:
    cNajemneNazvyItem() = default;
    cNajemneNazvyItem(QString Nazev, qint32 ID) : m_Nazev(std::move(Nazev)), m_ID(ID) { }
    qint32 ID() const { return m_ID; }
    void setID(qint32 value) { m_ID = value; }
    QString Key() const { return QStringLiteral("ID") + QString::number(m_ID); }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }

private:
    QString m_Nazev;
    qint32 m_ID = 0;
};
