/*
 * Runs two exports from the agenda's data file into the linked Pohoda file and judges them by the
 * rows that appear there. The link is made first if the agenda has none, and the connection is
 * held under a member name until the end. While the invoices are exported, a counter on each of
 * the two SQLite handles records statements and commits, which gives figures per invoice beside
 * the time. The counters are removed before the payments are transferred, so that step is only
 * timed.
 */
#include "tools/bench_windows/PohodaBench.h"

#include "KVR/session/cAgenda.h"
#include "KVRZaklad/accounting/PohodaZapis.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cPredpisyExportPohoda.h"
#include "KVRZaklad/accounting/cPrijatePlatbyExportPohoda.h"
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDate>
#include <QDir>
#include <QStringList>
#include <cstring>
#include <optional>
#include <sqlite3.h>

namespace {

// Statements begun and transactions committed on one handle while it lives: counts that do
// not depend on the machine's load.
class PohodaBenchCounts {
public:
    // Registers its own address with SQLite, so the object must stay where it was built while it
    // counts. A handle has one trace callback and one commit hook: a second counter on the same
    // handle would take the place of the first.
    explicit PohodaBenchCounts(jet::Database& db)
        : m_Db(db.handle())
    {
        sqlite3_trace_v2(m_Db, SQLITE_TRACE_STMT, &PohodaBenchCounts::Statement, this);
        sqlite3_commit_hook(m_Db, &PohodaBenchCounts::Commit, this);
    }
    // Without this SQLite would go on calling into a destroyed object at the next statement or
    // commit.
    ~PohodaBenchCounts()
    {
        sqlite3_trace_v2(m_Db, 0, nullptr, nullptr);
        sqlite3_commit_hook(m_Db, nullptr, nullptr);
    }
    qint64 Statements() const { return m_Statements; }
    qint64 Commits() const { return m_Commits; }

private:
    static int Statement(unsigned, void* self, void*, void* text)
    {
        // Statements of triggers come as comments: only the statements the program runs count.
        if (std::strncmp(static_cast<const char*>(text), "--", 2) != 0)
            ++static_cast<PohodaBenchCounts*>(self)->m_Statements;
        return 0;
    }
    // Called by SQLite just before a commit completes.
    static int Commit(void* self)
    {
        ++static_cast<PohodaBenchCounts*>(self)->m_Commits;
        // Zero lets the commit go on; any other value would turn it into a rollback.
        return 0;
    }
    sqlite3* m_Db;
    qint64 m_Statements = 0;
    qint64 m_Commits = 0;
};

// First column of the query's rows as text, in the query's order; empty when the query fails.
QStringList PohodaBenchPeriods(jet::Database& db, const QString& sql)
{
    QStringList periods;
    auto rows = db.query(sql);
    while (rows && rows->next())
        periods << rows->value(0).toString();
    return periods;
}

// Returns -1 when the count cannot be read, which keeps a failure apart from an empty table.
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
    // An agenda that already has a Pohoda file keeps it; only an empty path leads to the sample
    // partner being created beside the data file.
    if (pohoda.DataFile().isEmpty()) {
        const QString folder = samplegen::SlozkaPartneru(data->FileName());
        QString error;
        // A failed preparation is reported as a step that returns false, so it shows among the
        // results instead of passing in silence.
        if (!QDir().mkpath(folder) || !samplegen::PripojPohodu(data->FileName(), folder, &error))
            return measure("agenda linked to Pohoda", [] { return false; });
        pohoda.setDataFile(QDir(folder).filePath(QStringLiteral("Pohoda.mdb")));
    }
    // Joined before the connection is asked for; RemoveMember at the end must be given the same
    // name.
    pohoda.AddMember(QStringLiteral("bench_windows"));
    if (!pohoda.Connection())
        return measure("Pohoda connection", [] { return false; });
    jet::Database& db = *data->Connection()->database();
    QStringList periods = PohodaBenchPeriods(db, QStringLiteral("SELECT DISTINCT Obdobi FROM Predpisy WHERE TypPredpisu = 1 "
                                                                "ORDER BY Obdobi DESC;"));
    // The query sorts from the newest, so the first twelve are the latest. With fewer periods the
    // list is shorter and the export step fails on its size check.
    periods = periods.mid(0, 12);
    // The file may hold invoices already, so the number written is the difference from this count.
    const int before = PohodaBenchCount(pohoda.Connection(), QStringLiteral("FA"));
    // Built in place because the constructor hands out the object's address, and optional so that
    // the counting can be ended before the function does.
    std::optional<PohodaBenchCounts> dataCounts(std::in_place, db);
    std::optional<PohodaBenchCounts> pohodaCounts(std::in_place, *pohoda.Connection()->Connection()->database());
    measure("Pohoda invoice export of the twelve latest periods (every prescription)", [&] {
        bool ok = periods.size() == 12;
        // As the dialog does: the periods share what they read of the payers and the address book.
        const auto pamet = std::make_shared<pohoda::Pamet>();
        // A period that does not finish makes the step fail but does not stop the loop; the later
        // periods are still exported and timed.
        for (const QString& obdobi : std::as_const(periods)) {
            cPredpisyExportPohoda engine;
            engine.setPamet(pamet);
            engine.setConnectionKVR(data);
            engine.setConnectionPohoda(pohoda.Connection());
            engine.setObdobi(obdobi);
            engine.setOnlyNew(false);
            // The sample's invoices of the series "Nájemné" carry numbers the series reaches
            // within a year: the year goes to the series "FV".
            engine.setDokladovaRada(2);
            engine.setPredkontace(1);
            // The period is the year followed by the month: "202603" gives 1 March 2026, and the
            // due date two lines below becomes 15 March 2026.
            engine.setVystaveno(QDate(obdobi.left(4).toInt(), obdobi.mid(4).toInt(), 1));
            engine.setPlneni(engine.Vystaveno());
            engine.setSplatno(engine.Vystaveno().addDays(14));
            engine.setZpravaNaKonci(false);
            engine.ExportujPredpisy();
            ok = ok && engine.Dokonceno();
        }
        const int written = PohodaBenchCount(pohoda.Connection(), QStringLiteral("FA")) - before;
        std::printf("  invoices written: %d\n", written);
        // Zero when nothing was written, which avoids a division by zero. With 120,000 invoices
        // and 240,000 statements the printed figure is 2.00.
        const double perRecord = written > 0 ? 1.0 / written : 0.0;
        std::printf("  statements per invoice: data file %.2f, Pohoda %.2f; commits: data file %lld, Pohoda %lld\n",
                    double(dataCounts->Statements()) * perRecord, double(pohodaCounts->Statements()) * perRecord,
                    dataCounts->Commits(), pohodaCounts->Commits());
        return ok && written >= 120000;
    });
    // Detaches both callbacks, so the queries and the transfer below run without the cost of
    // tracing.
    dataCounts.reset();
    pohodaCounts.reset();
    // Max gives one row even when no payment matches; its value is then null and the period an
    // empty text.
    const QStringList sipo = PohodaBenchPeriods(db, QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby WHERE ImportSIPO = True;"));
    measure("Pohoda transfer of the SIPO month's payments", [&] {
        cPrijatePlatbyExportPohoda engine;
        engine.setConnectionKVR(data);
        engine.setConnectionPohoda(pohoda.Connection());
        engine.setObdobi(sipo.value(0));
        engine.setOnlyNew(true);
        engine.setDokladovaRada(4);
        engine.setPredkontace(4);
        // Answers the engine's question which prescription a payment belongs to with the first one
        // offered, so the transfer runs without a user. The offered list must not be empty, since
        // first() needs an element.
        engine.VyberPredpis = [](const cPrijatePlatbyExportPohoda::Vyber& vyber) -> std::optional<int> {
            return vyber.Predpisy.first().ID;
        };
        int total = 0;
        // Keeps the total from the last progress call. If the engine never reports progress it
        // stays 0 and the step fails.
        engine.ProcessStep = [&total](int, int all) { total = all; };
        engine.ExportujPlatby();
        const int posted = PohodaBenchCount(pohoda.Connection(), QStringLiteral("pINT"));
        std::printf("  SIPO payments: %d, documents written: %d\n", total, posted);
        return total > 0 && posted > 0;
    });
    pohoda.RemoveMember(QStringLiteral("bench_windows"));
}
