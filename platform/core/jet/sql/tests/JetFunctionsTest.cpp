/*
 * Runs Jet expressions against a fresh in-memory fixture database and compares the results, as
 * text, with what VB and Jet would give. Tests that expect values pass select lists through a
 * shared helper that turns each into one statement and one line of text, while tests that expect
 * failures run whole statements and read the last error. Collation tests first fill tables of
 * their own whose text columns use JETCZ, so sorting, grouping and equality go through that
 * collation. The test of argument counts goes straight to the SQLite handle, because the
 * translator would stop those calls earlier. Each test builds its own database, so nothing carries
 * over between tests.
 */
#include "platform/core/jet/sql/tests/SqlTestDb.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// expression is a whole select list, so one case can check several calls. expected holds the cells
// of the single row joined by '|', with a Null written as NULL.
struct JetFunctionCase {
    const char* expression;
    const char* expected;
};

// One database serves all the cases of a call. When a statement fails, run returns the error text
// in place of a row, so the mismatch itself shows the cause.
void expectValues(const std::vector<JetFunctionCase>& cases)
{
    SqlTestDb db;
    for (const JetFunctionCase& c : cases)
        EXPECT_EQ(db.run(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression)).toStdString(), c.expected) << c.expression;
}

} // namespace

TEST(JetFunctions, RoundingFollowsVb)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and CLng('1 234,5') reads
    // 1234.5 and gives 1234. Text conversion by CDbl, CLng and CStr uses the decimal comma,
    // whereas Val reads a period and skips blanks, so '  3.5e1x' gives 35. Str keeps a leading
    // blank for the sign of a positive number. The power binds tighter than the sign, so -2 ^ 2 is
    // -4. CSng(0.1) = 0.1 is 0, as the single is not the same number as the double.
    expectValues({
        {"Round(2.5), Round(3.5), Round(-2.5), Round(2.25, 1)", "2|4|-2|2.2"},
        {"Round(CCur(2.345), 2), Round(CCur(2.355), 2)", "2.34|2.36"},
        {"CLng(2.5), CLng(3.5), CInt(-2.5), CLng('1 234,5')", "2|4|-2|1234"},
        {"Int(-2.5), Fix(-2.5), Int(2.7), Abs(-3), Abs(-1.5), Sgn(-0.5), Sgn(0)", "-3|-2|2|3|1.5|-1|0"},
        {"CCur(1.23456), CDbl('1,5'), CSng(0.1) = 0.1, CBool(5), CBool(0)", "1.2346|1.5|0|-1|0"},
        {"Val('12abc'), Val('  3.5e1x'), Str(5), Str(-5), CStr(1.5)", "12|35| 5|-5|1,5"},
        {"2 ^ 10, -2 ^ 2, 2 ^ -1", "1024|-4|0.5"},
    });
}

TEST(JetFunctions, DatesAreOleDates)
{
    // Day 37652 is 31 January 2003, a Friday: weekday 6 counted from Sunday and 5 from Monday.
    // Adding a month clips to the last day of February, 37680. DateSerial carries parts that are
    // out of range: month 13 is January 2004, and its day 0 is 31 December 2003, 37986. DateDiff
    // counts the month boundaries crossed, so 31 January to 1 February is 1. The clock functions
    // are checked by relations, since their values change with each run.
    expectValues({
        {"Year(#1/31/2003#), Month(#1/31/2003#), Day(#1/31/2003#), Weekday(#1/31/2003#), Weekday(#1/31/2003#, 2)", "2003|1|31|6|5"},
        {"Hour(#1/1/2000 18:05:09#), Minute(#1/1/2000 18:05:09#), Second(#1/1/2000 18:05:09#)", "18|5|9"},
        {"DateAdd('m', 1, #1/31/2003#), DateSerial(2003, 13, 0), DateSerial(2003, 1, 31)", "37680|37986|37652"},
        {"Format(DateAdd('d', -1, #3/1/2004#), 'yyyy-mm-dd'), Format(TimeSerial(25, 0, 0), 'hh:nn')", "2004-02-29|01:00"},
        {"DateDiff('d', #1/1/2003#, #3/1/2003#), DateDiff('m', #1/31/2003#, #2/1/2003#), DatePart('q', #5/5/2003#)", "59|1|2"},
        {"DateValue('31.1.2003'), CDate('31.1.2003 12:00'), Format(CDate(37652.5), 'd.m.yyyy h:nn')", "37652|37652.5|31.1.2003 12:00"},
        {"Date() <= Now(), Now() - Date() < 1, Time() < 1", "1|1|1"},
    });
}

TEST(JetFunctions, TextFunctionsWithCzechLetters)
{
    // Searches and comparisons ignore case unless told otherwise: InStr finds 'R' in 'Hrad' at 2
    // and Replace changes all of 'aAa', but StrComp with mode 0 tells 'a' from 'A'. Accents still
    // count, so 'cap' is not Like 'čáp'. String repeats just the first character of 'xy'. Where an
    // expression appends '|' itself, two bars meet in the expected text: one is data, the other
    // the cell separator.
    expectValues({
        {"Left('Žluťoučký', 3), Right('Žluťoučký', 3), Mid('abcdef', 2, 3), Mid('abcdef', 4)", "Žlu|čký|bcd|def"},
        {"Len('čáp'), Trim('  a b  ') & '|', LTrim('  a') & RTrim('b  ') & '|'", "3|a b||ab|"},
        {"UCase('čáp'), LCase('ŽOFIE'), InStr('Hrad', 'R'), InStr(3, 'abcabc', 'a'), InStr('abc', 'z')", "ČÁP|žofie|2|4|0"},
        {"Replace('aAa', 'a', 'x'), Replace('a-b-c', '-', '', 1, 1), Space(2) & '|', String(3, 'xy')", "xxx|ab-c|  ||xxx"},
        {"Asc('A'), Chr(65), Chr(200), Asc('Č'), StrComp('a', 'A'), StrComp('a', 'b'), StrComp('a', 'A', 0)", "65|A|Č|200|0|-1|1"},
        {"Format(1234.5, '#,##0.00'), Format(0.5, 'Percent'), Format(#1/31/2003#, 'd. mmmm yyyy')", "1\u00A0234,50|50,00%|31. leden 2003"},
        {"IsNumeric('12'), IsNumeric('x'), IsNull(Null), IsNull(0), IsDate('31.1.2003')", "-1|0|-1|0|-1"},
        {"'ČÁP' Like 'čáp', 'cap' Like 'čáp', 'a1' Like 'a#', 'b' Like '[a-c]'", "-1|0|-1|-1"},
    });
}

TEST(JetFunctions, NullPropagates)
{
    // Nz(Null) & '|' yields a lone bar, which between two separators makes the three bars after x.
    // IIf takes a Null condition as false and returns 'b'; unlike the other functions here, Nz and
    // IIf do not pass the Null on.
    expectValues({
        {"Left(Null, 2), Year(Null), CLng(Null), Format(Null, '0'), UCase(Null), Null + 1, 1 \\ Null, Null Mod 2", "NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"},
        {"Nz(Null, 'x'), Nz(Null) & '|', Nz(5, 1), IIf(Null, 'a', 'b'), Null Like 'a'", "x|||5|b|NULL"},
        {"DateAdd('d', 1, Null), DateSerial(Null, 1, 1), Round(Null), InStr(Null, 'a')", "NULL|NULL|NULL|NULL"},
    });
}

TEST(JetFunctions, ErrorsFailTheStatementWithTheVbText)
{
    SqlTestDb db;
    // 40000 is past the Integer limit of 32767, and Mid counts positions from 1, so 0 is refused.
    // run clears the last error first, so each statement is judged by its own outcome.
    for (const char* bad : {"SELECT 1 \\ 0", "SELECT 5 Mod 0", "SELECT Mid('abc', 0)", "SELECT CLng('abc')", "SELECT CInt(40000)"}) {
        db.run(QString::fromUtf8(bad));
        EXPECT_FALSE(db.lastError().isEmpty()) << bad;
    }
}

// Whole-number results out of 64 bits fail the statement with VB's overflow (6), never wrap
// nor trap the program; those in range come back exact.
TEST(JetFunctions, WholeNumbersOutOfRangeAreVbOverflow)
{
    SqlTestDb db;
    // error is the start of the expected message. Entries such as "5 - " fix the number and leave
    // the wording open.
    const struct {
        const char* statement;
        const char* error;
    } refused[] = {
        {"SELECT -9223372036854775808 \\ -1", "6 - Overflow"},
        {"SELECT (-9223372036854775807 - 1) \\ -1", "6 - Overflow"},
        {"SELECT 1e300 \\ 7", "6 - Overflow"},
        {"SELECT 7 \\ 1e300", "6 - Overflow"},
        {"SELECT 1e300 Mod 7", "6 - Overflow"},
        {"SELECT Abs(-9223372036854775807 - 1)", "6 - Overflow"},
        {"SELECT -(-9223372036854775807 - 1)", "6 - Overflow"},
        {"SELECT -Min(ID - 9223372036854775807 - 2) FROM Osoby", "6 - Overflow"},
        {"SELECT CLng(9223372036854775807)", "6 - Overflow"},
        {"SELECT Int(CCur('-922337203685477,5808'))", "6 - Overflow"},
        {"SELECT 10 ^ 400", "6 - Overflow"},
        {"SELECT (-8) ^ (1 / 3)", "5 - "},
        {"SELECT CLng(1e300)", "6 - Overflow"},
        {"SELECT CInt(-1e300)", "6 - Overflow"},
        {"SELECT CByte(-1)", "6 - Overflow"},
        {"SELECT CCur(1e300)", "6 - Overflow"},
        {"SELECT Space(2000000000)", "14 - "},
        {"SELECT String(2000000000, 'x')", "14 - "},
        {"SELECT DateSerial(2026, -2147483648, 1)", "5 - "},
        {"SELECT Replace('aaa', 'a', 'b', 1, -2147483648)", "5 - "},
    };
    for (const auto& c : refused) {
        db.run(QString::fromUtf8(c.statement));
        // The "step: " prefix shows that the statement was translated and prepared and then failed
        // while running. An error from the translator begins with "translate" and would not pass.
        // For -Min(...) over Osoby, the smallest ID, 1, gives 1 - 9223372036854775807 - 2 =
        // -9223372036854775808, whose negation has no 64-bit value.
        EXPECT_TRUE(db.lastError().startsWith(QStringLiteral("step: ") + QString::fromUtf8(c.error))) << c.statement << ": " << db.lastError().toStdString();
    }
    // These are the neighbours of the refused cases. The lowest 64-bit number is written as
    // -9223372036854775807 - 1 because its digits without the sign exceed the range. Its remainder
    // by -1 is 0, although the quotient does not fit. Int rounds down, so -922337203685476.5
    // becomes -922337203685477, still within Currency, whereas one step further out in the refused
    // list it is not. True is -1, hence Abs(True) is 1 and -True is 1.
    expectValues({
        {"(-9223372036854775807 - 1) Mod -1, (-9223372036854775807 - 1) \\ 1, 9223372036854775807 \\ -1",
         "0|-9223372036854775808|-9223372036854775807"},
        {"Int(9223372036854775807), Fix(-9223372036854775807 - 1), Round(9223372036854775807), Abs(-9223372036854775807)",
         "9223372036854775807|-9223372036854775808|9223372036854775807|9223372036854775807"},
        {"Int(CCur('-922337203685476,5')), Abs(True), Int(True)", "-922337203685477|1|-1"},
        {"-(-9223372036854775807), -(-5), - -5, -True, -(1.5), -Null, -'7'", "9223372036854775807|5|5|1|-1.5|NULL|-7"},
        {"-Plat, -Vek, -Narozen FROM Osoby WHERE ID = 1", "-1000.5|-30|-37652"},
    });
}

// A table Slova of words in the Czech collation, given as SQL values.
void makeWords(SqlTestDb& db, const QString& values)
{
    // The collation belongs to the column, so ORDER BY, GROUP BY and = on Slovo use it without
    // naming it in the query.
    db.exec("CREATE TABLE Slova (Slovo TEXT COLLATE JETCZ)");
    // values is pasted in as written and must be complete bracketed rows. exec skips the Jet
    // translator, so SQLite's own functions, such as char(1), can be used here.
    db.exec("INSERT INTO Slova VALUES " + values);
}

TEST(JetFunctions, CzechCollationIsCaseBlindButAccentAware)
{
    SqlTestDb db;
    makeWords(db, "('Ivan'), ('hrad'), ('Chata'), ('Dům'), ('čáp'), ('Cukr'), ('Čáp'), ('Dum')");
    // Čáp and čáp are equal to the collation, so their order would be open without the second key.
    // Asc puts the capital first, as it has the smaller code. Chata stands after hrad because CH
    // is a letter of its own following H.
    EXPECT_EQ(db.run("SELECT Slovo FROM Slova ORDER BY Slovo, Asc(Slovo)").toStdString(), "Cukr;Čáp;čáp;Dum;Dům;hrad;Chata;Ivan");
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova WHERE Slovo = 'ČÁP'").toStdString(), "2");
    // Čáp and čáp fall into one group of two, and every other word is alone, so HAVING leaves a
    // single row. Dum and Dům stay apart by their accent.
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova GROUP BY Slovo HAVING Count(*) > 1").toStdString(), "2");
    // No column is involved here, yet literals compare by the same rules: case is ignored, and á
    // differs from a but sorts before b.
    EXPECT_EQ(db.run("SELECT 'a' = 'A', 'á' = 'a', 'b' > 'Á'").toStdString(), "1|0|1");
}

// Texts of digits and hex letters (periods, row GUIDs) order as Czech letters do, "CH" after "H".
TEST(JetFunctions, CzechCollationOrdersHexTextsAsItsLetters)
{
    SqlTestDb db;
    makeWords(db, "('CH'), ('FF'), ('ab'), ('0A'), ('G'), ('A0'), ('CI'), ('1F'), ('B'), ('a0'), ('09'), "
            "('F0'), ('AB'), ('C9'), ('A'), ('2026'), ('202612')");
    // Digits come before letters, and a text comes before a longer one that begins with it: 2026
    // before 202612, A before A0. Equal pairs such as A0 and a0 are again settled by Asc. CH goes
    // to the very end, past G, while C9 and CI stay under C.
    EXPECT_EQ(db.run("SELECT Slovo FROM Slova ORDER BY Slovo, Asc(Slovo)").toStdString(),
              "09;0A;1F;2026;202612;A;A0;a0;AB;ab;B;C9;CI;F0;FF;G;CH");
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova WHERE Slovo = 'Ab'").toStdString(), "2");
    EXPECT_EQ(db.run("SELECT 'A0' < 'A1', 'F' > 'E9', '9F' < 'A', 'ABC' > 'AB'").toStdString(), "1|1|1|1");
}

// Texts of digits and hex capitals are ordered by their bytes up to their first difference, small
// letters by the collator: both must give one order, as the collation is blind to letter case.
// The other characters (H of "CH", an accent, an ignorable one) leave the order to the collator.
TEST(JetFunctions, CzechCollationOfHexCapitalsAgreesWithTheCollator)
{
    SqlTestDb db;
    // Both tables get the same texts under the same IDs, Velka as generated and Mala in small
    // letters, so any difference in their answers comes from the way the collation compares them.
    db.exec("CREATE TABLE Velka (ID INTEGER, Slovo TEXT COLLATE JETCZ)");
    db.exec("CREATE TABLE Mala (ID INTEGER, Slovo TEXT COLLATE JETCZ)");
    // The first 32 characters are the hex digits twice over. Even rows draw from these alone; odd
    // rows draw from all 38, so about one character in six is one of the special ones at the end.
    const QString letters = QStringLiteral("0123456789ABCDEF0123456789ABCDEFHČ\u030C\u0001- ");
    quint32 seed = 12345;
    // A fixed seed makes a failing set of texts come back on the next run. The result is taken
    // from the upper bits, since the low bits of such a generator repeat in short cycles; the
    // unsigned arithmetic is meant to wrap.
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(below));
    };
    for (int i = 0; i < 400; ++i) {
        const bool plain = i % 2 == 0;
        QString text;
        // The length is 0 to 5, so empty texts and duplicates are likely, and a text is often the
        // beginning of another.
        for (int k = next(6); k > 0; --k)
            text += letters.at(next(plain ? 32 : int(letters.size())));
        db.exec(QStringLiteral("INSERT INTO Velka VALUES (%1, '%2')").arg(i).arg(text));
        db.exec(QStringLiteral("INSERT INTO Mala VALUES (%1, '%2')").arg(i).arg(text.toLower()));
    }
    // ID as the second key gives texts that compare equal a fixed order, so both lists can match
    // exactly.
    EXPECT_EQ(db.run("SELECT ID FROM Velka ORDER BY Slovo, ID"), db.run("SELECT ID FROM Mala ORDER BY Slovo, ID"));
    // The self-join asks about all 160,000 ordered pairs, including ones a sort may never compare
    // directly. Equality is counted separately below.
    EXPECT_EQ(db.run("SELECT Count(*) FROM Velka AS V, Velka AS W WHERE V.Slovo < W.Slovo"),
              db.run("SELECT Count(*) FROM Mala AS V, Mala AS W WHERE V.Slovo < W.Slovo"));
    EXPECT_EQ(db.run("SELECT Count(*) FROM Velka AS V, Velka AS W WHERE V.Slovo = W.Slovo"),
              db.run("SELECT Count(*) FROM Mala AS V, Mala AS W WHERE V.Slovo = W.Slovo"));
}

// The empty text against another: a letter or a digit puts the other after it, whatever its
// place; ignorable characters alone equal it.
TEST(JetFunctions, CzechCollationOfTheEmptyText)
{
    SqlTestDb db;
    makeWords(db, "('Nájemné'), ('- 1'), ('ž'), (''), (' '), ('-'), (char(1)), ('é'), ('Č x')");
    // The nine rows split into 2 equal and 7 greater. Five of them hold a letter or digit, and the
    // empty row equals itself, so just one of the blank, the hyphen and char(1) counts as equal to
    // the empty text, and the other two sort after it.
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova WHERE Slovo = ''").toStdString(), "2");
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova WHERE Slovo > ''").toStdString(), "7");
    // This is the same question with the operands swapped: the collation must answer alike
    // whichever side the empty text is on.
    EXPECT_EQ(db.run("SELECT Count(*) FROM Slova WHERE '' < Slovo").toStdString(), "7");
    EXPECT_EQ(db.run("SELECT '' < 'a', 'a' > '', '' = 'a', '' < '0', '0' < '', '' < ' x'").toStdString(), "1|1|0|1|0|1");
}

// A file's own SQL (an index, a CHECK) reaches the functions without the translator's count
// check: another number of arguments fails the statement, never reads an argument not given.
TEST(JetFunctions, AnotherNumberOfArgumentsFailsTheStatement)
{
    SqlTestDb db;
    db.exec("CREATE TABLE Kratke (Popis TEXT, ID INTEGER)");
    db.exec("INSERT INTO Kratke VALUES ('abc', 1)");
    // The list has calls with too few arguments and calls with too many, including functions that
    // take none, such as jet_now.
    for (const char* call : {"jet_like(Popis, 'a%')", "jet_string(3 + 0 * ID)", "jet_mid(Popis)", "jet_dateadd('d')",
                             "jet_left(Popis)", "jet_instr(Popis)", "jet_replace(Popis, 'a')", "jet_datediff('d', ID)",
                             "jet_datepart('d')", "jet_dateserial(2026, 1)", "jet_timeserial(1)", "jet_strcomp(Popis)",
                             "jet_add(ID)", "jet_mod(ID)", "jet_intdiv(ID)", "jet_pow(ID)", "jet_year()", "jet_nz()",
                             "jet_year(ID, ID)", "jet_now(ID)", "jet_mid(Popis, 1, 1, 1)", "jet_like(Popis, 'a', 0, 0)",
                             "jet_datediff('d', ID, ID, 1, 1, 1)", "jet_replace(Popis, 'a', 'b', 1, 1, 1, 1)", "jet_d()",
                             "jet_d(ID, ID)", "jet_c()", "jet_c(ID, ID)", "jet_neg()", "jet_neg(ID, ID)", "jet_now(1)"}) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QByteArray("SELECT ") + call + " FROM Kratke";
        // Preparing has to succeed: SQLite accepts the call with this number of arguments, and the
        // refusal comes from the function itself when the row is computed.
        ASSERT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK) << call;
        EXPECT_EQ(sqlite3_step(st), SQLITE_ERROR) << call;
        EXPECT_STREQ(sqlite3_errmsg(db.handle()), "450 - Wrong number of arguments or invalid property assignment") << call;
        // The failed statement must still be finalized, or sqlite3_close in the database's
        // destructor would refuse to close the connection.
        sqlite3_finalize(st);
    }
    // Counts that leave out an optional argument, or that vary freely as with jet_concat, must
    // still run.
    for (const char* call : {"jet_concat()", "jet_concat(Popis, Popis, Popis, Popis)", "jet_nz(Null)", "jet_mid(Popis, 2)"}) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db.handle(), (QByteArray("SELECT ") + call + " FROM Kratke").constData(), nullptr, nullptr, &error), SQLITE_OK) << call;
        sqlite3_free(error);
    }
}

// What VB refuses the functions refuse with its error: a count beyond a Long (6), a number
// beyond a double (6), a constant outside VB's own (5), a negative length (5).
TEST(JetFunctions, ArgumentsAndResultsBeyondVbAreVbErrors)
{
    SqlTestDb db;
    // From year 100 to 9999 there are about 312 thousand million seconds, far more than the
    // 2147483647 a Long can hold.
    const struct {
        const char* statement;
        const char* error;
    } refused[] = {
        {"SELECT DateDiff('s', #1/1/0100#, #12/31/9999#)", "6 - Overflow"},
        {"SELECT Val('1e99999')", "6 - Overflow"},
        {"SELECT Weekday(#1/1/2026#, 99)", "5 - "},
        {"SELECT Weekday(#1/1/2026#, -1)", "5 - "},
        {"SELECT StrComp('a', 'b', 99)", "5 - "},
        {"SELECT DatePart('ww', #1/1/2026#, 8, 9)", "5 - "},
        {"SELECT DatePart('ww', #1/1/2026#, 2, 9)", "5 - "},
        {"SELECT DateDiff('ww', #1/1/2026#, #2/1/2026#, 8)", "5 - "},
        {"SELECT Space(-1)", "5 - "},
    };
    for (const auto& c : refused) {
        db.run(QString::fromUtf8(c.statement));
        EXPECT_TRUE(db.lastError().startsWith(QStringLiteral("step: ") + QString::fromUtf8(c.error))) << c.statement << ": " << db.lastError().toStdString();
    }
    // These values lie just inside the limits. The year 2000 has 366 days of 86400 seconds,
    // 31622400. 1 January 2026 is a Thursday: with 0 as first day the week starts on Monday,
    // giving 4. Weeks from Monday under the rule of four days make it week 1, as Thursday to
    // Sunday are exactly four days.
    expectValues({
        {"DateDiff('s', #1/1/2000#, #1/1/2001#), Weekday(#1/1/2026#, 0), StrComp('a', 'b', -1), StrComp('a', 'B', 2)",
         "31622400|4|-1|-1"},
        {"DatePart('ww', #1/1/2026#, 2, 2), Len(Space(0)), Val('1e300') > 0", "1|0|1"},
    });
}

// "ß" widens to "SS": a long text of them comes out whole.
TEST(JetFunctions, UCaseOfSharpS)
{
    SqlTestDb db;
    // 200,000 characters grow to 300,000, so a result buffer sized by the character count of the
    // input would be too short. The text goes in as a parameter, which keeps the statement itself
    // small.
    const QString text = QStringLiteral("aß").repeated(100000);
    EXPECT_EQ(db.run(QStringLiteral("SELECT UCase(?)"), jet::Dialect::Dao, {text}), QStringLiteral("ASS").repeated(100000));
    expectValues({{"UCase('straße'), UCase('ßß'), UCase('čáp')", "STRASSE|SSSS|ČÁP"}});
}
