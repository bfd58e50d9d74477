/*
 * Measures the payments overview, its report and the debtors through their windows, then runs the
 * debtors' query alone in two forms to show where the time goes. The year comes from the newest
 * prescriptions. The report step prints what the overview step left in the window, so it depends
 * on that one. Reports go to a PDF file only while the output object is installed.
 */
#include "tools/bench_windows/OverviewsBench.h"

#include "tools/bench_windows/BenchPdfOutput.h"

#include "KVR/app/frmMain.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/session/cAgenda.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cPrehledyNeplatici.h"
#include "KVRVystupy/overviews/cPrehledyPlateb.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace benchwindows {

namespace {

// The year of the newest prescriptions.
int OverviewsBenchRok(frmMain& Main)
{
    // The year is the first four characters of the period, "202712" giving 2027; without a row the
    // result is 0.
    const auto rs = Main.Agenda()->DAODataDB()->OpenRecordset(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy;"), 4);
    return rs && !rs->isEOF() ? rs->value(0).toString().left(4).toInt() : 0;
}

// The rows a statement reads, as a list window opens them.
int OverviewsBenchRows(frmMain& Main, const QString& Sql)
{
    cADODBRecordset rows;
    rows.setMainConnection(Main.Agenda()->DataDBConnection());
    rows.OpenRecordset(Sql, adoOpenStatic, adoLockReadOnly);
    return rows.RecordCount();
}

} // namespace

void MeasureOverviews(frmMain& Main, const OverviewsMeasureStep& Measure)
{
    const int rok = OverviewsBenchRok(Main);
    frmPrehledyPlateb* platby = nullptr;
    Measure("overviews: payments overview window opens", [&] {
        Main.OpenSingle(cmd::frmPrehledyPlateb);
        platby = qobject_cast<frmPrehledyPlateb*>(Main.ActiveChild());
        // Pending events run inside the step, so the window's first painting belongs to the
        // measured time.
        QApplication::processEvents();
        return platby != nullptr;
    });
    if (!platby)
        return;
    Measure("overviews: payments overview of a year, whole tree, grid filled", [&] {
        platby->txtDatum(0)->setValue(QDate(rok, 1, 1));
        platby->txtDatum(1)->setValue(QDate(rok, 12, 31));
        // No current item in the tree stands for the whole tree, which is the largest case.
        platby->tvwDomy()->setCurrentItem(nullptr);
        platby->cmdCreate()->click();
        QApplication::processEvents();
        // The grid has one row more than the overview: 500 entries must give 501 rows.
        return platby->PrehledPlateb().Count() > 0 && platby->fgPrehled()->rowCount() == platby->PrehledPlateb().Count() + 1;
    });
    QTemporaryDir dir;
    // Shared with ReportOutput, while this pointer stays here so that Written and Pages can be
    // read after printing.
    auto output = std::make_shared<BenchPdfOutput>(dir.filePath(QStringLiteral("PrehledyPlateb.pdf")));
    ReportOutput::install(output);
    Measure("overviews: report 4 of that overview to PDF", [&] {
        // Pages and Written are filled by show(), so they are read only after the report has been
        // printed; if show() is not called, Written stays false and the step fails.
        platby->ReportPrint();
        std::printf("    (%d rows, %d pages)\n", platby->PrehledPlateb().Count(), output->Pages);
        return output->Written;
    });
    // Taken out again before the temporary folder goes, so that no later report is sent to a file
    // in it.
    ReportOutput::install(nullptr);
    Main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();

    frmPrehledyPlatebNeplatici* neplatici = nullptr;
    // Opened outside the step, so that only the working out of the debtors is timed. A window that
    // did not open is reported as a failure inside the step.
    Main.OpenSingle(cmd::frmPrehledyPlatebNeplatici);
    neplatici = qobject_cast<frmPrehledyPlatebNeplatici*>(Main.ActiveChild());
    Measure("overviews: debtors of all units", [&] {
        if (!neplatici)
            return false;
        neplatici->cmdCreate()->click();
        QApplication::processEvents();
        std::printf("    (%d debtors)\n", neplatici->PrehledyNeplatici().Count());
        return neplatici->PrehledyNeplatici().Count() > 0;
    });
    // Its parts: the prescriptions summed a unit and tenant, then the same with the house and
    // unit named through the full-path query, as the overview reads them.
    const QString sumy = QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Najemnik, Sum(Predpisy.Celkem) AS Celkem%1"
                                        " FROM Predpisy%2 GROUP BY Predpisy.Pasport, Predpisy.Najemnik;");
    Measure("overviews: the debtors' rows alone (prescriptions summed)", [&] {
        return OverviewsBenchRows(Main, sumy.arg(QString(), QString())) > 0;
    });
    Measure("overviews: those rows with their houses (sqlPasporFullPath)", [&] {
        // The house and unit are not in the GROUP BY, so they need an aggregate, and First() takes
        // one value from each group.
        return OverviewsBenchRows(Main, sumy.arg(QStringLiteral(", First(sqlPasporFullPath.Dum) AS Dum, First(sqlPasporFullPath.Objekt) AS Objekt"),
                                                 QStringLiteral(" INNER JOIN sqlPasporFullPath ON Predpisy.Pasport = sqlPasporFullPath.ID")))
               > 0;
    });
    Main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
}

} // namespace benchwindows
