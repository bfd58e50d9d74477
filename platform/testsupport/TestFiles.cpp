/*
 * Prepares files and folders for tests and reports failures through GoogleTest. A failed ASSERT
 * leaves only the helper it stands in, so the calling test goes on unless it checks for the
 * failure itself.
 */
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace kvrtest {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << path.toStdString();
}

void eachNotAFile(const QString& path, const std::function<void()>& each)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // mkfifo fails on a name that already exists.
    QFile::remove(path);
    // Opening a FIFO for reading blocks until a writer comes, while /dev/zero opens at once but
    // never reaches an end; the two catch different mistakes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    {
        SCOPED_TRACE("FIFO");
        each();
    }
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    {
        SCOPED_TRACE("link to /dev/zero");
        each();
    }
    QFile::remove(path);
}

void copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        // With `from` /a and `to` /b, /a/x/f.txt goes to /b/x/f.txt.
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath())) << target.toStdString();
        // QFile::copy does not overwrite, so a target that already exists fails the test.
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

void copyWithStaleJournal(const QString& from, const QString& to, const char* statements)
{
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(from).constData(), &writer), SQLITE_OK);
    // Without syncs the journal bears its mark at once, as one does after a save was synced.
    const QByteArray save = QByteArray("PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; BEGIN; ") + statements;
    // EXPECT instead of ASSERT from here on, so that the rollback and the close below run even
    // after a failure.
    EXPECT_EQ(sqlite3_exec(writer, save.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(writer);
    EXPECT_TRUE(QFile::copy(from, to));
    // Must be copied before the ROLLBACK, which deletes the journal in this mode; `statements` has
    // to write something, or there is no journal.
    EXPECT_TRUE(QFile::copy(from + QStringLiteral("-journal"), to + QStringLiteral("-journal")));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
}

} // namespace kvrtest
