// Entity collection benchmark: loads collections of 1,000 to 32,000 rows of one parent, looks
// every item up by its key and saves every item changed, so that the cost per row shows
// whether loading and saving stay linear. Prints the times; the data file and the log go to a
// temporary folder.
// With --large [--agenda <file>] it measures instead on the large sample agenda (made, or a
// file samplegen --large left).
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "tools/bench_entityload/LargeAgendaLoads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One row of the benchmark's own table. It adds no behaviour to cEntityItem and only supplies the
// shape that describes its table and columns.
class cRadekItem : public cEntityItem {
public:
    // The column names are kept in one place because both the shape and the changing of items in
    // main use them.
    struct Col {
        static inline const QString Nazev = QStringLiteral("Nazev");
        static inline const QString Poradi = QStringLiteral("Poradi");
    };
    cRadekItem() : cEntityItem(Shape()) { }
    static const EntityShape& Shape()
    {
        // Built on the first call and shared by every item after that, so constructing thousands
        // of items does not rebuild it. The table and column names must match the CREATE TABLE
        // statement in main.
        static const EntityShape shape{
            .ItemClass = QStringLiteral("cRadekItem"),
            .CollectionClass = QStringLiteral("cRadky"),
            .Table = QStringLiteral("Radky"),
            .ParentColumn = QStringLiteral("Pasport"),
            .Columns = {{Col::Nazev, EntityType::TextNull}, {Col::Poradi, EntityType::Long, 0}},
            .OrderColumn = Col::Poradi,
        };
        return shape;
    }
};

class cRadky : public cEntityCollection<cRadekItem> { };

// Adds the rows from `from` up to but not including `to`, all under parent 1 and in one
// transaction. A failed insert returns before the commit, and main then ends the run.
bool Fill(cConnection& connection, int from, int to)
{
    if (!connection.BeginTrans())
        return false;
    for (int i = from; i < to; ++i) {
        // The second placeholder occurs twice, and one arg(i) fills both, so row 7 gets the name
        // ending in 7 and the order number 7.
        const QString sql = QStringLiteral("INSERT INTO Radky (RowGUID, Pasport, Nazev, Poradi) VALUES ('%1', 1, 'Řádek %2', %2)")
                                .arg(NewGuidString())
                                .arg(i);
        if (!connection.Execute(sql))
            return false;
    }
    return connection.CommitTrans();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Decided before the temporary folder and small data file are made, as the large run opens an
    // agenda of its own.
    if (app.arguments().contains(QStringLiteral("--large")))
        return LargeAgendaLoads(app.arguments());
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    const QString path = dir.filePath(QStringLiteral("bench.mdb"));
    if (!jet::Database::create(path))
        return 1;
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    if (!connection->Connection()
        || !connection->Execute(QStringLiteral("CREATE TABLE Radky (ID COUNTER, RowGUID TEXT(32), Pasport LONG, "
                                               "Nazev TEXT(50), Poradi LONG)")))
        return 1;

    std::printf("%8s %10s %12s %10s %10s %12s\n", "rows", "load ms", "lookup ms", "us/row", "save ms", "save us/row");
    int held = 0;
    // Six sizes, each double the last. Fill adds only what is missing: the second pass inserts
    // rows 1000 to 1999 on top of the first 1,000. Steady us/row figures from line to line mean
    // linear cost.
    for (int rows = 1000; rows <= 32000; rows *= 2) {
        if (!Fill(*connection, held, rows))
            return 1;
        held = rows;
        // A new collection for each size, so the load starts without the items of the previous
        // pass.
        cRadky radky;
        radky.setConnection(connection);
        QElapsedTimer timer;
        timer.start();
        // Every row has parent 1, so the count must equal all rows inserted so far.
        if (!radky.LoadData(1) || radky.Count() != rows)
            return 1;
        const qint64 load = timer.elapsed();
        timer.restart();
        for (const auto& item : radky) {
            // Compares the objects themselves: the lookup must return the very item the loop is
            // holding.
            if (radky.Item(item->Key()) != item)
                return 1;
        }
        const qint64 lookup = timer.elapsed();
        for (const auto& item : radky)
            item->SetValue(cRadekItem::Col::Nazev, QStringLiteral("Změněný %1").arg(item->ID()));
        // Restarted after the new names are set, so the save time covers SaveData alone.
        timer.restart();
        if (!radky.SaveData())
            return 1;
        const qint64 save = timer.elapsed();
        std::printf("%8d %10lld %12lld %10.1f %10lld %12.1f\n", rows, static_cast<long long>(load),
                    static_cast<long long>(lookup), 1000.0 * double(load) / rows, static_cast<long long>(save),
                    1000.0 * double(save) / rows);
    }
    return 0;
}
