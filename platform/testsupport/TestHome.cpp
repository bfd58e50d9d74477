#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace kvrtest {
namespace {
std::unique_ptr<QTemporaryDir> g_home;
std::shared_ptr<ScriptedPrompt> g_prompt;
std::unique_ptr<QObject> g_caseScope;

// Takes the release of any button a case left pressed.
class MouseSink : public QWidget {
protected:
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

// QTest's double click presses its button and never releases it, and the application then takes
// the button for held: a later case's click in an item view selects otherwise. The cases of one
// program each start with the mouse up.
void releaseMouseButtons()
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
    if (held == Qt::NoButton)
        return;
    MouseSink sink;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held.testFlag(button))
            QTest::mouseRelease(&sink, button);
}

// A modal dialog a case left open would be the next case's: it fails the case that left it and is
// closed (one that refuses to close is hidden).
void closeDialogsLeftOpen()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        ADD_FAILURE() << "a dialog left open: " << modal->metaObject()->className() << " "
                      << modal->windowTitle().toStdString();
        modal->close();
        if (modal->isVisible())
            modal->hide();
    }
}
}

QString home() { return g_home ? g_home->path() : QString(); }
QString path(const QString& name) { return home() + QLatin1Char('/') + name; }
ScriptedPrompt& prompt() { return *g_prompt; }

QObject* caseScope()
{
    if (!g_caseScope)
        g_caseScope = std::make_unique<QObject>();
    return g_caseScope.get();
}

void Environment::OnTestStart(const ::testing::TestInfo&)
{
    g_home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kvrtest-XXXXXX"));
    qputenv("KVR_HOME", g_home->path().toUtf8());
    // Shipped files come from the program folder only, never from the build's data folder.
    qputenv("KVR_SHARE", path(QStringLiteral("share")).toUtf8());
    // What the installation puts beside the program; a test that needs it missing removes it.
    QFile::copy(QStringLiteral(KVR_RESOURCES_DIR "/Konstrukce.txt"), path(QStringLiteral("Konstrukce.txt")));
    g_prompt = std::make_shared<ScriptedPrompt>();
    prompt::setService(g_prompt);
    releaseMouseButtons();
}

void Environment::OnTestEnd(const ::testing::TestInfo&)
{
    // First, while the test's folder and prompt are still there: its pending timers go with it.
    g_caseScope.reset();
    closeDialogsLeftOpen();
    prompt::setService(nullptr);
    g_prompt.reset();
    g_home.reset();
}

} // namespace kvrtest
