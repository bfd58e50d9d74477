/*
 * Prepares a fresh, writable copy of the template database with one settlement header for each
 * test, and offers helpers that run SQL, fill a settlement with records and read back rows,
 * messages and the log. SetUp opens the connection that Execute, Scalar and Fill share. Fill
 * stores its records through the settlement classes themselves, and Rows counts them, so that a
 * test can see whether they came or went.
 */
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "platform/testsupport/TestFiles.h"

#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/guid/modGUID.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>

namespace settlementtest {

void SettlementTest::SetUp()
{
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVR_TEMPLATE_FILE), path));
    // The copy inherits the template's permissions, and a read-only one would make the inserts
    // fail.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    ASSERT_TRUE(connection->Connection());
    vyuctovani = InsertVyuctovani();
}

void SettlementTest::Execute(const QString& sql)
{
    // A failed ASSERT leaves only this function; the caller goes on with its next statement.
    ASSERT_TRUE(connection->Execute(sql)) << sql.toStdString() << ": "
                                          << connection->CallError().description.toStdString();
}

QVariant SettlementTest::Scalar(const QString& sql)
{
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    // Read before CloseMe, while the recordset still stands on its row; no row gives an invalid
    // QVariant, so Count would yield 0.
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
    // Each header gets a new RowGUID, so a test can insert several settlements.
    Execute(QStringLiteral("INSERT INTO Vyuctovani (RowGUID, Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo) "
                           "VALUES ('%1', 1, 1, 1, '202601', '202612');").arg(NewGuidString(false)));
    // The new row is taken to be the one with the highest ID.
    return Scalar(QStringLiteral("SELECT Max(ID) FROM Vyuctovani;")).toInt();
}

QStringList SettlementTest::Shown() const
{
    return kvrtest::prompt().texts();
}

QStringList SettlementTest::Logged() const
{
    // Empty parts are dropped, so the line break at the end of the log adds no blank entry.
    return QString::fromUtf8(kvrtest::readFile(kvrtest::path(QStringLiteral("KVRVystupy.Log"))))
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// One item with a month and a reading, the coefficients and a tenant row of a settlement.
void SettlementTest::Fill(int settlement)
{
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    polozky.setVyuctovani(settlement);
    auto item = std::make_shared<cVyuctovaniPolozkyItem>();
    item->setPasport(3);
    item->setVyuctovani(settlement);
    auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    month->setObdobi(QStringLiteral("202601"));
    // The period is set first because Key() is taken at this moment.
    item->Obdobi().Add(month, month->Key());
    auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
    item->Meridla().Add(reading, reading->Key());
    // The item is stored before its months and readings, and before its ID is needed for the
    // tenant row below.
    ASSERT_TRUE(polozky.SaveData(QString(), item));
    item->Obdobi().QuickInsert(connection);
    item->Meridla().QuickInsert(connection);

    cVyuctovaniPomery pomery;
    pomery.setConnection(connection);
    pomery.setVyuctovani(settlement);
    // Coefficients for January and February are only built in memory here; SaveData writes them.
    pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 2, 1), 1);
    ASSERT_TRUE(pomery.SaveData());

    cVyuctovaniOsoby osoby;
    osoby.setConnection(connection);
    osoby.setVyuctovani(settlement);
    auto row = std::make_shared<cVyuctovaniOsobyItem>();
    row->setVyuctovani(settlement);
    // Ties the tenant row to the stored item by its ID.
    row->setPolozka(item->ID());
    row->setObdobiOd(QStringLiteral("202601"));
    row->setObdobiDo(QStringLiteral("202601"));
    ASSERT_TRUE(osoby.SaveData(QString(), row));
}

int SettlementTest::Rows()
{
    // Counts whole tables, whichever settlement the rows belong to, and leaves out the header
    // table Vyuctovani.
    return Count(QStringLiteral("VyuctovaniPolozky")) + Count(QStringLiteral("VyuctovaniPolozkyObdobi"))
        + Count(QStringLiteral("VyuctovaniMeridla")) + Count(QStringLiteral("VyuctovaniPomery"))
        + Count(QStringLiteral("VyuctovaniOsoby"));
}

} // namespace settlementtest
