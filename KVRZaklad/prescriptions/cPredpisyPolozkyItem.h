#pragma once
// One line of a prescription (a row of PredpisyPolozky).
#include "KVRZaklad/prescriptions/PaymentLineItem.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"

#include <QStringList>

class cPredpisyPolozkyItem : public PaymentLineItem {
public:
    struct Col : PaymentLineItem::Col {   // the columns of its own
        static inline const QString Popis = QStringLiteral("Popis");
        static inline const QString CastkaJednotka = QStringLiteral("CastkaJednotka");
        static inline const QString Uhrada = QStringLiteral("Uhrada");
    };
    cPredpisyPolozkyItem() : PaymentLineItem(Shape()) { }
    static const EntityShape& Shape();

    int Predpis() const { return ParentID(); }
    void setPredpis(int value) { setParentID(value); }
    QString Popis() const { return Text(Col::Popis); }
    void setPopis(const QString& value) { SetValue(Col::Popis, value); }
    vb::Currency CastkaJednotka() const { return Amount(Col::CastkaJednotka); }
    void setCastkaJednotka(vb::Currency value) { SetValue(Col::CastkaJednotka, QVariant::fromValue(value)); }
    vb::Currency Uhrada() const { return Amount(Col::Uhrada); }
    void setUhrada(vb::Currency value) { SetValue(Col::Uhrada, QVariant::fromValue(value)); }

    // The INSERT that stores this line as a new row (values as literals of the engine).
    QString CreateInsertSQL() const;
    // The same INSERT with its values as parameters (one prepared statement for every line).
    static QString InsertSQL();
    // The columns of that INSERT, in the order of InsertValues.
    static const QStringList& InsertColumns();
    QVariantList InsertValues() const;
};
