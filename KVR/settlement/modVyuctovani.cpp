/*
 * Ties the settlement windows to their command names and finds the open ones by type.
 * RegisterWindows has to run before a command can create such a window.
 */
#include "KVR/settlement/modVyuctovani.h"

#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniMeridla.h"
#include "KVR/settlement/frmVyuctovaniPrehled.h"
#include "KVR/settlement/frmVyuctovaniTUV.h"
#include "KVR/settlement/frmVyuctovaniZaverky.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modVyuctovani {

void RegisterWindows()
{
    RegisterOverAgenda<frmVyuctovani>(cmd::frmVyuctovani);
    RegisterOverAgenda<frmVyuctovaniDetail>(cmd::frmVyuctovaniDetail);
    RegisterOverAgenda<frmVyuctovaniTUV>(cmd::frmVyuctovaniTUV);
    RegisterOverAgenda<frmVyuctovaniMeridla>(cmd::frmVyuctovaniMeridla);
    RegisterOverAgenda<frmVyuctovaniZaverky>(cmd::frmVyuctovaniZaverky);
    RegisterOverAgenda<frmVyuctovaniPrehled>(cmd::frmVyuctovaniPrehled);
}

// Like its two neighbours, asks for a window by its class and returns a plain pointer. The caller
// does not own it and must allow for null when that window is not open.
frmVyuctovaniPrehled* Prehled(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmVyuctovaniPrehled>(Main);
}

frmVyuctovaniZaverky* Zaverky(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmVyuctovaniZaverky>(Main);
}

frmVyuctovani* Seznam(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmVyuctovani>(Main);
}

} // namespace modVyuctovani
