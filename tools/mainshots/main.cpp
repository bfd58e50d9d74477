// Starts the main window on the program folder of KVR_HOME (as the program would, without the
// login) and saves screen pictures of it with each top menu open.
#include "KVR/app/AppSetup.h"
#include "KVR/app/frmAbout.h"
#include "KVR/app/frmMain.h"
#include "KVR/app/frmSplash.h"
#include "KVR/helpers/cLockWaitNotice.h"
#include "KVR/app/frmWelcomeStartup.h"

#include "tools/shots/WidgetShot.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

namespace {

QString g_folder;

using shots::settle;

void screen(const QString& name)
{
    settle();
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void window(QWidget& w, const QString& name)
{
    shots::save(w, g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppSetup::SetUp();
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    {
        frmSplash splash;
        splash.Show();
        splash.setMessage(QStringLiteral("probíhá údržba souboru sestav ..."));
        screen(QStringLiteral("splash"));
        // A start that waits for the data file another station holds.
        splash.setMessage(cLockWaitNotice::Text());
        screen(QStringLiteral("splash_wait"));
    }
    frmMain main;
    if (!main.Load())
        return 1;
    main.setGeometry(20, 20, 1000, 700);
    main.show();
    screen(QStringLiteral("main"));
    int n = 0;
    for (QAction* top : main.menuBar()->actions()) {
        if (!top->isVisible() || !top->menu())
            continue;
        QMenu* menu = top->menu();
        const QRect at = main.menuBar()->actionGeometry(top);
        menu->popup(main.menuBar()->mapToGlobal(at.bottomLeft()));
        settle();
        // The first submenu, when there is one, open as well.
        for (QAction* item : menu->actions()) {
            if (item->menu() && item->isVisible()) {
                menu->setActiveAction(item);
                item->menu()->popup(menu->mapToGlobal(menu->actionGeometry(item).topRight()));
                break;
            }
        }
        screen(QStringLiteral("menu%1_%2").arg(++n).arg(menu->objectName()));
        for (QAction* item : menu->actions())
            if (item->menu())
                item->menu()->hide();
        menu->hide();
    }
    {
        frmWelcomeStartup welcome(&main);
        window(welcome, QStringLiteral("welcome"));
    }
    {
        frmAbout about(&main);
        window(about, QStringLiteral("about"));
    }
    return 0;
}
