/*
 * Checks the SQL texts that months, readings and tenant rows build for themselves and the bulk
 * writes that send them to a database. The fixture stores one settlement item, whose month and
 * reading collections most of the write tests fill and pass to QuickInsert. The tests pin down
 * three things that callers depend on: number and text formatting under Czech settings, what a
 * failed or enclosed transaction leaves behind, and whether a collection reloads after writing.
 * The last differs by collection: months reload only after inserting new rows, tenant rows not at
 * all, and one with the Always setting every time.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "platform/core/vb/VbConvert.h"

#include <QLocale>

using namespace settlementtest;

namespace {

using MonthPtr = std::shared_ptr<cVyuctovaniPolozkyObdobiItem>;
using ReadingPtr = std::shared_ptr<cVyuctovaniMeridlaItem>;

// Sets the period alone, so whatever else a test sees in the month is a default, such as
// VynechatVypocet being true.
MonthPtr NewMonth(const QString& obdobi)
{
    auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    month->setObdobi(obdobi);
    return month;
}

ReadingPtr NewReading(const QString& cislo)
{
    auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
    reading->setVyrobni_cislo(cislo);
    return reading;
}

// Czech number settings for the length of a test.
class CzechLocale {
public:
    // Czech settings write a decimal comma, which would break an SQL number: 12,5 would read as
    // two values. The default locale is global to the process, so the destructor must put the
    // earlier one back for the tests that follow.
    CzechLocale() : m_Previous(QLocale()) { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }
    ~CzechLocale() { QLocale::setDefault(m_Previous); }

private:
    QLocale m_Previous;
};

// Gives each test a stored settlement item, because months and readings are written under their
// parent's ID.
class BulkInsertTest : public SettlementTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the connection and the settlement's ID used below are
        // taken from it.
        SettlementTest::SetUp();
        polozky.setConnection(connection);
        polozky.setVyuctovani(vyuctovani);
        item = std::make_shared<cVyuctovaniPolozkyItem>();
        item->setPasport(1);
        item->setVyuctovani(vyuctovani);
        // An ASSERT, not an EXPECT: without a stored item the tests would write rows under no
        // valid parent.
        ASSERT_TRUE(polozky.SaveData(QString(), item));
        item->Obdobi().setConnection(connection);
        item->Meridla().setConnection(connection);
    }

    cVyuctovaniPolozky polozky;
    std::shared_ptr<cVyuctovaniPolozkyItem> item;
};

} // namespace

TEST_F(BulkInsertTest, MonthTextsWriteAQuotedApostropheAndADecimalPointUnderCzechSettings)
{
    const CzechLocale czech;
    const MonthPtr month = NewMonth(QStringLiteral("202602"));
    month->setPolozka(345);
    month->setNajemce(89);
    // Four decimals are the full precision of Currency, so a text that rounded to two would show
    // up here.
    month->setNaklady(vb::Currency::fromDouble(1234.5678));
    // The text must be the short 64.3. Widened to a double, this float is about 64.300003.
    month->setMereno(64.3f);
    month->setNaJednotku(vb::Currency::fromDouble(-10.5));
    month->setPoznamka(QStringLiteral("O'Neill"));
    month->setPocet_osob(2.5f);
    const QString guid = month->RowGUID();
    // The fields left unset show their defaults in the text: Predepsano 0, VynechatVypocet TRUE
    // and Merna_jednotka NULL.
    EXPECT_EQ(month->CreateInsertSQL(),
              QStringLiteral("INSERT INTO VyuctovaniPolozkyObdobi (RowGUID, Polozka, Obdobi, Najemce, Naklady, Mereno, "
                             "NaJednotku, Poznamka, Predepsano, VynechatVypocet, Merna_jednotka, Pocet_osob, "
                             "Mnozstvi_vody, ProvedenOdecet) VALUES ('%1', 345, '202602', 89, 1234.5678, 64.3, -10.5, "
                             "'O''Neill', 0, TRUE, NULL, 2.5, 0, FALSE);").arg(guid));
    // Building the INSERT text already marks the month as stored, though nothing was executed. The
    // same call therefore gives an UPDATE the second time, and a bulk write that fails has to turn
    // the flag back.
    EXPECT_FALSE(month->NewRecord());
    // The UPDATE leaves out RowGUID, Polozka, Obdobi and Najemce, so changes to these on a stored
    // month do not reach the table this way. The ID is 0 because this month was never written.
    EXPECT_EQ(month->CreateInsertSQL(),
              QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET VyuctovaniPolozkyObdobi.Naklady = 1234.5678, "
                             "VyuctovaniPolozkyObdobi.Mereno = 64.3, VyuctovaniPolozkyObdobi.NaJednotku = -10.5, "
                             "VyuctovaniPolozkyObdobi.Poznamka = 'O''Neill', VyuctovaniPolozkyObdobi.Predepsano = 0, "
                             "VyuctovaniPolozkyObdobi.VynechatVypocet = TRUE, "
                             "VyuctovaniPolozkyObdobi.Merna_jednotka = NULL, VyuctovaniPolozkyObdobi.Pocet_osob = 2.5, "
                             "VyuctovaniPolozkyObdobi.Mnozstvi_vody = 0, VyuctovaniPolozkyObdobi.ProvedenOdecet = FALSE "
                             "WHERE (((VyuctovaniPolozkyObdobi.ID)=0));"));
}

TEST_F(BulkInsertTest, ReadingTextsQuoteTheirTextsAndWriteStatesWithAPoint)
{
    const CzechLocale czech;
    const ReadingPtr reading = NewReading(QStringLiteral("A'1"));
    reading->setPolozka(12);
    reading->setPocatecni_stav(12.5f);
    reading->setKonecny_stav(20.1f);
    reading->setSpotreba(7.6f);
    // The apostrophe in A'1 is doubled, and the unset Popis and Obdobi become NULL, not empty
    // texts.
    EXPECT_EQ(reading->CreateInsertSQL(),
              QStringLiteral("INSERT INTO VyuctovaniMeridla (RowGUID, Polozka, Osoba, Vyrobni_cislo, Popis, Pocatecni_stav, "
                             "Konecny_stav, Spotreba, Obdobi) VALUES ('%1', 12, 0, 'A''1', NULL, 12.5, 20.1, 7.6, NULL);")
                  .arg(reading->RowGUID()));
    reading->setOsoba(4);
    // UpdateOsoby touches the one column, so the person can be linked to a reading without
    // rewriting its states.
    EXPECT_EQ(reading->UpdateOsoby(),
              QStringLiteral("UPDATE VyuctovaniMeridla SET VyuctovaniMeridla.Osoba = 4 WHERE (((VyuctovaniMeridla.ID)=0));"));
}

TEST_F(BulkInsertTest, TheExampleRowOfATenantGivesItsInsertText)
{
    const CzechLocale czech;
    cVyuctovaniOsobyItem row;
    row.setVyuctovani(12);
    row.setPolozka(345);
    row.setPasport(67);
    row.setPoradi(3);
    row.setNajemce(89);
    row.setObdobiOd(QStringLiteral("202601"));
    row.setObdobiDo(QStringLiteral("202606"));
    row.setNaklady(vb::Currency::fromDouble(234.5));
    row.setMereno(2.5f);
    row.setMerna_jednotka(QStringLiteral("os."));
    row.setNaJednotku(vb::Currency::fromDouble(93.8));
    row.setPredepsano(vb::Currency::fromDouble(150));
    row.setPodlahova_plocha(64.3f);
    EXPECT_EQ(row.CreateInsertSQL(),
              QStringLiteral("INSERT INTO VyuctovaniOsoby (RowGUID, Vyuctovani, Polozka, Pasport, Poradi, Najemce, ObdobiOd, "
                             "ObdobiDo, Naklady, Mereno, NaJednotku, Predepsano, Merna_jednotka, Mnozstvi_vody, "
                             "Podlahova_plocha, Zapocitatelna_plocha, Prumerny_pocet_osob, Zakladni_slozka, "
                             "Spotrebni_slozka, Naklady_teplo, Naklady_voda, ProvedenOdecet) VALUES ('%1', 12, 345, 67, "
                             "3, 89, '202601', '202606', 234.5, 2.5, 93.8, 150, 'os.', 0, 64.3, 0, 0, 0, 0, 0, 0, "
                             "FALSE);").arg(row.RowGUID()));
    // Unlike a month, a tenant row stays new after giving its INSERT text.
    EXPECT_TRUE(row.NewRecord());
}

TEST_F(BulkInsertTest, NewMonthsAreInsertedAndReloadedWithTheirIDs)
{
    int reloaded = 0;
    // DataLoad fires when the collection is read, so the counter shows whether QuickInsert
    // reloaded.
    item->Obdobi().DataLoad.Connect([&] { ++reloaded; });
    // Added in reverse order on purpose: 202601 standing first afterwards shows that the rows were
    // read back by period, not kept as added.
    for (const QString& obdobi : {QStringLiteral("202602"), QStringLiteral("202601")}) {
        const MonthPtr month = NewMonth(obdobi);
        item->Obdobi().Add(month, month->Key());
    }
    item->Obdobi().QuickInsert();
    EXPECT_EQ(reloaded, 1);
    ASSERT_EQ(item->Obdobi().Count(), 2);
    EXPECT_EQ(item->Obdobi().Item(1)->Obdobi(), QStringLiteral("202601"));
    EXPECT_NE(item->Obdobi().Item(1)->ID(), 0);
    // No month was given a Polozka here, so finding both under the item's ID shows that the
    // collection supplied it.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("Polozka=%1").arg(item->ID())), 2);

    // Stored months only: UPDATEs and no reload.
    const auto first = item->Obdobi().Item(1);
    first->setNaklady(vb::Currency::fromDouble(10));
    item->Obdobi().QuickInsert();
    EXPECT_EQ(reloaded, 1);
    // The same object is still held, so without a new month pointers to the items outlast a bulk
    // write.
    EXPECT_EQ(item->Obdobi().Item(1), first);
    EXPECT_EQ(vb::CDbl(Scalar(QStringLiteral("SELECT Naklady FROM VyuctovaniPolozkyObdobi WHERE ID=%1;").arg(first->ID()))),
              10.0);
}

TEST_F(BulkInsertTest, AFailedBulkWriteOfReadingsLeavesThemNewSoThatARepeatStoresThem)
{
    const ReadingPtr good = NewReading(QStringLiteral("M1"));
    const ReadingPtr bad = NewReading(QStringLiteral("M2"));
    item->Meridla().Add(good, good->Key());
    item->Meridla().Add(bad, bad->Key());
    bad->setObdobi(QStringLiteral("2026011"));   // longer than its column

    EXPECT_ANY_THROW(item->Meridla().QuickInsert());
    // M1 is valid and was added first, yet it is gone too: the bulk write stores the whole set or
    // nothing.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 0);
    // Both must count as new again. A reading still marked as stored would be sent as an UPDATE on
    // ID 0 and match no row when the write is repeated.
    EXPECT_TRUE(good->NewRecord());
    EXPECT_TRUE(bad->NewRecord());

    bad->setObdobi(QStringLiteral("202601"));
    item->Meridla().QuickInsert();
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla"), QStringLiteral("Polozka=%1").arg(item->ID())), 2);
    // The repeat works on the same collection, with only the faulty text corrected, and leaves
    // each reading there once.
    ASSERT_EQ(item->Meridla().Count(), 2);
    EXPECT_EQ(item->Meridla().Item(1)->Vyrobni_cislo(), QStringLiteral("M1"));
    EXPECT_NE(item->Meridla().Item(2)->ID(), 0);
}

TEST_F(BulkInsertTest, AFailedBulkWriteOfMonthsLeavesThemNewSoThatARepeatStoresThem)
{
    const MonthPtr good = NewMonth(QStringLiteral("202601"));
    const MonthPtr bad = NewMonth(QStringLiteral("202602"));
    // The unit label is too long for its column, so this month fails in the database while the one
    // before it is fine.
    bad->setMerna_jednotka(QStringLiteral("příliš dlouhá"));
    item->Obdobi().Add(good, good->Key());
    item->Obdobi().Add(bad, bad->Key());
    EXPECT_ANY_THROW(item->Obdobi().QuickInsert());
    // The flag was cleared when the INSERT text was built, so this checks that the failure path
    // sets it back.
    EXPECT_TRUE(good->NewRecord());
    bad->setMerna_jednotka(QStringLiteral("m3"));
    item->Obdobi().QuickInsert();
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 2);
}

TEST_F(BulkInsertTest, ABulkWriteJoinsTheTransactionItsCallerHolds)
{
    const ReadingPtr reading = NewReading(QStringLiteral("M1"));
    item->Meridla().Add(reading, reading->Key());
    ASSERT_TRUE(connection->BeginTrans());
    // Inside a transaction already open, QuickInsert must leave the commit to whoever began it.
    // Had it committed by itself, the rollback below would come too late and the count would be 1.
    item->Meridla().QuickInsert();
    ASSERT_TRUE(connection->RollbackTrans());
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 0);
}

TEST_F(BulkInsertTest, TenantRowsAreInsertedWithoutAReload)
{
    cVyuctovaniOsoby osoby;
    osoby.setConnection(connection);
    osoby.setVyuctovani(vyuctovani);
    for (int pasport : {1, 2}) {
        auto row = std::make_shared<cVyuctovaniOsobyItem>();
        row->setPasport(pasport);
        row->setPolozka(item->ID());
        row->setObdobiOd(QStringLiteral("202601"));
        row->setObdobiDo(QStringLiteral("202612"));
        osoby.Add(row, row->Key());
    }
    osoby.QuickInsert();
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby"), QStringLiteral("Vyuctovani=%1").arg(vyuctovani)), 2);
    // The rows are in the table, but the objects held keep ID 0 and stay new. Code that needs the
    // stored rows has to load them, as the second collection does next.
    EXPECT_EQ(osoby.Item(1)->ID(), 0);
    EXPECT_TRUE(osoby.Item(1)->NewRecord());

    cVyuctovaniOsoby again;
    again.setConnection(connection);
    ASSERT_TRUE(again.LoadData(vyuctovani));
    EXPECT_EQ(again.Count(), 2);
    EXPECT_EQ(again.Item(1)->ObdobiDo(), QStringLiteral("202612"));

    // DeleteAll empties both the collection and the table, which the two counts check separately.
    EXPECT_TRUE(again.DeleteAll());
    EXPECT_EQ(again.Count(), 0);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 0);
}

TEST_F(BulkInsertTest, ItemLetsReachTheMonthsAndReadingsOnlyWhileTheCollectionHasNoItem)
{
    cVyuctovaniPolozkyObdobi months;
    const MonthPtr a = NewMonth(QStringLiteral("202601"));
    const MonthPtr b = NewMonth(QStringLiteral("202602"));
    months.Add(a, a->Key());
    months.Add(b, b->Key());
    // The collection has no parent yet, so 25 is passed on to the months held. The later 30
    // changes the collection alone, and both months stay at 25.
    months.setPolozka(25);
    EXPECT_EQ(a->Polozka(), 25);
    months.setPolozka(30);
    EXPECT_EQ(b->Polozka(), 25);
    EXPECT_EQ(months.Polozka(), 30);
    const MonthPtr c = NewMonth(QStringLiteral("202603"));
    // A month added with its own parent, 7, keeps it although the collection stands at 30.
    c->setPolozka(7);
    months.Add(c, c->Key());
    EXPECT_EQ(c->Polozka(), 7);

    cVyuctovaniMeridla readings;
    const ReadingPtr r = NewReading(QStringLiteral("M"));
    readings.Add(r, r->Key());
    // Readings follow the same rule: 12 reaches the reading, 13 does not.
    readings.setPolozka(12);
    readings.setPolozka(13);
    EXPECT_EQ(r->Polozka(), 12);
    EXPECT_EQ(readings.Polozka(), 13);
}

TEST_F(BulkInsertTest, AMonthKnowsTheFirstAndLastDayOfItsPeriod)
{
    const MonthPtr month = NewMonth(QStringLiteral("202402"));
    EXPECT_EQ(month->ObdobiDateLO(), QDate(2024, 2, 1));
    // 2024 is a leap year, so the last day has to come from the calendar and not from a fixed
    // length of February.
    EXPECT_EQ(month->ObdobiDateHI(), QDate(2024, 2, 29));
    month->setObdobi(QStringLiteral("202512"));
    EXPECT_EQ(month->ObdobiDateHI(), QDate(2025, 12, 31));
    // A text without a month is kept as given, while the first day still reads 1 December 2025, as
    // it did for 202512.
    month->setObdobi(QStringLiteral("2025"));
    EXPECT_EQ(month->Obdobi(), QStringLiteral("2025"));
    EXPECT_EQ(month->ObdobiDateLO(), QDate(2025, 12, 1));
    // Neither value was set by the test: a new month starts out left out of the calculation, with
    // the note that the service is not prescribed.
    EXPECT_TRUE(month->VynechatVypocet());
    EXPECT_EQ(month->Poznamka(), QStringLiteral("služba není předepsána"));
}

namespace {

// The readings of an item with the reload of the closing rows: the item's rows after every bulk write.
class cAlwaysReloaded : public cSettlementCollection<cVyuctovaniMeridlaItem> {
public:
    // Uses the same Always setting as cVyuctovaniZaverkaPolozky, so the reload can be tested
    // without building a closing.
    cAlwaysReloaded() : cSettlementCollection({.Reload = enmQuickReload::Always}) { }
    using cSettlementCollectionBase::QuickInsert;
};

} // namespace

TEST_F(BulkInsertTest, ACollectionThatAlwaysReloadsReadsItsParentsRowsAfterEveryBulkWrite)
{
    cAlwaysReloaded readings;
    readings.setConnection(connection);
    // The reload reads by parent, so the parent's ID has to be set before the bulk write.
    readings.setParentID(item->ID());
    int loads = 0;
    readings.DataLoad.Connect([&] { ++loads; });
    const ReadingPtr reading = NewReading(QStringLiteral("M1"));
    readings.Add(reading, reading->Key());
    readings.QuickInsert();
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(readings.Count(), 1);
    // The reload replaces the objects, so the pointer added above is no longer the one in the
    // collection.
    EXPECT_NE(readings.Item(1), reading);
    // Nothing is new this time, yet the collection loads again. The count of 1 shows that the
    // stored reading was not inserted twice.
    readings.QuickInsert();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 1);
}

TEST_F(BulkInsertTest, MonthsAndReadingsSurviveABulkWriteAndAReloadUnchanged)
{
    const MonthPtr month = NewMonth(QStringLiteral("202603"));
    month->setNajemce(89);
    month->setNaklady(vb::Currency::fromDouble(100.1234));
    month->setPredepsano(vb::Currency::fromDouble(150));
    month->setMereno(2.5f);
    month->setNaJednotku(vb::Currency::fromDouble(93.8));
    month->setPoznamka(QString());
    // Set against the default of true, so that a value lost on the way would be noticed.
    month->setVynechatVypocet(false);
    month->setMerna_jednotka(QStringLiteral("os."));
    month->setPocet_osob(3.0f);
    month->setMnozstvi_vody(1.25f);
    month->setProvedenOdecet(true);
    item->Obdobi().Add(month, month->Key());
    const ReadingPtr reading = NewReading(QStringLiteral("V-1"));
    reading->setPopis(QStringLiteral("Vodoměr"));
    reading->setPocatecni_stav(12.5f);
    reading->setKonecny_stav(64.3f);
    reading->setSpotreba(51.8f);
    reading->setObdobi(QStringLiteral("202603"));
    reading->setOsoba(4);
    item->Meridla().Add(reading, reading->Key());
    item->Obdobi().QuickInsert();
    item->Meridla().QuickInsert();

    // Fresh collections are used so that the values compared come from the database and not from
    // the objects written.
    cVyuctovaniPolozkyObdobi months;
    months.setConnection(connection);
    ASSERT_TRUE(months.LoadData(item->ID()));
    ASSERT_EQ(months.Count(), 1);
    const auto m = months.Item(1);
    // RowGUID is made with the object and travels in the INSERT, so it proves that this is the
    // same month.
    EXPECT_EQ(m->RowGUID(), month->RowGUID());
    EXPECT_EQ(m->Polozka(), item->ID());
    EXPECT_EQ(m->Obdobi(), QStringLiteral("202603"));
    EXPECT_EQ(m->Najemce(), 89);
    EXPECT_EQ(m->Naklady(), month->Naklady());
    EXPECT_EQ(m->Predepsano(), month->Predepsano());
    EXPECT_EQ(m->Mereno(), 2.5f);
    EXPECT_EQ(m->NaJednotku(), month->NaJednotku());
    EXPECT_EQ(m->Poznamka(), QString());
    EXPECT_FALSE(m->VynechatVypocet());
    EXPECT_EQ(m->Merna_jednotka(), QStringLiteral("os."));
    EXPECT_EQ(m->Pocet_osob(), 3.0f);
    EXPECT_EQ(m->Mnozstvi_vody(), 1.25f);
    EXPECT_TRUE(m->ProvedenOdecet());
    // A null and an empty QString compare equal, so the check on Poznamka above cannot tell them
    // apart. Only this query shows that NULL was stored.
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("Poznamka Is Null")), 1);

    cVyuctovaniMeridla readings;
    readings.setConnection(connection);
    ASSERT_TRUE(readings.LoadData(item->ID()));
    ASSERT_EQ(readings.Count(), 1);
    const auto r = readings.Item(1);
    EXPECT_EQ(r->Vyrobni_cislo(), QStringLiteral("V-1"));
    EXPECT_EQ(r->Popis(), QStringLiteral("Vodoměr"));
    EXPECT_EQ(r->Pocatecni_stav(), 12.5f);
    // 64.3 has no exact binary form, so equality holds only if the written text leads back to the
    // very same float.
    EXPECT_EQ(r->Konecny_stav(), 64.3f);
    EXPECT_EQ(r->Spotreba(), 51.8f);
    EXPECT_EQ(r->Obdobi(), QStringLiteral("202603"));
    EXPECT_EQ(r->Osoba(), 4);
}
