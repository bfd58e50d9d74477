/*
 * Creates data files with cDatabaseCreate and checks them through a jet::Database opened
 * afterwards. The tests compare the whole schema with a stored listing, read the seeded row, try
 * statements the file must accept or refuse, create over existing files and aim at targets that
 * cannot be written. The fixture's helper makes the file anew at one path in the test home, so a
 * test that uses it starts from a fresh file.
 */
#include "KVRdata/schema/tests/SchemaListingFile.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/schema/SchemaListing.h"
#include "KVRdata/schema/cDatabaseCreate.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Goes to the top of the listing when it is rewritten. Each line must begin with '#', otherwise
// the reading would take it for a line of the schema.
const char kBaseSchemaHeader[] = "# The base schema of a new data file (cDatabaseCreate) as the database must hold it.\n"
                       "# Rewrite: KVR_WRITE_LISTINGS=1 QT_QPA_PLATFORM=offscreen <build>/bin/KVRdata_tests "
                       "--gtest_filter=DatabaseCreate.*\n"
                       "# table<TAB>name\n"
                       "# column<TAB>name<TAB>type<TAB>text size<TAB>auto|-<TAB>required|-<TAB>zerolength|-<TAB>default"
                       "<TAB>property:type=value...\n"
                       "# index<TAB>name<TAB>fields<TAB>primary|unique|plain<TAB>required|-<TAB>ignorenulls|-\n"
                       "# relation<TAB>name<TAB>table<TAB>field<TAB>foreign table<TAB>foreign field<TAB>attributes\n";

class DatabaseCreate : public ::testing::Test {
protected:
    // Creates a data file in the test home and opens it.
    static std::shared_ptr<jet::Database> createAndOpen()
    {
        const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
        cDatabaseCreate creator;
        jet::Error error;
        // A fatal assertion cannot be used in a function that returns a value, so a failed
        // creation is recorded here and the tests check the returned database themselves.
        EXPECT_TRUE(creator.Create(target, &error)) << error.number << " " << error.description.toStdString();
        return jet::Database::open(target);
    }

    // Gives the first column of the first row. A failed query and an empty result both give the
    // marker text, which keeps them apart from a stored null.
    static QVariant scalar(jet::Database& db, const QString& sql)
    {
        auto rows = db.query(sql);
        if (!rows || !rows->next())
            return QVariant(QStringLiteral("<no row>"));
        return rows->value(0);
    }
};

} // namespace

TEST_F(DatabaseCreate, EveryTableColumnIndexAndRelationIsAsListed)
{
    auto db = createAndOpen();
    ASSERT_TRUE(db);
    listingtest::expectListing(QStringLiteral("BaseSchema.txt"), kBaseSchemaHeader, kvrdata::SchemaListing(*db));
}

TEST_F(DatabaseCreate, SeedRowIsTheOnlyKindOfServiceAndNoSettingIsWritten)
{
    auto db = createAndOpen();
    ASSERT_TRUE(db);
    auto rows = db->query(QStringLiteral(
        "SELECT Use, Kod, Nazev, IDKey, Pouziti, Vyuctovani, Poznamka FROM DruhySluzeb"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->value(0), QVariant(true));
    EXPECT_EQ(rows->value(1).toString().toStdString(), "01");
    EXPECT_EQ(rows->value(2).toString().toStdString(), "Ústřední (dálkové) vytápění");
    const QString guid = rows->value(3).toString();
    // The key is 32 hexadecimal digits in capitals, without braces or hyphens.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(guid).hasMatch()) << guid.toStdString();
    EXPECT_EQ(rows->value(4).toInt(), 2);
    EXPECT_EQ(rows->value(5).toInt(), 0);
    EXPECT_TRUE(rows->value(6).isNull());
    // No second row may follow, which makes the seeded kind of service the only one.
    EXPECT_FALSE(rows->next());
    rows.reset();
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM ParametryKVR")).toInt(), 0);
}

// What the created file accepts and refuses: required columns, widths, the unique code of a
// kind of service, zero-length texts and relations that do not enforce integrity.
TEST_F(DatabaseCreate, CreatedFileKeepsItsRulesOnRows)
{
    struct Case {
        const char* sql;
        int error;
    };
    // The statements run in this order on one file and build on each other. Code '01' is refused
    // because the seeded row has it, while '02' stays for the checks of defaults below. Address
    // 999 is accepted though no such row was made, and the addresses can be deleted while other
    // rows refer to them. The ValueName of 21 characters is too long for its column. 'CZKXY' is
    // refused as Mena in PrijatePlatby but fits in Predpisy. Repeated rows in Meridla and
    // TypyBytuKody show that those columns are not unique.
    const Case cases[] = {
        {"INSERT INTO Adresar (Nazev) VALUES ('Firma')", 0},
        {"INSERT INTO AdresarLide (Firma, Jmeno) VALUES (1, 'Jan')", jet::err::RequiredNull},
        {"INSERT INTO AdresarLide (Firma, Prijmeni) VALUES (1, '')", jet::err::ZeroLengthString},
        {"INSERT INTO AdresarLide (Firma, Prijmeni, Titul, Jmeno) VALUES (1, 'Novák', '', '')", 0},
        {"INSERT INTO AdresarPobocky (Firma) VALUES (7)", 0},
        {"INSERT INTO Dodavatele (Pasport, Adresa) VALUES (1, 1)", 0},
        {"INSERT INTO Dodavatele (Pasport, Adresa) VALUES (1, 999)", 0},
        {"DELETE FROM Adresar", 0},
        {"INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('01', 'Voda')", jet::err::DuplicateKey},
        {"INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('02', 'Voda')", 0},
        {"INSERT INTO DruhySluzeb (Nazev) VALUES ('Bez kódu')", jet::err::RequiredNull},
        {"INSERT INTO ParametryKVR (ValueName, ValueType) VALUES ('123456789012345678901', 1)",
         jet::err::FieldTooSmall},
        {"INSERT INTO ParametryKVR (ValueName) VALUES ('Revize')", jet::err::RequiredNull},
        {"INSERT INTO Pasporty (Caption) VALUES ('Dům')", jet::err::RequiredNull},
        {"INSERT INTO Predpisy (Pasport, Najemnik) VALUES (1, 1)", jet::err::RequiredNull},
        {"INSERT INTO PrijatePlatby (Mena) VALUES ('CZK')", 0},
        {"INSERT INTO PrijatePlatby (Mena) VALUES ('CZKXY')", jet::err::FieldTooSmall},
        {"INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Mena) VALUES (1, '202601', 1, 'CZKXY')", 0},
        {"INSERT INTO Tabulky (Popis) VALUES ('x')", jet::err::RequiredNull},
        {"INSERT INTO Meridla (Pasport, RowGUID) VALUES (1, 'A')", 0},
        {"INSERT INTO Meridla (Pasport, RowGUID) VALUES (1, 'A')", 0},
        {"INSERT INTO TypyBytuKody (Kod) VALUES ('1+1')", 0},
        {"INSERT INTO TypyBytuKody (Kod) VALUES ('1+1')", 0},
        {"INSERT INTO PocetObyvatel (Pasport, PocetObyvatel) VALUES (1, 2.5)", 0},
        {"INSERT INTO Vytahy (Oznaceni) VALUES ('A')", 0},
    };
    auto db = createAndOpen();
    ASSERT_TRUE(db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // Clears what an earlier refused statement left, so that the number read below belongs to
        // this one.
        db->clearError();
        // The returned value and the error number must agree: 0 goes with true, any other number
        // with false.
        EXPECT_EQ(db->execute(QString::fromUtf8(c.sql)), c.error == 0);
        EXPECT_EQ(db->lastError().number, c.error);
    }
    // Defaults of the kinds of service and of the suppliers.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Use FROM DruhySluzeb WHERE Kod = '02'")), QVariant(true));
    // The insert of '02' gave just a code and a name, so this 0 is the column's default. The
    // seeded row holds 2 here, a value written on purpose.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Pouziti FROM DruhySluzeb WHERE Kod = '02'")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Vyuctovani FROM DruhySluzeb WHERE Kod = '02'")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT TypDodavky FROM Dodavatele")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Titul FROM AdresarLide")).toString().toStdString(), "");
    // Half a person must survive, so the column may not round to whole numbers.
    EXPECT_FLOAT_EQ(scalar(*db, QStringLiteral("SELECT PocetObyvatel FROM PocetObyvatel")).toFloat(), 2.5f);
}

TEST_F(DatabaseCreate, ExistingFileIsReplacedAndEachRunGetsItsOwnGuid)
{
    const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
    // Junk lies both in the file's place and under the journal's name beside it, and neither may
    // stop the creation. The first run replaces the junk, the second a real data file.
    for (const QString& name : {target, target + QStringLiteral("-journal")}) {
        QFile junk(name);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a data file");
    }
    cDatabaseCreate creator;
    QStringList guids;
    for (int run = 0; run < 2; ++run) {
        jet::Error error;
        ASSERT_TRUE(creator.Create(target, &error)) << error.description.toStdString();
        auto db = jet::Database::open(target);
        ASSERT_TRUE(db);
        guids << scalar(*db, QStringLiteral("SELECT IDKey FROM DruhySluzeb")).toString();
    }
    // Both entries exist here, because a failed creation or opening leaves the test inside the
    // loop.
    EXPECT_EQ(guids[0].size(), 32);
    EXPECT_NE(guids[0], guids[1]);
}

TEST_F(DatabaseCreate, TargetThatCannotBeWrittenGivesAnErrorAndNoFile)
{
    const QString home = kvrtest::home();
    // The inner folder keeps vzor.mdb from being empty, so it cannot be removed as an empty folder
    // could.
    QDir(home).mkpath(QStringLiteral("busy/vzor.mdb/inside"));   // a folder in the file's place
    QDir(home).mkpath(QStringLiteral("locked"));
    QFile::setPermissions(home + QStringLiteral("/locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries whether the missing write permission has any effect for this user. If the probe can be
    // opened, the case of the locked folder is left out.
    const bool lockedHolds = !QFile(home + QStringLiteral("/locked/probe")).open(QIODevice::WriteOnly);

    struct Case {
        QString target;
        bool applies;
    };
    const Case cases[] = {
        {home + QStringLiteral("/missing/vzor.mdb"), true},
        {home + QStringLiteral("/busy/vzor.mdb"), true},
        {home + QStringLiteral("/locked/vzor.mdb"), lockedHolds},   // root writes anywhere
    };
    for (const Case& c : cases) {
        if (!c.applies)
            continue;
        SCOPED_TRACE(c.target.toStdString());
        cDatabaseCreate creator;
        jet::Error error;
        EXPECT_FALSE(creator.Create(c.target, &error));
        EXPECT_NE(error.number, 0);
        EXPECT_FALSE(error.description.isEmpty());
        // Asks for a file and not for mere existence, since the folder busy/vzor.mdb is still
        // there.
        EXPECT_FALSE(QFileInfo(c.target).isFile());
    }
    // Gives the write permission back so the folder's content can be changed again. The checks in
    // the loop do not end the test early, so this line is reached after a failed one too.
    QFile::setPermissions(home + QStringLiteral("/locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
