#include "KVR/rent/modRent.h"

#include "KVR/rent/frmDruhySluzeb.h"
#include "KVR/rent/frmNajemneSablony.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/shell/AgendaWindow.h"

namespace modRent {

void RegisterWindows()
{
    RegisterOverAgenda<frmDruhySluzeb>(QStringLiteral("frmDruhySluzeb"));
    RegisterOverAgenda<frmZmenyHodnot>(QStringLiteral("frmZmenyHodnot"));
    RegisterOverAgenda<frmNajemneSablony>(QStringLiteral("frmNajemneSablony"));
}

} // namespace modRent
