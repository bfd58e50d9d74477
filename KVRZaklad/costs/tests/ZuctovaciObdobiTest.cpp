// The settlement period proposed from a date: a cost invoice's and new protocols' end with the
// month before the date, a protocol's card with the reading's month; all span twelve months.
#include "KVRZaklad/costs/ZuctovaciObdobi.h"

#include <gtest/gtest.h>

namespace {

struct NavrhObdobi {
    QDate datum;
    const char* faktura;   // and new protocols
    const char* protokol;
};

TEST(ZuctovaciObdobi, AnInvoiceCoversTheYearBeforeItsMonthAProtocolTheYearEndingWithIt)
{
    const NavrhObdobi pripady[] = {
        {QDate(2027, 1, 15), "202601-202612", "202602-202701"},
        {QDate(2027, 1, 1), "202601-202612", "202602-202701"},
        {QDate(2026, 12, 31), "202512-202611", "202601-202612"},
        {QDate(2026, 3, 31), "202503-202602", "202504-202603"},
        {QDate(2026, 2, 1), "202502-202601", "202503-202602"},
        {QDate(2000, 10, 10), "199910-200009", "199911-200010"},
    };
    const auto text = [](const QPair<QString, QString>& obdobi) { return obdobi.first + u'-' + obdobi.second; };
    for (const auto& p : pripady) {
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhFaktury(p.datum)), QString::fromLatin1(p.faktura)) << p.faktura;
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhNovychProtokolu(p.datum)), QString::fromLatin1(p.faktura)) << p.faktura;
        EXPECT_EQ(text(ZuctovaciObdobi::NavrhProtokolu(p.datum)), QString::fromLatin1(p.protokol)) << p.protokol;
    }
}

} // namespace
