/*
 * Defines the empty ZelorKVRID table, which WriteZelorDatabase appends last; only Pasport and
 * ItemIDString refuse Null, so a code may lack a tenant or captions.
 */
#include "tools/kvrfixtures/lib/ZelorCodesFixture.h"

namespace kvrfixtures {

FixtureTable ZelorCodesTable()
{
    return FixtureTable(QStringLiteral("ZelorKVRID"),
                        {QStringLiteral("Pasport LONG NOT NULL"), QStringLiteral("PasportCaption TEXT(50)"),
                         QStringLiteral("Najemce LONG"), QStringLiteral("NajemceCaption TEXT(50)"),
                         QStringLiteral("ItemIDString TEXT(25) NOT NULL")});
}

} // namespace kvrfixtures
