// The rent records of a unit with their components, and the rent templates with theirs:
// validity on a date, ending older records, reloading, marking rows deleted, copying.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace personstest;

namespace {

// The helpers write rows straight into the tables for one unit, so that a test can compare what
// the collections load, change and store with a known starting state.
class RentRecordsTest : public PersonsTest {
protected:
    // Returns the ID of the new record, which the components need as their owner. Without an end
    // date the record is open.
    int Rent(const QDate& od, const QDate& do_ = QDate())
    {
        return InsertDated(QStringLiteral("Najemne"), ids.byt1, od, do_);
    }

    int Component(int najemne, int poradi, const QString& nazev)
    {
        return InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                         {{QStringLiteral("Najemne"), najemne}, {QStringLiteral("Poradi"), poradi},
                          {QStringLiteral("Nazev"), nazev}, {QStringLiteral("Castka"), 10 * poradi}});
    }

    // Gives each row as name, colon and position, with an x if it is marked deleted, in the order
    // of the collection. One comparison thus covers order, numbering and marks; "A:999x" is a
    // marked row.
    static QStringList Names(cNajemnePolozky& rows)
    {
        QStringList names;
        for (const auto& held : rows) {
            const auto row = cNajemnePolozky::Typed(held);
            names << QStringLiteral("%1:%2%3").arg(row->Nazev()).arg(row->Poradi()).arg(row->Deleted() ? "x" : "");
        }
        return names;
    }

    // Templates "Byt" and "dům", each with two rows.
    void Templates()
    {
        for (const QString& nazev : {QStringLiteral("Byt"), QStringLiteral("dům")}) {
            // Templates and their rows share one table. A row is told from a template by its
            // Parent, which holds the template's ID.
            const int id = InsertRow(*connection, QStringLiteral("NajemneDefinice"), {{QStringLiteral("Nazev"), nazev}});
            // The second row is stored before the first, so a list that comes out as 1, 2 was
            // ordered by position and not by ID.
            for (int poradi : {2, 1})
                InsertRow(*connection, QStringLiteral("NajemneDefinice"),
                          {{QStringLiteral("Parent"), id}, {QStringLiteral("Poradi"), poradi},
                           {QStringLiteral("Nazev"), QStringLiteral("%1 %2").arg(nazev).arg(poradi)}});
        }
    }

    static QStringList TemplateNames(const cNajemneDefinice& list)
    {
        QStringList names;
        for (const auto& held : list)
            names << cNajemneDefinice::Typed(held)->Nazev();
        return names;
    }
};

} // namespace

// Where several records cover the date, the one with the latest start wins: on 1 July 2004 the
// open first record and the second both hold, and the second is expected. Both ends of a period
// belong to it.
TEST_F(RentRecordsTest, RecordValidOnADate)
{
    const struct {
        QDate konecPrvniho;
        QDate datum;
        int expected;   // 1..3, 0 none
    } cases[] = {
        {QDate(), QDate(2005, 3, 31), 3},
        {QDate(), QDate(2004, 6, 30), 1},
        {QDate(2004, 6, 30), QDate(2004, 6, 30), 1},
        {QDate(2004, 5, 31), QDate(2004, 6, 30), 0},
        {QDate(), QDate(2003, 12, 31), 0},
        {QDate(), QDate(2004, 7, 1), 2},
    };
    for (const auto& c : cases) {
        Execute(*connection, QStringLiteral("DELETE * FROM Najemne;"));
        // The elements of a braced list are evaluated from left to right, so the IDs stand in the
        // order of the starts.
        const int ids3[] = {Rent(QDate(2004, 1, 1), c.konecPrvniho), Rent(QDate(2004, 7, 1), QDate(2004, 12, 31)),
                            Rent(QDate(2005, 1, 1))};
        auto najemne = Loaded<cNajemne>(ids.byt1);
        const auto valid = najemne->GetValid(c.datum);
        EXPECT_EQ(valid ? valid->ID() : 0, c.expected ? ids3[c.expected - 1] : 0) << c.datum.toString().toStdString();
        // The caption describes the last record whatever date was asked for, hence the same text
        // in each case.
        EXPECT_EQ(najemne->CaptionForPasport(), QStringLiteral(" (1.1.2005 -> do odvolání)"));
    }
    // An empty collection needs no connection for these calls: it has no valid record and a
    // caption saying so.
    cNajemne empty;
    EXPECT_EQ(empty.GetValid(QDate(2005, 1, 1)), nullptr);
    EXPECT_EQ(empty.CaptionForPasport(), QStringLiteral("není uvedeno"));
    // A record without a start date gets a caption of its own, distinct from that of an empty
    // collection.
    auto undated = empty.CreateItem();
    empty.Add(undated, undated->Key());
    EXPECT_EQ(empty.CaptionForPasport(), QStringLiteral("není uvedeno období platnosti"));
}

// Ending the older records is a separate step after the save. It asks once, and any answer but Yes
// leaves them open.
TEST_F(RentRecordsTest, ANewRecordEndsTheOlderOpenOnesWhenAskedTo)
{
    // Yes must come last, because the count after the loop looks at the rows this round leaves:
    // the held record of 1 January 2006 and the new one, both still open.
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Cancel, prompt::Answer::Yes}) {
        Execute(*connection, QStringLiteral("DELETE * FROM Najemne;"));
        Rent(QDate(2004, 1, 1));
        Rent(QDate(2005, 1, 1));
        Rent(QDate(2006, 1, 1));   // same start as the new one: never ended
        auto najemne = Loaded<cNajemne>(ids.byt1);
        auto nova = najemne->CreateItem();
        nova->setPlatiOd(QDate(2006, 1, 1));
        ASSERT_TRUE(najemne->SaveData(QString(), nova));
        EXPECT_EQ(najemne->Item(4), nova);   // after the held record of the same day
        // Recording starts after the save, so that only the changes made by CommitOlder are
        // counted.
        const auto events = RecordEvents(*najemne);
        kvrtest::prompt().answer(answer);
        // The messages pile up over the rounds, so the check looks for one more than before
        // instead of a fixed number.
        const size_t asked = kvrtest::prompt().shown().size();
        najemne->CommitOlder(nova);
        ASSERT_EQ(kvrtest::prompt().shown().size(), asked + 1);
        EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Předpis nájemného"));
        // Both older records get the day before the new start, 31 December 2005, even the one from
        // 2004, which a later record had already followed. Each sends one change event.
        const int ended = answer == prompt::Answer::Yes ? 2 : 0;
        EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("PlatiDo = #12/31/2005#")), ended);
        EXPECT_EQ(events->count(QStringLiteral("ItemChanged")), ended);
    }
    EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("PlatiDo Is Null")), 2);
}

// Reloading refills the object already held, so the pointer taken before the reload shows the
// stored values again, and with it the record's components.
TEST_F(RentRecordsTest, ReloadUndoesAbandonedEdits)
{
    const int id = Rent(QDate(2024, 1, 1));
    Component(id, 1, QStringLiteral("Správa"));
    auto najemne = Loaded<cNajemne>(ids.byt1);
    auto record = najemne->Item(1);
    // Loading the rent records is kept apart from loading their components; Item(1) below relies
    // on this call.
    ASSERT_TRUE(record->Slozky()->LoadData(0));
    record->setPoznamka(QStringLiteral("rozepsáno"));
    record->Slozky()->Item(1)->setNazev(QStringLiteral("Jinak"));
    const auto events = RecordEvents(*najemne);
    ASSERT_TRUE(najemne->ReLoadData(record->Key()));
    EXPECT_EQ(record->Poznamka(), QString());
    EXPECT_EQ(Names(*record->Slozky()), QStringList{QStringLiteral("Správa:1")});
    // The whole reload is a single change for listeners of the collection, although both the
    // record and a component were reset.
    EXPECT_EQ(*events, QStringList{QStringLiteral("ItemChanged")});

    // A key that is not held is a failure with a message, unlike a held record whose row has
    // vanished, which counts as success and keeps the edits.
    EXPECT_FALSE(najemne->ReLoadData(QStringLiteral("Gnone")));
    Execute(*connection, QStringLiteral("DELETE * FROM Najemne;"));
    record->setPoznamka(QStringLiteral("zůstane"));
    EXPECT_TRUE(najemne->ReLoadData(record->Key()));   // the row is gone: the record stays as it is
    EXPECT_EQ(record->Poznamka(), QStringLiteral("zůstane"));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);   // the key not held
}

// A marked row stays in the collection until the save, at position 999, while the rows in use
// close the gap it left.
TEST_F(RentRecordsTest, ComponentsMarkedDeletedAreRenumberedAndGoWithTheNextSave)
{
    const int id = Rent(QDate(2024, 1, 1));
    Component(id, 1, QStringLiteral("A"));
    Component(id, 2, QStringLiteral("B"));
    Component(id, 3, QStringLiteral("C"));
    auto najemne = Loaded<cNajemne>(ids.byt1);
    auto slozky = najemne->Item(1)->Slozky();
    ASSERT_TRUE(slozky->LoadData(0));
    const auto events = RecordEvents(*slozky);
    slozky->MarkDeleted(1);
    EXPECT_EQ(Names(*slozky), (QStringList{QStringLiteral("A:999x"), QStringLiteral("B:1"), QStringLiteral("C:2")}));
    // One event for the marked row and one for each of the two that moved up.
    EXPECT_EQ(events->count(QStringLiteral("ItemChanged")), 3);

    // A new row numbered 2 is not placed by the marked row (999) but after C, which has the
    // same number; a new row marked at once is never stored.
    auto novy = slozky->CreateItem(QStringLiteral("301"), true);
    // The new row takes its owner from the collection, and its code and per-person flag from the
    // arguments of CreateItem.
    EXPECT_EQ(novy->Najemne(), id);
    EXPECT_EQ(novy->KodSIPO(), QStringLiteral("301"));
    EXPECT_TRUE(novy->Jednotkove());
    novy->setNazev(QStringLiteral("N"));
    novy->setPoradi(2);
    slozky->Add(novy, novy->Key(), true);
    // This row is added and marked before any save. It has no stored counterpart, so the save has
    // only to drop it from the collection.
    auto zahozeny = slozky->CreateItem();
    zahozeny->setNazev(QStringLiteral("Z"));
    zahozeny->setPoradi(3);
    slozky->Add(zahozeny, zahozeny->Key());
    slozky->MarkDeleted(zahozeny->Key());
    // Marking Z, the last row, moves nobody up, and the two rows numbered 2 keep their shared
    // number: adding does not renumber.
    EXPECT_EQ(Names(*slozky), (QStringList{QStringLiteral("A:999x"), QStringLiteral("B:1"), QStringLiteral("C:2"),
                                           QStringLiteral("N:2"), QStringLiteral("Z:999x")}));
    // This one call deletes A from the table, stores N, and removes both marked rows from the
    // collection.
    ASSERT_TRUE(slozky->SaveData(QString(), nullptr, true));
    EXPECT_EQ(Names(*slozky), (QStringList{QStringLiteral("B:1"), QStringLiteral("C:2"), QStringLiteral("N:2")}));
    // The ID is written back into the object the test already holds.
    EXPECT_GT(novy->ID(), 0);
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne = %1").arg(id)), 3);
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Nazev = 'A' OR Nazev = 'Z'")), 0);
    // Empty texts are stored as Null; the owner of a stored row never changes.
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Nazev = 'N' AND Mena Is Null AND UcetZelor Is Null")), 1);
    // The object accepts the changed owner and the save succeeds, but the stored row stays with
    // its first record, which still has three.
    novy->setNajemne(id + 100);
    ASSERT_TRUE(slozky->SaveData(novy->Key()));
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne = %1").arg(id)), 3);
}

// Nobody loads the components here; the copy has to fetch them itself, or it would come out
// without rows.
TEST_F(RentRecordsTest, ACopyOfARecordCarriesCopiesOfItsComponents)
{
    const int id = Rent(QDate(2024, 1, 1));
    Component(id, 1, QStringLiteral("A"));
    Component(id, 2, QStringLiteral("B"));
    auto najemne = Loaded<cNajemne>(ids.byt1);
    const auto kopie = najemne->Item(1)->Clone();   // components read first
    kopie->setPlatiOd(QDate(2025, 1, 1));
    ASSERT_TRUE(najemne->SaveData(QString(), kopie));
    // The copy is a new row with its own ID, not an update of the record it was made from.
    ASSERT_GT(kopie->ID(), id);
    // The components are stored only after the record, whose new ID they are filed under. The
    // original keeps its own two.
    ASSERT_TRUE(kopie->Slozky()->SaveData(QString(), nullptr, true));
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne = %1").arg(kopie->ID())), 2);
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne = %1").arg(id)), 2);
    // A copied component gets a row GUID of its own, so the two stored rows remain distinct.
    EXPECT_NE(kopie->Slozky()->Item(1)->RowGUID(), najemne->Item(1)->Slozky()->Item(1)->RowGUID());
}

// The same row class serves two tables that name the owner differently, Najemne for components and
// Parent for template rows. The table type has to be set before loading, because it decides which
// column is read.
TEST_F(RentRecordsTest, ARowReadsTheOwnerColumnOfItsTable)
{
    Templates();
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT * FROM NajemneDefinice WHERE Parent Is Not Null ORDER BY ID;"),
                     adoOpenForwardOnly, adoLockOptimistic);
    cNajemnePolozkaItem wrongTable;   // names Najemne, which the template table lacks
    EXPECT_FALSE(wrongTable.LoadData(rs));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    cNajemnePolozkaItem row;
    row.setTableType(kvrNajemneTable_Definice);
    ASSERT_TRUE(row.LoadData(rs));
    // Only the column that belongs to the table is filled; the other owner stays 0.
    EXPECT_GT(row.Parent(), 0);
    EXPECT_EQ(row.Najemne(), 0);
    rs.CloseMe();
}

TEST_F(RentRecordsTest, TemplatesKeepTheirRowsAndLandByCharacterCode)
{
    Templates();
    // Loading without a connection returns false and shows no message, as the last check of the
    // test demands.
    cNajemneDefinice none;
    EXPECT_FALSE(none.LoadData());

    cNajemneDefinice list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadData());
    EXPECT_EQ(TemplateNames(list), (QStringList{QStringLiteral("Byt"), QStringLiteral("dům")}));
    // The rows arrive with their templates, with no separate load, and sorted by position.
    EXPECT_EQ(Names(list.Item(1)->Polozky()), (QStringList{QStringLiteral("Byt 1:1"), QStringLiteral("Byt 2:2")}));

    // The names are compared by character code, not by the alphabet: A and B come before a, that
    // before d, and Č, which lies beyond ASCII, goes last.
    for (const QString& nazev : {QStringLiteral("Atelier"), QStringLiteral("atelier"), QStringLiteral("Čistý")}) {
        auto sablona = list.CreateItem();
        sablona->setNazev(nazev);
        ASSERT_TRUE(list.SaveData(QString(), sablona, true));
    }
    EXPECT_EQ(TemplateNames(list), (QStringList{QStringLiteral("Atelier"), QStringLiteral("Byt"), QStringLiteral("atelier"),
                                                QStringLiteral("dům"), QStringLiteral("Čistý")}));

    // A copy with its three rows, saved in batch mode: four rows, all with their IDs.
    auto byt = list.Item(2);
    auto radek = byt->CreateItem(QStringLiteral("101"));
    radek->setNazev(QStringLiteral("Byt 3"));
    radek->setPoradi(3);
    // The third row exists only in memory. The copy must take it all the same, since it is made
    // from what the collection holds and not from the table.
    byt->Polozky().Add(radek, radek->Key(), true);
    auto kopie = byt->Clone();
    kopie->setNazev(QStringLiteral("Kopie"));
    // Saves the template together with its rows. The rows can get their Parent only once the
    // template has its ID, which the loop below checks on each.
    ASSERT_TRUE(list.SaveData(QString(), kopie, true));
    ASSERT_GT(kopie->ID(), 0);
    EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice"), QStringLiteral("Parent = %1").arg(kopie->ID())), 3);
    for (const auto& held : kopie->Polozky()) {
        EXPECT_GT(held->ID(), 0);
        EXPECT_EQ(cNajemnePolozky::Typed(held)->Parent(), kopie->ID());
    }
    EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice"), QStringLiteral("Parent = %1").arg(byt->ID())), 2);   // unsaved row

    // Deleting a template leaves its rows; a fresh list shows neither, in the file's order.
    const int bytID = byt->ID();
    // DeleteRecord removes the template alone and its two rows stay in the table; OdstranSablonu
    // is the call that takes the rows along.
    ASSERT_TRUE(list.DeleteRecord(byt->Key()));
    EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice"), QStringLiteral("Parent = %1").arg(bytID)), 2);
    cNajemneDefinice fresh;
    fresh.setConnection(connection);
    ASSERT_TRUE(fresh.LoadData());
    // Two templates at the start, three added, the copy, less the one deleted: 2 + 3 + 1 - 1 = 5.
    // Rows whose template is gone must not appear as templates.
    EXPECT_EQ(fresh.Count(), 5);
    EXPECT_FALSE(TemplateNames(fresh).contains(QStringLiteral("Byt")));

    // Reloading a template whose row is gone keeps it, without rows and without an event.
    cNajemneDefinice::TypedPtr dum;
    for (const auto& held : fresh) {
        if (cNajemneDefinice::Typed(held)->Nazev() == QStringLiteral("dům"))
            dum = cNajemneDefinice::Typed(held);
    }
    ASSERT_EQ(dum->Polozky().Count(), 2);
    // Only the template's own row is deleted; the reload that follows finds nothing under its ID
    // and still reports success.
    Execute(*connection, QStringLiteral("DELETE * FROM NajemneDefinice WHERE ID = %1;").arg(dum->ID()));
    const auto events = RecordEvents(fresh);
    EXPECT_TRUE(fresh.ReLoadData(dum->Key()));
    EXPECT_TRUE(events->isEmpty());
    EXPECT_EQ(fresh.Count(), 5);
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

// The record and its components go through one call, UlozZaznam, and a component that cannot be
// stored must take the record's own change back with it.
TEST_F(RentRecordsTest, ARecordIsStoredWithItsComponentsOrNotAtAll)
{
    const struct {
        bool novy;
        bool vadnaSlozka;   // a component no table can take
    } cases[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        Execute(*connection, QStringLiteral("DELETE * FROM Najemne;"));
        // The components are cleared by a statement of their own, so that a row from the last case
        // cannot be counted in this one.
        Execute(*connection, QStringLiteral("DELETE * FROM NajemneSlozky;"));
        const int id = Rent(QDate(2004, 1, 1));
        Component(id, 1, QStringLiteral("A"));
        auto najemne = Loaded<cNajemne>(ids.byt1);
        auto zaznam = c.novy ? najemne->CreateItem() : najemne->Item(1);
        // A new record has nothing stored to read. A held one needs its components loaded first,
        // so that the added one is numbered after them.
        if (!c.novy) {
            ASSERT_TRUE(zaznam->Slozky()->LoadData(0));
        }
        zaznam->setPlatiOd(QDate(2005, 1, 1));
        zaznam->setPoznamka(QStringLiteral("nový stav"));
        auto slozka = zaznam->Slozky()->CreateItem();
        slozka->setNazev(QStringLiteral("B"));
        // Numbers the component after those in use: 1 in a new record, 2 in the stored one, which
        // already has A.
        slozka->setPoradi(zaznam->Slozky()->PocetPlatnych() + 1);
        // Table type 0 makes the store of the component fail, while the record itself has nothing
        // wrong with it. That is what shows whether its part is undone.
        if (c.vadnaSlozka)
            slozka->setTableType(0);
        zaznam->Slozky()->Add(slozka, slozka->Key(), true);
        // Clearing drops the messages of earlier cases, so the search for the question below sees
        // this case alone.
        kvrtest::prompt().clear();
        // The answer is set up only where a question is expected.
        if (c.novy)
            kvrtest::prompt().answer(prompt::Answer::Yes);

        const bool ok = najemne->UlozZaznam(zaznam, c.novy);
        const bool stored = !c.vadnaSlozka;
        EXPECT_EQ(ok, stored);
        EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("Poznamka = 'nový stav'")), stored ? 1 : 0);
        EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Nazev = 'B'")), stored ? 1 : 0);
        // One record comes from the setup. A second row is there only if a new record was stored;
        // editing the held one adds none.
        EXPECT_EQ(Rows(QStringLiteral("Najemne")), c.novy && stored ? 2 : 1);
        // A new record that could not be stored is not left in the collection either, so the list
        // and the table agree.
        EXPECT_EQ(najemne->Count(), c.novy && !stored ? 1 : c.novy ? 2 : 1);
        // A new record asks before anything is written; only a stored one ends the older open one.
        const bool asked = kvrtest::prompt().texts().contains(QStringLiteral("Ukončit platnost předchozích záznamů ?"));
        // The question also comes up in the case that fails later, since it is put before the
        // first write. The Yes given there must then have no effect on the older record.
        EXPECT_EQ(asked, c.novy);
        // The new record starts on 1 January 2005, so the older one ends on 31 December 2004.
        EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("PlatiDo = #12/31/2004#")), c.novy && stored ? 1 : 0);
    }
}

// The components are not loaded before the removal, so they have to be deleted by their owner in
// the table and not from the collection.
TEST_F(RentRecordsTest, RemovingARecordTakesItsComponentsAlong)
{
    const int id = Rent(QDate(2024, 1, 1));
    const int jiny = Rent(QDate(2025, 1, 1));
    Component(id, 1, QStringLiteral("A"));
    Component(id, 2, QStringLiteral("B"));
    Component(jiny, 1, QStringLiteral("C"));
    auto najemne = Loaded<cNajemne>(ids.byt1);
    const auto events = RecordEvents(*najemne);
    ASSERT_TRUE(najemne->OdstranZaznam(najemne->Item(1)->Key()));
    EXPECT_EQ(events->count(QStringLiteral("ItemDeleted")), 1);
    EXPECT_EQ(najemne->Count(), 1);
    EXPECT_EQ(Rows(QStringLiteral("Najemne")), 1);
    // The one left is C, which belongs to the other record.
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky")), 1);
    // An unknown key makes the removal fail; it is not passed over as already done.
    EXPECT_FALSE(najemne->OdstranZaznam(QStringLiteral("Gnone")));
}

// Copies what the template holds at the moment, with edits not yet saved, into the components of a
// record.
TEST_F(RentRecordsTest, TemplateRowsAreAppendedAfterTheComponentsInUse)
{
    Templates();
    const int id = Rent(QDate(2024, 1, 1));
    Component(id, 1, QStringLiteral("A"));
    Component(id, 2, QStringLiteral("B"));
    auto najemne = Loaded<cNajemne>(ids.byt1);
    auto slozky = najemne->Item(1)->Slozky();
    ASSERT_TRUE(slozky->LoadData(0));
    // A leaves the numbering and B becomes 1, so the first appended row is expected at 2, not
    // after the 999.
    slozky->MarkDeleted(1);
    cNajemneDefinice sablony;
    sablony.setConnection(connection);
    ASSERT_TRUE(sablony.LoadData());
    // A reference into the template list, which therefore has to outlive it. "Byt" comes first
    // because the capital B sorts before the small d.
    auto& vzor = cNajemneDefinice::Typed(sablony.Items().first())->Polozky();   // "Byt 1", "Byt 2"
    vzor.MarkDeleted(2);   // "Byt 2"
    auto dalsi = vzor.CreateItem();
    dalsi->setNazev(QStringLiteral("Byt 3"));
    dalsi->setPoradi(2);
    // The template now holds one stored row, one marked row and one that was never saved; the
    // first and the last are to be copied.
    vzor.Add(dalsi, dalsi->Key(), true);
    const auto events = RecordEvents(*slozky);

    // Returns the number of rows added: the marked "Byt 2" is skipped.
    EXPECT_EQ(slozky->PridejKopie(vzor), 2);
    EXPECT_EQ(Names(*slozky), (QStringList{QStringLiteral("A:999x"), QStringLiteral("B:1"), QStringLiteral("Byt 1:2"),
                                           QStringLiteral("Byt 3:3")}));
    EXPECT_EQ(events->count(QStringLiteral("NewRecord")), 2);
    // The copies change their table from the templates' to the components' and get the record as
    // owner; otherwise the save would file them among the template rows.
    EXPECT_EQ(slozky->Item(3)->TableType(), kvrNajemneTable_Slozky);
    EXPECT_EQ(slozky->Item(3)->Najemne(), id);
    ASSERT_TRUE(najemne->UlozZaznam(najemne->Item(1), false));
    EXPECT_EQ(Rows(QStringLiteral("NajemneSlozky"), QStringLiteral("Najemne = %1 AND (Nazev = 'Byt 1' OR Nazev = 'Byt 3')").arg(id)), 2);
    // Two templates with two rows each. The mark on "Byt 2" and the new "Byt 3" were never saved,
    // and storing the record must not write them.
    EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice"), QStringLiteral("Parent Is Not Null")), 4);   // the templates untouched
}

// Works on components in memory alone, without connection or owner, because the month's lines are
// computed from the collection handed in.
TEST_F(RentRecordsTest, TheMonthsLinesCountEachKindOfComponentAsTheRunDoes)
{
    cNajemneSlozky slozky;
    const auto pridej = [&](int castka, bool jednotkove, bool vybaveni) {
        auto row = slozky.CreateItem();
        row->setCastka(castka);
        row->setJednotkove(jednotkove);
        row->setVybaveniBytu(vybaveni);
        // The count is taken before the row is added, so the first row gets 1.
        row->setPoradi(slozky.Count() + 1);
        slozky.Add(row, row->Key(), true);
        return row;
    };
    pridej(100, false, false);                       // plain
    pridej(30, true, false);                         // per person, to tenths
    pridej(999, false, true);                        // flat equipment: its own amount never counts
    pridej(7, true, true);                           // both: equipment, as the run has it
    slozky.MarkDeleted(pridej(5000, false, false)->Key());
    // The plain 100 plus 30 for each resident, rounded to tenths: 1.5 gives 100 + 45 = 145, and
    // 0.33 gives 100 + 9.9 = 109.9. The equipment rows add nothing.
    const struct {
        float osoby;
        QString expected;
    } cases[] = {
        {1, QStringLiteral("130")}, {2, QStringLiteral("160")}, {1.5f, QStringLiteral("145")}, {0.33f, QStringLiteral("109.9")},
    };
    for (const auto& c : cases) {
        const auto radky = cNajemne::Radky(true, slozky, nullptr, QStringLiteral("202701"), c.osoby);
        EXPECT_FALSE(radky.Zakladni);
        // Both equipment rows still get a line, though one without an amount; only the marked row
        // has none.
        EXPECT_EQ(radky.Slozky.size(), 4);
        EXPECT_EQ(radky.Celkem(), *vb::Currency::fromText(c.expected)) << c.expected.toStdString();
    }
}

// The neighbour is the next row in use in the given direction, -1 up and +1 down, with marked rows
// passed over.
TEST_F(RentRecordsTest, AMoveSwapsAComponentWithItsNeighbourInUse)
{
    const int id = Rent(QDate(2024, 1, 1));
    for (int poradi : {1, 2, 3, 4})
        Component(id, poradi, QString(QChar(u'A' + poradi - 1)));
    // The state after B is marked: C and D have moved up to 2 and 3. A refused move has to leave
    // exactly this.
    const QStringList unchanged{"A:1", "B:999x", "C:2", "D:3"};
    // Moving C up exchanges its number 2 with A's 1, across the marked B between them. A has
    // nobody above it and D nobody below, and the marked B cannot be moved at all.
    const struct {
        char moved;
        int smer;
        bool done;
        QStringList expected;
    } cases[] = {
        {'C', +1, true, {"A:1", "B:999x", "D:2", "C:3"}},
        {'C', -1, true, {"B:999x", "C:1", "A:2", "D:3"}},   // the marked row is no neighbour
        {'A', -1, false, unchanged},
        {'D', +1, false, unchanged},
        {'B', +1, false, unchanged},
    };
    // No case saves, so each load brings back the four rows numbered 1 to 4.
    for (const auto& c : cases) {
        auto najemne = Loaded<cNajemne>(ids.byt1);
        auto slozky = najemne->Item(1)->Slozky();
        ASSERT_TRUE(slozky->LoadData(0));
        slozky->MarkDeleted(2);
        ASSERT_EQ(Names(*slozky), unchanged);
        QString key;
        for (const auto& held : *slozky)
            if (cNajemnePolozky::Typed(held)->Nazev() == QString(QChar(c.moved)))
                key = held->Key();
        const auto events = RecordEvents(*slozky);
        EXPECT_EQ(slozky->Posun(key, c.smer), c.done) << c.moved << c.smer;
        EXPECT_EQ(Names(*slozky), c.expected) << c.moved << c.smer;
        // Both partners of a swap are announced as new records, since both change their place; a
        // refused move sends none.
        EXPECT_EQ(events->count(QStringLiteral("NewRecord")), c.done ? 2 : 0);
    }
}

// The counterpart for templates of storing a rent record: UlozSablonu writes the template with its
// rows or leaves the table as it was.
TEST_F(RentRecordsTest, ATemplateIsStoredWithItsRowsOrNotAtAllAndRemovedWithThem)
{
    Templates();
    const struct {
        bool novy;
        bool vadnyRadek;   // a row no table can take
    } cases[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        cNajemneDefinice list;
        list.setConnection(connection);
        ASSERT_TRUE(list.LoadData());
        // Counts templates and rows alike, as they share the table: two templates with two rows
        // each make 6.
        const int before = Rows(QStringLiteral("NajemneDefinice"));
        auto sablona = c.novy ? list.CreateItem() : list.Item(1);
        sablona->setNazev(c.novy ? QStringLiteral("Nová") : QStringLiteral("Přejmenovaná"));
        auto radek = sablona->CreateItem(QStringLiteral("101"));
        radek->setNazev(QStringLiteral("Řádek"));
        radek->setPoradi(sablona->Polozky().PocetPlatnych() + 1);
        if (c.vadnyRadek)
            radek->setTableType(0);
        sablona->Polozky().Add(radek, radek->Key(), true);
        kvrtest::prompt().clear();

        const bool ok = list.UlozSablonu(sablona, c.novy);
        const bool stored = !c.vadnyRadek;
        EXPECT_EQ(ok, stored);
        EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice"), QStringLiteral("Nazev = 'Řádek'")), stored ? 1 : 0);
        // A new template adds itself and its row, a held one only the row, a failed store nothing.
        EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice")), before + (stored ? (c.novy ? 2 : 1) : 0));
        // A new template whose store failed leaves no entry behind.
        EXPECT_EQ(list.Count(), 2 + (c.novy && stored ? 1 : 0));
        // Puts the table back for the next case: the added rows go, and the renamed template gets
        // its name again, so that it is once more the first in the list.
        Execute(*connection, QStringLiteral("DELETE * FROM NajemneDefinice WHERE Nazev IN ('Nová', 'Řádek');"));
        Execute(*connection, QStringLiteral("UPDATE NajemneDefinice SET Nazev = 'Byt' WHERE Nazev = 'Přejmenovaná';"));
    }

    cNajemneDefinice list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadData());
    const auto events = RecordEvents(list);
    // Takes the template and its two rows out of the table, so that of six rows the other
    // template's three remain.
    ASSERT_TRUE(list.OdstranSablonu(list.Item(1)->Key()));
    EXPECT_EQ(events->count(QStringLiteral("ItemDeleted")), 1);
    EXPECT_EQ(list.Count(), 1);
    // The other template keeps its two rows.
    EXPECT_EQ(Rows(QStringLiteral("NajemneDefinice")), 3);
    EXPECT_FALSE(list.OdstranSablonu(QStringLiteral("Gnone")));
}

// A record has to be saved on top of the state it was read from. If the stored row has changed
// since, the save is refused with a message and the edits stay in memory.
TEST_F(RentRecordsTest, ARecordChangedAtAnotherStationIsNotOverwritten)
{
    Rent(QDate(2024, 1, 1));
    // A second connection to the same database file plays the other station.
    auto jinde = std::make_shared<cConnection>();
    jinde->setFileName(kvrtest::path(QStringLiteral("KVR.MDB")));
    ASSERT_TRUE(jinde->Connection());
    // Both stations read the record; the other one stores its note first, then this one
    // stores its account, or a note of its own.
    for (const bool stejnePole : {false, true}) {
        // This station has to read before the other one saves; read afterwards, the record would
        // be current and there would be no conflict.
        auto zde = Loaded<cNajemne>(ids.byt1);
        cNajemne tam;
        tam.setConnection(jinde);
        tam.setPasport(ids.byt1);
        ASSERT_TRUE(tam.LoadData(0));
        // The second round uses another text, so that the note found in the table cannot be the
        // one the first round left there.
        const QString jejich = stejnePole ? QStringLiteral("poznámka tam 2") : QStringLiteral("poznámka tam");
        tam.Item(1)->setPoznamka(jejich);
        ASSERT_TRUE(tam.UlozZaznam(tam.Item(1), false));
        kvrtest::prompt().clear();

        const auto zaznam = zde->Item(1);
        if (stejnePole)
            zaznam->setPoznamka(QStringLiteral("poznámka zde"));
        else
            zaznam->setZakladniUcet(QStringLiteral("311"));
        // The refusal does not depend on which field was changed: an account entered here is
        // turned down even though the other station touched only the note.
        EXPECT_FALSE(zde->UlozZaznam(zaznam, false));
        // The other station's note stands and the account is still Null, so nothing of the refused
        // save reached the table, not even the field that was not in dispute.
        EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("Poznamka = '%1' AND ZakladniUcet Is Null").arg(jejich)), 1);
        // What the user typed is still in the record and could be compared or entered again.
        EXPECT_EQ(stejnePole ? zaznam->Poznamka() : zaznam->ZakladniUcet(),
                  stejnePole ? QStringLiteral("poznámka zde") : QStringLiteral("311"));
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
        EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith(QStringLiteral("Záznam mezitím změnil")))
            << kvrtest::prompt().texts().last().toStdString();
    }

    // Read again, the record takes the account over the other station's note.
    auto zde = Loaded<cNajemne>(ids.byt1);
    // Read afresh, the record starts from the other station's last note. The same change that was
    // refused before now goes through, and the row holds the note and the account together.
    const auto zaznam = zde->Item(1);
    zaznam->setZakladniUcet(QStringLiteral("311"));
    EXPECT_TRUE(zde->UlozZaznam(zaznam, false));
    EXPECT_EQ(Rows(QStringLiteral("Najemne"), QStringLiteral("Poznamka = 'poznámka tam 2' AND ZakladniUcet = '311'")), 1);
}
