/*
 * Runs the historic steps to revisions 1 to 7 over old files and checks schema, rows and log
 * afterwards. An old file is made backwards: the fixture takes away from the base schema what the
 * later steps add, the test puts rows in, and upgrade starts from that revision. The missing table
 * VztahNajemce stops the step to revision 8, so a complete run returns 7, and unexpectedLog leaves
 * that known entry out. Several tests run the driver twice, because a step that stopped, or found
 * its work done, must cope with the file it meets.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "KVRdata/schema/tests/HistoricFixture.h"
#include "platform/testsupport/TestHome.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Index.h"
#include "platform/core/jet/Property.h"
#include "platform/core/jet/QueryDef.h"
#include "platform/core/jet/Relation.h"
#include "platform/core/jet/TableDef.h"
#include "KVRdata/upgrades/historic/HistoricQueries.h"
#include "KVRdata/upgrades/historic/HistoricSchema.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include <QRegularExpression>
#include <span>

namespace {

// Relations the steps make, with their attributes.
const std::pair<const char*, int> kRelations[] = {
    {"PasportySpolubydlici", 16781312},
    {"PasportyVybaveniBytu", 16781312},
    {"PasportyMistnosti", 16781312},
    {"PasportyKoupelna", 16781312},
    {"PasportyKlozet", 16781312},
    {"PasportyVytapeni", 16781312},
    {"PasportyTypBytu", 16781312},
    {"TypyBytuKodyTypBytu", 16777218},
    {"PasportyMeridlaProtokol", 16781312},
    {"HlasovaniSkupinyHlasovaniUcastnici", 16781312},
    {"HlasovaniSkupinyHlasovaniOtazky", 16781312},
    {"HlasovaniOtazkyHlasovaniVysledky", 16781312},
    {"HlasovaniUcastniciHlasovaniVysledky", 2},
};

// Turns the base-schema file into one of an earlier revision and adds the readers these tests
// need. field, relation and snapshot refresh the collections before looking, because SQL
// statements and the driver change the schema in between.
class HistoricRevize : public HistoricFixture {
protected:
    using HistoricFixture::exec;

    // Takes away what the steps after `revision` add, so the file stands at that revision.
    // Without VztahNajemce the step to revision 8 stops at once, so a run ends at 7 and the
    // later steps leave alone what the tests check.
    void rollBackTo(int revision)
    {
        exec(QStringLiteral("DROP TABLE VztahNajemce;"));
        jet::Error error;
        ASSERT_TRUE(HistoricSchema::TakeBackTo(*db->Database(), revision, &error)) << error.description.toStdString();
        // TakeBackTo works on the underlying database, so the collections of db are refreshed here
        // to match the tables and relations that are left.
        db->TableDefs()->Refresh();
        db->Relations()->Refresh();
    }

    // A file at the revision with the rows put in.
    void oldFile(int revision, std::span<const char* const> rows)
    {
        // The rollback has to come before the inserts: the rows then enter tables in the shape of
        // that revision, without columns, defaults or relations of later steps.
        rollBackTo(revision);
        for (const char* sql : rows)
            exec(QString::fromUtf8(sql));
    }

    // The tests use it to make a step fail partway by taking away a column the step needs. Two of
    // them add the column again and expect the next run to complete.
    void dropColumn(const QString& table, const QString& column)
    {
        ASSERT_TRUE(HistoricSchema::DropColumn(*db->Database(), table, column)) << table.toStdString();
        db->TableDefs()->Refresh();
    }

    // Declaring this overload hides the exec of the base class, and the using declaration at the
    // top of the class brings the list form back. Failures here end only this helper, not the
    // test.
    void exec(const QString& sql) { ASSERT_TRUE(db->Execute(sql)) << sql.toStdString(); }

    // The log without the known stop of the step to revision 8.
    static QStringList unexpectedLog()
    {
        // The class does not clear the log, so entries add up over the runs of a test: after a
        // failed and a repeated run the error of the first is still in the list, while every entry
        // of the step to revision 8 is taken out.
        QStringList lines = accesstest::logMessages();
        lines.removeIf(
            [](const QString& line) { return line.startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_08: ")); });
        return lines;
    }

    // A Null turns into an empty text here. Use column() where the two must be told apart.
    QStringList texts(const QString& sql)
    {
        QStringList values;
        for (const QVariant& value : column(sql))
            values.append(value.toString());
        return values;
    }

    QVariant scalar(const QString& sql) { return upgradetest::scalar(*db, sql); }

    // Null when the table does not exist.
    std::shared_ptr<jet::Field> field(const QString& table, const QString& name)
    {
        db->TableDefs()->Refresh();
        const auto def = db->TableDefs()->Item(table);
        return def ? def->Fields().Item(name) : nullptr;
    }

    // Hides the property method of the base class, which returns text. This one returns a
    // QVariant, so a test can compare with false or 106 as well as with a string.
    QVariant property(const QString& table, const QString& name, const QString& property)
    {
        return upgradetest::property(*db, table, name, property);
    }

    // A missing relation gives null, so the pointer itself serves as the check for existence.
    std::shared_ptr<jet::Relation> relation(const QString& name)
    {
        db->Relations()->Refresh();
        return db->Relations()->contains(name) ? db->Relations()->Item(name) : nullptr;
    }

    // Schema and rows of every table, to tell whether a run changed anything.
    QString snapshot()
    {
        // Everything is put into one text, so two equal snapshots mean the same columns with their
        // settings and properties, indexes, rows, relations and queries. Nothing is sorted here:
        // the comparison counts on the collections and the rows coming in the same order both
        // times.
        QString text;
        db->TableDefs()->Refresh();
        for (const auto& def : db->TableDefs()->items()) {
            text += def->Name() + u'\n';
            for (const auto& f : def->Fields().items()) {
                // The default value goes in last, so a percent sign followed by a digit inside it
                // cannot be taken for a marker by a later arg call.
                text += QStringLiteral(" %1 %2 %3 %4 %5 %6")
                            .arg(f->Name())
                            .arg(int(f->Type()))
                            .arg(f->Size())
                            .arg(f->Required())
                            .arg(f->AllowZeroLength())
                            .arg(f->DefaultValue());
                for (const auto& p : f->Properties().items())
                    text += u' ' + p->Name() + u'=' + p->Value().toString();
                text += u'\n';
            }
            for (const auto& index : def->Indexes().items())
                text += QStringLiteral(" index %1 %2\n").arg(index->Name()).arg(index->Primary());
            // The brackets let a table name that is a reserved word or has a space in it pass as a
            // name.
            const auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1];").arg(def->Name()), 4);
            for (; rs && !rs->isEOF(); rs->MoveNext())
                for (int i = 0; i < rs->fieldCount(); ++i)
                    text += rs->value(i).toString() + u'|';
            text += u'\n';
        }
        db->Relations()->Refresh();
        for (const auto& r : db->Relations()->items())
            text += QStringLiteral("relation %1 %2 %3 %4\n")
                        .arg(r->Name(), r->Table(), r->ForeignTable())
                        .arg(r->Attributes());
        db->QueryDefs()->Refresh();
        // Name and SQL go into one arg call, which replaces both markers at once, so a marker-like
        // text in the name is not filled with the SQL.
        for (const auto& q : db->QueryDefs()->items())
            text += QStringLiteral("query %1 %2\n").arg(q->Name(), q->SQL());
        return text;
    }
};

// Equals the size of the list exactly when no value repeats; the key tests compare the two.
int distinct(const QVariantList& values)
{
    QStringList texts;
    for (const QVariant& v : values)
        texts.append(v.toString());
    texts.removeDuplicates();
    return int(texts.size());
}

// The form of the keys the steps write: 32 upper-case hexadecimal digits without dashes or braces.
// The anchors make the whole value count, so a Null, which reads as empty text, does not match.
const QRegularExpression kGuid(QStringLiteral("^[0-9A-F]{32}$"));

} // namespace

TEST_F(HistoricRevize, FromRevisionZeroTheStepsRestoreEverythingTheyAdd)
{
    rollBackTo(0);
    // Proves that the rollback really took each table and column away. Otherwise the checks after
    // the run could pass on something that had been there all along.
    for (int step = 1; step <= 7; ++step) {
        for (const QString& table : HistoricSchema::AddedBy(step).tables)
            ASSERT_FALSE(hasTable(table)) << table.toStdString();
        // A column is listed as table and column with a dot between them: "Predpisy.VS" would be
        // split into Predpisy, the section before the dot, and VS, everything after it.
        for (const QString& name : HistoricSchema::AddedBy(step).columns)
            ASSERT_FALSE(hasColumn(name.section(u'.', 0, 0), name.section(u'.', 1))) << name.toStdString();
    }

    EXPECT_EQ(upgrade(0), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    for (int step = 1; step <= 7; ++step) {
        for (const QString& table : HistoricSchema::AddedBy(step).tables)
            EXPECT_TRUE(hasTable(table)) << table.toStdString();
        for (const QString& name : HistoricSchema::AddedBy(step).columns)
            EXPECT_TRUE(hasColumn(name.section(u'.', 0, 0), name.section(u'.', 1))) << name.toStdString();
    }
    // The attributes are compared as one whole number, so an additional flag fails the test just
    // like a missing one. The pointer is asserted first because relation() gives null for a
    // relation that was not made.
    for (const auto& [name, attributes] : kRelations) {
        const auto r = relation(QString::fromUtf8(name));
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(r->Attributes(), attributes) << name;
    }
    db->QueryDefs()->Refresh();
    ASSERT_TRUE(db->QueryDefs()->contains(QStringLiteral("sqlNajemnici2")));
    EXPECT_EQ(db->QueryDefs()->Item(QStringLiteral("sqlNajemnici2"))->SQL(),
              QString::fromUtf8(HistoricQueries::sqlNajemnici2));
    // The pattern also matches the plain name ZELOR, so the exact list shows that the steps add
    // these five rows and no row ZELOR to a file that had none.
    EXPECT_EQ(
        texts(QStringLiteral("SELECT ValueName FROM ParametryKVR WHERE ValueName Like 'ZELOR*' ORDER BY ValueName")),
        (QStringList{"ZELOR1999", "ZELOR2000", "ZELOR2001", "ZELORACTIVE", "ZELORJOIN"}));

    // Settings and properties of a few new columns, as the program and MS Access read them.
    EXPECT_EQ(property(QStringLiteral("PrijatePlatby"), QStringLiteral("ExportZelor"), QStringLiteral("Format")),
              QVariant(QStringLiteral("Yes/No")));
    EXPECT_TRUE(field(QStringLiteral("Predpisy"), QStringLiteral("VS"))->AllowZeroLength());
    EXPECT_EQ(field(QStringLiteral("Predpisy"), QStringLiteral("VS"))->Size(), 10);
    EXPECT_EQ(property(QStringLiteral("VybaveniBytu"), QStringLiteral("Opotrebeni"), QStringLiteral("DecimalPlaces")),
              QVariant(1));
    EXPECT_EQ(property(QStringLiteral("NajemneSlozky"), QStringLiteral("Pouziti"), QStringLiteral("Description")),
              QVariant(QStringLiteral("0 - neurčeno, 1-přímá platba, 2-záloha")));
    EXPECT_EQ(property(QStringLiteral("Najemne"), QStringLiteral("Marked"), QStringLiteral("ColumnWidth")),
              QVariant(-1));
    EXPECT_EQ(property(QStringLiteral("Najemne"), QStringLiteral("Marked"), QStringLiteral("ColumnHidden")),
              QVariant(false));
    EXPECT_EQ(property(QStringLiteral("Najemne"), QStringLiteral("Marked"), QStringLiteral("DisplayControl")),
              QVariant(106));
    EXPECT_TRUE(field(QStringLiteral("HlasovaniOtazky"), QStringLiteral("Otazka"))->Required());
    EXPECT_FALSE(field(QStringLiteral("MeridlaProtokol"), QStringLiteral("RowGUID"))->Required());
    EXPECT_EQ(property(QStringLiteral("MeridlaProtokol"), QStringLiteral("DatumOdectu"), QStringLiteral("Format")),
              QVariant(QStringLiteral("Short Date")));
}

TEST_F(HistoricRevize, ASecondRunOverAFileThatHoldsEverythingChangesNothing)
{
    rollBackTo(0);
    // Rows that give the steps something to change: a floor node with its record for revision 3, a
    // BID12000 item for revision 5, a service kind that gets a key in revision 6 and a meter that
    // gets one in revision 7. A step that wrote new keys on the second run would alter the
    // snapshot.
    exec({
        "INSERT INTO Pasporty (ID, [Level], PasportType, Caption, PasportSource) VALUES (30, 3, 4, 'Patro 1', 7);",
        "INSERT INTO PasportyPatra (ID, PasportID, Nazev) VALUES (7, 0, '1. patro');",
        "INSERT INTO Meridla (Pasport, Urceni) VALUES (30, 1);",
        "INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('02', 'Voda');",
        "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType) VALUES (60, 2, 'Koupelna', 'BID12000', "
        "5);",
    });
    ASSERT_EQ(upgrade(0), 7);
    const QString before = snapshot();

    // Starts from 0 again and not from 7, so each of the seven steps runs over a file that already
    // holds its own results.
    EXPECT_EQ(upgrade(0), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    EXPECT_EQ(snapshot(), before);
}

// ---- Revision 1 -----------------------------------------------------------------------------

TEST_F(HistoricRevize, Revision1TakesTheVariableSymbolFromTheNotesOfExportedPrescriptions)
{
    rollBackTo(0);
    struct Case {
        const char* note;
        bool exported;
        QVariant vs;
    };
    // The symbol is taken from an exported prescription whose note has a part VS= between
    // semicolons, in any letter case. "A=1;vs=0512;B=2" gives the text 0512 with its leading zero.
    // "VS=;B=2" has no symbol and "XVS=7" is another name, so both stay Null, as does "VS=123" in
    // a row that was not exported.
    const Case cases[] = {
        {"A=1;vs=0512;B=2", true, QStringLiteral("0512")},
        {"VS=;B=2", true, QVariant()},
        {"XVS=7", true, QVariant()},
        {"VS=123", false, QVariant()},
        {nullptr, true, QVariant()},
        {"Pozn=x;VS=9876543210", true, QStringLiteral("9876543210")},
    };
    for (const Case& c : cases) {
        // The rows go in one by one in the order of the array, because the check below reads them
        // ordered by ID and compares them with the cases position by position.
        const auto rs = db->OpenRecordset(QStringLiteral("Predpisy"), 2);
        ASSERT_TRUE(rs && rs->AddNew());
        rs->setValue(QStringLiteral("Pasport"), 1);
        rs->setValue(QStringLiteral("Obdobi"), QStringLiteral("199901"));
        rs->setValue(QStringLiteral("Najemnik"), 1);
        rs->setValue(QStringLiteral("Export"), c.exported);
        // A case without a note stores Null, which the step has to get past as well.
        rs->setValue(QStringLiteral("Poznamka"), c.note ? QVariant(QString::fromUtf8(c.note)) : QVariant());
        ASSERT_TRUE(rs->Update());
    }
    exec(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Obdobi) VALUES (100, '199901');"));

    EXPECT_EQ(upgrade(0), 7);
    QVariantList expected;
    for (const Case& c : cases)
        expected.append(c.vs);
    EXPECT_EQ(column(QStringLiteral("SELECT VS FROM Predpisy ORDER BY ID")), expected);
    EXPECT_EQ(column(QStringLiteral("SELECT ExportZelor FROM PrijatePlatby")), repeat(false, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT VS FROM PrijatePlatby")), repeat(QVariant(), 1));
    // The row checked before this existed when the column was added; this one is inserted
    // afterwards and shows what a new row gets without naming the column.
    exec(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Obdobi) VALUES (200, '199902');"));
    EXPECT_EQ(column(QStringLiteral("SELECT ExportZelor FROM PrijatePlatby WHERE Castka = 200")), repeat(false, 1));
}

TEST_F(HistoricRevize, Revision1StopsWithAClearErrorOnAnOverLongSymbolAndCompletesNextTime)
{
    rollBackTo(0);
    // The symbol in the second row has 11 characters, one more than the 10 that the column VS
    // holds. The rows around it show that one bad symbol does not cost the others theirs.
    exec({
        "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Export, Poznamka) VALUES (1, '199901', 1, True, 'VS=111');",
        "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Export, Poznamka) VALUES (1, '199902', 1, True, "
        "'VS=12345678901');",
        "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Export, Poznamka) VALUES (1, '199903', 1, True, 'VS=333');",
    });

    // The step to revision 1 fails, so the revision reached is still 0 and the step to revision 2
    // does not run, which the missing column NajemneSlozky.Osvobozeni confirms below.
    EXPECT_EQ(upgrade(0), 0);
    const QStringList log = unexpectedLog();
    ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_01: 3163 - ")));
    // The message has to name the row and its symbol, here ID 2 and 12345678901, so that the
    // prescription can be found.
    EXPECT_TRUE(log.at(0).contains(QStringLiteral("2 (12345678901)"))) << log.at(0).toStdString();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    // Every symbol that fits is carried, also past the one that does not.
    EXPECT_EQ(column(QStringLiteral("SELECT VS FROM Predpisy ORDER BY ID")),
              (QVariantList{QStringLiteral("111"), QVariant(), QStringLiteral("333")}));
    EXPECT_FALSE(hasColumn(QStringLiteral("NajemneSlozky"), QStringLiteral("Osvobozeni")));

    // The first run has already added the column VS, and an existing column makes the step leave
    // the prescriptions alone, so the long symbol no longer stops it. Row 2 keeps the symbol in
    // its note.
    EXPECT_EQ(upgrade(0), 7);
    // The one entry is still that of the first run; the second adds nothing besides the known
    // stop.
    EXPECT_EQ(unexpectedLog().size(), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT Poznamka FROM Predpisy WHERE ID = 2")),
              repeat(QStringLiteral("VS=12345678901"), 1));
}

// The row is exported and its symbol fits, yet VS stays Null: the existing column counts as a sign
// that the symbols were dealt with. The tables are judged one by one, so PrijatePlatby still gets
// its own VS.
TEST_F(HistoricRevize, Revision1LeavesPrescriptionsAloneWhenTheirSymbolColumnExists)
{
    rollBackTo(0);
    exec({"ALTER TABLE Predpisy ADD COLUMN VS TEXT(10);",
             "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Export, Poznamka) VALUES (1, '199901', 1, True, "
             "'VS=111');"});
    EXPECT_EQ(upgrade(0), 7);
    EXPECT_EQ(column(QStringLiteral("SELECT VS FROM Predpisy")), repeat(QVariant(), 1));
    EXPECT_TRUE(hasColumn(QStringLiteral("PrijatePlatby"), QStringLiteral("VS")));
}

// ---- Revision 2 -----------------------------------------------------------------------------

TEST_F(HistoricRevize, Revision2GivesExistingRowsNoExemptionAndKeepsAnExistingColumn)
{
    rollBackTo(1);
    // One table has the column already, with the value 5, and the other lacks it. The same run
    // must therefore keep the 5 and give the existing row of PredpisyPolozky 0 instead of Null.
    exec({"ALTER TABLE NajemneSlozky ADD COLUMN Osvobozeni LONG;",
             "INSERT INTO NajemneSlozky (Najemne, Nazev, Osvobozeni) VALUES (1, 'Nájem', 5);",
             "INSERT INTO PredpisyPolozky (Predpis, Popis) VALUES (1, 'Nájem');"});
    EXPECT_EQ(upgrade(1), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT Osvobozeni FROM NajemneSlozky")), repeat(5, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Osvobozeni FROM PredpisyPolozky")), repeat(0, 1));
    // Inserted after the run without the column, so the 0 expected here comes from the column's
    // default.
    exec(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Popis) VALUES (2, 'Voda');"));
    EXPECT_EQ(column(QStringLiteral("SELECT Osvobozeni FROM PredpisyPolozky WHERE Predpis = 2")), repeat(0, 1));
}

// ---- Revision 3 -----------------------------------------------------------------------------

namespace {

// Floor records 1 (a floor node points to it), 2 (only a flat node does) and 3 (nothing does);
// payments imported or not, with periods that end in "00" or not.
const char* const kFloorsAndPayments[] = {
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption, PasportSource) VALUES (40, 2, 4, 'Patro', 1);",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption, PasportSource) VALUES (41, 3, 2, 'Byt', 2);",
    "INSERT INTO PasportyPatra (ID, PasportID, Nazev) VALUES (1, 0, 'P1');",
    "INSERT INTO PasportyPatra (ID, PasportID, Nazev) VALUES (2, 0, 'P2');",
    "INSERT INTO PasportyPatra (ID, PasportID, Nazev) VALUES (3, 0, 'P3');",
    "INSERT INTO PrijatePlatby (ID, Castka, Obdobi, ImportZelor) VALUES (1, 10, '000700', True);",
    "INSERT INTO PrijatePlatby (ID, Castka, Obdobi, ImportZelor) VALUES (2, 10, '000700', False);",
    "INSERT INTO PrijatePlatby (ID, Castka, Obdobi, ImportZelor) VALUES (3, 10, '199907', True);",
};

} // namespace

// Record 1 is kept and linked to node 40, which has PasportType 4 and PasportSource 1. Node 41
// refers to record 2 but has PasportType 2, so record 2 is dropped as an orphan just like record
// 3, which no node refers to.
TEST_F(HistoricRevize, Revision3LinksFloorRecordsDropsOrphansAndFixesImportedPeriods)
{
    oldFile(2, kFloorsAndPayments);
    exec(QStringLiteral("INSERT INTO Najemne (Pasport, PlatiOd) VALUES (41, #1/1/1999#);"));

    EXPECT_EQ(upgrade(2), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPatra")), repeat(1, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT PasportID FROM PasportyPatra")), repeat(40, 1));
    // Repair serves only to mark the records while the step works, so it must be gone from a
    // finished file.
    EXPECT_FALSE(hasColumn(QStringLiteral("PasportyPatra"), QStringLiteral("Repair")));
    // Only payment 1 meets both conditions, imported and a period ending in 00, and its 000700
    // becomes 200007. Payment 2 has the same period but was not imported; payment 3 was imported
    // but ends in 07.
    EXPECT_EQ(texts(QStringLiteral("SELECT Obdobi FROM PrijatePlatby ORDER BY ID")),
              (QStringList{QStringLiteral("200007"), QStringLiteral("000700"), QStringLiteral("199907")}));
    EXPECT_EQ(column(QStringLiteral("SELECT Osvobozeni FROM Najemne")), repeat(0, 1));
}

TEST_F(HistoricRevize, Revision3KeepsEveryFloorRecordWhenTheLinkCannotBeMadeAndRunsAgain)
{
    oldFile(2, kFloorsAndPayments);
    // Without PasportSource the step cannot tell which records a floor node uses. If it went on to
    // drop the orphans all the same, records with a rightful owner would be lost.
    dropColumn(QStringLiteral("Pasporty"), QStringLiteral("PasportSource"));

    EXPECT_EQ(upgrade(2), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPatra ORDER BY ID")), (QVariantList{1, 2, 3}));
    // Asserted because last() must not be called on an empty list.
    ASSERT_FALSE(unexpectedLog().isEmpty());
    EXPECT_TRUE(unexpectedLog().last().startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_03: ")))
        << unexpectedLog().last().toStdString();

    // Marks left by the failed run keep nothing: the next run marks afresh.
    exec(QStringLiteral("UPDATE PasportyPatra SET Repair = True;"));
    // The column comes back empty, so the reference of node 40 to record 1 has to be written again
    // before the next run; without it record 1 would be an orphan too.
    exec(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN PasportSource LONG;"));
    exec(QStringLiteral("UPDATE Pasporty SET PasportSource = 1 WHERE ID = 40;"));
    EXPECT_EQ(upgrade(2), 7);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPatra")), repeat(1, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Obdobi FROM PrijatePlatby WHERE ID = 1")),
              repeat(QStringLiteral("200007"), 1));
}

// ---- Revision 4 -----------------------------------------------------------------------------

namespace {

// Flat 50 with one rent group, flat 51 with two, flat 52 with none, space 53 with one.
const char* const kFlats[] = {
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (50, 3, 2, 'Byt 1');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (51, 3, 2, 'Byt 2');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (52, 3, 2, 'Byt 3');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (53, 3, 3, 'Sklep');",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (500, 50, 'NAJEMNE', 128);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (510, 51, 'NAJEMNE', 128);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (511, 51, 'NAJEMNE', 128);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (520, 52, 'JINE', 8);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (530, 53, 'NAJEMNE', 128);",
};

} // namespace

// The step works on each NAJEMNE value of a flat and not once for each flat, so flat 51 with two
// of them has to receive two new values.
TEST_F(HistoricRevize, Revision4AddsTheEquipmentAttributeToEveryRentGroupOfAFlat)
{
    oldFile(3, kFlats);

    EXPECT_EQ(upgrade(3), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    // The settings stand in the WHERE clause, so an item with any of them different is not found
    // and the list comes out empty.
    EXPECT_EQ(column(QStringLiteral("SELECT Nazev FROM PasportyPolozky WHERE [Key]='VYBAVENIBYTU' AND TypPasportu=2 "
                                    "AND Parent=470 AND ValueType=64 AND Poradi=9 AND Show=True")),
              repeat(QStringLiteral("Vybavení bytu"), 1));
    // The ID of the rent group becomes the GroupID of the new value: group 500 of flat 50 gives
    // 50/500/64, and flat 51 gets one value each for 510 and 511. Flat 52 has no rent group and 53
    // is no flat, so neither appears.
    EXPECT_EQ(texts(QStringLiteral("SELECT PasportID & '/' & GroupID & '/' & ValueType FROM PasportyHodnoty WHERE "
                                   "ValueName='VYBAVENIBYTU' ORDER BY GroupID")),
              (QStringList{QStringLiteral("50/500/64"), QStringLiteral("51/510/64"), QStringLiteral("51/511/64")}));

    // New rows take the defaults; rows go with their passport.
    exec(QStringLiteral("INSERT INTO VybaveniBytu (Pasport, Popis) VALUES (50, '');"));
    exec(QStringLiteral("INSERT INTO Spolubydlici (Pasport, Jmeno, RC, Poznamka) VALUES (50, '', '', '');"));
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM VybaveniBytu WHERE Pocet=0 AND PorCena=0 AND TypVybaveni=0 AND "
                                    "Opotrebeni=0 AND Najemne=0"))
                  .size(),
              1);
    exec(QStringLiteral("DELETE FROM Pasporty WHERE ID = 50;"));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM VybaveniBytu")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM Spolubydlici")).isEmpty());
}

TEST_F(HistoricRevize, Revision4WithAnExistingTemplateAddsNoValuesButTheMissingRelation)
{
    oldFile(3, kFlats);
    // Both things the step would add are there in a simpler form. It takes the template item as
    // done and gives the flats no values, and it leaves Spolubydlici without the column RC, but
    // the relation is looked at separately and still made.
    exec({"INSERT INTO PasportyPolozky (TypPasportu, Nazev, [Key], ValueType) VALUES (2, 'Vybavení', "
             "'VYBAVENIBYTU', 64);",
             "CREATE TABLE Spolubydlici (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Jmeno TEXT(50));"});

    EXPECT_EQ(upgrade(3), 7);
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName='VYBAVENIBYTU'")).isEmpty());
    EXPECT_FALSE(hasColumn(QStringLiteral("Spolubydlici"), QStringLiteral("RC")));
    EXPECT_TRUE(relation(QStringLiteral("PasportySpolubydlici")));
}

// The item and its values have to come together or not at all. If the item stayed after a failure,
// the next run would take it for an existing template and add no values, as the test before this
// one shows.
TEST_F(HistoricRevize, Revision4LeavesNoTemplateWithoutItsValuesAndRunsAgain)
{
    oldFile(3, kFlats);
    // Without GroupID the new values cannot be written, so the step fails.
    dropColumn(QStringLiteral("PasportyHodnoty"), QStringLiteral("GroupID"));

    EXPECT_EQ(upgrade(3), 3);
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM PasportyPolozky WHERE [Key]='VYBAVENIBYTU'")).isEmpty());
    EXPECT_TRUE(unexpectedLog().last().startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_04: ")))
        << unexpectedLog().last().toStdString();

    exec(QStringLiteral("ALTER TABLE PasportyHodnoty ADD COLUMN GroupID LONG;"));
    EXPECT_EQ(upgrade(3), 7);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPolozky WHERE [Key]='VYBAVENIBYTU'")).size(), 1);
    // One value for each rent group again: 500, 510 and 511.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName='VYBAVENIBYTU'")).size(), 3);
}

// ---- Revision 5 -----------------------------------------------------------------------------

namespace {

// The flat template: heads of the bathroom (number type before the step) and heating groups,
// a number sub-item and a yes/no sub-item of each, a number sub-item of a space template, and
// their stored values.
const char* const kTemplates[] = {
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child, Show) VALUES (1, 2, 'Koupelna', "
    "'BID12000', 5, True, True);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (2, 2, 'Vana', 'BID12001', "
    "5, "
    "False);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (3, 2, 'Sprcha', 'BID12002', "
    "11, False);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (4, 2, 'Místnosti', "
    "'BID14000', 128, True);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (5, 2, 'Topení', 'BID17000', "
    "128, True);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (6, 2, 'Kamna', 'BID17001', "
    "11, False);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child, Show) VALUES (7, 2, 'Sklep', "
    "'BID15000', 8, False, True);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType, Child) VALUES (8, 3, 'Vana', 'BID12005', "
    "5, "
    "False);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (1, 60, 'BID12000', 5);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (2, 60, 'BID12001', 5);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (3, 60, 'BID17001', 11);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (4, 60, 'BID12002', 11);",
};

} // namespace

TEST_F(HistoricRevize, Revision5ReworksTheFlatTemplateAndFillsTheRentCalculation)
{
    oldFile(4, kTemplates);
    exec({"INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (60, 3, 2, 'Byt');",
             "INSERT INTO NajemZakladni (Pasport, Najem, PlatiOd) VALUES (60, 1234.5, #1/1/1999#);"});

    EXPECT_EQ(upgrade(4), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    // The heads 1, 4 and 5 become type 64. Items 2 and 8, numbers under BID12, are deleted, 8
    // although it belongs to another passport type. Item 6 under BID17 goes although it is of type
    // 11, while item 3, also of type 11 but under BID12, stays.
    EXPECT_EQ(texts(QStringLiteral("SELECT ID & ':' & ValueType FROM PasportyPolozky ORDER BY ID")),
              (QStringList{QStringLiteral("1:64"), QStringLiteral("3:11"), QStringLiteral("4:64"),
                           QStringLiteral("5:64"), QStringLiteral("7:8")}));
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPolozky WHERE Child = False AND ID IN (1, 4, 5)")).size(),
              3);
    // Items 1 and 7 were both shown before the step; 7 must be hidden by it.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyPolozky WHERE Show = True")), repeat(1, 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazev FROM PasportyPolozky WHERE ID = 4")),
              QVariant(QStringLiteral("Místnosti bytu")));
    // The stored values follow their items: value 1 takes type 64 from its head, values 2 and 3 go
    // with the deleted items 2 and 6, and value 4 keeps type 11.
    EXPECT_EQ(texts(QStringLiteral("SELECT ID & ':' & ValueType FROM PasportyHodnoty ORDER BY ID")),
              (QStringList{QStringLiteral("1:64"), QStringLiteral("4:11")}));

    // The suffix f matters: 1.093 in single precision is not equal to the double 1.093. A row from
    // before the step gets this factor, while a row added later takes the default 1.0.
    EXPECT_EQ(column(QStringLiteral("SELECT KoefRustu FROM NajemZakladni")), repeat(1.093f, 1));
    // The old rent is carried over into NajemZaklad and the other new amounts become 0.
    // NajemVybaveni stays Null here, although it is 0 in a row added after the step.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM NajemZakladni WHERE NajemZaklad = 1234.5 AND NajemM2 = 0 AND "
                                    "NajemM2Old = 0 AND ZapPlocha = 0 AND SlevaKvalita = 0 AND SlevaKvalitaKC = 0 AND "
                                    "Poloha = 0 AND PolohaKC = 0 AND Prirazka = 0 AND PrirazkaKC = 0 AND NajemVybaveni "
                                    "Is Null"))
                  .size(),
              1);
    exec(QStringLiteral("INSERT INTO NajemZakladni (Pasport, Najem, PlatiOd) VALUES (60, 1, #1/1/2000#);"));
    EXPECT_EQ(column(QStringLiteral("SELECT KoefRustu FROM NajemZakladni WHERE Najem = 1 AND NajemVybaveni = 0")),
              repeat(1.0f, 1));

    // Installations need their passport and go with it; Zelor codes need their item code.
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO Koupelna (Typ) VALUES (1);")));
    // Passport 99 does not exist, so the relation must refuse the row; the insert above it is
    // refused for naming no passport at all.
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO Klozet (Pasport) VALUES (99);")));
    exec(QStringLiteral("INSERT INTO Vytapeni (Pasport) VALUES (60);"));
    exec(QStringLiteral("INSERT INTO Mistnosti (Pasport, Popis) VALUES (60, '');"));
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO ZelorKVRID (Pasport, ItemIDString) VALUES (60, '');")));
    exec(QStringLiteral("INSERT INTO ZelorKVRID (Pasport, PasportCaption, ItemIDString) VALUES (60, '', 'A1');"));
    exec(QStringLiteral("DELETE FROM Pasporty WHERE ID = 60;"));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM Vytapeni")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM Mistnosti")).isEmpty());
}

// The rework of the template has to be taken back as a whole when a part of it fails, while new
// tables may stay, since a later run leaves an existing table as it is.
TEST_F(HistoricRevize, Revision5LeavesTheTemplateWholeWhenItsReworkCannotComplete)
{
    oldFile(4, kTemplates);
    // The updates of stored values fail; the deletes before them would take the head items.
    dropColumn(QStringLiteral("PasportyHodnoty"), QStringLiteral("ValueType"));

    EXPECT_EQ(upgrade(4), 4);
    // All eight items must be there, also 2, 6 and 8, which a complete rework deletes.
    EXPECT_EQ(column(QStringLiteral("SELECT ID & ':' & ValueType FROM PasportyPolozky ORDER BY ID")).size(), 8);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValueType FROM PasportyPolozky WHERE ID = 1")), QVariant(5));
    EXPECT_TRUE(unexpectedLog().last().startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_05: ")))
        << unexpectedLog().last().toStdString();
    // The tables made before the rework stay.
    EXPECT_TRUE(hasTable(QStringLiteral("Vytapeni")));
}

TEST_F(HistoricRevize, Revision5GivesAnExistingTableOnlyItsMissingRelation)
{
    rollBackTo(4);
    // The table has only the two columns the relation needs, and the row refers to an existing
    // passport, because an enforced relation cannot be made over rows without their parent.
    exec({"CREATE TABLE Mistnosti (ID COUNTER NOT NULL, Pasport LONG NOT NULL);",
             "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (60, 3, 2, 'Byt');",
             "INSERT INTO Mistnosti (Pasport) VALUES (60);"});

    EXPECT_EQ(upgrade(4), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    EXPECT_FALSE(hasColumn(QStringLiteral("Mistnosti"), QStringLiteral("Popis")));
    ASSERT_TRUE(relation(QStringLiteral("PasportyMistnosti")));
    // The row was there before the relation, so its removal shows that the cascade covers old rows
    // too.
    exec(QStringLiteral("DELETE FROM Pasporty WHERE ID = 60;"));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM Mistnosti")).isEmpty());
}

// ---- Revision 6 -----------------------------------------------------------------------------

TEST_F(HistoricRevize, Revision6KeysEveryServiceKindAndAddsFlatAndMembershipData)
{
    rollBackTo(5);
    exec({"INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('02', 'Voda');",
             "INSERT INTO NajemneDefinice (Nazev) VALUES ('Nájem');",
             "INSERT INTO Najemnici (TypPoplatnika, Prijmeni) VALUES (1, 'Novák');",
             "INSERT INTO PasportyByty (Nazev) VALUES ('Byt');"});

    EXPECT_EQ(upgrade(5), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    const QVariantList keys = column(QStringLiteral("SELECT IDKey FROM DruhySluzeb"));
    // At least two keys are needed, or the check that they differ would prove nothing. Only one
    // kind is inserted here; the other comes with the base schema.
    ASSERT_GE(keys.size(), 2);
    for (const QVariant& key : keys)
        EXPECT_TRUE(kGuid.match(key.toString()).hasMatch()) << key.toString().toStdString();
    EXPECT_EQ(distinct(keys), keys.size());
    EXPECT_EQ(column(QStringLiteral("SELECT Osvobozeni FROM NajemneDefinice")), repeat(0, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM Najemnici WHERE ClenskyPodil Is Null AND DruhClenstvi Is Null AND "
                                    "ClenskeCislo Is Null"))
                  .size(),
              1);
    // The flat from before the step keeps Null in the new column, whereas the one inserted next
    // takes the default 0.
    EXPECT_EQ(column(QStringLiteral("SELECT ObytnaPlocha FROM PasportyByty")), repeat(QVariant(), 1));
    exec(QStringLiteral("INSERT INTO PasportyByty (Nazev) VALUES ('Byt 2');"));
    EXPECT_EQ(column(QStringLiteral("SELECT Nazev FROM PasportyByty WHERE ObytnaPlocha = 0 AND CelkovaPlocha = 0 AND "
                                    "OtapenaPlocha = 0")),
              repeat(QStringLiteral("Byt 2"), 1));
    EXPECT_EQ(property(QStringLiteral("Najemnici"), QStringLiteral("ClenskyPodil"), QStringLiteral("Format")),
              QVariant(QStringLiteral("Standard")));

    // A flat type goes with its unit, and outlives its code.
    exec({"INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (70, 3, 2, 'Byt');",
             "INSERT INTO TypyBytuKody (ID, Kod) VALUES (1, 'A');",
             "INSERT INTO TypBytu (Pasport, Typ) VALUES (70, 1);", "DELETE FROM TypyBytuKody;"});
    // The code with ID 1 has been deleted, yet the flat's row and its Typ 1 remain: this relation
    // neither refuses the delete nor passes it on. The relation to the passport does pass it on,
    // as the next delete shows.
    EXPECT_EQ(column(QStringLiteral("SELECT Typ FROM TypBytu")), repeat(1, 1));
    exec(QStringLiteral("DELETE FROM Pasporty WHERE ID = 70;"));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM TypBytu")).isEmpty());
}

TEST_F(HistoricRevize, Revision6LeavesExistingKeysAndColumnGroupsAlone)
{
    rollBackTo(5);
    // One existing column is enough for the step to leave a whole group alone: with VelikostBytu
    // present, ObytnaPlocha is not added to PasportyByty either, and with IDKey present no keys
    // are written. Najemnici has none of its group and gets its columns as usual.
    exec({"ALTER TABLE DruhySluzeb ADD COLUMN IDKey TEXT(32);",
             "ALTER TABLE PasportyByty ADD COLUMN VelikostBytu TEXT(10);"});
    EXPECT_EQ(upgrade(5), 7);
    // The one row is the service kind that comes with the base schema, still without a key.
    EXPECT_EQ(column(QStringLiteral("SELECT IDKey FROM DruhySluzeb")), repeat(QVariant(), 1));
    EXPECT_FALSE(hasColumn(QStringLiteral("PasportyByty"), QStringLiteral("ObytnaPlocha")));
    EXPECT_TRUE(hasColumn(QStringLiteral("Najemnici"), QStringLiteral("ClenskyPodil")));
}

// ---- Revision 7 -----------------------------------------------------------------------------

TEST_F(HistoricRevize, Revision7AddsTheZelorSettingsFromTheDataPath)
{
    struct Case {
        const char* zelorRow; // the row ZELOR, or none
        QVariant join;
        QVariant path2000;
    };
    // A ZELOR row with a path gives ZELORJOIN 1 and passes the path on to ZELOR2000. A row without
    // text and a missing row come to the same: ZELORJOIN 0 and no path.
    const Case cases[] = {
        {"INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'ZELOR', 1, 'C:/Zelor');", 1,
         QStringLiteral("C:/Zelor")},
        {"INSERT INTO ParametryKVR (UserID, ValueName, ValueType) VALUES (0, 'ZELOR', 1);", 0, QVariant()},
        {nullptr, 0, QVariant()},
    };
    for (const Case& c : cases) {
        // The position of the case in the array gives each round a file of its own, old0.mdb to
        // old2.mdb. The settings a run leaves would otherwise be found by the next round.
        createFile(QStringLiteral("old%1.mdb").arg(&c - cases));
        rollBackTo(6);
        // A setting the step would add is there already, under user 3. The check of UserID below
        // expects that single row, so the step may neither change it nor add a second.
        exec(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (3, "
                            "'ZELOR2001', 1, 'x');"));
        if (c.zelorRow)
            exec(QString::fromUtf8(c.zelorRow));

        EXPECT_EQ(upgrade(6), 7) << c.zelorRow;
        EXPECT_EQ(scalar(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='ZELORJOIN'")), c.join);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='ZELOR2000'")),
                  c.path2000);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='ZELORACTIVE'")),
                  QVariant(2000));
        EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM ParametryKVR WHERE ValueName='ZELOR2001'")), repeat(3, 1));
        EXPECT_EQ(scalar(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='ZELOR1999'")),
                  QVariant());
    }
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
}

// Rows entered before the step must come out with usable values in the new columns: numbers 0,
// yes/no columns False, texts and dates Null, and a key of its own for each row. The two persons,
// one with both house numbers and one with a single number, show the address with and without the
// slash.
TEST_F(HistoricRevize, Revision7FillsNewColumnsOfExistingRowsAndTheirKeys)
{
    rollBackTo(6);
    // The reading refers to meter 1 and the rent component to rent 1, the numbers the counters
    // give to the first rows, so the order of the inserts matters.
    exec(
        {"INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (80, 3, 2, 'Byt');",
         "INSERT INTO Meridla (Pasport, Urceni) VALUES (80, 1);",
         "INSERT INTO Meridla (Pasport, Urceni) VALUES (80, 2);",
         "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 5, #1/31/1999#);",
         "INSERT INTO Najemne (Pasport, PlatiOd) VALUES (80, #1/1/1999#);",
         "INSERT INTO NajemneSlozky (Najemne, Nazev) VALUES (1, 'Nájem');",
         "INSERT INTO NajemneDefinice (Nazev) VALUES ('Nájem');",
         "INSERT INTO PredpisyPolozky (Predpis, Popis) VALUES (1, 'Nájem');",
         "INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno, Ulice, CisloPopisne, CisloOrientacni) VALUES (1, "
         "'Novák', 'Jan', 'Dlouhá', '12', '3a');",
         "INSERT INTO Najemnici (TypPoplatnika, ObchJmeno, Ulice, CisloPopisne) VALUES (2, 'Alfa s.r.o.', 'Krátká', "
         "'7');"});

    EXPECT_EQ(upgrade(6), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM Meridla WHERE RokOvereni = 0 AND DobaPlatnosti = 0 AND "
                                    "PocatecniStav = 0 AND KonecnyStav = 0 AND VyrobniCislo Is Null AND Demontaz Is "
                                    "Null"))
                  .size(),
              2);
    EXPECT_EQ(
        column(QStringLiteral("SELECT ID FROM MeridlaHodnoty WHERE PrvniHodnota = False AND Protokol Is Null")).size(),
        1);
    for (const char* table : {"NajemneSlozky", "NajemneDefinice"})
        EXPECT_EQ(column(QStringLiteral("SELECT ID FROM %1 WHERE VybaveniBytu = False AND Pouziti = 0")
                             .arg(QString::fromUtf8(table)))
                      .size(),
                  1)
            << table;
    EXPECT_EQ(column(QStringLiteral("SELECT Pouziti FROM PredpisyPolozky")), repeat(0, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Marked FROM Najemne")), repeat(false, 1));

    QVariantList guids;
    for (const char* table : {"Meridla", "MeridlaHodnoty", "Najemne", "NajemneSlozky"})
        guids += column(QStringLiteral("SELECT RowGUID FROM %1").arg(QString::fromUtf8(table)));
    // Two meters, one reading, one rent and one component make five keys. They are collected in
    // one list, so they must differ across the tables and not just within each.
    ASSERT_EQ(guids.size(), 5);
    for (const QVariant& g : guids)
        EXPECT_TRUE(kGuid.match(g.toString()).hasMatch()) << g.toString().toStdString();
    EXPECT_EQ(distinct(guids), 5);

    // The persons query names and addresses every person.
    EXPECT_EQ(texts(QStringLiteral("SELECT Nazev & '|' & UliceFull FROM sqlNajemnici2")),
              (QStringList{QStringLiteral("Alfa s.r.o.|Krátká 7"), QStringLiteral("Novák Jan|Dlouhá 12/3a")}));
}

TEST_F(HistoricRevize, Revision7KeepsWhatExistsAndItsVotingRelationsCascadeAsMade)
{
    rollBackTo(6);
    // VyrobniCislo stands for its whole group, so Meridla does not get RokOvereni. The rent row
    // keeps a Null key because the column RowGUID was there before the step.
    exec({"ALTER TABLE Meridla ADD COLUMN VyrobniCislo TEXT(20);",
             "ALTER TABLE Najemne ADD COLUMN RowGUID TEXT(32);",
             "INSERT INTO Najemne (Pasport, PlatiOd) VALUES (1, #1/1/1999#);"});
    // A query of this name with different SQL is already in the file and must not be replaced.
    ASSERT_TRUE(db->CreateQueryDef(QStringLiteral("sqlNajemnici2"), QStringLiteral("SELECT ID FROM Najemnici;")));

    EXPECT_EQ(upgrade(6), 7);
    EXPECT_TRUE(unexpectedLog().isEmpty()) << unexpectedLog().join(u'\n').toStdString();
    db->QueryDefs()->Refresh();
    EXPECT_EQ(db->QueryDefs()->Item(QStringLiteral("sqlNajemnici2"))->SQL(),
              QStringLiteral("SELECT ID FROM Najemnici;"));
    EXPECT_FALSE(hasColumn(QStringLiteral("Meridla"), QStringLiteral("RokOvereni")));
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM Najemne")), repeat(QVariant(), 1));

    exec({"INSERT INTO HlasovaniSkupiny (ID, Nazev) VALUES (1, 'Vlastníci');",
             "INSERT INTO HlasovaniUcastnici (ID, Skupina) VALUES (1, 1);",
             "INSERT INTO HlasovaniUcastnici (ID, Skupina) VALUES (2, 1);",
             "INSERT INTO HlasovaniOtazky (ID, Skupina, Otazka) VALUES (1, 1, 'Oprava střechy');",
             "INSERT INTO HlasovaniVysledky (Otazka, Ucastnik) VALUES (1, 2);",
             "INSERT INTO HlasovaniVysledky (Otazka, Ucastnik) VALUES (1, 99);"});
    EXPECT_EQ(column(QStringLiteral("SELECT PocetHlasu FROM HlasovaniUcastnici WHERE ID = 1")), repeat(0, 1));
    exec(QStringLiteral("DELETE FROM HlasovaniUcastnici WHERE ID = 2;"));
    // The results of the deleted participant 2 remain, and so does the one for 99, who never
    // existed: the relation to the participants is not enforced.
    EXPECT_EQ(column(QStringLiteral("SELECT Ucastnik FROM HlasovaniVysledky ORDER BY Ucastnik")),
              (QVariantList{2, 99}));
    // The delete passes down two levels: the group takes its participants and questions with it,
    // and the questions take their results, including the one that names participant 99.
    exec(QStringLiteral("DELETE FROM HlasovaniSkupiny;"));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM HlasovaniUcastnici")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM HlasovaniOtazky")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM HlasovaniVysledky")).isEmpty());
}
