// The paid advances overview on a small file: a flat changing tenant in the range, a flat whose
// one tenant has two records in a row (the first without dates), a space without a tenancy;
// advances of two kinds, a direct payment and an advance of another tenant that count nowhere.
#include "KVRVystupy/overviews/cVystupyZaplZalohy.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"

#include <QListWidget>
#include <QUuid>

using namespace settlementtest;

namespace {

constexpr const char* kDruh = "Use, Kod, Nazev, Pouziti, Vyuctovani, Typ_meridla, IDKey";

class VystupyZaplZalohyTest : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        Execute(QStringLiteral("DELETE FROM DruhySluzeb;"));
        voda = Insert("DruhySluzeb", kDruh, "TRUE, '11', 'Voda', 2, 0, 0, " + Guid());
        teplo = Insert("DruhySluzeb", kDruh, "TRUE, '12', 'Teplo', 2, 0, 0, " + Guid());
        najem = Insert("DruhySluzeb", kDruh, "TRUE, '13', 'Nájem', 1, 0, 0, " + Guid());
        Insert("DruhySluzeb", kDruh, "FALSE, '14', 'Výtah', 2, 0, 0, " + Guid());
        dum = Pasport("3, Null, 'Dům Lipová', 1, Null");
        const int patro = Pasport(QStringLiteral("4, %1, '1. patro', 4, Null").arg(dum));
        byt1 = Pasport(QStringLiteral("5, %1, 'Byt 1', 2, Null").arg(patro));
        Pasport(QStringLiteral("5, %1, 'Sklad', 3, Null").arg(patro));
        byt2 = Pasport(QStringLiteral("5, %1, 'Byt 2', 2, Null").arg(patro));
        novak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Novák', 'Jan'");
        dvorak = Insert("Najemnici", "TypPoplatnika, Prijmeni, Jmeno", "1, 'Dvořák', 'Petr'");
        Najemce(byt1, novak, "#01/01/2020#", "#03/10/2026#");
        Najemce(byt1, dvorak, "#03/11/2026#", "Null");
        Najemce(byt2, dvorak, "Null", "#01/31/2026#");
        Najemce(byt2, dvorak, "#02/01/2026#", "Null");
        for (const char* mesic : {"202601", "202602", "202603"}) {
            Predpis(byt1, novak, mesic, {{voda, "100", 2}, {teplo, "500", 2}, {najem, "3000", 1}});
            Predpis(byt2, dvorak, mesic, {{voda, "80", 2}, {teplo, "400", 2}});
        }
        Predpis(byt1, dvorak, "202603", {{voda, "50", 2}});
        Predpis(byt1, dvorak, "202604", {{voda, "100", 2}, {teplo, "500", 2}});

        druhy = std::make_shared<cDruhySluzeb>();
        druhy->setConnection(connection);
        prehled.setConnection(connection);
        prehled.setDruhySluzeb(druhy);
        prehled.setZalohyControl(&list);
        druhy->LoadData();
        prehled.ZalohySelect(true);
    }

    static QString Guid() { return QStringLiteral("'%1'").arg(QUuid::createUuid().toString(QUuid::Id128)); }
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
    struct Polozka {
        int Druh;
        const char* Castka;
        int Pouziti;
    };
    void Predpis(int pasport, int najemnik, const char* obdobi, std::initializer_list<Polozka> polozky)
    {
        const int id = Insert("Predpisy", "Pasport, Najemnik, Obdobi",
                              QStringLiteral("%1, %2, '%3'").arg(pasport).arg(najemnik).arg(QLatin1String(obdobi)));
        for (const Polozka& p : polozky)
            Insert("PredpisyPolozky", "Predpis, DruhSluzby, Castka, Pouziti",
                   QStringLiteral("%1, %2, %3, %4").arg(id).arg(p.Druh).arg(QLatin1String(p.Castka)).arg(p.Pouziti));
    }
    QStringList Entries() const
    {
        QStringList out;
        for (int i = 0; i < list.count(); ++i)
            out << QStringLiteral("%1%2").arg(list.item(i)->checkState() == Qt::Checked ? "+" : "-", list.item(i)->text());
        return out;
    }
    // "key floor|label|tenant|from-to|amounts...|total" of each row.
    QStringList Radky() const
    {
        QStringList out;
        for (const auto& r : prehled) {
            QString line = QStringLiteral("%1 %2|%3|%4|%5-%6")
                               .arg(r->Key(), r->Patro, r->Oznaceni, r->Najemce,
                                    r->ObdobiOd.toString(QStringLiteral("d.M.")), r->ObdobiDo.toString(QStringLiteral("d.M.")));
            for (int k = 1; k <= r->PocetZaloh(); ++k)
                line += QLatin1Char('|') + r->Zaloha(k).toString();
            out << line + QLatin1Char('|') + r->ZalohyCelkem()->toString();
        }
        return out;
    }
    void Build(const QDate& od = QDate(2026, 1, 1), const QDate& dodo = QDate(2026, 4, 30), int node = 0)
    {
        prehled.VytvoritPrehled(QStringLiteral("ID%1").arg(node ? node : dum), od, dodo);
    }

    QListWidget list;
    std::shared_ptr<cDruhySluzeb> druhy;
    cVystupyZaplZalohy prehled;
    int voda = 0, teplo = 0, najem = 0, dum = 0, byt1 = 0, byt2 = 0, novak = 0, dvorak = 0;
};

TEST_F(VystupyZaplZalohyTest, TheListHoldsTheKindsPaidAsAdvancesInUseAndFollowsTheirChanges)
{
    EXPECT_EQ(Entries(), (QStringList{"+Voda", "+Teplo"}));
    prehled.ZalohySelect(false);
    EXPECT_EQ(Entries(), (QStringList{"-Voda", "-Teplo"}));

    const auto kind = druhy->FindItem(najem);
    kind->setPouziti(2);
    druhy->ItemChanged.Raise(kind);
    EXPECT_EQ(Entries(), (QStringList{"-Voda", "-Teplo", "-Nájem"}));
    kind->setNazev(QStringLiteral("Nájemné"));
    druhy->ItemChanged.Raise(kind);
    EXPECT_EQ(Entries(), (QStringList{"-Voda", "-Teplo", "-Nájemné"}));
    const auto water = druhy->FindItem(voda);
    water->setUse(false);
    druhy->ItemChanged.Raise(water);
    EXPECT_EQ(Entries(), (QStringList{"-Teplo", "-Nájemné"}));
    druhy->ItemDeleted.Raise(kind);
    EXPECT_EQ(Entries(), (QStringList{"-Teplo"}));
}

TEST_F(VystupyZaplZalohyTest, ARowPerTenancyWithTheAdvancesOfItsTenantInItsMonths)
{
    QStringList events;
    prehled.GridClear.Connect([&] { events << "GridClear"; });
    prehled.ChangeObdobi.Connect([&](const QDate&, bool) { events << "ChangeObdobi"; });
    prehled.CreateColumns.Connect([&] { events << "CreateColumns"; });
    prehled.GridAdd.Connect([&](const cVystupyZaplZalohy::Ptr& row) { events << row->Key(); });
    prehled.EnableGrid.Connect([&] { events << "EnableGrid"; });
    prehled.CreateDataDone.Connect([&] { events << "CreateDataDone"; });
    prehled.ChangeCaption.Connect([&](const QString& text) { events << text; });
    Build();

    EXPECT_EQ(Radky(), (QStringList{"K1 1. patro|Byt 1|Novák Jan|1.1.-10.3.|300|1500|1800",
                                    "K2 1. patro|Byt 1|Dvořák Petr|11.3.-30.4.|150|500|650",
                                    "K3 1. patro|Byt 2|Dvořák Petr|1.1.-31.1.|80|400|480",
                                    "K4 1. patro|Byt 2|Dvořák Petr|1.2.-30.4.|160|800|960"}));
    EXPECT_EQ(events, (QStringList{"GridClear", "CreateColumns", "K1", "K2", "K3", "K4", "EnableGrid", "CreateDataDone",
                                   "Dům Lipová"}));
    ASSERT_EQ(prehled.Columns().size(), 2);
    EXPECT_EQ(prehled.Columns().at(0).Caption, QStringLiteral("Voda"));
    EXPECT_EQ(prehled.Columns().at(1).Key(), QStringLiteral("ID%1").arg(teplo));
    EXPECT_EQ(prehled.ZalohaSum(1).toString(), QStringLiteral("690"));
    EXPECT_EQ(prehled.ZalohaSum(2).toString(), QStringLiteral("3200"));
    EXPECT_EQ(prehled.ZalohyCelkemSum().toString(), QStringLiteral("3890"));
}

TEST_F(VystupyZaplZalohyTest, ColumnsFollowTheTickedKindsAndTheNodeChosen)
{
    struct Case {
        const char* name;
        bool voda, teplo;
        bool unit;
        QStringList rows;
    };
    const QList<Case> cases{
        {"heat only", false, true, false,
         {"K1 1. patro|Byt 1|Novák Jan|1.1.-10.3.|1500|1500", "K2 1. patro|Byt 1|Dvořák Petr|11.3.-30.4.|500|500",
          "K3 1. patro|Byt 2|Dvořák Petr|1.1.-31.1.|400|400", "K4 1. patro|Byt 2|Dvořák Petr|1.2.-30.4.|800|800"}},
        {"no kind", false, false, false,
         {"K1 1. patro|Byt 1|Novák Jan|1.1.-10.3.|0", "K2 1. patro|Byt 1|Dvořák Petr|11.3.-30.4.|0",
          "K3 1. patro|Byt 2|Dvořák Petr|1.1.-31.1.|0", "K4 1. patro|Byt 2|Dvořák Petr|1.2.-30.4.|0"}},
        {"a unit chosen", true, true, true,
         {"K1 1. patro|Byt 2|Dvořák Petr|1.1.-31.1.|80|400|480", "K2 1. patro|Byt 2|Dvořák Petr|1.2.-30.4.|160|800|960"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.item(0)->setCheckState(c.voda ? Qt::Checked : Qt::Unchecked);
        list.item(1)->setCheckState(c.teplo ? Qt::Checked : Qt::Unchecked);
        Build(QDate(2026, 1, 1), QDate(2026, 4, 30), c.unit ? byt2 : 0);
        EXPECT_EQ(Radky(), c.rows);
        EXPECT_EQ(prehled.Columns().size(), int(c.voda) + int(c.teplo));
    }
}

// A node of more units than a batch reads them in batches, one of many batches reads the whole
// file's rows of the range and keeps those of its units: the same rows as when one statement
// names them.
TEST_F(VystupyZaplZalohyTest, BatchesAndTheWholeFileReadGiveTheRowsOfTheNamedUnits)
{
    struct Case {
        const char* name;
        int node;
        QDate od, dodo;
    };
    const QList<Case> cases{
        {"the building", 0, QDate(2026, 1, 1), QDate(2026, 4, 30)},
        {"a unit", byt1, QDate(2026, 1, 1), QDate(2026, 4, 30)},
        {"from mid-March", 0, QDate(2026, 3, 15), QDate(2026, 12, 31)},
        {"February only", 0, QDate(2026, 2, 1), QDate(2026, 2, 28)},
    };
    // Water paid directly counts nowhere, whichever way it is read.
    Predpis(byt1, novak, "202602", {{voda, "999", 1}});
    list.item(1)->setCheckState(Qt::Unchecked);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prehled.setDavka(500);
        Build(c.od, c.dodo, c.node);
        const QStringList named = Radky();
        for (int davka : {1, 0}) {
            SCOPED_TRACE(davka);
            prehled.setDavka(davka);
            Build(c.od, c.dodo, c.node);
            EXPECT_EQ(Radky(), named);
        }
        EXPECT_FALSE(named.isEmpty());
    }
    EXPECT_EQ(Shown(), QStringList{});
}

TEST_F(VystupyZaplZalohyTest, AStartInsideAMonthCountsThatMonthAndAMissingBoundComesFromThePrescriptions)
{
    QList<QPair<QDate, bool>> bounds;
    prehled.ChangeObdobi.Connect([&](const QDate& d, bool start) { bounds.append({d, start}); });
    Build(QDate(2026, 3, 15), QDate(2026, 4, 30));
    EXPECT_TRUE(bounds.isEmpty());
    EXPECT_EQ(Radky(), (QStringList{"K1 1. patro|Byt 1|Dvořák Petr|15.3.-30.4.|150|500|650",
                                    "K2 1. patro|Byt 2|Dvořák Petr|15.3.-30.4.|80|400|480"}));

    Build(QDate(), QDate());
    EXPECT_EQ(bounds, (QList<QPair<QDate, bool>>{{QDate(2026, 1, 1), true}, {QDate(2026, 4, 1), false}}));
    // The end is the first of April: Dvořák's April advances still count.
    EXPECT_EQ(Radky().at(1), QStringLiteral("K2 1. patro|Byt 1|Dvořák Petr|11.3.-1.4.|150|500|650"));

    Execute(QStringLiteral("DELETE FROM PredpisyPolozky;"));
    Execute(QStringLiteral("DELETE FROM Predpisy;"));
    bounds.clear();
    prehled.setYearBegin(2019);
    Build(QDate(), QDate());
    EXPECT_EQ(bounds, (QList<QPair<QDate, bool>>{{QDate(2019, 1, 1), true}, {QDate::currentDate(), false}}));
}

TEST_F(VystupyZaplZalohyTest, AnUnknownNodeIsReportedAndTheBuildEndsWithoutRows)
{
    QStringList events;
    prehled.EnableGrid.Connect([&] { events << "EnableGrid"; });
    prehled.CreateDataDone.Connect([&] { events << "CreateDataDone"; });
    Build(QDate(2026, 1, 1), QDate(2026, 4, 30), 99999);
    EXPECT_EQ(prehled.Count(), 0);
    EXPECT_EQ(events, (QStringList{"EnableGrid", "CreateDataDone"}));
    EXPECT_FALSE(Shown().isEmpty());
    EXPECT_EQ(prehled.ZalohyCelkemSum().toString(), QStringLiteral("0"));
}

TEST_F(VystupyZaplZalohyTest, ARowTotalThatCannotBeMadeIsNoneNotMinusOne)
{
    cVystupyZaplZalohyItem row;
    row.setPocetZaloh(2);
    row.setZaloha(1, vb::Currency::fromText(QStringLiteral("900000000000000")).value());
    row.setZaloha(2, vb::Currency::fromText(QStringLiteral("900000000000000")).value());
    EXPECT_FALSE(row.ZalohyCelkem().has_value());
    EXPECT_FALSE(Shown().isEmpty());
    row.setZaloha(2, Kc("-1.5"));
    EXPECT_EQ(row.ZalohyCelkem()->toString(), QStringLiteral("899999999999998.5"));
}

} // namespace
