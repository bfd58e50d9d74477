#pragma once
// What the flat and space records share: the columns both tables have, the node and
// connection, reading and writing the one row, the rooms, rent and relations of persons
// made on first use, and the prescription of a month. Each record adds its own columns.
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "KVRZaklad/passports/PasportRecord.h"
#include "KVRZaklad/passports/modPasportJednotky.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>

class cADODBRecordset;
class cConnection;
class cMistnosti;
class cNajemne;
class cNajemnici;
class cPasport;
class cPredpisyItem;
class cVztahNajemceKBytu;

class PasportUnitRecord {
public:
    virtual ~PasportUnitRecord();
    PasportUnitRecord(const PasportUnitRecord&) = delete;
    PasportUnitRecord& operator=(const PasportUnitRecord&) = delete;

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

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    std::shared_ptr<cPasport> Pasport() const { return m_Pasport; }
    void setPasport(std::shared_ptr<cPasport> value) { m_Pasport = std::move(value); }

    // Reads row RecordID, or with 0 the row the node names. False (nothing shown) when there
    // is no such row; ID keeps the requested value.
    bool LoadData(int RecordID = 0);
    // Writes the row of ID back; False (nothing written) when there is none.
    bool SaveData();

    // The unit's collections, each made and loaded on its first call. They raise errors
    // (no node, no connection) to the caller.
    std::shared_ptr<cMistnosti> Mistnosti();
    std::shared_ptr<cNajemne> Najemne();
    std::shared_ptr<cVztahNajemceKBytu> VztahNajemceKBytu();

    // The unit's unsaved prescription of the period "YYYYMM"; null when no rent is valid then.
    // With Chyba a failure is not reported but its description given back there.
    std::shared_ptr<cPredpisyItem> VytvorPredpis(const QString& Obdobi, cNajemnici* Najemnici,
                                                 QString* Chyba = nullptr);

    EntityEvent<> MistnostiChanged;
    EntityEvent<> NajemneChanged;
    EntityEvent<> VztahNajemceChanged;

protected:
    // `className` names the record in error sources; `table` holds its rows.
    PasportUnitRecord(QString className, QString table);

    // The record's own columns: read from the row, and appended to those written.
    virtual void ReadOwnColumns(cADODBRecordset& rs) = 0;
    virtual void AppendOwnColumns(QVariantList& columns, QVariantList& values) const = 0;
    // Wires a just made rent collection to the record's other collections.
    virtual void WireNajemne(cNajemne& najemne);

    QString Where(const QString& procedure) const;

    // A unit collection made on first use, its changes raised as `event`.
    template <class C, class Bind>
    std::shared_ptr<C> Unit(std::shared_ptr<C>& held, const EntityEvent<>* event, Bind bind)
    {
        return PasportRecord::Make(held, m_Connection, m_Pasport, m_Alive, event, bind);
    }

    std::shared_ptr<cConnection> m_Connection;
    std::shared_ptr<cPasport> m_Pasport;

private:
    void ReadRow(cADODBRecordset& rs);
    // Writes the areas and room count that follow from the rooms into row ID of Table and gives
    // them; nothing when the rooms give none. Raises a failed write.
    static std::optional<modPasportJednotky::PlochyJednotky> ZapisPlochy(const std::shared_ptr<cConnection>& Connection,
                                                                         const QString& Table, int ID, cMistnosti& Mistnosti);
    // The columns a save writes, with the values the record holds.
    EntityRadekKarty::Hodnoty Hodnoty() const;

    QString m_ClassName;
    QString m_Table;

    int m_ID = 0;
    QString m_Nazev;
    int m_LevelID = 0;
    int m_Cislo = 0;
    float m_PocetMistnosti = 0;
    QString m_CisloPasportu;
    QString m_Poznamka;
    float m_Celkova_plocha = 0;
    float m_Podlahova_plocha = 0;
    float m_Zapocitatelna_tuv = 0;
    float m_Zapocitatelna_teplo = 0;
    QString m_VariabilniSymbol;
    // The row as the record read or last wrote it.
    EntityRadekKarty m_Precteno;

    // Expires with the record, so that collections kept by others stop telling it.
    std::shared_ptr<int> m_Alive;
    std::shared_ptr<cMistnosti> oMistnosti;
    std::shared_ptr<cNajemne> oNajemne;
    std::shared_ptr<cVztahNajemceKBytu> oVztahNajemceKBytu;
};
