#pragma once
// One component of the rent of a unit (a row of NajemneSlozky): a named monthly amount,
// per person or the rent of the flat's equipment when marked so.
#include "KVRZaklad/prescriptions/PaymentLineItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include <memory>

class cNajemnePolozkaItem : public PaymentLineItem {
public:
    struct Col : PaymentLineItem::Col {   // the columns of its own
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Mena = QStringLiteral("Mena");
        static inline const QString VybaveniBytu = QStringLiteral("VybaveniBytu");
    };
    cNajemnePolozkaItem() : PaymentLineItem(Shape()) { }
    static const EntityShape& Shape();

    QString Nazev() const { return Text(Col::Nazev); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
    bool VybaveniBytu() const { return Bool(Col::VybaveniBytu); }
    void setVybaveniBytu(bool value) { SetValue(Col::VybaveniBytu, value); }

    // The prescription line of this component for Osoby persons; null on failure.
    std::shared_ptr<cPredpisyPolozkyItem> VytvorPredpis(double Osoby) const;
};
