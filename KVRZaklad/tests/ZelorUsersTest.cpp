#include "KVRZaklad/core/accounting/cZelorUsers.h"

#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/tests/UctovaOsnovaTestSupport.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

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
    return modMain::Trap(QStringLiteral("frmPredpisyExport.LoadUserList"), [&] { users.LoadData(file); });
}

// Every log of the program folder, and every message shown.
void ExpectNoPasswordLogged()
{
    QString log;
    const QDir home(kvrtest::home());
    for (const QString& name : home.entryList(QDir::Files)) {
        QFile file(home.filePath(name));
        if (name.endsWith(QStringLiteral(".log"), Qt::CaseInsensitive) && file.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(file.readAll());
    }
    EXPECT_TRUE(log.contains(QStringLiteral("LoadUserList")));
    for (const kvrfixtures::ZelorUserRow& row : kvrfixtures::ZelorUsers()) {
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
    users.Add(User(9, QStringLiteral("Bez klíče")));
    EXPECT_EQ(users.Count(), 3);
    EXPECT_EQ(users.Item(QStringLiteral("id3"))->ID(), 3);
    EXPECT_EQ(users.Item(1)->ID(), 7);
    QList<qint32> order;
    for (const auto& entry : users)
        order << entry->ID();
    EXPECT_EQ(order, (QList<qint32>{7, 3, 9}));

    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Add(User(3, QString()), QStringLiteral("ID3")); }), vb::err::KeyAlreadyAssociated);
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Item(QStringLiteral("ID4")); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Item(4); }), vb::err::SubscriptOutOfRange);
    EXPECT_EQ(vb::ErrorNumberOf([&] { users.Remove(QStringLiteral("ID4")); }), vb::err::InvalidProcedureCall);
    users.Remove(QStringLiteral("ID7"));
    EXPECT_EQ(users.Item(1)->ID(), 3);
    EXPECT_EQ(users.Count(), 2);
}

TEST(ZelorUsers, LoadDataReadsTheSystemDatabaseByName)
{
    cZelorUsers users;
    ASSERT_TRUE(Load(users, accountingtest::ZelorSystemDatabase()));
    ASSERT_EQ(users.Count(), 3);
    QStringList names;
    for (const auto& entry : users)
        names << entry->Jmeno();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Dvořák Petr"), QStringLiteral("Nováková Jana"),
                                  QStringLiteral("Účetní bez hesla")}));
    const auto novakova = users.Item(cZelorUsers::UserKey(1));
    EXPECT_EQ(novakova->User(), QStringLiteral("novakova"));
    EXPECT_EQ(novakova->Password(), QStringLiteral("Jaro2026"));
    EXPECT_FALSE(novakova->DataAccess());
    EXPECT_TRUE(accountingtest::LogText().isEmpty());
}

TEST(ZelorUsers, PasswordCheckIgnoresLetterCaseOnly)
{
    cZelorUsers users;
    ASSERT_TRUE(Load(users, accountingtest::ZelorSystemDatabase()));
    struct Case {
        qint32 id;
        QString typed;
        bool accepted;
    };
    const Case cases[] = {
        {1, QStringLiteral("Jaro2026"), true},   {1, QStringLiteral("jARO2026"), true},
        {1, QStringLiteral("Jaro2025"), false},  {1, QString(), false},
        {1, QStringLiteral("Jaro2026 "), false}, {2, QStringLiteral("TAJNÉ.HESLO"), true},
        {2, QStringLiteral("Tajne.heslo"), false}, {3, QString(), true},
        {3, QStringLiteral("x"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(users.Item(cZelorUsers::UserKey(c.id))->CheckPassword(c.typed), c.accepted) << c.typed.toStdString();
}

TEST(ZelorUsers, FailedReadChangesNothingAndLogsNoPassword)
{
    const QString file = accountingtest::ZelorSystemDatabase();
    cZelorUsers users;
    ASSERT_TRUE(Load(users, file));

    // A user sorted last whose password cannot be read as text: the read fails after the others.
    accountingtest::RunSql(file, QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (4, 'Zeman Karel', 'zeman', NULL)"));
    EXPECT_FALSE(Load(users, file));
    EXPECT_EQ(users.Count(), 3);
    EXPECT_EQ(accountingtest::LogCount(QStringLiteral("KVRZaklad.frmPredpisyExport.LoadUserList: 94 - ")), 1);

    cZelorUsers fresh;
    EXPECT_FALSE(Load(fresh, kvrtest::path(QStringLiteral("Chybi.mdb"))));
    accountingtest::RunSql(file, QStringLiteral("DROP TABLE Uzivatele"));
    EXPECT_FALSE(Load(fresh, file));
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_EQ(accountingtest::LogCount(QStringLiteral("KVRZaklad.frmPredpisyExport.LoadUserList: ")), 3);
    ExpectNoPasswordLogged();
}
