/*
 * Follows the start as a state machine: an application-wide event filter and the dispatcher's
 * aboutToBlock signal move m_Stage forward, and Mark timestamps the moments passed. The login and
 * the main window each go through show, then a paint, then the loop about to block, and count as
 * ready only after all three. The moments lie in a global array because Mark is static;
 * writeReport puts them in the file at the idle main window or just before an early exit.
 */
#include "tools/bench_start/StartWatch.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct Moment {
    const char* name;
    long long ns;
};

constexpr int kMoments = 32;
Moment g_Moments[kMoments];
// Constant-initialised like the array, so moments noted before this library's dynamic initialisers
// run are not reset by them.
std::atomic<int> g_Count{0};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

bool named(const QObject& object, const char* name)
{
    return object.objectName() == QLatin1String(name);
}

} // namespace

void StartWatch::Mark(const char* name)
{
    const int at = g_Count.fetch_add(1);
    if (at < kMoments)
        g_Moments[at] = {name, monotonicNs()};
}

StartWatch::StartWatch(QObject* parent) : QObject(parent)
{
    parent->installEventFilter(this);
    Mark("qt application");
    // The loop is about to wait: for the clerk at the login, for nothing once the window is up.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &StartWatch::idle);
}

bool StartWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The main window's constructor names it before it makes its first part.
        if (!m_MainBuilding && named(*watched, "frmMain")) {
            m_MainBuilding = true;
            Mark("main window build");
        }
        break;
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            shown(*static_cast<QWidget*>(watched));
        break;
    case QEvent::Paint:
        if (watched->isWidgetType())
            painted(*static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return false;
}

// The login and main windows are accepted only at their own stage: a frmLogin shown again while
// LoggingIn falls through to unexpected() and ends the run. After Done other windows are ignored.
void StartWatch::shown(QWidget& window)
{
    if (named(window, "frmSplash")) {
        Mark("splash");
    } else if (named(window, "frmLogin") && m_Stage == Stage::Starting) {
        Mark("login shown");
        m_Login = &window;
        m_Stage = Stage::Login;
    } else if (named(window, "frmMain") && m_Stage == Stage::LoggingIn) {
        Mark("main shown");
        m_Main = &window;
        m_Stage = Stage::MainWindow;
    } else if (m_Stage != Stage::Done) {
        unexpected(window);
    }
}

// A paint of any child counts for its top-level window. The filter runs before the widget handles
// the event, so "main painted" is the beginning of that first paint.
void StartWatch::painted(const QWidget& widget)
{
    if (m_Stage == Stage::Login && widget.window() == m_Login) {
        m_Stage = Stage::LoginPainted;
    } else if (m_Stage == Stage::MainWindow && widget.window() == m_Main) {
        Mark("main painted");
        m_Stage = Stage::MainPainted;
    }
}

void StartWatch::idle()
{
    if (m_Stage == Stage::LoginPainted) {
        Mark("login ready");
        // Set before the call is queued, so another aboutToBlock cannot queue a second login.
        // Being queued, logIn() runs from the event loop and not inside the dispatcher's signal.
        m_Stage = Stage::LoggingIn;
        QMetaObject::invokeMethod(this, &StartWatch::logIn, Qt::QueuedConnection);
    } else if (m_Stage == Stage::MainPainted) {
        Mark("idle");
        m_Stage = Stage::Done;
        writeReport();
        QTimer::singleShot(qEnvironmentVariableIntValue(KeepVariable), m_Main, &QWidget::close);
    }
}

void StartWatch::logIn()
{
    auto* user = m_Login ? m_Login->findChild<QLineEdit*>(QStringLiteral("txtUserName")) : nullptr;
    auto* password = m_Login ? m_Login->findChild<QLineEdit*>(QStringLiteral("txtPassword")) : nullptr;
    auto* ok = m_Login ? m_Login->findChild<QAbstractButton*>(QStringLiteral("cmdOK")) : nullptr;
    if (!user || !password || !ok) {
        m_Problems << QStringLiteral("the login dialog has no name, password or OK");
        writeReport();
        std::_Exit(3);
    }
    user->setText(qEnvironmentVariable(UserVariable));
    password->setText(qEnvironmentVariable(PasswordVariable));
    Mark("typed");
    // Directly connected slots run before click() returns, so "checked" comes after their handling
    // of OK.
    ok->click();
    Mark("checked");
}

void StartWatch::unexpected(QWidget& window)
{
    QString text = window.objectName() + QStringLiteral(" \"") + window.windowTitle() + u'"';
    if (auto* box = qobject_cast<QMessageBox*>(&window))
        text += QStringLiteral(": ") + box->text();
    // simplified() turns line breaks into spaces, which keeps a problem on one line of the report.
    m_Problems << QStringLiteral("unexpected window ") + text.simplified();
    writeReport();
    std::_Exit(3);
}

void StartWatch::writeReport() const
{
    FILE* file = std::fopen(qgetenv(ReportVariable).constData(), "w");
    if (!file)
        return;
    // The counter runs on past the array: after 35 marks it stands at 35, yet 32 lines are
    // written.
    const int count = std::min(g_Count.load(), kMoments);
    for (int i = 0; i < count; ++i)
        std::fprintf(file, "%s\t%lld\n", g_Moments[i].name, g_Moments[i].ns);
    for (const QString& problem : m_Problems)
        std::fprintf(file, "problem\t%s\n", problem.toUtf8().constData());
    std::fclose(file);
}
