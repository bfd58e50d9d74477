// Monthly prescription run benchmark: the prescriptions of one month for 10,000 units with five
// lines each, stored through the prescription classes (one run, one transaction), against plain
// SQLite writing the same rows with prepared statements in one transaction. Prints both times
// and their ratio; the data files and the log go to a temporary folder.
// With --large [--agenda <file>] it measures instead on the large sample agenda (made, or a
// file samplegen --large left).
// There each unit's rent is preloaded, as the monthly run reads it; --per-unit reads unit by unit.
// With --sipo [--agenda <file>] it writes the SIPO master file and change files of the large agenda.
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"
#include "tools/bench_predpisy/LargeMonthlyRun.h"
#include "tools/bench_predpisy/LargeSipoFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

// UNITS=n in the environment runs a smaller month.
const int kUnits = qEnvironmentVariableIntValue("UNITS") > 0 ? qEnvironmentVariableIntValue("UNITS") : 10000;
// Both ways of writing use this count, so they store the same number of rows: 10,000 units give
// 50,000 lines.
constexpr int kLines = 5;
const QString kObdobi = QStringLiteral("202612");

// Both data files are built from these statements, which keeps the comparison on equal tables. The
// ID columns are counters: the plain inserts leave them out and read the new value back.
const QStringList kTables{
    QStringLiteral("CREATE TABLE Predpisy (ID COUNTER CONSTRAINT PK PRIMARY KEY, RowGUID TEXT(32), Pasport LONG, "
                   "Obdobi TEXT(6), Najemnik LONG, DatumTvorby DATETIME, Celkem CURRENCY, Mena TEXT(5), Poznamka MEMO, "
                   "Export BIT, VS TEXT(10), Jednotkove BIT, PocetObyvatel REAL, KUhrade CURRENCY, TypPredpisu SHORT, "
                   "Splatno DATETIME, Doklad TEXT(10), Popis TEXT(100), Vystavil TEXT(50), CastecneDeleni BIT, "
                   "Vyber BIT, PohodaFA LONG, Upominka SHORT, BankovniUcet LONG, Potvrzeno BIT, "
                   "Double_Doklad TEXT(10))"),
    QStringLiteral("CREATE TABLE PredpisyPolozky (ID COUNTER CONSTRAINT PK PRIMARY KEY, RowGUID TEXT(32), "
                   "Predpis LONG, Popis TEXT(100), Poradi LONG, Castka CURRENCY, KodSIPO TEXT(3), UcetZelor TEXT(6), "
                   "DruhSluzby LONG, Osvobozeni LONG, Pouziti LONG, Jednotkove BIT, CastkaJednotka CURRENCY, "
                   "Uhrada CURRENCY)"),
};

// Gives null as soon as a step fails: creating the file, opening it, or making one of the tables.
std::shared_ptr<cConnection> NewFile(const QString& path)
{
    if (!jet::Database::create(path))
        return nullptr;
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    // Opening is checked apart from the table statements, so a file that cannot be opened ends
    // here.
    if (!connection->Connection())
        return nullptr;
    for (const QString& sql : kTables) {
        if (!connection->Execute(sql))
            return nullptr;
    }
    return connection;
}

vb::Currency Amount(int unit, int line)
{
    return vb::Currency::fromDouble(100.0 * (line + 1) + unit % 97 + 0.5);
}

// The prescriptions as the monthly builder makes them.
QList<std::shared_ptr<cPredpisyItem>> Prescriptions(const cPredpisy& predpisy)
{
    QList<std::shared_ptr<cPredpisyItem>> items;
    const QDateTime now = QDateTime::currentDateTime();
    for (int unit = 1; unit <= kUnits; ++unit) {
        auto predpis = predpisy.CreateItem();
        predpis->setPasport(unit);
        predpis->setObdobi(kObdobi);
        predpis->setNajemnik(unit);
        predpis->setDatumTvorby(now);
        predpis->setTypPredpisu(1);
        predpis->setVS(QString::number(100000 + unit));
        for (int line = 0; line < kLines; ++line) {
            auto polozka = predpis->Polozky()->CreateItem();
            polozka->setPoradi(line + 1);
            polozka->setPopis(QStringLiteral("Složka %1").arg(line + 1));
            polozka->setCastka(Amount(unit, line));
            polozka->setKodSIPO(QStringLiteral("%1").arg(line + 10));
            // The line joins the collection after its fields are set. Poradi counts from 1 while
            // the loop counts from 0, and KodSIPO runs from 10 to 14; the plain inserts use the
            // same values.
            predpis->Polozky()->Add(polozka, polozka->Key(), false);
        }
        // Has to follow the loop: the sum is taken from the lines already in the collection.
        predpis->setCelkem(predpis->Polozky()->Soucet());
        predpis->setMena(QStringLiteral("CZK"));
        items << predpis;
    }
    return items;
}

// Milliseconds spent in UlozPredpisy alone, or -1 when it fails. The items are built before the
// clock starts, so making the objects is not part of the figure.
double ThroughClasses(const std::shared_ptr<cConnection>& connection)
{
    cPredpisy predpisy;
    predpisy.setConnection(connection);
    const auto items = Prescriptions(predpisy);
    QElapsedTimer timer;
    timer.start();
    if (!predpisy.UlozPredpisy(items))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

// Runs a prepared statement once with the values in placeholder order. The list must have one
// value for each placeholder, because a reset keeps earlier bindings and a missing value would
// silently repeat the one from the previous row.
bool Bind(sqlite3_stmt* stmt, const QVariantList& values)
{
    // A statement that has been stepped refuses new bindings until it is reset. The return code is
    // not needed here: it only repeats the error of the previous step.
    sqlite3_reset(stmt);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        int rc = SQLITE_OK;
        if (v.typeId() == QMetaType::QString) {
            const QByteArray text = v.toString().toUtf8();
            // Placeholders count from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite copy the
            // bytes, which is required as the byte array is gone at the end of this branch, before
            // the step.
            rc = sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        } else {
            // Takes whatever is neither a string nor a double; here that is the unit, the order
            // number and the 64-bit row ID.
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        }
        if (rc != SQLITE_OK)
            return false;
    }
    // An INSERT that returns no rows ends with SQLITE_DONE; any other code is a failure.
    return sqlite3_step(stmt) == SQLITE_DONE;
}

// Milliseconds for the same rows through two prepared statements, or -1 on failure. Both
// statements are prepared before the clock starts; GUIDs, amounts and binding are inside the
// measured time.
double PlainSqlite(const QString& path)
{
    // The file's own handle, which knows the engine's collation; everything else is raw SQLite.
    const auto file = jet::Database::open(path);
    if (!file)
        return -1;
    sqlite3* db = file->handle();
    sqlite3_stmt* head = nullptr;
    sqlite3_stmt* line = nullptr;
    // Nine placeholders, filled by position: the eighth is VS and the ninth KUhrade, which gets
    // the same total as Celkem. A change to the column list must be matched in the Bind call
    // below.
    sqlite3_prepare_v2(db,
                       "INSERT INTO Predpisy (RowGUID, Pasport, Obdobi, Najemnik, DatumTvorby, Celkem, Mena, Export, "
                       "VS, Jednotkove, PocetObyvatel, KUhrade, TypPredpisu, CastecneDeleni, Vyber, Upominka, "
                       "Potvrzeno) VALUES (?,?,?,?,?,?,?,0,?,0,0,?,1,0,0,0,0)",
                       -1, &head, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO PredpisyPolozky (RowGUID, Predpis, Popis, Poradi, Castka, KodSIPO, DruhSluzby, "
                       "Osvobozeni, Pouziti, Jednotkove, CastkaJednotka, Uhrada) VALUES (?,?,?,?,?,?,0,0,0,0,0,0)",
                       -1, &line, nullptr);
    QElapsedTimer timer;
    timer.start();
    // A failed prepare leaves its statement null, so this one test covers both prepares and the
    // loop is then never entered.
    bool ok = head && line && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODate);
    for (int unit = 1; ok && unit <= kUnits; ++unit) {
        // Summed in whole ten-thousandths and divided just once when bound, so no rounding builds
        // up: unit 100 gives 15,175,000, bound as 1517.5.
        qint64 total = 0;
        for (int l = 0; l < kLines; ++l)
            total += Amount(unit, l).raw();
        ok = Bind(head, {NewGuidString(), unit, kObdobi, unit, now, double(total) / 10000.0, QStringLiteral("CZK"),
                         QString::number(100000 + unit), double(total) / 10000.0});
        // Must be read before the lines are inserted, since each of those inserts replaces the
        // last row ID.
        const qint64 id = sqlite3_last_insert_rowid(db);
        for (int l = 0; ok && l < kLines; ++l)
            ok = Bind(line, {NewGuidString(), id, QStringLiteral("Složka %1").arg(l + 1), l + 1,
                             double(Amount(unit, l).raw()) / 10000.0, QString::number(l + 10)});
    }
    // The commit belongs to the measured time, as this is where the transaction is written out.
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    const double ms = timer.nsecsElapsed() / 1e6;
    // The message is read before the statements are finalized, because later calls on the handle
    // can replace it.
    if (!ok)
        std::fprintf(stderr, "plain SQLite: %s\n", sqlite3_errmsg(db));
    // Finalizing a null statement does nothing, so this also holds after a failed prepare.
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    return ok ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Tested first, so --large wins when both switches are given.
    if (app.arguments().contains(QStringLiteral("--large")))
        return LargeMonthlyRun(app.arguments());
    if (app.arguments().contains(QStringLiteral("--sipo")))
        return LargeSipoFiles(app.arguments());
    // Declared before the connection and so destroyed after it; the folder is removed with both
    // data files in it.
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    const auto connection = NewFile(dir.filePath(QStringLiteral("classes.mdb")));
    const QString plainPath = dir.filePath(QStringLiteral("plain.mdb"));
    {
        // This connection is needed just to make the tables. The block releases it before
        // PlainSqlite opens the file by itself.
        const auto plain = NewFile(plainPath);
        if (!connection || !plain)
            return 1;
    }
    const double classes = ThroughClasses(connection);
    const double plain = PlainSqlite(plainPath);
    if (classes < 0 || plain < 0) {
        std::fprintf(stderr, "the run failed\n");
        return 1;
    }
    std::printf("%d prescriptions with %d lines each\n", kUnits, kLines);
    std::printf("through the classes: %10.1f ms\n", classes);
    std::printf("plain SQLite:        %10.1f ms\n", plain);
    // Above 1 the classes are slower: 300 ms against 100 ms prints 3.00.
    std::printf("ratio:               %10.2f\n", classes / plain);
    return 0;
}
