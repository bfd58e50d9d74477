// Kaveron: administration of housing property.
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/exchange/modExportyCiSoftZelor.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/outputs/modVystupyExport.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/exchange/modDouble.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/rent/modRent.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/exchange/modPohodaExport.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/cProgramFolderInstall.h"
#include "KVR/shell/cStartupSession.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/frmSplash.h"
#include "KVR/shell/modStartup.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/technical/modTechnicke.h"
#include "KVR/exchange/modZelor.h"
#include "platform/core/process/HeapGrowth.h"

#include <QApplication>

// Prepares the process, leaves the start itself to modStartup::Main and enters the event loop if
// that returns true. A start that ends early gives exit code 0.
int main(int argc, char** argv)
{
    platform::HeapGrowth::use();
    // Qt needs the application object before the first widget and until the last one is gone; as
    // the first local object it is destroyed last.
    QApplication app(argc, argv);
    AppSetup::SetUp();
    cProgramFolderInstall::Install();
    // The registrations come before the main window is built and the start runs, since both may
    // already ask for a registered window.
    modMoznosti::RegisterWindow();
    modPasporty::RegisterWindows();
    modCiselniky::RegisterWindows();
    modNajemnici::RegisterWindows();
    modVystupyExport::RegisterWindows();
    modPrehledy::RegisterWindows();
    modRent::RegisterWindows();
    modTechnicke::RegisterWindows();
    modRevize::RegisterWindows();
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    modPohodaExport::RegisterWindows();
    modDokumenty::RegisterWindows();
    modMeridla::RegisterWindows();
    modNaklady::RegisterWindows();
    modVyuctovani::RegisterWindows();
    modExportyCiSoftZelor::RegisterWindows();
    modZelor::RegisterWindows();
    modDouble::RegisterWindows();
    // The session is given the splash's address and the window the session's. Locals are destroyed
    // in reverse order, so each of them goes before the object it was given.
    frmSplash splash;
    cStartupSession session;
    session.setSplash(&splash);
    frmMain window(&session);
    if (!modStartup::Main(window, splash))
        return 0;
    return QApplication::exec();
}
