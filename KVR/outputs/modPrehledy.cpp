#include "KVR/outputs/modPrehledy.h"

#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPrehledy {

void RegisterWindows()
{
    RegisterOverAgenda<frmPrehledyPlatebNeplatici>(QStringLiteral("frmPrehledyPlatebNeplatici"));
}

} // namespace modPrehledy
