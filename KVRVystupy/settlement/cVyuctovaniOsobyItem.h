#pragma once
// One per-tenant statement row (a row of VyuctovaniOsoby): the part of a settlement item's
// cost and advances that falls on one tenant for one run of months.
#include "KVRVystupy/settlement/cSettlementItem.h"

#include <memory>

class cVyuctovaniOsobyItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Vyuctovani = QStringLiteral("Vyuctovani");
        static inline const QString Polozka = QStringLiteral("Polozka");
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Najemce = QStringLiteral("Najemce");
        static inline const QString Naklady = QStringLiteral("Naklady");
        static inline const QString Predepsano = QStringLiteral("Predepsano");
        static inline const QString Mereno = QStringLiteral("Mereno");
        static inline const QString NaJednotku = QStringLiteral("NaJednotku");
        static inline const QString Merna_jednotka = QStringLiteral("Merna_jednotka");
        static inline const QString Mnozstvi_vody = QStringLiteral("Mnozstvi_vody");
        static inline const QString Podlahova_plocha = QStringLiteral("Podlahova_plocha");
        static inline const QString Zapocitatelna_plocha = QStringLiteral("Zapocitatelna_plocha");
        static inline const QString Prumerny_pocet_osob = QStringLiteral("Prumerny_pocet_osob");
        static inline const QString Zakladni_slozka = QStringLiteral("Zakladni_slozka");
        static inline const QString Spotrebni_slozka = QStringLiteral("Spotrebni_slozka");
        static inline const QString Naklady_teplo = QStringLiteral("Naklady_teplo");
        static inline const QString Naklady_voda = QStringLiteral("Naklady_voda");
        static inline const QString ProvedenOdecet = QStringLiteral("ProvedenOdecet");
    };
    cVyuctovaniOsobyItem() : cSettlementItem(Shape()) { }
    static const EntityShape& Shape();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentID(value); }
    int Polozka() const { return Long(Col::Polozka); }
    void setPolozka(int value) { SetValue(Col::Polozka, value); }
    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int Poradi() const { return Long(Col::Poradi); }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    int Najemce() const { return Long(Col::Najemce); }
    void setNajemce(int value) { SetValue(Col::Najemce, value); }
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { SetValue(Col::ObdobiOd, value); }
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value) { SetValue(Col::ObdobiDo, value); }
    vb::Currency Naklady() const { return Amount(Col::Naklady); }
    void setNaklady(vb::Currency value) { SetAmount(Col::Naklady, value); }
    vb::Currency Predepsano() const { return Amount(Col::Predepsano); }
    void setPredepsano(vb::Currency value) { SetAmount(Col::Predepsano, value); }
    vb::Currency NaJednotku() const { return Amount(Col::NaJednotku); }
    void setNaJednotku(vb::Currency value) { SetAmount(Col::NaJednotku, value); }
    float Mereno() const { return Single(Col::Mereno); }
    void setMereno(float value) { SetSingle(Col::Mereno, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    void setMerna_jednotka(const QString& value) { SetValue(Col::Merna_jednotka, value); }
    float Mnozstvi_vody() const { return Single(Col::Mnozstvi_vody); }
    void setMnozstvi_vody(float value) { SetSingle(Col::Mnozstvi_vody, value); }
    float Podlahova_plocha() const { return Single(Col::Podlahova_plocha); }
    void setPodlahova_plocha(float value) { SetSingle(Col::Podlahova_plocha, value); }
    float Zapocitatelna_plocha() const { return Single(Col::Zapocitatelna_plocha); }
    void setZapocitatelna_plocha(float value) { SetSingle(Col::Zapocitatelna_plocha, value); }
    float Prumerny_pocet_osob() const { return Single(Col::Prumerny_pocet_osob); }
    void setPrumerny_pocet_osob(float value) { SetSingle(Col::Prumerny_pocet_osob, value); }
    vb::Currency Zakladni_slozka() const { return Amount(Col::Zakladni_slozka); }
    void setZakladni_slozka(vb::Currency value) { SetAmount(Col::Zakladni_slozka, value); }
    vb::Currency Spotrebni_slozka() const { return Amount(Col::Spotrebni_slozka); }
    void setSpotrebni_slozka(vb::Currency value) { SetAmount(Col::Spotrebni_slozka, value); }
    vb::Currency Naklady_teplo() const { return Amount(Col::Naklady_teplo); }
    void setNaklady_teplo(vb::Currency value) { SetAmount(Col::Naklady_teplo, value); }
    vb::Currency Naklady_voda() const { return Amount(Col::Naklady_voda); }
    void setNaklady_voda(vb::Currency value) { SetAmount(Col::Naklady_voda, value); }
    bool ProvedenOdecet() const { return Bool(Col::ProvedenOdecet); }
    void setProvedenOdecet(bool value) { SetValue(Col::ProvedenOdecet, value); }
    // The months the split added into the row; never stored.
    qint16 PocetMesicu() const { return m_PocetMesicu; }
    void setPocetMesicu(qint16 value) { m_PocetMesicu = value; }

    // The INSERT text whatever NewRecord is; NewRecord stays.
    QString CreateInsertSQL() override;
    // A new row of the same settlement, unit and order, everything else as new.
    std::shared_ptr<cVyuctovaniOsobyItem> Clone() const;

private:
    qint16 m_PocetMesicu = 0;
};
