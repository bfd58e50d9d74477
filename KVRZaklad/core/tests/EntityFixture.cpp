/*
 * Creates the temporary data file, fills it with rows and records what collections and the log
 * report, so that the entity tests can compare memory with the file. Two shapes describe the same
 * table Polozky, and their column names have to agree with the CREATE TABLE statement and with the
 * INSERT in InsertRow. Rows go in by plain SQL past the collections, so a test inserts first and
 * loads afterwards. A step that fails inside a helper is reported through EXPECT, and the test
 * runs on.
 */
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/Database.h"
#include "platform/core/guid/modGUID.h"

#include <QFile>
#include <gtest/gtest.h>

const EntityShape& cPolozkaItem::Shape()
{
    // Built on the first call and shared from then on, so the reference stays valid for items that
    // keep it.
    static const EntityShape shape{
        QStringLiteral("cPolozkaItem"), QStringLiteral("cPolozky"), QStringLiteral("Polozky"),
        QStringLiteral("Pasport"),
        {{QStringLiteral("Nazev"), EntityType::TextNull},
         {QStringLiteral("Poradi"), EntityType::Long, 0},
         {QStringLiteral("PlatiOd"), EntityType::Date},
         {QStringLiteral("PlatiDo"), EntityType::Date}},
        EntityOrder::Date, QStringLiteral("PlatiOd"), true, QStringLiteral("Položky"), {}};
    return shape;
}

const EntityShape& cCiselnikItem::Shape()
{
    // The parent column is empty, which makes this a list without a unit.
    static const EntityShape shape{
        QStringLiteral("cCiselnikItem"), QStringLiteral("cCiselnik"), QStringLiteral("Polozky"), QString(),
        {{QStringLiteral("Nazev"), EntityType::TextNull}},
        EntityOrder::TextNoCase, QStringLiteral("Nazev"), true, QString(), {}};
    return shape;
}

namespace entitytest {

std::shared_ptr<cConnection> NewDataFile()
{
    // The name is fixed because the write conflict tests open the same file a second time by this
    // path.
    const QString path = kvrtest::path(QStringLiteral("data.mdb"));
    EXPECT_TRUE(jet::Database::create(path));
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    EXPECT_TRUE(connection->Connection());
    // ID is a counter that the file fills itself, which is why InsertRow leaves it out.
    EXPECT_TRUE(connection->Execute(QStringLiteral(
        "CREATE TABLE Polozky (ID COUNTER, RowGUID TEXT(32), Pasport LONG, Nazev TEXT(10), "
        "Poradi LONG, PlatiOd DATETIME, PlatiDo DATETIME)")));
    return connection;
}

namespace {

QString DateLiteral(const QString& date)
{
    // Jet reads a date between # signs month first, so "07/01/2025" is 1 July; an empty text
    // becomes the bare word NULL.
    return date.isEmpty() ? QStringLiteral("NULL") : u'#' + date + u'#';
}

} // namespace

void InsertRow(cConnection& connection, int pasport, const QString& nazev, const QString& platiOd,
               const QString& platiDo)
{
    // The last arg call fills %3 to %5 in one pass, so a percent sign inside a name is not taken
    // for a later placeholder.
    EXPECT_TRUE(connection.Execute(
        QStringLiteral("INSERT INTO Polozky (RowGUID, Pasport, Nazev, Poradi, PlatiOd, PlatiDo) "
                       "VALUES ('%1', %2, '%3', 0, %4, %5)")
            .arg(NewGuidString())
            .arg(pasport)
            .arg(nazev, DateLiteral(platiOd), DateLiteral(platiDo))));
}

int CountRows(cConnection& connection, const QString& where)
{
    cADODBRecordset rs;
    // The recordset wants shared ownership but the caller owns the connection, so the deleter does
    // nothing; the recordset must be gone before the connection is.
    rs.setMainConnection(std::shared_ptr<cConnection>(&connection, [](cConnection*) {}));
    rs.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS Pocet FROM Polozky WHERE ") + where);
    // COUNT(*) returns one row even when nothing matches, so the field can be read without an EOF
    // check.
    const int count = rs.Fields()->Item(QStringLiteral("Pocet")).Value().toInt();
    rs.CloseMe();
    return count;
}

namespace {

QString NameOf(const cEntityCollectionBase::ItemPtr& item)
{
    return item ? item->Value(QStringLiteral("Nazev")).toString() : QStringLiteral("-");
}

} // namespace

// The handlers hold a bare pointer to the list, so the caller keeps the returned pointer for as
// long as the collection may raise events. Connecting after the load keeps the load itself out of
// the list.
std::shared_ptr<QStringList> RecordEvents(cEntityCollectionBase& collection)
{
    auto events = std::make_shared<QStringList>();
    collection.DataLoad.Connect([e = events.get()] { *e << QStringLiteral("DataLoad"); });
    collection.NewRecord.Connect([e = events.get()](const auto& item, const auto& before) {
        *e << QStringLiteral("NewRecord:%1:%2").arg(NameOf(item), NameOf(before));
    });
    collection.ItemChanged.Connect([e = events.get()](const auto& item) { *e << QStringLiteral("ItemChanged:") + NameOf(item); });
    collection.ItemDeleted.Connect([e = events.get()](const auto& item) { *e << QStringLiteral("ItemDeleted:") + NameOf(item); });
    collection.ItemRemoved.Connect([e = events.get()](const auto& item) { *e << QStringLiteral("ItemRemoved:") + NameOf(item); });
    collection.Cleared.Connect([e = events.get()] { *e << QStringLiteral("Cleared"); });
    return events;
}

std::unique_ptr<cPolozky> EntityTest::Loaded(int ParentID)
{
    auto polozky = std::make_unique<cPolozky>();
    // Connection and parent have to be set first, because LoadData is called without arguments.
    polozky->setConnection(connection);
    polozky->setParentID(ParentID);
    polozky->setEnableEvents(false);
    EXPECT_TRUE(polozky->LoadData());
    polozky->setEnableEvents(true);
    return polozky;
}

QStringList LogMessages()
{
    QFile file(kvrtest::path(QStringLiteral("KVR.LOG")));
    QStringList messages;
    // No log file means nothing was logged, and the list stays empty.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    // Entries end with CR LF. What stands before the first tab is dropped, and later tabs stay in
    // the message.
    for (const QString& entry : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        messages << entry.section(u'\t', 1);
    return messages;
}

} // namespace entitytest
