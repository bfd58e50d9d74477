// Kaveron: administration of housing property.
#include "KVR/app/AllWindows.h"
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/cFontWarmUp.h"
#include "KVR/shell/cProgramFolderInstall.h"
#include "KVR/shell/cStartupSession.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/frmSplash.h"
#include "KVR/shell/modStartup.h"
#include "platform/core/process/HeapGrowth.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::HeapGrowth::use();
    cFontWarmUp fonts;
    QApplication app(argc, argv);
    AppSetup::SetUp();
    cProgramFolderInstall::Install();
    AllWindows::Register();
    frmSplash splash;
    cStartupSession session;
    session.setSplash(&splash);
    frmMain window(&session);
    if (!modStartup::Main(window, splash))
        return 0;
    return QApplication::exec();
}
