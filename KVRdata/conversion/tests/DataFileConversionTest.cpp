// Data files of the Windows version converted into new data files: fed through the same
// interface that the Jet reader fills, from files that the schema code makes at old revisions.
#include "KVRdata/testsupport/AccessFixture.h"
#include "KVRdata/testsupport/UpgradeFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/conversion/cDataFileConversion.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SchemaListing.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVRdata/upgrades/historic/HistoricSchema.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/mdb/DataFileSource.h"

#include <QDir>
#include <QFile>

namespace {

// More than 70000 characters, and "ř" takes two bytes in UTF-8, so a copy that cut long text at
// 65535 characters or bytes would be noticed.
const QString kLongNote = QStringLiteral("Poznámka k domu: ") + QString(70000, u'ř');

// The tables and rows of another source, with a table or a row taken away or a failure half way.
class ChangedSource : public jet::TableSource {
public:
    // Holds only a reference, so the inner source must outlive this one.
    explicit ChangedSource(jet::TableSource& inner) : inner_(inner) {}
    // Hides tables from the list alone; readRows would still deliver their rows if asked.
    QStringList withoutTables;
    QString failIn;           // the table whose reading breaks off
    // With a value of 1 the first row gets through and the second breaks off. A table with no more
    // rows than this value is read to its end without a failure.
    qint64 failAfter = 0;     // rows given before it breaks off
    int listed = 0;           // how often its tables were asked for

    QList<jet::SourceTable> tables() override
    {
        // Counts calls made through this wrapper; a test that asks the inner source directly
        // doesn't change it.
        ++listed;
        QList<jet::SourceTable> all = inner_.tables();
        all.removeIf([&](const jet::SourceTable& t) { return withoutTables.contains(t.name, Qt::CaseInsensitive); });
        return all;
    }
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override
    {
        qint64 given = 0;
        bool broken = false;
        const bool read = inner_.readRows(table, [&](const QVariantList& values) {
            // Tested before the row is handed on, so exactly failAfter rows reach the caller. The
            // table name must match in case here, unlike in withoutTables.
            if (table == failIn && given == failAfter) {
                broken = true;
                return false;
            }
            ++given;
            // The caller's own wish to stop is passed on unchanged, and it is not treated as a
            // failure.
            return row(values);
        });
        // Only the break made here sets an error, in words that the refusal test looks for.
        if (broken)
            error_ = jet::Error{jet::err::Corrupt, QStringLiteral("Soubor nelze přečíst: tabulka %1 je poškozena.").arg(table)};
        // The inner source may report success for a reading that was stopped early, so the break
        // has to be added to the result.
        return read && !broken;
    }
    // The error made here goes before the inner one, and it stays set for the life of the object.
    jet::Error lastError() const override { return error_ ? error_ : inner_.lastError(); }

private:
    jet::TableSource& inner_;
    jet::Error error_;
};

class DataFileConversion : public ::testing::Test {
protected:
    // Puts the code book of constructions in place before each test, ahead of any schema code;
    // leftOver leaves that file out of its list.
    void SetUp() override { upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n"); }

    // A data file as the program of that revision left it, with a few rows of every kind.
    std::shared_ptr<jet::Database> oldFile(int revision)
    {
        // The revision in the name keeps the files of one test apart, and the beginning "stary" is
        // what leftOver goes by to ignore them.
        const QString path = kvrtest::path(QStringLiteral("stary%1.mdb").arg(revision));
        jet::Error error;
        auto built = kvrdata::BuildDataFile(path, revision, &error);
        EXPECT_TRUE(built) << error.description.toStdString();
        if (!built)
            return nullptr;
        auto& db = *built->db;
        // House 5 has no parent and flat 40 lies below it. The gap between the numbers shows
        // whether they are kept in the copy, and 40 as the highest decides the next automatic
        // number.
        const QStringList statements{
            QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, %1);").arg(revision),
            QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'NazevKVR', 8, 'Družstvo Ořech');"),
            QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (5, 1, Null, 'Dům Čapkova 12', 1);"),
            QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (40, 2, 5, 'Byt č. 1', 3);"),
        };
        for (const QString& sql : statements)
            EXPECT_TRUE(db.Execute(sql)) << sql.toStdString();
        EXPECT_TRUE(db.Execute(QStringLiteral("UPDATE Pasporty SET Note = ? WHERE ID = 5;"), QVariantList{kLongNote}));
        // Currency holds four decimal places as a whole number, so the raw value 12345678 stands
        // for 1234.5678. All four places are in use, so a loss in the copy would show.
        EXPECT_TRUE(db.Execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum) VALUES (?, ?);"),
                               QVariantList{QVariant::fromValue(vb::Currency::fromRaw(12345678)),
                                            QDateTime(QDate(2003, 2, 28), QTime(13, 45, 10))}));
        // BuildDataFile leaves its transaction open, as the conversion itself relies on. The
        // commit is needed here so that the rows are in the file when upgradedInPlace copies it.
        db.CloseDatabase();
        EXPECT_TRUE(built->engine->commitTrans());
        // Returns the open engine, which the tests use both as the source of the conversion and
        // for further changes to the old rows.
        return built->engine;
    }

    QString target() const { return kvrtest::path(QStringLiteral("novy.mdb")); }

    // A copy of the old file upgraded as the program upgrades a file when it opens it; its schema.
    static QStringList upgradedInPlace(jet::Database& old, int revision)
    {
        const QString copy = kvrtest::path(QStringLiteral("namiste%1.mdb").arg(revision));
        // QFile::copy doesn't overwrite, so a copy from an earlier call has to go first.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(old.fileName(), copy));
        // The upgrade works on the copy, which leaves the old file at its revision for the
        // conversion it is compared with.
        EXPECT_EQ(upgradetest::upgradeInPlace(copy, revision), cAgendaVerze::CurrentRevision);
        const auto upgraded = jet::Database::open(copy);
        // An empty list stands for a file that wouldn't open, so the comparison in the calling
        // test fails instead of crashing.
        return upgraded ? kvrdata::SchemaListing(*upgraded) : QStringList();
    }

    // "Table.Column Type" of every column, in order of the names: no settings, indexes or relations.
    static QStringList tablesAndColumns(const QStringList& listing)
    {
        QStringList names;
        QString table;
        // A column line belongs to the last table line above it: "table", "Pasporty" followed by
        // "column", "Caption" gives a name that starts with "Pasporty.Caption". Lines of other
        // kinds are skipped.
        for (const QString& line : listing) {
            if (line.startsWith(QStringLiteral("table\t")))
                table = line.section(u'\t', 1, 1);
            else if (line.startsWith(QStringLiteral("column\t")))
                names << table + u'.' + line.section(u'\t', 1, 1) + u' ' + line.section(u'\t', 2, 3);
        }
        // Sorted only after the table names are joined on, so that two files whose columns were
        // made in a different order compare as equal.
        names.sort();
        return names;
    }

    bool convert(jet::TableSource& source, jet::Error* error = nullptr)
    {
        jet::Error e;
        // The error goes to a local variable first, so a test may leave out the pointer and a
        // successful run hands back an empty error.
        const bool ok = conversion.Convert(source, target(), &e);
        if (error)
            *error = e;
        return ok;
    }

    static QVariant scalar(jet::Database& db, const QString& sql)
    {
        auto q = db.queryNative(sql);
        // A failed query and a query without rows both give an invalid value, which tests must
        // keep in mind when they expect a null.
        return q && q->next() ? q->value(0) : QVariant();
    }

    // Files left in the program folder besides the old data files and the code book.
    static QStringList leftOver()
    {
        // Hidden files are listed too, so a scratch file with a hidden name would be found as well
        // as one left at the target.
        QStringList files = QDir(kvrtest::home()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("stary")) || f == QStringLiteral("Konstrukce.txt"); });
        return files;
    }

    // One object serves all conversions within a test, so its report is that of the latest run;
    // each test gets a fresh fixture and with it a new object.
    cDataFileConversion conversion;
};

TEST_F(DataFileConversion, OldRevisionsBecomeTheCurrentSchemaWithEveryRow)
{
    jet::Error error;
    // A file made new by the program is the model that converted files are measured against.
    ASSERT_TRUE(kvrdata::CreateDataFile(kvrtest::path(QStringLiteral("vzor.mdb")), &error));
    QStringList fresh;
    {
        // The inner block closes the model once its schema has been listed.
        const auto made = jet::Database::open(kvrtest::path(QStringLiteral("vzor.mdb")));
        fresh = kvrdata::SchemaListing(*made);
    }
    // The revisions run from 0, which also stands for a file without a stored revision, up to the
    // current one. The branch below divides them at the base schema's revision.
    for (const int revision : {0, 3, 7, 12, 15, 17, cAgendaVerze::CurrentRevision}) {
        SCOPED_TRACE(revision);
        const auto old = oldFile(revision);
        ASSERT_TRUE(old);
        jet::DataFileSource source(old);
        ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();
        {
            const auto converted = jet::Database::open(target());
            ASSERT_TRUE(converted);
            // Below the base schema's revision the steps that an opening runs make the schema (their
            // column settings and relations with it): as the old file's own upgrade in place does.
            const QStringList listing = kvrdata::SchemaListing(*converted);
            if (revision < HistoricSchema::BaseRevision) {
                // The whole listing must equal that of the upgraded old file, while against the
                // new file only tables and columns are compared, because settings and relations
                // may differ there.
                EXPECT_EQ(listing, upgradedInPlace(*old, revision));
                EXPECT_EQ(tablesAndColumns(listing), tablesAndColumns(fresh));
            } else {
                EXPECT_EQ(listing, fresh);
            }
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(),
                      cAgendaVerze::CurrentRevision);
            // The old file brings its own Revize row, so the conversion has to change that row and
            // not add a second one.
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(), 1);
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'NazevKVR'")).toString(),
                      QStringLiteral("Družstvo Ořech"));
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = 40")).toString(), QStringLiteral("Byt č. 1"));
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Note FROM Pasporty WHERE ID = 5")).toString(), kLongNote);
            // A missing row would give an invalid value too, but the note read just above proves
            // that row 5 is there.
            EXPECT_FALSE(scalar(*converted, QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID = 5")).isValid());
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Castka FROM PrijatePlatby")).toDouble(), 1234.5678);
            // Every table holds at least the rows of the old file (steps may add, never take away).
            for (const jet::SourceTable& t : source.tables()) {
                const auto count = [&](jet::Database& db) {
                    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t.name)).toLongLong();
                };
                EXPECT_GE(count(*converted), count(*old)) << t.name.toStdString();
            }
        }
        const auto& report = conversion.LastReport();
        EXPECT_EQ(report.revisionBefore, revision);
        EXPECT_EQ(report.revisionAfter, cAgendaVerze::CurrentRevision);
        const auto pasporty = std::find_if(report.tables.begin(), report.tables.end(),
                                           [](const auto& t) { return t.table == QStringLiteral("Pasporty"); });
        // Asserted and not just expected, as the iterator is read on the next lines.
        ASSERT_NE(pasporty, report.tables.end());
        // These are house 5 and flat 40 from oldFile; read and written must agree for every row to
        // have arrived.
        EXPECT_EQ(pasporty->read, 2);
        EXPECT_EQ(pasporty->written, 2);
        EXPECT_TRUE(report.Text().contains(QStringLiteral("Pasporty: přečteno 2, zapsáno 2")));
        // Convert refuses a target that exists, so the next revision needs the name free again.
        ASSERT_TRUE(QFile::remove(target()));
    }
}

TEST_F(DataFileConversion, AFileBelowTheBaseRevisionGetsTheRowFixesOfEveryStepAsWhenUpgradedInPlace)
{
    const auto old = oldFile(0);
    ASSERT_TRUE(old);
    // Rows that the steps to the base schema's revision fix: a symbol in an exported
    // prescription's note, a period of an imported payment, rows without the exemption, use,
    // report mark and keys that later columns bring, an old flat item and the Zelor data path.
    for (const char* sql : {
             "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Export, Poznamka) VALUES (7, 40, '199901', 1, True, 'VS=4455');",
             "INSERT INTO PrijatePlatby (ID, Castka, Obdobi, ImportZelor) VALUES (8, 10, '000700', True);",
             "INSERT INTO Najemne (ID, Pasport) VALUES (9, 40);",
             "INSERT INTO NajemneSlozky (Najemne, Nazev) VALUES (9, 'Nájem');",
             "INSERT INTO PasportyHodnoty (PasportID, ValueName, ValueType) VALUES (40, 'BID12000', 5);",
             "INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('77', 'Výtah');",
             "INSERT INTO Meridla (Pasport, Urceni) VALUES (40, 1);",
             "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'ZELOR', 1, '/data/zelor');",
         })
        ASSERT_TRUE(old->execute(QString::fromUtf8(sql))) << sql << ": " << old->lastError().description.toStdString();
    // Called for the file it leaves behind, so the returned schema is dropped. It must come after
    // the inserts above, because it copies the old file as it is at this point.
    upgradedInPlace(*old, 0);
    const QString inPlace = kvrtest::path(QStringLiteral("namiste0.mdb"));
    jet::DataFileSource source(old);
    jet::Error error;
    ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();

    // Each query reads one value that a step must have set. The note 'VS=4455' gives the symbol
    // 4455, and the period '000700' becomes '200007', year 2000 and month 07. Generated keys
    // differ from file to file, so only their length of 32 is compared.
    const struct {
        const char* sql;
        QString fixed;
    } cases[] = {
        {"SELECT VS FROM Predpisy WHERE ID = 7", QStringLiteral("4455")},
        {"SELECT Obdobi FROM PrijatePlatby WHERE ID = 8", QStringLiteral("200007")},
        {"SELECT ExportZelor FROM PrijatePlatby WHERE ID = 8", QStringLiteral("0")},
        {"SELECT Osvobozeni FROM Najemne WHERE ID = 9", QStringLiteral("0")},
        {"SELECT Marked FROM Najemne WHERE ID = 9", QStringLiteral("0")},
        {"SELECT length(RowGUID) FROM Najemne WHERE ID = 9", QStringLiteral("32")},
        {"SELECT Osvobozeni FROM NajemneSlozky WHERE Najemne = 9", QStringLiteral("0")},
        {"SELECT Pouziti FROM NajemneSlozky WHERE Najemne = 9", QStringLiteral("0")},
        {"SELECT ValueType FROM PasportyHodnoty WHERE ValueName = 'BID12000'", QStringLiteral("64")},
        {"SELECT length(IDKey) FROM DruhySluzeb WHERE Kod = '77'", QStringLiteral("32")},
        {"SELECT RokOvereni FROM Meridla WHERE Pasport = 40", QStringLiteral("0")},
        {"SELECT length(RowGUID) FROM Meridla WHERE Pasport = 40", QStringLiteral("32")},
        {"SELECT ValueString FROM ParametryKVR WHERE ValueName = 'ZELOR2000'", QStringLiteral("/data/zelor")},
        {"SELECT ValueLong FROM ParametryKVR WHERE ValueName = 'ZELORJOIN'", QStringLiteral("1")},
    };
    const auto converted = jet::Database::open(target());
    const auto upgraded = jet::Database::open(inPlace);
    ASSERT_TRUE(converted && upgraded);
    for (const auto& c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        // The file upgraded in place is checked first and proves the expected value itself; the
        // converted file must then give the same.
        EXPECT_EQ(scalar(*upgraded, sql).toString(), c.fixed) << c.sql;
        EXPECT_EQ(scalar(*converted, sql).toString(), c.fixed) << c.sql;
    }
}

TEST_F(DataFileConversion, AutoNumbersAreKeptAndContinueAfterTheHighest)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource source(old);
    ASSERT_TRUE(convert(source));
    cDAODBServices db;
    ASSERT_TRUE(db.Init(target()));
    // No ID is given, so the database has to choose one. The highest copied number is 40, and the
    // row must get 41 even though the number 40 was stored by the copy and not counted up.
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Pasporty ([Level], Caption) VALUES (2, 'Byt č. 2');")));
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Pasporty WHERE Caption = 'Byt č. 2'"), 4);
    ASSERT_TRUE(rs && !rs->isEOF());
    EXPECT_EQ(rs->value(0).toInt(), 41);
    db.CloseDatabase();
    // The rules of the relations, set aside while the rows came in, are all back.
    const auto converted = jet::Database::open(target());
    // The inner query puts the trigger names in order before they are joined, so the two texts can
    // be compared directly.
    const QString triggers = QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name)");
    // Without this test, two files with no triggers at all would pass the comparison below.
    EXPECT_FALSE(scalar(*converted, triggers).toString().isEmpty());
    EXPECT_EQ(scalar(*converted, triggers), scalar(*old, triggers));
}

TEST_F(DataFileConversion, RefusalsLeaveNothing)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource inner(old);

    ChangedSource notOurs(inner);
    // Pasporty alone doesn't make a data file. The system database's tables are missing as well,
    // so the general message is expected.
    notOurs.withoutTables = {QStringLiteral("ParametryKVR")};
    ChangedSource damaged(inner);
    damaged.failIn = QStringLiteral("Pasporty");
    // Pasporty has two rows, so one is copied before the reading breaks. By then the scratch file
    // exists, and the test shows that it is cleared away.
    damaged.failAfter = 1;
    struct Case {
        const char* name;
        jet::TableSource* source;
        int error;
        const char* words;
    } cases[] = {
        {"not a data file", &notOurs, jet::err::NotADatabase, "není datovým souborem"},
        {"damaged half way", &damaged, jet::err::Corrupt, "poškozena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jet::Error error;
        EXPECT_FALSE(convert(*c.source, &error));
        EXPECT_EQ(error.number, c.error);
        EXPECT_TRUE(error.description.contains(QString::fromUtf8(c.words))) << error.description.toStdString();
        // Neither the target nor a scratch file may remain, whether the refusal came before the
        // build or in the middle of it.
        EXPECT_EQ(leftOver(), QStringList());
    }

    // One revision above the current one is the smallest that must be refused. This case stands
    // last because it changes the old file that the cases above read.
    ASSERT_TRUE(old->executeNative(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'")
                                       .arg(cAgendaVerze::CurrentRevision + 1)));
    jet::Error error;
    EXPECT_FALSE(convert(inner, &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("novější verze"))) << error.description.toStdString();
    EXPECT_EQ(leftOver(), QStringList());
}

// A value the new file cannot take refuses the conversion naming its table, column and row, and
// why in Czech rather than in the engine's words.
TEST_F(DataFileConversion, AValueThatCannotBeStoredIsNamedWithItsReasonInCzech)
{
    // The expected text is split around the row number, which the test leaves open: "where" ends
    // just before it and "why" starts just after it. SQLite can keep text in a number column, so
    // the old file takes 'abc'. The other two cases switch its checks off first, as it would
    // otherwise refuse an empty text or 30 characters in a column for 20.
    const struct {
        const char* name;
        QStringList statements;
        QString where;
        QString why;
    } cases[] = {
        {"text in a number column",
         {QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType) VALUES ('abc', 'Pokus', 3)")},
         QStringLiteral("Tabulka ParametryKVR, sloupec UserID, řádek "),
         QStringLiteral(": hodnotu \"abc\" nelze uložit, sloupec má jiný typ údaje.")},
        {"empty text where none may be",
         {QStringLiteral("PRAGMA ignore_check_constraints = ON"),
          QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'Pokus', 8, '')")},
         QStringLiteral("Tabulka ParametryKVR, sloupec ValueString, řádek "), QStringLiteral(": prázdný text ve sloupci není dovolen.")},
        {"text longer than its column",
         {QStringLiteral("PRAGMA ignore_check_constraints = ON"),
          QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType) VALUES (0, '%1', 3)").arg(QString(30, u'x'))},
         QStringLiteral("Tabulka ParametryKVR, sloupec ValueName, řádek "),
         QStringLiteral(": text má 30 znaků, sloupec jich pojme nejvýše 20.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target());
        const auto old = oldFile(cAgendaVerze::CurrentRevision);
        ASSERT_TRUE(old);
        for (const QString& sql : c.statements)
            ASSERT_TRUE(old->executeNative(sql)) << sql.toStdString();
        jet::DataFileSource source(old);
        jet::Error error;
        EXPECT_FALSE(convert(source, &error));
        // Both parts must be present, and the reason has to close the message, so nothing from the
        // engine may follow it.
        EXPECT_TRUE(error.description.contains(c.where) && error.description.endsWith(c.why)) << error.description.toStdString();
        // These words come from SQLite's own messages for a wrong type and a failed check.
        EXPECT_FALSE(error.description.contains(QStringLiteral("mismatch")) || error.description.contains(QStringLiteral("constraint")));
        EXPECT_EQ(leftOver(), QStringList());
    }
}

// The clerk is asked only about a file that passed the check; the conversion then takes what the
// check read, and the next conversion checks its file again.
TEST_F(DataFileConversion, AConversionRightAfterItsCheckReadsTheFileOnce)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource inner(old);
    // Nothing is taken away at first; the wrapper only counts how often the tables are asked for.
    ChangedSource source(inner);
    jet::Error error;
    ASSERT_TRUE(conversion.Check(source, &error)) << error.description.toStdString();
    ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();
    // The single listing was made by Check. Convert and the build that follows must both work from
    // the remembered tables.
    EXPECT_EQ(source.listed, 1);
    EXPECT_EQ(conversion.LastReport().revisionBefore, cAgendaVerze::CurrentRevision);
    // The inner source is asked here, so that this comparison doesn't raise the wrapper's count.
    EXPECT_EQ(conversion.LastReport().tables.size(), inner.tables().size());

    // The first result has to go, or leftOver would find it at the end of the test.
    ASSERT_TRUE(QFile::remove(target()));
    // The source is the same object as before but no longer a data file. A conversion that trusted
    // the old check would go ahead, so the refusal and the second listing prove that it looked
    // again.
    source.withoutTables = {QStringLiteral("ParametryKVR")};
    EXPECT_FALSE(convert(source, &error));
    EXPECT_EQ(error.number, jet::err::NotADatabase);
    EXPECT_EQ(source.listed, 2);
    EXPECT_EQ(leftOver(), QStringList());
}

TEST_F(DataFileConversion, AnExistingFileIsNeverReplaced)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource source(old);
    QFile existing(target());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // The source itself is good, so the refusal can come only from the file at the target. Its few
    // bytes are read back to show that they were not touched.
    existing.write("mine");
    existing.close();
    jet::Error error;
    EXPECT_FALSE(convert(source, &error));
    EXPECT_EQ(error.number, jet::err::FileExists);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("mine"));
    // TargetFor only works out a name, so the old file need not exist. No number is added, because
    // the first name is still free.
    const QString next = cDataFileConversion::TargetFor(kvrtest::path(QStringLiteral("Agenda.mdb")));
    EXPECT_EQ(QFileInfo(next).fileName(), QStringLiteral("Agenda (převedeno).mdb"));
}

TEST_F(DataFileConversion, ColumnsAndTablesTheSchemaLacksAreKept)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    // One table and one column unknown to the schema are added, each with a value, so both ways of
    // taking over extra data are covered.
    ASSERT_TRUE(old->execute(QStringLiteral("CREATE TABLE VlastniSeznam (ID COUNTER, Text TEXT(20), Castka CURRENCY);")));
    ASSERT_TRUE(old->execute(QStringLiteral("INSERT INTO VlastniSeznam (Text, Castka) VALUES ('šňůra', 10.5);")));
    ASSERT_TRUE(old->execute(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN Vlastni TEXT(10);")));
    ASSERT_TRUE(old->execute(QStringLiteral("UPDATE Pasporty SET Vlastni = 'ano' WHERE ID = 40;")));
    // Made after the changes, so the source presents the new table and column along with the rest.
    jet::DataFileSource source(old);
    jet::Error error;
    ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();
    const auto converted = jet::Database::open(target());
    EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Text FROM VlastniSeznam")).toString(), QStringLiteral("šňůra"));
    EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Vlastni FROM Pasporty WHERE ID = 40")).toString(), QStringLiteral("ano"));
    // An added table is listed by its name and an added column as table and column with a dot
    // between them, which is also how the report's text shows them.
    EXPECT_TRUE(conversion.LastReport().added.contains(QStringLiteral("VlastniSeznam")));
    EXPECT_TRUE(conversion.LastReport().added.contains(QStringLiteral("Pasporty.Vlastni")));
}

} // namespace
