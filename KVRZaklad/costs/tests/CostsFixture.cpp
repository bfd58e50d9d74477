/*
 * Counts rows through Scalar and returns the texts collected by the test prompt; an empty where
 * counts the whole table.
 */
#include "KVRZaklad/costs/tests/CostsFixture.h"

#include "platform/testsupport/TestHome.h"

namespace coststest {

int CostsTest::Count(const QString& table, const QString& where)
{
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return Scalar(QStringLiteral("SELECT Count(*) FROM %1%2;").arg(table, condition)).toInt();
}

QStringList CostsTest::Shown() const
{
    return kvrtest::prompt().texts();
}

} // namespace coststest
