// The schema of a new data file against the checked-in listing data/FullSchema.txt. To rewrite
// the listing after an intended schema change, run this test with KVR_WRITE_FULLSCHEMA=1.
#include "TestHome.h"
#include "UpgradeFixture.h"

#include "jet/Database.h"
#include "schema/CreateDataFile.h"
#include "schema/SchemaListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

namespace {

// Each line starts with '#', which readListing skips, so the header takes no part in the
// comparison. The doubled backslashes put the characters \r and \n into the text, not a line
// break.
const char kHeader[] = "# The full schema of a new data file (kvrdata::CreateDataFile) as the database must hold it.\n"
                       "# Rewrite: KVR_WRITE_FULLSCHEMA=1 QT_QPA_PLATFORM=offscreen <build>/bin/KVRdata_tests "
                       "--gtest_filter=FullSchema.*\n"
                       "# revision<TAB>stored revision\n"
                       "# table<TAB>name\n"
                       "# column<TAB>name<TAB>type<TAB>text size<TAB>auto|-<TAB>required|-<TAB>zerolength|-<TAB>default"
                       "<TAB>property:type=value...\n"
                       "# index<TAB>name<TAB>fields<TAB>primary|unique|plain<TAB>required|-<TAB>ignorenulls|-\n"
                       "# relation<TAB>name<TAB>table<TAB>field<TAB>foreign table<TAB>foreign field<TAB>attributes\n"
                       "# query<TAB>name<TAB>SQL (line breaks as \\r \\n)\n";

// __FILE__ is relative to the build folder, the parent of the folder of the executables.
QString listingPath()
{
    // For an executable in <build>/bin this resolves to <build>. If __FILE__ is an absolute path
    // after all, QFileInfo disregards the folder and uses the path as it is.
    const QDir buildDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    return QFileInfo(buildDir, QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/data/FullSchema.txt");
}

QStringList readListing()
{
    QFile file(listingPath());
    // An unreadable listing comes back empty, so the test fails and shows the whole schema as
    // "only in the file".
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            lines << line;
    }
    return lines;
}

void writeListing(const QStringList& lines)
{
    QFile file(listingPath());
    // ASSERT_TRUE returns from the function without a value, so this helper has to stay void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        << file.fileName().toStdString();
    QTextStream out(&file);
    out << kHeader;
    for (const QString& line : lines)
        out << line << '\n';
}

QStringList actualListing()
{
    // The step to revision 16 loads the construction code book from the program folder.
    upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n");
    const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
    jet::Error error;
    EXPECT_TRUE(kvrdata::CreateDataFile(target, &error)) << error.number << ' ' << error.description.toStdString();
    const auto db = jet::Database::open(target);
    if (!db)
        return {};
    QStringList lines;
    auto revision = db->query(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Revize'"));
    // The stored revision is a row of data, not schema; its line is added here, ahead of what
    // SchemaListing returns.
    if (revision && revision->next())
        lines << QStringLiteral("revision\t") + revision->value(0).toString();
    revision.reset();
    return lines << kvrdata::SchemaListing(*db);
}

// The lines of `a` that `b` lacks, for a readable failure.
QString missingFrom(const QStringList& a, const QStringList& b)
{
    // A set ignores order and repeats, while the test compares the lists in order. When it fails
    // with nothing under either heading, the same lines stand in another order or number.
    const QSet<QString> other(b.begin(), b.end());
    QStringList missing;
    for (const QString& line : a)
        if (!other.contains(line))
            missing << line;
    return missing.join(u'\n');
}

} // namespace

TEST(FullSchema, NewDataFileHoldsExactlyTheListedSchema)
{
    const QStringList actual = actualListing();
    // This guard comes before the rewrite, so a data file that could not be opened cannot empty
    // the checked-in listing.
    ASSERT_FALSE(actual.isEmpty());
    // Any value counts, even 0 or an empty one, since the presence of the variable is what is
    // tested.
    if (qEnvironmentVariableIsSet("KVR_WRITE_FULLSCHEMA")) {
        writeListing(actual);
        GTEST_SKIP() << "listing rewritten: " << listingPath().toStdString();
    }
    const QStringList expected = readListing();
    EXPECT_TRUE(actual == expected) << "only in the file:\n"
                                    << missingFrom(actual, expected).toStdString() << "\nonly in the listing:\n"
                                    << missingFrom(expected, actual).toStdString();
}
