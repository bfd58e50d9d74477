#pragma once
// The passport-tree fixture with the rent windows registered and a code book of kinds of
// services of the test's own.
#include "KVR/rent/modRent.h"
#include "KVR/testsupport/PasportTreeFixture.h"

#include <initializer_list>

namespace renttest {

class RentWindows : public pasporttest::PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        registered << QStringLiteral("frmDruhySluzeb") << QStringLiteral("frmZmenyHodnot") << QStringLiteral("frmNajemneZakladni")
                   << QStringLiteral("frmNajemneSlevy") << QStringLiteral("frmNajemneZakladniPrehled");
        modRent::RegisterWindows();
    }
    // Replaces the kinds of services by rows of values (UTF-8) for the columns named.
    void kinds(const char* columns, std::initializer_list<const char*> rows)
    {
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM DruhySluzeb")));
        for (const char* row : rows)
            ASSERT_TRUE(execute(QStringLiteral("INSERT INTO DruhySluzeb (%1) VALUES %2")
                                    .arg(QString::fromLatin1(columns), QString::fromUtf8(row))));
    }
};

} // namespace renttest
