#pragma once
// One link between a prescription and a payment (a row of PredpisyPlatby): the part of the
// payment that settles the prescription.
#include "KVRZaklad/core/entity/cEntityItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <QStringList>
#include <QVariantList>
#include <optional>

class cPredpisyPlatbyItem : public cEntityItem {
public:
    struct Col {   // column names, shared by the shape and the accessors
        static inline const QString Predpis = QStringLiteral("Predpis");
        static inline const QString Platba = QStringLiteral("Platba");
        static inline const QString Uhrada = QStringLiteral("Uhrada");
        static inline const QString Poznamka = QStringLiteral("Poznamka");
    };
    cPredpisyPlatbyItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape();

    int Predpis() const { return Long(Col::Predpis); }
    void setPredpis(int value) { SetValue(Col::Predpis, value); }
    int Platba() const { return Long(Col::Platba); }
    void setPlatba(int value) { SetValue(Col::Platba, value); }
    vb::Currency Uhrada() const { return Amount(Col::Uhrada); }
    void setUhrada(vb::Currency value) { SetValue(Col::Uhrada, QVariant::fromValue(value)); }
    QString Poznamka() const { return Text(Col::Poznamka); }
    void setPoznamka(const QString& value) { SetValue(Col::Poznamka, value); }

    // The INSERT of the link with `?` for each value, and the values in that order; the note
    // travels with the row.
    static QString InsertSQL();
    // The columns InsertSQL and InsertValues fill, in their order.
    static QStringList InsertColumns();
    QVariantList InsertValues() const;
    // The same for a link not held as an item (a run writing many at once).
    static QVariantList InsertValues(const QString& RowGUID, int Predpis, int Platba, vb::Currency Uhrada,
                                     const QString& Poznamka = QString());

    // What the window showed due on the prescription when the clerk chose it (not stored):
    // the save compares it with what is due then.
    const std::optional<vb::Currency>& KUhradePriVyberu() const { return m_KUhradePriVyberu; }
    void setKUhradePriVyberu(vb::Currency value) { m_KUhradePriVyberu = value; }

private:
    std::optional<vb::Currency> m_KUhradePriVyberu;
};
