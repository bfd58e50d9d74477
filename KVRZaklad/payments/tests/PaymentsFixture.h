#pragma once
// The passport tree with prescriptions and payments inserted straight into the data file.
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <ostream>

// Texts in failures as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace paymentstest {

// The period the payment tests book in.
inline const QString M = QStringLiteral("202603");

inline vb::Currency Kc(double korun) { return vb::Currency::fromRaw(qRound64(korun * 10000)); }

class PaymentsTest : public passporttest::PassportTest {
protected:
    // A prescription of the payer for the unit and period, due `kUhrade` of `celkem`.
    int InsertPredpis(int najemnik, const QString& obdobi, double celkem, double kUhrade,
                      const QString& vs = QString(), const QVariantMap& more = QVariantMap());
    // A payment of the payer (0: none) for the period.
    int InsertPlatba(int najemnik, const QString& obdobi, double castka, const QString& vs = QString());
    int InsertLink(int predpis, int platba, double uhrada);
    // The unit's record made to carry the symbol.
    void SymbolBytu(int pasport, const QString& vs);
    // A tenancy of the unit from `od` (to `doKdy` when valid).
    void Najem(int pasport, int najemnik, const QDate& od, const QDate& doKdy = QDate());
    QVariant Scalar(const QString& sql) { return passporttest::Scalar(*connection, sql); }
    vb::Currency KUhrade(int predpis);
    int Count(const QString& table, const QString& where = QString());
};

} // namespace paymentstest
