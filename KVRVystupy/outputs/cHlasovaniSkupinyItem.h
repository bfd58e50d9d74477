#pragma once
// One voting group held in memory, with its participants (made on first use).
#include "KVRVystupy/outputs/cHlasovaniUcastnici.h"

#include <memory>

class cConnection;

class cHlasovaniSkupinyItem {
public:
    cHlasovaniSkupinyItem();

    int ID() const { return m_ID; }
    // For the library: the first ID also becomes the group of its participants.
    void setID(int value);
    QString RowGUID() const { return m_RowGUID; }
    QString Key() const { return QStringLiteral("G") + m_RowGUID; }
    int PocetHlasu() const { return m_PocetHlasu; }
    void setPocetHlasu(int value) { m_PocetHlasu = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value) { m_Poznamka = value; }
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }
    // Reaches only a participants collection made afterwards.
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    cHlasovaniUcastnici& Ucastnici();

private:
    int m_ID = 0;
    QString m_RowGUID;
    int m_PocetHlasu = 0;
    QString m_Nazev;
    QString m_Poznamka;
    std::shared_ptr<cConnection> m_Connection;
    std::unique_ptr<cHlasovaniUcastnici> m_Ucastnici;
};
