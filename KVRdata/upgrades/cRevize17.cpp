#include "upgrades/cRevize17.h"

#include "upgrades/cUpgradeSchema.h"
#include "vb/VbError.h"

void cRevize17::Run(cUpgradeSchema&)
{
    throw vb::VbError(5, QStringLiteral("Revize 17 není k dispozici"));
}
