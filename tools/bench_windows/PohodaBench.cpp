#include "tools/bench_windows/PohodaBench.h"

#include "KVR/shell/cAgenda.h"
#include "KVRZaklad/core/accounting/cPohodaData.h"
#include "KVRZaklad/payments/cPrijatePlatbyExportPohoda.h"
#include "KVRZaklad/prescriptions/cPredpisyExportPohoda.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDate>
#include <QDir>
#include <QStringList>

namespace {

QStringList PohodaBenchPeriods(jet::Database& db, const QString& sql)
{
    QStringList periods;
    auto rows = db.query(sql);
    while (rows && rows->next())
        periods << rows->value(0).toString();
    return periods;
}

int PohodaBenchCount(const std::shared_ptr<cConnection>& connection, const QString& table)
{
    auto rows = connection->Connection()->database()->query(QStringLiteral("SELECT Count(*) FROM ") + table);
    return rows && rows->next() ? rows->value(0).toInt() : -1;
}

} // namespace

void MeasurePohoda(cAgenda& agenda, const PohodaMeasure& measure)
{
    const auto data = agenda.DataDBConnection();
    cPohodaData& pohoda = agenda.PohodaData();
    if (pohoda.DataFile().isEmpty()) {
        const QString folder = samplegen::SlozkaPartneru(data->FileName());
        QString error;
        if (!QDir().mkpath(folder) || !samplegen::PripojPohodu(data->FileName(), folder, &error))
            return measure("agenda linked to Pohoda", [] { return false; });
        pohoda.setDataFile(QDir(folder).filePath(QStringLiteral("Pohoda.mdb")));
    }
    pohoda.AddMember(QStringLiteral("bench_windows"));
    if (!pohoda.Connection())
        return measure("Pohoda connection", [] { return false; });
    jet::Database& db = *data->Connection()->database();
    QStringList periods = PohodaBenchPeriods(db, QStringLiteral("SELECT DISTINCT Obdobi FROM Predpisy WHERE TypPredpisu = 1 "
                                                                "ORDER BY Obdobi DESC;"));
    periods = periods.mid(0, 12);
    const int before = PohodaBenchCount(pohoda.Connection(), QStringLiteral("FA"));
    measure("Pohoda invoice export of the twelve latest periods (every prescription)", [&] {
        bool ok = periods.size() == 12;
        for (const QString& obdobi : std::as_const(periods)) {
            cPredpisyExportPohoda engine;
            engine.setConnectionKVR(data);
            engine.setConnectionPohoda(pohoda.Connection());
            engine.setObdobi(obdobi);
            engine.setOnlyNew(false);
            engine.setDokladovaRada(1);
            engine.setPredkontace(1);
            engine.setVystaveno(QDate(obdobi.left(4).toInt(), obdobi.mid(4).toInt(), 1));
            engine.setPlneni(engine.Vystaveno());
            engine.setSplatno(engine.Vystaveno().addDays(14));
            engine.setZpravaNaKonci(false);
            engine.ExportujPredpisy();
            ok = ok && engine.Dokonceno();
        }
        const int written = PohodaBenchCount(pohoda.Connection(), QStringLiteral("FA")) - before;
        std::printf("  invoices written: %d\n", written);
        return ok && written >= 120000;
    });
    const QStringList sipo = PohodaBenchPeriods(db, QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby WHERE ImportSIPO = True;"));
    measure("Pohoda transfer of the SIPO month's payments", [&] {
        cPrijatePlatbyExportPohoda engine;
        engine.setConnectionKVR(data);
        engine.setConnectionPohoda(pohoda.Connection());
        engine.setObdobi(sipo.value(0));
        engine.setOnlyNew(true);
        engine.setDokladovaRada(4);
        engine.setPredkontace(4);
        engine.VyberPredpis = [](const cPrijatePlatbyExportPohoda::Vyber& vyber) -> std::optional<int> {
            return vyber.Predpisy.first().ID;
        };
        int total = 0;
        engine.ProcessStep = [&total](int, int all) { total = all; };
        engine.ExportujPlatby();
        const int posted = PohodaBenchCount(pohoda.Connection(), QStringLiteral("pINT"));
        std::printf("  SIPO payments: %d, documents written: %d\n", total, posted);
        return total > 0 && posted > 0;
    });
    pohoda.RemoveMember(QStringLiteral("bench_windows"));
}
