/*
 * Lists the columns shared by the line shapes with their starting values: numbers begin at zero
 * and Jednotkove at false, while the two texts get no default.
 */
#include "KVRZaklad/prescriptions/PaymentLineItem.h"

QList<EntityColumn> PaymentLineItem::Columns()
{
    const QVariant zero = QVariant::fromValue(vb::Currency());
    return {
        {Col::Poradi, EntityType::Long, 0},
        {Col::Castka, EntityType::Currency, zero},
        {Col::KodSIPO, EntityType::TextNull},
        {Col::UcetZelor, EntityType::TextNull},
        {Col::DruhSluzby, EntityType::Long, 0},
        {Col::Osvobozeni, EntityType::Long, 0},
        {Col::Pouziti, EntityType::Long, 0},
        {Col::Jednotkove, EntityType::Boolean, false},
    };
}
