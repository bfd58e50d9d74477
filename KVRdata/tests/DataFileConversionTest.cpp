// Data files of the Windows version converted into new data files: fed through the same
// interface that the Jet reader fills, from files that the schema code makes at old revisions.
#include "KVRdata/tests/AccessFixture.h"
#include "KVRdata/tests/UpgradeFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SchemaListing.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVRdata/upgrades/cDataFileConversion.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "platform/core/mdb/DataFileSource.h"

#include <QDir>
#include <QFile>

namespace {

// The text is 17 characters plus 70000, so 70017 in all, more than a 16-bit length can count, and
// ř takes two bytes in UTF-8. A conversion that cut the note short would fail the comparison with
// this same constant.
const QString kLongNote = QStringLiteral("Poznámka k domu: ") + QString(70000, u'ř');

// The tables and rows of another source, with a table or a row taken away or a failure half way.
class ChangedSource : public jet::TableSource {
public:
    // A reference is kept, so the inner source must outlive this object. Two wrappers may share
    // one inner source, as the refusal test does.
    explicit ChangedSource(jet::TableSource& inner) : inner_(inner) {}
    QStringList withoutTables;
    QString failIn;           // the table whose reading breaks off
    // With failAfter = 1 the first row passes while given is 0, and the second call meets given ==
    // 1 and breaks off. A table with no more rows than failAfter is read to its end without an
    // error.
    qint64 failAfter = 0;     // rows given before it breaks off

    QList<jet::SourceTable> tables() override
    {
        QList<jet::SourceTable> all = inner_.tables();
        // The listing alone loses the table, by a name compared without regard to case; readRows
        // would still deliver its rows if asked. The name in failIn, in contrast, must match
        // exactly.
        all.removeIf([&](const jet::SourceTable& t) { return withoutTables.contains(t.name, Qt::CaseInsensitive); });
        return all;
    }
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override
    {
        qint64 given = 0;
        bool broken = false;
        const bool read = inner_.readRows(table, [&](const QVariantList& values) {
            if (table == failIn && given == failAfter) {
                broken = true;
                return false;
            }
            ++given;
            return row(values);
        });
        if (broken)
            error_ = jet::Error{jet::err::Corrupt, QStringLiteral("Soubor nelze přečíst: tabulka %1 je poškozena.").arg(table)};
        // Testing broken as well as read makes the result false whatever the inner source returns
        // after a callback that stopped it.
        return read && !broken;
    }
    jet::Error lastError() const override { return error_ ? error_ : inner_.lastError(); }

private:
    jet::TableSource& inner_;
    jet::Error error_;
};

class DataFileConversion : public ::testing::Test {
protected:
    // The code book must be in the program folder before a file is built, as the step to revision
    // 16 loads it. leftOver therefore passes over it.
    void SetUp() override { upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n"); }

    // A data file as the program of that revision left it, with a few rows of every kind.
    std::shared_ptr<jet::Database> oldFile(int revision)
    {
        const QString path = kvrtest::path(QStringLiteral("stary%1.mdb").arg(revision));
        jet::Error error;
        auto built = kvrdata::BuildDataFile(path, revision, &error);
        EXPECT_TRUE(built) << error.description.toStdString();
        if (!built)
            return nullptr;
        auto& db = *built->db;
        // The IDs 5 and 40 leave gaps, so renumbering would show, and 40 as the highest decides
        // the next counter value. Row 5 has a Null parent and row 40 points at row 5, which gives
        // a Null to check and a link between two rows.
        const QStringList statements{
            QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, %1);").arg(revision),
            QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'NazevKVR', 8, 'Družstvo Ořech');"),
            QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (5, 1, Null, 'Dům Čapkova 12', 1);"),
            QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (40, 2, 5, 'Byt č. 1', 3);"),
        };
        for (const QString& sql : statements)
            EXPECT_TRUE(db.Execute(sql)) << sql.toStdString();
        EXPECT_TRUE(db.Execute(QStringLiteral("UPDATE Pasporty SET Note = ? WHERE ID = 5;"), QVariantList{kLongNote}));
        // A raw currency value counts ten-thousandths, so 12345678 stands for 1234.5678, with all
        // four decimals in use. The date carries a time of day too.
        EXPECT_TRUE(db.Execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum) VALUES (?, ?);"),
                               QVariantList{QVariant::fromValue(vb::Currency::fromRaw(12345678)),
                                            QDateTime(QDate(2003, 2, 28), QTime(13, 45, 10))}));
        // The rows are committed through the engine after the db object is closed. The engine is
        // what the caller gets, since the tests go on reading and changing the old file through
        // it.
        db.CloseDatabase();
        EXPECT_TRUE(built->engine->commitTrans());
        return built->engine;
    }

    // Convert refuses a target that exists, so a test that converts successfully more than once
    // has to remove this file in between.
    QString target() const { return kvrtest::path(QStringLiteral("novy.mdb")); }

    bool convert(jet::TableSource& source, jet::Error* error = nullptr)
    {
        jet::Error e;
        const bool ok = conversion.Convert(source, target(), &e);
        if (error)
            *error = e;
        return ok;
    }

    // An invalid QVariant comes back for a failed query, for no row and, as the ParentID check
    // relies on, for a Null.
    static QVariant scalar(jet::Database& db, const QString& sql)
    {
        auto q = db.queryNative(sql);
        return q && q->next() ? q->value(0) : QVariant();
    }

    // Files left in the program folder besides the old data files and the code book.
    static QStringList leftOver()
    {
        // Hidden files are listed as well, so a temporary file with a leading dot would also show
        // up.
        QStringList files = QDir(kvrtest::home()).entryList(QDir::Files | QDir::Hidden);
        files.removeIf([](const QString& f) { return f.startsWith(QStringLiteral("stary")) || f == QStringLiteral("Konstrukce.txt"); });
        return files;
    }

    cDataFileConversion conversion;
};

TEST_F(DataFileConversion, OldRevisionsBecomeTheCurrentSchemaWithEveryRow)
{
    jet::Error error;
    ASSERT_TRUE(kvrdata::CreateDataFile(kvrtest::path(QStringLiteral("vzor.mdb")), &error));
    QStringList fresh;
    {
        const auto made = jet::Database::open(kvrtest::path(QStringLiteral("vzor.mdb")));
        fresh = kvrdata::SchemaListing(*made);
    }
    // The last entry is the current revision, so a file that is already up to date goes through
    // the same checks.
    for (const int revision : {3, 7, 12, 15, 17, cAgendaVerze::CurrentRevision}) {
        SCOPED_TRACE(revision);
        const auto old = oldFile(revision);
        ASSERT_TRUE(old);
        jet::DataFileSource source(old);
        ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();
        {
            const auto converted = jet::Database::open(target());
            ASSERT_TRUE(converted);
            EXPECT_EQ(kvrdata::SchemaListing(*converted), fresh);
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(),
                      cAgendaVerze::CurrentRevision);
            // The old file brings its own 'Revize' row, so a count of 1 shows that the new number
            // took its place and was not added as a second row.
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(), 1);
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'NazevKVR'")).toString(),
                      QStringLiteral("Družstvo Ořech"));
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = 40")).toString(), QStringLiteral("Byt č. 1"));
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Note FROM Pasporty WHERE ID = 5")).toString(), kLongNote);
            EXPECT_FALSE(scalar(*converted, QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID = 5")).isValid());
            EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Castka FROM PrijatePlatby")).toDouble(), 1234.5678);
            // Every table holds at least the rows of the old file (steps may add, never take away).
            for (const jet::SourceTable& t : source.tables()) {
                const auto count = [&](jet::Database& db) {
                    return scalar(db, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(t.name)).toLongLong();
                };
                EXPECT_GE(count(*converted), count(*old)) << t.name.toStdString();
            }
        }
        const auto& report = conversion.LastReport();
        EXPECT_EQ(report.revisionBefore, revision);
        EXPECT_EQ(report.revisionAfter, cAgendaVerze::CurrentRevision);
        // The lookup goes by name, so the table's place in the report does not matter, and the
        // ASSERT below guards the dereference. Both counts are 2, for the rows 5 and 40.
        const auto pasporty = std::find_if(report.tables.begin(), report.tables.end(),
                                           [](const auto& t) { return t.table == QStringLiteral("Pasporty"); });
        ASSERT_NE(pasporty, report.tables.end());
        EXPECT_EQ(pasporty->read, 2);
        EXPECT_EQ(pasporty->written, 2);
        EXPECT_TRUE(report.Text().contains(QStringLiteral("Pasporty: přečteno 2, zapsáno 2")));
        // The scope above has ended, so the test no longer holds the converted file open. It must
        // go before the next round, whose Convert would otherwise stop with FileExists.
        ASSERT_TRUE(QFile::remove(target()));
    }
}

TEST_F(DataFileConversion, AutoNumbersAreKeptAndContinueAfterTheHighest)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource source(old);
    ASSERT_TRUE(convert(source));
    cDAODBServices db;
    ASSERT_TRUE(db.Init(target()));
    // No ID is given, so the counter supplies it. The highest converted ID is 40, hence the 41
    // below; a counter that started afresh would give another number.
    ASSERT_TRUE(db.Execute(QStringLiteral("INSERT INTO Pasporty ([Level], Caption) VALUES (2, 'Byt č. 2');")));
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Pasporty WHERE Caption = 'Byt č. 2'"), 4);
    ASSERT_TRUE(rs && !rs->isEOF());
    EXPECT_EQ(rs->value(0).toInt(), 41);
    db.CloseDatabase();
    // The rules of the relations, set aside while the rows came in, are all back.
    const auto converted = jet::Database::open(target());
    // The inner ORDER BY gives both files the same sequence of names, so the joined strings can be
    // compared. The check for an empty string is needed as well, because two files without
    // triggers would also be equal.
    const QString triggers = QStringLiteral("SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name)");
    EXPECT_FALSE(scalar(*converted, triggers).toString().isEmpty());
    EXPECT_EQ(scalar(*converted, triggers), scalar(*old, triggers));
}

TEST_F(DataFileConversion, RefusalsLeaveNothing)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource inner(old);

    ChangedSource notOurs(inner);
    notOurs.withoutTables = {QStringLiteral("ParametryKVR")};
    ChangedSource damaged(inner);
    damaged.failIn = QStringLiteral("Pasporty");
    // One Pasporty row gets through and the second fails, so the table is already being read when
    // the error comes.
    damaged.failAfter = 1;
    struct Case {
        const char* name;
        jet::TableSource* source;
        int error;
        const char* words;
    } cases[] = {
        {"not a data file", &notOurs, jet::err::NotADatabase, "není datovým souborem"},
        {"damaged half way", &damaged, jet::err::Corrupt, "poškozena"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jet::Error error;
        EXPECT_FALSE(convert(*c.source, &error));
        EXPECT_EQ(error.number, c.error);
        EXPECT_TRUE(error.description.contains(QString::fromUtf8(c.words))) << error.description.toStdString();
        EXPECT_EQ(leftOver(), QStringList());
    }

    // This changes the old file that both wrappers read, so it has to come after the cases above;
    // otherwise their refusals could have another cause. CurrentRevision + 1 is the lowest
    // revision newer than the program's own.
    ASSERT_TRUE(old->executeNative(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'")
                                       .arg(cAgendaVerze::CurrentRevision + 1)));
    jet::Error error;
    EXPECT_FALSE(convert(inner, &error));
    EXPECT_TRUE(error.description.contains(QStringLiteral("novější verze"))) << error.description.toStdString();
    EXPECT_EQ(leftOver(), QStringList());
}

TEST_F(DataFileConversion, AnExistingFileIsNeverReplaced)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    jet::DataFileSource source(old);
    // The file holds four bytes that are no database, so its mere existence has to be enough for
    // the refusal. Reading the same bytes back shows that it was not touched.
    QFile existing(target());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    existing.close();
    jet::Error error;
    EXPECT_FALSE(convert(source, &error));
    EXPECT_EQ(error.number, jet::err::FileExists);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("mine"));
    const QString next = cDataFileConversion::TargetFor(kvrtest::path(QStringLiteral("Agenda.mdb")));
    EXPECT_EQ(QFileInfo(next).fileName(), QStringLiteral("Agenda (převedeno).mdb"));
}

TEST_F(DataFileConversion, ColumnsAndTablesTheSchemaLacksAreKept)
{
    const auto old = oldFile(cAgendaVerze::CurrentRevision);
    ASSERT_TRUE(old);
    // The old file already has the current revision, so the additions reported below stem from the
    // old file's own table and column. The table has a counter, a text with diacritics and a
    // currency column.
    ASSERT_TRUE(old->execute(QStringLiteral("CREATE TABLE VlastniSeznam (ID COUNTER, Text TEXT(20), Castka CURRENCY);")));
    ASSERT_TRUE(old->execute(QStringLiteral("INSERT INTO VlastniSeznam (Text, Castka) VALUES ('šňůra', 10.5);")));
    ASSERT_TRUE(old->execute(QStringLiteral("ALTER TABLE Pasporty ADD COLUMN Vlastni TEXT(10);")));
    ASSERT_TRUE(old->execute(QStringLiteral("UPDATE Pasporty SET Vlastni = 'ano' WHERE ID = 40;")));
    jet::DataFileSource source(old);
    jet::Error error;
    ASSERT_TRUE(convert(source, &error)) << error.description.toStdString();
    const auto converted = jet::Database::open(target());
    EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Text FROM VlastniSeznam")).toString(), QStringLiteral("šňůra"));
    EXPECT_EQ(scalar(*converted, QStringLiteral("SELECT Vlastni FROM Pasporty WHERE ID = 40")).toString(), QStringLiteral("ano"));
    // The report names a whole table by its name and a single column as table, dot, column.
    EXPECT_TRUE(conversion.LastReport().added.contains(QStringLiteral("VlastniSeznam")));
    EXPECT_TRUE(conversion.LastReport().added.contains(QStringLiteral("Pasporty.Vlastni")));
}

} // namespace
