/*
 * Writes prescriptions, payments, links and tenancies as plain rows and reads amounts and counts
 * back, so a test can set up a state without going through the payment classes it checks.
 * Everything runs over the fixture's `connection`, so the base `SetUp` must come first. Nothing
 * here keeps amounts in step: a link does not lower the prescription's `KUhrade`, and the test has
 * to pass figures that agree.
 */
#include "KVRZaklad/payments/tests/PaymentsFixture.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"

#include <QDate>
#include <QVariantMap>

namespace paymentstest {

int PaymentsTest::InsertPredpis(int najemnik, const QString& obdobi, double celkem, double kUhrade, const QString& vs,
                                const QVariantMap& more)
{
    QVariantMap values{{QStringLiteral("Pasport"), ids.byt1},      {QStringLiteral("Obdobi"), obdobi},
                       {QStringLiteral("Najemnik"), najemnik},     {QStringLiteral("Celkem"), celkem},
                       {QStringLiteral("KUhrade"), kUhrade},       {QStringLiteral("DatumTvorby"), QDate(2026, 3, 1)}};
    if (!vs.isEmpty())
        values.insert(QStringLiteral("VS"), vs);
    // Inserted last because equal keys are replaced: a `Pasport` in `more` overrides `ids.byt1`
    // set above.
    values.insert(more);
    return passporttest::InsertRow(*connection, QStringLiteral("Predpisy"), values);
}

int PaymentsTest::InsertPlatba(int najemnik, const QString& obdobi, double castka, const QString& vs)
{
    QVariantMap values{{QStringLiteral("Castka"), castka}, {QStringLiteral("Datum"), QDate(2026, 3, 10)}};
    // Payer 0, an empty period and an empty symbol leave their columns out of the row instead of
    // storing 0 or empty text.
    if (najemnik != 0)
        values.insert(QStringLiteral("NajemnikID"), najemnik);
    if (!obdobi.isEmpty())
        values.insert(QStringLiteral("Obdobi"), obdobi);
    if (!vs.isEmpty())
        values.insert(QStringLiteral("VS"), vs);
    return passporttest::InsertRow(*connection, QStringLiteral("PrijatePlatby"), values);
}

void PaymentsTest::SymbolBytu(int pasport, const QString& vs)
{
    passporttest::Execute(*connection,
                          QStringLiteral("INSERT INTO PasportyByty (VariabilniSymbol) VALUES (%1);").arg(jet::textLiteral(vs)));
    // The record just inserted is found as the highest ID, which holds only while new IDs grow and
    // nothing else inserts in between.
    const int byt = Scalar(QStringLiteral("SELECT Max(ID) FROM PasportyByty;")).toInt();
    passporttest::Execute(*connection, QStringLiteral("UPDATE Pasporty SET PasportSource=%1 WHERE ID=%2;").arg(byt).arg(pasport));
}

void PaymentsTest::Najem(int pasport, int najemnik, const QDate& od, const QDate& doKdy)
{
    QVariantMap values{{QStringLiteral("Pasport"), pasport}, {QStringLiteral("Najemnik"), najemnik}, {QStringLiteral("PlatiOd"), od}};
    // Without a valid end date the column is left out, which makes the tenancy open-ended.
    if (doKdy.isValid())
        values.insert(QStringLiteral("PlatiDo"), doKdy);
    passporttest::InsertRow(*connection, QStringLiteral("Najemce"), values);
}

int PaymentsTest::InsertLink(int predpis, int platba, double uhrada)
{
    return passporttest::InsertRow(*connection, QStringLiteral("PredpisyPlatby"),
                                   {{QStringLiteral("Predpis"), predpis},
                                    {QStringLiteral("Platba"), platba},
                                    {QStringLiteral("Uhrada"), uhrada}});
}

vb::Currency PaymentsTest::KUhrade(int predpis)
{
    // Converted to currency so that tests can compare it exactly with `Kc(...)`.
    return vb::CCur(Scalar(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID=%1;").arg(predpis)));
}

int PaymentsTest::Count(const QString& table, const QString& where)
{
    // `where` is raw SQL without the keyword; empty, it counts the whole table.
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return Scalar(QStringLiteral("SELECT Count(*) FROM %1%2;").arg(table, condition)).toInt();
}

} // namespace paymentstest
