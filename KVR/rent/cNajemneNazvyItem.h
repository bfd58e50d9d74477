#pragma once
// One distinct name of the rent components, with the ID of the first component bearing it.
#include <QString>

class cNajemneNazvyItem {
public:
    cNajemneNazvyItem(QString Nazev, qint32 ID) : m_Nazev(std::move(Nazev)), m_ID(ID) { }
    QString Nazev() const { return m_Nazev; }
    qint32 ID() const { return m_ID; }

private:
    QString m_Nazev;
    qint32 m_ID;
};
