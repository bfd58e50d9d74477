#pragma once
// The detail record of one flat (a row of PasportyByty), reached from the flat's passport
// node: its columns, the flat's unit collections made on first use and wired to each other,
// their changes told as the record's own events, and the flat's prescription of a month.
#include "KVRZaklad/passports/PasportUnitRecord.h"

#include <QStringList>

class cFormaNajemneho;
class cKategorie;
class cNajemneSlevy;
class cNajemZakladni;
class cVybaveniBytu;

class cPasportBytu : public PasportUnitRecord {
public:
    cPasportBytu();
    ~cPasportBytu() override;

    int FormaBytu() const { return m_FormaBytu; }
    void setFormaBytu(int value) { m_FormaBytu = value; }
    QString VelikostBytu() const { return m_VelikostBytu; }
    void setVelikostBytu(const QString& value) { m_VelikostBytu = value; }
    QString CisloBytu() const { return m_CisloBytu; }
    void setCisloBytu(const QString& value) { m_CisloBytu = value; }
    int TypBytu() const { return m_TypBytu; }
    void setTypBytu(int value) { m_TypBytu = value; }

    // The distinct flat sizes of the data file in their order; "" for a Null size.
    QStringList VelikostiBytu();

    // The flat's own collections, made on first use as the shared ones are.
    std::shared_ptr<cFormaNajemneho> FormaNajemneho();
    std::shared_ptr<cKategorie> Kategorie();
    std::shared_ptr<cNajemneSlevy> NajemneSlevy();
    std::shared_ptr<cNajemZakladni> NajemZakladni();
    std::shared_ptr<cVybaveniBytu> VybaveniBytu();

    EntityEvent<> FormaNajemnehoChanged;
    EntityEvent<> KategorieChanged;
    EntityEvent<> NajemneSlevyChanged;
    EntityEvent<> NajemZakladniChanged;
    EntityEvent<> VybaveniBytuChanged;

private:
    void ReadOwnColumns(cADODBRecordset& rs) override;
    void AppendOwnColumns(QVariantList& columns, QVariantList& values) const override;
    // A flat's rent builds on its base rent.
    void WireNajemne(cNajemne& najemne) override;

    int m_FormaBytu = 0;
    QString m_VelikostBytu;
    QString m_CisloBytu;
    int m_TypBytu = 0;

    std::shared_ptr<cFormaNajemneho> oFormaNajemneho;
    std::shared_ptr<cKategorie> oKategorie;
    std::shared_ptr<cNajemneSlevy> oNajemneSlevy;
    std::shared_ptr<cNajemZakladni> oNajemZakladni;
    std::shared_ptr<cVybaveniBytu> oVybaveniBytu;
};
