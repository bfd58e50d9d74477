/*
 * Checks the conversion of Czech text between numbered letter rows that match by position. Rows 1
 * to 3 are source and target and hold the letters as they look once read from a code page; rows 4
 * and 5 are targets only, without accents. A wrong number is reported through the prompt, whose
 * record the tests share, so the test that counts messages clears it first.
 */
#include "platform/testsupport/TestHome.h"
#include "platform/core/codepage/CzechLetters.h"

using codepage::CzechLetters;

namespace {

const QString letters = QStringLiteral("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
// Kamenický bytes read as IBM 852: Á is byte 8F there, which 852 shows as Ć.
const QString kamenickyAs852 = QStringLiteral("áĆçÇâůéÉłëíőŹŐîťĄąóĽę×ĘŤčćúŚľŽśŁĹĺ");
// Code page 852 bytes read as Windows-1250; U+0090 stands for the undefined byte of É.
const QString latin2As1250 = QString::fromUtf16(
    u"\u00A0\u00B5\u017A\u00AC\u00D4\u0147\u201A\u0090\u0158\u00B7\u02C7\u00D6\u2019\u2018"
    u"\u2013\u2022\u013A\u0150\u02D8\u0155\u00FD\u00FC\u00E7\u0107\u015B\u203A\u0141\u00E9"
    u"\u2026\u0162\u011B\u00ED\u00A7\u00A6");

QString convert(const QVariant& text, int in, int out)
{
    return CzechLetters::KonvertCZ_CZ(text, in, out);
}

} // namespace

TEST(CzechLetters, RowsHoldTheLettersAsTheyArriveFromEachCodePage)
{
    EXPECT_EQ(CzechLetters::row(1), kamenickyAs852);
    EXPECT_EQ(CzechLetters::row(2), latin2As1250);
    EXPECT_EQ(CzechLetters::row(3), letters);
    EXPECT_EQ(CzechLetters::row(4), QStringLiteral("aAcCdDeEeEiIlLlLnNoOrRsStTuUuUyYzZ"));
    EXPECT_EQ(CzechLetters::row(5), QStringLiteral("AACCDDEEEEIILLLLNNOORRSSTTUUUUYYZZ"));
    for (int code = 1; code <= 5; ++code)
        EXPECT_EQ(CzechLetters::row(code).size(), CzechLetters::letterCount);
}

TEST(CzechLetters, EverySourceRowConvertsToEveryTarget)
{
    for (int in = 1; in <= 3; ++in) {
        for (int out = 1; out <= 5; ++out) {
            SCOPED_TRACE(testing::Message() << in << "->" << out);
            // Each letter may be replaced once only. From 3 to 1, Ď at position 5 (from 0) becomes
            // ů, itself a table letter at position 28; a second replacement would turn it into ľ.
            EXPECT_EQ(convert(CzechLetters::row(in), in, out), CzechLetters::row(out));
        }
    }
}

TEST(CzechLetters, ConvertsOnlyTableLettersAndKeepsTheRest)
{
    // Row 5 also raises letters outside the table, so ü becomes Ü there but stays ü with row 4; a
    // null QVariant gives empty text.
    const struct {
        QVariant text;
        int in;
        int out;
        QString expected;
    } cases[] = {
        {QStringLiteral("Žluťoučký kůň"), 3, 4, QStringLiteral("Zlutoucky kun")},
        {QStringLiteral("Žluťoučký kůň"), 3, 5, QStringLiteral("ZLUTOUCKY KUN")},
        {QStringLiteral("Žluťoučký kůň"), 3, 3, QStringLiteral("Žluťoučký kůň")},
        {QStringLiteral("Á á"), 3, 1, QStringLiteral("Ć á")},
        {QStringLiteral("Müller, Ödön; ŕ ô ä 12.5%"), 3, 4, QStringLiteral("Müller, Ödön; ŕ ô ä 12.5%")},
        {QStringLiteral("Müller ä"), 3, 5, QStringLiteral("MÜLLER Ä")},
        {QStringLiteral("abc 123 - ?!"), 1, 4, QStringLiteral("abc 123 - ?!")},
        {QStringLiteral("abc 123"), 2, 5, QStringLiteral("ABC 123")},
        {QVariant(), 1, 3, QString()},
        {QVariant(), 3, 5, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toString().toStdString());
        EXPECT_EQ(convert(c.text, c.in, c.out), c.expected);
    }
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(CzechLetters, TextsOfEachCodePageArriveAndComeBackInWindowsLetters)
{
    const QString name = QStringLiteral("Stavební bytové družstvo Žďár, Ústí nad Orlicí, ŘÍČANY ĽUBOŠ ŇŤĹĎ");
    for (int code = 1; code <= 3; ++code) {
        SCOPED_TRACE(code);
        const codepage::CodePage stored = *codepage::CodePage::byDoubleCode(code);
        // For codes 1 and 2 the bytes are read in another page than they were stored in, which
        // makes the garbled letters that convert has to mend. The name uses accented letters of
        // the table only, as others pass through unconverted.
        const QString arrived = CzechLetters::arrivalCodePage(code)->toUnicode(stored.fromUnicode(name));
        EXPECT_EQ(convert(arrived, code, 3), name);
        EXPECT_EQ(convert(name, 3, code), arrived);
    }
    EXPECT_FALSE(CzechLetters::arrivalCodePage(4));
}

TEST(CzechLetters, InvalidCodesShowTheMessageAndGiveEmptyText)
{
    // 4 and 5 are valid as targets but not as sources; 0 and 6 lie outside both ranges.
    const std::pair<int, int> codes[] = {{4, 3}, {5, 3}, {0, 3}, {1, 0}, {1, 6}};
    for (const auto& [in, out] : codes) {
        SCOPED_TRACE(testing::Message() << in << "->" << out);
        // Cleared for each pair, so that the count of one below belongs to this call alone.
        kvrtest::prompt().clear();
        EXPECT_EQ(CzechLetters::KonvertCZ_CZ(QStringLiteral("žák"), in, out, QStringLiteral("KVRdata")), QString());
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Chybně zadané kódy češtiny."));
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("KVRdata"));
        EXPECT_EQ(kvrtest::prompt().shown()[0].buttons, prompt::Buttons::Ok);
        EXPECT_EQ(kvrtest::prompt().shown()[0].icon, prompt::Icon::None);
    }
}
