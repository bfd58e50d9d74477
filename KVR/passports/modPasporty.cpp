#include "KVR/passports/modPasporty.h"

#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPasporty {

void RegisterWindows()
{
    RegisterOverAgenda<frmPasportsTree>(QStringLiteral("frmPasportsTree"));
    RegisterOverAgenda<frmPasportExplorer>(QStringLiteral("frmPasportExplorer"));
}

} // namespace modPasporty
