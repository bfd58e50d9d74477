/*
 * Fills the command registry with factories that build the code-book windows when a command is
 * run, so nothing is opened here. Each factory receives the main window and takes from it what its
 * window works on: the open agenda's data connection or the system database. A factory may return
 * null when that source is absent, and then there is no window. The regions picker goes to
 * cRegiony as a factory of its own, outside the registry.
 */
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
        // The factory keeps its own copy of the name and looks the member up again at each
        // opening, so it holds no reference to the loop variable.
        const cCommandName name = member.Name;
        cCommandRegistry::instance().Register(name, [name](IMainWindow& Main) -> QWidget* {
            const CodeBookList::Member* m = CodeBookList::FindMember(name);
            if (!m)
                return nullptr;
            // The address book belongs to the agenda, so without an open one no window is made.
            // The agenda is also passed on to the list.
            if (m->DataMember == QLatin1String("Adresar")) {
                cAgenda* agenda = Main.Agenda();
                return agenda ? new CodeBookList(*m, Main, agenda->DataDBConnection(), agenda->DataDBName(), agenda)
                              : nullptr;
            }
            // The remaining members read the system database and get a null agenda, so they open
            // even when no agenda is loaded.
            auto connection = Main.KVRAppl().SystemDBConnection();
            return connection ? new CodeBookList(*m, Main, connection, Main.KVRAppl().SystemDBName(), nullptr) : nullptr;
        });
    }
    for (const CodeBookPlainList::Member& member : CodeBookPlainList::Members()) {
        const cCommandName name = member.Name;
        cCommandRegistry::instance().Register(name, [name](IMainWindow& Main) -> QWidget* {
            const CodeBookPlainList::Member* m = CodeBookPlainList::FindMember(name);
            // An unknown name leaves the connection null as well, so the one test below covers
            // both a missing member and a missing database.
            auto connection = m ? Main.KVRAppl().SystemDBConnection() : nullptr;
            return connection ? new CodeBookPlainList(*m, connection, Main.KVRAppl().SystemDBName()) : nullptr;
        });
    }
    // The supplier dialog opens one address through here; it sets RecordID and DataSource.
    cCommandRegistry::instance().Register(cmd::frmAdresyDetail,
                                          [](IMainWindow& Main) -> QWidget* { return new frmAdresyDetail(Main.Window()); });
}

} // namespace

void RegisterWindows()
{
    RegisterAddressBooks();
    RegisterOverAgenda<frmCiselnikKonstrukce>(cmd::frmCiselnikKonstrukce);
    RegisterOverAgenda<frmVlivPolohyMistnosti>(cmd::frmVlivPolohyMistnosti);
    RegisterOverAgenda<frmMajetkoveSkupiny>(cmd::frmMajetkoveSkupiny);
    RegisterOverAgenda<frmTypyBytuKody>(cmd::frmTypyBytuKody);
    // The codes live in the system database: the window needs no agenda.
    cCommandRegistry::instance().Register(cmd::frmSIPOKody, [](IMainWindow& Main) -> QWidget* {
        // The codes are handed over before the window is returned, so whoever shows it gets it
        // already filled.
        auto* window = new frmSIPOKody(Main);
        window->setSIPOKody(Main.KVRAppl().SIPOKody());
        return window;
    });
    RegisterWithAgenda(cmd::frmSkupinySeznam, [](IMainWindow& Main, cAgenda& Agenda) -> QWidget* {
        auto* window = new frmSkupinySeznam(Main.Window());
        // The database services are set first and the reading state after them, both before the
        // window is handed back.
        window->setDAODBServices(Agenda.DAODataDB());
        window->OpenForReading(&Agenda);
        return window;
    });
    cCommandRegistry::instance().Register(cmd::frmHlasovani, [](IMainWindow& Main) -> QWidget* { return new frmHlasovani(&Main); });
    cCommandRegistry::instance().Register(cmd::frmReportsText,
                                          [](IMainWindow&) -> QWidget* { return new frmReportsText; });
    // The parent is looked up when the picker is asked for, not at registration, so the dialog
    // belongs to the window then in use. The caller owns the dialog it gets.
    cRegiony::setPickerFactory([] { return std::make_unique<frmRegionyVyber>(QApplication::activeWindow()); });
}

} // namespace modCiselniky
