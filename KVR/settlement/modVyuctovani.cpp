#include "KVR/settlement/modVyuctovani.h"

#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniMeridla.h"
#include "KVR/settlement/frmVyuctovaniPrehled.h"
#include "KVR/settlement/frmVyuctovaniTUV.h"
#include "KVR/settlement/frmVyuctovaniZaverky.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/ListWindowParts.h"

namespace modVyuctovani {

namespace {

// A window made for the open agenda; none without one.
template <class Window>
void VyuctovaniRegistrace(const QString& Name)
{
    cCommandRegistry::instance().Register(Name, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new Window(*main, *agenda) : nullptr;
    });
}

} // namespace

void RegisterWindows()
{
    VyuctovaniRegistrace<frmVyuctovani>(QStringLiteral("frmVyuctovani"));
    VyuctovaniRegistrace<frmVyuctovaniDetail>(QStringLiteral("frmVyuctovaniDetail"));
    VyuctovaniRegistrace<frmVyuctovaniTUV>(QStringLiteral("frmVyuctovaniTUV"));
    VyuctovaniRegistrace<frmVyuctovaniMeridla>(QStringLiteral("frmVyuctovaniMeridla"));
    VyuctovaniRegistrace<frmVyuctovaniZaverky>(QStringLiteral("frmVyuctovaniZaverky"));
    VyuctovaniRegistrace<frmVyuctovaniPrehled>(QStringLiteral("frmVyuctovaniPrehled"));
}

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
