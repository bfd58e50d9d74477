/*
 * Checks how report tables are filled, how their rows reach a shown report, and how a statement
 * row turns into SQL. The report tests register a filler on the service for one report kind and
 * then call Show, which runs it with the report database and the report's parameters. Results are
 * read from two sides: the stored rows through a separate connection to the same database, and the
 * captured document or prompt texts. The last two tests cover the insert statement, first as text
 * alone and then executed and read back.
 */
#include "KVR/reports/SestavyTabulky.h"
#include "KVR/reports/cSestavyMesicniPredpisUhrad.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/currency/Currency.h"
#include "platform/testsupport/TestHome.h"

using reports::ReportParameters;

namespace {

// Wraps the amount as a currency value, not a double, inside the variant. The text has to be a
// parsable amount, because the parse result is dereferenced directly.
QVariant money(const char* text)
{
    return QVariant::fromValue(*vb::Currency::fromText(QString::fromLatin1(text)));
}

// Opens its own connection on each call, so it sees what is stored in the database and not the
// state of the service's connection. A query that fails gives an empty list, which is why callers
// assert the row count before indexing.
QList<QVariantList> rowsOf(const QString& select)
{
    QList<QVariantList> rows;
    const auto db = jet::Database::open(ReportService::SestavyPath());
    auto statement = db->query(select);
    while (statement && statement->next()) {
        QVariantList row;
        for (int c = 0; c < statement->columnCount(); ++c)
            row << statement->value(c);
        rows << row;
    }
    return rows;
}

} // namespace

TEST_F(ReportFixture, PaymentOverviewsKeepTheOtherKindsRowsAndCutLongTexts)
{
    cDAODBServices& db = service->SestavyDB();
    // Kind 2 rows are stored before the report runs; they must survive when the filler below
    // writes kind 1.
    SestavyTabulky::FillPrehledyPlateb(db, 2, {{"A", "Korunní 12", "Byt 1", "Novák Jan", money("100"), money("40"), money("60")},
                                               {"", "Slezská 5", "Byt 3", "Černý Petr", money("10"), money("0"), money("10")}});
    const QString longName = QString(60, QLatin1Char('x'));
    // The lambda holds longName by reference, so Show has to run while this test's locals are
    // alive.
    service->setTableFiller(Sestava::PrehledyPlateb, [&](cDAODBServices& sestavy, ReportParameters&) {
        SestavyTabulky::FillPrehledyPlateb(sestavy, 1, {{"", "", "Byt 2", longName, money("5"), money("5"), money("0")}});
        return true;
    });
    service->Show(Sestava::PrehledyPlateb, Zobrazeni::Nahled,
                  items(QStringLiteral("ObdobiOd=1.1.2026;ObdobiDo=31.12.2026;PasportTree=Korunní 12;")));
    // Sorting by kind first puts the filler's single kind 1 row at index 0 and the two earlier
    // rows after it in insertion order: 1 + 2 = 3.
    const auto rows = rowsOf(QStringLiteral("SELECT TypSestavy, Dum, Nazev FROM PrehledyPlateb ORDER BY TypSestavy, ID"));
    ASSERT_EQ(rows.size(), 3);
    // With both the first text and the house empty, Dum is stored as null, not as an empty string.
    // With "A" and "Korunní 12" the two are joined by a slash; with only the house there is no
    // separator.
    EXPECT_EQ(rows[0].value(1), QVariant());
    EXPECT_EQ(rows[0].value(2).toString(), QString(50, QLatin1Char('x')));
    EXPECT_EQ(rows[1].value(1).toString(), QStringLiteral("A / Korunní 12"));
    EXPECT_EQ(rows[2].value(1).toString(), QStringLiteral("Slezská 5"));
    // The report got the caller's items and the administrator items, and shows.
    EXPECT_EQ(parameter(QStringLiteral("PasportTree")), QStringLiteral("Korunní 12"));
    // ICO is not among the items passed to Show, so its presence proves that the administrator
    // items were added.
    EXPECT_EQ(parameter(QStringLiteral("ICO")), QStringLiteral("12345678"));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST_F(ReportFixture, MetersTitleIsCutAndUnitUsersTakeTheWindowsItems)
{
    service->setTableFiller(Sestava::MeridlaVDomePrehled, [](cDAODBServices& sestavy, ReportParameters&) {
        // The title is 250 characters long and is stored as 200. Both dates are null, which the
        // insert must accept.
        SestavyTabulky::FillMeridlaPrehled(sestavy, QString(250, QLatin1Char('T')), 2, true,
                                           {{"Byt 1", "Teplá voda", "A-1", QVariant(), QVariant(), 1.5f, 7.25f}});
        return true;
    });
    service->Show(Sestava::MeridlaVDomePrehled, Zobrazeni::Nahled, items(QStringLiteral("Nadpis=Cizi;")));
    const auto meters = rowsOf(QStringLiteral("SELECT Nadpis, Typ, Platnost, KonStav FROM MeridlaPrehled"));
    ASSERT_EQ(meters.size(), 1);
    EXPECT_EQ(meters[0].value(0).toString().size(), 200);
    EXPECT_EQ(meters[0].value(1).toInt(), 2);
    EXPECT_EQ(meters[0].value(2).toBool(), true);
    EXPECT_FLOAT_EQ(meters[0].value(3).toFloat(), 7.25f);
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    // The caller passed Nadpis, yet it must not reach this report's parameters.
    EXPECT_FALSE(last().Parameters.contains(QStringLiteral("Nadpis")));

    service->setTableFiller(Sestava::PrehledyUzivatelu, [](cDAODBServices& sestavy, ReportParameters& items) {
        SestavyTabulky::FillPrehledyUzivatelu(sestavy, {});
        // Items set by the filler replace the caller's: Cizi is gone, and these two follow the
        // four administrator items in the order they were set.
        items.set(QStringLiteral("PasportTree"), QStringLiteral("Domy\\Korunní 12"));
        items.set(QStringLiteral("ObdobiOd"), QStringLiteral("1.1.2026"));
        return true;
    });
    service->Show(Sestava::PrehledyUzivatelu, Zobrazeni::Nahled, items(QStringLiteral("Cizi=1;")));
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(last().Parameters.names(), (QStringList{"Nazev", "Ulice", "Mesto", "ICO", "PasportTree", "ObdobiOd"}));
}

TEST_F(ReportFixture, AMeterStillInUsePrintsNoFinalReading)
{
    service->setTableFiller(Sestava::MeridlaVDomePrehled, [](cDAODBServices& sestavy, ReportParameters&) {
        SestavyTabulky::FillMeridlaPrehled(
            sestavy, QStringLiteral("Korunní 12"), 1, false,
            {{"Byt 1", "Studená voda", "V-1", QDate(2020, 3, 1), QVariant(), 1.5f, 0.0f},
             {"Byt 2", "Studená voda", "V-2", QDate(2018, 3, 1), QDate(2024, 5, 31), 2.5f, 812.5f}});
        return true;
    });
    service->Show(Sestava::MeridlaVDomePrehled, Zobrazeni::Nahled, {});
    ASSERT_FALSE(output->documents.empty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(last().lineOf(QStringLiteral("V-1")), (QStringList{"Byt 1", "Studená voda", "V-1", "1.3.2020", "1,50"}));
    EXPECT_EQ(last().lineOf(QStringLiteral("V-2")),
              (QStringList{"Byt 2", "Studená voda", "V-2", "1.3.2018", "31.5.2024", "2,50", "812,50"}));
}

TEST_F(ReportFixture, AFillerWithoutItsWindowSaysSo)
{
    // No filler is registered in this test, so Show must produce no document and exactly one
    // message naming the report.
    service->Show(Sestava::PrehledNeplaticu, Zobrazeni::Nahled, {});
    EXPECT_TRUE(output->documents.empty());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("Přehled pro sestavu PrehledNeplaticu není otevřen.")));
}

// Needs no database, as only the generated text is compared. Fields left unset show their
// defaults: empty quoted texts, plain zeros, and a quoted '0' for VelikostBytu.
TEST(ReportTables, StatementRowInsertsApostrophesAndJetLiterals)
{
    cSestavyMesicniPredpisUhrad row;
    row.Najemce = QStringLiteral("O'Neill Jan");
    row.Podlazi = 3;
    row.CelkovaPlocha = 64.5f;
    row.PredpisID = 1001;
    row.TypProstoru = 2;
    // Jet date literals put the month first, so 1 December must come out as #12/01/2026#; swapped,
    // it would mean 12 January.
    row.PlatiOd = QDate(2026, 12, 1);
    EXPECT_EQ(row.SQLInsert().toStdString(),
              QStringLiteral("INSERT INTO MesicniPredpisUhrad (Pronajimatel, Najemce, ClenskeCislo, Adresa, AdresaObjektu, "
                             "VarSymbol, CisloBytu, Podlazi, TypBytu, VelikostBytu, CelkovaPlocha, OtapenaPlocha, "
                             "ObytnaPlocha, PodlahovaPlocha, PocetOsob, PredpisID, TypProstoru, PlatiOd) VALUES ('', "
                             "'O''Neill Jan', '', '', '', '', '', 3, '', '0', 64.5, 0, 0, 0, 0, 1001, 2, #12/01/2026#)").toStdString());
}

TEST_F(ReportFixture, StatementRowWithApostrophesStoresItsTextsAsTyped)
{
    cSestavyMesicniPredpisUhrad row;
    row.Pronajimatel = QStringLiteral("Bytové družstvo");
    row.Najemce = QStringLiteral("O'Brien Jan");
    // A lone apostrophe is the shortest hard case: doubled and quoted, it becomes four apostrophes
    // in the statement and must read back as one.
    row.ClenskeCislo = QStringLiteral("'");
    row.Adresa = QStringLiteral("Na Hrázi', 'x");   // would close the text and add a value
    row.AdresaObjektu = QStringLiteral("Korunní 12");
    row.VarSymbol = QStringLiteral("1' OR '1'='1");
    row.CisloBytu = QStringLiteral("3");
    row.TypBytu = QStringLiteral("2+1");
    row.PredpisID = 1001;
    row.PlatiOd = QDate(2026, 12, 1);
    ASSERT_TRUE(service->SestavyDB().Execute(row.SQLInsert())) << kvrtest::prompt().texts().join(u'|').toStdString();
    const auto rows = rowsOf(QStringLiteral("SELECT Najemce, ClenskeCislo, Adresa, VarSymbol, PredpisID FROM MesicniPredpisUhrad"));
    ASSERT_EQ(rows.size(), 1);
    // Comparing with the row's own fields shows that the doubling exists only in the statement and
    // is not stored.
    EXPECT_EQ(rows[0].value(0).toString(), row.Najemce);
    EXPECT_EQ(rows[0].value(1).toString(), row.ClenskeCislo);
    EXPECT_EQ(rows[0].value(2).toString(), row.Adresa);
    EXPECT_EQ(rows[0].value(3).toString(), row.VarSymbol);
    EXPECT_EQ(rows[0].value(4).toInt(), 1001);
}
