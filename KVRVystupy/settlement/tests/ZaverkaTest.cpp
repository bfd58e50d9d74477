#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/ZaverkaPredpisy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRVystupy/testsupport/SettlementFixture.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestHome.h"

#include <tuple>

using namespace settlementtest;

namespace {

// One run of months of a unit's tenant: each month's cost and advance.
struct ZaverkaBeh {
    int najemce;
    int mesicu;
    const char* naklady;
    const char* predepsano;
};

struct ZaverkaJednotka {
    int pasport;
    std::vector<ZaverkaBeh> behy;
    // Meter readings of the unit: their periods ("" undated).
    QStringList odecty = {};
};

// Building 10: floor 11 holds flats 22 and 24, floor 12 flat 21; the space 23 hangs right
// under the building. Building 30 has flat 31 on floor 32. Tenants 501 to 505 are registered.
class ZaverkaTest : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        for (const char* sql : {
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (10, 3, NULL, 'Dům', 1);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (11, 4, 10, '1. patro', 4);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (12, 4, 10, '2. patro', 4);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (21, 5, 12, 'Byt 1', 2);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (22, 5, 11, 'Byt 2', 2);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (24, 5, 11, 'Byt 3', 2);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (23, 5, 10, 'Prostor', 3);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (30, 3, NULL, 'Jiný dům', 1);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (32, 4, 30, 'Přízemí', 4);",
                 "INSERT INTO Pasporty (ID, Level, ParentID, Caption, PasportType) VALUES (31, 5, 32, 'Byt 9', 2);",
             })
            Execute(QString::fromUtf8(sql));
        // The payment the prescriptions' links name.
        Execute(QStringLiteral("INSERT INTO PrijatePlatby (ID, Castka) VALUES (1, 2000);"));
        for (int id = 501; id <= 505; ++id)
            Execute(QStringLiteral("INSERT INTO Najemnici (ID, TypPoplatnika, Prijmeni, Jmeno) VALUES (%1, 1, 'Nájemník', '%1');")
                        .arg(id));
    }

    // A stored settlement of the building for 2026 over the units' runs.
    std::shared_ptr<cVyuctovaniItem> Vyuctovani(int metoda, int druhSluzby, const std::vector<ZaverkaJednotka>& jednotky)
    {
        auto header = std::make_shared<cVyuctovaniItem>();
        header->setConnection(connection);
        header->setPasport(10);
        header->setDruhSluzby(druhSluzby);
        header->setMetoda(metoda);
        header->setObdobiOd(QStringLiteral("202601"));
        header->setObdobiDo(QStringLiteral("202612"));
        header->Pomery()->VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), metoda);
        int poradi = 0;
        for (const ZaverkaJednotka& jednotka : jednotky) {
            auto item = std::make_shared<cVyuctovaniPolozkyItem>();
            item->setPasport(jednotka.pasport);
            item->setPoradi(++poradi);
            item->setMereno(QVariant(1.0f));
            vb::Currency naklady;
            vb::Currency predepsano;
            int mesic = 0;
            for (const ZaverkaBeh& beh : jednotka.behy) {
                for (int i = 0; i < beh.mesicu; ++i) {
                    auto month = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
                    month->setObdobi(QStringLiteral("2026%1").arg(++mesic, 2, 10, QLatin1Char('0')));
                    month->setNajemce(beh.najemce);
                    month->setNaklady(Kc(beh.naklady));
                    month->setPredepsano(Kc(beh.predepsano));
                    month->setVynechatVypocet(false);
                    item->Obdobi().Add(month, month->Key());
                    naklady += month->Naklady();
                    predepsano += month->Predepsano();
                }
            }
            for (const QString& obdobi : jednotka.odecty) {
                auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
                reading->setObdobi(obdobi);
                item->Meridla().Add(reading, reading->Key());
            }
            item->setNaklady(naklady);
            item->setPredepsano(predepsano);
            item->CheckZmenaNajemce();
            header->Polozky()->Add(item, item->Key());
        }
        cVyuctovani store;
        store.setConnection(connection);
        EXPECT_TRUE(SettlementStore::UlozVyuctovani(store, header));
        return header;
    }

    // The units of the closing: flat 22 changes its tenant after May, flat 21 stands empty,
    // flat 31 lies in the other building.
    // The stored settlement read again, its per-tenant rows made anew.
    std::shared_ptr<cVyuctovaniItem> Prestavene(int id)
    {
        cVyuctovani stored;
        stored.setConnection(connection);
        EXPECT_TRUE(stored.LoadData(0, 0, QString(), QString(), id));
        const auto item = stored.Item(1);
        item->Polozky()->LoadData(0, false);
        EXPECT_TRUE(item->CreateOsobyItems(true, true));
        return item;
    }

    // The stored settlement read again with its months and coefficients, changed, computed,
    // stored and its rows made anew: each row's tenant, cost and basis, and its unit's cost.
    QStringList Spocteno(int id, const std::function<bool(cVyuctovaniItem&)>& spocti,
                         const QString& sloupce = QStringLiteral("o.Naklady, CCur(o.Mereno), p.Naklady"))
    {
        cVyuctovani stored;
        stored.setConnection(connection);
        EXPECT_TRUE(stored.LoadData(0, 0, QString(), QString(), id));
        const auto header = stored.Item(1);
        header->Polozky()->LoadData(0, true);
        header->Pomery()->LoadData();
        EXPECT_TRUE(spocti(*header));
        EXPECT_TRUE(SettlementStore::UlozVyuctovani(stored, header));
        Prestavene(id);
        return Radky(QStringLiteral("SELECT o.Najemce, %2 FROM VyuctovaniOsoby AS o INNER JOIN VyuctovaniPolozky AS p ON "
                                    "p.ID = o.Polozka WHERE o.Vyuctovani = %1 ORDER BY o.Poradi, o.ObdobiOd;")
                         .arg(id)
                         .arg(sloupce));
    }

    std::shared_ptr<cVyuctovaniItem> Voda()
    {
        return Vyuctovani(0, 1,
                          {{22, {{501, 5, "10", "12"}, {502, 7, "10", "12"}}},
                           {24, {{503, 12, "20", "25"}}},
                           {23, {{504, 12, "5", "0"}}},
                           {21, {{0, 12, "3", "0"}}},
                           {31, {{505, 12, "1", "1"}}}});
    }
    std::shared_ptr<cVyuctovaniItem> Vytah() { return Vyuctovani(1, 2, {{24, {{503, 12, "10", "8.3333"}}}}); }

    void Predpis(int id, int pasport, int najemnik, const char* obdobi, const char* celkem, const char* uhrazeno = "0")
    {
        Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Najemnik, Obdobi, Celkem, KUhrade, TypPredpisu) "
                               "VALUES (%1, %2, %3, '%4', %5, %5 - %6, 1);")
                    .arg(id)
                    .arg(pasport)
                    .arg(najemnik)
                    .arg(QLatin1String(obdobi), QLatin1String(celkem), QLatin1String(uhrazeno)));
        if (QLatin1String(uhrazeno) != QLatin1String("0"))
            Execute(QStringLiteral("INSERT INTO PredpisyPlatby (Predpis, Platba, Uhrada) VALUES (%1, 1, %2);")
                        .arg(id)
                        .arg(QLatin1String(uhrazeno)));
    }

    // A new closing of building 10 for 2026 over the settlements.
    std::shared_ptr<cVyuctovaniZaverkaItem> Nova(const QList<std::shared_ptr<cVyuctovaniItem>>& vyuctovani)
    {
        auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
        zaverka->Polozky().setConnection(connection);
        zaverka->setPasport(10);
        zaverka->setObdobiOd(QStringLiteral("202601"));
        zaverka->setObdobiDo(QStringLiteral("202612"));
        zaverka->setZpracoval(QStringLiteral("Správce"));
        for (const auto& item : vyuctovani) {
            // As the closing window hands them over: read from the file.
            zaverka->Vyuctovani().LoadData(0, 0, QString(), QString(), item->ID());
        }
        return zaverka;
    }

    // The closing of the settlements stored, with its result prescriptions made as entered.
    std::shared_ptr<cVyuctovaniZaverkaItem> SPredpisy(const QList<std::shared_ptr<cVyuctovaniItem>>& vyuctovani,
                                                      const ZaverkaPredpisy::Zadani& vstup)
    {
        zaverky.setConnection(connection);
        auto zaverka = Nova(vyuctovani);
        EXPECT_TRUE(zaverky.VytvorZaverku(zaverka));
        QString chyba;
        EXPECT_TRUE(ZaverkaPredpisy::Vytvor(*zaverka, vstup, {}, &chyba)) << chyba.toStdString();
        return zaverka;
    }

    // What a table holds, row by row, as text.
    QStringList Radky(const QString& sql)
    {
        QStringList rows;
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
        for (; !rs.isEOF(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.Fields()->Count(); ++i)
                values << rs.Fields()->Item(i).Value().toString();
            rows << values.join(u' ');
        }
        rs.CloseMe();
        return rows;
    }
    QStringList Soubor()
    {
        QStringList all;
        for (const char* table : {"VyuctovaniOsoby", "VyuctovaniMeridla", "VyuctovaniZaverka", "VyuctovaniZaverkaPolozky",
                                  "VyuctovaniZaverkaVyuctovani", "Predpisy", "PredpisyPlatby"})
            all << Radky(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2;").arg(QLatin1String(table)));
        all << Radky(QStringLiteral("SELECT ID, Lock FROM Vyuctovani ORDER BY ID;"));
        return all;
    }

    cVyuctovaniZaverka zaverky;
};

} // namespace

TEST_F(ZaverkaTest, ARebuildStoresOneRowPerRunAndLinksTheReadingsToTheirRun)
{
    const auto header = Vyuctovani(2, 1,
                                   {{22, {{501, 5, "10", "12"}, {502, 7, "10", "12"}}, {"202603", "202608", ""}},
                                    {24, {{503, 12, "20", "25"}}, {""}}});
    struct Rezim {
        bool maxSpeed;
        bool autoReload;
    };
    for (const Rezim rezim : {Rezim{true, true}, Rezim{true, false}, Rezim{false, false}}) {
        SCOPED_TRACE(rezim.maxSpeed * 2 + rezim.autoReload);
        ASSERT_TRUE(header->CreateOsobyItems(rezim.maxSpeed, rezim.autoReload));
        const auto id = [&](int pasport, int najemce) {
            return Scalar(QStringLiteral("SELECT ID FROM VyuctovaniOsoby WHERE Pasport=%1 AND Najemce=%2;").arg(pasport).arg(najemce))
                .toInt();
        };
        EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 3);
        EXPECT_EQ(Radky(QStringLiteral("SELECT Najemce, ObdobiOd, ObdobiDo, Naklady, Predepsano FROM VyuctovaniOsoby "
                                       "WHERE Pasport=22 ORDER BY ObdobiOd;")),
                  (QStringList{QStringLiteral("501 202601 202605 0 60"), QStringLiteral("502 202606 202612 0 84")}));
        // Dated readings to the run holding their month, the undated one to the unit's last run.
        EXPECT_EQ(Radky(QStringLiteral("SELECT Osoba FROM VyuctovaniMeridla ORDER BY ID;")),
                  (QStringList{QString::number(id(22, 501)), QString::number(id(22, 502)), QString::number(id(22, 502)),
                               QString::number(id(24, 503))}));
        EXPECT_NE(id(22, 501), 0);
        EXPECT_EQ(header->Osoby()->Count(), 3);
    }
    // A method without per-tenant rows leaves the stored ones.
    header->setMetoda(32);
    EXPECT_TRUE(header->CreateOsobyItems(true, true));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniOsoby")), 3);
}

// Flat 22 let January to June, then empty with no advance prescribed; the year's share by area
// 12 000, every month weighing 1. A settlement stored by the
// present rules keeps the empty months' share on the owner's row; one stored before them keeps
// the rows it was made with, whenever they are made again.
TEST_F(ZaverkaTest, AFloorAreaRebuildFollowsTheRulesTheSettlementWasStoredBy)
{
    const auto header = Vyuctovani(8, 1, {{22, {{501, 6, "0", "100"}, {0, 6, "0", "0"}}}});
    Execute(QStringLiteral("UPDATE VyuctovaniPolozky SET Naklady = 12000 WHERE Vyuctovani = %1;").arg(header->ID()));
    Execute(QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET VynechatVypocet = True WHERE Obdobi >= '202607';"));
    const auto rebuilt = [&] {
        Prestavene(header->ID());
        return Radky(QStringLiteral("SELECT Najemce, Naklady, Predepsano FROM VyuctovaniOsoby WHERE Vyuctovani = %1 "
                                    "ORDER BY ObdobiOd;")
                         .arg(header->ID()));
    };
    EXPECT_EQ(rebuilt(), (QStringList{QStringLiteral("501 6000 600"), QStringLiteral("0 6000 0")}));
    // As if stored before the present rules.
    Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'VYUCTOVANIPRAVIDLA';").arg(header->ID() + 1));
    EXPECT_EQ(rebuilt(), (QStringList{QStringLiteral("501 12000 600"), QStringLiteral("0 0 0")}));
}

// By meters: flat 22 read 24 m³ January to June (tenant 501) and 12 m³ October to December
// (502), empty July to September; flat 24 read all year. The rows that reach the closing (the
// tenants') make the whole water cost: the empty spell takes none of it. As if stored before the
// present rules, the empty spell took its months' share, which no one was charged.
TEST_F(ZaverkaTest, TheReadTenantsOfAUnitWithAnEmptySpellAreChargedAllItsWater)
{
    const auto header = Vyuctovani(2, 1, {{22, {{501, 6, "0", "100"}, {0, 3, "0", "0"}, {502, 3, "0", "100"}}},
                                          {24, {{503, 12, "0", "100"}}}});
    const QString polozky = QStringLiteral("SELECT ID FROM VyuctovaniPolozky WHERE Vyuctovani = %1").arg(header->ID());
    Execute(QStringLiteral("UPDATE VyuctovaniPolozkyObdobi SET Mnozstvi_vody = 4, Pocet_osob = 1, ProvedenOdecet = True "
                           "WHERE Najemce <> 0 AND Polozka IN (%1);")
                .arg(polozky));
    Execute(QStringLiteral("UPDATE VyuctovaniPolozky SET Naklady = 1200, Naklady_voda = 1200, Mnozstvi_vody = 36, "
                           "Prumerny_pocet_osob = 0.75 WHERE Pasport = 22 AND Vyuctovani = %1;")
                .arg(header->ID()));
    Execute(QStringLiteral("UPDATE VyuctovaniPolozky SET Naklady = 600, Naklady_voda = 600, Mnozstvi_vody = 48, "
                           "Prumerny_pocet_osob = 1 WHERE Pasport = 24 AND Vyuctovani = %1;")
                .arg(header->ID()));
    const auto uzavreno = [&] {
        const auto item = Prestavene(header->ID());
        cVyuctovaniZaverka zaverky;
        zaverky.setConnection(connection);
        auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
        zaverka->Polozky().setConnection(connection);
        zaverka->setPasport(10);
        zaverka->setObdobiOd(QStringLiteral("202601"));
        zaverka->setObdobiDo(QStringLiteral("202612"));
        zaverka->Vyuctovani().Add(item, item->Key());
        EXPECT_TRUE(zaverky.VytvorZaverku(zaverka));
        const QStringList radky = Radky(QStringLiteral("SELECT Pasport, Najemce, Naklady FROM VyuctovaniZaverkaPolozky WHERE "
                                                       "Zaverka = %1 ORDER BY Poradi, Najemce;")
                                            .arg(zaverka->ID()));
        EXPECT_TRUE(zaverka->ZrusitZaverku());
        return radky;
    };
    // The empty spell stands in the list as the owner's share.
    EXPECT_EQ(uzavreno(), (QStringList{QStringLiteral("22 0 0"), QStringLiteral("22 501 800"), QStringLiteral("22 502 400"),
                                       QStringLiteral("24 503 600")}));
    EXPECT_EQ(Radky(QStringLiteral("SELECT Najemce, Naklady FROM VyuctovaniOsoby WHERE Vyuctovani = %1 AND Pasport = 22 "
                                   "ORDER BY ObdobiOd;")
                        .arg(header->ID())),
              (QStringList{QStringLiteral("501 800"), QStringLiteral("0 0"), QStringLiteral("502 400")}));
    Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'VYUCTOVANIPRAVIDLA2';").arg(header->ID() + 1));
    EXPECT_EQ(uzavreno(), (QStringList{QStringLiteral("22 0 300"), QStringLiteral("22 501 600"), QStringLiteral("22 502 300"),
                                       QStringLiteral("24 503 600")}));
}

// Flat 22 let to 501 January to June and to 502 after, flat 24 to 503 all year. A tenant's
// cost is the tenant's base times the price rounded once to tenths, and the unit's cost the sum
// of its tenants'; as if stored before the present rules, the months or the unit's rounded cost
// were rounded again.
TEST_F(ZaverkaTest, ATenantsCostIsTheirBaseTimesThePriceRoundedOnce)
{
    using Spocti = std::function<bool(cVyuctovaniItem&)>;
    // Each unit's months, item by item: flat 22's, then flat 24's.
    const auto mesice = [](cVyuctovaniItem& header, const std::function<void(cVyuctovaniPolozkyItem&, bool)>& nastav) {
        for (const auto& entry : header.Polozky()->Items()) {
            const auto item = cVyuctovaniPolozky::Typed(entry);
            nastav(*item, item->Pasport() == 22);
        }
    };
    // Each tenant's reading in the first month of the tenancy: 5,8 and 4,3 m³, 12,3 m³.
    const auto odecty = [](cVyuctovaniPolozkyItem& item, bool byt22) {
        item.setMnozstvi_vody(byt22 ? 10.1f : 12.3f);
        for (const int mesic : {1, 7}) {
            item.Obdobi().Item(mesic)->setMnozstvi_vody(byt22 ? (mesic == 1 ? 5.8f : 4.3f) : (mesic == 1 ? 12.3f : 0.0f));
            item.Obdobi().Item(mesic)->setProvedenOdecet(true);
        }
    };
    const QString naklady = QStringLiteral("o.Naklady, CCur(o.Mereno), p.Naklady");
    struct Case {
        const char* name;
        int metoda;
        Spocti spocti;
        QString sloupce;
        QStringList nyni;
        QStringList drive;
    };
    const std::vector<Case> cases{
        // One person a month in flat 22, two in flat 24: 1 848,65 Kč for 36 persons a month,
        // 51,3514 Kč a person-month; before, every month was rounded (51,40 × 6).
        {"persons", 1,
         [&](cVyuctovaniItem& header) {
             mesice(header, [](cVyuctovaniPolozkyItem& item, bool byt22) {
                 for (const auto& entry : item.Obdobi().Items()) {
                     const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                     month->setPocet_osob(byt22 ? 1.0f : 2.0f);
                     month->setMereno(month->Pocet_osob());
                 }
             });
             header.setNaklady(Kc("1848.65"));
             return header.Service().VypocetVyuctovaniOsoby();
         },
         naklady, {"501 308,1 6 616,2", "502 308,1 6 616,2", "503 1232,4 24 1232,4"},
         {"501 308,4 6 616,8", "502 308,4 6 616,8", "503 1232,4 24 1232,4"}},
        // 71 and 83 m²: 10 000,25 Kč for 154 m², 64,9367 Kč/m² as printed; 71 m² × 6/12 gives
        // 2 305,25; before, the unit's rounded 4 610,5 was halved.
        {"floor area", 8,
         [&](cVyuctovaniItem& header) {
             mesice(header, [](cVyuctovaniPolozkyItem& item, bool byt22) { item.setMereno(QVariant(byt22 ? 71.0f : 83.0f)); });
             header.setNaklady(Kc("10000.25"));
             return header.Service().VypocetVyuctovaniPodlaha();
         },
         naklady, {"501 2305,3 71 4610,6", "502 2305,3 71 4610,6", "503 5389,7 83 5389,7"},
         {"501 2305,2 71 4610,5", "502 2305,2 71 4610,5", "503 5389,7 83 5389,7"}},
        // 333,6090 Kč/m³; before, the unit's rounded 3 369,5 was shared: × 5,8 ÷ 10,1 = 1 934,95.
        {"meters", 2,
         [&](cVyuctovaniItem& header) {
             mesice(header, [&](cVyuctovaniPolozkyItem& item, bool byt22) {
                 odecty(item, byt22);
                 item.setMereno(QVariant(item.Mnozstvi_vody()));
             });
             header.setMerne_naklady_voda(Kc("333.609"));
             return header.Service().VypocetVyuctovaniMeridlaPomer();
         },
         naklady, {"501 1934,9 5,8 3369,4", "502 1434,5 4,3 3369,4", "503 4103,4 12,3 4103,4"},
         {"501 1935 5,8 3369,5", "502 1434,5 4,3 3369,5", "503 4103,4 12,3 4103,4"}},
        // Hot water at 19,3335 Kč/m² of chargeable area (71 and 83 m²), 92,3547 Kč/m³ of
        // consumption and 46,3193 Kč/m³ of water: each part by itself (71 m² × 6/12 × 19,3335 =
        // 686,34; 5,8 m³ × 46,3193 = 268,65).
        {"hot water", 16,
         [&](cVyuctovaniItem& header) {
             mesice(header, [&](cVyuctovaniPolozkyItem& item, bool byt22) {
                 odecty(item, byt22);
                 item.setZapocitatelna_plocha(byt22 ? 71.0f : 83.0f);
             });
             header.setPomerove_namery(22.4f);
             header.setZakladni_slozka_m2(Kc("19.3335"));
             header.setSpotrebni_slozka_m3(Kc("92.3547"));
             header.setMerne_naklady_voda(Kc("46.3193"));
             return header.Service().VypocetVyuctovaniTeplaVoda();
         },
         QStringLiteral("o.Zakladni_slozka, o.Spotrebni_slozka, o.Naklady_voda, p.Zakladni_slozka, p.Naklady_voda"),
         {"501 686,3 535,7 268,7 1372,6 467,9", "502 686,3 397,1 199,2 1372,6 467,9", "503 1604,7 1136 569,7 1604,7 569,7"},
         {"501 686,4 535,7 268,6 1372,7 467,8", "502 686,4 397,1 199,2 1372,7 467,8", "503 1604,7 1136 569,7 1604,7 569,7"}},
    };
    // Each case settles a service of its own: a unit's advances of a month are settled once.
    int sluzba = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto created = Vyuctovani(c.metoda, ++sluzba, {{22, {{501, 6, "0", "100"}, {502, 6, "0", "100"}}}, {24, {{503, 12, "0", "100"}}}});
        EXPECT_EQ(Spocteno(created->ID(), c.spocti, c.sloupce), c.nyni);
        Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'VYUCTOVANIPRAVIDLA2';").arg(created->ID() + 1));
        EXPECT_EQ(Spocteno(created->ID(), c.spocti, c.sloupce), c.drive);
        Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName LIKE 'VYUCTOVANIPRAVIDLA*';"));
    }
}

TEST_F(ZaverkaTest, AFailedRebuildLeavesTheStoredRowsAndLinksAsTheyWere)
{
    const auto header = Vyuctovani(2, 1,
                                   {{22, {{501, 5, "10", "12"}, {502, 7, "10", "12"}}, {"202603", ""}},
                                    {24, {{503, 12, "20", "25"}}}});
    ASSERT_TRUE(header->CreateOsobyItems(true, true));
    const QStringList before = Soubor();
    const auto held = header->Osoby()->Items();
    // Longer than its column: the row of that run cannot be stored.
    header->Polozky()->FindPasport(22)->Obdobi().Item(6)->setObdobi(QStringLiteral("2026061"));
    EXPECT_FALSE(header->CreateOsobyItems(true, false));
    EXPECT_EQ(Soubor(), before);
    EXPECT_EQ(header->Osoby()->Items(), held);
    EXPECT_FALSE(Shown().isEmpty());
    EXPECT_TRUE(Logged().last().contains(QStringLiteral("CreateOsoby_Meridla")));
}

TEST_F(ZaverkaTest, AClosingSetsTheTenantsSettlementsAgainstTheirAccountAndLocksTheSettlements)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    Predpis(1, 24, 503, "202512", "1000", "1000");   // before the range: a receivable, paid
    Predpis(2, 24, 503, "202601", "500", "300");
    Predpis(3, 24, 503, "202612", "500");
    Predpis(4, 24, 503, "202701", "999");            // after the range: not counted
    Predpis(5, 22, 501, "202603", "200", "200");
    Predpis(6, 23, 504, "202606", "50");
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda, vytah});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));

    ASSERT_NE(zaverka->ID(), 0);
    EXPECT_EQ(zaverky.Count(), 1);
    // Unit, tenant, Poradi, Predpisy, Zalohy, Naklady, Platby, Pohledavky, Vysledek: the vacant flat
    // stands in as the owner's share, the other building's flat stays out, the space right under
    // the building is in.
    EXPECT_EQ(Radky(QStringLiteral("SELECT Pasport, Najemce, Poradi, Predpisy, Zalohy, Naklady, Platby, Pohledavky, Vysledek "
                                   "FROM VyuctovaniZaverkaPolozky WHERE Zaverka=%1 ORDER BY Poradi, Najemce;")
                        .arg(zaverka->ID())),
              (QStringList{QStringLiteral("22 501 1 200 60 50 200 200 10"), QStringLiteral("22 502 1 0 84 70 0 0 14"),
                           QStringLiteral("24 503 2 1000 399,9996 360 1300 2000 -660,0004"),
                           QStringLiteral("23 504 3 50 0 60 0 50 -110"), QStringLiteral("21 0 4 0 0 36 0 0 -36")}));
    ASSERT_EQ(zaverka->Polozky().Count(), 5);
    EXPECT_EQ(zaverka->Polozky().Item(1)->Objekt(), QStringLiteral("Byt 2"));
    EXPECT_EQ(zaverka->Polozky().Item(1)->Nazev(), QStringLiteral("Nájemník 501"));
    EXPECT_NE(zaverka->Polozky().Item(1)->ID(), 0);
    EXPECT_EQ(Radky(QStringLiteral("SELECT Vyuctovani FROM VyuctovaniZaverkaVyuctovani WHERE Zaverka=%1 ORDER BY Vyuctovani;")
                        .arg(zaverka->ID())),
              (QStringList{QString::number(voda->ID()), QString::number(vytah->ID())}));
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani"), QStringLiteral("Lock=TRUE")), 2);

    // The list finds it by building and exact range.
    cVyuctovaniZaverka list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadData(10, QStringLiteral("202601"), QStringLiteral("202612")));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1)->Zpracoval(), QStringLiteral("Správce"));
    cVyuctovaniZaverka jiny;
    jiny.setConnection(connection);
    ASSERT_TRUE(jiny.LoadData(10, QStringLiteral("202601"), QStringLiteral("202611")));
    EXPECT_EQ(jiny.Count(), 0);

    // A stored header is not closed again.
    EXPECT_FALSE(zaverky.VytvorZaverku(list.Item(1)));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniZaverka")), 1);

    // Removed in one step: rows, links and locks go, the header is a new closing again.
    ASSERT_TRUE(zaverky.OdstranitZaverku(zaverka->Key()));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniZaverka")) + Count(QStringLiteral("VyuctovaniZaverkaPolozky"))
                  + Count(QStringLiteral("VyuctovaniZaverkaVyuctovani")),
              0);
    EXPECT_EQ(Count(QStringLiteral("Vyuctovani"), QStringLiteral("Lock=TRUE")), 0);
    EXPECT_TRUE(zaverka->NewRecord());
    EXPECT_EQ(zaverka->Polozky().Count(), 0);
    // Closed again, under the same RowGUID.
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniZaverkaPolozky"), QStringLiteral("Zaverka=%1").arg(zaverka->ID())), 5);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT RowGUID FROM VyuctovaniZaverka;")).toString(), zaverka->RowGUID());
}

TEST_F(ZaverkaTest, TheRowsShowThePaymentsOfTheClosingsRangeAndTheResultItPrescribes)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    Predpis(1, 24, 503, "202512", "1000", "1000");   // paid before the range: in Platby, not in the range's
    Predpis(2, 24, 503, "202601", "500", "300");
    Predpis(5, 22, 501, "202603", "200", "200");
    Predpis(7, 22, 501, "202701", "80", "80");        // after the range: in neither
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda, vytah});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    ASSERT_TRUE(zaverky.NactiPlatbyObdobi(*zaverka));
    QStringList rows;
    for (const auto& entry : zaverka->Polozky().Items()) {
        const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
        rows << QStringLiteral("%1 %2: %3 of %4 paid, result %5")
                    .arg(row->Pasport())
                    .arg(row->Najemce())
                    .arg(vb::CStr(QVariant::fromValue(row->PlatbyObdobi())), vb::CStr(QVariant::fromValue(row->Platby())),
                         vb::CStr(QVariant::fromValue(row->VysledekVyuctovani())));
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("22 501: 200 of 200 paid, result -10"),
                                 QStringLiteral("22 502: 0 of 0 paid, result -14"),
                                 QStringLiteral("24 503: 300 of 1300 paid, result -39,9996"),
                                 QStringLiteral("23 504: 0 of 0 paid, result 60"),
                                 QStringLiteral("21 0: 0 of 0 paid, result 36")}));
    // The result prescription takes the row's result, not its account's balance.
    const auto predpis = zaverka->Polozky().Item(3)->VytvorPredpis();
    ASSERT_TRUE(predpis);
    EXPECT_EQ(predpis->Celkem(), zaverka->Polozky().Item(3)->VysledekVyuctovani());
    EXPECT_NE(predpis->Celkem(), -zaverka->Polozky().Item(3)->Vysledek());
}

TEST_F(ZaverkaTest, AFailingStepOfAClosingOrOfItsRemovalLeavesTheFileAsItWas)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    ASSERT_TRUE(voda->CreateOsobyItems(true, true));
    Predpis(1, 24, 503, "202601", "500", "300");
    zaverky.setConnection(connection);
    const QStringList before = Soubor();

    // The last step, the locked settlement's save, is refused (a text longer than its column).
    auto zaverka = Nova({voda, vytah});
    zaverka->Vyuctovani().Item(2)->setOznaceni(QString(101, u'x'));
    EXPECT_FALSE(zaverky.VytvorZaverku(zaverka));
    EXPECT_EQ(Soubor(), before);
    EXPECT_TRUE(zaverka->NewRecord());
    EXPECT_EQ(zaverky.Count(), 0);
    EXPECT_FALSE(zaverka->Vyuctovani().Item(1)->LockMe());

    // A rebuild that fails ends the closing too.
    zaverka = Nova({voda, vytah});
    EXPECT_EQ(zaverka->Vyuctovani().Item(1)->Polozky()->Count(), 0);
    zaverka->Vyuctovani().Item(1)->Polozky()->LoadData(0, false);
    zaverka->Vyuctovani().Item(1)->Polozky()->FindPasport(24)->Obdobi().LoadData();
    zaverka->Vyuctovani().Item(1)->Polozky()->FindPasport(24)->Obdobi().Item(1)->setObdobi(QStringLiteral("2026011"));
    EXPECT_FALSE(zaverky.VytvorZaverku(zaverka));
    EXPECT_EQ(Soubor(), before);

    // The removal whose unlock cannot be stored keeps the closing and its locks.
    zaverka = Nova({voda, vytah});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    const QStringList closed = Soubor();
    zaverka->Vyuctovani().Item(2)->setOznaceni(QString(101, u'x'));
    EXPECT_FALSE(zaverky.OdstranitZaverku(zaverka->Key()));
    EXPECT_EQ(Soubor(), closed);
    EXPECT_FALSE(zaverka->NewRecord());
    EXPECT_EQ(zaverky.Count(), 1);
    EXPECT_EQ(zaverka->Polozky().Count(), 5);
    EXPECT_TRUE(zaverka->Vyuctovani().Item(1)->LockMe());
}

TEST_F(ZaverkaTest, RemovingTheClosingsPrescriptionsKeepsThePaidOnes)
{
    const auto voda = Voda();
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    cPredpisy predpisy;
    predpisy.setConnection(connection);
    // Every row with a tenant gets its prescription, as the prescriptions window makes them.
    for (const auto& row : ZaverkaPredpisy::SNajemcem(*zaverka)) {
        const auto predpis = row->VytvorPredpis();
        ASSERT_TRUE(predpis);
        predpis->setObdobi(QStringLiteral("202701"));
        ASSERT_TRUE(predpisy.SaveData(QString(), predpis));
        row->setPredpis(predpis->ID());
        zaverka->Polozky().UpdatePredpis(row->Key());
    }
    ASSERT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("TypPredpisu=3")), 4);
    // The first row's prescription has been paid in part.
    const int paid = zaverka->Polozky().Item(1)->Predpis();
    Execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem - 1 WHERE ID=%1;").arg(paid));

    EXPECT_FALSE(zaverka->OdstranitPredpisy());
    EXPECT_EQ(Radky(QStringLiteral("SELECT ID FROM Predpisy WHERE TypPredpisu=3;")), QStringList{QString::number(paid)});
    EXPECT_EQ(Radky(QStringLiteral("SELECT Predpis FROM VyuctovaniZaverkaPolozky WHERE Predpis<>0;")),
              QStringList{QString::number(paid)});
    EXPECT_EQ(zaverka->Polozky().Item(2)->Predpis(), 0);
    // Nothing is cleared when the closing's prescriptions cannot be read.
    zaverka->Polozky().Item(2)->setPredpis(99);
    zaverka->Polozky().setConnection(nullptr);
    EXPECT_FALSE(zaverka->OdstranitPredpisy());
    EXPECT_EQ(zaverka->Polozky().Item(2)->Predpis(), 99);
}

TEST_F(ZaverkaTest, WithTheResultPrescriptionsEachAccountShowsItsRowsBalanceOnce)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    Predpis(5, 22, 501, "202603", "200", "200");     // paid exactly
    Predpis(1, 24, 503, "202612", "1000", "1300");   // overpaid by 300
    Predpis(6, 23, 504, "202606", "50", "100");      // overpaid by 50, settled short
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda, vytah});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    ZaverkaPredpisy::Zadani zadani;
    zadani.Vystaveno = QDate(2027, 3, 1);
    zadani.Splatno = QDate(2027, 3, 31);
    zadani.Obdobi = QStringLiteral("202703");
    zadani.Doklad = QStringLiteral("1");
    zadani.Popis = QStringLiteral("Vyúčtování");
    QString chyba;
    ASSERT_TRUE(ZaverkaPredpisy::Vytvor(*zaverka, zadani, {}, &chyba)) << chyba.toStdString();

    // Unit, tenant, the row's balance and the result prescription's amount.
    EXPECT_EQ(Radky(QStringLiteral("SELECT z.Pasport, z.Najemce, z.Vysledek, p.Celkem FROM VyuctovaniZaverkaPolozky AS z "
                                   "INNER JOIN Predpisy AS p ON z.Predpis = p.ID ORDER BY z.Poradi, z.Najemce;")),
              (QStringList{QStringLiteral("22 501 10 -10"), QStringLiteral("22 502 14 -14"),
                           QStringLiteral("24 503 339,9996 -39,9996"), QStringLiteral("23 504 -10 60")}));
    // What the tenant still owes (less what stands to his credit) is the row's balance, counted once.
    for (const auto& row : ZaverkaPredpisy::SNajemcem(*zaverka)) {
        const vb::Currency ucet = vb::CCur(Scalar(QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE Pasport=%1 AND Najemnik=%2;")
                                                      .arg(row->Pasport())
                                                      .arg(row->Najemce())));
        EXPECT_EQ(ucet, row->Vysledek() * -1) << row->Pasport() << " " << row->Najemce();
    }
}

// A station runs the closing's result prescriptions on the closing as its window read it;
// meanwhile the other station made them, or removed the closing. The run reads the closing
// again under the write lock and refuses: nothing is prescribed twice, no prescription belongs
// to no closing.
class ZaverkaTwoStations : public ZaverkaTest {
protected:
    void RefusedAfter(bool odstranena, const char* duvod)
    {
        const auto voda = Voda();
        zaverky.setConnection(connection);
        const auto zaverka = Nova({voda});
        ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
        ASSERT_GT(ZaverkaPredpisy::SNajemcem(*zaverka).size(), 0);
        const QString id = QString::number(zaverka->ID());
        kvrtest::OtherStation other(connection->FileName());
        ASSERT_EQ(other.Hold(odstranena
                                 ? QStringList{QStringLiteral("DELETE FROM VyuctovaniZaverkaPolozky WHERE Zaverka = ") + id,
                                               QStringLiteral("DELETE FROM VyuctovaniZaverka WHERE ID = ") + id}
                                 : QStringList{QStringLiteral("INSERT INTO Predpisy (TypPredpisu, Pasport, Najemnik, Obdobi, Celkem, "
                                                              "KUhrade) VALUES (3, 22, 501, '202703', 10, 10)"),
                                               QStringLiteral("UPDATE VyuctovaniZaverkaPolozky SET Predpis = last_insert_rowid() "
                                                              "WHERE Zaverka = ") + id}),
                  QString());
        ASSERT_EQ(other.Commit(), QString());
        const ZaverkaPredpisy::Zadani zadani{QDate(2027, 3, 1), QDate(2027, 3, 31), QStringLiteral("202703"), QStringLiteral("1"),
                                             QString(), QStringLiteral("Vyúčtování"), QString()};
        QString chyba;

        EXPECT_FALSE(ZaverkaPredpisy::Vytvor(*zaverka, zadani, {}, &chyba));

        EXPECT_TRUE(chyba.contains(QString::fromUtf8(duvod))) << chyba.toStdString();
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE TypPredpisu = 3;")).toInt(), odstranena ? 0 : 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM Predpisy AS p WHERE p.TypPredpisu = 3 AND NOT EXISTS (SELECT 1 FROM "
                                        "VyuctovaniZaverkaPolozky AS z WHERE z.Predpis = p.ID);"))
                      .toInt(),
                  0);
    }
};

// Two stations close the same settlements: the other one's closing is stored while this
// one's window holds its own. This one is refused in one box that names what happened, and
// nothing of it is stored.
TEST_F(ZaverkaTwoStations, ClosingSettlementsTheOtherStationClosedMeanwhileIsRefusedInOneBox)
{
    const auto voda = Voda();
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda});
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO VyuctovaniZaverka (Pasport, ObdobiOd, ObdobiDo) VALUES (10, '202601', '202612')"),
                          QStringLiteral("UPDATE Vyuctovani SET Zaverka = last_insert_rowid(), Lock = 1 WHERE ID = %1").arg(voda->ID())}),
              QString());
    ASSERT_EQ(other.Commit(), QString());
    const int zaverek = Scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverka;")).toInt();
    kvrtest::prompt().clear();

    EXPECT_FALSE(zaverky.VytvorZaverku(zaverka));

    ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("mezitím uzavřel nebo změnil jiný uživatel. Závěrka nebyla vytvořena")))
        << kvrtest::prompt().texts().front().toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverka;")).toInt(), zaverek);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverkaPolozky;")).toInt(), 0);
}

TEST_F(ZaverkaTwoStations, ResultPrescriptionsMadeMeanwhileAtTheOtherStationRefuseTheRun)
{
    RefusedAfter(false, "Předpisy s výsledky této závěrky mezitím vytvořil nebo odstranil jiný uživatel");
}

TEST_F(ZaverkaTwoStations, AClosingRemovedMeanwhileAtTheOtherStationRefusesTheRun)
{
    RefusedAfter(true, "Závěrku mezitím odstranil jiný uživatel.");
}

// Flat 21 stands empty all year: its row is the owner's share, named so in the list, and asks
// nobody to pay it; every result prescription has the row's tenant as its payer.
TEST_F(ZaverkaTest, TheOwnersShareOfAnEmptyUnitGetsNoResultPrescription)
{
    SPredpisy({Voda(), Vytah()}, {QDate(2027, 3, 1), QDate(2027, 3, 31), QStringLiteral("202703"), QStringLiteral("1"),
                                  QString(), QStringLiteral("Vyúčtování"), QString()});

    EXPECT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("TypPredpisu=3")), 4);
    EXPECT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("TypPredpisu=3 AND Nz(Najemnik, 0)=0")), 0);
    // The numbers run over the prescriptions made, with no gap for the owner's row.
    EXPECT_EQ(Radky(QStringLiteral("SELECT Doklad FROM Predpisy WHERE TypPredpisu=3 ORDER BY ID;")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(Radky(QStringLiteral("SELECT z.Pasport FROM VyuctovaniZaverkaPolozky AS z LEFT JOIN Predpisy AS p ON "
                                   "z.Predpis = p.ID WHERE p.ID Is Null OR p.Najemnik <> z.Najemce;")),
              QStringList{QStringLiteral("21")});
    cVyuctovaniZaverka list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadData(10, QStringLiteral("202601"), QStringLiteral("202612")));
    list.Item(1)->Polozky().setConnection(connection);
    ASSERT_TRUE(list.Item(1)->Polozky().LoadData(list.Item(1)->ID()));
    QStringList nazvy;
    for (const auto& entry : list.Item(1)->Polozky().Items()) {
        const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
        nazvy << row->Objekt() + QStringLiteral(": ") + row->Nazev();
    }
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Byt 2: Nájemník 501"), QStringLiteral("Byt 2: Nájemník 502"),
                                  QStringLiteral("Byt 3: Nájemník 503"), QStringLiteral("Prostor: Nájemník 504"),
                                  QStringLiteral("Byt 1: neobsazeno – podíl vlastníka")}));
}

// A tenant's row with neither costs nor advances gets no result prescription of 0,00 Kč; the
// numbers run over the prescriptions made.
TEST_F(ZaverkaTest, ARowWithNeitherCostsNorAdvancesGetsNoResultPrescription)
{
    zaverky.setConnection(connection);
    auto zaverka = Nova({Voda(), Vytah()});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    std::shared_ptr<cVyuctovaniZaverkaPolozkyItm> nic;
    for (const auto& entry : zaverka->Polozky().Items()) {
        const auto radek = cVyuctovaniZaverkaPolozky::Typed(entry);
        if (!radek->Neobsazeno() && radek->Najemce() == 503)
            nic = radek;
    }
    ASSERT_TRUE(nic);
    nic->setNaklady(vb::Currency());
    nic->setZalohy(vb::Currency());
    QString chyba;
    ASSERT_TRUE(ZaverkaPredpisy::Vytvor(*zaverka, {QDate(2027, 3, 1), QDate(2027, 3, 31), QStringLiteral("202703"),
                                                   QStringLiteral("1"), QString(), QStringLiteral("Vyúčtování"), QString()},
                                        {}, &chyba))
        << chyba.toStdString();
    EXPECT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("TypPredpisu=3")), 3);
    EXPECT_EQ(Count(QStringLiteral("Predpisy"), QStringLiteral("TypPredpisu=3 AND Najemnik=503")), 0);
    EXPECT_EQ(nic->Predpis(), 0);
    EXPECT_EQ(Radky(QStringLiteral("SELECT Doklad FROM Predpisy WHERE TypPredpisu=3 ORDER BY ID;")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// Prescriptions a closing was given earlier, by whatever rule, stay as they are when the closing
// is read again: only prescriptions made from then on follow today's rule.
TEST_F(ZaverkaTest, AStoredClosingKeepsThePrescriptionsItsRowsWereGiven)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    Predpis(1, 24, 503, "202612", "1000", "1300");
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda, vytah});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    // The overpaid row was once credited its overpayment with the settlement, the others nothing.
    int id = 100;
    for (const auto& entry : zaverka->Polozky().Items()) {
        const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
        const QString celkem = row->Pasport() == 24 ? QStringLiteral("-339.9996") : QStringLiteral("0");
        Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Najemnik, Obdobi, Celkem, KUhrade, TypPredpisu) "
                               "VALUES (%1, %2, %3, '202703', %4, %4, 3);")
                    .arg(++id)
                    .arg(row->Pasport())
                    .arg(row->Najemce())
                    .arg(celkem));
        row->setPredpis(id);
        zaverka->Polozky().UpdatePredpis(row->Key());
    }
    const QStringList stored = Soubor();

    cVyuctovaniZaverka list;
    list.setConnection(connection);
    ASSERT_TRUE(list.LoadData(10, QStringLiteral("202601"), QStringLiteral("202612")));
    ASSERT_EQ(list.Count(), 1);
    list.Item(1)->Polozky().setConnection(connection);
    ASSERT_TRUE(list.Item(1)->Polozky().LoadData(list.Item(1)->ID()));
    ASSERT_EQ(list.Item(1)->Polozky().Count(), 5);
    for (const auto& entry : list.Item(1)->Polozky().Items())
        EXPECT_GT(cVyuctovaniZaverkaPolozky::Typed(entry)->Predpis(), 100);
    EXPECT_EQ(Soubor(), stored);
    EXPECT_EQ(Radky(QStringLiteral("SELECT Celkem FROM Predpisy WHERE Pasport=24 AND TypPredpisu=3;")),
              QStringList{QStringLiteral("-339,9996")});
}

TEST(ZaverkaPolozkyTest, APrescriptionSettlesTheRowsBalance)
{
    struct Case {
        const char* pohledavky;
        const char* platby;
        const char* zalohy;
        const char* naklady;
        const char* vysledek;
        const char* celkem;
    };
    // The settled balance alone, whatever the account holds: the account's own balance already
    // stands on its prescriptions' amounts due.
    for (const Case& c : {Case{"12000", "11500", "6000", "6400", "-900", "400"}, Case{"12000", "11500", "6000", "5300", "200", "-700"},
                          Case{"12000", "12300", "6000", "5500", "800", "-500"},
                          Case{"12000", "12300", "6000", "6200", "100", "200"}, Case{"12000", "12000", "6000", "5000", "1000", "-1000"},
                          // Paid exactly what was prescribed, settled short by 78.
                          Case{"24000", "24000", "7200", "7278", "-78", "78"},
                          // Overpaid by 300 and settled 879.40 in the tenant's favour.
                          Case{"24000", "24300", "9000", "8120.6", "1179.4", "-879.4"}}) {
        cVyuctovaniZaverkaPolozkyItm row;
        row.setPasport(22);
        row.setNajemce(501);
        row.setPohledavky(Kc(c.pohledavky));
        row.setPlatby(Kc(c.platby));
        row.setZalohy(Kc(c.zalohy));
        row.setNaklady(Kc(c.naklady));
        row.setVysledek(Kc(c.vysledek));
        const auto predpis = row.VytvorPredpis();
        ASSERT_TRUE(predpis);
        EXPECT_EQ(predpis->Celkem(), Kc(c.celkem)) << c.naklady;
        EXPECT_EQ(predpis->KUhrade(), Kc(c.celkem));
        EXPECT_EQ(predpis->TypPredpisu(), 3);
        EXPECT_EQ(predpis->Mena(), QStringLiteral("CZK"));
        EXPECT_EQ(predpis->Pasport(), 22);
        EXPECT_EQ(predpis->Najemnik(), 501);
        EXPECT_EQ(predpis->ID(), 0);
    }
}

TEST(ZaverkaPredpisyCisla, EachRowGetsTheNextNumberAndItsSymbol)
{
    struct Case {
        const char* doklad;
        const char* vs;
        int pocet;
        QStringList doklady;
        QStringList symboly;
    };
    for (const Case& c : {Case{"08/03", "*7", 3, {"08/03", "09/03", "10/03"}, {"087", "097", "107"}},
                          Case{"08/03", "7", 3, {"08/03", "09/03", "10/03"}, {"708", "709", "710"}},
                          Case{"99", "", 2, {"99", "100"}, {"99", "100"}},
                          Case{"V0098/03", "", 2, {"V0098/03", "V0099/03"}, {"0098", "0099"}}}) {
        QStringList doklady;
        QStringList symboly;
        for (const auto& [doklad, vs] : ZaverkaPredpisy::Cisla(QString::fromLatin1(c.doklad), QString::fromLatin1(c.vs), c.pocet)) {
            doklady << doklad;
            symboly << vs;
        }
        EXPECT_EQ(doklady, c.doklady) << c.doklad;
        EXPECT_EQ(symboly, c.symboly) << c.vs;
    }
}

TEST(ZaverkaPredpisyCisla, ANumberOrSymbolLongerThanItsColumnIsRefusedBeforeTheRun)
{
    ZaverkaPredpisy::Zadani vstup{QDate(2027, 4, 1), QDate(2027, 5, 1), QStringLiteral("202704"),
                                  QStringLiteral("ABCDEFGH98"), QString(), QString(), QString()};
    EXPECT_TRUE(ZaverkaPredpisy::Kontrola(vstup, 2).isEmpty());
    EXPECT_TRUE(ZaverkaPredpisy::Kontrola(vstup, 3).contains(QStringLiteral("ABCDEFGH100")));
    vstup.Doklad = QStringLiteral("08");
    vstup.VS = QStringLiteral("12345678");
    EXPECT_TRUE(ZaverkaPredpisy::Kontrola(vstup, 2).isEmpty());
    vstup.VS = QStringLiteral("123456789");
    EXPECT_TRUE(ZaverkaPredpisy::Kontrola(vstup, 1).contains(QStringLiteral("Variabilní symbol")));
    vstup.Obdobi.clear();
    EXPECT_EQ(ZaverkaPredpisy::Kontrola(vstup, 1),
              QStringLiteral("Musí být uvedeno zúčtovací období, ve kterém má být výsledek vyúčtování vytvořen !"));
}

TEST(ZaverkaPredpisyCisla, AResultDueBeforeItsIssueIsRefusedTheSameDayTaken)
{
    const struct {
        QDate Splatno;
        bool Prijato;
    } cases[] = {{QDate(2026, 12, 1), false}, {QDate(2026, 12, 30), false}, {QDate(2026, 12, 31), true}, {QDate(2027, 1, 31), true}};
    for (const auto& c : cases) {
        const ZaverkaPredpisy::Zadani vstup{QDate(2026, 12, 31), c.Splatno, QStringLiteral("202612"), QStringLiteral("1"),
                                            QString(), QString(), QString()};
        EXPECT_EQ(ZaverkaPredpisy::Kontrola(vstup, 1),
                  c.Prijato ? QString() : QStringLiteral("Datum splatnosti nesmí být dříve než datum vystavení !"))
            << c.Splatno.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(ZaverkaTest, TheProposedNumberFollowsTheGreatestNumberOfTheFirstDigitRun)
{
    EXPECT_EQ(ZaverkaPredpisy::NavrhDokladu(connection), QStringLiteral("1"));
    int id = 900;
    for (const char* doklad : {"9/24", "10/24", "2/25", "X"})
        Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Najemnik, Obdobi, Celkem, KUhrade, Doklad, TypPredpisu) VALUES (%1, 22, 501, '202701', 0, 0, '%2', 3);")
                    .arg(++id)
                    .arg(QLatin1String(doklad)));
    Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Najemnik, Obdobi, Celkem, KUhrade, Doklad, TypPredpisu) VALUES (990, 22, 501, '202701', 0, 0, '500/24', 1);"));
    EXPECT_EQ(ZaverkaPredpisy::NejvyssiDoklad(connection), QStringLiteral("10/24"));
    EXPECT_EQ(ZaverkaPredpisy::NavrhDokladu(connection), QStringLiteral("11/24"));
}

// The V.S. left empty: each result takes the symbol the unit's rent prescriptions carry, the
// tenant's own newest first, so that his payments under it meet the result; a unit whose rent
// carries none keeps the document's number.
TEST_F(ZaverkaTest, WithoutAPatternTheResultsTakeTheSymbolOfTheUnitsRent)
{
    const auto voda = Voda();
    const auto vytah = Vytah();
    int id = 700;
    for (const auto& [pasport, najemnik, obdobi, vs] : std::initializer_list<std::tuple<int, int, const char*, const char*>>{
             {22, 501, "202601", "003001"}, {22, 502, "202612", "003002"}, {22, 502, "202611", "003009"},
             {24, 503, "202512", "005000"}, {24, 503, "202612", "005001"}, {23, 504, "202612", ""}}) {
        Predpis(++id, pasport, najemnik, obdobi, "100");
        if (*vs)
            Execute(QStringLiteral("UPDATE Predpisy SET VS = '%1' WHERE ID = %2;").arg(QLatin1String(vs)).arg(id));
    }
    // A hand-made prescription's symbol is not the rent's.
    Execute(QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Najemnik, Obdobi, Celkem, KUhrade, TypPredpisu, VS) "
                           "VALUES (799, 22, 501, '202612', 5, 5, 2, '999999');"));
    SPredpisy({voda, vytah}, {QDate(2027, 4, 1), QDate(2027, 5, 1), QStringLiteral("202704"), QStringLiteral("1"), QString(),
                              QStringLiteral("Vyúčtování"), QString()});
    EXPECT_EQ(Radky(QStringLiteral("SELECT z.Pasport, z.Najemce, p.Doklad, p.VS FROM VyuctovaniZaverkaPolozky AS z "
                                   "INNER JOIN Predpisy AS p ON z.Predpis = p.ID ORDER BY z.Poradi, z.Najemce;")),
              (QStringList{QStringLiteral("22 501 1 003001"), QStringLiteral("22 502 2 003002"),
                           QStringLiteral("24 503 3 005001"), QStringLiteral("23 504 4 4")}));
}

TEST_F(ZaverkaTest, ResultPrescriptionsAndTheirLinksAreStoredAllOrNothing)
{
    const auto voda = Voda();
    zaverky.setConnection(connection);
    const auto zaverka = Nova({voda});
    ASSERT_TRUE(zaverky.VytvorZaverku(zaverka));
    const QStringList closed = Soubor();
    ZaverkaPredpisy::Zadani vstup{QDate(2027, 4, 1), QDate(2027, 5, 1), QStringLiteral("202704"), QStringLiteral("08/03"),
                                  QStringLiteral("*7"), QStringLiteral("Výsledek vyúčtování"), QStringLiteral("Poznámka k vyúčtování")};

    // A failure after two stored prescriptions takes them back and leaves the rows unlinked.
    QString chyba;
    EXPECT_FALSE(ZaverkaPredpisy::Vytvor(*zaverka, vstup, [](int hotovo) {
        if (hotovo == 2)
            throw vb::VbError(5, QStringLiteral("přerušeno"));
    }, &chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("nic nebylo uloženo"))) << chyba.toStdString();
    EXPECT_EQ(Soubor(), closed);
    for (const auto& entry : zaverka->Polozky().Items())
        EXPECT_EQ(cVyuctovaniZaverkaPolozky::Typed(entry)->Predpis(), 0);

    // A description too long for its column fails the first store: nothing either.
    vstup.Popis = QString(101, u'x');
    EXPECT_FALSE(ZaverkaPredpisy::Vytvor(*zaverka, vstup, {}, &chyba));
    EXPECT_EQ(Soubor(), closed);

    vstup.Popis = QStringLiteral("Výsledek vyúčtování");
    QList<int> postup;
    ASSERT_TRUE(ZaverkaPredpisy::Vytvor(*zaverka, vstup, [&](int hotovo) { postup << hotovo; }, &chyba));
    EXPECT_EQ(postup, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Radky(QStringLiteral("SELECT Doklad, VS, Poznamka, Vystavil FROM Predpisy WHERE TypPredpisu=3 ORDER BY Doklad;")),
              (QStringList{QStringLiteral("08/03 087 Poznámka k vyúčtování Správce"),
                           QStringLiteral("09/03 097 Poznámka k vyúčtování Správce"),
                           QStringLiteral("10/03 107 Poznámka k vyúčtování Správce"),
                           QStringLiteral("11/03 117 Poznámka k vyúčtování Správce")}));
    EXPECT_EQ(Count(QStringLiteral("VyuctovaniZaverkaPolozky"),
                    QStringLiteral("Predpis IN (SELECT ID FROM Predpisy WHERE TypPredpisu=3)")),
              4);
    EXPECT_EQ(ZaverkaPredpisy::NavrhDokladu(connection), QStringLiteral("12/03"));
}

// A closing pays a unit's advances of a month back once: a settlement whose service, months and
// units another settles too is not closed, with either of them; the message names the other and
// the units, nothing is stored or locked. What overlaps nothing closes.
TEST_F(ZaverkaTest, ASettlementThatAnotherSettlesTooIsNotClosed)
{
    const auto voda = Voda();
    const auto znovu = Vyuctovani(0, 1, {{24, {{503, 12, "20", "25"}}}, {31, {{505, 12, "1", "1"}}}});
    const auto vytah = Vytah();
    for (const auto& [item, oznaceni] : {std::pair{voda, "Vodné"}, std::pair{znovu, "Vodné podruhé"}})
        Execute(QStringLiteral("UPDATE Vyuctovani SET Oznaceni = '%1' WHERE ID = %2;").arg(QString::fromUtf8(oznaceni)).arg(item->ID()));
    zaverky.setConnection(connection);
    struct Case {
        QList<std::shared_ptr<cVyuctovaniItem>> vyuctovani;
        const char* jine;
    };
    for (const Case& c : {Case{{voda, znovu}, "„Vodné podruhé“"}, Case{{voda, vytah}, "„Vodné podruhé“"},
                          Case{{znovu}, "„Vodné“"}}) {
        SCOPED_TRACE(c.jine);
        kvrtest::prompt().clear();
        EXPECT_FALSE(zaverky.VytvorZaverku(Nova(c.vyuctovani)));
        ASSERT_EQ(Shown().size(), 1);
        for (const char* part : {c.jine, "u jednotek Dům – Byt 3; Jiný dům – Byt 9.", "Závěrka nebyla vytvořena."})
            EXPECT_TRUE(Shown().first().contains(QString::fromUtf8(part))) << Shown().first().toStdString() << " / " << part;
        EXPECT_EQ(Count(QStringLiteral("VyuctovaniZaverka")) + Count(QStringLiteral("VyuctovaniZaverkaPolozky")), 0);
        EXPECT_EQ(Count(QStringLiteral("Vyuctovani"), QStringLiteral("Lock=TRUE")), 0);
    }
    kvrtest::prompt().clear();
    EXPECT_TRUE(zaverky.VytvorZaverku(Nova({vytah})));
    EXPECT_TRUE(Shown().isEmpty()) << Shown().join(u'|').toStdString();
}
