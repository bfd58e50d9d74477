#pragma once
// One row of a closing of settlements (a row of VyuctovaniZaverkaPolozky): for one unit and
// tenant the settled costs and advances beside the prescriptions and payments, the balance, and
// the prescription made from it.
#include "KVRVystupy/settlement/cSettlementItem.h"

#include <memory>

class cPredpisyItem;

class cVyuctovaniZaverkaPolozkyItm : public cSettlementItem {
public:
    struct Col {
        static inline const QString Zaverka = QStringLiteral("Zaverka");
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Najemce = QStringLiteral("Najemce");
        static inline const QString Predpisy = QStringLiteral("Predpisy");
        static inline const QString Zalohy = QStringLiteral("Zalohy");
        static inline const QString Naklady = QStringLiteral("Naklady");
        static inline const QString Platby = QStringLiteral("Platby");
        static inline const QString Pohledavky = QStringLiteral("Pohledavky");
        static inline const QString Vysledek = QStringLiteral("Vysledek");
        static inline const QString Predpis = QStringLiteral("Predpis");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cVyuctovaniZaverkaPolozkyItm() : cSettlementItem(Shape()) { }
    static const EntityShape& Shape();

    int Zaverka() const { return ParentID(); }
    void setZaverka(int value) { setParentID(value); }
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    qint16 Poradi() const { return qint16(Long(Col::Poradi)); }
    void setPoradi(qint16 value) { SetValue(Col::Poradi, QVariant::fromValue(value)); }
    int Najemce() const { return Long(Col::Najemce); }
    void setNajemce(int value) { SetValue(Col::Najemce, value); }
    vb::Currency Predpisy() const { return Amount(Col::Predpisy); }
    void setPredpisy(vb::Currency value) { SetAmount(Col::Predpisy, value); }
    vb::Currency Zalohy() const { return Amount(Col::Zalohy); }
    void setZalohy(vb::Currency value) { SetAmount(Col::Zalohy, value); }
    vb::Currency Naklady() const { return Amount(Col::Naklady); }
    void setNaklady(vb::Currency value) { SetAmount(Col::Naklady, value); }
    vb::Currency Platby() const { return Amount(Col::Platby); }
    void setPlatby(vb::Currency value) { SetAmount(Col::Platby, value); }
    vb::Currency Pohledavky() const { return Amount(Col::Pohledavky); }
    void setPohledavky(vb::Currency value) { SetAmount(Col::Pohledavky, value); }
    // The account's balance after the settlement: Platby - Pohledavky + Zalohy - Naklady, the
    // debts and credits of earlier periods with it; positive in the tenant's favour.
    vb::Currency Vysledek() const { return Amount(Col::Vysledek); }
    void setVysledek(vb::Currency value) { SetAmount(Col::Vysledek, value); }
    // The settlement's own result, as the tenant's letter and the result prescription give it:
    // the costs less the advances, positive what the tenant pays.
    vb::Currency VysledekVyuctovani() const { return Naklady() - Zalohy(); }
    int Predpis() const { return Long(Col::Predpis); }
    void setPredpis(int value) { SetValue(Col::Predpis, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // A row without a tenant is a spell the unit stood empty: the owner's share, which gets no
    // result prescription.
    bool Neobsazeno() const { return Najemce() == 0; }
    // What such a row shows as the tenant.
    static inline const QString kNeobsazeno = QStringLiteral("neobsazeno – podíl vlastníka");
    // For display, never stored: the tenant's name and the unit's caption.
    QString Nazev() const { return m_Nazev; }
    void setNazev(const QString& value) { m_Nazev = value; }
    QString Objekt() const { return m_Objekt; }
    void setObjekt(const QString& value) { m_Objekt = value; }
    // For display, never stored: what was paid on the prescriptions of the closing's range
    // (Platby counts every period up to its end).
    vb::Currency PlatbyObdobi() const { return m_PlatbyObdobi; }
    void setPlatbyObdobi(vb::Currency value) { m_PlatbyObdobi = value; }

    // Reads Nazev and Objekt of the joined query's current row.
    void LoadAdditionals(cADODBRecordset& Recordset);
    // A new, unsaved prescription of type 3 settling the row: the settled costs less the
    // advances, whatever the account's balance; null after a failure (reported).
    std::shared_ptr<cPredpisyItem> VytvorPredpis() const;

private:
    QString m_Nazev;
    QString m_Objekt;
    vb::Currency m_PlatbyObdobi;
};
