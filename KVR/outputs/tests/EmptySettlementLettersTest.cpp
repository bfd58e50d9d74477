// The hot-water and meter statements of a settlement with no items: the page still names the
// house, the service and the period it was asked for, without the captions of an empty table.
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/UnitReportFixture.h"

namespace {

class EmptySettlementLetters : public persontest::UnitReportFixture {};

TEST_F(EmptySettlementLetters, NameTheHouseTheServiceAndThePeriod)
{
    const int dum = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE PasportType = 1;")).toInt();
    const QString nazev = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?;"), {dum}).toString();
    const int druh = scalar(QStringLiteral("SELECT Min(ID) FROM DruhySluzeb;")).toInt();
    const QString sluzba = scalar(QStringLiteral("SELECT Nazev FROM DruhySluzeb WHERE ID = ?;"), {druh}).toString();
    ASSERT_FALSE(nazev.isEmpty());
    for (const Sestava sestava : {Sestava::VyuctovaniTUV, Sestava::VyuctovaniMeridla}) {
        SCOPED_TRACE(int(sestava));
        const int vyuctovani =
            insert(QStringLiteral("Vyuctovani"), QStringLiteral("Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo"),
                   {dum, druh, sestava == Sestava::VyuctovaniTUV ? 16 : 2, QStringLiteral("202501"),
                    QStringLiteral("202512")});
        output->documents.clear();
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Vyuctovani"), QString::number(vyuctovani));
        agenda->Sestavy().Show(sestava, Zobrazeni::Nahled, parameters);
        ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
        const QString page = output->documents.back().texts(0).join(u' ');
        EXPECT_TRUE(page.contains(QStringLiteral("Vyúčtování %1 – %2, období 01/2025 – 12/2025, neobsahuje žádné položky.")
                                      .arg(nazev, sluzba)))
            << page.toStdString();
        // The notice alone: no captions of a table that has no row.
        const QStringList texts = output->documents.back().texts(0);
        for (const char* caption : {"Položka", "Náklady domu", "Vaše náklady"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(caption))) << caption << " " << page.toStdString();
    }
}

} // namespace
