// The meters of many units read at once give each unit what its own reads gave: the same
// meters in the same order, the same readings and the same consumption of the period and of
// each of its months.
#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"
#include "KVRZaklad/costs/cMeridlaPasportu.h"
#include "KVRZaklad/costs/tests/CostsFixture.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <algorithm>
#include <string>

using coststest::CostsTest;
using passporttest::InsertRow;

namespace {

const QString kOd = QStringLiteral("202501");
const QString kDo = QStringLiteral("202512");

QString PasportuText(const QVariant& value)
{
    if (vb::isNull(value))
        return QStringLiteral("Null");
    return vb::isEmpty(value) ? QStringLiteral("Empty") : value.toString();
}

QString PasportuRadek(const cEntityItem& item)
{
    QStringList values{QString::number(item.ID()), QString::number(item.ParentID())};
    for (const EntityColumn& column : item.Shape().Columns)
        values << PasportuText(item.Value(column.Name));
    return values.join(u'|');
}

QString PasportuSpotreba(cMeridlaHodnoty& hodnoty, const QString& mesic)
{
    bool byl = false;
    const float spotreba = hodnoty.HodnotaObdobi(kOd, kDo, byl, mesic);
    return QStringLiteral("%1 %2: %3 %4 %5")
        .arg(mesic, QString::number(spotreba), byl ? QStringLiteral("odečet") : QStringLiteral("-"),
             QString::number(hodnoty.Obdobi_Pocatecni_stav()), QString::number(hodnoty.Obdobi_Konecny_stav()));
}

// A meter as the settlement uses it: its row, the consumption of the period and of each
// month, then its readings; a line each.
QStringList PasportuPopis(cMeridlaItem& meter)
{
    QStringList lines{PasportuRadek(meter)};
    cMeridlaHodnoty& hodnoty = *meter.Hodnoty();
    lines << PasportuSpotreba(hodnoty, QString());
    for (int month = 1; month <= 12; ++month)
        lines << PasportuSpotreba(hodnoty, QStringLiteral("2025%1").arg(month, 2, 10, QChar(u'0')));
    for (const auto& reading : hodnoty.Items())
        lines << PasportuRadek(*reading);
    return lines;
}

class MeridlaPasportuTest : public CostsTest {
protected:
    void SetUp() override
    {
        CostsTest::SetUp();
        // Byt 1 has no meter. Byt 2's cold-water meter is replaced in June by two fitted the
        // same day, beside a hot-water meter; the space's meter has no installation date and
        // a reading without a value; Byt 3 of the other building is not asked for.
        const int stary = Meter(ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 12, 20), QDate(2025, 6, 15));
        Reading(stary, QDate(2024, 12, 20), 10, true);
        Reading(stary, QDate(2025, 3, 20), 25);
        Reading(stary, QDate(2025, 6, 15), 40);
        const int novy = Meter(ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 6, 15));
        Reading(novy, QDate(2025, 6, 15), 0, true);
        Reading(novy, QDate(2025, 12, 20), 30.5);
        Reading(novy, QDate(2025, 12, 20), 31.25);   // the same day again
        Reading(novy, QDate(2026, 6, 20), 50);      // after the period
        const int druhy = Meter(ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 6, 15));
        Reading(druhy, QDate(2024, 11, 20), 2);      // before the period
        Reading(druhy, QDate(2025, 12, 20), 9);
        const int tepla = Meter(ids.byt2, kvrMeridlaUrceni_TeplaVoda, QDate(2024, 12, 20));
        Reading(tepla, QDate(2024, 12, 20), 3, true);
        Reading(tepla, QDate(2025, 12, 20), 13.5);
        const int puvodni = Meter(ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 1, 5), QDate(2024, 12, 20));
        Reading(puvodni, QDate(2024, 1, 5), 100, true);   // stored last, removed before the period
        Reading(puvodni, QDate(2024, 12, 20), 180);
        const int obchod = Meter(ids.obchod, kvrMeridlaUrceni_StudenaVoda, QVariant());
        Reading(obchod, QDate(2025, 12, 20), QVariant());
        Meter(ids.obchod, QVariant(), QDate(2025, 1, 10));   // no purpose
        Reading(Meter(ids.byt3, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 12, 20)), QDate(2025, 12, 20), 7);
    }

    int Meter(int pasport, const QVariant& urceni, const QVariant& montaz, const QVariant& demontaz = QVariant())
    {
        return InsertRow(*connection, QStringLiteral("Meridla"),
                         {{QStringLiteral("Pasport"), pasport},
                          {QStringLiteral("Urceni"), urceni},
                          {QStringLiteral("Popis"), QStringLiteral("Vodoměr %1").arg(++m_Pocet)},
                          {QStringLiteral("Montaz"), montaz},
                          {QStringLiteral("Demontaz"), demontaz},
                          {QStringLiteral("PocatecniStav"), 0}});
    }

    void Reading(int meter, const QDate& datum, const QVariant& hodnota, bool prvni = false)
    {
        InsertRow(*connection, QStringLiteral("MeridlaHodnoty"),
                  {{QStringLiteral("Meridlo"), meter},
                   {QStringLiteral("Odecet"), datum},
                   {QStringLiteral("Hodnota"), hodnota},
                   {QStringLiteral("PrvniHodnota"), prvni},
                   {QStringLiteral("OdecetObdobi"), cMeridlaHodnotyItem::ObdobiOdectu(datum)}});
    }

    // The settlement's way: one collection, cleared and loaded unit by unit.
    std::string KazdaZvlast(const QList<int>& pasporty, int urceni)
    {
        cMeridla meridla;
        meridla.setConnection(connection);
        meridla.setUrceni(urceni);
        QStringList lines;
        for (const int pasport : pasporty) {
            meridla.Clear();
            meridla.setPasport(pasport);
            EXPECT_TRUE(meridla.LoadData(0, 0));
            lines << QStringLiteral("jednotka %1").arg(pasport);
            for (const auto& meter : meridla.Items())
                lines << PasportuPopis(*cMeridla::Typed(meter));
        }
        return lines.join(u'\n').toStdString();
    }

    std::string NaJednou(const cMeridlaPasportu& davka, const QList<int>& pasporty)
    {
        QStringList lines;
        for (const int pasport : pasporty) {
            lines << QStringLiteral("jednotka %1").arg(pasport);
            for (const auto& meter : davka.Meridla(pasport))
                lines << PasportuPopis(*meter);
        }
        return lines.join(u'\n').toStdString();
    }

    int m_Pocet = 0;
};

} // namespace

TEST_F(MeridlaPasportuTest, EachUnitGetsWhatItsOwnReadsGave)
{
    const QList<int> pasporty{ids.byt1, ids.byt2, ids.obchod};
    for (const int urceni : {0, int(kvrMeridlaUrceni_StudenaVoda), int(kvrMeridlaUrceni_TeplaVoda)}) {
        SCOPED_TRACE(urceni);
        const std::string kazda = KazdaZvlast(pasporty, urceni);
        const cMeridlaPasportu davka(connection, pasporty, urceni);
        ASSERT_TRUE(davka.Nacteno());
        EXPECT_EQ(NaJednou(davka, pasporty), kazda);
        EXPECT_TRUE(davka.Meridla(ids.byt1).isEmpty());
        EXPECT_TRUE(davka.Meridla(ids.byt3).isEmpty()) << "a unit not asked for has none";
    }
    const cMeridlaPasportu studena(connection, pasporty, kvrMeridlaUrceni_StudenaVoda);
    const auto byt2 = studena.Meridla(ids.byt2);
    ASSERT_EQ(byt2.size(), 4);
    EXPECT_EQ(byt2.first()->MontazObdobi(), QStringLiteral("202401")) << "by installation date";
    EXPECT_LT(byt2.at(2)->ID(), byt2.at(3)->ID()) << "meters fitted the same day come in the order they were stored";
    EXPECT_TRUE(vb::isNull(studena.Meridla(ids.obchod).first()->Montaz()));
}

TEST_F(MeridlaPasportuTest, ReadingsComeFromTheBatchWhileTheFileIsUnchanged)
{
    const QList<int> pasporty{ids.byt2, ids.obchod};
    const std::string pred = KazdaZvlast(pasporty, kvrMeridlaUrceni_StudenaVoda);
    {
        const cMeridlaPasportu davka(connection, pasporty, kvrMeridlaUrceni_StudenaVoda);
        EXPECT_NE(cEntityPreload::Find(connection.get(), cMeridlaHodnotyItem::Shape()), nullptr);
        // A meter the batch did not read reads its own readings from the file.
        const std::string byt3 = KazdaZvlast({ids.byt3}, kvrMeridlaUrceni_StudenaVoda);
        EXPECT_EQ(std::count(byt3.begin(), byt3.end(), '\n'), 1 + 13 + 1) << byt3;

        // A reading stored after the batch was read is seen: the meters read the file again.
        const auto novy = davka.Meridla(ids.byt2).at(2);
        Reading(novy->ID(), QDate(2025, 10, 20), 20);
        const std::string po = NaJednou(davka, pasporty);
        EXPECT_NE(po, pred);
        EXPECT_EQ(po, KazdaZvlast(pasporty, kvrMeridlaUrceni_StudenaVoda));
    }
    EXPECT_EQ(cEntityPreload::Find(connection.get(), cMeridlaHodnotyItem::Shape()), nullptr);

    // No unit, or no meter: nothing read, nothing held.
    const cMeridlaPasportu zadna(connection, {}, kvrMeridlaUrceni_StudenaVoda);
    EXPECT_TRUE(zadna.Nacteno());
    EXPECT_TRUE(zadna.Meridla(ids.byt2).isEmpty());
    const cMeridlaPasportu bez(connection, {ids.byt1}, 0);
    EXPECT_TRUE(bez.Nacteno());
    EXPECT_EQ(cEntityPreload::Find(connection.get(), cMeridlaHodnotyItem::Shape()), nullptr);
}

TEST_F(MeridlaPasportuTest, WithoutAConnectionNoUnitHasAny)
{
    const cMeridlaPasportu davka(nullptr, {ids.byt2}, kvrMeridlaUrceni_StudenaVoda);
    EXPECT_FALSE(davka.Nacteno());
    EXPECT_TRUE(davka.Meridla(ids.byt2).isEmpty());
}
