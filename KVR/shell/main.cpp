// Kaveron: administration of housing property.
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/frmMain.h"
#include "KVR/shell/frmSplash.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QApplication>

namespace {

// Splash, the main window's loading, then the quick actions of the day.
int run()
{
    frmSplash splash;
    splash.Show();
    frmMain window;
    if (!window.Load())
        return 0;
    splash.Unload();
    window.Show();
    const registry::Store& store = registry::Store::instance();
    if (window.HasAgenda() && store.getLong(registry::configKey(), QStringLiteral("NotWelcomeStartup"), 0) == 0) {
        if (const int action = window.ShowWelcomeStartup())
            window.WelcomeStartupAction(action);
    }
    if (store.getLong(registry::configKey(), QStringLiteral("RevizeStartup"), 0) == 1)
        window.RevizeRychlyPrehled(true);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppSetup::SetUp();
    return run();
}
