/*
 * Sends one document through the whole chain, from QTextDocument to the model, to RTF text, back
 * to the model and into a second QTextDocument, then compares the two. A loss in the reader, the
 * writer or either conversion therefore fails here.
 */
#include "platform/core/rtf/RtfReader.h"
#include "platform/core/rtf/RtfWriter.h"
#include "platform/widgets/rtf/RtfTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

using namespace rtf;

TEST(RtfTextDocument, ADocumentSurvivesRtfAndBack)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Courier New CE")});
    plain.setFontPointSize(10);
    c.insertText(QStringLiteral("Soupis nájemníků "), plain);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    RtfTextDocument::setOffset(bold, 100);
    c.insertText(QStringLiteral("2026"), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // 40 and -20 pixels are 600 and -300 twips, whole numbers, so they can be compared exactly
    // afterwards.
    centred.setLeftMargin(40);
    centred.setTextIndent(-20);
    c.insertBlock(centred);
    c.createList(QTextListFormat::ListDisc);
    c.insertText(QStringLiteral("Byt č. 1"), plain);

    QTextDocument back;
    RtfDocument model;
    ASSERT_TRUE(RtfReader::read(RtfWriter::write(RtfTextDocument::fromTextDocument(doc)), &model));
    RtfTextDocument::toTextDocument(model, &back);
    EXPECT_EQ(back.toPlainText(), doc.toPlainText());
    QTextCursor at(&back);
    // The first run is 17 characters long. A cursor reports the format of the character before it,
    // so 17 would still give the plain run and 18 gives the bold "2".
    at.setPosition(18);   // inside "2026"
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(RtfTextDocument::offset(at.charFormat()), 100);
    EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Courier New CE"));
    const QTextBlock second = back.begin().next();
    EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(second.blockFormat().leftMargin(), 40);
    EXPECT_DOUBLE_EQ(second.blockFormat().textIndent(), -20);
    EXPECT_NE(second.textList(), nullptr);
}
