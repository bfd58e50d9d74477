/*
 * Runs the upgrade check of cAgendaVerze against fixture data files and compares the revision,
 * tables, settings and prompts that it leaves behind. Most tests go through runDriver, which sets
 * up the check, runs it and returns the revision reached; the helpers then read the file back by
 * SQL. The presence of Predpisy.Potvrzeno serves as the sign that the last steps ran. Rows and
 * support files have to be prepared before the run, since the check works on what it finds at that
 * moment. Separate tests cover the historic steps, which are replaced by a callback, and the
 * system database.
 */
#include "platform/testsupport/TestHome.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace upgradetest;

namespace {

// The setters have to precede ProverVerziDatabaze, which works from these values. With the default
// years, 2000 to 0, the range is empty and no year settings arise. No historic steps are set, so
// callers start at revision 15 or later.
int runDriver(const std::shared_ptr<cDAODBServices>& db, int revision, int yearBegin = 2000, qint16 maxYear = 0)
{
    cAgendaVerze check;
    check.setYearBegin(yearBegin);
    check.setDAODataDB(db);
    check.setMAX_YEAR(maxYear);
    check.setRevize(revision);
    check.ProverVerziDatabaze();
    return check.Revize();
}

// Ordering by the counter ID gives the order in which the rows were inserted, which lets tests
// compare the sequence as well as the content. A recordset that could not be opened yields an
// empty list, so the comparison fails without a null access.
QStringList settingNames(cDAODBServices& db)
{
    QStringList names;
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ValueName FROM ParametryKVR ORDER BY ID"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        names << rs->value(0).toString();
    return names;
}

// The file's change counter: the engine counts every commit that wrote to the file in its header.
quint32 commits(const QString& path)
{
    // Opens the file separately from the database connection, so the number comes from what has
    // been written to it. The four bytes are big-endian: 00 00 01 02 reads as 258.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(24))
        return 0;
    const QByteArray counter = file.read(4);
    // A shorter read would let the conversion run past the end of the array.
    return counter.size() == 4 ? qFromBigEndian<quint32>(counter.constData()) : 0;
}

// The settings that every opening gives a file lacking them, in the order they are made.
QStringList readSettings()
{
    return {QStringLiteral("Ulice"), QStringLiteral("Mesto"),    QStringLiteral("PSC"),   QStringLiteral("ICO"),
            QStringLiteral("DIC"),   QStringLiteral("SIPO"),     QStringLiteral("SIPOPATH"), QStringLiteral("ZELOR"),
            QStringLiteral("ZELOR_SYSTEM"), QStringLiteral("Druzstvo"), QStringLiteral("PasShowNajemce")};
}

} // namespace

TEST(UpgradeDriverTest, FromRevision18TheFileReachesTheCurrentRevision)
{
    const auto db = dataFile();
    EXPECT_EQ(runDriver(db, 18), cAgendaVerze::CurrentRevision);
    // The column is missing from the fixture file, as the test with current and newer files shows,
    // so finding it proves that a step ran and not merely that the number was raised.
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("Predpisy"), QStringLiteral("Potvrzeno")));
}

TEST(UpgradeDriverTest, AFailingStepStopsTheChainAndKeepsItsRevision)
{
    removeConstructionTypes();   // step 16 fails without it
    const auto db = dataFile();
    // The result stays at 15, the last revision completed, so the failed step is tried again at
    // the next opening.
    EXPECT_EQ(runDriver(db, 15), 15);
    // A column added by a later step must be missing: the chain ends at the failure instead of
    // skipping over it.
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("Predpisy"), QStringLiteral("Potvrzeno")));
    // filter keeps the prompts containing this text, so the message may say more, but it has to
    // name the failing method and the error number.
    EXPECT_FALSE(kvrtest::prompt().texts().filter(QStringLiteral("(KVRdata.cAgendaVerze.Revize_16, chyba 53)")).isEmpty())
        << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST(UpgradeDriverTest, TheHistoricStepsRunBelow15AndTheirRevisionGatesTheRest)
{
    const auto db = dataFile();
    cAgendaVerze check;
    check.setDAODataDB(db);
    check.setRevize(-1);
    int passed = 0;
    // Stands in for the real historic steps. It records the revision it is given and claims to
    // have reached 12; passed starts at 0, so a later -1 proves that the callback was called with
    // the revision set above.
    check.setHistoricSteps([&](const std::shared_ptr<cDAODBServices>&, int revision) {
        passed = revision;
        return 12;
    });
    check.ProverVerziDatabaze();
    EXPECT_EQ(passed, -1);
    EXPECT_EQ(check.Revize(), 12);
    // KonstrukceTypy appears when the chain runs from revision 15, as the last test checks. Since
    // 12 is below 15, the later steps must hold back and the table must be missing.
    EXPECT_FALSE(db->TableDefs()->contains(QStringLiteral("KonstrukceTypy")));
}

TEST(UpgradeDriverTest, CurrentAndNewerFilesOnlyGetTheEveryOpeningSteps)
{
    for (int revision : {cAgendaVerze::CurrentRevision, 23}) {
        const auto db = dataFile();
        // One year setting exists beforehand with the value 7, to show that the run neither
        // duplicates nor resets it.
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'POHODA2001', 3, 7);")));
        EXPECT_EQ(runDriver(db, revision, 1999, 2003), revision);
        EXPECT_FALSE(hasColumn(*db, QStringLiteral("Predpisy"), QStringLiteral("Potvrzeno")));
        // The row inserted by the test has the lowest ID and therefore comes first. The others
        // follow year by year with the prefixes inside each year: ZELOR1999, POHODA1999,
        // DOUBLE1999, ZELOR2000 and so on, with POHODA2001 left out because it is already listed.
        QStringList expected{QStringLiteral("POHODA2001")};
        for (int year = 1999; year <= 2003; ++year)
            for (const char* prefix : {"ZELOR", "POHODA", "DOUBLE"})
                if (QLatin1String(prefix) + QString::number(year) != QStringLiteral("POHODA2001"))
                    expected << QLatin1String(prefix) + QString::number(year);
        EXPECT_EQ(settingNames(*db), expected + readSettings());
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='POHODA2001'")).toInt(), 7);
        runDriver(db, revision, 1999, 2003);
        // Five years with three prefixes make 15 rows, the one inserted beforehand included. The
        // same count after the second run shows that nothing was added twice.
        EXPECT_EQ(settingNames(*db).size(), 15 + readSettings().size());
    }
}

TEST(UpgradeDriverTest, TheRowsOfManyYearsAreWrittenAtOnce)
{
    // A flush per row kept the clerk waiting at the sample's first opening on a slow disk.
    const auto onlyYears = [](int begin, int max) -> quint32 {
        const auto db = dataFile();
        // The first run makes the settings and whatever else an opening adds, so that the measured
        // run has only the deleted rows to write.
        runDriver(db, 19, begin, qint16(max));
        const quint32 before = commits(db->DatabaseName());
        // The patterns also match ZELOR and ZELOR_SYSTEM from readSettings, because the asterisk
        // stands for no characters too. The second run has to make these again along with the year
        // rows, in both calls alike.
        EXPECT_TRUE(db->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName Like 'ZELOR*' "
                                               "OR ValueName Like 'POHODA*' OR ValueName Like 'DOUBLE*';")));
        runDriver(db, 19, begin, qint16(max));
        // For 1990 to 2027 this expects 3 * 38 = 114 year rows, for 2027 alone 3, plus the general
        // settings. It ensures that equal commit counts come from runs that really wrote different
        // numbers of rows.
        EXPECT_EQ(settingNames(*db).size(), 3 * (max - begin + 1) + readSettings().size());
        // The difference includes the DELETE, which is the same statement in both calls and so
        // does not disturb the comparison.
        return commits(db->DatabaseName()) - before;
    };
    // Commits must not grow with the number of years: 38 years have to cost as many as one.
    EXPECT_EQ(onlyYears(1990, 2027), onlyYears(2027, 2027));
}

TEST(UpgradeDriverTest, NoYearRangeMakesNoSettingsRows)
{
    // Covers a maximum year of 0 and a maximum before the first year. Naming std::pair in the
    // first element fixes the element type, to which the braces of the second are then converted.
    for (const auto& [begin, max] : {std::pair{2000, 0}, {2005, 2003}}) {
        const auto db = dataFile();
        runDriver(db, 19, begin, qint16(max));
        EXPECT_EQ(settingNames(*db), readSettings());
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    }
}

TEST(UpgradeDriverTest, SettingsTheProgramReadsAreMadeEmptyAndKeptWhenPresent)
{
    // A file without the administrator's items stopped every report that prints them.
    const auto db = dataFile();
    // The two prepared rows have types 8 and 2. A setting has to be recognised by its name
    // whatever its type; otherwise a second row would appear and the count below would be 2.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) "
                                           "VALUES (0, 'Ulice', 8, 'Lipová 12');")));
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) "
                                           "VALUES (0, 'Druzstvo', 2, 1);")));
    runDriver(db, 19);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
    for (const QString& name : readSettings())
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM ParametryKVR WHERE UserID=0 AND ValueName='%1'").arg(name)).toInt(), 1)
            << name.toStdString();
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='Ulice'")).toString(),
              QStringLiteral("Lipová 12"));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Druzstvo'")).toInt(), 1);
    // Text settings made by the run have type 1 and a Null value, not zero-length text.
    for (const char* text : {"Mesto", "PSC", "ICO", "DIC"}) {
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueType FROM ParametryKVR WHERE ValueName='%1'").arg(QLatin1String(text))).toInt(), 1);
        EXPECT_TRUE(scalar(*db, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='%1'").arg(QLatin1String(text))).isNull());
    }
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='PasShowNajemce'")).toInt(), 0);
}

TEST(UpgradeDriverTest, PaymentsWithoutRowGuidGetOneEach)
{
    const auto db = dataFile();
    // Three payments lack an identifier and the fourth has one that is not in the 32-digit form,
    // so the test can tell filling a gap from rewriting an existing value.
    for (const char* guid : {"NULL", "NULL", "NULL", "'ABC'"})
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka, RowGUID) VALUES (1, %1);").arg(QLatin1String(guid))));
    runDriver(db, 19);
    // Reading by ID returns the rows as inserted: indexes 0 to 2 are the former Nulls and 3 is
    // ABC.
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT RowGUID FROM PrijatePlatby ORDER BY ID"), 4);
    QStringList all;
    for (; rs && !rs->isEOF(); rs->MoveNext())
        all << rs->value(0).toString();
    ASSERT_EQ(all.size(), 4);
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{32}$"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(hex.match(all.at(i)).hasMatch()) << all.at(i).toStdString();
    // A single value written to all three rows would pass the pattern above but give a set of size
    // 1.
    EXPECT_EQ(QSet<QString>(all.begin(), all.begin() + 3).size(), 3);
    EXPECT_EQ(all.at(3), QStringLiteral("ABC"));
}

TEST(UpgradeDriverTest, SystemDatabaseGetsRowGuidOnSipoKody)
{
    const auto db = dataFile();
    cAgendaVerze check;
    check.setDAODataDB(db);
    EXPECT_FALSE(check.ProverVerziSystemoveDatabaze());   // no table SIPOKody
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE SIPOKody (Kod TEXT(10));")));
    for (const char* kod : {"A", "B", "C"})
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO SIPOKody (Kod) VALUES ('%1');").arg(QLatin1String(kod))));
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(check.ProverVerziSystemoveDatabaze());
        // DISTINCT together with the length test gives 3 only if the three rows hold different
        // 32-character values. The second pass checks that this still holds when the column
        // already exists.
        EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT RowGUID FROM SIPOKody WHERE Len(RowGUID)=32)")).toInt(), 3);
    }
    // Code that inserts a row without naming RowGUID must still work after the upgrade, so the new
    // column may not be mandatory.
    EXPECT_TRUE(db->Execute(QStringLiteral("INSERT INTO SIPOKody (Kod) VALUES ('D');")));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST(UpgradeDriverTest, SystemDatabaseGivesLandOfficesAFax)
{
    const auto db = dataFile();
    // SIPOKody is needed even though the test is about KatUrady, because the check returns false
    // without it.
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE SIPOKody (Kod TEXT(10));")));
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE KatUrady (ID COUNTER, Nazev TEXT(50), Telefon TEXT(30), Kraj LONG);")));
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO KatUrady (Nazev) VALUES ('KÚ');")));
    cAgendaVerze check;
    check.setDAODataDB(db);
    // The second pass finds Fax already there and has to succeed just the same.
    for (int run = 0; run < 2; ++run)
        EXPECT_TRUE(check.ProverVerziSystemoveDatabaze());
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("KatUrady"), QStringLiteral("Fax")));
    EXPECT_TRUE(db->Execute(QStringLiteral("UPDATE KatUrady SET Fax='555 111 222';")));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST(UpgradeDriverTest, Revision15IsBroughtTo19ColumnByColumn)
{
    const auto db = dataFile();
    // Both fixtures have to be ready before the run. The construction types file feeds step 16,
    // which fails when the file is missing.
    settlementsAtRevision17(*db);
    writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n");
    for (const char* sql : {"INSERT INTO Mistnosti (Pasport, SkutPlocha, PodlPlocha, VytapenaPlocha) VALUES (2, 12.5, 11, 10);",
                            "INSERT INTO PasportyByty (ObytnaPlocha, OtapenaPlocha) VALUES (48, 52);",
                            "INSERT INTO PasportyProstory (OtapenaPlocha) VALUES (30);",
                            "INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('V', 'Voda');",
                            "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 1, #1/10/2003#);",
                            "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 2, #3/15/2003#);",
                            "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 3, #3/16/2003#);",
                            "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 4, #10/31/2002#);",
                            "INSERT INTO VyuctovaniOsoby (Jmeno) VALUES ('A');"})
        ASSERT_TRUE(db->Execute(QLatin1String(sql))) << sql;
    EXPECT_EQ(runDriver(db, 15), cAgendaVerze::CurrentRevision) << kvrtest::prompt().texts().join(u'\n').toStdString();

    const auto row = [&](const char* sql) { return scalar(*db, QLatin1String(sql)); };
    // The old areas move to new columns: SkutPlocha 12.5 becomes Celkova_plocha and VytapenaPlocha
    // 10 becomes Zapocitatelna_teplo. PodlPlocha 11 is not carried into Zapocitatelna_tuv, which
    // stays without a value.
    EXPECT_FLOAT_EQ(row("SELECT Celkova_plocha FROM Mistnosti").toFloat(), 12.5f);
    EXPECT_FALSE(row("SELECT Zapocitatelna_tuv FROM Mistnosti").isValid());
    EXPECT_FLOAT_EQ(row("SELECT Zapocitatelna_teplo FROM Mistnosti").toFloat(), 10.0f);
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("Mistnosti"), QStringLiteral("SkutPlocha")));
    // The source differs by table: in PasportyByty, Zapocitatelna_tuv comes from ObytnaPlocha (48)
    // and OtapenaPlocha (52) goes to Zapocitatelna_teplo, whereas in PasportyProstory,
    // OtapenaPlocha (30) fills Zapocitatelna_tuv.
    EXPECT_FLOAT_EQ(row("SELECT Zapocitatelna_tuv FROM PasportyByty").toFloat(), 48.0f);
    EXPECT_FLOAT_EQ(row("SELECT Zapocitatelna_teplo FROM PasportyByty").toFloat(), 52.0f);
    EXPECT_FLOAT_EQ(row("SELECT Zapocitatelna_tuv FROM PasportyProstory").toFloat(), 30.0f);
    EXPECT_FALSE(hasColumn(*db, QStringLiteral("PasportyProstory"), QStringLiteral("OtapenaPlocha")));
    EXPECT_EQ(row("SELECT Typ_plochy FROM DruhySluzeb WHERE Nazev='Voda'").toInt(), 2);
    EXPECT_EQ(row("SELECT Polozka FROM VyuctovaniOsoby").toInt(), 0);
    QStringList periods;
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT OdecetObdobi FROM MeridlaHodnoty ORDER BY Hodnota"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        periods << rs->value(0).toString();
    // In these cases a reading up to the 15th counts for the month before and a later one for its
    // own month: 15 March 2003 gives 200302 and 16 March gives 200303. 10 January 2003 also steps
    // back a year, to 200212, and 31 October 2002 stays in 200210. The literals above are in
    // month/day/year order.
    EXPECT_EQ(periods, (QStringList{QStringLiteral("200212"), QStringLiteral("200302"), QStringLiteral("200303"),
                                    QStringLiteral("200210")}));
    for (const char* table : {"PocetObyvatelSluzby", "VyuctovaniMeridla", "VyuctovaniZaverkaVyuctovani", "KonstrukceTypy"})
        EXPECT_TRUE(db->TableDefs()->contains(QLatin1String(table))) << table;
    EXPECT_TRUE(hasColumn(*db, QStringLiteral("Predpisy"), QStringLiteral("Double_Doklad")));
    EXPECT_EQ(row("SELECT Count(*) FROM VyuctovaniZaverkaVyuctovani").toInt(), 2);
    EXPECT_EQ(property(*db, QStringLiteral("Vyuctovani"), QStringLiteral("Naklady_voda"), QStringLiteral("Format")).toString(),
              QStringLiteral("Standard"));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}
