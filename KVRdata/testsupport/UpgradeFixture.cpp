/*
 * Prepares data files of an older state for the upgrade tests, runs the upgrade on them and reads
 * back the result. A test takes the open services from dataFile, may add the settlement tables
 * with settlementsAtRevision17, and asks scalar, hasColumn and property about the outcome.
 * upgradeInPlace works from a path instead and opens and closes services of its own.
 */
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/Property.h"
#include "platform/core/jet/TableDef.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"

#include <QFile>
#include <gtest/gtest.h>

namespace upgradetest {

std::shared_ptr<cDAODBServices> dataFile()
{
    const QString file = kvrtest::path(QStringLiteral("KVR.MDB"));
    cDatabaseCreate creator;
    // EXPECT and not ASSERT, here and below: ASSERT returns without a value, which a function with
    // a result cannot do.
    EXPECT_TRUE(creator.Create(file));
    auto services = std::make_shared<cDAODBServices>();
    services->Init(file);
    EXPECT_TRUE(services->Execute(QStringLiteral("CREATE TABLE VyuctovaniPolozkyObdobi (ID COUNTER, Mesic TEXT(6));")));
    EXPECT_TRUE(services->Execute(QStringLiteral("CREATE TABLE VyuctovaniOsoby (ID COUNTER, Jmeno TEXT(20));")));
    EXPECT_TRUE(services->Execute(QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN RowGUID TEXT(32);")));
    // Tables every file of revision 15 on holds, which the later steps give columns.
    for (const auto& [table, create] :
         {std::pair{"UpominkyPredpisy", "CREATE TABLE UpominkyPredpisy (ID COUNTER, Upominka LONG, Predpis LONG, KUhrade CURRENCY);"},
          {"SIPOZmenovySoubor", "CREATE TABLE SIPOZmenovySoubor (ID COUNTER, SpojCislo TEXT(10), KodPopl TEXT(3));"}}) {
        // Creating a table that the base schema already holds would fail, so only a missing one is
        // made.
        if (!services->TableDefs()->contains(QLatin1String(table))) {
            EXPECT_TRUE(services->Execute(QLatin1String(create))) << table;
        }
    }
    return services;
}

void removeConstructionTypes()
{
    // The result is not looked at: a file that is already gone is as good as one removed.
    QFile::remove(kvrtest::path(QStringLiteral("Konstrukce.txt")));
}

void writeConstructionTypes(const QByteArray& bytes)
{
    QFile file(kvrtest::path(QStringLiteral("Konstrukce.txt")));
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
    // Columns added through SQL may not be in a collection read earlier, hence the refresh before
    // the lookup.
    services.TableDefs()->Refresh();
    const auto def = services.TableDefs()->Item(table);
    return def && def->Fields().contains(column);
}

QVariant property(cDAODBServices& services, const QString& table, const QString& column, const QString& name)
{
    services.TableDefs()->Refresh();
    const auto def = services.TableDefs()->Item(table);
    const auto field = def ? def->Fields().Item(column) : nullptr;
    // A missing table, column or property all end here and give the same Null.
    if (!field || !field->Properties().contains(name))
        return QVariant();
    return field->Properties().Item(name)->Value();
}

// Needs an empty Pasporty: the rows refer to each other by the counter values 1, 2 and 3, so Blok
// must get ID 1 for the two houses to lie under it. Of the four settlements two belong to closing
// 1, while 0 and 9 match no row of VyuctovaniZaverka. A failed ASSERT leaves only this function,
// not the test that called it.
void settlementsAtRevision17(cDAODBServices& db)
{
    for (const char* sql :
         {"CREATE TABLE Vyuctovani (ID COUNTER, Pasport LONG, Zaverka LONG);",
          "CREATE INDEX PrimaryKey ON Vyuctovani (ID) WITH PRIMARY;",
          "CREATE TABLE VyuctovaniZaverka (ID COUNTER, Pasport LONG);",
          "CREATE INDEX PrimaryKey ON VyuctovaniZaverka (ID) WITH PRIMARY;",
          "CREATE TABLE VyuctovaniPolozky (ID COUNTER, Vyuctovani LONG);",
          "CREATE INDEX PrimaryKey ON VyuctovaniPolozky (ID) WITH PRIMARY;",
          "ALTER TABLE PasportyProstory ADD COLUMN CelkovaPlocha SINGLE;",
          "ALTER TABLE PasportyProstory ADD COLUMN PodlahovaPlocha SINGLE;",
          "ALTER TABLE PasportyProstory ADD COLUMN OtapenaPlocha SINGLE;",
          "INSERT INTO Pasporty (Level, ParentID, Caption) VALUES (2, 0, 'Blok');",
          "INSERT INTO Pasporty (Level, ParentID, Caption) VALUES (3, 1, 'Dum A');",
          "INSERT INTO Pasporty (Level, ParentID, Caption) VALUES (3, 1, 'Dum B');",
          "INSERT INTO VyuctovaniZaverka (Pasport) VALUES (1);",
          "INSERT INTO Vyuctovani (Pasport, Zaverka) VALUES (1, 1);",
          "INSERT INTO Vyuctovani (Pasport, Zaverka) VALUES (2, 1);",
          "INSERT INTO Vyuctovani (Pasport, Zaverka) VALUES (2, 0);",
          "INSERT INTO Vyuctovani (Pasport, Zaverka) VALUES (3, 9);"})
        ASSERT_TRUE(db.Execute(QLatin1String(sql))) << sql;
    // With the rows above the query gives the houses 2 and 3, both with BlokID 1.
    ASSERT_TRUE(db.CreateQueryDef(QStringLiteral("sqlPasportyDomy"),
                                  QStringLiteral("SELECT Pasporty.ID AS DumID, Pasporty.Caption AS Dum, Pasporty.ParentID "
                                                 "AS BlokID FROM Pasporty WHERE Pasporty.Level=3;")));
    cUpgradeSchema(db).ensureRelation(QStringLiteral("VyuctovaniZaverkaVyuctovani"), QStringLiteral("VyuctovaniZaverka"),
                                      QStringLiteral("Vyuctovani"), 2, QStringLiteral("Zaverka"));
}

int upgradeInPlace(const QString& path, int revision)
{
    auto services = std::make_shared<cDAODBServices>();
    EXPECT_TRUE(services->Init(path));
    cAgendaVerze upgrade;
    upgrade.setDAODataDB(services);
    // The revision must be set before the run, as it decides which steps are still due. MAX_YEAR
    // stays 0, below the first year 2000, so no settings rows per year are written.
    upgrade.setRevize(revision);
    upgrade.ProverVerziDatabaze();
    upgrade.setDAODataDB(nullptr);
    services->CloseDatabase();
    // Lower than the current revision when a step failed: from 16, with step 18 failing, it is 17.
    return upgrade.Revize();
}

} // namespace upgradetest
