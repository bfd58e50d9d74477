#pragma once
// One planned building of the new-building wizard: its name, street and numbers, an empty
// passport built from the building templates and its floor plan. VytvorDatabazi writes the
// building with its floors, flats, spaces and all their attribute values in one transaction;
// VytvorDataBytu and VytvorDataNebytove give one existing unit its values from the unit
// templates.
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QString>
#include <QVariant>
#include <map>
#include <memory>

class cDAODBServices;
class cPasport;
class cPasportPredpisy;
class cPasportValues;
namespace jet {
class Recordset;
}

class cPasportDomuWiz {
public:
    cPasportDomuWiz();
    ~cPasportDomuWiz();
    cPasportDomuWiz(const cPasportDomuWiz&) = delete;
    cPasportDomuWiz& operator=(const cPasportDomuWiz&) = delete;

    QString ID() const { return m_ID; }
    void setID(const QString& value) { m_ID = value; }
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Ulice() const { return m_Ulice; }
    void setUlice(const QString& value) { m_Ulice = value; }
    // Also the building value ADRESY\ADR_CPOP (ADR_CORI); raises before VytvorPromenne.
    QString CP() const { return m_CP; }
    void setCP(const QString& value);
    QString CO() const { return m_CO; }
    void setCO(const QString& value);
    QVariant Cislo() const { return m_Cislo; }
    void setCislo(const QVariant& value) { m_Cislo = value; }
    bool Update() const { return m_Update; }
    void setUpdate(bool value) { m_Update = value; }
    std::shared_ptr<cPasport> Pasport() const { return m_Pasport; }
    // The PasportyDum row and the building's Pasporty row written by VytvorDatabazi.
    int PasportID() const { return m_PasportID; }
    int Poradi() const { return m_Poradi; }
    void setPoradi(int value) { m_Poradi = value; }
    int DumLevelID() const { return m_DumLevelID; }

    // A new passport with the empty value tree of the templates; an earlier one and its plan go.
    void VytvorPromenne(const cPasportPredpisy& Predpisy);
    // The floor plan: PocetPater floors from the lowest cellar up, no floor 0, flats above
    // ground only. Nothing for PocetPater <= 0; raises for a key that repeats.
    void VytvorPatra(int PocetPater, int Sklepy, int PocetBytu);

    // Writes the whole building in one transaction (nested in the caller's when there is one).
    // False, with the error logged and nothing of the building left, when any row or value
    // cannot be written, a template path is missing or no transaction can be begun.
    bool VytvorDatabazi(const std::shared_ptr<cDAODBServices>& DAODB);
    // The values of an existing flat (space) node from the unit templates; true when every
    // value was written. Runs inside the caller's transaction.
    bool VytvorDataBytu(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB);
    bool VytvorDataNebytove(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB);

    // The house's label: street, blank, č.p., " / " when both numbers are given, č.o.; at most
    // a caption's length, the street cut to leave the numbers whole.
    static QString SestavOznaceni(const QString& Ulice, const QString& CP, const QString& CO);
    // The three-digit building number of a č.p. (012 for 12, 234 for 1234, 000 for none).
    static QString CisloDomu(const QString& CP);
    // A unit number as two digits (01 ... 99, then 00, 01 again).
    static QString DveCislice(int Cislo);
    // The wizard's tag of the n-th house added to a group: "ID" and the last three characters
    // of "00" and n (ID001, ID012, ID123).
    static QString Tag(int Pridano);
    // The key of a floor of the plan: "P" and the last three characters of "000" and the level.
    static QString KlicPatra(int Level);

    // After each unit written with its values.
    EntityEvent<> ItemCreated;

private:
    struct Tabulky;
    struct Budova {
        std::map<int, std::shared_ptr<cPasportPredpisy>> Predpisy; // unit templates by kind
        std::shared_ptr<jet::Recordset> Hodnoty;
    };
    void WriteBuilding(const std::shared_ptr<cDAODBServices>& DAODB);
    void WriteUnits(Tabulky& t, const std::shared_ptr<cDAODBServices>& DAODB, int PatroID, int PatroRadek, bool Byt,
                    int Pocet, int& Cislo, int& Poradi);
    bool VytvorDataJednotky(int PasportID, const std::shared_ptr<cDAODBServices>& DAODB, int TypPasportu,
                            const QString& Where);
    static void VytvorPolozky(const cPasportValues& Values, const QVariant& GroupID, int PasportID, jet::Recordset& rs);

    QString m_ID;
    QString m_Nazev;
    QString m_Ulice;
    QString m_CP;
    QString m_CO;
    QVariant m_Cislo;
    bool m_Update = false;
    std::shared_ptr<cPasport> m_Pasport;
    int m_PasportID = 0;
    int m_Poradi = 0;
    int m_DumLevelID = 0;
    Budova* m_Budova = nullptr; // while VytvorDatabazi writes
};
