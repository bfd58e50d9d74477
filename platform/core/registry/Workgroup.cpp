#include "platform/core/registry/Workgroup.h"

#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

namespace registry {

QString workgroupUser()
{
    return Store::instance().getString(configKey(), QStringLiteral("JetUser"), QStringLiteral("Admin"));
}

QString workgroupPassword()
{
    return Store::instance().getString(configKey(), QStringLiteral("JetPassword"),
                                       QStringLiteral("384907"));
}

} // namespace registry
