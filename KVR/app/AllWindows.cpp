/*
 * Runs the window registration of each module listed, one after another, then hands cAdresar a
 * function of frmAdresyVyber. The list is written out by hand, so a further module needs both its
 * include and its call in Register. Callers see just the short header and do not depend on the
 * modules' own headers.
 */
#include "KVR/app/AllWindows.h"

#include "KVR/codebooks/modCiselniky.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/exchange/modDouble.h"
#include "KVR/exchange/modExportyCiSoftZelor.h"
#include "KVR/exchange/modPohodaExport.h"
#include "KVR/exchange/modZelor.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/outputs/modVystupyExport.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/rent/modRent.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/technical/modTechnicke.h"
#include "KVR/windowparts/frmAdresyVyber.h"
#include "KVRZaklad/core/addressbook/cAdresar.h"

namespace AllWindows {

// Keeps no mark of having run: a second call would go through every registration again. It returns
// nothing, so a caller learns of no failure from it.
void Register()
{
    modMoznosti::RegisterWindow();
    modPasporty::RegisterWindows();
    modCiselniky::RegisterWindows();
    modNajemnici::RegisterWindows();
    modVystupyExport::RegisterWindows();
    modPrehledy::RegisterWindows();
    modRent::RegisterWindows();
    modTechnicke::RegisterWindows();
    modRevize::RegisterWindows();
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    modPohodaExport::RegisterWindows();
    modDokumenty::RegisterWindows();
    modMeridla::RegisterWindows();
    modNaklady::RegisterWindows();
    modVyuctovani::RegisterWindows();
    modExportyCiSoftZelor::RegisterWindows();
    modZelor::RegisterWindows();
    modDouble::RegisterWindows();
    // The function's address is passed, not the result of a call, so this line itself opens no
    // dialog.
    cAdresar::setDialog(&frmAdresyVyber::Ukaz);
}

} // namespace AllWindows
