#pragma once
// The payment windows in the command registry: "frmPrijatePlatby" (menu Předpisy > "&Přijaté
// platby", toolbar PRIJATEPLATBY, the second start-up quick action), the payment card
// "frmPrijatePlatbyDlg" the list opens, the matching window "frmPrirazeniPlatebPredpisy" and
// the partial-payments window "frmPrirazeniPlatebCastecne" (their menu items run the actions of
// the same names as the items), and "ZobrazPlatbu", which runs ZobrazPlatbu for the payment
// its arguments name (RecordID). Called once at start.
#include <QString>

class IMainWindow;
class frmPrijatePlatby;

namespace modPlatby {

void RegisterWindows();
// The open payments list, or null.
frmPrijatePlatby* Platby(IMainWindow& Main);
// Shows the payments list, standing on the payment and opening its card.
void ZobrazPlatbu(IMainWindow& Main, int PlatbaID);
// Shows the prescription in the archive with its card, through the prescriptions' command
// "OtevriPredpis"; the not-available message while the prescription card is not in the program.
void OtevriPredpis(IMainWindow& Main, int PredpisID);

} // namespace modPlatby
