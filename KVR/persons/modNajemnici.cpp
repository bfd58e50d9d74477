#include "KVR/persons/modNajemnici.h"

#include "KVR/persons/frmNajemnici.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace modNajemnici {

namespace {

const QString kRegister = QStringLiteral("frmNajemnici");

frmNajemnici* OpenRegister(frmMain& Main)
{
    for (QMdiSubWindow* sub : Main.MdiArea()->subWindowList()) {
        if (auto* list = qobject_cast<frmNajemnici*>(sub->widget()))
            return list;
    }
    return Main.OpenSingle(kRegister) ? qobject_cast<frmNajemnici*>(Main.ActiveChild()) : nullptr;
}

} // namespace

void RegisterWindows()
{
    cCommandRegistry::instance().Register(kRegister, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmNajemnici(*main, *agenda) : nullptr;
    });
}

frmNajemniciDlg* NovaOsoba(frmMain& Main)
{
    frmNajemnici* list = OpenRegister(Main);
    return list ? list->OpenNewCard() : nullptr;
}

} // namespace modNajemnici
