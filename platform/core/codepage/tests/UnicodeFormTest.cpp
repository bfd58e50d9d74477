/*
 * Runs unicodeFormOf over one text in several encodings and over short edge cases, and checks
 * which Unicode form, if any, is reported.
 */
#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/UnicodeForm.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using codepage::CodePage;
using codepage::UnicodeForm;

TEST(UnicodeForm, TellsUnicodeFilesFromSingleByteOnes)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy\r\nČŠ ŘŽ\r\n");
    const QByteArray utf8 = text.toUtf8();
    QStringEncoder utf16le(QStringEncoder::Utf16LE);
    QStringEncoder utf16be(QStringEncoder::Utf16BE);
    const QByteArray le = utf16le(text);
    const QByteArray be = utf16be(text);
    // A mark decides first, so it counts even before plain ASCII. Without one, P in UTF-16LE is 50
    // 00, and the NUL tells the form. The cut case keeps P and C5, the first half of ř, which is
    // no valid UTF-8 and so gives None.
    const struct {
        const char* what;
        QByteArray bytes;
        UnicodeForm expected;
    } cases[] = {
        {"empty", QByteArray(), UnicodeForm::None},
        {"plain ASCII", "ID(3)\tCastka(6)\r\n1\t12.5\r\n", UnicodeForm::None},
        {"windows-1250", CodePage::windows1250().fromUnicode(text), UnicodeForm::None},
        {"IBM 852", CodePage::ibm852().fromUnicode(text), UnicodeForm::None},
        {"Kamenicky", CodePage::kamenicky().fromUnicode(text), UnicodeForm::None},
        {"UTF-8", utf8, UnicodeForm::Utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8, UnicodeForm::Utf8Bom},
        {"UTF-8 mark on ASCII", "\xEF\xBB\xBFID(3)", UnicodeForm::Utf8Bom},
        {"UTF-16LE with a mark", "\xFF\xFE" + le, UnicodeForm::Utf16},
        {"UTF-16BE with a mark", "\xFE\xFF" + be, UnicodeForm::Utf16},
        {"UTF-16LE without a mark", le, UnicodeForm::Utf16},
        {"UTF-8 cut inside a letter", utf8.left(2), UnicodeForm::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codepage::unicodeFormOf(c.bytes), c.expected) << c.what;
}
