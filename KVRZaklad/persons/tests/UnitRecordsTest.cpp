// The relations to a unit, the rent regimes and the co-residents: captions of the latest
// record and what the records read and write.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cSpolubydlici.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>

using namespace personstest;

namespace {

using UnitRecordsTest = PersonsTest;

// Only the relation's own columns; the unit and the dates are added by the caller or by
// InsertDated.
QVariantMap Vztah(int vztah, double podil)
{
    return {{QStringLiteral("Vztah"), vztah}, {QStringLiteral("VlastnickyPodil"), podil}};
}

} // namespace

// Needs no database, as the caption depends on the number alone.
TEST(VztahPopisTest, CaptionOfEveryTitle)
{
    cVztahNajemceKBytuItem item;
    const QStringList expected{QStringLiteral("neurčeno"), QStringLiteral("nájemník"), QStringLiteral("podnájemník"),
                               QStringLiteral("člen družstva"), QStringLiteral("vlastník"), QStringLiteral("spoluvlastník")};
    // The titles are numbered by powers of two, so the captions are paired by position in the
    // list: values[3] is 4 and goes with "člen družstva".
    const int values[] = {0, 1, 2, 4, 8, 16};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(item.VztahPopis(values[i]), expected.at(i));
    // The number must match exactly: 3 is not read as 1 and 2 together but gives an empty caption.
    for (int other : {32, 3, -2})
        EXPECT_EQ(item.VztahPopis(other), QString()) << other;
    // Without an argument, or with -1, the item's own relation is captioned. Other negative
    // numbers, such as the -2 above, are only unknown values.
    EXPECT_EQ(item.VztahPopis(), QStringLiteral("neurčeno"));
    item.setVztah(kvrVztahNajemce_Spoluvlastnik);
    EXPECT_EQ(item.VztahPopis(-1), QStringLiteral("spoluvlastník"));
}

TEST(FormaNajemnehoCaptionTest, CaptionOfEveryRegime)
{
    cFormaNajemnehoItem item;
    const QStringList expected{QStringLiteral("neurčeno"), QStringLiteral("regulované"),
                               QStringLiteral("věcně usměrňované"), QStringLiteral("smluvní (volné)"), QString()};
    // The run goes one past the last known regime: 4 has no caption and gives an empty text.
    for (int forma = 0; forma < 5; ++forma) {
        item.setFormaNajemneho(forma);
        EXPECT_EQ(item.FormaNajemnehoCaption(), expected.at(forma)) << forma;
    }
}

// Each case stores an older relation and a newer one and expects the caption of the newer. A share
// is shown for the owner and co-owner cases unless it is 0; the tenant's 40 is left out.
TEST_F(UnitRecordsTest, RelationCaptionOfTheLatestRecord)
{
    // Shares are shown as whole numbers: 33.4 gives 33 and 2.5 gives 3, so a half goes up here and
    // not to the even 2. The unknown relation 3 has no title, which leaves the caption starting
    // with a blank. The trailing underscore in do_ is needed because "do" is a keyword.
    const struct {
        int vztah;
        double podil;
        QDate od;
        QDate do_;
        QString caption;
    } cases[] = {
        {16, 50, QDate(2003, 1, 1), QDate(2005, 12, 31), QStringLiteral("spoluvlastník (50) (1.1.2003 - 31.12.2005)")},
        {8, 0, QDate(2004, 7, 1), QDate(), QStringLiteral("vlastník (1.7.2004)")},
        {8, 33.4, QDate(2004, 7, 1), QDate(), QStringLiteral("vlastník (33) (1.7.2004)")},
        {8, 2.5, QDate(2004, 7, 1), QDate(), QStringLiteral("vlastník (3) (1.7.2004)")},
        {1, 40, QDate(), QDate(2004, 7, 1), QStringLiteral("nájemník")},
        {3, 0, QDate(2004, 7, 1), QDate(), QStringLiteral(" (1.7.2004)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The table is emptied first, so each case starts with just its own two rows.
        Execute(*connection, QStringLiteral("DELETE FROM VztahNajemce;"));
        // The older tenant relation from 2000 is there to be passed over; a caption made from it
        // would fail the case.
        InsertDated(QStringLiteral("VztahNajemce"), ids.byt1, QDate(2000, 1, 1), QDate(), Vztah(1, 0));
        QVariantMap row = Vztah(c.vztah, c.podil);
        row.insert(QStringLiteral("Pasport"), ids.byt1);
        // A case without a start is stored from 2010, so that its row is still the latest when
        // loaded. The start is set to Null only afterwards, in memory.
        row.insert(QStringLiteral("PlatiOd"), c.od.isValid() ? QVariant(c.od) : QVariant(QDate(2010, 1, 1)));
        if (c.do_.isValid())
            row.insert(QStringLiteral("PlatiDo"), c.do_);
        const int id = InsertRow(*connection, QStringLiteral("VztahNajemce"), row);
        auto vztahy = Loaded<cVztahNajemceKBytu>(ids.byt1);
        ASSERT_EQ(vztahy->ActiveItem()->ID(), id);
        // With no start the caption drops the whole period, even though this case has an end date.
        if (!c.od.isValid())
            vztahy->ActiveItem()->setPlatiOd(vb::Null());
        EXPECT_EQ(vztahy->CaptionForPasport(), c.caption);
    }
    // A collection that was never loaded and has no connection still answers, with the text for
    // nothing stated and a null active item.
    cVztahNajemceKBytu prazdne;
    EXPECT_EQ(prazdne.CaptionForPasport(), QStringLiteral("není uvedeno"));
    EXPECT_EQ(prazdne.ActiveItem(), nullptr);
}

// The first row has nothing but its unit and start, so Null in the relation and share columns must
// read as 0.
TEST_F(UnitRecordsTest, RelationReadsNullsAndKeepsItsShare)
{
    const int nulls = InsertDated(QStringLiteral("VztahNajemce"), ids.byt1, QDate(2020, 1, 1));
    auto vztahy = Loaded<cVztahNajemceKBytu>(ids.byt1);
    EXPECT_EQ(vztahy->Item(1)->Vztah(), 0);
    EXPECT_EQ(vztahy->Item(1)->VlastnickyPodil(), 0.0f);
    EXPECT_EQ(vztahy->Item(1)->VztahPopis(), QStringLiteral("neurčeno"));
    EXPECT_EQ(vztahy->Item(1)->ID(), nulls);

    auto nova = vztahy->CreateItem();
    nova->setVztah(kvrVztahNajemce_Najemce);
    // 12.5 is exact in binary, so the value read back can be compared for equality without a
    // tolerance.
    nova->setVlastnickyPodil(12.5f);
    // Both dates are set to Null explicitly; the reload checks that the missing start stays Null
    // and is not replaced by a date.
    nova->setPlatiOd(vb::Null());
    nova->setPlatiDo(vb::Null());
    ASSERT_TRUE(vztahy->SaveData(QString(), nova));
    cVztahNajemceKBytu reloaded;
    reloaded.setConnection(connection);
    reloaded.LoadData(ids.byt1);
    const auto back = reloaded.FindItem(nova->ID());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->VlastnickyPodil(), 12.5f);
    EXPECT_TRUE(vb::isNull(back->PlatiOd()));
    EXPECT_TRUE(vb::isNull(
        Scalar(*connection, QStringLiteral("SELECT Poznamka FROM VztahNajemce WHERE ID = %1;").arg(nova->ID()))));
}

// The caption is followed through three states: no regime, one regime, and a newer regime that
// ends the older.
TEST_F(UnitRecordsTest, RegimeCaptionAndNewRegimeEndsTheOlder)
{
    auto formy = Loaded<cFormaNajemneho>(ids.byt1);
    EXPECT_EQ(formy->CaptionForPasport(), QStringLiteral("není uvedeno"));
    InsertDated(QStringLiteral("FormaNajemneho"), ids.byt1, QDate(2000, 1, 1), QDate(),
                {{QStringLiteral("Forma"), kvrFormaNajemneho_Regulovane}});
    // The row was inserted past the first collection, so a new one has to be loaded to see it.
    formy = Loaded<cFormaNajemneho>(ids.byt1);
    EXPECT_EQ(formy->CaptionForPasport(), QStringLiteral("regulované (1.1.2000)"));

    const auto events = RecordEvents(*formy);
    auto nova = formy->CreateItem();
    EXPECT_EQ(nova->FormaNajemneho(), kvrFormaNajemneho_none);
    nova->setFormaNajemneho(kvrFormaNajemneho_Smluvni);
    nova->setPlatiOd(QDate(2004, 1, 1));
    ASSERT_TRUE(formy->SaveData(QString(), nova));
    // The answer has to be ready before CommitOlder runs, since the question is put during that
    // call.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    formy->CommitOlder(nova);
    EXPECT_EQ(*events, (QStringList{QStringLiteral("NewRecord"), QStringLiteral("ItemChanged")}));
    EXPECT_EQ(formy->CaptionForPasport(), QStringLiteral("smluvní (volné) (1.1.2004)"));

    cFormaNajemneho reloaded;
    reloaded.setConnection(connection);
    reloaded.LoadData(ids.byt1);
    // The new regime starts on 1.1.2004, so the older one ends with the month before, 200312.
    // Items run from the oldest here: Item(1) is the ended regime, Item(2) the new one.
    EXPECT_EQ(reloaded.Item(1)->PlatiDoObdobi(), QStringLiteral("200312"));
    EXPECT_EQ(reloaded.ActiveItem()->FormaNajemneho(), kvrFormaNajemneho_Smluvni);
    // A regime without a caption is stored as given; saving does not check the number against the
    // known ones.
    reloaded.Item(2)->setFormaNajemneho(7);
    ASSERT_TRUE(reloaded.SaveData(reloaded.Item(2)->Key()));
    EXPECT_EQ(Rows(QStringLiteral("FormaNajemneho"), QStringLiteral("Forma = 7")), 1);
}

TEST_F(UnitRecordsTest, CoResidentsKeepWhatIsTypedAndEndNobody)
{
    InsertDated(QStringLiteral("Spolubydlici"), ids.byt1, QDate(2024, 1, 1), QDate(),
                {{QStringLiteral("Jmeno"), QStringLiteral("Nováková Eva")}});
    auto spolubydlici = Loaded<cSpolubydlici>(ids.byt1);
    const auto first = spolubydlici->Item(1);
    // Columns that the stored row does not fill read as empty texts and false. An item from
    // CreateItem differs: its rEvidencniList starts as true.
    EXPECT_EQ(first->RC(), QString());
    EXPECT_EQ(first->Vztah(), QString());
    EXPECT_FALSE(first->rEvidencniList());

    // The handler shares ownership of the list, so the list lives as long as the connected handler
    // does. It notes the item before which the new one was placed, or "-" when there is none.
    const auto events = std::make_shared<QStringList>();
    spolubydlici->NewRecord.Connect([events](const auto&, const auto& before) {
        *events << (before ? cSpolubydlici::Typed(before)->Jmeno() : QStringLiteral("-"));
    });
    auto nova = spolubydlici->CreateItem();
    EXPECT_TRUE(nova->rEvidencniList());
    nova->setJmeno(QStringLiteral("Novák Adam"));
    nova->setRC(QStringLiteral("abc"));   // any form is kept
    nova->setVztah(QStringLiteral("syn"));
    nova->setPlatiOd(QDate(2020, 5, 1));
    ASSERT_TRUE(spolubydlici->SaveData(QString(), nova));
    EXPECT_EQ(*events, QStringList{QStringLiteral("Nováková Eva")});   // placed first
    EXPECT_EQ(spolubydlici->Item(1), nova);
    // Unlike a rent regime, a co-resident does not end the others: saving asks nothing, and both
    // rows keep an empty PlatiDo.
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(Rows(QStringLiteral("Spolubydlici"),
                   QStringLiteral("RC = 'abc' AND rEvidencniList = TRUE AND Vztah = 'syn' AND Poznamka Is Null")),
              1);
    EXPECT_EQ(Rows(QStringLiteral("Spolubydlici"), QStringLiteral("PlatiDo Is Null")), 2);

    // A name longer than its column is refused, reported, and nothing is lost in memory.
    nova->setJmeno(QString(60, u'x'));
    // The overlong name is not cut as a document's description is: the save returns false, one
    // message is shown, and the item keeps all 60 characters.
    EXPECT_FALSE(spolubydlici->SaveData(nova->Key()));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(nova->Jmeno().size(), 60);
    // The line names the failing procedure, never the person's data.
    const QString shown = kvrtest::prompt().shown()[0].text;
    EXPECT_TRUE(shown.contains(QStringLiteral("cSpolubydliciItem.SaveData"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("xxxx"))) << shown.toStdString();
}
