/*
 * Gives each settlement test its own copy of the template database, opened and holding one
 * settlement header, and reads back what the tested code stored, showed or logged. SetUp must
 * succeed first, as the SQL helpers work through the connection it opens.
 */
#include "KVRVystupy/tests/SettlementFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>

namespace settlementtest {

void SettlementTest::SetUp()
{
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVR_TEMPLATE_FILE), path));
    // QFile::copy carries the permissions over, so a read-only template would give a database that
    // cannot be written.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    ASSERT_TRUE(connection->Connection());
    vyuctovani = InsertVyuctovani();
}

void SettlementTest::Execute(const QString& sql)
{
    ASSERT_TRUE(connection->Execute(sql)) << sql.toStdString() << ": "
                                          << connection->CallError().description.toStdString();
}

QVariant SettlementTest::Scalar(const QString& sql)
{
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    // An empty result gives an invalid QVariant, which toInt turns into 0.
    const QVariant value = rs.isEOF() ? QVariant() : rs.Fields()->Item(0).Value();
    rs.CloseMe();
    return value;
}

int SettlementTest::Count(const QString& table, const QString& where)
{
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return Scalar(QStringLiteral("SELECT Count(*) FROM %1%2;").arg(table, condition)).toInt();
}

int SettlementTest::InsertVyuctovani()
{
    Execute(QStringLiteral("INSERT INTO Vyuctovani (Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo) "
                           "VALUES (1, 1, 1, '202601', '202612');"));
    // Takes the highest ID for the new row's, which holds as long as IDs ascend and nothing else
    // inserts in between.
    return Scalar(QStringLiteral("SELECT Max(ID) FROM Vyuctovani;")).toInt();
}

QStringList SettlementTest::Shown() const
{
    return kvrtest::prompt().texts();
}

QStringList SettlementTest::Logged() const
{
    QFile file(kvrtest::path(QStringLiteral("KVRVystupy.Log")));
    // No log file counts as nothing logged.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace settlementtest
