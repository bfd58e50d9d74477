#pragma once
// The rent records of one unit over time, and the prescription of a month made from them
// with the unit's tenants, residents and (for a flat) base rent.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/rent/cNajemneItem.h"

#include "platform/core/currency/Currency.h"

#include <QList>
#include <memory>

class cFormaNajemneho;
class cNajemnePolozky;
class cPredpisyPolozkyItem;
class cNajemce;
class cNajemnici;
class cNajemZakladni;
class cPocetObyvatel;
class cPredpisyItem;

class cNajemne : public UnitCollection<cTimeBoundedCollection<cNajemneItem>> {
public:
    std::shared_ptr<cNajemZakladni> NajemZakladni() const { return m_NajemZakladni; }
    void setNajemZakladni(std::shared_ptr<cNajemZakladni> value) { m_NajemZakladni = std::move(value); }
    std::shared_ptr<cPocetObyvatel> PocetObyvatel() const { return m_PocetObyvatel; }
    void setPocetObyvatel(std::shared_ptr<cPocetObyvatel> value) { m_PocetObyvatel = std::move(value); }
    // The flat's rent regimes: the regulated base rent is offered only where they allow it.
    std::shared_ptr<cFormaNajemneho> FormaNajemneho() const { return m_FormaNajemneho; }
    void setFormaNajemneho(std::shared_ptr<cFormaNajemneho> value) { m_FormaNajemneho = std::move(value); }
    std::shared_ptr<cNajemce> Najemce() const { return m_Najemce; }
    void setNajemce(std::shared_ptr<cNajemce> value) { m_Najemce = std::move(value); }

    // A new record of the unit whose components use the collection's connection; not added.
    TypedPtr CreateItem() const { return Typed(CreateItemBase()); }
    // Reads the record under Key and its components again (abandoned edits); False for a key
    // not held or on failure.
    bool ReLoadData(const QString& Key);
    // Stores the record and its components (marked ones deleted) in one transaction. A new
    // record joins the collection and, once stored, may end the older open records; a new one
    // whose store failed leaves the collection again. False after a failure.
    bool UlozZaznam(const TypedPtr& Zaznam, bool Novy);
    // Deletes the record's components and its row in one transaction; False for a key not held
    // or after a failure, which leaves the record held.
    bool OdstranZaznam(const QString& Key);
    // " (1.1.2005 -> do odvolání)" or " (1.1.2005 - 31.12.2005)" of the latest record.
    QString CaptionForPasport() const;

    // The unsaved prescription of the period "YYYYMM" from the record valid on its last day;
    // null when none is valid then, or on failure. With Chyba a failure is not reported but
    // its description given back there.
    std::shared_ptr<cPredpisyItem> VytvorPredpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                                 cNajemnici* Najemnici, QString* Chyba = nullptr);
    // What the last VytvorPredpis left out and why: the whole prescription of a unit let in the
    // month, or the base rent its record asks for; empty when nothing.
    const QString& Vynechano() const { return m_Vynechano; }
    // What the last VytvorPredpis prescribed that the clerk should look at: a base-rent line of
    // 0, a base rent made with other discounts, surcharges or floor area than those of the
    // month; empty when nothing.
    const QString& Upozorneni() const { return m_Upozorneni; }

    // The lines a month's prescription makes of a rent: the base rent of the period "YYYYMM"
    // when the record asks for it (none without a base-rent record valid then), then each
    // component in use, per-person ones times the persons to tenths, flat equipment at the
    // flat's equipment rent of the period. The run and the rent dialog's total both use it.
    struct RadkyMesice {
        std::shared_ptr<cPredpisyPolozkyItem> Zakladni;
        QList<std::shared_ptr<cPredpisyPolozkyItem>> Slozky;
        vb::Currency Celkem() const;
    };
    static RadkyMesice Radky(bool Zakladni, const cNajemnePolozky& Slozky, cNajemZakladni* NajemZakladni, const QString& Obdobi,
                             float Osoby);
    // The persons the per-person lines of a month count: the residents on Datum (the month's
    // last day) for a per-person rent, else 1; 1 also without a residents' record then.
    static float OsobyMesice(bool Jednotkove, cPocetObyvatel& PocetObyvatel, const QDate& Datum);

protected:
    ItemPtr NewItem() const override;

private:
    std::shared_ptr<cPredpisyItem> Predpis(const QString& Obdobi, const QString& VariabilniSymbol,
                                           cNajemnici* Najemnici);
    float Osoby(const cNajemneItem& najemne, const QDate& datum) const;
    void PridejRadky(cPredpisyItem& predpis, const cNajemneItem& najemne, const QString& Obdobi, float osoby);
    static QString VS(const QString& VariabilniSymbol, int najemnik, cNajemnici* Najemnici);

    std::shared_ptr<cNajemZakladni> m_NajemZakladni;
    std::shared_ptr<cPocetObyvatel> m_PocetObyvatel;
    std::shared_ptr<cFormaNajemneho> m_FormaNajemneho;
    std::shared_ptr<cNajemce> m_Najemce;
    QString m_Vynechano;
    QString m_Upozorneni;
};
