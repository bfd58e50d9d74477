// kvrsql driven as a process.
#include "platform/testsupport/TestHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Result {
    int exitCode;
    QString out;
    QString err;
};

// Each call runs the program once to its end, so one call hands its work to the next only through
// the data file. The arguments go over as a list with no shell between, so a whole SQL statement
// with its spaces and quotes arrives as one argument.
Result kvrsql(const QStringList& args, const QByteArray& input = QByteArray())
{
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kvrsql"), args);
    p.write(input);
    // Closing the channel is what ends the standard input; a program reading it to the end would
    // otherwise wait for more until the timeout below.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(KvrSql, CreatesRunsAndPrints)
{
    const QString file = kvrtest::path(QStringLiteral("kvrsql.mdb"));
    ASSERT_EQ(kvrsql({QStringLiteral("--create"), file}).exitCode, 0);
    // Creating over a file that is already there must be refused, and the file of the first call
    // serves the rest of the test.
    EXPECT_EQ(kvrsql({QStringLiteral("--create"), file}).exitCode, 1);

    const Result made = kvrsql({file, QStringLiteral("-e"),
                                QStringLiteral("CREATE TABLE T (ID LONG, Jmeno TEXT(20), Castka CURRENCY, Datum DATETIME, Ano BIT, Cislo DOUBLE)"),
                                QStringLiteral("-e"),
                                QStringLiteral("INSERT INTO T VALUES (1, 'Čáp', 12.5, #2/28/2003#, True, 0.5)")});
    EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
    // Two statements ran but one line is printed: the count comes from the INSERT, while CREATE
    // TABLE prints nothing.
    EXPECT_EQ(made.out, QStringLiteral("1 rows affected\n"));

    const Result script = kvrsql({file}, "INSERT INTO T (ID, Jmeno, Datum, Ano)\n VALUES (2, Null, #3/1/2003 10:30:00#, False);\n"
                                         "SELECT * FROM T ORDER BY ID;\n");
    EXPECT_EQ(script.exitCode, 0) << script.err.toStdString();
    // True prints as -1, a date at midnight without its time, and the columns the INSERT leaves
    // out as NULL.
    EXPECT_EQ(script.out, QStringLiteral("1 rows affected\n"
                                         "ID\tJmeno\tCastka\tDatum\tAno\tCislo\n"
                                         "1\tČáp\t12.5\t2003-02-28\t-1\t0.5\n"
                                         "2\tNULL\tNULL\t2003-03-01 10:30:00\t0\tNULL\n"));

    const Result bad = kvrsql({file, QStringLiteral("-e"), QStringLiteral("SELECT * FROM Nic")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("3078 "))) << bad.err.toStdString();
}

// A statement that only reads leaves a file of another program exactly as it was.
TEST(KvrSql, ReadingAnotherProgramsFileChangesNothing)
{
    const QString file = kvrtest::path(QStringLiteral("cizi.sqlite"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE Kontakty (Jmeno TEXT, Telefon TEXT); INSERT INTO Kontakty VALUES ('Eva', '123')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const auto bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // Both statements are held against the one copy taken before them, so a change made by the
    // first would show as well.
    for (const char* statement : {"SELECT 1", "SELECT Jmeno FROM Kontakty"}) {
        const Result read = kvrsql({file, QStringLiteral("-e"), QString::fromLatin1(statement)});
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        EXPECT_EQ(bytes(), before) << statement;
    }
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
}
