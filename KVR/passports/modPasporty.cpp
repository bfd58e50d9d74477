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
#include "KVR/session/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "platform/widgets/cursor/cBusyCursor.h"

namespace modPasporty {

namespace {

// A history window that needs the main window alone; none without an open agenda.
template <class Window>
void RegisterOverMain(const QString& Name)
{
    cCommandRegistry::instance().Register(Name, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<IMainWindow*>(parent);
        return main && main->Agenda() ? new Window(*main) : nullptr;
    });
}

// The tree (opened or brought forward) on the unit of the ID, with the unit's card; the tree
// alone for 0.
void ZobrazObjekt(IMainWindow& Main, int PasportID)
{
    const bool shown = [&Main] {
        const cBusyCursor busy;
        return Main.OpenSingle(QStringLiteral("frmPasportsTree"));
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
    RegisterOverAgenda<frmPasportsTree>(QStringLiteral("frmPasportsTree"));
    RegisterOverAgenda<frmPasportExplorer>(QStringLiteral("frmPasportExplorer"));
    RegisterOverAgenda<frmPasportDomuWizard>(QStringLiteral("frmPasportDomuWizard"));
    RegisterOverAgenda<frmLevelVlastnosti>(QStringLiteral("frmLevelVlastnosti"));
    RegisterOverAgenda<frmPasportDomu>(QStringLiteral("frmPasportDomu"));
    RegisterOverAgenda<frmPasportBytu>(QStringLiteral("frmPasportBytu"));
    RegisterOverAgenda<frmPasportProstor>(QStringLiteral("frmPasportProstor"));
    // The unit cards' history windows, opened by name.
    RegisterOverAgenda<frmNajemce>(QStringLiteral("frmNajemce"));
    RegisterOverAgenda<frmMajetkovaSkupina>(QStringLiteral("frmMajetkovaSkupina"));
    RegisterOverAgenda<frmMistnosti>(QStringLiteral("frmMistnosti"));
    // The base-rent dialog's modal twin of the rooms.
    RegisterOverAgenda<frmMistnostiModal>(QStringLiteral("frmMistnostiModal"));
    RegisterOverAgenda<frmPocetObyvatel>(QStringLiteral("frmPocetObyvatel"));
    RegisterOverMain<frmKategorieBytu>(QStringLiteral("frmKategorieBytu"));
    RegisterOverMain<frmVybaveniBytu>(QStringLiteral("frmVybaveniBytu"));
    RegisterOverMain<frmFormaNajmu>(QStringLiteral("frmFormaNajmu"));
    RegisterOverMain<frmVztahNajemceKBytu>(QStringLiteral("frmVztahNajemceKBytu"));
    // A person's card opens a unit of the person by its ID.
    cCommandRegistry::instance().RegisterActionWithArgs(QStringLiteral("ZobrazObjekt"), [](QWidget* parent, const cCommandRegistry::Args& args) {
        if (auto* main = dynamic_cast<IMainWindow*>(parent))
            ZobrazObjekt(*main, args.RecordID);
    });
    // The building card's region rows read the open agenda's regions code book.
    cPasportDomuSluzby::Regiony() = [](cAgenda& agenda) -> std::shared_ptr<IRegionyAdresa> {
        const auto regiony = agenda.Regiony();
        return regiony ? std::make_shared<cRegionyAdresa>(regiony) : nullptr;
    };
}

} // namespace modPasporty
