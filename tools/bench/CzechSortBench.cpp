/*
 * Times one sorted join three ways on the same file: through the engine, on bare SQLite with the
 * SQL the engine translated, and on bare SQLite with a UTF-16 collation registered as well. The
 * file is filled and read once untimed, then each timed run opens its own connection after the
 * previous one is closed. Every run must read the expected number of rows or the program stops, so
 * the times stand for equal work.
 */
#include "tools/bench/BenchParts.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/JetFunctions.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace {

constexpr int rowCount = 120000;
const QString query = QStringLiteral(
    "SELECT Najemnici.Prijmeni, Najemnici.Jmeno, Predpisy.Castka FROM Najemnici INNER JOIN Predpisy "
    "ON Najemnici.ID = Predpisy.Najemnik ORDER BY Najemnici.Prijmeni, Predpisy.Castka");

// Surnames with the letters that make Czech order differ from code order (ch, č, ř, š, ž, á ...).
QString surname(int i)
{
    // The index alone decides the name, so each run of the benchmark sorts the same data. For
    // 1001: stem 1 is "Čermák", 1001 % 3 adds two letters, "ov", and 1001 % 997 adds 4, giving
    // "Čermákov4".
    static const char* const stems[] = {"Novák", "Čermák", "Chalupa", "Řezníček", "Šťastný", "Žáček", "Hrubý",
                                        "Dvořák", "Cibulka", "Ševčík", "Úlehla", "Zelený", "Ondráček", "Ťukal",
                                        "Bílý", "Černý", "Horák", "Chvátal", "Kříž", "Sýkora"};
    return QString::fromUtf8(stems[i % 20]) + QStringLiteral("ová").left(i % 3) + QString::number(i % 997);
}

void fill(jet::Database& db)
{
    // The chain stops at the first failure, so lastError tells of that step. The transaction is
    // opened last and holds all the inserts, which would be far slower if committed one by one.
    const bool ok = db.execute(QStringLiteral("CREATE TABLE Najemnici (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, "
                                              "Prijmeni TEXT(50), Jmeno TEXT(50))"))
        && db.execute(QStringLiteral("CREATE TABLE Predpisy (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY, Najemnik LONG, "
                                     "Castka CURRENCY)"))
        && db.execute(QStringLiteral("CREATE INDEX Najemnik ON Predpisy (Najemnik)")) && db.beginTrans();
    if (!ok)
        qFatal("cannot make the tables: %s", qPrintable(db.lastError().description));
    for (int i = 0; i < rowCount; ++i) {
        db.execute(QStringLiteral("INSERT INTO Najemnici VALUES (?, ?, ?)"), QVariantList{i, surname(i), QStringLiteral("Jana")}, jet::Dialect::Dao);
        // 7919 shares no factor with 120,000, so the products modulo rowCount hit each tenant
        // once, in scattered order: 1 gives 7919, 16 gives 6704. That is why the join has exactly
        // rowCount rows. The largest product, about 950 million, still fits an int; a larger
        // rowCount could overflow it.
        db.execute(QStringLiteral("INSERT INTO Predpisy VALUES (?, ?, ?)"), QVariantList{i, (i * 7919) % rowCount, i % 5000}, jet::Dialect::Dao);
    }
    db.commitTrans();
}

qint64 runEngine(jet::Database& db)
{
    QElapsedTimer timer;
    // The clock covers making the statement as well as reading its rows.
    timer.start();
    auto statement = db.query(query);
    if (!statement)
        qFatal("engine query failed: %s", qPrintable(db.lastError().description));
    int rows = 0;
    while (statement->next()) {
        // The values are read and dropped so that fetching them is part of the time; runPlain
        // reads the same two columns.
        statement->value(0);
        statement->value(2);
        ++rows;
    }
    if (rows != rowCount)
        qFatal("engine read %d rows", rows);
    return timer.elapsed();
}

int compareUtf16(void* collator, int lenA, const void* a, int lenB, const void* b)
{
    // SQLite gives lengths in bytes and ICU wants UTF-16 units of two bytes, so 10 bytes are 5
    // units.
    const UCollationResult r = ucol_strcoll(static_cast<UCollator*>(collator), static_cast<const UChar*>(a), lenA / 2,
                                            static_cast<const UChar*>(b), lenB / 2);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

// The collation as it was registered before: for UTF-16, so SQLite converted every text it compared.
void registerUtf16Collation(sqlite3* db)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("cs_CZ", &status);
    // Secondary strength compares letters and accents but ignores case.
    ucol_setStrength(collator, UCOL_SECONDARY);
    // SQLite owns the collator from here and closes it through the last argument, at the latest
    // when the connection closes.
    sqlite3_create_collation_v2(db, "JETCZ", SQLITE_UTF16, collator, compareUtf16,
                                [](void* c) { ucol_close(static_cast<UCollator*>(c)); });
}

qint64 runPlain(const QString& file, const QString& sql, bool utf16Collation)
{
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    // The translated SQL may use the Jet functions and collation, so they must be on the
    // connection before the statement is prepared.
    jet::sql::registerJetFunctions(db);
    if (utf16Collation)
        registerUtf16Collation(db);
    QElapsedTimer timer;
    timer.start();
    sqlite3_stmt* stmt = nullptr;
    // Kept in a variable because the prepare call needs both its bytes and its length.
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
        qFatal("plain query failed: %s", sqlite3_errmsg(db));
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        sqlite3_column_text(stmt, 0);
        sqlite3_column_int64(stmt, 2);
        ++rows;
    }
    sqlite3_finalize(stmt);
    // Preparing and finalizing are inside the time; opening the file and registering functions are
    // not.
    const qint64 elapsed = timer.elapsed();
    sqlite3_close(db);
    if (rows != rowCount)
        qFatal("plain SQLite read %d rows", rows);
    return elapsed;
}

QString ratio(qint64 a, qint64 b)
{
    // A run under one millisecond counts as 1, which avoids dividing by zero. 900 and 600 give
    // "1.50".
    return QString::number(double(a) / double(std::max<qint64>(b, 1)), 'f', 2);
}

} // namespace

void benchCzechSort(QTextStream& out)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("razeni.mdb"));
    QString translated;
    {
        // This scope closes the file that was just filled, before it is opened again for timing.
        auto db = jet::Database::create(file);
        if (!db)
            qFatal("cannot create the benchmark file");
        fill(*db);
        translated = db->translate(query);
        runEngine(*db); // warm the file cache
    }
    auto db = jet::Database::open(file);
    const qint64 engineMs = runEngine(*db);
    // Closes the engine's connection, so that the plain runs have the file to themselves.
    db.reset();
    const qint64 plainMs = runPlain(file, translated, false);
    const qint64 utf16Ms = runPlain(file, translated, true);
    out << rowCount << "-row join sorted by a Czech text column\n";
    out << "engine: " << engineMs << " ms\n";
    out << "plain SQLite on the translated SQL: " << plainMs << " ms\n";
    out << "engine/plain time ratio: " << ratio(engineMs, plainMs) << '\n';
    out << "plain SQLite with the collation taking UTF-16: " << utf16Ms << " ms (UTF-8/UTF-16 time ratio "
        << ratio(plainMs, utf16Ms) << ")\n";
}
