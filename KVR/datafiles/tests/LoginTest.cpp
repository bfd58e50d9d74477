/*
 * Drives the login dialog and the user object against a freshly made system database, checking
 * both what they report and what they leave in the tables, files and logs. The fixture fills the
 * database with users that each stand for one edge case, and its helpers type into a real frmLogin
 * and press its buttons. Messages are not returned by the helpers: they collect in the shared
 * kvrtest::prompt(), which a test clears before it compares the whole list. Where a click opens a
 * further modal dialog, the answer must be queued on a timer before the click, because the click
 * does not return until that dialog closes.
 */
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/cLoginDelay.h"
#include "KVR/session/cUser.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using systemdbtest::Scalar;

namespace {

// googletest builds a new fixture object for each TEST_F and runs SetUp first, so a password or
// name changed in one test does not carry over into the next through db.
class Login : public ::testing::Test {
protected:
    void SetUp() override
    {
        // User 1 (spravce, "Správce systému", empty password) is not added below; the tests that
        // log in as user 1 rely on NewSystemDb having created it.
        db = systemdbtest::NewSystemDb();
        using systemdbtest::AddUser;
        // The full name of user 20 is also the user name of user 21, so typing "jan novák" fits
        // two rows and must log in neither.
        AddUser(*db, 20, QStringLiteral("Jan Novák"), QStringLiteral("novak"), modSecurity::PasswordEncode(QStringLiteral("Heslo1")));
        AddUser(*db, 21, QStringLiteral("Petr Svoboda"), QStringLiteral("Jan Novák"), modSecurity::PasswordEncode(QStringLiteral("petr")));
        // The one password here stored as plain text; the tests for replacing a plain password by
        // its hash depend on it staying unencoded.
        AddUser(*db, 22, QStringLiteral("Eva Plná"), QStringLiteral("eva"), QStringLiteral("tajne"));
        // The last argument gives this user a right of 255. The password is correct, yet the login
        // must be refused, since a right to start is expected to be exactly -1.
        AddUser(*db, 23, QStringLiteral("Karel Veselý"), QStringLiteral("karel"), modSecurity::PasswordEncode(QStringLiteral("abc")), 255);
        // Users 24 and 25 share the user name dvorak and differ in full name, so only the full
        // name can tell them apart.
        AddUser(*db, 24, QStringLiteral("Alois Dvořák"), QStringLiteral("dvorak"), modSecurity::PasswordEncode(QStringLiteral("alois")));
        AddUser(*db, 25, QStringLiteral("Bohumil Dvořák"), QStringLiteral("dvorak"), modSecurity::PasswordEncode(QStringLiteral("bohumil")));
        // The apostrophe checks that a quote in a typed name is treated as text and does not end
        // the search condition early.
        AddUser(*db, 26, QStringLiteral("Ann O'Neil"), QStringLiteral("oneil"), modSecurity::PasswordEncode(QStringLiteral("ann")));
    }

    // Types the name and password as a user would and presses OK.
    static void type(frmLogin& dialog, const QString& name, const QString& password)
    {
        // Widgets are found by object name, and findChild returns null for a name that does not
        // exist, so renaming a field in the dialog makes these helpers crash rather than fail an
        // expectation.
        auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("txtUserName"));
        auto* pass = dialog.findChild<QLineEdit*>(QStringLiteral("txtPassword"));
        // The field may already hold text, either the last user name offered at the start or the
        // name of the previous attempt.
        user->clear();
        systemdbtest::TypeText(user, name);
        pass->clear();
        systemdbtest::TypeText(pass, password);
        // click() runs the handler synchronously, so the attempt is finished when type() returns.
        // On a disabled button click() does nothing, which the waiting test relies on.
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }

    // The ID logged in (0 for none) and the messages shown.
    int login(const QString& name, const QString& password)
    {
        frmLogin dialog(db);
        dialog.show();
        type(dialog, name, password);
        // A refused login leaves the dialog open with result() still at its initial 0, which
        // equals QDialog::Rejected, so "still open" and "closed without login" both give 0 here.
        return dialog.result() == QDialog::Accepted && dialog.LogedUser() ? dialog.LogedUser()->ID() : 0;
    }

    // Shared with every dialog a test opens, and also queried directly to see what a login has
    // written.
    std::shared_ptr<cDAODBServices> db;
};

} // namespace

TEST_F(Login, NamesAreCaseBlindAndPasswordsAreNot)
{
    const struct {
        const char* name;
        const char* password;
        int id;
        // A null message means that the login must show nothing at all, not merely no error.
        const char* message;
    } cases[] = {
        {"novak", "Heslo1", 20, nullptr},
        {"NOVAK", "Heslo1", 20, nullptr},
        {"jan novák", "Heslo1", 0, "Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"}, // full name of one, user name of another
        {"Petr Svoboda", "petr", 21, nullptr},
        {"novak", "heslo1", 0, "Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"},
        {"nikdo", "x", 0, "Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"},
        {"dvorak", "alois", 0, "Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"},    // user name of two users
        {"Alois Dvořák", "alois", 24, nullptr},
        {"ann o'neil", "ann", 26, nullptr},
        {"x' OR '1'='1", "x", 0, "Zadané jméno nebo heslo je chybné ! Zadejte je znovu !"},
        {"karel", "abc", 0, "Nemáte oprávnění spouštět tuto aplikaci !"},   // 255 is not -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the messages of earlier rows would still be in the list compared below.
        kvrtest::prompt().clear();
        EXPECT_EQ(login(QString::fromUtf8(c.name), QString::fromUtf8(c.password)), c.id);
        const QStringList expected = c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
        EXPECT_EQ(kvrtest::prompt().texts(), expected);
    }
    // The last name typed is offered at the next start.
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("LastUserName")).toString(),
              QStringLiteral("ann o'neil"));
    // Two refused names were typed after "ann o'neil", so the value kept is that of the last
    // accepted login, in the letter case in which it was typed. A newly built dialog shows it
    // without being opened.
    EXPECT_EQ(frmLogin(db).findChild<QLineEdit*>(QStringLiteral("txtUserName"))->text(), QStringLiteral("ann o'neil"));
}

TEST_F(Login, TenFailuresEndTheDialogAndARefusedRightCostsNoAttempt)
{
    frmLogin dialog(db);
    dialog.show();
    type(dialog, QStringLiteral("karel"), QStringLiteral("abc"));
    EXPECT_TRUE(dialog.isVisible());
    // Attempts() counts down from 10. The password of karel was right and only the right to start
    // was missing, so the counter is untouched.
    EXPECT_EQ(dialog.Attempts(), 10);
    for (int i = 0; i < 10; ++i)
        type(dialog, QStringLiteral("novak"), QStringLiteral("spatne"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.LogedUser());
    // Ten wrong passwords give nine messages: the tenth failure closes the dialog instead of
    // asking for another try.
    EXPECT_EQ(kvrtest::prompt().texts().count(QStringLiteral("Zadané jméno nebo heslo je chybné ! Zadejte je znovu !")), 9);

    frmLogin cancelled(db);
    cancelled.show();
    cancelled.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.LogedUser());
}

// An unknown name and a wrong password are told alike; the dialog keeps no user before every
// check has passed, and each failure in a row makes the next attempt wait longer.
TEST_F(Login, FailuresTellNoNameKeepNoUserAndWaitLongerEachTime)
{
    // The same dialog is used throughout, because the counter and the wait belong to a run of
    // failures and a new dialog would not show them building up.
    frmLogin dialog(db);
    dialog.show();
    kvrtest::prompt().clear();
    type(dialog, QStringLiteral("nikdo"), QStringLiteral("x"));
    type(dialog, QStringLiteral("novak"), QStringLiteral("spatne"));
    EXPECT_EQ(kvrtest::prompt().texts()[0], kvrtest::prompt().texts()[1]);
    EXPECT_FALSE(dialog.LogedUser());
    type(dialog, QStringLiteral("karel"), QStringLiteral("abc"));   // found, password right, no right to start
    EXPECT_FALSE(dialog.LogedUser());

    using std::chrono::milliseconds;
    // Set only after the attempts above, so those ran under the previous step and the next failure
    // is the first to start a wait based on 500 ms.
    cLoginDelay::setStep(milliseconds{500});
    const struct {
        int failures;
        int wait;
    } waits[] = {{0, 0}, {1, 500}, {2, 1000}, {3, 2000}, {4, 4000}, {5, 8000}, {9, 8000}};
    for (const auto& w : waits)
        EXPECT_EQ(cLoginDelay::After(w.failures), milliseconds{w.wait}) << w.failures;
    // While it waits, OK takes no attempt: the counter stays.
    const int attempts = dialog.Attempts();
    // This failure is still taken and costs one attempt; it is the one that turns OK grey.
    type(dialog, QStringLiteral("novak"), QStringLiteral("spatne"));
    EXPECT_EQ(dialog.Attempts(), attempts - 1);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
    // The dialog says why OK is grey.
    const QLabel* why = dialog.findChild<QLabel*>(QStringLiteral("lblCekani"));
    ASSERT_TRUE(why);
    EXPECT_TRUE(why->isVisible());
    EXPECT_EQ(why->text(), QStringLiteral("Po chybném přihlášení je „OK“ chvíli nedostupné."));
    // Even the right password gets nowhere during the wait, as OK is disabled and the click is
    // dropped.
    type(dialog, QStringLiteral("novak"), QStringLiteral("Heslo1"));
    EXPECT_EQ(dialog.Attempts(), attempts - 1);
    EXPECT_FALSE(dialog.LogedUser());
}

// An unknown name costs the digest a wrong password costs, so the time of the answer tells
// nothing of which names exist; a name is looked up with its blanks folded.
TEST_F(Login, AnUnknownNameCostsWhatAWrongPasswordCosts)
{
    frmLogin dialog(db);
    dialog.show();
    // With no step the second attempt is not held back by the first; otherwise its click would be
    // ignored and no digest would be counted. setStep returns the former step, which the guard
    // puts back even if the test leaves early.
    const auto step = cLoginDelay::setStep(std::chrono::milliseconds{0});
    const auto restore = qScopeGuard([step] { cLoginDelay::setStep(step); });
    const struct {
        const char* name;
        const char* password;
    } attempts[] = {{"nikdo", "x"}, {"novak", "spatne"}};
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.name);
        // The counter runs on across logins, so only the difference over one attempt means
        // anything.
        const quint64 before = modSecurity::DigestsComputed();
        type(dialog, QString::fromUtf8(a.name), QString::fromUtf8(a.password));
        EXPECT_EQ(modSecurity::DigestsComputed() - before, 1u);
        EXPECT_FALSE(dialog.LogedUser());
    }
    // Blanks at both ends are dropped, and in the next line the double blank inside the full name
    // counts as one.
    EXPECT_EQ(login(QStringLiteral("  novak "), QStringLiteral("Heslo1")), 20);
    EXPECT_EQ(login(QStringLiteral("Alois  Dvořák "), QStringLiteral("alois")), 24);
}

// The first successful login rewrites the stored password. The second must then pass against the
// hash, and the third shows that letter case still matters after the change.
TEST_F(Login, PlainStoredPasswordIsReplacedByItsHash)
{
    EXPECT_EQ(login(QStringLiteral("eva"), QStringLiteral("tajne")), 22);
    const QString stored = Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = 22")).toString();
    EXPECT_TRUE(stored.startsWith(modSecurity::HashMarker()));
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("tajne"), stored));
    EXPECT_EQ(login(QStringLiteral("eva"), QStringLiteral("tajne")), 22);
    EXPECT_EQ(login(QStringLiteral("eva"), QStringLiteral("TAJNE")), 0);
}

// The plain password replaced by its hash stays nowhere in the system database's files.
TEST_F(Login, TheReplacedPlainPasswordLeavesNoTraceInTheFiles)
{
    const QString plain = QStringLiteral("Otevrene-Heslo-4711");
    systemdbtest::AddUser(*db, 27, QStringLiteral("Olga Stará"), QStringLiteral("olga"), plain);
    EXPECT_EQ(login(QStringLiteral("olga"), plain), 27);
    // Checked first, because the search through the files proves something only once the plain
    // text has really been replaced.
    ASSERT_TRUE(Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = 27")).toString().startsWith(modSecurity::HashMarker()));
    const QString file = kvrtest::path(QStringLiteral("KVR.MDB"));
    // Raw bytes are searched, not the table, since text overwritten in a row can linger in free
    // space of the database file or in its journal.
    for (const QString& name : {file, file + QStringLiteral("-journal")})
        EXPECT_FALSE(kvrtest::readFile(name).contains(plain.toUtf8())) << name.toStdString();
}

TEST_F(Login, UserOneSetsAPasswordAtTheFirstLogin)
{
    frmLogin dialog(db);
    dialog.show();
    QStringList tried;
    // The new-password dialog: a short password first, then a good one typed twice.
    auto answer = [&](const QString& first, const QString& second) {
        // The timer fires inside the event loop of the modal dialog that the click on OK opens.
        // The two texts are captured by value because the parameters of answer() are gone by then,
        // while tried outlives the call and is taken by reference.
        QTimer::singleShot(0, kvrtest::caseScope(), [&, first, second] {
            auto* box = qobject_cast<frmDefineUsersPassword*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda; the test itself goes on.
            ASSERT_TRUE(box);
            // The old password is not asked for, as user 1 has none yet.
            EXPECT_FALSE(box->findChild<QLineEdit*>(QStringLiteral("txtPassOld"))->isVisible());
            systemdbtest::TypeText(box->findChild<QLineEdit*>(QStringLiteral("txtPassNew")), first);
            systemdbtest::TypeText(box->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm")), second);
            box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            // Still visible means the first password was refused. The messages are copied now,
            // before the second try can add to them.
            if (box->isVisible()) {
                tried << kvrtest::prompt().texts();
                box->findChild<QLineEdit*>(QStringLiteral("txtPassNew"))->clear();
                box->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm"))->clear();
                systemdbtest::TypeText(box->findChild<QLineEdit*>(QStringLiteral("txtPassNew")), QStringLiteral("Nove1"));
                systemdbtest::TypeText(box->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm")), QStringLiteral("Nove1"));
                box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            }
        });
    };
    // Must come before type(), which blocks until the new password dialog is closed. "ab" has two
    // characters, one short of the minimum of three.
    answer(QStringLiteral("ab"), QStringLiteral("ab"));
    type(dialog, QStringLiteral("spravce"), QString());
    EXPECT_EQ(tried, QStringList{QStringLiteral("Nové heslo musí mít alespoň 3 znaky !")});
    // An ASSERT, since LogedUser() is dereferenced in the next line.
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.LogedUser()->ID(), 1);
    const QString stored = Scalar(*db, QStringLiteral("SELECT [Password] FROM Uzivatele WHERE ID = 1")).toString();
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("Nove1"), stored));
    // From now on the empty password no longer lets anybody in.
    EXPECT_EQ(login(QStringLiteral("spravce"), QString()), 0);
    EXPECT_EQ(login(QStringLiteral("Správce systému"), QStringLiteral("Nove1")), 1);
}

// Uses cUser without any dialog. Changes are checked through a second and third object, because
// the one that made them would only show its own copy.
TEST(User, RightsTelefonAndUpdates)
{
    const auto db = systemdbtest::NewSystemDb();
    // An older table without Telefon gains it at the first login.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Uzivatele DROP COLUMN Telefon")));
    cUser user;
    user.setDAODB(db);
    ASSERT_TRUE(user.Login(1, true));
    EXPECT_EQ(user.Telefon(), QString());
    EXPECT_TRUE(db->TableDefs()->Item(QStringLiteral("Uzivatele"))->Fields().contains(QStringLiteral("Telefon")));
    EXPECT_EQ(user.Right(QStringLiteral("Aplikace")), -1);
    EXPECT_TRUE(user.IsSupervisor());
    EXPECT_EQ(user.Right(QStringLiteral("Neznama")), 0);
    EXPECT_TRUE(user.Allows(QStringLiteral("Neznama")));   // user 1 passes every command test

    // 40 digits are written and 30 come back below: the number is cut to fit and the update still
    // reports success.
    EXPECT_TRUE(user.UpdateTelefon(QString(40, u'7')));
    EXPECT_TRUE(user.UpdateFullName(QStringLiteral("Vývojový tým")));
    EXPECT_EQ(user.FullName(), QStringLiteral("Správce systému"));   // the object keeps what Login read
    cUser again;
    again.setDAODB(db);
    // User 1 is found by the new full name typed in another letter case, including the accented Ý,
    // so the comparison folds more than plain ASCII letters.
    ASSERT_TRUE(again.Login(QStringLiteral("vývojový TÝM"), true));
    EXPECT_EQ(again.Telefon(), QString(30, u'7'));

    // setRight changes the object; SaveProperties is what brings the value to the database, where
    // the third object reads it.
    again.setRight(QStringLiteral("Backup"), 0);
    ASSERT_TRUE(again.SaveProperties());
    cUser third;
    third.setDAODB(db);
    ASSERT_TRUE(third.Login(1, true));
    EXPECT_EQ(third.Right(QStringLiteral("Backup")), 0);
    third.Logout();
    EXPECT_EQ(third.ID(), 0);
}

TEST(User, APasswordNeverReachesTheLog)
{
    const auto db = systemdbtest::NewSystemDb();
    cUser user;
    user.setDAODB(db);
    ASSERT_TRUE(user.Login(1, true));
    // Dropped only after the login. With the column gone, the UPDATE in UpdatePassword must fail,
    // and a failed statement is what gets logged.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE Uzivatele DROP COLUMN [Password]")));
    kvrtest::prompt().clear();
    EXPECT_FALSE(user.UpdatePassword(QStringLiteral("Tajne-Heslo-42")));
    QString logs;
    for (const QString& name : QDir(kvrtest::home()).entryList({QStringLiteral("*.LOG"), QStringLiteral("*.Log")})) {
        QFile f(kvrtest::path(name));
        if (f.open(QIODevice::ReadOnly))
            logs += QString::fromUtf8(f.readAll());
    }
    // Shows that the failure did reach a log, so that the absence checked below is not just an
    // empty file. The statement appears with its placeholders and without the bound values.
    EXPECT_TRUE(logs.contains(QStringLiteral("SQL: UPDATE Uzivatele SET [Password] = ? WHERE ID = ?")));
    EXPECT_FALSE(logs.contains(QStringLiteral("Tajne-Heslo-42")));
    EXPECT_FALSE(logs.contains(modSecurity::HashMarker()));
    for (const QString& shown : kvrtest::prompt().texts())
        EXPECT_FALSE(shown.contains(modSecurity::HashMarker()));
}

// A system database damaged behind the program's back: the clerk reads that it is damaged, how,
// and how to get a sound one, in one box, with the engine's number and source after it.
TEST(User, ADamagedSystemDatabaseIsToldAsSuch)
{
    // The user table made again by another program, its user 1 kept under another kind of ID.
    const auto remade = [](const QString& id) {
        return QStringLiteral("ALTER TABLE Uzivatele RENAME TO Stari\nCREATE TABLE Uzivatele (ID %1, Jmeno TEXT, [User] TEXT, "
                              "[Password] TEXT, Telefon TEXT)\nINSERT INTO Uzivatele SELECT %2, Jmeno, [User], [Password], "
                              "Telefon FROM Stari\nDROP TABLE Stari")
            .arg(id.section(u' ', 0, 0), id.section(u' ', 1));
    };
    const struct {
        const char* name;
        QString change;
        // The login goes by name, as no row has the ID 1 once the table is remade.
        QVariant user;
        QString told;
        QString source;
    } cases[] = {
        // A value of another kind is refused as the rows are read, as in any file.
        {"an ID of text", remade(QStringLiteral("TEXT 'jedna'")), QStringLiteral("spravce"),
         QStringLiteral("Záznam tabulky Uzivatele (řádek 1) nelze načíst, pole ID nemá hodnotu svého typu. Soubor dat je "
                        "poškozen, obnovte jej prosím ze zálohy."),
         QStringLiteral("(KVRdata.objDBServices.OpenRecordset, chyba 3349)")},
        {"an ID of Null", remade(QStringLiteral("INTEGER NULL")), QStringLiteral("spravce"),
         QStringLiteral("Systémová databáze %1 je poškozena: záznam tabulky Uzivatele nelze načíst, pole ID je prázdné. Ukončete "
                        "program a nahraďte soubor jeho zálohou"),
         QStringLiteral("(KVR.cUser.Login, chyba 94)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a sound database to damage, not the one left by the case before.
        QFile::remove(kvrtest::path(QStringLiteral("KVR.MDB")));
        const auto db = systemdbtest::NewSystemDb();
        {
            // A separate connection makes the change, the way another program would. The block
            // ends its life before the login reads the table.
            const auto engine = jet::Database::open(db->DatabaseName());
            ASSERT_TRUE(engine);
            for (const QString& sql : c.change.split(u'\n'))
                ASSERT_TRUE(engine->executeNative(sql)) << sql.toStdString();
        }
        cUser user;
        user.setDAODB(db);
        kvrtest::prompt().clear();
        EXPECT_FALSE(user.Login(c.user, true));
        const QStringList shown = kvrtest::prompt().texts();
        // Exactly one box may appear; the ASSERT also protects the reads of shown[0] below.
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        // Only the second text has a %1 for the path; the first comes out of arg() unchanged. The
        // start and the end of the message are compared, and whatever stands between them is left
        // open.
        EXPECT_TRUE(shown[0].startsWith(c.told.arg(QDir::toNativeSeparators(db->DatabaseName())))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].endsWith(c.source)) << shown[0].toStdString();
    }
}

TEST_F(Login, TheLoginOpensInTheMiddleOfTheScreenAndTheNewPasswordOverIt)
{
    // The main window owns the login but is not shown yet.
    QWidget main;
    // The centre of this window, near (320, 240), is normally not that of the screen, so a dialog
    // centred on its hidden owner would be noticed.
    main.setGeometry(0, 0, 640, 480);
    frmLogin dialog(db, &main);
    dialog.show();
    // Allows for rounding when sizes are halved: (400, 300) and (401, 301) are 2 apart and pass,
    // (400, 300) and (402, 301) are 3 apart and do not.
    const auto near = [](const QPoint& a, const QPoint& b) { return (a - b).manhattanLength() <= 2; };
    const QRect screen = dialog.screen()->availableGeometry();
    EXPECT_TRUE(near(dialog.frameGeometry().center(), screen.center()))
        << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y();
    QPoint password;
    // Queued before type() for the same reason as in the first-login test. The position has to be
    // read here, while the box is open; if it never opened, password would stay at (0, 0).
    QTimer::singleShot(0, kvrtest::caseScope(), [&] {
        auto* box = qobject_cast<frmDefineUsersPassword*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        password = box->frameGeometry().center();
        // Closes the box so that its event loop ends and type() can return.
        box->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    type(dialog, QStringLiteral("spravce"), QString());
    EXPECT_TRUE(near(password, dialog.frameGeometry().center())) << password.x() << "," << password.y();
}
