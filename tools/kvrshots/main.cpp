// kvrshots OUTDIR: saves a picture of each start-up and user dialog, on a fresh system database
// in a temporary program folder.
#include "KVR/app/frmWelcomeWiz.h"
#include "KVR/datafiles/frmDefineUsers.h"
#include "KVR/datafiles/frmDefineUsersNew.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/datafiles/frmPripojeniDatFirst.h"
#include "KVR/session/cUser.h"
#include "KVR/storage/modSecurity.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"

#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {

// Hiding each dialog after its picture keeps it off the screen while the next one is taken; the
// objects themselves live until main returns.
void shootAndHide(QWidget& w, const QString& file)
{
    shots::save(w, file);
    w.hide();
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the temporary folder is removed only after the dialogs
    // and the database objects in main are gone.
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    const QString path = home.filePath(QStringLiteral("KVR.MDB"));
    if (!kvrdata::CreateSystemDatabase(path)) {
        QTextStream(stderr) << "cannot make the system database\n";
        return 1;
    }
    auto db = std::make_shared<cDAODBServices>();
    db->Init(path);
    // The bound values follow the order of the column list. The password goes in through
    // PasswordEncode, the same form that setOldPassword is given further down.
    db->Execute(QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (?, ?, ?, ?)"),
                {20, QStringLiteral("Jana Dvořáková"), QStringLiteral("dvorakova"), modSecurity::PasswordEncode(QStringLiteral("abc"))});
    // Copies the parameter names and types of user 1 to user 20 with every ValueLong set to 0. It
    // relies on the new system database already holding rows for user 1; without them it would
    // insert nothing.
    db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) SELECT 20, ValueName, ValueType, "
                               "0 FROM Parametry WHERE UserID = 1"));
    auto admin = std::make_shared<cUser>();
    admin->setDAODB(db);
    admin->Login(1, true);

    frmWelcomeWiz wizard;
    shootAndHide(wizard, out + QStringLiteral("/frmWelcomeWiz.png"));
    frmPripojeniDatFirst notice;
    shootAndHide(notice, out + QStringLiteral("/frmPripojeniDatFirst.png"));
    frmLogin login(db);
    // The fields are found by object name, and findChild returns null for an unknown one, so
    // renaming a field in frmLogin means renaming it here too.
    login.findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("spravce"));
    login.findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("heslo"));
    shootAndHide(login, out + QStringLiteral("/frmLogin.png"));
    frmDefineUsers users(db, admin);
    shootAndHide(users, out + QStringLiteral("/frmDefineUsers.png"));
    frmDefineUsersNew newUser;
    shootAndHide(newUser, out + QStringLiteral("/frmDefineUsersNew.png"));
    frmDefineUsersPassword change;
    change.setOldPassword(modSecurity::PasswordEncode(QStringLiteral("abc")));
    shootAndHide(change, out + QStringLiteral("/frmDefineUsersPassword.png"));
    // The same dialog again, now with a null old password instead of an encoded one; the "-first"
    // suffix keeps this picture from replacing the previous one.
    frmDefineUsersPassword first;
    first.setOldPassword(QString());
    shootAndHide(first, out + QStringLiteral("/frmDefineUsersPassword-first.png"));
    return 0;
}
