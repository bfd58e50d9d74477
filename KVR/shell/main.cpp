// Kaveron: administration of housing property.
#include "KVR/datafiles/cUser.h"
#include "KVR/shell/IStartupWindow.h"
#include "KVR/shell/modStartup.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/widgets/prompt/QtPrompt.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QSplashScreen>
#include <QStatusBar>

namespace {

// Stands in for the main window until it is built: the start-up loads it (system database and
// login) and shows it with the logged-in user in the status bar.
class StartupMainWindow : public QMainWindow, public IStartupWindow {
public:
    StartupMainWindow()
    {
        setWindowTitle(QStringLiteral("Kaveron"));
        resize(1024, 700);
    }
    bool Load() override
    {
        if (!modStartup::AttachSystemAndLogin(m_Session, this))
            return false;
        statusBar()->addPermanentWidget(new QLabel(m_Session.CurrentUser->FullName(), this));
        return true;
    }
    void Show() override { show(); }
    bool HasAgenda() const override { return false; }
    int ShowWelcomeStartup() override { return 0; }
    void WelcomeStartupAction(int) override { }
    void RevizeRychlyPrehled(bool) override { }

private:
    modStartup::Session m_Session;
};

class Splash : public IStartupSplash {
public:
    void Show() override
    {
        QPixmap picture(420, 160);
        picture.fill(QColor(192, 0, 192));
        m_Screen.setPixmap(picture);
        m_Screen.show();
        setMessage(QString());
    }
    void setMessage(const QString& text) override
    {
        m_Screen.showMessage(QStringLiteral("Kaveron\n\n") + text, Qt::AlignCenter, Qt::white);
        QApplication::processEvents();
    }
    void Unload() override { m_Screen.close(); }

private:
    QSplashScreen m_Screen;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kaveron"));
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    home::programFolder();
    prompt::setService(std::make_shared<prompt::QtPrompt>());

    StartupMainWindow window;
    Splash splash;
    if (!modStartup::Main(window, splash))
        return 0;
    return app.exec();
}
