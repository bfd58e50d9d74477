/*
 * Rows are written straight into the fixture's database, and the static functions of
 * cPredpisySestavy are then asked for what a listing needs: its columns, houses, periods,
 * parameter texts and filters. A column is a number: the kind of service for ordinary rent, 0 for
 * base rent or an item without a kind, and a negative number for other types of prescription. The
 * two helpers of the test class supply prescriptions, items and kinds, and the tests check the
 * order of the results as strictly as their content. The last test needs no database, as it covers
 * message, period and filter texts alone.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"

#include <gtest/gtest.h>

using namespace passporttest;

namespace {

class PredpisySestavyTest : public PassportTest {
protected:
    // A prescription with one item per kind (Null: an item without a kind), in that order.
    int Predpis(int pasport, const char* obdobi, const QVariantList& druhy, int typ = 1)
    {
        // The new row's ID is kept because the items inserted next refer to it through their
        // Predpis column.
        const int id = InsertRow(*connection, QStringLiteral("Predpisy"),
                                 {{QStringLiteral("Pasport"), pasport}, {QStringLiteral("Obdobi"), QString::fromLatin1(obdobi)},
                                  {QStringLiteral("Najemnik"), 0}, {QStringLiteral("TypPredpisu"), typ},
                                  {QStringLiteral("Celkem"), 100}, {QStringLiteral("KUhrade"), 100}});
        // Poradi is the place in the list counted from 1, and the column order depends on it: in
        // {3, 7, none} kind 7 gets place 2 and the item without a kind place 3.
        for (int i = 0; i < druhy.size(); ++i)
            InsertRow(*connection, QStringLiteral("PredpisyPolozky"),
                      {{QStringLiteral("Predpis"), id}, {QStringLiteral("Poradi"), i + 1}, {QStringLiteral("Castka"), 10},
                       {QStringLiteral("DruhSluzby"), druhy[i]}});
        return id;
    }

    // Returns the ID of the new kind, read back as the highest in the table, so the tests can name
    // a kind without relying on a fixed number.
    int Druh(const char* kod, const char* nazev)
    {
        Execute(*connection, QStringLiteral("INSERT INTO DruhySluzeb (Kod, Nazev) VALUES ('%1', '%2')")
                                 .arg(QString::fromLatin1(kod), QString::fromUtf8(nazev)));
        return Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM DruhySluzeb")).toInt();
    }
};

TEST_F(PredpisySestavyTest, ServiceColumnsOfAPeriodAndOfItsYear)
{
    const QVariant none;
    // Kind 7 at places 2 and 5 is listed once, at its first place; items without a kind as 0.
    Predpis(ids.byt1, "202403", {3, 7, none, 4, 7});
    Predpis(ids.byt2, "202403", {3, 9});
    Predpis(ids.byt3, "202401", {5});
    Predpis(ids.byt3, "202312", {6});
    Predpis(ids.byt3, "202402", {});
    // Columns go by the lowest place a kind has in the period, and equal places by the kind's
    // number. Here 3 stands at place 1, 7 and 9 both at 2, the item without a kind at 3 and 4 at
    // 4, which gives 3, 7, 9, 0, 4.
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("202403"), false), (QList<qint32>{3, 7, 9, 0, 4}));
    // With true the first four digits decide, so January's kind 5 joins at place 1 behind 3, while
    // kind 6 of 202312 stays out.
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("202403"), true), (QList<qint32>{3, 5, 7, 9, 0, 4}));
    // A prescription without items gives its period no columns.
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("202402"), false), QList<qint32>{});
    // A period written to break out of its literal finds nothing and changes nothing.
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("2024' OR '1'='1"), false), QList<qint32>{});

    // Sluzby carries the number of columns and SL1, SL2 and so on their values in the order given,
    // so the count has to agree with the entries that follow. An empty list still writes Sluzby=0.
    EXPECT_EQ(cPredpisySestavy::ParametryVypisu(QStringLiteral("202403"), {3, 7, 0}).toItemString(),
              QStringLiteral("Obdobi=202403;Sluzby=3;SL1=3;SL2=7;SL3=0;"));
    EXPECT_EQ(cPredpisySestavy::ParametryVypisu(QStringLiteral("2024"), {}).toItemString(),
              QStringLiteral("Obdobi=2024;Sluzby=0;"));
    EXPECT_EQ(cPredpisySestavy::ParametryTabulky(QStringLiteral("202403"), 15, {0, 5, 7}).toItemString(),
              QStringLiteral("Obdobi=202403;DumID=15;Sluzby=3;SL1=0;SL2=5;SL3=7;"));
    EXPECT_EQ(cPredpisySestavy::ParametryVyberu(QStringLiteral("202403"), QString()).toItemString(),
              QStringLiteral("Obdobi=202403;"));
    // An empty period or filter leaves its parameter out instead of writing it with an empty
    // value.
    EXPECT_EQ(cPredpisySestavy::ParametryVyberu(QString(), QString()).toItemString(), QString());
    EXPECT_EQ(cPredpisySestavy::ParametryVyberu(QStringLiteral("202403"), QStringLiteral("(DumID = 5)")).text(QStringLiteral("Filter")),
              QStringLiteral("(DumID = 5)"));

    // Five prescriptions give four periods, newest first, as 202403 occurs twice. 202402 counts
    // although its prescription has no items. Roky then folds the three periods of 2024 into one
    // entry.
    const auto obdobi = cPredpisySestavy::Obdobi(connection);
    ASSERT_EQ(obdobi.size(), 4);
    EXPECT_EQ(obdobi.first(), (cPredpisySestavy::Polozka{QStringLiteral("2024 / 03"), 202403}));
    EXPECT_EQ(obdobi.last(), (cPredpisySestavy::Polozka{QStringLiteral("2023 / 12"), 202312}));
    EXPECT_EQ(cPredpisySestavy::Roky(obdobi),
              (QList<cPredpisySestavy::Polozka>{{QStringLiteral("2024"), 2024}, {QStringLiteral("2023"), 2023}}));
}

TEST_F(PredpisySestavyTest, HousesAndKindsOfTheRentListing)
{
    // The kinds are created against the order of their codes, so Y3 has the lower ID. The expected
    // list below has Y1 first and thereby shows that the code decides, not the ID.
    const int voda = Druh("Y3", "Studená voda");
    const int vytah = Druh("Y1", "Výtah");
    Predpis(ids.byt1, "202403", {0, voda, vytah});
    Predpis(ids.byt3, "202403", {QVariant()});
    Predpis(ids.byt3, "202404", {voda});
    const auto domy = cPredpisySestavy::DomyObdobi(connection, QStringLiteral("202403"));
    // By full name: a house of a group behind its group's caption.
    ASSERT_EQ(domy.size(), 2);
    EXPECT_EQ(domy[0], (cPredpisySestavy::Polozka{QStringLiteral("Dům Jabloňová 7"), ids.dum2}));
    EXPECT_EQ(domy[1].second, ids.dum1);
    EXPECT_TRUE(domy[1].first.endsWith(QStringLiteral(" / Dům Lipová 1")));
    // Base rent leads under a fixed caption, and the kinds follow as code and name. The 202404
    // prescription belongs to another period and house and adds nothing here.
    EXPECT_EQ(cPredpisySestavy::SluzbyDomu(connection, QStringLiteral("202403"), ids.dum1),
              (QList<cPredpisySestavy::Polozka>{{QStringLiteral("Základní (regulované) nájemné"), 0},
                                                {QStringLiteral("Y1 Výtah"), vytah},
                                                {QStringLiteral("Y3 Studená voda"), voda}}));
    // Items without a kind make no column of the table.
    EXPECT_TRUE(cPredpisySestavy::SluzbyDomu(connection, QStringLiteral("202403"), ids.dum2).isEmpty());
}

TEST_F(PredpisySestavyTest, OtherTypesOfPrescriptionTakeColumnsOfTheirOwnAfterTheKinds)
{
    // The columns of other types come from the prescription's type, whatever kind its items have.
    // They stand behind the kinds from -3 down to -7, although their items are at place 1 as well.
    // The yearly list slots -5 of 202605 between -3 and -6.
    const int voda = Druh("Y3", "Studená voda");
    // Base rent and water; a closing's result, a fine and a copy fee (no type), items without a kind.
    Predpis(ids.byt1, "202604", {0, voda});
    Predpis(ids.byt1, "202604", {0}, 3);
    Predpis(ids.byt1, "202604", {0}, 6);
    Predpis(ids.byt1, "202604", {QVariant()}, 0);
    Predpis(ids.byt1, "202605", {0}, 5);
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("202604"), false), (QList<qint32>{0, voda, -3, -6, -7}));
    EXPECT_EQ(cPredpisySestavy::SluzbyVypisu(connection, QStringLiteral("202604"), true), (QList<qint32>{0, voda, -3, -5, -6, -7}));
    EXPECT_EQ(cPredpisySestavy::SluzbyDomu(connection, QStringLiteral("202604"), ids.dum1),
              (QList<cPredpisySestavy::Polozka>{{QStringLiteral("Základní (regulované) nájemné"), 0},
                                                {QStringLiteral("Y3 Studená voda"), voda},
                                                {QStringLiteral("Vyúčtování"), -3},
                                                {QStringLiteral("Pokuta"), -6},
                                                {QStringLiteral("Ostatní"), -7}}));
    // Type 1 and a missing type take the kind itself, with a missing kind as 0. Types 2 to 7 give
    // their negated number and ignore the kind, so type 3 with water is still -3. Type 0 shares -7
    // with type 7.
    const struct {
        QVariant typ, druh;
        qint32 sloupec;
    } cases[] = {{1, voda, voda}, {1, QVariant(), 0}, {QVariant(), 4, 4}, {2, 0, -2}, {3, voda, -3}, {4, 0, -4},
                 {5, 0, -5},      {6, 0, -6},         {7, 0, -7},         {0, 0, -7}};
    for (const auto& c : cases)
        EXPECT_EQ(cPredpisySestavy::Sloupec(c.typ, c.druh), c.sloupec) << c.typ.toString().toStdString();
    EXPECT_EQ(cPredpisySestavy::NazevTypu(-2), QStringLiteral("Počáteční stav"));
    EXPECT_EQ(cPredpisySestavy::NazevTypu(-4), QStringLiteral("Pohledávka"));
}

TEST(PredpisySestavy, TextsOfThePeriodTools)
{
    // Czech changes both verb and noun with the number, so the cases sit on the borders: 0, 1, the
    // ends of the range 2 to 4, and 5 with a large number above it.
    const std::pair<int, const char*> zpravy[] = {{0, "Nebyl odstraněn žádný záznam !"},
                                                  {1, "Byl odstraněn 1 záznam!"},
                                                  {2, "Byly odstraněny 2 záznamy!"},
                                                  {4, "Byly odstraněny 4 záznamy!"},
                                                  {5, "Bylo odstraněno 5 záznamů!"},
                                                  {10000, "Bylo odstraněno 10000 záznamů!"}};
    for (const auto& [pocet, text] : zpravy)
        EXPECT_EQ(cPredpisySestavy::ZpravaOdstraneni(pocet), QString::fromUtf8(text)) << pocet;

    // Spaces and a slash between year and month do not matter, as three ways of writing March 2024
    // come out alike. A text too short to hold a year and a two-digit month stays as typed.
    const std::pair<const char*, const char*> obdobi[] = {{"202403", "2024 / 03"},  {"2024/03", "2024 / 03"},
                                                          {" 2024 / 03", "2024 / 03"}, {"2024/3", "2024 / /3"},
                                                          {"2024", "2024"},           {"20243", "20243"}};
    for (const auto& [typed, normal] : obdobi)
        EXPECT_EQ(cPredpisySestavy::NormalizujObdobi(QString::fromLatin1(typed)), QString::fromLatin1(normal)) << typed;

    // The flag picks the column to compare, and the number goes into quotes because periods and
    // years are compared as texts.
    EXPECT_EQ(cPredpisySestavy::FiltrSouhrnu(false, 202403), QStringLiteral("Obdobi='202403'"));
    EXPECT_EQ(cPredpisySestavy::FiltrSouhrnu(true, 2024), QStringLiteral("ObdobiRok='2024'"));
}

} // namespace
