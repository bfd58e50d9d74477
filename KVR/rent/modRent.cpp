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
    RegisterOverAgenda<frmDruhySluzeb>(cmd::frmDruhySluzeb);
    RegisterOverAgenda<frmZmenyHodnot>(cmd::frmZmenyHodnot);
    RegisterOverAgenda<frmNajemneSablony>(cmd::frmNajemneSablony);
    // The flat card's base-rent and discount rows, and the overview of the hidden menu item.
    RegisterOverAgenda<frmNajemneZakladni>(cmd::frmNajemneZakladni);
    RegisterOverAgenda<frmNajemneSlevy>(cmd::frmNajemneSlevy);
    RegisterOverAgenda<frmNajemneZakladniPrehled>(cmd::frmNajemneZakladniPrehled);
    // The flat card's rent prescriptions, a history window opened by name.
    RegisterOverAgenda<frmNajemne>(cmd::frmNajemne);
}

} // namespace modRent
