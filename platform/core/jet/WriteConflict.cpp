/*
 * Pairs the conflict's error number with a Czech text asking the user to reload and repeat the
 * changes.
 */
#include "platform/core/jet/WriteConflict.h"

namespace jet {

Error writeConflict()
{
    return {err::WriteConflict,
            QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel. Aby jeho změny nebyly přepsány, "
                           "záznam nebyl uložen; načtěte jej znovu a změny zopakujte.")};
}

} // namespace jet
