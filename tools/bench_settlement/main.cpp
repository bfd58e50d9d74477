// Settlement records benchmark: stores the records of a settlement of a 500-unit building over
// a year (500 items, 6,000 months, 1,000 meter readings, 12 month coefficients and 600
// per-tenant rows) in one transaction through the settlement record classes, as the
// settlement windows store a new settlement. Prints the time of each part and the total;
// the data file and the log go to a temporary folder. `bench_settlement [FILE]` starts from a
// copy of FILE instead of the template data file (to compare a changed schema).
// `--per-item` stores the months and readings item by item, each with its reload, as before.
// `bench_settlement --large [--agenda FILE]` measures the settlement engine on the large sample
// agenda instead (see LargeSettlement.h).
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "tools/bench_settlement/LargeSettlement.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kUnits = 500;
constexpr int kMonths = 12;
constexpr int kReadingsPerUnit = 2;
// Every fifth unit changed its tenant in the middle of the year: two rows instead of one.
constexpr int kTenantChangeEvery = 5;

struct Settlement {
    cVyuctovaniPolozky polozky;
    cVyuctovaniPomery pomery;
    cVyuctovaniOsoby osoby;
};

QString Period(int month)
{
    return QStringLiteral("2026%1").arg(month, 2, 10, QLatin1Char('0'));
}

void Build(Settlement& s, int vyuctovani)
{
    s.polozky.setVyuctovani(vyuctovani);
    s.pomery.setVyuctovani(vyuctovani);
    s.osoby.setVyuctovani(vyuctovani);
    s.pomery.VytvorPomery(QDate(2026, 1, 1), QDate(2026, 12, 1), 1);
    for (int unit = 1; unit <= kUnits; ++unit) {
        auto item = std::make_shared<cVyuctovaniPolozkyItem>();
        item->setPasport(unit);
        item->setPoradi(unit);
        item->setNaklady(vb::Currency::fromDouble(1234.5 + unit));
        item->setPredepsano(vb::Currency::fromDouble(1200));
        item->setMereno(QVariant(2.5f));
        item->setPodlahova_plocha(64.3f);
        item->setMerna_jednotka(QStringLiteral("os."));
        for (int month = 1; month <= kMonths; ++month) {
            auto m = std::make_shared<cVyuctovaniPolozkyObdobiItem>();
            m->setObdobi(Period(month));
            m->setNajemce(unit);
            m->setNaklady(vb::Currency::fromDouble(102.875));
            m->setPocet_osob(2.0f);
            item->Obdobi().Add(m, m->Key());
        }
        for (int r = 0; r < kReadingsPerUnit; ++r) {
            auto reading = std::make_shared<cVyuctovaniMeridlaItem>();
            reading->setVyrobni_cislo(QStringLiteral("V%1-%2").arg(unit).arg(r));
            reading->setPocatecni_stav(10.5f);
            reading->setKonecny_stav(22.25f);
            reading->setSpotreba(11.75f);
            item->Meridla().Add(reading, reading->Key());
        }
        s.polozky.Add(item, item->Key());
    }
}

// The per-tenant rows need the items' IDs: made once the items are stored.
void BuildOsoby(Settlement& s)
{
    for (const auto& entry : s.polozky.Items()) {
        const auto item = cVyuctovaniPolozky::Typed(entry);
        const int runs = item->Pasport() % kTenantChangeEvery == 0 ? 2 : 1;
        for (int run = 0; run < runs; ++run) {
            auto row = std::make_shared<cVyuctovaniOsobyItem>();
            row->setPolozka(item->ID());
            row->setPasport(item->Pasport());
            row->setPoradi(item->Poradi());
            row->setNajemce(item->Pasport() * 10 + run);
            row->setObdobiOd(Period(run == 0 ? 1 : 7));
            row->setObdobiDo(Period(runs == 1 || run == 1 ? 12 : 6));
            row->setNaklady(item->Naklady());
            s.osoby.Add(row, row->Key());
        }
    }
}

double Ms(QElapsedTimer& timer)
{
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--large")))
        return LargeSettlementRun(app.arguments());
    QTemporaryDir home;
    qputenv("KVR_HOME", home.path().toUtf8());
    const QString path = home.filePath(QStringLiteral("KVR.MDB"));
    QString source = QStringLiteral(KVR_TEMPLATE_FILE);
    for (const QString& argument : app.arguments().mid(1)) {
        if (!argument.startsWith(QStringLiteral("--")))
            source = argument;
    }
    if (!QFile::copy(source, path))
        return 1;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(path);
    if (!connection->Connection() || !connection->Execute(QStringLiteral(
            "INSERT INTO Vyuctovani (Pasport, DruhSluzby, Metoda, ObdobiOd, ObdobiDo) VALUES (1, 1, 1, '202601', '202612');")))
        return 1;
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT Max(ID) FROM Vyuctovani;"), adoOpenStatic, adoLockReadOnly);
    const int vyuctovani = rs.Fields()->Item(0).Value().toInt();
    rs.CloseMe();

    Settlement s;
    s.polozky.setConnection(connection);
    s.pomery.setConnection(connection);
    s.osoby.setConnection(connection);
    Build(s, vyuctovani);

    QElapsedTimer timer;
    QElapsedTimer total;
    timer.start();
    total.start();
    bool ok = connection->BeginTrans();
    ok = ok && s.polozky.SaveData(QString(), nullptr, true);
    const double items = Ms(timer);
    if (app.arguments().contains(QStringLiteral("--per-item"))) {
        // The earlier way: each item's months and readings by their own bulk write and reload.
        for (const auto& entry : s.polozky.Items()) {
            cVyuctovaniPolozky::Typed(entry)->Obdobi().QuickInsert(connection);
            cVyuctovaniPolozky::Typed(entry)->Meridla().QuickInsert(connection);
        }
    } else {
        s.polozky.QuickInsertZaznamy(connection);
    }
    const double months = Ms(timer);
    ok = ok && s.pomery.SaveData();
    const double pomery = Ms(timer);
    BuildOsoby(s);
    s.osoby.QuickInsert();
    const double osoby = Ms(timer);
    ok = ok && connection->CommitTrans();
    const double commit = Ms(timer);
    const double all = double(total.nsecsElapsed()) / 1e6;

    std::printf("items (%d, batch save)            %8.1f ms\n", kUnits, items);
    std::printf("months (%d) and readings (%d)      %8.1f ms\n", kUnits * kMonths, kUnits * kReadingsPerUnit, months);
    std::printf("coefficients (12, save)            %8.1f ms\n", pomery);
    std::printf("per-tenant rows (%d, bulk insert)  %8.1f ms\n", s.osoby.Count(), osoby);
    std::printf("commit                             %8.1f ms\n", commit);
    std::printf("total (one transaction)            %8.1f ms%s\n", all, ok ? "" : "  (FAILED)");
    return ok ? 0 : 1;
}
