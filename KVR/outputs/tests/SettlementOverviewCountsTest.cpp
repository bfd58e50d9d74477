// The settlement overviews print months and person-months as counts: whole where they are whole
// ("444", "12"), a part as it was computed.
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/UnitReportFixture.h"

namespace {

class SettlementOverviewCounts : public persontest::UnitReportFixture {};

TEST_F(SettlementOverviewCounts, PersonMonthsAndMonthsPrintWhole)
{
    // A settlement by persons and one split evenly, with their overviews by units.
    for (const auto& [metoda, sestava] :
         {std::pair{1, Sestava::VyuctovaniOsobyCelkem}, std::pair{1, Sestava::VyuctovaniPrehled},
          std::pair{128, Sestava::VyuctovaniRovnomerneCelkem}}) {
        SCOPED_TRACE(int(sestava));
        const int vyuctovani = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Metoda = ?;"), {metoda}).toInt();
        ASSERT_GT(vyuctovani, 0);
        const double mereno = scalar(QStringLiteral("SELECT Sum(Mereno) FROM VyuctovaniPolozky WHERE Vyuctovani = ?;"), {vyuctovani}).toDouble();
        ASSERT_EQ(mereno, double(qRound64(mereno))) << "the sample's counts are whole";
        output->documents.clear();
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        agenda->Sestavy().Show(sestava, Zobrazeni::Nahled, parameters);
        ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
        const QStringList total = output->documents.back().lineOf(QStringLiteral("Rozúčtováno celkem"));
        ASSERT_GE(total.size(), 2) << total.join(u'|').toStdString();
        EXPECT_EQ(QString(total.at(1)).remove(QChar(0xA0)).remove(u' '), QString::number(qRound64(mereno)))
            << total.join(u'|').toStdString();
    }
}

} // namespace
