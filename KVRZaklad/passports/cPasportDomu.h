#pragma once
// A building's detail row (table PasportyDum) in memory: read, changed by its holder and
// written back; never inserted here (the building generator writes the row). Also the choice
// of the building's region, district and municipality, stored in the row and in the
// passport's address values.
#include "KVRZaklad/core/entity/EntityRadekKarty.h"

#include <QString>
#include <QVariant>
#include <memory>

class cConnection;
class cDAODBServices;
class cPasport;
class IRegionyAdresa;

class cPasportDomu {
public:
    cPasportDomu();
    ~cPasportDomu();
    cPasportDomu(const cPasportDomu&) = delete;
    cPasportDomu& operator=(const cPasportDomu&) = delete;

    int ID() const { return m_ID; }
    void setID(int value) { m_ID = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    bool Group() const { return m_Group; }
    void setGroup(bool value) { m_Group = value; }
    QVariant Kraj() const { return m_Kraj; }
    void setKraj(const QVariant& value) { m_Kraj = value; }
    QVariant Okres() const { return m_Okres; }
    void setOkres(const QVariant& value) { m_Okres = value; }
    QVariant Obec() const { return m_Obec; }
    void setObec(const QVariant& value) { m_Obec = value; }
    QVariant TypDomu() const { return m_TypDomu; }
    void setTypDomu(const QVariant& value) { m_TypDomu = value; }
    QVariant Vlastnictvi() const { return m_Vlastnictvi; }
    void setVlastnictvi(const QVariant& value) { m_Vlastnictvi = value; }
    QVariant Ulice() const { return m_Ulice; }
    void setUlice(const QVariant& value) { m_Ulice = value; }
    QVariant CisloPopisne() const { return m_CisloPopisne; }
    void setCisloPopisne(const QVariant& value) { m_CisloPopisne = value; }
    QVariant CisloOrientacni() const { return m_CisloOrientacni; }
    void setCisloOrientacni(const QVariant& value) { m_CisloOrientacni = value; }
    qint32 PocetBudov() const { return m_PocetBudov; }
    void setPocetBudov(qint32 value) { m_PocetBudov = value; }
    qint32 Kategorie() const { return m_Kategorie; }
    void setKategorie(qint32 value) { m_Kategorie = value; }
    QVariant Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QVariant& value) { m_Poznamka = value; }
    QString CisloDomu() const { return m_CisloDomu; }
    void setCisloDomu(const QString& value) { m_CisloDomu = value; }
    QString PSC() const { return m_PSC; }
    void setPSC(const QString& value) { m_PSC = value; }

    // Setting none also lets the passport and the code book go.
    void setDAODB(std::shared_ptr<cDAODBServices> value);
    std::shared_ptr<cPasport> Pasport() const { return m_Pasport; }
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }
    void setRegiony(std::shared_ptr<IRegionyAdresa> value) { m_Regiony = std::move(value); }
    // The connection LoadDataFromPasport hands the building's passport.
    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }

    // True when the row was found and read; ID becomes the argument either way.
    bool LoadData(int RecordID);
    // Writes every column of the row; false when the row is gone (nothing is inserted).
    bool SaveData();
    // The user's choice of the region (district, municipality); the name of the one now held.
    QString VyberKraj();
    QString VyberOkres();
    QString VyberObec();
    // Loads the row through the building's passport node (its values are not read).
    bool LoadDataFromPasport(int PasportID);

private:
    // The columns a save writes, with the values held.
    EntityRadekKarty::Hodnoty Hodnoty() const;
    EntityRadekKarty m_Precteno;   // the row as read or last written
    QString Vyber(int Kind, QVariant& Field, const QString& ValueName, const QString& Procedure);

    int m_ID = 0;
    QString m_Nazev;
    bool m_Group = false;
    QVariant m_Kraj;
    QVariant m_Okres;
    QVariant m_Obec;
    QVariant m_TypDomu;
    QVariant m_Vlastnictvi;
    QVariant m_Ulice;
    QVariant m_CisloPopisne;
    QVariant m_CisloOrientacni;
    qint32 m_PocetBudov = 0;
    qint32 m_Kategorie = 0;
    QVariant m_Poznamka;
    QString m_CisloDomu;
    QString m_PSC;
    std::shared_ptr<cDAODBServices> m_DAODB;
    std::shared_ptr<cPasport> m_Pasport;
    std::shared_ptr<IRegionyAdresa> m_Regiony;
    std::shared_ptr<cConnection> m_Connection;
};
