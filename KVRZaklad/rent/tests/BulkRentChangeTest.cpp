// The bulk change of one kind of service in the rents of many units: the amounts and their
// rounding, which record is corrected or followed by a new version, the question on records
// ended after the date, what a stop keeps, and what the windows hear of it.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/core/entity/EntityNotifier.h"
#include "KVRZaklad/rent/cZmenyHodnot.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace personstest;

namespace {

vb::Currency Kc(const char* text)
{
    return *vb::Currency::fromText(QString::fromLatin1(text));
}

struct AmountCase {
    const char* C;
    int druh;
    const char* N;
    int zaokrouhleni;
    const char* A;
};

class BulkRentChangeAmounts : public ::testing::TestWithParam<AmountCase> { };

TEST_P(BulkRentChangeAmounts, AreComputedInDecimal)
{
    const AmountCase& c = GetParam();
    cZmenyHodnot engine;
    ASSERT_TRUE(engine.setNovaSazba(QString::fromLatin1(c.N)));
    engine.setDruhZmeny(c.druh);
    engine.setZaokrouhleni(c.zaokrouhleni);
    EXPECT_EQ(engine.NovaCastka(Kc(c.C)), Kc(c.A)) << c.C << " " << c.N << " code " << c.zaokrouhleni;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedTable, BulkRentChangeAmounts,
    ::testing::Values(
        // The worked table: two decimals, then the five codes.
        AmountCase{"812.45", 2, "1.07", 1, "869.32"}, AmountCase{"812.45", 2, "1,07", 2, "869.3"},
        AmountCase{"812.45", 2, "1.07", 3, "869"}, AmountCase{"812.45", 2, "1.07", 4, "870"},
        AmountCase{"812.45", 2, "1.07", 5, "869"}, AmountCase{"104.49", 2, "0.1", 1, "10.45"},
        AmountCase{"104.49", 2, "0.1", 2, "10.5"}, AmountCase{"104.49", 2, "0,1", 3, "10"},
        AmountCase{"104.49", 2, "0.1", 4, "11"}, AmountCase{"104.49", 2, "0.1", 5, "10"},
        AmountCase{"-80.50", 2, "1.1", 1, "-88.55"}, AmountCase{"-80.50", 2, "1.1", 2, "-88.6"},
        AmountCase{"-80.50", 2, "1.1", 3, "-89"}, AmountCase{"-80.50", 2, "1.1", 4, "-88"},
        AmountCase{"-80.50", 2, "1.1", 5, "-89"}, AmountCase{"250.00", 3, "12.50", 1, "262.5"},
        // Products ending in exactly 5 at the third decimal round away from zero; in binary
        // floating point 1.005 and 2.675 lie below their halves.
        AmountCase{"1.005", 2, "1", 1, "1.01"}, AmountCase{"100.5", 2, "0.0267", 1, "2.68"},
        AmountCase{"2.675", 2, "1", 1, "2.68"}, AmountCase{"-2.675", 2, "1", 1, "-2.68"},
        AmountCase{"1000", 2, "1.000005", 1, "1000.01"},
        // A whole value stays whole with "all up"; an unknown code keeps two decimals.
        AmountCase{"200", 2, "1.5", 4, "300"}, AmountCase{"10", 2, "1.234", 9, "12.34"},
        // A coefficient of 0 gives 0; a new amount is taken as entered.
        AmountCase{"812.45", 2, "0", 1, "0"}, AmountCase{"812.45", 1, "1 234,5", 1, "1234.5"},
        AmountCase{"250", 3, "-12,5", 1, "237.5"}));

TEST(BulkRentChangeValue, OnlyNumbersAreTaken)
{
    cZmenyHodnot engine;
    for (const char* bad : {"", "abc", "1,2,3", "1.2.3", "--1", "1e3"})
        EXPECT_FALSE(engine.setNovaSazba(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(engine.setNovaSazba(QStringLiteral("0,50")));
    EXPECT_EQ(engine.NovaSazba(), "0.5");
    EXPECT_TRUE(engine.setNovaSazba(QStringLiteral("-1 000,25")));
    EXPECT_EQ(engine.NovaSazba(), "-1000.25");
}

// An amount is typed to the haléř, a coefficient not below 0; a fixed amount below 0 is
// confirmed by the clerk.
TEST(BulkRentChangeValue, TheValueIsRefusedForItsKind)
{
    const struct {
        int druh;
        const char* text;
        const char* refusal;   // part of it, empty when taken
        bool zaporna;
    } cases[] = {
        {cZmenyHodnot::Castka, "0,005", "dvě desetinná místa", false},
        {cZmenyHodnot::Navyseni, "12,345", "dvě desetinná místa", false},
        {cZmenyHodnot::Castka, "0,050", "", false},
        {cZmenyHodnot::Koeficient, "1,0525", "", false},
        {cZmenyHodnot::Koeficient, "-1,05", "Koeficient nesmí být záporný", false},
        {cZmenyHodnot::Castka, "-190", "", true},
        {cZmenyHodnot::Navyseni, "-190", "", false},
        {cZmenyHodnot::Castka, "1,2,3", "platná částka", false},
    };
    for (const auto& c : cases) {
        const QString refusal = cZmenyHodnot::Odmitnuti(c.druh, QString::fromUtf8(c.text));
        EXPECT_EQ(refusal.isEmpty(), QByteArray(c.refusal).isEmpty()) << c.text << " " << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.refusal))) << c.text;
        cZmenyHodnot engine;
        engine.setDruhZmeny(c.druh);
        engine.setNovaSazba(QString::fromUtf8(c.text));
        EXPECT_EQ(engine.ZapornaCastka(), c.zaporna) << c.text;
    }
}

// Units with rent records; the kind changed is 7, another kind 8.
class BulkRentChange : public PersonsTest {
protected:
    void SetUp() override
    {
        PersonsTest::SetUp();
        db = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(db->Init(connection->FileName()));
        engine.setDAODB(db);
        engine.setSkupinaSluzeb(7);
        engine.setDatumPlatnosti(D);
        engine.setDruhZmeny(cZmenyHodnot::Koeficient);
        engine.setNovaSazba(QStringLiteral("2"));
        engine.setOtazka([this] {
            if (meanwhile)
                meanwhile();
            ++asked;
            return answers.isEmpty() ? int(cZmenyHodnot::Prerusit) : answers.takeFirst();
        });
        engine.setProgress({[this](int n) { progress << QStringLiteral("A%1").arg(n); }, [this] { progress << "+"; },
                            [this] { progress << "D"; }});
    }

    int Rent(int pasport, const QDate& od, const QDate& do_ = QDate())
    {
        return InsertDated(QStringLiteral("Najemne"), pasport, od, do_,
                           {{QStringLiteral("Zakladni"), 1}, {QStringLiteral("Sablona"), 3}, {QStringLiteral("Poznamka"), "ruční"}});
    }
    int Component(int najemne, int poradi, int druh, const QString& castka)
    {
        return InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                         {{QStringLiteral("Najemne"), najemne}, {QStringLiteral("Poradi"), poradi},
                          {QStringLiteral("Nazev"), QStringLiteral("S%1").arg(poradi)}, {QStringLiteral("DruhSluzby"), druh},
                          {QStringLiteral("Castka"), QVariant::fromValue(Kc(castka.toLatin1()))},
                          {QStringLiteral("KodSIPO"), "A1"}, {QStringLiteral("Mena"), "CZK"}});
    }
    // "Nazev:Castka" of a record's components in order.
    QStringList Amounts(int najemne)
    {
        QStringList out;
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT Nazev, Castka FROM NajemneSlozky WHERE Najemne = %1 ORDER BY Poradi").arg(najemne), 4);
        for (; rs && !rs->isEOF(); rs->MoveNext())
            out << rs->value(0).toString() + ":" + rs->value(1).value<vb::Currency>().toString();
        return out;
    }
    int Latest(int pasport)
    {
        return Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM Najemne WHERE Pasport = %1").arg(pasport)).toInt();
    }
    // A trigger stands for a statement on the components that the database refuses.
    bool Refuse(const char* statement)
    {
        if (!db->Database() && !db->OpenDatabase())
            return false;
        const QByteArray sql = QByteArray("CREATE TRIGGER odmitni BEFORE ") + statement
                               + " ON NajemneSlozky BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END;";
        return sqlite3_exec(db->Database()->handle(), sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    QVariant Value(const QString& sql) { return Scalar(*connection, sql); }

    const QDate D{2026, 7, 1};
    std::shared_ptr<cDAODBServices> db;
    cZmenyHodnot engine;
    QList<int> answers;
    int asked = 0;
    QStringList progress;
    std::function<void()> meanwhile;   // at every question, while the clerk answers it
};

TEST_F(BulkRentChange, AnOpenRecordBeforeTheDateGetsANewVersionWithCopiedComponents)
{
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 2, 8, "30");
    Component(r, 1, 7, "100.25");
    Component(r, 3, 7, "10");
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{"Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\nZměněno nájemné 1 jednotky.\r\n\r\nJednotek bez této služby v nájemném: 3."});
    // The old record ends the day before, unchanged.
    EXPECT_EQ(Value(QStringLiteral("SELECT PlatiDo FROM Najemne WHERE ID = %1").arg(r)).toDate(), QDate(2026, 6, 30));
    EXPECT_EQ(Amounts(r), (QStringList{"S1:100.25", "S2:30", "S3:10"}));
    const int n = Latest(ids.byt1);
    ASSERT_NE(n, r);
    EXPECT_EQ(Value(QStringLiteral("SELECT PlatiOd FROM Najemne WHERE ID = %1").arg(n)).toDate(), D);
    EXPECT_TRUE(Value(QStringLiteral("SELECT PlatiDo FROM Najemne WHERE ID = %1").arg(n)).isNull());
    EXPECT_EQ(Value(QStringLiteral("SELECT Poznamka FROM Najemne WHERE ID = %1").arg(n)).toString(), "automatická aktualizace");
    EXPECT_EQ(Value(QStringLiteral("SELECT Sablona FROM Najemne WHERE ID = %1").arg(n)).toInt(), 3);
    // Each component of the kind from its own amount, the others as they were, in order.
    EXPECT_EQ(Amounts(n), (QStringList{"S1:200.5", "S2:30", "S3:20"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM NajemneSlozky WHERE Najemne = %1 AND KodSIPO = 'A1' AND Mena = 'CZK'").arg(n)).toInt(), 3);
    // New GUIDs everywhere.
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT RowGUID FROM NajemneSlozky)")).toInt(),
              Value(QStringLiteral("SELECT Count(*) FROM NajemneSlozky")).toInt());
    EXPECT_NE(Value(QStringLiteral("SELECT RowGUID FROM Najemne WHERE ID = %1").arg(n)),
              Value(QStringLiteral("SELECT RowGUID FROM Najemne WHERE ID = %1").arg(r)));
    EXPECT_EQ(asked, 0);
}

TEST_F(BulkRentChange, TheDatesDecideBetweenCorrectionNewVersionAndNothing)
{
    // byt1: open, starts on D: corrected in place. byt2: open, starts after D: left, and its
    // older record is not looked at. byt3: ended on D: left. obchod: ended before D: left.
    const int naD = Rent(ids.byt1, D);
    Component(naD, 1, 7, "50");
    const int starsi = Rent(ids.byt2, {2024, 1, 1}, {2026, 7, 31});
    Component(starsi, 1, 7, "50");
    const int pozdeji = Rent(ids.byt2, {2026, 8, 1});
    Component(pozdeji, 1, 7, "50");
    const int skonceny = Rent(ids.byt3, {2024, 1, 1}, D);
    Component(skonceny, 1, 7, "50");
    const int drivejsi = Rent(ids.obchod, {2024, 1, 1}, {2026, 1, 31});
    Component(drivejsi, 1, 7, "50");
    const int rows = Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt();
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt(), rows);
    EXPECT_EQ(Amounts(naD), QStringList{"S1:100"});
    EXPECT_TRUE(Value(QStringLiteral("SELECT PlatiDo FROM Najemne WHERE ID = %1").arg(naD)).isNull());
    for (int id : {starsi, pozdeji, skonceny, drivejsi})
        EXPECT_EQ(Amounts(id), QStringList{"S1:50"}) << id;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(progress.first(), "A4");   // the four units of the tree
    EXPECT_EQ(progress.count("+"), 4);
    EXPECT_EQ(progress.last(), "D");
}

TEST_F(BulkRentChange, RecordsEndedAfterTheDateAskAndActOnTheAnswer)
{
    // Four units whose latest record ends after D, in the order of their IDs.
    QList<int> records;
    for (int pasport : {ids.byt1, ids.byt2, ids.obchod, ids.byt3}) {
        records << Rent(pasport, {2024, 1, 1}, {2026, 12, 31});
        Component(records.last(), 1, 7, "10");
    }
    QList<int> units{ids.byt1, ids.byt2, ids.obchod, ids.byt3};
    std::sort(units.begin(), units.end());
    for (int unit : units)
        engine.AddPasport(unit, 5);
    auto record = [&](int unit) { return Latest(unit); };

    // Opravit, Neopravovat, then Opravit vše: the last unit is corrected without a question.
    answers = {cZmenyHodnot::Opravit, cZmenyHodnot::Neopravovat, cZmenyHodnot::OpravitVse};
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Amounts(record(units[0])), QStringList{"S1:20"});
    EXPECT_EQ(Amounts(record(units[1])), QStringList{"S1:10"});
    EXPECT_EQ(Amounts(record(units[2])), QStringList{"S1:20"});
    EXPECT_EQ(Amounts(record(units[3])), QStringList{"S1:20"});
    // A correction keeps the record's dates.
    EXPECT_EQ(Value(QStringLiteral("SELECT PlatiDo FROM Najemne WHERE ID = %1").arg(record(units[0]))).toDate(), QDate(2026, 12, 31));

    // The next run asks again; Přerušit keeps the unit as it was and the units before it.
    asked = 0;
    kvrtest::prompt().clear();
    answers = {cZmenyHodnot::Opravit, cZmenyHodnot::Prerusit};
    EXPECT_FALSE(engine.AktualizujHodnoty());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Amounts(record(units[0])), QStringList{"S1:40"});
    EXPECT_EQ(Amounts(record(units[1])), QStringList{"S1:10"});
    EXPECT_EQ(Amounts(record(units[2])), QStringList{"S1:20"});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Zpracování bylo přerušeno !"});
}

// The question of an ended record is asked before the run takes the file: while it stands,
// another station takes the write lock at once. A record that station changes meanwhile is not
// the one the clerk answered for: its unit is left out and named with why.
TEST_F(BulkRentChange, TheQuestionStandsWithTheFileFreeAndARecordChangedMeanwhileIsLeftOut)
{
    QList<int> records;
    for (int pasport : {ids.byt1, ids.byt2}) {
        records << Rent(pasport, {2024, 1, 1}, {2026, 12, 31});
        Component(records.last(), 1, 7, "10");
    }
    QList<int> units{ids.byt1, ids.byt2};
    std::sort(units.begin(), units.end());
    for (int unit : units)
        engine.AddPasport(unit, 5);
    answers = {cZmenyHodnot::Opravit, cZmenyHodnot::Opravit};
    QStringList locks;
    QString changed = QStringLiteral("not yet");
    meanwhile = [&] {
        locks << kvrtest::LocksAtOnce({connection->FileName()});
        if (changed != QStringLiteral("not yet"))
            return;
        const int wait = jet::Database::lockWait();
        jet::Database::setLockWait(0);
        const auto other = jet::Database::open(kvrtest::SecondStationPath(connection->FileName()));
        changed = other && other->execute(QStringLiteral("UPDATE Najemne SET PlatiDo = #11/30/2026# WHERE ID = %1").arg(Latest(units[1])))
                      ? QString()
                      : QStringLiteral("refused");
        jet::Database::setLockWait(wait);
    };

    EXPECT_TRUE(engine.AktualizujHodnoty());

    EXPECT_EQ(locks, QStringList({QString(), QString()}));
    EXPECT_EQ(changed, QString());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Amounts(Latest(units[0])), QStringList{"S1:20"});
    EXPECT_EQ(Amounts(Latest(units[1])), QStringList{"S1:10"});
    const QString done = kvrtest::prompt().texts().join(u'|');
    EXPECT_TRUE(done.contains(QStringLiteral(": záznam nájemného mezitím změnila jiná pracovní stanice"))) << done.toStdString();
}

TEST_F(BulkRentChange, ChosenPassportsOfOtherLevelsAndUnitsWithoutTheKindChangeNothing)
{
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 1, 8, "10");
    engine.AddPasport(ids.dum1, 2);
    engine.AddPasport(ids.byt1, 5);
    engine.AddPasport(ids.byt2, 5);   // no rent at all
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt(), 1);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\nNájemné žádné jednotky nebylo změněno.\r\n\r\nJednotek bez této služby v nájemném: 2."});
    EXPECT_EQ(progress, (QStringList{"A3", "+", "+", "+", "D"}));
}

// The windows of the connection hear once, after the last commit, of the units written: the
// unit when it is the only one, 0 for several, nothing when none was written.
TEST_F(BulkRentChange, TheWindowsHearOnceOfTheUnitsWrittenWhenTheyAreInTheFile)
{
    engine.setConnection(connection);
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 1, 7, "10");
    Component(Rent(ids.byt2, {2025, 1, 1}), 1, 8, "5");
    QList<EntityNotice> heard;
    int versions = 0;
    QObject listener;
    EntityNotifier::Of(connection).Sleduj(enmZmena::Najemne, &listener, [&](qint32 ID, qint32 Vazba) {
        heard << EntityNotice{enmZmena::Najemne, ID, Vazba};
        versions = Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt();
    });
    struct Case {
        QList<int> units;
        bool secondOfTheKind;   // byt2 gets a record with the kind before the run
        QList<EntityNotice> told;
    };
    const Case cases[] = {
        {{ids.byt2}, false, {}},
        {{ids.byt1, ids.byt2}, false, {{enmZmena::Najemne, ids.byt1}}},
        {{ids.byt1, ids.byt2}, true, {{enmZmena::Najemne, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units.size());
        if (c.secondOfTheKind)
            Component(Rent(ids.byt2, {2026, 1, 1}), 1, 7, "5");
        heard.clear();
        engine.ClearPasporty();
        for (const int unit : c.units)
            engine.AddPasport(unit, 5);
        EXPECT_TRUE(engine.AktualizujHodnoty());
        EXPECT_EQ(heard, c.told);
        if (!heard.isEmpty()) {
            EXPECT_EQ(versions, Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt());
        }
    }
}

TEST_F(BulkRentChange, AUnitChosenTwiceChangesAgainWhatItsFirstTurnWrote)
{
    // byt2 lies between the two turns of byt1; the records of all three are read ahead.
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 1, 7, "10");
    const int r2 = Rent(ids.byt2, {2025, 1, 1});
    Component(r2, 1, 7, "5");
    for (int unit : {ids.byt1, ids.byt2, ids.byt1})
        engine.AddPasport(unit, 5);
    EXPECT_TRUE(engine.AktualizujHodnoty());
    // The first turn makes a version from the date, the second corrects that version in place.
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt(), 4);
    EXPECT_EQ(Amounts(r), QStringList{"S1:10"});
    EXPECT_EQ(Amounts(Latest(ids.byt1)), QStringList{"S1:40"});
    EXPECT_EQ(Amounts(Latest(ids.byt2)), QStringList{"S1:10"});
    EXPECT_EQ(progress, (QStringList{"A3", "+", "+", "+", "D"}));
}

TEST_F(BulkRentChange, AnIncreaseOfZeroStillMakesANewVersion)
{
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 1, 7, "10");
    engine.setDruhZmeny(cZmenyHodnot::Navyseni);
    engine.setNovaSazba(QStringLiteral("0"));
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_NE(Latest(ids.byt1), r);
    EXPECT_EQ(Amounts(Latest(ids.byt1)), QStringList{"S1:10"});
}

TEST_F(BulkRentChange, AFailedStatementRollsTheUnitBackAndStopsTheRun)
{
    // Two units: the first fails (its components table cannot take the copy), the second is
    // never reached.
    const int r1 = Rent(ids.byt1, {2025, 1, 1});
    Component(r1, 1, 7, "10");
    const int r2 = Rent(ids.byt2, {2025, 1, 1});
    Component(r2, 1, 7, "10");
    ASSERT_TRUE(Refuse("INSERT"));
    engine.AddPasport(std::min(ids.byt1, ids.byt2), 5);
    engine.AddPasport(std::max(ids.byt1, ids.byt2), 5);
    EXPECT_FALSE(engine.AktualizujHodnoty());
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt(), 2);
    EXPECT_TRUE(Value(QStringLiteral("SELECT PlatiDo FROM Najemne WHERE ID = %1").arg(r1)).isNull());
    EXPECT_TRUE(kvrtest::prompt().texts().contains("Zpracování bylo přerušeno !"));
    EXPECT_FALSE(db->TransWork());
}

TEST_F(BulkRentChange, AFailedCorrectionStopsTheRunToo)
{
    const int r = Rent(ids.byt1, D);
    Component(r, 1, 7, "10");
    ASSERT_TRUE(Refuse("UPDATE"));
    EXPECT_FALSE(engine.AktualizujHodnoty());
    EXPECT_EQ(Amounts(r), QStringList{"S1:10"});
    EXPECT_TRUE(kvrtest::prompt().texts().contains("Zpracování bylo přerušeno !"));
}

TEST_F(BulkRentChange, ADataFileWithoutUnitsEndsAsDone)
{
    Execute(*connection, QStringLiteral("DELETE FROM Pasporty WHERE Level = 5"));
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\nNájemné žádné jednotky nebylo změněno."});
}

// Every column of the record and of its components goes over to the new version but its dates,
// its note, the changed amount and the identities: the per-person flag above all.
TEST_F(BulkRentChange, ANewVersionKeepsEveryColumnItWasNotAskedToChange)
{
    const int r = InsertDated(QStringLiteral("Najemne"), ids.byt1, {2025, 1, 1}, QDate(),
                              {{QStringLiteral("Zakladni"), true}, {QStringLiteral("ZakladniUcet"), "602100"},
                               {QStringLiteral("ZakladniSIPO"), "B2"}, {QStringLiteral("Sablona"), 3},
                               {QStringLiteral("Osvobozeni"), 4}, {QStringLiteral("Marked"), true},
                               {QStringLiteral("Jednotkove"), true}, {QStringLiteral("Poznamka"), "ruční"}});
    for (const int druh : {7, 8}) {
        InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                  {{QStringLiteral("Najemne"), r}, {QStringLiteral("Nazev"), QStringLiteral("Vodné %1").arg(druh)},
                   {QStringLiteral("Poradi"), druh}, {QStringLiteral("Castka"), QVariant::fromValue(Kc("140"))},
                   {QStringLiteral("Mena"), "CZK"}, {QStringLiteral("KodSIPO"), "A1"}, {QStringLiteral("UcetZelor"), "604100"},
                   {QStringLiteral("DruhSluzby"), druh}, {QStringLiteral("Osvobozeni"), 2}, {QStringLiteral("VybaveniBytu"), true},
                   {QStringLiteral("Pouziti"), 5}, {QStringLiteral("Jednotkove"), true}, {QStringLiteral("rEvidencniList"), true}});
    }
    EXPECT_TRUE(engine.AktualizujHodnoty());
    const int n = Latest(ids.byt1);
    ASSERT_NE(n, r);
    for (const char* column : {"Pasport", "Zakladni", "ZakladniUcet", "ZakladniSIPO", "Sablona", "Osvobozeni", "Marked", "Jednotkove"}) {
        const QString sql = QStringLiteral("SELECT %1 FROM Najemne WHERE ID = %2").arg(QLatin1String(column));
        EXPECT_EQ(Value(sql.arg(n)), Value(sql.arg(r))) << column;
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT Jednotkove FROM Najemne WHERE ID = %1").arg(n)).toBool(), true);
    for (const char* column : {"Nazev", "Poradi", "Mena", "KodSIPO", "UcetZelor", "Osvobozeni", "VybaveniBytu", "Pouziti",
                               "Jednotkove", "rEvidencniList"}) {
        for (const int druh : {7, 8}) {
            const QString sql = QStringLiteral("SELECT %1 FROM NajemneSlozky WHERE Najemne = %2 AND DruhSluzby = %3").arg(QLatin1String(column));
            EXPECT_EQ(Value(sql.arg(n).arg(druh)), Value(sql.arg(r).arg(druh))) << column << " " << druh;
        }
    }
    EXPECT_EQ(Amounts(n), (QStringList{"Vodné 7:280", "Vodné 8:140"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM NajemneSlozky WHERE Najemne = %1 AND Jednotkove AND rEvidencniList").arg(n)).toInt(), 2);
}

// Yes to the removal: a new version without the service, a record from the date loses it.
TEST_F(BulkRentChange, ARemovalEndsTheServiceWithTheOldVersion)
{
    const int r = Rent(ids.byt1, {2025, 1, 1});
    Component(r, 1, 7, "100");
    Component(r, 2, 8, "30");
    const int naD = Rent(ids.byt2, D);
    Component(naD, 1, 7, "50");
    Component(naD, 2, 8, "20");
    engine.setDruhZmeny(cZmenyHodnot::Castka);
    engine.setNovaSazba(QStringLiteral("0"));
    engine.setOdstranit(true);
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(Amounts(r), (QStringList{"S1:100", "S2:30"}));
    EXPECT_EQ(Amounts(Latest(ids.byt1)), QStringList{"S2:30"});
    EXPECT_EQ(Amounts(naD), QStringList{"S2:20"});
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{"Aktualizace hodnot v záznamech nájemného byla dokončena !\r\n\r\nZměněno nájemné 2 jednotek.\r\n\r\nJednotek bez této služby v nájemném: 2."});
}

// A choice that holds no unit says so and changes nothing, also when nothing was ticked at all.
TEST_F(BulkRentChange, AChoiceWithoutAUnitIsTold)
{
    Component(Rent(ids.byt1, {2025, 1, 1}), 1, 7, "10");
    const int rows = Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt();
    for (const bool building : {true, false}) {
        kvrtest::prompt().clear();
        engine.ClearPasporty();
        engine.setVybrane(true);
        if (building)
            engine.AddPasport(ids.dum1, 2);
        engine.AktualizujHodnoty();
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Ve výběru není žádná jednotka, nájemné nebylo změněno !"});
        EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM Najemne")).toInt(), rows);
    }
}

} // namespace

// Every unit the change passes over is named with its reason: a newest record that starts after
// the date, one that ended before it, one whose end lies before its start, one kept by
// "Neopravovat"; a change dated in the past names the months already prescribed.
TEST_F(BulkRentChange, UnitsLeftOutAreNamedWithTheirReasonAndMonthsAlreadyPrescribedToo)
{
    const int pozdeji = Rent(ids.byt1, {2026, 10, 1});
    Component(pozdeji, 1, 7, "50");
    const int obraceny = Rent(ids.byt2, {2026, 5, 1}, {2026, 3, 31});
    Component(obraceny, 1, 7, "50");
    const int ponechany = Rent(ids.byt3, {2024, 1, 1}, {2026, 12, 31});
    Component(ponechany, 1, 7, "50");
    const int zmeneny = Rent(ids.obchod, {2024, 1, 1});
    Component(zmeneny, 1, 7, "50");
    // July and August 2026 already prescribed to the shop with the old amount, June before the date.
    for (const char* obdobi : {"202606", "202607", "202608"}) {
        const int predpis = InsertRow(*connection, QStringLiteral("Predpisy"),
                                      {{QStringLiteral("Pasport"), ids.obchod}, {QStringLiteral("Obdobi"), QString::fromLatin1(obdobi)},
                                       {QStringLiteral("Najemnik"), 0}, {QStringLiteral("TypPredpisu"), 1}});
        InsertRow(*connection, QStringLiteral("PredpisyPolozky"),
                  {{QStringLiteral("Predpis"), predpis}, {QStringLiteral("DruhSluzby"), 7}, {QStringLiteral("Castka"), 50}});
    }
    answers = {cZmenyHodnot::Neopravovat};
    EXPECT_TRUE(engine.AktualizujHodnoty());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Amounts(Latest(ids.obchod)), QStringList{"S1:100"});
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    const QString text = kvrtest::prompt().texts().first();
    for (const char* part : {"Změněno nájemné 1 jednotky.", "Nezměněné jednotky:",
                             "Dům Lipová 1 / Byt 1: nejnovější záznam nájemného začíná až 1.10.2026, po datu změny",
                             "Dům Lipová 1 / Byt 2: záznam nájemného od 1.5.2026 končí 31.3.2026, dříve než začíná",
                             "Dům Jabloňová 7 / Byt 3: ponechán odpovědí Neopravovat",
                             "neodpovídají změněnému nájemnému", "Dům Lipová 1 / Obchod: 7/2026, 8/2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("6/2026"))) << text.toStdString();
}
