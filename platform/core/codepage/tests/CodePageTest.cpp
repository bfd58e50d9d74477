/*
 * Checks how code pages turn text into bytes and back, and how one is looked up. The Czech
 * alphabet and its byte tables are tied by position, so letter n must give byte n in each page.
 * Further tests send all 256 byte values through a page, encode characters a page lacks, and find
 * a page by name or number.
 */
#include "platform/testsupport/TestHome.h"
#include "platform/core/codepage/CodePage.h"

using codepage::CodePage;

namespace {

// Position ties this text to the byte tables below: č, third here, is 87 in Kamenický, 9F in IBM
// 852 and E8 in Windows-1250. A letter added or moved needs the same change in each table.
const QString czechAlphabet = QStringLiteral("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");

// The bytes of czechAlphabet, letter by letter, in each code page.
const QByteArray kamenickyBytes = QByteArray::fromHex(
    "A08F8780838582908889A18B8D8A8C9CA4A5A295A99EA89B9F86A39796A6989D9192");
const QByteArray cp852Bytes = QByteArray::fromHex(
    "A0B59FACD4D28290D8B7A1D692919695E5D5A2E0FDFCE7E69C9BA3E985DEECEDA7A6");
const QByteArray cp1250Bytes = QByteArray::fromHex(
    "E1C1E8C8EFCFE9C9ECCCEDCDE5C5BEBCF2D2F3D3F8D89A8A9D8DFADAF9D9FDDD9E8E");

struct CodePageCase {
    CodePage page;
    QByteArray bytes;
};

} // namespace

TEST(CodePage, CzechAlphabetHasTheLettersBytesAndComesBack)
{
    const CodePageCase cases[] = {
        {CodePage::kamenicky(), kamenickyBytes},
        {CodePage::ibm852(), cp852Bytes},
        {CodePage::windows1250(), cp1250Bytes},
    };
    for (const CodePageCase& c : cases) {
        SCOPED_TRACE(c.page.name().toStdString());
        // One byte per letter: a table of another length would compare letters with the wrong
        // bytes, so the test stops here.
        ASSERT_EQ(c.bytes.size(), czechAlphabet.size());
        EXPECT_EQ(c.page.fromUnicode(czechAlphabet), c.bytes);
        EXPECT_EQ(c.page.toUnicode(c.bytes), czechAlphabet);
        EXPECT_TRUE(c.page.canEncode(czechAlphabet));
        const QString sentence = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY 0-9");
        EXPECT_EQ(c.page.toUnicode(c.page.fromUnicode(sentence)), sentence);
    }
}

TEST(CodePage, EveryByteSurvivesARoundTripUndefinedOnesAsControls)
{
    QByteArray all(256, Qt::Uninitialized);
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    for (const CodePage& page : {CodePage::kamenicky(), CodePage::ibm852(), CodePage::windows1250()}) {
        SCOPED_TRACE(page.name().toStdString());
        const QString text = page.toUnicode(all);
        EXPECT_EQ(text.left(128), QString::fromLatin1(all.left(128)));
        // Holds only if toUnicode gives each of the 256 bytes a character of its own; two bytes
        // sharing one could not both come back.
        EXPECT_EQ(page.fromUnicode(text), all);
    }
    // 0x90 is undefined in Windows-1250.
    EXPECT_EQ(CodePage::windows1250().toUnicode("\x90"), QString(QChar(0x90)));
    // Kamenický keeps the rest of IBM 437 (box drawing, Greek).
    EXPECT_EQ(CodePage::kamenicky().toUnicode("\xC9\xCD\xBB\xE1\x84\x93"), QStringLiteral("╔═╗ßäô"));
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    // The emoji is a surrogate pair, two QChars, yet must give a single question mark.
    const struct {
        CodePage page;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {CodePage::ibm852(), QStringLiteral("a€b"), "a?b"},
        {CodePage::kamenicky(), QStringLiteral("ąĄ"), "??"},
        {CodePage::windows1250(), QStringLiteral("x\U0001F600y"), "x?y"},
        {CodePage::windows1250(), QStringLiteral("€"), "\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.page.fromUnicode(c.text), c.bytes);
        // A question mark in the expected bytes is taken as the sign of a lost character, so no
        // text in the table may hold a real one.
        EXPECT_EQ(c.page.canEncode(c.text), !c.bytes.contains('?'));
    }
}

TEST(CodePage, FoundByNameAndByDoubleCode)
{
    const struct {
        const char* name;
        std::optional<CodePage::Id> id;
    } cases[] = {
        {"CP1250", CodePage::Id::Windows1250}, {"windows-1250", CodePage::Id::Windows1250},
        {"Windows_1250", CodePage::Id::Windows1250}, {"1250", CodePage::Id::Windows1250},
        {"852", CodePage::Id::Ibm852}, {"CP852", CodePage::Id::Ibm852}, {"IBM 852", CodePage::Id::Ibm852},
        {"Kamenicky", CodePage::Id::Kamenicky}, {"Kamenický", CodePage::Id::Kamenicky},
        {"KEYBCS2", CodePage::Id::Kamenicky}, {"cp895", CodePage::Id::Kamenicky},
        {"utf-16", std::nullopt}, {"", std::nullopt}, {"1252", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = CodePage::byName(QString::fromUtf8(c.name));
        // Stops on a mismatch, so that below a found page has an id to compare with.
        ASSERT_EQ(found.has_value(), c.id.has_value());
        if (found) {
            EXPECT_EQ(found->id(), *c.id);
        }
    }
    EXPECT_EQ(CodePage::byDoubleCode(1)->id(), CodePage::Id::Kamenicky);
    EXPECT_EQ(CodePage::byDoubleCode(2)->id(), CodePage::Id::Ibm852);
    EXPECT_EQ(CodePage::byDoubleCode(3)->id(), CodePage::Id::Windows1250);
    EXPECT_FALSE(CodePage::byDoubleCode(0));
    EXPECT_FALSE(CodePage::byDoubleCode(4));
}
