// The note on the empty units' months an export or a letter leaves out: one paragraph a period
// in the order of the periods, the units in the order given, a long list cut short and counted.
#include "KVRZaklad/core/cNeobsazeneMesice.h"

#include <gtest/gtest.h>

namespace {

using Predpis = cNeobsazeneMesice::Predpis;

TEST(NeobsazeneMesice, EachPeriodGetsItsParagraphAndALongListIsCounted)
{
    EXPECT_EQ(cNeobsazeneMesice::Text({}, cNeobsazeneMesice::Neexportovany()), QString());
    EXPECT_EQ(cNeobsazeneMesice::Ukonceni(QStringLiteral("Hotovo."), QString()), QStringLiteral("Hotovo."));

    // The archive's own order may put the months apart.
    const QList<Predpis> dva{{QStringLiteral("202604"), QStringLiteral("Lipová 1 / Byt 2"), 12, vb::Currency(9548)},
                             {QStringLiteral("202603"), cNeobsazeneMesice::Jednotka(QString(), QStringLiteral("Garáž"), 7), 5,
                              vb::Currency(300)},
                             {QStringLiteral("202604"), cNeobsazeneMesice::Jednotka(QString(), QString(), 7), 13, vb::Currency(300)}};
    EXPECT_EQ(cNeobsazeneMesice::Ukonceni(QStringLiteral("Hotovo."), cNeobsazeneMesice::Text(dva, cNeobsazeneMesice::MimoVypis())),
              QStringLiteral("Hotovo.\n\nTyto jednotky byly v období 03/2026 neobsazené. Jejich předpisy nemají plátce, a proto nejsou "
                             "ve výpisu:\n\nGaráž: předpis 5, 300,00 Kč\n\n"
                             "Tyto jednotky byly v období 04/2026 neobsazené. Jejich předpisy nemají plátce, a proto nejsou ve "
                             "výpisu:\n\nLipová 1 / Byt 2: předpis 12, 9\u00a0548,00 Kč\njednotka ID 7: předpis 13, 300,00 Kč"));

    QList<Predpis> mnoho;
    for (int i = 1; i <= 12; ++i)
        mnoho << Predpis{QStringLiteral("202605"), QStringLiteral("Byt %1").arg(i), i, vb::Currency(100)};
    const QStringList radky = cNeobsazeneMesice::Text(mnoho, cNeobsazeneMesice::Neexportovany()).split(u'\n');
    ASSERT_EQ(radky.size(), 13);
    EXPECT_EQ(radky.first(), QStringLiteral("Tyto jednotky byly v období 05/2026 neobsazené. Jejich předpisy nemají plátce, a proto "
                                            "nebyly exportovány:"));
    EXPECT_EQ(radky.at(11), QStringLiteral("Byt 10: předpis 10, 100,00 Kč"));
    EXPECT_EQ(radky.last(), QStringLiteral("a další, celkem 12 předpisů"));
}

} // namespace
