#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "KVRZaklad/costs/ZuctovaciObdobi.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaHodnotyItem.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyItem.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "platform/core/guid/modGUID.h"
#include "platform/testsupport/TestHome.h"

#include <QHash>

#include <array>
#include <cmath>
#include <tuple>


using namespace settlementtest;

namespace {

// A new settlement of the passport by the method over the periods, not built yet.
std::shared_ptr<cVyuctovaniItem> NoveVyuctovani(const std::shared_ptr<cConnection>& connection, int pasport, int druh, int metoda,
                                                const char* od, const char* doKdy)
{
    auto item = std::make_shared<cVyuctovaniItem>();
    item->setConnection(connection);
    item->setPasport(pasport);
    item->setDruhSluzby(druh);
    item->setMetoda(metoda);
    item->setObdobiOd(QLatin1String(od));
    item->setObdobiDo(QLatin1String(doKdy));
    return item;
}

// A building (10) with two floors: "1. patro" (11) holds flats 22 and 24, "2. patro" (12)
// flat 21; the space 23 hangs directly under the building. Flat 22 changes its tenant on the
// 16th of June and its residents in July; flat 21 is empty until March.
class VyuctovaniServiceTest : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        for (const char* sql : {
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (10, 3, NULL, 'Dům', 1);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (12, 4, 10, '2. patro', 4);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (11, 4, 10, '1. patro', 4);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType, PasportSource) VALUES (21, 5, 12, 'Byt 1', 2, 1);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType, PasportSource) VALUES (22, 5, 11, 'Byt 2', 2, 2);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType, PasportSource) VALUES (24, 5, 11, 'Byt 3', 2, 3);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType, PasportSource) VALUES (23, 5, 10, 'Prostor', 3, 1);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (30, 3, NULL, 'Prázdný dům', 1);",
                 "INSERT INTO PasportyByty (ID, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo) "
                 "VALUES (1, 70, 64.3, 60, 61);",
                 "INSERT INTO PasportyByty (ID, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo) "
                 "VALUES (2, 55, 50.25, NULL, 49);",
                 "INSERT INTO PasportyByty (ID, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo) "
                 "VALUES (3, 40, 38.5, 35, 36);",
                 "INSERT INTO PasportyProstory (ID, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo) "
                 "VALUES (1, 20, NULL, 0, 0);",
                 "INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (22, 501, #2026-01-01#, #2026-06-15#);",
                 "INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (22, 502, #2026-06-16#, NULL);",
                 "INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (24, 503, #2025-01-01#, NULL);",
                 "INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (21, 504, #2026-03-01#, #2026-12-01#);",
                 "INSERT INTO DruhySluzeb (ID, Kod, Nazev) VALUES (2, '02', 'Výtah');",
                 "INSERT INTO PocetObyvatel (ID, Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo) "
                 "VALUES (1, 22, 3, 1, #2026-01-01#, #2026-06-30#);",
                 "INSERT INTO PocetObyvatelSluzby (RowGUID, PocetObyvatel, DruhSluzby, Osoby) VALUES ('A1', 1, 2, 2);",
                 "INSERT INTO PocetObyvatel (ID, Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo) "
                 "VALUES (2, 22, 2, 2, #2026-07-01#, NULL);",
                 "INSERT INTO PocetObyvatelSluzby (RowGUID, PocetObyvatel, DruhSluzby, Osoby) VALUES ('A2', 2, 1, 4);",
                 "INSERT INTO PocetObyvatel (ID, Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo) "
                 "VALUES (3, 24, 1, NULL, #2025-01-01#, NULL);",
             })
            Execute(QString::fromUtf8(sql));
        header.setConnection(connection);
        header.setPasport(10);
        header.setDruhSluzby(1);
        header.setObdobiOd(QStringLiteral("202601"));
        header.setObdobiDo(QStringLiteral("202612"));
    }

    void Predpis(int id, int pasport, const char* obdobi, int druhSluzby, const char* castka)
    {
        Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik) VALUES (%1, %2, '%3', 1);")
                    .arg(id)
                    .arg(pasport)
                    .arg(QLatin1String(obdobi)));
        Execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, DruhSluzby, Castka) VALUES (%1, %2, %3);")
                    .arg(id)
                    .arg(druhSluzby)
                    .arg(QLatin1String(castka)));
    }

    // Flats 22 and 24 prescribed the service's advance every month of 2026 and 2027.
    void Zalohy(int druhSluzby)
    {
        int id = 900;
        for (int pasport : {22, 24}) {
            for (int mesic = 0; mesic < 24; ++mesic)
                Predpis(++id, pasport, QStringLiteral("%1%2").arg(2026 + mesic / 12).arg(mesic % 12 + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                        druhSluzby, "100");
        }
    }

    std::shared_ptr<cVyuctovaniItem> Nove(int pasport, int druh, int metoda, const char* od, const char* doKdy)
    {
        return NoveVyuctovani(connection, pasport, druh, metoda, od, doKdy);
    }
    void Meridlo(int id, int pasport, int metoda, const char* jednotka)
    {
        Execute(QStringLiteral("INSERT INTO Meridla (ID, Pasport, Urceni, MetodaOdectu, VyrobniCislo, Popis, Merna_jednotka, "
                               "Montaz, RowGUID) VALUES (%1, %2, 1, %3, 'SN%1', 'Vodoměr', %4, #2025-01-%1#, '%5');")
                    .arg(id)
                    .arg(pasport)
                    .arg(metoda)
                    .arg(jednotka ? QStringLiteral("'%1'").arg(QString::fromUtf8(jednotka)) : QStringLiteral("NULL"))
                    .arg(NewGuidString(false)));
    }

    void Odecet(int meridlo, const char* obdobi, float hodnota)
    {
        const QString o = QLatin1String(obdobi);
        Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, ObdobiOd, "
                               "ObdobiDo, RowGUID) VALUES (%1, %2, #%3-%4-28#, '%5', FALSE, '%5', '%5', '%6');")
                    .arg(meridlo)
                    .arg(double(hodnota))
                    .arg(o.left(4), o.mid(4), o, NewGuidString(false)));
    }

    // A meter fitted on 30 September at its initial state: its initial reading.
    void Osazeni(int meridlo, float stav)
    {
        Execute(QStringLiteral("UPDATE Meridla SET Montaz = #2026-09-30#, PocatecniStav = %1 WHERE ID = %2;")
                    .arg(double(stav))
                    .arg(meridlo));
        Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                               "VALUES (%1, %2, #2026-09-30#, '202609', TRUE, '%3');")
                    .arg(meridlo)
                    .arg(double(stav))
                    .arg(NewGuidString(false)));
    }

    // A reading of the meter on the day (yyyy-mm-dd), counted for its month by its day.
    void OdecetDne(int meridlo, const char* den, float hodnota, bool prvni = false)
    {
        const QDate datum = QDate::fromString(QLatin1String(den), Qt::ISODate);
        Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                               "VALUES (%1, %2, #%3#, '%4', %5, '%6');")
                    .arg(meridlo)
                    .arg(double(hodnota))
                    .arg(datum.toString(Qt::ISODate), cMeridlaHodnotyItem::ObdobiOdectu(datum),
                         prvni ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), NewGuidString(false)));
    }

    // A reading of a meter read per period, for the months od..doKdy.
    void OdecetZa(int meridlo, const char* od, const char* doKdy, float hodnota)
    {
        Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, ObdobiOd, "
                               "ObdobiDo, RowGUID) VALUES (%1, %2, #2027-01-10#, '%4', FALSE, '%3', '%4', '%5');")
                    .arg(meridlo)
                    .arg(double(hodnota))
                    .arg(QLatin1String(od), QLatin1String(doKdy), NewGuidString(false)));
    }

    // The unit's rows, each with its tenant and water.
    static void Radky(const QList<std::shared_ptr<cVyuctovaniOsobyItem>>& rows, const std::vector<std::pair<int, double>>& ocekavane)
    {
        ASSERT_EQ(rows.size(), qsizetype(ocekavane.size()));
        for (size_t i = 0; i < ocekavane.size(); ++i) {
            EXPECT_EQ(rows.at(qsizetype(i))->Najemce(), ocekavane[i].first) << i;
            EXPECT_NEAR(rows.at(qsizetype(i))->Mnozstvi_vody(), ocekavane[i].second, 0.0001) << i;
        }
    }

    void BezMeridel()
    {
        Execute(QStringLiteral("DELETE FROM MeridlaHodnoty;"));
        Execute(QStringLiteral("DELETE FROM Meridla;"));
    }

    // Flat 21's settlement of 2026 by the method, not built: the tenancies given, every month's
    // advance of 100, and its meter read 400,0 on 31.12.2025, on the days given and 455,3 at the
    // year's end.
    std::shared_ptr<cVyuctovaniItem> Byt21(const std::vector<const char*>& najmy, const std::vector<std::pair<const char*, float>>& odecty,
                                           int metoda, int urceni)
    {
        BezMeridel();
        Execute(QStringLiteral("DELETE FROM PredpisyPolozky;"));
        Execute(QStringLiteral("DELETE FROM Predpisy;"));
        BezVyuctovani();
        Execute(QStringLiteral("DELETE FROM Najemce WHERE Pasport = 21;"));
        for (const char* najem : najmy)
            Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (21, %1);").arg(QLatin1String(najem)));
        for (int m = 1; m <= 12; ++m)
            Predpis(700 + m, 21, qPrintable(QStringLiteral("2026%1").arg(m, 2, 10, QLatin1Char('0'))), urceni, "100");
        MeridloUrceni(7, 21, urceni);
        OdecetDne(7, "2025-12-31", 400);
        for (const auto& [den, hodnota] : odecty)
            OdecetDne(7, den, hodnota);
        OdecetDne(7, "2026-12-31", 455.3f);
        return Nove(21, urceni, metoda, "202601", "202612");
    }

    // The tenant's one meter record of the stored settlement: its start and its consumption, the
    // readings' own difference.
    void ZaznamNajemce(int vyuctovani, int najemce, double od, double spotreba)
    {
        const QString zaznamy = QStringLiteral("FROM VyuctovaniMeridla AS m INNER JOIN VyuctovaniOsoby AS o ON m.Osoba = o.ID "
                                               "WHERE o.Vyuctovani = %1 AND o.Najemce = %2")
                                    .arg(vyuctovani)
                                    .arg(najemce);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(m.ID) %1;").arg(zaznamy)).toInt(), 1);
        EXPECT_NEAR(Scalar(QStringLiteral("SELECT Min(m.Pocatecni_stav) %1;").arg(zaznamy)).toDouble(), od, 0.0005);
        EXPECT_NEAR(Scalar(QStringLiteral("SELECT Sum(m.Spotreba) %1;").arg(zaznamy)).toDouble(), spotreba, 0.0005);
        EXPECT_NEAR(Scalar(QStringLiteral("SELECT Max(m.Konecny_stav) %1;").arg(zaznamy)).toDouble(), od + spotreba, 0.0005);
    }

    // No stored settlement.
    void BezVyuctovani()
    {
        for (const char* table : {"VyuctovaniMeridla", "VyuctovaniOsoby", "VyuctovaniPolozkyObdobi", "VyuctovaniPolozky",
                                  "VyuctovaniPomery", "Vyuctovani"})
            Execute(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(table)));
    }

    // The unit's tenancies afresh, each "tenant, #from#, #to# or NULL".
    void Najmy(int pasport, std::initializer_list<const char*> najmy)
    {
        Execute(QStringLiteral("DELETE FROM Najemce WHERE Pasport = %1;").arg(pasport));
        for (const char* najem : najmy)
            Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (%1, %2);")
                        .arg(pasport)
                        .arg(QLatin1String(najem)));
    }

    // A meter of the purpose on the unit, read by the register.
    void MeridloUrceni(int id, int pasport, int urceni)
    {
        Execute(QStringLiteral("INSERT INTO Meridla (ID, Pasport, Urceni, MetodaOdectu, VyrobniCislo, Popis, Merna_jednotka, "
                               "Montaz, RowGUID) VALUES (%1, %2, %3, 1, 'SN%1', 'Vodoměr', 'm3', #2025-01-01#, '%4');")
                    .arg(id)
                    .arg(pasport)
                    .arg(urceni)
                    .arg(NewGuidString(false)));
    }

    // What every measured settlement holds: each unit's tenants' water adds up to the unit's,
    // the units' to the house's, and each tenant pays his water times the price. The rows of
    // each unit, by its passport.
    // Computed at the price first.
    QHash<int, QList<std::shared_ptr<cVyuctovaniOsobyItem>>> Souhlasi(cVyuctovaniItem& built, bool teplaVoda, vb::Currency cena)
    {
        QHash<int, QList<std::shared_ptr<cVyuctovaniOsobyItem>>> radky;
        built.setMerne_naklady_voda(cena);
        EXPECT_TRUE(teplaVoda ? built.Service().VypocetVyuctovaniTeplaVoda() : built.Service().VypocetVyuctovaniMeridlaPomer());
        double dum = 0;
        for (const auto& entry : built.Polozky()->Items()) {
            const auto item = cVyuctovaniPolozky::Typed(entry);
            SCOPED_TRACE(item->Pasport());
            const int mist = built.Service().Zaokrouhleni();
            const auto osoby = teplaVoda
                ? item->RozdelOsobyTeplaVoda(mist, kvrPravidlaRozdeleni_Odecty, cVyuctovaniPolozkyItem::CenyTeplaVody(built))
                : item->RozdelOsoby_Meridla(mist, kvrPravidlaRozdeleni_Odecty, cena);
            double voda = 0;
            for (const auto& row : osoby->Items()) {
                const auto radek = cVyuctovaniOsoby::Typed(row);
                voda += double(radek->Mnozstvi_vody());
                EXPECT_NEAR(radek->Naklady_voda().toDouble(), double(radek->Mnozstvi_vody()) * cena.toDouble(),
                            0.5 * std::pow(10.0, -mist) + 1e-9)
                    << radek->Najemce();
                radky[item->Pasport()] << radek;
            }
            EXPECT_NEAR(voda, double(item->Mnozstvi_vody()), 0.0005);
            dum += double(item->Mnozstvi_vody());
        }
        EXPECT_NEAR(dum, double(built.Pomerove_namery()), 0.0005);
        return radky;
    }

    // The whole-period reading of a meter read per period.
    void OdecetZaObdobi(int meridlo, float hodnota)
    {
        Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, ObdobiOd, "
                               "ObdobiDo, RowGUID) VALUES (%1, %2, #2026-12-31#, '202612', FALSE, '202601', '202612', '%3');")
                    .arg(meridlo)
                    .arg(double(hodnota))
                    .arg(NewGuidString(false)));
    }

    bool Create(int metoda)
    {
        header.setMetoda(metoda);
        return header.Service().CreateStructures();
    }

    std::shared_ptr<cVyuctovaniPolozkyItem> Unit(int pasport) const { return header.Polozky()->FindPasport(pasport); }
    std::shared_ptr<cVyuctovaniPolozkyObdobiItem> Month(int pasport, int month) const
    {
        return Unit(pasport)->Obdobi().Item(month);
    }
    QList<int> Tenants(int pasport) const
    {
        QList<int> tenants;
        for (const auto& month : Unit(pasport)->Obdobi().Items())
            tenants << cVyuctovaniPolozkyObdobi::Typed(month)->Najemce();
        return tenants;
    }

    // The building's settlement by ratio meters with two meters in flat 22, built and computed.
    std::shared_ptr<cVyuctovaniItem> Computed()
    {
        Meridlo(1, 22, 1, "m3");
        Odecet(1, "202512", 10);
        Odecet(1, "202612", 20);
        Meridlo(3, 24, 1, "m3");
        Odecet(3, "202512", 0);
        Odecet(3, "202612", 8.5f);
        auto built = Nove(10, 1, 2, "202601", "202612");
        EXPECT_TRUE(built->Service().CreateStructures());
        built->setMerne_naklady_voda(Kc("30"));
        EXPECT_TRUE(built->Service().VypocetVyuctovaniMeridlaPomer());
        return built;
    }

    cVyuctovaniItem header;
};

QList<int> Repeat(int value, int count)
{
    return QList<int>(count, value);
}

} // namespace

TEST_F(VyuctovaniServiceTest, ItemsFollowTheFloorsByCaptionThenTheBuildingsOwnUnits)
{
    ASSERT_TRUE(Create(0));
    QList<int> pasporty;
    QList<int> poradi;
    for (const auto& entry : header.Polozky()->Items()) {
        pasporty << cVyuctovaniPolozky::Typed(entry)->Pasport();
        poradi << cVyuctovaniPolozky::Typed(entry)->Poradi();
        EXPECT_EQ(cVyuctovaniPolozky::Typed(entry)->Obdobi().Count(), 12);
    }
    EXPECT_EQ(pasporty, (QList<int>{22, 24, 21, 23}));
    EXPECT_EQ(poradi, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(header.Service().PocetPolozek(), 4);
    EXPECT_EQ(header.Pomery()->Count(), 12);
    EXPECT_EQ(Month(22, 1)->Obdobi(), QStringLiteral("202601"));
    EXPECT_EQ(Month(22, 12)->Obdobi(), QStringLiteral("202612"));
}

TEST_F(VyuctovaniServiceTest, TenantsOfTheMonthsTheTenancyValidOnTheMonthsLastDayHasIt)
{
    ASSERT_TRUE(Create(0));
    // June is shared: its prescription goes to the tenant of 30 June, and so does the month.
    EXPECT_EQ(Tenants(22), Repeat(501, 5) + Repeat(502, 7));
    EXPECT_TRUE(Unit(22)->Zmena_najemce());
    EXPECT_EQ(Tenants(24), Repeat(503, 12));
    EXPECT_FALSE(Unit(24)->Zmena_najemce());
    // A tenancy ending on the first day of a month with nobody after it: the month goes to the
    // leaver, as its prescription does.
    EXPECT_EQ(Tenants(21), Repeat(0, 2) + Repeat(504, 10));
    EXPECT_TRUE(Unit(21)->Zmena_najemce());
    EXPECT_EQ(Tenants(23), Repeat(0, 12));
}

// A one-day record of another person inside an open tenancy (kept when the question whether the
// older records end was answered No): the open tenant has every month, the months after the one
// day included, and no month is left to nobody or to a leaver.
TEST_F(VyuctovaniServiceTest, AOneDayRecordInsideAnOpenTenancyLeavesTheOtherMonthsToItsTenant)
{
    Najmy(24, {"503, #2025-01-01#, NULL", "501, #2026-03-15#, #2026-03-15#"});
    ASSERT_TRUE(Create(0));
    EXPECT_EQ(Tenants(24), Repeat(503, 12));
    for (int month = 1; month <= 12; ++month)
        EXPECT_FALSE(Month(24, month)->KonecPredchozihoNajmu().isValid()) << month;
    // The one day as the last of a month: that month is the one-day tenant's, the next the open one's.
    Najmy(24, {"503, #2025-01-01#, NULL", "501, #2026-03-31#, #2026-03-31#"});
    const auto built = NoveVyuctovani(connection, 10, 1, 0, "202601", "202612");
    ASSERT_TRUE(built->Service().CreateStructures());
    QList<int> tenants;
    for (const auto& month : built->Polozky()->FindPasport(24)->Obdobi().Items())
        tenants << cVyuctovaniPolozkyObdobi::Typed(month)->Najemce();
    EXPECT_EQ(tenants, Repeat(503, 2) + Repeat(501, 1) + Repeat(503, 9));
}

// Flat 22's tenant leaves on 15 June, the next comes on the 16th; each month's advance is
// prescribed to the tenant of its last day, as the monthly run does.
TEST_F(VyuctovaniServiceTest, EveryMonthsAdvanceStaysWithTheTenantItWasPrescribedTo)
{
    for (int m = 1; m <= 12; ++m) {
        const int id = 100 + m;
        Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik) VALUES (%1, 22, '2026%2', %3);")
                    .arg(id)
                    .arg(m, 2, 10, QLatin1Char('0'))
                    .arg(m <= 5 ? 501 : 502));
        Execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, DruhSluzby, Castka) VALUES (%1, 1, 1988);").arg(id));
    }
    ASSERT_TRUE(Create(0));
    const auto osoby = Unit(22)->RozdelOsoby_Neurceno();
    ASSERT_EQ(osoby->Count(), 2);
    for (const auto& entry : osoby->Items()) {
        const auto row = cVyuctovaniOsoby::Typed(entry);
        SCOPED_TRACE(row->Najemce());
        const vb::Currency predepsano = vb::CCur(
            Scalar(QStringLiteral("SELECT Sum(Castka) FROM PredpisyPolozky INNER JOIN Predpisy ON PredpisyPolozky.Predpis = "
                                  "Predpisy.ID WHERE Predpisy.Najemnik = %1;")
                       .arg(row->Najemce())));
        EXPECT_EQ(row->Predepsano(), predepsano);
    }
    EXPECT_EQ(cVyuctovaniOsoby::Typed(osoby->Items().at(0))->Predepsano(), Kc("9940"));
    EXPECT_EQ(cVyuctovaniOsoby::Typed(osoby->Items().at(1))->ObdobiOd(), QStringLiteral("202606"));
    EXPECT_EQ(cVyuctovaniOsoby::Typed(osoby->Items().at(1))->Predepsano(), Kc("13916"));
}

TEST_F(VyuctovaniServiceTest, PersonsOfTheServiceWinOverResidentsAndLiftPersonsWithTheFlag)
{
    ASSERT_TRUE(Create(1));
    // Jan–Jun a count for another service only: the residents; Jul–Dec the service's own count.
    EXPECT_EQ(Month(22, 1)->Pocet_osob(), 3.0f);
    EXPECT_EQ(Month(22, 1)->Mereno(), 3.0f);
    EXPECT_EQ(Month(22, 7)->Pocet_osob(), 4.0f);
    EXPECT_EQ(Unit(22)->Mereno(), QVariant(42.0f));
    EXPECT_EQ(Unit(22)->Prumerny_pocet_osob(), 3.5f);
    EXPECT_EQ(Unit(24)->Mereno(), QVariant(12.0f));
    EXPECT_EQ(Unit(21)->Mereno(), QVariant(0.0f));
    EXPECT_EQ(header.Mereno(), QVariant(54.0f));
    EXPECT_EQ(header.Merna_jednotka(), QStringLiteral("os."));
    EXPECT_EQ(Unit(22)->Merna_jednotka(), QStringLiteral("os."));

    cVyuctovaniItem lift;
    lift.setConnection(connection);
    lift.setPasport(10);
    lift.setDruhSluzby(1);
    lift.setMetoda(1);
    lift.setOsobyVytah(true);
    lift.setObdobiOd(QStringLiteral("202601"));
    lift.setObdobiDo(QStringLiteral("202612"));
    ASSERT_TRUE(lift.Service().CreateStructures());
    EXPECT_EQ(lift.Polozky()->FindPasport(22)->Mereno(), QVariant(18.0f));
    EXPECT_EQ(lift.Polozky()->FindPasport(24)->Mereno(), QVariant(0.0f));
}

// Flat 21 in 2026: Veselá (601) with 1 person to 14 May, Příchozí (602) with 3 from the 15th.
// May is Příchozí's with its advance, and counts his persons, for the residents and the lift.
TEST_F(VyuctovaniServiceTest, TheMonthCountsThePersonsOfItsTenantOnItsLastDay)
{
    Najmy(21, {"601, #2026-01-01#, #2026-05-14#", "602, #2026-05-15#, NULL"});
    Execute(QStringLiteral("INSERT INTO PocetObyvatel (ID, Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo) "
                           "VALUES (4, 21, 1, 1, #2026-01-01#, #2026-05-14#);"));
    Execute(QStringLiteral("INSERT INTO PocetObyvatel (ID, Pasport, PocetObyvatel, OsobyVytah, PlatiOd, PlatiDo) "
                           "VALUES (5, 21, 3, 3, #2026-05-15#, NULL);"));
    for (const bool vytah : {false, true}) {
        SCOPED_TRACE(vytah);
        cVyuctovaniItem built;
        built.setConnection(connection);
        built.setPasport(10);
        built.setDruhSluzby(1);
        built.setMetoda(1);
        built.setOsobyVytah(vytah);
        built.setObdobiOd(QStringLiteral("202601"));
        built.setObdobiDo(QStringLiteral("202612"));
        ASSERT_TRUE(built.Service().CreateStructures());
        const auto byt = built.Polozky()->FindPasport(21);
        ASSERT_TRUE(byt);
        EXPECT_EQ(byt->Obdobi().Item(4)->Pocet_osob(), 1.0f);
        EXPECT_EQ(byt->Obdobi().Item(5)->Najemce(), 602);
        EXPECT_EQ(byt->Obdobi().Item(5)->Pocet_osob(), 3.0f);
        EXPECT_EQ(byt->Mereno(), QVariant(4 * 1.0f + 8 * 3.0f));
    }
}

// Direct meters: the space (23) without advances measured 20 m³ at 95,50, flat 22 with them
// 10 m³. Both pay what they measured; the owner's row of the space holds its 1 910,00.
TEST_F(VyuctovaniServiceTest, DirectMetersChargeAUnitWithoutAdvancesWhatItMeasured)
{
    Zalohy(1);
    Meridlo(1, 22, 1, "m3");
    Odecet(1, "202512", 10);
    Odecet(1, "202612", 20);
    Meridlo(3, 23, 1, "m3");
    Odecet(3, "202512", 0);
    Odecet(3, "202612", 20);
    auto built = Nove(10, 1, 4, "202601", "202612");
    ASSERT_TRUE(built->Service().CreateStructures());
    ASSERT_TRUE(built->Polozky()->FindPasport(23)->VynechatVypocet());
    EXPECT_TRUE(built->Polozky()->FindPasport(23)->Poznamka().isEmpty()) << "it is charged";
    built->Polozky()->setNaJednotku(Kc("95.5"));
    ASSERT_TRUE(built->Service().VypocetVyuctovaniMeridlaPrimo());
    vb::Currency rady;
    for (const auto& [pasport, naklady] : {std::pair{22, "955"}, std::pair{23, "1910"}}) {
        SCOPED_TRACE(pasport);
        const auto unit = built->Polozky()->FindPasport(pasport);
        EXPECT_EQ(unit->Naklady(), Kc(naklady));
        const auto osoby = unit->RozdelOsoby_Meridla(2, kvrPravidlaRozdeleni_Odecty, unit->NaJednotku());
        vb::Currency soucet;
        for (const auto& row : osoby->Items())
            soucet += cVyuctovaniOsoby::Typed(row)->Naklady_voda();
        EXPECT_EQ(soucet, Kc(naklady));
        rady += soucet;
    }
    EXPECT_EQ(rady, Kc("2865"));
}

// Heating by allocators: flat 24's allocator on a radiator of factor 2 read 60, flat 22's
// without a factor 40. Flat 24 counts 120, flat 22 40, the house 160; the meter line keeps the
// readings and shows what they count. Another meter's factor counts nothing.
TEST_F(VyuctovaniServiceTest, AHeatingMetersConsumptionCountsTimesItsRadiatorFactor)
{
    for (const int urceni : {int(kvrMeridlaUrceni_Topeni), int(kvrMeridlaUrceni_StudenaVoda)}) {
        SCOPED_TRACE(urceni);
        BezMeridel();
        MeridloUrceni(1, 24, urceni);
        MeridloUrceni(3, 22, urceni);
        Execute(QStringLiteral("UPDATE Meridla SET Koeficient_UF = 2 WHERE ID = 1;"));
        Execute(QStringLiteral("UPDATE Meridla SET Koeficient_UF = NULL WHERE ID = 3;"));
        Odecet(1, "202512", 0);
        Odecet(1, "202612", 60);
        Odecet(3, "202512", 0);
        Odecet(3, "202612", 40);
        auto built = Nove(10, 1, 2, "202601", "202612");
        built->setTypMeridla(urceni);
        ASSERT_TRUE(built->Service().CreateStructures());
        const float k = urceni == kvrMeridlaUrceni_Topeni ? 2.0f : 1.0f;
        const auto byt = built->Polozky()->FindPasport(24);
        EXPECT_NEAR(byt->Mnozstvi_vody(), 60 * k, 0.0001);
        EXPECT_NEAR(built->Polozky()->FindPasport(22)->Mnozstvi_vody(), 40, 0.0001);
        EXPECT_NEAR(built->Pomerove_namery(), 60 * k + 40, 0.0001);
        ASSERT_EQ(byt->Meridla().Count(), 1);
        EXPECT_EQ(byt->Meridla().Item(1)->Konecny_stav(), 60.0f);
        EXPECT_NEAR(byt->Meridla().Item(1)->Spotreba(), 60 * k, 0.0001);
        Radky(Souhlasi(*built, false, Kc("224.7191")).value(24), {{503, 60 * k}});
    }
}

TEST_F(VyuctovaniServiceTest, AreasByTheAreaKind)
{
    struct Case {
        int typPlochy;
        std::vector<float> areas;   // 22, 24, 21, 23
        float total;
    };
    const std::vector<Case> cases{
        {1, {55, 40, 70, 20}, 185},
        {2, {50.25f, 38.5f, 64.3f, 0}, 153.05f},
        {3, {0, 35, 60, 0}, 95},
        {4, {49, 36, 61, 0}, 146},
        {7, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typPlochy);
        cVyuctovaniItem h;
        h.setConnection(connection);
        h.setPasport(10);
        h.setMetoda(8);
        h.setTyp_plochy(c.typPlochy);
        h.setObdobiOd(QStringLiteral("202601"));
        h.setObdobiDo(QStringLiteral("202601"));
        ASSERT_TRUE(h.Service().CreateStructures());
        const int pasporty[] = {22, 24, 21, 23};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(h.Polozky()->FindPasport(pasporty[i])->Mereno(), QVariant(c.areas[size_t(i)]));
            EXPECT_EQ(h.Polozky()->FindPasport(pasporty[i])->Merna_jednotka(), QStringLiteral("m2"));
        }
        EXPECT_EQ(h.Mereno(), QVariant(c.total));
        EXPECT_EQ(h.Merna_jednotka(), QStringLiteral("m2"));
    }
}

TEST_F(VyuctovaniServiceTest, AdvancesMarkTheMonthsAndUnitsPrescribed)
{
    for (int m = 1; m <= 12; ++m)
        Predpis(100 + m, 22, qPrintable(QStringLiteral("2026%1").arg(m, 2, 10, QLatin1Char('0'))), 1, "100");
    Predpis(200, 22, "202603", 1, "50.5");
    Predpis(201, 22, "202512", 1, "1000");
    Predpis(202, 22, "202701", 1, "1000");
    Predpis(203, 24, "202605", 1, "NULL");
    Predpis(204, 21, "202605", 2, "80");
    ASSERT_TRUE(Create(0));
    EXPECT_FALSE(Unit(22)->VynechatVypocet());
    EXPECT_EQ(Unit(22)->Predepsano(), *vb::Currency::fromText(QStringLiteral("1250.5")));
    EXPECT_EQ(Month(22, 3)->Predepsano(), *vb::Currency::fromText(QStringLiteral("150.5")));
    EXPECT_FALSE(Month(22, 1)->VynechatVypocet());
    EXPECT_TRUE(Month(22, 1)->Poznamka().isEmpty());
    // A line without an amount still marks its month.
    EXPECT_FALSE(Unit(24)->VynechatVypocet());
    EXPECT_FALSE(Month(24, 5)->VynechatVypocet());
    EXPECT_TRUE(Month(24, 4)->VynechatVypocet());
    EXPECT_EQ(Month(24, 4)->Poznamka(), QStringLiteral("služba není předepsána"));
    EXPECT_TRUE(Unit(21)->VynechatVypocet());
    EXPECT_EQ(Unit(21)->Poznamka(), QStringLiteral("služba není předepisována -> nejsou přiděleny náklady"));
}

TEST_F(VyuctovaniServiceTest, MetersMonthByMonthOnATenantChangeAndAPerPeriodMeterOnce)
{
    Meridlo(1, 22, 1, "m3");
    Odecet(1, "202512", 10);
    Odecet(1, "202606", 16);
    Odecet(1, "202612", 20);
    Meridlo(2, 22, 2, nullptr);
    OdecetZaObdobi(2, 7);
    Meridlo(3, 24, 1, "m3");
    Odecet(3, "202512", 5);
    Odecet(3, "202612", 8.5f);
    ASSERT_TRUE(Create(2));
    EXPECT_EQ(header.Typ_plochy(), 2);
    const auto byt = Unit(22);
    EXPECT_NEAR(byt->Mnozstvi_vody(), 17.0, 0.0001);
    EXPECT_NEAR(vb::CSng(byt->Mereno()), 17.0, 0.0001);
    EXPECT_EQ(byt->Merna_jednotka(), QStringLiteral("m3"));
    // Each reading's consumption over the months since the one before: the register meter's 6
    // over January to June, its 4 over July to December; the other meter's 7 over its year.
    EXPECT_TRUE(Month(22, 6)->ProvedenOdecet());
    EXPECT_NEAR(Month(22, 6)->Mnozstvi_vody(), 1 + 7.0 / 12, 0.0002);
    EXPECT_FALSE(Month(22, 7)->ProvedenOdecet());
    EXPECT_NEAR(Month(22, 7)->Mnozstvi_vody(), 4.0 / 6 + 7.0 / 12, 0.0002);
    // One record of each meter per tenant: his span, what he used and the readings that bound
    // it, never a state computed between them: January-May's 5 of the 6 read up to June,
    // June-December's 1 of those 6 and the 4 read after.
    ASSERT_EQ(byt->Meridla().Count(), 4);
    EXPECT_EQ(byt->Meridla().Item(1)->Obdobi(), QStringLiteral("202605"));
    EXPECT_EQ(byt->Meridla().Item(1)->Pocatecni_stav(), 10.0f);
    EXPECT_EQ(byt->Meridla().Item(1)->Konecny_stav(), 16.0f);
    EXPECT_NEAR(byt->Meridla().Item(1)->Spotreba(), 5.0, 0.0001);
    EXPECT_EQ(byt->Meridla().Item(2)->Obdobi(), QStringLiteral("202612"));
    EXPECT_EQ(byt->Meridla().Item(2)->Pocatecni_stav(), 10.0f);
    EXPECT_EQ(byt->Meridla().Item(2)->Konecny_stav(), 20.0f);
    EXPECT_NEAR(byt->Meridla().Item(2)->Spotreba(), 5.0, 0.0001);
    EXPECT_EQ(byt->Meridla().Item(3)->Obdobi(), QStringLiteral("202605"));
    EXPECT_NEAR(byt->Meridla().Item(3)->Spotreba() + byt->Meridla().Item(4)->Spotreba(), 7.0, 0.0001);
    EXPECT_NEAR(byt->Meridla().Item(3)->Spotreba(), 35.0 / 12, 0.0001);
    // No tenant change: one record per meter for the whole period.
    ASSERT_EQ(Unit(24)->Meridla().Count(), 1);
    EXPECT_EQ(Unit(24)->Mnozstvi_vody(), 3.5f);
    // A flat without meters: 0 and no unit.
    EXPECT_EQ(Unit(21)->Mereno(), QVariant(0.0f));
    EXPECT_TRUE(Unit(21)->Merna_jednotka().isEmpty());
    EXPECT_NEAR(header.Pomerove_namery(), 20.5, 0.0001);
    EXPECT_EQ(header.Merna_jednotka(), QStringLiteral("m3"));
    EXPECT_EQ(Unit(22)->Podlahova_plocha(), 50.25f);
    EXPECT_EQ(header.Podlahova_plocha(), 153.05f);
    EXPECT_EQ(Month(22, 1)->Pocet_osob(), 3.0f);
}

// Flat 22's cold-water meter is replaced on 30 September: the old one read 61,4 when the
// second tenant came (June) and 65,6 at its removal; the new one was fitted at 1,0 and read 5,1
// in December. The second tenant used 4,2 + 4,1 = 8,3 m³, the flat 10,4 + 8,3 = 18,7 m³.
TEST_F(VyuctovaniServiceTest, AMeterFittedInThePeriodCountsFromItsInitialState)
{
    for (int m = 1; m <= 12; ++m)
        Predpis(100 + m, 22, qPrintable(QStringLiteral("2026%1").arg(m, 2, 10, QLatin1Char('0'))), 1, "300");
    Meridlo(1, 22, 1, "m3");
    Odecet(1, "202512", 51);
    Odecet(1, "202605", 61.4f);
    Odecet(1, "202609", 65.6f);
    Execute(QStringLiteral("UPDATE Meridla SET Demontaz = #2026-09-30#, KonecnyStav = 65.6 WHERE ID = 1;"));
    Meridlo(2, 22, 1, "m3");
    Osazeni(2, 1);
    Odecet(2, "202612", 5.1f);
    ASSERT_TRUE(Create(2));
    const auto byt = Unit(22);
    EXPECT_NEAR(byt->Mnozstvi_vody(), 18.7, 0.001);
    // The old meter's 4,2 over June to September, the new one's 4,1 over October to December.
    EXPECT_NEAR(Month(22, 9)->Mnozstvi_vody(), 4.2 / 4, 0.001) << "nothing of the new meter's";
    EXPECT_NEAR(Month(22, 12)->Mnozstvi_vody(), 4.1 / 3, 0.001);
    header.setMerne_naklady_voda(Kc("30"));
    ASSERT_TRUE(header.Service().VypocetVyuctovaniMeridlaPomer());
    const auto osoby = byt->RozdelOsoby_Meridla(1);
    ASSERT_EQ(osoby->Count(), 2);
    const auto druhy = cVyuctovaniOsoby::Typed(osoby->Items().at(1));
    EXPECT_EQ(druhy->Najemce(), 502);
    EXPECT_NEAR(druhy->Mnozstvi_vody(), 8.3, 0.001);
    EXPECT_NEAR(cVyuctovaniOsoby::Typed(osoby->Items().at(0))->Mnozstvi_vody(), 10.4, 0.001);
}

TEST_F(VyuctovaniServiceTest, HotWaterDefaultsAndAverages)
{
    ASSERT_TRUE(Create(16));
    EXPECT_EQ(header.Typ_plochy(), 3);
    EXPECT_EQ(header.TypMeridla(), 2);
    EXPECT_EQ(header.Zakladni_slozka_teplo(), 30.0f);
    EXPECT_EQ(header.Spotrebni_slozka_teplo(), 70.0f);
    EXPECT_EQ(Unit(22)->Prumerny_pocet_osob(), 3.5f);
    EXPECT_EQ(Unit(24)->Prumerny_pocet_osob(), 1.0f);
    EXPECT_EQ(header.Prumerny_pocet_osob(), 4.5f);
    EXPECT_EQ(Unit(21)->Zapocitatelna_plocha(), 60.0f);
    EXPECT_EQ(header.Zapocitatelna_plocha(), 95.0f);
}

TEST_F(VyuctovaniServiceTest, PeriodsAcrossTheYearAndOneMonth)
{
    header.setObdobiOd(QStringLiteral("202611"));
    header.setObdobiDo(QStringLiteral("202702"));
    ASSERT_TRUE(Create(32));
    EXPECT_EQ(Unit(22)->Obdobi().Count(), 4);
    EXPECT_EQ(Month(22, 3)->Obdobi(), QStringLiteral("202701"));
    EXPECT_EQ(header.Pomery()->Soucet(), 14.0f + 17 + 19 + 16);
}

TEST_F(VyuctovaniServiceTest, APeriodEndingBeforeItStartsIsRefusedBeforeAnythingIsBuilt)
{
    header.setObdobiOd(QStringLiteral("202612"));
    header.setObdobiDo(QStringLiteral("202601"));
    EXPECT_FALSE(Create(1));
    EXPECT_EQ(header.Polozky()->Count(), 0);
    EXPECT_EQ(header.Pomery()->Count(), 0);
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown().at(0).contains(QStringLiteral("pozdější")));
    header.setObdobiOd(QStringLiteral("2026"));
    EXPECT_FALSE(Create(1));
    EXPECT_EQ(header.Polozky()->Count(), 0);
}

TEST_F(VyuctovaniServiceTest, ABuildingWithoutUnitsGivesAnEmptySettlement)
{
    header.setPasport(30);
    EXPECT_TRUE(Create(8));
    EXPECT_EQ(header.Polozky()->Count(), 0);
    EXPECT_EQ(header.Mereno(), QVariant(0.0f));
    EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(VyuctovaniServiceTest, AMissingFlatRowIsReportedAndTheBuildFails)
{
    Execute(QStringLiteral("DELETE FROM PasportyByty WHERE ID=3;"));
    EXPECT_FALSE(Create(8));
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("KVRVystupy.cVyuctovaniService.NactiRozmeryPodlahy")));
    // The advances were still read.
    EXPECT_TRUE(Unit(23)->VynechatVypocet());
}

TEST_F(VyuctovaniServiceTest, BuildingMeasuresAreReadFromTheBuildingsOwnMeters)
{
    Meridlo(5, 10, 1, "m3");
    Odecet(5, "202512", 100);
    Odecet(5, "202612", 180.5f);
    QStringList changed;
    header.PropertyChanged.Connect([&](const QString& name) { changed << name; });
    header.Service().NactiMeridlaDomu();
    EXPECT_EQ(header.Mereno(), QVariant(80.5f));
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Mereno"), QStringLiteral("Mereno")}));
    EXPECT_FALSE(header.AllowChangeEvent());
}

TEST_F(VyuctovaniServiceTest, AComputedSettlementIsStoredWholeAndReadsBackTheSame)
{
    const auto built = Computed();
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(connection);
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
    const int id = built->ID();
    ASSERT_NE(id, 0);
    EXPECT_EQ(vyuctovani.Count(), 1);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozky"), QStringLiteral("Vyuctovani=%1").arg(id)), 4);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 48);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniMeridla")), 3) << "flat 22's meter once for each tenant";
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPomery"), QStringLiteral("Vyuctovani=%1").arg(id)), 12);
    for (const auto& entry : built->Polozky()->Items()) {
        const auto item = cVyuctovaniPolozky::Typed(entry);
        EXPECT_NE(item->Obdobi().Item(1)->ID(), 0);
        EXPECT_EQ(item->Obdobi().Item(1)->Polozka(), item->ID());
    }
    EXPECT_EQ(built->Polozky()->FindPasport(22)->Meridla().Item(1)->Polozka(), built->Polozky()->FindPasport(22)->ID());

    cVyuctovaniPolozky reloaded;
    reloaded.setConnection(connection);
    ASSERT_TRUE(reloaded.LoadData(id, true));
    ASSERT_EQ(reloaded.Count(), 4);
    EXPECT_EQ(reloaded.Item(1)->Pasport(), 22);
    EXPECT_EQ(reloaded.Item(1)->Naklady(), Kc("300"));
    EXPECT_EQ(reloaded.Item(2)->Naklady(), Kc("255"));
    EXPECT_EQ(reloaded.Item(1)->Obdobi().Count(), 12);
    EXPECT_EQ(reloaded.Item(1)->Obdobi().Item(12)->Najemce(), 502);

    // Stored again after a new computation: the same rows are updated.
    built->setMerne_naklady_voda(Kc("40"));
    ASSERT_TRUE(built->Service().VypocetVyuctovaniMeridlaPomer());
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 48);
    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT Naklady FROM VyuctovaniPolozky WHERE Pasport=22;"))), Kc("400"));
}

// The first settlement stored by the present split rules is noted in the file; the ones
// stored before it keep the rules they were made by.
TEST_F(VyuctovaniServiceTest, TheFirstSettlementStoredIsNotedAndTheOnesStoredBeforeKeepTheirRules)
{
    const QString pravidla = QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = 'VYUCTOVANIPRAVIDLA';");
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection), 0);
    const auto built = Computed();
    EXPECT_EQ(built->PravidlaRozdeleni(), kvrPravidlaRozdeleni_Odecty);
    cVyuctovani hlavicky;
    hlavicky.setConnection(connection);
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(hlavicky, built));
    EXPECT_EQ(Scalar(pravidla).toInt(), built->ID());
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection), built->ID());
    EXPECT_EQ(built->PravidlaRozdeleni(), kvrPravidlaRozdeleni_Odecty);
    // Stored again, and another one (of another service: one service's advances of a month are
    // settled once): the note stays.
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(hlavicky, built));
    auto next = std::make_shared<cVyuctovaniItem>();
    next->setConnection(connection);
    next->setPasport(10);
    next->setDruhSluzby(2);
    next->setObdobiOd(QStringLiteral("202601"));
    next->setObdobiDo(QStringLiteral("202612"));
    ASSERT_TRUE(next->Service().CreateStructures());
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(hlavicky, next));
    EXPECT_EQ(Count(QStringLiteral("ParametryKVR"), QStringLiteral("ValueName = 'VYUCTOVANIPRAVIDLA'")), 1);
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection), built->ID());

    // The fixture's settlement was stored before.
    cVyuctovani stored;
    stored.setConnection(connection);
    ASSERT_TRUE(stored.LoadData(0, 0, QString(), QString(), vyuctovani, true));
    ASSERT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Item(1)->PravidlaRozdeleni(), kvrPravidlaRozdeleni_Puvodni);
    stored.Clear();
    ASSERT_TRUE(stored.LoadData(0, 0, QString(), QString(), next->ID(), true));
    EXPECT_EQ(stored.Item(1)->PravidlaRozdeleni(), kvrPravidlaRozdeleni_Odecty);
}

// A file whose settlements were stored by the rules before the present ones (its note of those
// rules only): the next settlement stored is noted for the present rules, the ones before keep
// theirs.
TEST_F(VyuctovaniServiceTest, ASettlementStoredAfterTheFormerRulesIsNotedForThePresentOnes)
{
    Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, "
                           "'VYUCTOVANIPRAVIDLA', 3, %1);")
                .arg(vyuctovani));
    EXPECT_EQ(SettlementStore::PravidlaVyuctovani(connection, vyuctovani), kvrPravidlaRozdeleni_Zbytek);
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection, kvrPravidlaRozdeleni_Soucasne), 0);
    const auto built = Computed();
    cVyuctovani hlavicky;
    hlavicky.setConnection(connection);
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(hlavicky, built));
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection), vyuctovani);
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection, kvrPravidlaRozdeleni_Soucasne), built->ID());
    EXPECT_EQ(SettlementStore::PrvniVyuctovaniPravidel(connection, kvrPravidlaRozdeleni_Odecty), built->ID());
    EXPECT_EQ(built->PravidlaRozdeleni(), kvrPravidlaRozdeleni_Odecty);
    EXPECT_EQ(SettlementStore::PravidlaVyuctovani(connection, vyuctovani), kvrPravidlaRozdeleni_Zbytek);
    EXPECT_EQ(SettlementStore::PravidlaVyuctovani(connection, vyuctovani - 1), kvrPravidlaRozdeleni_Puvodni);
    EXPECT_EQ(SettlementStore::PravidlaVyuctovani(connection, built->ID()), kvrPravidlaRozdeleni_Odecty);
}

TEST_F(VyuctovaniServiceTest, AFailedStoreLeavesNothingStoredAndEverythingNew)
{
    const auto built = Computed();
    // Longer than its column: the readings of the settlement are refused.
    built->Polozky()->FindPasport(24)->Meridla().Item(1)->setObdobi(QStringLiteral("2026011"));
    const auto month = built->Polozky()->FindPasport(24)->Obdobi().Item(1);
    const int before = Count(QStringLiteral("Vyuctovani"));
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(connection);
    EXPECT_FALSE(SettlementStore::UlozVyuctovani(vyuctovani, built));
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani")), before);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozky")), 0);
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 0);
    EXPECT_TRUE(built->NewRecord());
    EXPECT_TRUE(built->Polozky()->FindPasport(24)->NewRecord());
    EXPECT_TRUE(month->NewRecord());
    EXPECT_EQ(vyuctovani.Count(), 0);
    EXPECT_FALSE(Shown().isEmpty());

    built->Polozky()->FindPasport(24)->Meridla().Item(1)->setObdobi(QString());
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniPolozkyObdobi")), 48);
}

namespace {

// A settlement of the passport by persons, built and computed; stored when asked.
std::shared_ptr<cVyuctovaniItem> PodleOsob(const std::shared_ptr<cConnection>& connection, int pasport, int sluzba,
                                            const char* od, const char* doKdy, bool ulozit)
{
    auto item = NoveVyuctovani(connection, pasport, sluzba, kvrDruhSluzbyVyuctovani_Osoby, od, doKdy);
    item->setOznaceni(QStringLiteral("Vodné %1").arg(QLatin1String(od)));
    if (!item->Service().CreateStructures())
        return nullptr;
    item->setNaklady(Kc("1200"));
    if (!item->Service().VypocetVyuctovaniOsoby())
        return nullptr;
    cVyuctovani store;
    store.setConnection(connection);
    if (ulozit && !SettlementStore::UlozVyuctovani(store, item))
        return nullptr;
    return item;
}

} // namespace

// A unit's advances of a service for a month are settled once: a settlement of the service whose
// months and units meet a stored one's is not made, and the message names the stored settlement
// and the units both hold, each with its building.
TEST_F(VyuctovaniServiceTest, ASettlementOverTheMonthsAndUnitsOfAStoredOneOfTheServiceIsNotMade)
{
    Execute(QStringLiteral("UPDATE DruhySluzeb SET Nazev = 'Vodné a stočné' WHERE ID = 1;"));
    Execute(QStringLiteral("INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (40, 2, NULL, 'Sídliště', 0);"));
    Execute(QStringLiteral("UPDATE Pasporty SET ParentID = 40 WHERE ID IN (10, 30);"));
    Zalohy(1);
    ASSERT_TRUE(PodleOsob(connection, 10, 1, "202601", "202612", true));
    struct Case {
        int pasport;
        int sluzba;
        const char* od;
        const char* doKdy;
        bool refused;
    };
    for (const Case& c : {Case{10, 1, "202601", "202612", true}, Case{10, 1, "202606", "202606", true},
                          Case{10, 1, "202612", "202703", true}, Case{40, 1, "202601", "202612", true},
                          Case{10, 1, "202701", "202712", false}, Case{10, 1, "202501", "202512", false},
                          Case{10, 2, "202601", "202612", false}, Case{30, 1, "202601", "202612", false}}) {
        SCOPED_TRACE(testing::Message() << c.pasport << ' ' << c.sluzba << ' ' << c.od << '-' << c.doKdy);
        kvrtest::prompt().clear();
        cVyuctovaniItem druhe;
        druhe.setConnection(connection);
        druhe.setPasport(c.pasport);
        druhe.setDruhSluzby(c.sluzba);
        druhe.setMetoda(kvrDruhSluzbyVyuctovani_Osoby);
        druhe.setObdobiOd(QLatin1String(c.od));
        druhe.setObdobiDo(QLatin1String(c.doKdy));
        druhe.setOznaceni(QStringLiteral("Druhé"));
        EXPECT_EQ(druhe.Service().CreateStructures(), !c.refused);
        if (!c.refused) {
            EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(Shown().size(), 1);
        const QString text = Shown().first();
        for (const char* part : {"„Vodné a stočné“", "„Druhé“", "„Vodné 202601“ (Dům; 2026 / 01 – 2026 / 12)",
                                 "Dům – Byt 2; Dům – Byt 3; Dům – Byt 1; Dům – Prostor", "Vyúčtování nebylo vytvořeno."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << text.toStdString() << " / " << part;
    }
}

// A settlement built before an overlapping one was stored (a file of an earlier version) is not
// computed: its costs stay as they were.
TEST_F(VyuctovaniServiceTest, ASettlementOverlappingOneStoredSinceItWasMadeIsNotComputed)
{
    Zalohy(1);
    auto prvni = PodleOsob(connection, 10, 1, "202601", "202612", false);
    ASSERT_TRUE(prvni) << Shown().join(u'|').toStdString();
    ASSERT_TRUE(PodleOsob(connection, 10, 1, "202607", "202706", true));
    const auto soucet = [&] {
        vb::Currency naklady;
        for (const auto& entry : prvni->Polozky()->Items())
            naklady += cVyuctovaniPolozky::Typed(entry)->Naklady();
        return naklady;
    };
    const vb::Currency predtim = soucet();
    EXPECT_FALSE(predtim.isZero());
    kvrtest::prompt().clear();
    prvni->setNaklady(Kc("2400"));
    EXPECT_FALSE(prvni->Service().VypocetVyuctovaniOsoby());
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_TRUE(Shown().first().contains(QStringLiteral("„Vodné 202607“"))) << Shown().first().toStdString();
    EXPECT_TRUE(Shown().first().contains(QStringLiteral("Výpočet nebyl proveden.")));
    EXPECT_EQ(soucet(), predtim);
}

// Flat 21 in 2027: Veselá (601) leaves on 14 February, Příchozí (602) comes on the 15th, so
// February goes to Příchozí. The meter was read on Veselá's last day for February: that
// reading closes Veselá's consumption, in her January, and Příchozí's starts from it.
TEST_F(VyuctovaniServiceTest, AReadingOnATenancysLastDayClosesTheLeaversConsumption)
{
    struct Pripad {
        const char* name;
        int metoda;
        int urceni;
        std::array<float, 3> stavy;
        float kazdy;
    };
    for (const Pripad& c : {Pripad{"cold water", 2, 1, {158.5f, 160.0f, 161.5f}, 1.5f},
                            Pripad{"hot water", 16, 2, {83.7f, 84.7f, 85.7f}, 1.0f}}) {
        SCOPED_TRACE(c.name);
        Execute(QStringLiteral("DELETE FROM MeridlaHodnoty;"));
        Execute(QStringLiteral("DELETE FROM Meridla;"));
        Execute(QStringLiteral("DELETE FROM Najemce WHERE Pasport = 21;"));
        Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (21, 601, #2026-03-01#, #2027-02-14#);"));
        Execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (21, 602, #2027-02-15#, NULL);"));
        Execute(QStringLiteral("INSERT INTO Meridla (ID, Pasport, Urceni, MetodaOdectu, VyrobniCislo, Popis, Merna_jednotka, "
                               "Montaz, RowGUID) VALUES (7, 21, %1, 1, 'SN7', 'Vodoměr', 'm3', #2025-01-01#, '%2');")
                    .arg(c.urceni)
                    .arg(NewGuidString(false)));
        const QList<std::pair<QString, QString>> odecty{{QStringLiteral("2026-12-31"), QStringLiteral("202612")},
                                                        {QStringLiteral("2027-02-14"), QStringLiteral("202702")},
                                                        {QStringLiteral("2027-03-31"), QStringLiteral("202703")}};
        for (int i = 0; i < 3; ++i)
            Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                                   "VALUES (7, %1, #%2#, '%3', FALSE, '%4');")
                        .arg(double(c.stavy[size_t(i)]))
                        .arg(odecty.at(i).first, odecty.at(i).second, NewGuidString(false)));
        auto built = Nove(21, c.urceni, c.metoda, "202701", "202703");
        ASSERT_TRUE(built->Service().CreateStructures());
        const auto byt = built->Polozky()->FindPasport(21);
        ASSERT_TRUE(byt);
        EXPECT_EQ((QList<int>{byt->Obdobi().Item(1)->Najemce(), byt->Obdobi().Item(2)->Najemce(),
                              byt->Obdobi().Item(3)->Najemce()}),
                  (QList<int>{601, 602, 602}));
        EXPECT_NEAR(byt->Obdobi().Item(1)->Mnozstvi_vody(), c.kazdy, 0.0001);
        EXPECT_TRUE(byt->Obdobi().Item(1)->ProvedenOdecet());
        // What ran from the change day to the March reading, over February and March.
        EXPECT_NEAR(byt->Obdobi().Item(2)->Mnozstvi_vody(), c.kazdy / 2, 0.0001);
        EXPECT_NEAR(byt->Obdobi().Item(3)->Mnozstvi_vody(), c.kazdy / 2, 0.0001);
        // The readings each tenant's letter lists: January's from the year's start to the change
        // day, March's from the change day on.
        ASSERT_EQ(byt->Meridla().Count(), 2);
        EXPECT_EQ(byt->Meridla().Item(1)->Obdobi(), QStringLiteral("202701"));
        EXPECT_EQ(byt->Meridla().Item(1)->Pocatecni_stav(), c.stavy[0]);
        EXPECT_EQ(byt->Meridla().Item(1)->Konecny_stav(), c.stavy[1]);
        EXPECT_EQ(byt->Meridla().Item(2)->Obdobi(), QStringLiteral("202703"));
        EXPECT_EQ(byt->Meridla().Item(2)->Pocatecni_stav(), c.stavy[1]);
        EXPECT_EQ(byt->Meridla().Item(2)->Konecny_stav(), c.stavy[2]);
        const auto osoby = c.metoda == 2 ? byt->RozdelOsoby_Meridla(1) : byt->RozdelOsobyTeplaVoda(1);
        ASSERT_EQ(osoby->Count(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_NEAR(cVyuctovaniOsoby::Typed(osoby->Items().at(i))->Mnozstvi_vody(), c.kazdy, 0.0001) << i;
        // Stored with its per-tenant rows: the meter rows of each tenant's letter.
        cVyuctovani vyuctovani;
        vyuctovani.setConnection(connection);
        ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
        ASSERT_TRUE(built->CreateOsobyItems(true, false));
        for (const auto& [najemce, od, doKdy] : {std::tuple{601, c.stavy[0], c.stavy[1]}, std::tuple{602, c.stavy[1], c.stavy[2]}}) {
            const QString radky = QStringLiteral("FROM VyuctovaniMeridla AS m INNER JOIN VyuctovaniOsoby AS o ON m.Osoba = o.ID "
                                                 "WHERE o.Vyuctovani = %1 AND o.Najemce = %2")
                                      .arg(built->ID())
                                      .arg(najemce);
            EXPECT_NEAR(Scalar(QStringLiteral("SELECT Min(m.Pocatecni_stav) %1;").arg(radky)).toDouble(), od, 0.0001) << najemce;
            EXPECT_NEAR(Scalar(QStringLiteral("SELECT Max(m.Konecny_stav) %1;").arg(radky)).toDouble(), doKdy, 0.0001) << najemce;
            EXPECT_NEAR(Scalar(QStringLiteral("SELECT Sum(m.Spotreba) %1;").arg(radky)).toDouble(), c.kazdy, 0.0001) << najemce;
        }
        BezVyuctovani();
    }
}

// Flat 21 in 2027: Veselá (601) leaves on 14 January, so January is Příchozí's (602), who
// leaves at the end of February for Nový (603). Veselá has no month in the settlement. A reading
// of her last day entered for January does not split the flat's water, which starts at the
// December reading; January's goes with the month to Příchozí, as its advance does. Counted for
// December by its day, the reading closed the year before and opens this one.
TEST_F(VyuctovaniServiceTest, AChangeDayReadingOfALeaverWithoutAMonthGoesWithTheFirstMonth)
{
    struct Pripad {
        const char* obdobi;
        double voda;
        std::array<float, 3> mesice;
        float pocatecni;
        double prichozi;
    };
    for (const Pripad& c : {Pripad{"202701", 3.5, {1.5f, 1.0f, 1.0f}, 158.5f, 2.5}, Pripad{"202612", 2.0, {0.5f, 0.5f, 1.0f}, 160.0f, 1.0}}) {
        SCOPED_TRACE(c.obdobi);
        BezMeridel();
        Najmy(21, {"601, #2026-03-01#, #2027-01-14#", "602, #2027-01-15#, #2027-02-28#", "603, #2027-03-01#, NULL"});
        MeridloUrceni(7, 21, 1);
        for (const auto& [hodnota, den, mesic] : {std::tuple{"158.5", "2026-12-31", "202612"}, std::tuple{"160", "2027-01-14", c.obdobi},
                                                   std::tuple{"161", "2027-02-28", "202702"}, std::tuple{"162", "2027-03-31", "202703"}})
            Execute(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet, OdecetObdobi, PrvniHodnota, RowGUID) "
                                   "VALUES (7, %1, #%2#, '%3', FALSE, '%4');")
                        .arg(QLatin1String(hodnota), QLatin1String(den), QLatin1String(mesic), NewGuidString(false)));
        auto built = Nove(21, 1, 2, "202701", "202703");
        ASSERT_TRUE(built->Service().CreateStructures());
        const auto byt = built->Polozky()->FindPasport(21);
        ASSERT_TRUE(byt);
        EXPECT_NEAR(byt->Mnozstvi_vody(), c.voda, 0.0001);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(byt->Obdobi().Item(i + 1)->Mnozstvi_vody(), c.mesice[size_t(i)], 0.0001) << i;
        ASSERT_EQ(byt->Meridla().Count(), 2);
        EXPECT_EQ(byt->Meridla().Item(1)->Pocatecni_stav(), c.pocatecni);
        EXPECT_EQ(byt->Meridla().Item(1)->Konecny_stav(), 161.0f);
        EXPECT_EQ(byt->Meridla().Item(2)->Pocatecni_stav(), 161.0f);
        EXPECT_EQ(byt->Meridla().Item(2)->Konecny_stav(), 162.0f);
        Radky(Souhlasi(*built, false, Kc("25")).value(21), {{602, c.prichozi}, {603, 1.0}});
    }
}

// Flat 21 in 2027: Veselá leaves on 14 January with a reading that day, Příchozí takes every month
// of the settlement. The reading closes December by its day, so it opens the settlement: the
// flat is measured from it, 1,5 m³ of cold water and 1,0 m³ of hot, all of it Příchozí's.
TEST_F(VyuctovaniServiceTest, AReadingOfALeaverWithoutAMonthOpensTheSettlementWhenItClosesTheMonthBefore)
{
    for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
        SCOPED_TRACE(metoda);
        BezMeridel();
        Najmy(21, {"601, #2026-03-01#, #2027-01-14#", "602, #2027-01-15#, NULL"});
        MeridloUrceni(7, 21, urceni);
        const float krok = metoda == 2 ? 1.5f : 1.0f;
        OdecetDne(7, "2026-12-31", 100);
        OdecetDne(7, "2027-01-14", 100 + krok);
        OdecetDne(7, "2027-03-31", 100 + 2 * krok);
        auto built = Nove(21, urceni, metoda, "202701", "202703");
        ASSERT_TRUE(built->Service().CreateStructures());
        const auto byt = built->Polozky()->FindPasport(21);
        ASSERT_TRUE(byt);
        EXPECT_NEAR(byt->Mnozstvi_vody(), krok, 0.0001);
        EXPECT_NEAR(built->Pomerove_namery(), krok, 0.0001);
        Radky(Souhlasi(*built, metoda == 16, Kc("25")).value(21), {{602, krok}});
    }
}

// Flat 21 in 2026: Horák (601) leaves on 31 March, Nový (602) comes on 1 April. The cold meter
// read 261,4 at the year's start, 275,0 on 31.3. in a protocol made with the proposed period
// and 281,05 at the year's end: the protocol's reading closes March, so Horák used 13,6 m³.
TEST_F(VyuctovaniServiceTest, AProtocolsReadingOfTheMonthsLastDayClosesThatMonth)
{
    BezMeridel();
    Najmy(21, {"601, #2025-01-01#, #2026-03-31#", "602, #2026-04-01#, NULL"});
    MeridloUrceni(7, 21, 1);
    OdecetDne(7, "2025-12-31", 261.4f);
    const QDate den(2026, 3, 31);
    const auto [od, az] = ZuctovaciObdobi::NavrhNovychProtokolu(den);
    cMeridlaProtokoly protokoly;
    protokoly.setConnection(connection);
    protokoly.VytvorProtokoly(10, 1, den, od, az, false);
    std::shared_ptr<cMeridlaHodnotyItem> odecet;
    for (const auto& protokol : protokoly.Items())
        for (const auto& hodnota : cMeridlaProtokoly::Typed(protokol)->Hodnoty()->Items())
            if (cMeridlaHodnoty::Typed(hodnota)->Meridlo() == 7)
                odecet = cMeridlaHodnoty::Typed(hodnota);
    ASSERT_TRUE(odecet);
    odecet->setHodnota(275.0f);
    ASSERT_TRUE(protokoly.UlozNoveProtokoly());
    OdecetDne(7, "2026-12-31", 281.05f);
    auto built = Nove(21, 1, 2, "202601", "202612");
    ASSERT_TRUE(built->Service().CreateStructures());
    Radky(Souhlasi(*built, false, Kc("179.0515")).value(21), {{601, 13.6}, {602, 6.05}});
}

// Flat 21 in 2026: Veselá (601) to 19 May, Příchozí (602) from the 20th, so May is his. The
// hand-over reading (146,0 after 140,0 at the year's start, 158,5 at its end) closes Veselá's
// part whether it is dated her last day or his first: 6,0 m³ hers, 12,5 his.
TEST_F(VyuctovaniServiceTest, AHandOverReadingOnTheNewcomersFirstDayClosesTheLeaversPart)
{
    for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
        for (const char* den : {"2026-05-19", "2026-05-20"}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(metoda).arg(QLatin1String(den)).toStdString());
            BezMeridel();
            Najmy(21, {"601, #2025-01-01#, #2026-05-19#", "602, #2026-05-20#, NULL"});
            MeridloUrceni(7, 21, urceni);
            OdecetDne(7, "2025-12-31", 140);
            OdecetDne(7, den, 146);
            OdecetDne(7, "2026-12-31", 158.5f);
            auto built = Nove(21, urceni, metoda, "202601", "202612");
            ASSERT_TRUE(built->Service().CreateStructures());
            Radky(Souhlasi(*built, metoda == 16, Kc("25")).value(21), {{601, 6.0}, {602, 12.5}});
        }
    }
}

// Flat 21 in 2025: Růžičková (601) January to May, June empty; the meter read 51,0 on 1.1. and
// 61,4 on 30.6. Her meter line and the owner's show those readings and each its share of the
// 10,4 m³ by months: 5/6 of it hers, 1/6 the owner's; no state between them is made up.
TEST_F(VyuctovaniServiceTest, AShareOfAReadingsDifferenceKeepsTheReadingsThatBoundIt)
{
    BezMeridel();
    Najmy(21, {"601, #2025-01-01#, #2025-05-31#"});
    MeridloUrceni(7, 21, 1);
    OdecetDne(7, "2025-01-01", 51);
    OdecetDne(7, "2025-06-30", 61.4f);
    auto built = Nove(21, 1, 2, "202501", "202506");
    ASSERT_TRUE(built->Service().CreateStructures());
    const auto byt = built->Polozky()->FindPasport(21);
    ASSERT_TRUE(byt);
    ASSERT_EQ(byt->Meridla().Count(), 2);
    for (const auto& [i, obdobi, spotreba] : {std::tuple{1, "202505", 10.4 * 5 / 6}, std::tuple{2, "202506", 10.4 / 6}}) {
        SCOPED_TRACE(i);
        const auto zaznam = byt->Meridla().Item(i);
        EXPECT_EQ(zaznam->Obdobi(), QLatin1String(obdobi));
        EXPECT_EQ(zaznam->Pocatecni_stav(), 51.0f);
        EXPECT_EQ(zaznam->Konecny_stav(), 61.4f);
        EXPECT_NEAR(zaznam->Spotreba(), spotreba, 0.0001);
    }
    Radky(Souhlasi(*built, false, Kc("25")).value(21), {{601, 10.4 * 5 / 6}, {0, 10.4 / 6}});
}

// Cold water December 2026 to March 2027, every flat's meter read on 30 November, 31 December
// (+1,0) and 31 March (+3,0). Flat 21's tenant leaves with December, flats 22 and 24 keep
// theirs: every flat starts at its November reading, the one that closed the period before, and
// counts 4,0 m³; flat 21's December is its tenant's, the rest the owner's.
TEST_F(VyuctovaniServiceTest, EveryUnitStartsAtTheReadingBeforeTheFirstMonth)
{
    int id = 0;
    for (int pasport : {22, 24, 21}) {
        Meridlo(++id, pasport, 1, "m3");
        OdecetDne(id, "2026-11-30", 10.0f * id);
        OdecetDne(id, "2026-12-31", 10.0f * id + 1);
        OdecetDne(id, "2027-03-31", 10.0f * id + 4);
    }
    header.setObdobiOd(QStringLiteral("202612"));
    header.setObdobiDo(QStringLiteral("202703"));
    ASSERT_TRUE(Create(2));
    EXPECT_FALSE(Unit(22)->Zmena_najemce());
    EXPECT_TRUE(Unit(21)->Zmena_najemce());
    for (int pasport : {22, 24, 21}) {
        EXPECT_NEAR(Unit(pasport)->Mnozstvi_vody(), 4.0, 0.0001) << pasport;
        EXPECT_EQ(Unit(pasport)->Meridla().Item(1)->Pocatecni_stav(), Unit(pasport)->Meridla().Item(1)->Konecny_stav() - (pasport == 21 ? 1 : 4))
            << pasport;
    }
    EXPECT_NEAR(header.Pomerove_namery(), 12.0, 0.0001);
    const auto radky = Souhlasi(header, false, Kc("122.8425"));
    for (int pasport : {22, 24, 21})
        EXPECT_NEAR(Unit(pasport)->Naklady().toDouble(), 491.37, 0.1) << pasport << ": to tenths";
    Radky(radky.value(21), {{504, 1.0}, {0, 3.0}});
}

// Flat 22 in 2026: Růžičková (501) January to May, empty June, Svoboda (502) from July. The old
// meter read 51,0 on 31 December, 61,4 on 30 June at the hand-over and 65,6 at its removal on
// 30 September; the new one was fitted at 1,0 and read 5,1 in December. The 10,4 m³ of January
// to June go five sixths to Růžičková and one sixth to the empty June (the owner's), Svoboda
// pays his 8,3 m³: 8,3 × 179,5785 = 1 490,50.
TEST_F(VyuctovaniServiceTest, TheWaterBetweenTwoReadingsIsSharedOverTheMonthsBetweenThem)
{
    for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
        SCOPED_TRACE(metoda);
        BezMeridel();
        Najmy(22, {"501, #2026-01-01#, #2026-05-31#", "502, #2026-07-01#, NULL"});
        MeridloUrceni(1, 22, urceni);
        OdecetDne(1, "2025-12-31", 51);
        OdecetDne(1, "2026-06-30", 61.4f);
        OdecetDne(1, "2026-09-30", 65.6f);
        Execute(QStringLiteral("UPDATE Meridla SET Demontaz = #2026-09-30#, KonecnyStav = 65.6 WHERE ID = 1;"));
        MeridloUrceni(2, 22, urceni);
        OdecetDne(2, "2026-09-30", 1, true);
        OdecetDne(2, "2026-12-31", 5.1f);
        auto built = Nove(10, urceni, metoda, "202601", "202612");
        ASSERT_TRUE(built->Service().CreateStructures());
        const auto byt = built->Polozky()->FindPasport(22);
        EXPECT_NEAR(byt->Mnozstvi_vody(), 18.7, 0.0001);
        EXPECT_NEAR(byt->Obdobi().Item(6)->Mnozstvi_vody(), 10.4 / 6, 0.0001);
        const auto radky = Souhlasi(*built, metoda == 16, Kc("179.5785"));
        const auto& rows = radky.value(22);
        Radky(rows, {{501, 8.6667}, {0, 1.7333}, {502, 8.3}});
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows.at(2)->Naklady_voda(), Kc("1490.5"));
        // Each tenant's letter lists his span of the meters.
        ASSERT_EQ(byt->Meridla().Count(), 4);
        EXPECT_EQ(byt->Meridla().Item(1)->Obdobi(), QStringLiteral("202605"));
        EXPECT_NEAR(byt->Meridla().Item(1)->Spotreba(), 8.6667, 0.0001);
        EXPECT_EQ(byt->Meridla().Item(3)->Obdobi(), QStringLiteral("202612"));
        EXPECT_NEAR(byt->Meridla().Item(3)->Spotreba() + byt->Meridla().Item(4)->Spotreba(), 8.3, 0.0001);
    }
}

// Read per period, 60 000,00 for 2026: flat 24 read 30 for January to June and 20 for July to
// December, flat 22 50 and flat 21 70 for the year. Every reading within the period counts: 50,
// 50 and 70 of 170. Then flat 22 read at its tenant's leaving, 100 for January to May and 20 for
// June to December: each tenant his own. A reading reaching past the period is named.
TEST_F(VyuctovaniServiceTest, AMeterReadPerPeriodCountsEveryReadingOfThePeriod)
{
    struct Pripad {
        const char* nazev;
        std::vector<std::tuple<int, const char*, const char*, float>> odecty;
        float dum;
        const char* cena;
        std::array<const char*, 3> naklady;   // 22, 24, 21
        std::array<float, 2> najemci22;
    };
    for (const Pripad& c : {Pripad{"half years", {{2, "202601", "202606", 30}, {2, "202607", "202612", 20}, {1, "202601", "202612", 50},
                                                  {3, "202601", "202612", 70}},
                                   170, "352.9412", {"17647.06", "17647.06", "24705.88"}, {20.8333f, 29.1667f}},
                            Pripad{"a leaving reading", {{1, "202601", "202605", 100}, {1, "202606", "202612", 20},
                                                         {2, "202601", "202612", 50}, {3, "202601", "202612", 70}},
                                   240, "250", {"30000", "12500", "17500"}, {100, 20}}}) {
        SCOPED_TRACE(c.nazev);
        kvrtest::prompt().clear();
        BezMeridel();
        Meridlo(1, 22, 2, nullptr);
        Meridlo(2, 24, 2, nullptr);
        Meridlo(3, 21, 2, nullptr);
        for (const auto& [meridlo, od, doKdy, hodnota] : c.odecty)
            OdecetZa(meridlo, od, doKdy, hodnota);
        OdecetZa(2, "202607", "202706", 40);
        auto built = Nove(10, 1, 2, "202601", "202612");
        ASSERT_TRUE(built->Service().CreateStructures());
        ASSERT_EQ(Shown().size(), 1);
        EXPECT_TRUE(Shown().first().contains(QString::fromUtf8("Byt 3: Vodoměr SN2 (2026/07 – 2027/06)"))) << Shown().first().toStdString();
        EXPECT_NEAR(built->Pomerove_namery(), c.dum, 0.001);
        Radky(Souhlasi(*built, false, Kc(c.cena)).value(22), {{501, c.najemci22[0]}, {502, c.najemci22[1]}});
        const int pasporty[] = {22, 24, 21};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(built->Polozky()->FindPasport(pasporty[i])->Naklady().toDouble(), Kc(c.naklady[size_t(i)]).toDouble(), 0.1)
                << pasporty[i] << ": to tenths, a changed unit as its tenants' shares";
    }
}

// Flat 21: Dvořák (601) to 10 January 2026, Třetí (602) from the 11th. The meter read 292,0 on
// 31.12.2024, 328,5 on 31.12.2025, 331,0 on 10.1.2026 (closing December by its day) and 368,7 on
// 31.12.2026. The 2025 settlement bills Dvořák 39,0 m³ up to the January reading; that reading
// opens 2026, so Třetí pays 37,7 m³ and the two years bill the 76,7 m³ measured once.
TEST_F(VyuctovaniServiceTest, AReadingThatClosesAMonthBeforeThePeriodOpensItWhoeverLeftThatDay)
{
    for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
        SCOPED_TRACE(metoda);
        BezMeridel();
        Najmy(21, {"601, #2024-01-01#, #2026-01-10#", "602, #2026-01-11#, NULL"});
        MeridloUrceni(7, 21, urceni);
        OdecetDne(7, "2024-12-31", 292);
        OdecetDne(7, "2025-12-31", 328.5f);
        OdecetDne(7, "2026-01-10", 331);
        OdecetDne(7, "2026-12-31", 368.7f);
        double celkem = 0;
        for (const auto& [od, doKdy, najemce, voda] :
             {std::tuple{"202501", "202512", 601, 39.0}, std::tuple{"202601", "202612", 602, 37.7}}) {
            SCOPED_TRACE(od);
            auto built = Nove(21, urceni, metoda, od, doKdy);
            ASSERT_TRUE(built->Service().CreateStructures());
            Radky(Souhlasi(*built, metoda == 16, Kc("179.5")).value(21), {{najemce, voda}});
            celkem += double(built->Pomerove_namery());
        }
        EXPECT_NEAR(celkem, 368.7 - 292.0, 0.0005);
    }
}

// Flat 21 in 2026: Veselá (601) to 10 June, the flat empty 11.-15.6., Příchozí (602) from the
// 16th. The meter read 140,0 on 31.12.2025 and 158,5 at the year's end; a hand-over reading of
// 147,0 dated any day from her last to his first closes her part: 7,0 m³ hers (1 253,40 at
// 179,0571), 11,5 his, her letter "140,0 → 147,0". Read a day later, it is his June's.
TEST_F(VyuctovaniServiceTest, AHandOverReadingAcrossAnEmptySpellClosesTheLeaversPart)
{
    for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
        for (const auto& [den, jeji] : {std::pair{"2026-06-10", 7.0}, std::pair{"2026-06-13", 7.0}, std::pair{"2026-06-16", 7.0},
                                        std::pair{"2026-06-17", 7.0 * 5 / 6}}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(metoda).arg(QLatin1String(den)).toStdString());
            BezMeridel();
            Najmy(21, {"601, #2025-01-01#, #2026-06-10#", "602, #2026-06-16#, NULL"});
            MeridloUrceni(7, 21, urceni);
            OdecetDne(7, "2025-12-31", 140);
            OdecetDne(7, den, 147);
            OdecetDne(7, "2026-12-31", 158.5f);
            auto built = Nove(21, urceni, metoda, "202601", "202612");
            ASSERT_TRUE(built->Service().CreateStructures());
            const auto radky = Souhlasi(*built, metoda == 16, Kc("179.0571")).value(21);
            Radky(radky, {{601, jeji}, {602, 18.5 - jeji}});
            const auto byt = built->Polozky()->FindPasport(21);
            EXPECT_EQ(byt->Meridla().Item(1)->Pocatecni_stav(), 140.0f);
            EXPECT_EQ(byt->Meridla().Item(1)->Konecny_stav(), 147.0f);
            if (jeji == 7.0) {
                EXPECT_EQ(radky.at(0)->Naklady_voda(), Kc("1253.4"));
            }
        }
    }
}

// Flat 22's allocator read per period, factor 1,25, on a radiator: read 40 for 2026, while the
// tenant changes with June. Each tenant's meter record keeps what the reading read, whole, and
// his share of it times the factor: 40 and 20,8333 for January to May, 40 and 29,1667 for the
// rest, so that the letter shows the reading and marks each share; read 30 for January to May and
// 10 for June to December, each record is its tenant's own reading.
TEST_F(VyuctovaniServiceTest, AMeterReadPerPeriodKeepsItsReadingWholeBesideEachTenantsShare)
{
    struct Pripad {
        std::vector<std::tuple<const char*, const char*, float>> odecty;
        std::array<float, 2> odecteno;
        std::array<double, 2> spotreba;
    };
    for (const Pripad& c : {Pripad{{{"202601", "202612", 40}}, {40, 40}, {50.0 * 5 / 12, 50.0 * 7 / 12}},
                            Pripad{{{"202601", "202605", 30}, {"202606", "202612", 10}}, {30, 10}, {37.5, 12.5}}}) {
        SCOPED_TRACE(c.odecteno[1]);
        BezMeridel();
        Execute(QStringLiteral("INSERT INTO Meridla (ID, Pasport, Urceni, MetodaOdectu, VyrobniCislo, Popis, Merna_jednotka, Montaz, "
                               "Koeficient_UF, RowGUID) VALUES (1, 22, 3, 2, 'SN1', 'Indikátor', NULL, #2025-01-01#, 1.25, '%1');")
                    .arg(NewGuidString(false)));
        for (const auto& [od, doKdy, hodnota] : c.odecty)
            OdecetZa(1, od, doKdy, hodnota);
        auto built = Nove(10, 1, 2, "202601", "202612");
        built->setTypMeridla(kvrMeridlaUrceni_Topeni);
        ASSERT_TRUE(built->Service().CreateStructures());
        const auto byt = built->Polozky()->FindPasport(22);
        ASSERT_EQ(byt->Meridla().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const auto zaznam = byt->Meridla().Item(i + 1);
            EXPECT_EQ(zaznam->Pocatecni_stav(), 0.0f);
            EXPECT_EQ(zaznam->Konecny_stav(), c.odecteno[size_t(i)]);
            EXPECT_NEAR(zaznam->Spotreba(), c.spotreba[size_t(i)], 0.0005);   // the months counted times the factor, each to four places
        }
    }
}

// Flat 21 in 2026: Pospíšilová (601) to 10 August, Krátký (602) 11.-20.8., Osmá (603) from the
// 21st; every month's advance of 100 prescribed. The meter read 400,0 on 31.12.2025, 438,0 and
// 440,0 on the hand-over days and 455,3 at the year's end. Krátký holds no month: his 2,0 m³
// (358,10 at 179,05) are a part of August of his own, with no advance; Osmá is measured from
// 440,0, and August's advance stays hers. The readings of the newcomers' first days alike, and
// his days 3.-12.8., whose readings both close July by their day. With
// one change (Krátký's tenancy Osmá's) or without the reading that closes his days, the month
// goes whole to August's tenant as before.
TEST_F(VyuctovaniServiceTest, ATenantOfFewerDaysThanAMonthIsBilledWhatTheMeterMeasuredInHisDays)
{
    struct Pripad {
        const char* nazev;
        std::vector<const char*> najmy;
        std::vector<std::pair<const char*, float>> odecty;
        std::vector<std::pair<int, double>> radky;
        std::vector<std::array<float, 3>> zaznamy;
    };
    const std::vector<const char*> tri{"601, #2025-01-01#, #2026-08-10#", "602, #2026-08-11#, #2026-08-20#",
                                       "603, #2026-08-21#, NULL"};
    for (const Pripad& c : {
             Pripad{"two changes", tri, {{"2026-08-10", 438}, {"2026-08-20", 440}},
                    {{601, 38.0}, {602, 2.0}, {603, 15.3}}, {{400, 438, 38}, {438, 440, 2}, {440, 455.3f, 15.3f}}},
             Pripad{"the newcomers' first days", tri, {{"2026-08-11", 438}, {"2026-08-21", 440}},
                    {{601, 38.0}, {602, 2.0}, {603, 15.3}}, {{400, 438, 38}, {438, 440, 2}, {440, 455.3f, 15.3f}}},
             Pripad{"his days in the first half",
                    {"601, #2025-01-01#, #2026-08-02#", "602, #2026-08-03#, #2026-08-12#", "603, #2026-08-13#, NULL"},
                    {{"2026-08-02", 438}, {"2026-08-12", 440}},
                    {{601, 38.0}, {602, 2.0}, {603, 15.3}}, {{400, 438, 38}, {438, 440, 2}, {440, 455.3f, 15.3f}}},
             Pripad{"no reading closes his days", tri, {{"2026-08-10", 438}},
                    {{601, 38.0}, {603, 17.3}}, {{400, 438, 38}, {438, 455.3f, 17.3f}}},
             Pripad{"one change", {"601, #2025-01-01#, #2026-08-10#", "603, #2026-08-11#, NULL"},
                    {{"2026-08-10", 438}, {"2026-08-20", 440}}, {{601, 38.0}, {603, 17.3}}, {{400, 438, 38}, {438, 455.3f, 17.3f}}},
         }) {
        for (const auto& [metoda, urceni] : {std::pair{2, 1}, std::pair{16, 2}}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.nazev)).arg(metoda).toStdString());
            auto built = Byt21(c.najmy, c.odecty, metoda, urceni);
            ASSERT_TRUE(built->Service().CreateStructures());
            const auto byt = built->Polozky()->FindPasport(21);
            ASSERT_TRUE(byt);
            EXPECT_NEAR(byt->Mnozstvi_vody(), 55.3, 0.0005) << "each m³ measured once";
            EXPECT_EQ(byt->Obdobi().PocetMesicu(), 12);
            const auto radky = Souhlasi(*built, metoda == 16, Kc("179.05")).value(21);
            Radky(radky, c.radky);
            ASSERT_EQ(byt->Meridla().Count(), qsizetype(c.zaznamy.size()));
            std::vector<std::array<float, 3>> zaznamy;
            for (const auto& entry : byt->Meridla().Items()) {
                const auto zaznam = cVyuctovaniMeridla::Typed(entry);
                zaznamy.push_back({zaznam->Pocatecni_stav(), zaznam->Konecny_stav(), zaznam->Spotreba()});
            }
            std::sort(zaznamy.begin(), zaznamy.end());
            for (size_t i = 0; i < zaznamy.size(); ++i)
                for (size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(zaznamy[i][k], c.zaznamy[i][k], 0.0005) << i << ' ' << k;
            if (c.radky.size() != 3)
                continue;
            EXPECT_EQ(radky.at(1)->Naklady_voda(), Kc("358.1"));
            EXPECT_EQ(radky.at(1)->Predepsano(), vb::Currency());
            EXPECT_EQ(radky.at(1)->ObdobiOd(), QStringLiteral("202608"));
            EXPECT_EQ(radky.at(1)->ObdobiDo(), QStringLiteral("202608"));
            EXPECT_EQ(radky.at(0)->Predepsano(), Kc("700"));
            EXPECT_EQ(radky.at(2)->Predepsano(), Kc("500")) << "August's advance with its payer";
            EXPECT_EQ(radky.at(2)->ObdobiOd(), QStringLiteral("202608"));

            // Stored, read back and split again: the part is his; each tenant's letter lists his
            // own readings.
            cVyuctovani vyuctovani;
            vyuctovani.setConnection(connection);
            ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
            ASSERT_TRUE(built->CreateOsobyItems(true, true));
            cVyuctovaniPolozky reloaded;
            reloaded.setConnection(connection);
            ASSERT_TRUE(reloaded.LoadData(built->ID(), true));
            const auto znovu = reloaded.FindPasport(21);
            ASSERT_TRUE(znovu);
            EXPECT_EQ(znovu->Obdobi().Count(), 13);
            EXPECT_EQ(znovu->Obdobi().PocetMesicu(), 12);
            const auto osoby = metoda == 16 ? znovu->RozdelOsobyTeplaVoda(1, kvrPravidlaRozdeleni_Odecty,
                                                                          cVyuctovaniPolozkyItem::CenyTeplaVody(*built))
                                            : znovu->RozdelOsoby_Meridla(1, kvrPravidlaRozdeleni_Odecty, Kc("179.05"));
            QList<std::shared_ptr<cVyuctovaniOsobyItem>> rozdeleno;
            for (const auto& row : osoby->Items())
                rozdeleno << cVyuctovaniOsoby::Typed(row);
            Radky(rozdeleno, c.radky);
            for (const auto& [najemce, od, doKdy, naklady, predepsano] :
                 {std::tuple{601, 400.0, 438.0, "6803.9", "700"}, std::tuple{602, 438.0, 440.0, "358.1", "0"},
                  std::tuple{603, 440.0, 455.3, "2739.5", "500"}}) {
                SCOPED_TRACE(najemce);
                const QString radek = QStringLiteral("FROM VyuctovaniOsoby AS o WHERE o.Vyuctovani = %1 AND o.Najemce = %2")
                                          .arg(built->ID())
                                          .arg(najemce);
                EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(o.ID) %1;").arg(radek)).toInt(), 1);
                EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT o.Predepsano %1;").arg(radek))), Kc(predepsano));
                if (metoda == 2) {
                    EXPECT_EQ(vb::CCur(Scalar(QStringLiteral("SELECT o.Naklady %1;").arg(radek))), Kc(naklady));
                }
                ZaznamNajemce(built->ID(), najemce, od, doKdy - od);
            }
        }
    }
}

// Flat 21 in 2026 as above, Osmá (603) only to 31 August and Nový (604) from September: her run
// is August alone, the month of Krátký's part, and each of them keeps the meter record of his
// own readings on his letter. The reading of 20.8. closes August by its day, so her days used
// nothing by the readings and Nový's start from it.
TEST_F(VyuctovaniServiceTest, ATenantWhoseMonthHoldsAPartKeepsHisOwnMeterRecord)
{
    auto built = Byt21({"601, #2025-01-01#, #2026-08-10#", "602, #2026-08-11#, #2026-08-20#", "603, #2026-08-21#, #2026-08-31#",
                        "604, #2026-09-01#, NULL"},
                       {{"2026-08-10", 438}, {"2026-08-20", 440}}, 2, 1);
    ASSERT_TRUE(built->Service().CreateStructures());
    Radky(Souhlasi(*built, false, Kc("179.05")).value(21), {{601, 38.0}, {602, 2.0}, {603, 0.0}, {604, 15.3}});
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(connection);
    ASSERT_TRUE(SettlementStore::UlozVyuctovani(vyuctovani, built));
    ASSERT_TRUE(built->CreateOsobyItems(true, true));
    for (const auto& [najemce, od, spotreba] : {std::tuple{601, 400.0, 38.0}, std::tuple{602, 438.0, 2.0}, std::tuple{603, 440.0, 0.0},
                                                std::tuple{604, 440.0, 15.3}}) {
        SCOPED_TRACE(najemce);
        ZaznamNajemce(built->ID(), najemce, od, spotreba);
    }
}
