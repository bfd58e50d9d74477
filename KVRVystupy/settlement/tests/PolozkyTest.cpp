/*
 * Runs settlement items through a save and a load in the fixture's database and checks their keys,
 * IDs, Null handling, sums and the passing of prices to their months. A test either writes rows by
 * SQL and reads them with Loaded, or builds items with NewItem and puts them into a
 * cVyuctovaniPolozky. The collection gets its connection before a load or a save; the tests that
 * only sum or pass on prices set none. Positions in the collection count from 1.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbVariant.h"

using namespace settlementtest;

namespace {

using ItemPtr = std::shared_ptr<cVyuctovaniPolozkyItem>;

ItemPtr NewItem(int pasport, int poradi)
{
    auto item = std::make_shared<cVyuctovaniPolozkyItem>();
    item->setPasport(pasport);
    item->setPoradi(poradi);
    return item;
}

vb::Currency Money(double value)
{
    return vb::Currency::fromDouble(value);
}

class PolozkyTest : public SettlementTest {
protected:
    // Writes one item row straight by SQL, so a test can put a Null in a column of its choice. The
    // first arg call fills %1 and %2 together and each later one the lowest marker left, so the
    // order settlement, pasport, poradi, extra values must stay. The RowGUID is the letter A and
    // pasport padded to 31 digits, different for each pasport. extraColumns and extraValues each
    // begin with a comma and must match in number.
    int InsertRow(int pasport, int poradi, const QString& extraColumns = QString(), const QString& extraValues = QString())
    {
        Execute(QStringLiteral("INSERT INTO VyuctovaniPolozky (RowGUID, Vyuctovani, Pasport, Poradi%1) "
                               "VALUES ('%2', %3, %4, %5%6);")
                    .arg(extraColumns, QStringLiteral("A%1").arg(pasport, 31, 10, QLatin1Char('0')))
                    .arg(vyuctovani)
                    .arg(pasport)
                    .arg(poradi)
                    .arg(extraValues));
        // The highest ID is that of the row just written only while IDs grow with each insert.
        return Scalar(QStringLiteral("SELECT Max(ID) FROM VyuctovaniPolozky;")).toInt();
    }

    std::unique_ptr<cVyuctovaniPolozky> Loaded()
    {
        auto polozky = std::make_unique<cVyuctovaniPolozky>();
        polozky->setConnection(connection);
        // EXPECT and not ASSERT, because a failing gtest ASSERT returns without a value and does
        // not compile in a function that returns something.
        EXPECT_TRUE(polozky->LoadData(vyuctovani));
        return polozky;
    }
};

} // namespace

TEST_F(PolozkyTest, ALoadedItemIsKeptUnderItsIDAndANewOneKeepsItsGuidKey)
{
    Execute(QStringLiteral("INSERT INTO VyuctovaniPolozky (ID, RowGUID, Vyuctovani, Pasport, Poradi) "
                           "VALUES (125, 'ABC', %1, 7, 1);").arg(vyuctovani));
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    ASSERT_TRUE(polozky.LoadData(vyuctovani));
    ASSERT_EQ(polozky.Count(), 1);
    EXPECT_EQ(polozky.Item(1)->Key(), QStringLiteral("ID125"));
    EXPECT_TRUE(polozky.Item(QStringLiteral("ID125")));

    const ItemPtr item = NewItem(8, 2);
    item->setVyuctovani(vyuctovani);
    const QString key = item->Key();
    EXPECT_EQ(key, QStringLiteral("G") + item->RowGUID());
    ASSERT_TRUE(polozky.SaveData(QString(), item));
    EXPECT_NE(item->ID(), 0);
    // The save gives the item an ID, yet the key stays in its G form. The collection holds the
    // item under that key, so a switch to the ID form would make the lookup by the old key miss
    // it.
    EXPECT_EQ(item->Key(), key);
    EXPECT_EQ(polozky.Item(key), item);
}

TEST_F(PolozkyTest, AnItemSavedOutsideABatchTakesTheIDOfItsRowAndHandsItToItsMonthsAndReadings)
{
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    polozky.setVyuctovani(vyuctovani);
    const ItemPtr item = NewItem(5, 1);
    item->setVyuctovani(vyuctovani);
    auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    // The month and the reading are added while the item has no ID yet, so their Polozka can only
    // be filled in during the save, once the item's row exists.
    item->Obdobi().Add(month, month->Key());
    auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
    item->Meridla().Add(reading, reading->Key());

    ASSERT_TRUE(polozky.SaveData(QString(), item));
    const int id = Scalar(QStringLiteral("SELECT ID FROM VyuctovaniPolozky WHERE Pasport=5;")).toInt();
    EXPECT_EQ(item->ID(), id);
    EXPECT_EQ(item->Vyuctovani(), vyuctovani);
    EXPECT_EQ(month->Polozka(), id);
    EXPECT_EQ(reading->Polozka(), id);
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(PolozkyTest, ABatchSaveOfTwoNewItemsReadsBothIDsBack)
{
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    polozky.setVyuctovani(vyuctovani);
    const ItemPtr first = NewItem(11, 1);
    const ItemPtr second = NewItem(12, 2);
    polozky.Add(first, first->Key());
    polozky.Add(second, second->Key());
    int saved = 0;
    polozky.ItemSaved.Connect([&](const auto&) { ++saved; });

    ASSERT_TRUE(polozky.SaveData(QString(), nullptr, true));
    EXPECT_EQ(saved, 2);
    // The IDs are looked up by Pasport, so two IDs handed to the wrong items would fail here, not
    // only missing ones.
    EXPECT_EQ(first->ID(), Scalar(QStringLiteral("SELECT ID FROM VyuctovaniPolozky WHERE Pasport=11;")).toInt());
    EXPECT_EQ(second->ID(), Scalar(QStringLiteral("SELECT ID FROM VyuctovaniPolozky WHERE Pasport=12;")).toInt());
    EXPECT_NE(first->ID(), second->ID());
    EXPECT_FALSE(first->NewRecord());
}

TEST_F(PolozkyTest, AnItemSurvivesASaveAndAReloadUnchanged)
{
    cVyuctovaniPolozky polozky;
    polozky.setConnection(connection);
    polozky.setVyuctovani(vyuctovani);
    const ItemPtr item = NewItem(21, 4);
    item->setPredepsano(Money(1200.5));
    // 1234.5678 uses all four decimals that a Currency holds. In the note below, the apostrophe
    // would end an SQL text if it were written unescaped, and ž lies outside plain ASCII.
    item->setNaklady(Money(1234.5678));
    item->setZaplaceno(Money(-10.5));
    item->setMereno(QVariant(2.5f));
    item->setNaJednotku(Money(93.8));
    item->setPoznamka(QStringLiteral("O'Brien: služba"));
    item->setVynechatVypocet(true);
    item->setMerna_jednotka(QStringLiteral("m2"));
    item->setZmena_najemce(true);
    item->setMnozstvi_vody(12.25f);
    item->setPodlahova_plocha(64.3f);
    item->setZapocitatelna_plocha(60.1f);
    item->setPrumerny_pocet_osob(2.5f);
    item->setZakladni_slozka(Money(1.1));
    item->setSpotrebni_slozka(Money(2.2));
    item->setNaklady_teplo(Money(3.3));
    item->setNaklady_voda(Money(4.4));
    polozky.Add(item, item->Key());
    ASSERT_TRUE(polozky.SaveData());

    const auto again = Loaded();
    ASSERT_EQ(again->Count(), 1);
    const ItemPtr read = again->Item(1);
    EXPECT_EQ(read->RowGUID(), item->RowGUID());
    EXPECT_EQ(read->Pasport(), 21);
    EXPECT_EQ(read->Poradi(), 4);
    EXPECT_EQ(read->Predepsano(), item->Predepsano());
    EXPECT_EQ(read->Naklady(), item->Naklady());
    EXPECT_EQ(read->Zaplaceno(), item->Zaplaceno());
    EXPECT_EQ(vb::CSng(read->Mereno()), 2.5f);
    EXPECT_EQ(read->NaJednotku(), item->NaJednotku());
    EXPECT_EQ(read->Poznamka(), item->Poznamka());
    EXPECT_TRUE(read->VynechatVypocet());
    EXPECT_EQ(read->Merna_jednotka(), QStringLiteral("m2"));
    EXPECT_TRUE(read->Zmena_najemce());
    EXPECT_EQ(read->Mnozstvi_vody(), 12.25f);
    // An exact comparison works as long as the value passes through the table in full single
    // precision; 64.3f written with too few digits would come back as another float.
    EXPECT_EQ(read->Podlahova_plocha(), 64.3f);
    EXPECT_EQ(read->Zapocitatelna_plocha(), 60.1f);
    EXPECT_EQ(read->Prumerny_pocet_osob(), 2.5f);
    EXPECT_EQ(read->Zakladni_slozka(), item->Zakladni_slozka());
    EXPECT_EQ(read->Spotrebni_slozka(), item->Spotrebni_slozka());
    EXPECT_EQ(read->Naklady_teplo(), item->Naklady_teplo());
    EXPECT_EQ(read->Naklady_voda(), item->Naklady_voda());
    // Worked out from two stored amounts: 1200.5 - 1234.5678 = -34.0678.
    EXPECT_EQ(read->RozdilPredepsanoNaklady(), Money(1200.5) - Money(1234.5678));
}

TEST_F(PolozkyTest, NullsReadAsTheirDefaultsOrFailTheirRowWhileTheOthersLoad)
{
    // Null money and texts read as 0 and "", a Null Mereno stays Null; Null in a flag fails the row.
    const int defaults = InsertRow(1, 1, QStringLiteral(", Predepsano, Poznamka, Mereno, Merna_jednotka"),
                                   QStringLiteral(", NULL, NULL, NULL, NULL"));
    // Pasport 2 and 3 carry a Null in Mnozstvi_vody and in Naklady_voda. Both rows are dropped
    // while the load as a whole still returns true, and the list closes up: of 1, 2, 3, 4 it keeps
    // 1 and 4, so Item(2) is pasport 4.
    InsertRow(2, 2, QStringLiteral(", Mnozstvi_vody"), QStringLiteral(", NULL"));
    InsertRow(3, 3, QStringLiteral(", Naklady_voda"), QStringLiteral(", NULL"));
    InsertRow(4, 4);

    const auto polozky = Loaded();
    ASSERT_EQ(polozky->Count(), 2);
    const ItemPtr first = polozky->Item(1);
    EXPECT_EQ(first->ID(), defaults);
    EXPECT_EQ(first->Predepsano(), vb::Currency());
    EXPECT_EQ(first->Poznamka(), QString());
    EXPECT_TRUE(vb::isNull(first->Mereno()));
    EXPECT_EQ(polozky->Item(2)->Pasport(), 4);
    ASSERT_EQ(Shown().size(), 2);
    // 94 is the Visual Basic error for an invalid use of Null. Each dropped row shows one message
    // and logs one line.
    EXPECT_TRUE(Shown().at(0).endsWith(QStringLiteral("(KVRVystupy.cVyuctovaniPolozkyItem.LoadData, chyba 94)")));
    const QStringList logged = Logged();
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged.at(0).contains(QStringLiteral("\tKVRVystupy.cVyuctovaniPolozkyItem.LoadData: 94")));
}

TEST_F(PolozkyTest, SumsLeaveOutSkippedItemsOnlyFromTheMeasuredTotal)
{
    cVyuctovaniPolozky polozky;
    // The third row is marked with VynechatVypocet. SumMereno leaves it out, 2 + 3.5 = 5.5, while
    // SumHodnoty counts it, 2 + 3.5 + 10 = 15.5, and takes the advances of all three, 3 × 100.1234
    // = 300.3702.
    const std::vector<std::pair<float, bool>> rows{{2.0f, false}, {3.5f, false}, {10.0f, true}};
    int pasport = 0;
    for (const auto& [mereno, vynechat] : rows) {
        ++pasport;
        const ItemPtr item = NewItem(pasport, pasport);
        item->setMereno(QVariant(mereno));
        item->setVynechatVypocet(vynechat);
        item->setPredepsano(Money(100.1234));
        polozky.Add(item, item->Key());
    }
    // An item whose Mereno was never set adds 0 to both sums and does not make them fail.
    const ItemPtr unset = NewItem(pasport + 1, pasport + 1);
    polozky.Add(unset, unset->Key());

    EXPECT_EQ(polozky.SumMereno(), 5.5f);
    vb::Currency predepsano, naklady, zaplaceno;
    float mereno = 0.0f;
    polozky.SumHodnoty(predepsano, naklady, zaplaceno, mereno);
    EXPECT_EQ(mereno, 15.5f);
    EXPECT_EQ(predepsano, Money(300.3702));
    EXPECT_EQ(naklady, vb::Currency());

    unset->setMereno(QVariant());
    // The variables still hold the results of the first call, so 15.5 again shows that SumHodnoty
    // overwrites them and does not add to them. It passes over the empty Mereno, whereas SumMereno
    // throws on it.
    polozky.SumHodnoty(predepsano, naklady, zaplaceno, mereno);
    EXPECT_EQ(mereno, 15.5f);
    EXPECT_ANY_THROW(polozky.SumMereno());
}

TEST_F(PolozkyTest, PricesAndUnitsPassToTheMonthsHeld)
{
    cVyuctovaniPolozky polozky;
    const ItemPtr item = NewItem(1, 1);
    polozky.Add(item, item->Key());
    auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
    item->Obdobi().Add(month, month->Key());

    // One call on the collection goes down two levels, to the item and on to its month, in memory
    // and without a connection.
    polozky.setNaJednotku(Money(12.5));
    polozky.setMerna_jednotka(QStringLiteral("os."));
    EXPECT_EQ(item->NaJednotku(), Money(12.5));
    EXPECT_EQ(month->NaJednotku(), Money(12.5));
    EXPECT_EQ(month->Merna_jednotka(), QStringLiteral("os."));
}
