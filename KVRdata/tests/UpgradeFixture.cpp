/*
 * Prepares data files for upgrade tests and reads back what is in them. dataFile creates a base
 * file, opens it and extends it; the remaining helpers write the code book or look up values,
 * columns and properties through the services object. The lookups of columns and properties
 * refresh the table definitions first, so that changes made since the last look are seen.
 */
#include "UpgradeFixture.h"

#include "TestHome.h"
#include "access/cDAODBServices.h"
#include "jet/Field.h"
#include "jet/Property.h"
#include "jet/TableDef.h"
#include "schema/cDatabaseCreate.h"

#include <QFile>
#include <gtest/gtest.h>

namespace upgradetest {

std::shared_ptr<cDAODBServices> dataFile()
{
    const QString file = kvrtest::path(QStringLiteral("KVR.MDB"));
    cDatabaseCreate creator;
    EXPECT_TRUE(creator.Create(file));
    auto services = std::make_shared<cDAODBServices>();
    services->Init(file);
    // The base file has neither these two tables nor the RowGUID column in PrijatePlatby, so the
    // statements must succeed on a new file.
    EXPECT_TRUE(services->Execute(QStringLiteral("CREATE TABLE VyuctovaniPolozkyObdobi (ID COUNTER, Mesic TEXT(6));")));
    EXPECT_TRUE(services->Execute(QStringLiteral("CREATE TABLE VyuctovaniOsoby (ID COUNTER, Jmeno TEXT(20));")));
    EXPECT_TRUE(services->Execute(QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN RowGUID TEXT(32);")));
    return services;
}

void writeConstructionTypes(const QByteArray& bytes)
{
    QFile file(kvrtest::path(QStringLiteral("Konstrukce.txt")));
    // Opened without the Text flag, so the bytes reach the file unchanged, line ends included.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QVariant scalar(cDAODBServices& services, const QString& sql)
{
    const auto rs = services.OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0) : QVariant(QStringLiteral("<none>"));
}

bool hasColumn(cDAODBServices& services, const QString& table, const QString& column)
{
    services.TableDefs()->Refresh();
    const auto def = services.TableDefs()->Item(table);
    return def && def->Fields().contains(column);
}

QVariant property(cDAODBServices& services, const QString& table, const QString& column, const QString& name)
{
    services.TableDefs()->Refresh();
    const auto def = services.TableDefs()->Item(table);
    const auto field = def ? def->Fields().Item(column) : nullptr;
    // A missing table, column or property gives the same invalid QVariant.
    if (!field || !field->Properties().contains(name))
        return QVariant();
    return field->Properties().Item(name)->Value();
}

} // namespace upgradetest
