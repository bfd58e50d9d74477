/*
 * Registers the person register as a window over the agenda and starts a new person's card in it,
 * opening the register first when needed.
 */
#include "KVR/persons/modNajemnici.h"

#include "KVR/persons/frmNajemnici.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modNajemnici {

namespace {

frmNajemnici* OpenRegister(IMainWindow& Main)
{
    if (auto* list = ListWindowParts::OpenWindow<frmNajemnici>(Main))
        return list;
    // The active child may be another kind of window, in which case the cast gives null.
    return Main.OpenSingle(cmd::frmNajemnici) ? qobject_cast<frmNajemnici*>(Main.ActiveChild()) : nullptr;
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmNajemnici>(cmd::frmNajemnici);
}

frmNajemniciDlg* NovaOsoba(IMainWindow& Main)
{
    frmNajemnici* list = OpenRegister(Main);
    return list ? list->OpenNewCard() : nullptr;
}

} // namespace modNajemnici
