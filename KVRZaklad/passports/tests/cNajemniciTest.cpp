/*
 * Checks that the tenant lookup answers from the first registered name until the last one is
 * removed, and how it behaves when it is closed or has no connection. The first test walks through
 * that whole cycle on the fixture's two persons, counting the messages shown along the way.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "platform/core/vberror/VbError.h"

#include <gtest/gtest.h>

using namespace passporttest;

TEST_F(UnitRecordTest, TenantLookupIsOpenWhileMembersAreRegistered)
{
    // Twelve digits, to show that FindItem returns the symbol in full.
    Execute(*connection,
            QStringLiteral("UPDATE Najemnici SET VariabilniSymbol = '123456789012' WHERE ID = %1;").arg(ids.dvorak));
    cNajemnici najemnici;
    najemnici.setConnection(connection);
    EXPECT_NE(vb::ErrorNumberOf([&] { najemnici.FindName(ids.novak); }), 0); // closed: the error reaches the caller

    najemnici.AddMember(QStringLiteral("frmStrom"));
    najemnici.AddMember(QStringLiteral("frmPredpisy"));
    EXPECT_EQ(najemnici.MembersCount(), 2);
    EXPECT_EQ(najemnici.FindName(ids.novak), QStringLiteral("Novák Jan"));
    EXPECT_EQ(najemnici.FindName(ids.dvorak), QStringLiteral("Dvořák Petr"));
    // Null and an unknown ID both give an empty name, with no error and no message.
    EXPECT_EQ(najemnici.FindName(QVariant()), QString());
    EXPECT_EQ(najemnici.FindName(999999), QString());
    const auto dvorak = najemnici.FindItem(ids.dvorak);
    ASSERT_NE(dvorak, nullptr);
    EXPECT_EQ(dvorak->VariabilniSymbol(), QStringLiteral("123456789012"));
    EXPECT_EQ(najemnici.FindItem(999999), nullptr);
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join(u'\n').toStdString();

    // A name registered twice, or removed without registration, fails and changes nothing.
    najemnici.AddMember(QStringLiteral("FRMSTROM"));
    najemnici.RemoveMember(QStringLiteral("frmNikdo"));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_EQ(najemnici.MembersCount(), 2);

    // One name is still registered, so the lookup stays open; removing that one closes it.
    najemnici.RemoveMember(QStringLiteral("frmStrom"));
    EXPECT_EQ(najemnici.FindName(ids.novak), QStringLiteral("Novák Jan"));
    najemnici.RemoveMember(QStringLiteral("frmPredpisy"));
    EXPECT_NE(vb::ErrorNumberOf([&] { najemnici.FindName(ids.novak); }), 0);
}

// Registering works without a connection and is counted, but the search finds nothing. No data
// file is needed, hence the plain TEST.
TEST(cNajemniciTest, WithoutAConnectionNothingIsFound)
{
    cNajemnici najemnici;
    najemnici.AddMember(QStringLiteral("frmStrom"));
    EXPECT_EQ(najemnici.FindItem(1), nullptr);
    EXPECT_EQ(najemnici.MembersCount(), 1);
}
