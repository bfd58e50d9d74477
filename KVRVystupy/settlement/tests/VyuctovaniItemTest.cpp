/*
 * Checks how a settlement header and the collection of headers are loaded, saved and deleted
 * through a real connection. A header gets its connection first, then reads the current row of a
 * recordset or writes itself through one; the tests look at the result both in the object and by
 * separate queries on the tables. Events are counted alongside, as they tell a listener whether a
 * load or save took place. Much of it concerns identity: a new header goes by its GUID, a loaded
 * one by its ID, and the dependent records must follow the right settlement.
 */
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbVariant.h"

#include <QRegularExpression>

using namespace settlementtest;

namespace {

// Adds to the base fixture a writable recordset and two ways to get a header, one loaded from its
// row and one filled by hand. The connection and the settlement `vyuctovani` are there before a
// test body starts.
class VyuctovaniItemTest : public SettlementTest {
protected:
    // By default the recordset holds the whole table, so a save has to find the header's own row
    // in it. The ASSERT leaves only this helper: if opening fails, the test body goes on with a
    // closed recordset and is reported as failed.
    void Open(const QString& sql = QStringLiteral("SELECT * FROM Vyuctovani ORDER BY ID;"))
    {
        rs.setMainConnection(connection);
        rs.OpenRecordset(sql, adoOpenDynamic, adoLockOptimistic);
        ASSERT_EQ(rs.State(), adoStateOpen);
    }
    // The header of the settlement row `id`, loaded.
    std::shared_ptr<cVyuctovaniItem> Loaded(int id)
    {
        // A recordset of its own, read-only and closed before returning, so `rs` stays free for
        // saving. The load is checked with EXPECT because ASSERT cannot be used in a function that
        // returns a value; the header comes back non-null even after a failed load.
        cADODBRecordset one;
        one.setMainConnection(connection);
        one.OpenRecordset(QStringLiteral("SELECT * FROM Vyuctovani WHERE ID=%1;").arg(id), adoOpenStatic, adoLockReadOnly);
        auto header = std::make_shared<cVyuctovaniItem>();
        header->setConnection(connection);
        EXPECT_TRUE(header->LoadData(one));
        one.CloseMe();
        return header;
    }
    void FillNew(cVyuctovaniItem& header)
    {
        header.setPasport(7);
        header.setDruhSluzby(1);
        header.setMetoda(8);
        // The apostrophes would end a quoted SQL text early, so the label comes back whole only if
        // saving handles them.
        header.setOznaceni(QStringLiteral("Vodné 'A'"));
        header.setNaklady(Kc("1234.5"));
        header.setMereno(QVariant(64.3f));
        header.setObdobiOd(QStringLiteral("202601"));
        header.setObdobiDo(QStringLiteral("202612"));
        header.setDatumZpracovani(QDateTime(QDate(2027, 1, 15), QTime(0, 0)));
        // Left empty on purpose: it is stored as Null and must read back as an empty text.
        header.setZpracoval(QString());
        header.setMerne_naklady_voda(Kc("30.25"));
        header.setPomerove_namery(20.5f);
    }

    // Each test gets a fresh fixture, so this starts unopened and is opened by Open when a test
    // needs it.
    cADODBRecordset rs;
};

} // namespace

TEST_F(VyuctovaniItemTest, ANewHeader)
{
    cVyuctovaniItem header;
    EXPECT_EQ(header.ID(), 0);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(header.RowGUID()).hasMatch());
    // Until there is an ID, the key is "G" and the 32 hexadecimal digits of the GUID, which makes
    // unsaved headers distinct.
    EXPECT_EQ(header.Key(), QStringLiteral("G") + header.RowGUID());
    EXPECT_TRUE(header.NewRecord());
    EXPECT_EQ(header.Typ_plochy(), 2);
    EXPECT_FALSE(header.LockMe());
    EXPECT_TRUE(vb::isEmpty(header.Mereno()));
    EXPECT_TRUE(vb::isEmpty(header.DatumZpracovani()));
    EXPECT_FALSE(header.AllowChangeEvent());
    // Asking must not create the service, and neither must closing; the same question after
    // CloseMe proves the latter. Closing also lets go of the collections, whose getters then
    // return null.
    EXPECT_FALSE(header.HasService());
    header.CloseMe();
    EXPECT_FALSE(header.HasService());
    EXPECT_EQ(header.Polozky(), nullptr);
    EXPECT_EQ(header.Osoby(), nullptr);
}

TEST_F(VyuctovaniItemTest, CaptionsOfMethodsAndMeterKinds)
{
    // The methods are single bits. 32 has no caption and gives an empty text, whereas 0 has one of
    // its own; for the kind of meter it is 0 that gives the empty text.
    const std::vector<std::pair<int, QString>> metody{
        {0, QStringLiteral("neurčeno")}, {1, QStringLiteral("podle počtu osob")},
        {2, QStringLiteral("podle měřidel s poměrem")}, {4, QStringLiteral("podle měřidel přímo")},
        {8, QStringLiteral("podle plochy")}, {16, QStringLiteral("teplá voda dle Vyhl. 372/2001 Sb.")},
        {32, QString()}, {64, QStringLiteral("fixní měsíční částka")}, {128, QStringLiteral("rovnoměrné rozdělení")},
    };
    cVyuctovaniItem header;
    for (const auto& [metoda, caption] : metody) {
        header.setMetoda(metoda);
        EXPECT_EQ(header.MetodaCaption(), caption) << metoda;
    }
    header.setTypMeridla(2);
    EXPECT_EQ(header.TypMeridlaCaption(), QStringLiteral("teplá voda"));
    header.setTypMeridla(0);
    EXPECT_EQ(header.TypMeridlaCaption(), QString());
}

TEST_F(VyuctovaniItemTest, LetsAnnounceThemselvesOnlyWhenAllowed)
{
    cVyuctovaniItem header;
    auto item = std::make_shared<cVyuctovaniPolozkyItem>();
    // Added before the unit of measure is set, because the header passes that value on to the
    // items it holds at that time.
    header.Polozky()->Add(item, item->Key());
    QStringList changed;
    header.PropertyChanged.Connect([&](const QString& name) { changed << name; });
    header.setNaklady(Kc("5"));
    EXPECT_TRUE(changed.isEmpty());
    header.setAllowChangeEvent(true);
    // The same 5 again, and below it the area type 2 that a new header already has: a setter
    // announces the assignment, not a difference. The closing is set too but is missing from the
    // expected names.
    header.setNaklady(Kc("5"));
    header.setTyp_plochy(2);
    header.setLockMe(true);
    header.setZaverka(4);
    header.setMerna_jednotka(QStringLiteral("m3"));
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Naklady"), QStringLiteral("Typ_plochy"), QStringLiteral("LockMe"),
                                    QStringLiteral("Merna_jednotka")}));
    EXPECT_EQ(item->Merna_jednotka(), QStringLiteral("m3"));
}

TEST_F(VyuctovaniItemTest, ANewHeaderIsStoredAndReloadedUnchanged)
{
    cVyuctovaniItem header;
    FillNew(header);
    header.setConnection(connection);
    // Taken before saving, to show that the key stays as it was once the header has an ID. Only
    // the copy loaded from the row goes by "ID" and the number.
    const QString guidKey = header.Key();
    Open();
    int saved = 0;
    header.DataSaved.Connect([&] { ++saved; });
    ASSERT_TRUE(header.SaveData(rs));
    rs.CloseMe();
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(header.NewRecord());
    // Stands for the new row as long as IDs ascend, since nothing else is inserted in this test.
    const int id = Scalar(QStringLiteral("SELECT Max(ID) FROM Vyuctovani;")).toInt();
    EXPECT_EQ(header.ID(), id);
    // The collections were made while the ID was still 0, so saving has to hand them the new one;
    // otherwise their records would belong to no settlement.
    EXPECT_EQ(header.Polozky()->Vyuctovani(), id);
    EXPECT_EQ(header.Pomery()->Vyuctovani(), id);
    EXPECT_EQ(header.Osoby()->Vyuctovani(), id);
    EXPECT_EQ(header.Key(), guidKey);
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT Zpracoval FROM Vyuctovani WHERE ID=%1;").arg(id)).isNull());

    const auto loaded = Loaded(id);
    EXPECT_EQ(loaded->Key(), QStringLiteral("ID%1").arg(id));
    EXPECT_EQ(loaded->RowGUID(), header.RowGUID());
    EXPECT_EQ(loaded->Pasport(), 7);
    EXPECT_EQ(loaded->Metoda(), 8);
    EXPECT_EQ(loaded->Oznaceni(), QStringLiteral("Vodné 'A'"));
    EXPECT_EQ(loaded->Naklady(), Kc("1234.5"));
    // Compared as Singles: 64.3f widened to Double is about 64.30000305 and would not equal a
    // Double 64.3.
    EXPECT_EQ(vb::CSng(loaded->Mereno()), 64.3f);
    EXPECT_EQ(loaded->Zpracoval(), QString());
    EXPECT_EQ(loaded->DatumZpracovani().toDateTime().date(), QDate(2027, 1, 15));
    EXPECT_EQ(loaded->Merne_naklady_voda(), Kc("30.25"));
    EXPECT_EQ(loaded->Pomerove_namery(), 20.5f);
    EXPECT_EQ(loaded->Typ_plochy(), 2);
    EXPECT_EQ(loaded->Polozky()->Vyuctovani(), id);
}

// Loading raises the events although the test never allows them, and leaves them disallowed. The
// count of 34 and the first and last names fix the set and its ends, so a property added to the
// load changes this test.
TEST_F(VyuctovaniItemTest, LoadingAnnouncesEveryPropertyButTheKeysAndTheClosing)
{
    const auto header = std::make_shared<cVyuctovaniItem>();
    QStringList changed;
    header->PropertyChanged.Connect([&](const QString& name) { changed << name; });
    Open(QStringLiteral("SELECT * FROM Vyuctovani WHERE ID=%1;").arg(vyuctovani));
    ASSERT_TRUE(header->LoadData(rs));
    EXPECT_EQ(changed.size(), 34);
    EXPECT_EQ(changed.first(), QStringLiteral("Pasport"));
    EXPECT_TRUE(changed.contains(QStringLiteral("LockMe")));
    EXPECT_FALSE(changed.contains(QStringLiteral("Zaverka")));
    EXPECT_EQ(changed.last(), QStringLiteral("Merne_naklady_voda"));
    EXPECT_FALSE(header->AllowChangeEvent());
    // The query returned one row, so this moves past the end, where LoadData returns false.
    rs.MoveNext();
    EXPECT_FALSE(header->LoadData(rs));
}

// Null is accepted in the five columns of the first update, and the area type then becomes 2, not
// 0. Null in Spotrebni_slozka makes the whole load fail: it returns false, the header still counts
// as new and the log names the routine.
TEST_F(VyuctovaniItemTest, NullsReadAsDefaultsOrFailTheLoad)
{
    Execute(QStringLiteral("UPDATE Vyuctovani SET Typ_plochy=NULL, TypMeridla=NULL, Naklady=NULL, LOCK=NULL, "
                           "Oznaceni=NULL WHERE ID=%1;").arg(vyuctovani));
    auto header = Loaded(vyuctovani);
    EXPECT_EQ(header->Typ_plochy(), 2);
    EXPECT_EQ(header->TypMeridla(), 0);
    EXPECT_EQ(header->Naklady(), Kc("0"));
    EXPECT_FALSE(header->LockMe());
    Execute(QStringLiteral("UPDATE Vyuctovani SET Spotrebni_slozka=NULL WHERE ID=%1;").arg(vyuctovani));
    // Opened by hand, because Loaded expects the load to succeed.
    cADODBRecordset one;
    one.setMainConnection(connection);
    one.OpenRecordset(QStringLiteral("SELECT * FROM Vyuctovani WHERE ID=%1;").arg(vyuctovani), adoOpenStatic, adoLockReadOnly);
    cVyuctovaniItem failing;
    EXPECT_FALSE(failing.LoadData(one));
    EXPECT_TRUE(failing.NewRecord());
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cVyuctovaniItem.LoadData")));
}

TEST_F(VyuctovaniItemTest, AStoredHeaderKeepsItsIdentityAndDeletesItsTenantRowsUnlessTold)
{
    Fill(vyuctovani);
    auto header = Loaded(vyuctovani);
    // A stored row keeps its building and method: 99 and 64 are not written and both columns stay
    // at 1, while the cost of 10 is saved.
    header->setPasport(99);
    header->setMetoda(64);
    header->setNaklady(Kc("10"));
    Open();
    // The third argument keeps the tenant rows. The same save without it, just below, deletes
    // them, so a caller who wants them must say so each time.
    ASSERT_TRUE(header->SaveData(rs, false, true));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
    ASSERT_TRUE(header->SaveData(rs));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 0);
    rs.CloseMe();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Pasport FROM Vyuctovani WHERE ID=%1;").arg(vyuctovani)).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Metoda FROM Vyuctovani WHERE ID=%1;").arg(vyuctovani)).toInt(), 1);
    EXPECT_EQ(Loaded(vyuctovani)->Naklady(), Kc("10"));
}

TEST_F(VyuctovaniItemTest, AHeaderWhoseRowIsGoneSavesNothingAndDeletesNothing)
{
    Fill(vyuctovani);
    auto header = Loaded(vyuctovani);
    // Pointed at a row that is not there; its records keep the settlement's own ID.
    header->NewID(vyuctovani + 100);
    int saved = 0;
    header->DataSaved.Connect([&] { ++saved; });
    Open();
    // The row has to be found before any tenant row is deleted. Here it is not found, so the save
    // returns false, raises no DataSaved and leaves the tenant row in place.
    EXPECT_FALSE(header->SaveData(rs));
    rs.CloseMe();
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
}

TEST_F(VyuctovaniItemTest, TheCollectionLoadsByRecordClosingOrBuildingAndPeriod)
{
    const int second = InsertVyuctovani();
    Execute(QStringLiteral("INSERT INTO Vyuctovani (RowGUID, Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo) "
                           "VALUES ('0123456789ABCDEF0123456789ABCDEF', 2, 1, 8, '202501', '202512');"));
    Execute(QStringLiteral("INSERT INTO VyuctovaniZaverka (ID) VALUES (5);"));
    Execute(QStringLiteral("INSERT INTO VyuctovaniZaverkaVyuctovani (Vyuctovani, Zaverka) VALUES (%1, 5);").arg(second));
    struct Case {
        int zaverka;
        int pasport;
        QString od;
        int recordID;
        int count;
    };
    // A record ID outweighs the closing: the last case finds the settlement although it is not in
    // closing 5. The apostrophe in the period must reach the query as text; it matches nothing,
    // and the load still succeeds with 0 headers and one event.
    const std::vector<Case> cases{
        {0, 0, QString(), 0, 3},
        {0, 1, QStringLiteral("202601"), 0, 2},
        {0, 1, QStringLiteral("2026'01"), 0, 0},
        {5, 1, QStringLiteral("202601"), 0, 1},
        {5, 0, QString(), vyuctovani, 1},
    };
    for (const Case& c : cases) {
        cVyuctovani all;
        all.setConnection(connection);
        int loads = 0;
        all.DataLoad.Connect([&] { ++loads; });
        EXPECT_TRUE(all.LoadData(c.zaverka, c.pasport, c.od, QStringLiteral("202612"), c.recordID));
        EXPECT_EQ(all.Count(), c.count) << c.zaverka << " " << c.pasport;
        EXPECT_EQ(loads, 1);
    }
    cVyuctovani filled;
    filled.setConnection(connection);
    int loads = 0;
    filled.DataLoad.Connect([&] { ++loads; });
    ASSERT_TRUE(filled.LoadData());
    // The row for 2025 was inserted last but comes first, so the order follows the period and not
    // the ID.
    EXPECT_EQ(filled.Item(1)->ObdobiOd(), QStringLiteral("202501"));
    EXPECT_FALSE(filled.LoadData());
    // A settlement already held is reported and not added twice.
    EXPECT_TRUE(filled.LoadData(0, 0, QString(), QString(), vyuctovani));
    EXPECT_EQ(filled.Count(), 3);
    EXPECT_EQ(Shown().size(), 1);
    EXPECT_FALSE(filled.LoadData(0, 0, QString(), QString(), 0, true, true));
    // Four loads, four events: DataLoad is raised also when LoadData returns false, so it does not
    // tell a listener that headers were added.
    EXPECT_EQ(loads, 4);
}

TEST_F(VyuctovaniItemTest, TheCollectionSavesNewOneOrAllHeaders)
{
    cVyuctovani all;
    all.setConnection(connection);
    int changed = 0;
    all.ItemChanged.Connect([&](const auto&) { ++changed; });
    // An empty collection has nothing to save, and that counts as success.
    EXPECT_TRUE(all.SaveData());
    auto header = std::make_shared<cVyuctovaniItem>();
    FillNew(*header);
    header->setConnection(connection);
    // A header given as the second argument need not be in the collection: it is saved, gets its
    // ID and is added.
    EXPECT_TRUE(all.SaveData(QString(), header));
    EXPECT_EQ(all.Count(), 1);
    EXPECT_NE(header->ID(), 0);
    ASSERT_TRUE(all.LoadData(0, 0, QString(), QString(), vyuctovani));
    Fill(vyuctovani);
    all.Item(QStringLiteral("ID%1").arg(vyuctovani))->setLockMe(true);
    // An empty key and no header mean all headers. The third argument again keeps the tenant rows;
    // the save by key further down omits it and removes them.
    EXPECT_TRUE(all.SaveData(QString(), nullptr, true));
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 1);
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani"), QStringLiteral("LOCK<>0")), 1);
    EXPECT_TRUE(all.SaveData(QStringLiteral("ID%1").arg(vyuctovani)));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 0);
}

TEST_F(VyuctovaniItemTest, DeletingASettlementTakesItsRecordsInOneTransaction)
{
    Fill(vyuctovani);
    const int other = InsertVyuctovani();
    Fill(other);
    cVyuctovani all;
    all.setConnection(connection);
    ASSERT_TRUE(all.LoadData());
    int deleted = 0;
    all.ItemDeleted.Connect([&](const auto&) { ++deleted; });
    // An unknown key returns false and raises no event, so the single deletion counted below
    // belongs to the settlement that was found.
    EXPECT_FALSE(all.DeleteRecord(QStringLiteral("ID999")));
    EXPECT_TRUE(all.DeleteRecord(QStringLiteral("ID%1").arg(vyuctovani)));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(all.Count(), 1);
    // What remains are the 6 records of the second settlement. Both were filled alike, so a record
    // left behind by the deleted one would raise the sum.
    EXPECT_EQ(Rows(), 1 + 1 + 1 + 2 + 1);
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani")), 1);
}
