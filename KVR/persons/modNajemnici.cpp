#include "KVR/persons/modNajemnici.h"

#include "KVR/persons/frmNajemnici.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace modNajemnici {

namespace {

const QString kRegister = QStringLiteral("frmNajemnici");

frmNajemnici* OpenRegister(frmMain& Main)
{
    for (QMdiSubWindow* sub : Main.MdiArea()->subWindowList()) {
        if (auto* list = qobject_cast<frmNajemnici*>(sub->widget()))
            return list;
    }
    return Main.OpenSingle(kRegister) ? qobject_cast<frmNajemnici*>(Main.ActiveChild()) : nullptr;
}

} // namespace

void RegisterWindows()
{
    cCommandRegistry::instance().Register(kRegister, [](QWidget* parent) -> QWidget* {
        auto* main = dynamic_cast<frmMain*>(parent);
        cAgenda* agenda = main ? main->Agenda() : nullptr;
        return agenda ? new frmNajemnici(*main, *agenda) : nullptr;
    });
}

frmNajemniciDlg* NovaOsoba(frmMain& Main)
{
    frmNajemnici* list = OpenRegister(Main);
    return list ? list->OpenNewCard() : nullptr;
}

std::shared_ptr<cADODBRecordset> OtevriOsoby(cAgenda& Agenda)
{
    auto rows = std::make_shared<cADODBRecordset>();
    rows->setSource(Agenda.DataDBName());
    rows->setMainConnection(Agenda.DataDBConnection());
    rows->setsDataMember(QStringLiteral("Najemnici"));
    rows->OpenRecordset(QStringLiteral("SELECT * FROM sqlNajemnici;"), adoOpenStatic, adoLockOptimistic);
    return rows;
}

} // namespace modNajemnici
