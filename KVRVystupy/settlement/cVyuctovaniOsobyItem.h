/*
 * Holds one tenant's share of a settlement item as typed accessors over column values kept by the
 * base class. Apart from the parent, each stored property goes through a column name from Col, so
 * the name there, the entry in Shape() and the table column have to agree. The settlement is the
 * row's parent, and the month count is the one value held in a field of its own, outside the
 * columns.
 */
#pragma once
// One per-tenant statement row (a row of VyuctovaniOsoby): the part of a settlement item's
// cost and advances that falls on one tenant for one run of months.
#include "KVRVystupy/settlement/cSettlementUnitItem.h"

#include <memory>

class cVyuctovaniOsobyItem : public cSettlementUnitItem {
public:
    // Inherits the unit column names from UnitCol, so names such as Col::Mnozstvi_vody resolve
    // through this struct too.
    struct Col : UnitCol {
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
        static inline const QString ProvedenOdecet = QStringLiteral("ProvedenOdecet");
    };
    // Shape() is static, so it can be called here before the base object exists.
    cVyuctovaniOsobyItem() : cSettlementUnitItem(Shape()) { }
    static const EntityShape& Shape();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentID(value); }
    // An ordinary column here, while for the meter readings Polozka is the parent. Setting the
    // parent of a row therefore does not set its item, and Clone() leaves it unset.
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
    // A plain float, unlike the settlement item's Mereno, which is a QVariant and can tell Null
    // and Empty from 0.
    float Mereno() const { return Single(Col::Mereno); }
    void setMereno(float value) { SetSingle(Col::Mereno, value); }
    QString Merna_jednotka() const { return Text(Col::Merna_jednotka); }
    void setMerna_jednotka(const QString& value) { SetValue(Col::Merna_jednotka, value); }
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
    // Starts at 0 in each newly built row, loaded and cloned ones included, because no column
    // carries it.
    qint16 m_PocetMesicu = 0;
};
