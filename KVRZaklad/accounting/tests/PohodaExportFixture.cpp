/*
 * Builds the two files that the export tests work on and gives the tests raw access to both. SetUp
 * writes a data file and a Pohoda file, opens a cConnection on the first and registers a window at
 * a cPohodaData on the second; TearDown lets both go. The table functions supply rows chosen so
 * that each special case of the export occurs at least once. Data and Pohoda return query results
 * as text, and DataSql and PohodaSql change the files, in each case through the connections the
 * export itself is given, so the tests also see what it leaves open there.
 */
#include "KVRZaklad/accounting/tests/PohodaExportFixture.h"

#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/FixtureDatabase.h"

#include <QDateTime>

using kvrfixtures::Columns;
using kvrfixtures::FixtureTable;
using kvrfixtures::IdColumn;

namespace pohodatest {

namespace {

QString S(const char* text)
{
    // The literals hold Czech letters, so they are decoded as UTF-8 and not as Latin-1.
    return QString::fromUtf8(text);
}

FixtureTable Payers()
{
    // The payers differ on purpose. The first is a complete person. The second is a firm with a
    // name longer than 48 characters and a number of 11 digits, one more than the exported ICO
    // keeps. The third lacks a first name and a house number, which leaves a trailing space in the
    // exported name and street.
    return FixtureTable(S("Najemnici"),
                        {IdColumn(), S("RowGUID TEXT(32)"), S("TypPoplatnika SHORT"), S("Prijmeni TEXT(50)"), S("Jmeno TEXT(50)"),
                         S("ObchJmeno TEXT(100)"), S("RCICO TEXT(20)"), S("DIC TEXT(20)"), S("Ulice TEXT(50)"),
                         S("CisloPopisne TEXT(10)"), S("Obec TEXT(50)"), S("PSC TEXT(10)")})
        .rows({S("RowGUID"), S("TypPoplatnika"), S("Prijmeni"), S("Jmeno"), S("ObchJmeno"), S("RCICO"), S("DIC"), S("Ulice"),
               S("CisloPopisne"), S("Obec"), S("PSC")},
              {{Guid(1), 1, S("Novák"), S("Jan"), QVariant(), S("7001011234"), QVariant(), S("Lipová"), S("12"), S("Praha 4"),
                S("14000")},
               {Guid(2), 2, QVariant(), QVariant(), S("Bytservis s.r.o. – správa a údržba nemovitostí pro bytová družstva"),
                S("12345678901"), S("CZ12345678"), S("Dlouhá"), S("7"), S("Brno"), S("60200")},
               {Guid(3), 1, S("Dvořák"), QVariant(), QVariant(), QVariant(), QVariant(), S("Krátká"), QVariant(), S("Plzeň"),
                S("30100")}});
}

QVariant Kc(int units)
{
    // Wrapped as vb::Currency so that the value is bound as money and AsText recognises it by
    // type.
    return QVariant::fromValue(vb::Currency(units));
}

FixtureTable Prescriptions()
{
    // IDs follow the order of the rows. The first three are rents of March 2004 and are the ones
    // exported. The fourth shares unit, payer and period with the first but has TypPredpisu 2, and
    // the fifth belongs to April; both must stay untouched. The second carries an older note, and
    // the third a symbol of its own, 123, which the export keeps.
    return FixtureTable(S("Predpisy"), {IdColumn(), S("Pasport LONG"), S("Obdobi TEXT(6)"), S("Najemnik LONG"), S("Celkem CURRENCY"), S("Splatno DATETIME"),
                                        S("Poznamka MEMO"), S("Export BIT"), S("VS TEXT(10)"), S("TypPredpisu SHORT"),
                                        S("KUhrade CURRENCY"), S("PohodaFA LONG")})
        .rows({S("Pasport"), S("Obdobi"), S("Najemnik"), S("Celkem"), S("Poznamka"), S("Export"), S("VS"), S("TypPredpisu"),
               S("KUhrade")},
              {{11, S("200403"), 1, Kc(5200), QVariant(), false, QVariant(), 1, Kc(5200)},
               {12, S("200403"), 2, Kc(800), S("stará poznámka"), false, S(""), 1, Kc(800)},
               {13, S("200403"), 3, Kc(3000), QVariant(), false, S("123"), 1, Kc(3000)},
               {11, S("200403"), 1, Kc(150), QVariant(), false, QVariant(), 2, Kc(150)},
               {11, S("200404"), 1, Kc(5200), QVariant(), false, QVariant(), 1, Kc(5200)}});
}

FixtureTable Items()
{
    // The items of prescription 1 are stored with Poradi 2 before 1, so a correct order in the
    // export proves sorting. The item of prescription 2 has neither text nor account, to bring out
    // the default values, and prescription 3 has no items at all.
    return FixtureTable(S("PredpisyPolozky"), {IdColumn(), S("Predpis LONG"), S("Poradi LONG"), S("Popis TEXT(100)"),
                                               S("Castka CURRENCY"), S("UcetZelor TEXT(6)")})
        .rows({S("Predpis"), S("Poradi"), S("Popis"), S("Castka"), S("UcetZelor")},
              {{1, 2, S("Záloha na vodné a stočné"), Kc(1200), QVariant()},
               {1, 1, S("Nájemné"), Kc(4000), S("602000")},
               {2, 1, QVariant(), Kc(800), QVariant()},
               {5, 1, S("Nájemné"), Kc(5200), S("602000")}});
}

FixtureTable Payments()
{
    // Created without rows; a test that needs payments inserts them itself.
    return FixtureTable(S("PrijatePlatby"), {IdColumn(), S("NajemnikID LONG"), S("PredpisID LONG"), S("PasportID LONG"),
                                             S("Datum DATETIME"), S("Obdobi TEXT(6)"), S("Castka CURRENCY"), S("ImportSIPO BIT"),
                                             S("ExportZelor BIT"), S("VS TEXT(10)")});
}

FixtureTable Links()
{
    return FixtureTable(S("PredpisyPlatby"), {IdColumn(), S("RowGUID TEXT(32)"), S("Predpis LONG"), S("Platba LONG"),
                                              S("Uhrada CURRENCY"), S("Poznamka MEMO")});
}

FixtureTable Units()
{
    return FixtureTable(S("Pasporty"), {IdColumn(), S("Caption TEXT(100)"), S("ParentID LONG"), S("PasportType LONG"),
                                        S("PasportSource LONG")})
        .rows({S("Caption"), S("ParentID")}, {{S("Lipová 12"), 0}});
}

// The flats' and spaces' records, with the variable symbols they carry.
FixtureTable UnitRecords(const QString& table)
{
    return FixtureTable(table, {IdColumn(), S("VariabilniSymbol TEXT(10)")});
}

QString AsText(const QVariant& value)
{
    // A Null becomes "-", which keeps it apart from an empty text in the expected rows.
    if (value.isNull())
        return S("-");
    // The exact type is compared because QVariant can also convert other types; a plain number
    // must stay a number.
    if (value.canConvert<vb::Currency>() && value.metaType() == QMetaType::fromType<vb::Currency>())
        return value.value<vb::Currency>().toString();
    // The time of day is dropped, so only the date is compared.
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return value.toDateTime().date().toString(Qt::ISODate);
    // A Boolean arrives here and reads "true" or "false".
    return value.toString();
}

} // namespace

QString Guid(int person)
{
    // Fills up to the 32 characters of the RowGUID column: Guid(1) is 31 letters A followed by 1.
    // The capital letters matter to the test that stores the same value in lower case.
    return QString::number(person).rightJustified(32, QLatin1Char('A'));
}

void PohodaExport::SetUp()
{
    // Tests that run several cases set up again: each set gets files of its own.
    static int set = 0;
    ++set;
    m_DataFile = kvrtest::path(S("Data%1.mdb").arg(set));
    jet::Error error;
    ASSERT_TRUE(kvrfixtures::WriteDatabase(m_DataFile, {Payers(), Prescriptions(), Items(), Payments(), Links(), Units(),
                                                          UnitRecords(S("PasportyByty")), UnitRecords(S("PasportyProstory"))}, &error))
        << error.description.toStdString();
    // The Pohoda file carries the same set number as the data file, so the two always belong
    // together.
    m_PohodaFile = accountingtest::PohodaDatabase(S("Pohoda%1.mdb").arg(set));
    m_Data = std::make_shared<cConnection>();
    m_Data->setFileName(m_DataFile);
    ASSERT_TRUE(m_Data->Connection());
    m_Pohoda = std::make_unique<cPohodaData>();
    // The path is needed before AddMember, which opens the connection at once.
    m_Pohoda->setDataFile(m_PohodaFile);
    m_Pohoda->AddMember(S("frmPredpisyExportPohoda"));
    ASSERT_TRUE(m_Pohoda->Connection());
}

// Both paths lead to the files of this test by another name, so the returned station competes for
// their locks like a separate computer. The caller owns the station and its connections. EXPECT is
// used because ASSERT cannot stand in a function that returns a value.
std::unique_ptr<PohodaExport::Stanice> PohodaExport::DruhaStanice(const QString& member) const
{
    auto stanice = std::make_unique<Stanice>();
    stanice->Data = std::make_shared<cConnection>();
    stanice->Data->setFileName(kvrtest::SecondStationPath(m_DataFile));
    EXPECT_TRUE(stanice->Data->Connection());
    stanice->Pohoda.setDataFile(kvrtest::SecondStationPath(m_PohodaFile));
    stanice->Pohoda.AddMember(member);
    EXPECT_TRUE(stanice->Pohoda.Connection());
    return stanice;
}

void PohodaExport::TearDown()
{
    m_Pohoda.reset();
    // There may be no data connection if SetUp stopped early. Tests with several cases also call
    // TearDown themselves before the next SetUp, so it has to leave nothing of the old set open.
    if (m_Data)
        m_Data->CloseConnection();
}

QList<QStringList> PohodaExport::Rows(jet::Database& db, const QString& sql, const QVariantList& values)
{
    QList<QStringList> rows;
    // The ADO dialect decides how the text is read, for instance that Like takes % as its
    // wildcard.
    auto statement = db.query(sql, jet::Dialect::Ado, values);
    EXPECT_TRUE(statement != nullptr) << db.lastError().description.toStdString();
    // A statement that cannot be prepared fails the test with the engine's words and gives an
    // empty list, so the caller can carry on with its comparison.
    if (!statement)
        return rows;
    while (statement->next()) {
        QStringList row;
        for (int c = 0; c < statement->columnCount(); ++c)
            row << AsText(statement->value(c));
        rows << row;
    }
    return rows;
}

jet::Database& PohodaExport::DataDb() const
{
    // This is the database beneath the connection that the export receives, not a second one. A
    // transaction left open by the export is therefore visible in its transactionDepth.
    return BulkDatabase::Of(m_Data);
}

jet::Database& PohodaExport::PohodaDb() const
{
    // Asks the connector each time, so a window must still be registered there.
    return BulkDatabase::Of(m_Pohoda->Connection());
}

QList<QStringList> PohodaExport::Data(const QString& sql, const QVariantList& values) const
{
    return Rows(DataDb(), sql, values);
}

QList<QStringList> PohodaExport::Pohoda(const QString& sql, const QVariantList& values) const
{
    return Rows(PohodaDb(), sql, values);
}

void PohodaExport::DataSql(const QString& sql, const QVariantList& values) const
{
    // The values are bound to the question marks in the SQL, which spares the tests any quoting.
    ASSERT_TRUE(DataDb().execute(sql, values, jet::Dialect::Ado)) << DataDb().lastError().description.toStdString();
}

void PohodaExport::PohodaSql(const QString& sql, const QVariantList& values) const
{
    ASSERT_TRUE(PohodaDb().execute(sql, values, jet::Dialect::Ado)) << PohodaDb().lastError().description.toStdString();
}

} // namespace pohodatest
