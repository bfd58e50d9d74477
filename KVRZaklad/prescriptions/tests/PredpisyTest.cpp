/*
 * Prescriptions are built in memory, stored through cPredpisy and then checked twice, in the items
 * and by SQL against the database file. Single items and lines come first, then storing one
 * prescription or a whole run, amounts due, deletion and the updates over the table. The fixture's
 * collection predpisy is shared by the helpers and the tests: saved items join it, and loading
 * replaces what it holds. Payments, links, reminders and closings are inserted as plain rows, so
 * amounts due follow them only once a recalculation is called. Questions and messages go through a
 * test prompt whose answers are set beforehand and whose texts can be read afterwards.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/prescriptions/cPredpisyTypy.h"
#include "KVRdata/access/AdoConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

vb::Currency Kc(int value)
{
    return vb::Currency(value);
}

class PredpisyTest : public PassportTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, as it prepares the connection that is handed to the
        // collection on the next line.
        PassportTest::SetUp();
        predpisy.setConnection(connection);
    }

    // Builds an unsaved prescription of type 1 with one line per amount, numbered from 1. Amounts
    // {1000, 250, 75} give three lines and a total of 1325. Nothing reaches the database until the
    // caller saves it.
    std::shared_ptr<cPredpisyItem> NewPredpis(int pasport, const QString& obdobi, QList<int> castky)
    {
        auto predpis = predpisy.CreateItem();
        predpis->setPasport(pasport);
        predpis->setObdobi(obdobi);
        predpis->setDatumTvorby(QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
        predpis->setTypPredpisu(1);
        int poradi = 0;
        for (int castka : castky) {
            auto line = predpis->Polozky()->CreateItem();
            line->setPoradi(++poradi);
            line->setPopis(QStringLiteral("Položka %1").arg(poradi));
            line->setCastka(Kc(castka));
            predpis->Polozky()->Add(line, line->Key(), false);
        }
        // The total is taken once the lines are there, since Soucet adds up what the collection
        // holds at that moment. On a fresh prescription this also sets the amount due, so KUhrade
        // starts equal to Celkem.
        predpis->setCelkem(predpis->Polozky()->Soucet());
        return predpis;
    }

    int Count(const QString& sql) { return Scalar(*connection, sql).toInt(); }

    // A run of prescriptions with values of every kind, Nulls and empty texts among them: more
    // prescriptions and lines than one many-row statement takes.
    QList<std::shared_ptr<cPredpisyItem>> Beh()
    {
        // The values depend on i alone, so two calls give runs that differ in their GUIDs but not
        // in their content; the comparison of the two ways of storing rests on this. With 1 + i %
        // 4 lines each, the 230 prescriptions have 573 lines.
        QList<std::shared_ptr<cPredpisyItem>> beh;
        const QList<int> jednotky{ids.byt1, ids.byt2, ids.byt3, ids.obchod};
        for (int i = 0; i < 230; ++i) {
            QList<int> castky{1000 + i};
            // For i = 3 the amounts are 1003, 3, 13 and 23, so the prescription has four lines and
            // a total of 1042.
            for (int k = 0; k < i % 4; ++k)
                castky << 10 * k + i % 7;
            auto predpis = NewPredpis(jednotky.at(i % 4), QStringLiteral("202701"), castky);
            predpis->setNajemnik(i % 5);
            predpis->setVS(i % 6 == 0 ? QString() : QStringLiteral("VS%1").arg(i));
            predpis->setPoznamka(i % 9 == 0 ? QStringLiteral("Pozn. %1").arg(i) : QString());
            predpis->setSplatno(i % 2 == 0 ? QVariant(QDate(2027, 1, 15)) : QVariant());
            // Every third prescription leaves the account unset instead of setting 0, because an
            // unset account is stored as Null.
            if (i % 3 != 0)
                predpis->setBankovniUcet(i % 3);
            predpis->setPocetObyvatel(i % 4 + 0.5);
            // Just the first line gets special values; further lines keep their defaults, so one
            // run mixes filled and plain lines. The differing divisors below make the fields vary
            // independently of one another.
            const auto line = predpis->Polozky()->Item(1);
            line->setKodSIPO(i % 2 == 0 ? QStringLiteral("1%1").arg(i % 10) : QString());
            line->setUcetZelor(i % 5 == 0 ? QStringLiteral("602%1").arg(i % 10) : QString());
            line->setDruhSluzby(i % 3);
            line->setPouziti(i % 2 + 1);
            line->setJednotkove(i % 4 == 0);
            line->setCastkaJednotka(Kc(i % 8));
            beh << predpis;
        }
        return beh;
    }

    // Every column of the prescriptions from ID first on, in ID order, each followed by its lines
    // in ID order; without the row keys, GUIDs and the lines' prescription.
    QStringList Radky(int first)
    {
        // The rows are read past the prescription classes, so a mistake shared by their saving and
        // loading could not hide a difference.
        jet::Database& database = *connection->Connection()->database();
        // A Null is written out as a word, which keeps it apart from an empty text: two ways of
        // storing that differ in just this would otherwise compare as equal.
        const auto text = [](const jet::Statement& rs, const QStringList& skip) {
            QStringList values;
            for (int column = 0; column < rs.columnCount(); ++column) {
                if (!skip.contains(rs.columnName(column)))
                    values << (rs.value(column).isNull() ? QStringLiteral("Null") : rs.value(column).toString());
            }
            return values.join(u'|');
        };
        QStringList rows;
        // This local row set hides the fixture's collection of the same name for the rest of the
        // method.
        auto predpisy = database.query(QStringLiteral("SELECT * FROM Predpisy WHERE ID >= %1 ORDER BY ID;").arg(first));
        while (predpisy && predpisy->next()) {
            rows << text(*predpisy, {QStringLiteral("ID"), QStringLiteral("RowGUID")});
            auto radky = database.query(QStringLiteral("SELECT * FROM PredpisyPolozky WHERE Predpis = %1 ORDER BY ID;")
                                            .arg(predpisy->value(QStringLiteral("ID")).toInt()));
            // The indent marks a line under its prescription. The column Predpis is skipped along
            // with the keys because it repeats the prescription's ID, which differs between two
            // runs of equal content.
            while (radky && radky->next())
                rows << QStringLiteral("  ") +
                        text(*radky, {QStringLiteral("ID"), QStringLiteral("RowGUID"), QStringLiteral("Predpis")});
        }
        return rows;
    }
    // A received payment that links can point to.
    int Payment() { return InsertRow(*connection, QStringLiteral("PrijatePlatby"), {{QStringLiteral("Castka"), 0}}); }
    // Writes the link row and nothing else: KUhrade of the prescription keeps its value until one
    // of the recalculations runs. The amount that counts is Uhrada of the link, not the payment's
    // own Castka, which Payment leaves at 0.
    void Link(int predpis, int platba, int uhrada)
    {
        InsertRow(*connection, QStringLiteral("PredpisyPlatby"),
                  {{QStringLiteral("Predpis"), predpis}, {QStringLiteral("Platba"), platba},
                   {QStringLiteral("Uhrada"), uhrada}});
    }

    // GoogleTest builds a new fixture object for each test, so the collection starts empty every
    // time.
    cPredpisy predpisy;
};

TEST(PredpisyItem, CelkemSetsAmountDueOnlyOnAFreshPrescription)
{
    // The first total of 1000 also becomes the amount due. Raising the total to 1200 leaves 1000
    // due, so 1200 - 1000 = 200 counts as already paid.
    cPredpisyItem predpis;
    predpis.setCelkem(Kc(1000));
    EXPECT_EQ(predpis.KUhrade(), Kc(1000));
    predpis.setCelkem(Kc(1200));
    EXPECT_EQ(predpis.KUhrade(), Kc(1000));
    EXPECT_EQ(predpis.JizUhrazeno(), Kc(200));

    // A total of 0 leaves the prescription fresh, so the next total still sets the amount due.
    cPredpisyItem zero;
    zero.setCelkem(Kc(0));
    zero.setCelkem(Kc(500));
    EXPECT_EQ(zero.KUhrade(), Kc(500));

    // An amount due that was set beforehand is kept when the total arrives.
    cPredpisyItem due;
    due.setKUhrade(Kc(50));
    due.setCelkem(Kc(300));
    EXPECT_EQ(due.KUhrade(), Kc(50));
    EXPECT_EQ(cPredpisyItem().TypPredpisu(), 0);
    EXPECT_TRUE(vb::isNullOrEmpty(cPredpisyItem().Splatno()));
}

// Without a stored due date, the day the month's run gives the period for the agenda's day of
// payment: never before the period.
TEST(PredpisyItem, DueDateFromSplatnoOrPeriod)
{
    // A stored Splatno wins over period and day. Otherwise den is the day in the month of the
    // period, with 0 for the month's last day: 200305 gives 31 May. Day 31 in February 2003, which
    // has 28 days, runs on by three to 3 March. An empty period gives today, an unreadable one an
    // invalid date.
    struct Case {
        QVariant splatno;
        QString obdobi;
        int den;
        QDate expected;
    } cases[] = {
        {QDateTime(QDate(2003, 5, 15), QTime()), QStringLiteral("200301"), 15, QDate(2003, 5, 15)},
        {QVariant(), QStringLiteral("200305"), 0, QDate(2003, 5, 31)},
        {QVariant(), QStringLiteral("200301"), 15, QDate(2003, 1, 15)},
        {QVariant(), QStringLiteral("200302"), 0, QDate(2003, 2, 28)},
        {QVariant(), QStringLiteral("200302"), 31, QDate(2003, 3, 3)},   // a day beyond the month runs on, as the run's
        {QVariant(), QString(), 15, QDate::currentDate()},
        {QVariant(), QStringLiteral("20xx05"), 15, QDate()},
    };
    for (const Case& c : cases) {
        cPredpisyItem predpis;
        predpis.setSplatno(c.splatno);
        predpis.setObdobi(c.obdobi);
        EXPECT_EQ(predpis.DatumSplatnosti(c.den), c.expected) << c.obdobi.toStdString() << " " << c.den;
    }
}

TEST(PredpisyItem, NewIdReachesTheLinesOnce)
{
    // The first NewID hands 17 to the line collection too. The second changes the prescription to
    // 18 while the lines stay with 17, so an owner once given is not replaced. The GUID changes
    // only when one is passed.
    cPredpisyItem predpis;
    const QString guid = predpis.RowGUID();
    predpis.NewID(17);
    EXPECT_EQ(predpis.ID(), 17);
    EXPECT_EQ(predpis.Polozky()->Predpis(), 17);
    EXPECT_EQ(predpis.RowGUID(), guid);
    predpis.NewID(18, QStringLiteral("ABC"));
    EXPECT_EQ(predpis.ID(), 18);
    EXPECT_EQ(predpis.Polozky()->Predpis(), 17);
    EXPECT_EQ(predpis.RowGUID(), QStringLiteral("ABC"));
}

TEST(PredpisyLines, ReorderAndInsertText)
{
    cPredpisyPolozky lines;
    for (int poradi : {1, 2, 2, 5}) {
        auto line = lines.CreateItem();
        line->setPoradi(poradi);
        lines.Add(line, line->Key(), false);
    }
    // With true as the last argument Add places the line by its Poradi, behind lines of the same
    // number. Among 1, 2, 2, 5 a new 2 therefore becomes the fourth. The keys are compared because
    // three lines now share that Poradi.
    auto two = lines.CreateItem();
    two->setPoradi(2);
    lines.Add(two, two->Key(), true);
    EXPECT_EQ(lines.Item(4)->Key(), two->Key());
    // A line whose Poradi was never set has 0 and goes to the front.
    auto zero = lines.CreateItem();
    lines.Add(zero, zero->Key(), true);
    EXPECT_EQ(lines.Item(1)->Key(), zero->Key());

    cPredpisyPolozkyItem line;
    line.setCastka(vb::Currency::fromDouble(1250.5));
    line.setJednotkove(true);
    line.setPopis(QStringLiteral("O'Brien"));
    line.setPredpis(12);
    // The statement is compared as a whole, because the order of columns and values must agree.
    // The apostrophe is doubled, the amount has a decimal point, texts left unset become NULL and
    // numbers left unset 0.
    EXPECT_EQ(line.CreateInsertSQL(),
              QStringLiteral("INSERT INTO PredpisyPolozky (RowGUID, Predpis, Popis, Poradi, Castka, KodSIPO, UcetZelor, "
                             "DruhSluzby, Osvobozeni, Pouziti, Jednotkove, CastkaJednotka, Uhrada) VALUES ('%1', 12, "
                             "'O''Brien', 0, 1250.5, NULL, NULL, 0, 0, 0, TRUE, 0, 0);")
                  .arg(line.RowGUID()));
}

TEST_F(PredpisyTest, APrescriptionAndItsLinesAreStoredTogether)
{
    auto predpis = NewPredpis(ids.byt1, QStringLiteral("202612"), {1000, 250, 75});
    predpis->Polozky()->Item(1)->setJednotkove(true);
    ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    ASSERT_NE(predpis->ID(), 0);
    EXPECT_EQ(predpis->Polozky()->Predpis(), predpis->ID());
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis=%1").arg(predpis->ID())), 3);
    EXPECT_EQ(predpisy.CountRecord(QStringLiteral("202612")), 1);
    // The apostrophe is part of the period looked for: the count is 0 and the statement does not
    // break.
    EXPECT_EQ(predpisy.CountRecord(QStringLiteral("20'12")), 0);
    // The sum of the lines, 1000 + 250 + 75, has reached the amount due through setCelkem.
    EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT KUhrade FROM Predpisy")).toDouble(), 1325.0);
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT BankovniUcet FROM Predpisy"))));

    // A separate collection is loaded so that the values come from the data file and not from the
    // items just saved.
    cPredpisyPolozky loaded;
    loaded.setConnection(connection);
    ASSERT_TRUE(loaded.LoadData(predpis->ID()));
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.Soucet(), Kc(1325));
    const auto first = loaded.Item(1);
    EXPECT_EQ(first->Predpis(), predpis->ID());
    EXPECT_EQ(first->Popis(), QStringLiteral("Položka 1"));
    EXPECT_TRUE(first->Jednotkove());
    // The empty code is Null in the file, as the query below shows, and comes back from loading as
    // an empty text.
    EXPECT_EQ(first->KodSIPO(), QString());
    EXPECT_TRUE(vb::isNull(Scalar(*connection, QStringLiteral("SELECT KodSIPO FROM PredpisyPolozky WHERE ID=%1")
                                                   .arg(first->ID()))));
}

TEST_F(PredpisyTest, AFailedRunLeavesWhatWasThere)
{
    // Stored before the run in a transaction of its own, this prescription and its single line
    // must outlive the failure; the counts of 1 below refer to them.
    ASSERT_TRUE(predpisy.UlozPredpis(NewPredpis(ids.byt3, QStringLiteral("202611"), {500})));
    // The faulty prescription stands between two good ones, so the run has something to take back
    // as well as something it never gets to.
    auto good = NewPredpis(ids.byt1, QStringLiteral("202612"), {100, 200});
    auto bad = NewPredpis(ids.byt2, QStringLiteral("202612"), {300});
    // A line text longer than its column is refused by the data file.
    bad->Polozky()->Item(1)->setKodSIPO(QStringLiteral("TOO LONG"));
    auto third = NewPredpis(ids.obchod, QStringLiteral("202612"), {50});
    kvrtest::prompt().clear();
    EXPECT_FALSE(predpisy.UlozPredpisy({good, bad, third}));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky")), 1);
    // The period as every paper writes it.
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("jednotka %1, období 12/2026").arg(ids.byt2)))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    // Taking the run back includes the items. Had good kept an ID or lost its new-record state, it
    // would pass for a stored row that does not exist.
    EXPECT_TRUE(good->NewRecord());
    EXPECT_EQ(good->ID(), 0);
    EXPECT_EQ(good->Polozky()->Predpis(), 0);
    EXPECT_EQ(predpisy.Count(), 1);
    // The same run without the fault stores everything.
    cPredpisy again;
    again.setConnection(connection);
    bad->Polozky()->Item(1)->setKodSIPO(QStringLiteral("10"));
    QList<std::shared_ptr<cPredpisyItem>> run;
    for (int unit : {ids.byt1, ids.byt2, ids.obchod})
        run << NewPredpis(unit, QStringLiteral("202612"), {100, 200});
    EXPECT_TRUE(again.UlozPredpisy(run));
    EXPECT_EQ(again.CountRecord(QStringLiteral("202612")), 3);
    // One line from the prescription stored at the start and 3 x 2 from the run.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky")), 7);
}

TEST_F(PredpisyTest, AMonthlyRunStoresWhatPrescriptionsStoredOneByOneStore)
{
    const auto jednotlive = Beh();
    for (const auto& predpis : jednotlive)
        ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    // The run is expected to continue the numbering directly behind the last prescription stored
    // singly.
    const int prvni = jednotlive.last()->ID() + 1;
    // This must be read before the run is stored: Radky has a lower bound but no upper one, so
    // later it would return the rows of both.
    const QStringList ocekavane = Radky(jednotlive.first()->ID());

    const auto beh = Beh();
    // A collection of its own makes Count tell the size of the run, without the prescriptions
    // stored singly.
    cPredpisy run;
    run.setConnection(connection);
    ASSERT_TRUE(run.UlozPredpisy(beh));
    EXPECT_EQ(Radky(prvni), ocekavane);
    EXPECT_EQ(run.Count(), beh.size());
    // The check goes item by item, as equal row contents alone would not show that each item
    // received the ID and GUID of its own row.
    for (qsizetype i = 0; i < beh.size(); ++i) {
        // The rows take the next IDs in the run's order and the items hold them.
        EXPECT_EQ(beh.at(i)->ID(), prvni + i);
        EXPECT_FALSE(beh.at(i)->NewRecord());
        EXPECT_EQ(beh.at(i)->Polozky()->Predpis(), beh.at(i)->ID());
        EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT RowGUID FROM Predpisy WHERE ID=%1").arg(beh.at(i)->ID()))
                      .toString(),
                  beh.at(i)->RowGUID());
    }
}

TEST_F(PredpisyTest, ARefusedPrescriptionOfARunNamesItsUnitAndStoresNothing)
{
    // Here the fault lies in the prescription's own row, not in one of its lines as in the test of
    // the failed run, and nothing was stored before, so both tables must end up empty.
    auto good = NewPredpis(ids.byt1, QStringLiteral("202612"), {100, 200});
    auto bad = NewPredpis(ids.byt2, QStringLiteral("202612"), {300});
    // A variable symbol longer than its column is refused by the data file.
    bad->setVS(QStringLiteral("12345678901"));
    kvrtest::prompt().clear();
    EXPECT_FALSE(predpisy.UlozPredpisy({good, bad}));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky")), 0);
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("jednotka %1").arg(ids.byt2)));
    // The refused prescription and the good one before it are both put back to unsaved, with ID 0
    // for the lines' owner as well. That is what lets the same objects be saved again below.
    for (const auto& predpis : {good, bad}) {
        EXPECT_TRUE(predpis->NewRecord());
        EXPECT_EQ(predpis->ID(), 0);
        EXPECT_EQ(predpis->Polozky()->Predpis(), 0);
    }
    EXPECT_EQ(predpisy.Count(), 0);
    // Ten characters are accepted where eleven were refused. The same two items then store 2 + 1 =
    // 3 lines.
    bad->setVS(QStringLiteral("1234567890"));
    EXPECT_TRUE(predpisy.UlozPredpisy({good, bad}));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky")), 3);
    EXPECT_EQ(good->Polozky()->Predpis(), good->ID());
}

TEST_F(PredpisyTest, HoldModeWithoutConnectionStaysClosedUntilReleased)
{
    // The last argument keeps the data open between saves. The first call fails for want of a
    // connection and that state persists, so supplying the connection does not help until
    // CloseTempData ends it.
    cPredpisy bez;
    EXPECT_FALSE(bez.SaveData(QString(), NewPredpis(ids.byt1, QStringLiteral("202612"), {1}), false, true));
    bez.setConnection(connection);
    EXPECT_FALSE(bez.SaveData(QString(), NewPredpis(ids.byt1, QStringLiteral("202612"), {1}), false, true));
    bez.CloseTempData();
    EXPECT_TRUE(bez.SaveData(QString(), NewPredpis(ids.byt1, QStringLiteral("202612"), {1}), false, true));
    bez.CloseTempData();
    // One row: the two refused saves left nothing behind.
    EXPECT_EQ(bez.CountRecord(QStringLiteral("202612")), 1);
}

TEST_F(PredpisyTest, ACloneSavedAnewGetsItsOwnRow)
{
    auto predpis = NewPredpis(ids.byt1, QStringLiteral("202612"), {100});
    ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    // The clone copies ID and Key but counts as a new record and brings no lines. Because of the
    // new-record state, saving inserts a row instead of overwriting the original's.
    auto copy = predpis->Clone();
    EXPECT_EQ(copy->ID(), predpis->ID());
    EXPECT_EQ(copy->Key(), predpis->Key());
    EXPECT_TRUE(copy->NewRecord());
    EXPECT_EQ(copy->Polozky()->Count(), 0);
    // The copy has the same Key as the item that predpisy holds, so it is saved through a
    // collection of its own.
    cPredpisy other;
    other.setConnection(connection);
    ASSERT_TRUE(other.SaveData(QString(), copy));
    EXPECT_NE(copy->ID(), predpis->ID());
    EXPECT_NE(copy->RowGUID(), predpis->RowGUID());
    // The clone's line collection had no owner yet and therefore takes the new ID.
    EXPECT_EQ(copy->Polozky()->Predpis(), copy->ID());
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 2);
}

TEST_F(PredpisyTest, AmountsDueFollowThePaymentLinks)
{
    struct Case {
        int celkem;
        QList<int> uhrady;
        double kUhrade;
    } cases[] = {
        {1000, {}, 1000},
        {1000, {400}, 600},
        {1000, {400, 600}, 0},
        {1000, {1300}, -300},   // overpaid
    };
    QList<std::pair<int, double>> expected;
    for (const Case& c : cases) {
        auto predpis = NewPredpis(ids.byt1, QStringLiteral("202612"), {c.celkem});
        ASSERT_TRUE(predpisy.UlozPredpis(predpis));
        // Each amount is linked from a payment of its own; 400 and 600 together settle the 1000
        // exactly.
        for (int uhrada : c.uhrady)
            Link(predpis->ID(), Payment(), uhrada);
        expected << std::pair{predpis->ID(), c.kUhrade};
    }
    // One payment split over two prescriptions.
    auto a = NewPredpis(ids.byt2, QStringLiteral("202612"), {300});
    auto b = NewPredpis(ids.byt2, QStringLiteral("202611"), {500});
    ASSERT_TRUE(predpisy.UlozPredpis(a));
    ASSERT_TRUE(predpisy.UlozPredpis(b));
    // One payment covers a in full and part of b: 300 - 300 leaves 0 and 500 - 200 leaves 300.
    const int split = Payment();
    Link(a->ID(), split, 300);
    Link(b->ID(), split, 200);
    expected << std::pair{a->ID(), 0.0} << std::pair{b->ID(), 300.0};

    int count = 0;
    ASSERT_TRUE(predpisy.AktualizujUhradyVsech(count));
    // Of the six prescriptions the one without links keeps its 1000 and is not in the count.
    EXPECT_EQ(count, 5);
    for (const auto& [id, kUhrade] : expected)
        EXPECT_EQ(Scalar(*connection, QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID=%1").arg(id)).toDouble(),
                  kUhrade)
            << id;

    // Loading by payment brings in the two prescriptions it is linked to, and PouzitePlatby adds
    // up what it pays on them, 300 + 200.
    ASSERT_TRUE(predpisy.NactiPrirazenePlatby(split));
    ASSERT_EQ(predpisy.Count(), 2);
    EXPECT_EQ(predpisy.PouzitePlatby(), Kc(500));
    predpisy.OdstranitPlatby();
    EXPECT_EQ(predpisy.PouzitePlatby(), Kc(0));

    // The stored amount due of a is still 0 after OdstranitPlatby, so b alone is loaded for the
    // unit, with its 300 open.
    ASSERT_TRUE(predpisy.NactiNeuhrazene(QString(), ids.byt2, 0, QString()));
    ASSERT_EQ(predpisy.Count(), 1);
    EXPECT_EQ(predpisy.Item(1)->ID(), b->ID());
    EXPECT_FALSE(predpisy.Item(1)->Dum().isEmpty());
}

// What a payment can pay is what is still owed; the overpaid and the credits come apart.
TEST_F(PredpisyTest, NactiDluzneTakesWhatIsStillOwedAndTheOverpaidAndCreditsApart)
{
    const struct {
        const char* obdobi;
        int celkem;
        int kUhrade;
    } rows[] = {{"202401", 1850, 1850}, {"202405", 1000, -500}, {"202611", 500, 0}, {"202612", -142, -142}, {"202612", 6993, 6993}};
    for (const auto& r : rows) {
        auto predpis = NewPredpis(ids.byt1, QLatin1String(r.obdobi), {r.celkem});
        ASSERT_TRUE(predpisy.UlozPredpis(predpis));
        // The amount due is written directly, as there are no payment links it could be computed
        // from. The loads below read it from the database, so the older value in the saved item
        // plays no part.
        Execute(*connection, QStringLiteral("UPDATE Predpisy SET KUhrade=%1 WHERE ID=%2").arg(r.kUhrade).arg(predpis->ID()));
    }
    // Collects the amounts due in the order of the collection, so the comparisons below check the
    // sorting by period too.
    const auto held = [&] {
        QList<vb::Currency> due;
        for (const auto& item : predpisy)
            due << cPredpisy::Typed(item)->KUhrade();
        return due;
    };
    // Without the last argument only amounts above 0 are taken; with true only those below 0, be
    // it an overpaid prescription (-500) or a credit (-142). The settled one with 0 appears in
    // neither.
    ASSERT_TRUE(predpisy.NactiDluzne(QString(), ids.byt1, 0));
    EXPECT_EQ(held(), (QList<vb::Currency>{Kc(1850), Kc(6993)}));
    ASSERT_TRUE(predpisy.NactiDluzne(QString(), ids.byt1, 0, true));
    EXPECT_EQ(held(), (QList<vb::Currency>{Kc(-500), Kc(-142)}));
    ASSERT_TRUE(predpisy.NactiNeuhrazene(QString(), ids.byt1, 0, QString()));
    EXPECT_EQ(predpisy.Count(), 4) << "the matching's candidates keep every amount not settled";
}

// The held prescriptions' amounts due follow their links as they are added, overpay and go.
TEST_F(PredpisyTest, AktualizujUhradyRecomputesTheHeldPrescriptions)
{
    auto a = NewPredpis(ids.byt1, QStringLiteral("202612"), {1000});
    auto b = NewPredpis(ids.byt1, QStringLiteral("202611"), {500});
    ASSERT_TRUE(predpisy.UlozPredpis(a));
    ASSERT_TRUE(predpisy.UlozPredpis(b));
    // AktualizujUhrady works on the prescriptions held, so both are loaded while still unpaid and
    // stay held through the steps, even when a is overpaid or b settled.
    ASSERT_TRUE(predpisy.NactiNeuhrazene(QString(), ids.byt1, 0, QString()));
    ASSERT_EQ(predpisy.Count(), 2);
    // Reads the stored amount, so the steps check what was written to the file and not what the
    // items hold.
    const auto due = [&](int id) {
        return Scalar(*connection, QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID=%1").arg(id)).toDouble();
    };
    // Links add up from step to step: a goes 1000 - 400 = 600 and then 600 - 700 = -100, b goes
    // 500 - 200 = 300 and then 300 - 300 = 0.
    struct Step {
        const char* what;
        QList<std::pair<int, int>> links;   // (a or b, amount)
        double a, b;
    } steps[] = {
        {"links added", {{0, 400}, {1, 200}}, 600, 300},
        {"overpaid", {{0, 700}}, -100, 300},
        {"more on b", {{1, 300}}, -100, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const auto& [which, amount] : step.links)
            Link((which ? b : a)->ID(), Payment(), amount);
        ASSERT_TRUE(predpisy.AktualizujUhrady());
        EXPECT_EQ(due(a->ID()), step.a);
        EXPECT_EQ(due(b->ID()), step.b);
    }
    // With the links gone the full totals are due again, so the recalculation must also cover held
    // prescriptions that have no link left.
    Execute(*connection, QStringLiteral("DELETE FROM PredpisyPlatby"));
    ASSERT_TRUE(predpisy.AktualizujUhrady());
    EXPECT_EQ(due(a->ID()), 1000);
    EXPECT_EQ(due(b->ID()), 500);
}

TEST_F(PredpisyTest, DeletingAskesWhenPaymentsAreLinkedAndTakesTheLines)
{
    auto predpis = NewPredpis(ids.byt1, QStringLiteral("202612"), {100, 200});
    ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    Link(predpis->ID(), Payment(), 50);
    kvrtest::prompt().clear();
    // No must make DeleteRecord return false with the prescription still there and still held,
    // since the second attempt finds it by the same Key.
    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_FALSE(predpisy.DeleteRecord(predpis->Key()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(predpisy.DeleteRecord(predpis->Key()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby")), 0);
    EXPECT_EQ(predpisy.Count(), 0);
}

// While the clerk reads the question, the other station links a payment to the prescription.
// Counted again under the write lock, the deletion is refused naming what appeared, and the
// link stays with its prescription.
TEST_F(PredpisyTest, DeletingAPrescriptionThatTheOtherStationLinkedMeanwhileIsRefusedNamingTheLink)
{
    auto predpis = NewPredpis(ids.byt1, QStringLiteral("202612"), {100, 200});
    ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    Link(predpis->ID(), Payment(), 50);
    // The second payment exists before the other station starts, so that station has only the link
    // to write.
    const int platba = Payment();
    kvrtest::OtherStation other(connection->FileName());
    kvrtest::prompt().clear();
    // The callback runs while the question is on screen, that is after the links were first
    // counted and before the answer takes effect. This puts the foreign change exactly between the
    // two counts.
    kvrtest::prompt().whileShown([&] {
        // A raw insert has to supply its own RowGUID. The payment's ID padded with zeros to 32
        // digits gives a text that differs for each payment.
        ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO PredpisyPlatby (RowGUID, Predpis, Platba, Uhrada) VALUES ('%1', %2, %3, 250)")
                                  .arg(QStringLiteral("%1").arg(platba, 32, 10, QLatin1Char('0')))
                                  .arg(predpis->ID())
                                  .arg(platba)}),
                  QString());
        // The other station commits inside the callback, which makes its link visible to the
        // second count and frees its lock before the deletion goes on.
        ASSERT_EQ(other.Commit(), QString());
    });
    // The clerk agrees, so the refusal below can come only from the changed links.
    kvrtest::prompt().answer(prompt::Answer::Yes);

    EXPECT_FALSE(predpisy.DeleteRecord(predpis->Key()));

    const QString shown = kvrtest::prompt().texts().join(u'|');
    // The message states the new position, not the difference: two links of 50 and 250, together
    // 300.
    EXPECT_TRUE(shown.contains(QStringLiteral("Předpisy mezitím změnil jiný uživatel (přiřazení plateb: nyní 2 v částce 300,00 Kč)")))
        << shown.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ID = %1").arg(predpis->ID())), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = %1").arg(predpis->ID())), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis = %1").arg(predpis->ID())), 2);
    // The refused prescription stays in the collection as well as in the file.
    EXPECT_TRUE(predpisy.Item(predpis->Key()));
}

// A reminder and a closing that name a prescription: the question names them, No keeps all,
// Yes leaves none of their rows naming the deleted prescription.
TEST_F(PredpisyTest, DeletingAPrescriptionNamedByAReminderOrAClosingAsksAndLeavesNothingPointingAtIt)
{
    // The first is named by a reminder and the second by a closing. The third is in the same
    // reminder but excluded by the filter used below, so it shows that rows of prescriptions that
    // stay are left alone.
    auto pripominany = NewPredpis(ids.byt1, QStringLiteral("202512"), {100});
    auto vysledek = NewPredpis(ids.byt2, QStringLiteral("202512"), {250});
    auto jiny = NewPredpis(ids.byt3, QStringLiteral("202512"), {300});
    for (const auto& predpis : {pripominany, vysledek, jiny})
        ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    const int upominka = InsertRow(*connection, QStringLiteral("Upominky"), {{QStringLiteral("Pasport"), ids.byt1}});
    for (const auto& predpis : {pripominany, jiny})
        InsertRow(*connection, QStringLiteral("UpominkyPredpisy"),
                  {{QStringLiteral("Upominka"), upominka}, {QStringLiteral("Predpis"), predpis->ID()}, {QStringLiteral("KUhrade"), 100}});
    const int zaverka = InsertRow(*connection, QStringLiteral("VyuctovaniZaverka"), {{QStringLiteral("ObdobiOd"), QStringLiteral("202501")}});
    InsertRow(*connection, QStringLiteral("VyuctovaniZaverkaPolozky"),
              {{QStringLiteral("Zaverka"), zaverka}, {QStringLiteral("Pasport"), ids.byt2}, {QStringLiteral("Predpis"), vysledek->ID()}});

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    int count = 0;
    // The filter leaves out the unit of jiny, so two of the three prescriptions of the period are
    // up for deletion.
    EXPECT_FALSE(predpisy.OdstranPredpisyObdobi(QStringLiteral("Pasport <> %1").arg(ids.byt3), QStringLiteral("202512"), count));
    // One question covers the whole deletion, with both kinds of reference in it.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_EQ(kvrtest::prompt().texts().front(),
              QStringLiteral("Odstraňované předpisy (2) jsou uvedeny v upomínkách (1) a byly vytvořeny uzávěrkou vyúčtování (1).\n"
                             "S předpisy se odstraní i jejich položky a jejich vazba na uzávěrku (uzávěrka zůstane bez "
                             "vytvořeného předpisu).\nUpomínky si své řádky ponechají: období, popis, splatnost i částky "
                             "odstraněných předpisů zůstanou a upomínka se vytiskne znovu tak, jak byla odeslána.\n\nPokračovat ?"));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 3);

    kvrtest::prompt().answer(prompt::Answer::Yes);
    ASSERT_TRUE(predpisy.OdstranPredpisyObdobi(QStringLiteral("Pasport <> %1").arg(ids.byt3), QStringLiteral("202512"), count));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy")), 1);
    // A row may lose its reference but must not keep the ID of a deleted prescription. The
    // conditions let through rows without one, Null in a reminder and 0 or Null in a closing.
    for (const char* orphans : {"SELECT Count(*) FROM UpominkyPredpisy WHERE Predpis Is Not Null AND Predpis NOT IN (SELECT ID FROM Predpisy)",
                                "SELECT Count(*) FROM VyuctovaniZaverkaPolozky WHERE Predpis <> 0 AND Predpis NOT IN (SELECT ID FROM Predpisy)"})
        EXPECT_EQ(Count(QString::fromLatin1(orphans)), 0) << orphans;
    // The reminder keeps its lines and what they asked for; the other prescription's line is untouched.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM UpominkyPredpisy WHERE Upominka = %1 AND KUhrade = 100").arg(upominka)), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM UpominkyPredpisy WHERE Predpis = %1").arg(jiny->ID())), 1);
    // The deleted prescription's line keeps what the reminder printed of it.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM UpominkyPredpisy WHERE Upominka = %1 AND Predpis Is Null AND "
                                   "Obdobi = '202512' AND TypPredpisu = %2")
                        .arg(upominka)
                        .arg(pripominany->TypPredpisu())),
              1);
    // Period and type are copied into the reminder's line only when its prescription goes; the
    // line of jiny still has its reference and stays without a copy.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM UpominkyPredpisy WHERE Predpis = %1 AND Obdobi Is Null").arg(jiny->ID())), 1);
    // The closing keeps its row for the unit, though no longer with a prescription.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverkaPolozky WHERE Zaverka = %1").arg(zaverka)), 1);
}

TEST_F(PredpisyTest, OperationsOverTheTable)
{
    // Two prescriptions of one unit and period differ in type and document number, and two others
    // have no number. The steps below build on each other's changes, so their order matters.
    for (const auto& [unit, obdobi, typ, doklad] :
         {std::tuple{ids.byt1, "200302", 1, "99"}, std::tuple{ids.byt1, "200302", 3, "100"},
          std::tuple{ids.byt2, "200312", 1, ""}, std::tuple{ids.byt3, "200304", 1, ""}}) {
        auto predpis = NewPredpis(unit, QString::fromLatin1(obdobi), {100});
        predpis->setTypPredpisu(typ);
        predpis->setDoklad(QString::fromLatin1(doklad));
        ASSERT_TRUE(predpisy.UlozPredpis(predpis));
    }
    EXPECT_EQ(predpisy.PoradoveCislo(1), QStringLiteral("99"));
    // With both numbers under one type the higher one is 100. Compared as texts, 99 would win.
    Execute(*connection, QStringLiteral("UPDATE Predpisy SET TypPredpisu=3"));
    EXPECT_EQ(predpisy.PoradoveCislo(3), QStringLiteral("100"));
    EXPECT_EQ(predpisy.PoradoveCislo(5), QString());
    // Gives type 1 back to the others and leaves the prescription numbered 100 as the single one
    // of type 3. An empty Doklad is found as Null because that is how it was stored.
    Execute(*connection, QStringLiteral("UPDATE Predpisy SET TypPredpisu=1 WHERE Doklad Is Null OR Doklad='99'"));

    int count = 0;
    // The two prescriptions of one unit for 200302 are both counted, although their types differ.
    ASSERT_TRUE(predpisy.OznacDuplicity(count));
    EXPECT_EQ(count, 2);

    // Day 0 means the last day of the month, so February gives the 28th and December the 31st.
    // None of the four had a due date yet.
    ASSERT_TRUE(predpisy.AktualizujDatumySplatnosti(0, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(vb::CDate(Scalar(*connection, QStringLiteral("SELECT Max(Splatno) FROM Predpisy WHERE Obdobi='200302'")))
                  .date(),
              QDate(2003, 2, 28));
    EXPECT_EQ(vb::CDate(Scalar(*connection, QStringLiteral("SELECT Splatno FROM Predpisy WHERE Obdobi='200312'")))
                  .date(),
              QDate(2003, 12, 31));
    // One date is emptied again, and the next call fills just that one, so dates already stored
    // are left as they are. Day 31 in April, which has 30 days, runs on to 1 May.
    Execute(*connection, QStringLiteral("UPDATE Predpisy SET Splatno=Null WHERE Obdobi='200304'"));
    ASSERT_TRUE(predpisy.AktualizujDatumySplatnosti(31, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(vb::CDate(Scalar(*connection, QStringLiteral("SELECT Splatno FROM Predpisy WHERE Obdobi='200304'")))
                  .date(),
              QDate(2003, 5, 1));

    ASSERT_TRUE(predpisy.AktualizujBankovniUcet(7, count));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE BankovniUcet=7")), 4);

    // Only rent prescriptions of the period that pass the list's filter go.
    ASSERT_TRUE(predpisy.OdstranPredpisyObdobi(QString(), QString(), count));
    EXPECT_EQ(count, 0);
    // The filter compares Doklad with one text that contains a doubled apostrophe. As long as it
    // is passed on intact, no prescription matches; split at the apostrophe, it would match them
    // all.
    ASSERT_TRUE(predpisy.OdstranPredpisyObdobi(QStringLiteral("Doklad = 'x'' OR 1=1'"), QStringLiteral("200302"), count));
    EXPECT_EQ(count, 0);
    // Of the two prescriptions of 200302 the one of type 1 goes and the one of type 3 stays, hence
    // the remaining 1.
    ASSERT_TRUE(predpisy.OdstranPredpisyObdobi(QString(), QStringLiteral("200302"), count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi='200302'")), 1);
}

} // namespace

namespace {

TEST_F(PredpisyTest, PrescriptionTypesInCodeOrder)
{
    // The table is emptied first so that the list holds exactly the codes inserted here, which are
    // deliberately not in alphabetical order.
    Execute(*connection, QStringLiteral("DELETE FROM PredpisyTypy"));
    for (const char* kod : {"NAJ", "PS", "VYC", "PO", "PEN", "POK", "OST"})
        InsertRow(*connection, QStringLiteral("PredpisyTypy"),
                  {{QStringLiteral("Kod"), QString::fromLatin1(kod)}, {QStringLiteral("Popis"), QStringLiteral("x")}});
    cPredpisyTypy typy;
    typy.setConnection(connection);
    ASSERT_TRUE(typy.LoadData());
    QStringList kody;
    for (const auto& typ : typy)
        kody << cPredpisyTypy::Typed(typ)->Kod();
    EXPECT_EQ(kody.join(u' '), QStringLiteral("NAJ OST PEN PO POK PS VYC"));

    // The new code lands third, right behind OST, so the order ignores case; sorted by character
    // codes it would come last.
    auto novy = typy.CreateItem();
    novy->setKod(QStringLiteral("ost"));
    novy->setPopis(QStringLiteral("Jiné"));
    ASSERT_TRUE(typy.SaveData(QString(), novy));
    EXPECT_EQ(cPredpisyTypy::Typed(typy.Item(3))->Kod(), QStringLiteral("ost"));
    // A code of seven characters is refused, and SaveData reports that by returning false.
    auto dlouhy = typy.CreateItem();
    dlouhy->setKod(QStringLiteral("SEDMZNK"));
    EXPECT_FALSE(typy.SaveData(QString(), dlouhy));
}

} // namespace
