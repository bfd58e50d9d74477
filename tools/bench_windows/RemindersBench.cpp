/*
 * Times the reminders from the model upwards: first the proposals without a window, then the same
 * kind of work through the wizard, then the list of runs already created, and last the archive's
 * export to a workbook. The difference between the first two shows what the window adds. Each
 * window is destroyed before the next part begins. A failed step lowers the common result but the
 * rest still run, except that a missing archive ends the function at once.
 */
#include "tools/bench_windows/RemindersBench.h"
#include "tools/bench_windows/BenchMeasure.h"

#include "KVR/app/frmMain.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRZaklad/payments/cUpominky.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Creates a window by its command name and hands it over as the wanted class. The first pointer
// gives up the window only after the cast succeeds; a window of another class is destroyed here
// and the caller gets null.
template <class T>
std::unique_ptr<T> RemindersWindow(frmMain& main, cCommandName name)
{
    std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(name, main));
    auto* window = qobject_cast<T*>(made.get());
    if (!window)
        return nullptr;
    made.release();
    return std::unique_ptr<T>(window);
}

} // namespace

bool MeasureReminders(frmMain& main)
{
    bool ok = true;
    {
        // The inner block frees the model and its proposals before the wizard builds its own.
        cUpominky model;
        model.setConnection(main.Agenda()->DataDBConnection());
        model.setVyber(kvrUpominkyVyber_VsechnyPredpisy);
        model.setPodminka(kvrUpominkyPodminka_VsechnyNedoplatky);
        model.setPenale(kvrUpominkyPenale_Promile);
        model.setPenalePromile(2.5f);
        // The &= operator does not short-circuit, so the measurement runs even when an earlier one
        // has failed.
        ok &= BenchMeasure("reminders model: proposals of every unpaid one", [&] {
            model.VytvorUpominky();
            return model.Count() > 0;
        });
    }
    std::unique_ptr<frmPredpisyArchivUpominky> wizard;
    ok &= BenchMeasure("reminders wizard opens", [&] {
        wizard = RemindersWindow<frmPredpisyArchivUpominky>(main, cmd::frmPredpisyArchivUpominky);
        if (wizard)
            wizard->show();
        return wizard != nullptr;
    });
    if (wizard) {
        // The choices must be made before Next is clicked. The first click only moves on and is
        // not timed; the second one, inside the measurement, has to reach step 3 with proposals
        // listed.
        wizard->optNeuhrazene(2)->setChecked(true);
        wizard->optPenale(2)->setChecked(true);
        wizard->cmdNext()->click();
        ok &= BenchMeasure("reminders wizard: proposals of every unpaid one", [&] {
            wizard->cmdNext()->click();
            return wizard->Krok() == 3 && wizard->lvwUpominky()->topLevelItemCount() > 0;
        });
        std::printf("%-52s %10d\n", "  proposals listed", wizard->lvwUpominky()->topLevelItemCount());
        wizard.reset();
    }

    std::unique_ptr<frmPredpisyArchivUpominkyList> list;
    ok &= BenchMeasure("created reminders list opens", [&] {
        list = RemindersWindow<frmPredpisyArchivUpominkyList>(main, cmd::frmPredpisyArchivUpominkyList);
        if (list)
            list->show();
        return list != nullptr;
    });
    // An agenda without any created run skips this part and does not fail.
    if (list && list->lstPrehled()->count() > 0) {
        ok &= BenchMeasure("created reminders list: a run chosen", [&] {
            list->lstPrehled()->setCurrentRow(0);
            return list->lvwUpominky()->topLevelItemCount() > 0;
        });
        std::printf("%-52s %10d\n", "  reminders of the newest run", list->lvwUpominky()->topLevelItemCount());
    }
    list.reset();

    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return false;
    // Set before the rows are counted and exported, so both concern the same selection.
    archiv->setObdobiStart(202603);
    int opened = 0;
    // Takes the place of opening the finished document, so no spreadsheet program starts and the
    // calls can be counted.
    modDokumenty::setOpener([&opened](const QUrl&) {
        ++opened;
        return true;
    });
    const int rows = archiv->rsADO()->RecordCount();
    ok &= BenchMeasure("archive: workbook of one period (EXCEL)", [&] {
        archiv->ToolButton(QStringLiteral("EXCEL"))->trigger();
        // Exactly one document must have been handed over; none or two fail the step.
        return opened == 1;
    });
    std::printf("%-52s %10d\n", "  rows written", rows);
    // The opener refers to a local counter, so it must be removed before the function returns.
    modDokumenty::setOpener(nullptr);
    main.MdiArea()->closeAllSubWindows();
    return ok;
}
