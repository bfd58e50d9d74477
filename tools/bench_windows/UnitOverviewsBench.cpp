/*
 * Times three overviews over the large agenda: the paid advances window, the abbreviated statement
 * and the record sheets of one building. Small queries first pick the year, the group and the
 * units. The statement and the sheets are split into making rows in memory and writing them into
 * the report database, with the rows kept between the steps; the statement is then repeated
 * through its window. The sheets end as a PDF through an installed output, so they must be written
 * before the report is shown.
 */
#include "tools/bench_windows/UnitOverviewsBench.h"

#include "tools/bench_windows/BenchPdfOutput.h"

#include "KVR/app/frmMain.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/frmVystupyZaplZalohy.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVR/reports/cSestavyKmenoveListy.h"
#include "KVR/reports/cSestavyZkracenyVypis.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cVystupyZaplZalohy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace benchwindows {

namespace {

QList<int> UnitOverviewsBenchJednotky(cDAODBServices& db)
{
    QList<int> out;
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT ID FROM Pasporty WHERE Level = 5 ORDER BY ID;"), 4);
    // A recordset that failed to open gives an empty list, the same as a table without units.
    for (; rs && !rs->isEOF(); rs->MoveNext())
        out.append(rs->value(0).toInt());
    return out;
}

int UnitOverviewsBenchRok(cDAODBServices& db)
{
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy;"), 4);
    // A period is text with the year first, so 202612 gives 2026. An empty table yields Null from
    // Max, whose text is empty and turns into 0.
    return rs && !rs->isEOF() ? rs->value(0).toString().left(4).toInt() : 0;
}

// The top node of a group of buildings.
int UnitOverviewsBenchSkupina(cDAODBServices& db)
{
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE Level = 2;"), 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// The flats of the building of the first flat.
QList<int> UnitOverviewsBenchByty(cDAODBServices& db)
{
    QList<int> out;
    // The inner query finds the smallest building number among buildings that hold a flat, and the
    // outer one lists the flats of that building by ID. Buildings with no unit of type 2 are
    // therefore passed over.
    const auto rs = db.OpenRecordset(
        QStringLiteral("SELECT p.ID FROM Pasporty AS p INNER JOIN sqlPasporFullPath AS f ON p.ID = f.ID"
                       " WHERE p.PasportType = 2 AND f.DumID = (SELECT Min(DumID) FROM sqlPasporFullPath AS g"
                       " INNER JOIN Pasporty AS q ON q.ID = g.ID WHERE q.PasportType = 2) ORDER BY p.ID;"),
        4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        out.append(rs->value(0).toInt());
    return out;
}

} // namespace

void MeasureUnitOverviews(frmMain& Main, const UnitOverviewsMeasureStep& Measure)
{
    cAgenda& agenda = *Main.Agenda();
    const int rok = UnitOverviewsBenchRok(*agenda.DAODataDB());
    frmVystupyZaplZalohy* zalohy = nullptr;
    Measure("unit overviews: paid advances window opens", [&] {
        Main.RunMenuCommand(QStringLiteral("mnuVystupyZalSluzby"));
        // Null when the menu command left some other window active; the whole block on paid
        // advances is then skipped.
        zalohy = qobject_cast<frmVystupyZaplZalohy*>(Main.ActiveChild());
        QApplication::processEvents();
        return zalohy != nullptr;
    });
    if (zalohy) {
        // The whole tree: every top node built in turn.
        Measure("unit overviews: paid advances of a year, whole tree, grids filled", [&] {
            int rows = 0;
            zalohy->txtDatum(0)->setValue(QDate(rok, 1, 1));
            zalohy->txtDatum(1)->setValue(QDate(rok, 12, 31));
            QTreeWidget* tree = zalohy->tvwDomy();
            // Each click replaces the list with that of the current node, so the counts are added
            // up node by node. The kinds printed below are those of the last node.
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                tree->setCurrentItem(tree->topLevelItem(i));
                zalohy->cmdCreate()->click();
                QApplication::processEvents();
                rows += zalohy->Zalohy().Count();
            }
            std::printf("    (%d rows, %d kinds)\n", rows, int(zalohy->Zalohy().Columns().size()));
            return rows > 0;
        });
        // The group of buildings at the top of the tree read both ways: its units named in the
        // statements, and the whole file's rows of the year kept by the walk.
        QTreeWidget* tree = zalohy->tvwDomy();
        // Built in the form of the tree's node keys, so a group with ID 2 is searched for as ID2.
        const QString skupina = QStringLiteral("ID%1").arg(UnitOverviewsBenchSkupina(*agenda.DAODataDB()));
        QTreeWidgetItem* uzel = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (cPasportTree::NodeKey(tree->topLevelItem(i)) == skupina)
                uzel = tree->topLevelItem(i);
        // The same group is read twice, first with 500 and then with 0, which selects the reading
        // of the whole file. The label is chosen from the same value, so the two cannot drift
        // apart.
        for (int davka : {500, 0}) {
            Measure(davka ? "unit overviews: paid advances of a year, a group of buildings, its units named"
                          : "unit overviews: paid advances of a year, a group of buildings, the whole file read",
                    [&] {
                        zalohy->Zalohy().setDavka(davka);
                        tree->setCurrentItem(uzel);
                        zalohy->cmdCreate()->click();
                        QApplication::processEvents();
                        std::printf("    (%d rows)\n", zalohy->Zalohy().Count());
                        // The node is tested too: with none found, the count could come from a
                        // list that has nothing to do with the group.
                        return uzel && zalohy->Zalohy().Count() > 0;
                    });
        }
        // Puts back the 500 that the first pass used, as the loop ends with 0.
        zalohy->Zalohy().setDavka(500);
    }
    const QList<int> jednotky = UnitOverviewsBenchJednotky(*agenda.DAODataDB());
    cSestavyZkracenyVypis vypis(*agenda.DAODataDB(), agenda.Sestavy().SestavyDB());
    // Filled by the first step and written by the second, so each time covers just its own half of
    // the work.
    QList<cSestavyMesicniPredpisUhrad> radky;
    Measure("unit overviews: abbreviated statement of every unit, rows made", [&] {
        const QString obdobi = cSestavyZkracenyVypis::Obdobi(*agenda.DAODataDB()).value(0);
        radky = vypis.Radky(vypis.VyberJednotky(jednotky, obdobi), obdobi, QStringLiteral("Správa"));
        std::printf("    (%d units, %d rows)\n", int(jednotky.size()), int(radky.size()));
        return !radky.isEmpty();
    });
    Measure("unit overviews: abbreviated statement written into its table", [&] {
        // Reports success without a check of the table; what this step yields is the time.
        vypis.Zapis(radky);
        return true;
    });
    // As the clerk does it: every building ticked in the window, then "Sestava" without the preview.
    {
        // Lives in its own block so that the window is gone before the record sheets are measured.
        frmSestavyZkracenyVypis okno(Main, agenda);
        Measure("unit overviews: abbreviated statement window, every building ticked", [&] {
            QTreeWidget* tree = okno.tvwDomy();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
            return tree->topLevelItemCount() > 0;
        });
        Measure("unit overviews: abbreviated statement window, rows and table of the ticked units", [&] {
            if (!okno.VytvoritSestavu())
                return false;
            // Counts what VytvoritSestavu left in the report table. Count(*) gives a row even for
            // an empty table, so the -1 means that the query could not be opened.
            const auto rs = agenda.Sestavy().SestavyDB().OpenRecordset(
                QStringLiteral("SELECT Count(*) FROM MesicniPredpisUhrad;"), 4);
            std::printf("    (%d rows)\n", rs ? rs->value(0).toInt() : -1);
            return true;
        });
    }

    const QList<int> byty = UnitOverviewsBenchByty(*agenda.DAODataDB());
    // Declared before the output that writes into it, so the folder is removed after this function
    // has let go of the output. The PDF goes with it.
    QTemporaryDir dir;
    auto output = std::make_shared<BenchPdfOutput>(dir.filePath(QStringLiteral("KmenoveListy.pdf")));
    ReportOutput::install(output);
    cSestavyKmenoveListy listy(*agenda.DAODataDB(), agenda.Sestavy().SestavyDB(), agenda.DataDBConnection());
    cSestavyKmenoveListy::Sestava listyRadky;
    Measure("unit overviews: record sheets of one building, rows made", [&] {
        listyRadky = listy.Sestav(byty, QDate::currentDate(), SestavyCteni::Pronajimatel([&agenda](const QString& Name) { return agenda.Nastaveni(Name); }), {});
        // One record for each flat is expected; a flat left out or doubled fails the step.
        return listyRadky.Kmen.size() == byty.size();
    });
    Measure("unit overviews: record sheets, Kmen and marks written", [&] {
        // Show in the next step is handed no rows, so the sheets have to be in the report tables
        // by then.
        listy.Zapis(listyRadky);
        return true;
    });
    Measure("unit overviews: record sheets, report 12 to PDF", [&] {
        agenda.Sestavy().Show(Sestava::KmenoveListy, Zobrazeni::Nahled, {});
        std::printf("    (%d flats, %d pages)\n", int(byty.size()), output->Pages);
        return output->Written;
    });
    // Ends the redirection to the PDF before the temporary folder disappears.
    ReportOutput::install(nullptr);
}

} // namespace benchwindows
