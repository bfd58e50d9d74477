#include "KVR/outputs/modPrehledy.h"

#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/outputs/frmPrehledyPlatebSluzby.h"
#include "KVR/outputs/frmPrehledyUzivatelu.h"
#include "KVR/outputs/frmSestavyKmenoveListy.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/frmVystupyZaplZalohy.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPrehledy {

void RegisterWindows()
{
    RegisterOverAgenda<frmPrehledyPlateb>(QStringLiteral("frmPrehledyPlateb"));
    RegisterOverAgenda<frmPrehledyPlatebNeplatici>(QStringLiteral("frmPrehledyPlatebNeplatici"));
    // Its menu item stays disabled: nothing in the program opens it.
    RegisterOverAgenda<frmPrehledyPlatebSluzby>(QStringLiteral("frmPrehledyPlatebSluzby"));
    RegisterOverAgenda<frmPrehledyUzivatelu>(QStringLiteral("frmPrehledyUzivatelu"));
    RegisterOverAgenda<frmVystupyZaplZalohy>(QStringLiteral("frmVystupyZaplZalohy"));
    RegisterOverAgenda<frmSestavyZkracenyVypis>(QStringLiteral("frmSestavyZkracenyVypis"));
    RegisterOverAgenda<frmSestavyKmenoveListy>(QStringLiteral("frmSestavyKmenoveListy"));
}

} // namespace modPrehledy
