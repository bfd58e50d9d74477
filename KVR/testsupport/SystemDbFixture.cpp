#include "KVR/testsupport/SystemDbFixture.h"

#include "KVRdata/schema/SystemDatabase.h"
#include "platform/testsupport/TestHome.h"

namespace systemdbtest {

std::shared_ptr<cDAODBServices> NewSystemDb(const QString& name)
{
    jet::Error error;
    const QString path = kvrtest::path(name);
    EXPECT_TRUE(kvrdata::CreateSystemDatabase(path, &error)) << error.description.toStdString();
    auto db = std::make_shared<cDAODBServices>();
    EXPECT_TRUE(db->Init(path));
    return db;
}

QVariant Scalar(cDAODBServices& db, const QString& sql, const QVariantList& parameters)
{
    const auto rs = db.OpenRecordset(sql, 4, parameters);
    if (!rs || rs->isEOF())
        return QVariant();
    return rs->value(0);
}

void AddUser(cDAODBServices& db, int id, const QString& fullName, const QString& userName,
             const QString& storedPassword, int aplikace)
{
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (?, ?, ?, ?)"),
                           {id, fullName, userName, storedPassword}));
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                          "VALUES (?, 'Aplikace', 3, ?)"),
                           {id, aplikace}));
}

} // namespace systemdbtest

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace systemdbtest {

void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace systemdbtest

#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/testsupport/TestHome.h"

namespace systemdbtest {
namespace {

constexpr int pollInterval = 10;

// A dialog its act left open is closed at the deadline with a failure, so that an act that fails
// half way (an ASSERT in it) ends its test instead of hanging it.
void watchLeftOpen(const QPointer<QWidget>& dialog, const QDeadlineTimer& deadline)
{
    QTimer::singleShot(pollInterval, kvrtest::caseScope(), [dialog, deadline] {
        if (!dialog || !dialog->isVisible())
            return;
        if (!deadline.hasExpired()) {
            watchLeftOpen(dialog, deadline);
            return;
        }
        ADD_FAILURE() << "a dialog left open by its act; closing " << dialog->metaObject()->className();
        dialog->close();
    });
}

// One poll of a chain, then the next; the chain ends when `act` takes a dialog, at `stop`
// (cancelled) or with its test (the timers run in the test's scope).
void pollModal(const std::function<bool(QWidget*)>& act, std::chrono::milliseconds wait,
               const QDeadlineTimer& deadline, const std::shared_ptr<bool>& stop)
{
    QTimer::singleShot(pollInterval, kvrtest::caseScope(), [act, wait, deadline, stop] {
        if (*stop)
            return;
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && act(modal)) {
            watchLeftOpen(modal, QDeadlineTimer(wait));
            return;
        }
        if (!deadline.hasExpired()) {
            pollModal(act, wait, deadline, stop);
        } else if (modal) {
            ADD_FAILURE() << "no expected dialog; closing " << modal->metaObject()->className();
            modal->close();
        }
    });
}

} // namespace

void WhenModalWidget(const std::function<bool(QWidget*)>& act)
{
    // Generous: a loaded machine may take many seconds to show a dialog; the chain ends with its
    // test in any case, so a dialog that never comes costs nothing.
    WhenModalWidget(act, std::chrono::seconds(60));
}

// Gives up at the deadline and closes the modal dialog, so a test fails instead of hanging.
std::shared_ptr<bool> WhenModalWidget(const std::function<bool(QWidget*)>& act, std::chrono::milliseconds wait)
{
    auto stop = std::make_shared<bool>(false);
    pollModal(act, wait, QDeadlineTimer(wait), stop);
    return stop;
}

bool OpensADialog(const std::function<void()>& act)
{
    return OpensADialog(act, [](QWidget*) { return true; });
}

// The chain ends before this returns, so it never takes a dialog that comes after.
bool OpensADialog(const std::function<void()>& act, const std::function<bool(QWidget*)>& counts)
{
    const auto opened = std::make_shared<bool>(false);
    const auto take = [opened, counts](QWidget* d) {
        if (!counts(d))
            return false;
        *opened = true;
        d->close();
        return true;
    };
    // A modal one it does not count (the list `act` runs in) is passed over, not taken.
    const auto stop = WhenModalWidget(take, std::chrono::seconds(60));
    act();
    // A dialog shown without waiting for it: the events that show it, then a look of our own.
    (void)QTest::qWaitFor([opened] { return *opened; }, 100);
    *stop = true;
    QWidget* modal = QApplication::activeModalWidget();
    if (!*opened && modal && modal->isVisible())
        take(modal);
    return *opened;
}

} // namespace systemdbtest
