// The month's run names each let unit it made no prescription for, and each prescription
// without the base rent its rent record asks for, with the reason: here a rent record and a
// base rent that end before they start.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/billing/tests/MonthRunFixture.h"

#include <gtest/gtest.h>

using namespace personstest;
using passporttest::InsertDetail;

namespace {

class RunOmissions : public PersonsTest {
protected:
    void SetUp() override
    {
        PersonsTest::SetUp();
        for (const auto& [byt, nazev] : {std::pair{ids.byt1, "Byt 1"}, std::pair{ids.byt2, "Byt 2"}}) {
            InsertDetail(*connection, QStringLiteral("PasportyByty"), byt, {{QStringLiteral("Nazev"), QString::fromUtf8(nazev)}});
            InsertDated(QStringLiteral("Najemce"), byt, QDate(2026, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.dvorak}});
        }
        // Byt 1: its rent record ends before it starts.
        Rent(ids.byt1, QDate(2025, 1, 1), QDate(2024, 10, 31), false);
        // Byt 2: the record asks for the base rent, whose record ends before it starts.
        Rent(ids.byt2, QDate(2025, 1, 1), QDate(), true);
        InsertDated(QStringLiteral("NajemZakladni"), ids.byt2, QDate(2025, 1, 1), QDate(2024, 10, 31),
                    {{QStringLiteral("Najem"), 6678.0}});
    }
    void Rent(int byt, const QDate& od, const QDate& do_, bool zakladni)
    {
        const int najemne = InsertDated(QStringLiteral("Najemne"), byt, od, do_,
                                        {{QStringLiteral("Zakladni"), zakladni}, {QStringLiteral("Jednotkove"), false}});
        InsertRow(*connection, QStringLiteral("NajemneSlozky"),
                  {{QStringLiteral("Najemne"), najemne}, {QStringLiteral("Nazev"), QStringLiteral("Služby")},
                   {QStringLiteral("Poradi"), 1}, {QStringLiteral("Castka"), 7060.0}, {QStringLiteral("Jednotkove"), false},
                   {QStringLiteral("VybaveniBytu"), false}});
    }
    cNovePredpisy& Run(const QString& obdobi)
    {
        cNovePredpisy::Udaje udaje;
        udaje.Obdobi = obdobi;
        QString chyba;
        EXPECT_TRUE(monthruntest::Vytvor(beh, connection, {ids.dum1, ids.patro11, ids.prizemi1, ids.byt1, ids.byt2, ids.obchod},
                                         udaje, chyba))
            << chyba.toStdString();
        return beh;
    }

    cNovePredpisy beh;
};

} // namespace

TEST_F(RunOmissions, TheRunNamesTheLetUnitsItLeftWithoutARentOrABaseRent)
{
    Run(QStringLiteral("202701"));
    EXPECT_EQ(beh.Ulozeno(), 1);
    EXPECT_EQ(Rows(QStringLiteral("Predpisy"), QStringLiteral("Pasport = %1 AND Celkem = 7060").arg(ids.byt2)), 1);
    const QStringList vynechane = beh.Vynechane();
    ASSERT_EQ(vynechane.size(), 2) << vynechane.join(u'|').toStdString();
    EXPECT_EQ(vynechane[0], QStringLiteral("Dům Lipová 1 / Byt 1: bez předpisu, nájemné: záznam od 1.1.2025 končí 31.10.2024, "
                                           "dříve než začíná"));
    EXPECT_EQ(vynechane[1], QStringLiteral("Dům Lipová 1 / Byt 2: bez základního nájemného, základní nájemné: záznam od "
                                           "1.1.2025 končí 31.10.2024, dříve než začíná"));
    EXPECT_EQ(beh.Zprava(), QStringLiteral("Tvorba předpisů nájemného byla úspěšně ukončena. Vytvořen 1 předpis.\r\n\r\n"
                                           "Obsazené jednotky bez předpisu nebo bez základního nájemného:\r\n")
                                + vynechane.join(QStringLiteral("\r\n")));
}

// A unit nobody rents is not named for lacking a rent; a rent that simply ended is named so.
TEST_F(RunOmissions, AnUnletUnitIsNotNamedAndAnEndedRentSaysWhen)
{
    Execute(*connection, QStringLiteral("DELETE FROM Najemce WHERE Pasport = %1").arg(ids.byt2));
    Execute(*connection, QStringLiteral("DELETE FROM Najemne WHERE Pasport = %1").arg(ids.byt2));
    Execute(*connection, QStringLiteral("UPDATE Najemne SET PlatiOd = #1/1/2024#, PlatiDo = #12/31/2026# WHERE Pasport = %1").arg(ids.byt1));
    Run(QStringLiteral("202701"));
    EXPECT_EQ(beh.Vynechane(), QStringList{QStringLiteral("Dům Lipová 1 / Byt 1: bez předpisu, nájemné: poslední záznam skončil 31.12.2026")});
}

// A tenancy wholly inside the month (10.–20.1.) leaves both its first and last day empty: the
// unit was let, and the run names it when it makes no prescription. A record ending before it
// starts is named as such even where it starts after the month.
TEST_F(RunOmissions, AShortTenancyAndARecordEndingBeforeItStartsAreNamedForWhatTheyAre)
{
    Execute(*connection, QStringLiteral("UPDATE Najemce SET PlatiOd = #1/10/2027#, PlatiDo = #1/20/2027# WHERE Pasport = %1").arg(ids.byt1));
    Execute(*connection, QStringLiteral("UPDATE Najemne SET PlatiOd = #1/10/2027#, PlatiDo = #1/20/2027# WHERE Pasport = %1").arg(ids.byt1));
    Execute(*connection, QStringLiteral("UPDATE Najemne SET PlatiOd = #2/1/2027#, PlatiDo = #1/15/2027# WHERE Pasport = %1").arg(ids.byt2));
    Run(QStringLiteral("202701"));
    EXPECT_EQ(beh.Ulozeno(), 0);
    EXPECT_EQ(beh.Vynechane(),
              (QStringList{QStringLiteral("Dům Lipová 1 / Byt 1: bez předpisu, nájemné: poslední záznam skončil 20.1.2027"),
                           QStringLiteral("Dům Lipová 1 / Byt 2: bez předpisu, nájemné: záznam od 1.2.2027 končí 15.1.2027, "
                                          "dříve než začíná")}));
}

// A base rent prescribed at 0 Kč, and one whose record no longer follows the flat's discounts,
// surcharges and rooms (a discount ended 31.12.2026, a surcharge of 8 % from 1.1.2027, a room of
// 10 m2 added), are named by the run for the clerk to make a new record.
TEST_F(RunOmissions, ABaseRentOfZeroAndOneMadeWithOtherValuesThanTheMonthsAreNamed)
{
    Execute(*connection, QStringLiteral("UPDATE NajemZakladni SET PlatiDo = Null, Najem = 0 WHERE Pasport = %1").arg(ids.byt2));
    Run(QStringLiteral("202701"));
    EXPECT_EQ(beh.Proverit(), QStringList{QStringLiteral("Dům Lipová 1 / Byt 2: základní nájemné 0 Kč")});
    EXPECT_TRUE(beh.Zprava().contains(QStringLiteral("Předepsané základní nájemné k prověření:\r\nDům Lipová 1 / Byt 2: základní nájemné 0 Kč")));

    Execute(*connection, QStringLiteral("DELETE FROM Predpisy"));
    Execute(*connection, QStringLiteral("DELETE FROM PredpisyPolozky"));
    Execute(*connection, QStringLiteral("UPDATE NajemZakladni SET Najem = 3335, SlevaKvalita = 5, PodlahovaPlocha = 50 WHERE Pasport = %1")
                             .arg(ids.byt2));
    InsertDated(QStringLiteral("NajemneSlevy"), ids.byt2, QDate(2025, 1, 1), QDate(2026, 12, 31),
                {{QStringLiteral("UrceniSlevy"), 1}, {QStringLiteral("Procento"), 5}, {QStringLiteral("Popis"), QStringLiteral("Kvalita")}});
    InsertDated(QStringLiteral("NajemneSlevy"), ids.byt2, QDate(2027, 1, 1), QDate(),
                {{QStringLiteral("UrceniSlevy"), 3}, {QStringLiteral("Procento"), 8}, {QStringLiteral("Popis"), QStringLiteral("Obchod")}});
    for (const auto& [poradi, plocha] : {std::pair{1, 50.0}, std::pair{2, 10.0}})
        InsertRow(*connection, QStringLiteral("Mistnosti"),
                  {{QStringLiteral("Pasport"), ids.byt2}, {QStringLiteral("Poradi"), poradi}, {QStringLiteral("Podlahova_plocha"), plocha}});
    cNovePredpisy dalsi;
    cNovePredpisy::Udaje udaje;
    udaje.Obdobi = QStringLiteral("202701");
    QString chyba;
    ASSERT_TRUE(monthruntest::Vytvor(dalsi, connection, {ids.byt2}, udaje, chyba)) << chyba.toStdString();
    EXPECT_EQ(dalsi.Proverit(),
              QStringList{QStringLiteral("Byt 2: základní nájemné od 1.1.2025 nepočítá s platnými údaji (sleva za "
                                         "kvalitu 0 % místo 5 %, obchodní přirážka 8 % místo 0 %, podlahová plocha 60 m2 místo 50 "
                                         "m2), je třeba nový záznam")});
    // The month before, the records agree but for the rooms.
    cNovePredpisy prosinec;
    udaje.Obdobi = QStringLiteral("202612");
    ASSERT_TRUE(monthruntest::Vytvor(prosinec, connection, {ids.byt2}, udaje, chyba)) << chyba.toStdString();
    EXPECT_EQ(prosinec.Proverit(),
              QStringList{QStringLiteral("Byt 2: základní nájemné od 1.1.2025 nepočítá s platnými údaji (podlahová "
                                         "plocha 60 m2 místo 50 m2), je třeba nový záznam")});
}
