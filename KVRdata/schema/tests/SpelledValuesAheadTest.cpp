// Texts read ahead, while the opening checks the file, stand only for the tables nothing wrote to
// since: whatever the opening or another station writes meanwhile is judged as a fresh reading
// judges it.
#include "KVRdata/schema/ValuesOfAnotherKind.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// "table.column row text" of each text that spells a value, in the order found.
std::string Found(const std::optional<QList<kvrdata::SpelledValue>>& values)
{
    // A reading that failed gets a text of its own, since an empty result is what the case with
    // every row deleted expects.
    if (!values)
        return "(nelze číst)";
    QStringList found;
    // The text is put in last, so a percent sign followed by a digit inside it is not taken for a
    // place marker.
    for (const kvrdata::SpelledValue& value : *values)
        found << QStringLiteral("%1.%2 %3 %4").arg(value.table, value.column).arg(value.rowid).arg(value.text);
    return found.join(QStringLiteral(" | ")).toStdString();
}

// Platby gets one text in row 1 (Castka), one in row 2 (Datum) and none in row 3, while Predpisy
// stays empty. The old file is removed first, so that one case's writes do not reach the next. A
// null database fails the expectations here and is returned for the caller to stop on.
std::shared_ptr<jet::Database> FileWithTexts(const QString& path)
{
    QFile::remove(path);
    auto db = jet::Database::create(path);
    EXPECT_TRUE(db);
    for (const char* sql : {"CREATE TABLE Platby (ID INTEGER PRIMARY KEY, Castka CURRENCY, Datum DATETIME)",
                            "CREATE TABLE Predpisy (ID INTEGER PRIMARY KEY, Celkem CURRENCY)",
                            "INSERT INTO Platby VALUES (1, '0,5', 46000), (2, 3, '1.2.2026'), (3, 4, 46000)"})
        EXPECT_TRUE(db && db->executeNative(QString::fromLatin1(sql))) << sql;
    return db;
}

} // namespace

TEST(SpelledValuesAhead, WhatWasWrittenSinceTheReadingBeganIsJudgedAsAFreshReadingJudgesIt)
{
    // The expected texts come row by row, not column by column: after the rewrite, Datum of row 2
    // stands before Castka of row 3. Row 1 drops out there because 0.5 is now stored as a number.
    const struct {
        const char* name;
        QStringList here;    // written through the connection read ahead
        QStringList there;   // by another station
        QStringList found;
        bool undone = false;   // `here` written in a transaction rolled back
    } cases[] = {
        {"nothing written", {}, {}, {"Platby.Castka 1 0,5", "Platby.Datum 2 1.2.2026"}},
        {"a text into a table empty then",
         {"INSERT INTO Predpisy VALUES (7, '1 000,50')"},
         {},
         {"Platby.Castka 1 0,5", "Platby.Datum 2 1.2.2026", "Predpisy.Celkem 7 1 000,50"}},
        {"a text rewritten and another made",
         {"UPDATE Platby SET Castka = 0.5 WHERE ID = 1", "UPDATE Platby SET Castka = '1 200' WHERE ID = 3"},
         {},
         {"Platby.Datum 2 1.2.2026", "Platby.Castka 3 1 200"}},
        {"a row deleted", {"DELETE FROM Platby WHERE ID = 2"}, {}, {"Platby.Castka 1 0,5"}},
        {"every row deleted", {"DELETE FROM Platby"}, {}, {}},
        {"by another station", {}, {"UPDATE Platby SET Castka = '2,5' WHERE ID = 3"},
         {"Platby.Castka 1 0,5", "Platby.Datum 2 1.2.2026", "Platby.Castka 3 2,5"}},
        {"a column added",
         {"ALTER TABLE Predpisy ADD COLUMN Zaloha CURRENCY", "INSERT INTO Predpisy (ID, Celkem, Zaloha) VALUES (8, 1, '3,5')"},
         {},
         {"Platby.Castka 1 0,5", "Platby.Datum 2 1.2.2026", "Predpisy.Zaloha 8 3,5"}},
        {"a change undone",
         {"UPDATE Platby SET Castka = 1 WHERE ID = 1"},
         {},
         {"Platby.Castka 1 0,5", "Platby.Datum 2 1.2.2026"},
         true},
    };
    const QString path = kvrtest::path(QStringLiteral("Predem.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto db = FileWithTexts(path);
        ASSERT_TRUE(db);
        kvrdata::SpelledValuesAhead ahead = kvrdata::ReadSpelledValuesAhead(*db);
        ASSERT_TRUE(ahead.found.valid());
        // The reading is finished before anything is written, so what it found is already out of
        // date in the cases that change a text.
        ahead.found.wait();
        if (c.undone) {
            ASSERT_TRUE(db->beginTrans());
        }
        for (const QString& sql : c.here)
            EXPECT_TRUE(db->executeNative(sql)) << sql.toStdString();
        // After the rollback row 1 holds '0,5' again, so the expected texts are those of the case
        // with nothing written.
        if (c.undone) {
            ASSERT_TRUE(db->rollbackTrans());
        }
        // This write goes through a second connection, so the one read ahead does not carry it out
        // itself. The second handle leaves scope before the check.
        if (!c.there.isEmpty()) {
            const auto other = jet::Database::open(path);
            ASSERT_TRUE(other);
            for (const QString& sql : c.there)
                EXPECT_TRUE(other->executeNative(sql)) << sql.toStdString();
        }
        jet::Error error;
        // The first call may use what was read ahead, the second gets nothing of it and reads
        // afresh. Both must give the same list, which is the rule being tested.
        EXPECT_EQ(Found(kvrdata::ValuesSpelledAsText(*db, &error, &ahead)), c.found.join(QStringLiteral(" | ")).toStdString()) << error.description.toStdString();
        EXPECT_EQ(Found(kvrdata::ValuesSpelledAsText(*db)), c.found.join(QStringLiteral(" | ")).toStdString());
        // Taken once: the connection is no longer watched.
        EXPECT_FALSE(ahead.found.valid());
        // Writing through the same connection must still work after the result was taken.
        EXPECT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 9 WHERE ID = 3")));
    }
}
