/*
 * Writes a DOUBLE folder into a temporary directory, points the registry and the agenda's settings
 * at it, and then measures the export window and the export itself. The settings have to be in
 * place before the window is made or an export runs. The export step drives the export class
 * directly, one run for each period of the chosen year, and the rows that arrived in the tables
 * are printed at the end.
 */
#include "tools/bench_windows/DoubleBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/accounting/cPredpisyExportDouble.h"
#include "KVRdata/access/cDoubleDatabase.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/kvrfixtures/lib/DoubleFixture.h"

#include <QComboBox>
#include <QDate>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The year with the most periods of monthly prescriptions (the latest of equals).
QString DoubleBenchRok(const QStringList& obdobi)
{
    // Periods counted by year, which is the first four characters: "202704" counts for "2027".
    QMap<QString, int> roky;
    for (const QString& o : obdobi)
        ++roky[o.left(4)];
    QString best;
    // QMap hands out its keys in ascending order, so >= lets a later year replace an earlier one
    // with the same count: 12 periods in both 2025 and 2026 give 2026. With no periods the result
    // is an empty string.
    for (auto it = roky.begin(); it != roky.end(); ++it) {
        if (best.isEmpty() || it.value() >= roky.value(best))
            best = it.key();
    }
    return best;
}

// Gives -1 when the table cannot be opened, to tell it from an empty one with 0 rows.
int DoubleBenchRadky(const QString& folder, const char* table)
{
    dbf::DbfTable t;
    return t.open(folder + QStringLiteral("/F1/") + QString::fromLatin1(table) + QStringLiteral(".DBF")) ? t.recordCount() : -1;
}

} // namespace

void MeasureDouble(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    cAgenda& agenda = *main.Agenda();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("DOUBLE"));
    const int year = QDate::currentDate().year();
    QString error;
    if (!kvrfixtures::WriteDoubleFolder(folder, 1, year, &error)) {
        std::printf("DOUBLE: stand-in folder not written: %s\n", qPrintable(error));
        return;
    }
    registry::Store::instance().setString(registry::modulyKey(), QStringLiteral("DOUBLE_PATH"), folder);
    cPropertyFields* settings = agenda.DataProperties();
    settings->setValue(QStringLiteral("DOUBLEJOIN"), 1);
    settings->setValue(QStringLiteral("DOUBLECODEPAGE"), 1);
    settings->setValue(QStringLiteral("DOUBLEACTIVE"), year);
    // "F1" is also the subfolder DoubleBenchRadky reads, and the year here must be the one in
    // DOUBLEACTIVE: for 2027 the setting is named DOUBLE2027.
    settings->setValue(QStringLiteral("DOUBLE%1").arg(year), QStringLiteral("F1|Správa"));

    // Held outside the step, so the window stays open during the export and is destroyed on
    // return.
    std::unique_ptr<frmPredpisyExportDouble> okno;
    measure("DOUBLE export window opens with its periods", [&] {
        okno = std::make_unique<frmPredpisyExportDouble>(agenda, &main);
        okno->setConnection(agenda.DataDBConnection());
        okno->show();
        return okno->cboObdobi()->count() > 0;
    });
    const QStringList obdobi = cPredpisyExportDouble::ObdobiKExportu(agenda.DataDBConnection(), true);
    const QString rok = DoubleBenchRok(obdobi);
    int predpisu = 0;
    measure("DOUBLE export: the prescriptions of a year", [&] {
        // With no periods the loop does nothing, predpisu stays 0 and the step reports a failure.
        for (const QString& o : obdobi) {
            if (!o.startsWith(rok))
                continue;
            cPredpisyExportDouble export_;
            // Adds the total only at the last step of a run: 1/3, 2/3 and 3/3 add 3 once, not
            // three times.
            QObject::connect(&export_, &cPredpisyExportDouble::ProcessStep, [&predpisu](int done, int total) {
                if (done == total)
                    predpisu += total;
            });
            export_.setConnectionKVR(agenda.DataDBConnection());
            export_.setDoubleData(&agenda.DoubleData());
            export_.setObdobi(o);
            export_.setOnlyNew(true);
            // Period "202704" gives 1 April 2027 as the date of issue and of supply, and 15 April
            // as the due date.
            const QDate first(o.left(4).toInt(), o.right(2).toInt(), 1);
            export_.setVystaveno(first);
            export_.setPlneni(first);
            export_.setSplatno(first.addDays(14));
            export_.setDruhDokladu(QStringLiteral("FV"));
            // The two trailing spaces belong to the value, which is three characters long.
            export_.setStredisko(QStringLiteral("1  "));
            export_.setCenovaSkupina(QStringLiteral("1"));
            export_.ExportujPredpisy();
        }
        return predpisu > 0;
    });
    std::printf("  (year %s: %d prescriptions; POH1 %d, FAKTUR %d, UCT2 %d, ICO %d rows)\n", qPrintable(rok), predpisu,
                DoubleBenchRadky(folder, "POH1"), DoubleBenchRadky(folder, "FAKTUR"), DoubleBenchRadky(folder, "UCT2"),
                DoubleBenchRadky(folder, "ICO"));
}
