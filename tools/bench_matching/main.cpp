// Automatic matching benchmark: 10,000 unlinked payments against 120,000 prescriptions still
// due (10,000 payers with twelve monthly prescriptions each). Prints the time of the matching
// run; the data file and the log go to a temporary folder.
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kPayers = 10000;
constexpr int kMonths = 12;

bool Fill(jet::Database& database)
{
    if (!database.beginTrans())
        return false;
    const QString predpis = QStringLiteral("INSERT INTO Predpisy (RowGUID, Pasport, Obdobi, Najemnik, Celkem, KUhrade, VS) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?);");
    const QString platba = QStringLiteral("INSERT INTO PrijatePlatby (RowGUID, NajemnikID, Obdobi, Castka) VALUES (?, ?, ?, ?);");
    for (int payer = 1; payer <= kPayers; ++payer) {
        for (int month = 1; month <= kMonths; ++month) {
            const vb::Currency due = vb::Currency::fromRaw(qint64(1000 + payer % 700) * 10000);
            if (!database.execute(predpis,
                                  {NewGuidString(), payer, QStringLiteral("2026%1").arg(month, 2, 10, QLatin1Char('0')), payer,
                                   QVariant::fromValue(due), QVariant::fromValue(due), QString::number(payer)},
                                  jet::Dialect::Ado))
                return false;
        }
        // Most payments settle one month exactly; every tenth pays too much.
        const vb::Currency paid = vb::Currency::fromRaw(qint64(1000 + payer % 700 + (payer % 10 == 0 ? 5000 : 0)) * 10000);
        if (!database.execute(platba, {NewGuidString(), payer, QStringLiteral("202606"), QVariant::fromValue(paid)},
                              jet::Dialect::Ado))
            return false;
    }
    return database.commitTrans();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    const QString path = dir.filePath(QStringLiteral("KVR.MDB"));
    if (!QFile::copy(QStringLiteral(KVR_TEMPLATE_FILE), path))
        return 1;
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    if (!connection->Connection() || !Fill(*connection->Connection()->database()))
        return 1;

    cPrijatePlatby platby;
    platby.setConnection(connection);
    QElapsedTimer timer;
    timer.start();
    const bool matched = platby.NactiNeprirazenePlatby();
    const qint64 ms = timer.elapsed();
    std::printf("matching %d payments against %d prescriptions: %s, %lld ms, %d left unlinked\n", kPayers,
                kPayers * kMonths, matched ? "ok" : "FAILED", static_cast<long long>(ms), platby.Count());
    return matched ? 0 : 1;
}
