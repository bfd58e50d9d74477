/*
 * Tests the floor plan of the building wizard as a keyed, one-based collection whose unit total is
 * worked out from its floors. Plan builds a plan from three numbers and Keys lists its floors in
 * iteration order, so a test can compare content and order at once. The tests then edit and remove
 * floors through the plan and check the total, and check that failed calls raise collection errors
 * and leave the plan's count as it was.
 */
#include "KVRZaklad/passports/cPasportDumWizPatra.h"

#include "platform/core/vberror/VbError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Fills a plan from its three numbers as the building wizard does: cellars from the lowest
// up with negative levels, no floor 0, flats only above ground.
std::shared_ptr<cPasportDumWizPatra> Plan(int pocetPater, int sklepy, int pocetBytu)
{
    auto plan = std::make_shared<cPasportDumWizPatra>();
    plan->setPocetPater(pocetPater);
    plan->setSklepy(sklepy);
    plan->setPocetBytu(pocetBytu);
    for (int i = 1; i <= pocetPater; ++i) {
        auto patro = std::make_shared<cPasportDumWizPatro>();
        // With 4 floors and 1 cellar, i = 1 gives 1 - 1 - 1 = -1 and i = 2 gives 2 - 1 = 1, so
        // level 0 is skipped.
        patro->setLevel(i <= sklepy ? i - sklepy - 1 : i - sklepy);
        // The last three characters of the padded number are kept: 000-1 gives P0-1 and 0002 gives
        // P002.
        patro->setKey(QStringLiteral("P") + (QStringLiteral("000") + QString::number(patro->Level())).right(3));
        patro->setName(QString::number(patro->Level()) + QStringLiteral(". podlaží"));
        patro->setByty(patro->Level() > 0 ? pocetBytu : 0);
        plan->Add(patro, patro->Key());
    }
    return plan;
}

QStringList Keys(const cPasportDumWizPatra& plan)
{
    QStringList keys;
    for (const auto& patro : plan)
        keys << patro->Key();
    return keys;
}

} // namespace

TEST(cPasportDumWizPatraTest, NewFloorAndPlanAreEmpty)
{
    const cPasportDumWizPatro patro;
    EXPECT_EQ(patro.Name(), QString());
    EXPECT_EQ(patro.Key(), QString());
    EXPECT_EQ(patro.Level(), 0);
    EXPECT_EQ(patro.Byty(), 0);
    EXPECT_EQ(patro.Prostory(), 0);
    const cPasportDumWizPatra plan;
    EXPECT_EQ(plan.Count(), 0);
    EXPECT_EQ(plan.PocetJednotek(), 0);
}

TEST(cPasportDumWizPatraTest, PlanFromThreeNumbersRunsFromTheLowestCellarUp)
{
    const auto plan = Plan(4, 1, 3);
    EXPECT_EQ(
        Keys(*plan),
        (QStringList{QStringLiteral("P0-1"), QStringLiteral("P001"), QStringLiteral("P002"), QStringLiteral("P003")}));
    EXPECT_EQ(plan->Item(1)->Name(), QStringLiteral("-1. podlaží"));
    EXPECT_EQ(plan->Item(1)->Byty(), 0);
    EXPECT_EQ(plan->Item(QStringLiteral("p002"))->Level(), 2); // keys ignore letter case
    EXPECT_EQ(plan->Item(QStringLiteral("P002"))->Name(), QStringLiteral("2. podlaží"));
    // Three floors above ground with 3 flats each; the cellar adds none.
    EXPECT_EQ(plan->PocetJednotek(), 9);

    // Renaming and recounting floors changes the total; the plan's numbers stay as made.
    plan->Item(QStringLiteral("P0-1"))->setProstory(2);
    plan->Item(QStringLiteral("P003"))->setName(QStringLiteral("Podkroví"));
    plan->Item(QStringLiteral("P003"))->setByty(1);
    // The total is again 9, now as 2 + 3 + 3 + 1: the cellar's spaces count as units like flats.
    EXPECT_EQ(plan->PocetJednotek(), 9);
    EXPECT_EQ(plan->Item(4)->Name(), QStringLiteral("Podkroví"));
    EXPECT_EQ(plan->PocetBytu(), 3);
    EXPECT_EQ(plan->PocetPater(), 4);

    plan->Remove(QStringLiteral("P001"));
    // Without the 3 flats of P001 the sum is 2 + 3 + 1.
    EXPECT_EQ(plan->PocetJednotek(), 6);
    EXPECT_EQ(Keys(*plan), (QStringList{QStringLiteral("P0-1"), QStringLiteral("P002"), QStringLiteral("P003")}));
}

TEST(cPasportDumWizPatraTest, MissingOrDuplicateKeysRaiseTheCollectionErrors)
{
    const auto plan = Plan(2, 0, 1);
    EXPECT_EQ(vb::ErrorNumberOf([&] { plan->Item(QStringLiteral("P009")); }), vb::err::InvalidProcedureCall);
    // A position past the end raises a different error from an unknown key.
    EXPECT_EQ(vb::ErrorNumberOf([&] { plan->Item(3); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(vb::ErrorNumberOf([&] { plan->Remove(QStringLiteral("P009")); }), vb::err::InvalidProcedureCall);
    // The key differs from P001 only in case, so it counts as taken.
    EXPECT_EQ(vb::ErrorNumberOf([&] { plan->Add(std::make_shared<cPasportDumWizPatro>(), QStringLiteral("p001")); }),
              vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(plan->Count(), 2);
}
