#include "tools/bench_entityload/LargeAgendaLoads.h"

#include "KVRZaklad/persons/cNajemnici.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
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
    const qint64 rows = load();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (rows < 0) {
        std::printf("%-48s FAILED\n", what);
        return false;
    }
    std::printf("%-48s %10.1f ms %8lld rows %8.1f us/row\n", what, ms, static_cast<long long>(rows),
                rows ? 1000.0 * ms / double(rows) : 0.0);
    std::fflush(stdout);
    return true;
}

} // namespace

int LargeAgendaLoads(const QStringList& arguments)
{
    samplegen::OtevrenaAgenda agenda;
    if (!samplegen::OtevriVelkouAgendu(arguments, false, agenda))
        return 1;
    cDAODBServices& db = *agenda.DAODB;
    const auto& connection = agenda.Connection;
    const QList<int> units = Ids(db, QStringLiteral("SELECT DISTINCT Pasport FROM Predpisy ORDER BY Pasport"));
    const QList<int> persons = Ids(db, QStringLiteral("SELECT ID FROM Najemnici ORDER BY ID"));
    // The large agenda numbers its units building by building, 50 to a building.
    const QList<int> building = units.mid(0, 50);

    bool ok = Measure("persons' lookup: every person found by ID", [&]() -> qint64 {
        cNajemnici najemnici;
        najemnici.setConnection(connection);
        najemnici.AddMember(QStringLiteral("bench"));
        for (int id : persons) {
            if (!najemnici.FindRecord(id))
                return -1;
        }
        najemnici.RemoveMember(QStringLiteral("bench"));
        return persons.size();
    });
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
        cPredpisy predpisy;
        predpisy.setConnection(connection);
        return predpisy.LoadData() ? predpisy.Count() : -1;
    }) && ok;
    return ok ? 0 : 1;
}
