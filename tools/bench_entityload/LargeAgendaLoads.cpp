/*
 * Measures how long the entity collections take to read a large agenda, from single-table sweeps
 * up to whole unit cards. The entry function opens the agenda, gathers the unit and person IDs
 * with plain queries, then hands each load as a lambda to a timing helper that prints one line.
 * Loads report the rows they read, with -1 as the failure value, and that convention runs through
 * the helpers up to the exit code. All loads share the agenda's one connection, and the unit lists
 * rely on being sorted, because buildings and cards are cut from their front.
 */
#include "tools/bench_entityload/LargeAgendaLoads.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cSpolubydlici.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

// The first column of every row of a query.
QList<int> Ids(cDAODBServices& db, const QString& sql)
{
    QList<int> ids;
    // A recordset that does not open gives an empty list, just as a query without rows does.
    const auto rs = db.OpenRecordset(sql, 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        ids << rs->value(0).toInt();
    return ids;
}

// Times `load`, which answers the rows it read (-1 on failure), and prints the line.
bool Measure(const char* what, const std::function<qint64()>& load)
{
    QElapsedTimer timer;
    timer.start();
    // Only the load itself lies between the start of the timer and its reading, so printing is not
    // counted.
    const qint64 rows = load();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rows < 0) {
        std::printf("%-48s FAILED\n", what);
        return false;
    }
    // The last column is the cost per row: 250 ms for 10,000 rows gives 1000 * 250 / 10000 = 25.0
    // us. A load of no rows prints 0.0 instead of dividing by zero.
    std::printf("%-48s %10.1f ms %8lld rows %8.1f us/row\n", what, ms, static_cast<long long>(rows),
                rows ? 1000.0 * ms / double(rows) : 0.0);
    std::fflush(stdout);
    return true;
}

// One collection of a unit loaded as a card loads it; its item count, -1 when it fails.
template <class Collection>
qint64 UnitLoad(const std::shared_ptr<cConnection>& connection, int pasport)
{
    // Fits collections that take their unit through setPasport and load without arguments; the
    // others are written out in CardLoads. Each call builds a new collection, so no items carry
    // over from an earlier unit.
    Collection collection;
    collection.setConnection(connection);
    collection.setPasport(pasport);
    return collection.LoadData() ? collection.Count() : -1;
}

// The loads of a unit's card: its eleven dated collections, rooms, meters, unpaid
// prescriptions and the lines of its last six prescriptions (`predpisy`), 20 in all, read
// under one scope as the card reads them. The rows read; -1 when a load fails.
qint64 CardLoads(const std::shared_ptr<cConnection>& connection, int pasport, const QList<int>& predpisy)
{
    // Lives until the function returns, so it also spans the prescription lines read after the
    // list.
    cReadScope scope(connection);
    // Fourteen loads stand here; the six prescriptions' lines added below make up the twenty.
    const QList<std::function<qint64()>> loads{
        [&] { return UnitLoad<cNajemce>(connection, pasport); },
        [&] { return UnitLoad<cPocetObyvatel>(connection, pasport); },
        [&] { return UnitLoad<cNajemZakladni>(connection, pasport); },
        [&] { return UnitLoad<cNajemne>(connection, pasport); },
        [&] { return UnitLoad<cNajemneSlevy>(connection, pasport); },
        [&] { return UnitLoad<cSpolubydlici>(connection, pasport); },
        [&] { return UnitLoad<cFormaNajemneho>(connection, pasport); },
        [&] { return UnitLoad<cVztahNajemceKBytu>(connection, pasport); },
        [&] { return UnitLoad<cKategorie>(connection, pasport); },
        [&] { return UnitLoad<cMajetkovaSkupina>(connection, pasport); },
        [&] { return UnitLoad<cVybaveniBytu>(connection, pasport); },
        [&]() -> qint64 {
            // Written out because the unit is set through setPasportID, which UnitLoad does not
            // call.
            cMistnosti mistnosti;
            mistnosti.setConnection(connection);
            mistnosti.setPasportID(pasport);
            return mistnosti.LoadData() ? mistnosti.Count() : -1;
        },
        [&]() -> qint64 {
            cMeridla meridla;
            meridla.setConnection(connection);
            return meridla.LoadData(pasport, 0) ? meridla.Count() : -1;
        },
        [&]() -> qint64 {
            cPredpisy neuhrazene;
            neuhrazene.setConnection(connection);
            return neuhrazene.NactiNeuhrazene(QString(), pasport, 0, QString()) ? neuhrazene.Count() : -1;
        },
    };
    qint64 rows = 0;
    const auto add = [&rows](qint64 read) {
        // A failure sticks: reads of 5, -1 and 7 leave 5, -1 and -1. Without the test of rows, the
        // 7 would turn -1 into 6 and hide the failed load. The loads after a failure still run.
        rows = read < 0 || rows < 0 ? -1 : rows + read;
    };
    for (const auto& load : loads)
        add(load());
    for (int predpis : predpisy) {
        cPredpisyPolozky polozky;
        polozky.setConnection(connection);
        polozky.setPredpis(predpis);
        add(polozky.LoadData() ? polozky.Count() : -1);
    }
    return rows;
}

} // namespace

int LargeAgendaLoads(const QStringList& arguments)
{
    samplegen::OtevrenaAgenda agenda;
    if (!samplegen::OtevriVelkouAgendu(arguments, false, agenda))
        return 1;
    cDAODBServices& db = *agenda.DAODB;
    const auto& connection = agenda.Connection;
    // Units come from the prescriptions, so one without any is not measured. The order matters,
    // since the building and the cards below are taken from the front of this list.
    const QList<int> units = Ids(db, QStringLiteral("SELECT DISTINCT Pasport FROM Predpisy ORDER BY Pasport"));
    const QList<int> persons = Ids(db, QStringLiteral("SELECT ID FROM Najemnici ORDER BY ID"));
    // The large agenda numbers its units building by building, 50 to a building.
    const QList<int> building = units.mid(0, 50);

    bool ok = Measure("persons' lookup: every person found by ID", [&]() -> qint64 {
        cNajemnici najemnici;
        najemnici.setConnection(connection);
        najemnici.AddMember(QStringLiteral("bench"));
        // One lookup per person, so the printed time per row is the time per lookup. A single
        // person not found fails the whole measurement.
        for (int id : persons) {
            if (!najemnici.FindRecord(id))
                return -1;
        }
        najemnici.RemoveMember(QStringLiteral("bench"));
        return persons.size();
    });
    // Measure stands to the left of && so that it still runs after an earlier failure; the other
    // way round, the first failure would skip the remaining lines.
    ok = Measure("residents of every unit (cPocetObyvatel)", [&]() -> qint64 {
        qint64 rows = 0;
        for (int unit : units) {
            cPocetObyvatel obyvatele;
            obyvatele.setConnection(connection);
            obyvatele.setPasport(unit);
            if (!obyvatele.LoadData())
                return -1;
            rows += obyvatele.Count();
        }
        return rows;
    }) && ok;
    ok = Measure("prescriptions of one building (50 units)", [&]() -> qint64 {
        qint64 rows = 0;
        for (int unit : building) {
            cPredpisy predpisy;
            predpisy.setConnection(connection);
            if (!predpisy.NactiNeuhrazene(QString(), unit, 0, QString()))
                return -1;
            rows += predpisy.Count();
        }
        return rows;
    }) && ok;
    ok = Measure("prescriptions of the whole agenda (cPredpisy)", [&]() -> qint64 {
        // No unit is set here, unlike in the loads above: one collection takes in the
        // prescriptions in a single load.
        cPredpisy predpisy;
        predpisy.setConnection(connection);
        return predpisy.LoadData() ? predpisy.Count() : -1;
    }) && ok;
    // The cards of the first 200 units, each with the lines of its last six prescriptions.
    constexpr int kCards = 200;
    // The prescription IDs are fetched before the timer starts, so these queries do not count
    // towards the cards. Entry i belongs to units.at(i), which the loop below relies on.
    QList<QList<int>> lastPredpisy;
    for (int unit : units.mid(0, kCards))
        lastPredpisy << Ids(db, QStringLiteral("SELECT TOP 6 ID FROM Predpisy WHERE Pasport = %1 ORDER BY Obdobi DESC, ID DESC").arg(unit));
    // Measure does not hand back its time, so a second timer around it supplies the average per
    // card: 3,000 ms over 200 cards prints 15.00 ms.
    QElapsedTimer cards;
    cards.start();
    ok = Measure("unit cards: 20 collection loads each (200 cards)", [&]() -> qint64 {
        qint64 rows = 0;
        for (int i = 0; i < lastPredpisy.size(); ++i) {
            const qint64 read = CardLoads(connection, units.at(i), lastPredpisy.at(i));
            // A unit with fewer than six prescriptions fails the measurement, since its card would
            // make fewer than the 20 loads the printed line promises.
            if (read < 0 || lastPredpisy.at(i).size() != 6)
                return -1;
            rows += read;
        }
        return rows;
    }) && ok;
    std::printf("%-48s %10.2f ms\n", "one unit card (20 collection loads)", cards.nsecsElapsed() / 1e6 / kCards);
    return ok ? 0 : 1;
}
