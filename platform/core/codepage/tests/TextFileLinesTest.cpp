/*
 * Checks three ways of reading text from bytes and an expected code page: decode gives the whole
 * text, read its lines, and forEachLine hands the lines of a device to a callback. Unicode and
 * some other Czech code pages are recognised even where windows-1250 is asked for, and bytes taken
 * for no text give no result. The streamed reading is held to what read gives for the same bytes.
 * Two smaller tests cover control characters and the form of GUID strings.
 */
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/TextFileLines.h"
#include "platform/core/guid/modGUID.h"

#include <QBuffer>
#include <QStringEncoder>
#include <gtest/gtest.h>

using codepage::CodePage;
using codepage::TextFileLines;

TEST(TextFileLines, EveryLineEndEndsALineAndEmptyLinesAtTheEndMakeNone)
{
    // Only CR followed by LF counts as one end, so LF CR leaves an empty line between a and b.
    // Empty and blank lines are dropped at the end of the text only; an empty one inside keeps its
    // place.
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
    // The encoders write no byte-order mark unless asked to, so the marks below are put in front
    // by hand and bare stays without one.
    const QByteArray bare = le(text);
    EXPECT_EQ(TextFileLines::decode(text.toUtf8(), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xEF\xBB\xBF" + text.toUtf8(), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xFF\xFE" + bare, CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode("\xFE\xFF" + QByteArray(be(text)), CodePage::windows1250()), text);
    EXPECT_EQ(TextFileLines::decode(CodePage::windows1250().fromUnicode(text), CodePage::windows1250()), text);
    // ASCII letters in UTF-16 have a NUL half; without a mark in front that is enough to refuse
    // the bytes.
    EXPECT_FALSE(TextFileLines::decode(bare, CodePage::windows1250()));
    // The length is given because a plain C string would end at the NUL and leave only ab.
    EXPECT_FALSE(TextFileLines::decode(QByteArray("ab\0cd", 5), CodePage::windows1250()));
}

// Czech saved by a DOS program in IBM 852 (or in ISO 8859-2) where windows-1250 is expected: read as
// such, while windows-1250 with the same bytes in other places (no-break space, quotes, §, …) stays
// as it is.
TEST(TextFileLines, CzechInIbm852IsReadAsSuch)
{
    const CodePage ibm = CodePage::ibm852();
    const CodePage win = CodePage::windows1250();
    // Byte A0 is á in IBM 852 and the no-break space in windows-1250: inside Nájemné it must be
    // read as á, between v and Praze it must stay a space.
    const struct {
        const char* what;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"a SIPO note", ibm.fromUnicode(u"Nájemné a služby"), QStringLiteral("Nájemné a služby")},
        {"equipment types", ibm.fromUnicode(u"Plynový kotel\r\nDomovní plynovod\r\n"),
         QStringLiteral("Plynový kotel\r\nDomovní plynovod\r\n")},
        {"a word ending in í", ibm.fromUnicode(u"Domovní plynovod"), QStringLiteral("Domovní plynovod")},
        {"windows-1250 with its own marks", win.fromUnicode(u"v\u00a0Praze, §\u00a05 odst. 2, „ano“ a tak dále…"),
         QStringLiteral("v\u00a0Praze, §\u00a05 odst. 2, „ano“ a tak dále…")},
        {"windows-1250 Czech", win.fromUnicode(u"Nájemné a služby, Plynový kotel"), QStringLiteral("Nájemné a služby, Plynový kotel")},
        {"windows-1250 with no-break spaces between words", win.fromUnicode(u"Nájem\u00a0byt\u00a0č.\u00a05"),
         QStringLiteral("Nájem\u00a0byt\u00a0č.\u00a05")},
        {"ISO 8859-2", CodePage::iso88592().fromUnicode(u"Kontrola a čištění"), QStringLiteral("Kontrola a čištění")},
        {"plain ASCII", "Najem a sluzby", QStringLiteral("Najem a sluzby")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFileLines::decode(c.bytes, win), c.text) << c.what;
    // Czech in a code page not known here is no text this reader gives.
    EXPECT_FALSE(TextFileLines::decode(CodePage::kamenicky().fromUnicode(u"Kontrola a čištění"), win));
    // Asked for another code page, the bytes are read in it.
    EXPECT_EQ(TextFileLines::decode(ibm.fromUnicode(u"Nájemné"), CodePage::kamenicky()),
              CodePage::kamenicky().toUnicode(ibm.fromUnicode(u"Nájemné")));
}

// Read from a file line by line, a text gives the lines that reading it whole gives, also when a
// line is longer than a block, a CR LF falls between blocks, or the form shows only late.
TEST(TextFileLines, ReadLineByLineGivesWhatReadingWholeGives)
{
    const CodePage win = CodePage::windows1250();
    // 3 MiB in two lines: CR LF takes the last two bytes of the first MiB, leaving lines of
    // 1,048,574 and 2,097,152 characters.
    QByteArray longLine(3 << 20, 'x');
    longLine[(1 << 20) - 2] = '\r';
    longLine[(1 << 20) - 1] = '\n';
    // The first 2 MiB are plain ASCII and fit windows-1250 as well as UTF-8, so a choice made from
    // the start of the file alone would garble kůň.
    const QByteArray lateUtf8 = QByteArray(2 << 20, 'a') + QStringLiteral("\r\nkůň\r\n").toUtf8();
    const QByteArray late852 = QByteArray(2 << 20, 'a') + "\r\n" + CodePage::ibm852().fromUnicode(u"Nájemné a služby\r\n");
    QStringEncoder le(QStringEncoder::Utf16LE);
    const QByteArray cases[] = {
        "", "a\r\nb\r\n", "a\rb\r", "a\r\nb\nc\rd", "a\r\n\r\nb", "a\n\rb", "a\r\n\r\n  \r\n\n", "a\r\n\x1a",
        "\xf8\xe1\x64\r\n", "\xEF\xBB\xBF" + QStringLiteral("kůň\r\n").toUtf8(), "\xFF\xFE" + QByteArray(le(u"kůň\r\n")),
        QByteArray(le(u"kůň")), longLine, lateUtf8, late852, CodePage::kamenicky().fromUnicode(u"Kontrola a čištění\r\n"),
    };
    for (const QByteArray& bytes : cases) {
        QBuffer buffer;
        // setData has no effect on an open buffer, so it comes before open.
        buffer.setData(bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        QStringList lines;
        const bool text = TextFileLines::forEachLine(buffer, win, [&](qsizetype i, const QString& line) {
            // Lines are numbered from 0 without gaps: the index equals the count of lines already
            // received.
            EXPECT_EQ(i, lines.size());
            lines << line;
        });
        const auto whole = TextFileLines::read(bytes, win);
        EXPECT_EQ(text, whole.has_value()) << bytes.left(40).toStdString();
        // Refused bytes compare with an empty list, so forEachLine must not hand out a line of a
        // text it then refuses.
        EXPECT_EQ(lines, whole.value_or(QStringList())) << bytes.left(40).toStdString();
    }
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
    // Quotes around 30 hexadecimal digits make 32 characters too, so length alone does not decide;
    // lower case, a 33rd digit and the letter G are refused as well.
    for (const QString& text : {QString(), QStringLiteral("0123456789abcdef0123456789abcdef"),
                                QStringLiteral("\"0123456789ABCDEF0123456789ABCD\""), NewGuidString(true),
                                QStringLiteral("0123456789ABCDEF0123456789ABCDEF0"), QStringLiteral("0123456789ABCDEG0123456789ABCDEF")})
        EXPECT_FALSE(IsGuidString(text)) << text.toStdString();
}
