#pragma once
// Watches the program's start from inside its process (loaded by bench_start through
// LD_PRELOAD): notes the moments the start passes (the splash, the login dialog, the main window
// shown, its first paint), types the password into the login dialog once it is painted and the
// event loop waits for the clerk, and when the main window has painted and the loop is idle
// writes the moments to the report file and closes the main window (after KVR_START_KEEP_MS
// milliseconds, for a look at it; at once by default). A window it does not expect
// (a message, a question) ends the run with its text in the report.
#include <QObject>
#include <QPointer>
#include <QStringList>

class QWidget;

class StartWatch : public QObject {
public:
    static constexpr const char* ReportVariable = "KVR_START_REPORT";
    static constexpr const char* UserVariable = "KVR_START_USER";
    static constexpr const char* PasswordVariable = "KVR_START_PASSWORD";
    static constexpr const char* KeepVariable = "KVR_START_KEEP_MS";

    // Notes the moment `name` (a literal) on the monotonic clock; safe before Qt is up.
    static void Mark(const char* name);

    explicit StartWatch(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage { Starting, Login, LoginPainted, LoggingIn, MainWindow, MainPainted, Done };

    void shown(QWidget& window);
    void painted(const QWidget& widget);
    void idle();
    void logIn();
    void unexpected(QWidget& window);
    void writeReport() const;

    Stage m_Stage = Stage::Starting;
    bool m_MainBuilding = false;
    QPointer<QWidget> m_Login;
    QPointer<QWidget> m_Main;
    QStringList m_Problems;
};
