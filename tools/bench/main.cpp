// 100,000 single-row Jet INSERTs in one transaction through the engine, against the same
// statements translated once and run on plain SQLite. Prints both times and their ratio.
// Then the time of a new data file, and a sorted join against plain SQLite (BenchParts.h).
#include "tools/bench/BenchParts.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/sql/JetFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <sqlite3.h>

namespace {

constexpr int rowCount = 100000;
const QString createTable = QStringLiteral(
    "CREATE TABLE Platby (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Nazev TEXT(50), Castka CURRENCY,"
    " Datum DATETIME, Uhrazeno BIT, Pocet LONG)");

QString insertStatement(int i)
{
    return QStringLiteral("INSERT INTO Platby (Nazev, Castka, Datum, Uhrazeno, Pocet) VALUES ('Nájemné %1', %2.25, #%3/15/2003#, %4, %1)")
        .arg(i).arg(i % 5000).arg(i % 12 + 1).arg(i % 2 ? QStringLiteral("True") : QStringLiteral("False"));
}

// The engine: every statement translated, prepared and run as a caller would send it.
qint64 runEngine(jet::Database& db)
{
    QElapsedTimer timer;
    timer.start();
    db.beginTrans();
    for (int i = 0; i < rowCount; ++i)
        if (!db.execute(insertStatement(i)))
            qFatal("engine insert failed: %s", qPrintable(db.lastError().description));
    db.commitTrans();
    return timer.elapsed();
}

// Plain SQLite on the statements the engine translated (translation not timed).
qint64 runPlain(const QString& file, const QStringList& translated)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    jet::sql::registerJetFunctions(db);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const QString& statement : translated) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray utf8 = statement.toUtf8();
        sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr);
        if (sqlite3_step(stmt) != SQLITE_DONE)
            qFatal("plain insert failed: %s", sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const qint64 elapsed = timer.elapsed();
    sqlite3_close(db);
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    // Logs and settings of the run stay in its scratch folder; the code book comes from the data
    // folder beside the binary.
    qputenv("KVR_HOME", dir.path().toUtf8());
    auto engine = jet::Database::create(dir.filePath(QStringLiteral("engine.mdb")));
    auto plain = jet::Database::create(dir.filePath(QStringLiteral("plain.mdb")));
    if (!engine || !plain || !engine->execute(createTable) || !plain->execute(createTable))
        qFatal("cannot create the benchmark files");
    QStringList translated;
    QElapsedTimer translation;
    translation.start();
    for (int i = 0; i < rowCount; ++i)
        translated << plain->translate(insertStatement(i));
    const qint64 translationMs = translation.elapsed();
    plain.reset();
    const qint64 plainMs = runPlain(dir.filePath(QStringLiteral("plain.mdb")), translated);
    const qint64 engineMs = runEngine(*engine);
    out << rowCount << " single-row INSERTs in one transaction\n";
    out << "engine: " << engineMs << " ms\n";
    out << "plain SQLite: " << plainMs << " ms\n";
    out << "of the engine's time, the Jet translation alone: " << translationMs << " ms\n";
    out << "engine/plain time ratio: " << QString::number(double(engineMs) / double(std::max<qint64>(plainMs, 1)), 'f', 2)
        << " (goal: at most 2.00)\n\n";
    benchCzechSort(out);
    out << '\n';
    benchNewDataFile(out);
    return 0;
}
