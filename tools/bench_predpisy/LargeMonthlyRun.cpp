#include "tools/bench_predpisy/LargeMonthlyRun.h"

#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cPredpisyPreload.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QElapsedTimer>
#include <cstdio>
#include <optional>

namespace {

const QString kObdobi = QStringLiteral("202701");

struct Unit {
    int Pasport = 0;
    QString VS;
};

// Every unit with the variable symbol of its last prescription.
QList<Unit> Units(cDAODBServices& db)
{
    QList<Unit> units;
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT Pasport, VS FROM Predpisy WHERE Obdobi = '202612' ORDER BY Pasport"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        units.append({rs->value(0).toInt(), rs->value(1).toString()});
    return units;
}

template <class Collection>
std::shared_ptr<Collection> Loaded(const std::shared_ptr<cConnection>& connection, int pasport)
{
    auto collection = std::make_shared<Collection>();
    collection->setConnection(connection);
    collection->setPasport(pasport);
    return collection->LoadData() ? collection : nullptr;
}

// The unit's prescription of the month from its rent as the file holds it.
std::shared_ptr<cPredpisyItem> Prescription(const std::shared_ptr<cConnection>& connection, const Unit& unit)
{
    const auto najemce = Loaded<cNajemce>(connection, unit.Pasport);
    const auto obyvatele = Loaded<cPocetObyvatel>(connection, unit.Pasport);
    const auto zakladni = Loaded<cNajemZakladni>(connection, unit.Pasport);
    const auto najemne = Loaded<cNajemne>(connection, unit.Pasport);
    if (!najemce || !obyvatele || !zakladni || !najemne)
        return nullptr;
    najemne->setNajemce(najemce);
    najemne->setPocetObyvatel(obyvatele);
    najemne->setNajemZakladni(zakladni);
    return najemne->VytvorPredpis(kObdobi, unit.VS, nullptr);
}

// Every unit's prescription of the month; empty when one cannot be made. The run reads under
// one scope, as a run over the units reads: the lock goes now and then, so others can write.
QList<std::shared_ptr<cPredpisyItem>> Prescriptions(const std::shared_ptr<cConnection>& connection,
                                                    const QList<Unit>& units, bool preloaded)
{
    cReadScope scope(connection);
    std::optional<cPredpisyPreload> preload;
    if (preloaded)
        preload.emplace(connection);
    QList<std::shared_ptr<cPredpisyItem>> made;
    for (const Unit& unit : units) {
        auto predpis = Prescription(connection, unit);
        if (!predpis) {
            std::fprintf(stderr, "the prescription of unit %d cannot be made\n", unit.Pasport);
            return {};
        }
        made.append(std::move(predpis));
    }
    return made;
}

void Print(const char* what, const QElapsedTimer& timer, qsizetype rows)
{
    std::printf("%-52s %10.1f ms %8lld prescriptions\n", what, timer.nsecsElapsed() / 1e6, static_cast<long long>(rows));
    std::fflush(stdout);
}

} // namespace

int LargeMonthlyRun(const QStringList& arguments)
{
    // The run writes: a given file is left as it was and a copy takes the month.
    samplegen::OtevrenaAgenda agenda;
    if (!samplegen::OtevriVelkouAgendu(arguments, true, agenda))
        return 1;
    const auto& connection = agenda.Connection;
    const QList<Unit> units = Units(*agenda.DAODB);

    QElapsedTimer timer;
    timer.start();
    // --per-unit: each unit's collections read by their own SELECTs, as without the preload.
    const bool preloaded = !arguments.contains(QStringLiteral("--per-unit"));
    const QList<std::shared_ptr<cPredpisyItem>> made = Prescriptions(connection, units, preloaded);
    if (made.size() != units.size())
        return 1;
    Print(preloaded ? "2027-01: every unit's rent preloaded, prescription made"
                    : "2027-01: every unit's rent loaded, prescription made",
          timer, made.size());

    timer.restart();
    cPredpisy predpisy;
    predpisy.setConnection(connection);
    if (!predpisy.UlozPredpisy(made)) {
        std::fprintf(stderr, "the monthly run failed\n");
        return 1;
    }
    Print("2027-01: stored as one monthly run (UlozPredpisy)", timer, made.size());
    return 0;
}
