#pragma once
// One device that has to be inspected at intervals (a row of Revize): its type, place, the
// inspection firm and person, the last and next inspection, the reminder and its records.
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <memory>

class cRevizePolozky;

class cRevizeItem : public cEntityItem {
public:
    struct Col {
        static inline const QString Pasport = QStringLiteral("Pasport");
        static inline const QString TypZarizeni = QStringLiteral("TypZarizeni");
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString DatumPosledni = QStringLiteral("DatumPosledni");
        static inline const QString DatumPristi = QStringLiteral("DatumPristi");
        static inline const QString DatumAlert = QStringLiteral("DatumAlert");
        static inline const QString Lhuta = QStringLiteral("Lhuta");
        static inline const QString Alert = QStringLiteral("Alert");
        static inline const QString Adresa = QStringLiteral("Adresa");
        static inline const QString Umisteni = QStringLiteral("Umisteni");
        static inline const QString Osoba = QStringLiteral("Osoba");
        static inline const QString SkupinaReport = QStringLiteral("SkupinaReport");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cRevizeItem();
    ~cRevizeItem() override;
    static const EntityShape& Shape();

    // Never null; the device does not load it.
    cRevizePolozky& Polozky() const { return *m_Polozky; }

    int Pasport() const { return Long(Col::Pasport); }
    void setPasport(int value) { SetValue(Col::Pasport, value); }
    int TypZarizeni() const { return Long(Col::TypZarizeni); }
    void setTypZarizeni(int value) { SetValue(Col::TypZarizeni, value); }
    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    // A date or Null.
    QVariant DatumPosledni() const { return Value(Col::DatumPosledni); }
    void setDatumPosledni(const QVariant& value) { SetValue(Col::DatumPosledni, value); }
    QVariant DatumPristi() const { return Value(Col::DatumPristi); }
    void setDatumPristi(const QVariant& value) { SetValue(Col::DatumPristi, value); }
    QVariant DatumAlert() const { return Value(Col::DatumAlert); }
    void setDatumAlert(const QVariant& value) { SetValue(Col::DatumAlert, value); }
    // Months; 0 none.
    int Lhuta() const { return Long(Col::Lhuta); }
    void setLhuta(int value) { SetValue(Col::Lhuta, value); }
    bool Alert() const { return Bool(Col::Alert); }
    void setAlert(bool value) { SetValue(Col::Alert, value); }
    // The inspection firm in the address book; 0 none.
    int Adresa() const { return Long(Col::Adresa); }
    void setAdresa(int value) { SetValue(Col::Adresa, value); }
    QString Umisteni() const { return Text(Col::Umisteni); }
    void setUmisteni(const QString& value) { SetValue(Col::Umisteni, value); }
    QString Osoba() const { return Text(Col::Osoba); }
    void setOsoba(const QString& value) { SetValue(Col::Osoba, value); }
    // After a load by cRevize: the due group (1 due soon, 2 overdue or undated, 3 reminder).
    qint16 SkupinaReport() const { return qint16(Long(Col::SkupinaReport)); }
    void setSkupinaReport(qint16 value) { SetValue(Col::SkupinaReport, value); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }
    // Names joined by the overview query; never stored.
    QString NazevTypu() const { return m_NazevTypu; }
    void setNazevTypu(const QString& value) { m_NazevTypu = value; }
    QString NazevAdresa() const { return m_NazevAdresa; }
    void setNazevAdresa(const QString& value) { m_NazevAdresa = value; }

    // A non-empty NewGUID replaces the RowGUID (and so the Key).
    void NewID(int lNewID, const QString& NewGUID);

protected:
    // Every ID the device gets goes to its records (which keep the first).
    void IDAssigned(int previousID) override;

private:
    std::unique_ptr<cRevizePolozky> m_Polozky;
    QString m_NazevTypu;
    QString m_NazevAdresa;
};
