#pragma once
// One item of a settlement (a row of VyuctovaniPolozky): what the settled service comes to for
// one flat or space, with the item's months and the meter readings it used.
#include "KVRVystupy/settlement/cSettlementUnitItem.h"
#include "KVRVystupy/settlement/enmVyuctovani.h"

#include <memory>
#include <optional>

class cVyuctovaniItem;
class cVyuctovaniMeridla;
class cVyuctovaniOsoby;
class cVyuctovaniOsobyItem;
class cVyuctovaniPolozkyObdobi;
class cVyuctovaniPomery;

class cVyuctovaniPolozkyItem : public cSettlementUnitItem {
public:
    struct Col : UnitCol {
        static inline const QString Vyuctovani = QStringLiteral("Vyuctovani");
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Predepsano = QStringLiteral("Predepsano");
        static inline const QString Naklady = QStringLiteral("Naklady");
        static inline const QString Zaplaceno = QStringLiteral("Zaplaceno");
        static inline const QString Mereno = QStringLiteral("Mereno");
        static inline const QString NaJednotku = QStringLiteral("NaJednotku");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString VynechatVypocet = QStringLiteral("VynechatVypocet");
        static inline const QString Merna_jednotka = QStringLiteral("Merna_jednotka");
        static inline const QString Zmena_najemce = QStringLiteral("Zmena_najemce");
    };
    cVyuctovaniPolozkyItem();
    ~cVyuctovaniPolozkyItem() override;
    static const EntityShape& Shape();

    // Fixed at the first request: "ID" and the ID when stored, else "G" and the RowGUID.
    QString Key() const;
    QString HeldKey() const override { return Key(); }

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentID(value); }
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    QString PasportCaption() const { return m_PasportCaption; }
    void setPasportCaption(const QString& value) { m_PasportCaption = value; }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    vb::Currency Predepsano() const { return Amount(Col::Predepsano); }
    void setPredepsano(vb::Currency value) { SetAmount(Col::Predepsano, value); }
    vb::Currency Naklady() const { return Amount(Col::Naklady); }
    void setNaklady(vb::Currency value) { SetAmount(Col::Naklady, value); }
    // Positive when the advances exceed the cost.
    vb::Currency RozdilPredepsanoNaklady() const { return Predepsano() - Naklady(); }
    vb::Currency Zaplaceno() const { return Amount(Col::Zaplaceno); }
    void setZaplaceno(vb::Currency value) { SetAmount(Col::Zaplaceno, value); }
    // As stored: a number, Null or (never set) Empty.
    QVariant Mereno() const { return Value(Col::Mereno); }
    void setMereno(const QVariant& value) { SetValue(Col::Mereno, value); }
    vb::Currency NaJednotku() const { return Amount(Col::NaJednotku); }
    // Every month held takes the same price.
    void setNaJednotku(vb::Currency value);
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    bool VynechatVypocet() const { return Bool(Col::VynechatVypocet); }
    void setVynechatVypocet(bool value) { SetValue(Col::VynechatVypocet, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    // The months take the unit too.
    void setMerna_jednotka(const QString& value);
    bool Zmena_najemce() const { return Bool(Col::Zmena_najemce); }
    void setZmena_najemce(bool value) { SetValue(Col::Zmena_najemce, value); }

    // True when some month's tenant differs from the month before.
    void CheckZmenaNajemce();

    // A per-tenant row of the item: with ZakladniUdaje only the unit's identity and areas,
    // else the whole item as one row (first month's tenant, first to last month).
    std::shared_ptr<cVyuctovaniOsobyItem> VytvorOsobu(bool ZakladniUdaje) const;
    // The splits among the tenancy runs (consecutive months of one tenant), one new unsaved
    // row per run in month order, by the settlement method; each amount rounded by itself to
    // PocetMist places. An item without months raises.
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsoby_Neurceno() const;
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsoby_Osoby() const;
    // Pravidla: the rules the settlement was stored by (see cVyuctovaniItem::PravidlaRozdeleni),
    // so that its rows come out as they were.
    // Meters and hot water: the rows by months and by persons take their shares first and the
    // rows by readings share what is left by their water, so a unit's rows never add up to more
    // than its cost. A run without a tenant, persons or a reading beside read runs (the flat
    // stood empty) takes nothing of what was measured.
    // Cena, the price of a unit measured: by the present rules the runs share the measured
    // quantity times it unrounded, so a run read alone costs its water times the price rounded
    // once, when that makes the item's cost (NakladyVodyBehu).
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsoby_Meridla(int PocetMist,
                                                          enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty,
                                                          std::optional<vb::Currency> Cena = std::nullopt) const;
    // The item's water cost at the price as the sum of its runs' shares, each rounded once.
    vb::Currency NakladyVodyBehu(int PocetMist, vb::Currency Cena,
                                 enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty) const;
    // Months and coefficients paired by position: a count that differs raises. Every month
    // weighs its coefficient, one without an advance too: its share stays on its own run.
    // Cena, the price of a m²: by the present rules the runs share the area times it unrounded.
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsoby_Plocha(const cVyuctovaniPomery& Pomery, int PocetMist,
                                                         enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty,
                                                         std::optional<vb::Currency> Cena = std::nullopt) const;
    vb::Currency NakladyPlochyBehu(const cVyuctovaniPomery& Pomery, int PocetMist, vb::Currency Cena) const;
    // The price of the item's m²: its own, else the settlement's cost by the items' area to four
    // places (as the statements print it); none without an area.
    std::optional<vb::Currency> CenaPlochy(const cVyuctovaniItem& Vyuctovani) const;
    // The charged months' costs per run; by the older rules the item's cost by months when the
    // months do not add up to it.
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsoby_FixniRovnomerne(
        int PocetMist, enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty) const;
    // Hot water's parts: prices per m² of chargeable area, per m³ of hot water and per m³ of the
    // water itself; or the parts' amounts.
    struct SlozkyTeplaVoda {
        vb::Currency Zakladni = {};
        vb::Currency Spotrebni = {};
        vb::Currency Voda = {};
    };
    // Ceny: the prices of the measured parts; used as Cena by the meters.
    std::unique_ptr<cVyuctovaniOsoby> RozdelOsobyTeplaVoda(int PocetMist,
                                                           enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty,
                                                           std::optional<SlozkyTeplaVoda> Ceny = std::nullopt) const;
    // The item's parts at the prices as the sums of its runs' shares, each rounded once.
    SlozkyTeplaVoda NakladyTeplaVodaBehu(int PocetMist, const SlozkyTeplaVoda& Ceny,
                                         enmPravidlaRozdeleni Pravidla = kvrPravidlaRozdeleni_Odecty) const;
    // The settlement's prices of the parts; none when no hot water was measured.
    static std::optional<SlozkyTeplaVoda> CenyTeplaVody(const cVyuctovaniItem& Vyuctovani);
    // The months keep the costs they have.
    void RozdelNakladyObdobi() { }

    cVyuctovaniPolozkyObdobi& Obdobi() const { return *m_Obdobi; }
    cVyuctovaniMeridla& Meridla() const { return *m_Meridla; }

protected:
    // The item's first ID goes to its months and readings.
    void IDAssigned(int previousID) override;

private:
    mutable QString m_Key;
    QString m_PasportCaption;
    std::unique_ptr<cVyuctovaniPolozkyObdobi> m_Obdobi;
    std::unique_ptr<cVyuctovaniMeridla> m_Meridla;
};
