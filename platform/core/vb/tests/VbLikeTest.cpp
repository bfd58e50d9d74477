/*
 * Checks Like on fixed patterns in binary and text comparison, then compares its short way for
 * prefixes with the general walk. Further tests cover malformed patterns, which must raise, long
 * input with many stars, and LikeEscaped, whose result is fed back into Like.
 */
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vb/VbLike.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbLike, MatchesVbPatterns)
{
    // binary and text_ are the results expected without and with text comparison. "]" and "!"
    // outside a list stand for themselves, a hyphen at the end of a list is a plain character, and
    // "[]" matches no character at all, so "[]a" matches "a". In text comparison a range follows
    // sorting order, not code points: "č" lies within [a-z].
    const struct {
        const char* text;
        const char* pattern;
        bool binary;
        bool text_;
    } cases[] = {
        {"abc", "a*", true, true},      {"abc", "*c", true, true},       {"abc", "a?c", true, true},
        {"ac", "a?c", false, false},    {"a1c", "a#c", true, true},      {"abc", "a#c", false, false},
        {"b", "[a-c]", true, true},     {"d", "[a-c]", false, false},    {"d", "[!a-c]", true, true},
        {"*", "[*]", true, true},       {"a*b", "a[*]b", true, true},    {"aXb", "a[*]b", false, false},
        {"-", "[a-]", true, true},      {"?", "[?]", true, true},        {"#", "[#]", true, true},
        {"ABC", "abc", false, true},    {"Č", "č", false, true},         {"č", "[a-z]", false, true},
        {"B", "[a-c]", false, true},    {"", "*", true, true},           {"", "?", false, false},
        {"abc", "", false, false},      {"", "", true, true},            {"a]", "a]", true, true},
        {"Novák", "N*k", true, true},   {"xyz", "*y*", true, true},      {"aaa", "a*a*a", true, true},
        {"aa", "a*a*a", false, false},  {"a", "[]a", true, true},        {"!", "!", true, true},
        {"Dlouhá 12", "*#", true, true}, {"abc", "***", true, true},     {"ab", "[ab][ab]", true, true},
        {"ch", "c?", true, true},       {"x", "[!x]", false, false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text), pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(Like(text, pattern), c.binary) << c.text << " Like " << c.pattern;
        EXPECT_EQ(Like(text, pattern, true), c.text_) << c.text << " Like " << c.pattern << " (text)";
    }
}

// A prefix pattern takes a shorter way; "**" at its end is the same pattern the long way.
TEST(VbLike, PrefixPatternsMatchAsTheGeneralWalk)
{
    const char* texts[] = {"", "2026", "202601", "2025", "20", "Nováková", "NOVÁK", "nováček", "a]b", "Čáp", "čáp"};
    const char* prefixes[] = {"", "2026", "202", "Novák", "novák", "nová", "a]", "Č", "č", "x"};
    for (const char* rawText : texts) {
        for (const char* rawPrefix : prefixes) {
            const QString text = QString::fromUtf8(rawText), prefix = QString::fromUtf8(rawPrefix);
            for (const bool compareText : {false, true})
                EXPECT_EQ(Like(text, prefix + u'*', compareText), Like(text, prefix + QStringLiteral("**"), compareText))
                    << rawText << " Like " << rawPrefix << "* " << compareText;
        }
    }
    // The loop only shows that both ways agree; these four fix what the answer is.
    EXPECT_TRUE(Like(QStringLiteral("202601"), QStringLiteral("2026*"), true));
    EXPECT_FALSE(Like(QStringLiteral("202"), QStringLiteral("2026*"), true));
    EXPECT_TRUE(Like(QStringLiteral("NOVÁKOVÁ"), QStringLiteral("nová*"), true));
    EXPECT_FALSE(Like(QStringLiteral("NOVÁKOVÁ"), QStringLiteral("nová*"), false));
}

TEST(VbLike, MalformedPatternsRaise93)
{
    // In turn: a list never closed, a list opened at the very end, and a range that runs
    // downwards.
    for (const char* bad : {"[abc", "a[", "[z-a]"})
        EXPECT_EQ(ErrorNumberOf([&] { Like(QStringLiteral("a"), QString::fromLatin1(bad)); }), err::InvalidPattern) << bad;
}

TEST(VbLike, LongTextWithManyStarsStaysLinear)
{
    // With no b in the text, a walk that retries every split among the stars would hardly finish.
    // No time is measured, so a slow matcher shows as a test that hangs.
    const QString text(5000, u'a');
    EXPECT_FALSE(Like(text, QStringLiteral("*a*a*a*a*a*a*a*a*b")));
    EXPECT_TRUE(Like(text + u'b', QStringLiteral("*a*a*a*a*a*a*a*a*b")));
}

TEST(VbLike, EscapedTextMatchesOnlyItself)
{
    const char* texts[] = {"a*b", "?", "#1", "[x]", "Nov[ák*", "plain"};
    for (const char* raw : texts) {
        const QString text = QString::fromUtf8(raw);
        const QString escaped = vb::LikeEscaped(text);
        EXPECT_TRUE(vb::Like(text, escaped)) << raw;
        // The star is added after escaping and so stays a wildcard, which is how a prefix search
        // on arbitrary text is built.
        EXPECT_TRUE(vb::Like(text + QStringLiteral("zzz"), escaped + QLatin1Char('*'))) << raw;
        // "a1b" is what "a*b" would match if its star were left unescaped.
        EXPECT_FALSE(vb::Like(QStringLiteral("a1b"), escaped)) << raw;
    }
}
