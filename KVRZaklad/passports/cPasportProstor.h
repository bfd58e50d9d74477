#pragma once
// The detail record of one non-residential space (a row of PasportyProstory): the flat
// record cut down to what a space has: its columns, rooms, rent and relations of persons, and
// the prescription of a month (without base rent).
#include "core/entity/EntityEvent.h"

#include <QString>
#include <memory>

class cADODBRecordset;
class cConnection;
class cMistnosti;
class cNajemne;
class cNajemnici;
class cPasport;
class cPredpisyItem;
class cVztahNajemceKBytu;

class cPasportProstor {
public:
    cPasportProstor();
    ~cPasportProstor();
    cPasportProstor(const cPasportProstor&) = delete;
    cPasportProstor& operator=(const cPasportProstor&) = delete;

    int ID() const { return m_ID; }
    void setID(int value) { m_ID = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    int LevelID() const { return m_LevelID; }
    void setLevelID(int value) { m_LevelID = value; }
    int Cislo() const { return m_Cislo; }
    void setCislo(int value) { m_Cislo = value; }
    QString CisloPasportu() const { return m_CisloPasportu; }
    void setCisloPasportu(const QString& value) { m_CisloPasportu = value; }
    float Celkova_plocha() const { return m_Celkova_plocha; }
    void setCelkova_plocha(float value) { m_Celkova_plocha = value; }
    float Podlahova_plocha() const { return m_Podlahova_plocha; }
    void setPodlahova_plocha(float value) { m_Podlahova_plocha = value; }
    float Zapocitatelna_tuv() const { return m_Zapocitatelna_tuv; }
    void setZapocitatelna_tuv(float value) { m_Zapocitatelna_tuv = value; }
    float Zapocitatelna_teplo() const { return m_Zapocitatelna_teplo; }
    void setZapocitatelna_teplo(float value) { m_Zapocitatelna_teplo = value; }
    float PocetMistnosti() const { return m_PocetMistnosti; }
    void setPocetMistnosti(float value) { m_PocetMistnosti = value; }
    QString VariabilniSymbol() const { return m_VariabilniSymbol; }
    void setVariabilniSymbol(const QString& value) { m_VariabilniSymbol = value; }
    QString Poznamka() const { return m_Poznamka; }
    void setPoznamka(const QString& value) { m_Poznamka = value; }
    QString CisloProstoru() const { return m_CisloProstoru; }
    void setCisloProstoru(const QString& value) { m_CisloProstoru = value; }

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    std::shared_ptr<cPasport> Pasport() const { return m_Pasport; }
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }

    // As the flat record: row RecordID, or with 0 the row the node names; False without a row.
    bool LoadData(int RecordID = 0);
    bool SaveData();

    std::shared_ptr<cMistnosti> Mistnosti();
    std::shared_ptr<cNajemne> Najemne();
    std::shared_ptr<cVztahNajemceKBytu> VztahNajemceKBytu();

    std::shared_ptr<cPredpisyItem> VytvorPredpis(const QString& Obdobi, cNajemnici* Najemnici);

    EntityEvent<> MistnostiChanged;
    EntityEvent<> NajemneChanged;
    EntityEvent<> VztahNajemceChanged;

private:
    void ReadRow(cADODBRecordset& rs);
    QString Where(const QString& procedure) const;

    int m_ID = 0;
    QString m_Nazev;
    int m_LevelID = 0;
    int m_Cislo = 0;
    QString m_CisloPasportu;
    float m_Celkova_plocha = 0;
    float m_Podlahova_plocha = 0;
    float m_Zapocitatelna_tuv = 0;
    float m_Zapocitatelna_teplo = 0;
    float m_PocetMistnosti = 0;
    QString m_VariabilniSymbol;
    QString m_Poznamka;
    QString m_CisloProstoru;

    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cPasport> m_Pasport;
    std::shared_ptr<int> m_Alive;
    std::shared_ptr<cMistnosti> oMistnosti;
    std::shared_ptr<cNajemne> oNajemne;
    std::shared_ptr<cVztahNajemceKBytu> oVztahNajemceKBytu;
};
