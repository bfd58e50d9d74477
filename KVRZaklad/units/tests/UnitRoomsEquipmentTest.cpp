// The technical records of a flat: one fixture flat made, saved, reloaded and changed through
// its collections as the flat card and its windows do; the room totals; the equipment rent.
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/units/tests/UnitRecordEvents.h"

#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

vb::Currency Kc(double amount)
{
    return vb::Currency::fromDouble(amount);
}

// Shared helpers of the tests that store records. Open gives a loaded collection with its events
// on. NewRoom and NewPiece fill an item but leave it outside the collection, so a test still has
// to pass it to SaveData, UlozMistnost or Add.
class FlatRecordsTest : public UnitRecordTest {
protected:
    // Made as the flat's passport record makes them: events off around the first load.
    template <class C>
    std::unique_ptr<C> Open(int pasport)
    {
        auto collection = std::make_unique<C>();
        collection->setConnection(connection);
        // The rooms name their unit setter differently. The test is made at compile time, so the
        // branch not taken is not instantiated and need not exist in C.
        if constexpr (std::is_same_v<C, cMistnosti>)
            collection->setPasportID(pasport);
        else
            collection->setPasport(pasport);
        collection->setEnableEvents(false);
        // EXPECT, as the ASSERT macros return without a value and cannot stand in a function that
        // returns a pointer. After a failed load the collection is still handed to the test.
        EXPECT_TRUE(collection->LoadData(0));
        collection->setEnableEvents(true);
        return collection;
    }

    // Derives the other areas from plocha, so a test can foresee them: 20.5 gives a floor area of
    // 19.5, 10.25 counted for hot water and 20.5 for heating. The default vliv is a Null, a room
    // without a position factor.
    std::shared_ptr<cMistnostiItem> NewRoom(cMistnosti& mistnosti, const QString& popis, float plocha, int pouziti,
                                            const QVariant& vliv = QVariant())
    {
        // CreateItem numbers the room after the highest number the collection holds now. Store or
        // add one room before making the next, or both get the same number.
        auto room = mistnosti.CreateItem();
        room->setPopis(popis);
        room->setCelkova_plocha(plocha);
        room->setPodlahova_plocha(plocha - 1.0f);
        room->setZapocitatelna_tuv(plocha / 2);
        room->setZapocitatelna_teplo(plocha);
        room->setPouziti(pouziti);
        room->setVlivPolohy(vliv);
        return room;
    }

    // A piece with round numbers: 12 000 at 10 % a year is 1 200 a year, so 100 a month for ten
    // years from March 2020. With pocet 2 the rent of the record is 200.
    std::shared_ptr<cVybaveniBytuItem> NewPiece(cVybaveniBytu& vybaveni, const QString& popis, int typ,
                                                const QDate& platiOd, float pocet = 1)
    {
        auto piece = vybaveni.CreateItem();
        piece->setPopis(popis);
        piece->setTypVybaveni(typ);
        piece->setPorizeni(QDate(2020, 3, 1));
        piece->setPorCena(Kc(12000));
        piece->setOpotrebeni(10.0f);
        piece->setPocet(pocet);
        // Has to follow the setters above, because the four empty arguments make the calculation
        // read the price, wear, type and purchase date from the piece itself. The rent is taken as
        // of the first day of validity.
        piece->setNajemneKS(piece->VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, platiOd));
        // The cast drops a fraction of pocet, so this helper is for whole counts. Fractional
        // counts are tested through GetValid in FractionalPiecesLoseNoHaler.
        piece->setNajemne(piece->NajemneKS() * qint64(pocet));
        piece->setPlatiOd(platiOd);
        // A Null end leaves the record open, so it stays valid in the months after platiOd.
        piece->setPlatiDo(QVariant());
        return piece;
    }

    // Takes the values in the order of iteration, so comparing the list checks the order of the
    // items as well as their content.
    template <class C>
    static QStringList Names(const C& collection, const QString& column)
    {
        QStringList names;
        for (const auto& item : collection)
            names << item->Value(column).toString();
        return names;
    }
};

} // namespace

// Saves through one set of collections, reads back through a second and changes the rooms through
// that one. The parts depend on each other: the expected rents, numbers and dates come from the
// items saved first, and the count of shown messages runs on to the end, where it must still be
// one.
TEST_F(FlatRecordsTest, FixtureFlatIsSavedReloadedAndChanged)
{
    // The key of the inserted row is kept, since the first room refers to it and must return the
    // same value after the reload.
    const int roh = InsertRow(*connection, QStringLiteral("VlivPolohyMistnosti"),
                              {{QStringLiteral("Poloha"), 2}, {QStringLiteral("Podlazi"), 3},
                               {QStringLiteral("OchlSteny"), 2}, {QStringLiteral("Koeficient"), 0.9}});
    const int skupina = InsertRow(*connection, QStringLiteral("MajetkoveSkupiny"),
                                  {{QStringLiteral("Kod"), QStringLiteral("A")}, {QStringLiteral("Popis"), QStringLiteral("byty")}});

    // Rooms: numbered one after another, each announced at the end.
    auto mistnosti = Open<cMistnosti>(ids.byt1);
    // Keep the returned list in a variable. The handlers hold a bare pointer to it, so a discarded
    // result would leave them writing to freed memory. Connecting after Open also means that the
    // first load leaves no trace here.
    const auto roomEvents = RecordEvents(*mistnosti, QStringLiteral("Popis"));
    // Each round makes its room after the previous one was saved, which is what gives the numbers
    // 1, 2 and 3 checked after the reload.
    for (const auto& [popis, plocha, pouziti, vliv] :
         {std::tuple{QStringLiteral("pokoj"), 20.5f, 1, QVariant(roh)}, std::tuple{QStringLiteral("kuchyň"), 9.25f, 2, QVariant()},
          std::tuple{QStringLiteral("koupelna"), 4.0f, 2, QVariant()}})
        ASSERT_TRUE(mistnosti->SaveData(QString(), NewRoom(*mistnosti, popis, plocha, pouziti, vliv)));
    // The dash stands for an empty BeforeItem, meaning that the room went to the end.
    EXPECT_EQ(*roomEvents, (QStringList{"NewRecord:pokoj:-", "NewRecord:kuchyň:-", "NewRecord:koupelna:-"}));

    // Equipment: placed by its first day, after the items of the same day.
    auto vybaveni = Open<cVybaveniBytu>(ids.byt1);
    const auto pieceEvents = RecordEvents(*vybaveni, QStringLiteral("Popis"));
    ASSERT_TRUE(vybaveni->SaveData(QString(), NewPiece(*vybaveni, QStringLiteral("sporák"), 1, QDate(2024, 1, 1))));
    // Starts a year before the cooker saved above, so it is announced with that piece as the one
    // it goes before. The boiler below shares the cooker's first day and goes to the end.
    ASSERT_TRUE(vybaveni->SaveData(QString(), NewPiece(*vybaveni, QStringLiteral("linka"), 2, QDate(2023, 1, 1), 2)));
    ASSERT_TRUE(vybaveni->SaveData(QString(), NewPiece(*vybaveni, QStringLiteral("boiler"), 4, QDate(2024, 1, 1))));
    EXPECT_EQ(*pieceEvents, (QStringList{"NewRecord:sporák:-", "NewRecord:linka:sporák", "NewRecord:boiler:-"}));

    // Category: the new one ends the older open one once the clerk says Yes.
    auto kategorie = Open<cKategorie>(ids.byt1);
    const auto categoryEvents = RecordEvents(*kategorie, QStringLiteral("Kategorie"));
    auto treti = kategorie->CreateItem();
    treti->setKategorie(kvrKategorieBytu_III);
    treti->setPlatiOd(QDate(2020, 1, 1));
    treti->setPlatiDo(QVariant());
    ASSERT_TRUE(kategorie->SaveData(QString(), treti));
    auto prvni = kategorie->CreateItem();
    prvni->setKategorie(kvrKategorieBytu_I);
    prvni->setPlatiOd(QDate(2024, 7, 1));
    prvni->setPlatiDo(QVariant());
    ASSERT_TRUE(kategorie->SaveData(QString(), prvni));
    // The answer has to be set up first, because CommitOlder asks its question during the call.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kategorie->CommitOlder(prvni);
    // ASSERT, since the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Nájemce"));
    // Saving the second category changed nothing in the first. The change of category 3 comes
    // last, from CommitOlder after the Yes.
    EXPECT_EQ(*categoryEvents, (QStringList{"NewRecord:3:-", "NewRecord:1:-", "ItemChanged:3"}));

    auto skupiny = Open<cMajetkovaSkupina>(ids.byt1);
    auto prirazeni = skupiny->CreateItem();
    prirazeni->setSkupina(skupina);
    prirazeni->setKod(QStringLiteral("A00101"));
    prirazeni->setPlatiOd(QDate(2022, 1, 1));
    prirazeni->setPlatiDo(QVariant());
    ASSERT_TRUE(skupiny->SaveData(QString(), prirazeni));
    // Still the one question about the category, so saving the group neither asked nor reported
    // anything.
    EXPECT_TRUE(kvrtest::prompt().shown().size() == 1u);

    // Read back by fresh collections, as the next opening of the flat card does.
    auto rooms = Open<cMistnosti>(ids.byt1);
    ASSERT_EQ(Names(*rooms, QStringLiteral("Popis")), (QStringList{"pokoj", "kuchyň", "koupelna"}));
    const auto pokoj = rooms->Item(1);
    EXPECT_EQ(pokoj->Poradi(), 1);
    EXPECT_EQ(pokoj->Pasport(), ids.byt1);
    // Exact comparison is fine for these floats: 20.5, 9.25 and 4.0 have exact binary values, and
    // so has their sum 33.75 below.
    EXPECT_EQ(pokoj->Celkova_plocha(), 20.5f);
    EXPECT_EQ(pokoj->Podlahova_plocha(), 19.5f);
    EXPECT_EQ(pokoj->VlivPolohy().toInt(), roh);
    // A missing factor must come back as Null and not as 0, which would read as a key.
    EXPECT_TRUE(vb::isNull(rooms->Item(2)->VlivPolohy()));
    EXPECT_EQ(rooms->Item(3)->Poradi(), 3);
    // The totals are filled by this call and not by loading, so it must come before the getters
    // below.
    rooms->VypoctiPlochyBytu();
    EXPECT_EQ(rooms->Celkova_plocha(), 33.75f);
    EXPECT_EQ(rooms->ObytneMistnosti(), 1);
    EXPECT_EQ(rooms->PocetMistnosti(kvrMistnostiPouziti_Prislusenstvi), 2);

    auto pieces = Open<cVybaveniBytu>(ids.byt1);
    // Still ordered by first day, but the two pieces of 1 January 2024 now stand the other way
    // round than when they were added. Do not rely on the order within a day across a reload.
    ASSERT_EQ(Names(*pieces, QStringLiteral("Popis")), (QStringList{"linka", "boiler", "sporák"}));
    const auto linka = pieces->Item(1);
    EXPECT_EQ(linka->NajemneKS(), Kc(100));   // 12 000 at 10 % a year: 100 a month
    EXPECT_EQ(linka->Najemne(), Kc(200));
    EXPECT_EQ(linka->Pocet(), 2.0f);
    EXPECT_EQ(linka->Opotrebeni(), 10.0f);
    EXPECT_EQ(vb::CDate(linka->Porizeni()).date(), QDate(2020, 3, 1));
    EXPECT_TRUE(vb::isNull(linka->PlatiDo()));
    EXPECT_FALSE(linka->VlastniHodnota());
    // In December 2023 just the 2 pieces from January 2023 are valid, 2 × 100. From January 2024
    // the other two records add 100 each, which makes 400. With false the entered rents are summed
    // without recomputing.
    EXPECT_EQ(pieces->GetValid(QStringLiteral("202312"), false), Kc(200));
    EXPECT_EQ(pieces->GetValid(QStringLiteral("202401"), false), Kc(400));

    auto categories = Open<cKategorie>(ids.byt1);
    ASSERT_EQ(categories->Count(), 2);
    // CommitOlder ended the older category on the day before the new one starts on 1 July 2024, so
    // the two neither overlap nor leave a gap.
    EXPECT_EQ(vb::CDate(categories->Item(1)->PlatiDo()).date(), QDate(2024, 6, 30));
    EXPECT_EQ(categories->ActiveItem()->KategorieCaption(), QStringLiteral("I. kategorie"));
    EXPECT_EQ(Open<cMajetkovaSkupina>(ids.byt1)->ActiveKodItem(), QStringLiteral("A00101"));

    // Changed and deleted through the reloaded collections; each told after the fact.
    const auto changes = RecordEvents(*rooms, QStringLiteral("Popis"));
    rooms->Item(2)->setCelkova_plocha(10.0f);
    ASSERT_TRUE(rooms->SaveData(rooms->Item(2)->Key()));
    ASSERT_TRUE(rooms->DeleteRecord(rooms->Item(3)->Key()));
    // For a deletion the removal from the collection is told first and the deletion after it.
    // Handlers that depend on this order would notice a swap.
    EXPECT_EQ(*changes, (QStringList{"ItemChanged:kuchyň", "ItemRemoved:koupelna", "ItemDeleted:koupelna"}));
    // Asks the database directly, because the collection alone could not show that the row is gone
    // and the new area stored.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Count(*) FROM Mistnosti WHERE Pasport=%1").arg(ids.byt1)).toInt(), 2);
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Celkova_plocha FROM Mistnosti WHERE Popis='kuchyň'")).toFloat(), 10.0f);
    // A room added later is numbered after the highest number held, gaps kept.
    EXPECT_EQ(rooms->CreateItem()->Poradi(), 3);
    EXPECT_TRUE(kvrtest::prompt().shown().size() == 1u);   // no error shown on the way
}

// Works in memory with no connection set, so it covers the arithmetic of the totals alone: an
// empty collection, one room for each of the uses 0, 1 and 2, and then a use that is not known.
TEST_F(FlatRecordsTest, RoomTotalsCountEveryRoomByUse)
{
    cMistnosti mistnosti;
    mistnosti.setPasportID(ids.byt1);
    mistnosti.VypoctiPlochyBytu();
    EXPECT_EQ(mistnosti.Celkova_plocha(), 0.0f);
    EXPECT_EQ(mistnosti.ObytneMistnosti(), 0);

    for (const auto& [plocha, pouziti] : {std::pair{20.0f, 1}, std::pair{5.0f, 2}, std::pair{0.1f, 0}}) {
        auto room = NewRoom(mistnosti, QStringLiteral("m"), plocha, pouziti);
        mistnosti.Add(room, room->Key());
    }
    EXPECT_EQ(mistnosti.Celkova_plocha(), 0.0f);   // stale until computed
    mistnosti.VypoctiPlochyBytu();
    // Written as the same additions in the order the rooms were added. 0.1f has no exact binary
    // value, so a single literal for the sum could differ in the last bit.
    EXPECT_EQ(mistnosti.Celkova_plocha(), 20.0f + 5.0f + 0.1f);
    EXPECT_EQ(mistnosti.Zapocitatelna_tuv(), 10.0f + 2.5f + 0.05f);
    EXPECT_EQ(mistnosti.ObytneMistnosti(), 1);
    // Indexed by use: one room each for 0, 1 and 2, none for 3. Uses outside this range give 0
    // below instead of failing.
    const int expected[] = {1, 1, 1, 0};
    for (int use = 0; use < 4; ++use)
        EXPECT_EQ(mistnosti.PocetMistnosti(use), expected[use]) << use;
    EXPECT_EQ(mistnosti.PocetMistnosti(4), 0);
    EXPECT_EQ(mistnosti.PocetMistnosti(-1), 0);

    // A room of an unknown use stops the count after adding its areas, and is reported.
    auto divna = NewRoom(mistnosti, QStringLiteral("divná"), 1.0f, 7);
    mistnosti.Add(divna, divna->Key());
    auto posledni = NewRoom(mistnosti, QStringLiteral("poslední"), 100.0f, 1);
    mistnosti.Add(posledni, posledni->Key());
    mistnosti.VypoctiPlochyBytu();
    // The odd room's 1.0 is in the sum, but the 100.0 of the room after it is not. That last room
    // has use 1, so the count of habitable rooms would be 2 had the loop gone on.
    EXPECT_EQ(mistnosti.Celkova_plocha(), 20.0f + 5.0f + 0.1f + 1.0f);
    EXPECT_EQ(mistnosti.ObytneMistnosti(), 1);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("(KVRZaklad.cMistnosti.VypoctiPlochyBytu, chyba ")));
}

TEST_F(FlatRecordsTest, RoomsTakeTheirUnitFromTheCollection)
{
    // The row leaves its areas out, so they are Null in the table, and its number 5 lets the test
    // tell numbering after the highest from numbering by count.
    const int ulozena = InsertRow(*connection, QStringLiteral("Mistnosti"),
                                  {{QStringLiteral("Pasport"), ids.byt2}, {QStringLiteral("Poradi"), 5},
                                   {QStringLiteral("Popis"), QStringLiteral("cizí")}});
    Q_UNUSED(ulozena);
    cMistnosti mistnosti;
    EXPECT_EQ(mistnosti.CreateItem()->Poradi(), 1);
    auto a = mistnosti.CreateItem();
    mistnosti.Add(a, a->Key());
    auto b = mistnosti.CreateItem();
    mistnosti.Add(b, b->Key());
    // The first unit set is passed on to the rooms that have none yet. The second finds them with
    // 57 and leaves them, though the collection itself moves on to 58.
    mistnosti.setPasportID(57);
    mistnosti.setPasportID(58);
    EXPECT_EQ(a->Pasport(), 57);
    EXPECT_EQ(b->Pasport(), 57);
    EXPECT_EQ(mistnosti.PasportID(), 58);
    // Made outside the collection with a unit of its own, which Add must not overwrite with 58.
    auto cizi = std::make_shared<cMistnostiItem>();
    cizi->setPasport(12);
    mistnosti.Add(cizi, cizi->Key());
    EXPECT_EQ(cizi->Pasport(), 12);

    // Loaded rows carry the collection's unit; a later argument changes nothing.
    cMistnosti druhe;
    druhe.setConnection(connection);
    druhe.setPasportID(ids.byt2);
    ASSERT_TRUE(druhe.LoadData(77));
    ASSERT_EQ(druhe.Count(), 1);
    EXPECT_EQ(druhe.Item(1)->Pasport(), ids.byt2);
    EXPECT_EQ(druhe.Item(1)->Poradi(), 5);
    // 5 is the highest number held, so the next is 6, although the collection has one room.
    EXPECT_EQ(druhe.CreateItem()->Poradi(), 6);
    // A Null area loads as 0 and an empty description is stored as Null.
    druhe.Item(1)->setPopis(QString());
    ASSERT_TRUE(druhe.SaveData(druhe.Item(1)->Key()));
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT Popis FROM Mistnosti WHERE Pasport=%1").arg(ids.byt2))));
    EXPECT_EQ(druhe.Item(1)->Celkova_plocha(), 0.0f);
}

// What follows from a change of the rooms is written in its transaction: a failure there stores
// neither the new room, the edit nor the deletion, and the collection keeps what it held.
TEST_F(FlatRecordsTest, ARoomChangeIsStoredWithWhatFollowsFromItOrNotAtAll)
{
    auto mistnosti = Open<cMistnosti>(ids.byt2);
    // Counts the stored rows and not the items, so that a change left behind in the table shows
    // even when the collection looks right.
    const auto pocet = [&] {
        return Scalar(*connection, QStringLiteral("SELECT Count(*) FROM Mistnosti WHERE Pasport=%1").arg(ids.byt2)).toInt();
    };
    QList<double> plochy;
    bool uspech = true;
    // Stands for the work that follows from a change. It runs with the change already made in the
    // collection, notes the total area it sees, and its result decides whether the change is kept:
    // false undoes it.
    mistnosti->setPriZmene([&](cMistnosti& m) {
        m.VypoctiPlochyBytu();
        plochy << double(m.Celkova_plocha());
        return uspech;
    });
    auto pokoj = mistnosti->CreateItem();
    pokoj->setPopis(QStringLiteral("pokoj"));
    pokoj->setCelkova_plocha(20.0f);
    pokoj->setPouziti(1);
    // True stores a new room, false further down an edit of one already held.
    ASSERT_TRUE(mistnosti->UlozMistnost(pokoj, true));
    EXPECT_EQ(pocet(), 1);
    uspech = false;
    auto kuchyn = mistnosti->CreateItem();
    kuchyn->setPopis(QStringLiteral("kuchyň"));
    kuchyn->setCelkova_plocha(10.0f);
    EXPECT_FALSE(mistnosti->UlozMistnost(kuchyn, true));
    EXPECT_EQ(pocet(), 1);
    EXPECT_EQ(mistnosti->Count(), 1);
    // The edit is made on the item before saving, so the refusal is checked on the stored value,
    // which must still be 20.
    pokoj->setCelkova_plocha(25.0f);
    EXPECT_FALSE(mistnosti->UlozMistnost(pokoj, false));
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT Celkova_plocha FROM Mistnosti WHERE Pasport=%1").arg(ids.byt2)).toDouble(), 20.0);
    // The room is out of the collection while the callback runs, hence the 0.0 in the list below,
    // and is back once the deletion has been refused.
    EXPECT_FALSE(mistnosti->DeleteRecord(pokoj->Key()));
    EXPECT_EQ(pocet(), 1);
    EXPECT_EQ(mistnosti->Count(), 1);
    // Each change was told its rooms: the new one among them, the edited one, the one left.
    EXPECT_EQ(plochy, (QList<double>{20.0, 30.0, 25.0, 0.0}));
}

// While the piece is written off, the monthly rent is price × wear / 12: 2 400 at 12.5 % is 300 a
// year, so 25. The write-off lasts the whole years in 100 / wear, here 8, with its last day
// included. After it, or when price, wear or purchase date is missing, a fixed rent by type
// applies: 10 for types 0 to 2, 5 for 3, 4 and 7. Type 8 pays nothing at any time.
TEST(EquipmentRentTest, RentOfOnePieceFollowsTheWriteOff)
{
    // One row of the table. The two dates are variants so that a row can also give a missing date
    // or one written as text; datum is the day for which the rent is asked.
    struct Case {
        const char* what;
        double cena;
        float opotrebeni;
        int typ;
        QVariant porizeni;
        QVariant datum;
        double expected;
    };
    const QDate bought(2010, 5, 15);
    // The rows lie on the edges of the rule. 100 / 6.6 is 15.15, cut to 15 years; 100 / 150 is cut
    // to 0, so the purchase day is the last one at full rent. In the last row 6.6f is slightly
    // less than 6.6 and would give just under 0.275, so the wear has to be taken as the decimal
    // 6.6 to reach 0.28.
    const Case cases[] = {
        {"8 years, last day", 2400, 12.5f, 4, bought, QDate(2018, 5, 15), 25.00},
        {"8 years, written off", 2400, 12.5f, 4, bought, QDate(2018, 5, 16), 5},
        {"type 2 written off", 2400, 12.5f, 2, bought, QDate(2018, 5, 16), 10},
        {"type 8 while writing off", 2400, 12.5f, 8, bought, QDate(2011, 1, 1), 0},
        {"type 8 written off", 2400, 12.5f, 8, bought, QDate(2030, 1, 1), 0},
        {"20 years, rounded", 1000, 5.0f, 1, bought, QDate(2011, 1, 1), 4.17},
        {"no wear, type 1", 1000, 0.0f, 1, bought, QDate(2011, 1, 1), 10},
        {"no wear, type 7", 1000, 0.0f, 7, bought, QDate(2011, 1, 1), 5},
        {"no price, type 3", 0, 10.0f, 3, bought, QDate(2011, 1, 1), 5},
        {"no date, type 0", 1000, 10.0f, 0, QVariant(), QDate(2011, 1, 1), 10},
        {"6.6 % is 15 years", 1200, 6.6f, 1, QDate(2000, 2, 29), QDate(2015, 2, 28), 6.60},
        {"15 years from 29 Feb end on 28 Feb", 1200, 6.6f, 1, QDate(2000, 2, 29), QDate(2015, 3, 1), 10},
        {"over 100 % is 0 years", 1200, 150.0f, 3, bought, bought, 150.00},
        {"over 100 %, the next day", 1200, 150.0f, 3, bought, bought.addDays(1), 5},
        {"date as text", 2400, 12.5f, 4, bought, QStringLiteral("16.5.2018"), 5},
        {"negative wear ends before the purchase", 2400, -50.0f, 3, bought, bought, 5},
        {"too small a wear fails", 2400, 0.001f, 4, bought, QDate(2011, 1, 1), 0},
        // Halves of a haléř that doubles computed as 0.0049999…: rounded up.
        {"96.48 at 12.5 % is 1.005", 96.48, 12.5f, 4, bought, QDate(2011, 1, 1), 1.01},
        {"9.12 at 12.5 % is 0.095", 9.12, 12.5f, 4, bought, QDate(2011, 1, 1), 0.10},
        {"8.70 at 20 % is 0.145", 8.70, 20.0f, 4, bought, QDate(2011, 1, 1), 0.15},
        {"50 at 6.6 % (not exact as a Single) is 0.275", 50, 6.6f, 4, bought, QDate(2011, 1, 1), 0.28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cVybaveniBytuItem item;
        item.setPorCena(vb::Currency::fromDouble(c.cena));
        item.setOpotrebeni(c.opotrebeni);
        item.setTypVybaveni(c.typ);
        item.setPorizeni(c.porizeni);
        EXPECT_EQ(item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, c.datum),
                  vb::Currency::fromDouble(c.expected));
    }
    // Being the sole message, it also shows that the fixed rents for a missing price, wear or date
    // are ordinary results and not errors.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);   // the failed one is reported
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("(KVRZaklad.cVybaveniBytuItem.VypoctiNajemne, chyba ")));
}

// An argument left out takes the value from the item, while one that is given replaces it for this
// call. The second is the price, the third the type, the fourth the wear, the fifth the day and
// the sixth the own-value flag.
TEST(EquipmentRentTest, ArgumentsStandInForTheItem)
{
    cVybaveniBytuItem item;
    item.setPorCena(vb::Currency(2400));
    item.setOpotrebeni(12.5f);
    item.setTypVybaveni(4);
    // Relative to today, so that the piece is within its 8 years whenever the test runs.
    item.setPorizeni(QDate::currentDate().addYears(-1));
    EXPECT_EQ(item.VypoctiNajemne(), vb::Currency(25));   // today, from the item
    // An empty text and a Null as the day give the same rent as no day at all. For the price a
    // Null does count as given, as shown below.
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, QString()), vb::Currency(25));
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, QVariant()), vb::Currency(25));
    // Price and wear replaced together: 1 200 at 10 % is 120 a year, so 10 a month.
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, 1200, std::nullopt, 10), vb::Currency(10));
    EXPECT_EQ(item.VypoctiNajemne(QVariant(), std::nullopt, 8), vb::Currency());
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, QVariant()), vb::Currency(5));   // a Null price is 0
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true),
              vb::Currency());
    // The flag works in both directions: set on the item it makes the rent 0, and an explicit
    // false in the call brings back the 25.
    item.setVlastniHodnota(true);
    EXPECT_EQ(item.VypoctiNajemne(), vb::Currency());
    EXPECT_EQ(item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false),
              vb::Currency(25));
}

// With recomputing on, GetValid takes the rent as of the last day of the month, times the pieces,
// and uses it if it is lower than the entered one. For May 2018 that day is the 31st, after the
// write-off ended on the 15th, so 3 × 5 = 15. An entered 10 stays 10, and the rent of a piece of
// own value stays as entered.
TEST(EquipmentRentTest, RentOfAPeriodRecomputesForItsLastDay)
{
    // najemne is the entered rent of all 3 pieces together, and platiDo the last day of the
    // record, Null when open. A record that ends on the first of the month still counts for the
    // whole month.
    struct Case {
        const char* what;
        QString obdobi;
        bool prepocitat;
        bool vlastni;
        double najemne;
        QVariant platiDo;
        double expected;
    };
    // 3 pieces at 2 400 and 12.5 %: 25 a piece until 15 May 2018, then 5.
    const Case cases[] = {
        {"as entered", "201806", false, false, 75, QVariant(), 75},
        {"while writing off", "201804", true, false, 75, QVariant(), 75},
        {"written off during the month", "201805", true, false, 75, QVariant(), 15},
        {"written off", "201806", true, false, 75, QVariant(), 15},
        {"own value", "201806", true, true, 75, QVariant(), 75},
        {"would rise", "201806", true, false, 10, QVariant(), 10},
        {"before the start", "201412", true, false, 75, QVariant(), 0},
        {"ended the month before", "201806", false, false, 75, QDate(2018, 5, 31), 0},
        {"ends within the month", "201805", false, false, 75, QDate(2018, 5, 1), 75},
        {"period not a number", "20x806", true, false, 75, QVariant(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cVybaveniBytu vybaveni;
        auto item = vybaveni.CreateItem();
        item->setPocet(3);
        item->setPorCena(vb::Currency(2400));
        item->setOpotrebeni(12.5f);
        item->setTypVybaveni(4);
        item->setPorizeni(QDate(2010, 5, 15));
        item->setNajemneKS(vb::Currency(25));
        item->setNajemne(vb::Currency::fromDouble(c.najemne));
        item->setVlastniHodnota(c.vlastni);
        item->setPlatiOd(QDate(2015, 1, 1));
        item->setPlatiDo(c.platiDo);
        vybaveni.Add(item, item->Key());
        EXPECT_EQ(vybaveni.GetValid(c.obdobi, c.prepocitat), vb::Currency::fromDouble(c.expected));
    }
    // Nothing to sum gives 0, even with an empty period.
    cVybaveniBytu prazdne;
    EXPECT_EQ(prazdne.GetValid(QString(), true), vb::Currency());
}

// The rent of one piece is rounded first and then multiplied: 2 499.60 at 10 % is 20.83 a month,
// times 1.5 is 31.245, so 31.25. The product has to be computed in decimal, as a double falls just
// below the half and loses a haléř.
TEST(EquipmentRentTest, FractionalPiecesLoseNoHaler)
{
    // The rent of a piece at 10 % wear times the pieces, rounded half up to haléře.
    const struct {
        double cena;
        float pocet;
        double expected;
    } cases[] = {
        {2499.60, 1.5f, 31.25},   // 20.83 × 1.5 = 31.245; in doubles 31.24
        {2499.60, 2.5f, 52.08},   // 52.075
        {2499.60, 0.5f, 10.42},   // 10.415
        {2499.60, 3.0f, 62.49},
        {2499.60, 0.1f, 2.08},    // 2.083
        {3999.60, 2.5f, 83.33},   // 33.33 × 2.5 = 83.325; in doubles 83.32
        {1482.00, 1.5f, 18.53},   // 12.35 × 1.5 = 18.525; in doubles 18.52
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cena << " x " << c.pocet);
        cVybaveniBytu vybaveni;
        auto item = vybaveni.CreateItem();
        item->setPocet(c.pocet);
        item->setPorCena(vb::Currency::fromDouble(c.cena));
        item->setOpotrebeni(10.0f);
        item->setTypVybaveni(4);
        item->setPorizeni(QDate(2020, 1, 1));
        // Far above the recomputed rents, because GetValid uses the lower of the two and a small
        // value here would hide the result under test.
        item->setNajemne(vb::Currency(1000));
        item->setPlatiOd(QDate(2020, 1, 1));
        vybaveni.Add(item, item->Key());
        EXPECT_EQ(vybaveni.GetValid(QStringLiteral("202406"), true), vb::Currency::fromDouble(c.expected));
    }
}

// The count takes in the whole collection, the sum just the records valid today: 1 234.50 + 0.25 =
// 1 234.75 from 5 items. Both the first and the last day count as valid, and a record without a
// start adds nothing.
TEST(EquipmentRentTest, CaptionCountsEveryItemAndSumsTodaysRent)
{
    cVybaveniBytu vybaveni;
    EXPECT_EQ(vybaveni.CaptionForPasport(), QStringLiteral("není uvedeno"));
    const QDate today = QDate::currentDate();
    const struct {
        QVariant od;
        QVariant konec;
        double najemne;
    } items[] = {
        {today.addYears(-1), today.addDays(-1), 100},   // ended yesterday
        {today.addYears(-1), QVariant(), 1234.5},
        {today, today, 0.25},                            // today only
        {today.addDays(1), QVariant(), 7},               // starts tomorrow
        {QVariant(), QVariant(), 9},                     // no start
    };
    for (const auto& i : items) {
        auto item = vybaveni.CreateItem();
        item->setPlatiOd(i.od);
        item->setPlatiDo(i.konec);
        item->setNajemne(vb::Currency::fromDouble(i.najemne));
        vybaveni.Add(item, item->Key());
    }
    // The thousands are split by a no-break space, written as an escape to keep it visible. The
    // escape takes exactly four hex digits, so the 234 after it is plain text.
    EXPECT_EQ(vybaveni.CaptionForPasport(), QStringLiteral("5 ks -> 1\u00A0234,75 Kč/měs"));
}
