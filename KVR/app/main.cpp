// Kaveron: administration of housing property.
#include "KVR/app/AllWindows.h"
#include "KVR/app/AppSetup.h"
#include "KVR/app/cCommandLine.h"
#include "KVR/app/cDisplayGuard.h"
#include "KVR/app/cFontWarmUp.h"
#include "KVR/app/cGuardedApplication.h"
#include "KVR/app/cProgramFolderInstall.h"
#include "KVR/app/cStartupSession.h"
#include "KVR/app/frmMain.h"
#include "KVR/app/frmSplash.h"
#include "KVR/app/modStartupMain.h"
#include "KVR/helpers/modStartup.h"
#include "platform/core/process/HeapGrowth.h"

#include <QApplication>

// An exit code of 0 or more means the command line was answered in full, so the program ends
// before any application object exists. A negative code goes on to the normal start.
int main(int argc, char** argv)
{
    if (const int exitCode = cCommandLine::Answered(argc, argv); exitCode >= 0)
        return exitCode;
    platform::HeapGrowth::use();
    cFontWarmUp fonts;
    cDisplayGuard display(argc, argv);
    cGuardedApplication app(argc, argv);
    display.Reached();
    AppSetup::SetUp();
    cProgramFolderInstall::Install();
    AllWindows::Register();
    // The session keeps a pointer to the splash and the window one to the session, so this order
    // of declaration matters: destruction runs backwards and the window goes first.
    frmSplash splash;
    cStartupSession session;
    session.setSplash(&splash);
    frmMain window(&session);
    if (!modStartup::Main(window, splash))
        return 0;
    return QApplication::exec();
}
