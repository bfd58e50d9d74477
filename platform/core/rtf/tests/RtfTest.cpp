/*
 * Checks the reader against the writer and against hand-written RTF. The round trip builds a
 * document in memory, writes it, reads the bytes back and compares what came through; the other
 * tests feed literal RTF to RtfReader::read and look at the paragraphs and runs it fills in. An
 * ASSERT that fails ends its test before later lines index into the result.
 */
#include "platform/core/rtf/RtfReader.h"
#include "platform/core/rtf/RtfWriter.h"

#include <gtest/gtest.h>

using namespace rtf;

namespace {
RtfRun run(const QString& text, bool bold = false)
{
    RtfRun r;
    r.text = text;
    r.bold = bold;
    return r;
}
} // namespace

TEST(Rtf, WhatTheWriterWritesReadsBack)
{
    RtfDocument doc;
    RtfParagraph first;
    // Braces and the backslash are RTF's own syntax, so this run comes back whole only if they are
    // escaped on writing.
    first.runs = {run(QStringLiteral("Příliš žluťoučký ")), run(QStringLiteral("kůň {}\\"), true)};
    first.runs[1].font = QStringLiteral("Liberation Sans");
    // RTF counts font sizes in half-points, so 6.5 is \fs13, a size that whole points would lose.
    first.runs[1].size = 6.5;
    first.runs[1].offset = 100;
    first.align = RtfParagraph::Align::Center;
    RtfParagraph second;
    // The tab and the line break sit inside one run; the break must not start a new paragraph, or
    // the count of three below fails.
    second.runs = {run(QStringLiteral("odrážka\tse\nzalomením"))};
    second.runs[0].italic = second.runs[0].underline = second.runs[0].strike = true;
    second.runs[0].offset = -40;
    second.bullet = true;
    second.leftIndent = 1134;
    second.firstIndent = -567;
    second.rightIndent = 283;
    RtfParagraph empty;
    doc.paragraphs = {first, second, empty};

    const QByteArray text = RtfWriter::write(doc);
    EXPECT_TRUE(text.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
    RtfDocument back;
    ASSERT_TRUE(RtfReader::read(text, &back));
    ASSERT_EQ(back.paragraphs.size(), 3);
    EXPECT_EQ(back.plainText(), doc.plainText());
    // value(1) gives a default run when the second one is missing, so the checks below fail
    // instead of indexing past the end.
    const RtfRun& bold = back.paragraphs[0].runs.value(1);
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ(bold.font, QStringLiteral("Liberation Sans"));
    EXPECT_EQ(bold.size, 6.5);
    EXPECT_EQ(bold.offset, 100);
    // The first run was given no font and comes back with this one.
    EXPECT_EQ(back.paragraphs[0].runs[0].font, QStringLiteral("Courier New CE"));
    EXPECT_EQ(back.paragraphs[0].align, RtfParagraph::Align::Center);
    const RtfParagraph& p = back.paragraphs[1];
    EXPECT_TRUE(p.bullet);
    EXPECT_EQ(p.leftIndent, 1134);
    EXPECT_EQ(p.firstIndent, -567);
    EXPECT_EQ(p.rightIndent, 283);
    // The centring of the first paragraph must not carry over into the second.
    EXPECT_EQ(p.align, RtfParagraph::Align::Left);
    EXPECT_TRUE(p.runs[0].italic && p.runs[0].underline && p.runs[0].strike);
    EXPECT_EQ(p.runs[0].offset, -40);
    EXPECT_FALSE(back.paragraphs[2].bullet);
}

// A raise or drop from a damaged file is held to what a page can show, never multiplied past int.
TEST(Rtf, RaisesAndDropsOfAnyNumberStayWithinTheLargestFont)
{
    const struct {
        const char* rtf;
        int offset;
    } cases[] = {
        {"{\\rtf1 \\up999999999 a}", 32760},
        {"{\\rtf1 \\dn999999999 a}", -32760},
        {"{\\rtf1 \\up-2147483648 a}", -32760},
        {"{\\rtf1 \\dn-2147483648 a}", 32760},
        {"{\\rtf1 \\up a}", 60},
        {"{\\rtf1 \\dn4 a}", -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        RtfDocument doc;
        ASSERT_TRUE(RtfReader::read(c.rtf, &doc));
        ASSERT_FALSE(doc.paragraphs.isEmpty());
        ASSERT_FALSE(doc.paragraphs[0].runs.isEmpty());
        EXPECT_EQ(doc.paragraphs[0].runs[0].offset, c.offset);
    }
}

TEST(Rtf, ReadsRichEditTextOfDataFiles)
{
    const QByteArray richEdit =
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\viewkind4\\uc1\\pard\\f0\\fs20 P\\'f8\\'edli\\'9a "
        "\\b \\'9elu\\'9dou\\b0\\par k\\u367?\\u328?\\par\r\n}";
    RtfDocument doc;
    ASSERT_TRUE(RtfReader::read(richEdit, &doc));
    // The last \par opens one more, empty paragraph, hence the line break at the end.
    EXPECT_EQ(doc.plainText(), QStringLiteral("Příliš žluťou\nkůň\n"));
    EXPECT_EQ(doc.paragraphs[0].runs.size(), 2);
    EXPECT_TRUE(doc.paragraphs[0].runs[1].bold);
    EXPECT_EQ(doc.paragraphs[0].runs[0].font, QStringLiteral("Arial"));
    EXPECT_EQ(doc.paragraphs[0].runs[0].size, 10);
    EXPECT_FALSE(RtfReader::read("prostý text", &doc));
}

// A memo with a megabyte-long word comes as lines no longer than a line can be, so that laying it
// out takes no time; every letter stays in its place, and ordinary words are left whole.
TEST(Rtf, AWordFarLongerThanAnyLineIsBrokenIntoLines)
{
    const QByteArray word(1 << 20, 'x');
    // In the second case no run passes 1000 letters, but together they make a word of 1800, so the
    // length has to be counted across runs.
    const struct {
        const char* what;
        QByteArray rtf;
        QString text;   // the text without the breaks the reader put in
    } cases[] = {
        {"one run", "{\\rtf1 " + word + "}", QString::fromLatin1(word)},
        {"across runs", "{\\rtf1 " + word.left(600) + "{\\b " + word.left(600) + "}" + word.left(600) + " kratke slovo}",
         QString::fromLatin1(word.left(1800)) + QStringLiteral(" kratke slovo")},
        {"after a space", "{\\rtf1 Najemce " + word.left(2500) + "}", QStringLiteral("Najemce ") + QString::fromLatin1(word.left(2500))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rtf::RtfDocument document;
        ASSERT_TRUE(rtf::RtfReader::read(c.rtf, &document));
        QString text = document.plainText();
        qsizetype longest = 0;
        // Measured before remove() below takes the breaks out of the same string.
        for (const QString& line : text.split(u'\n'))
            for (const QString& piece : line.split(u' '))
                longest = qMax(longest, piece.size());
        EXPECT_LE(longest, 1000);
        // No input here has a \par, so each line break in the text came from the reader.
        EXPECT_EQ(text.remove(u'\n'), c.text);
    }
    rtf::RtfDocument plain;
    ASSERT_TRUE(rtf::RtfReader::read("{\\rtf1 Obycejna poznamka k bytu\\par druhy radek}", &plain));
    EXPECT_EQ(plain.plainText(), QStringLiteral("Obycejna poznamka k bytu\ndruhy radek"));
}
