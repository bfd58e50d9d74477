#pragma once
// One line of a prescription (a row of PredpisyPolozky).
#include "KVRZaklad/prescriptions/PaymentLineItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

class cPredpisyPolozkyItem : public PaymentLineItem {
public:
    struct Col : PaymentLineItem::Col {   // the columns of its own
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString CastkaJednotka = QStringLiteral("CastkaJednotka");
    };
    cPredpisyPolozkyItem() : PaymentLineItem(Shape()) { }
    static const EntityShape& Shape();

    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    vb::Currency CastkaJednotka() const { return vb::CCur(Value(Col::CastkaJednotka)); }
    void setCastkaJednotka(vb::Currency value)
    {
        SetValue(Col::CastkaJednotka, QVariant::fromValue(value));
    }
};
