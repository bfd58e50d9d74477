/*
 * Drives the invoice list through its menu command and its own handlers, as a user would. Each
 * step leaves a filter, a current column or a current row behind that later steps build on, so
 * their order matters. If the list does not open, the rest is skipped.
 */
#include "tools/bench_windows/CostsBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/costs/frmNaklady.h"
#include "KVR/costs/frmNakladyDlg.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <QMdiArea>

void MeasureCosts(frmMain& main, void (*Measure)(const char* what, const std::function<bool()>& step))
{
    frmNaklady* list = nullptr;
    Measure("costs: invoice list opens", [&] {
        main.RunMenuCommand(QStringLiteral("mnuVydajeFaktury"));
        list = modNaklady::Naklady(main);
        return list && list->rsADO()->RecordCount() > 0;
    });
    if (!list)
        return;
    // Taken before any filter: with the filter on there must be fewer rows than this, and with it
    // off exactly as many again.
    const int all = list->rsADO()->RecordCount();
    Measure("costs: filter by description and total applied", [&] {
        list->Filter().Popis = QString::fromUtf8("Teplárna*");
        list->Filter().CelkemOd = QStringLiteral("100 000");
        list->ActivateFilter();
        return list->FilterActive() && list->rsADO()->RecordCount() < all;
    });
    Measure("costs: filter off", [&] {
        list->FilterButton();
        return list->rsADO()->RecordCount() == all;
    });
    Measure("costs: filter by the supplier of the current cell", [&] {
        list->setCurrentColumn(6);
        list->FilterSelectButton();
        return list->FilterActive();
    });
    // Takes the supplier filter off outside the measured time, so that the find and the sort run
    // over the whole list.
    list->FilterButton();
    // The result is turned round: finding "zzz" counts as a failure.
    Measure("costs: find in every column (no hit)", [&] { return !list->FindFirst(QStringLiteral("zzz"), QString()); });
    Measure("costs: sort by total, descending", [&] {
        list->setCurrentColumn(3);
        list->Sorting(true);
        return !list->rsADO()->Sort().isEmpty();
    });
    list->RemoveSorting();
    list->rsADO()->MoveLast();
    // The editor is looked up under a key made from the row's ID: invoice 42 gives "Naklady42".
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    const QString key = QStringLiteral("Naklady%1").arg(id);
    frmNakladyDlg* editor = nullptr;
    Measure("costs: editor of an invoice opens", [&] {
        list->HotKeyF3();
        editor = qobject_cast<frmNakladyDlg*>(main.MultiForms().Item(key));
        return editor != nullptr;
    });
    if (editor)
        Measure("costs: editor saves header and items", [&] { return editor->SaveData(); });
    main.MdiArea()->closeAllSubWindows();
}
