/*
 * Extends the settlement fixture with the rows inspection tests start from, and stops the clock so
 * that due dates come out the same on every run. The IDs of the inserted rows are kept for the
 * tests.
 */
#include "KVRVystupy/testsupport/RevizeFixture.h"

#include "platform/core/vb/VbDate.h"

namespace revizetest {

void RevizeTest::SetUp()
{
    // Set before the base SetUp, so the database is also prepared under the fixed time.
    vb::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    SettlementTest::SetUp();
    dum = Insert(QStringLiteral("Pasporty"), QStringLiteral("Level, ParentID, Caption, PasportType"),
                 QStringLiteral("3, 0, 'Dům Lipová 12', 1"));
    firma = Insert(QStringLiteral("Adresar"), QStringLiteral("Nazev, Mesto"), QStringLiteral("'Revize Plzeň s.r.o.', 'Plzeň'"));
    kotel = Insert(QStringLiteral("RevizeTypy"), QStringLiteral("RowGUID, Nazev, Lhuta"),
                   QStringLiteral("'0000000000000000000000000000000A', 'Kotel', 12"));
    vytah = Insert(QStringLiteral("RevizeTypy"), QStringLiteral("RowGUID, Nazev, Lhuta"),
                   QStringLiteral("'0000000000000000000000000000000B', 'Výtah', 3"));
}

void RevizeTest::TearDown()
{
    // The empty date-time keeps the stopped clock from reaching the next test.
    vb::setFixedNow(QDateTime());
    SettlementTest::TearDown();
}

int RevizeTest::Insert(const QString& table, const QString& columns, const QString& values)
{
    Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(table, columns, values));
    // Relies on ascending IDs.
    return Scalar(QStringLiteral("SELECT Max(ID) FROM %1;").arg(table)).toInt();
}

} // namespace revizetest
