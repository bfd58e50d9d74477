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

#include <QTest>
#include <QTimer>
#include <memory>

namespace systemdbtest {

void WhenModalWidget(const std::function<bool(QWidget*)>& act)
{
    WhenModalWidget(act, 500);
}

// Gives up after `tries` polls and closes the modal dialog, so a test fails instead of hanging.
void WhenModalWidget(const std::function<bool(QWidget*)>& act, int tries)
{
    QTimer::singleShot(10, [act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && act(modal))
            return;
        if (tries > 0) {
            WhenModalWidget(act, tries - 1);
        } else if (modal) {
            ADD_FAILURE() << "no expected dialog; closing " << modal->metaObject()->className();
            modal->close();
        }
    });
}

// The polls end within the wait, and the flag outlives them.
bool OpensADialog(const std::function<void()>& act)
{
    return OpensADialog(act, [](QWidget*) { return true; });
}

bool OpensADialog(const std::function<void()>& act, const std::function<bool(QWidget*)>& counts)
{
    const auto opened = std::make_shared<bool>(false);
    WhenModalWidget(
        [opened, counts](QWidget* d) {
            if (counts(d)) {
                *opened = true;
                d->close();
            }
            return true;
        },
        3);
    act();
    QTest::qWait(100);
    return *opened;
}

} // namespace systemdbtest
