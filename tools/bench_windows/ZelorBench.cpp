/*
 * Posts up to twelve periods of rent prescriptions into a temporary Zelor database made beside the
 * agenda. Setup comes first: the database is made and the periods are read, and the timed step
 * then runs one export for each period and adds up its counts. The database vanishes with its
 * folder at the end unless an environment variable names a place for a copy.
 */
#include "tools/bench_windows/ZelorBench.h"

#include "KVR/session/cAgenda.h"
#include "KVRZaklad/accounting/cPredpisyExport.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

void MeasureZelorExport(cAgenda& agenda, const ZelorMeasure& measure)
{
    const auto db = agenda.DAODataDB();
    QTemporaryDir dir;
    QString error;
    if (!db || !samplegen::PripojZelor(db->DatabaseName(), dir.path(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return;
    }
    const QString zelor = QDir(dir.path()).filePath(QStringLiteral("Zelor.mdb"));
    QStringList periods;
    const auto rs = db->OpenRecordset(
        QStringLiteral("SELECT Obdobi FROM Predpisy WHERE TypPredpisu = 1 GROUP BY Obdobi ORDER BY Obdobi"), 4);
    // Takes the oldest twelve periods, as they come in ascending order. Fewer make the step below
    // fail.
    for (; rs && !rs->isEOF() && periods.size() < 12; rs->MoveNext())
        periods << rs->value(0).toString();
    qint32 exported = 0;
    qint32 commits = 0;
    measure("Zelor prescription export of a year (12 periods)", [&] {
        for (const QString& obdobi : periods) {
            // A new engine for each period, so its counts belong to that period and are summed
            // below.
            cPredpisyExport engine;
            engine.setConnectionKVR(agenda.DataDBConnection());
            engine.setZelorSource(zelor);
            engine.setObdobi(obdobi);
            engine.setOnlyNew(true);
            engine.setDokladovaRada(2);
            engine.setStrediskaUse(true);
            engine.setStredisko(1);
            // The period 202603 splits into 2026 and 03, giving 1 March 2026 as the date of issue
            // and supply; 14 days later makes it due on 15 March.
            const QDate first(obdobi.left(4).toInt(), obdobi.mid(4).toInt(), 1);
            engine.setVystaveno(first);
            engine.setPlneni(first);
            engine.setSplatno(first.addDays(14));
            engine.setUserID(1);
            engine.ExportujPredpisy();
            engine.setConnectionKVR(nullptr);
            exported += engine.Exported();
            commits += engine.Commits();
        }
        return periods.size() == 12 && exported >= 100000;
    });
    std::fprintf(stderr, "  %d prescriptions of %d periods, %d commits\n", exported, int(periods.size()), commits);
    // The written Zelor database kept for a comparison of its rows.
    if (const QString keep = qEnvironmentVariable("KVR_BENCH_ZELOR_KEEP"); !keep.isEmpty()) {
        // QFile::copy refuses to overwrite, so a copy kept from an earlier run is removed first.
        QFile::remove(keep);
        QFile::copy(zelor, keep);
    }
}
