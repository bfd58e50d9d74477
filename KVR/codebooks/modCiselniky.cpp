#include "KVR/codebooks/modCiselniky.h"

#include "KVR/codebooks/frmCiselnikKonstrukce.h"
#include "KVR/codebooks/frmHlasovani.h"
#include "KVR/codebooks/frmMajetkoveSkupiny.h"
#include "KVR/codebooks/frmRegionyVyber.h"
#include "KVR/codebooks/frmReportsText.h"
#include "KVR/codebooks/frmSkupinySeznam.h"
#include "KVR/codebooks/frmTypyBytuKody.h"
#include "KVR/codebooks/frmVlivPolohyMistnosti.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"
#include "KVRZaklad/units/cRegiony.h"

#include <QApplication>

namespace modCiselniky {

void RegisterWindows()
{
    RegisterOverAgenda<frmCiselnikKonstrukce>(QStringLiteral("frmCiselnikKonstrukce"));
    RegisterOverAgenda<frmVlivPolohyMistnosti>(QStringLiteral("frmVlivPolohyMistnosti"));
    RegisterOverAgenda<frmMajetkoveSkupiny>(QStringLiteral("frmMajetkoveSkupiny"));
    RegisterOverAgenda<frmTypyBytuKody>(QStringLiteral("frmTypyBytuKody"));
    cCommandRegistry::instance().Register(QStringLiteral("frmSkupinySeznam"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        if (!agenda)
            return nullptr;
        auto* window = new frmSkupinySeznam(parent);
        window->setDAODBServices(agenda->DAODataDB());
        return window;
    });
    cCommandRegistry::instance().Register(QStringLiteral("frmHlasovani"), [](QWidget* parent) -> QWidget* {
        return new frmHlasovani(dynamic_cast<frmMain*>(parent));
    });
    cCommandRegistry::instance().Register(QStringLiteral("frmReportsText"),
                                          [](QWidget*) -> QWidget* { return new frmReportsText; });
    cRegiony::setPickerFactory([] { return std::make_unique<frmRegionyVyber>(QApplication::activeWindow()); });
}

} // namespace modCiselniky
