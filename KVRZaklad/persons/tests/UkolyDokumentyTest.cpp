// The users' tasks and the document register: saved and read back, the task filters, the
// documents newest first.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/persons/cDokumenty.h"
#include "KVRZaklad/persons/cUkoly.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>
#include <optional>

using namespace personstest;

namespace {

// Task writes rows without going through cUkoly, and Loaded reads them back through it, so the
// filter tests do not depend on SaveData working.
class UkolyTest : public PersonsTest {
protected:
    // A task stored straight into the table; dates as days from today, none when nullopt.
    void Task(const QString& popis, std::optional<int> termin, bool splneno, QVariant urcenoPro, QVariant vlastnik,
              bool deleted = false)
    {
        QVariantMap row{{QStringLiteral("Popis"), popis},
                        {QStringLiteral("Splneno"), splneno},
                        {QStringLiteral("Deleted"), deleted},
                        {QStringLiteral("UrcenoPro"), urcenoPro},
                        {QStringLiteral("Vlastnik"), vlastnik}};
        // The test is on whether a deadline was given, not on its value: 0 would still store
        // today. Without one the column is left out of the row altogether.
        if (termin)
            row.insert(QStringLiteral("Termin"), QDate::currentDate().addDays(*termin));
        InsertRow(*connection, QStringLiteral("Ukoly"), row);
    }

    QStringList Loaded(int user, bool onlyActive)
    {
        // A new collection for each call, so no call sees the items or the filter of the one
        // before.
        cUkoly ukoly;
        ukoly.setConnection(connection);
        // EXPECT and not ASSERT, as the ASSERT macros can be used only in functions that return
        // void.
        EXPECT_TRUE(ukoly.LoadData(user, onlyActive));
        QStringList popisy;
        for (const auto& item : ukoly)
            popisy << cUkoly::Typed(item)->Popis();
        return popisy;
    }
};

} // namespace

// Six tasks differ in deadline, state, addressee and owner, and four loads cross the user filter
// with the active filter. User 0 means no user filter. The texts name the rows, so a failing list
// shows which rule broke.
TEST_F(UkolyTest, FiltersByUserAndDueDate)
{
    const QVariant nobody;
    Task("smazany", 1, false, nobody, nobody, true);
    Task("hotovy bez terminu", std::nullopt, true, 3, 3);
    Task("pro 3 bez vlastnika", 2, false, 3, nobody);
    Task("vlastni 7 pro 3", 5, false, 3, 7);
    Task("pro 3 od 3 za 6 dnu", 6, false, 3, 3);
    Task("hotovy s terminem", -1, true, nobody, nobody);

    // Undeleted before deleted, unfinished before finished, then by deadline.
    EXPECT_EQ(Loaded(0, false), (QStringList{"pro 3 bez vlastnika", "vlastni 7 pro 3", "pro 3 od 3 za 6 dnu",
                                             "hotovy bez terminu", "hotovy s terminem", "smazany"}));
    // User 7 gets a task when either UrcenoPro or Vlastnik is 7 or empty. "pro 3 bez vlastnika"
    // passes by its empty owner, "vlastni 7 pro 3" by its owner, while the two tasks with 3 in
    // both columns drop out.
    EXPECT_EQ(Loaded(7, false), (QStringList{"pro 3 bez vlastnika", "vlastni 7 pro 3", "hotovy s terminem", "smazany"}));
    // The active filter goes by the deadline: 5 days ahead is in, 6 days is out, and a finished
    // task without a deadline stays in. The deleted task passes too, so neither filter hides
    // deleted rows.
    EXPECT_EQ(Loaded(0, true), (QStringList{"pro 3 bez vlastnika", "vlastni 7 pro 3", "hotovy bez terminu", "smazany"}));
    EXPECT_EQ(Loaded(7, true), (QStringList{"pro 3 bez vlastnika", "vlastni 7 pro 3", "smazany"}));
}

// Follows one task through insert, change by key, reload and removal, checking the table beside
// the object at the steps where the two can differ.
TEST_F(UkolyTest, TaskSavedAndReadBack)
{
    cUkoly ukoly;
    EXPECT_FALSE(ukoly.LoadData(0, false));   // no connection
    ukoly.setConnection(connection);
    ASSERT_TRUE(ukoly.LoadData(0, false));
    // Recording starts after the load, so the list compared at the end holds only the events of
    // the two saves and the deletion.
    const auto events = RecordEvents(ukoly);

    auto ukol = ukoly.CreateItem();
    ukol->setPopis(QStringLiteral("Odečet vodoměrů"));
    ukol->setUrcenoPro(0);
    ukol->setVlastnik(5);
    ukol->setTermin(QDate(2026, 12, 20));
    ukol->setSplneno(true);   // the day done is not set with it
    ASSERT_TRUE(ukoly.SaveData(QString(), ukol, true));
    // The save gives the item in hand its ID; the later FindItem looks it up by that number.
    EXPECT_GT(ukol->ID(), 0);
    EXPECT_TRUE(vb::isEmpty(ukol->SplnenoDne()));
    // The 0 set in UrcenoPro is stored as Null, and the fields never set are Null as well. Deleted
    // is a plain FALSE.
    EXPECT_EQ(Rows(QStringLiteral("Ukoly"), QStringLiteral("UrcenoPro Is Null AND Vlastnik = 5 AND Zadano Is Null AND "
                                                          "SplnenoDne Is Null AND Poznamka Is Null AND Deleted = FALSE")),
              1);
    // Setting Deleted only flags the task: the row stays in the table and can still be loaded.
    // UrcenoPro goes from Null to 3 in the same save.
    ukol->setDeleted(true);
    ukol->setUrcenoPro(3);
    ASSERT_TRUE(ukoly.SaveData(ukol->Key()));

    // A second collection, so the values compared come from the table and not from the item held
    // by ukoly.
    cUkoly reloaded;
    reloaded.setConnection(connection);
    reloaded.LoadData(0, false);
    const auto back = reloaded.FindItem(ukol->ID());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Popis(), QStringLiteral("Odečet vodoměrů"));
    EXPECT_EQ(back->UrcenoPro(), 3);
    EXPECT_EQ(back->Vlastnik(), 5);
    EXPECT_TRUE(back->Deleted());
    EXPECT_TRUE(back->Splneno());
    EXPECT_EQ(vb::CDate(back->Termin()).date(), QDate(2026, 12, 20));

    // DeleteRecord takes the row itself out, unlike the flag above, and raises two events,
    // ItemRemoved and then ItemDeleted.
    ASSERT_TRUE(ukoly.DeleteRecord(ukol->Key()));
    EXPECT_EQ(Rows(QStringLiteral("Ukoly")), 0);
    EXPECT_EQ(*events, (QStringList{"NewRecord", "ItemChanged", "ItemRemoved", "ItemDeleted"}));
}

namespace {

using DokumentyTest = PersonsTest;

} // namespace

// The order of calls matters here: the kind is set by the first load that succeeds, and a
// collection holding items does not read again until Clear.
TEST_F(DokumentyTest, DocumentsOfAKindNewestFirst)
{
    cDokumenty dokumenty;
    EXPECT_FALSE(dokumenty.LoadData(2));
    // The load refused for want of a connection did not leave its kind 2 behind, so a new item
    // still has kind 0.
    EXPECT_EQ(dokumenty.CreateItem()->TypDokumentu(), 0);
    dokumenty.setConnection(connection);
    InsertRow(*connection, QStringLiteral("Dokumenty"),
              {{QStringLiteral("TypDokumentu"), 2}, {QStringLiteral("Popis"), QStringLiteral("Starý")},
               {QStringLiteral("FileName"), QStringLiteral("C:\\Data\\stary.xls")},
               {QStringLiteral("InsertDate"), QDate(2020, 1, 1)}});
    // A row of another kind, which the load of kind 2 has to leave out; the count of 1 below
    // depends on it.
    InsertRow(*connection, QStringLiteral("Dokumenty"),
              {{QStringLiteral("TypDokumentu"), 1}, {QStringLiteral("Popis"), QStringLiteral("Jiný druh")}});
    ASSERT_TRUE(dokumenty.LoadData(2));
    ASSERT_EQ(dokumenty.Count(), 1);
    EXPECT_EQ(dokumenty.TypDokumentu(), 2);
    EXPECT_EQ(dokumenty.Item(1)->FileNameAndExt(), QStringLiteral("stary.xls"));
    EXPECT_TRUE(dokumenty.LoadData(3));   // held items: nothing read, the kind kept
    EXPECT_EQ(dokumenty.TypDokumentu(), 2);

    const auto events = RecordEvents(dokumenty);
    auto novy = dokumenty.CreateItem();
    // A new item takes the kind of its collection and today's date at midnight, with no time of
    // day.
    EXPECT_EQ(novy->TypDokumentu(), 2);
    EXPECT_EQ(novy->InsertDate(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // A description of 150 characters is cut to 100 on saving, in the item held in memory too, and
    // the save still succeeds.
    novy->setPopis(QString(150, u'p'));
    novy->setFileName(QStringLiteral("/home/spravce/dokumenty/vyuctovani.xlsx"));
    ASSERT_TRUE(dokumenty.SaveData(QString(), novy));
    EXPECT_EQ(novy->Popis().size(), 100);
    EXPECT_EQ(dokumenty.Item(1), novy);   // newest first
    // The search by file name compares the last part of the path and heeds case. Both path styles
    // are covered: backslashes in the stored row, slashes in the new one.
    EXPECT_EQ(dokumenty.FindItem(0, QStringLiteral("vyuctovani.xlsx")), novy);
    EXPECT_EQ(dokumenty.FindItem(0, QStringLiteral("VYUCTOVANI.xlsx")), nullptr);

    // Clear lets the next LoadData read the table again; without it the load would return true
    // over the items already held.
    dokumenty.Clear();
    EXPECT_EQ(*events, (QStringList{"NewRecord", "Cleared"}));
    ASSERT_TRUE(dokumenty.LoadData(2));
    ASSERT_EQ(dokumenty.Count(), 2);
    // After the reload the order comes from the table: today's document stands before the one of
    // 2020.
    EXPECT_EQ(dokumenty.Item(1)->ID(), novy->ID());
    EXPECT_EQ(dokumenty.Item(1)->Poznamka(), QString());
    EXPECT_EQ(Rows(QStringLiteral("Dokumenty"), QStringLiteral("ID = %1 AND Poznamka Is Null AND Kopie = FALSE").arg(novy->ID())), 1);
}
