/*
 * Fills the command registry with the payment windows and the actions that open them, and gives
 * other code a way to a payment's card or a prescription's. A window is registered under its own
 * name, and a menu action refers to it by that name. Nothing here keeps state: the main window
 * comes in with each call, and open windows are looked up in it each time.
 */
#include "KVR/payments/modPlatby.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/frmPrirazeniPlatebCastecne.h"
#include "KVR/payments/frmPrirazeniPlatebPredpisy.h"
#include "KVR/payments/modPlatbyPrenosy.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "platform/core/vb/VbLike.h"
#include "platform/widgets/cursor/cBusyCursor.h"


namespace modPlatby {

namespace {

// The menu item opens the one window (or brings it forward) and has it load.
template <class T>
void RegisterMenuAction(cCommandName Item, cCommandName Window, void (T::*Load)())
{
    // Window and Load are captured by value because the action runs long after this function has
    // returned.
    cCommandRegistry::instance().RegisterAction(Item, [Window, Load](IMainWindow& Main) {
        if (!Main.OpenSingle(Window))
            return;
        // The lookup goes by type, so T has to be the class registered under Window; with no such
        // window found, the load is skipped without a message.
        if (T* window = ListWindowParts::OpenWindow<T>(Main)) {
            const cBusyCursor busy;
            (window->*Load)();
        }
    });
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmPrijatePlatby>(cmd::frmPrijatePlatby);
    RegisterOverAgenda<frmPrijatePlatbyDlg>(cmd::frmPrijatePlatbyDlg);
    RegisterOverAgenda<frmPrirazeniPlatebPredpisy>(cmd::frmPrirazeniPlatebPredpisy);
    RegisterOverAgenda<frmPrirazeniPlatebCastecne>(cmd::frmPrirazeniPlatebCastecne);
    RegisterMenuAction(cmd::mnuNajemnePrirazeniPlateb, cmd::frmPrirazeniPlatebPredpisy,
                       &frmPrirazeniPlatebPredpisy::NactiPrirazeni);
    RegisterMenuAction(cmd::mnuNajemnePrirazeniCastecne, cmd::frmPrirazeniPlatebCastecne,
                       &frmPrirazeniPlatebCastecne::NactiPlatby);
    // A prescription card's payments tab shows a payment by its ID.
    const auto zobraz = [](IMainWindow& Main, const cCommandRegistry::Args& args) { ZobrazPlatbu(Main, args.RecordID); };
    cCommandRegistry::instance().RegisterActionWithArgs(cmd::ZobrazPlatbu, zobraz);
    modPlatbyPrenosy::RegisterActions();
}

frmPrijatePlatby* Platby(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmPrijatePlatby>(Main);
}

// An open card is tried first, so a payment already on screen needs no list.
void ZobrazPlatbu(IMainWindow& Main, int PlatbaID)
{
    // Neither an open card nor an open list is brought forward on the way.
    if (ListWindowParts::FocusCard(Main, cMultiForms::MakeKey(QStringLiteral("IncomCash"), QString::number(PlatbaID))))
        return;
    if (!Platby(Main) && !Main.OpenSingle(cmd::frmPrijatePlatby))
        return;
    // Looked up again because the list may have been opened only just above.
    if (frmPrijatePlatby* list = Platby(Main))
        list->EditRecord(PlatbaID);
}

void OtevriPredpis(IMainWindow& Main, int PredpisID)
{
    if (!cCommandRegistry::instance().RunAction(cmd::OtevriPredpis, Main, {.RecordID = PredpisID}))
        modStartup::ShowNotAvailable();
}

} // namespace modPlatby
