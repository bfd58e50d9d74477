/*
 * Checks when statements that differ in their literals can share one translation. A statement's
 * shape yields a key that ignores literal values, with an empty key for texts that cannot share,
 * and records where each literal stands and what it is worth. The translator, asked to bind
 * literals, reports which of them became parameters and leaves the rest in the SQL. The tests
 * cover both halves separately.
 */
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/jet/sql/StatementShape.h"
#include <gtest/gtest.h>

using jet::Dialect;
using jet::sql::Lexer;

namespace {

QString shape(const char* jet)
{
    return jet::sql::StatementShape(QString::fromUtf8(jet)).key();
}

// The final true asks translate to turn literals into parameters where it can; db supplies the
// tables and column types.
jet::sql::Translation bound(const SqlTestDb& db, const char* jet)
{
    const QString text = QString::fromUtf8(jet);
    return jet::sql::translate(Lexer::tokenize(text), text, Dialect::Dao, db, true);
}

} // namespace

TEST(LiteralShape, StatementsDifferingOnlyInLiteralValuesShareAShape)
{
    const char* base = "INSERT INTO t (a, b, c) VALUES ('Nájemné', 1, #1/31/2003#)";
    EXPECT_FALSE(shape(base).isEmpty());
    // Text, whole number and date differ in value and even in notation, yet the key is the same.
    EXPECT_EQ(shape(base), shape("INSERT INTO t (a, b, c) VALUES ('it''s', 22, #2003/2/1 10:30#)"));
    for (const char* other : {"INSERT INTO t (a, b, c) VALUES ('x', 1.5, #1/31/2003#)",       // whole or not types the value
                              "INSERT INTO t (a, b, c) VALUES ('x', 3000000000, #1/31/2003#)", // beyond a Long
                              "INSERT INTO t (a, b, c) VALUES (1, 1, #1/31/2003#)",             // a number for a text
                              "INSERT INTO t (a, b, c) VALUES ('x', 1, Null)",
                              "INSERT INTO u (a, b, c) VALUES ('x', 1, #1/31/2003#)"})
        EXPECT_NE(shape(base), shape(other)) << other;
    // A statement without literals has nothing to share, and 1.2.3 is not a number; both give the
    // empty key.
    EXPECT_TRUE(shape("SELECT a FROM t WHERE b = c").isEmpty());
    EXPECT_TRUE(shape("SELECT a FROM t WHERE b = 1.2.3").isEmpty());
}

TEST(LiteralShape, OnlyLiteralsThatDoNotShapeTheSqlAreBound)
{
    SqlTestDb db;
    struct Case {
        const char* jet;
        int bound;
        const char* kept; // a literal that stays in the SQL as written
    };
    // bound is the number of literals turned into parameters. The TOP count and a column position
    // in ORDER BY decide what the SQL means, so they stay. In the grouped query just one of the
    // three literals is bound and a "+ 1" remains in the text. A statement that has a ? of its own
    // keeps all its literals.
    for (const Case& c : std::vector<Case>{
             {"SELECT Jmeno FROM Osoby WHERE Jmeno = 'Hrad' AND ID > 2", 2, nullptr},
             {"SELECT TOP 3 Jmeno FROM Osoby ORDER BY 1", 0, "ORDER BY 1"},
             {"SELECT Jmeno, Len(Jmeno) + 1 AS L FROM Osoby GROUP BY Jmeno, Len(Jmeno) + 1 ORDER BY 2", 1, "+ 1"},
             {"SELECT Jmeno FROM Osoby WHERE ID = ? AND Jmeno <> 'x'", 0, "'x'"}}) {
        const auto t = bound(db, c.jet);
        ASSERT_TRUE(t.ok()) << c.jet << ' ' << t.error.description.toStdString();
        EXPECT_EQ(t.literalTokens.size(), c.bound) << c.jet << " -> " << t.sql.toStdString();
        if (c.kept) {
            EXPECT_TRUE(t.sql.contains(QString::fromUtf8(c.kept))) << c.jet << " -> " << t.sql.toStdString();
        }
    }
}

TEST(LiteralShape, LiteralsAreReadWhereTheyAreWritten)
{
    const QString text = QStringLiteral("UPDATE t SET a = 'it''s', b = &H1F, c = 1.5, d = #1/31/2003# WHERE e = 3000000000");
    const jet::sql::StatementShape shape(text);
    ASSERT_FALSE(shape.key().isEmpty());
    const auto& literals = shape.literals();
    ASSERT_EQ(literals.size(), 5);
    QStringList written;
    // start and end are offsets into the original text, with end one past the last character, so
    // quotes, # marks and the &H prefix are included.
    for (const auto& l : literals)
        written << text.mid(l.start, l.end - l.start);
    EXPECT_EQ(written, QStringList({"'it''s'", "&H1F", "1.5", "#1/31/2003#", "3000000000"}));
    // Whole numbers are held as qint64, even 3000000000, which is beyond a Long; others are held
    // as double. std::get throws if the number is held as the other type, so the type is checked
    // along with the value.
    EXPECT_EQ(std::get<qint64>(literals[1].number), 31);
    EXPECT_EQ(std::get<double>(literals[2].number), 1.5);
    EXPECT_EQ(literals[3].oleDate, 37652);
    EXPECT_EQ(std::get<qint64>(literals[4].number), 3000000000);
}

TEST(LiteralShape, TextsThatCannotShareHaveNoShape)
{
    QStringList ids;
    // The loop runs up to and including maxLiterals, which gives one literal too many. Removing
    // one below lands exactly on the limit, which is still allowed.
    for (int i = 0; i <= jet::sql::StatementShape::maxLiterals; ++i)
        ids << QString::number(i);
    // The refused texts are an unclosed string, a number beyond a double, a string with a control
    // character, and too long a list.
    for (const QString& text : {QStringLiteral("SELECT a FROM t WHERE b = 'open"), QStringLiteral("SELECT a FROM t WHERE b = 1e999"),
                                QStringLiteral("SELECT a FROM t WHERE b = '\x01' AND c = 1"),
                                QStringLiteral("SELECT a FROM t WHERE b IN (%1)").arg(ids.join(u','))})
        EXPECT_TRUE(jet::sql::StatementShape(text).key().isEmpty()) << text.left(60).toStdString();
    ids.removeLast();
    EXPECT_FALSE(jet::sql::StatementShape(QStringLiteral("SELECT a FROM t WHERE b IN (%1)").arg(ids.join(u','))).key().isEmpty());
}
