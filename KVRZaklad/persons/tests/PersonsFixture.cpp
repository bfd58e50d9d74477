/*
 * Helpers that let the persons tests prepare rows, count them and watch a collection's events.
 * Rows and InsertDated work on the fixture's open connection, so they need its SetUp to have run.
 * RecordEvents stands apart: it subscribes to a collection and returns a list that grows as events
 * fire, which a test can compare in order.
 */
#include "KVRZaklad/persons/tests/PersonsFixture.h"

namespace personstest {

int PersonsTest::Rows(const QString& table, const QString& where)
{
    // Both texts go into the SQL as they are, so values in the condition must already be written
    // as SQL literals.
    return Scalar(*connection, QStringLiteral("SELECT Count(*) FROM %1 WHERE %2;").arg(table, where)).toInt();
}

int PersonsTest::InsertDated(const QString& table, int pasport, const QDate& od, const QDate& do_, QVariantMap values)
{
    values.insert(QStringLiteral("Pasport"), pasport);
    values.insert(QStringLiteral("PlatiOd"), od);
    // Without an end date the column is left out of the insert altogether.
    if (do_.isValid())
        values.insert(QStringLiteral("PlatiDo"), do_);
    return InsertRow(*connection, table, values);
}

std::shared_ptr<QStringList> RecordEvents(cEntityCollectionBase& collection)
{
    auto events = std::make_shared<QStringList>();
    // The handlers hold a plain pointer, not a share in the list, so the caller must keep the
    // returned pointer for as long as the collection can raise events.
    QStringList* e = events.get();
    collection.DataLoad.Connect([e] { *e << QStringLiteral("DataLoad"); });
    collection.NewRecord.Connect([e](const auto&, const auto&) { *e << QStringLiteral("NewRecord"); });
    collection.ItemChanged.Connect([e](const auto&) { *e << QStringLiteral("ItemChanged"); });
    collection.ItemDeleted.Connect([e](const auto&) { *e << QStringLiteral("ItemDeleted"); });
    collection.ItemRemoved.Connect([e](const auto&) { *e << QStringLiteral("ItemRemoved"); });
    collection.Cleared.Connect([e] { *e << QStringLiteral("Cleared"); });
    return events;
}

} // namespace personstest
