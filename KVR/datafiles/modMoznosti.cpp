#include "KVR/datafiles/modMoznosti.h"

#include "KVR/helpers/modStartup.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IMainWindow.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"

namespace modMoznosti {

void RegisterWindow()
{
    cCommandRegistry::instance().Register(cmd::frmMoznosti, [](IMainWindow& Main) -> QWidget* {
        cUser* user = Main.KVRAppl().CurrentUser().get();
        return Create(Main.KVRAppl().Agenda().get(), Main.Window(), user && user->Allows(QStringLiteral("System")));
    });
}

frmMoznosti* Create(IAgenda* agenda, QWidget* parent, bool SystemSettings)
{
    auto* own = dynamic_cast<cAgenda*>(agenda);
    cPropertyFields* settings = own ? own->DataProperties() : nullptr;
    if (!settings) {
        modStartup::ShowNotAvailable();
        return nullptr;
    }
    auto* dialog = new frmMoznosti(settings, BankovniUcty(*own), parent);
    // Changed accounting paths reach the agenda's connectors as soon as the dialog saves.
    dialog->setAccountingLinks(&own->ZelorData(), &own->PohodaData(), [own] { return &own->DoubleData(); });
    dialog->ApplyReadOnly(own);
    dialog->ApplyRights(SystemSettings);
    return dialog;
}

frmMoznosti::BankAccountsSource BankovniUcty(cAgenda& agenda)
{
    // The agenda's own cached collection, so an account added here is seen by the maintenance.
    return [&agenda] { return agenda.Data().BankovniUcty().get(); };
}

} // namespace modMoznosti
