// The code books of the rent: kinds of services (GUID in IDKey, every event raised, a lookup
// that always answers) and SIPO codes of the system database.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "platform/testsupport/TestHome.h"

#include <QComboBox>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace personstest;

namespace {

// Adds two static helpers to the shared persons fixture: one turns raised events into a list of
// names, the other turns held items into a list of codes, so a test can compare content and order
// in one expectation.
class CodeBooksTest : public PersonsTest {
protected:
    // The events of the kinds in order.
    static std::shared_ptr<QStringList> Told(cDruhySluzeb& druhy)
    {
        // The handlers capture the raw pointer, so they do not keep the list alive: the caller
        // must hold the returned pointer for as long as the collection may raise an event.
        auto told = std::make_shared<QStringList>();
        QStringList* t = told.get();
        druhy.NewRecord.Connect([t](const auto&, const auto&) { *t << QStringLiteral("NewRecord"); });
        druhy.ItemChanged.Connect([t](const auto&) { *t << QStringLiteral("ItemChanged"); });
        druhy.ItemDeleted.Connect([t](const auto&) { *t << QStringLiteral("ItemDeleted"); });
        druhy.ItemRemoved.Connect([t](const auto&) { *t << QStringLiteral("ItemRemoved"); });
        druhy.Cleared.Connect([t] { *t << QStringLiteral("Cleared"); });
        return told;
    }

    // Reads the code by column name through the base item, so it needs no typed item and serves
    // other code books that have a Kod column.
    static QStringList Codes(const QList<cEntityCollectionBase::ItemPtr>& items)
    {
        QStringList codes;
        for (const auto& item : items)
            codes << item->Value(QStringLiteral("Kod")).toString();
        return codes;
    }
};

} // namespace

TEST_F(CodeBooksTest, KindsOfServices)
{
    cDruhySluzeb druhy;
    druhy.setConnection(connection);
    ASSERT_TRUE(druhy.LoadData());
    // The table may already hold kinds, so later counts are compared with this number and not with
    // a fixed one.
    const int held = druhy.Count();

    // A new kind: the defaults, its key from IDKey, stored at its place by code.
    auto druh = std::make_shared<cDruhySluzebItem>();
    EXPECT_EQ(druh->Typ_plochy(), 2);
    EXPECT_FALSE(druh->Use());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(druh->IDKey()).hasMatch());
    // The key comes from IDKey and not from the ID, so a kind has a usable key before it is
    // stored.
    EXPECT_EQ(druh->Key(), QStringLiteral("G") + druh->IDKey());
    // Code and name are joined by a space; with both empty the space alone remains, so an empty
    // kind does not give an empty caption.
    EXPECT_EQ(druh->KodNazev(), QStringLiteral(" "));
    druh->setKod(QStringLiteral("zz1"));
    druh->setNazev(QStringLiteral("Úklid"));
    druh->setPouziti(kvrDruhSluzby_Zaloha);
    druh->setVyuctovani(kvrDruhSluzbyVyuctovani_Plocha);
    druh->setTyp_plochy(4);
    ASSERT_TRUE(druhy.SaveData(QString(), druh, false));
    ASSERT_GT(druh->ID(), 0);
    // The short name was never set and must reach the table as Null, not as an empty text; the 4
    // shows that the set value replaced the default 2.
    EXPECT_EQ(Rows(QStringLiteral("DruhySluzeb"), QStringLiteral("IDKey = '%1' AND NazevShort Is Null AND Typ_plochy = 4")
                                                      .arg(druh->IDKey())),
              1);
    EXPECT_EQ(druhy.Count(), held + 1);
    EXPECT_EQ(druh->PouzitiKod(), QStringLiteral("zálohová platba"));

    // Reloaded: found by ID or by its IDKey in any case; an unknown one answers a new empty kind.
    cDruhySluzeb fresh;
    fresh.setConnection(connection);
    ASSERT_TRUE(fresh.LoadData());
    // IDKey was checked above to be upper-case hex, so the lower-case form only matches if the
    // lookup ignores case.
    EXPECT_EQ(fresh.FindItem(0, druh->IDKey().toLower())->ID(), druh->ID());
    EXPECT_EQ(fresh.FindItem(druh->ID())->Nazev(), QStringLiteral("Úklid"));
    // ID 0 with an empty key matches nothing. The answer is still an object, so a caller tells a
    // miss by NewRecord() and not by a null test; the count below shows that it did not join the
    // list.
    const auto unknown = fresh.FindItem(0, QString());
    EXPECT_TRUE(unknown->NewRecord());
    EXPECT_EQ(unknown->Nazev(), QString());
    EXPECT_EQ(fresh.Count(), held + 1);

    // Changed, deleted, cleared: every event, whatever the switch.
    const auto told = Told(fresh);
    const auto stored = fresh.FindItem(druh->ID());
    stored->setNazevShort(QStringLiteral("Ú"));
    ASSERT_TRUE(fresh.SaveData(stored->Key()));
    ASSERT_TRUE(fresh.DeleteRecord(stored->Key()));
    fresh.Clear();
    // The edit with its save gives one ItemChanged. DeleteRecord gives two events, ItemRemoved
    // first and ItemDeleted after it, and Clear adds Cleared without an ItemRemoved for the other
    // kinds.
    EXPECT_EQ(*told, (QStringList{QStringLiteral("ItemChanged"), QStringLiteral("ItemRemoved"),
                                  QStringLiteral("ItemDeleted"), QStringLiteral("Cleared")}));
    EXPECT_EQ(Rows(QStringLiteral("DruhySluzeb"), QStringLiteral("ID = %1").arg(druh->ID())), 0);

    // A second kind with a stored code fails and is shown, yet joins the list.
    auto twin = std::make_shared<cDruhySluzebItem>();
    twin->setKod(QStringLiteral("zz1"));
    twin->setNazev(QStringLiteral("Dvojník"));
    // The code zz1 is free again after the deletion above, so this kind takes it and the twin
    // saved after it collides.
    auto first = std::make_shared<cDruhySluzebItem>();
    first->setKod(QStringLiteral("zz1"));
    first->setNazev(QStringLiteral("Úklid"));
    ASSERT_TRUE(fresh.SaveData(QString(), first));
    EXPECT_FALSE(fresh.SaveData(QString(), twin));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    // After a failed save the list holds a kind that the table does not, so being listed is no
    // proof of being stored.
    EXPECT_TRUE(fresh.Item(twin->Key()) != nullptr);
}

// A kind that any row names stays, in the library's own removal: the refusal counts each use in
// Czech, a count of persons per service among them; once nothing names it, it goes.
TEST_F(CodeBooksTest, AKindInUseIsNotRemovedWhoeverRemovesIt)
{
    cDruhySluzeb druhy;
    druhy.setConnection(connection);
    ASSERT_TRUE(druhy.LoadData());
    auto druh = std::make_shared<cDruhySluzebItem>();
    druh->setKod(QStringLiteral("zz9"));
    druh->setNazev(QStringLiteral("Úklid"));
    ASSERT_TRUE(druhy.SaveData(QString(), druh, false));
    // The count of persons per service belongs to a count of residents of a unit.
    Execute(*connection, QStringLiteral("INSERT INTO PocetObyvatel (Pasport, PocetObyvatel, PlatiOd, RowGUID) VALUES "
                                        "(%1, 2, #1/1/2025#, 'POCET000000000000000000000000001');")
                             .arg(Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM Pasporty")).toInt()));
    // The highest ID is that of the row just inserted, since the counter grows with each insert.
    const int pocet = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM PocetObyvatel")).toInt();
    // Each entry is a table that names the kind, one row for it and the label expected in the
    // refusal. The values take druh->ID(), so the kind must be stored before this point; a table
    // added here needs a DruhSluzby column, because the clean-up at the end of the loop filters on
    // it.
    const struct {
        const char* table;
        QString columns;
        QString values;
        const char* text;
    } uses[] = {{"PocetObyvatelSluzby", QStringLiteral("PocetObyvatel, DruhSluzby, Osoby, RowGUID"),
                 QStringLiteral("%1, %2, 2, 'SLUZBY00000000000000000000000001'").arg(pocet).arg(druh->ID()), "počty osob podle služeb"},
                {"NajemneSlozky", QStringLiteral("DruhSluzby, RowGUID"),
                 QStringLiteral("%1, 'SLOZKY00000000000000000000000001'").arg(druh->ID()), "složky nájemného"}};
    for (const auto& use : uses) {
        SCOPED_TRACE(use.table);
        Execute(*connection, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(QLatin1String(use.table), use.columns, use.values));
        const QString refusal =
            QStringLiteral("Záznam nelze odstranit, je použit:\r\n%1: 1").arg(QString::fromUtf8(use.text));
        // Blokace only answers the text; DeleteRecord below must show the same text and leave the
        // row in place.
        EXPECT_EQ(druhy.Blokace(druh->Key()), refusal);
        // Cleared so that texts() holds just the refusal of this pass.
        kvrtest::prompt().clear();
        EXPECT_FALSE(druhy.DeleteRecord(druh->Key()));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{refusal});
        EXPECT_EQ(Rows(QStringLiteral("DruhySluzeb"), QStringLiteral("ID = %1").arg(druh->ID())), 1);
        // Without this the second pass would find two uses and its refusal would have a further
        // line; after the last pass it leaves the kind free for removal.
        Execute(*connection, QStringLiteral("DELETE FROM %1 WHERE DruhSluzby = %2;").arg(QLatin1String(use.table)).arg(druh->ID()));
    }
    EXPECT_TRUE(druhy.DeleteRecord(druh->Key()));
    EXPECT_EQ(Rows(QStringLiteral("DruhySluzeb"), QStringLiteral("ID = %1").arg(druh->ID())), 0);
}

TEST(DruhySluzebCaptions, MethodsAndTheirList)
{
    EXPECT_EQ(cDruhySluzeb::MetodaCaption(8), QStringLiteral("podle plochy"));
    // A number with no caption answers an empty string, as the use 3 does below.
    EXPECT_EQ(cDruhySluzeb::MetodaCaption(3), QString());
    cDruhySluzebItem druh;
    druh.setPouziti(3);
    EXPECT_EQ(druh.PouzitiKod(), QString());

    QComboBox combo;
    cDruhySluzeb::FillComboVyuctovani(combo);
    // Filled twice on purpose: the second call must replace the entries, otherwise the combo would
    // hold 36 and not 18.
    cDruhySluzeb::FillComboVyuctovani(combo);
    ASSERT_EQ(combo.count(), 18);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("neprovádí se"));
    EXPECT_EQ(combo.itemText(8), QStringLiteral("rovnoměrné rozdělení"));
    // The method is the item data and not the row: row 8 carries 128, so a selection must be read
    // through itemData.
    EXPECT_EQ(combo.itemData(8).toInt(), 128);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(CodeBooksTest, SipoCodesOfTheSystemDatabase)
{
    Execute(*connection, QStringLiteral("CREATE TABLE SIPOKody ([ID] COUNTER NOT NULL, [RowGUID] TEXT(32), [Kod] TEXT(10), "
                                        "[Nazev] TEXT(50), [Use] BIT);"));
    // Inserted in reverse, so the order 01, 03 after the load comes from the code book and not
    // from the order of the rows.
    for (const char* kod : {"03", "01"})
        InsertRow(*connection, QStringLiteral("SIPOKody"),
                  {{QStringLiteral("Kod"), QLatin1String(kod)}, {QStringLiteral("Nazev"), QStringLiteral("Nájem")},
                   {QStringLiteral("Use"), true}});
    cSipoKody kody;
    kody.setConnection(connection);
    kody.setEnableEvents(false);
    ASSERT_TRUE(kody.LoadData());
    kody.setEnableEvents(true);
    EXPECT_EQ(Codes(kody.Items()), (QStringList{QStringLiteral("01"), QStringLiteral("03")}));

    cSipoKody::TypedPtr before;
    // The second argument is the item that the new one is placed before, or null when it goes to
    // the end: 02 arrives before 03, 04 arrives with null.
    kody.NewRecord.Connect([&](const auto&, const auto& b) { before = cSipoKody::Typed(b); });
    for (const char* kod : {"02", "04"}) {
        auto kod_ = kody.CreateItem();
        EXPECT_TRUE(kod_->Use());
        // CreateItem does not add to the list; only the save does. Hence two codes are held while
        // 02 is being made and three while 04 is.
        EXPECT_EQ(kody.Count(), QString::fromLatin1(kod) == QStringLiteral("02") ? 2 : 3);
        kod_->setKod(QLatin1String(kod));
        kod_->setNazev(QStringLiteral("Služby"));
        ASSERT_TRUE(kody.SaveData(QString(), kod_));
        EXPECT_GT(kod_->ID(), 0);
        EXPECT_EQ(kod_->KodNazev(), QString::fromLatin1(kod) + QStringLiteral(" Služby"));
        if (QString::fromLatin1(kod) == QStringLiteral("02"))
            EXPECT_EQ(before->Kod(), QStringLiteral("03"));
        else
            EXPECT_EQ(before, nullptr);
    }
    EXPECT_EQ(Codes(kody.Items()), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                               QStringLiteral("04")}));
    // Unlike the kinds of services, an unknown ID answers null here, so a caller has to test for
    // it.
    EXPECT_EQ(kody.FindItem(9999), nullptr);
    // Positions start at 1, so this is the code 01; the other three keep Use set, which makes the
    // count below exactly one.
    kody.Item(1)->setUse(false);
    ASSERT_TRUE(kody.SaveData(kody.Item(1)->Key()));
    EXPECT_EQ(Rows(QStringLiteral("SIPOKody"), QStringLiteral("Use = False")), 1);

    // Without the table the code book stays empty, and the next load tries again.
    cSipoKody missing;
    missing.setConnection(connection);
    Execute(*connection, QStringLiteral("DROP TABLE SIPOKody;"));
    EXPECT_FALSE(missing.LoadData());
    EXPECT_EQ(missing.Count(), 0);
}
