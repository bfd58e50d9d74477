/*
 * Tests the record of a non-residential space, reached through its passport node: loading and
 * saving its row in PasportyProstory, and the rent, rooms, tenant relations and prescription it
 * gives access to. Each test starts with a shop that has a detail row with a name and a variable
 * symbol and with the other columns left unset. The node is loaded first, and the record is then
 * taken from it.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportProstor.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemne.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// Adds the shop's detail row and a loaded node to the units made by the base fixture.
class SpaceRecordTest : public UnitRecordTest {
protected:
    void SetUp() override
    {
        // Has to run first, because it provides the connection and the IDs used below.
        UnitRecordTest::SetUp();
        detail = InsertDetail(*connection, QStringLiteral("PasportyProstory"), ids.obchod,
                              {{QStringLiteral("Nazev"), QStringLiteral("Obchod")},
                               {QStringLiteral("VariabilniSymbol"), QStringLiteral("9001")}});
        node = std::make_shared<cPasport>();
        node->setConnection(connection);
        ASSERT_TRUE(node->LoadData(ids.obchod, false));
    }

    int detail = 0;
    std::shared_ptr<cPasport> node;
};

} // namespace

TEST_F(SpaceRecordTest, LoadsNullsAsEmptyAndSavesEmptyTextsAsNull)
{
    const auto record = node->PasportProstor();
    ASSERT_NE(record, nullptr);
    // With 0 the record finds its row through the node; the ID check below shows that it is the
    // shop's row.
    ASSERT_TRUE(record->LoadData(0));
    EXPECT_EQ(record->ID(), detail);
    EXPECT_EQ(record->Nazev(), QStringLiteral("Obchod"));
    // The columns not filled in SetUp read as 0 or empty text, so Null never reaches the caller.
    EXPECT_EQ(record->LevelID(), 0);
    EXPECT_EQ(record->Cislo(), 0);
    EXPECT_FLOAT_EQ(record->Podlahova_plocha(), 0);
    EXPECT_FLOAT_EQ(record->PocetMistnosti(), 0);
    EXPECT_EQ(record->CisloProstoru(), QString());

    record->setCisloProstoru(QString());
    record->setPocetMistnosti(2);
    record->setZapocitatelna_tuv(31.5f);
    ASSERT_TRUE(record->SaveData());
    // An invalid QVariant stands for Null: the empty text was not stored as an empty string.
    EXPECT_FALSE(
        Scalar(*connection, QStringLiteral("SELECT CisloProstoru FROM PasportyProstory WHERE ID = %1;").arg(detail))
            .isValid());
    // A second record without a node reads the row by its ID, so the values come from the table
    // and not from the first object.
    cPasportProstor again;
    again.setConnection(connection);
    ASSERT_TRUE(again.LoadData(detail));
    EXPECT_FLOAT_EQ(again.PocetMistnosti(), 2);
    EXPECT_FLOAT_EQ(again.Zapocitatelna_tuv(), 31.5f);
    EXPECT_FALSE(again.LoadData(detail + 50));
    // Neither the saves nor the load of a missing row may show a message to the user.
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

// Gives the shop a rent with one equipment item of 500 and a base rent of 3000, then checks that a
// space ignores the base rent and charges nothing for the equipment.
TEST_F(SpaceRecordTest, RentHasNoBaseRentAndRelationsAreTold)
{
    const int najemne = InsertRow(*connection, QStringLiteral("Najemne"),
                                  {{QStringLiteral("Pasport"), ids.obchod},
                                   {QStringLiteral("PlatiOd"), QDate(2024, 1, 1)},
                                   {QStringLiteral("Zakladni"), true}});
    InsertRow(*connection, QStringLiteral("NajemneSlozky"),
              {{QStringLiteral("Najemne"), najemne},
               {QStringLiteral("Nazev"), QStringLiteral("Vybavení")},
               {QStringLiteral("Poradi"), 1},
               {QStringLiteral("Castka"), 500},
               {QStringLiteral("VybaveniBytu"), true}});
    InsertRow(*connection, QStringLiteral("NajemZakladni"),
              {{QStringLiteral("Pasport"), ids.obchod},
               {QStringLiteral("PlatiOd"), QDate(2024, 1, 1)},
               {QStringLiteral("Najem"), 3000}});

    const auto record = node->PasportProstor();
    int told = 0;
    record->VztahNajemceChanged.Connect([&] { ++told; });
    const auto rent = record->Najemne();
    // Null although a NajemZakladni row for this passport exists.
    EXPECT_EQ(rent->NajemZakladni(), nullptr);
    // Rent and node share one object for the number of occupants, so a change in one is seen in
    // the other.
    EXPECT_EQ(rent->PocetObyvatel(), node->PocetObyvatel());
    // Two calls give the same object; the rooms are created once and kept.
    EXPECT_EQ(record->Mistnosti(), record->Mistnosti());

    const auto vztahy = record->VztahNajemceKBytu();
    // Opening the relations is no change; the event comes with the save, once.
    EXPECT_EQ(told, 0);
    auto vztah = vztahy->CreateItem();
    vztah->setPlatiOd(QDate(2024, 2, 1));
    ASSERT_TRUE(vztahy->SaveData(QString(), vztah));
    EXPECT_EQ(told, 1);

    cNajemnici najemnici;
    // The record was never loaded explicitly in this test, so the variable symbol below proves
    // that the call loads it.
    const auto predpis = record->VytvorPredpis(QStringLiteral("202402"), &najemnici);
    ASSERT_NE(predpis, nullptr);
    EXPECT_EQ(predpis->VS(), QStringLiteral("9001")); // loaded first
    ASSERT_EQ(predpis->Polozky()->Count(), 1); // no base-rent line
    EXPECT_EQ(predpis->Polozky()->Item(1)->Popis(), QStringLiteral("Vybavení"));
    // The item of 500 still appears as a line, but it adds nothing to the total.
    EXPECT_EQ(predpis->Celkem(), vb::Currency()); // equipment of a space is not charged
    // The relation saved above names no tenant, so the prescription has none either.
    EXPECT_EQ(predpis->Najemnik(), 0);
}
