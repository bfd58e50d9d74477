#include "KVR/datafiles/modMoznosti.h"

#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cAgendaData.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/modStartup.h"

namespace modMoznosti {

void RegisterWindow()
{
    cCommandRegistry::instance().Register(QStringLiteral("frmMoznosti"), [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        return Create(main ? main->KVRAppl().Agenda().get() : nullptr, parent);
    });
}

frmMoznosti* Create(IAgenda* agenda, QWidget* parent)
{
    auto* own = dynamic_cast<cAgenda*>(agenda);
    cPropertyFields* settings = own ? own->DataProperties() : nullptr;
    if (!settings) {
        modStartup::ShowNotAvailable();
        return nullptr;
    }
    return new frmMoznosti(settings, BankovniUcty(*own), parent);
}

frmMoznosti::BankAccountsSource BankovniUcty(cAgenda& agenda)
{
    // A code-book cache of the dialog's own, read on the page's first showing.
    auto cache = std::make_shared<cAgendaData>();
    cache->setDAODB(agenda.DAODataDB());
    cache->setConnection(agenda.DataDBConnection());
    return [cache] { return cache->BankovniUcty().get(); };
}

} // namespace modMoznosti
