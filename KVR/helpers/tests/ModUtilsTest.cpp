/*
 * Pins down the results of the shared procedures, mostly through tables of input and expected
 * output. Messages are checked against the recorded prompts of the test support, and log entries
 * against the text read back from the log. The last two tests run the program's functions beside
 * the business library's and fix where the two differ. A change that makes them agree is therefore
 * a change of behaviour and has to fail here.
 */
#include "KVR/helpers/modUtils.h"

#include "KVR/testsupport/TestTexts.h"
#include "KVRZaklad/core/cUtils.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

using vb::Currency;

namespace {

using kvrtest::logText;

} // namespace

// The first message already ends in CR LF and must not get a second one; an empty message still
// makes an entry of its own.
TEST(ModUtilsLog, EntryGetsOneCrLfAndShowsWhenAsked)
{
    modUtils::WriteLog(QStringLiteral("první\r\n"), false, 48);
    modUtils::WriteLog(QString(), false, 48);
    modUtils::WriteLog(QStringLiteral("KVR.frmMain.Form_Load: 13 - Type mismatch"), true, 48);
    const QStringList lines = logText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);   // three entries and the empty rest after the last CR LF
    // Only the part after the tab is compared, so whatever the log writes before it does not
    // matter to the test.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("\tprvní")));
    EXPECT_TRUE(lines[1].endsWith(u'\t'));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\tKVR.frmMain.Form_Load: 13 - Type mismatch")));
    // Three entries were written but only the last asked to be shown, hence one box.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::Exclamation);
}

TEST(ModUtilsLog, FailedWriteStillShowsTheCallersMessage)
{
    // A folder bearing the log's name makes the write fail without touching file permissions.
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("KVR.LOG"))));   // a folder in the way
    modUtils::WriteLog(QStringLiteral("Chyba výpočtu"), true, 48);
    const QString failure =
        QStringLiteral("Zápis do LOG souboru %1 nebyl proveden: na jeho místě je složka !").arg(kvrtest::path(QStringLiteral("KVR.LOG")));
    // The order matters: first the report that the log could not be written, then the caller's own
    // message from the fallback in modUtils::WriteLog.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({failure, QStringLiteral("Chyba výpočtu")}));
    kvrtest::prompt().clear();
    // With ShowMessage off, the failed write is still reported, but the text "tiše" is not shown.
    EXPECT_FALSE(modUtils::WriteLog(QStringLiteral("tiše"), false, 48));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({failure}));
}

TEST(ModUtilsSql, Literals)
{
    // The fifth of March tells day and month apart: the default literal puts the month first, the
    // ADO form the year.
    EXPECT_EQ(modUtils::SQLDate(QDate(2024, 3, 5)), QStringLiteral("#03/05/2024#"));
    EXPECT_EQ(modUtils::SQLDate(QDate(2024, 3, 5), true), QStringLiteral("#2024/03/05#"));
    EXPECT_EQ(modUtils::SQLDate(QVariant()), QStringLiteral("NULL"));
    // Empty counts as day zero of the date scale, 30 December 1899, whereas Null becomes the word
    // NULL.
    EXPECT_EQ(modUtils::SQLDate(vb::Empty()), QStringLiteral("#12/30/1899#"));
    EXPECT_EQ(modUtils::SQLNumber(1.5), QStringLiteral("1.5"));
    // A decimal comma in typed text must come out as a point, since a comma would separate values
    // in SQL.
    EXPECT_EQ(modUtils::SQLNumber(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(modUtils::SQLNumber(1234), QStringLiteral("1234"));
    EXPECT_EQ(vb::ErrorNumberOf([] { modUtils::SQLNumber(QVariant()); }), vb::err::InvalidUseOfNull);
    // Text that is no number never reaches SQL.
    EXPECT_EQ(vb::ErrorNumberOf([] { modUtils::SQLNumber(QStringLiteral("1) OR (1=1")); }), vb::err::TypeMismatch);
}

TEST(ModUtilsSql, StringComparisons)
{
    // The like cases cover a star that is not doubled, a quote that is, and each wildcard put in
    // brackets. An empty value with like matches everything that has a text.
    const struct {
        const char* value;
        bool like;
        const char* expected;
    } cases[] = {
        {"Novák", false, "(Prijmeni) = 'Novák'"},
        {"O'Neil", false, "(Prijmeni) = 'O''Neil'"},
        {"Nov", true, "(Prijmeni) Like 'Nov*'"},
        {"Nov*", true, "(Prijmeni) Like 'Nov*'"},
        {"O'N", true, "(Prijmeni) Like 'O''N*'"},
        {"a*b?c#d[e", true, "(Prijmeni) Like 'a[*]b[?]c[#]d[[]e*'"},
        {"", true, "(Prijmeni) Like '*'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modUtils::SQLString(QStringLiteral("Prijmeni"), QString::fromUtf8(c.value), c.like),
                  QString::fromUtf8(c.expected)) << c.value;
    // Null is compared as an empty text here and does not turn into an Is Null condition.
    EXPECT_EQ(modUtils::SQLString(QStringLiteral("Prijmeni"), QVariant()), QStringLiteral("(Prijmeni) = ''"));
}

TEST(ModUtilsNumbers, RoundAndCeiling)
{
    // Halves go away from zero on both sides, unlike rounding to the even neighbour, which would
    // give -2 and 2.
    EXPECT_EQ(modUtils::Round(-2.5, 0).toDouble(), -3.0);
    EXPECT_EQ(modUtils::Round(2.5, 0).toDouble(), 3.0);
    EXPECT_EQ(modUtils::Round(2.675, 2).toDouble(), 2.67);   // the double holds 2.67499…
    // Raw Currency units are ten-thousandths, so 10050 is 1.0050, an exact half at two places that
    // goes up to 1.01.
    EXPECT_EQ(modUtils::Round(QVariant::fromValue(Currency::fromRaw(10050)), 2).toDouble(), 1.01);
    EXPECT_EQ(modUtils::Round(7.6, -1).toDouble(), 8.0);
    EXPECT_FALSE(modUtils::Round(QVariant(), 2).isValid());
    EXPECT_EQ(modUtils::CCeleNahoru(Currency(3)), Currency(3));
    // 30001 is 3.0001 and goes up to 4; -25000 is -2.5 and goes up to -2, towards zero.
    EXPECT_EQ(modUtils::CCeleNahoru(Currency::fromRaw(30001)), Currency(4));
    EXPECT_EQ(modUtils::CCeleNahoru(Currency::fromRaw(-25000)), Currency(-2));
    int counter = 41;
    // Inc both returns the new value and stores it in the caller's variable.
    EXPECT_EQ(modUtils::Inc(counter), 42);
    EXPECT_EQ(counter, 42);
}

TEST(ModUtilsNulls, NullHelpers)
{
    EXPECT_EQ(modUtils::NullToStr(QVariant()), QString());
    // Text for display takes the decimal comma, in contrast to the point of SQLNumber.
    EXPECT_EQ(modUtils::NullToStr(1.5), QStringLiteral("1,5"));
    EXPECT_FALSE(modUtils::StringNull(QString()).isValid());
    EXPECT_EQ(modUtils::StringNull(QStringLiteral("a")).toString(), QStringLiteral("a"));
    // The typed date is read day first; a text that is no date becomes Null and raises nothing.
    EXPECT_EQ(modUtils::DateTimeNull(QStringLiteral("5.3.2024")).toDate(), QDate(2024, 3, 5));
    EXPECT_FALSE(modUtils::DateTimeNull(QStringLiteral("pondělí")).isValid());
}

TEST(ModUtilsNulls, NumberNullOfTypedTexts)
{
    // Has to be a variable, since NumberNull takes a non-const reference and writes to it.
    QVariant empty = QString();
    EXPECT_TRUE(vb::isEmpty(modUtils::NumberNull(empty)));
    EXPECT_TRUE(vb::isNull(empty));   // the variable passed in becomes Null

    // Both decimal signs are accepted, while a number followed by other characters gives Null, not
    // its leading part.
    const struct {
        QVariant typed;
        QVariant expected;   // invalid: Null
    } cases[] = {
        {QStringLiteral("12"), 12.0},
        {QStringLiteral("1,5"), 1.5},
        {QStringLiteral("1.5"), 1.5},
        {QStringLiteral("-3"), -3.0},
        {7, 7.0},
        {QStringLiteral("12abc"), QVariant()},
        {QStringLiteral("abc"), QVariant()},
        {QStringLiteral("1.2.3"), QVariant()},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, because NumberNull may change its argument.
        QVariant value = c.typed;
        const QVariant result = modUtils::NumberNull(value);
        if (c.expected.isValid())
            EXPECT_EQ(result.toDouble(), c.expected.toDouble()) << c.typed.toString().toStdString();
        else
            EXPECT_TRUE(vb::isNull(result)) << c.typed.toString().toStdString();
    }
    // Money comes back as Currency with its four decimals intact: raw 12345 is 1.2345.
    QVariant money = QVariant::fromValue(Currency::fromRaw(12345));
    EXPECT_EQ(modUtils::NumberNull(money).value<Currency>(), Currency::fromRaw(12345));
}

TEST(ModUtilsTexts, AlignmentAndTrimming)
{
    EXPECT_EQ(modUtils::AlignLeft(QVariant(), 3), QStringLiteral("   "));
    EXPECT_EQ(modUtils::AlignLeft(QStringLiteral("abcd"), 3), QStringLiteral("abc"));
    // A value that is too long loses its right end, so 12345 in three places keeps 123, not 345.
    EXPECT_EQ(modUtils::AlignRight(12345, 3), QStringLiteral("123"));
    EXPECT_EQ(modUtils::AlignRight(7, 3, true), QStringLiteral("007"));
    // Zero filling takes a true value; the text "ano" does not switch it on and blanks are used.
    EXPECT_EQ(modUtils::AlignRight(7, 3, QStringLiteral("ano")), QStringLiteral("  7"));

    // For "abab" with "ab", XTrim first leaves "bab", then "bb". XTrimEx compares single
    // characters with the whole of Co and so removes nothing.
    const struct {
        const char* text;
        const char* co;
        const char* xtrim;
        const char* xtrimEx;
    } cases[] = {
        {"A-b-c", "-", "Abc", "Abc"},
        {"aAb", "a", "b", "Ab"},
        {"abab", "ab", "bb", "abab"},   // several characters: XTrim takes the first of each, XTrimEx nothing
        {"aab", "ab", "b", "aab"},
        {"abc", "", "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modUtils::XTrim(QString::fromUtf8(c.text), QString::fromUtf8(c.co)).toString(),
                  QString::fromUtf8(c.xtrim)) << c.text << " / " << c.co;
        EXPECT_EQ(modUtils::XTrimEx(QString::fromUtf8(c.text), QString::fromUtf8(c.co)).toString(),
                  QString::fromUtf8(c.xtrimEx)) << c.text << " / " << c.co;
    }
    // Null comes back as an empty text.
    EXPECT_EQ(modUtils::XTrim(QVariant(), QStringLiteral("a")).toString(), QString());
}

TEST(ModUtilsTexts, ReplaceMacroStringEndsAlways)
{
    // In the first row "abb" becomes "ab", which is itself a placeholder again, so the result is
    // "a".
    const struct {
        const char* text;
        const char* macro;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"abb", "ab", "a", "a"},                     // an occurrence formed by a replacement goes too
        {"[Jmeno] a [Jmeno]", "[Jmeno]", "Jan", "Jan a Jan"},
        {"[jmeno]", "[Jmeno]", "Jan", "[jmeno]"},    // exact comparison
        {"x%Ax", "%A", "%A%A", "x%A%Ax"},            // the replacement holds the placeholder: one pass
        {"abc", "", "z", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modUtils::ReplaceMacroString(QString::fromUtf8(c.text), QString::fromUtf8(c.macro),
                                               QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected)) << c.text;
    // A replacement that rebuilds the placeholder with its neighbours still comes to an end.
    const QString grown = modUtils::ReplaceMacroString(QStringLiteral("aabb"), QStringLiteral("ab"), QStringLiteral("bbaa"));
    // Each replacement adds two characters and leaves further placeholders: "aabb" becomes
    // "abbaab" and so on. The budget of 1000 + 10*4 = 1040 replacements ends it. Only the return
    // is of interest, not the text.
    EXPECT_FALSE(grown.isEmpty());
}

TEST(ModUtilsPaths, FileExistOnlyForFiles)
{
    const QString file = kvrtest::path(QStringLiteral("a.txt"));
    EXPECT_FALSE(modUtils::FileExist(file));
    QFile f(file);
    // Opening for writing creates the empty file; its existence is enough, its size plays no part.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(modUtils::FileExist(file));
    // The home folder exists, yet a folder must not count as a file.
    EXPECT_FALSE(modUtils::FileExist(kvrtest::home()));
}

TEST(ModUtilsWindows, IsLoadedNamesExactly)
{
    // The window is never shown; being created is enough to be found by its object name.
    QWidget window;
    window.setObjectName(QStringLiteral("frmPasporty"));
    EXPECT_TRUE(modUtils::IsLoaded(QStringLiteral("frmPasporty")));
    // One letter in another case is already a different name.
    EXPECT_FALSE(modUtils::IsLoaded(QStringLiteral("frmpasporty")));
    EXPECT_FALSE(modUtils::IsLoaded(QStringLiteral("frmNajemnici")));
}

TEST(ModUtilsCodePages, KonvertCZ)
{
    const QString text = QStringLiteral("Žluťoučký kůň");
    // Target 4 drops the diacritics and keeps the case, target 5 gives capitals as well.
    EXPECT_EQ(modUtils::KonvertCZ_CZ(text, 3, 4), QStringLiteral("Zlutoucky kun"));
    EXPECT_EQ(modUtils::KonvertCZ_CZ(text, 3, 5), QStringLiteral("ZLUTOUCKY KUN"));
    EXPECT_EQ(modUtils::KonvertCZ_CZ(QStringLiteral("á"), 3, 1), QStringLiteral("á"));
    EXPECT_EQ(modUtils::KonvertCZ_CZ(QStringLiteral("Á"), 3, 1), QStringLiteral("Ć"));
    EXPECT_EQ(modUtils::KonvertCZ_CZ(QVariant(), 3, 4), QString());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    // 0 is no code at all and 4 is valid only as a target; as a source both give an empty text and
    // one message.
    for (int source : {0, 4}) {
        kvrtest::prompt().clear();
        EXPECT_EQ(modUtils::KonvertCZ_CZ(text, source, 4), QString());
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList({QStringLiteral("Chybně zadané kódy češtiny.")}));
    }
}

TEST(ModUtilsBank, CheckBankAccount)
{
    // The valid rows have sums divisible by 11: 19-2000145399 gives 11 for the prefix and 121 for
    // the number. Prefix 18 gives 10 and fails. In "1234567-123" the length is reported before any
    // sum is taken.
    const struct {
        const char* account;
        bool valid;
        const char* message;
    } cases[] = {
        {"19-123", true, ""},
        {"123", true, ""},
        {"-123", true, ""},
        {"19-2000145399", true, ""},
        {"1234567-123", false, "Předčíslí čísla účtu je příliš dlouhé !"},
        {"18-123", false, "Kontrolní součet předčísla čísla účtu je chybný !"},
        {"19-12345678901", false, "Číslo účtu je příliš dlouhé !"},
        {"124", false, "Kontrolní součet čísla účtu je chybný !"},
        {"12a4", false, "Číslo účtu smí obsahovat jen číslice !"},
        {"1x-123", false, "Předčíslí čísla účtu smí obsahovat jen číslice !"},
        {"19-", false, "Číslo účtu musí být zadáno !"},
        {"", false, "Číslo účtu musí být zadáno !"},
    };
    for (const auto& c : cases) {
        // Filled beforehand so that a valid account can be seen to leave the message untouched.
        QString message = QStringLiteral("dřívější");
        EXPECT_EQ(modUtils::CheckBankAccount(QString::fromUtf8(c.account), message), c.valid) << c.account;
        EXPECT_EQ(message, c.valid ? QStringLiteral("dřívější") : QString::fromUtf8(c.message)) << c.account;
    }
    // The check reports only through its result and Message; it shows no box and writes no log
    // entry.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_TRUE(logText().isEmpty());
}

// Where the program's helpers and the business library's deliberately part ways.
TEST(ModUtilsVersusCUtils, DifferencesStay)
{
    // The library ignores case in XTrimEx and ReplaceMacroString and takes out whole occurrences
    // in XTrim, so "abab" ends empty there and as "bb" here.
    cUtils utils;
    EXPECT_EQ(utils.XTrimEx(QStringLiteral("aAb"), QStringLiteral("a")).toString(), QStringLiteral("b"));
    EXPECT_EQ(modUtils::XTrimEx(QStringLiteral("aAb"), QStringLiteral("a")).toString(), QStringLiteral("Ab"));
    EXPECT_EQ(utils.XTrim(QStringLiteral("abab"), QStringLiteral("ab")).toString(), QString());
    EXPECT_EQ(utils.ReplaceMacroString(QStringLiteral("[jmeno]"), QStringLiteral("[Jmeno]"), QStringLiteral("Jan")),
              QStringLiteral("Jan"));
    EXPECT_EQ(utils.SQLNumber(QVariant()), QStringLiteral("NULL"));
    // Here the library gives Null for an empty text, where modUtils::NumberNull returns Empty.
    EXPECT_TRUE(vb::isNull(utils.NumberNull(QString())));
}

TEST(ModUtilsVersusCUtils, RoundOfADoubleJustBelowAHalf)
{
    // Same input, two results: the library rounds 2.675 up, while modUtils keeps to the value the
    // double really holds.
    EXPECT_EQ(cUtils().Round(2.675, 2).toDouble(), 2.68);
    EXPECT_EQ(modUtils::Round(2.675, 2).toDouble(), 2.67);
    EXPECT_EQ(modUtils::Round(-2.675, 2).toDouble(), -2.67);
    // 1.005 is also stored slightly below the half and so goes down.
    EXPECT_EQ(modUtils::Round(1.005, 2).toDouble(), 1.0);
    EXPECT_EQ(modUtils::Round(0.125, 2).toDouble(), 0.13);   // an exact half goes up
    // Six places are passed on to the library, which raises the error.
    EXPECT_EQ(vb::ErrorNumberOf([] { modUtils::Round(1.5, 6); }), vb::err::InvalidProcedureCall);
}
