#include "platform/core/codepage/CodePage.h"
#include "platform/core/codepage/CzechTextCodePage.h"

#include <gtest/gtest.h>

using codepage::CodePage;
using codepage::CzechTextCodePage;
using Verdict = CzechTextCodePage::Verdict;

namespace {

// Mac Central European, which the program has no table for.
const QByteArray kMacTlakova("Tlakov\x87 n\x87" "doba\r\n");
const QByteArray kMacCisteni("Kontrola a \x8bi\xe4t\x9en\x92\r\n");

} // namespace

// Each text in the code page it was saved in gives that code page, or none when it is in one the
// program cannot read; what windows-1250 puts between words (a no-break space, a dash, quotes)
// tells nothing of another code page.
TEST(CzechTextCodePage, TellsTheCodePageOfCzechText)
{
    const CodePage win = CodePage::windows1250();
    const CodePage ibm = CodePage::ibm852();
    const CodePage iso = CodePage::iso88592();
    const CodePage kam = CodePage::kamenicky();
    const struct {
        const char* what;
        QByteArray bytes;
        Verdict verdict;
    } cases[] = {
        {"plain ASCII", "Najem a sluzby\r\n", Verdict::Windows1250},
        {"windows-1250 Czech", win.fromUnicode(u"Nájemné a služby, Plynový kotel\r\n"), Verdict::Windows1250},
        {"no-break spaces between words", win.fromUnicode(u"Nájem\u00a0byt\u00a0č.\u00a05\r\n"), Verdict::Windows1250},
        {"no-break space after a word", win.fromUnicode(u"Nájem\u00a05 Kč\r\n"), Verdict::Windows1250},
        {"no-break space at a line's end", "Najem byt 5\xa0\r\n", Verdict::Windows1250},
        {"windows-1250 marks", win.fromUnicode(u"v\u00a0Praze, §\u00a05 odst. 2, „ano“ a tak dále…\r\n"), Verdict::Windows1250},
        {"dash and capitals", win.fromUnicode(u"Úhrada nájmu – září, Šťastný, MěÚ Praha\r\n"), Verdict::Windows1250},
        {"names of other languages", win.fromUnicode(u"Ľubomír Dvořák, Müller, Łukasz, Kovács\r\n"), Verdict::Windows1250},
        {"a text stored garbled before", win.fromUnicode(u"NßjemábytáŔ.á5\r\n"), Verdict::Windows1250},
        {"signs of windows-1250 beside words", win.fromUnicode(u"© 2026 Správa domů, »ano«\r\n"), Verdict::Windows1250},
        {"IBM 852", ibm.fromUnicode(u"Nájemné a služby\r\n"), Verdict::Ibm852},
        {"IBM 852, words ending in í", ibm.fromUnicode(u"Plynový kotel\r\nDomovní plynovod\r\n"), Verdict::Ibm852},
        {"IBM 852 without á é í ž ů", ibm.fromUnicode(u"Oprava střechy, výměna oken\r\n"), Verdict::Ibm852},
        {"IBM 852 with á alone", ibm.fromUnicode(u"Tlaková nádoba\r\n"), Verdict::Ibm852},
        {"IBM 852 cleaning", ibm.fromUnicode(u"Kontrola a čištění\r\n"), Verdict::Ibm852},
        {"IBM 852 whose letters windows-1250 reads as foreign ones", ibm.fromUnicode(u"zároveň\r\n"), Verdict::Ibm852},
        {"ISO 8859-2 with š", iso.fromUnicode(u"Kontrola a čištění\r\n"), Verdict::Iso88592},
        {"ISO 8859-2 with Š and ť", iso.fromUnicode(u"Šťastný, Tesař\r\n"), Verdict::Iso88592},
        {"ISO 8859-2 with ž alone, or a Slovak ľ", iso.fromUnicode(u"Nájem a služby\r\n"), Verdict::NotCzech},
        {"Kamenický", kam.fromUnicode(u"Kontrola a čištění\r\n"), Verdict::NotCzech},
        {"Kamenický, letters 852 has elsewhere", kam.fromUnicode(u"Nájemné a služby\r\n"), Verdict::NotCzech},
        {"Kamenický, ř that ISO 8859-2 reads as Š", kam.fromUnicode(u"Předpis plateb\r\n"), Verdict::NotCzech},
        {"Kamenický, ř and í as two signs inside a word", kam.fromUnicode(u"Nájem břízen\r\n"), Verdict::NotCzech},
        // Each word one sign: a no-break space after a letter that is no word, ‘ inside a word, ‡ before a period.
        {"Kamenický, one sign a word", kam.fromUnicode(u"Nájem a služby č. 2\r\n"), Verdict::NotCzech},
        {"Kamenický, ž inside a word", kam.fromUnicode(u"služby\r\n"), Verdict::NotCzech},
        {"Kamenický, č before a period", kam.fromUnicode(u"č. 2\r\n"), Verdict::NotCzech},
        // No Czech word begins with ý: 852's ř at a word's start, among windows-1250's Czech.
        {"a note in IBM 852 among windows-1250", win.fromUnicode(u"Nájem září, Šťastný\r\n") + ibm.fromUnicode(u"Přeplatek řešen\r\n"),
         Verdict::NotCzech},
        {"windows-1250 one-letter words and a quote", win.fromUnicode(u"k\u00a0úhradě, v\u00a0domě, A\u00a0Praha, ‚ano‘, † 1945\r\n"),
         Verdict::Windows1250},
        {"windows-1250 names joined", win.fromUnicode(u"Jan\u00a0Novák, č.\u00a0p. 12, O’Brien\r\n"), Verdict::Windows1250},
        {"signs of windows-1250 after a word", win.fromUnicode(u"Správa©®, „ano“…\r\n"), Verdict::Windows1250},
        {"Mac", kMacTlakova, Verdict::NotCzech},
        {"Mac, letters windows-1250 has", kMacCisteni, Verdict::NotCzech},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CzechTextCodePage::of(c.bytes), c.verdict) << c.what;
}

// Where the text is none of them, the clerk learns the line and what stands there.
TEST(CzechTextCodePage, NamesTheLineAndTheCharactersOfTextInNoKnownCodePage)
{
    CzechTextCodePage text;
    text.add("Tlakova nadoba\r\n");
    text.add("\r\n");
    text.add(kMacTlakova);
    text.add(kMacTlakova);
    EXPECT_EQ(text.verdict(), Verdict::NotCzech);
    EXPECT_EQ(text.line(), 3);
    EXPECT_EQ(text.characters(), QStringLiteral("‡"));
    EXPECT_EQ(text.where(), QStringLiteral("na řádku 3 je ve slově „Tlakov‡“ znak „‡“, který český text na tom místě nemá"));
    EXPECT_FALSE(text.codePage());

    CzechTextCodePage kam;
    kam.add(CodePage::kamenicky().fromUnicode(u"Kontrola a čištění"));
    EXPECT_EQ(kam.where(), QStringLiteral("na řádku 1 jsou ve slově „‡i¨t?nˇ“ znaky „‡“, „¨“, „ˇ“, které český text na tom místě "
                                          "nemá"));
    // A no-break space is named, not shown as nothing between quotes.
    CzechTextCodePage nbsp;
    nbsp.add(CodePage::kamenicky().fromUnicode(u"Nájem"));
    EXPECT_EQ(nbsp.where(), QStringLiteral("na řádku 1 je ve slově „N\u00a0jem“ znak nezlomitelná mezera (U+00A0), který český text "
                                           "na tom místě nemá"));

    CzechTextCodePage iso;
    iso.add(CodePage::iso88592().fromUnicode(u"Nájem a služby"));
    // ž of ISO 8859-2 is ľ of a Slovak name in windows-1250: the file is named for what it most likely is.
    EXPECT_EQ(iso.where(), QStringLiteral("na řádku 1 je ve slově „sluľby“ znak „ľ“, v kódování ISO 8859-2 písmeno „ž“: soubor je "
                                          "nejspíš v kódování ISO 8859-2"));
}

// Given line by line, the text is told as given at once, also where a letter's neighbour lies in
// the next part.
TEST(CzechTextCodePage, PartsTellWhatTheWholeTells)
{
    const QByteArray bytes = CodePage::ibm852().fromUnicode(u"Nájemné a služby\r\nDomovní plynovod\r\n");
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        CzechTextCodePage text;
        text.add(bytes.left(cut));
        text.add(bytes.mid(cut));
        EXPECT_EQ(text.verdict(), Verdict::Ibm852) << cut;
    }
}
