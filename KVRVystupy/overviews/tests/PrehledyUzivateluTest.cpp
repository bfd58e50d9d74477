// The persons-in-units overview on a small file: a flat with two tenants and two residents
// records in the range, a tenant whose two tenancies follow each other, a tenancy without
// dates, a space without a tenancy and a flat whose unit record is missing.
#include "KVRVystupy/overviews/cPrehledyUzivatelu.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"

using namespace settlementtest;

namespace {

class PrehledyUzivateluTest : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        blok = Pasport("2, Null, 'Blok Sever', 0, Null");
        dum = Pasport(QStringLiteral("3, %1, 'Dům Lipová', 1, Null").arg(blok));
        const int patro = Pasport(QStringLiteral("4, %1, '1. patro', 4, Null").arg(dum));
        const int zdroj1 = Insert("PasportyByty", "Cislo, Celkova_plocha, Zapocitatelna_teplo, PocetMistnosti, Podlahova_plocha",
                                  "'5', 62.34, 50, 3, Null");
        byt1 = Pasport(QStringLiteral("5, %1, 'Byt jedna', 2, %2").arg(patro).arg(zdroj1));
        const int zdroj2 = Insert("PasportyProstory", "Cislo, Celkova_plocha", "'2', 20");
        prostor = Pasport(QStringLiteral("5, %1, 'Sklad', 3, %2").arg(patro).arg(zdroj2));
        const int patro2 = Pasport(QStringLiteral("4, %1, '2. patro', 4, Null").arg(dum));
        byt2 = Pasport(QStringLiteral("5, %1, 'Byt dva', 2, 999").arg(patro2));
        const int novak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Novák', 'Jan'");
        const int dvorak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Dvořák', 'Petr'");
        // Byt jedna: Novák until 10 March, then Dvořák; Novák's residents change on 1 February.
        Najemce(byt1, novak, "#01/01/2020#", "#03/10/2026#");
        Najemce(byt1, dvorak, "#03/11/2026#", "Null");
        Osoby(byt1, 3, "#01/01/2020#", "#01/31/2026#");
        Osoby(byt1, 2, "#02/01/2026#", "Null");
        // Byt dva: Dvořák twice in a row, the first tenancy without dates at all.
        Najemce(byt2, dvorak, "Null", "#01/31/2026#");
        Najemce(byt2, dvorak, "#02/01/2026#", "Null");
    }

    int Insert(const char* table, const char* columns, const QString& values)
    {
        Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);").arg(QLatin1String(table), QLatin1String(columns), values));
        return Scalar(QStringLiteral("SELECT Max(ID) FROM %1;").arg(QLatin1String(table))).toInt();
    }
    int Pasport(const QString& values)
    {
        return Insert("Pasporty", "Level, ParentID, Caption, PasportType, PasportSource", values);
    }
    void Najemce(int pasport, int najemnik, const char* od, const char* dodo)
    {
        Insert("Najemce", "Pasport, Najemnik, PlatiOd, PlatiDo",
               QStringLiteral("%1, %2, %3, %4").arg(pasport).arg(najemnik).arg(QLatin1String(od), QLatin1String(dodo)));
    }
    void Osoby(int pasport, int pocet, const char* od, const char* dodo)
    {
        Insert("PocetObyvatel", "Pasport, PocetObyvatel, PlatiOd, PlatiDo",
               QStringLiteral("%1, %2, %3, %4").arg(pasport).arg(pocet).arg(QLatin1String(od), QLatin1String(dodo)));
    }

    // "key floor label rooms area tenant persons from-to" of each row.
    static QStringList Radky(const cPrehledyUzivatelu& prehled)
    {
        QStringList out;
        for (const auto& r : prehled)
            out << QStringLiteral("%1 %2|%3|%4|%5|%6|%7|%8|%9")
                       .arg(r->Key(), r->Patro, r->Oznaceni)
                       .arg(r->PocetMistnosti)
                       .arg(double(r->CelkovaPlocha), 0, 'f', 2)
                       .arg(r->Najemce.isEmpty() ? QStringLiteral("-") : r->Najemce)
                       .arg(double(r->PocetOsob))
                       .arg(r->PlatiOd.toString(QStringLiteral("d.M.")), r->PlatiDo.toString(QStringLiteral("d.M.")));
        return out;
    }

    int blok = 0, dum = 0, byt1 = 0, byt2 = 0, prostor = 0;
};

TEST_F(PrehledyUzivateluTest, RowsFollowTheTenanciesAndResidentsOfEachUnitInTheTreesOrder)
{
    cPrehledyUzivatelu prehled;
    prehled.setConnection(connection);
    QStringList events;
    prehled.Cleared.Connect([&] { events << QStringLiteral("Cleared"); });
    prehled.NewRecord.Connect([&](const cPrehledyUzivatelu::Ptr& row) { events << row->Key(); });

    const QStringList all{
        "K1 1. patro|B / 5|3|62.34|Novák Jan|3|1.1.|31.1.",
        "K2 1. patro|B / 5|3|62.34|Novák Jan|2|1.2.|10.3.",
        "K3 1. patro|B / 5|3|62.34|Dvořák Petr|2|11.3.|31.3.",
        "K4 1. patro|N / 2|0|20.00|-|0|1.1.|31.3.",
        "K5 2. patro|Byt dva|0|0.00|Dvořák Petr|0|1.1.|31.1.",
        "K6 2. patro|Byt dva|0|0.00|Dvořák Petr|0|1.2.|31.3.",
    };
    const struct {
        int node;
        QDate od, dodo;
        QStringList rows;
    } cases[] = {
        {dum, QDate(2026, 1, 1), QDate(2026, 3, 31), all},
        {blok, QDate(2026, 1, 1), QDate(2026, 3, 31), all},
        {prostor, QDate(2026, 1, 1), QDate(2026, 3, 31), {"K1 1. patro|N / 2|0|20.00|-|0|1.1.|31.3."}},
        // The residents records are those of the whole tenancy, also the ones before the range.
        {byt1, QDate(2026, 2, 2), QDate(2026, 2, 5),
         {"K1 1. patro|B / 5|3|62.34|Novák Jan|3|2.2.|31.1.", "K2 1. patro|B / 5|3|62.34|Novák Jan|2|2.2.|5.2."}},
        // Before every record: the unit's row without tenant.
        {byt1, QDate(2019, 1, 1), QDate(2019, 1, 31), {"K1 1. patro|B / 5|3|62.34|-|0|1.1.|31.1."}},
    };
    for (const auto& c : cases) {
        events.clear();
        prehled.VytvodDataPrehledu(QStringLiteral("ID%1").arg(c.node), c.od, c.dodo);
        EXPECT_EQ(Radky(prehled), c.rows) << c.node;
        QStringList expected{"Cleared"};
        for (const auto& r : prehled)
            expected << r->Key();
        EXPECT_EQ(events, expected) << "every row is reported once";
    }
    EXPECT_EQ(prehled.Item(QStringLiteral("K1"))->PasportKey, QStringLiteral("ID%1").arg(byt1));
}

TEST_F(PrehledyUzivateluTest, AnUnknownNodeYieldsNoRowsAndTheTreeIsKeptUntilClosed)
{
    cPrehledyUzivatelu prehled;
    prehled.setConnection(connection);
    prehled.VytvodDataPrehledu(QStringLiteral("ID%1").arg(byt1), QDate(2026, 1, 1), QDate(2026, 1, 31));
    ASSERT_EQ(prehled.Count(), 2);
    prehled.VytvodDataPrehledu(QStringLiteral("ID999"), QDate(2026, 1, 1), QDate(2026, 1, 31));
    EXPECT_EQ(prehled.Count(), 0);
    // A unit added after the first build is seen only once the object was closed.
    const int novy = Pasport(QStringLiteral("5, %1, 'Byt tři', 2, Null").arg(dum));
    prehled.VytvodDataPrehledu(QStringLiteral("ID%1").arg(novy), QDate(2026, 1, 1), QDate(2026, 1, 31));
    EXPECT_EQ(prehled.Count(), 0);
    prehled.CloseObject();
    prehled.setConnection(connection);
    prehled.VytvodDataPrehledu(QStringLiteral("ID%1").arg(novy), QDate(2026, 1, 1), QDate(2026, 1, 31));
    EXPECT_EQ(prehled.Count(), 1);
}

} // namespace
