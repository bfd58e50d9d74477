/*
 * Creates data files with cDatabaseCreate and compares their schema with a checked-in listing of
 * tables, columns, indexes and relations. readListing and readSchema bring the expected and the
 * actual schema into the same form of text lines, so a difference shows as a differing line.
 * Further tests cover the seed row, the rules that rows must obey, the replacement of an existing
 * target and targets that cannot be written.
 */
#include "TestHome.h"

#include "schema/cDatabaseCreate.h"

#include "jet/Database.h"
#include "jet/Relations.h"
#include "jet/TableDefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The schema a new data file must hold, as tests/data/BaseSchema.txt lists it.
struct Listing {
    QMap<QString, QStringList> tables;   // table -> its column and index lines
    QStringList relations;
};

// __FILE__ is relative to the build folder, the parent of the folder of the executables.
QString sourceDir()
{
    const QDir buildDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    return QFileInfo(buildDir, QString::fromUtf8(__FILE__)).absolutePath();
}

Listing readListing()
{
    QFile file(sourceDir() + QStringLiteral("/data/BaseSchema.txt"));
    // EXPECT is used because a function that returns a value cannot contain ASSERT. Without the
    // file the listing stays empty and the comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    Listing listing;
    // Column and index lines carry no table name, so they belong to the last table line read. The
    // line "table<TAB>Adresar" sets this to "Adresar" and makes an entry even if no further lines
    // follow.
    QString table;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(QStringLiteral("table\t")))
            listing.tables[table = line.section(u'\t', 1)];
        else if (line.startsWith(QStringLiteral("relation\t")))
            listing.relations << line;
        else
            listing.tables[table] << line;
    }
    return listing;
}

QString daoTypeName(jet::DataType type)
{
    // A type without a name here comes out with its number, so an unexpected type fails with a
    // readable line.
    switch (type) {
    case jet::DataType::Boolean: return QStringLiteral("Boolean");
    case jet::DataType::Long: return QStringLiteral("Long");
    case jet::DataType::Single: return QStringLiteral("Single");
    case jet::DataType::Double: return QStringLiteral("Double");
    case jet::DataType::Currency: return QStringLiteral("Currency");
    case jet::DataType::Date: return QStringLiteral("Date");
    case jet::DataType::Text: return QStringLiteral("Text");
    case jet::DataType::Memo: return QStringLiteral("Memo");
    default: return QStringLiteral("type %1").arg(int(type));
    }
}

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString columnLine(jet::Field& field)
{
    // The parts must stand in the order the listing uses. A required Text column of width 20
    // without default or other flags gives column, its name, Text, 20, -, required, -, -, with
    // tabs between them.
    QStringList row{QStringLiteral("column"), field.Name(), daoTypeName(field.Type()),
                    field.Type() == jet::DataType::Text ? QString::number(field.Size()) : QStringLiteral("-"),
                    field.Attributes() & jet::attr::AutoIncrField ? QStringLiteral("auto") : QStringLiteral("-"),
                    field.Required() ? QStringLiteral("required") : QStringLiteral("-"),
                    field.AllowZeroLength() ? QStringLiteral("zerolength") : QStringLiteral("-"),
                    orDash(field.DefaultValue())};
    for (const auto& p : field.Properties().items()) {
        const QString type = p->Type() == 3 ? QStringLiteral("integer") : QStringLiteral("text");
        row << p->Name() + u':' + type + u'=' + p->Value().toString();
    }
    return row.join(u'\t');
}

// Index fields are named as the table names its columns (Jet names ignore letter case).
QString indexLine(jet::TableDef& table, jet::Index& index)
{
    QStringList fields;
    for (const auto& f : index.Fields().items()) {
        const auto column = table.Fields().Item(f->Name());
        // A field that the table lacks gets a leading "?", so the mismatch shows in the line and
        // the null column is not dereferenced.
        fields << (column ? column->Name() : QStringLiteral("?") + f->Name());
    }
    // Primary is asked first, since a primary index is unique too and would otherwise be listed as
    // unique.
    const QString kind = index.Primary() ? QStringLiteral("primary")
                         : index.Unique() ? QStringLiteral("unique")
                                          : QStringLiteral("plain");
    return QStringList{QStringLiteral("index"), index.Name(), fields.join(u','), kind}.join(u'\t');
}

QString relationLine(jet::Relation& relation)
{
    // Every pair repeats the foreign table. Fields A and B tied to X and Y of table T give "A T
    // X|B T Y", with tabs for the spaces.
    QStringList pairs;
    for (const auto& f : relation.Fields().items())
        pairs << f->Name() + u'\t' + relation.ForeignTable() + u'\t' + f->ForeignName();
    return QStringList{QStringLiteral("relation"), relation.Name(), relation.Table(), pairs.join(u'|'),
                       QString::number(relation.Attributes())}
        .join(u'\t');
}

// The same view of a data file, read through its DAO schema objects.
Listing readSchema(jet::Database& db)
{
    Listing listing;
    for (const auto& table : db.tableDefs().items()) {
        QStringList& lines = listing.tables[table->Name()];
        for (const auto& field : table->Fields().items())
            lines << columnLine(*field);
        QStringList indexes;
        for (const auto& index : table->Indexes().items())
            indexes << indexLine(*table, *index);
        // The lines all begin with "index" and the name, so this sorts by name, ignoring case, and
        // the listing must hold its index lines in that order. Columns are left unsorted, which
        // makes their order part of the check.
        std::sort(indexes.begin(), indexes.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        lines << indexes;
    }
    for (const auto& relation : db.relations().items())
        listing.relations << relationLine(*relation);
    // This sort is case-sensitive, unlike the one for indexes. readListing does not sort, so the
    // listing must already have its relations in this order.
    listing.relations.sort();
    return listing;
}

std::string joined(const QStringList& lines)
{
    // One string per list lets GoogleTest print a line-by-line difference when two of them differ.
    return lines.join(u'\n').toStdString();
}

class DatabaseCreate : public ::testing::Test {
protected:
    // Creates a data file in the test home and opens it.
    static std::shared_ptr<jet::Database> createAndOpen()
    {
        const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
        cDatabaseCreate creator;
        jet::Error error;
        EXPECT_TRUE(creator.Create(target, &error)) << error.number << " " << error.description.toStdString();
        return jet::Database::open(target);
    }

    static QVariant scalar(jet::Database& db, const QString& sql)
    {
        auto rows = db.query(sql);
        // The marker differs from a Null and from an empty text, so the check for an empty Titul
        // below cannot pass for lack of a row.
        if (!rows || !rows->next())
            return QVariant(QStringLiteral("<no row>"));
        return rows->value(0);
    }
};

} // namespace

TEST_F(DatabaseCreate, EveryTableColumnIndexAndRelationIsAsListed)
{
    const Listing expected = readListing();
    auto db = createAndOpen();
    ASSERT_TRUE(db);
    const Listing actual = readSchema(*db);
    // A surplus table fails here, as the loop visits the listed ones only. Inside the loop value()
    // gives an empty list for a table that is missing, without adding it to the map.
    EXPECT_EQ(joined(actual.tables.keys()), joined(expected.tables.keys()));
    for (auto it = expected.tables.cbegin(); it != expected.tables.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(joined(actual.tables.value(it.key())), joined(it.value()));
    }
    EXPECT_EQ(joined(actual.relations), joined(expected.relations));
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
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(guid).hasMatch()) << guid.toStdString();
    EXPECT_EQ(rows->value(4).toInt(), 2);
    EXPECT_EQ(rows->value(5).toInt(), 0);
    EXPECT_TRUE(rows->value(6).isNull());
    // No second row means that the seed row is the only one. The query is then released before the
    // next one runs on the same file.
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
    // An error of 0 means that the statement must succeed. The cases run in order on one file:
    // code '01' is a duplicate because of the seed row, while '02' is new. A supplier with address
    // 999 and the DELETE from Adresar after suppliers were added both pass, as the relations are
    // not enforced. The refused ValueName has 21 characters, and 'CZKXY' is too wide for
    // PrijatePlatby but accepted in Predpisy.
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
        // Clearing first makes a successful statement read as 0 and not as the number left by an
        // earlier refusal.
        db->clearError();
        EXPECT_EQ(db->execute(QString::fromUtf8(c.sql)), c.error == 0);
        EXPECT_EQ(db->lastError().number, c.error);
    }
    // Defaults of the kinds of service and of the suppliers.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Use FROM DruhySluzeb WHERE Kod = '02'")), QVariant(true));
    // The row '02' was inserted with Kod and Nazev alone, so this 0 has to come from the column's
    // default.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Pouziti FROM DruhySluzeb WHERE Kod = '02'")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Vyuctovani FROM DruhySluzeb WHERE Kod = '02'")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT TypDodavky FROM Dodavatele")).toInt(), 0);
    // Two of the three inserts into AdresarLide were refused, so the query finds the one accepted
    // row, whose empty Titul is kept as an empty text.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Titul FROM AdresarLide")).toString().toStdString(), "");
    EXPECT_FLOAT_EQ(scalar(*db, QStringLiteral("SELECT PocetObyvatel FROM PocetObyvatel")).toFloat(), 2.5f);
}

TEST_F(DatabaseCreate, ExistingFileIsReplacedAndEachRunGetsItsOwnGuid)
{
    const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
    // SQLite keeps its rollback journal beside the database, under the same name plus "-journal".
    // Junk under both names checks that neither an old file nor an old journal disturbs the new
    // one.
    for (const QString& name : {target, target + QStringLiteral("-journal")}) {
        QFile junk(name);
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a data file");
    }
    cDatabaseCreate creator;
    QStringList guids;
    // The first run replaces the junk, the second a real data file, namely the one from the first
    // run. The db object goes out of scope at the end of each turn, before the file is replaced.
    for (int run = 0; run < 2; ++run) {
        jet::Error error;
        ASSERT_TRUE(creator.Create(target, &error)) << error.description.toStdString();
        auto db = jet::Database::open(target);
        ASSERT_TRUE(db);
        guids << scalar(*db, QStringLiteral("SELECT IDKey FROM DruhySluzeb")).toString();
    }
    EXPECT_EQ(guids[0].size(), 32);
    EXPECT_NE(guids[0], guids[1]);
}

TEST_F(DatabaseCreate, TargetThatCannotBeWrittenGivesAnErrorAndNoFile)
{
    const QString home = kvrtest::home();
    QDir(home).mkpath(QStringLiteral("busy/vzor.mdb/inside"));   // a folder in the file's place
    QDir(home).mkpath(QStringLiteral("locked"));
    QFile::setPermissions(home + QStringLiteral("/locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root can write in spite of the permissions, so a probe finds out whether the lock holds for
    // the current user. If the probe opens, the locked case is skipped.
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
        // The check is isFile and not exists, since in the busy case a folder stands at that path
        // from the start.
        EXPECT_FALSE(QFileInfo(c.target).isFile());
    }
    // Write permission is given back so that the folder can be cleared away afterwards.
    QFile::setPermissions(home + QStringLiteral("/locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
