#include "tools/bench_settlement/LargeSettlement.h"

#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

QList<int> Ids(const std::shared_ptr<cConnection>& connection, const QString& sql)
{
    QList<int> ids;
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(sql, adoOpenForwardOnly, adoLockReadOnly);
    for (; rs.State() == adoStateOpen && !rs.isEOF(); rs.MoveNext())
        ids << rs.Fields()->Item(0).Value().toInt();
    rs.CloseMe();
    return ids;
}

struct Times {
    double Build = 0;
    double Compute = 0;
    double Save = 0;
    int Items = 0;
    vb::Currency Costs;
    bool Ok = true;
};

double Lap(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

// The settlement of `pasport` by `metoda` over `od`–`do_` (by default the year): built, computed,
// stored; its ID to `ulozeno`.
Times Settle(const std::shared_ptr<cConnection>& connection, int pasport, int metoda, int druhSluzby, Times times = {},
             QList<int>* ulozeno = nullptr, const QString& od = QStringLiteral("202601"),
             const QString& do_ = QStringLiteral("202612"))
{
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(connection);
    auto header = std::make_shared<cVyuctovaniItem>();
    header->setConnection(connection);
    header->setPasport(pasport);
    header->setDruhSluzby(druhSluzby);
    header->setMetoda(metoda);
    header->setTypMeridla(metoda == 2 ? 2 : 0);
    header->setObdobiOd(od);
    header->setObdobiDo(do_);
    header->setOznaceni(QStringLiteral("Vyúčtování 2026"));
    QElapsedTimer timer;
    timer.start();
    times.Ok = header->Service().CreateStructures() && times.Ok;
    times.Build += Lap(timer);
    cVyuctovaniService& service = header->Service();
    header->setNaklady(*vb::Currency::fromText(QStringLiteral("1234567.89")));
    if (metoda == 8) {
        times.Ok = service.VypocetVyuctovaniPodlaha() && times.Ok;
    } else if (metoda == 1) {
        times.Ok = service.VypocetVyuctovaniOsoby() && times.Ok;
    } else {
        // As the meters window does: the water cost per measured unit.
        header->setNaklady_voda(header->Naklady());
        header->setMerne_naklady_voda(header->Pomerove_namery() != 0.0f
                                          ? header->Naklady_voda() / double(header->Pomerove_namery())
                                          : vb::Currency());
        times.Ok = service.VypocetVyuctovaniMeridlaPomer() && times.Ok;
    }
    times.Compute += Lap(timer);
    times.Ok = SettlementStore::UlozVyuctovani(vyuctovani, header) && times.Ok;
    times.Save += Lap(timer);
    times.Items += header->Polozky()->Count();
    for (const auto& item : header->Polozky()->Items())
        times.Costs += cVyuctovaniPolozky::Typed(item)->Naklady();
    if (ulozeno)
        *ulozeno << header->ID();
    header->CloseMe();
    return times;
}

void Print(const char* name, const Times& t)
{
    std::printf("%-26s %5d items  build %8.1f ms  compute %7.1f ms  save %8.1f ms  costs %s%s\n", name, t.Items, t.Build,
                t.Compute, t.Save, qPrintable(t.Costs.toString()), t.Ok ? "" : "  (FAILED)");
}

// A stored settlement read from the file, as the settlement and closing windows take it.
std::shared_ptr<cVyuctovaniItem> Nacti(cVyuctovani& vyuctovani, int id)
{
    vyuctovani.LoadData(0, 0, QString(), QString(), id);
    return vyuctovani.Item(QStringLiteral("ID%1").arg(id));
}

// The per-tenant rows of the group's settlement by floor area (read afresh, months loaded by
// the rebuild), then the closing of the three settlements of the group's 500 units: their
// buildings' floors moved under the first building (in this copy), so that one closing covers
// them all.
bool Uzaverka(const std::shared_ptr<cConnection>& connection, int skupina, const QList<int>& ulozene)
{
    const QList<int> domySkupiny =
        Ids(connection, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 AND ParentID=%1 ORDER BY ID;").arg(skupina));
    if (domySkupiny.isEmpty() || ulozene.size() < 3)
        return false;
    QElapsedTimer timer;
    cVyuctovani samostatne;
    samostatne.setConnection(connection);
    const auto plocha = Nacti(samostatne, ulozene.first());
    timer.start();
    bool ok = plocha && plocha->Polozky()->LoadData() && plocha->CreateOsobyItems(true, true);
    std::printf("%-26s %5d rows   %8.1f ms%s\n", "per-tenant rows, by area", plocha ? plocha->Osoby()->Count() : 0,
                Lap(timer), ok ? "" : "  (FAILED)");
    if (!connection->Execute(QStringLiteral("UPDATE Pasporty SET ParentID = %1 WHERE Level = 4 AND ParentID IN "
                                            "(SELECT ID FROM Pasporty WHERE Level = 3 AND ParentID = %2);")
                                 .arg(domySkupiny.first())
                                 .arg(skupina)))
        return false;
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(connection);
    auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
    zaverka->Polozky().setConnection(connection);
    zaverka->setPasport(domySkupiny.first());
    zaverka->setObdobiOd(QStringLiteral("202601"));
    zaverka->setObdobiDo(QStringLiteral("202612"));
    zaverka->setZpracoval(QStringLiteral("Benchmark"));
    for (const int id : ulozene.mid(0, 3))
        zaverka->Vyuctovani().LoadData(0, 0, QString(), QString(), id);
    timer.restart();
    const bool uzavreno = zaverka->Vyuctovani().Count() == 3 && zaverky.VytvorZaverku(zaverka);
    std::printf("%-26s %5d rows   %8.1f ms%s\n", "closing of 3 settlements", zaverka->Polozky().Count(), Lap(timer),
                uzavreno ? "" : "  (FAILED)");
    return ok && uzavreno;
}

// The settlements and closings of this copy go, with their records, so that the next run may
// settle the same advances again.
bool Vycisti(const std::shared_ptr<cConnection>& connection)
{
    return connection->Execute(QStringLiteral("DELETE FROM VyuctovaniZaverka;"))
        && connection->Execute(QStringLiteral("DELETE FROM Vyuctovani;"));
}

} // namespace

int LargeSettlementRun(const QStringList& arguments)
{
    samplegen::OtevrenaAgenda agenda;
    if (!samplegen::OtevriVelkouAgendu(arguments, true, agenda))
        return 1;
    const auto connection = agenda.Connection;
    const QList<int> skupiny = Ids(connection, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=2 ORDER BY ID;"));
    const QList<int> domy = Ids(connection, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 ORDER BY ID;"));
    // One unit's advances of a service for a month are settled once: of the three settlements the
    // closing takes, the two of the water share its year, and what was settled goes before the
    // same advances are settled again.
    QHash<QString, int> sluzby;
    for (const char* kod : {"01", "02"})
        if (const QList<int> id = Ids(connection, QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod='%1';").arg(QLatin1String(kod)));
            !id.isEmpty())
            sluzby.insert(QLatin1String(kod), id.first());
    if (skupiny.isEmpty() || domy.isEmpty() || sluzby.size() < 2) {
        std::fprintf(stderr, "the large agenda lacks its group, buildings or services\n");
        return 1;
    }
    bool ok = true;
    QList<int> ulozene;
    const struct {
        const char* name;
        int metoda;
        int sluzba;
        const char* od;
        const char* do_;
    } cases[] = {{"first run (cold), by area", 8, sluzby.value(QStringLiteral("01")), "202601", "202612"},
                 {"group by floor area", 8, sluzby.value(QStringLiteral("01")), "202601", "202612"},
                 {"group by persons, 01-06", 1, sluzby.value(QStringLiteral("02")), "202601", "202606"},
                 {"group by meters, 07-12", 2, sluzby.value(QStringLiteral("02")), "202607", "202612"}};
    for (const auto& c : cases) {
        const Times t = Settle(connection, skupiny.first(), c.metoda, c.sluzba, {}, &ulozene, QLatin1String(c.od),
                               QLatin1String(c.do_));
        Print(c.name, t);
        ok = ok && t.Ok;
        // The cold run only warms up: the group's run by area settles the same advances again.
        if (&c == &cases[0])
            ok = Vycisti(connection) && ok;
    }
    // The first run's settlement by area stays out: the three of the group by area, persons
    // and meters are closed.
    ok = Uzaverka(connection, skupiny.first(), ulozene.mid(1)) && ok;
    if (arguments.contains(QStringLiteral("--by-building"))) {
        ok = Vycisti(connection) && ok;
        // Each building its own settlement: the passport tree is read for each one.
        QElapsedTimer all;
        all.start();
        Times every;
        for (const int dum : domy)
            every = Settle(connection, dum, 1, sluzby.value(QStringLiteral("02")), every);
        Print("200 buildings one by one", every);
        std::printf("%-26s %8.1f ms\n", "  in all", double(all.nsecsElapsed()) / 1e6);
        ok = ok && every.Ok;
    }
    // All buildings in the group (in this copy of the agenda): one settlement of 10,000 units.
    if (!Vycisti(connection) || !connection->Execute(QStringLiteral("UPDATE Pasporty SET ParentID = %1 WHERE Level = 3;").arg(skupiny.first())))
        return 1;
    QElapsedTimer all;
    all.start();
    const Times every = Settle(connection, skupiny.first(), 1, sluzby.value(QStringLiteral("02")));
    Print("all buildings by persons", every);
    std::printf("%-26s %8.1f ms\n", "  in all", double(all.nsecsElapsed()) / 1e6);
    return ok && every.Ok ? 0 : 1;
}
