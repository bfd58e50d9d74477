// A flat whose tenancy ends on 15 January 2027 and nobody follows: January goes to the leaver,
// February is prescribed without a payer (the lost rent kept on record), and the run's closing
// message names the flat so that the clerk can remove such a month.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/billing/tests/MonthRunFixture.h"
#include "platform/testsupport/OtherStation.h"

#include <gtest/gtest.h>
#include <optional>

using namespace personstest;
using passporttest::InsertDetail;

namespace {

class EmptyUnitMonth : public PersonsTest {
protected:
    void SetUp() override
    {
        PersonsTest::SetUp();
        InsertDetail(*connection, QStringLiteral("PasportyByty"), ids.byt1, {{QStringLiteral("Nazev"), QStringLiteral("Byt 1")}});
        const int najemne = InsertDated(QStringLiteral("Najemne"), ids.byt1, QDate(2026, 1, 1), QDate(),
                                        {{QStringLiteral("Zakladni"), false}, {QStringLiteral("Jednotkove"), false}});
        InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                  {{QStringLiteral("Najemne"), najemne},
                   {QStringLiteral("Nazev"), QStringLiteral("Nájemné")},
                   {QStringLiteral("Poradi"), 1},
                   {QStringLiteral("Castka"), 9548.0},
                   {QStringLiteral("Jednotkove"), false},
                   {QStringLiteral("VybaveniBytu"), false}});
        InsertDated(QStringLiteral("Najemce"), ids.byt1, QDate(2026, 1, 1), QDate(2027, 1, 15),
                    {{QStringLiteral("Najemnik"), ids.dvorak}});
    }

    // The run of the period over the flat's building, as the run's window hands it over; with
    // `existujici`, the prescriptions of the period the clerk knew of when he started it.
    bool Vytvor(const QString& obdobi, std::optional<int> existujici, QString& chyba)
    {
        cNovePredpisy::Udaje udaje;
        udaje.Obdobi = obdobi;
        udaje.Existujici = existujici ? *existujici : Rows(QStringLiteral("Predpisy"), QStringLiteral("Obdobi = '%1'").arg(obdobi));
        return monthruntest::Vytvor(beh, connection, {ids.dum1, ids.patro11, ids.byt1}, udaje, chyba);
    }
    cNovePredpisy& Run(const QString& obdobi)
    {
        QString chyba;
        EXPECT_TRUE(Vytvor(obdobi, std::nullopt, chyba)) << chyba.toStdString();
        return beh;
    }

    cNovePredpisy beh;
};

} // namespace

TEST_F(EmptyUnitMonth, TheMonthWithoutATenantIsStoredWithoutAPayerAndNamedInTheRunsMessage)
{
    Run(QStringLiteral("202701"));
    EXPECT_TRUE(beh.BezNajemce().isEmpty());
    EXPECT_EQ(beh.Zprava(), QStringLiteral("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořen 1 předpis."));
    EXPECT_EQ(Rows(QStringLiteral("Predpisy"), QStringLiteral("Obdobi = '202701' AND Najemnik = %1 AND Celkem = 9548").arg(ids.dvorak)),
              1);

    Run(QStringLiteral("202702"));
    EXPECT_EQ(Rows(QStringLiteral("Predpisy"), QStringLiteral("Obdobi = '202702' AND Najemnik = 0 AND Celkem = 9548")), 1);
    EXPECT_EQ(beh.BezNajemce(), QStringList{QStringLiteral("Dům Lipová 1 / Byt 1")});
    EXPECT_EQ(beh.Zprava(),
              QStringLiteral("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořen 1 předpis.\r\n\r\n"
                             "Bez nájemce (jednotka byla celý měsíc neobsazená) byly předepsány:\r\nDům Lipová 1 / Byt 1\r\n\r\n"
                             "Tyto předpisy nemají plátce: nikomu se neupomínají ani neexportují. Pokud neobsazené měsíce "
                             "nevedete, předpisy v archivu odstraňte."));
}

// A repeat run of the empty month refused because the month was stored meanwhile: the message
// says only why nothing was made, and names no unit as prescribed.
TEST_F(EmptyUnitMonth, ARefusedRepeatRunSaysOnlyWhyNothingWasMade)
{
    Run(QStringLiteral("202702"));
    ASSERT_EQ(beh.BezNajemce().size(), 1);

    QString chyba;
    EXPECT_FALSE(Vytvor(QStringLiteral("202702"), 0, chyba));
    const QString duvod = QStringLiteral("Archiv předpisů již obsahuje předpisy pro zvolené období !\r\n\r\n"
                                         "Mezitím je vytvořila jiná pracovní stanice.");
    EXPECT_EQ(chyba, duvod);
    EXPECT_EQ(beh.Ulozeno(), 0);
    EXPECT_TRUE(beh.BezNajemce().isEmpty());
    EXPECT_EQ(beh.Zprava(), duvod + QStringLiteral("\r\n\r\nŽádný předpis období nebyl uložen."));
    EXPECT_EQ(Rows(QStringLiteral("Predpisy"), QStringLiteral("Obdobi = '202702'")), 1);

    // The next run that stores says what it made again.
    Run(QStringLiteral("202703"));
    EXPECT_TRUE(beh.Zprava().startsWith(QStringLiteral("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořen 1 předpis.")));
}

// The clerk started the month's run on an empty month; meanwhile the other station prescribed
// a closing's results in that month. Those are no run of the month: this run stores its own.
TEST_F(EmptyUnitMonth, AClosingsResultsPrescribedMeanwhileInTheMonthDoNotRefuseTheRun)
{
    kvrtest::OtherStation other(connection->FileName());
    ASSERT_EQ(other.Hold({QStringLiteral("INSERT INTO Predpisy (TypPredpisu, Pasport, Najemnik, Obdobi, Celkem, KUhrade) VALUES "
                                         "(3, %1, %2, '202704', 120, 120)")
                              .arg(ids.byt1)
                              .arg(ids.dvorak)}),
              QString());
    ASSERT_EQ(other.Commit(), QString());

    QString chyba;
    EXPECT_TRUE(Vytvor(QStringLiteral("202704"), 0, chyba)) << chyba.toStdString();

    EXPECT_EQ(Rows(QStringLiteral("Predpisy"), QStringLiteral("Obdobi = '202704' AND TypPredpisu = 1")), 1);
    EXPECT_EQ(cNovePredpisy::PocetBehu(connection, QStringLiteral("202704")), 1);
}
