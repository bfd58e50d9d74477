/*
 * Sends report requests through the service and checks the documents that come out: their
 * parameters, pages, printed lines and messages. Most tests have one shape: change the fixture's
 * data or settings, call Show with a report number and items, then look at output->documents and
 * at the texts of the prompt. lineOf gives the texts of one printed line without its empty cells,
 * and pageOf gives a page counted from 0, or -1 for a text that is not printed. The two
 * SestavySchema tests use no fixture and work on files of their own.
 */
#include "KVR/reports/SestavySchema.h"
#include "KVR/testsupport/ReportFixture.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/reports/ReportFormat.h"
#include "platform/core/reports/ReportLayout.h"
#include "platform/core/reports/ReportLibrary.h"
#include "platform/testsupport/TestHome.h"

#include <QPrinter>
#include <iterator>
#include <utility>

using reports::ReportParameters;

TEST_F(ReportFixture, TheReportFileHoldsReportTablesAndAttachedAgendaTables)
{
    const auto sestavy = jet::Database::open(ReportService::SestavyPath());
    ASSERT_TRUE(sestavy);
    for (const QString& table : SestavySchema::ReportTables())
        EXPECT_TRUE(sestavy->tableDefs().contains(table)) << table.toStdString();
    // The exact count makes a change of the list of attached tables show up here.
    ASSERT_EQ(SestavySchema::AttachedTables().size(), 34);
    for (const QString& table : SestavySchema::AttachedTables()) {
        ASSERT_TRUE(sestavy->tableDefs().contains(table)) << table.toStdString();
        // The connect string of an attached table names the data file it points to.
        EXPECT_TRUE(sestavy->tableDefs().Item(table)->Connect().contains(agenda->m_Path));
    }
    // Attached, not copied: a new row of the data file is seen through the report file.
    data({"INSERT INTO DruhySluzeb (ID, Use, Kod, Nazev) VALUES (4, TRUE, '77', 'Výtah')"});
    auto rows = sestavy->query(QStringLiteral("SELECT Nazev FROM DruhySluzeb WHERE Kod = '77'"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->value(0).toString(), QStringLiteral("Výtah"));
}

TEST_F(ReportFixture, KindsOfServicesListWithTheFilterOfTheChooserEntry)
{
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, items(QStringLiteral("Filter=(Use)=TRUE;")));
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    // The caller's Filter stands before the administrator items for this report; the payment
    // receipt further down has it last.
    EXPECT_EQ(last().Parameters.names(), (QStringList{"Filter", "Nazev", "Ulice", "Mesto", "ICO"}));
    EXPECT_GE(last().pageOf(QStringLiteral("Teplá voda")), 0);
    // Nájemné is a kind with Use switched off, so the filter must leave it out; -1 says that it is
    // on no page.
    EXPECT_EQ(last().pageOf(QStringLiteral("Nájemné")), -1);
    EXPECT_EQ(last().lineOf(QStringLiteral("02")), (QStringList{"02", "Teplá voda", "záloha", "Ano"}));
    EXPECT_TRUE(last().texts(0).contains(QStringLiteral("SBD Vinohrady   Korunní 12   Praha 2   IČO: 12345678")));

    // The next request without parameters lists every kind: nothing is inherited.
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, {});
    EXPECT_GE(output->documents.back().pageOf(QStringLiteral("Nájemné")), 0);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

// Items are written as name=value; and this setting holds both separators. It has to arrive whole
// as the value of Nazev and must not be split into a second item. Teplá voda, whose Use is true,
// would vanish from the list if the Filter inside the name took effect.
TEST_F(ReportFixture, AValueWithSeparatorsCannotInjectAnItem)
{
    agenda->m_Settings[QStringLiteral("NazevKVR")] = QStringLiteral("Družstvo;Filter=(Use)=FALSE;");
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, {});
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_EQ(parameter(QStringLiteral("Nazev")), QStringLiteral("Družstvo;Filter=(Use)=FALSE;"));
    EXPECT_FALSE(last().Parameters.contains(QStringLiteral("Filter")));
    EXPECT_GE(last().pageOf(QStringLiteral("Teplá voda")), 0);
}

TEST_F(ReportFixture, AdministratorItemSetsAndEmptySettings)
{
    // Stored but empty, which differs from a setting that is not there. An empty one just yields
    // no item: ICO is in none of the three lists, although the receipt below carries it next to
    // the other items of set C.
    agenda->m_Settings[QStringLiteral("ICO")] = QString();
    const struct {
        SestavyCisla::ItemSet set;
        QStringList names;
    } cases[] = {
        {SestavyCisla::ItemSet::A, {"Nazev", "Ulice", "Mesto"}},
        {SestavyCisla::ItemSet::B, {"Nazev", "Ulice", "Mesto", "PSC", "Telefon"}},
        {SestavyCisla::ItemSet::C, {"Nazev", "Ulice", "Mesto", "DIC", "Telefon", "OchRejstrik"}},
    };
    // The lists are compared as a whole, so the order of the items counts too.
    for (const auto& c : cases)
        EXPECT_EQ(service->AdministratorItems(c.set).names(), c.names);
    EXPECT_EQ(service->AdministratorItems(SestavyCisla::ItemSet::C).text(QStringLiteral("OchRejstrik")),
              QStringLiteral("MS Praha, oddíl Dr, vložka 7"));
}

TEST_F(ReportFixture, AMissingSettingStopsTheReportWithTheLaunchersError)
{
    // Removed and not emptied: without the entry the report stops, prints nothing and gives one
    // message that names the service's method.
    agenda->m_Settings.remove(QStringLiteral("Mesto"));
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, {});
    EXPECT_TRUE(output->documents.empty());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("(KVR.ReportService.DruhySluzeb, chyba ")))
        << kvrtest::prompt().texts().first().toStdString();
}

TEST_F(ReportFixture, NumbersWithoutAReportOpenNothing)
{
    // A value read from elsewhere may name no report.
    for (int number : {0, 2, 63, -1}) {
        // The casts make values that stand for no report. The request must end quietly, with
        // neither a document nor a message.
        service->Show(Sestava(number), Zobrazeni::Nahled, {});
        EXPECT_TRUE(output->documents.empty()) << number;
    }
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(ReportFixture, AReportWithoutADesignSaysSo)
{
    // Every report number has a design: look for them in an empty folder.
    const QStringList folders = reports::ReportLibrary::folders();
    // The folders belong to the whole library and not to this fixture, so they are put back right
    // after the call, before the checks, and later tests find their designs again.
    reports::ReportLibrary::setFolders({kvrtest::path(QStringLiteral("BezNavrhu"))});
    service->Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
    reports::ReportLibrary::setFolders(folders);
    EXPECT_TRUE(output->documents.empty());
    // 2103 is the number for a design that cannot be loaded, in contrast to 2501 for one that
    // fails while it is built.
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{"Sestavu nelze zobrazit !!\nChyba č.: 2103\nSestava KmenoveListy neexistuje."});
}

TEST_F(ReportFixture, ServiceColumnsChooseTheNarrowOrTheWideDesign)
{
    const struct {
        Sestava sestava;
        const char* sluzby;
        const char* name;
    } cases[] = {
        // The table of one house starts narrow whatever the count: its measure decides.
        {Sestava::PredpisyVypisObjektu, "8", "PredpisyVypisObjektu"},
        {Sestava::PredpisyVypisObjektu, "24", "PredpisyVypisObjektu"},
        {Sestava::PredpisyVypisObjektu, nullptr, "PredpisyVypisObjektu"},
        {Sestava::PredpisyVypisObdobi, "13", "PredpisyVypisObdobi"},
        {Sestava::PredpisyVypisObdobi, "14", "PredpisyVypisObdobi27"},
        {Sestava::PredpisyVypisObdobiRok, "13", "PredpisyVypisObdobiRok"},
        {Sestava::PredpisyVypisObdobiRok, "14", "PredpisyVypisObdobiRok27"},
        {Sestava::PredpisyCelkovySoupis, "99", "PredpisyCelkovySoupis"},
    };
    // Looks at the choice of the name alone; no report is built. For the two tables of periods 13
    // services still take the narrow design and 14 the wide one, while PredpisyCelkovySoupis has
    // the same name even at 99. A null count stands for a caller that gives no Sluzby at all.
    for (const auto& c : cases) {
        ReportParameters caller;
        if (c.sluzby)
            caller.set(QStringLiteral("Sluzby"), QString::fromLatin1(c.sluzby));
        EXPECT_EQ(ReportService::ReportName(*SestavyCisla::Find(c.sestava), caller), QString::fromLatin1(c.name))
            << int(c.sestava) << ' ' << (c.sluzby ? c.sluzby : "-");
    }
    // Two report numbers may share one design, as here, so a design name does not lead back to a
    // single number; the next pair has two designs.
    EXPECT_EQ(SestavyCisla::Find(Sestava::MeridlaProtokolAktualni)->name,
              SestavyCisla::Find(Sestava::MeridlaProtokolyPosledni)->name);
    EXPECT_NE(SestavyCisla::Find(Sestava::VyuctovaniSouhrnOsoby)->name,
              SestavyCisla::Find(Sestava::VyuctovaniSouhrnOsobyZaverka)->name);
    EXPECT_EQ(SestavyCisla::Find(Sestava(2)), nullptr);
}

TEST_F(ReportFixture, PrescriptionTableHasAColumnPerServiceAndAPagePerBuilding)
{
    // SL1 and SL2 give the kinds of service in the order of the columns: 3 prints as Nájemné, 2 as
    // Teplá voda. DumID=0 takes every house, which here makes two pages.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled,
                  items(QStringLiteral("Obdobi=202612;DumID=0;Sluzby=2;SL1=3;SL2=2;")));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    const auto& doc = last();
    EXPECT_FALSE(doc.Landscape);
    ASSERT_EQ(doc.pageCount(), 2);
    // The services by name, a caption wrapping between its words in a column measured by its figures.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Objekt")), (QStringList{"Objekt", "Nájemce", "Nájemné", "Teplá", "Celkem"}));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("voda")));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Byt 1")), (QStringList{"Byt 1", "Novák Jan", "2\u00A0500,00", "1\u00A0000,00", "3\u00A0500,00"}));
    // This flat has no rent, and the empty cell gives no text, so the line has four entries
    // instead of five.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Byt 2")), (QStringList{"Byt 2", "Dvořáková Eva", "1\u00A0200,50", "1\u00A0200,50"}));
    // Down the columns: 1 000,00 + 1 200,50 = 2 200,50 for Teplá voda, and with the rent of 2
    // 500,00 the house comes to 4 700,50.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem za dům")), (QStringList{"Celkem za dům", "2\u00A0500,00", "2\u00A0200,50", "4\u00A0700,50"}));
    // Pages count from 0, so index 1 is the sheet printed as "Strana 2 z 2".
    EXPECT_EQ(doc.pageOf(QStringLiteral("Dům: Slezská 5")), 1);
    EXPECT_TRUE(doc.texts(1).contains(QStringLiteral("Strana 2 z 2")));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("Období 12/2026")));

    // Twenty columns leave no room on a portrait page, whatever they hold.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled,
                  items(QStringLiteral("Obdobi=202612;DumID=20;Sluzby=20;SL1=3;")));
    // The request still names the narrow report. Its table came out too wide for the page, so the
    // build went on to the design with 24 in its name.
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("PredpisyVypisObjektu24"));
    EXPECT_TRUE(output->documents.back().Landscape);
    EXPECT_EQ(output->documents.back().pageCount(), 1);
}

// The wide form in whole crowns: a page read alone says its sums may differ from its printed figures.
TEST_F(ReportFixture, TheWideTableSaysOnEveryPageThatItsSumsAreRoundedOnce)
{
    // Twenty columns force the wide form, and DumID=0 gives two pages, so the note can be looked
    // for on a page other than the first.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled,
                  items(QStringLiteral("Obdobi=202612;DumID=0;Sluzby=20;SL1=3;SL2=2;")));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    const auto& doc = last();
    ASSERT_EQ(doc.Name, QStringLiteral("PredpisyVypisObjektu24"));
    ASSERT_EQ(doc.pageCount(), 2);
    for (int page = 0; page < doc.pageCount(); ++page) {
        // Long sentences wrap into several texts; joined with spaces they can be searched as one.
        const QString texts = doc.texts(page).join(u' ');
        // Whole crowns make the note necessary: two amounts of 10,40 print as 10 and 10, while
        // their exact sum of 20,80 prints as 21.
        EXPECT_TRUE(texts.contains(QStringLiteral("Období 12/2026, částky v celých Kč"))) << page << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("součty jsou sečteny z přesných částek a od součtu vytištěných se mohou o "
                                                  "několik korun lišit")))
            << page << " " << texts.toStdString();
    }
}

TEST_F(ReportFixture, TheTableOfOneHouseTakesTheFormItsCaptionsAndFiguresFit)
{
    // Nine services: small amounts fit a portrait page; the same nine with amounts of millions
    // do not, and the landscape form then shares its whole width out.
    const QString nine = QStringLiteral("Obdobi=202612;DumID=0;Sluzby=9;SL1=3;SL2=2;SL3=4;SL4=5;SL5=6;SL6=7;SL7=8;SL8=9;SL9=10;");
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled, items(nine));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    // Nine columns fit with small amounts, so the narrow design is kept and not marked as
    // squeezed.
    EXPECT_EQ(last().Name, QStringLiteral("PredpisyVypisObjektu"));
    EXPECT_FALSE(last().Landscape);
    EXPECT_FALSE(last().Squeezed);

    // arg fills both places of %1, so each new item has its kind as its order number too. Nine
    // items of 9 876 543,21 add 88 888 888,89 to one prescription, which widens the service
    // columns and the total alike.
    for (int sluzba = 2; sluzba <= 10; ++sluzba)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby)"
                                               " VALUES (101, 'Služba', %1, 9876543.21, %1)").arg(sluzba)));
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled, items(nine));
    ASSERT_EQ(output->documents.size(), 2u) << kvrtest::prompt().texts().join('|').toStdString();
    const auto& wide = last();
    EXPECT_EQ(wide.Name, QStringLiteral("PredpisyVypisObjektu24"));
    EXPECT_TRUE(wide.Landscape);
    // Not squeezed in the wide form means that the search for a design ended because the table
    // fits, not because there was nothing wider.
    EXPECT_FALSE(wide.Squeezed);
    // The row total's figure ends at the right margin: the page is used.
    double right = 0;
    // Texts narrower than 60 are taken for table cells. Broader ones, such as headings, could
    // reach the margin by themselves and would prove nothing about the columns.
    for (const auto& page : wide.Pages)
        for (const auto& item : page.items)
            if (item.kind == reports::PageItem::Kind::Text && item.rect.width() < 60)
                right = std::max(right, item.rect.right());
    // Allows a gap of 2 between the end of the last figure and the right margin.
    EXPECT_GT(right, wide.pageSize().width() - reports::ReportLayout::Margin - 2);
}

// February 2027 flat 2 stood empty: its rent prescription has no payer. The period's summary
// (39) keeps it out of what is owed and shows it apart, so that K úhradě is the tenants' debt; a
// tenant's credit (owed back) stands under Přeplatky and is not netted against another's debt.
TEST_F(ReportFixture, ThePeriodsSummaryShowsAnEmptyUnitsMonthAndWhatIsOwedBackApartFromWhatIsOwed)
{
    // Four cases: a part-paid prescription with 1 000 left of 3 500, one without a tenant
    // (Najemnik 0), an unpaid one of 800 in the other house, and a credit of -500 for the tenant
    // of the first.
    data({"INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, KUhrade) VALUES (200, 12, '202702', 1, 3500, 1000)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, KUhrade) VALUES (201, 13, '202702', 0, 9548, 9548)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, KUhrade) VALUES (202, 22, '202702', 3, 800, 800)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, KUhrade) VALUES (203, 12, '202702', 1, -500, -500)"});
    service->Show(Sestava::PredpisySouhrnObdobi, Zobrazeni::Nahled, items(QStringLiteral("Filter=Obdobi='202702';")));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    const auto& doc = last();
    EXPECT_EQ(doc.lineOf(QStringLiteral("Dům")),
              (QStringList{"Dům", "Předpisů", "Předepsáno", "Uhrazeno", "K úhradě", "Přeplatky", "Neobsazeno"}));
    EXPECT_GE(doc.pageOf(QStringLiteral("Období 02/2027")), 0);
    // Prescribed: 3 500 + 9 548 - 500 = 12 548. Paid: 3 500 - 1 000 = 2 500. The tenant's debt
    // stays 1 000 and the credit stands apart as 500, so the columns agree as 2 500 + 1 000 - 500
    // + 9 548 = 12 548.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Korunní 12")),
              (QStringList{"Korunní 12", "3", "12\u00A0548,00", "2\u00A0500,00", "1\u00A0000,00", "500,00", "9\u00A0548,00"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Slezská 5")),
              (QStringList{"Slezská 5", "1", "800,00", "0,00", "800,00", "0,00", "0,00"}));
    // The last line adds the houses column by column: 12 548 + 800 = 13 348 prescribed and 1 000 +
    // 800 = 1 800 owed. The credit of one house does not lessen the debt of the other.
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")),
              (QStringList{"Celkem", "4", "13\u00A0348,00", "2\u00A0500,00", "1\u00A0800,00", "500,00", "9\u00A0548,00"}));
}

TEST_F(ReportFixture, TheTablesOfPrescribedRentTotalTheStoredAmountsRoundedOnce)
{
    // A fatal failure inside the helper would leave just the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(fourteenServices());
    // Builds the items SL1=2; up to SL14=15;, so column i holds the kind i + 1.
    QString sluzby = QStringLiteral("Sluzby=14;");
    for (int i = 1; i <= 14; ++i)
        sluzby += QStringLiteral("SL%1=%2;").arg(i).arg(i + 1);
    // The one-house table in whole crowns: each row the prescription, the house their sum.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled, items(QStringLiteral("Obdobi=202612;DumID=10;") + sluzby));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    // Fourteen services in the one-house table lead to the wide design, which prints whole crowns.
    EXPECT_EQ(last().Name, QStringLiteral("PredpisyVypisObjektu24"));
    for (const char* byt : {"Byt 1", "Byt 2", "Byt 4", "Byt 5"})
        EXPECT_EQ(last().lineOf(QString::fromLatin1(byt)).last(), QStringLiteral("2\u00A0975")) << byt;
    // Each service's sum is its items' stored amounts, rounded once.
    const QStringList dum = last().lineOf(QStringLiteral("Celkem za dům"));
    // Sixteen texts: the caption, fourteen services and the total.
    ASSERT_EQ(dum.size(), 16) << dum.join(u'|').toStdString();
    for (int druh = 2; druh <= 15; ++druh) {
        // Prescription 102 belongs to the other house and has to stay out, as the table was asked
        // for DumID=10 alone.
        auto sum = db->query(QStringLiteral("SELECT Sum(Castka) FROM PredpisyPolozky WHERE DruhSluzby = %1 AND Predpis <> 102").arg(druh));
        ASSERT_TRUE(sum && sum->next());
        // Kind 2 is the first service and stands at index 1, after the caption, hence druh - 1.
        // The exact sum is formatted once; adding up the rounded cells could give another figure.
        EXPECT_EQ(dum.value(druh - 1), reports::ReportFormat::text(sum->value(0), QStringLiteral("#,##0"))) << druh;
    }
    // Four flats of 2 975 make 11 900, the same total the table of the period must show for this
    // house below.
    EXPECT_EQ(dum.last(), QStringLiteral("11\u00A0900")) << dum.join(u'|').toStdString();

    // The table of the period: the house's row is its prescriptions' sum.
    service->Show(Sestava::PredpisyVypisObdobi, Zobrazeni::Nahled, items(QStringLiteral("Obdobi=202612;") + sluzby));
    ASSERT_EQ(output->documents.size(), 2u) << kvrtest::prompt().texts().join('|').toStdString();
    EXPECT_EQ(last().lineOf(QStringLiteral("Korunní 12")).last(), QStringLiteral("11\u00A0900"));
}

TEST_F(ReportFixture, AClosingsResultsPrintInAColumnOfTheirOwnSoThatRentIsRent)
{
    // Byt 1's base rent of 2026 and the result of its closing of 2025, both items without a kind.
    data({"INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, TypPredpisu) VALUES (110, 12, '202601', 1, 573756, 1)",
          "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (110, 'Nájemné', 1, 573756, 0)",
          "INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem, TypPredpisu) VALUES (111, 12, '202604', 1, 53606.9, 3)",
          "INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) "
          "VALUES (111, 'Výsledek vyúčtování služeb', 1, 53606.9, 0)"});
    // Column 0 collects rent and column -3 the results of closings. Both new items have DruhSluzby
    // 0, so it is the TypPredpisu of their prescriptions, 1 against 3, that keeps them apart.
    service->Show(Sestava::PredpisyVypisObdobiRok, Zobrazeni::Nahled, items(QStringLiteral("Obdobi=2026;Sluzby=3;SL1=0;SL2=2;SL3=-3;")));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    EXPECT_EQ(last().lineOf(QStringLiteral("Dům")), (QStringList{"Dům", "Nájem", "Teplá voda", "Vyúčtování", "Celkem"}));
    // 2 200,50 lies exactly between two whole crowns, so the expected text comes from ReportFormat
    // itself and the test does not fix which way a half is rounded.
    const QString tepla = reports::ReportFormat::text(QVariant::fromValue(*vb::Currency::fromText(QStringLiteral("2200.5"))),
                                                      QStringLiteral("#,##0"));
    // The year adds up to 573 756 + 2 200,50 + 53 606,90 = 629 563,40, printed as 629 563. The sum
    // is rounded at the end and not put together from the rounded cells.
    EXPECT_EQ(last().lineOf(QStringLiteral("Korunní 12")),
              (QStringList{"Korunní 12", "573\u00A0756", tepla, "53\u00A0607", "629\u00A0563"}));

    // The one-house table of April: the result under its kind, not as rent.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled, items(QStringLiteral("Obdobi=202604;DumID=10;Sluzby=2;SL1=0;SL2=-3;")));
    ASSERT_EQ(output->documents.size(), 2u) << kvrtest::prompt().texts().join('|').toStdString();
    EXPECT_EQ(last().lineOf(QStringLiteral("Objekt")), (QStringList{"Objekt", "Nájemce", "Nájem", "Vyúčtování", "Celkem"}));
    const QStringList byt = last().lineOf(QStringLiteral("Byt 1"));
    // Four texts under five headings: the rent cell is empty, as April holds nothing but the
    // result of the closing.
    ASSERT_EQ(byt.size(), 4) << byt.join(u'|').toStdString();
    EXPECT_EQ(byt.last(), QStringLiteral("53\u00A0606,90"));
    const QStringList texts = last().texts(0);
    EXPECT_LT(texts.indexOf(QStringLiteral("Vyúčtování")), texts.indexOf(QStringLiteral("53\u00A0606,90")));
}

TEST_F(ReportFixture, ABuildingWithoutPrescriptionsStillPrintsItsHeading)
{
    // A period long before the data, so no prescription matches. The request still has to give a
    // document, with the heading and a sentence in place of the table.
    service->Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Nahled,
                  items(QStringLiteral("Obdobi=199001;DumID=10;Sluzby=1;SL1=2;")));
    ASSERT_EQ(output->documents.size(), 1u);
    EXPECT_TRUE(last().texts(0).contains(QStringLiteral("Tabulka předepsaného nájemného")));
    EXPECT_TRUE(last().texts(0).contains(QStringLiteral("Pro zvolený dům a období nejsou předpisy.")));
}

TEST_F(ReportFixture, PaymentReceiptTakesTheCallersFilterAfterTheAdministratorItems)
{
    // The item is split at its first equals sign: the name is Filter, and the value "(ID)=5" keeps
    // the second one.
    service->Show(Sestava::PrijatePlatbyDoklad, Zobrazeni::Nahled, items(QStringLiteral("Filter=(ID)=5;")));
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join('|').toStdString();
    // The names are compared in order: the administrator items first, then the caller's Filter at
    // the end.
    EXPECT_EQ(last().Parameters.names(),
              (QStringList{"Nazev", "Ulice", "Mesto", "ICO", "DIC", "Telefon", "OchRejstrik", "Filter"}));
    EXPECT_EQ(parameter(QStringLiteral("Filter")), QStringLiteral("(ID)=5"));
    const auto& doc = last();
    EXPECT_EQ(doc.lineOf(QStringLiteral("Číslo dokladu:")), (QStringList{"Číslo dokladu:", "P-0005"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Datum platby:")), (QStringList{"Datum platby:", "15.12.2026"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Přijatá částka:")), (QStringList{"Přijatá částka:", "3 500,00 Kč"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Plátce:")), (QStringList{"Plátce:", "Novák Jan"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Teplá voda")), (QStringList{"Teplá voda", "1 000,00"}));
    EXPECT_EQ(doc.lineOf(QStringLiteral("Celkem")), (QStringList{"Celkem", "3 500,00"}));
    EXPECT_TRUE(doc.texts(0).contains(QStringLiteral("MS Praha, oddíl Dr, vložka 7")));
    // The one who took the payment signs under the prescription's lines.
    const QStringList page = doc.texts(0);
    const auto prijal = std::find_if(page.begin(), page.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Přijal:")); });
    ASSERT_NE(prijal, page.end()) << page.join('|').toStdString();
    EXPECT_TRUE(prijal->contains(QStringLiteral("Podpis:")));
    // Texts are listed in the order they stand on the page, so a higher index means that the
    // signature comes after the amount.
    EXPECT_GT(prijal - page.begin(), page.indexOf(QStringLiteral("3 500,00")));

    // The SIPO errors take the administrator items alone.
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN ImportSIPO BIT")));
    // The same filter is handed over again, but this report does not take it; the parameters of
    // the document must not hold it.
    service->Show(Sestava::PrijatePlatbyChybySIPO, Zobrazeni::Nahled, items(QStringLiteral("Filter=(ID)=5;")));
    ASSERT_EQ(output->documents.size(), 2u) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_FALSE(last().Parameters.contains(QStringLiteral("Filter")));
}

TEST_F(ReportFixture, TheSipoErrorsListShowsTheImportsNotesWithoutQuotesAndTrailingComma)
{
    // The test's table comes without this column, which the list of SIPO errors needs, so it is
    // added before the report runs.
    ASSERT_TRUE(db->execute(QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN ImportSIPO BIT")));
    // The stored notes are quoted pieces, each followed by a comma and a space. Quotes and the
    // last comma go, the comma between two pieces stays, and a note written without quotes prints
    // as it is.
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"'Spojové číslo nenalezeno: 9999999999', ", "Spojové číslo nenalezeno: 9999999999"},
        {"'Spojové číslo nenalezeno: 1234567890', 'Období mimo rozsah', ", "Spojové číslo nenalezeno: 1234567890, Období mimo rozsah"},
        {"Zapsáno ručně", "Zapsáno ručně"},
    };
    // Raised before each use: a braced list is evaluated from left to right, so the first row gets
    // ID 901 and the document number S901. The date between the # signs is month first, which is
    // why the statement is run in the Dao dialect.
    int id = 900;
    for (const auto& c : cases)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO PrijatePlatby (ID, Datum, Doklad, Castka, Poznamka, ImportSIPO)"
                                               " VALUES (?, #12/1/2026#, ?, 100, ?, True)"),
                                {++id, QStringLiteral("S%1").arg(id), QString::fromUtf8(c.stored)}, jet::Dialect::Dao));
    service->Show(Sestava::PrijatePlatbyChybySIPO, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join('|').toStdString();
    // A long note wraps within its column: its lines read on as one text.
    const QString texts = last().texts(0).join(u' ');
    for (const auto& c : cases)
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shown))) << c.shown << " in " << texts.toStdString();
    // The whole page is searched, so a quote left over from any of the notes would be found.
    EXPECT_FALSE(texts.contains(u'\'')) << texts.toStdString();
}

TEST_F(ReportFixture, APersonsMovementsCloseWithTheBalanceInWords)
{
    // Gives every person the parts of an address, and adds a payment of 1 000 to prescription 102,
    // which makes its tenant the one who has paid too much.
    data({"UPDATE Najemnici SET TypPoplatnika = 1, CisloPopisne = '12', PSC = '12000'",
          "INSERT INTO PrijatePlatby (ID, PredpisID, NajemnikID, PasportID, Datum, Obdobi, Doklad, Castka) "
          "VALUES (6, 102, 3, 22, #12/16/2026#, '202612', 'P-0006', 1000)"});
    service->Show(Sestava::NajemcePohybySouhrn, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join('|').toStdString();
    const QStringList texts = last().texts(0);
    // Finds the person's heading and returns the first balance line after it. A heading that is
    // not on the page gives an empty text, so a wrong address fails the comparison as well.
    const auto after = [&](const QString& person) {
        const qsizetype at = texts.indexOf(person);
        for (qsizetype i = at; at >= 0 && i < texts.size(); ++i)
            if (texts[i].startsWith(QStringLiteral("Zůstatek: ")))
                return texts[i];
        return QString();
    };
    // Paid as prescribed, owing, paid more: each person's line says which, with the address whole.
    EXPECT_EQ(after(QStringLiteral("Osoba: Novák Jan, Korunní 12 12, 12000 Praha")), QStringLiteral("Zůstatek: vyrovnáno"))
        << texts.join('|').toStdString();
    EXPECT_EQ(after(QStringLiteral("Osoba: Dvořáková Eva, Korunní 12 12, 12000 Praha")),
              QStringLiteral("Zůstatek: nedoplatek 1\u00A0200,50 Kč"));
    // The payment of 1 000 is 200 more than was prescribed. The three persons together cover a
    // balance of zero, one below and one above.
    EXPECT_EQ(after(QStringLiteral("Osoba: Černý Petr, Slezská 5 12, 12000 Praha")), QStringLiteral("Zůstatek: přeplatek 200,00 Kč"));
    // Two equal sums, prescribed and paid, for the first person, which is why that balance reads
    // vyrovnáno.
    EXPECT_EQ(last().lineOf(QStringLiteral("Celkem za osobu")), (QStringList{"Celkem za osobu", "3\u00A0500,00", "3\u00A0500,00"}));
}

TEST_F(ReportFixture, ARefusedFilterIsReportedNotRun)
{
    // The filter is turned down while the report is being built, so the message has 2501 and not
    // the 2103 of an unknown design.
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled,
                  items(QStringLiteral("Filter=ID=5 OR 1=1); DROP TABLE DruhySluzeb;--;")));
    EXPECT_TRUE(output->documents.empty());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Sestavu nelze zobrazit !!\nChyba č.: 2501\nFiltr sestavy nelze použít")));
    // Succeeds only if the table named in the filter is still there.
    EXPECT_TRUE(db->query(QStringLiteral("SELECT Count(*) FROM DruhySluzeb")));
}

TEST_F(ReportFixture, RecordSourceSqlOfACallerIsNotRun)
{
    ReportParameters caller;
    // A caller's RecordSource is left out of the parameters, and the report lists its own rows.
    // That Nájemné is still printed shows that the statement was not carried out.
    caller.set(QStringLiteral("RecordSource"), QStringLiteral("DELETE FROM DruhySluzeb"));
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, caller);
    ASSERT_EQ(output->documents.size(), 1u) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_FALSE(last().Parameters.contains(QStringLiteral("RecordSource")));
    EXPECT_GE(last().pageOf(QStringLiteral("Nájemné")), 0);
}

TEST_F(ReportFixture, ReportsWithoutParametersReadNoneOfThePreviousOnes)
{
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, items(QStringLiteral("Filter=(Use)=TRUE;")));
    service->Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});   // the stored items are replaced by its own empty set
    // A missing item reads as empty text. The service hands over a set even when it is empty,
    // which replaces the stored one; passing no set to RunAccessReport would have kept the Filter.
    EXPECT_EQ(parameter(QStringLiteral("Filter")), QString());
}

TEST_F(ReportFixture, AReportWithoutParametersTakesNoneOfTheReportBefore)
{
    // A filtered list first: its filter names a column the statement's table does not have.
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, items(QStringLiteral("Filter=(Use)=TRUE;")));
    ASSERT_EQ(output->documents.size(), 1u);
    // With the old filter still in force these two reports would fail over the unknown column and
    // show a message, so an empty prompt is part of the proof.
    for (const Sestava sestava : {Sestava::MesicniPredpisUhrad, Sestava::KmenoveListy}) {
        service->Show(sestava, Zobrazeni::Nahled, {});
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty())
            << int(sestava) << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_FALSE(last().Parameters.contains(QStringLiteral("Filter")));
    }
    // One filtered list and one document for each of the two reports.
    EXPECT_EQ(output->documents.size(), 3u);
}

TEST_F(ReportFixture, PrintingAtOnceSaysWhenThePrinterCannotPrint)
{
    // A document made by hand, with a title and one empty page, is enough: the printer's name is
    // unknown, so printing must end in false and a message that quotes the title.
    reports::ReportDocument document;
    document.Title = QStringLiteral("Druhy služeb");
    document.Pages.append(reports::ReportPage());
    QPrinter printer;
    printer.setPrinterName(QStringLiteral("Tiskárna, která není"));
    EXPECT_FALSE(ReportOutput::printNow(document, printer));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().startsWith(QStringLiteral("Sestavu „Druhy služeb“ nelze vytisknout")))
        << kvrtest::prompt().texts().first().toStdString();
}

TEST(SestavySchemaKmen, AReportFileMadeBeforeThePersonsColumnGainsItAndKeepsItsRows)
{
    const QString path = kvrtest::path(QStringLiteral("stare-sestavy.mdb"));
    {
        // The block releases the database before Ensure opens the same file. The table is made
        // without the column Osoby, which is what marks it as an older file.
        const auto old = jet::Database::create(path);
        ASSERT_TRUE(old);
        ASSERT_TRUE(old->execute(QStringLiteral("CREATE TABLE Kmen (ID COUNTER PRIMARY KEY, Pasport LONG, Platba_celkem CURRENCY)")));
        ASSERT_TRUE(old->execute(QStringLiteral("INSERT INTO Kmen (Pasport, Platba_celkem) VALUES (7, 100)")));
    }
    ASSERT_TRUE(SestavySchema::Ensure(path));
    ASSERT_TRUE(SestavySchema::Ensure(path)) << "a second time finds the column there";
    const auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    // The update fails if the column was not added, and the count of 1 below shows that the row
    // from before is still there.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Kmen SET Osoby = 4 WHERE Pasport = 7")));
    const auto q = db->query(QStringLiteral("SELECT Count(*) FROM Kmen WHERE Osoby = 4"));
    ASSERT_TRUE(q && q->next());
    EXPECT_EQ(q->value(0).toInt(), 1);
}

// The statements read how an overpayment goes back, and the settlement overviews how a unit is
// named, from saved queries of the report file: a file made with another text of one, or without
// it, gets the one the designs now need.
TEST(SestavySchemaDotazy, AReportFileGetsTheSavedQueriesOfTheDesignsInTheirCurrentText)
{
    // Each query is paired with a piece of its text that the designs rely on.
    const std::pair<const char*, const char*> queries[] = {
        {"VyuctovaniPreplatky", "'Přeplatek vám vrátíme na váš účet '"},
        {"VyuctovaniObjekty", "AS ObjektKlic"},
        {"VyuctovaniOdhady", "' (odhad)' AS Znacka"},
    };
    const QString path = kvrtest::path(QStringLiteral("dotazy-sestavy.mdb"));
    ASSERT_TRUE(SestavySchema::Ensure(path));
    QStringList current;
    {
        const auto db = jet::Database::open(path);
        ASSERT_TRUE(db);
        for (const auto& [name, part] : queries) {
            const jet::QueryInfo* query = db->schema().query(QString::fromLatin1(name));
            ASSERT_TRUE(query) << name;
            // The text is copied before setQuerySql replaces it, so that it can be compared with
            // what Ensure writes back.
            current << query->sql;
            EXPECT_TRUE(current.last().contains(QString::fromUtf8(part))) << name;
            ASSERT_TRUE(db->schema().setQuerySql(QString::fromLatin1(name), QStringLiteral("SELECT 1 AS ID")));
        }
    }
    // The three queries now hold a text that does not fit the designs; this call has to notice the
    // difference and restore them, not just add queries that are missing.
    ASSERT_TRUE(SestavySchema::Ensure(path));
    const auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    for (int i = 0; i < int(std::size(queries)); ++i) {
        const jet::QueryInfo* query = db->schema().query(QString::fromLatin1(queries[i].first));
        ASSERT_TRUE(query) << queries[i].first;
        EXPECT_EQ(query->sql, current[i]);
    }
}

TEST_F(ReportFixture, EachRequestShowsWithTheParametersItWasGiven)
{
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Nahled, items(QStringLiteral("Filter=(Use)=TRUE;")));
    service->Show(Sestava::DruhySluzeb, Zobrazeni::Tisk, items(QStringLiteral("Filter=(Use)=FALSE;")));
    ASSERT_EQ(output->documents.size(), 2u) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(output->views, (std::vector<Zobrazeni>{Zobrazeni::Nahled, Zobrazeni::Tisk}));
    // Read from the first document after the second request has run: each document keeps the
    // parameters it was built with, even though the stored set has been replaced since.
    EXPECT_EQ(output->documents.front().Parameters.text(QStringLiteral("Filter")), QStringLiteral("(Use)=TRUE"));
    EXPECT_EQ(parameter(QStringLiteral("Filter")), QStringLiteral("(Use)=FALSE"));
    // The two filters split the list: with Use false, Nájemné is printed and Teplá voda is not,
    // the reverse of the first request.
    EXPECT_EQ(last().pageOf(QStringLiteral("Teplá voda")), -1);
    EXPECT_GE(last().pageOf(QStringLiteral("Nájemné")), 0);
}

TEST_F(ReportFixture, EveryReportOfTheTableHasItsDesigns)
{
    for (const SestavyCisla::Entry& entry : SestavyCisla::Entries()) {
        // Compares addresses, not contents: Find must return this very row. Two rows with the same
        // report number could not both pass.
        EXPECT_EQ(SestavyCisla::Find(entry.sestava), &entry) << int(entry.sestava);
        for (const QString& name : {entry.name, entry.wideName}) {
            // A report without a wide design leaves that name empty, and there is nothing to load
            // for it.
            if (name.isEmpty())
                continue;
            reports::ReportDefinition definition;
            QString error;
            EXPECT_TRUE(reports::ReportLibrary::load(name, &definition, &error))
                << int(entry.sestava) << ' ' << error.toStdString();
        }
    }
}
