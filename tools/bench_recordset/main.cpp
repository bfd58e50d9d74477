// Recordset benchmark: 100,000 AddNew/Update through a recordset, then 1,000 saves of the
// pattern the entity collections use ("add the row, requery, find it again by RowGUID") on
// the table of 100,000 rows: over the whole table, and over the SELECT the collections save
// through (a parent filter and an order), once for a parent that holds most rows and once
// for a small one. Prints the times; the data file goes to a temporary folder.
// With "clone" as the third argument a clone holds the rows during every save, so that the
// requery cannot bring them up to date in place and reads them all again (or copies them),
// as every requery after an own write did before the in-place requery.
// `--open FILE SOURCE` instead opens a table, saved query or SELECT of an existing data file as
// a static recordset three times (or RUNS times, a fourth argument) and prints how long each
// opening took.
// `--update FILE ROWS` times single-row updates of Predpisy by ID in one transaction (rolled back).
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>
#include <utility>

using namespace jet;

namespace {

// Nine rows in ten belong to parent 1, the rest to parent 2.
int parentOf(int i)
{
    return i % 10 == 9 ? 2 : 1;
}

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

bool addRow(Recordset& rs, int i, int parent, const QString& guid)
{
    return rs.AddNew() && rs.setValue(QStringLiteral("Nazev"), QStringLiteral("Řádek %1").arg(i))
        && rs.setValue(QStringLiteral("Castka"), i % 1000) && rs.setValue(QStringLiteral("RowGUID"), guid)
        && rs.setValue(QStringLiteral("Parent"), parent) && rs.Update();
}

std::shared_ptr<Database> createDatabase(const QTemporaryDir& dir)
{
    Error e;
    auto db = Database::create(dir.filePath(QStringLiteral("bench.mdb")), &e);
    if (!check(bool(db), "create", e))
        return nullptr;
    for (const char* sql : {"CREATE TABLE Polozky (ID COUNTER NOT NULL, Parent LONG, Nazev TEXT(50), "
                            "Castka CURRENCY, RowGUID TEXT(32))",
                            "CREATE UNIQUE INDEX PrimaryKey ON Polozky (ID) WITH PRIMARY",
                            "CREATE INDEX Parent ON Polozky (Parent)",
                            "CREATE INDEX RowGUID ON Polozky (RowGUID)"}) {
        if (!check(db->execute(QString::fromLatin1(sql)), sql, db->lastError()))
            return nullptr;
    }
    return db;
}

bool fill(const std::shared_ptr<Database>& db, int rows)
{
    Error e;
    QElapsedTimer timer;
    timer.start();
    auto rs = Recordset::open(db, QStringLiteral("SELECT * FROM Polozky"), {}, {}, &e);
    if (!check(bool(rs), "open", e))
        return false;
    db->beginTrans();
    for (int i = 0; i < rows; ++i) {
        if (!check(addRow(*rs, i, parentOf(i), newGuid()), "AddNew/Update", rs->lastError()))
            return false;
    }
    db->commitTrans();
    const qint64 addMs = timer.elapsed();
    std::printf("%d AddNew/Update through a recordset: %lld ms (%.1f us per row)\n", rows, addMs,
                1000.0 * double(addMs) / rows);
    return true;
}

// `saves` times: add a row of `parent`, requery, find it by RowGUID.
bool saveRows(const std::shared_ptr<Database>& db, const QString& sql, int parent, int saves, bool holdClone,
              int& next)
{
    Error e;
    auto rs = Recordset::open(db, sql, {}, {}, &e);
    if (!check(bool(rs), "open", e))
        return false;
    const int shown = rs->RecordCount();
    QElapsedTimer timer;
    qint64 requeryNs = 0, findNs = 0, addNs = 0;
    for (int i = 0; i < saves; ++i) {
        const auto clone = holdClone ? rs->Clone() : nullptr;
        const QString guid = newGuid();
        timer.start();
        if (!check(addRow(*rs, next++, parent, guid), "save", rs->lastError()))
            return false;
        addNs += timer.nsecsElapsed();
        timer.start();
        if (!check(rs->Requery(), "Requery", rs->lastError()))
            return false;
        requeryNs += timer.nsecsElapsed();
        timer.start();
        rs->MoveFirst();
        rs->Find(QStringLiteral("RowGUID LIKE '%1'").arg(guid));
        findNs += timer.nsecsElapsed();
        if (rs->isEOF() || rs->value(QStringLiteral("RowGUID")).toString() != guid) {
            std::fprintf(stderr, "save %d: the new row was not found\n", i);
            return false;
        }
    }
    const double perSave = 1e-6 / saves;
    std::printf("%d saves (add, requery, find by RowGUID) through \"%s\" (%d rows shown): %.0f ms "
                "(%.3f ms per save: add %.3f, requery %.3f, find %.3f)\n",
                saves, qPrintable(sql), shown, double(addNs + requeryNs + findNs) * 1e-6,
                double(addNs + requeryNs + findNs) * perSave, double(addNs) * perSave, double(requeryNs) * perSave,
                double(findNs) * perSave);
    return true;
}

int openSource(const QString& file, const QString& source, int runs)
{
    Error e;
    auto db = Database::open(file, &e);
    if (!check(bool(db), "open", e))
        return 1;
    const auto options = RecordsetOptions::ado();
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto rs = Recordset::open(db, source, options, {}, &e);
        if (!check(bool(rs), "recordset", e))
            return 1;
        std::printf("%s: %d rows, %d columns in %lld ms\n", qPrintable(source), rs->RecordCount(),
                    rs->fieldCount(), timer.elapsed());
    }
    return 0;
}

// The per-record mark of the accounting exports: ROWS single-row updates of Predpisy by ID in one
// transaction, rolled back at the end.
int updateRows(const QString& file, int rows)
{
    Error e;
    auto db = Database::open(file, &e);
    if (!check(bool(db), "open", e) || !check(db->beginTrans(), "begin", db->lastError()))
        return 1;
    QElapsedTimer timer;
    timer.start();
    for (int id = 1; id <= rows; ++id) {
        const QString vs = QString::number(900000 + id);
        if (!db->execute(QStringLiteral("UPDATE Predpisy SET Export = True, Poznamka = ?, VS = ?, Double_Doklad = ? "
                                        "WHERE ID = ?;"),
                         {QStringLiteral("VS=") + vs + QStringLiteral(";\r\n"), vs, QStringLiteral("0260042"), id},
                         Dialect::Ado)) {
            check(false, "update", db->lastError());
            return 1;
        }
    }
    std::printf("%d updates of Predpisy by ID: %lld ms\n", rows, timer.elapsed());
    db->rollbackTrans();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if ((argc == 4 || argc == 5) && QString::fromLocal8Bit(argv[1]) == u"--open")
        return openSource(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          argc == 5 ? QString::fromLocal8Bit(argv[4]).toInt() : 3);
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == u"--update")
        return updateRows(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int saves = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1000;
    QTemporaryDir dir;
    auto db = createDatabase(dir);
    if (!db || !fill(db, rows))
        return 1;
    const bool holdClone = argc > 3 && QString::fromLocal8Bit(argv[3]) == u"clone";
    int next = rows;
    for (const auto& [sql, parent] : {std::pair{"SELECT * FROM Polozky", 1},
                                      std::pair{"SELECT * FROM Polozky WHERE ((Parent)=1) ORDER BY ID;", 1},
                                      std::pair{"SELECT * FROM Polozky WHERE ((Parent)=2) ORDER BY ID;", 2},
                                      std::pair{"SELECT * FROM Polozky WHERE (((Polozky.Parent)=1)) "
                                                "ORDER BY Polozky.Nazev;", 1}}) {
        if (!saveRows(db, QString::fromLatin1(sql), parent, saves, holdClone, next))
            return 1;
    }
    return 0;
}
