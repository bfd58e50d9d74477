#include "KVR/costs/modNaklady.h"

#include "KVR/costs/frmNaklady.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modNaklady {

void RegisterWindows()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmNaklady"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmNaklady(*main, *agenda) : nullptr;
    });
}

frmNaklady* Naklady(IMainWindow& Main)
{
    return ListWindowParts::OpenWindow<frmNaklady>(Main);
}

} // namespace modNaklady
