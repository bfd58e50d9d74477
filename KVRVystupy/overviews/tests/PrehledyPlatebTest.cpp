// The payments overview and the debtors overview on one small file: a unit with two tenants,
// an overpaid tenant, a tenant missing from the tenants' view, a payment one day after the span
// and a payment in the span for a prescription of a later month.
#include "KVRVystupy/overviews/cPrehledyNeplatici.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRVystupy/overviews/cPrehledyPlateb.h"
#include "KVRVystupy/overviews/cPrehledyPlatebSluzby.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "platform/core/vb/VbDate.h"

#include <functional>

using namespace settlementtest;

namespace {

class PrehledyPlatebTest : public SettlementTest {
protected:
    void SetUp() override
    {
        vb::setFixedNow(QDateTime(QDate(2026, 3, 31), QTime(12, 0)));
        SettlementTest::SetUp();
        dum = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", "3, Null, 'Dům Lipová', 1, 1");
        const int patro = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("4, %1, 'Přízemí', 1, 1").arg(dum));
        byt1 = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("5, %1, 'Byt 1', 2, 1").arg(patro));
        byt2 = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("5, %1, 'Byt 2', 2, 2").arg(patro));
        blok = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", "2, Null, 'Blok Sever', 1, 2");
        dum2 = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("3, %1, 'Dům Jasanová', 1, 1").arg(blok));
        const int patro2 = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("4, %1, '1. patro', 1, 1").arg(dum2));
        byt3 = Insert("Pasporty", "Level, ParentID, Caption, PasportType, Poradi", QStringLiteral("5, %1, 'Byt 3', 2, 1").arg(patro2));
        novak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Novák', 'Jan'");
        dvorak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Dvořák', 'Petr'");
        cerny = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Černý', 'Karel'");
        const int leden = Predpis(byt1, "202601", novak, "1000");
        const int unor = Predpis(byt1, "202602", novak, "1000");
        Predpis(byt1, "202603", dvorak, "1200");
        const int kveten = Predpis(byt1, "202605", novak, "1000");
        const int byt2leden = Predpis(byt2, "202601", cerny, "500");
        Predpis(byt3, "202601", 999, "700");   // a tenant the register no longer holds
        Platba(leden, "2026-01-20", "1000");
        Platba(unor, "2026-04-01", "1000");     // a day after the span
        Platba(kveten, "2026-03-05", "1000");   // in the span, for a later month
        Platba(byt2leden, "2026-02-10", "600"); // overpaid
    }
    void TearDown() override { vb::setFixedNow(QDateTime()); }

    int Insert(const char* table, const char* columns, const QString& values)
    {
        Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(QLatin1String(table), QLatin1String(columns), values));
        return Scalar(QStringLiteral("SELECT Max(ID) FROM %1;").arg(QLatin1String(table))).toInt();
    }
    int Predpis(int pasport, const char* obdobi, int najemnik, const char* celkem)
    {
        return Insert("Predpisy", "Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu",
                      QStringLiteral("%1, '%2', %3, %4, %4, 1").arg(pasport).arg(QLatin1String(obdobi)).arg(najemnik).arg(QLatin1String(celkem)));
    }
    void Platba(int predpis, const char* datum, const char* castka)
    {
        const QDate d = QDate::fromString(QLatin1String(datum), Qt::ISODate);
        const int platba = Insert("PrijatePlatby", "Datum, Castka", QStringLiteral("#%1#, %2").arg(d.toString(QStringLiteral("MM/dd/yyyy")), QLatin1String(castka)));
        Insert("PredpisyPlatby", "Predpis, Platba, Uhrada", QStringLiteral("%1, %2, %3").arg(predpis).arg(platba).arg(QLatin1String(castka)));
    }

    // "unit tenant prescribed paid" of each row.
    template <class Rows>
    static QStringList Radky(const Rows& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << QStringLiteral("%1 %2 %3 %4").arg(r->Oznaceni(), r->Najemce().isEmpty() ? QStringLiteral("-") : r->Najemce(),
                                                    r->Predepsano().toString(), r->Zaplaceno().toString());
        return out;
    }

    int dum = 0, dum2 = 0, blok = 0, byt1 = 0, byt2 = 0, byt3 = 0;
    int novak = 0, dvorak = 0, cerny = 0;
};

TEST_F(PrehledyPlatebTest, PaymentsOverviewCountsThePrescribedMonthsAndThePaidDays)
{
    cPrehledyPlateb prehled;
    prehled.setConnection(connection);
    QStringList events;
    prehled.Cleared.Connect([&] { events << QStringLiteral("Cleared"); });
    prehled.NewRecord.Connect([&](const cPrehledyPlateb::Ptr& row) { events << row->Key(); });
    prehled.DataLoad.Connect([&] { events << QStringLiteral("DataLoad"); });

    prehled.VytvodDataPrehledu(0, 0, QDate(2026, 1, 15), QDate(2026, 3, 31));
    EXPECT_EQ(events, (QStringList{"Cleared", "K1", "K2", "K3", "K4", "DataLoad"}));
    QStringList rows = Radky(prehled);
    // The two tenants of one unit may come in either order.
    std::sort(rows.begin(), rows.begin() + 2);
    EXPECT_EQ(rows, (QStringList{"Byt 1 Dvořák Petr 1200 0", "Byt 1 Novák Jan 2000 1000", "Byt 2 Černý Karel 500 600",
                                 "Byt 3 - 700 0"}));
    EXPECT_EQ(prehled.Predepsano(), Kc("4400"));
    EXPECT_EQ(prehled.Zaplaceno(), Kc("1600"));
    EXPECT_EQ(prehled.Rozdil(), Kc("2800"));
    EXPECT_EQ(prehled.ObdobiOd(), QStringLiteral("202601"));
    EXPECT_EQ(prehled.ObdobiDo(), QStringLiteral("202603"));
    EXPECT_FALSE(prehled.Item(QStringLiteral("K9")));
    prehled.Remove(QStringLiteral("K9"));
    EXPECT_EQ(prehled.Count(), 4);

    // Limited by the group or by the building; a second build numbers from 1 again.
    for (const auto& [dumID, blokID] : {std::pair{dum2, 0}, std::pair{0, blok}, std::pair{dum2, blok}}) {
        prehled.VytvodDataPrehledu(dumID, blokID, QDate(2026, 1, 1), QDate(2026, 3, 31));
        EXPECT_EQ(Radky(prehled), QStringList{"Byt 3 - 700 0"});
        EXPECT_EQ(prehled.Items().front()->Key(), QStringLiteral("K1"));
    }
    // No prescription in the months: no rows, zero totals, DataLoad all the same.
    events.clear();
    prehled.VytvodDataPrehledu(0, 0, QDate(2027, 1, 1), QDate(2027, 2, 28));
    EXPECT_EQ(events, (QStringList{"Cleared", "DataLoad"}));
    EXPECT_EQ(prehled.Rozdil(), vb::Currency());
}

// February 2026 flat 2 stood empty: its prescription has no payer. The overview names the row
// "neobsazeno" and keeps what is left of it out of what is left to pay, which the tenants owe.
TEST_F(PrehledyPlatebTest, AnEmptyUnitsMonthIsNamedApartAndLeftOutOfWhatIsLeft)
{
    Predpis(byt2, "202602", 0, "9548");
    cPrehledyPlateb prehled;
    prehled.setConnection(connection);
    prehled.VytvodDataPrehledu(0, 0, QDate(2026, 1, 15), QDate(2026, 3, 31));
    QStringList rows = Radky(prehled);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QStringList{"Byt 1 Dvořák Petr 1200 0", "Byt 1 Novák Jan 2000 1000", "Byt 2 neobsazeno 9548 0",
                                 "Byt 2 Černý Karel 500 600", "Byt 3 - 700 0"}));
    // 13 948 prescribed, 1 600 paid: 12 348 left, of which 9 548 nobody's and 2 800 the tenants'.
    EXPECT_EQ(prehled.Predepsano(), Kc("13948"));
    EXPECT_EQ(prehled.Zaplaceno(), Kc("1600"));
    EXPECT_EQ(prehled.Rozdil(), Kc("2800"));
    EXPECT_EQ(cPrehledyPlateb::Neobsazeno(prehled.Items()), Kc("9548"));
    EXPECT_EQ(cPrehledyPlateb::NeobsazenoText(prehled.Items()),
              QStringLiteral("Neobsazeno: předpisy jednotek v měsících bez nájemce nikdo nehradí; jejich rozdíl 9\u00A0548,00 Kč "
                             "není ve sloupci Rozdíl ani v jeho součtu."));
    // Without an empty month there is nothing to say.
    Execute(QStringLiteral("DELETE FROM Predpisy WHERE Najemnik = 0;"));
    prehled.VytvodDataPrehledu(0, 0, QDate(2026, 1, 15), QDate(2026, 3, 31));
    EXPECT_TRUE(cPrehledyPlateb::NeobsazenoText(prehled.Items()).isEmpty());
}

class PrehledyNeplaticiTest : public PrehledyPlatebTest {
protected:
    void SetUp() override
    {
        PrehledyPlatebTest::SetUp();
        prehled.setConnection(connection);
        prehled.setJednotky(Jednotky({byt1, byt2, byt3}));
        prehled.setPodminkyVyberu(kvrNeplaticiPodminky_VsechnyObjekty);
        prehled.setObdobiPrehledu(kvrNeplaticiObdobi_DleHistorie);
        prehled.setObdobiDatum(QDate(2026, 3, 31));
        prehled.setNedoplatky(kvrNeplaticiNedoplatky_Vsechny);
        prehled.MousePointer.Connect([this](short value) { pointers << value; });
    }
    // The units as the tree hands them in, in its order.
    static QList<cVybranaJednotka> Jednotky(std::initializer_list<int> ids)
    {
        QList<cVybranaJednotka> jednotky;
        for (const int id : ids)
            jednotky.append({id, QStringLiteral("ID%1").arg(id)});
        return jednotky;
    }

    cPrehledyNeplatici prehled;
    QList<short> pointers;
};

TEST_F(PrehledyNeplaticiTest, DebtorsUpToTheReferenceDateByThreshold)
{
    prehled.VytvodDataPrehledu();
    // By the tree's order of units, then by tenant; the overpaid row keeps its number.
    EXPECT_EQ(Radky(prehled), (QStringList{"Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 0", "Byt 3 - 700 0"}));
    QStringList keys;
    for (const auto& row : prehled)
        keys << row->Key() + u' ' + row->Dum() + u' ' + row->Blok();
    EXPECT_EQ(keys, (QStringList{"K1 Dům Lipová ", "K2 Dům Lipová ", "K4 Dům Jasanová Blok Sever"}));
    EXPECT_EQ(prehled.Rozdil(), Kc("2900"));
    EXPECT_EQ(pointers, (QList<short>{0}));

    struct Case {
        const char* hranice;
        QStringList rows;
    };
    const Case cases[] = {
        {"1000", {"Byt 1 Dvořák Petr 1200 0"}},   // exactly the threshold is not above it
        {"999.9999", {"Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 0"}},
        {"-100.0001", {"Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 0", "Byt 2 Černý Karel 500 600", "Byt 3 - 700 0"}},
    };
    prehled.setNedoplatky(kvrNeplaticiNedoplatky_DleHranice);
    for (const Case& c : cases) {
        prehled.setNedoplatkyHranice(Kc(c.hranice));
        prehled.VytvodDataPrehledu();
        EXPECT_EQ(Radky(prehled), c.rows) << c.hranice;
    }
    EXPECT_EQ(pointers, (QList<short>{0, 0, 0, 0}));   // one at the end of every build

    // As of today (the clock says 31 March): the same date, the date kept.
    prehled.setNedoplatky(kvrNeplaticiNedoplatky_Vsechny);
    prehled.setObdobiPrehledu(kvrNeplaticiObdobi_DnesniDen);
    prehled.setObdobiDatum(QDate(2020, 1, 1));
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(prehled.Count(), 3);
    EXPECT_EQ(prehled.ObdobiDatum(), QDate(2026, 3, 31));
    // A month earlier: the February prescription of Byt 1 and the later payments drop out.
    prehled.setObdobiPrehledu(kvrNeplaticiObdobi_DleHistorie);
    prehled.setObdobiDatum(QDate(2026, 1, 31));
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(Radky(prehled), (QStringList{"Byt 2 Černý Karel 500 0", "Byt 3 - 700 0"}));
}

// A tenant's payment linked to no prescription (with no unit yet, or with its unit, held back by
// the matching) is not in the figures (they stay unit by unit), but the overview names the
// debtors who have one, up to the reference date; a payment without a payer is the payment of
// whoever rented its unit on its day.
TEST_F(PrehledyNeplaticiTest, DebtorsWithPaymentsWithoutAUnitAreNamed)
{
    const auto platba = [&](int najemnik, const QString& pasport, const char* datum, const char* castka) {
        return Insert("PrijatePlatby", "NajemnikID, PasportID, Datum, Castka",
                      QStringLiteral("%1, %2, #%3#, %4").arg(najemnik).arg(pasport, QLatin1String(datum), QLatin1String(castka)));
    };
    platba(novak, QStringLiteral("Null"), "03/18/2026", "8623");
    platba(novak, QStringLiteral("0"), "03/20/2026", "100");
    platba(novak, QStringLiteral("Null"), "04/02/2026", "50");      // after the reference date
    platba(dvorak, QString::number(byt1), "03/18/2026", "1200");   // with its unit
    Insert("Najemce", "Pasport, Najemnik, PlatiOd", QStringLiteral("%1, %2, #01/01/2026#").arg(byt1).arg(novak));
    Insert("Najemce", "Pasport, Najemnik, PlatiOd", QStringLiteral("%1, %2, #03/01/2026#").arg(byt1).arg(dvorak));
    Insert("PrijatePlatby", "PasportID, Datum, Castka", QStringLiteral("%1, #03/16/2026#, 40").arg(byt1));   // Dvořák's month
    Insert("PrijatePlatby", "PasportID, Datum, Castka", QStringLiteral("%1, #02/16/2026#, 7").arg(byt1));    // Novák's month
    const int spojena = platba(dvorak, QStringLiteral("Null"), "03/19/2026", "300");
    Insert("PredpisyPlatby", "Predpis, Platba, Uhrada", QStringLiteral("%1, %2, 300").arg(Scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE Najemnik=%1;").arg(dvorak)).toInt()).arg(spojena));
    platba(cerny, QStringLiteral("Null"), "03/18/2026", "500");      // not among the debtors
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(Radky(prehled), (QStringList{"Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 300", "Byt 3 - 700 0"}));
    EXPECT_EQ(cNeprirazenePlatby::Seznam(prehled.NeprirazenePlatby()),
              QStringLiteral("Dvořák Petr: 2 platby 1\u00A0240,00 Kč; Novák Jan: 3 platby 8\u00A0730,00 Kč"));

    // Dvořák's undated March is due on the agenda's day of payment, the 15th: he owes it on the 17th.
    prehled.setSplatnostDen(15);
    prehled.setObdobiDatum(QDate(2026, 3, 17));
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(cNeprirazenePlatby::Seznam(prehled.NeprirazenePlatby()), QStringLiteral("Dvořák Petr: 1 platba 40,00 Kč; Novák Jan: 1 platba 7,00 Kč"));
}

// The month a flat stood empty is prescribed without a payer: it is nobody's debt, so it is no
// debtor's row and stays out of the total, and the overview names it apart as "neobsazeno".
TEST_F(PrehledyNeplaticiTest, AnEmptyUnitsMonthIsShownApartNotAsADebtor)
{
    Predpis(byt2, "202602", 0, "9548");
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(Radky(prehled), (QStringList{"Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 0", "Byt 3 - 700 0"}));
    for (const auto& row : prehled)
        EXPECT_NE(row->NajemceID(), 0) << row->Oznaceni().toStdString();
    EXPECT_EQ(prehled.Rozdil(), Kc("2900"));
    EXPECT_EQ(Radky(prehled.Neobsazene()), QStringList{"Byt 2 neobsazeno 9548 0"});
    EXPECT_EQ(prehled.NeobsazeneText(), QStringLiteral("Neobsazeno (předpisy jednotek bez nájemce nikdo nedluží, v přehledu ani "
                                                       "v jeho součtech nejsou): Dům Lipová / Byt 2: 9\u00A0548,00 Kč."));
}

// Rent prescribed for a month and due on its 15th is owed from the 15th on, not from the 1st;
// a prescription without a due date still counts from its month.
TEST_F(PrehledyNeplaticiTest, APrescriptionIsOwedFromItsDueDate)
{
    const auto splatno = [&](const char* obdobi, const char* datum) {
        Execute(QStringLiteral("UPDATE Predpisy SET Splatno = #%1# WHERE Pasport=%2 AND Obdobi='%3';")
                    .arg(QLatin1String(datum))
                    .arg(byt1)
                    .arg(QLatin1String(obdobi)));
    };
    splatno("202601", "01/15/2026");
    splatno("202602", "02/15/2026");
    splatno("202603", "03/15/2026");
    const int duben = Predpis(byt1, "202604", novak, "1000");
    splatno("202604", "04/15/2026");
    Platba(duben, "2026-04-02", "400");   // paid ahead in part
    Predpis(byt2, "202604", cerny, "500");   // no due date: from the agenda's day of payment, as the reminders take it
    prehled.setSplatnostDen(15);

    struct Case {
        QDate datum;
        QStringList rows;
    };
    const Case cases[] = {
        // Novák has paid what is due; the April rent and its part paid ahead are not counted yet.
        // Černý's undated April is not due before the 15th either: his 600 paid covers January.
        {QDate(2026, 4, 5), {"Byt 1 Dvořák Petr 1200 0", "Byt 3 - 700 0"}},
        {QDate(2026, 4, 14), {"Byt 1 Dvořák Petr 1200 0", "Byt 3 - 700 0"}},
        // Due on the day: owed from it.
        {QDate(2026, 4, 15), {"Byt 1 Novák Jan 3000 2400", "Byt 1 Dvořák Petr 1200 0", "Byt 2 Černý Karel 1000 600", "Byt 3 - 700 0"}},
        // Before the March due date Dvořák owes nothing yet.
        {QDate(2026, 3, 14), {"Byt 1 Novák Jan 2000 1000", "Byt 3 - 700 0"}},
    };
    for (const Case& c : cases) {
        prehled.setObdobiDatum(c.datum);
        prehled.VytvodDataPrehledu();
        EXPECT_EQ(Radky(prehled), c.rows) << c.datum.toString(Qt::ISODate).toStdString();
    }
}

// An undated prescription is owed from the day the agenda's day of payment gives its month, as
// the reminders take it: Kolář's 500,00 of 01/2027, the day of payment the 15th.
TEST_F(PrehledyNeplaticiTest, AnUndatedPrescriptionIsOwedFromTheDueDayOfItsMonth)
{
    Execute(QStringLiteral("DELETE FROM Predpisy;"));
    Execute(QStringLiteral("DELETE FROM PredpisyPlatby;"));
    Predpis(byt2, "202701", cerny, "500");
    const struct {
        int den;
        QDate datum;
        QStringList rows;
    } cases[] = {
        {15, QDate(2027, 1, 10), {}},
        {15, QDate(2027, 1, 14), {}},
        {15, QDate(2027, 1, 15), {"Byt 2 Černý Karel 500 0"}},
        {0, QDate(2027, 1, 30), {}},                               // no day set: the month's last day
        {0, QDate(2027, 1, 31), {"Byt 2 Černý Karel 500 0"}},
        {35, QDate(2027, 2, 3), {}},                               // past the month's end: into the next one
        {35, QDate(2027, 2, 4), {"Byt 2 Černý Karel 500 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datum.toString(Qt::ISODate).toStdString());
        prehled.setSplatnostDen(c.den);
        prehled.setObdobiDatum(c.datum);
        prehled.VytvodDataPrehledu();
        EXPECT_EQ(Radky(prehled), c.rows);
        EXPECT_EQ(cPredpisyItem::DatumSplatnosti(QVariant(), QStringLiteral("202701"), c.den) <= c.datum, !c.rows.isEmpty());
    }
}

TEST_F(PrehledyNeplaticiTest, OnlyTickedUnitsAndNoneTicked)
{
    prehled.setPodminkyVyberu(kvrNeplaticiPodminky_PouzeOznacene);
    prehled.setJednotky({});
    QStringList events;
    prehled.Cleared.Connect([&] { events << QStringLiteral("Cleared"); });
    prehled.DataLoad.Connect([&] { events << QStringLiteral("DataLoad"); });
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(events, (QStringList{"Cleared", "DataLoad"}));
    EXPECT_EQ(prehled.Count(), 0);
    EXPECT_EQ(prehled.Predepsano(), vb::Currency());

    prehled.setJednotky(Jednotky({byt3}));
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(Radky(prehled), QStringList{"Byt 3 - 700 0"});
    EXPECT_EQ(prehled.Items().front()->PasportKey(), QStringLiteral("ID%1").arg(byt3));
    // The rows follow the units as handed in, not their IDs.
    prehled.setJednotky(Jednotky({byt3, byt1}));
    prehled.VytvodDataPrehledu();
    EXPECT_EQ(Radky(prehled), (QStringList{"Byt 3 - 700 0", "Byt 1 Novák Jan 2000 1000", "Byt 1 Dvořák Petr 1200 0"}));
}

// Payments that cannot be read end the payments overview without DataLoad; the debtors overview
// reports the sums it cannot read once and goes on to the end.
TEST_F(PrehledyNeplaticiTest, AnErrorIsReportedAndEndsTheBuildOrTheUnit)
{
    ASSERT_TRUE(connection->Execute(QStringLiteral("ALTER TABLE PredpisyPlatby DROP COLUMN Uhrada;")));
    cPrehledyPlateb platby;
    platby.setConnection(connection);
    bool loaded = false;
    platby.DataLoad.Connect([&] { loaded = true; });
    platby.VytvodDataPrehledu(0, 0, QDate(2026, 1, 1), QDate(2026, 3, 31));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(platby.Count(), 0);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().back().contains(QStringLiteral("cPrehledyPlateb.VytvodDataPrehledu"))) << Shown().back().toStdString();

    prehled.DataLoad.Connect([&] { loaded = true; });
    prehled.VytvodDataPrehledu();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(prehled.Count(), 0);
    EXPECT_TRUE(Shown().back().contains(QStringLiteral("cPrehledyNeplatici.NactiPlatbyPasportu"))) << Shown().back().toStdString();
    EXPECT_EQ(Shown().filter(QStringLiteral("cPrehledyNeplatici")).size(), 1);
    EXPECT_EQ(pointers.back(), 0);
}

// The overview by runs of one tenant: a row per run in the order of the months, prescriptions
// without a tenant in a row of their own, payments matched by prescription, else by unit and
// month, else by tenant and month, within the days and the months only.
class PrehledyPlatebSluzbyTest : public PrehledyPlatebTest {
protected:
    void SetUp() override
    {
        PrehledyPlatebTest::SetUp();
        najemnici.setConnection(connection);
        prehled.setConnection(connection);
        prehled.setNajemnici(&najemnici);
        const int leden = Scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE Pasport=%1 AND Obdobi='202601';").arg(byt1)).toInt();
        Predpis(byt2, "202602", 0, "300");
        Predpis(byt3, "202602", 0, "100");
        Platba(QString::number(leden), "Null", "Null", "202601", "2026-01-20", "400");
        Platba("Null", QString::number(byt1), "Null", "202602", "2026-02-10", "250");
        Platba("Null", "Null", QString::number(dvorak), "202603", "2026-03-10", "300");
        Platba(QString::number(leden), "Null", "Null", "202601", "2026-04-01", "1000"); // a day after the span
        Platba(QString::number(leden), "Null", "Null", "202605", "2026-03-01", "1000"); // a month after it
    }
    int Platba(const QString& predpis, const QString& pasport, const QString& najemnik, const char* obdobi, const char* datum,
               const char* castka)
    {
        const QDate d = QDate::fromString(QLatin1String(datum), Qt::ISODate);
        return Insert("PrijatePlatby", "PredpisID, PasportID, NajemnikID, Obdobi, Datum, Castka",
               QStringLiteral("%1, %2, %3, '%4', #%5#, %6")
                   .arg(predpis, pasport, najemnik, QLatin1String(obdobi), d.toString(QStringLiteral("MM/dd/yyyy")), QLatin1String(castka)));
    }
    QString Id(int pasport) const { return QStringLiteral("ID%1").arg(pasport); }

    cNajemnici najemnici;
    cPrehledyPlatebSluzby prehled;
};

TEST_F(PrehledyPlatebSluzbyTest, RunsOfOneTenantWithTheirPayments)
{
    QStringList events;
    prehled.Cleared.Connect([&] { events << QStringLiteral("Cleared"); });
    prehled.NewRecord.Connect([&](const cPrehledyPlatebSluzby::Ptr& row) { events << row->Key(); });
    prehled.DataLoad.Connect([&] { events << QStringLiteral("DataLoad"); });
    struct Case {
        const char* name;
        QString key;
        QDate od, po;
        QStringList rows;
    };
    const Case cases[] = {
        {"whole tree, a unit with two tenants, a unit with a tenant-less month", Id(dum), QDate(2026, 1, 15), QDate(2026, 3, 31),
         {"Byt 1 Novák Jan 2000 650", "Byt 1 Dvořák Petr 1200 300", "Byt 2 Černý Karel 500 0", "Byt 2 neobsazeno 300 0"}},
        // The span now holds the two payments of January left out above.
        {"A, B and A again", Id(byt1), QDate(2026, 1, 1), QDate(2026, 5, 31),
         {"Byt 1 Novák Jan 2000 2650", "Byt 1 Dvořák Petr 1200 300", "Byt 1 Novák Jan 1000 0"}},
        {"a tenant the register lost, then none", Id(blok), QDate(2026, 1, 1), QDate(2026, 2, 28),
         {"Byt 3 - 700 0", "Byt 3 neobsazeno 100 0"}},
        {"no prescription in the months", Id(dum), QDate(2027, 1, 1), QDate(2027, 1, 31), {"Byt 1 - 0 0", "Byt 2 - 0 0"}},
    };
    for (const Case& c : cases) {
        events.clear();
        prehled.VytvodDataPrehledu(c.key, c.od, c.po);
        EXPECT_EQ(Radky(prehled), c.rows) << c.name;
        QStringList keys{"Cleared"};
        for (int i = 1; i <= c.rows.size(); ++i)
            keys << QStringLiteral("K%1").arg(i);
        EXPECT_EQ(events, keys) << c.name;
        EXPECT_EQ(najemnici.MembersCount(), 0) << c.name;
    }
    EXPECT_EQ(prehled.Items().front()->PasportKey(), Id(byt1));
    EXPECT_EQ(prehled.Items().front()->KUhrade(), vb::Currency());
    EXPECT_TRUE(Shown().isEmpty());

    // A key the tree does not hold: reported, no row.
    prehled.VytvodDataPrehledu(QStringLiteral("ID999999"), QDate(2026, 1, 1), QDate(2026, 3, 31));
    EXPECT_EQ(prehled.Count(), 0);
    ASSERT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Shown().back().contains(QStringLiteral("cPrehledyPlatebSluzby.NactiPlatbyPasportu"))) << Shown().back().toStdString();

    prehled.VytvodDataPrehledu(Id(byt1), QDate(2026, 1, 1), QDate(2026, 3, 31));
    events.clear();
    prehled.CloseObject();
    EXPECT_EQ(events, QStringList{"Cleared"});
    EXPECT_EQ(prehled.Count(), 0);
}

// A month's rent paid by a payment tied to it, and a settlement's result of the same month with
// no payment of its own: the rent's payment is not counted for the result too.
TEST_F(PrehledyPlatebSluzbyTest, APaymentTiedToOnePrescriptionIsNotCountedForAnother)
{
    const int najem = Predpis(byt2, "202604", cerny, "9038");
    Predpis(byt2, "202604", cerny, "-1179.4");
    Platba(QString::number(najem), QString::number(byt2), QString::number(cerny), "202604", "2026-04-10", "9038");
    // An untied payment of the unit's month still counts for a prescription without its own.
    const int kveten = Predpis(byt2, "202605", cerny, "9038");
    Predpis(byt2, "202605", cerny, "200");
    Platba(QString::number(kveten), QString::number(byt2), QString::number(cerny), "202605", "2026-05-10", "9038");
    Platba("Null", QString::number(byt2), QString::number(cerny), "202605", "2026-05-20", "200");
    Platba("0", QString::number(byt2), QString::number(cerny), "202605", "2026-05-21", "50");

    prehled.VytvodDataPrehledu(Id(byt2), QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_EQ(Radky(prehled), QStringList{"Byt 2 Černý Karel 7858.6 9038"});
    prehled.VytvodDataPrehledu(Id(byt2), QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(Radky(prehled), QStringList{"Byt 2 Černý Karel 9238 9288"});
}

// A month of rent and a settlement's result of the same month: a payment joined to both by its
// links counts once for each link, an untied payment once, whichever prescription takes it; a
// tenant's payment without a unit goes to one of his units only.
TEST_F(PrehledyPlatebSluzbyTest, EachPaymentCountsOnce)
{
    struct Case {
        const char* name;
        std::function<void(int najem, int vysledek, int garaz)> platby;
        QStringList rows;
    };
    const QString byt = QString::number(byt2);
    const QString platce = QString::number(cerny);
    const Case cases[] = {
        {"an untied rent payment",
         [&](int, int, int) { Platba("Null", byt, platce, "202604", "2026-04-10", "9342"); },
         {"Byt 2 Černý Karel 11738.9 9342", "Byt 3 Černý Karel 1000 0"}},
        {"one payment joined to both",
         [&](int najem, int vysledek, int) {
             const int platba = Platba("0", byt, platce, "202604", "2026-04-10", "11738.9");
             Insert("PredpisyPlatby", "Predpis, Platba, Uhrada", QStringLiteral("%1, %2, 9342").arg(najem).arg(platba));
             Insert("PredpisyPlatby", "Predpis, Platba, Uhrada", QStringLiteral("%1, %2, 2396.9").arg(vysledek).arg(platba));
         },
         {"Byt 2 Černý Karel 11738.9 11738.9", "Byt 3 Černý Karel 1000 0"}},
        {"joined to the rent with something over, and an untied one",
         [&](int najem, int, int) {
             const int platba = Platba("0", byt, platce, "202604", "2026-04-10", "9500");
             Insert("PredpisyPlatby", "Predpis, Platba, Uhrada", QStringLiteral("%1, %2, 9342").arg(najem).arg(platba));
             Platba("Null", byt, platce, "202604", "2026-04-12", "2396.9");
         },
         {"Byt 2 Černý Karel 11738.9 11896.9", "Byt 3 Černý Karel 1000 0"}},
        {"the tenant's payment without a unit goes to one unit",
         [&](int, int, int) { Platba("Null", "Null", platce, "202604", "2026-04-10", "1000"); },
         {"Byt 2 Černý Karel 11738.9 1000", "Byt 3 Černý Karel 1000 0"}},
        {"the unit's payments leave the tenant's for his other unit",
         [&](int, int, int) {
             Platba("Null", byt, platce, "202604", "2026-04-10", "11738.9");
             Platba("Null", "Null", platce, "202604", "2026-04-11", "1000");
         },
         {"Byt 2 Černý Karel 11738.9 11738.9", "Byt 3 Černý Karel 1000 1000"}},
        {"a payment tied to the garage",
         [&](int, int, int garaz) { Platba(QString::number(garaz), "Null", platce, "202604", "2026-04-10", "1000"); },
         {"Byt 2 Černý Karel 11738.9 0", "Byt 3 Černý Karel 1000 1000"}},
    };
    for (const Case& c : cases) {
        Execute(QStringLiteral("DELETE FROM PredpisyPlatby;"));
        Execute(QStringLiteral("DELETE FROM PrijatePlatby;"));
        Execute(QStringLiteral("DELETE FROM Predpisy WHERE Obdobi='202604';"));
        const int najem = Predpis(byt2, "202604", cerny, "9342");
        const int vysledek = Predpis(byt2, "202604", cerny, "2396.9");
        const int garaz = Predpis(byt3, "202604", cerny, "1000");
        c.platby(najem, vysledek, garaz);
        QStringList rows;
        vb::Currency shown;
        for (const QString& node : {Id(byt2), Id(byt3)}) {
            prehled.VytvodDataPrehledu(node, QDate(2026, 4, 1), QDate(2026, 4, 30));
            rows += Radky(prehled);
            for (const auto& row : prehled)
                shown += row->Zaplaceno();
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(shown, vb::CCur(Scalar(QStringLiteral("SELECT Sum(Castka) FROM PrijatePlatby;")))) << c.name;
    }
}

} // namespace
