#pragma once
// The detail record of one flat (a row of PasportyByty), reached from the flat's passport
// node: its columns, the flat's unit collections made on first use and wired to each other,
// their changes told as the record's own events, and the flat's prescription of a month.
#include "core/entity/EntityEvent.h"

#include <QString>
#include <QStringList>
#include <memory>

class cConnection;
class cFormaNajemneho;
class cKategorie;
class cMistnosti;
class cNajemne;
class cNajemneSlevy;
class cNajemnici;
class cNajemZakladni;
class cPasport;
class cPredpisyItem;
class cVybaveniBytu;
class cVztahNajemceKBytu;
class cADODBRecordset;

class cPasportBytu {
public:
    cPasportBytu();
    ~cPasportBytu();
    cPasportBytu(const cPasportBytu&) = delete;
    cPasportBytu& operator=(const cPasportBytu&) = delete;

    int ID() const { return m_ID; }
    void setID(int value) { m_ID = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    int LevelID() const { return m_LevelID; }
    void setLevelID(int value) { m_LevelID = value; }
    int Cislo() const { return m_Cislo; }
    void setCislo(int value) { m_Cislo = value; }
    float PocetMistnosti() const { return m_PocetMistnosti; }
    void setPocetMistnosti(float value) { m_PocetMistnosti = value; }
    QString CisloPasportu() const { return m_CisloPasportu; }
    void setCisloPasportu(const QString& value) { m_CisloPasportu = value; }
    int FormaBytu() const { return m_FormaBytu; }
    void setFormaBytu(int value) { m_FormaBytu = value; }
    QString VelikostBytu() const { return m_VelikostBytu; }
    void setVelikostBytu(const QString& value) { m_VelikostBytu = value; }
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value) { m_Poznamka = value; }
    float Celkova_plocha() const { return m_Celkova_plocha; }
    void setCelkova_plocha(float value) { m_Celkova_plocha = value; }
    float Podlahova_plocha() const { return m_Podlahova_plocha; }
    void setPodlahova_plocha(float value) { m_Podlahova_plocha = value; }
    float Zapocitatelna_tuv() const { return m_Zapocitatelna_tuv; }
    void setZapocitatelna_tuv(float value) { m_Zapocitatelna_tuv = value; }
    float Zapocitatelna_teplo() const { return m_Zapocitatelna_teplo; }
    void setZapocitatelna_teplo(float value) { m_Zapocitatelna_teplo = value; }
    QString VariabilniSymbol() const { return m_VariabilniSymbol; }
    void setVariabilniSymbol(const QString& value) { m_VariabilniSymbol = value; }
    QString CisloBytu() const { return m_CisloBytu; }
    void setCisloBytu(const QString& value) { m_CisloBytu = value; }
    int TypBytu() const { return m_TypBytu; }
    void setTypBytu(int value) { m_TypBytu = value; }

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    std::shared_ptr<cPasport> Pasport() const { return m_Pasport; }
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }

    // Reads row RecordID, or with 0 the row the node names. False (nothing shown) when there
    // is no such row; ID keeps the requested value.
    bool LoadData(int RecordID = 0);
    // Writes the row of ID back; False (nothing written) when there is none.
    bool SaveData();
    // The distinct flat sizes of the data file in their order; "" for a Null size.
    QStringList VelikostiBytu();

    // The flat's collections, each made and loaded on its first call. They raise errors
    // (no node, no connection) to the caller.
    std::shared_ptr<cFormaNajemneho> FormaNajemneho();
    std::shared_ptr<cKategorie> Kategorie();
    std::shared_ptr<cNajemne> Najemne();
    std::shared_ptr<cNajemneSlevy> NajemneSlevy();
    std::shared_ptr<cNajemZakladni> NajemZakladni();
    std::shared_ptr<cMistnosti> Mistnosti();
    std::shared_ptr<cVybaveniBytu> VybaveniBytu();
    std::shared_ptr<cVztahNajemceKBytu> VztahNajemceKBytu();

    // The flat's unsaved prescription of the period "YYYYMM"; null when no rent is valid then.
    std::shared_ptr<cPredpisyItem> VytvorPredpis(const QString& Obdobi, cNajemnici* Najemnici);

    EntityEvent<> FormaNajemnehoChanged;
    EntityEvent<> KategorieChanged;
    EntityEvent<> MistnostiChanged;
    EntityEvent<> NajemneChanged;
    EntityEvent<> NajemneSlevyChanged;
    EntityEvent<> NajemZakladniChanged;
    EntityEvent<> VztahNajemceChanged;
    EntityEvent<> VybaveniBytuChanged;

private:
    void ReadRow(cADODBRecordset& rs);
    QString Where(const QString& procedure) const;

    int m_ID = 0;
    QString m_Nazev;
    int m_LevelID = 0;
    int m_Cislo = 0;
    float m_PocetMistnosti = 0;
    QString m_CisloPasportu;
    int m_FormaBytu = 0;
    QString m_VelikostBytu;
    QString m_Poznamka;
    float m_Celkova_plocha = 0;
    float m_Podlahova_plocha = 0;
    float m_Zapocitatelna_tuv = 0;
    float m_Zapocitatelna_teplo = 0;
    QString m_VariabilniSymbol;
    QString m_CisloBytu;
    int m_TypBytu = 0;

    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cPasport> m_Pasport;
    // Expires with the record, so that collections kept by others stop telling it.
    std::shared_ptr<int> m_Alive;
    std::shared_ptr<cFormaNajemneho> oFormaNajemneho;
    std::shared_ptr<cKategorie> oKategorie;
    std::shared_ptr<cMistnosti> oMistnosti;
    std::shared_ptr<cNajemne> oNajemne;
    std::shared_ptr<cNajemneSlevy> oNajemneSlevy;
    std::shared_ptr<cNajemZakladni> oNajemZakladni;
    std::shared_ptr<cVybaveniBytu> oVybaveniBytu;
    std::shared_ptr<cVztahNajemceKBytu> oVztahNajemceKBytu;
};
