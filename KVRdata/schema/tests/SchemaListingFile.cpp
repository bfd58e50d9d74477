/*
 * Compares lines of text with a checked-in listing, or rewrites that listing when
 * KVR_WRITE_LISTINGS is set. expectListing finds the path beside this source, then either writes
 * and skips, or reads the stored lines back and compares them, order included. Header lines begin
 * with '#' and are dropped on reading, so their wording does not affect the comparison.
 */
#include "KVRdata/schema/tests/SchemaListingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace listingtest {
namespace {

// __FILE__ is relative to the build folder, the parent of the folder of the executables.
QString listingPath(const QString& name)
{
    // An absolute __FILE__ makes QFileInfo disregard this folder, so both kinds of path work.
    const QDir buildDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    return QFileInfo(buildDir, QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/data/") + name;
}

QStringList readListing(const QString& path)
{
    QFile file(path);
    // A file that does not open is recorded as a failure and read as no lines.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

void writeListing(const QString& path, const char* header, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) << path.toStdString();
    QTextStream out(&file);
    out << header;
    for (const QString& line : lines)
        out << line << '\n';
}

// The lines of `a` that `b` lacks, for a readable failure.
QString missingFrom(const QStringList& a, const QStringList& b)
{
    // The set loses order and repeats: for "a, b" against "b, a" the comparison fails, yet both
    // lists of differences are empty.
    const QSet<QString> other(b.begin(), b.end());
    QStringList missing;
    for (const QString& line : a)
        if (!other.contains(line))
            missing << line;
    return missing.join(u'\n');
}

} // namespace

void expectListing(const QString& name, const char* header, const QStringList& actual)
{
    ASSERT_FALSE(actual.isEmpty());
    const QString path = listingPath(name);
    if (qEnvironmentVariableIsSet("KVR_WRITE_LISTINGS")) {
        writeListing(path, header, actual);
        GTEST_SKIP() << "listing rewritten: " << path.toStdString();
    }
    const QStringList expected = readListing(path);
    // In the message "the file" is the created data file and "the listing" the stored text.
    EXPECT_TRUE(actual == expected) << "only in the file:\n"
                                    << missingFrom(actual, expected).toStdString() << "\nonly in the listing:\n"
                                    << missingFrom(expected, actual).toStdString();
}

} // namespace listingtest
