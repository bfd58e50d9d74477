#include "KVR/passports/modPasporty.h"

#include "KVR/passports/frmLevelVlastnosti.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPasporty {

void RegisterWindows()
{
    RegisterOverAgenda<frmPasportsTree>(QStringLiteral("frmPasportsTree"));
    RegisterOverAgenda<frmPasportExplorer>(QStringLiteral("frmPasportExplorer"));
    RegisterOverAgenda<frmPasportDomuWizard>(QStringLiteral("frmPasportDomuWizard"));
    RegisterOverAgenda<frmLevelVlastnosti>(QStringLiteral("frmLevelVlastnosti"));
}

} // namespace modPasporty
