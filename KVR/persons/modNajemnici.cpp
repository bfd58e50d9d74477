#include "KVR/persons/modNajemnici.h"

#include "KVR/persons/frmNajemnici.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modNajemnici {

namespace {

const QString kRegister = QStringLiteral("frmNajemnici");

frmNajemnici* OpenRegister(IMainWindow& Main)
{
    if (auto* list = ListWindowParts::OpenWindow<frmNajemnici>(Main))
        return list;
    return Main.OpenSingle(kRegister) ? qobject_cast<frmNajemnici*>(Main.ActiveChild()) : nullptr;
}

} // namespace

void RegisterWindows()
{
    cCommandRegistry::instance().Register(kRegister, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmNajemnici(*main, *agenda) : nullptr;
    });
}

frmNajemniciDlg* NovaOsoba(IMainWindow& Main)
{
    frmNajemnici* list = OpenRegister(Main);
    return list ? list->OpenNewCard() : nullptr;
}

} // namespace modNajemnici
