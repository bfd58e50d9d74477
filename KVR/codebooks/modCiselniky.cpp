#include "KVR/codebooks/modCiselniky.h"

#include "KVR/codebooks/CodeBookList.h"
#include "KVR/codebooks/CodeBookPlainList.h"
#include "KVR/codebooks/frmAdresyDetail.h"
#include "KVR/codebooks/frmCiselnikKonstrukce.h"
#include "KVR/codebooks/frmHlasovani.h"
#include "KVR/codebooks/frmMajetkoveSkupiny.h"
#include "KVR/codebooks/frmRegionyVyber.h"
#include "KVR/codebooks/frmReportsText.h"
#include "KVR/codebooks/frmSIPOKody.h"
#include "KVR/codebooks/frmSkupinySeznam.h"
#include "KVR/codebooks/frmTypyBytuKody.h"
#include "KVR/codebooks/frmVlivPolohyMistnosti.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRZaklad/units/cRegiony.h"

#include <QApplication>

namespace modCiselniky {

namespace {

// The address book over the open agenda, the municipalities and land-registry offices over the
// system database.
void RegisterAddressBooks()
{
    for (const CodeBookList::Member& member : CodeBookList::Members()) {
        const QString name = member.Name;
        cCommandRegistry::instance().Register(name, [name](QWidget* parent) -> QWidget* {
            auto* main = dynamic_cast<IMainWindow*>(parent);
            const CodeBookList::Member* m = CodeBookList::FindMember(name);
            if (!main || !m)
                return nullptr;
            if (m->DataMember == QLatin1String("Adresar")) {
                cAgenda* agenda = main->Agenda();
                return agenda ? new CodeBookList(*m, *main, agenda->DataDBConnection(), agenda->DataDBName(), agenda)
                              : nullptr;
            }
            auto connection = main->KVRAppl().SystemDBConnection();
            return connection ? new CodeBookList(*m, *main, connection, main->KVRAppl().SystemDBName(), nullptr) : nullptr;
        });
    }
    for (const CodeBookPlainList::Member& member : CodeBookPlainList::Members()) {
        const QString name = member.Name;
        cCommandRegistry::instance().Register(name, [name](QWidget* parent) -> QWidget* {
            auto* main = dynamic_cast<IMainWindow*>(parent);
            const CodeBookPlainList::Member* m = CodeBookPlainList::FindMember(name);
            auto connection = main && m ? main->KVRAppl().SystemDBConnection() : nullptr;
            return connection ? new CodeBookPlainList(*m, connection, main->KVRAppl().SystemDBName()) : nullptr;
        });
    }
    // The supplier dialog opens one address through here; it sets RecordID and DataSource.
    cCommandRegistry::instance().Register(QStringLiteral("frmAdresyDetail"),
                                          [](QWidget* parent) -> QWidget* { return new frmAdresyDetail(parent); });
}

} // namespace

void RegisterWindows()
{
    RegisterAddressBooks();
    RegisterOverAgenda<frmCiselnikKonstrukce>(QStringLiteral("frmCiselnikKonstrukce"));
    RegisterOverAgenda<frmVlivPolohyMistnosti>(QStringLiteral("frmVlivPolohyMistnosti"));
    RegisterOverAgenda<frmMajetkoveSkupiny>(QStringLiteral("frmMajetkoveSkupiny"));
    RegisterOverAgenda<frmTypyBytuKody>(QStringLiteral("frmTypyBytuKody"));
    // The codes live in the system database: the window needs no agenda.
    cCommandRegistry::instance().Register(QStringLiteral("frmSIPOKody"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        if (!main)
            return nullptr;
        auto* window = new frmSIPOKody(*main);
        window->setSIPOKody(main->KVRAppl().SIPOKody());
        return window;
    });
    cCommandRegistry::instance().Register(QStringLiteral("frmSkupinySeznam"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        if (!agenda)
            return nullptr;
        auto* window = new frmSkupinySeznam(parent);
        window->setDAODBServices(agenda->DAODataDB());
        window->OpenForReading(agenda);
        return window;
    });
    cCommandRegistry::instance().Register(QStringLiteral("frmHlasovani"), [](QWidget* parent) -> QWidget* {
        return new frmHlasovani(dynamic_cast<IMainWindow*>(parent));
    });
    cCommandRegistry::instance().Register(QStringLiteral("frmReportsText"),
                                          [](QWidget*) -> QWidget* { return new frmReportsText; });
    cRegiony::setPickerFactory([] { return std::make_unique<frmRegionyVyber>(QApplication::activeWindow()); });
}

} // namespace modCiselniky
