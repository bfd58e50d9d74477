// Statements and filters that nest deep or run long, as generated conditions and hostile input make them.
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include "platform/core/jet/sql/Criteria.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/jet/sql/SqlParser.h"
#include <functional>
#include <gtest/gtest.h>

using jet::Dialect;
using jet::sql::parseCriteria;

namespace {

// The pieces are appended in a loop after reserving the full length, so tens of thousands of
// repeats cost a single allocation.
QString repeated(const QString& piece, int times)
{
    QString s;
    s.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// `open` `depth` times, then `middle`, then `close` as often.
QString nested(const QString& open, const QString& middle, const QString& close, int depth)
{
    return repeated(open, depth) + middle + repeated(close, depth);
}

// item(0) sep item(1) sep ... item(count - 1)
QString chain(int count, const QString& separator, const std::function<QString(int)>& item)
{
    // The separator goes between items, not after the last, and a count of 0 gives an empty text.
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << item(i);
    return items.join(separator);
}

} // namespace

TEST(LongExpressions, AnyNestingEndsInAnEngineErrorNeverACrash)
{
    SqlTestDb db;
    // Each entry nests through a different construct: brackets, prefix operators, the power
    // operator, function calls, subqueries, IN lists, FROM and UNION. A depth limit that missed
    // one of them would let that entry recurse thousands of levels deep and could exhaust the
    // stack.
    const struct {
        const char* name;
        QString sql;
    } cases[] = {
        {"parentheses", "SELECT " + nested("(", "1", ")", 1100)},
        {"parentheses in WHERE", "SELECT ID FROM Osoby WHERE " + nested("(", "ID = 1", ")", 20000)},
        {"Not", "SELECT ID FROM Osoby WHERE " + repeated("Not ", 20000) + "ID = 1"},
        {"signs", "SELECT " + repeated("-", 20000) + "1"},
        {"powers", "SELECT 2" + repeated(" ^ 1", 20000)},
        {"function arguments", "SELECT " + nested("Abs(", "1", ")", 5000)},
        {"subqueries", "SELECT " + nested("(SELECT ", "1", ")", 2000)},
        {"IN lists", "SELECT ID FROM Osoby WHERE " + nested("ID In (", "1", ")", 5000)},
        {"FROM", "SELECT * FROM " + nested("(", "Osoby", ")", 5000)},
        {"UNION members", nested("(", "SELECT 1", ")", 5000)},
    };
    for (const auto& c : cases) {
        // translate is called directly, as the test needs the error number and must see that no
        // partial SQL is handed back. Nothing reaches SQLite here.
        const jet::sql::Translation t = jet::sql::translate(c.sql, Dialect::Dao, db);
        EXPECT_EQ(t.error.number, jet::err::QueryTooComplex) << c.name << ": " << t.error.description.toStdString();
        EXPECT_TRUE(t.sql.isEmpty()) << c.name;
    }
    // Below the limit the same shapes run.
    EXPECT_EQ(db.run("SELECT " + nested("(", "1", ")", 40)).toStdString(), "1");
    EXPECT_EQ(db.run("SELECT Count(*) FROM Osoby WHERE " + nested("(", "ID = 1", ")", 40)), db.run("SELECT Count(*) FROM Osoby WHERE ID = 1"));
    EXPECT_EQ(db.run("SELECT " + repeated("-", 40) + "1").toStdString(), "1");
}

TEST(LongExpressions, FiltersNestedTooDeepAreRefused)
{
    const QStringList known = {"ID", "Nazev"};
    // Filters go through parseCriteria, which reports excess depth as a syntax error with a Czech
    // message about nested brackets, even when the depth comes from Not. 25 levels still pass.
    for (const QString& filter : {nested("(", "ID = 1", ")", 10000), repeated("Not ", 10000) + "ID = 1"}) {
        const auto c = parseCriteria(filter, Dialect::Ado, known);
        EXPECT_FALSE(c.isValid());
        EXPECT_EQ(c.error().number, jet::err::SyntaxError);
        EXPECT_TRUE(c.error().description.contains(QStringLiteral("vnořených závorek"))) << c.error().description.toStdString();
    }
    EXPECT_TRUE(parseCriteria(nested("(", "ID = 1", ")", 25), Dialect::Ado, known).isValid());
}

// Generated conditions (a selection of units, a list of IDs) join thousands of terms.
TEST(LongExpressions, LongChainsRunAndKeepTheirMeaning)
{
    SqlTestDb db;
    // The fixture's IDs run from 1 to 6, so ID <> 100 and above holds for every row and the long
    // And keeps the whole table.
    const auto notId = [](int i) { return QStringLiteral("ID <> %1").arg(i + 100); };
    // Every third term asks for i / 3, that is 0, 1, 2 up to 666, and the others ask for IDs from
    // 101 up. The matching terms are thus spread along the chain, and a lost part of it would lose
    // rows.
    const auto isId = [](int i) { return QStringLiteral("ID = %1").arg(i % 3 == 0 ? i / 3 : i + 100); };
    // plain must give the same text as jet. 500 ones joined by minus make 1 - 499 = -498, and
    // adding 1000 gives 502; grouping the minus terms differently would change this. In "Or of
    // Ands" the row whose Vek is Null drops out on both sides. 7 / 2 * 2 is 7 because / does not
    // cut off the fraction.
    const struct {
        const char* name;
        QString jet;
        QString plain; // the same question put simply
    } cases[] = {
        {"2,000 And", "SELECT Count(*) FROM Osoby WHERE " + chain(2000, " And ", notId), "SELECT Count(*) FROM Osoby"},
        {"2,000 Or", "SELECT ID FROM Osoby WHERE " + chain(2000, " Or ", isId) + " ORDER BY ID",
         "SELECT ID FROM Osoby ORDER BY ID"},
        {"Or of Ands", "SELECT ID FROM Osoby WHERE " + chain(300, " Or ", [](int i) {
             return QStringLiteral("(ID = %1 And Vek > 0)").arg(i); }) + " ORDER BY ID",
         "SELECT ID FROM Osoby WHERE Vek > 0 ORDER BY ID"},
        {"100 terms of +", "SELECT " + chain(100, " + ", [](int) { return QStringLiteral("1"); }), "SELECT 100"},
        {"500 terms of + and -", "SELECT " + chain(500, " - ", [](int) { return QStringLiteral("1"); }) + " + 1000",
         "SELECT 502"},
        {"100 terms of * and /", "SELECT 3" + repeated(" * 2 / 2", 50), "SELECT 3"},
        {"minus is left to right", "SELECT 10 - 3 + 2, 10 - (3 + 2), 100 / 10 / 5, 2 * 3 / 4, 7 / 2 * 2",
         "SELECT 9, 5, 2, 1.5, 7"},
        {"text +", "SELECT 'a' + 'b' + 'c', Jmeno + 'x' + 'y' FROM Osoby WHERE ID = 1",
         "SELECT 'abc', Jmeno & 'xy' FROM Osoby WHERE ID = 1"},
    };
    for (const auto& c : cases) {
        // The result is kept and the error checked before the plain statement runs, since run
        // clears the last error each time.
        const QString got = db.run(c.jet);
        EXPECT_TRUE(db.lastError().isEmpty()) << c.name << ": " << db.lastError().toStdString();
        EXPECT_EQ(got.toStdString(), db.run(c.plain).toStdString()) << c.name;
    }
}

TEST(LongExpressions, LongFilterChainsMatchAndTranslate)
{
    SqlTestDb db;
    // Even terms all ask for ID 2 and odd ones for IDs from 101 up, so 1,000 repeats of one
    // condition must still return row 2 once.
    const QString filter = chain(2000, " Or ", [](int i) { return QStringLiteral("ID = %1").arg(i % 2 ? i + 100 : 2); });
    const auto c = parseCriteria(filter, Dialect::Dao, db.columns(QStringLiteral("Osoby")));
    ASSERT_TRUE(c.isValid()) << c.error().description.toStdString();
    // jetSql gives the parsed filter back as Jet SQL, and run translates it again, so the long
    // chain has to survive both passes.
    EXPECT_EQ(db.run("SELECT ID FROM Osoby WHERE " + c.jetSql()).toStdString(), "2");
    EXPECT_TRUE(db.lastError().isEmpty()) << db.lastError().toStdString();

    const auto all = parseCriteria(chain(5000, " And ", [](int i) { return QStringLiteral("ID <> %1").arg(i + 100); }),
                                   Dialect::Dao, db.columns(QStringLiteral("Osoby")));
    ASSERT_TRUE(all.isValid());
    EXPECT_EQ(db.run("SELECT Count(*) FROM Osoby WHERE " + all.jetSql()), db.run("SELECT Count(*) FROM Osoby"));
}

TEST(LongExpressions, NumbersBeyondTheDoubleRangeAreRefused)
{
    SqlTestDb db;
    // The sign is not part of the number: -1.5e400 is refused for its size just as 1e999 is. The
    // translator reports a numeric overflow, while parseCriteria, below, gives a Czech message
    // about the range.
    for (const char* sql : {"SELECT 1e999", "SELECT ID FROM Osoby WHERE Plat > -1.5e400"}) {
        const jet::sql::Translation t = jet::sql::translate(QString::fromUtf8(sql), Dialect::Dao, db);
        EXPECT_EQ(t.error.number, jet::err::NumericOverflow) << sql;
    }
    for (const char* filter : {"ID = 1e999", "ID > -2E+500"}) {
        const auto c = parseCriteria(QString::fromUtf8(filter), Dialect::Ado, {QStringLiteral("ID")});
        EXPECT_FALSE(c.isValid()) << filter;
        EXPECT_TRUE(c.error().description.contains(QStringLiteral("mimo rozsah"))) << c.error().description.toStdString();
    }
    // 1e300 is large but within a double, so it is still accepted.
    EXPECT_EQ(db.run("SELECT 1e300 > 0, 1.5E+2").toStdString(), "1|150");
}

TEST(LongExpressions, ErrorMessagesShowTheTextAsWritten)
{
    jet::Error error;
    // %1 and %2 are place markers to QString::arg, so a message built by several arg calls in a
    // row could replace those in the quoted text. Positions count from 1: the # is the fifth
    // character.
    jet::sql::Lexer::tokenize(QStringLiteral("x = #%1 %2#"), &error);
    EXPECT_EQ(error.description.toStdString(), "Syntax error in query expression: invalid date #%1 %2# at 5.");
    SqlTestDb db;
    // [%1] is accepted as an alias of Osoby, so the error falls on [%2], whose bracket is the 26th
    // character.
    const jet::sql::Translation t = jet::sql::translate(QStringLiteral("SELECT 1 FROM Osoby [%1] [%2]"), Dialect::Dao, db);
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(t.error.description.contains(QStringLiteral("near '%2' at 26."))) << t.error.description.toStdString();
}
