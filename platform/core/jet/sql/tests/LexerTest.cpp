/*
 * Checks how the lexer cuts Jet SQL into tokens, what value it gives to literals, and which texts
 * it refuses. Each test hands a text to the tokenizer together with an error object, then looks
 * either at the tokens or at the error number. No database is needed, as the lexer works on the
 * text alone.
 */
#include "platform/core/jet/sql/Lexer.h"
#include <gtest/gtest.h>

using jet::sql::Lexer;
using jet::sql::TokenKind;

TEST(Lexer, TokensOfJetSql)
{
    jet::Error error;
    // Token texts are already decoded: doubled quotes shrink to one, brackets are dropped and &H1F
    // becomes the decimal 31. A number in exponent form keeps its spelling.
    const auto t = Lexer::tokenize("SELECT [Číslo bytu-2], 'it''s', \"a \"\"b\"\"\", 1.5E3, &H1F, ? FROM t WHERE a <> b & c \\ d",
                                   &error);
    ASSERT_FALSE(error);
    const std::vector<std::pair<TokenKind, QString>> expected = {
        {TokenKind::Identifier, "SELECT"}, {TokenKind::BracketName, "Číslo bytu-2"}, {TokenKind::Punct, ","},
        {TokenKind::String, "it's"}, {TokenKind::Punct, ","}, {TokenKind::String, "a \"b\""}, {TokenKind::Punct, ","},
        {TokenKind::Number, "1.5E3"}, {TokenKind::Punct, ","}, {TokenKind::Number, "31"}, {TokenKind::Punct, ","},
        {TokenKind::Parameter, "?"}, {TokenKind::Identifier, "FROM"}, {TokenKind::Identifier, "t"},
        {TokenKind::Identifier, "WHERE"}, {TokenKind::Identifier, "a"}, {TokenKind::Operator, "<>"},
        {TokenKind::Identifier, "b"}, {TokenKind::Operator, "&"}, {TokenKind::Identifier, "c"},
        {TokenKind::Operator, "\\"}, {TokenKind::Identifier, "d"}, {TokenKind::End, ""}};
    // The count is asserted before the loop indexes the tokens, and it includes the closing End
    // token.
    ASSERT_EQ(t.size(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(t[int(i)].kind, expected[i].first) << i;
        EXPECT_EQ(t[int(i)].text, expected[i].second) << i;
    }
    EXPECT_TRUE(t[0].isWord(u"select"));
    // A bracketed name does not count as a word even when its spelling matches, so [Select] could
    // not be taken for a keyword. Plain words match in any letter case.
    EXPECT_FALSE(t[1].isWord(u"Číslo bytu-2"));
}

TEST(Lexer, DateLiteralsBecomeOleDates)
{
    // The whole part counts days from 12/30/1899 and the fraction is the time of day, so 18:00
    // adds 0.75. Before that day the time moves the value away from zero: 1/1/1899 is -363, and 6
    // PM makes it -363.75. Two-digit years fall in either century: 03 is 2003 and 99 is 1999.
    // 10:30:15 is 37815 seconds of 86400.
    const std::vector<std::pair<const char*, double>> cases = {
        {"#1/31/2003#", 37652},           {"#2003/1/31#", 37652},         {"#2003-01-31#", 37652},
        {"#1/1/2000 18:00:00#", 36526.75}, {"#1/1/2000 6:00 PM#", 36526.75}, {"#12:00#", 0.5},
        {"#12/30/1899#", 0},              {"#2/29/2004#", 38046},          {"#1/31/03#", 37652},
        {"#1/31/99#", 36191},             {"# 1/31/2003  10:30 pm #", 37652 + 22.5 / 24},
        {"#12:00 am#", 0},                {"#1/1/1899 6:00 PM#", -363.75}, {"#1/31/2003 10:30:15#", 37652 + 37815.0 / 86400}};
    for (const auto& [text, value] : cases) {
        jet::Error error;
        const auto t = Lexer::tokenize(text, &error);
        ASSERT_FALSE(error) << text;
        EXPECT_EQ(t[0].kind, TokenKind::Date) << text;
        EXPECT_DOUBLE_EQ(t[0].oleDate, value) << text;
    }
}

TEST(Lexer, MalformedInputIsASyntaxError)
{
    // Besides unclosed quotes, brackets and dates, these are days that do not exist, hours outside
    // the 12-hour clock when AM or PM is given, and a time without minutes.
    for (const char* bad : {"SELECT 'open", "SELECT [open", "SELECT #2/30/2003#", "SELECT #1/1/2003", "SELECT a @ b",
                            "SELECT #25:00#", "SELECT #13:00 PM#", "SELECT #0:30 AM#", "SELECT #1/31/2003 10#",
                            "SELECT #12345/1/1#", "SELECT #1/31/2003 10:30 XM#", "SELECT #1//2003#"}) {
        // A new error object for each text keeps an earlier failure from passing for this one.
        jet::Error error;
        Lexer::tokenize(bad, &error);
        EXPECT_EQ(error.number, jet::err::SyntaxError) << bad;
    }
}
