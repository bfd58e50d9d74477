/*
 * Drives the settlement windows through a year's settlement of one group of buildings: by floor
 * area first, then hot water and meters through a shared template. For each, a dialog is filled
 * in, the list window builds the settlement from it, and the resulting window is shown, computed,
 * saved and printed. Reports go to an installed output that counts pages, which is how a print
 * step knows it succeeded. The list window has to stay open throughout, since it creates and
 * releases every settlement window.
 */
#include "tools/bench_windows/SettlementBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniMeridla.h"
#include "KVR/settlement/frmVyuctovaniNew.h"
#include "KVR/settlement/frmVyuctovaniTUV.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/VyuctovaniHodnoty.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdio>
#include <memory>

namespace {

// The reports are laid out; nothing is shown.
class SettlementBenchOutput : public ReportOutput {
public:
    void show(const reports::ReportDocument& document, Zobrazeni view) override
    {
        Q_UNUSED(view);
        Pages = document.pageCount();
    }
    // Holds the count of the last report shown, so a print step sets it to 0 first; otherwise a
    // report that never arrived would pass with the old count.
    int Pages = 0;
};

// Gives the first column of the first row, or 0. The 0 covers a query without rows as well as an
// aggregate such as Min(ID), which returns one row holding Null when nothing matches.
int SettlementBenchID(frmMain& main, const QString& sql)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// The dialog chosen as the clerk does: the group, the service, the method, the year 2026.
bool SettlementBenchChoose(frmVyuctovaniNew& dialog, int group, int service,
                           const QString& method = QStringLiteral("podle plochy jednotky"))
{
    // Tree nodes are found by key, the text ID followed by the passport number: group 7 is looked
    // for as ID7. Without a match the current node stays as it was.
    for (int i = 0; i < dialog.tvwDomy()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = dialog.tvwDomy()->topLevelItem(i);
        if (cPasportTree::NodeKey(node) == QStringLiteral("ID%1").arg(group))
            dialog.tvwDomy()->setCurrentItem(node);
    }
    for (int i = 0; i < dialog.lstSluzby()->count(); ++i) {
        if (dialog.lstSluzby()->item(i)->data(Qt::UserRole).toInt() == service)
            dialog.lstSluzby()->setCurrentRow(i);
    }
    // Setting the index from code does not emit activated, which Qt sends just for a user's
    // choice, so the signal is emitted by hand to let the dialog react to the method.
    dialog.cboMetoda()->setCurrentIndex(dialog.cboMetoda()->findText(method));
    emit dialog.cboMetoda()->activated(dialog.cboMetoda()->currentIndex());
    // Meters read the water meters.
    if (dialog.cboTypMeridla()->isEnabled() && dialog.cboTypMeridla()->currentIndex() < 0)
        dialog.cboTypMeridla()->setCurrentIndex(dialog.cboTypMeridla()->findData(2));
    dialog.cboObdobiOd()->setCurrentIndex(dialog.cboObdobiOd()->findText(QStringLiteral("2026 / 01")));
    dialog.cboObdobiDo()->setCurrentIndex(dialog.cboObdobiDo()->findText(QStringLiteral("2026 / 12")));
    // A click on a disabled button does nothing, so the choice is given up here instead of reading
    // a close style that no click has set.
    if (!dialog.cmdCreate()->isEnabled())
        return false;
    dialog.cmdCreate()->click();
    return dialog.CloseStyle() == 1;
}

// The settlement window shown with the group's items; false without it.
template <class Window>
bool SettlementBenchShown(cVyuctovaniOkno* okno, Window*& detail)
{
    // The caller's pointer is overwritten even on failure: it becomes null when there is no window
    // or it is of another class. Callers test it afterwards to decide whether to go on.
    detail = qobject_cast<Window*>(okno);
    if (detail)
        detail->show();
    QApplication::processEvents();
    return detail && detail->Vyuctovani()->Polozky()->Count() >= 500;
}

// A hot-water or meter settlement of the group: created and shown, its values typed, computed
// and saved in one go; then the tenant's statement with its per-tenant rows built.
template <class Window>
void SettlementBenchWater(frmMain& main, frmVyuctovani& list, SettlementBenchOutput& output, int group, const char* kod,
                          const QString& method, const std::function<void(Window&)>& values, const char* name,
                          const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    const int service = SettlementBenchID(main, QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod='%1'").arg(QLatin1String(kod)));
    auto dialog = std::make_unique<frmVyuctovaniNew>(*main.Agenda(), &main);
    // A missing service ends the test before the dialog is touched. Either way the run goes on
    // with a printed line and no measurement for this settlement.
    if (service == 0 || !SettlementBenchChoose(*dialog, group, service, method)) {
        std::printf("settlements: %s cannot be chosen\n", name);
        return;
    }
    Window* okno = nullptr;
    // Two pointers to one window: this one is what the list created and takes back in Uvolni, the
    // typed one above gives access to the window's own methods.
    cVyuctovaniOkno* held = nullptr;
    // Kept in a named variable because measure gets a pointer into its buffer, which must last
    // until the step has run.
    const QByteArray computed = QByteArray(name) + ": new 500-unit settlement opened, computed and saved";
    qint64 shown = 0, calculated = 0;
    measure(computed.constData(), [&] {
        QElapsedTimer part;
        part.start();
        held = list.VytvorNove(*dialog);
        // The list has read the choices by now, so the dialog goes before the settlement window is
        // shown; its removal counts in the shown time.
        dialog.reset();
        if (!SettlementBenchShown(held, okno))
            return false;
        // restart returns the time since the last start and begins again from zero, so the two
        // parts follow each other without overlap. What remains of the measured total is the
        // saving.
        shown = part.restart();
        // The values must be in place before Calculate, which takes no arguments and works from
        // the window's settlement.
        values(*okno);
        okno->Calculate();
        calculated = part.restart();
        return okno->SaveData();
    });
    std::printf("  (shown %lld ms, computed %lld ms, the rest saving)\n", static_cast<long long>(shown),
                static_cast<long long>(calculated));
    if (!okno)
        return;
    const QByteArray printed = QByteArray(name) + ": the tenants' statement with its per-tenant rows";
    measure(printed.constData(), [&] {
        output.Pages = 0;
        okno->TiskSestavy(QStringLiteral("VYUCTOVANI"));
        return output.Pages > 0;
    });
    std::printf("  (%d pages)\n", output.Pages);
    okno->hide();
    list.Uvolni(held);
}

} // namespace

void MeasureSettlements(frmMain& main, const std::function<void(const char*, const std::function<bool()>&)>& measure)
{
    auto output = std::make_shared<SettlementBenchOutput>();
    // From here on reports reach the page counter instead of the screen, until the output is taken
    // out near the end.
    ReportOutput::install(output);
    frmVyuctovani* list = nullptr;
    measure("settlements: list opens", [&] {
        main.RunMenuCommand(QStringLiteral("mnuVystupyVyucSluz"));
        list = modVyuctovani::Seznam(main);
        return list != nullptr;
    });
    const int group = SettlementBenchID(main, QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE Level=2"));
    const int service = SettlementBenchID(main, QStringLiteral("SELECT ID FROM DruhySluzeb WHERE Kod='01'"));
    if (!list || group == 0 || service == 0)
        return;
    // The dialog lives as in the program: until its settlement is built.
    auto dialog = std::make_unique<frmVyuctovaniNew>(*main.Agenda(), &main);
    if (!SettlementBenchChoose(*dialog, group, service)) {
        std::printf("settlements: the group cannot be chosen\n");
        return;
    }
    frmVyuctovaniDetail* detail = nullptr;
    cVyuctovaniOkno* okno = nullptr;
    measure("settlements: new 500-unit settlement shown", [&] {
        okno = list->VytvorNove(*dialog);
        return SettlementBenchShown(okno, detail);
    });
    // The choices are used up once the settlement is built. The dialog is released outside the
    // step, so its removal is not timed.
    dialog.reset();
    if (!detail)
        return;
    std::printf("  (%d items)\n", detail->Vyuctovani()->Polozky()->Count());
    // The amount is typed as a clerk would, with a decimal comma, and before Calculate so that
    // there is a cost to divide.
    detail->txtNaklady()->setText(QStringLiteral("1234567,89"));
    measure("settlements: computed by floor area", [&] {
        detail->Calculate();
        return detail->ValuesChanged();
    });
    measure("settlements: saved", [&] { return detail->SaveData(); });
    // Read while the window still holds its settlement; after Uvolni the GUID is the one thing
    // left to find the stored settlement by.
    const QString guid = detail->Vyuctovani()->RowGUID();
    detail->hide();
    list->Uvolni(okno);
    measure("settlements: stored 500-unit settlement opens", [&] {
        // OtevriAktualni opens whatever row is current, so the list is re-read with the GUID of
        // the saved settlement first.
        list->RequeryData(guid);
        okno = list->OtevriAktualni();
        return SettlementBenchShown(okno, detail);
    });
    if (!detail)
        return;
    // Captures by reference and is used for both prints, so it works on the reopened window and
    // zeroes the page count each time.
    const auto report55 = [&] {
        output->Pages = 0;
        detail->TiskSestavy(QStringLiteral("PLOCHA_SPOTR"));
        return output->Pages > 0;
    };
    // The session's first report attaches the data file's tables to the report file.
    measure("settlements: report 55, first report of the session", report55);
    std::printf("  (%d pages)\n", output->Pages);
    // A save deletes the per-tenant rows: the next print builds them again.
    detail->setValuesChanged(true);
    // Saved outside a measurement, so the next step times the print and the rebuilding of the rows
    // but not the save.
    detail->SaveData();
    measure("settlements: report 55 with its per-tenant rows", report55);
    detail->hide();
    list->Uvolni(okno);
    SettlementBenchWater<frmVyuctovaniTUV>(main, *list, *output, group, "02", QStringLiteral("teplá voda"),
        [](frmVyuctovaniTUV& w) {
            cVyuctovaniItem& h = *w.Vyuctovani();
            h.setMnozstvi_teplo(1200);
            h.setZakladni_cena_teplo(vb::Currency::fromUnits(300));
            h.setMnozstvi_vody(5000);
            h.setZakladni_cena_voda(vb::Currency::fromUnits(45));
            // Comes after the four setters because it is given the item itself, with its
            // quantities and prices, together with the rounding chosen in the window.
            VyuctovaniHodnoty::ZakladniSlozkaTUV(h, 30, w.Zaokrouhleni());
        },
        "hot water", measure);
    SettlementBenchWater<frmVyuctovaniMeridla>(main, *list, *output, group, "03", QStringLiteral("podle měřidel s poměrem"),
        [](frmVyuctovaniMeridla& w) {
            // The quantity and the price go through helpers that take the whole settlement, unlike
            // the plain setters used for hot water.
            VyuctovaniHodnoty::MnozstviMeridla(*w.Vyuctovani(), 5000);
            VyuctovaniHodnoty::CenaMeridla(*w.Vyuctovani(), vb::Currency::fromUnits(80));
        },
        "meters", measure);
    // Takes the counter out of the report path before the windows close, so later benchmarks do
    // not print into it.
    ReportOutput::install(nullptr);
    main.MdiArea()->closeAllSubWindows();
}
