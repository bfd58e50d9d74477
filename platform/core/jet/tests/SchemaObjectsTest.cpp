/*
 * Builds tables, relations, saved queries and linked tables through the object collections, then
 * checks them both by looking them up again and by running SQL against them. A definition is
 * assembled first and is stored when it is appended to its collection, while createQueryDef stores
 * a named query by itself. The tests share the fixture's db handle, which run, scalar, column and
 * failure work through. A refused call returns false or null and leaves its code in
 * db->lastError(), so the code has to be read before the next call on that handle.
 */
#include "platform/core/jet/tests/JetFixture.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/Index.h"
#include "platform/core/jet/QueryDef.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/jet/TableDefs.h"

using jet::DataType;
namespace attr = jet::attr;

// Takes one table through its whole life: assembled in memory, stored, found again, written to,
// extended and deleted. Lookups use a different case from the stored name on purpose, since names
// must match regardless of case.
TEST_F(JetTest, TableDefsAppendLookUpAndDelete)
{
    // Nothing is in the file yet. Fields and the index are gathered on this object, and the append
    // to tableDefs() further down creates the table from them in one go.
    auto def = db->createTableDef(QStringLiteral("Vodomery"));
    auto id = def->CreateField(QStringLiteral("ID"), DataType::Long);
    id->setAttributes(attr::FixedField | attr::AutoIncrField);
    ASSERT_TRUE(def->Fields().Append(id));
    auto cislo = def->CreateField(QStringLiteral("Cislo"), DataType::Text, 20);
    cislo->setRequired(true);
    ASSERT_TRUE(def->Fields().Append(cislo));
    ASSERT_TRUE(def->Fields().Append(def->CreateField(QStringLiteral("Odecet"), DataType::Double)));
    // The index gets a field object of its own that carries just the column's name; the column ID
    // itself was appended to the table above.
    auto pk = def->CreateIndex(QStringLiteral("PrimaryKey"));
    pk->setPrimary(true);
    ASSERT_TRUE(pk->Fields().Append(pk->CreateField(QStringLiteral("ID"))));
    ASSERT_TRUE(def->Indexes().Append(pk));
    ASSERT_TRUE(db->tableDefs().Append(def)) << db->lastError().description.toStdString();

    // Hidden metadata tables are never listed.
    QStringList names;
    for (const auto& t : db->tableDefs().items())
        names << t->Name();
    EXPECT_EQ(names, QStringList{QStringLiteral("Vodomery")});

    auto found = db->tableDefs().Item(QStringLiteral("VODOMERY"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Fields().Count(), 3);
    EXPECT_EQ(found->Fields().Item(QStringLiteral("cislo"))->Size(), 20);
    EXPECT_TRUE(found->Fields().Item(QStringLiteral("Cislo"))->Required());
    // Positions count from zero, so the third field appended has position 2.
    EXPECT_EQ(found->Fields().Item(QStringLiteral("Odecet"))->OrdinalPosition(), 2);
    // Attributes are a bit mask: the field was stored with FixedField as well, so the single bit
    // is tested instead of the whole value.
    EXPECT_TRUE(found->Fields().Item(QStringLiteral("ID"))->Attributes() & attr::AutoIncrField);
    EXPECT_TRUE(found->Indexes().Item(QStringLiteral("PrimaryKey"))->Primary());

    // The statement leaves ID out, so the 1 expected next can come only from the counter.
    run({"INSERT INTO Vodomery (Cislo) VALUES ('A1')"});
    EXPECT_EQ(db->lastInsertId(), 1);
    // Only the required Cislo is missing here, so the refusal must come from setRequired(true)
    // having reached the stored table.
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Vodomery (Odecet) VALUES (1)")), jet::err::RequiredNull);

    // A missing table and a missing field both give a null object and the same FieldNotFound code.
    EXPECT_FALSE(db->tableDefs().Item(QStringLiteral("Nic")));
    EXPECT_EQ(db->lastError().number, jet::err::FieldNotFound);
    EXPECT_FALSE(found->Fields().Item(QStringLiteral("Nic")));
    EXPECT_EQ(db->lastError().number, jet::err::FieldNotFound);

    // Fields appended to a stored table become columns at once.
    ASSERT_TRUE(found->Fields().Append(found->CreateField(QStringLiteral("Poznamka"), DataType::Memo)));
    // The table is looked up anew, so the new column has to show through the collection and not
    // just in the object that appended it. The row inserted earlier must outlive the change too.
    EXPECT_TRUE(db->tableDefs().Item(QStringLiteral("Vodomery"))->Fields().contains(QStringLiteral("Poznamka")));
    EXPECT_EQ(scalar("SELECT Cislo FROM Vodomery"), QVariant(QStringLiteral("A1")));

    ASSERT_TRUE(db->tableDefs().Delete(QStringLiteral("vodomery")));
    EXPECT_EQ(db->tableDefs().Count(), 0);
    // The second delete finds nothing and has to report that, not pass as a success.
    EXPECT_FALSE(db->tableDefs().Delete(QStringLiteral("Vodomery")));
    EXPECT_EQ(db->lastError().number, jet::err::FieldNotFound);
}

// Covers a field's default and its free-form properties: appended once each, refused as duplicates
// even in another case, and read back after the file is reopened.
TEST_F(JetTest, FieldPropertiesAreKeptAndAppendedOnlyOnce)
{
    run({"CREATE TABLE Predpisy (ID LONG, CastecneDeleni BIT)"});
    auto field = db->tableDefs().Item(QStringLiteral("Predpisy"))->Fields().Item(QStringLiteral("CastecneDeleni"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(field->setDefaultValue(QStringLiteral("False")));
    ASSERT_TRUE(field->Properties().Append(field->CreateProperty(QStringLiteral("Format"), int(DataType::Text), QStringLiteral("Yes/No"))));
    ASSERT_TRUE(field->Properties().Append(field->CreateProperty(QStringLiteral("Description"), int(DataType::Text), QStringLiteral("Částečné dělení"))));
    ASSERT_TRUE(field->Properties().Append(field->CreateProperty(QStringLiteral("DisplayControl"), int(DataType::Integer), 106)));
    // Differs from the stored "Format" in case alone, which is enough to count as a duplicate.
    EXPECT_FALSE(field->Properties().Append(field->CreateProperty(QStringLiteral("format"), int(DataType::Text), QStringLiteral("x"))));
    EXPECT_EQ(db->lastError().number, jet::err::PropertyExists);
    EXPECT_FALSE(field->Properties().Item(QStringLiteral("InputMask")));
    EXPECT_EQ(db->lastError().number, jet::err::PropertyNotFound);

    // The default applies to new rows; the properties survive closing the file.
    run({"INSERT INTO Predpisy (ID) VALUES (1)"});
    EXPECT_EQ(scalar("SELECT CastecneDeleni FROM Predpisy"), QVariant(false));
    // The name must be fetched before db is reset, since afterwards there is no handle left to
    // ask.
    const QString file = db->fileName();
    db.reset();
    db = jet::Database::open(file);
    ASSERT_TRUE(db);
    // Looked up through the new handle, so the values compared below come from the file and not
    // from the objects filled in before it was closed.
    auto again = db->tableDefs().Item(QStringLiteral("Predpisy"))->Fields().Item(QStringLiteral("CastecneDeleni"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->DefaultValue(), QStringLiteral("False"));
    ASSERT_TRUE(again->Properties().Item(QStringLiteral("Description")));
    EXPECT_EQ(again->Properties().Item(QStringLiteral("Description"))->Value(), QVariant(QStringLiteral("Částečné dělení")));
    EXPECT_EQ(again->Properties().Item(QStringLiteral("DisplayControl"))->Value().toInt(), 106);
}

// Houses (Domy) and their flats (Byty), with house 1 owning two flats and house 2 none. The tables
// start without a relation; each test calls relate() with the attributes it needs.
class JetRelationTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        makeTables();
    }

    // Kept apart from SetUp because a test that switches to a fresh file has to build the same
    // tables there again.
    void makeTables()
    {
        run({"CREATE TABLE Domy (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, Nazev TEXT(20))",
             "CREATE TABLE Byty (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Dum LONG, Cislo TEXT(5))",
             "INSERT INTO Domy VALUES (1, 'Dům 1')", "INSERT INTO Domy VALUES (2, 'Dům 2')",
             "INSERT INTO Byty (Dum, Cislo) VALUES (1, '1a')", "INSERT INTO Byty (Dum, Cislo) VALUES (1, '1b')"});
    }

    // Relates Byty.Dum to Domy.ID: the field is named after the parent's column, and its foreign
    // name is the child's. An ASSERT that fails here leaves only this helper, so the calling test
    // still runs on.
    void relate(int attributes)
    {
        auto r = db->createRelation(QStringLiteral("DomyByty"), QStringLiteral("Domy"), QStringLiteral("Byty"), attributes);
        auto f = r->CreateField(QStringLiteral("ID"));
        f->setForeignName(QStringLiteral("Dum"));
        ASSERT_TRUE(r->Fields().Append(f));
        ASSERT_TRUE(db->relations().Append(r)) << db->lastError().description.toStdString();
    }
};

// Runs the same statements under each set of attributes and compares error codes, with 0 standing
// for success.
TEST_F(JetRelationTest, EnforcementFollowsTheAttributes)
{
    struct Case {
        int attributes;
        int orphanInsert;     // error of a flat of a missing house (0 = accepted)
        int parentDelete;     // error of deleting house 1
        int flatsLeft;        // flats of house 1 after that delete
        int rekey;            // error of re-keying house 1 to 5
    };
    // With attributes 0 the relation is enforced without cascades: a flat of house 9 is refused,
    // and house 1 can be neither deleted nor re-keyed while its two flats point to it. A refused
    // re-key reports the same code as a refused delete. A cascade lifts only its own refusal, so
    // under RelationDeleteCascade the delete takes both flats along but the re-key still fails.
    const Case cases[] = {
        {0, jet::err::RelationRefusedAdd, jet::err::RelationRefusedDelete, 2, jet::err::RelationRefusedDelete},
        {attr::RelationDontEnforce, 0, 0, 2, 0},
        {attr::RelationDeleteCascade, jet::err::RelationRefusedAdd, 0, 0, jet::err::RelationRefusedDelete},
        {attr::RelationUpdateCascade, jet::err::RelationRefusedAdd, jet::err::RelationRefusedDelete, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // A new file for each case, named after its attributes, so rows and relations of the
        // previous case cannot affect the outcome.
        fresh(QStringLiteral("relation%1.mdb").arg(c.attributes));
        makeTables();
        relate(c.attributes);
        auto outcome = [&](const char* statement) { return db->execute(QString::fromUtf8(statement)) ? 0 : db->lastError().number; };
        EXPECT_EQ(outcome("INSERT INTO Byty (Dum, Cislo) VALUES (9, 'x')"), c.orphanInsert);
        EXPECT_EQ(outcome("INSERT INTO Byty (Dum, Cislo) VALUES (Null, 'bez')"), 0);   // Null needs no partner
        // The cascade moves both flats from house 1 to house 5. No house 1 remains for the delete
        // steps below, so the case ends here.
        if (c.attributes & attr::RelationUpdateCascade) {
            EXPECT_EQ(outcome("UPDATE Domy SET ID = 5 WHERE ID = 1"), 0);
            EXPECT_EQ(scalar("SELECT Count(*) FROM Byty WHERE Dum = 5").toInt(), 2);
            continue;
        }
        EXPECT_EQ(outcome("UPDATE Domy SET ID = 5 WHERE ID = 1"), c.rekey);
        // Undoes a re-key that was accepted, so that the delete below finds house 1 again. Where
        // the re-key was refused, no house 5 exists and the statement changes nothing.
        run({"UPDATE Domy SET ID = 1 WHERE ID = 5"});
        EXPECT_EQ(outcome("DELETE FROM Domy WHERE ID = 1"), c.parentDelete);
        // Without enforcement the house goes and its 2 flats stay behind. The flat inserted with a
        // Null house never counts here, as Null does not equal 1.
        EXPECT_EQ(scalar("SELECT Count(*) FROM Byty WHERE Dum = 1").toInt(), c.flatsLeft);
    }
}

// Looks a stored relation up by name, checks that it protects its column, and shows that
// enforcement ends when the relation is deleted.
TEST_F(JetRelationTest, RelationsAreListedAndDeleted)
{
    relate(attr::RelationDeleteCascade | 16777216);
    ASSERT_EQ(db->relations().Count(), 1);
    auto r = db->relations().Item(QStringLiteral("domybyty"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Table(), QStringLiteral("Domy"));
    EXPECT_EQ(r->ForeignTable(), QStringLiteral("Byty"));
    EXPECT_EQ(r->Fields().Item(0)->ForeignName(), QStringLiteral("Dum"));
    // Dum belongs to the relation, so the column cannot be dropped while the relation stands.
    EXPECT_EQ(failure(QStringLiteral("ALTER TABLE Byty DROP COLUMN Dum")), jet::err::FieldInIndex);
    // A table rebuilt under a relation keeps its enforcement.
    ASSERT_TRUE(db->tableDefs().Item(QStringLiteral("Byty"))->Fields().Item(QStringLiteral("Cislo"))->setRequired(true));
    // Each of these two inserts breaks one rule only. The first gives Cislo but names house 9,
    // which does not exist; the second names the existing house 1 but leaves out Cislo. The codes
    // therefore show that both the relation and the new requirement hold after the rebuild.
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Byty (Dum, Cislo) VALUES (9, 'x')")), jet::err::RelationRefusedAdd);
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Byty (Dum) VALUES (1)")), jet::err::RequiredNull);

    ASSERT_TRUE(db->relations().Delete(QStringLiteral("DomyByty")));
    EXPECT_EQ(db->relations().Count(), 0);
    // The very row refused above is accepted once the relation is gone.
    run({"INSERT INTO Byty (Dum, Cislo) VALUES (9, 'x')"});
    EXPECT_FALSE(db->relations().Delete(QStringLiteral("DomyByty")));
    EXPECT_EQ(db->lastError().number, jet::err::FieldNotFound);
}

// The foreign side of a relation is indexed (as Jet does), so a parent's delete and a load by
// parent seek instead of scanning; the index is the engine's own and not listed among the table's.
TEST_F(JetRelationTest, ForeignSideIsIndexedOutOfSight)
{
    // Joins the steps of SQLite's query plan into one string; column 3 of each plan row holds the
    // readable detail. A statement that fails to prepare gives an empty string, which then fails
    // the contains check.
    const auto plan = [&](const char* sql) {
        QString steps;
        auto q = db->queryNative(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql));
        while (q && q->next())
            steps += q->value(3).toString() + u';';
        return steps;
    };
    // Counts the engine's own relation indexes by their name prefix, straight from SQLite's
    // catalogue. A failed query gives -1, so it cannot pass for "no index".
    const auto relationIndexes = [&] {
        auto q = db->queryNative(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'kvrrel:%'"));
        return q && q->next() ? q->value(0).toInt() : -1;
    };
    relate(0);
    EXPECT_EQ(relationIndexes(), 1);
    // The query needs no column besides Dum, so the index alone can answer it and SQLite calls it
    // covering.
    EXPECT_TRUE(plan("SELECT 1 FROM Byty WHERE Dum = 1").contains(QStringLiteral("USING COVERING INDEX")));
    EXPECT_EQ(db->tableDefs().Item(QStringLiteral("Byty"))->Indexes().Count(), 1);   // PrimaryKey only
    // A table rebuilt under the relation gets it back; deleting the relation takes it away.
    ASSERT_TRUE(db->tableDefs().Item(QStringLiteral("Byty"))->Fields().Item(QStringLiteral("Cislo"))->setRequired(true));
    EXPECT_EQ(relationIndexes(), 1);
    ASSERT_TRUE(db->relations().Delete(QStringLiteral("DomyByty")));
    EXPECT_EQ(relationIndexes(), 0);
    // An index of the table's own that leads with the column serves instead of a second one.
    run({"CREATE INDEX Dum ON Byty (Dum, Cislo)"});
    // The order matters: the table's own index on (Dum, Cislo) must exist before the relation is
    // appended for it to be used instead.
    relate(0);
    EXPECT_EQ(relationIndexes(), 0);
}

// Saved queries that read other saved queries, are rewritten in place, and take parameters.
TEST_F(JetTest, SavedQueriesOverSavedQueries)
{
    run({"CREATE TABLE Osoby (ID LONG, Jmeno TEXT(20), Plat CURRENCY)",
         "INSERT INTO Osoby VALUES (1, 'Čáp', 100)", "INSERT INTO Osoby VALUES (2, 'Cukr', 200)",
         "INSERT INTO Osoby VALUES (3, 'Chata', 300)", "INSERT INTO Osoby VALUES (4, 'Hrad', Null)"});
    ASSERT_TRUE(db->createQueryDef(QStringLiteral("qPlatici"), QStringLiteral("SELECT ID, Jmeno, Plat FROM Osoby WHERE Plat Is Not Null")));
    // Hrad drops out in qPlatici for its Null pay and Čáp here for his 100, which leaves Cukr and
    // Chata. In Czech order "ch" is a letter of its own after "h", so Chata comes after Cukr; a
    // plain character order would turn them round.
    ASSERT_TRUE(db->createQueryDef(QStringLiteral("qBohati"), QStringLiteral("SELECT Jmeno FROM qPlatici WHERE Plat >= 200 ORDER BY Jmeno")));
    EXPECT_EQ(column("SELECT Jmeno FROM qBohati"), (QVariantList{QStringLiteral("Cukr"), QStringLiteral("Chata")}));
    // The bare name of a saved query serves as a statement too and gives the same rows.
    EXPECT_EQ(column("qBohati"), (QVariantList{QStringLiteral("Cukr"), QStringLiteral("Chata")}));
    EXPECT_EQ(db->queryDefs().Count(), 2);

    EXPECT_FALSE(db->createQueryDef(QStringLiteral("QBOHATI"), QStringLiteral("SELECT 1")));
    EXPECT_EQ(db->lastError().number, jet::err::ObjectNameExists);

    // A saved query is no view: the column under it can still go.
    run({"ALTER TABLE Osoby ADD COLUMN Pomocny LONG", "ALTER TABLE Osoby DROP COLUMN Pomocny"});

    auto q = db->queryDefs().Item(QStringLiteral("qbohati"));
    ASSERT_TRUE(q);
    // The new text takes effect at once for anyone who reads qBohati by name. Of the paid persons
    // only Čáp, with 100, is below 200.
    ASSERT_TRUE(q->setSQL(QStringLiteral("SELECT Jmeno FROM qPlatici WHERE Plat < 200")));
    EXPECT_EQ(column("qBohati"), QVariantList{QStringLiteral("Čáp")});

    ASSERT_TRUE(db->createQueryDef(QStringLiteral("qZvys"),
                                   QStringLiteral("PARAMETERS Kolik Currency; UPDATE Osoby SET Plat = Plat + Kolik WHERE Plat Is Not Null")));
    auto zvys = db->queryDefs().Item(QStringLiteral("qZvys"));
    ASSERT_TRUE(zvys);
    ASSERT_EQ(zvys->Parameters().Count(), 1);
    // The value is text with a decimal comma, which has to be converted to the declared Currency
    // type as 0.5.
    zvys->Parameters().Item(QStringLiteral("Kolik"))->setValue(QStringLiteral("0,5"));
    qint64 affected = 0;
    ASSERT_TRUE(zvys->Execute(&affected)) << db->lastError().description.toStdString();
    // Four persons, less Hrad, whose pay is Null.
    EXPECT_EQ(affected, 3);
    // The raw value counts ten-thousandths: 100 + 0.5 = 100.5, stored as 1005000.
    EXPECT_EQ(scalar("SELECT Plat FROM Osoby WHERE ID = 1"), QVariant::fromValue(vb::Currency::fromRaw(1005000)));

    ASSERT_TRUE(db->queryDefs().Delete(QStringLiteral("qZvys")));
    EXPECT_FALSE(db->queryDefs().contains(QStringLiteral("qZvys")));
}

// A table that lives in another data file is linked, then read and joined by its local name.
TEST_F(JetTest, AttachedSqliteTableIsReachedAsIfLocal)
{
    // The space in the file name is carried through the connect string into the link.
    const QString other = kvrtest::path(QStringLiteral("Sestavy zdroj.mdb"));
    {
        // The inner block releases the source's handle before the link is made, so the table is
        // reached through db alone.
        auto source = jet::Database::create(other);
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->execute(QStringLiteral("CREATE TABLE Domy (ID LONG, Nazev TEXT(20))")));
        ASSERT_TRUE(source->execute(QStringLiteral("INSERT INTO Domy VALUES (1, 'Dům U Tří')")));
    }
    run({"CREATE TABLE Byty (ID LONG, Dum LONG)", "INSERT INTO Byty VALUES (10, 1)"});
    auto link = db->createTableDef(QStringLiteral("Domy"));
    // A definition with a connect string and a source table name is appended without any fields;
    // the two columns counted below come from the source file.
    link->setConnect(QStringLiteral(";DATABASE=") + other);
    link->setSourceTableName(QStringLiteral("Domy"));
    ASSERT_TRUE(db->tableDefs().Append(link)) << db->lastError().description.toStdString();

    auto found = db->tableDefs().Item(QStringLiteral("Domy"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Connect(), QStringLiteral(";DATABASE=") + other);
    EXPECT_TRUE(found->Attributes() & attr::AttachedTable);
    EXPECT_EQ(found->Fields().Count(), 2);
    EXPECT_EQ(scalar("SELECT Domy.Nazev FROM Byty INNER JOIN Domy ON Byty.Dum = Domy.ID"), QVariant(QStringLiteral("Dům U Tří")));
    EXPECT_TRUE(found->RefreshLink()) << db->lastError().description.toStdString();

    // A link to a missing file fails clearly.
    auto broken = db->createTableDef(QStringLiteral("Chybi"));
    // No file of this name was created. The append itself has to fail, not the first read of the
    // linked table.
    broken->setConnect(QStringLiteral(";DATABASE=") + kvrtest::path(QStringLiteral("nic.mdb")));
    broken->setSourceTableName(QStringLiteral("Chybi"));
    EXPECT_FALSE(db->tableDefs().Append(broken));
    EXPECT_EQ(db->lastError().number, jet::err::FileNotFound);
}

namespace {

// The parts of a table definition as text, to compare two definitions whole.
QString describedTable(const jet::TableInfo& table)
{
    // Parts are written in the order the definition holds them, so two definitions with the same
    // columns or indexes in a different order compare as different.
    QStringList parts{table.name, table.connect, table.sourceTableName};
    for (const jet::ColumnInfo& c : table.columns) {
        parts << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                     .arg(c.name).arg(int(c.type)).arg(c.size).arg(c.attributes)
                     .arg(c.defaultValue).arg(c.required).arg(c.allowZeroLength).arg(c.ordinal);
        // The indent tells a column's property from one of the table's own, which are added at the
        // end without it.
        for (const jet::PropertyInfo& p : c.properties)
            parts << QStringLiteral("  %1 %2 %3").arg(p.name).arg(p.type).arg(p.value.toString());
    }
    for (const jet::IndexInfo& i : table.indexes) {
        // The order of an index's fields and the direction of each are part of what it is, so both
        // go into the text.
        QStringList fields;
        for (const jet::IndexField& f : i.fields)
            fields << f.name + (f.descending ? QStringLiteral(" desc") : QString());
        // The two-argument arg() fills %1 and %2 together; the calls chained after it take %3 to
        // %6 in turn.
        parts << QStringLiteral("index %1 %2 %3 %4 %5 %6").arg(i.name, fields.join(u',')).arg(i.primary)
                     .arg(i.unique).arg(i.ignoreNulls).arg(i.required);
    }
    for (const jet::PropertyInfo& p : table.properties)
        parts << QStringLiteral("%1 %2 %3").arg(p.name).arg(p.type).arg(p.value.toString());
    return parts.join(u'\n');
}

} // namespace

// Listing the tables reads none of them: each reads its parts when first asked, the same
// parts as a definition read at once, and as they stand at that moment.
TEST_F(JetTest, ListedTablesReadTheirPartsWhenFirstAskedAsWhenReadAtOnce)
{
    const QString other = kvrtest::path(QStringLiteral("zdroj.mdb"));
    {
        auto source = jet::Database::create(other);
        ASSERT_TRUE(source);
        ASSERT_TRUE(source->execute(QStringLiteral("CREATE TABLE Domy (ID LONG, Nazev TEXT(20))")));
    }
    // The tables cover the parts a definition can differ in: a counter key, a required column, a
    // unique descending index, and a table with neither key nor index. Field and table properties
    // and a linked table follow.
    run({"CREATE TABLE Byty (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Cislo TEXT(10) NOT NULL, Plocha DOUBLE)",
         "CREATE UNIQUE INDEX Cislo ON Byty (Cislo DESC)", "CREATE TABLE Prazdna (Poznamka MEMO)"});
    auto field = db->tableDefs().Item(QStringLiteral("Byty"))->Fields().Item(QStringLiteral("Plocha"));
    ASSERT_TRUE(field->Properties().Append(field->CreateProperty(QStringLiteral("Format"), int(DataType::Text), QStringLiteral("0.00"))));
    auto byty = db->tableDefs().Item(QStringLiteral("Byty"));
    ASSERT_TRUE(byty->Properties().Append(byty->CreateProperty(QStringLiteral("Description"), int(DataType::Text), QStringLiteral("Byty"))));
    auto link = db->createTableDef(QStringLiteral("Domy"));
    link->setConnect(QStringLiteral(";DATABASE=") + other);
    link->setSourceTableName(QStringLiteral("Domy"));
    ASSERT_TRUE(db->tableDefs().Append(link));
    const QString path = kvrtest::path(QStringLiteral("test.mdb"));
    // Closed and reopened so that the definitions compared below are read from the file, not left
    // over from building them.
    db.reset();

    db = jet::Database::open(path);
    ASSERT_TRUE(db);
    const auto listed = db->tableDefs().items();
    // Byty, Prazdna and the linked Domy: a link is listed like a local table.
    ASSERT_EQ(listed.size(), 3);
    for (const auto& table : listed) {
        EXPECT_TRUE(table->isStored());
        // A second definition that starts from the name alone and is bound to the handle directly,
        // without going through the list. Its info() is the yardstick for the listed one.
        auto atOnce = std::make_shared<jet::TableDef>(table->Name());
        atOnce->bindTo(db);
        EXPECT_EQ(describedTable(table->info()), describedTable(atOnce->info())) << table->Name().toStdString();
    }
    EXPECT_EQ(db->tableDefs().Item(QStringLiteral("domy"))->Connect(), QStringLiteral(";DATABASE=") + other);
    EXPECT_EQ(db->tableDefs().Item(QStringLiteral("Byty"))->Fields().Item(QStringLiteral("Plocha"))->Properties()
                  .Item(QStringLiteral("Format"))->Value(), QVariant(QStringLiteral("0.00")));

    db.reset();
    db = jet::Database::open(path);
    // Nothing may ask this object for its fields before the column is added. If the lookup had
    // already read them, the column added next through native SQL would be missing below.
    auto later = db->tableDefs().Item(QStringLiteral("Prazdna"));
    ASSERT_TRUE(db->executeNative(QStringLiteral("ALTER TABLE Prazdna ADD COLUMN Pozdejsi INTEGER")));
    EXPECT_TRUE(later->Fields().contains(QStringLiteral("Pozdejsi")));
    // Poznamka from the start and Pozdejsi added since.
    EXPECT_EQ(later->Fields().Count(), 2);
    EXPECT_FALSE(later->setName(QStringLiteral("Jina")));   // stored already
}
