// The settlement period proposed from a date: a cost invoice's ends with the month before the
// date, a reading's (a protocol's card, new protocols) with the month the reading closes; all
// span twelve months.
#include "KVRZaklad/costs/ZuctovaciObdobi.h"

#include <gtest/gtest.h>

namespace {

struct NavrhObdobi {
    QDate datum;
    const char* faktura;
    const char* protokol;   // the card and new protocols
};

TEST(ZuctovaciObdobi, AnInvoiceCoversTheYearBeforeItsMonthAReadingTheYearEndingWithTheMonthItCloses)
{
    const NavrhObdobi pripady[] = {
        {QDate(2027, 1, 15), "202601-202612", "202601-202612"},
        {QDate(2027, 1, 16), "202601-202612", "202602-202701"},
        {QDate(2027, 1, 1), "202601-202612", "202601-202612"},
        {QDate(2026, 12, 31), "202512-202611", "202601-202612"},
        {QDate(2026, 3, 31), "202503-202602", "202504-202603"},
        {QDate(2026, 2, 1), "202502-202601", "202502-202601"},
        {QDate(2000, 10, 10), "199910-200009", "199910-200009"},
    };
    const auto text = [](const QPair<QString, QString>& obdobi) { return obdobi.first + u'-' + obdobi.second; };
    for (const auto& p : pripady) {
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhFaktury(p.datum)), QString::fromLatin1(p.faktura)) << p.faktura;
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhNovychProtokolu(p.datum)), QString::fromLatin1(p.protokol)) << p.protokol;
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhProtokolu(p.datum)), QString::fromLatin1(p.protokol)) << p.protokol;
    }
}

} // namespace
