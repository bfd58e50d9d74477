#include "KVR/passports/modPasporty.h"

#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/cRegionyAdresa.h"
#include "KVR/passports/frmFormaNajmu.h"
#include "KVR/passports/frmKategorieBytu.h"
#include "KVR/passports/frmLevelVlastnosti.h"
#include "KVR/passports/frmMajetkovaSkupina.h"
#include "KVR/passports/frmMistnosti.h"
#include "KVR/passports/frmMistnostiModal.h"
#include "KVR/passports/frmNajemce.h"
#include "KVR/passports/frmPasportBytu.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportProstor.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPocetObyvatel.h"
#include "KVR/passports/frmVybaveniBytu.h"
#include "KVR/passports/frmVztahNajemceKBytu.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPasporty {

namespace {

// A history window that needs the main window alone; none without an open agenda.
template <class Window>
void RegisterOverMain(cCommandName Name)
{
    RegisterWithAgenda(Name, [](IMainWindow& Main, cAgenda&) -> QWidget* { return new Window(Main); });
}

// The tree (opened or brought forward) on the unit of the ID, with the unit's card; the tree
// alone for 0.
void ZobrazObjekt(IMainWindow& Main, int PasportID)
{
    const bool shown = [&Main] {
        const cBusyCursor busy;
        return Main.OpenSingle(cmd::frmPasportsTree);
    }();
    auto* tree = qobject_cast<frmPasportsTree*>(Main.ActiveChild());
    // Without the tree the registry has told the user.
    if (!shown || !tree || PasportID == 0)
        return;
    tree->FoundSelectByID(PasportID);
    tree->MainFormMenuAction(LMI_PASPORTSTREE_BYTOPEN);
}

} // namespace

void RegisterWindows()
{
    RegisterOverAgenda<frmPasportsTree>(cmd::frmPasportsTree);
    RegisterOverAgenda<frmPasportExplorer>(cmd::frmPasportExplorer);
    RegisterOverAgenda<frmPasportDomuWizard>(cmd::frmPasportDomuWizard);
    RegisterOverAgenda<frmLevelVlastnosti>(cmd::frmLevelVlastnosti);
    RegisterOverAgenda<frmPasportDomu>(cmd::frmPasportDomu);
    RegisterOverAgenda<frmPasportBytu>(cmd::frmPasportBytu);
    RegisterOverAgenda<frmPasportProstor>(cmd::frmPasportProstor);
    // The unit cards' history windows, opened by name.
    RegisterOverAgenda<frmNajemce>(cmd::frmNajemce);
    RegisterOverAgenda<frmMajetkovaSkupina>(cmd::frmMajetkovaSkupina);
    RegisterOverAgenda<frmMistnosti>(cmd::frmMistnosti);
    // The base-rent dialog's modal twin of the rooms.
    RegisterOverAgenda<frmMistnostiModal>(cmd::frmMistnostiModal);
    RegisterOverAgenda<frmPocetObyvatel>(cmd::frmPocetObyvatel);
    RegisterOverMain<frmKategorieBytu>(cmd::frmKategorieBytu);
    RegisterOverMain<frmVybaveniBytu>(cmd::frmVybaveniBytu);
    RegisterOverMain<frmFormaNajmu>(cmd::frmFormaNajmu);
    RegisterOverMain<frmVztahNajemceKBytu>(cmd::frmVztahNajemceKBytu);
    // A person's card opens a unit of the person by its ID.
    cCommandRegistry::instance().RegisterActionWithArgs(cmd::ZobrazObjekt, [](IMainWindow& Main, const cCommandRegistry::Args& args) {
        ZobrazObjekt(Main, args.RecordID);
    });
    modPasportKarty::RegisterCommands();
    // The building card's region rows read the open agenda's regions code book.
    cPasportDomuSluzby::Regiony() = [](cAgenda& agenda) -> std::shared_ptr<IRegionyAdresa> {
        const auto regiony = agenda.Regiony();
        return regiony ? std::make_shared<cRegionyAdresa>(regiony) : nullptr;
    };
}

} // namespace modPasporty
