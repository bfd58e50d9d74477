#pragma once
// The rows of PredpisyPlatby as every writer stores them: the INSERT of a link between a
// prescription and a payment, and what is due on a prescription computed from its links. Here
// in the core, so that the accounting exports store a link as the matching does.
#include "platform/core/currency/Currency.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace jet {
class Database;
}

class cPredpisyPlatbyZapis {
public:
    // The INSERT of a link with `?` for each value of InsertColumns, in their order.
    static QString InsertSQL();
    static QStringList InsertColumns();
    static QVariantList InsertValues(const QString& RowGUID, int Predpis, int Platba, vb::Currency Uhrada,
                                     const QString& Poznamka = QString());
    // KUhrade of the prescription: its Celkem less the sum of its links, in the caller's
    // transaction; raises a failure.
    static void AktualizujPredpis(jet::Database& Database, int Predpis);
};
