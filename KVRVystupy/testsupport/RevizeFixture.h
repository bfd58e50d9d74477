#pragma once
// The settlement tests' fresh data file with a building node, an inspection firm and two
// equipment types; the clock stopped on 15 March 2026.
#include "KVRVystupy/testsupport/SettlementFixture.h"

namespace revizetest {

class RevizeTest : public settlementtest::SettlementTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new row; its ID.
    int Insert(const QString& table, const QString& columns, const QString& values);

    int dum = 0;
    int firma = 0;
    int kotel = 0;     // equipment type "Kotel", 12 months
    int vytah = 0;     // equipment type "Výtah", 3 months
};

} // namespace revizetest
