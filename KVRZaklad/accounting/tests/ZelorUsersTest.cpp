/*
 * Tests an ordered, keyed list of users read from a database file, and the static check that
 * compares a typed text with the password stored in that file. The tests that need a file start
 * from the sound database of the test support and spoil it, or byte copies of it, by SQL. Lists
 * are loaded through Load, where a raised error becomes false, a log line and a message, while
 * CheckPassword is called bare so that its error reaches the test. The three tests of failed file
 * reads end by searching the logs and messages for stored passwords.
 */
#include "KVRZaklad/accounting/cZelorUsers.h"

#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/accounting/tests/UctovaOsnovaTestSupport.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vberror/VbError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Makes no key from the ID: the caller of Add passes one, or leaves the user without.
std::shared_ptr<cZelorUser> User(qint32 id, const QString& jmeno)
{
    auto user = std::make_shared<cZelorUser>();
    user->setID(id);
    user->setJmeno(jmeno);
    return user;
}

// Reads the users the way the export dialogs do: inside their own trapping frame.
bool Load(cZelorUsers& users, const QString& file)
{
    // False means that LoadData raised. The name given here comes back in the log line and in the
    // message, so the texts the tests below search for must change with it.
    return modMain::Trap(QStringLiteral("frmPredpisyExport.LoadUserList"), [&] { users.LoadData(file); });
}

QString LogsText();
void ExpectNoPasswordShown();

// The error line of the list was logged, and no password anywhere.
void ExpectNoPasswordLogged()
{
    // Without this line the search for passwords would also pass on an empty log, having proved
    // nothing.
    EXPECT_TRUE(LogsText().contains(QStringLiteral("LoadUserList")));
    ExpectNoPasswordShown();
}

// Every log of the program folder.
QString LogsText()
{
    QString log;
    const QDir home(kvrtest::home());
    for (const QString& name : home.entryList(QDir::Files)) {
        QFile file(home.filePath(name));
        // The name is tested first, so other files are not opened. A log that cannot be opened
        // adds nothing to the text.
        if (name.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive) && file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    return log;
}

// Neither a log of the program folder nor a message shown carries a stored password.
void ExpectNoPasswordShown()
{
    const QString log = LogsText();
    for (const kvrfixtures::ZelorUserRow& row : kvrfixtures::ZelorUsers()) {
        // An empty text is contained in every text, so the row of a user without a password would
        // fail the check whatever was logged.
        if (!row.Password.isEmpty()) {
            EXPECT_FALSE(log.contains(row.Password)) << log.toStdString();
        }
    }
    for (const auto& shown : kvrtest::prompt().shown()) {
        for (const kvrfixtures::ZelorUserRow& row : kvrfixtures::ZelorUsers()) {
            if (!row.Password.isEmpty()) {
                EXPECT_FALSE(shown.text.contains(row.Password));
            }
        }
    }
}

} // namespace

// The load test below expects the same empty login name, empty password and no data access from
// users that were read, so these defaults must hold for fields the read does not fill.
TEST(ZelorUsers, NewUserIsEmpty)
{
    const cZelorUser user;
    EXPECT_EQ(user.ID(), 0);
    EXPECT_TRUE(user.Jmeno().isEmpty());
    EXPECT_TRUE(user.User().isEmpty());
    EXPECT_TRUE(user.Password().isEmpty());
    EXPECT_FALSE(user.DataAccess());
}

TEST(ZelorUsers, CollectionKeepsOrderAndPassesErrorsToTheCaller)
{
    cZelorUsers users;
    users.Add(User(7, QStringLiteral("Nováková Jana")), QStringLiteral("ID7"));
    users.Add(User(3, QStringLiteral("Dvořák Petr")), QStringLiteral("ID3"));
    // A user without a key is counted and met by the loop, but can be fetched by position only.
    users.Add(User(9, QStringLiteral("Bez klíče")));
    EXPECT_EQ(users.Count(), 3);
    // Keys are found without regard to letter case: the user was added as ID3.
    EXPECT_EQ(users.Item(QStringLiteral("id3"))->ID(), 3);
    // A number is a position counted from 1, not a user's ID: position 1 holds the user with ID 7,
    // who was added first.
    EXPECT_EQ(users.Item(1)->ID(), 7);
    QList<qint32> order;
    for (const auto& entry : users)
        order << entry->ID();
    EXPECT_EQ(order, (QList<qint32>{7, 3, 9}));

    // The refused user must not stay in the list: the count of 2 at the end is the three users
    // added above less the one removed.
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Add(User(3, QString()), QStringLiteral("ID3")); }), vb::err::KeyAlreadyAssociated);
    // An unknown key and a position past the end raise different errors. With three users, 4 is
    // the first position outside.
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Item(QStringLiteral("ID4")); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Item(4); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Remove(QStringLiteral("ID4")); }), vb::err::InvalidProcedureCall);
    // Removing the first user moves the others up: ID 3 goes from position 2 to position 1.
    users.Remove(QStringLiteral("ID7"));
    EXPECT_EQ(users.Item(1)->ID(), 3);
    EXPECT_EQ(users.Count(), 2);
}

TEST(ZelorUsers, LoadDataReadsTheSystemDatabaseByName)
{
    cZelorUsers users;
    // Stops the test on failure, as the lookups by key below would raise on an empty list.
    ASSERT_TRUE(Load(users, accountingtest::ZelorSystemDatabase()));
    ASSERT_EQ(users.Count(), 3);
    QStringList names;
    for (const auto& entry : users)
        names << entry->Jmeno();
    // The expected order follows the names, not the IDs: the user with ID 1 comes second.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Dvořák Petr"), QStringLiteral("Nováková Jana"),
                                  QStringLiteral("Účetní bez hesla")}));
    // Only the ID and the name leave the file: no login name, no password in memory.
    for (const auto& entry : users) {
        EXPECT_TRUE(entry->User().isEmpty());
        EXPECT_TRUE(entry->Password().isEmpty());
    }
    // The key comes from UserKey, so the test does not depend on how LoadData's keys are spelled.
    EXPECT_EQ(users.Item(cZelorUsers::UserKey(1))->Jmeno(), QStringLiteral("Nováková Jana"));
    EXPECT_FALSE(users.Item(cZelorUsers::UserKey(1))->DataAccess());
    EXPECT_TRUE(accountingtest::LogText().isEmpty());
}

TEST(ZelorUsers, PasswordCheckIgnoresLetterCaseOnly)
{
    const QString file = accountingtest::ZelorSystemDatabase();
    struct Case {
        qint32 id;
        QString typed;
        bool accepted;
    };
    // User 1 is accepted in either letter case, but not with another last digit, an empty text or
    // a trailing space. User 2 shows that accented letters are matched across case too, while a
    // letter without its accent differs. User 3 has an empty password stored, which only an empty
    // text matches.
    const Case cases[] = {
        {1, QStringLiteral("Jaro2026"), true},   {1, QStringLiteral("jARO2026"), true},
        {1, QStringLiteral("Jaro2025"), false},  {1, QString(), false},
        {1, QStringLiteral("Jaro2026 "), false}, {2, QStringLiteral("TAJNÉ.HESLO"), true},
        {2, QStringLiteral("Tajne.heslo"), false}, {3, QString(), true},
        {3, QStringLiteral("x"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cZelorUsers::CheckPassword(file, c.id, c.typed), c.accepted) << c.typed.toStdString();
    // A user removed from the file since the list was read matches nothing, not even an empty text.
    EXPECT_FALSE(cZelorUsers::CheckPassword(file, 99, QString()));
    // A quote in the typed text is only text.
    EXPECT_FALSE(cZelorUsers::CheckPassword(file, 1, QStringLiteral("' OR '1'='1")));
}

TEST(ZelorUsers, PasswordCheckReadsTheFileAtEachCheck)
{
    const QString file = accountingtest::ZelorSystemDatabase();
    EXPECT_TRUE(cZelorUsers::CheckPassword(file, 1, QStringLiteral("Jaro2026")));
    // The file changes between two checks. The old text must fail at once and the new one pass,
    // here typed in capitals; a value remembered from the first check would break both
    // expectations below.
    accountingtest::RunSql(file, QStringLiteral("UPDATE Uzivatele SET [Password] = 'Leto2026' WHERE ID = 1"));
    EXPECT_FALSE(cZelorUsers::CheckPassword(file, 1, QStringLiteral("Jaro2026")));
    EXPECT_TRUE(cZelorUsers::CheckPassword(file, 1, QStringLiteral("LETO2026")));
}

TEST(ZelorUsers, FailedPasswordReadRaisesWithoutThePassword)
{
    const QString file = accountingtest::ZelorSystemDatabase();
    // A missing file raises instead of giving false, so a caller can tell it from a wrong
    // password. Zero would mean that no error came, and which number comes is left open.
    EXPECT_NE(vb::ErrorNumberOf([&] { cZelorUsers::CheckPassword(kvrtest::path(QStringLiteral("Chybi.mdb")), 1, QString()); }), 0);
    accountingtest::RunSql(file, QStringLiteral("UPDATE Uzivatele SET [Password] = NULL WHERE ID = 1"));
    // A stored Null is an error, unlike the stored empty text of user 3, which is a valid
    // password.
    EXPECT_EQ(vb::ErrorNumberOf([&] { cZelorUsers::CheckPassword(file, 1, QStringLiteral("Jaro2026")); }), 94);
    // Dropped last, because the step before still needs the column. User 2 is checked next, as the
    // password of user 1 is already Null.
    accountingtest::RunSql(file, QStringLiteral("ALTER TABLE Uzivatele DROP COLUMN [Password]"));
    EXPECT_NE(vb::ErrorNumberOf([&] { cZelorUsers::CheckPassword(file, 2, QStringLiteral("TAJNÉ.HESLO")); }), 0);
    ExpectNoPasswordShown();
}

TEST(ZelorUsers, FailedReadChangesNothingAndLogsNoPassword)
{
    const QString file = accountingtest::ZelorSystemDatabase();
    cZelorUsers users;
    // Fills the list, so that the failed read below has something it could wrongly empty or
    // extend.
    ASSERT_TRUE(Load(users, file));

    // A user whose name cannot be read as text: the read fails part way.
    accountingtest::RunSql(file, QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (4, NULL, 'zeman', 'x')"));
    // The file now holds four users, one of them unreadable. The count must stay at the three read
    // before, so neither a cleared list nor a half-filled one passes.
    EXPECT_FALSE(Load(users, file));
    EXPECT_EQ(users.Count(), 3);
    EXPECT_EQ(accountingtest::LogCount(QStringLiteral("KVRZaklad.frmPredpisyExport.LoadUserList: 94 - ")), 1);

    // A list that was never filled must still be empty after two failures of different kinds.
    cZelorUsers fresh;
    EXPECT_FALSE(Load(fresh, kvrtest::path(QStringLiteral("Chybi.mdb"))));
    accountingtest::RunSql(file, QStringLiteral("DROP TABLE Uzivatele"));
    EXPECT_FALSE(Load(fresh, file));
    EXPECT_EQ(fresh.Count(), 0);
    // The prefix without an error number counts every failed load of this test: the Null name, the
    // missing file and the dropped table make 3.
    EXPECT_EQ(accountingtest::LogCount(QStringLiteral("KVRZaklad.frmPredpisyExport.LoadUserList: ")), 3);
    ExpectNoPasswordLogged();
}

namespace {

// Gives empty bytes when the file cannot be opened.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces a file of the same name. The local QFile closes on return, so the bytes are written out
// before the path is used. EXPECT is used because a fatal assertion cannot stand in a function
// that returns a value.
QString Written(const QString& name, const QByteArray& bytes)
{
    const QString path = kvrtest::path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

} // namespace

// A file that is not Zelor's user file, or one damaged, gets one Czech refusal that names it and
// says why; the list stays as it was.
TEST(ZelorUsers, AWrongOrDamagedUserFileIsRefusedInCzechByName)
{
    const QString sound = accountingtest::ZelorSystemDatabase();
    // Taken before anything is changed, so each copy made from it starts as the sound database.
    const QByteArray bytes = Bytes(sound);
    // Writes a copy under its own name, so the damage of one case does not reach another, then
    // runs the statements one by one in the order of their lines.
    const auto changed = [&](const QString& name, const QString& statements) {
        const QString path = Written(name, bytes);
        for (const QString& sql : statements.split(u'\n'))
            accountingtest::RunSql(path, sql);
        return path;
    };
    // The length is passed because the bytes contain zeros, at which a plain literal would end.
    // With the padding the file has 21 + 4075 = 4096 bytes.
    const QString jet = Written(QStringLiteral("jet.mdb"), QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21)
                                                               + QByteArray(4075, '\0'));
    // The name only labels a failure; the reason is the end of the expected sentence. A file cut
    // in half is expected to be called damaged, whereas text, zeros and an empty file cannot be
    // opened as a database at all.
    const struct {
        const char* name;
        QString file;
        QString reason;   // empty: a file not found
    } cases[] = {
        {"missing", kvrtest::path(QStringLiteral("Chybi.mdb")), QString()},
        {"text", Written(QStringLiteral("text.mdb"), "[Zelor]\r\nUzivatele=1\r\n"), QStringLiteral("nelze jej otevřít jako databázi.")},
        {"zeros", Written(QStringLiteral("nuly.mdb"), QByteArray(8192, '\0')), QStringLiteral("nelze jej otevřít jako databázi.")},
        {"empty", Written(QStringLiteral("prazdny.mdb"), QByteArray()), QStringLiteral("nelze jej otevřít jako databázi.")},
        {"cut short", Written(QStringLiteral("kratky.mdb"), bytes.left(bytes.size() / 2)), QStringLiteral("soubor je poškozen.")},
        {"Access file", jet, QStringLiteral("nelze jej otevřít jako databázi.")},
        {"no user table", changed(QStringLiteral("bez.mdb"), QStringLiteral("DROP TABLE Uzivatele")),
         QStringLiteral("chybí v něm tabulka uživatelů Uzivatele.")},
        {"no name column", changed(QStringLiteral("bezjmen.mdb"), QStringLiteral("ALTER TABLE Uzivatele DROP COLUMN Jmeno")),
         QStringLiteral("tabulka Uzivatele nemá sloupec Jmeno.")},
        {"a name of Null", changed(QStringLiteral("null.mdb"), QStringLiteral("UPDATE Uzivatele SET Jmeno = NULL WHERE ID = 2")),
         QStringLiteral("v tabulce Uzivatele je uživatel bez jména.")},
        // A value of another kind in its column stops the reading.
        {"an ID of text", changed(QStringLiteral("text-id.mdb"), QStringLiteral("UPDATE Uzivatele SET ID = 'abc' WHERE ID = 2")),
         QStringLiteral("tabulku Uzivatele nelze dočíst (soubor je poškozen).")},
        // A table without its key, made by another program.
        {"an ID of Null",
         changed(QStringLiteral("null-id.mdb"), QStringLiteral("DROP TABLE Uzivatele\nCREATE TABLE Uzivatele (ID LONG, Jmeno TEXT(50))\n"
                                                                "INSERT INTO Uzivatele (ID, Jmeno) VALUES (Null, 'Bez čísla')")),
         QStringLiteral("v tabulce Uzivatele je uživatel bez číselného ID.")},
        {"one ID twice",
         changed(QStringLiteral("dvakrat.mdb"), QStringLiteral("DROP TABLE Uzivatele\nCREATE TABLE Uzivatele (ID LONG, Jmeno TEXT(50))\n"
                                                                "INSERT INTO Uzivatele (ID, Jmeno) VALUES (1, 'První')\n"
                                                                "INSERT INTO Uzivatele (ID, Jmeno) VALUES (1, 'Druhý')")),
         QStringLiteral("v tabulce Uzivatele mají dva uživatelé stejné ID.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cZelorUsers users;
        // An earlier user in the list shows whether a refused load leaves it alone.
        users.Add(User(7, QStringLiteral("Dříve načtený")), cZelorUsers::UserKey(7));
        // Cleared for each case, so that exactly one message can be demanded of this load.
        kvrtest::prompt().clear();
        EXPECT_FALSE(Load(users, c.file));
        EXPECT_EQ(users.Count(), 1);
        const QStringList shown = kvrtest::prompt().texts();
        // Must stop the test, since the lines below read the first message.
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        const QString file = QDir::toNativeSeparators(c.file);
        // Only the beginning is compared, because the message goes on with the procedure and the
        // error number, which the next check looks for without fixing the number.
        EXPECT_TRUE(shown[0].startsWith(c.reason.isEmpty() ? QStringLiteral("Soubor %1 nebyl nalezen.").arg(file)
                                            : QStringLiteral("Soubor %1 není systémovou databází programu ZELOR: %2").arg(file, c.reason)))
            << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(QStringLiteral("(KVRZaklad.frmPredpisyExport.LoadUserList, chyba "))) << shown[0].toStdString();
    }
    // The password's check reads the same file: refused alike.
    const QString withoutPasswords = changed(QStringLiteral("bezhesel.mdb"), QStringLiteral("ALTER TABLE Uzivatele DROP COLUMN [Password]"));
    // The text of the error is wanted here, not its number, so it is caught directly; a return
    // without an error is reported as a failure. No Load frame is involved, so the description
    // must equal the sentence exactly, with no procedure or number after it.
    try {
        cZelorUsers::CheckPassword(withoutPasswords, 1, QString());
        ADD_FAILURE() << "no refusal";
    } catch (const vb::VbError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Soubor %1 není systémovou databází programu ZELOR: tabulka Uzivatele nemá "
                                                      "sloupec Password.").arg(QDir::toNativeSeparators(withoutPasswords)));
    }
    ExpectNoPasswordShown();
}
