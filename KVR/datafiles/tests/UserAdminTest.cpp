/*
 * Drives the user administration window and its new-user and password dialogs against a system
 * database, using Google Test. Each test builds the window for a login, finds widgets by object
 * name, acts on them, then checks recorded prompt texts, the widgets and the rows in Uzivatele and
 * Parametry. The window and the direct SQL share one database handle, so a query sees what the
 * window has just written. Message boxes and modal dialogs are scripted: the answer or the dialog
 * handler has to be set up before the call that opens them, because that call does not return
 * until they are dealt with.
 */
#include "KVR/datafiles/frmDefineUsers.h"
#include "KVR/datafiles/frmDefineUsersNew.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/session/cUser.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

using systemdbtest::Scalar;
using systemdbtest::TypeText;
using systemdbtest::WhenModal;

namespace {

// SetUp runs before each test, so a test may damage its database, even drop a column, without
// affecting the next. Rights are rows in Parametry, where -1 in ValueLong shows as a ticked box
// and 0 as an unticked one.
class UserAdmin : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = systemdbtest::NewSystemDb();
        // Jan is the ordinary administrator of these tests: he can log in and, through the
        // DefineUser row below, may define users. He is not user 1, so the special treatment of
        // that ID does not apply to him.
        systemdbtest::AddUser(*db, 20, QStringLiteral("Jan Novák"), QStringLiteral("novak"),
                              modSecurity::PasswordEncode(QStringLiteral("Heslo1")));
        ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                               "VALUES (20, 'DefineUser', 3, -1)")));
        // The final 0 leaves Eva without the first right, Aplikace, which Jan gets by default. Her
        // password is stored as plain text rather than encoded.
        systemdbtest::AddUser(*db, 21, QStringLiteral("Eva Malá"), QStringLiteral("eva"), QStringLiteral("stare"), 0);
    }

    // Returns the user even when the login fails: EXPECT records the failure and goes on, since
    // ASSERT cannot be used in a function that returns a value. The caller shares ownership with
    // the window, so a test can keep the pointer and watch the user object while the window works.
    std::shared_ptr<cUser> logged(int id)
    {
        auto user = std::make_shared<cUser>();
        user->setDAODB(db);
        EXPECT_TRUE(user->Login(id, true));
        return user;
    }

    // Reads the first column in display order, so comparing the result checks the sorting as well
    // as the membership.
    static QStringList listed(frmDefineUsers& window)
    {
        QStringList names;
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwUsers"));
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        return names;
    }

    // Making the item current is what loads that user's rights into the window. With no exact
    // match value(0) yields a null pointer and no item becomes current, so the name must be one
    // that is listed.
    static void choose(frmDefineUsers& window, const QString& fullName)
    {
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lvwUsers"));
        list->setCurrentItem(list->findItems(fullName, Qt::MatchExactly).value(0));
    }

    // Rows are positions in the rights list: 0 is Aplikace, 1 DefineUser, 2 Backup. A row out of
    // range gives a null pointer, which the callers dereference unchecked.
    static QListWidgetItem* right(frmDefineUsers& window, int row)
    {
        return window.findChild<QListWidget*>(QStringLiteral("lvwRights"))->item(row);
    }

    // Adds nothing by itself: it arms a handler that fills in and confirms the next new-user
    // dialog, so call it just before NewUser(). The lambda captures by value because it runs after
    // this function has returned, when references to the parameters could dangle.
    static void addUser(const QString& fullName, const QString& userName, const QString& password)
    {
        WhenModal<frmDefineUsersNew>([=](frmDefineUsersNew* dialog) {
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtFullName")), fullName);
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName")), userName);
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword")), password);
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtConfirm")), password);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        });
    }

    std::shared_ptr<cDAODBServices> db;
};

} // namespace

TEST_F(UserAdmin, UserOneIsListedOnlyToItselfAndTheLoggedInUserCannotBeRemoved)
{
    frmDefineUsers asDeveloper(db, logged(1));
    // The order is by full name, not by ID: Eva is 21 and Jan is 20.
    EXPECT_EQ(listed(asDeveloper), QStringList({QStringLiteral("Eva Malá"), QStringLiteral("Jan Novák"),
                                                QStringLiteral("Správce systému")}));
    choose(asDeveloper, QStringLiteral("Správce systému"));
    asDeveloper.findChild<QAction*>(QStringLiteral("mnuUsersRemove"))->trigger();
    // A single recorded text shows that the refusal comes without a confirmation question first.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Aktuálně přihlášeného uživatele nelze odstranit !")});

    auto administrator = logged(20);
    frmDefineUsers window(db, administrator);
    EXPECT_EQ(listed(window), QStringList({QStringLiteral("Eva Malá"), QStringLiteral("Jan Novák")}));
    // Nothing has been chosen yet, so the window loads the first listed user, Eva. Her unticked
    // first right then contrasts with Jan's ticked one.
    EXPECT_EQ(window.LoadedUser()->ID(), 21);
    EXPECT_EQ(right(window, 0)->checkState(), Qt::Unchecked);
    choose(window, QStringLiteral("Jan Novák"));
    EXPECT_EQ(right(window, 0)->checkState(), Qt::Checked);
    EXPECT_EQ(right(window, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(right(window, 2)->checkState(), Qt::Unchecked);
    // The right no command asks says so beside its box.
    EXPECT_EQ(right(window, 6)->text(), QStringLiteral("Povolit zpětnou aktualizaci předpisů při změně v pasportu\n"
                                                       "(zatím je nevyžaduje žádný příkaz)"));
    EXPECT_EQ(right(window, 3)->text(), QStringLiteral("Systémová nastavení"));
    // Recorded texts accumulate, and the refusal from the first window would otherwise still be in
    // the list compared below.
    kvrtest::prompt().clear();
    window.RemoveUser();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Aktuálně přihlášeného uživatele nelze odstranit !")});
}

TEST_F(UserAdmin, SavedRightsApplyAtOnceAndAFailedSaveKeepsTheTicks)
{
    auto administrator = logged(20);
    frmDefineUsers window(db, administrator);
    choose(window, QStringLiteral("Jan Novák"));
    auto* save = window.findChild<QPushButton*>(QStringLiteral("cmdSave"));
    EXPECT_FALSE(save->isEnabled());
    right(window, 2)->setCheckState(Qt::Checked);   // Zálohování
    EXPECT_TRUE(save->isEnabled());
    // Declining the question must leave the change pending, so the button stays enabled and the
    // second click can still save it.
    kvrtest::prompt().answer(prompt::Answer::No);
    save->click();
    EXPECT_TRUE(save->isEnabled());
    kvrtest::prompt().answer(prompt::Answer::Yes);
    save->click();
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueLong FROM Parametry WHERE UserID = 20 AND ValueName = 'Backup'")),
              QVariant(-1));
    // The window was given this same user object, and Right() reports the new value with no new
    // login in between.
    EXPECT_EQ(administrator->Right(QStringLiteral("Backup")), -1);   // the running program sees it at once

    // A save that the database refuses says so and keeps the dialog as it was.
    right(window, 3)->setCheckState(Qt::Checked);
    // Dropping the column makes the next save fail inside the database. This has to come after the
    // successful save and the query above, which both need the column.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Parametry DROP COLUMN ValueLong")));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    save->click();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(kvrtest::prompt().texts().contains(QStringLiteral("Nastavení přístupových práv nebylo uloženo !")));
}

// The logged-in user keeps his own login and administration rights, and no save leaves the
// system without a user who can log in and define users.
TEST_F(UserAdmin, AnAdministratorIsAlwaysLeft)
{
    // The placeholders are the user ID and the name of the right, in that order.
    const QString sql = QStringLiteral("SELECT ValueLong FROM Parametry WHERE UserID = ? AND ValueName = ?");
    for (int row : {0, 1}) {   // "Základní oprávnění", "Definice uživatelů"
        SCOPED_TRACE(row);
        // A new window for each pass reloads the stored rights, so the box unticked in the first
        // pass, whose save was refused, is ticked again in the second.
        frmDefineUsers window(db, logged(20));
        choose(window, QStringLiteral("Jan Novák"));
        right(window, row)->setCheckState(Qt::Unchecked);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(window.SaveRights());
        // Two texts are expected: the question answered with Yes, then the refusal. ASSERT stops
        // the test on an empty list, where last() would be invalid.
        ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
        EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith(QStringLiteral("Sám sobě nemůžete odebrat oprávnění")));
        EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
        EXPECT_EQ(right(window, row)->checkState(), Qt::Unchecked);   // the ticks stay as the user left them
        EXPECT_EQ(Scalar(*db, sql, {20, row == 0 ? QStringLiteral("Aplikace") : QStringLiteral("DefineUser")}), QVariant(-1));
    }

    // Two administrators on two stations take each other's rights; user 1 cannot log in.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Parametry SET ValueLong = 0 WHERE UserID = 1 AND ValueName = 'Aplikace'")));
    // With user 1 barred and Eva lacking the right to log in, Jan (20) and Olga (30) are now the
    // two users who can both log in and define users.
    systemdbtest::AddUser(*db, 30, QStringLiteral("Olga Druhá"), QStringLiteral("olga"), QStringLiteral("x"));
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                           "VALUES (30, 'DefineUser', 3, -1)")));
    // Both windows load their users and have their boxes unticked before either one saves. The
    // second window therefore still holds rights read while two administrators existed.
    frmDefineUsers first(db, logged(20));
    frmDefineUsers second(db, logged(30));
    choose(first, QStringLiteral("Olga Druhá"));
    choose(second, QStringLiteral("Jan Novák"));
    right(first, 0)->setCheckState(Qt::Unchecked);
    right(second, 0)->setCheckState(Qt::Unchecked);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // Olga loses Aplikace here, which is allowed because Jan still has it.
    EXPECT_TRUE(first.SaveRights());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // Saving would take Aplikace from Jan and leave nobody. The refusal depends on the rights in
    // the database at the time of saving; judged by what the window had loaded, Olga would still
    // count as an administrator.
    EXPECT_FALSE(second.SaveRights());
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("nezůstal žádný uživatel")));
    EXPECT_EQ(Scalar(*db, sql, {20, QStringLiteral("Aplikace")}), QVariant(-1));
    // Nor may the last one be removed.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // Jan is still the chosen user and Olga is the one logged in, so the ban on removing oneself
    // does not apply and the last-administrator rule has to stop this.
    second.RemoveUser();
    EXPECT_TRUE(kvrtest::prompt().texts().last().contains(QStringLiteral("nezůstal žádný uživatel")));
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele WHERE ID = 20")).toInt(), 1);
}

TEST_F(UserAdmin, NewUsersGetEveryRightOffAndRemovalTakesTheirRows)
{
    frmDefineUsers window(db, logged(20));
    addUser(QStringLiteral("Petr Nový"), QStringLiteral("petr"), QStringLiteral("abc"));
    window.NewUser();
    EXPECT_EQ(listed(window).last(), QStringLiteral("Petr Nový"));
    const int id = Scalar(*db, QStringLiteral("SELECT ID FROM Uzivatele WHERE [User] = 'petr'")).toInt();
    // A missing value would convert to 0 and 1 is the built-in user, so anything above 1 is a
    // newly assigned ID.
    EXPECT_GT(id, 1);
    EXPECT_EQ(window.LoadedUser()->ID(), id);
    // The rights are stored as explicit zeros; a user with no rows at all would fail here.
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Parametry WHERE UserID = ? AND ValueLong = 0"), {id}).toInt(), 7);
    // The stored text is tested through PasswordVerify rather than compared with what was typed,
    // so the test does not depend on how the password is encoded.
    EXPECT_TRUE(modSecurity::PasswordVerify(
        QStringLiteral("abc"), Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = ?"), {id}).toString()));

    // A user name that differs only in letter case is a duplicate.
    addUser(QStringLiteral("Petr Druhý"), QStringLiteral("PETR"), QStringLiteral("abc"));
    window.NewUser();
    EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith(QStringLiteral("Duplicita záznamů !")));
    // The four are user 1, Jan, Eva and the first Petr; the refused one left no row.
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele")).toInt(), 4);

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    // The refused entry did not change the selection, so this removes the first Petr, as the
    // queries by his ID confirm.
    window.RemoveUser();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList({QStringLiteral("Odstranit aktuálně vybraného uživatele ?"),
                                                      QStringLiteral("Uživatel byl odstraněn !")}));
    EXPECT_FALSE(window.LoadedUser());
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele WHERE ID = ?"), {id}).toInt(), 0);
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Parametry WHERE UserID = ?"), {id}).toInt(), 0);
    EXPECT_FALSE(listed(window).contains(QStringLiteral("Petr Nový")));
}

// A login name is one user's: neither name of a new user may be another user's full or user name.
TEST_F(UserAdmin, ANewUsersNamesClashWithNoOtherUsersNames)
{
    frmDefineUsers window(db, logged(20));
    // The rows run in order against one database and depend on it: "Eva Nová" with "evan" is
    // added, and the three rows after it clash with that user. The clash is the name as the
    // message shows it, with outer blanks cut and inner ones reduced to one, but in the letter
    // case typed. So "Eva  Nová " is reported as "Eva Nová", while "SPRÁVCE SYSTÉMU" stays in
    // capitals.
    const struct {
        const char* full;
        const char* user;
        const char* clash;   // nullptr: added
    } cases[] = {
        {"Druhý správce", "spravce", "spravce"},        // user 1's user name, though user 1 is not listed
        {"SPRÁVCE SYSTÉMU", "druhy", "SPRÁVCE SYSTÉMU"}, // user 1's full name, letter case aside
        {"eva", "evicka", "eva"},                       // a full name equal to another's user name
        {"Nová Eva", "eva malá", "eva malá"},           // a user name equal to another's full name
        {"Eva Nová", "evan", nullptr},
        // Blanks around or doubled inside a name are no other name.
        {" evan", "evan2", "evan"},
        {"Eva  Nová ", "evan3", "Eva Nová"},
        {"Třetí Eva", "  evan ", "evan"},
    };
    // Counted in the table and not in the list, because user 1 exists but is not listed for Jan.
    int users = Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele")).toInt();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        kvrtest::prompt().clear();
        addUser(QString::fromUtf8(c.full), QString::fromUtf8(c.user), QStringLiteral("abc"));
        window.NewUser();
        if (!c.clash) {
            EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
            EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Jmeno FROM Uzivatele WHERE [User] = ?"), {QString::fromUtf8(c.user)}).toString(),
                      QString::fromUtf8(c.full));
            // The increment also raises the count expected by the later rows, from 3 to 4 once
            // "evan" is in.
            EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele")).toInt(), ++users);
            continue;
        }
        ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
        const QString message = kvrtest::prompt().texts().first();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Duplicita záznamů !")));
        // The quotation marks belong to the check: they pin the name exactly, so leftover blanks
        // around it would fail. The message is printed on failure because EXPECT_TRUE alone shows
        // just that the condition was false.
        EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(c.clash)))) << message.toStdString();
        EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT Count(*) FROM Uzivatele")).toInt(), users);
    }
}

TEST_F(UserAdmin, NewUserDialogChecksItsEntries)
{
    // The first four rows each break a single rule, so the expected message can come from that
    // rule alone: no full name, no user name, two characters where three are needed, and a
    // confirmation differing in letter case. A null message marks an accepted entry; a lone blank
    // passes, since the dialog refuses just empty names.
    const struct {
        const char* full;
        const char* user;
        const char* password;
        const char* confirm;
        const char* message;
    } cases[] = {
        {"", "x", "abc", "abc", "Musí být uvedeno plné jméno nového uživatele !"},
        {"X", "", "abc", "abc", "Musí být uvedeno zkrácené jméno nového uživatele !"},
        {"X", "x", "ab", "ab", "Heslo musí mít minimálně 3 znaky !"},
        {"X", "x", "abc", "abC", "Zadaná hesla se neshodují ! Zadejte heslo a potvrzení znovu !"},
        {" ", " ", "abc", "abc", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "accepted");
        kvrtest::prompt().clear();
        // The dialog is opened with show(), which returns at once, so the test can type and click
        // directly without a handler for a modal dialog.
        frmDefineUsersNew dialog;
        dialog.show();
        TypeText(dialog.findChild<QLineEdit*>(QStringLiteral("txtFullName")), QString::fromUtf8(c.full));
        TypeText(dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName")), QString::fromUtf8(c.user));
        TypeText(dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword")), QString::fromUtf8(c.password));
        TypeText(dialog.findChild<QLineEdit*>(QStringLiteral("txtConfirm")), QString::fromUtf8(c.confirm));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        // CloseStyle() is 1 after an accepted OK and 2 after a refused one.
        EXPECT_EQ(dialog.CloseStyle(), c.message ? 2 : 1);
        EXPECT_EQ(kvrtest::prompt().texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}

TEST_F(UserAdmin, DeveloperMayChangeAPasswordWithoutTheOldOne)
{
    // Both logins enter the same wrong old password. User 1 gets the error, then the notice that
    // the change is allowed anyway, and the new password is stored. Jan gets just the error: the
    // right to define users does not replace knowing the old password.
    const struct {
        int admin;
        QStringList messages;
        bool changed;
    } cases[] = {
        {1, {QStringLiteral("Původní heslo je chybné ! Zadejte správné heslo !"),
             QStringLiteral("! Vývojový tým může změnit heslo bez znalosti původního !")}, true},
        {20, {QStringLiteral("Původní heslo je chybné ! Zadejte správné heslo !")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.admin);
        kvrtest::prompt().clear();
        // Puts the old password back, since the pass for user 1 replaces it and the next pass must
        // start from the same state.
        ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE Uzivatele SET [Password] = 'stare' WHERE ID = 21")));
        frmDefineUsers window(db, logged(c.admin));
        choose(window, QStringLiteral("Eva Malá"));
        WhenModal<frmDefineUsersPassword>([](frmDefineUsersPassword* dialog) {
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassOld")), QStringLiteral("spatne"));
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassNew")), QStringLiteral("nove"));
            TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm")), QStringLiteral("nove"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            // A refused OK leaves the dialog open. It has to be cancelled here, or the modal call
            // inside ChangePassword() would never return and the test would hang.
            if (dialog->isVisible())
                dialog->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        });
        window.ChangePassword();
        EXPECT_EQ(kvrtest::prompt().texts(), c.messages);
        const QString stored = Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = 21")).toString();
        // The new password must match what is stored exactly when the change was allowed; for
        // Jan's pass the row still holds "stare", so the check gives false.
        EXPECT_EQ(modSecurity::PasswordVerify(QStringLiteral("nove"), stored), c.changed);
    }
}
