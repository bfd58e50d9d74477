// Recordset benchmark: 100,000 AddNew/Update through a recordset, then 1,000 saves of the
// pattern the entity collections use ("add the row, requery, find it again by RowGUID") on
// the table of 100,000 rows. Prints the times; the data file goes to a temporary folder.
#include "jet/Database.h"
#include "jet/recordset/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

using namespace jet;

namespace {

QString newGuid()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

bool check(bool ok, const char* what, const Error& error)
{
    if (!ok)
        std::fprintf(stderr, "%s failed: %d %s\n", what, error.number, qPrintable(error.description));
    return ok;
}

bool addRow(Recordset& rs, int i, const QString& guid)
{
    return rs.AddNew() && rs.setValue(QStringLiteral("Nazev"), QStringLiteral("Řádek %1").arg(i))
        && rs.setValue(QStringLiteral("Castka"), i % 1000) && rs.setValue(QStringLiteral("RowGUID"), guid)
        && rs.Update();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int saves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    QTemporaryDir dir;
    Error e;
    auto db = Database::create(dir.filePath(QStringLiteral("bench.mdb")), &e);
    if (!check(bool(db), "create", e))
        return 1;
    for (const char* sql : {"CREATE TABLE Polozky (ID COUNTER NOT NULL, Nazev TEXT(50), Castka CURRENCY, "
                            "RowGUID TEXT(32))",
                            "CREATE UNIQUE INDEX PrimaryKey ON Polozky (ID) WITH PRIMARY",
                            "CREATE INDEX RowGUID ON Polozky (RowGUID)"}) {
        if (!check(db->execute(QString::fromLatin1(sql)), sql, db->lastError()))
            return 1;
    }

    QElapsedTimer timer;
    timer.start();
    auto rs = Recordset::open(db, QStringLiteral("SELECT * FROM Polozky"), {}, {}, &e);
    if (!check(bool(rs), "open", e))
        return 1;
    db->beginTrans();
    for (int i = 0; i < rows; ++i) {
        if (!check(addRow(*rs, i, newGuid()), "AddNew/Update", rs->lastError()))
            return 1;
    }
    db->commitTrans();
    const qint64 addMs = timer.elapsed();
    std::printf("%d AddNew/Update through a recordset: %lld ms (%.1f us per row)\n", rows, addMs,
                1000.0 * double(addMs) / rows);

    qint64 requeryMs = 0, findMs = 0, addOneMs = 0;
    for (int i = 0; i < saves; ++i) {
        const QString guid = newGuid();
        timer.restart();
        if (!check(addRow(*rs, rows + i, guid), "save", rs->lastError()))
            return 1;
        addOneMs += timer.restart();
        if (!check(rs->Requery(), "Requery", rs->lastError()))
            return 1;
        requeryMs += timer.restart();
        rs->MoveFirst();
        rs->Find(QStringLiteral("RowGUID LIKE '%1'").arg(guid));
        findMs += timer.elapsed();
        if (rs->isEOF() || rs->value(QStringLiteral("RowGUID")).toString() != guid) {
            std::fprintf(stderr, "save %d: the new row was not found\n", i);
            return 1;
        }
    }
    std::printf("%d saves (add, requery, find by RowGUID) on %d rows: %lld ms (%.2f ms per save: "
                "add %.3f, requery %.2f, find %.3f)\n",
                saves, rows, addOneMs + requeryMs + findMs, double(addOneMs + requeryMs + findMs) / saves,
                double(addOneMs) / saves, double(requeryMs) / saves, double(findMs) / saves);
    return 0;
}
