// The length checks of a table left out of a write that checks its texts as it binds them.
#include "platform/core/jet/LengthChecks.h"
#include "platform/core/jet/Field.h"
#include "platform/core/jet/Fields.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDef.h"
#include "platform/core/jet/tests/JetFixture.h"

#include <sqlite3.h>

namespace {

class LengthChecksTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        run({"CREATE TABLE Doklady (ID COUNTER PRIMARY KEY, Kod TEXT(4), Popis TEXT(10), Mena TEXT(3) DEFAULT 'CZK', Pocet LONG)",
             "CREATE TABLE Prazdne (ID COUNTER PRIMARY KEY, Kod TEXT(4))"});
        // Only the length checks stay on Doklady; Prazdne keeps its check of an empty text too.
        auto table = db->tableDefs().Item(QStringLiteral("Doklady"));
        ASSERT_TRUE(table);
        for (const char* name : {"Kod", "Popis", "Mena"})
            ASSERT_TRUE(table->Fields().Item(QString::fromLatin1(name))->setAllowZeroLength(true));
    }

    // Runs an insert of one text bound raw (no length check of the binding); the SQLite result.
    int insertRaw(std::unique_ptr<jet::Statement> statement, const QByteArray& text)
    {
        EXPECT_TRUE(statement);
        if (!statement)
            return SQLITE_ERROR;
        sqlite3_stmt* stmt = statement->handle();
        sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        db->beforeStatement(stmt);
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        return rc;
    }
};

TEST_F(LengthChecksTest, LeftOutOnlyWhenEveryCheckIsALengthKeptByTheBinding)
{
    const struct {
        const char* table;
        QStringList columns;
        bool kept;
    } cases[] = {
        {"Doklady", {"Kod", "Popis", "Mena"}, true},
        {"Doklady", {"Kod", "Mena", "Pocet"}, true},   // Popis left out has no default
        {"doklady", {"KOD", "MENA"}, true},
        {"Doklady", {"Kod", "Popis"}, false},          // Mena left out has one
        {"Doklady", {}, false},
        {"Prazdne", {"Kod"}, false},                    // an empty text is checked by a CHECK
        {"Chybi", {"Kod"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jet::LengthChecks::keptByBinding(*db, QString::fromLatin1(c.table), c.columns), c.kept)
            << c.table << ' ' << c.columns.join(u',').toStdString();
}

TEST_F(LengthChecksTest, AnUncheckedStatementHasNoChecksAndTheOthersKeepThem)
{
    const QString insert = QStringLiteral("INSERT INTO Doklady (Kod) VALUES (?1)");
    EXPECT_EQ(insertRaw(db->queryNativeUnchecked(insert), "dlouhy"), SQLITE_DONE);
    EXPECT_FALSE(jet::LengthChecks::ignored(db->handle()));
    // The same text prepared the usual way, and one prepared after the unchecked one, refuse it.
    const int rc = insertRaw(db->queryNative(insert), "dlouhy");
    EXPECT_EQ(jet::sqliteError(db->handle(), rc).number, jet::err::FieldTooSmall);
    const int other = insertRaw(db->queryNative(QStringLiteral("INSERT INTO Doklady (Popis) VALUES (?1)")), "jedenáct zn");
    EXPECT_EQ(jet::sqliteError(db->handle(), other).number, jet::err::FieldTooSmall);
    // Taken again from the cache, still without them.
    EXPECT_EQ(insertRaw(db->queryNativeUnchecked(insert), "delsi"), SQLITE_DONE);
    // Read as stored: a reading by the column's type calls such texts damage.
    QVariantList stored;
    for (auto rows = db->queryNative(QStringLiteral("SELECT Kod FROM Doklady ORDER BY ID")); rows && rows->next();)
        stored << rows->value(0);
    EXPECT_EQ(stored, (QVariantList{QStringLiteral("dlouhy"), QStringLiteral("delsi")}));
}

TEST_F(LengthChecksTest, AHandleSwitchedByItsUserStaysSwitched)
{
    ASSERT_TRUE(db->executeNative(QStringLiteral("PRAGMA ignore_check_constraints = 1")));
    EXPECT_TRUE(db->queryNativeUnchecked(QStringLiteral("INSERT INTO Doklady (Kod) VALUES (?1)")));
    EXPECT_TRUE(jet::LengthChecks::ignored(db->handle()));
    ASSERT_TRUE(db->executeNative(QStringLiteral("PRAGMA ignore_check_constraints = 0")));
    EXPECT_FALSE(jet::LengthChecks::ignored(db->handle()));
}

} // namespace
