#pragma once
// The header of one settlement (a row of Vyuctovani): the service of one building settled over
// a range of periods by one method, its totals and the hot-water inputs. It owns the settlement's
// items, month coefficients and per-tenant rows, and its engine once asked for. It is loaded from
// the current row of its caller's recordset and saved into a recordset over the whole table.
#include "KVRVystupy/settlement/cSettlementItem.h"
#include "KVRVystupy/settlement/enmVyuctovani.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <functional>
#include <memory>
#include <optional>

class cConnection;
class cVyuctovaniOsoby;
class cVyuctovaniPolozkyItem;
class cVyuctovaniPolozky;
class cVyuctovaniPomery;
class cVyuctovaniService;

class cVyuctovaniItem : public cSettlementItem {
public:
    struct Col {
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString DruhSluzby = QStringLiteral("DruhSluzby");
        static inline const QString Oznaceni = QStringLiteral("Oznaceni");
        static inline const QString Metoda = QStringLiteral("Metoda");
        static inline const QString Naklady = QStringLiteral("Naklady");
        static inline const QString NaJednotku = QStringLiteral("NaJednotku");
        static inline const QString Mereno = QStringLiteral("Mereno");
        static inline const QString TypMeridla = QStringLiteral("TypMeridla");
        static inline const QString ObdobiOd = QStringLiteral("ObdobiOd");
        static inline const QString ObdobiDo = QStringLiteral("ObdobiDo");
        static inline const QString DatumZpracovani = QStringLiteral("DatumZpracovani");
        static inline const QString Zpracoval = QStringLiteral("Zpracoval");
        static inline const QString Lock = QStringLiteral("Lock");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
        static inline const QString OsobyVytah = QStringLiteral("OsobyVytah");
        static inline const QString Zaverka = QStringLiteral("Zaverka");
        static inline const QString Merna_jednotka = QStringLiteral("Merna_jednotka");
        static inline const QString Typ_plochy = QStringLiteral("Typ_plochy");
        static inline const QString Mnozstvi_teplo = QStringLiteral("Mnozstvi_teplo");
        static inline const QString Mnozstvi_vody = QStringLiteral("Mnozstvi_vody");
        static inline const QString Zakladni_cena_teplo = QStringLiteral("Zakladni_cena_teplo");
        static inline const QString Zakladni_cena_voda = QStringLiteral("Zakladni_cena_voda");
        static inline const QString Naklady_teplo = QStringLiteral("Naklady_teplo");
        static inline const QString Naklady_voda = QStringLiteral("Naklady_voda");
        static inline const QString Podlahova_plocha = QStringLiteral("Podlahova_plocha");
        static inline const QString Zapocitatelna_plocha = QStringLiteral("Zapocitatelna_plocha");
        static inline const QString Zakladni_slozka_teplo = QStringLiteral("Zakladni_slozka_teplo");
        static inline const QString Spotrebni_slozka_teplo = QStringLiteral("Spotrebni_slozka_teplo");
        static inline const QString Prumerny_pocet_osob = QStringLiteral("Prumerny_pocet_osob");
        static inline const QString Pomerove_namery = QStringLiteral("Pomerove_namery");
        static inline const QString Zakladni_slozka = QStringLiteral("Zakladni_slozka");
        static inline const QString Zakladni_slozka_m2 = QStringLiteral("Zakladni_slozka_m2");
        static inline const QString Spotrebni_slozka = QStringLiteral("Spotrebni_slozka");
        static inline const QString Spotrebni_slozka_m3 = QStringLiteral("Spotrebni_slozka_m3");
        static inline const QString Merne_naklady_voda = QStringLiteral("Merne_naklady_voda");
    };
    cVyuctovaniItem();
    ~cVyuctovaniItem() override;
    static const EntityShape& Shape();

    // Releases the children and the engine; the holder calls it before dropping the header.
    void CloseMe();
    // The child collections; null after CloseMe.
    cVyuctovaniPolozky* Polozky() const { return m_Polozky.get(); }
    cVyuctovaniPomery* Pomery() const { return m_Pomery.get(); }
    cVyuctovaniOsoby* Osoby() const { return m_Osoby.get(); }
    // The engine, made on the first request.
    cVyuctovaniService& Service();
    bool HasService() const { return m_Service != nullptr; }
    // Passed to the engine and the three collections; the header keeps none.
    void setConnection(const std::shared_ptr<cConnection>& value);
    bool AllowChangeEvent() const { return m_AllowChangeEvent; }
    void setAllowChangeEvent(bool value) { m_AllowChangeEvent = value; }
    // Fixed at the first request: "ID" and the ID when stored, else "G" and the RowGUID.
    QString Key() const;
    QString HeldKey() const override { return Key(); }

    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { Set(Col::Pasport, value); }
    int DruhSluzby() const { return Long(Col::DruhSluzby); }
    void setDruhSluzby(int value) { Set(Col::DruhSluzby, value); }
    QString Oznaceni() const { return Text(Col::Oznaceni); }
    void setOznaceni(const QString& value) { Set(Col::Oznaceni, value); }
    int Metoda() const { return Long(Col::Metoda); }
    void setMetoda(int value) { Set(Col::Metoda, value); }
    QString MetodaCaption() const;
    vb::Currency Naklady() const { return Amount(Col::Naklady); }
    void setNaklady(vb::Currency value) { Set(Col::Naklady, QVariant::fromValue(value)); }
    vb::Currency NaJednotku() const { return Amount(Col::NaJednotku); }
    void setNaJednotku(vb::Currency value) { Set(Col::NaJednotku, QVariant::fromValue(value)); }
    // The price of the measure's unit (a m² by the floor area, a person and month by persons):
    // the cost by the items' measure to four places, as the statements print it; none without
    // items or a measure.
    std::optional<vb::Currency> CenaMerneJednotky() const;
    // A number, or no value (Empty when never set, Null when stored empty).
    QVariant Mereno() const { return Value(Col::Mereno); }
    void setMereno(const QVariant& value) { Set(Col::Mereno, value); }
    int TypMeridla() const { return Long(Col::TypMeridla); }
    void setTypMeridla(int value) { Set(Col::TypMeridla, value); }
    QString TypMeridlaCaption() const;
    QString ObdobiOd() const { return Text(Col::ObdobiOd); }
    void setObdobiOd(const QString& value) { Set(Col::ObdobiOd, value); }
    QString ObdobiDo() const { return Text(Col::ObdobiDo); }
    void setObdobiDo(const QString& value) { Set(Col::ObdobiDo, value); }
    QVariant DatumZpracovani() const { return Value(Col::DatumZpracovani); }
    void setDatumZpracovani(const QVariant& value) { Set(Col::DatumZpracovani, value); }
    QString Zpracoval() const { return Text(Col::Zpracoval); }
    void setZpracoval(const QString& value) { Set(Col::Zpracoval, value); }
    bool LockMe() const { return Bool(Col::Lock); }
    void setLockMe(bool value) { Set(Col::Lock, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { Set(Col::Poznamka, value); }
    bool OsobyVytah() const { return Bool(Col::OsobyVytah); }
    void setOsobyVytah(bool value) { Set(Col::OsobyVytah, value); }
    int Zaverka() const { return Long(Col::Zaverka); }
    // Never announced.
    void setZaverka(int value) { SetValue(Col::Zaverka, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    // Every item held takes the unit too.
    void setMerna_jednotka(const QString& value);
    int Typ_plochy() const { return Long(Col::Typ_plochy); }
    void setTyp_plochy(int value) { Set(Col::Typ_plochy, QVariant::fromValue(qint16(value))); }
    float Mnozstvi_teplo() const { return Single(Col::Mnozstvi_teplo); }
    void setMnozstvi_teplo(float value) { Set(Col::Mnozstvi_teplo, value); }
    float Mnozstvi_vody() const { return Single(Col::Mnozstvi_vody); }
    void setMnozstvi_vody(float value) { Set(Col::Mnozstvi_vody, value); }
    vb::Currency Zakladni_cena_teplo() const { return Amount(Col::Zakladni_cena_teplo); }
    void setZakladni_cena_teplo(vb::Currency value) { Set(Col::Zakladni_cena_teplo, QVariant::fromValue(value)); }
    vb::Currency Zakladni_cena_voda() const { return Amount(Col::Zakladni_cena_voda); }
    void setZakladni_cena_voda(vb::Currency value) { Set(Col::Zakladni_cena_voda, QVariant::fromValue(value)); }
    vb::Currency Naklady_teplo() const { return Amount(Col::Naklady_teplo); }
    void setNaklady_teplo(vb::Currency value) { Set(Col::Naklady_teplo, QVariant::fromValue(value)); }
    vb::Currency Naklady_voda() const { return Amount(Col::Naklady_voda); }
    void setNaklady_voda(vb::Currency value) { Set(Col::Naklady_voda, QVariant::fromValue(value)); }
    float Podlahova_plocha() const { return Single(Col::Podlahova_plocha); }
    void setPodlahova_plocha(float value) { Set(Col::Podlahova_plocha, value); }
    float Zapocitatelna_plocha() const { return Single(Col::Zapocitatelna_plocha); }
    void setZapocitatelna_plocha(float value) { Set(Col::Zapocitatelna_plocha, value); }
    float Zakladni_slozka_teplo() const { return Single(Col::Zakladni_slozka_teplo); }
    void setZakladni_slozka_teplo(float value) { Set(Col::Zakladni_slozka_teplo, value); }
    float Spotrebni_slozka_teplo() const { return Single(Col::Spotrebni_slozka_teplo); }
    void setSpotrebni_slozka_teplo(float value) { Set(Col::Spotrebni_slozka_teplo, value); }
    float Prumerny_pocet_osob() const { return Single(Col::Prumerny_pocet_osob); }
    void setPrumerny_pocet_osob(float value) { Set(Col::Prumerny_pocet_osob, value); }
    float Pomerove_namery() const { return Single(Col::Pomerove_namery); }
    void setPomerove_namery(float value) { Set(Col::Pomerove_namery, value); }
    vb::Currency Zakladni_slozka() const { return Amount(Col::Zakladni_slozka); }
    void setZakladni_slozka(vb::Currency value) { Set(Col::Zakladni_slozka, QVariant::fromValue(value)); }
    vb::Currency Zakladni_slozka_m2() const { return Amount(Col::Zakladni_slozka_m2); }
    void setZakladni_slozka_m2(vb::Currency value) { Set(Col::Zakladni_slozka_m2, QVariant::fromValue(value)); }
    vb::Currency Spotrebni_slozka() const { return Amount(Col::Spotrebni_slozka); }
    void setSpotrebni_slozka(vb::Currency value) { Set(Col::Spotrebni_slozka, QVariant::fromValue(value)); }
    vb::Currency Spotrebni_slozka_m3() const { return Amount(Col::Spotrebni_slozka_m3); }
    void setSpotrebni_slozka_m3(vb::Currency value) { Set(Col::Spotrebni_slozka_m3, QVariant::fromValue(value)); }
    vb::Currency Merne_naklady_voda() const { return Amount(Col::Merne_naklady_voda); }
    void setMerne_naklady_voda(vb::Currency value) { Set(Col::Merne_naklady_voda, QVariant::fromValue(value)); }

    // Fills the header from the current row; announces every property read.
    bool LoadData(cADODBRecordset& Recordset);
    // Writes the header into a recordset over the whole table (a stored one by its ID, without
    // RowGUID, Pasport, DruhSluzby and Metoda); then, unless NoDeleteOsoby, deletes the
    // settlement's per-tenant rows. A header whose row is gone writes and deletes nothing.
    bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate, bool NoDeleteOsoby);
    bool SaveData(cADODBRecordset& Recordset, bool BatchUpdate = false) override
    {
        return SaveData(Recordset, BatchUpdate, false);
    }

    // Rebuild the per-tenant rows by the method (heating and unknown methods: nothing, the
    // stored rows stay). Each rebuild is one transaction (nested in the caller's): delete,
    // gather, store (MaxSpeed: quick insert, reloaded with AutoReload; else the batch save) and,
    // for the meters and hot water, link the readings to the rows by their stored IDs. A
    // failure is reported, leaves the stored rows and links as they were and gives false.
    bool CreateOsobyItems(bool MaxSpeed, bool AutoReload);
    bool CreateOsoby_Neurceno(bool MaxSpeed, bool AutoReload);
    bool CreateOsoby_Osoby(bool MaxSpeed, bool AutoReload);
    bool CreateOsoby_Meridla(bool MaxSpeed, bool AutoReload);
    bool CreateOsoby_Plocha(bool MaxSpeed, bool AutoReload);
    bool CreateOsoby_FixniRovnomerne(bool MaxSpeed, bool AutoReload, qint16& PocetMist);
    bool CreateOsobyTUV(bool MaxSpeed, bool AutoReload);
    // The split rules the settlement was stored by (the present ones while it is new): its rows
    // are made again as they were made then.
    enmPravidlaRozdeleni PravidlaRozdeleni();

    EntityEvent<> DataSaved;
    EntityEvent<const QString&> PropertyChanged;

protected:
    void IDAssigned(int previousID) override;
    void RowLoaded() override;

private:
    using Rozdeleni = std::function<std::unique_ptr<cVyuctovaniOsoby>(const cVyuctovaniPolozkyItem&)>;
    // The frame of the six rebuilds: `pred` runs before the items are walked, `rozdel` splits
    // an item whose tenant changed.
    bool VytvorOsoby(const QString& name, bool MaxSpeed, bool AutoReload, const Rozdeleni& rozdel,
                     bool PropojitMeridla, const std::function<void()>& pred = nullptr);
    void UlozOsoby(bool MaxSpeed, bool AutoReload, bool PropojitMeridla);
    // Every reading of the items to the row of its unit whose months hold it (undated: the
    // unit's last row), written inside the rebuild's transaction.
    void PropojMeridla();
    int Zaokrouhleni();
    // Stores the value and announces it while AllowChangeEvent is on.
    void Set(const QString& column, const QVariant& value);
    void Announce(const QString& column);

    mutable QString m_Key;
    bool m_AllowChangeEvent = false;
    std::unique_ptr<cVyuctovaniPolozky> m_Polozky;
    std::unique_ptr<cVyuctovaniPomery> m_Pomery;
    std::unique_ptr<cVyuctovaniOsoby> m_Osoby;
    std::unique_ptr<cVyuctovaniService> m_Service;
    std::optional<enmPravidlaRozdeleni> m_PravidlaRozdeleni;
};
