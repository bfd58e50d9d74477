// The schema of a new data file against the checked-in listing data/FullSchema.txt. To rewrite
// the listing after an intended schema change, run this test with KVR_WRITE_LISTINGS=1.
#include "platform/testsupport/TestHome.h"
#include "KVRdata/schema/tests/SchemaListingFile.h"
#include "KVRdata/testsupport/UpgradeFixture.h"

#include "platform/core/jet/Database.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SchemaListing.h"

namespace {

// Describes the kinds of listing lines and their tab-separated parts, so it has to change together
// with SchemaListing. The doubled backslashes in the last line keep \r and \n as visible
// characters instead of breaking the line.
const char kFullSchemaHeader[] = "# The full schema of a new data file (kvrdata::CreateDataFile) as the database must hold it.\n"
                       "# Rewrite: KVR_WRITE_LISTINGS=1 QT_QPA_PLATFORM=offscreen <build>/bin/KVRdata_tests "
                       "--gtest_filter=FullSchema.*\n"
                       "# revision<TAB>stored revision\n"
                       "# table<TAB>name\n"
                       "# column<TAB>name<TAB>type<TAB>text size<TAB>auto|-<TAB>required|-<TAB>zerolength|-<TAB>default"
                       "<TAB>property:type=value...\n"
                       "# index<TAB>name<TAB>fields<TAB>primary|unique|plain<TAB>required|-<TAB>ignorenulls|-\n"
                       "# relation<TAB>name<TAB>table<TAB>field<TAB>foreign table<TAB>foreign field<TAB>attributes\n"
                       "# query<TAB>name<TAB>SQL (line breaks as \\r \\n)\n";

// The revision line comes first, then the lines of SchemaListing. A missing Revize row leaves its
// line out, and a file that cannot be opened gives an empty list.
QStringList actualListing()
{
    // The step to revision 16 loads the construction code book from the program folder.
    upgradetest::writeConstructionTypes("G1\t1\t1\tStavba\tI1\t1\tZdivo\tm2\t\t\r\n");
    const QString target = kvrtest::path(QStringLiteral("vzor.mdb"));
    jet::Error error;
    // EXPECT is used because GoogleTest's ASSERT macros return without a value and do not compile
    // in a function that returns a list.
    EXPECT_TRUE(kvrdata::CreateDataFile(target, &error)) << error.number << ' ' << error.description.toStdString();
    const auto db = jet::Database::open(target);
    if (!db)
        return {};
    QStringList lines;
    auto revision = db->query(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='Revize'"));
    if (revision && revision->next())
        lines << QStringLiteral("revision\t") + revision->value(0).toString();
    // The query result is let go before SchemaListing goes through the same database.
    revision.reset();
    return lines << kvrdata::SchemaListing(*db);
}

} // namespace

TEST(FullSchema, NewDataFileHoldsExactlyTheListedSchema)
{
    listingtest::expectListing(QStringLiteral("FullSchema.txt"), kFullSchemaHeader, actualListing());
}
