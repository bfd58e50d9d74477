// Meters of a building's units with their readings over two years, stored and read back.
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/tests/CostsFixture.h"

#include <QDate>

using coststest::CostsTest;

namespace {

// Both helpers store at once, so a test can compare the collection in memory with the rows in the
// file.
class MeridlaTest : public CostsTest {
protected:
    cMeridla::TypedPtr NewMeter(cMeridla& meridla, int pasport, int urceni, const QVariant& montaz, float pocatek)
    {
        auto meter = meridla.CreateItem();
        meter->setPopis(QStringLiteral("Vodoměr %1").arg(urceni));
        meter->setMontaz(montaz);
        meter->setPocatecniStav(pocatek);
        // EXPECT, not ASSERT, because ASSERT returns without a value and this method has to return
        // the meter. The caller gets the meter even when storing failed.
        EXPECT_TRUE(meridla.CreateNewRecord(meter, pasport, urceni));
        return meter;
    }

    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void AddReading(cMeridlaItem& meter, const QDate& datum, float hodnota)
    {
        auto reading = meter.Hodnoty()->CreateItem();
        reading->setOdecet(datum);
        reading->setHodnota(hodnota);
        // An empty key with a new reading stores that one reading.
        ASSERT_TRUE(meter.Hodnoty()->SaveData(QString(), reading, false));
    }
};

TEST_F(MeridlaTest, MetersOfSeveralKindsWithReadingsOverTwoYears)
{
    cMeridla budova;
    budova.setConnection(connection);
    auto studena = NewMeter(budova, ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 12, 20), 12.5f);
    auto tepla = NewMeter(budova, ids.byt2, kvrMeridlaUrceni_TeplaVoda, QDate(2024, 12, 20), 3);
    auto topeni = NewMeter(budova, ids.byt1, kvrMeridlaUrceni_Topeni, QDate(2025, 1, 20), 0);
    ASSERT_NE(studena->ID(), 0);
    EXPECT_EQ(studena->Hodnoty()->Meridlo(), studena->ID());
    // The initial states 12.5 and 3 gave one initial reading each, the heating meter's 0 gave
    // none.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("PrvniHodnota")), 2)
        << "a meter without an initial state gets no initial reading";
    EXPECT_EQ(Scalar(QStringLiteral("SELECT OdecetObdobi FROM MeridlaHodnoty WHERE Meridlo=%1;").arg(studena->ID())).toString(),
              QStringLiteral("202412"));

    AddReading(*studena, QDate(2025, 6, 20), 40);
    AddReading(*studena, QDate(2025, 12, 20), 70.25f);
    AddReading(*studena, QDate(2026, 6, 20), 100);
    AddReading(*studena, QDate(2026, 12, 20), 131);
    AddReading(*tepla, QDate(2025, 12, 20), 13);
    AddReading(*tepla, QDate(2026, 12, 20), 21.5f);

    // The settlement's way: one collection, purpose set once, cleared and loaded per unit.
    cMeridla meridla;
    meridla.setConnection(connection);
    meridla.setUrceni(kvrMeridlaUrceni_StudenaVoda);
    // The first purpose set stays. This second call changes nothing, so the filter is still cold
    // water.
    meridla.setUrceni(kvrMeridlaUrceni_Topeni);
    EXPECT_EQ(meridla.Urceni(), kvrMeridlaUrceni_StudenaVoda);
    meridla.setPasport(ids.byt2);
    // Zeros leave the passport and purpose to the values set on the collection before.
    ASSERT_TRUE(meridla.LoadData(0, 0));
    // The unit has two meters, but the hot-water one does not pass the filter.
    ASSERT_EQ(meridla.Count(), 1);
    auto loaded = meridla.Item(1);
    EXPECT_EQ(loaded->UrceniPopis(), QStringLiteral("studená voda"));
    EXPECT_FLOAT_EQ(loaded->PocatecniStav(), 12.5f);
    EXPECT_EQ(loaded->MetodaOdectu(), kvrMeridlaMetodaOdectu_Kumulovane);
    EXPECT_EQ(loaded->MontazObdobi(), QStringLiteral("202412"));
    bool byl = false;
    // 70.25 at the end of 2025 less the initial 12.5 is 57.75. The June reading of 40 only splits
    // it, as 27.5 + 30.25.
    EXPECT_FLOAT_EQ(loaded->Hodnoty()->HodnotaObdobi(QStringLiteral("202501"), QStringLiteral("202512"), byl), 57.75f);
    EXPECT_TRUE(byl);
    EXPECT_FLOAT_EQ(loaded->Hodnoty()->Obdobi_Pocatecni_stav(), 12.5f);
    // The new period starts from the December reading of the year before: 131 - 70.25 = 60.75.
    EXPECT_FLOAT_EQ(loaded->Hodnoty()->HodnotaObdobi(QStringLiteral("202601"), QStringLiteral("202612"), byl), 60.75f);
    EXPECT_FLOAT_EQ(loaded->Hodnoty()->HodnotaObdobi(QStringLiteral("202601"), QStringLiteral("202612"), byl,
                                                     QStringLiteral("202606")),
                    4.9583f)
        << "the 29,75 between the December and the June reading, one sixth to each month";
    // Item counts from 1, unlike Items().
    EXPECT_EQ(loaded->Hodnoty()->Item(1)->PrvniHodnota(), true) << "the initial reading comes first";
    EXPECT_FALSE(meridla.LoadData(ids.byt1, kvrMeridlaUrceni_Topeni)) << "a loaded collection is not read again";

    // Clear makes the collection loadable again and lets it take another passport, while the
    // purpose set once stays in force.
    meridla.Clear();
    meridla.setPasport(ids.byt1);
    ASSERT_TRUE(meridla.LoadData(0, 0));
    EXPECT_EQ(meridla.Count(), 0) << "the heating meter is not of the purpose";

    cMeridla vse;
    vse.setConnection(connection);
    // Passport and purpose can also be given to LoadData directly. Purpose 0 filters nothing, so
    // both meters of the unit come.
    ASSERT_TRUE(vse.LoadData(ids.byt2, 0));
    ASSERT_EQ(vse.Count(), 2);
    // Among the readings 3, 13 and 21.5 the last one is the final state and the initial one the
    // starting state.
    EXPECT_FLOAT_EQ(vse.FindItem(tepla->ID())->Hodnoty()->KonecnyStav(), 21.5f);
    EXPECT_FLOAT_EQ(vse.FindItem(tepla->ID())->Hodnoty()->PocatecniStav(), 3);
    (void)topeni;
}

TEST_F(MeridlaTest, AStoredMeterKeepsItsPassportAndPurpose)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    auto meter = NewMeter(meridla, ids.byt2, kvrMeridlaUrceni_Elekromer, QDate(2025, 2, 1), 0);
    // Changes the purpose in memory only: the save below is an update, and the row keeps the
    // purpose it was created with.
    meter->setUrceni(kvrMeridlaUrceni_Plynomer);
    // An empty text is stored as Null, which the last check of this test reads back.
    meter->setVyrobniCislo(QString());
    meter->setKonecnyStav(99.5f);
    ASSERT_TRUE(meridla.SaveData(meter->Key()));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Urceni FROM Meridla;")).toInt(), kvrMeridlaUrceni_Elekromer);
    EXPECT_FLOAT_EQ(Scalar(QStringLiteral("SELECT KonecnyStav FROM Meridla;")).toFloat(), 99.5f);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT VyrobniCislo FROM Meridla;")).isNull());
}

TEST_F(MeridlaTest, DeletingAMeterNeedsItsRowAndLeavesItsReadings)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    meridla.setPasport(ids.byt2);
    auto unsaved = meridla.CreateItem();
    // Added to the collection without being stored, so there is no row behind it. Deleting it must
    // fail and leave it held.
    meridla.Add(unsaved, unsaved->Key());
    EXPECT_FALSE(meridla.DeleteRecord(unsaved->Key()));
    EXPECT_EQ(meridla.Count(), 1);

    // Passport 0 falls back to the one set on the collection, here byt2.
    auto meter = NewMeter(meridla, 0, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 2, 1), 5);
    EXPECT_EQ(meter->Pasport(), ids.byt2);
    ASSERT_TRUE(meridla.DeleteRecord(meter->Key()));
    EXPECT_EQ(Count(QStringLiteral("Meridla")), 0);
    // The initial state 5 made one reading, and DeleteRecord removes just the meter's row.
    // OdstranMeridlo is the call that takes the readings too.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 1);
}

TEST_F(MeridlaTest, KonecnyStavMakesTheMissingInitialReading)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    // Neither an installation date nor an initial state, so the meter starts without readings.
    auto meter = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_TeplaVoda, QVariant(), 0);
    // A state that is not a number gives 0 and adds no reading, as the next line confirms.
    EXPECT_FLOAT_EQ(meter->Hodnoty()->KonecnyStav(QStringLiteral("abc"), QDate(2001, 3, 1)), 0);
    EXPECT_EQ(meter->Hodnoty()->Count(), 0);
    // With no readings held, a numeric state becomes the initial reading and is also the answer.
    EXPECT_FLOAT_EQ(meter->Hodnoty()->KonecnyStav(12.5, QDate(2001, 3, 1)), 12.5f);
    EXPECT_FLOAT_EQ(meter->Hodnoty()->PocatecniStav(), 12.5f);
    ASSERT_EQ(meter->Hodnoty()->Count(), 1);
    // A reading dated the 1st counts for the month before: 1 March 2001 gives 200102. One dated 20
    // December 2024 stayed in 202412.
    EXPECT_EQ(meter->Hodnoty()->Item(1)->OdecetObdobi(), QStringLiteral("200102"));
    EXPECT_FLOAT_EQ(meter->Hodnoty()->KonecnyStav(40, QDate(2001, 3, 1)), 12.5f) << "arguments ignored now";
}

TEST_F(MeridlaTest, AReadingOutsideAProtocolKeepsNullThere)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    // The initial state 5 creates the single reading that the rest of the test works on.
    auto meter = NewMeter(meridla, ids.byt2, kvrMeridlaUrceni_StudenaVoda, QDate(2025, 2, 1), 5);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT Protokol FROM MeridlaHodnoty;")).isNull());
    auto reading = meter->Hodnoty()->Item(1);
    reading->setHodnota(6);
    ASSERT_TRUE(meter->Hodnoty()->SaveData(reading->Key()));
    EXPECT_FLOAT_EQ(Scalar(QStringLiteral("SELECT Hodnota FROM MeridlaHodnoty;")).toFloat(), 6);
    ASSERT_TRUE(meter->Hodnoty()->DeleteRecord(reading->Key()));
    // One delete empties the table, so the save above updated the row and did not add a second
    // one.
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 0);
}

// A plain TEST: the item is used without a connection or a collection.
TEST(MeridlaItem, ANewMeterAndThePurposeCaptions)
{
    cMeridlaItem meter;
    // Before it has a row, a meter is keyed by the letter G and its GUID.
    EXPECT_EQ(meter.Key(), QStringLiteral("G") + meter.RowGUID());
    EXPECT_EQ(meter.UrceniPopis(), QString());
    EXPECT_TRUE(meter.Mistnost().isNull());
    EXPECT_EQ(meter.MetodaOdectu(), kvrMeridlaMetodaOdectu_Kumulovane);
    EXPECT_EQ(meter.Hodnoty()->MetodaOdectu(), 0) << "the creation default is not passed on";
    EXPECT_DOUBLE_EQ(meter.Koeficient_UF(), 1.0);
    EXPECT_EQ(cMeridlaItem::DruhMeridla(0), QString());
    // 0 and 6 lie just outside the purposes 1 to 5 and give an empty caption, not an error.
    EXPECT_EQ(cMeridlaItem::DruhMeridla(6), QString());
    EXPECT_EQ(cMeridlaItem::DruhMeridla(kvrMeridlaUrceni_Plynomer), QStringLiteral("plynoměr"));
    meter.setMontaz(QDate(2004, 3, 15));
    EXPECT_EQ(meter.MontazObdobi(), QStringLiteral("200403"));
    // No removal date gives an empty period, so a caller comparing periods has to expect an empty
    // text.
    EXPECT_EQ(meter.DemontazObdobi(), QString());
}

} // namespace

// The cases fix this rule: a meter is due when the check year plus the validity reaches the year
// of the date. Only the year counts, so 2004 + 2 is due on 1 January 2006 but not on 31 December
// 2005.
TEST(MeridlaKVymene, SelectionRuleAgainstTheCheckDate)
{
    struct Case {
        QVariant montaz;
        QVariant demontaz;
        // 0 stands for no check year; the installation year takes its place, so 2001 + 5 is due in
        // 2006.
        int rokOvereni;
        int doba;
        QDate datum;
        bool due;
    };
    // Removal is compared by day: a meter removed on the date itself is no longer due, one removed
    // a day later still is. Without an installation date the answer is false, even where 2000 + 1
    // has long passed.
    const Case cases[] = {
        {QDate(2003, 5, 1), QVariant(), 2004, 2, QDate(2006, 1, 1), true},
        {QDate(2003, 5, 1), QVariant(), 2004, 2, QDate(2005, 12, 31), false},
        {QDate(2001, 7, 1), QVariant(), 0, 5, QDate(2006, 3, 1), true},     // the installation year counts
        {QDate(2001, 7, 1), QVariant(), 0, 5, QDate(2005, 3, 1), false},
        {QDate(2005, 7, 1), QVariant(), 0, 0, QDate(2005, 1, 1), true},     // installed after the date
        {QDate(2001, 7, 1), QDate(2006, 3, 1), 0, 5, QDate(2006, 3, 1), false},   // removed on the date
        {QDate(2001, 7, 1), QDate(2006, 3, 2), 0, 5, QDate(2006, 3, 1), true},
        {QVariant(), QVariant(), 2000, 1, QDate(2006, 3, 1), false},        // never without installation
    };
    for (const Case& c : cases) {
        cMeridlaItem meter;
        meter.setMontaz(c.montaz);
        meter.setDemontaz(c.demontaz);
        meter.setRokOvereni(c.rokOvereni);
        meter.setDobaPlatnosti(c.doba);
        // EXPECT lets the remaining cases run after a failure, and the dates printed tell which
        // case it was.
        EXPECT_EQ(meter.KVymene(c.datum), c.due) << c.montaz.toString().toStdString() << " "
                                                 << c.datum.toString().toStdString();
    }
}

// The installation day counts as valid and the removal day does not. A missing installation date
// passes here, whereas KVymene answers false for it.
TEST(MeridlaKVymene, ValidOnADay)
{
    // A fixed day keeps the result independent of the clock.
    const QDate today(2026, 6, 15);
    struct Case {
        QVariant montaz;
        QVariant demontaz;
        bool valid;
    };
    const Case cases[] = {{today, QVariant(), true},          {today.addDays(1), QVariant(), false},
                          {QVariant(), QVariant(), true},     {QDate(2020, 1, 1), today, false},
                          {QDate(2020, 1, 1), today.addDays(1), true}};
    for (const Case& c : cases) {
        cMeridlaItem meter;
        meter.setMontaz(c.montaz);
        meter.setDemontaz(c.demontaz);
        EXPECT_EQ(meter.Platne(today), c.valid) << c.montaz.toString().toStdString();
    }
}

TEST_F(MeridlaTest, TheCardsProposalIsStoredOnlyWithTheMeter)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    // Initial state 0 means no initial reading is stored, which leaves room for the proposal.
    auto meter = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 3, 1), 0);
    AddReading(*meter, QDate(2025, 3, 1), 30);
    // Returns the latest reading, 30, and keeps 7 as a proposed initial reading in memory.
    EXPECT_FLOAT_EQ(meter->Hodnoty()->NavrhKonecnehoStavu(7, QDate(2024, 3, 1)), 30);
    EXPECT_FLOAT_EQ(meter->Hodnoty()->PocatecniStav(), 7);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("PrvniHodnota")), 0) << "only proposed";
    meter->setPocatecniStav(7);
    // UlozMeridlo stores the proposal together with the meter and then drops it, so the second
    // call below has nothing left to insert.
    ASSERT_TRUE(meridla.UlozMeridlo(meter->Key()));
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("PrvniHodnota")), 1);
    EXPECT_FALSE(meter->Hodnoty()->MaNavrh());
    ASSERT_TRUE(meridla.UlozMeridlo(meter->Key()));
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("PrvniHodnota")), 1) << "stored once";
}

TEST_F(MeridlaTest, RemovingAMeterTakesItsReadingsAlong)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    auto meter = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 3, 1), 5);
    auto other = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 3, 1), 6);
    AddReading(*meter, QDate(2025, 3, 1), 30);
    // Of three readings, 5 and 30 go with the meter, and only the other meter's 6 is left.
    ASSERT_TRUE(meridla.OdstranMeridlo(meter->Key()));
    EXPECT_EQ(Count(QStringLiteral("Meridla")), 1);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 1) << "the other meter's initial reading stays";
    EXPECT_EQ(meridla.Count(), 1);
    (void)other;
}

TEST_F(MeridlaTest, RecomputingStatesStoresAllOrNothing)
{
    cMeridla meridla;
    meridla.setConnection(connection);
    auto bez = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 3, 1), 0);
    auto s = NewMeter(meridla, ids.byt1, kvrMeridlaUrceni_StudenaVoda, QDate(2024, 3, 1), 4);
    AddReading(*s, QDate(2025, 3, 1), 30);
    // Counts the progress callback, which runs once for each of the two meters.
    int kroky = 0;
    ASSERT_TRUE(meridla.PrepocitejStavy([&] { ++kroky; }));
    EXPECT_EQ(kroky, 2);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty"), QStringLiteral("PrvniHodnota")), 2)
        << "the meter without an initial reading got one of 0";
    // The final state comes from the latest reading, 30, and is written to the meter's row.
    EXPECT_FLOAT_EQ(Scalar(QStringLiteral("SELECT KonecnyStav FROM Meridla WHERE ID=%1;").arg(s->ID())).toFloat(), 30);
    EXPECT_FLOAT_EQ(bez->KonecnyStav(), 0);

    // A meter whose row is gone fails the run: nothing of it stays stored.
    ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE * FROM Meridla WHERE ID=%1;").arg(s->ID()), nullptr, -1));
    // Emptying the readings makes the last count conclusive: a single reading left behind by the
    // failed run would show.
    ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE * FROM MeridlaHodnoty;"), nullptr, -1));
    // The callback is optional. The collection still holds the meter whose row was deleted by SQL,
    // and that one makes the run fail.
    EXPECT_FALSE(meridla.PrepocitejStavy());
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty")), 0);
}
