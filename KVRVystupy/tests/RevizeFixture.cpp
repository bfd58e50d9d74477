/*
 * Gives each test its own copy of the template database, a fixed clock and a few seeded rows whose
 * IDs are kept in members. Insert goes through Execute and then Scalar, and Count also reads
 * through Scalar.
 */
#include "KVRVystupy/tests/RevizeFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbDate.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>

namespace revizetest {

void RevizeTest::SetUp()
{
    vb::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    // QFile::copy does not overwrite, so a file left by an earlier test must go first.
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVR_TEMPLATE_FILE), path));
    // The copy takes over the template's permissions; a read-only template would otherwise give a
    // database that refuses the inserts below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    ASSERT_TRUE(connection->Connection());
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
    vb::setFixedNow(QDateTime());
}

void RevizeTest::Execute(const QString& sql)
{
    ASSERT_TRUE(connection->Execute(sql)) << sql.toStdString() << ": "
                                          << connection->CallError().description.toStdString();
}

QVariant RevizeTest::Scalar(const QString& sql)
{
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    // The value is taken before the recordset closes. No row gives an invalid QVariant, which
    // toInt in the callers turns into 0.
    const QVariant value = rs.isEOF() ? QVariant() : rs.Fields()->Item(0).Value();
    rs.CloseMe();
    return value;
}

int RevizeTest::Count(const QString& table, const QString& where)
{
    // The caller passes the condition without the keyword: "ID=5" becomes " WHERE ID=5", and an
    // empty one counts the whole table.
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return Scalar(QStringLiteral("SELECT Count(*) FROM %1%2;").arg(table, condition)).toInt();
}

int RevizeTest::Insert(const QString& table, const QString& columns, const QString& values)
{
    Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(table, columns, values));
    // Reads the new ID back as the highest in the table, which relies on growing IDs and no other
    // insert in between.
    return Scalar(QStringLiteral("SELECT Max(ID) FROM %1;").arg(table)).toInt();
}

QStringList RevizeTest::Shown() const
{
    return kvrtest::prompt().texts();
}

QStringList RevizeTest::Logged() const
{
    QFile file(kvrtest::path(QStringLiteral("KVRVystupy.Log")));
    // A log that cannot be opened, such as one not yet written, reads as no entries.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace revizetest
