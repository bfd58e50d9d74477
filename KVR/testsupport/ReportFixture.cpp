/*
 * Builds a small data file, points a report service at it and catches the reports it shows, so a
 * case can check them without a window. SetUp sets the agenda's path first, because the file is
 * created there, then installs the keeping output and joins the tables. The rows refer to one
 * another by fixed IDs, and fourteenServices replaces and extends some of them for one building.
 */
#include "ReportFixture.h"

#include "KVR/reports/SestavySchema.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/testsupport/TestHome.h"


namespace {

// The tables the report designs read, with the data file's columns; the other attached
// tables stand by with their key alone. (A full data file takes long to make.)
const char* const kTables[] = {
    "CREATE TABLE Pasporty (ID COUNTER PRIMARY KEY, [Level] LONG, ParentID LONG, Caption TEXT(50), "
    "PasportType LONG, PasportSource LONG, [Note] MEMO, Cislo TEXT(20), Najemce TEXT(50), BankovniUcet LONG)",
    "CREATE TABLE Najemnici (ID COUNTER PRIMARY KEY, TypPoplatnika LONG, Jmeno TEXT(15), Prijmeni TEXT(20), "
    "Titul TEXT(15), ObchJmeno TEXT(35), Obec TEXT(45), Ulice TEXT(40), PSC TEXT(6), CisloPopisne TEXT(6), "
    "CisloOrientacni TEXT(6), Ucet TEXT(17), SmerovyKod TEXT(4), NazevBanky TEXT(50))",
    "CREATE TABLE DruhySluzeb (ID COUNTER PRIMARY KEY, Use BIT, Kod TEXT(4), Nazev TEXT(50), Poznamka MEMO, "
    "IDKey TEXT(32), Pouziti LONG, Vyuctovani LONG)",
    "CREATE TABLE Predpisy (ID COUNTER PRIMARY KEY, Pasport LONG, Obdobi TEXT(6), Najemnik LONG, "
    "DatumTvorby DATETIME, Celkem CURRENCY, VS TEXT(10), Splatno DATETIME, KUhrade CURRENCY, BankovniUcet LONG, "
    "TypPredpisu LONG, Potvrzeno BIT)",
    "CREATE TABLE BankovniUcty (ID COUNTER PRIMARY KEY, Ucet TEXT(17), SmerovyKod TEXT(4), NazevUctu TEXT(50), "
    "NazevBanky TEXT(50))",
    "CREATE TABLE PredpisyPolozky (ID COUNTER PRIMARY KEY, Predpis LONG, Popis TEXT(100), Poradi LONG, "
    "Castka CURRENCY, DruhSluzby LONG, Pouziti LONG)",
    "CREATE TABLE PrijatePlatby (ID COUNTER PRIMARY KEY, PredpisID LONG, NajemnikID LONG, PasportID LONG, "
    "Datum DATETIME, Obdobi TEXT(6), Doklad TEXT(10), Castka CURRENCY, Mena TEXT(3), KodSIPO TEXT(3), "
    "Poznamka MEMO, VS TEXT(10))",
};

} // namespace

void ReportFixture::SetUp()
{
    agenda = std::make_shared<TestReportAgenda>();
    agenda->m_Path = kvrtest::path(QStringLiteral("data.mdb"));
    // An ASSERT leaves only the function it stands in, so this wrapper is what stops SetUp when
    // the build fails, even inside data().
    ASSERT_NO_FATAL_FAILURE(makeDataFile());
    agenda->m_Settings = {{"NazevKVR", "SBD Vinohrady"}, {"Ulice", "Korunní 12"}, {"Mesto", "Praha 2"},
                          {"ICO", "12345678"},           {"PSC", "12000"},       {"Telefon", "222 111 000"},
                          {"DIC", "CZ12345678"},         {"ObchRejstrik", "MS Praha, oddíl Dr, vložka 7"}};
    output = std::make_shared<KeptReports>();
    ReportOutput::install(output);
    service = std::make_unique<ReportService>();
    service->setAgenda(agenda);
    service->JoinTables();
}

void ReportFixture::makeDataFile()
{
    db = jet::Database::create(agenda->m_Path);
    ASSERT_TRUE(db);
    // One transaction spans the build, so tables and rows are committed together.
    db->beginTrans();
    for (const char* ddl : kTables)
        data({ddl});
    // Only tables not made above get the bare form; a second CREATE TABLE of the same name would
    // fail.
    for (const QString& table : SestavySchema::AttachedTables())
        if (!db->tableDefs().contains(table)) {
            ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE %1 (ID COUNTER PRIMARY KEY)").arg(table)));
        }
    // Passports form a tree through ParentID: building 10 holds floor 11 with flats 12 and 13,
    // building 20 holds floor 21 with flat 22. Items add up to their prescription: 100 is 2500 +
    // 1000 = 3500, which payment 5 matches. fourteenServices counts on floor 11, tenants 1 and 2,
    // and prescriptions 100 and 101.
    data({
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (10, 3, 0, 'Korunní 12', 1)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (11, 4, 10, '1. patro', 4)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (12, 5, 11, 'Byt 1', 2)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (13, 5, 11, 'Byt 2', 2)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (20, 3, 0, 'Slezská 5', 1)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (21, 4, 20, 'přízemí', 4)",
        "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (22, 5, 21, 'Byt 3', 2)",
        "INSERT INTO Najemnici (ID, Jmeno, Prijmeni, Ulice, Obec) VALUES (1, 'Jan', 'Novák', 'Korunní 12', 'Praha')",
        "INSERT INTO Najemnici (ID, Jmeno, Prijmeni, Ulice, Obec) VALUES (2, 'Eva', 'Dvořáková', 'Korunní 12', 'Praha')",
        "INSERT INTO Najemnici (ID, Jmeno, Prijmeni, Ulice, Obec) VALUES (3, 'Petr', 'Černý', 'Slezská 5', 'Praha')",
        "INSERT INTO DruhySluzeb (ID, Use, Kod, Nazev, Pouziti) VALUES (2, TRUE, '02', 'Teplá voda', 2)",
        "INSERT INTO DruhySluzeb (ID, Use, Kod, Nazev, Pouziti) VALUES (3, FALSE, '90', 'Nájemné', 1)",
        "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (100, 12, '202612', 1, 3500)",
        "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (101, 13, '202612', 2, 1200.5)",
        "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (102, 22, '202612', 3, 800)",
        "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (100, 'Nájemné', 1, 2500, 3)",
        "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (100, 'Teplá voda', 2, 1000, 2)",
        "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (101, 'Teplá voda', 1, 1200.5, 2)",
        "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (102, 'Nájemné', 1, 800, 3)",
        "INSERT INTO PrijatePlatby (ID, PredpisID, NajemnikID, PasportID, Datum, Obdobi, Doklad, Castka, VS) "
        "VALUES (5, 100, 1, 12, #12/15/2026#, '202612', 'P-0005', 3500, '1201')",
    });
    db->commitTrans();
}

// Korunní 12 in 12/2026 with fourteen services: four flats of 2 975,00 each, six items of a
// flat ending in fifty hellers, at places that differ from flat to flat.
void ReportFixture::fourteenServices()
{
    // The old items of 100 and 101 go first, since the loop below gives each a full set of
    // fourteen. The two new flats hang on the same floor 11; prescription 102 in the other
    // building stays as it was.
    data({"DELETE FROM PredpisyPolozky WHERE Predpis IN (100, 101)",
          "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (14, 5, 11, 'Byt 4', 2)",
          "INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (15, 5, 11, 'Byt 5', 2)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (103, 14, '202612', 1, 2975)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (104, 15, '202612', 2, 2975)"});
    // Services 2 and 3 exist already, so twelve more, 4 to 15, make fourteen.
    for (int druh = 4; druh <= 15; ++druh)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO DruhySluzeb (ID, Use, Kod, Nazev, Pouziti) VALUES (?, TRUE, ?, ?, 2)"),
                                {druh, QStringLiteral("K%1").arg(druh), QStringLiteral("Služba %1").arg(druh)}, jet::Dialect::Dao));
    const int predpisy[] = {100, 101, 103, 104};
    for (int flat = 0; flat < 4; ++flat) {
        int whole = 0;
        for (int j = 0; j < 14; ++j) {
            // The run of six half items moves one place per flat: j 0 to 5 in the first, 3 to 8 in
            // the last. So service 5 (j = 3) costs 100.50 in all four flats, service 2 (j = 0)
            // only in the first.
            const bool half = j >= flat && j < flat + 6;
            // ++whole runs only for items outside that run, eight per flat: seven of 300, then 272
            // at j = 13. The flat comes to 6 * 100.50 + 7 * 300 + 272 = 603 + 2100 + 272 = 2975.
            const QString castka = half ? QStringLiteral("100.50") : ++whole < 8 ? QStringLiteral("300") : QStringLiteral("272");
            ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) "
                                                   "VALUES (?, 'Služba', ?, ?, ?)"),
                                    {predpisy[flat], j + 1, QVariant::fromValue(*vb::Currency::fromText(castka)), j + 2},
                                    jet::Dialect::Dao));
        }
    }
}

void ReportFixture::TearDown()
{
    // The service goes while its output is still installed. TearDown also runs after a SetUp that
    // stopped early; reset on a null service does nothing.
    service.reset();
    ReportOutput::install(nullptr);
}

// Stops at the first statement that fails and reports its text with the database's error. The
// ASSERT returns to the caller, which goes on unless it checks.
void ReportFixture::data(std::initializer_list<const char*> statements)
{
    for (const char* s : statements)
        ASSERT_TRUE(db->execute(QString::fromUtf8(s))) << s << ": " << db->lastError().description.toStdString();
}

QString ReportFixture::parameter(const QString& name) const
{
    // back() on an empty vector is undefined, so before the first report the answer is a null
    // string.
    return output->documents.empty() ? QString() : last().Parameters.text(name);
}
