// The residents of a unit with their per-service counts: the record valid on a date, the
// per-service rows saved after their record, marked rows deleted, the co-residents.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>

using namespace personstest;

namespace {

// Sets up three kinds of services and a pair of opposite helpers: Save writes through the caller's
// collection, CountsOn reads through a new one, so what it reports is the stored state and not
// what is held in memory.
class PocetObyvatelTest : public PersonsTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the inserts below need its connection.
        PersonsTest::SetUp();
        voda = Sluzba(QStringLiteral("V"), QStringLiteral("Voda"));
        vytah = Sluzba(QStringLiteral("VY"), QStringLiteral("Výtah"));
        odpad = Sluzba(QStringLiteral("O"), QStringLiteral("Odpad"));
    }

    int Sluzba(const QString& kod, const QString& nazev)
    {
        // With its IDKey, so that the code book lists it.
        Execute(*connection, QStringLiteral("INSERT INTO DruhySluzeb (Kod, Nazev, IDKey) VALUES ('%1', '%2', '%3');")
                                 .arg(kod, nazev, NewGuidString()));
        // The ID of the row just inserted, as the counter grows; tests use it to name the kind in
        // a per-service row.
        return Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM DruhySluzeb;")).toInt();
    }

    // A record saved as the residents window saves it: the record, then its rows in a batch,
    // then the older records ended without a question.
    std::shared_ptr<cPocetObyvatelItem> Save(cPocetObyvatel& pocty, const QDate& od, float osob,
                                             const QList<QPair<int, float>>& sluzby)
    {
        auto zaznam = pocty.CreateItem();
        zaznam->setPocetObyvatel(osob);
        zaznam->setOsobyVytah(osob);
        zaznam->setPlatiOd(od);
        for (const auto& [druh, osoby] : sluzby) {
            // A row is made by the record's own collection, then added under its own key; until
            // the batch save below it exists only in memory.
            auto radek = zaznam->OsobySluzby()->CreateItem();
            radek->setDruhSluzby(druh);
            radek->setOsoby(osoby);
            zaznam->OsobySluzby()->Add(radek, radek->Key());
        }
        // The record goes first: its rows store its ID, which it has only once it is saved.
        EXPECT_TRUE(pocty.SaveData(QString(), zaznam));
        // With no key and no item, the call saves the rows held in the collection as one batch.
        EXPECT_TRUE(zaznam->OsobySluzby()->SaveData(QString(), nullptr, true));
        pocty.CommitOlder(zaznam, false);
        return zaznam;
    }

    // "Voda 2, Výtah 1": the per-service counts of the record valid on the date, as loaded.
    QString CountsOn(const QDate& date)
    {
        cPocetObyvatel pocty;
        pocty.setConnection(connection);
        pocty.LoadData(ids.byt1);
        const auto zaznam = pocty.GetValid(date);
        if (!zaznam)
            return QStringLiteral("-");
        // The rows are loaded on their own, by the ID of the record. True also says that they were
        // not held yet, since a collection that already has rows answers false.
        EXPECT_TRUE(zaznam->OsobySluzby()->LoadData(zaznam->ID()));
        // The first entry is the count of the record itself, the others are its services: "3, Voda
        // 2, Výtah 3".
        QStringList counts{QString::number(zaznam->PocetObyvatel())};
        for (const auto& item : *zaznam->OsobySluzby()) {
            const auto radek = cPocetObyvatelSluzby::Typed(item);
            counts << QStringLiteral("%1 %2").arg(radek->Nazev()).arg(radek->Osoby());
        }
        return counts.join(QStringLiteral(", "));
    }

    int voda = 0;
    int vytah = 0;
    int odpad = 0;
};

} // namespace

TEST_F(PocetObyvatelTest, CountsPerServiceAcrossAMidMonthChange)
{
    auto pocty = Loaded<cPocetObyvatel>(ids.byt1);
    Save(*pocty, QDate(2026, 1, 1), 3, {{voda, 2}, {vytah, 3}});
    Save(*pocty, QDate(2026, 3, 15), 4, {{voda, 4}, {odpad, 1}});
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    // Both ends of a validity are inclusive: 14 March is the last day of the first record, 15
    // March the first day of the second. Before the first record nothing is valid. The services
    // come in the order of the load, so Odpad precedes Voda although it was entered after it.
    const struct {
        QDate date;
        QString counts;
    } cases[] = {
        {QDate(2025, 12, 31), QStringLiteral("-")},
        {QDate(2026, 3, 1), QStringLiteral("3, Voda 2, Výtah 3")},
        {QDate(2026, 3, 14), QStringLiteral("3, Voda 2, Výtah 3")},
        {QDate(2026, 3, 15), QStringLiteral("4, Odpad 1, Voda 4")},
        {QDate(2026, 3, 31), QStringLiteral("4, Odpad 1, Voda 4")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountsOn(c.date), c.counts) << c.date.toString(Qt::ISODate).toStdString();
    // The second save ended the first record on the day before its own start, 15 March less one
    // day. The date literal has the month first.
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatel"), QStringLiteral("PlatiDo = #03/14/2026#")), 1);
    EXPECT_EQ(pocty->CaptionForPasport(), QStringLiteral("4 / 4 (15.3.2026)"));
}

TEST_F(PocetObyvatelTest, RowsLearnTheirRecordAndMarkedRowsGo)
{
    auto pocty = Loaded<cPocetObyvatel>(ids.byt1);
    const auto zaznam = Save(*pocty, QDate(2026, 1, 1), 2.5f, {{voda, 2}, {vytah, 1}});
    const auto sluzby = zaznam->OsobySluzby();
    ASSERT_GT(zaznam->ID(), 0);
    // The rows were created before the record had an ID; the collection and each row must carry it
    // after the save.
    EXPECT_EQ(sluzby->PocetObyvatel(), zaznam->ID());
    for (const auto& item : *sluzby) {
        EXPECT_EQ(cPocetObyvatelSluzby::Typed(item)->PocetObyvatel(), zaznam->ID());
        EXPECT_GT(item->ID(), 0);   // read back after the batch
    }
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby"), QStringLiteral("PocetObyvatel = %1").arg(zaznam->ID())), 2);

    const auto events = RecordEvents(*sluzby);
    const auto vodaRow = sluzby->Item(1);
    // Marking leaves the row in the list and in its position, so the other row is still Item(2)
    // below; only the batch save takes it out, and that row then becomes Item(1).
    sluzby->MarkDeleted(vodaRow->Key());
    EXPECT_EQ(sluzby->Count(), 2);
    EXPECT_TRUE(vodaRow->Deleted());
    sluzby->Item(2)->setOsoby(4.5f);
    sluzby->UpdateItem(sluzby->Item(2));
    ASSERT_TRUE(sluzby->SaveData(QString(), nullptr, true));
    EXPECT_EQ(sluzby->Count(), 1);
    EXPECT_EQ(sluzby->Item(1)->Osoby(), 4.5f);   // held as given, stored whole
    // The one marked row gives ItemRemoved twice, first ahead of the ItemChanged of the edited row
    // and again together with ItemDeleted, so a handler must bear being told twice.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("ItemRemoved"), QStringLiteral("ItemChanged"),
                                    QStringLiteral("ItemRemoved"), QStringLiteral("ItemDeleted")}));
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby")), 1);
    // The table keeps whole numbers, so 4.5 is stored as 4; the held item differs from its row
    // until it is loaded again.
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby"), QStringLiteral("Osoby = 4")), 1);

    // Held rows are not read again; Clear and a new load give the stored state.
    EXPECT_FALSE(sluzby->LoadData(zaznam->ID()));
    sluzby->Clear();
    EXPECT_TRUE(sluzby->LoadData(zaznam->ID()));
    EXPECT_EQ(sluzby->Count(), 1);

    // The record: a fractional count kept, the protocol 0 stored as Null.
    cPocetObyvatel reloaded;
    reloaded.setConnection(connection);
    reloaded.LoadData(ids.byt1);
    EXPECT_EQ(reloaded.Item(1)->PocetObyvatel(), 2.5f);
    // The Null in the table reads back as 0, so the two mean the same to a caller.
    EXPECT_EQ(reloaded.Item(1)->Protokol(), 0);
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatel"), QStringLiteral("Protokol Is Null AND Poznamka Is Null")), 1);
    EXPECT_EQ(reloaded.CaptionForPasport(), QStringLiteral("2,5 / 2,5 (1.1.2026)"));

    // Deleting the record takes its rows with it.
    ASSERT_TRUE(reloaded.DeleteRecord(reloaded.Item(1)->Key()));
    EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby")), 0);
}

TEST_F(PocetObyvatelTest, RecordsOfAProtocolAndTheCoResidents)
{
    const int rucni = InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2025, 1, 1));
    const int z7 = InsertDated(QStringLiteral("PocetObyvatel"), ids.byt1, QDate(2025, 6, 1), QDate(),
                               {{QStringLiteral("Protokol"), 7}, {QStringLiteral("PocetObyvatel"), 3}});
    InsertDated(QStringLiteral("Spolubydlici"), ids.byt1, QDate(2025, 1, 1), QDate(),
                {{QStringLiteral("Jmeno"), QStringLiteral("Nováková Eva")}});
    auto pocty = Loaded<cPocetObyvatel>(ids.byt1);
    // The protocol outranks the ID: 7 finds its record although the ID given belongs to another
    // one.
    EXPECT_EQ(pocty->FindItem(rucni, 7)->ID(), z7);
    EXPECT_EQ(pocty->FindItem(rucni)->ID(), rucni);
    // A protocol that is not found answers null, even though the ID exists; there is no falling
    // back to the ID.
    EXPECT_EQ(pocty->FindItem(z7, 8), nullptr);
    // The record entered without a count reads as 0.
    EXPECT_EQ(pocty->Item(1)->PocetObyvatel(), 0.0f);

    const auto spolubydlici = pocty->Spolubydlici();
    ASSERT_EQ(spolubydlici->Count(), 1);
    EXPECT_EQ(spolubydlici->Pasport(), ids.byt1);
    // Repeated calls answer the same list, so changes made through one pointer are seen through
    // the other.
    EXPECT_EQ(pocty->Spolubydlici(), spolubydlici);
    EXPECT_EQ(spolubydlici->Item(1)->Jmeno(), QStringLiteral("Nováková Eva"));

    // Without a connection or a load, the caption has its own text for no record, and GetValid
    // answers null.
    cPocetObyvatel prazdne;
    EXPECT_EQ(prazdne.CaptionForPasport(), QStringLiteral("není uvedeno"));
    EXPECT_EQ(prazdne.GetValid(QDate(2026, 1, 1)), nullptr);
}

TEST_F(PocetObyvatelTest, ARecordIsStoredWithItsRowsOrNotAtAll)
{
    // New or edited, with a good or a faulty row: a good row must store everything, a faulty one
    // must leave the tables as they were.
    const struct {
        bool novy;
        bool vadnyRadek;   // a row of a kind the file does not hold
    } cases[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("novy %1 vadny %2").arg(c.novy).arg(c.vadnyRadek).toStdString());
        // Each pass starts from no records. The unfiltered counts of per-service rows below also
        // rely on this removing the rows of the previous pass.
        Execute(*connection, QStringLiteral("DELETE * FROM PocetObyvatel;"));
        auto pocty = Loaded<cPocetObyvatel>(ids.byt1);
        Save(*pocty, QDate(2024, 1, 1), 2, {{voda, 2}});
        auto zaznam = c.novy ? pocty->CreateItem() : pocty->Item(1);
        if (!c.novy) {
            ASSERT_EQ(zaznam->OsobySluzby()->Count(), 1);   // held since its save
        }
        zaznam->setPlatiOd(QDate(2025, 1, 1));
        zaznam->setPocetObyvatel(5);
        auto radek = zaznam->OsobySluzby()->CreateItem();
        radek->setDruhSluzby(c.vadnyRadek ? 999999 : odpad);
        radek->setOsoby(1);
        zaznam->OsobySluzby()->Add(radek, radek->Key());
        kvrtest::prompt().clear();
        // The answer is set before the call, because the question comes up inside UlozZaznam.
        kvrtest::prompt().answer(prompt::Answer::Yes);

        const bool stored = !c.vadnyRadek;
        EXPECT_EQ(pocty->UlozZaznam(zaznam, c.novy), stored);
        // The count 5 marks the new values, as the starting record has 2; a failed save must leave
        // no row with it.
        EXPECT_EQ(Rows(QStringLiteral("PocetObyvatel"), QStringLiteral("PocetObyvatel = 5")), stored ? 1 : 0);
        EXPECT_EQ(Rows(QStringLiteral("PocetObyvatel")), c.novy && stored ? 2 : 1);
        EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby"), QStringLiteral("DruhSluzby = %1").arg(odpad)), stored ? 1 : 0);
        // On success there are two rows either way: Voda and Odpad under one edited record, or one
        // under each of two records. On failure only the Voda row of the start remains.
        EXPECT_EQ(Rows(QStringLiteral("PocetObyvatelSluzby")), stored ? 2 : 1);
        // A new record that failed must not stay in the list either.
        EXPECT_EQ(pocty->Count(), c.novy && stored ? 2 : 1);
        // A new record asks before anything is written; only a stored one ends the older open one.
        const bool asked = kvrtest::prompt().texts().contains(QStringLiteral("Ukončit platnost předchozích záznamů ?"));
        EXPECT_EQ(asked, c.novy);
        // The older record ends on the day before 1 January 2025, and only when the new one was
        // stored; the Yes alone does not end it.
        EXPECT_EQ(Rows(QStringLiteral("PocetObyvatel"), QStringLiteral("PlatiDo = #12/31/2024#")), c.novy && stored ? 1 : 0);
        // An edit that failed holds the stored rows again, none with an ID of the rolled-back write.
        if (!c.novy && !stored) {
            ASSERT_EQ(zaznam->OsobySluzby()->Count(), 1);
            EXPECT_EQ(zaznam->OsobySluzby()->Item(1)->DruhSluzby(), voda);
        }
    }
}

TEST_F(PocetObyvatelTest, KindsAreFoundByTheBeginningOfCodeAndNameAsTyped)
{
    cDruhySluzeb druhy;
    druhy.setConnection(connection);
    ASSERT_TRUE(druhy.LoadData());
    // The typed text must begin the code and name joined by a space, in the same case. "V V"
    // therefore finds Voda and not "VY Výtah", "Voda" fails because the code comes first, "O
    // Odpadky" is longer than the caption, and "*" is a plain character, not a wildcard.
    const struct {
        const char* typed;
        const char* found;   // "" for none
    } cases[] = {{"V", "V Voda"}, {"VY", "VY Výtah"}, {"V V", "V Voda"}, {"v", ""}, {"Voda", ""}, {"O Odpad", "O Odpad"},
                 {"O Odpadky", ""}, {"*", ""}};
    for (const auto& c : cases) {
        const auto druh = druhy.ZacinajiciNa(QString::fromUtf8(c.typed));
        // No match answers null here, unlike FindItem of the same collection; the null QString put
        // in its place compares equal to the empty text of the table.
        EXPECT_EQ(druh ? druh->KodNazev() : QString(), QString::fromUtf8(c.found)) << c.typed;
    }
}
