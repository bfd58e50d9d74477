// Who rents a unit on a day and in a settlement period, from its tenancies: a tenant recorded
// from next year is not the tenant of this one, a tenant who left within the period is its
// tenant, and a unit without any tenancy is told apart from an empty one.
#include "KVRZaklad/persons/tests/PersonsFixture.h"

#include "KVRZaklad/persons/cNajemciJednotek.h"

#include <gtest/gtest.h>

using namespace personstest;

namespace {

class NajemciJednotekTest : public PersonsTest {
protected:
    void SetUp() override
    {
        PersonsTest::SetUp();
        Execute(*connection, QStringLiteral("DELETE FROM Najemce"));
        const auto najem = [this](int pasport, int osoba, const QDate& od, const QDate& do_ = QDate()) {
            InsertDated(QStringLiteral("Najemce"), pasport, od, do_, {{QStringLiteral("Najemnik"), osoba}});
        };
        najem(ids.byt1, ids.novak, QDate(2025, 1, 1), QDate(2026, 12, 31));
        najem(ids.byt1, ids.dvorak, QDate(2027, 1, 1));
        najem(ids.obchod, ids.novak, QDate(2026, 2, 1), QDate(2026, 6, 30));
    }
};

TEST_F(NajemciJednotekTest, TheTenantOfTheDayAndOfThePeriod)
{
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.Nacti(connection));
    const QDate rok2026(2026, 1, 1);
    const QDate konec2026(2026, 12, 31);
    const struct {
        const char* pripad;
        std::optional<int> najemce;
        std::optional<int> cekany;
    } pripady[] = {
        {"byt 1 on 30.12.2026", najemci.KeDni(ids.byt1, QDate(2026, 12, 30)), ids.novak},
        {"byt 1 on 1.1.2027", najemci.KeDni(ids.byt1, QDate(2027, 1, 1)), ids.dvorak},
        {"byt 1 before its first tenancy", najemci.KeDni(ids.byt1, QDate(2024, 12, 31)), 0},
        {"byt 1 in 2026", najemci.VObdobi(ids.byt1, rok2026, konec2026), ids.novak},
        {"byt 1 in 2027", najemci.VObdobi(ids.byt1, QDate(2027, 1, 1), QDate(2027, 12, 31)), ids.dvorak},
        {"byt 1 in 202601-202612", najemci.VObdobi(ids.byt1, QStringLiteral("202601"), QStringLiteral("202612")), ids.novak},
        {"byt 1 in 202612-202701", najemci.VObdobi(ids.byt1, QStringLiteral("202612"), QStringLiteral("202701")), ids.dvorak},
        {"byt 1 in no period", najemci.VObdobi(ids.byt1, QStringLiteral("2026"), QStringLiteral("202612")), std::nullopt},
        {"the space left in June", najemci.KeDni(ids.obchod, QDate(2026, 12, 30)), 0},
        {"the space in 2026", najemci.VObdobi(ids.obchod, rok2026, konec2026), ids.novak},
        {"the space in 2025", najemci.VObdobi(ids.obchod, QDate(2025, 1, 1), QDate(2025, 12, 31)), 0},
        {"byt 2 has no tenancy", najemci.KeDni(ids.byt2, QDate(2026, 12, 30)), std::nullopt},
        {"byt 2 in 2026", najemci.VObdobi(ids.byt2, rok2026, konec2026), std::nullopt},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.najemce, p.cekany) << p.pripad;
}

// A replacement recorded for one month inside a longer tenancy: before and after it the longer
// tenancy's tenant rents the unit, as the month's run prescribes it.
TEST_F(NajemciJednotekTest, AShortTenancyInsideALongerOneGivesWayAfterItEnds)
{
    InsertDated(QStringLiteral("Najemce"), ids.byt2, QDate(2025, 1, 1), QDate(2026, 12, 31),
                {{QStringLiteral("Najemnik"), ids.novak}});
    InsertDated(QStringLiteral("Najemce"), ids.byt2, QDate(2026, 3, 1), QDate(2026, 3, 31),
                {{QStringLiteral("Najemnik"), ids.dvorak}});
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.Nacti(connection));
    const struct {
        QDate den;
        int cekany;
    } pripady[] = {{QDate(2026, 2, 28), ids.novak}, {QDate(2026, 3, 31), ids.dvorak}, {QDate(2026, 4, 1), ids.novak},
                   {QDate(2026, 12, 31), ids.novak}, {QDate(2027, 1, 1), 0}};
    for (const auto& p : pripady)
        EXPECT_EQ(najemci.KeDni(ids.byt2, p.den), p.cekany) << p.den.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(najemci.VObdobi(ids.byt2, QStringLiteral("202604"), QStringLiteral("202604")), ids.novak);
}

// The passport names the unit's latest tenant; a window about a day or a period before that
// tenancy begins names the tenant of its day or period instead, and keeps the passport's otherwise.
TEST_F(NajemciJednotekTest, AUnitIsNamedByItsPassportsTenantUnlessThatTenancyBeginsLater)
{
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.Nacti(connection));
    const QVariant novy(ids.dvorak);
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt1, QDate(2026, 12, 30), novy), QVariant(ids.novak));
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt1, QDate(2027, 1, 1), novy), novy);
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt1, QDate(2024, 6, 1), novy), QVariant()) << "nobody then";
    EXPECT_EQ(najemci.JmenovanyVObdobi(ids.byt1, QStringLiteral("202601"), QStringLiteral("202612"), novy), QVariant(ids.novak));
    EXPECT_EQ(najemci.JmenovanyVObdobi(ids.byt1, QStringLiteral("202701"), QStringLiteral("202712"), novy), novy);
    // A tenant of the passport who rented the unit by then, or who has no tenancy of it, stays.
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt1, QDate(2026, 12, 30), QVariant(ids.novak)), QVariant(ids.novak));
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt1, QDate(2026, 12, 30), QVariant(9999)), QVariant(9999));
    EXPECT_EQ(najemci.JmenovanyKeDni(ids.obchod, QDate(2026, 12, 30), QVariant()), QVariant());
}

// A one-day record of another person inside an open tenancy, and the passport naming that
// person (the latest record): after the day the open tenancy's tenant names the unit again, on
// the day the one-day tenant does, for a day and for a period.
TEST_F(NajemciJednotekTest, AOneDayRecordInsideAnOpenTenancyNamesTheUnitOnItsDayOnly)
{
    InsertDated(QStringLiteral("Najemce"), ids.byt2, QDate(2025, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.novak}});
    InsertDated(QStringLiteral("Najemce"), ids.byt2, QDate(2026, 3, 15), QDate(2026, 3, 15),
                {{QStringLiteral("Najemnik"), ids.dvorak}});
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.Nacti(connection));
    const QVariant ulozeny(ids.dvorak);
    const struct {
        QDate den;
        int cekany;
    } dny[] = {{QDate(2026, 3, 14), ids.novak}, {QDate(2026, 3, 15), ids.dvorak}, {QDate(2026, 3, 16), ids.novak},
               {QDate(2026, 12, 31), ids.novak}};
    for (const auto& d : dny) {
        SCOPED_TRACE(d.den.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt2, d.den, ulozeny), QVariant(d.cekany));
        EXPECT_EQ(najemci.JmenovanyKeDni(ids.byt2, d.den, QVariant(ids.novak)), QVariant(d.cekany));
    }
    EXPECT_EQ(najemci.JmenovanyVObdobi(ids.byt2, QStringLiteral("202601"), QStringLiteral("202612"), ulozeny), QVariant(ids.novak));
    EXPECT_EQ(najemci.JmenovanyVeDnech(ids.byt2, QDate(2026, 3, 1), QDate(2026, 3, 15), ulozeny), QVariant(ids.dvorak));
}

TEST_F(NajemciJednotekTest, AFloorsUnitsAreReadAlone)
{
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.NactiPodrizene(connection, ids.patro11));
    EXPECT_EQ(najemci.KeDni(ids.byt1, QDate(2026, 12, 30)), std::optional<int>(ids.novak));
    EXPECT_EQ(najemci.KeDni(ids.obchod, QDate(2026, 3, 1)), std::nullopt) << "the ground floor's space is not read";
}

TEST_F(NajemciJednotekTest, AHousesUnitsAreReadAlone)
{
    InsertDated(QStringLiteral("Najemce"), ids.byt3, QDate(2026, 1, 1), QDate(), {{QStringLiteral("Najemnik"), ids.dvorak}});
    cNajemciJednotek najemci;
    ASSERT_TRUE(najemci.NactiDum(connection, ids.dum1));
    EXPECT_EQ(najemci.KeDni(ids.byt1, QDate(2026, 12, 30)), std::optional<int>(ids.novak));
    EXPECT_EQ(najemci.KeDni(ids.obchod, QDate(2026, 3, 1)), std::optional<int>(ids.novak)) << "every floor's units";
    EXPECT_EQ(najemci.KeDni(ids.byt3, QDate(2026, 3, 1)), std::nullopt) << "the other house's flat is not read";
}

} // namespace
