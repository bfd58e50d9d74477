#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/TextFileLines.h"
#include "platform/core/guid/modGUID.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using codepage::CodePage;
using codepage::TextFileLines;

TEST(TextFileLines, EveryLineEndEndsALineAndEmptyLinesAtTheEndMakeNone)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"nothing", "", {}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed, last without an end", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty line inside", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty and blank lines at the end", "a\r\n\r\n  \r\n\n", {"a"}},
        {"DOS end mark", "a\r\n\x1a", {"a"}},
        {"Windows-1250 letters", "\xf8\xe1\x64\r\n", {QStringLiteral("řád")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFileLines::read(c.bytes, CodePage::windows1250()), c.lines) << c.what;
}

TEST(TextFileLines, UnicodeFilesAreReadAsSuchAndBytesWithNulsAreNoText)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň\r\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    QStringEncoder be(QStringEncoder::Utf16BE);
    const QByteArray bare = le(text);
    EXPECT_EQ(TextFileLines::decode(text.toUtf8(), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xEF\xBB\xBF" + text.toUtf8(), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xFF\xFE" + bare, CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xFE\xFF" + QByteArray(be(text)), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode(CodePage::windows1250().fromUnicode(text), CodePage::windows1250()), text);
    EXPECT_FALSE(TextFileLines::decode(bare, CodePage::windows1250()));
    EXPECT_FALSE(TextFileLines::decode(QByteArray("ab\0cd", 5), CodePage::windows1250()));
}

TEST(TextFileLines, ControlCharactersOtherThanTabAreFound)
{
    EXPECT_EQ(TextFileLines::controlCharacter(u"a\tb c"), -1);
    EXPECT_EQ(TextFileLines::controlCharacter(u"ab\x01"), 2);
    // An undefined byte of Windows-1250 decodes to a C1 control.
    EXPECT_EQ(TextFileLines::controlCharacter(CodePage::windows1250().toUnicode("x\x81")), 1);
}

TEST(GuidString, OnlyTheFormOfANewGuidIsOne)
{
    EXPECT_TRUE(IsGuidString(NewGuidString()));
    EXPECT_TRUE(IsGuidString(QStringLiteral("0123456789ABCDEF0123456789ABCDEF")));
    for (const QString& text : {QString(), QStringLiteral("0123456789abcdef0123456789abcdef"),
                                QStringLiteral("\"0123456789ABCDEF0123456789ABCD\""), NewGuidString(true),
                                QStringLiteral("0123456789ABCDEF0123456789ABCDEF0"), QStringLiteral("0123456789ABCDEG0123456789ABCDEF")})
        EXPECT_FALSE(IsGuidString(text)) << text.toStdString();
}
