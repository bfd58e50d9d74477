/*
 * Checks the text that values take inside a Jet SQL statement, first as plain strings and then
 * through the engine itself. The table tests compare the number, date and text literals and the
 * escaped LIKE patterns with exact expected strings. The round trip writes such literals into a
 * real table and reads the values back, and the last test hands escaped patterns to the engine's
 * own matcher, so that writer and reader are held to the same rules.
 */
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/sql/JetLike.h"
#include "platform/core/jet/tests/JetFixture.h"
#include "platform/core/vb/VbVariant.h"

namespace {

QString text(const std::optional<QString>& literal)
{
    return literal.value_or(QStringLiteral("<none>"));
}

} // namespace

TEST(SqlLiteral, WritesEachValueInTheFormTheParserReads)
{
    struct Case {
        QVariant value;
        QString number;
        QString literal;
    };
    // Text is read as a number in the Czech way: 1 234,50 loses its space and gets a decimal
    // point, giving 1234.50, while its general literal keeps the text as typed in quotes. True is
    // -1 as a number but the word True as a literal, and infinity has neither form.
    const Case cases[] = {
        {QVariant(), QStringLiteral("NULL"), QStringLiteral("NULL")},
        {vb::Empty(), QStringLiteral("NULL"), QStringLiteral("NULL")},
        {42, QStringLiteral("42"), QStringLiteral("42")},
        {-7LL, QStringLiteral("-7"), QStringLiteral("-7")},
        {1.5, QStringLiteral("1.5"), QStringLiteral("1.5")},
        {true, QStringLiteral("-1"), QStringLiteral("True")},
        {QVariant::fromValue(vb::Currency::fromDouble(1234.5)), QStringLiteral("1234.5"), QStringLiteral("1234.5")},
        {QStringLiteral("1 234,50"), QStringLiteral("1234.50"), QStringLiteral("'1 234,50'")},
        {QStringLiteral("-007.25e3"), QStringLiteral("-7.25E3"), QStringLiteral("'-007.25e3'")},
        {QStringLiteral("O'Neil"), QStringLiteral("<none>"), QStringLiteral("'O''Neil'")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("<none>"), QStringLiteral("<none>")},
        {QDate(2026, 1, 5), QStringLiteral("<none>"), QStringLiteral("#01/05/2026#")},
        {QDateTime(QDate(2026, 12, 31), QTime(8, 5, 9)), QStringLiteral("<none>"), QStringLiteral("#12/31/2026 08:05:09#")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(jet::numberLiteral(c.value)), c.number) << c.value.toString().toStdString();
        EXPECT_EQ(text(jet::literal(c.value)), c.literal) << c.value.toString().toStdString();
    }
    // The year-first form has to be asked for; literal() wrote this same day month first above. An
    // invalid date becomes NULL, not an empty pair of hash signs.
    EXPECT_EQ(jet::dateLiteral(QDate(2026, 1, 5), jet::DateLiteralForm::YearMonthDay), QStringLiteral("#2026/01/05#"));
    EXPECT_EQ(jet::dateLiteral(QDate()), QStringLiteral("NULL"));
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class SqlLiteralRoundTrip : public JetTest { };

TEST_F(SqlLiteralRoundTrip, TheEngineReadsBackWhatWasWritten)
{
    run({"CREATE TABLE T (Nazev TEXT(50), Datum DATETIME, Castka CURRENCY)"});
    // Were the apostrophes not doubled, the literal would end right after the a and the rest would
    // be read as SQL.
    const QString nasty = QStringLiteral("a'); DELETE FROM T; --'");
    const QDateTime moment(QDate(1999, 2, 28), QTime(23, 59, 1));
    // All three values go into one arg call, which replaces the markers in a single pass, so a
    // percent sign within a value is not taken for a marker.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Nazev, Datum, Castka) VALUES (%1, %2, %3)")
                                .arg(jet::textLiteral(nasty), jet::dateLiteral(moment, jet::DateLiteralForm::YearMonthDay),
                                     *jet::numberLiteral(QStringLiteral("-12,3456")))));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazev FROM T")).toString(), nasty);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Datum FROM T")).toDateTime(), moment);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM T")).value<vb::Currency>().toString(), QStringLiteral("-12.3456"));
    // The same literal must also work in a comparison; a count of 1 shows that the row is still
    // there and is found by it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM T WHERE Nazev = %1").arg(jet::textLiteral(nasty))).toInt(), 1);
}

TEST(SqlLiteral, LikePatternsEscapeTheSyntaxOwnSigns)
{
    struct Case {
        QString text;
        jet::LikeSyntax syntax;
        // The signs in the text that stand for any run and for one character; left empty, the text
        // has no wildcards.
        QString anyText, oneChar, pattern;
    };
    // In the third case % and _ are the caller's wildcards and become * and ?, while the typed *,
    // ?, # and [ are put in brackets to stand for themselves. Signs that mean nothing in the
    // chosen syntax stay bare, as the * does in the first Ado case.
    const Case cases[] = {
        {QStringLiteral("50% [A]_b*"), jet::LikeSyntax::Ado, {}, {}, QStringLiteral("50[%] [[]A][_]b*")},
        {QStringLiteral("Nov*k_1%"), jet::LikeSyntax::Ado, QStringLiteral("*"), {}, QStringLiteral("Nov%k[_]1[%]")},
        {QStringLiteral("F%0_1*?#[x"), jet::LikeSyntax::Dao, QStringLiteral("%"), QStringLiteral("_"),
         QStringLiteral("F*0?1[*][?][#][[]x")},
        {QStringLiteral("č. 12"), jet::LikeSyntax::Dao, {}, {}, QStringLiteral("č. 12")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jet::likePattern(c.text, c.syntax, c.anyText, c.oneChar), c.pattern) << c.text.toStdString();
}

TEST(SqlLiteral, AnEscapedPatternMatchesTheTextAsTypedOnly)
{
    using jet::sql::JetLike;
    const QString typed = QStringLiteral("50% [sleva]_*?#");
    // Differs from the typed text only where % and _ stand, so an Ado pattern that left just those
    // two unescaped would match it.
    const QString near = QStringLiteral("500 [sleva]x*?#");
    for (const auto& [syntax, dialect] : {std::pair{jet::LikeSyntax::Ado, jet::Dialect::Ado},
                                          std::pair{jet::LikeSyntax::Dao, jet::Dialect::Dao}}) {
        const QString pattern = jet::likePattern(typed, syntax);
        EXPECT_TRUE(JetLike::matches(typed, pattern, dialect)) << pattern.toStdString();
        EXPECT_FALSE(JetLike::matches(near, pattern, dialect)) << pattern.toStdString();
    }
}
