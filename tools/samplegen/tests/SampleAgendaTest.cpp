// The sample agenda: made into a temporary folder, opened by the agenda object and checked
// for the consistency a clerk relies on; and a failed run that leaves nothing behind.
#include "KVR/helpers/modUtils.h"
#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRZaklad/persons/cDokumentySoubory.h"
#include "KVRZaklad/persons/cRodneCislo.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleDokumenty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QList<QVariantList> Rows(jet::Database& db, const QString& sql)
{
    QList<QVariantList> rows;
    auto statement = db.query(sql, jet::Dialect::Ado);
    if (!statement)
        return rows;
    while (statement->next()) {
        QVariantList row;
        for (int i = 0; i < statement->columnCount(); ++i)
            row << statement->value(i);
        rows << row;
    }
    return rows;
}

int Count(jet::Database& db, const QString& from)
{
    const auto rows = Rows(db, QStringLiteral("SELECT Count(*) FROM ") + from);
    return rows.isEmpty() ? -1 : rows.front().front().toInt();
}

// The build's template, where the generator looks for it.
void UseBuildTemplate()
{
    qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
}

vb::Currency Money(const QVariant& value)
{
    return value.isNull() ? vb::Currency() : vb::CCur(value);
}

// One agenda for the checks that only read it.
class SampleAgendaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        UseBuildTemplate();
        folder = new QTemporaryDir;
        path = folder->filePath(QStringLiteral("Ukazka.mdb"));
        made = samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error);
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(made) << qPrintable(error);
        db = jet::Database::open(path);
        ASSERT_TRUE(db);
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline QString path;
    static inline QString error;
    static inline bool made = false;
    std::shared_ptr<jet::Database> db;
};

TEST_F(SampleAgendaTest, OpensAsTheSampleAgendaWithNothingLeftBeside)
{
    cAgenda agenda;
    auto dao = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(dao->Init(path));
    kvrtest::prompt().clear();
    ASSERT_TRUE(agenda.setDAODataDB(dao));
    // The program's own file: nothing of its schema to ask or tell.
    EXPECT_EQ(kvrtest::prompt().texts().join(u'|').toStdString(), "");
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("Ukázková správa"));
    // The administrator's details and account, as the options show them.
    EXPECT_EQ(agenda.DataProperties()->Value(QStringLiteral("ICO")).toString(), QStringLiteral("27145204"));
    EXPECT_EQ(agenda.DataProperties()->Value(QStringLiteral("CiSoftJoin")).toInt(), 1);
    // No folder of its own: the postal-order files go to the program folder, wherever it is.
    EXPECT_TRUE(agenda.DataProperties()->Value(QStringLiteral("CiSoftAdresar")).toString().isEmpty());
    // The SIPO files for the Post: the organisation number, the branch, the text and the folder.
    const std::pair<const char*, const char*> sipo[] = {{"SIPO", "274512"}, {"SIPOKODOZ", "07"}, {"SIPOPATH", "SIPO"}};
    for (const auto& [nazev, hodnota] : sipo)
        EXPECT_EQ(agenda.DataProperties()->Value(QString::fromLatin1(nazev)).toString(), QString::fromLatin1(hodnota));
    const auto ucty = agenda.Data().BankovniUcty();
    ASSERT_NE(ucty, nullptr);
    ASSERT_EQ(ucty->Count(), 3);
    QString zprava;
    EXPECT_TRUE(modUtils::CheckBankAccount(ucty->Item(1)->Ucet(), zprava)) << zprava.toStdString();
    agenda.setDAODataDB(nullptr);
    db.reset();   // the file's last user: its kept journal goes with it
    EXPECT_EQ(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ukazka.mdb")});
}

// A building paying to an account of its own: the account bears the building's name, so that its
// letters ask rent and services into the account of the house they are about; the letters of
// the others name the administrator's first account, which is the rent account.
TEST_F(SampleAgendaTest, AHousesOwnAccountBearsItsNameAndTheFirstAccountIsTheRentAccount)
{
    EXPECT_EQ(Rows(*db, QStringLiteral("SELECT NazevUctu FROM BankovniUcty WHERE ID = (SELECT Min(ID) FROM BankovniUcty)")),
              (QList<QVariantList>{{QStringLiteral("Účet nájemného")}}));
    const auto domy = Rows(*db, QStringLiteral("SELECT d.Caption, b.NazevUctu FROM Pasporty AS d INNER JOIN BankovniUcty AS b "
                                               "ON b.ID = d.BankovniUcet WHERE d.PasportType = 1"));
    ASSERT_FALSE(domy.isEmpty());
    for (const QVariantList& dum : domy) {
        const QString ulice = dum[0].toString().section(u'/', 0, 0);
        EXPECT_EQ(dum[1].toString(), QStringLiteral("Účet domu ") + ulice) << dum[0].toString().toStdString();
    }
}

TEST_F(SampleAgendaTest, HoldsAPaidPaymentsFileOfTheMonthAfterItsPayments)
{
    const QString sipo = folder->filePath(QStringLiteral("SIPO/ZA274512.001"));
    EXPECT_FALSE(cPrijatePlatbySipo::Pruvodka(sipo).isEmpty());
    QFile file(sipo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto obsah = cPrijatePlatbySipo::Precti(file.readAll());
    EXPECT_TRUE(obsah.Chyby.isEmpty()) << obsah.Chyby.Text().toStdString();
    const int payers = Count(*db, QStringLiteral("Najemnici WHERE SIPO Is Not Null"));
    ASSERT_GT(payers, 0);
    ASSERT_EQ(obsah.Platby.size(), payers + 1);
    int unknown = 0;
    int late = 0;
    for (const auto& radek : obsah.Platby) {
        EXPECT_EQ(radek.Obdobi, QStringLiteral("202701"));
        EXPECT_GT(radek.Castka, vb::Currency());
        unknown += Count(*db, QStringLiteral("Najemnici WHERE SIPO='%1'").arg(radek.SpojoveCislo)) == 0;
        late += radek.Datum == QDate(2027, 1, 11);
    }
    EXPECT_EQ(unknown, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(SampleAgendaTest, HoldsACooperativeOfThreeBuildings)
{
    const struct {
        const char* from;
        int min, max;
    } cases[] = {
        {"Pasporty WHERE Level=3", 3, 3},
        {"Pasporty WHERE Level=3 AND BankovniUcet <> 0", 1, 1},
        {"PasportyDum WHERE Ulice IS NOT NULL AND CisloPopisne IS NOT NULL AND CisloOrientacni IS NOT NULL "
         "AND PSC IS NOT NULL AND CisloDomu IS NOT NULL", 3, 3},
        {"Pasporty WHERE Level=5 AND PasportType=2", 38, 42},
        {"Pasporty WHERE Level=5 AND PasportType=3", 3, 3},
        {"Mistnosti", 200, 400},
        {"VybaveniBytu", 100, 200},
        // Rooms with a position influence, a piece let at a typed rent, one worn out.
        {"Mistnosti WHERE VlivPolohy Is Not Null", 10, 60},
        {"VybaveniBytu WHERE VlastniHodnota = True", 1, 1},
        {"VybaveniBytu WHERE Porizeni < #01/01/2010#", 1, 1},
        {"PocetObyvatelSluzby WHERE Poznamka = 'student mimo domov'", 5, 10},
        // The tenants, a person without any tenancy and a former tenant.
        {"Najemnici", 45, 45},
        {"Najemce", 44, 44},
        {"Najemce WHERE PlatiDo Is Not Null", 1, 1},
        {"Najemnici WHERE TypPoplatnika = 2", 1, 1},
        {"Najemnici WHERE SIPO Is Not Null", 30, 40},
        {"Najemnici WHERE Ucet Is Not Null", 3, 3},
        {"Spolubydlici", 20, 100},
        {"PocetObyvatelSluzby", 100, 130},
        {"NajemZakladni", 48, 52},
        {"NajemZakladni WHERE KoefRustu > 1 AND NajemM2Old < NajemM2", 10, 10},
        {"NajemneSlevy", 40, 100},
        {"NajemneSlevy WHERE UrceniSlevy = 3 AND PlatiDo Is Not Null", 10, 10},
        {"NajemneSlozky", 250, 400},
        {"Predpisy WHERE TypPredpisu = 1 AND Obdobi LIKE '2026%'", 516, 516},
        {"PrijatePlatby WHERE Obdobi LIKE '2026%'", 490, 515},
        // The previous year, settled: every advance service of each building, the first two
        // closed (their settlements linked and locked) with the prescriptions of their results.
        {"Predpisy WHERE Obdobi LIKE '2025%'", 516, 516},
        {"PrijatePlatby WHERE Obdobi LIKE '2025%'", 505, 515},
        // Six of each building; the group's common one settles this year's first half.
        {"Vyuctovani WHERE ObdobiOd = '202501' AND ObdobiDo = '202512'", 18, 18},
        {"Vyuctovani INNER JOIN Pasporty ON Vyuctovani.Pasport = Pasporty.ID WHERE Pasporty.Level = 2 AND "
         "Vyuctovani.ObdobiOd = '202601' AND Vyuctovani.ObdobiDo = '202606'", 1, 1},
        // No unit's advance of a service for a month is settled twice.
        {"((VyuctovaniPolozky AS A INNER JOIN Vyuctovani AS VA ON A.Vyuctovani = VA.ID) INNER JOIN (VyuctovaniPolozky AS B "
         "INNER JOIN Vyuctovani AS VB ON B.Vyuctovani = VB.ID) ON A.Pasport = B.Pasport) WHERE VA.ID < VB.ID AND "
         "VA.DruhSluzby = VB.DruhSluzby AND CLng(VA.ObdobiOd) <= CLng(VB.ObdobiDo) AND CLng(VB.ObdobiOd) <= CLng(VA.ObdobiDo)", 0, 0},
        {"Vyuctovani WHERE Lock = TRUE", 12, 12},
        {"VyuctovaniZaverka", 2, 2},
        {"VyuctovaniZaverkaVyuctovani", 12, 12},
        // Every result gets its prescription: no row of the two closings is settled to nil.
        {"VyuctovaniZaverkaPolozky WHERE Predpis <> 0", 32, 32},
        {"Predpisy WHERE TypPredpisu = 3", 32, 32},
        {"Upominky", 3, 3},
        {"(SELECT DISTINCT ReportKey FROM Upominky)", 2, 2},
        {"Upominky WHERE Poradi = 2", 1, 1},
        {"Meridla", 80, 90},
        {"MeridlaHodnoty", 400, 450},
        // Six invoices a year per building, and one divided among the three buildings.
        {"Naklady", 37, 37},
        {"NakladyPolozky INNER JOIN Naklady ON NakladyPolozky.Naklady = Naklady.ID WHERE Naklady.Popis = 'Mimořádný svoz objemného odpadu'", 3, 3},
        // Kinds of services kept out of use.
        {"DruhySluzeb WHERE Use = FALSE", 3, 3},
        // Technical records: a passenger lift everywhere, a goods lift in every other building,
        // a trustee and three suppliers from the address book per building, and per flat.
        {"Vytahy WHERE TypVytahu=1", 3, 3},
        {"Vytahy WHERE TypVytahu=2", 2, 2},
        {"Duvernik WHERE Jmeno Is Not Null", 3, 3},
        {"Dodavatele WHERE Adresa IN (SELECT ID FROM Adresar)", 9, 9},
        // Each firm once in the address book.
        {"(SELECT Nazev FROM Adresar GROUP BY Nazev HAVING Count(*) > 1)", 0, 0},
        {"(SELECT DISTINCT TypDodavky FROM Dodavatele)", 3, 3},
        {"Koupelna", 38, 42},
        {"Klozet", 38, 42},
        {"Vytapeni WHERE Plocha > 0", 38, 42},
    };
    for (const auto& c : cases) {
        const int count = Count(*db, QString::fromUtf8(c.from));
        EXPECT_GE(count, c.min) << c.from;
        EXPECT_LE(count, c.max) << c.from;
    }
}

// The group's settlement shares what its buildings were invoiced for the service over its
// months, among the units of both buildings.
TEST_F(SampleAgendaTest, TheGroupsSettlementSharesWhatItsBuildingsWereInvoiced)
{
    const auto spolecne = Rows(*db, QStringLiteral("SELECT V.ID, V.Naklady, V.DruhSluzby, V.ObdobiOd, V.ObdobiDo, V.Pasport FROM "
                                                   "Vyuctovani V INNER JOIN Pasporty G ON V.Pasport = G.ID WHERE G.Level = 2"));
    ASSERT_EQ(spolecne.size(), 1);
    const QVariantList& v = spolecne.first();
    const auto faktury = Rows(*db, QStringLiteral("SELECT Sum(I.Castka) FROM (NakladyPolozky I INNER JOIN Naklady N ON I.Naklady = "
                                                  "N.ID) INNER JOIN Pasporty D ON I.Pasport = D.ID WHERE D.ParentID = %1 AND "
                                                  "I.DruhSluzby = %2 AND N.ObdobiOd = '%3' AND N.ObdobiDo = '%4'")
                                       .arg(v[5].toInt())
                                       .arg(v[2].toInt())
                                       .arg(v[3].toString(), v[4].toString()));
    ASSERT_EQ(faktury.size(), 1);
    EXPECT_FALSE(Money(v[1]).isZero());
    EXPECT_EQ(Money(v[1]), Money(faktury[0][0]));
    EXPECT_EQ(Count(*db, QStringLiteral("(SELECT DISTINCT D.ParentID FROM (VyuctovaniPolozky P INNER JOIN Pasporty U ON "
                                        "P.Pasport = U.ID) INNER JOIN Pasporty D ON U.ParentID = D.ID WHERE P.Vyuctovani = %1 "
                                        "AND D.Level = 4)")
                                 .arg(v[0].toInt())),
              2);
}

TEST_F(SampleAgendaTest, BuildingsPointToTheirRegionsAndFlatsHaveTypes)
{
    // Each building names a region, a district and a municipality, each a row of its kind.
    const auto domy = Rows(*db, QStringLiteral("SELECT Kraj.Kraj, Okres.Okres, Obec.Obec FROM ((PasportyDum "
                                               "INNER JOIN Regiony AS Kraj ON PasportyDum.Kraj = Kraj.ID) "
                                               "INNER JOIN Regiony AS Okres ON PasportyDum.Okres = Okres.ID) "
                                               "INNER JOIN Regiony AS Obec ON PasportyDum.Obec = Obec.ID"));
    EXPECT_EQ(domy.size(), 3);
    for (const QVariantList& dum : domy) {
        for (const QVariant& name : dum)
            EXPECT_FALSE(name.toString().isEmpty());
    }
    EXPECT_EQ(Count(*db, QStringLiteral("TypyBytuKody")), 5);
    // Every flat has the type of its size and a form.
    EXPECT_EQ(Count(*db, QStringLiteral("(SELECT PasportyByty.ID FROM PasportyByty INNER JOIN TypyBytuKody ON "
                                        "PasportyByty.TypBytu = TypyBytuKody.ID WHERE PasportyByty.VelikostBytu = "
                                        "TypyBytuKody.Kod AND PasportyByty.FormaBytu IN (1, 2))")),
              Count(*db, QStringLiteral("PasportyByty")));
    EXPECT_GE(Count(*db, QStringLiteral("(SELECT DISTINCT TypBytu FROM PasportyByty)")), 3);
    EXPECT_EQ(Count(*db, QStringLiteral("Skupiny")), 3);
}

TEST_F(SampleAgendaTest, EveryPassportHasItsValuesAndTwoBuildingsFormAGroup)
{
    // Buildings and units get their value trees from the templates; floors and the group none.
    EXPECT_EQ(Count(*db, QStringLiteral("Pasporty WHERE Level IN (3, 5) AND ID NOT IN (SELECT PasportID FROM PasportyHodnoty)")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("PasportyHodnoty WHERE ValueName='ADR_CPOP' AND ValueString Is Not Null")), 3);
    EXPECT_EQ(Count(*db, QStringLiteral("PasportyHodnoty WHERE ValueName='OSOBY'")), 3);
    const auto group = Rows(*db, QStringLiteral("SELECT g.Caption, Count(*) FROM Pasporty AS g INNER JOIN Pasporty AS d ON "
                                                "d.ParentID = g.ID WHERE g.Level=2 GROUP BY g.Caption"));
    ASSERT_EQ(group.size(), 1);
    EXPECT_EQ(group.front().value(1).toInt(), 2);
    // The top level is numbered by caption.
    QStringList top;
    for (const auto& row : Rows(*db, QStringLiteral("SELECT Caption FROM Pasporty WHERE ParentID Is Null ORDER BY Poradi")))
        top << row.value(0).toString();
    QStringList sorted = top;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    EXPECT_EQ(top.size(), 2);
    EXPECT_EQ(top, sorted);
}

TEST_F(SampleAgendaTest, UnitsHaveCategoriesPropertyGroupsAndOwnersShares)
{
    // Every flat a category, mostly the first or the second.
    const int byty = Count(*db, QStringLiteral("Pasporty WHERE Level=5 AND PasportType=2"));
    EXPECT_EQ(Count(*db, QStringLiteral("Kategorie")), byty);
    EXPECT_GT(Count(*db, QStringLiteral("Kategorie WHERE Kategorie IN (1, 2)")) * 10, byty * 8);
    // Two main groups in use; every unit an assignment whose code is group, house and object.
    EXPECT_EQ(Count(*db, QStringLiteral("MajetkoveSkupiny WHERE Popis <> '_'")), 2);
    EXPECT_EQ(Count(*db, QStringLiteral("MajetkovaSkupina")), Count(*db, QStringLiteral("Pasporty WHERE Level=5")));
    EXPECT_EQ(Count(*db, QStringLiteral("MajetkovaSkupina WHERE Len(Kod) <> 6 OR Skupina NOT IN (SELECT ID FROM "
                                        "MajetkoveSkupiny WHERE Popis <> '_')")),
              0);
    // Owned flats carry their share; no other title does.
    EXPECT_GT(Count(*db, QStringLiteral("VztahNajemce WHERE Vztah=8 AND VlastnickyPodil > 0")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("VztahNajemce WHERE Vztah<>8 AND VlastnickyPodil <> 0")), 0);
}

TEST_F(SampleAgendaTest, MoneyAddsUp)
{
    // Every payment of a known payer is put on prescriptions to the last crown, but for those
    // left to the clerk's matching.
    for (const auto& row : Rows(*db, QStringLiteral("SELECT P.ID, P.Castka, (SELECT Sum(Uhrada) FROM PredpisyPlatby L "
                                                     "WHERE L.Platba = P.ID) FROM PrijatePlatby P WHERE P.NajemnikID > 0 "
                                                     "AND P.Doklad NOT LIKE 'BV9000%'")))
        EXPECT_EQ(Money(row[1]), Money(row[2])) << "payment " << row[0].toInt();
    EXPECT_EQ(Count(*db, QStringLiteral("PrijatePlatby P WHERE P.Doklad LIKE 'BV9000%' AND P.NajemnikID > 0 AND NOT EXISTS "
                                        "(SELECT * FROM PredpisyPlatby L WHERE L.Platba = P.ID)")),
              4);
    // What is due is the total less what the payments cover, and the total is the sum of the lines.
    int overpaid = 0, unpaid = 0;
    for (const auto& row : Rows(*db, QStringLiteral(
                                         "SELECT P.ID, P.Celkem, P.KUhrade, (SELECT Sum(Uhrada) FROM PredpisyPlatby L "
                                         "WHERE L.Predpis = P.ID), (SELECT Sum(Castka) FROM PredpisyPolozky I "
                                         "WHERE I.Predpis = P.ID), P.TypPredpisu FROM Predpisy P"))) {
        EXPECT_EQ(Money(row[2]), Money(row[1]) - Money(row[3])) << "prescription " << row[0].toInt();
        EXPECT_EQ(Money(row[1]), Money(row[4])) << "prescription " << row[0].toInt();
        // A settlement's result may be a credit.
        if (row[5].toInt() != 3) {
            EXPECT_GT(Money(row[1]), vb::Currency()) << "prescription " << row[0].toInt();
        }
        overpaid += Money(row[2]) < vb::Currency() ? 1 : 0;
        unpaid += Money(row[2]) > vb::Currency() ? 1 : 0;
    }
    // One overpayment a year, and the credits of the six results in the tenants' favour.
    EXPECT_EQ(overpaid, 2 + 6);
    // Each unit's payments are told apart by its own variable symbol.
    EXPECT_EQ(Count(*db, QStringLiteral("(SELECT DISTINCT VariabilniSymbol FROM Najemnici WHERE VariabilniSymbol Is Not Null)")),
              43);
    // The few unpaid months, the five prescriptions made by hand, one of them partly paid, and
    // the 26 results the tenants are to pay.
    EXPECT_GE(unpaid, 3 + 5 + 26);
    EXPECT_LE(unpaid, 12 + 5 + 26);
    EXPECT_GE(Count(*db, QStringLiteral("PrijatePlatby P INNER JOIN Predpisy R ON P.PredpisID = R.ID "
                                        "WHERE P.Datum > R.Splatno")),
              5);
}

// A closing's result prescription is the settlement's balance alone: what the tenant paid too
// much or too little already stands on his account, which then shows the row's balance once.
TEST_F(SampleAgendaTest, EachClosingResultIsItsSettlementsBalance)
{
    const auto rows = Rows(*db, QStringLiteral("SELECT Z.Naklady, Z.Zalohy, P.Celkem, P.KUhrade FROM VyuctovaniZaverkaPolozky Z "
                                               "LEFT JOIN Predpisy P ON Z.Predpis = P.ID"));
    EXPECT_EQ(rows.size(), 32);
    for (const QVariantList& row : rows) {
        EXPECT_EQ(Money(row[2]), Money(row[0]) - Money(row[1]));
        EXPECT_EQ(Money(row[3]), Money(row[2]));
    }
    // The tenant who had paid 300 more than was prescribed.
    const auto preplatek = Rows(*db, QStringLiteral("SELECT Pasport, Najemce, Vysledek, Platby - Pohledavky FROM "
                                                    "VyuctovaniZaverkaPolozky WHERE Platby > Pohledavky"));
    ASSERT_EQ(preplatek.size(), 1);
    EXPECT_EQ(Money(preplatek[0][3]), vb::CCur(300));
    const auto ucet = Rows(*db, QStringLiteral("SELECT Sum(KUhrade) FROM Predpisy WHERE Pasport = %1 AND Najemnik = %2 AND "
                                               "Obdobi <= '202604'")
                                    .arg(preplatek[0][0].toInt())
                                    .arg(preplatek[0][1].toInt()));
    ASSERT_EQ(ucet.size(), 1);
    EXPECT_EQ(Money(ucet[0][0]), Money(preplatek[0][2]) * -1);
}

// Cold water is settled by the cold-water meters: the first flat's tenant who left in June used
// what her cold meter measured from January to June (51,0 to 61,4: 10,4 m³), not her hot water.
// Her successor used the old meter's last months and the new meter from its initial state:
// 65,6 - 61,4 + 5,1 - 1,0 = 8,3 m³, at the building's price of a m³ (its cost over what its
// flats measured).
TEST_F(SampleAgendaTest, ColdWaterIsSettledByTheColdWaterMeters)
{
    EXPECT_EQ(Count(*db, QStringLiteral("Vyuctovani WHERE Metoda = 2 AND TypMeridla <> 1")), 0);
    EXPECT_GE(Count(*db, QStringLiteral("Vyuctovani WHERE Metoda = 2")), 3);
    const auto rows = Rows(*db, QStringLiteral(
        "SELECT O.Mereno, (SELECT Sum(H.Hodnota) FROM MeridlaHodnoty H INNER JOIN Meridla M ON M.ID = H.Meridlo WHERE "
        "M.Pasport = O.Pasport AND M.Urceni = 1 AND H.Odecet = #6/30/2025#) - (SELECT Sum(H.Hodnota) FROM MeridlaHodnoty H "
        "INNER JOIN Meridla M ON M.ID = H.Meridlo WHERE M.Pasport = O.Pasport AND M.Urceni = 1 AND H.Odecet = #1/1/2025#) "
        "FROM (VyuctovaniOsoby O INNER JOIN Vyuctovani V ON V.ID = O.Vyuctovani) INNER JOIN Najemce N ON N.Pasport = O.Pasport "
        "AND N.Najemnik = O.Najemce WHERE V.Metoda = 2 AND N.PlatiDo = #6/30/2025#"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_NEAR(rows[0][0].toDouble(), 10.4, 0.001);
    EXPECT_NEAR(rows[0][1].toDouble(), 10.4, 0.001);
    const auto dalsi = Rows(*db, QStringLiteral(
        "SELECT O.Mnozstvi_vody, O.Naklady_voda, V.Naklady, V.Pomerove_namery, V.Merne_naklady_voda FROM VyuctovaniOsoby O "
        "INNER JOIN Vyuctovani V ON V.ID = O.Vyuctovani WHERE V.Metoda = 2 AND O.ObdobiOd = '202507' AND O.Pasport IN "
        "(SELECT Pasport FROM Meridla WHERE Demontaz Is Not Null)"));
    ASSERT_EQ(dalsi.size(), 1);
    EXPECT_NEAR(dalsi[0][0].toDouble(), 8.3, 0.001);
    EXPECT_NEAR(dalsi[0][3].toDouble(), 673.8, 0.001);
    const double cena = Money(dalsi[0][2]).toDouble() / dalsi[0][3].toDouble();
    EXPECT_NEAR(dalsi[0][4].toDouble(), cena, 0.0001);
    EXPECT_NEAR(Money(dalsi[0][1]).toDouble(), 8.3 * cena, 0.05);
}

// A closing counts the payments stored when it is made: every payment of the sample comes before
// the closing of its year, so that each row's payments are what its tenant paid on the unit's
// prescriptions of the period (Hájek's September, paid in two halves of 2 394,00, among them).
TEST_F(SampleAgendaTest, EveryClosingRowCountsThePaymentsOfItsPeriod)
{
    const auto rows = Rows(*db, QStringLiteral(
        "SELECT R.Pasport, R.Najemce, R.Platby, (SELECT Sum(L.Uhrada) FROM PredpisyPlatby L INNER JOIN Predpisy P ON P.ID = L.Predpis "
        "WHERE P.Pasport = R.Pasport AND P.Najemnik = R.Najemce AND P.Obdobi Between Z.ObdobiOd And Z.ObdobiDo) "
        "FROM VyuctovaniZaverkaPolozky R INNER JOIN VyuctovaniZaverka Z ON Z.ID = R.Zaverka"));
    ASSERT_EQ(rows.size(), 32);
    for (const QVariantList& row : rows)
        EXPECT_EQ(Money(row[2]), Money(row[3])) << "unit " << row[0].toInt() << ", tenant " << row[1].toInt();
}

// The sums that must hold: the rows that reach a closing (those of a tenant) make its rows'
// costs, and each settlement's rows make the service's cost less the rounding of the unit
// prices; every stored prescription has a payer in the register, and each closing's result
// carries the symbol of its unit's rent.
TEST_F(SampleAgendaTest, ClosingsTakeTheServicesCostAndEveryPrescriptionHasAPayer)
{
    const auto zaverky = Rows(*db, QStringLiteral("SELECT Zaverka, Sum(Naklady) FROM VyuctovaniZaverkaPolozky GROUP BY Zaverka"));
    ASSERT_EQ(zaverky.size(), 2);
    for (const QVariantList& z : zaverky) {
        const auto radky = Rows(*db, QStringLiteral("SELECT Sum(O.Naklady) FROM VyuctovaniZaverkaVyuctovani ZV INNER JOIN "
                                                    "VyuctovaniOsoby O ON O.Vyuctovani = ZV.Vyuctovani WHERE ZV.Zaverka = %1 "
                                                    "AND O.Najemce <> 0")
                                         .arg(z[0].toInt()));
        EXPECT_EQ(Money(z[1]), Money(radky[0][0])) << "closing " << z[0].toInt();
    }
    const auto sluzby = Rows(*db, QStringLiteral("SELECT V.ID, V.Naklady, Sum(O.Naklady), Count(O.ID) FROM Vyuctovani V INNER "
                                                 "JOIN VyuctovaniOsoby O ON O.Vyuctovani = V.ID WHERE V.Metoda <> 32 "
                                                 "GROUP BY V.ID, V.Naklady"));
    ASSERT_FALSE(sluzby.isEmpty());
    for (const QVariantList& v : sluzby)
        EXPECT_NEAR(Money(v[2]).toDouble(), Money(v[1]).toDouble(), 0.5 * v[3].toInt()) << "settlement " << v[0].toInt();

    EXPECT_EQ(Count(*db, QStringLiteral("Predpisy WHERE Najemnik Is Null OR Najemnik NOT IN (SELECT ID FROM Najemnici)")), 0);
    const auto vysledky = Rows(*db, QStringLiteral("SELECT P.ID, (SELECT Count(*) FROM Predpisy R WHERE R.Pasport = P.Pasport AND "
                                                   "R.TypPredpisu = 1 AND R.VS = P.VS) FROM Predpisy P WHERE P.TypPredpisu = 3"));
    ASSERT_FALSE(vysledky.isEmpty());
    for (const QVariantList& v : vysledky)
        EXPECT_GT(v[1].toInt(), 0) << "result " << v[0].toInt();
}

TEST_F(SampleAgendaTest, PaymentsComeByBankCashAndSipo)
{
    EXPECT_GE(Count(*db, QStringLiteral("PrijatePlatby WHERE Doklad LIKE 'P12%' AND Popis = 'Platba v hotovosti'")), 12);
    EXPECT_GE(Count(*db, QStringLiteral("PrijatePlatby WHERE Doklad LIKE 'SIPO%' AND ImportSIPO = True AND NajemnikID > 0")), 20);
    // One SIPO payment whose connection number belongs to nobody, left unlinked.
    EXPECT_EQ(Count(*db, QStringLiteral("PrijatePlatby WHERE ImportSIPO = True AND NajemnikID Is Null AND PredpisID Is Null")), 1);
    // Received in the month after the one they pay for.
    EXPECT_GE(Count(*db, QStringLiteral("PrijatePlatby WHERE Format(Datum, 'yyyymm') > Obdobi")), 5);
    // One payment split over two prescriptions.
    EXPECT_EQ(Count(*db, QStringLiteral("(SELECT Platba FROM PredpisyPlatby GROUP BY Platba HAVING Count(*) = 2)")), 1);
}

TEST_F(SampleAgendaTest, BirthNumbersPassTheCheck)
{
    const auto numbers = Rows(*db, QStringLiteral("SELECT RCICO FROM Najemnici WHERE TypPoplatnika = 1"
                                                  " UNION ALL SELECT RC FROM Spolubydlici"));
    ASSERT_GT(numbers.size(), 60);
    int devet = 0;
    for (const auto& row : numbers) {
        const QString rc = row[0].toString();
        // Nine digits up to 1953, ten after; the card's own check passes each.
        const bool kratke = rc.size() == 10;
        devet += kratke ? 1 : 0;
        EXPECT_TRUE(kratke || rc.size() == 11) << qPrintable(rc);
        EXPECT_EQ(kratke, cRodneCislo::DatumNarozeni(rc).year() < 1954) << qPrintable(rc);
        EXPECT_TRUE(modMain::Utils().TestRC(rc)) << qPrintable(rc);
        EXPECT_EQ(cRodneCislo::Chyba(rc, QDate(2026, 12, 31)), QString()) << qPrintable(rc);
    }
    EXPECT_GT(devet, 0);
}

TEST_F(SampleAgendaTest, HoldsInspectedDevicesDueAndOverdue)
{
    EXPECT_EQ(Count(*db, QStringLiteral("RevizeTypy")), 16);
    EXPECT_EQ(Count(*db, QStringLiteral("Adresar WHERE Nazev = 'Revize TZB Kříž s.r.o.'")), 1);
    // Four devices in every building, gas boilers in some flats.
    EXPECT_EQ(Count(*db, QStringLiteral("Revize INNER JOIN Pasporty ON Revize.Pasport = Pasporty.ID WHERE Pasporty.PasportType = 1")), 12);
    EXPECT_GT(Count(*db, QStringLiteral("Revize INNER JOIN Pasporty ON Revize.Pasport = Pasporty.ID WHERE Pasporty.PasportType = 2")), 3);
    EXPECT_GT(Count(*db, QStringLiteral("Revize WHERE DatumPristi < Date()")), 0);
    EXPECT_GT(Count(*db, QStringLiteral("Revize WHERE DatumPristi >= Date() AND DateDiff('m', Date(), DatumPristi) <= 2")), 0);
    EXPECT_GT(Count(*db, QStringLiteral("Revize WHERE DatumPristi Is Null")), 0);
    EXPECT_GT(Count(*db, QStringLiteral("Revize WHERE Alert = True AND DatumAlert <= Date() AND DateDiff('m', Date(), DatumPristi) > 2")), 0);
    // Every inspected device has its records with protocols; the one without a next date has none.
    EXPECT_EQ(Count(*db, QStringLiteral("Revize WHERE DatumPristi Is Not Null AND ID Not In (SELECT Revize FROM RevizePolozky)")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("RevizePolozky WHERE Protokol Is Null")), 0);
    // Every inspection recorded took place by today.
    EXPECT_EQ(Count(*db, QStringLiteral("RevizePolozky WHERE DatumRevize > Date()")), 0);
    EXPECT_EQ(Count(*db, QStringLiteral("Revize WHERE DatumPosledni > Date()")), 0);
}

TEST_F(SampleAgendaTest, DocumentsOfEveryKindAndTasksOfUserOne)
{
    for (const char* kind : {"1", "2", "3", "4"})
        EXPECT_GE(Count(*db, QStringLiteral("Dokumenty WHERE TypDokumentu = ") + QString::fromLatin1(kind)), 1) << kind;
    EXPECT_EQ(Count(*db, QStringLiteral("Dokumenty WHERE TypDokumentu = 4")), 2);
    // Every file is written into the storage folders beside the agenda but one, whose file has
    // gone; the rows name them relative to the agenda's folder.
    int missing = 0;
    const QDir beside(QFileInfo(path).absolutePath());
    for (const QVariantList& row : Rows(*db, QStringLiteral("SELECT FileName FROM Dokumenty"))) {
        const QString file = row.front().toString();
        EXPECT_TRUE(file.startsWith(QStringLiteral("Ukazka-dokumenty/"))) << qPrintable(file);
        missing += QFileInfo::exists(beside.filePath(file)) ? 0 : 1;
    }
    EXPECT_EQ(missing, 1);
    // The deadlines window shows the two due within five days (its own test).
    EXPECT_EQ(Count(*db, QStringLiteral("Ukoly WHERE UrcenoPro = 1")), 4);
}

TEST_F(SampleAgendaTest, HoldsNoPathOfTheFolderItWasMadeIn)
{
    const QString made = QFileInfo(path).absolutePath();
    for (const char* sql : {"SELECT ValueString FROM ParametryKVR WHERE ValueString Is Not Null",
                            "SELECT FileName FROM Dokumenty"}) {
        for (const QVariantList& row : Rows(*db, QString::fromLatin1(sql))) {
            const QString value = row.front().toString();
            EXPECT_FALSE(value.contains(made) || value.contains(QStringLiteral(".making")) || value.startsWith(u'/'))
                << sql << ": " << qPrintable(value);
        }
    }
}

// A sample shown to an office names no real maker, product or supplier: every text of every table
// checked against a short list of those a housing administration meets.
TEST_F(SampleAgendaTest, NamesNoRealMakerOrSupplier)
{
    static const QRegularExpression makers(
        QStringLiteral("\\b(Junkers|Vaillant|Buderus|Viessmann|Protherm|Bosch|Baxi|Immergas|Ariston|Dakon|Thermona|"
                       "Geminox|Otis|Schindler|Kone|Thyssen|Siemens|Danfoss|Grundfos|Honeywell|Techem|Ista|Itron|"
                       "Elster|Kamstrup|Zenner|Brunata|Minol|Teplárny Brno)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    int texts = 0;
    for (const QString& table : db->schema().tableNames()) {
        for (const QVariantList& row : Rows(*db, QStringLiteral("SELECT * FROM [%1]").arg(table))) {
            for (const QVariant& value : row) {
                if (value.typeId() != QMetaType::QString)
                    continue;
                ++texts;
                EXPECT_FALSE(makers.match(value.toString()).hasMatch()) << qPrintable(table) << ": " << qPrintable(value.toString());
            }
        }
    }
    EXPECT_GT(texts, 1000);
}

// The agenda and its documents folder copied elsewhere, as the installation and the program
// folder hold them: the documents window finds every file there.
TEST_F(SampleAgendaTest, ItsDocumentsOpenWhereverTheAgendaIsCopied)
{
    QTemporaryDir installed;
    const QString copy = installed.filePath(QStringLiteral("Ukazka.mdb"));
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_TRUE(samplegen::KopirujDokumenty(path, installed.path()));
    cAgenda agenda;
    auto dao = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(dao->Init(copy));
    ASSERT_TRUE(agenda.setDAODataDB(dao));
    const auto setting = [&](const char* name) { return agenda.DataProperties()->Value(QString::fromLatin1(name)).toString(); };
    cDokumentySoubory::Nastaveni nastaveni{true, setting("DokumentyTexty"), setting("DokumentyTabulky"),
                                           setting("DokumentyObrazky"), setting("DokumentyVzory"), QString()};
    nastaveni.Zaklad = QFileInfo(agenda.DataDBName()).absolutePath();
    const cDokumentySoubory soubory(nastaveni);
    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_TRUE(soubory.UlozneAdresar(kind).startsWith(installed.path() + u'/')) << kind;
        EXPECT_TRUE(QFileInfo(soubory.UlozneAdresar(kind)).isDir()) << kind;
    }
    const auto other = jet::Database::open(copy);
    ASSERT_TRUE(other);
    int found = 0;
    for (const QVariantList& row : Rows(*other, QStringLiteral("SELECT FileName FROM Dokumenty")))
        found += QFileInfo(soubory.Umisteni(row.front().toString())).isFile() ? 1 : 0;
    EXPECT_EQ(found, Count(*other, QStringLiteral("Dokumenty")) - 1);   // the one whose file has gone
    agenda.setDAODataDB(nullptr);
}

// Each building's hot-water settlement shares its whole cost: the heat's basic part by area,
// the consumption and the water by the hot-water meters, each share rounded to tenths.
TEST_F(SampleAgendaTest, HotWaterSettlementsShareTheWholeCost)
{
    const auto settlements = Rows(*db, QStringLiteral("SELECT ID, Naklady, Naklady_voda, Spotrebni_slozka, Mnozstvi_vody, "
                                                      "Mnozstvi_teplo FROM Vyuctovani WHERE Metoda = 16"));
    ASSERT_EQ(settlements.size(), 3);
    for (const QVariantList& h : settlements) {
        const auto shares = Rows(*db, QStringLiteral("SELECT Sum(Naklady), Sum(Naklady_voda), Sum(Spotrebni_slozka), Count(*) "
                                                     "FROM VyuctovaniPolozky WHERE Vyuctovani = %1").arg(h[0].toInt()));
        ASSERT_EQ(shares.size(), 1);
        const double rounding = 0.05 * shares[0][3].toDouble();
        EXPECT_GT(Money(h[1]).toDouble(), 0.0);
        EXPECT_NEAR(Money(shares[0][0]).toDouble(), Money(h[1]).toDouble(), 3 * rounding) << h[0].toInt();
        EXPECT_NEAR(Money(shares[0][1]).toDouble(), Money(h[2]).toDouble(), rounding) << h[0].toInt();
        EXPECT_NEAR(Money(shares[0][2]).toDouble(), Money(h[3]).toDouble(), rounding) << h[0].toInt();
        // The window's values of the water and the heat are filled.
        EXPECT_GT(h[4].toDouble(), 0.0);
        EXPECT_GT(h[5].toDouble(), 0.0);
    }
}

// Every settlement of the sample is made by the present split rules. Where the rows are made (the
// closed buildings), each unit's rows add up to its share, each to tenths, and each tenant's
// rows carry the advances prescribed to that tenant in the period: the first flat's former
// tenant those of the first half-year.
TEST_F(SampleAgendaTest, SettlementRowsMakeEachUnitsShareAndCarryEachTenantsAdvances)
{
    for (const char* pravidla : {"VYUCTOVANIPRAVIDLA", "VYUCTOVANIPRAVIDLA2"}) {
        const auto first = Rows(*db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = '%1'")
                                         .arg(QLatin1String(pravidla)));
        ASSERT_EQ(first.size(), 1) << pravidla;
        EXPECT_EQ(first[0][0].toInt(), Rows(*db, QStringLiteral("SELECT Min(ID) FROM Vyuctovani"))[0][0].toInt());
    }

    const auto units = Rows(*db, QStringLiteral("SELECT P.ID, P.Naklady, Sum(O.Naklady), Count(O.ID) FROM VyuctovaniPolozky P "
                                                "INNER JOIN VyuctovaniOsoby O ON O.Polozka = P.ID GROUP BY P.ID, P.Naklady"));
    ASSERT_FALSE(units.isEmpty());
    int split = 0;
    for (const QVariantList& u : units) {
        // Hot water rounds its three parts each.
        EXPECT_NEAR(Money(u[2]).toDouble(), Money(u[1]).toDouble(), 0.15 * u[3].toInt()) << u[0].toInt();
        split += u[3].toInt() > 1 ? 1 : 0;
    }
    EXPECT_GT(split, 0);

    const auto tenants = Rows(*db, QStringLiteral("SELECT O.Vyuctovani, O.Pasport, O.Najemce, Sum(O.Predepsano), V.DruhSluzby, "
                                                  "V.ObdobiOd, V.ObdobiDo FROM VyuctovaniOsoby O INNER JOIN Vyuctovani V ON "
                                                  "O.Vyuctovani = V.ID GROUP BY O.Vyuctovani, O.Pasport, O.Najemce, V.DruhSluzby, "
                                                  "V.ObdobiOd, V.ObdobiDo"));
    int former = 0;
    for (const QVariantList& t : tenants) {
        const auto prescribed = Rows(
            *db, QStringLiteral("SELECT Sum(PredpisyPolozky.Castka) FROM Predpisy INNER JOIN PredpisyPolozky ON "
                                "PredpisyPolozky.Predpis = Predpisy.ID WHERE Predpisy.Pasport = %1 AND Predpisy.Najemnik = %2 "
                                "AND PredpisyPolozky.DruhSluzby = %3 AND Predpisy.Obdobi Between '%4' And '%5'")
                     .arg(t[1].toInt())
                     .arg(t[2].toInt())
                     .arg(t[4].toInt())
                     .arg(t[5].toString(), t[6].toString()));
        ASSERT_EQ(prescribed.size(), 1);
        EXPECT_EQ(Money(t[3]), Money(prescribed[0][0])) << t[0].toInt() << " " << t[1].toInt() << " " << t[2].toInt();
        former += Count(*db, QStringLiteral("Najemce WHERE Najemnik = %1 AND PlatiDo Is Not Null").arg(t[2].toInt())) > 0 ? 1 : 0;
    }
    EXPECT_GT(former, 0);
}

// A flat whose rent has the equipment component pays its equipment in every month's rent: the
// line takes the month's equipment rent as the record sheet reckons it (byt č. 4 of Květinová
// 1032: 409,60 of its 13 072,60 in December), and the total counts it.
TEST_F(SampleAgendaTest, EveryRentPrescriptionChargesTheEquipmentItsRentNames)
{
    const auto flats = Rows(*db, QStringLiteral("SELECT DISTINCT N.Pasport FROM Najemne N INNER JOIN NajemneSlozky S ON "
                                                "S.Najemne = N.ID WHERE S.VybaveniBytu = True"));
    ASSERT_GE(flats.size(), 5);
    auto connection = std::make_shared<cConnection>();
    ASSERT_TRUE(connection->setFileName(path));
    for (const QVariantList& flat : flats) {
        const int pasport = flat[0].toInt();
        cVybaveniBytu vybaveni;
        vybaveni.setConnection(connection);
        vybaveni.setPasport(pasport);
        ASSERT_TRUE(vybaveni.LoadData(0));
        const auto months = Rows(*db, QStringLiteral("SELECT P.ID, P.Obdobi, P.Celkem, (SELECT Sum(I.Castka) FROM PredpisyPolozky I "
                                                     "WHERE I.Predpis = P.ID AND I.Popis = 'Vybavení bytu') FROM Predpisy P "
                                                     "WHERE P.Pasport = %1 AND P.TypPredpisu = 1")
                                          .arg(pasport));
        ASSERT_EQ(months.size(), 24) << "unit " << pasport;
        for (const QVariantList& m : months) {
            const vb::Currency najemne = vybaveni.GetValid(m[1].toString(), true);
            EXPECT_GT(najemne, vb::Currency()) << "unit " << pasport;
            EXPECT_EQ(Money(m[3]), najemne) << "unit " << pasport << ", " << m[1].toString().toStdString();
        }
    }
    EXPECT_EQ(Count(*db, QStringLiteral("Predpisy P INNER JOIN PredpisyPolozky I ON I.Predpis = P.ID WHERE P.Obdobi = '202612' "
                                        "AND P.Celkem = 11554.6 AND I.Popis = 'Vybavení bytu' AND I.Castka = 409.6")),
              1);
    connection->CloseConnection();
}

// A removed meter is read for the last time on its removal day, and its successor, fitted that
// day at its initial state, takes the later readings: the first flat's cold water 61,4 on
// 30.6.2025, 65,6 at the change on 30.9.2025, then 1,0 to 5,1 on the new meter. A reading
// protocol lists the removed meter at that last reading.
TEST_F(SampleAgendaTest, NoMeterIsReadAfterItsRemoval)
{
    const auto removed = Rows(*db, QStringLiteral("SELECT ID, Pasport, Urceni, Demontaz FROM Meridla WHERE Demontaz Is Not Null"));
    ASSERT_EQ(removed.size(), 1);
    for (const QVariantList& m : removed) {
        const QString id = m[0].toString();
        const QString den = m[3].toDate().toString(QStringLiteral("MM/dd/yyyy"));
        const auto last = Rows(*db, QStringLiteral("SELECT Hodnota FROM MeridlaHodnoty WHERE Meridlo = %1 AND Odecet = #%2#").arg(id, den));
        ASSERT_EQ(last.size(), 1);
        for (const QVariantList& later : Rows(*db, QStringLiteral("SELECT Odecet, Protokol, Hodnota FROM MeridlaHodnoty WHERE "
                                                                  "Meridlo = %1 AND Odecet > #%2#").arg(id, den))) {
            EXPECT_FALSE(later[1].isNull()) << later[0].toDate().toString().toStdString();
            EXPECT_NEAR(later[2].toDouble(), last[0][0].toDouble(), 0.001);
        }
        const auto successor = Rows(*db, QStringLiteral("SELECT M.ID, (SELECT Count(*) FROM MeridlaHodnoty H WHERE H.Meridlo = M.ID "
                                                        "AND H.Odecet > M.Montaz AND H.Protokol Is Null) FROM Meridla M WHERE "
                                                        "M.Pasport = %1 AND M.Urceni = %2 AND M.Montaz = #%3#")
                                             .arg(m[1].toString(), m[2].toString(), den));
        ASSERT_EQ(successor.size(), 1);
        EXPECT_EQ(successor[0][1].toInt(), 3);
    }
    const auto first = Rows(*db, QStringLiteral("SELECT H.Odecet, H.Hodnota FROM MeridlaHodnoty H INNER JOIN Meridla M ON "
                                                "M.ID = H.Meridlo WHERE M.Pasport = %1 AND M.Urceni = 1 AND H.Protokol Is Null "
                                                "AND H.Odecet Between #6/30/2025# And #12/31/2025# ORDER BY H.Odecet, M.ID")
                                     .arg(removed[0][1].toInt()));
    ASSERT_EQ(first.size(), 4);
    const double expected[] = {61.4, 65.6, 1.0, 5.1};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(first[i][1].toDouble(), expected[i], 0.001) << i;
}

// A meter's state only grows: the protocol's reading of January lies between the readings of
// December and of June.
TEST_F(SampleAgendaTest, NoMeterReadingFallsBelowAnEarlierOne)
{
    const auto readings = Rows(*db, QStringLiteral("SELECT H.Meridlo, H.Odecet, H.Hodnota FROM MeridlaHodnoty H INNER JOIN "
                                                   "Meridla M ON M.ID = H.Meridlo WHERE M.MetodaOdectu = 1 ORDER BY H.Meridlo, "
                                                   "H.Odecet, H.ID"));
    ASSERT_GT(readings.size(), 100);
    EXPECT_GT(Count(*db, QStringLiteral("MeridlaHodnoty WHERE Protokol Is Not Null")), 20);
    for (int i = 1; i < readings.size(); ++i) {
        if (readings[i][0] == readings[i - 1][0]) {
            EXPECT_GE(readings[i][2].toDouble(), readings[i - 1][2].toDouble())
                << "meter " << readings[i][0].toInt() << " on " << readings[i][1].toDate().toString().toStdString();
        }
    }
}

// The household a reading protocol records grown (from the month of its change) is what the
// prescriptions and the settlements by persons count: the papers of the unit agree.
TEST_F(SampleAgendaTest, TheHouseholdAReadingProtocolRecordsIsWhatThePrescriptionsAndSettlementsCount)
{
    const auto zmeny = Rows(*db, QStringLiteral("SELECT Pasport, Osoby_pocatek, Osoby_zmena_obdobi, Osoby_zmena_stav FROM "
                                                "MeridlaProtokoly WHERE Osoby_zmena_obdobi Is Not Null"));
    ASSERT_EQ(zmeny.size(), 1);
    const int pasport = zmeny[0][0].toInt();
    const double pred = zmeny[0][1].toDouble(), po = zmeny[0][3].toDouble();
    const QString od = zmeny[0][2].toString();
    ASSERT_GT(po, pred);
    // Every rent prescription of the unit is made for the household of its month.
    const auto predpisy = Rows(*db, QStringLiteral("SELECT Obdobi, PocetObyvatel FROM Predpisy WHERE Pasport = %1 AND TypPredpisu = 1")
                                        .arg(pasport));
    int poZmene = 0;
    for (const QVariantList& p : predpisy) {
        const bool pozdeji = p[0].toString() >= od;
        poZmene += pozdeji ? 1 : 0;
        EXPECT_EQ(p[1].toDouble(), pozdeji ? po : pred) << p[0].toString().toStdString();
    }
    EXPECT_GT(poZmene, 12);
    // The settlements by persons count its persons in each month of the tenants' spells.
    const auto behy = Rows(*db, QStringLiteral("SELECT O.ObdobiOd, O.ObdobiDo, O.Mereno FROM VyuctovaniOsoby O INNER JOIN Vyuctovani V "
                                               "ON V.ID = O.Vyuctovani WHERE V.Metoda = 1 AND O.Pasport = %1").arg(pasport));
    ASSERT_FALSE(behy.isEmpty());
    for (const QVariantList& b : behy) {
        double osobMesicu = 0;
        for (QString m = b[0].toString(); m <= b[1].toString();
             m = QDate(m.left(4).toInt(), m.right(2).toInt(), 1).addMonths(1).toString(QStringLiteral("yyyyMM")))
            osobMesicu += m >= od ? po : pred;
        EXPECT_EQ(b[2].toDouble(), osobMesicu) << b[0].toString().toStdString();
    }
}

// Each month's rent prescriptions are made in their month, before the payments that pay them.
TEST_F(SampleAgendaTest, RentPrescriptionsAreMadeInTheirMonthBeforeTheirPayments)
{
    for (const QVariantList& p : Rows(*db, QStringLiteral("SELECT ID, Obdobi, DatumTvorby FROM Predpisy WHERE TypPredpisu = 1")))
        EXPECT_EQ(p[2].toDate().toString(QStringLiteral("yyyyMM")), p[1].toString()) << "prescription " << p[0].toInt();
    EXPECT_EQ(Count(*db, QStringLiteral("(PredpisyPlatby L INNER JOIN Predpisy P ON P.ID = L.Predpis) INNER JOIN PrijatePlatby "
                                        "B ON B.ID = L.Platba WHERE B.Datum < P.DatumTvorby")),
              0);
}

TEST_F(SampleAgendaTest, IsTheSameEveryRun)
{
    UseBuildTemplate();
    QTemporaryDir again;
    const QString second = again.filePath(QStringLiteral("Ukazka.mdb"));
    QString message;
    ASSERT_TRUE(samplegen::VytvorUkazku(second, samplegen::SampleSize::Small(), &message)) << qPrintable(message);
    const auto other = jet::Database::open(second);
    ASSERT_TRUE(other);
    for (const char* sql : {"SELECT Prijmeni, Jmeno, RCICO FROM Najemnici ORDER BY ID",
                            "SELECT Pasport, Obdobi, Celkem, KUhrade FROM Predpisy ORDER BY ID",
                            "SELECT Datum, Castka, PredpisID FROM PrijatePlatby ORDER BY ID",
                            "SELECT Hodnota, Odecet FROM MeridlaHodnoty ORDER BY ID"})
        EXPECT_EQ(Rows(*db, QString::fromLatin1(sql)), Rows(*other, QString::fromLatin1(sql))) << sql;
}

TEST(SampleAgendaFailure, LeavesNoFileAndKeepsTheOldOne)
{
    // A template that is not a data file makes the run fail after the copy.
    QTemporaryDir share;
    ASSERT_TRUE(jet::Database::create(share.filePath(QStringLiteral("vzor.mdb"))));
    qputenv("KVR_SHARE", share.path().toUtf8());
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("Ukazka.mdb"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier");
    old.close();
    QString message;
    const bool made = samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &message);
    qunsetenv("KVR_SHARE");
    EXPECT_FALSE(made);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Ukázková data nelze vytvořit"))) << qPrintable(message);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Ukazka.mdb")});
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));

    // No template at all, and a folder that does not exist: a clear message each.
    qputenv("KVR_SHARE", target.filePath(QStringLiteral("none")).toUtf8());
    EXPECT_FALSE(samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &message));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Šablona datového souboru nebyla nalezena"))) << qPrintable(message);
    qunsetenv("KVR_SHARE");
    EXPECT_FALSE(samplegen::VytvorUkazku(target.filePath(QStringLiteral("none/Ukazka.mdb")),
                                         samplegen::SampleSize::Small(), &message));
    EXPECT_EQ(message, QStringLiteral("Soubor %1 nelze vytvořit.").arg(target.filePath(QStringLiteral("none/Ukazka.mdb"))));
}

} // namespace

// Every base rent of the sample is what the base-rent dialog computes from the sample's own
// rows: the percentages its discounts give at the record's start ("Načíst z evidence"), the
// floor area of the flat's rooms ("Načíst aktuální podlahovou plochu") and its rate, so that
// opening a record and recalculating it changes nothing; and every flat's stored areas are the
// sums of its rooms.
TEST_F(SampleAgendaTest, BaseRentsAreWhatTheProgramComputesFromTheSamplesRows)
{
    using V = cNajemZakladniVypocet;
    auto connection = std::make_shared<cConnection>();
    ASSERT_TRUE(connection->setFileName(path));
    const auto flats = Rows(*db, QStringLiteral("SELECT DISTINCT Pasport FROM NajemZakladni"));
    ASSERT_GE(flats.size(), 40);
    int records = 0;
    for (const QVariantList& flat : flats) {
        const int pasport = flat[0].toInt();
        cNajemZakladni zakladni;
        zakladni.setConnection(connection);
        zakladni.setPasport(pasport);
        ASSERT_TRUE(zakladni.LoadData(0));
        cNajemneSlevy slevy;
        slevy.setConnection(connection);
        slevy.setPasport(pasport);
        ASSERT_TRUE(slevy.LoadData(0));
        cMistnosti mistnosti;
        mistnosti.setConnection(connection);
        mistnosti.setPasportID(pasport);
        ASSERT_TRUE(mistnosti.LoadData(0));
        mistnosti.VypoctiPlochyBytu();
        for (const auto& held : zakladni) {
            const auto& z = static_cast<const cNajemZakladniItem&>(*held);
            SCOPED_TRACE(QStringLiteral("unit %1 from %2").arg(pasport).arg(vb::CDate(z.PlatiOd()).date().toString()).toStdString());
            const QString obdobi = vb::CDate(z.PlatiOd()).date().toString(QStringLiteral("yyyyMM"));
            V v;
            v.KoefRustu = V::Cislo(z.KoefRustu());
            v.NajemM2Old = V::DveDesetiny(z.NajemM2Old());
            v.NajemM2 = V::DveDesetiny(z.NajemM2());
            v.Plocha = V::Cislo(mistnosti.Podlahova_plocha());
            for (int i = V::Kvalita; i <= V::Prirazka; ++i)
                v.Uprava[i] = V::Cislo(slevy.GetValid(i + 1, obdobi));
            v.VypoctiNajemM2();
            EXPECT_FLOAT_EQ(z.PodlahovaPlocha(), mistnosti.Podlahova_plocha());
            EXPECT_FLOAT_EQ(z.SlevaKvalita(), slevy.GetValid(1, obdobi));
            EXPECT_FLOAT_EQ(z.Poloha(), slevy.GetValid(2, obdobi));
            EXPECT_FLOAT_EQ(z.Prirazka(), slevy.GetValid(3, obdobi));
            EXPECT_EQ(z.NajemM2(), V::Castka(v.NajemM2));
            EXPECT_EQ(z.NajemZaklad(), V::Castka(v.NajemZaklad));
            EXPECT_EQ(z.SlevaKvalitaKC(), V::Castka(v.UpravaKC[V::Kvalita]));
            EXPECT_EQ(z.PolohaKC(), V::Castka(v.UpravaKC[V::Poloha]));
            EXPECT_EQ(z.PrirazkaKC(), V::Castka(v.UpravaKC[V::Prirazka]));
            EXPECT_EQ(z.Najem(), V::Castka(v.Najemne));
            EXPECT_GE(z.SlevaKvalita(), 0.0f);
            ++records;
        }
        const auto plochy = Rows(*db, QStringLiteral("SELECT b.Celkova_plocha, b.Podlahova_plocha, b.Zapocitatelna_tuv, "
                                                     "b.Zapocitatelna_teplo FROM PasportyByty AS b INNER JOIN Pasporty AS p "
                                                     "ON p.PasportSource = b.ID WHERE p.ID = %1")
                                          .arg(pasport));
        ASSERT_EQ(plochy.size(), 1);
        const float mistnostiPlochy[] = {mistnosti.Celkova_plocha(), mistnosti.Podlahova_plocha(), mistnosti.Zapocitatelna_tuv(),
                                          mistnosti.Zapocitatelna_teplo()};
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(plochy[0][i].toFloat(), mistnostiPlochy[i]) << "unit " << pasport << " area " << i;
    }
    EXPECT_GE(records, 50);
    connection->CloseConnection();
}
