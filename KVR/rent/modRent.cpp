#include "KVR/rent/modRent.h"

#include "KVR/rent/frmDruhySluzeb.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/shell/AgendaWindow.h"

namespace modRent {

void RegisterWindows()
{
    RegisterOverAgenda<frmDruhySluzeb>(QStringLiteral("frmDruhySluzeb"));
    RegisterOverAgenda<frmZmenyHodnot>(QStringLiteral("frmZmenyHodnot"));
}

} // namespace modRent
