/*
 * Checks the Jet SQL translator in two ways. Tables of statements go through SqlTestDb::run, which
 * translates and executes them, so what is compared is the result as text and not the SQL in
 * between. The other tests mostly call translate directly and look at what it reports besides the
 * SQL: statement kind, column names and types, parameters, attachments and errors. The database
 * object plays both parts, as it is also the schema lookup handed to translate.
 */
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include <gtest/gtest.h>

using jet::DataType;
using jet::Dialect;
using jet::sql::StatementKind;
using jet::sql::translate;

namespace {

// One SELECT and the text it must give. The dialect comes last and has a default, so that only the
// Ado cases need to spell it out.
struct TranslationCase {
    const char* jet;
    // In the format of SqlTestDb::run: "Hrad|30;dům|50" is two rows of two columns. A literal '|'
    // or ';' in the data could not be told from a separator.
    const char* expected;
    Dialect dialect = Dialect::Dao;
};

// A failed case does not stop the table, since EXPECT_EQ goes on after a mismatch. The cases have
// no names, so the Jet text is printed to show which of them failed.
void runTable(const std::vector<TranslationCase>& cases)
{
    for (const TranslationCase& c : cases) {
        // A database of its own for each case keeps the cases independent: they can be reordered,
        // added or removed without changing another's result.
        SqlTestDb db;
        EXPECT_EQ(db.run(QString::fromUtf8(c.jet), c.dialect).toStdString(), c.expected) << c.jet;
    }
}

} // namespace

// The fixture's IDs 1 to 6 are Hrad, čáp, Cukr, Chata, dům and Ivan. Sorting follows Czech
// letters: č comes after c, so Cukr stands before čáp, and "ch" is one letter after h, so Chata
// stands after Hrad. Like works character by character instead: 'c*' finds Chata, and '[!ch]*'
// drops Cukr, Hrad and Chata.
TEST(Translator, SelectRulesGiveJetResults)
{
    runTable({
        // Czech order, case-blind
        {"SELECT Jmeno FROM Osoby ORDER BY Jmeno", "Cukr;čáp;dům;Hrad;Chata;Ivan"},
        {"SELECT Jmeno FROM Osoby ORDER BY Jmeno DESC, ID", "Ivan;Chata;Hrad;dům;čáp;Cukr"},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno = 'ČÁP'", "čáp"},
        {"SELECT Count(*) FROM Osoby WHERE Jmeno = 'cap'", "0"},
        {"SELECT ID FROM Osoby WHERE Jmeno > 'Hrad' ORDER BY ID", "4;6"},
        // date literals in each form
        {"SELECT ID FROM Osoby WHERE Narozen = #1/31/2003#", "1"},
        {"SELECT ID FROM Osoby WHERE Narozen >= #2003/2/1# ", "2"},
        {"SELECT ID FROM Osoby WHERE Narozen = #1/1/2000 18:00:00#", "4"},
        {"SELECT ID FROM Osoby WHERE Narozen < #1/1/1990# OR Narozen Is Null ORDER BY ID", "3;5"},
        // True / False as -1 / 0
        {"SELECT ID FROM Osoby WHERE Aktivni = True ORDER BY ID", "1;3;5"},
        {"SELECT ID FROM Osoby WHERE Aktivni = FALSE AND Not Aktivni ORDER BY ID", "2;4;6"},
        {"SELECT True, False", "-1|0"},
        // & joins text; Null and numbers become text
        {"SELECT Jmeno & ' (' & Vek & ')' FROM Osoby WHERE ID IN (1, 3) ORDER BY ID", "Hrad (30);Cukr ()"},
        {"SELECT \"x\" & 1.5 & Null", "x1,5"},
        {"SELECT Null & Null", ""},
        {"SELECT 'Žluťoučký' & Null & ' kůň' & ''", "Žluťoučký kůň"},
        {"SELECT 'Den ' & Narozen FROM Osoby WHERE ID = 1", "Den 31.1.2003"},
        // + of texts joins them, with Null it gives Null
        {"SELECT Jmeno + '!' FROM Osoby WHERE ID = 1", "Hrad!"},
        {"SELECT Jmeno + Null FROM Osoby WHERE ID = 1", "NULL"},
        // bracketed and reserved names
        {"SELECT [Group], Skupiny.Level FROM Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID WHERE Osoby.ID = 6", "C|2"},
        {"SELECT [Osoby].[Jmeno] AS [Celé jméno] FROM [Osoby] WHERE [ID] = 2", "čáp"},
        // a Jet name holds no dot: [table.column] is a qualified column
        {"SELECT [Osoby.Jmeno] FROM Osoby WHERE ID = 2", "čáp"},
        {"SELECT [Osoby.Vek] - 1 FROM Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID WHERE [Osoby.ID] = 1", "29"},
        // Is Null, Between, In, Not
        {"SELECT ID FROM Osoby WHERE Vek Is Null", "3"},
        {"SELECT Count(*) FROM Osoby WHERE Vek Is Not Null", "5"},
        {"SELECT ID FROM Osoby WHERE Vek Between 30 And 40 ORDER BY ID", "1;2;6"},
        {"SELECT ID FROM Osoby WHERE Vek Not Between 30 And 40 ORDER BY ID", "4;5"},
        {"SELECT ID FROM Osoby WHERE Jmeno In ('hrad', 'IVAN') ORDER BY ID", "1;6"},
        {"SELECT ID FROM Osoby WHERE Not ID In (SELECT Osoby.ID FROM Osoby WHERE Aktivni) ORDER BY ID", "2;4;6"},
        // \ rounds its operands, Mod keeps the dividend's sign
        {"SELECT 7 \\ 2, 7.5 \\ 2, 2.5 \\ 1, 7 Mod 3, -7 Mod 3, 10 / 4", "3|4|2|1|-1|2.5"},
        // aggregates; GROUP BY case-blind
        {"SELECT UCase([Group]), Count(*) AS Pocet FROM Osoby WHERE [Group] Is Not Null GROUP BY [Group] ORDER BY [Group]", "A|2;B|2;C|1"},
        {"SELECT First(Jmeno), Last(Jmeno), Sum(Plat), Max(Jmeno) FROM Osoby", "Hrad|Ivan|1363.24|Ivan"},
        {"SELECT Skupina, Count(ID) FROM Osoby GROUP BY Skupina HAVING Count(ID) > 1 ORDER BY Skupina", "1|2;2|2"},
        // joins: parenthesised nests, LEFT and RIGHT
        {"SELECT Count(*) FROM (Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID) LEFT JOIN Osoby AS O2 ON O2.ID = Osoby.ID", "4"},
        {"SELECT Skupiny.Nazev FROM Osoby RIGHT JOIN Skupiny ON Osoby.Skupina = Skupiny.ID WHERE Osoby.ID Is Null", "Prázdná"},
        {"SELECT Osoby.Jmeno FROM Skupiny RIGHT JOIN (Osoby LEFT JOIN Skupiny AS S2 ON Osoby.Skupina = S2.ID) ON Skupiny.ID = Osoby.Skupina WHERE S2.ID Is Null ORDER BY Osoby.ID", "Chata;dům"},
        // "*" over a RIGHT JOIN keeps the written order of the sources
        {"SELECT * FROM (SELECT ID AS G, Nazev FROM Skupiny) AS A RIGHT JOIN (SELECT ID, Jmeno, Skupina FROM Osoby) AS B ON A.G = B.Skupina WHERE B.ID In (1, 3) ORDER BY B.ID", "1|Správa|1|Hrad|1;2|Údržba|3|Cukr|2"},
        {"SELECT O.Jmeno, S3.Nazev FROM (Osoby AS O LEFT JOIN Skupiny ON O.Skupina = Skupiny.ID) RIGHT JOIN Skupiny AS S3 ON S3.ID = O.Skupina ORDER BY S3.ID, O.ID", "Hrad|Správa;čáp|Správa;Cukr|Údržba;Ivan|Údržba;NULL|Prázdná"},
        // DISTINCTROW: one row per row of the table listed
        {"SELECT DISTINCTROW Skupiny.Nazev FROM Skupiny INNER JOIN Osoby ON Skupiny.ID = Osoby.Skupina ORDER BY Skupiny.Nazev", "Správa;Údržba"},
        {"SELECT DISTINCTROW Jmeno FROM Osoby WHERE ID < 3 ORDER BY ID", "Hrad;čáp"},
        // UNION, TOP
        {"SELECT Jmeno FROM Osoby WHERE ID = 1 UNION SELECT Nazev FROM Skupiny ORDER BY Jmeno", "Hrad;Prázdná;Správa;Údržba"},
        {"SELECT ID FROM Osoby WHERE ID < 3 UNION ALL SELECT ID FROM Skupiny WHERE ID < 3", "1;2;1;2"},
        {"SELECT TOP 2 Jmeno FROM Osoby ORDER BY Vek DESC", "dům;čáp"},
        {"SELECT TOP 50 PERCENT ID FROM Osoby ORDER BY ID", "1;2;3"},
        // TOP brings the rows tied with the last one, as Jet does
        {"SELECT TOP 2 UCase([Group]) FROM Osoby WHERE [Group] Is Not Null ORDER BY [Group], 1", "A;A"},
        {"SELECT TOP 1 ID FROM Osoby ORDER BY Aktivni", "1;3;5"},
        {"SELECT TOP 4 ID FROM Osoby ORDER BY Aktivni, Vek DESC", "5;1;3;2"},
        {"SELECT TOP 1 Skupina, Count(*) FROM Osoby GROUP BY Skupina ORDER BY Count(*) DESC, Skupina", "1|2"},
        // Like with the dialect's wildcards, Czech and case-blind
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like 'c*' ORDER BY ID", "Cukr;Chata"},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like '[čd]*' ORDER BY ID", "čáp;dům"},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like '[!ch]*' ORDER BY ID", "čáp;dům;Ivan"},
        {"SELECT ID FROM Osoby WHERE Vek Like '#0' ORDER BY ID", "1;2;5"},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like 'H?AD'", "Hrad"},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like 'c%' ORDER BY ID", "Cukr;Chata", Dialect::Ado},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Like '_RAD'", "Hrad", Dialect::Ado},
        {"SELECT Count(*) FROM Osoby WHERE Jmeno Like 'c*'", "0", Dialect::Ado},
        {"SELECT Jmeno FROM Osoby WHERE Jmeno Not Like '%a%' ORDER BY ID", "čáp;Cukr;dům", Dialect::Ado},
        {"SELECT Count(*) FROM Osoby WHERE Vek Like '*'", "5"},
        // IIf, Nz with Null
        {"SELECT IIf(Vek Is Null, 'bez věku', Vek), Nz(Vek, 0), Nz(Plat) FROM Osoby WHERE ID = 3", "bez věku|0|250.25"},
        {"SELECT ID FROM Osoby WHERE IIf(Aktivni, Vek, 0) > 40", "5"},
        {"SELECT Sum(IIf(Aktivni, 1, 0)) FROM Osoby", "3"},
        {"SELECT Year(Narozen), Month(Narozen), Day(Narozen) FROM Osoby WHERE ID IN (1, 3) ORDER BY ID", "2003|1|31;NULL|NULL|NULL"},
        {"SELECT Format(Narozen, 'd.m.yyyy'), Format(Plat, '0.00') FROM Osoby WHERE ID = 1", "31.1.2003|1000,50"},
        // subqueries and EXISTS
        {"SELECT Nazev FROM Skupiny WHERE Exists (SELECT * FROM Osoby WHERE Osoby.Skupina = Skupiny.ID) ORDER BY ID", "Správa;Údržba"},
        {"SELECT Jmeno FROM Osoby WHERE Vek = (SELECT Max(Vek) FROM Osoby)", "dům"},
    });
}

// Tests UPDATE, DELETE and INSERT by their effect: the statement runs on a new fixture, then a
// SELECT reads the table back. That SELECT is Jet SQL too, so a fault in translating it would also
// fail the case.
TEST(Translator, ActionStatementsChangeTheRightRows)
{
    // The check should read the rows that must stay as they were along with the changed ones, as
    // most joined cases here do; otherwise a statement that touches too much would pass.
    struct Action {
        const char* statement;
        const char* check;
        const char* expected;
    };
    // The two joined updates of Vek differ in the rows without a group, 4 and 5. The INNER JOIN
    // does not reach them, so they keep 25 and 50; the LEFT JOIN reaches them with a Null Level,
    // so they become NULL. Row 1 keeps 30 in both, once by its name and once by its ID, and rows
    // 2, 3 and 6 take the levels 1, 2 and 2 of their groups.
    const std::vector<Action> actions = {
        {"UPDATE Osoby SET Osoby.Vek = Osoby.Vek + 1 WHERE Osoby.ID = 1", "SELECT Vek FROM Osoby WHERE ID = 1", "31"},
        {"UPDATE Osoby SET Aktivni = True, Narozen = #12/24/2010# WHERE ID = 2",
         "SELECT Aktivni, Format(Narozen, 'yyyy-mm-dd') FROM Osoby WHERE ID = 2", "-1|2010-12-24"},
        // the joined table is the target when SET names it
        {"UPDATE Skupiny INNER JOIN Osoby ON Skupiny.ID = Osoby.Skupina SET Osoby.Vek = [Skupiny].[Level] WHERE Osoby.Jmeno <> 'Hrad'",
         "SELECT ID, Vek FROM Osoby ORDER BY ID", "1|30;2|1;3|2;4|25;5|50;6|2"},
        {"UPDATE (Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID) INNER JOIN Osoby AS O2 ON O2.ID = Osoby.ID SET Skupiny.Nazev = Skupiny.Nazev & '*'",
         "SELECT Nazev FROM Skupiny ORDER BY ID", "Správa*;Údržba*;Prázdná"},
        // an outer join: unmatched target rows see Null
        {"UPDATE Osoby LEFT JOIN Skupiny ON Osoby.Skupina = Skupiny.ID SET Osoby.Vek = Skupiny.Level WHERE Osoby.ID > 1",
         "SELECT ID, Vek FROM Osoby ORDER BY ID", "1|30;2|1;3|2;4|NULL;5|NULL;6|2"},
        {"DELETE * FROM Osoby WHERE Aktivni", "SELECT ID FROM Osoby ORDER BY ID", "2;4;6"},
        {"DELETE Osoby.* FROM Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID WHERE Skupiny.Nazev = 'správa'",
         "SELECT ID FROM Osoby ORDER BY ID", "3;4;5;6"},
        {"DELETE Osoby.Jmeno, Osoby.* FROM Osoby WHERE ID > 2", "SELECT ID FROM Osoby", "1;2"},
        {"DELETE FROM Osoby", "SELECT Count(*) FROM Osoby", "0"},
        {"INSERT INTO Skupiny (ID, Nazev, [Level]) VALUES (9, \"Nová\", 2 * 3)", "SELECT Nazev, Level FROM Skupiny WHERE ID = 9", "Nová|6"},
        {"INSERT INTO Skupiny (Nazev, Level) SELECT Jmeno, Vek FROM Osoby WHERE Aktivni AND Vek Is Not Null",
         "SELECT Nazev, Level FROM Skupiny WHERE Level >= 30 ORDER BY Level", "Hrad|30;dům|50"},
        {"INSERT INTO Osoby (Jmeno, Narozen, Aktivni) VALUES ('Žofie', #2/29/2004 10:30:00#, True);",
         "SELECT Format(Narozen, 'dd.mm.yyyy hh:nn'), Aktivni FROM Osoby WHERE Jmeno = 'žofie'", "29.02.2004 10:30|-1"},
    };
    for (const Action& a : actions) {
        SqlTestDb db;
        // An action returns no rows, hence the empty text. Both runs must use the same db object,
        // as the change lives only in its memory.
        EXPECT_EQ(db.run(QString::fromUtf8(a.statement)).toStdString(), "") << a.statement;
        // The message names the action and not the check, because several checks are much alike
        // and the action is what is being tested.
        EXPECT_EQ(db.run(QString::fromUtf8(a.check)).toStdString(), a.expected) << a.statement;
    }
}

// Nothing is executed here. The database only answers the translator's questions about tables and
// columns, so neither Kopie nor the file jinam.mdb has to exist.
TEST(Translator, StatementKindsAndSelectInto)
{
    SqlTestDb db;
    // The query mixes a plain column, a computed one with an alias and a date, so that both the
    // list of columns and the split-off target can be checked.
    const auto into = translate("SELECT Jmeno, Plat * 2 AS Dvojnasobek, Narozen INTO Kopie IN 'jinam.mdb' FROM Osoby WHERE Aktivni", Dialect::Dao, db);
    ASSERT_TRUE(into.ok()) << into.error.description.toStdString();
    EXPECT_EQ(into.kind, StatementKind::SelectInto);
    EXPECT_EQ(into.intoTable, "Kopie");
    EXPECT_EQ(into.intoFile, "jinam.mdb");
    // Stops the test here if the count is wrong, because the next lines index into the list.
    ASSERT_EQ(into.columns.size(), 3);
    EXPECT_EQ(into.columns[1].name, "Dvojnasobek");
    // Currency times a whole number stays Currency. Had it turned into a Double, a table made from
    // these columns would get the wrong type.
    EXPECT_EQ(into.columns[1].type, DataType::Currency);
    // The target has been taken out of the SQL and is found only in intoTable and intoFile. What
    // is left is a query that by itself stores nothing.
    EXPECT_FALSE(into.sql.contains("INTO"));

    // Keywords in lower case must be recognised as well.
    EXPECT_EQ(translate("update Osoby set Vek = 1", Dialect::Dao, db).kind, StatementKind::Update);
    EXPECT_EQ(translate("CREATE TABLE X (A LONG)", Dialect::Dao, db).kind, StatementKind::Ddl);
    // DDL comes back word for word, Jet type names such as LONG included, so whoever executes it
    // gets Jet syntax and not SQLite's.
    EXPECT_EQ(translate("CREATE TABLE X (A LONG)", Dialect::Dao, db).sql, "CREATE TABLE X (A LONG)");
}

TEST(Translator, ResultColumnTypesAndNames)
{
    SqlTestDb db;
    // The types follow from the expressions and the schema alone, with no row read. A date plus a
    // number is still a date, and an IIf with Null in one branch takes the type of the other. Plat
    // against 'x' has no common type, so that column reports none.
    const auto t = translate("SELECT Osoby.Plat, Sum(Plat), CCur(Vek), DateSerial(2003, 1, 1), IIf(Aktivni, Narozen, Null), "
                             "Jmeno, Vek * 2, Narozen + 1, IIf(Aktivni, Plat, 'x'), Count(*), Avg(Plat), Max(Narozen), "
                             "[Group] & 'x', Year(Narozen), Int(Plat), Round(Plat, 1) FROM Osoby",
                             Dialect::Dao, db);
    ASSERT_TRUE(t.ok()) << t.error.description.toStdString();
    // In the order of the select list above, one entry for each expression. A column added there
    // needs its type at the same position here.
    const std::vector<std::optional<DataType>> types = {
        DataType::Currency, DataType::Currency, DataType::Currency, DataType::Date, DataType::Date,
        DataType::Text, DataType::Long, DataType::Date, std::nullopt, DataType::Long, DataType::Currency,
        DataType::Date, DataType::Text, DataType::Integer, DataType::Currency, DataType::Currency};
    ASSERT_EQ(t.columns.size(), int(types.size()));
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(t.columns[int(i)].type, types[i]) << "column " << i;
    EXPECT_EQ(t.columns[0].name, "Plat");
    // An aggregate of a column is named after both. Other unnamed expressions are numbered from
    // 1000, and only they use up numbers: the third column is Expr1000, although an aggregate
    // stands before it.
    EXPECT_EQ(t.columns[1].name, "SumOfPlat");
    EXPECT_EQ(t.columns[2].name, "Expr1000");
    EXPECT_EQ(t.columns[3].name, "Expr1001");

    const auto star = translate("SELECT *, Skupiny.* FROM Osoby INNER JOIN Skupiny ON Osoby.Skupina = Skupiny.ID", Dialect::Dao, db);
    EXPECT_TRUE(star.columnsComplete);
    // The plain star gives the 8 columns of Osoby and the 3 of Skupiny, and Skupiny.* gives those
    // 3 once more. Repeated columns are kept, so positions match what the statement returns.
    EXPECT_EQ(star.columns.size(), 8 + 3 + 3);
    EXPECT_EQ(star.columns[4].type, DataType::Date);
    // With a schema that does not know the table, the star cannot be expanded. The translation
    // then marks its column list as incomplete, and callers must look at that flag before they
    // rely on the list.
    jet::sql::EmptySchema none;
    EXPECT_FALSE(translate("SELECT * FROM Neznama", Dialect::Dao, none).columnsComplete);
}

// A saved query may read another one, and its parameters surface in the statement that uses it.
// Here qrySoucet reads qryStarsi, which reads qryAktivni, and the single parameter declared in the
// middle has to be supplied at the top.
TEST(Translator, SavedQueriesExpandRecursivelyWithParameters)
{
    SqlTestDb db;
    db.addQuery("qryAktivni", "SELECT * FROM Osoby WHERE Aktivni = True");
    db.addQuery("qryStarsi", "PARAMETERS [Od věku] Long; SELECT Jmeno, Plat, Vek FROM qryAktivni WHERE Vek >= [Od věku];");
    db.addQuery("qrySoucet", "SELECT Sum(Plat) AS Celkem FROM qryStarsi");
    // Of the active rows only dům, aged 50, reaches 40. Hrad is 30, and Cukr has a Null age, for
    // which the comparison is not true.
    EXPECT_EQ(db.run("SELECT Jmeno FROM qryStarsi ORDER BY Jmeno", Dialect::Dao, {40}).toStdString(), "dům");
    // With 0 as the limit Cukr still drops out for its Null age, so its 250.25 is missing from the
    // sum and only Hrad and dům are added.
    EXPECT_EQ(db.run("SELECT Celkem FROM qrySoucet", Dialect::Dao, {0}).toStdString(), "1100.49");
    const auto t = translate("SELECT q.Plat FROM qryStarsi AS q WHERE q.Jmeno = ?", Dialect::Dao, db);
    ASSERT_TRUE(t.ok());
    // The saved query's parameter comes first, as its text is expanded in the FROM clause ahead of
    // the outer question mark. Values are bound by position, so the run below passes the age first
    // and the name second.
    EXPECT_EQ(t.parameters, QStringList({"Od věku", ""}));
    EXPECT_EQ(t.parameterTypes[0], DataType::Long);
    EXPECT_EQ(t.columns[0].type, DataType::Currency);
    EXPECT_EQ(db.run("SELECT q.Vek FROM qryStarsi AS q WHERE q.Jmeno = ?", Dialect::Dao, {0, "HRAD"}).toStdString(), "30");

    // Two queries that read each other. The first can be added before the second exists, since
    // addQuery only keeps the text and names are looked up during translation.
    db.addQuery("qryKruh", "SELECT * FROM qryKruh2");
    db.addQuery("qryKruh2", "SELECT * FROM qryKruh");
    // Expansion has to notice the circle and end with an ordinary error; without that check it
    // would recurse until the stack ran out.
    const auto loop = translate("SELECT * FROM qryKruh", Dialect::Dao, db);
    EXPECT_EQ(loop.error.number, jet::err::SyntaxErrorInStatement);
}

TEST(Translator, DeclaredParametersAreBoundByName)
{
    SqlTestDb db;
    // [Min vek] is used twice but declared once, and the form reference is declared without
    // brackets and used with them. Both must be matched to their declarations.
    const QString sql = "PARAMETERS [Min vek] Long, Forms!Dlg!Jmeno Text(50); "
                        "SELECT Jmeno FROM Osoby WHERE Vek >= [Min vek] AND Vek < [Min vek] + 10 OR Jmeno = [Forms]![Dlg]![Jmeno] ORDER BY ID";
    const auto t = translate(sql, Dialect::Dao, db);
    ASSERT_TRUE(t.ok()) << t.error.description.toStdString();
    // Two values for three uses: a repeated name shares one place. Were each use counted, the list
    // passed below would be too short and its second value would land on the wrong use.
    EXPECT_EQ(t.parameters.size(), 2);
    // AND binds before OR, so the ages from 30 to 39 give Hrad and Ivan, and čáp, aged 40, comes
    // in by name only.
    EXPECT_EQ(db.run(sql, Dialect::Dao, {30, "čáp"}).toStdString(), "Hrad;čáp;Ivan");
}

TEST(Translator, InFileAttachesTheFile)
{
    SqlTestDb db;
    // IN makes the table belong to another file. The translator does not open it, but reports the
    // file together with the schema name it used in the SQL, and attaching the one under the other
    // is up to the caller.
    const auto t = translate("SELECT Count(*) FROM Cizi IN '/data/jiny.mdb' AS c INNER JOIN Osoby ON c.ID = Osoby.ID", Dialect::Dao, db);
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(t.attachments.size(), 1);
    EXPECT_EQ(t.attachments[0].file, "/data/jiny.mdb");
    // An in-memory database stands in for the file. It must be attached under the reported schema
    // name before the statement runs. Of its IDs 2, 3 and 99 the first two are also in Osoby,
    // hence the count of 2.
    db.exec(QStringLiteral("ATTACH ':memory:' AS %1; CREATE TABLE %1.Cizi (ID LONG); INSERT INTO %1.Cizi VALUES (2), (3), (99);")
                .arg(t.attachments[0].schema));
    // This translates the text anew, so it works only if the same file gets the same schema name
    // each time.
    EXPECT_EQ(db.run("SELECT Count(*) FROM Cizi IN '/data/jiny.mdb' AS c INNER JOIN Osoby ON c.ID = Osoby.ID").toStdString(), "2");
    const auto insert = translate("INSERT INTO Cizi IN '/data/jiny.mdb' SELECT ID FROM Osoby", Dialect::Dao, db);
    // Only the start of the SQL is compared: the target must carry the schema, or the rows would
    // go to a table of the main database.
    EXPECT_TRUE(insert.sql.startsWith(QStringLiteral("INSERT INTO %1.\"Cizi\"").arg(t.attachments[0].schema))) << insert.sql.toStdString();
}

TEST(Translator, ErrorsCarryJetNumbers)
{
    // The number is what code that handles Jet errors tells them apart by, so it is compared and
    // the description is not.
    struct Bad {
        const char* sql;
        int number;
    };
    // One database serves every case, since the statements are translated and never run; even the
    // DROP TABLE changes nothing.
    SqlTestDb db;
    // A missing table after FROM is an error of the statement, while a missing operand, bracket or
    // closing quote is a plain syntax error. 3085 answers a call of an unknown function. Text
    // after a semicolon is refused, though a semicolon at the very end is accepted, as the INSERT
    // of Žofie above shows.
    for (const Bad& b : std::vector<Bad>{{"SELECT Jmeno FROM", jet::err::SyntaxErrorInStatement},
                                         {"SELECT 'neuzavřený FROM Osoby", jet::err::SyntaxError},
                                         {"SELECT #13/45/2003#", jet::err::SyntaxError},
                                         {"SELECT Jmeno FROM Osoby WHERE Vek > ", jet::err::SyntaxError},
                                         {"SELECT Neznama(1)", 3085},
                                         {"SELECT 1; DROP TABLE Osoby", jet::err::SyntaxErrorInStatement},
                                         {"GRANT ALL", jet::err::SyntaxErrorInStatement},
                                         {"SELECT (1 + 2 FROM Osoby", jet::err::SyntaxError}}) {
        const auto t = translate(QString::fromUtf8(b.sql), Dialect::Dao, db);
        EXPECT_EQ(t.error.number, b.number) << b.sql;
        // A failed translation must hand out no SQL at all, so that a caller who overlooks the
        // error cannot run half a statement.
        EXPECT_TRUE(t.sql.isEmpty()) << b.sql;
    }
}

TEST(Translator, QuotingKeepsNamesAndTextsApart)
{
    // Names go in double quotes and texts in single ones, and a quote of the same kind inside is
    // doubled. Without the doubling a"b would end the name after its first letter.
    EXPECT_EQ(jet::sql::quoteIdentifier("Group"), "\"Group\"");
    EXPECT_EQ(jet::sql::quoteIdentifier("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(jet::sql::quoteString("it's"), "'it''s'");
    SqlTestDb db;
    // a double-quoted text in Jet is a text, never a name
    EXPECT_EQ(db.run("SELECT \"Jmeno\" FROM Osoby WHERE ID = 1").toStdString(), "Jmeno");
    // an unknown name is an error, never a text
    EXPECT_NE(db.run("SELECT Neznamy FROM Osoby").toStdString(), "Neznamy");
    // SQLite may take a double-quoted name it does not know for a text, so a quoted Neznamy could
    // come back as a value instead of failing. lastError speaks of the latest run only, so this
    // line has to follow that run directly.
    EXPECT_FALSE(db.lastError().isEmpty());
}
