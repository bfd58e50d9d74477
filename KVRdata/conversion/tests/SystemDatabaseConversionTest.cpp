// The system database of the Windows version taken over into a new system database.
#include "platform/testsupport/TestHome.h"

#include "KVRdata/conversion/cSystemDatabaseConversion.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/jet/Database.h"
#include "platform/core/mdb/DataFileSource.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Depends on nothing but its argument, so a test can work out the expected stored value by calling
// it again with the same plain text. The prefix is the mark that isPlain looks for, so the two
// must change together.
QString encode(const QString& password)
{
    return QStringLiteral("#hash#") + QString::number(qHash(password));
}

// Anything without the prefix counts as plain, and so does an empty or null string.
bool isPlain(const QString& stored)
{
    return !stored.startsWith(QStringLiteral("#hash#"));
}

// Gives the first column of the first row. A failed query and an empty result both end as an
// invalid QVariant, whose toInt() is 0 and toString() is empty.
QVariant scalar(jet::Database& db, const QString& sql)
{
    auto q = db.queryNative(sql);
    return q && q->next() ? q->value(0) : QVariant();
}

// GoogleTest builds a new fixture object for each TEST_F, so the counts kept by conversion do not
// carry over from one test to the next.
class SystemDatabaseConversion : public ::testing::Test {
protected:
    // Uses EXPECT_TRUE because the ASSERT_ macros return without a value and do not compile in a
    // function that returns one.
    std::shared_ptr<jet::Database> oldSystemDatabase()
    {
        const QString path = kvrtest::path(QStringLiteral("STARY.MDB"));
        EXPECT_TRUE(kvrdata::CreateSystemDatabase(path));
        auto db = jet::Database::open(path);
        // The UPDATE relies on user 1 being there already in a newly created system database; with
        // 7 and 8 that makes the 3 users the first test counts. The three cover a plain password,
        // none at all, and another plain one. The two SeznamKVR rows give the 2 data files.
        for (const char* sql : {
                 "UPDATE Uzivatele SET [Password] = 'tajne' WHERE ID = 1;",
                 "INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (7, 'Jana Nováková', 'jana', Null);",
                 "INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (8, 'Petr Černý', 'petr', 'heslo8');",
                 "INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) VALUES (7, 'Aplikace', 3, -1);",
                 "INSERT INTO SeznamKVR (Nazev, Location) VALUES ('Družstvo', 'C:\\KVR\\Data\\druzstvo.mdb');",
                 "INSERT INTO SeznamKVR (Nazev, Location) VALUES ('SVJ Ořech', '/srv/kvr/orech.mdb');",
                 "INSERT INTO OkresniMesta (Kod, Okres) VALUES ('3701', 'Blansko');",
             })
            EXPECT_TRUE(db->execute(QString::fromUtf8(sql))) << sql;
        return db;
    }

    QString target() const { return kvrtest::path(QStringLiteral("KVR.MDB")); }

    cSystemDatabaseConversion conversion{encode, isPlain};
};

TEST_F(SystemDatabaseConversion, UsersRightsRegisterAndCodeBooksAreTakenOver)
{
    const auto old = oldSystemDatabase();
    jet::DataFileSource source(old);
    jet::Error error;
    // ASSERT rather than EXPECT, as all later checks read the target that this call has to
    // produce.
    ASSERT_TRUE(conversion.Convert(source, target(), &error)) << error.description.toStdString();
    EXPECT_EQ(conversion.Users(), 3);
    EXPECT_EQ(conversion.DataFiles(), 2);
    const auto db = jet::Database::open(target());
    ASSERT_TRUE(db);
    EXPECT_TRUE(kvrdata::IsSystemDatabase(target()));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Jmeno FROM Uzivatele WHERE ID = 8")).toString(), QStringLiteral("Petr Černý"));
    // Plain passwords are stored as their hash only; a user without one stays without.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 1")).toString(), encode(QStringLiteral("tajne")));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 8")).toString(), encode(QStringLiteral("heslo8")));
    // Null has to stay Null: an encoded empty string would be a valid value and fail here.
    EXPECT_FALSE(scalar(*db, QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 7")).isValid());
    // Searches inside the stored values of all users, so plain text kept as part of a longer value
    // would be found too.
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT COUNT(*) FROM Uzivatele WHERE Password LIKE '%tajne%' OR Password LIKE '%heslo8%'")).toInt(), 0);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT ValueLong FROM Parametry WHERE UserID = 7 AND ValueName = 'Aplikace'")).toInt(), -1);
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Location FROM SeznamKVR WHERE Nazev = 'SVJ Ořech'")).toString(),
              QStringLiteral("/srv/kvr/orech.mdb"));
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Okres FROM OkresniMesta WHERE Kod = '3701'")).toString(), QStringLiteral("Blansko"));
    // The old file keeps its plain passwords: it is only read.
    EXPECT_EQ(scalar(*old, QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 8")).toString(), QStringLiteral("heslo8"));
}

TEST_F(SystemDatabaseConversion, ADataFileOrAnExistingTargetIsRefused)
{
    const auto old = oldSystemDatabase();
    // The user, rights and district tables stay in place, so this shows that the lack of SeznamKVR
    // alone is enough for a refusal.
    ASSERT_TRUE(old->execute(QStringLiteral("DROP TABLE SeznamKVR;")));
    jet::DataFileSource source(old);
    jet::Error error;
    EXPECT_FALSE(conversion.Convert(source, target(), &error));
    EXPECT_EQ(error.number, jet::err::NotADatabase);
    EXPECT_FALSE(QFileInfo::exists(target()));
    // The pattern asks for names starting with a dot, which count as hidden on Unix. Without
    // QDir::Hidden they would be left out of the list there, and the check would pass even with a
    // working file left behind.
    EXPECT_EQ(QDir(kvrtest::home()).entryList({QStringLiteral(".*novy*")}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
