// Reading protocols: generated for a building, stored with their readings, read back, listed
// by batch and deleted.
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/costs/tests/CostsFixture.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"

#include <QDate>

#include <tuple>

using coststest::CostsTest;

namespace {

// Months are yyyyMM strings. Datum falls after the 15th, so a reading of that day closes its own
// month, 202612, which is also Do; a date up to the 15th would close the month before.
const QString Od = QStringLiteral("202601");
const QString Do = QStringLiteral("202612");
const QDate Datum(2026, 12, 20);

// Every test starts from the same rows: four meters in two flats, one stored reading and one
// occupancy record. The row counts asserted in the tests rest on them, so another meter or reading
// added in SetUp shifts those numbers.
class ProtokolyTest : public CostsTest {
protected:
    void SetUp() override
    {
        // The rows below are written through the inherited connection and refer to the inherited
        // ids, so the base set-up goes first.
        CostsTest::SetUp();
        // Byt 2: cold water (read 40 last time) and hot water; Byt 1 and the shop have none
        // in service (Byt 1's meter was removed the day before the period).
        studena = Meter(ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 1, 20), QVariant());
        // Fitted on the protocol's own day, which still counts as in service; the meter two lines
        // below, fitted one day later, marks the other side of that limit.
        tepla = Meter(ids.byt2, kvrMeridlaUrceni_TeplaVoda, Datum, QVariant());
        Meter(ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 1, 20), QDate(2025, 12, 31));
        Meter(ids.byt1, kvrMeridlaUrceni_TeplaVoda, Datum.addDays(1), QVariant());
        // This is the only reading not made by a protocol. It gives the cold meter its previous
        // state of 40 and accounts for the 1 in the later totals of MeridlaHodnoty.
        passporttest::Execute(*connection, QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, RowGUID) "
                                                          "VALUES (%1, 40, #2025/12/20#, 'A1');").arg(studena));
        // Valid from before the period, so the protocol of Byt 2 takes over its 3 persons and 2
        // lift users, while the shop, without such a row, gets 0.
        passporttest::InsertRow(*connection, QStringLiteral("PocetObyvatel"),
                                {{QStringLiteral("Pasport"), ids.byt2},
                                 {QStringLiteral("PlatiOd"), QDate(2025, 1, 1)},
                                 {QStringLiteral("PocetObyvatel"), 3},
                                 {QStringLiteral("OsobyVytah"), 2}});
    }

    // Stores a meter through a collection of its own and returns the ID it has once the record is
    // created. A null demontaz means the meter is still fitted. The check is EXPECT_TRUE because
    // the ASSERT macros of GoogleTest work only in functions returning void.
    int Meter(int pasport, int urceni, const QDate& montaz, const QVariant& demontaz)
    {
        cMeridla meridla;
        meridla.setConnection(connection);
        auto meter = meridla.CreateItem();
        meter->setMontaz(montaz);
        meter->setDemontaz(demontaz);
        EXPECT_TRUE(meridla.CreateNewRecord(meter, pasport, urceni));
        return meter->ID();
    }

    // Generates and stores the protocols of the first building, as the new-protocol window does.
    cMeridlaProtokolyPrehled::ItemPtr StoreBatch(cMeridlaProtokolyPrehled& prehled, bool povolPrazdne)
    {
        // The building, period and date have to be set before VytvorProtokoly, which receives only
        // the flag and takes the rest from the row.
        auto row = prehled.CreateItem();
        row->setPasport_objekt(ids.dum1);
        row->setPasport_nazev(QStringLiteral("Dům Lipová 1"));
        row->setObdobiOd(Od);
        row->setObdobiDo(Do);
        row->setDatumOdectu(Datum);
        row->VytvorProtokoly(povolPrazdne);
        prehled.Add(row, row->Key());
        // Protocols are stored before their readings: saving gives them the IDs that the readings
        // refer to, and UlozOdecty refuses readings whose protocol has none.
        EXPECT_TRUE(row->Protokoly()->SaveData(QString(), nullptr, true));
        EXPECT_TRUE(row->Protokoly()->UlozOdecty());
        return row;
    }

    int studena = 0;
    int tepla = 0;
};

TEST_F(ProtokolyTest, VytvorProtokolyTakesTheMetersInService)
{
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    // With the last argument false, a unit without meters gets no protocol, so only Byt 2 remains:
    // the cold meter of Byt 1 is already out and its hot one is fitted a day too late.
    protokoly.VytvorProtokoly(ids.dum1, 1, Datum, Od, Do, false);
    ASSERT_EQ(protokoly.Count(), 1);
    auto protocol = protokoly.Item(1);
    EXPECT_EQ(protocol->Pasport(), ids.byt2);
    EXPECT_EQ(protocol->Pasport_objekt(), ids.dum1);
    EXPECT_FLOAT_EQ(protocol->Osoby_pocatek(), 3);
    EXPECT_FLOAT_EQ(protocol->Osoby_vytah(), 2);
    ASSERT_EQ(protocol->Hodnoty()->Count(), 2);
    auto cold = protocol->Hodnoty()->Item(1);
    EXPECT_EQ(cold->Meridlo(), studena) << "cold water first";
    EXPECT_FLOAT_EQ(cold->Predchozi(), 40);
    // The hot water meter has no earlier reading, so its previous state is 0.
    EXPECT_FLOAT_EQ(protocol->Hodnoty()->Item(2)->Predchozi(), 0);
    EXPECT_EQ(cold->OdecetObdobi(), Do);
    EXPECT_EQ(vb::CDate(cold->Odecet()).date(), Datum);
    // Generating writes nothing: the reading has no ID until it is stored.
    EXPECT_EQ(cold->ID(), 0);

    cMeridlaProtokoly vsechny;
    vsechny.setConnection(connection);
    // The flag adds a protocol only for a unit that has no meters at all. Byt 1 has meters, though
    // none in service on the day, and is still left out, hence 2 and not 3.
    vsechny.VytvorProtokoly(ids.dum1, 1, Datum, Od, Do, true);
    ASSERT_EQ(vsechny.Count(), 2) << "the shop without meters gets an empty protocol; Byt 1 with none in service none";
    EXPECT_EQ(vsechny.Item(2)->Pasport(), ids.obchod);
    EXPECT_EQ(vsechny.Item(2)->Hodnoty()->Count(), 0);
    EXPECT_FLOAT_EQ(vsechny.Item(2)->Osoby_pocatek(), 0);
}

TEST_F(ProtokolyTest, AProtocolsReadingsCloseTheMonthOfTheirDateAndFollowAChangedDate)
{
    // Protocols settling 2025/03-2026/02 read on 31.3.2026: the readings close March, not the
    // protocols' end; a date moved to 10.4. keeps March, one moved to 20.4. closes April.
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    protokoly.VytvorProtokoly(ids.dum1, 1, QDate(2026, 3, 31), QStringLiteral("202503"), QStringLiteral("202602"), false);
    ASSERT_GE(protokoly.Count(), 1);
    const auto protocol = protokoly.Item(1);
    ASSERT_GE(protocol->Hodnoty()->Count(), 1);
    const auto reading = protocol->Hodnoty()->Item(1);
    EXPECT_EQ(reading->OdecetObdobi(), QStringLiteral("202603"));
    EXPECT_EQ(reading->ObdobiDo(), QStringLiteral("202602"));
    // Moving the period changes the protocols' months, but the readings' closing month comes from
    // their date and stays at March.
    protokoly.ZmenObdobi(QStringLiteral("202504"), QStringLiteral("202603"));
    EXPECT_EQ(reading->OdecetObdobi(), QStringLiteral("202603"));
    // Day 10 is not past the 15th, so April's reading still closes March; day 20 below is past it
    // and closes April. The change goes through the protocol because setOdecet on a reading whose
    // closing month is already filled leaves that month alone.
    protocol->setDatumOdectu(QDate(2026, 4, 10));
    EXPECT_EQ(reading->OdecetObdobi(), QStringLiteral("202603"));
    protocol->setDatumOdectu(QDate(2026, 4, 20));
    EXPECT_EQ(reading->OdecetObdobi(), QStringLiteral("202604"));
}

TEST_F(ProtokolyTest, APreviousStateIsTheLatestReadingBeforeTheProtocolsDayAndARemovedMeterIsLeftOut)
{
    // The shop's hot water read 38,1 at the end of 2025 and, stored before this protocol of
    // 2025 was made, 47,1 at the end of 2026; its cold meter came out in September 2025 at 30,5
    // (within the protocol's period, before its day), an older one before the period; a third
    // comes out on the protocol's day and is read then.
    const auto reading = [&](int meter, const char* value, const char* day) {
        // The first arg call replaces both %1 marks with the meter, the second fills %2 and %3.
        // Meter 7 on 2025/12/31 would get the RowGUID '7-2025/12/31', unique per meter and day.
        // Values come as text so that they enter the SQL exactly as written, with a decimal point.
        passporttest::Execute(*connection, QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, RowGUID) "
                                                          "VALUES (%1, %2, #%3#, '%1-%3');")
                                               .arg(meter)
                                               .arg(QLatin1String(value), QLatin1String(day)));
    };
    const int tv = Meter(ids.obchod, kvrMeridlaUrceni_TeplaVoda, QDate(2024, 1, 1), QVariant());
    reading(tv, "38.1", "2025/12/31");
    // Later than the protocol's day, 15 January 2026, so it must not become the previous state
    // although it is the newest reading stored; 38.1 is expected.
    reading(tv, "47.1", "2026/12/31");
    const int odmontovany = Meter(ids.obchod, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 1, 1), QDate(2025, 9, 30));
    reading(odmontovany, "22", "2024/12/31");
    reading(odmontovany, "30.5", "2025/09/30");
    const int starsi = Meter(ids.obchod, kvrMeridlaUrceni_StudenaVoda, QDate(2023, 1, 1), QDate(2024, 12, 20));
    // Removed on the protocol's very day, the last day on which a meter is still listed; its
    // previous state is the 12.5 read in June 2025.
    const int vtenden = Meter(ids.obchod, kvrMeridlaUrceni_TeplaVoda, QDate(2024, 2, 1), QDate(2026, 1, 15));
    reading(vtenden, "12.5", "2025/06/30");

    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    protokoly.VytvorProtokoly(ids.dum1, 1, QDate(2026, 1, 15), QStringLiteral("202501"), QStringLiteral("202512"), false);
    std::shared_ptr<cMeridlaProtokolyItem> obchod;
    // Byt 2 gets a protocol here too, as its cold meter was already in service, so the shop is
    // looked up by its unit and not by position. Item counts from 1.
    for (int i = 1; i <= protokoly.Count(); ++i)
        if (protokoly.Item(i)->Pasport() == ids.obchod)
            obchod = protokoly.Item(i);
    ASSERT_TRUE(obchod);
    // Each listed meter: its previous state and the value the protocol holds.
    QList<std::tuple<int, float, float>> lines;
    for (int i = 1; i <= obchod->Hodnoty()->Count(); ++i) {
        const auto r = obchod->Hodnoty()->Item(i);
        lines.append({r->Meridlo(), r->Predchozi(), r->Hodnota()});
    }
    // The comparison is exact and ordered. The third number is the current value, still 0 because
    // generating a protocol fills in only the previous state.
    const QList<std::tuple<int, float, float>> expected{{tv, 38.1f, 0.0f}, {vtenden, 12.5f, 0.0f}};
    EXPECT_EQ(lines, expected) << "the meters removed before the protocol's day not listed (" << odmontovany << ", "
                               << starsi << "); the one removed on its day read then";
}

TEST_F(ProtokolyTest, AProtocolIsSavedAndReloadedWithItsReadings)
{
    cMeridlaProtokolyPrehled prehled;
    prehled.setConnection(connection);
    // Empty protocols are allowed here, so the batch holds two: Byt 2 with two readings and the
    // shop with none. The shop's is the one that can be deleted at the end.
    auto row = StoreBatch(prehled, true);
    auto stored = row->Protokoly()->Item(1);
    ASSERT_NE(stored->ID(), 0) << "the batch hands out the IDs";
    EXPECT_EQ(stored->Hodnoty()->Item(1)->Protokol(), stored->ID());
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 2);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Protokol=%1").arg(stored->ID())), 2);

    // The clerk types the values and saves them.
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    ASSERT_TRUE(protokoly.LoadData(ids.dum1, Od, Do, true, true, true));
    ASSERT_EQ(protokoly.Count(), 2);
    auto protocol = protokoly.Item(1);
    EXPECT_EQ(protocol->Objekt(), QStringLiteral("Byt 2"));
    EXPECT_EQ(protocol->Podlazi(), QStringLiteral("1. patro"));
    EXPECT_EQ(protokoly.Item(2)->Objekt(), QStringLiteral("Obchod"));
    EXPECT_EQ(protocol->Meridla()->Count(), 2);
    EXPECT_EQ(protocol->Osoby()->Count(), 1);
    ASSERT_EQ(protocol->Hodnoty()->Count(), 2);
    auto reading = protocol->Hodnoty()->Item(1);
    // FindItem accepts either ID, with 0 for the one not used: a reading's ID leads to the
    // protocol holding it.
    EXPECT_EQ(protokoly.FindItem(0, reading->ID()), protocol);
    EXPECT_EQ(protokoly.FindItem(protocol->ID(), 0), protocol);
    reading->setHodnota(52.5f);
    // The readings are saved through their own collection, and the protocol's note and date
    // separately through the protocol collection below.
    ASSERT_TRUE(protocol->Hodnoty()->SaveData(QString(), nullptr, true));
    protocol->setPoznamka(QStringLiteral("Odečteno za přítomnosti nájemce"));
    protocol->setDatumOdectu(Datum.addDays(1));
    ASSERT_TRUE(protokoly.SaveData(protocol->Key()));

    cMeridla meridla;
    meridla.setConnection(connection);
    // Set before loading so that only cold water meters are read; Byt 2 also has a hot one, and
    // Item(1) has to be the cold.
    meridla.setUrceni(kvrMeridlaUrceni_StudenaVoda);
    ASSERT_TRUE(meridla.LoadData(ids.byt2, 0));
    bool byl = false;
    // The reading of 20 December 2025 closes 202512, before the period, and opens it at 40; the
    // typed 52.5 closes 202612. The year's consumption is therefore 12.5.
    EXPECT_FLOAT_EQ(meridla.Item(1)->Hodnoty()->HodnotaObdobi(Od, Do, byl), 52.5f - 40);
    EXPECT_TRUE(byl);

    cMeridlaProtokoly znovu;
    znovu.setConnection(connection);
    ASSERT_TRUE(znovu.LoadData(ids.dum1, Od, Do));
    EXPECT_EQ(znovu.Item(1)->Poznamka(), QStringLiteral("Odečteno za přítomnosti nájemce"));
    EXPECT_EQ(vb::CDate(znovu.Item(1)->DatumOdectu()).date(), Datum.addDays(1));
    EXPECT_EQ(znovu.Item(1)->Osoby_zmena_obdobi(), QString());
    EXPECT_FALSE(znovu.DeleteRecord(znovu.Item(1)->Key())) << "readings still point to it";
    // The shop's protocol has no readings, so nothing holds it back and one of the two rows
    // remains.
    EXPECT_TRUE(znovu.DeleteRecord(znovu.Item(2)->Key()));
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 1);
}

TEST_F(ProtokolyTest, TheOverviewListsAndDeletesBatches)
{
    cMeridlaProtokolyPrehled prehled;
    prehled.setConnection(connection);
    StoreBatch(prehled, false);
    // Built by hand because StoreBatch has a fixed period. It is never added to prehled, so its
    // presence in the list later shows that the list comes from the database. By June 2027 the hot
    // meter of Byt 1 is in service, so this batch has two protocols and three readings.
    auto second = prehled.CreateItem();
    second->setPasport_objekt(ids.dum1);
    second->setObdobiOd(QStringLiteral("202701"));
    second->setObdobiDo(QStringLiteral("202712"));
    second->setDatumOdectu(QDate(2027, 6, 30));
    second->VytvorProtokoly(false);
    ASSERT_TRUE(second->Protokoly()->SaveData(QString(), nullptr, true));
    ASSERT_TRUE(second->Protokoly()->UlozOdecty());

    int cleared = 0;
    int added = 0;
    // Connected only after StoreBatch has added its row, so the counters see just what the loading
    // below does.
    prehled.Cleared.Connect([&] { ++cleared; });
    prehled.NewRecord.Connect([&](const auto&) { ++added; });
    ASSERT_TRUE(prehled.NactiDleObjektu());
    EXPECT_EQ(cleared, 1);
    ASSERT_EQ(prehled.Count(), 2);
    auto first = prehled.Item(1);
    EXPECT_EQ(first->Pasport_nazev(), QStringLiteral("Dům Lipová 1"));
    EXPECT_EQ(first->ObdobiOd(), Od);
    EXPECT_EQ(first->Pocet(), 1);
    EXPECT_EQ(vb::CDate(first->DatumOdectu()).date(), Datum);
    EXPECT_EQ(prehled.Item(2)->ObdobiOd(), QStringLiteral("202701"));

    // True keeps the readings and only detaches them: the fixture's reading and the batch's two
    // make 3 without a protocol. The 2 protocols left belong to the second batch.
    ASSERT_TRUE(prehled.DeleteRecord(first->Key(), true));
    EXPECT_EQ(prehled.Count(), 1);
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 2);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Protokol Is Null")), 3)
        << "the kept readings leave their protocol";
    // False deletes the readings with their protocols: of the 6 stored, the second batch's 3 go
    // and the 3 without a protocol stay.
    ASSERT_TRUE(prehled.DeleteRecord(prehled.Item(1)->Key(), false));
    EXPECT_EQ(Count(QStringLiteral("MeridlaProtokoly")), 0);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 3);
    EXPECT_FALSE(prehled.DeleteRecord(QStringLiteral("Gnone"), false));

    ASSERT_TRUE(prehled.NactiDleObjektu());
    EXPECT_EQ(prehled.Count(), 0);
    // Both additions come from the first load; the second finds no batch and announces nothing.
    EXPECT_EQ(added, 2);
}

TEST_F(ProtokolyTest, ReadingsOfAProtocolNotStoredAreRefusedAsAWhole)
{
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    protokoly.VytvorProtokoly(ids.dum1, 1, Datum, Od, Do, false);
    // The protocols were never stored, so their readings name no protocol.
    EXPECT_FALSE(protokoly.UlozOdecty());
    // Only the fixture's reading is there: neither of the two readings was written, not even the
    // first.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 1);
    EXPECT_FALSE(Shown().isEmpty());
    // After the refusal the reading still counts as new, so the same objects can be stored once
    // their protocols have been.
    EXPECT_TRUE(protokoly.Item(1)->Hodnoty()->Item(1)->NewRecord());

    ASSERT_TRUE(protokoly.SaveData(QString(), nullptr, true));
    ASSERT_TRUE(protokoly.UlozOdecty());
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 3);
    // Stored by statement, a reading saved again is found by its RowGUID, not inserted twice.
    auto reading = protokoly.Item(1)->Hodnoty()->Item(1);
    // UlozOdecty has to clear the new-record state, otherwise the save below would insert a fourth
    // row instead of changing the third one's value to 44.
    EXPECT_FALSE(reading->NewRecord());
    reading->setHodnota(44);
    ASSERT_TRUE(protokoly.Item(1)->Hodnoty()->SaveData(reading->Key()));
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 3);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Hodnota=44")), 1);
}

} // namespace
