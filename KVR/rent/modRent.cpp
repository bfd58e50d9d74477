#include "KVR/rent/modRent.h"

#include "KVR/rent/frmDruhySluzeb.h"
#include "KVR/rent/frmNajemne.h"
#include "KVR/rent/frmNajemneSablony.h"
#include "KVR/rent/frmNajemneSlevy.h"
#include "KVR/rent/frmNajemneZakladni.h"
#include "KVR/rent/frmNajemneZakladniPrehled.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/shell/AgendaWindow.h"

namespace modRent {

void RegisterWindows()
{
    RegisterOverAgenda<frmDruhySluzeb>(QStringLiteral("frmDruhySluzeb"));
    RegisterOverAgenda<frmZmenyHodnot>(QStringLiteral("frmZmenyHodnot"));
    RegisterOverAgenda<frmNajemneSablony>(QStringLiteral("frmNajemneSablony"));
    // The flat card's base-rent and discount rows, and the overview of the hidden menu item.
    RegisterOverAgenda<frmNajemneZakladni>(QStringLiteral("frmNajemneZakladni"));
    RegisterOverAgenda<frmNajemneSlevy>(QStringLiteral("frmNajemneSlevy"));
    RegisterOverAgenda<frmNajemneZakladniPrehled>(QStringLiteral("frmNajemneZakladniPrehled"));
    // The flat card's rent prescriptions, a history window opened by name.
    RegisterOverAgenda<frmNajemne>(QStringLiteral("frmNajemne"));
}

} // namespace modRent
