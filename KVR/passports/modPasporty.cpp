#include "KVR/passports/modPasporty.h"

#include "KVR/passports/frmLevelVlastnosti.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportBytu.h"
#include "KVR/passports/frmPasportProstor.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/cPasportDomuSluzby.h"
#include "KVR/passports/cRegionyAdresa.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/AgendaWindow.h"

namespace modPasporty {

void RegisterWindows()
{
    RegisterOverAgenda<frmPasportsTree>(QStringLiteral("frmPasportsTree"));
    RegisterOverAgenda<frmPasportExplorer>(QStringLiteral("frmPasportExplorer"));
    RegisterOverAgenda<frmPasportDomuWizard>(QStringLiteral("frmPasportDomuWizard"));
    RegisterOverAgenda<frmLevelVlastnosti>(QStringLiteral("frmLevelVlastnosti"));
    RegisterOverAgenda<frmPasportDomu>(QStringLiteral("frmPasportDomu"));
    RegisterOverAgenda<frmPasportBytu>(QStringLiteral("frmPasportBytu"));
    RegisterOverAgenda<frmPasportProstor>(QStringLiteral("frmPasportProstor"));
    // The building card's region rows read the open agenda's regions code book.
    cPasportDomuSluzby::Regiony() = [](cAgenda& agenda) -> std::shared_ptr<IRegionyAdresa> {
        const auto regiony = agenda.Regiony();
        return regiony ? std::make_shared<cRegionyAdresa>(regiony) : nullptr;
    };
}

} // namespace modPasporty
