// Cost documents and their lines: stored together, read back, lines deleted and numbered.
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVRZaklad/costs/tests/CostsFixture.h"

#include "platform/core/vb/VbConvert.h"

#include <QDate>

using coststest::CostsTest;

namespace {

// The raw value counts ten-thousandths of a crown, so Kc(1500) is raw 15000000. Whole crowns only.
vb::Currency Kc(qint64 korun) { return vb::Currency::fromRaw(korun * 10000); }

// Holds one collection of documents on the fixture's connection. Tests that check what was really
// stored ask the data file with Count and Scalar, or read through a second collection.
class NakladyTest : public CostsTest {
protected:
    void SetUp() override
    {
        // The base goes first, so that the connection is ready when naklady takes it over.
        CostsTest::SetUp();
        naklady.setConnection(connection);
    }

    // A new invoice of the first building with two lines, not stored.
    cNaklady::TypedPtr NewInvoice()
    {
        // The new document is not yet held by naklady; it gets there by a SaveDocument that
        // succeeds.
        auto doklad = naklady.CreateItem();
        doklad->setDatumVystaveni(QDate(2026, 3, 2));
        doklad->setDatumSplatnosti(QDate(2026, 3, 16));
        doklad->setDatumUhrady(QVariant());
        doklad->setDatumOperace(QDate(2026, 3, 3));
        // Deliberately not the sum of the lines, which is 1000 + 300 = 1300, so a test can tell
        // the document's total from SoucetPolozek.
        doklad->setCelkem(Kc(1500));
        doklad->setVS(QString());
        doklad->setObdobiOd(QStringLiteral("202601"));
        doklad->setObdobiDo(QStringLiteral("202612"));
        doklad->setPopis(QStringLiteral("Úklid"));
        AddLine(*doklad, ids.dum1, Kc(1000));
        AddLine(*doklad, ids.byt1, Kc(300));
        return doklad;
    }

    // Adds a line to the card only; the table gets it at the next SaveDocument. CreateItem takes
    // the number from the lines already held, so each line has to be added before the next is
    // created: the third one then gets number 3.
    cNakladyPolozky::TypedPtr AddLine(cNakladyItem& doklad, int pasport, vb::Currency castka)
    {
        auto line = doklad.Polozky()->CreateItem();
        line->setPasport(pasport);
        line->setDruhSluzby(7);
        line->setCastka(castka);
        // The line's own key is used, and it exists before the line has an ID.
        doklad.Polozky()->Add(line, line->Key());
        return line;
    }

    cNaklady naklady;
};

TEST_F(NakladyTest, DocumentAndLinesAreStoredTogetherAndReadBack)
{
    auto doklad = NewInvoice();
    // An empty key together with the object means a document the collection does not hold yet. A
    // held one is saved by its key alone, as the later tests do.
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));

    ASSERT_NE(doklad->ID(), 0);
    EXPECT_FALSE(doklad->NewRecord());
    EXPECT_EQ(naklady.Count(), 1);
    for (const auto& line : doklad->Polozky()->Items()) {
        // The lines were created before the document had an ID, so the save has to write the ID
        // into them once the document's row exists.
        EXPECT_EQ(cNakladyPolozky::Typed(line)->Naklady(), doklad->ID());
        EXPECT_NE(line->ID(), 0) << "a line saved in batch mode gets its ID back";
    }
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky"), QStringLiteral("Naklady=%1").arg(doklad->ID())), 2);
    // Empty texts: VS stays "", Poznamka becomes Null.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT VS FROM Naklady;")).toString(), QString());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT Poznamka FROM Naklady;")).isNull());
    EXPECT_TRUE(Scalar(QStringLiteral("SELECT DatumUhrady FROM Naklady;")).isNull());

    // A second collection, so that the values checked come from the data file and not from the
    // objects just saved.
    cNaklady other;
    other.setConnection(connection);
    // With ID 0 the document is sought by its RowGUID, and true lets FindItem read it from the
    // data file when it is not held.
    auto loaded = other.FindItem(0, doklad->RowGUID(), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ID(), doklad->ID());
    EXPECT_EQ(loaded->Celkem(), Kc(1500));
    EXPECT_EQ(loaded->Popis(), QStringLiteral("Úklid"));
    EXPECT_EQ(loaded->ObdobiDo(), QStringLiteral("202612"));
    EXPECT_EQ(vb::CDate(loaded->DatumVystaveni()).date(), QDate(2026, 3, 2));
    EXPECT_TRUE(loaded->DatumUhrady().isNull());
    EXPECT_TRUE(loaded->Dodavatel().isNull());
    // The lines do not come with the document; they are read by this call, which returns true only
    // while the collection is empty.
    EXPECT_TRUE(loaded->Polozky()->LoadData(0));
    ASSERT_EQ(loaded->Polozky()->Count(), 2);
    // Items are counted from 1, and the lines come back in the order in which they were added.
    EXPECT_EQ(loaded->Polozky()->Item(1)->Poradi(), 1);
    EXPECT_EQ(loaded->Polozky()->Item(2)->Pasport(), ids.byt1);
    EXPECT_EQ(loaded->Polozky()->SoucetPolozek(), Kc(1300));
    EXPECT_FALSE(loaded->Polozky()->LoadData(0)) << "a collection that holds lines reads nothing";
}

// Document and lines are one transaction: two good lines and one bad one must leave neither table
// with a row.
TEST_F(NakladyTest, ALineThatTheDataFileRefusesLeavesNoDocument)
{
    auto doklad = NewInvoice();
    AddLine(*doklad, 999999, Kc(200));   // no such passport node
    EXPECT_FALSE(naklady.SaveDocument(QString(), doklad));

    EXPECT_EQ(Count(QStringLiteral("Naklady")), 0);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 0);
    // The objects have to go back to the state of a new document as well. With an ID left over
    // from the undone insert, the next save would look for a row that does not exist.
    EXPECT_TRUE(doklad->NewRecord());
    EXPECT_EQ(doklad->ID(), 0);
    ASSERT_FALSE(Shown().isEmpty());
    // The message names the line by its Poradi and amount: the third line, 200 crowns.
    EXPECT_TRUE(Shown().last().contains(QStringLiteral("Položku č. 3 (200,00 Kč) nelze uložit: objekt pasportu, ke kterému patří, "
                                                        "mezitím odstranil jiný uživatel.")))
        << Shown().last().toStdString();

    // Mended, the same objects store cleanly, saved as new again (the failed save held nothing).
    EXPECT_EQ(naklady.Count(), 0);
    doklad->Polozky()->Item(3)->setPasport(ids.byt2);
    // Again with the empty key, which works because the failed save left the document out of the
    // collection.
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky"), QStringLiteral("Naklady=%1").arg(doklad->ID())), 3);
}

// MarkDeleted only marks; the row is deleted and the line leaves the collection at the next
// successful save.
TEST_F(NakladyTest, MarkedLinesAreDeletedAtTheNextSave)
{
    auto doklad = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    auto polozky = doklad->Polozky();
    const auto first = polozky->Item(1);
    int removed = 0;
    int deleted = 0;
    // ItemRemoved is raised at the mark and once more at the save, hence 1 and then 2. ItemDeleted
    // stands at 1 after the save.
    polozky->ItemRemoved.Connect([&](const auto&) { ++removed; });
    polozky->ItemDeleted.Connect([&](const auto&) { ++deleted; });

    polozky->MarkDeleted(first->Key());
    EXPECT_EQ(polozky->Count(), 2);
    EXPECT_EQ(removed, 1);
    // The marked line is still in Count but no longer in the sum: 1300 - 1000 = 300.
    EXPECT_EQ(polozky->SoucetPolozek(), Kc(300));
    EXPECT_EQ(polozky->CreateItem()->Poradi(), 3) << "a marked line still counts while held";

    ASSERT_TRUE(naklady.SaveDocument(doklad->Key()));
    EXPECT_EQ(polozky->Count(), 1);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 1);
    // Still 3, now because the remaining line has number 2. Numbers are not closed up after a
    // deletion.
    EXPECT_EQ(polozky->CreateItem()->Poradi(), 3);
}

// A line deleted on the card and a save that fails: the card holds what it held, the deletion
// still marked, and the save after the mend deletes it once.
TEST_F(NakladyTest, ADeletionBeforeAFailedSaveIsMadeByTheNextSave)
{
    auto doklad = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    auto polozky = doklad->Polozky();
    const auto first = polozky->Item(1);
    polozky->MarkDeleted(first->Key());
    const auto added = AddLine(*doklad, 999999, Kc(200));   // a node another station removed
    EXPECT_FALSE(naklady.SaveDocument(doklad->Key()));
    // Nothing leaves the card when the save fails: the marked line, the old one and the added one
    // are all held. The sum skips the marked one, 300 + 200 = 500.
    EXPECT_EQ(polozky->Count(), 3);
    EXPECT_TRUE(first->Deleted());
    EXPECT_TRUE(added->NewRecord());
    EXPECT_EQ(polozky->SoucetPolozek(), Kc(500));
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 2);

    added->setPasport(ids.byt2);
    ASSERT_TRUE(naklady.SaveDocument(doklad->Key()));
    // The mark now takes effect and the new line is stored, so two are held and two are in the
    // table; the amounts there add up to 500 as well.
    EXPECT_EQ(polozky->Count(), 2);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 2);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Sum(Castka) FROM NakladyPolozky;"))), Kc(500));
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky"), QStringLiteral("ID=%1").arg(first->ID())), 0);
}

// A new document whose first save failed is stored by the second one, once, with no error.
TEST_F(NakladyTest, ANewDocumentSavedAtItsSecondTryIsHeldOnce)
{
    auto doklad = NewInvoice();
    const auto bad = AddLine(*doklad, 999999, Kc(200));
    EXPECT_FALSE(naklady.SaveDocument(QString(), doklad));
    EXPECT_EQ(naklady.Count(), 0);
    // The failed save has shown its message already, so the second one is checked for adding none.
    const int shown = int(Shown().size());
    bad->setPasport(ids.byt2);
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    EXPECT_EQ(Shown().size(), shown) << Shown().join(u'\n').toStdString();
    EXPECT_EQ(naklady.Count(), 1);
    EXPECT_EQ(Count(QStringLiteral("Naklady")), 1);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 3);
}

// The next number is the highest Poradi held plus one, and Pasport and DruhSluzby are taken over
// from the last line. The first line has nothing to copy and starts with Pasport 0.
TEST_F(NakladyTest, NewLinesAreNumberedAfterTheHighestAndCopyTheLast)
{
    auto doklad = naklady.CreateItem();
    auto polozky = doklad->Polozky();
    auto first = polozky->CreateItem();
    EXPECT_EQ(first->Poradi(), 1);
    EXPECT_EQ(first->Pasport(), 0);
    // Seven with only one line held: counting lines would give 2 for the next one, the highest
    // number gives 8.
    first->setPoradi(7);
    first->setPasport(ids.byt2);
    first->setDruhSluzby(4);
    // CreateItem looks only at held lines, so without this the next line would be number 1 again.
    polozky->Add(first, first->Key());
    auto next = polozky->CreateItem();
    EXPECT_EQ(next->Poradi(), 8);
    EXPECT_EQ(next->Pasport(), ids.byt2);
    EXPECT_EQ(next->DruhSluzby(), 4);
}

TEST_F(NakladyTest, ALineAddedToAStoredDocumentIsStoredAtOnce)
{
    auto doklad = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    auto line = doklad->Polozky()->CreateItem();
    line->setPasport(ids.obchod);
    line->setCastka(Kc(50));
    // Once the document has an ID, a single line can be saved without SaveDocument; the save fills
    // in Naklady from the owning document.
    ASSERT_TRUE(doklad->Polozky()->SaveData(QString(), line, true));
    EXPECT_NE(line->ID(), 0);
    EXPECT_EQ(line->Naklady(), doklad->ID());
    // DeleteRecord deletes the row at once, unlike MarkDeleted, and leaves the two lines of the
    // invoice.
    ASSERT_TRUE(doklad->Polozky()->DeleteRecord(line->Key()));
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 2);
}

TEST_F(NakladyTest, LoadingSelectsByRowGuidAsAValueOnly)
{
    ASSERT_TRUE(naklady.SaveDocument(QString(), NewInvoice()));
    cNaklady other;
    other.setConnection(connection);
    int events = 0;
    other.NewRecord.Connect([&](const auto&, const auto&) { ++events; });
    // The whole text is compared with RowGUID as one value. No row has it, so the load succeeds
    // and holds nothing.
    EXPECT_TRUE(other.LoadData(0, QStringLiteral("X' OR 'A'='A")));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_FALSE(other.FindItem(0, QStringLiteral("X') OR (1=1"), true));
    EXPECT_EQ(other.Count(), 0);
    EXPECT_TRUE(other.LoadData());
    EXPECT_EQ(other.Count(), 1);
    // NewRecord is raised once for each document read, and the two searches that found nothing
    // raised none.
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'\n').toStdString();
}

TEST_F(NakladyTest, AStoredDocumentWhoseRowIsGoneIsNotSaved)
{
    auto doklad = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    // Deletes the row behind the object's back, as another user would.
    passporttest::Execute(*connection, QStringLiteral("DELETE * FROM Naklady;"));
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 0) << "the lines go with their document";
    doklad->setPopis(QStringLiteral("Jinak"));
    EXPECT_FALSE(naklady.SaveData(doklad->Key()));
    // The card's save says why.
    EXPECT_FALSE(naklady.SaveDocument(doklad->Key()));
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().last().contains(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel."))) << Shown().last().toStdString();
    // The failed saves must not insert the document anew.
    EXPECT_EQ(Count(QStringLiteral("Naklady")), 0);
}

TEST_F(NakladyTest, NoEventWhileEventsAreOff)
{
    int events = 0;
    naklady.NewRecord.Connect([&](const auto&, const auto&) { ++events; });
    naklady.DataLoad.Connect([&] { ++events; });
    naklady.Cleared.Connect([&] { ++events; });
    // Switched off before the document is created, so creating, saving, loading and clearing all
    // run silently.
    naklady.setEnableEvents(false);
    auto doklad = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), doklad));
    EXPECT_TRUE(naklady.LoadData());
    // Empties the collection, so the lookups below cannot be answered from a held copy.
    naklady.Clear();
    EXPECT_EQ(events, 0);
    naklady.setEnableEvents(true);
    EXPECT_FALSE(naklady.FindItem(doklad->ID(), QString(), false)) << "without AutoLoad nothing is read";
    EXPECT_EQ(naklady.FindItem(doklad->ID(), QString(), true)->RowGUID(), doklad->RowGUID());
    EXPECT_EQ(events, 2);
}

// UpdateItem raises ItemChanged and writes nothing. Setting the amount raises no event of its own,
// which is why the count is 1.
TEST_F(NakladyTest, UpdateItemOnlyTellsTheCard)
{
    auto doklad = NewInvoice();
    auto polozky = doklad->Polozky();
    int changed = 0;
    polozky->ItemChanged.Connect([&](const auto&) { ++changed; });
    polozky->Item(1)->setCastka(Kc(5));
    polozky->UpdateItem(polozky->Item(1));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky")), 0);
}

} // namespace

TEST_F(NakladyTest, ADeletedDocumentTakesItsLinesAndLeavesTheOthers)
{
    auto prvni = NewInvoice();
    auto druhy = NewInvoice();
    ASSERT_TRUE(naklady.SaveDocument(QString(), prvni));
    ASSERT_TRUE(naklady.SaveDocument(QString(), druhy));
    ASSERT_EQ(naklady.Count(), 2);
    ASSERT_TRUE(naklady.OdstranDoklad(prvni->ID()));
    EXPECT_EQ(Count(QStringLiteral("Naklady")), 1);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky"), QStringLiteral("Naklady=%1").arg(prvni->ID())), 0);
    EXPECT_EQ(Count(QStringLiteral("NakladyPolozky"), QStringLiteral("Naklady=%1").arg(druhy->ID())), 2);
    EXPECT_EQ(naklady.Count(), 1) << "the held copy leaves the collection";
    // Without a connection nothing is deleted.
    cNaklady odpojene;
    // The document does exist, so the refusal comes from the missing connection and not from an
    // unknown ID.
    EXPECT_FALSE(odpojene.OdstranDoklad(druhy->ID()));
    EXPECT_EQ(Count(QStringLiteral("Naklady")), 1);
}
