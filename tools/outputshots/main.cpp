// The export window of each text export, fresh and after a run, and the inspection windows on the
// sample agenda (equipment list, device card on two pages, filter, record dialog, location
// picker, types window and dialog, due-inspections alert) and the debtors window, as PNG
// pictures in OUTDIR; with --agenda FILE on a copy of that agenda.
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/inspections/frmRevizeDlgObjekt.h"
#include "KVR/inspections/frmRevizeFilter.h"
#include "KVR/inspections/frmRevizePolozka.h"
#include "KVR/inspections/frmRevizeTypy.h"
#include "KVR/inspections/frmRevizeTypyDlg.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/outputs/frmPrehledyPlatebSluzby.h"
#include "KVR/outputs/frmPrehledyUzivatelu.h"
#include "KVR/outputs/frmSestavyKmenoveListy.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/frmVystupyExport.h"
#include "KVR/outputs/frmVystupyZaplZalohy.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/inspections/cRevizePolozky.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QRadioButton>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Pictures the export window once for each kind. No agenda or main window is needed, which lets
// main call this before it opens the sample.
void ExportShots(const QDir& out)
{
    for (const int kind : {kvrVystupExport_DruhySluzeb, kvrVystupExport_Najemnici, kvrVystupExport_PredpisyAll}) {
        // A new exporter and a new window for each kind, so nothing carries over from one picture
        // to the next.
        cVystupyExport exporter;
        exporter.Action(kind);
        frmVystupyExport window;
        window.setVystupyExport(&exporter);
        shots::save(window, out.filePath(QStringLiteral("frmExport_%1.png").arg(kind)));
        if (kind == kvrVystupExport_PredpisyAll) {
            // Part way through a long export.
            exporter.ValueBar.Raise(360000);
            // The two events are raised by hand in place of a real export: 240000 of 360000 is two
            // thirds of the way.
            exporter.UpdateBar.Raise(240000);
            shots::save(window, out.filePath(QStringLiteral("frmExport_%1_prubeh.png").arg(kind)));
        }
        // The window was given the exporter's address, so the link is cut while both still exist.
        window.setVystupyExport(nullptr);
    }
}

// Clears the desktop between stages. Pending events are handled here, before the next stage opens
// its window and asks for ActiveChild().
void CloseChildren(frmMain& main)
{
    main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
}

// Goes through the inspection windows in three parts, each opened by a menu command, read back as
// the active child and closed again. If the equipment list does not open, the other two parts are
// skipped as well.
void RevizeShots(frmMain& main, const QDir& out)
{
    cAgenda& agenda = *main.Agenda();
    main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeZarizeni"));
    auto* list = qobject_cast<frmRevize*>(main.ActiveChild());
    if (!list)
        return;
    shots::save(main, out.filePath(QStringLiteral("frmRevize.png")));

    frmRevizeFilter filter(agenda, &main);
    filter.setDodavatel(list->GetDodavatele());
    // The responsible persons are loaded first, because the next line hands the filter the address
    // of that collection.
    list->Revize()->NactiOdpovedneOsoby();
    filter.setRevizeOsoby(&list->Revize()->Osoby());
    filter.txtNazev()->setText(QStringLiteral("Kotel*"));
    filter.txtDatum(2)->setText(QStringLiteral("01.01.2026"));
    filter.txtDatum(3)->setText(QStringLiteral("31.12.2026"));
    shots::save(filter, out.filePath(QStringLiteral("frmRevizeFilter.png")));
    // Hidden by hand, since the filter is a local that lives until the function ends and would
    // otherwise stay open over the later windows.
    filter.hide();

    // A boiler room: a device with its inspections.
    list->FindFirst(QStringLiteral("Kotelna"), QStringLiteral("Nazev"));
    // FindFirst has moved the list to the boiler room's row, and the ID is read from that current
    // row.
    list->EditRecord(list->rsADO()->innerRecordset()->value(QStringLiteral("ID")).toInt());
    // EditRecord opens the card as the new active child, so it is reached from the main window and
    // not from the list.
    if (auto* card = qobject_cast<frmRevizeDlg*>(main.ActiveChild())) {
        shots::save(main, out.filePath(QStringLiteral("frmRevizeDlg.png")));
        card->SelectTab(2);
        shots::save(main, out.filePath(QStringLiteral("frmRevizeDlg_revize.png")));
        frmRevizePolozka record(card);
        record.setLhutaRevize(12);
        // The collection counts from 1, so Item(1) is the first inspection. A device without any
        // gives a picture of the empty dialog.
        if (card->RevizeItem() && card->RevizeItem()->Polozky().Count() > 0)
            record.setPolozkaRevize(card->RevizeItem()->Polozky().Item(1));
        shots::save(record, out.filePath(QStringLiteral("frmRevizePolozka.png")));
        // The inspection belongs to the card's collection; the dialog lets go of it before it is
        // destroyed.
        record.setPolozkaRevize(nullptr);
        record.hide();
        frmRevizeDlgObjekt picker(agenda, card);
        // 0 is passed when the card has no device.
        picker.setPasport(card->RevizeItem() ? card->RevizeItem()->Pasport() : 0);
        shots::save(picker, out.filePath(QStringLiteral("frmRevizeDlgObjekt.png")));
        picker.hide();
    }
    // The card and the list are both closed, so neither pointer may be used below.
    CloseChildren(main);

    main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    if (auto* types = qobject_cast<frmRevizeTypy*>(main.ActiveChild())) {
        shots::save(main, out.filePath(QStringLiteral("frmRevizeTypy.png")));
        frmRevizeTypyDlg dialog(types);
        auto typy = agenda.Data().RevizeTypy();
        // The collection is tested for null and for being empty before its first item is taken;
        // otherwise the dialog is pictured blank.
        if (typy && typy->Count() > 0)
            dialog.setRevizeItem(typy->Item(1));
        shots::save(dialog, out.filePath(QStringLiteral("frmRevizeTypyDlg.png")));
        dialog.hide();
    }
    CloseChildren(main);

    main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeRychlyPrehled"));
    if (auto* alert = qobject_cast<frmRevizeAlert*>(main.ActiveChild())) {
        shots::save(main, out.filePath(QStringLiteral("frmRevizeAlert.png")));
        // The second picture is of the same window on another tab, so no new command is needed.
        alert->SelectTab(2);
        shots::save(main, out.filePath(QStringLiteral("frmRevizeAlert_prosle.png")));
    }
    CloseChildren(main);
}

// The debtors window on its conditions page and after a build over the whole tree.
void PrehledyShots(frmMain& main, const QDir& out)
{
    // Opens three overviews in turn: debtors, payments and payments by service. If the debtors
    // window does not open, the other two are not tried.
    main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebNeplatici"));
    auto* window = qobject_cast<frmPrehledyPlatebNeplatici*>(main.ActiveChild());
    if (!window)
        return;
    shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlatebNeplatici.png")));
    // The button's handler is called directly, so the picture is taken once it has returned.
    window->cmdCreate_Click();
    shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlatebNeplatici_prehled.png")));
    CloseChildren(main);

    // The payments overview with its calendar open under the start date.
    main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
    if (auto* platby = qobject_cast<frmPrehledyPlateb*>(main.ActiveChild())) {
        platby->cmdCreate_Click();
        // The calendar is placed by the date box it is given, here the start date.
        platby->MonthView1()->Show(platby->txtDatum(0));
        shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlateb_kalendar.png")));
        // Closed again, so it does not cover the window in the next picture.
        platby->MonthView1()->Close();
        // Months typed in place of dates, with the boxes' tip.
        platby->txtDatum(0)->setText(QStringLiteral("01/2026"));
        platby->txtDatum(1)->setText(QStringLiteral("03/2026"));
        platby->cmdCreate_Click();
        shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlateb_mesice.png")));
    }
    CloseChildren(main);

    // The by-service twin, reached through the registry only, built over the first node.
    if (main.OpenSingle(cmd::frmPrehledyPlatebSluzby)) {
        if (auto* sluzby = qobject_cast<frmPrehledyPlatebSluzby*>(main.ActiveChild())) {
            shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlatebSluzby.png")));
            // The build works on the tree's current node, so the first one is chosen when there is
            // one.
            if (sluzby->tvwDomy()->topLevelItemCount() > 0)
                sluzby->tvwDomy()->setCurrentItem(sluzby->tvwDomy()->topLevelItem(0));
            // A start as early as 2000 makes the period wide enough to take in the sample's
            // payments. DatumText turns the date into the text the box takes.
            sluzby->txtDatum(0)->setText(modTechnickeUdaje::DatumText(QDate(2000, 1, 1)));
            sluzby->cmdCreate_Click();
            shots::save(main, out.filePath(QStringLiteral("frmPrehledyPlatebSluzby_prehled.png")));
        }
    }
    CloseChildren(main);
}

// The persons-in-units window over a building of the sample after a build of a year.
void UzivateleShots(frmMain& main, const QDir& out)
{
    main.RunMenuCommand(QStringLiteral("frmVystupyPrehledUzivatelu"));
    auto* window = qobject_cast<frmPrehledyUzivatelu*>(main.ActiveChild());
    if (!window)
        return;
    // The loop runs through the whole tree without stopping, so with several matching buildings
    // the last one ends up current.
    for (QTreeWidgetItemIterator it(window->tvwDomy()); *it; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("Květinová")))
            window->tvwDomy()->setCurrentItem(*it);
    // Both ends of the year are set before the build, which reads the period from these boxes.
    window->txtDatum(0)->setValue(QDate(2026, 1, 1));
    window->txtDatum(1)->setValue(QDate(2026, 12, 31));
    window->cmdCreate_Click();
    shots::save(main, out.filePath(QStringLiteral("frmPrehledyUzivatelu.png")));
    CloseChildren(main);
}

// The paid advances window: its settings page, then a build over a building of the sample.
void ZalohyShots(frmMain& main, const QDir& out)
{
    main.RunMenuCommand(QStringLiteral("mnuVystupyZalSluzby"));
    auto* window = qobject_cast<frmVystupyZaplZalohy*>(main.ActiveChild());
    if (!window)
        return;
    // The building is chosen before the first picture, so the settings page already shows it, and
    // the same choice serves the build.
    for (QTreeWidgetItemIterator it(window->tvwDomy()); *it; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("Květinová")))
            window->tvwDomy()->setCurrentItem(*it);
    shots::save(main, out.filePath(QStringLiteral("frmVystupyZaplZalohy.png")));
    window->cmdCreate_Click();
    shots::save(main, out.filePath(QStringLiteral("frmVystupyZaplZalohy_prehled.png")));
    CloseChildren(main);
}

// The abbreviated statement's dialog with a building ticked, shown without its modal loop.
void ZkracenyVypisShots(frmMain& main, const QDir& out)
{
    // The window is owned here, so it is freed on the early return too. The cast pointer below
    // only borrows it.
    std::unique_ptr<QWidget> created(cCommandRegistry::instance().Create(cmd::frmSestavyZkracenyVypis, main));
    auto* dialog = qobject_cast<frmSestavyZkracenyVypis*>(created.get());
    if (!dialog)
        return;
    // Here the buildings are ticked and not just made current, so each one whose name matches is
    // included.
    for (QTreeWidgetItemIterator it(dialog->tvwDomy()); *it; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("Květinová"))) {
            (*it)->setCheckState(0, Qt::Checked);
            (*it)->setExpanded(true);
        }
    dialog->optObdobi(1)->setChecked(true);
    // show() returns at once, where a modal run would wait until the dialog was closed. The events
    // handled next let it lay itself out before the picture.
    dialog->show();
    QApplication::processEvents();
    shots::save(*dialog, out.filePath(QStringLiteral("frmSestavyZkracenyVypis.png")));
}

// The record sheets' window over the main window, a building ticked and opened.
void KmenoveListyShots(frmMain& main, const QDir& out)
{
    main.RunMenuCommand(QStringLiteral("mnuVystupnyKmenoveListy"));
    auto* window = qobject_cast<frmSestavyKmenoveListy*>(main.ActiveChild());
    if (!window)
        return;
    for (QTreeWidgetItemIterator it(window->tvwDomy()); *it; ++it)
        if ((*it)->text(0).startsWith(QStringLiteral("Květinová"))) {
            (*it)->setCheckState(0, Qt::Checked);
            (*it)->setExpanded(true);
        }
    // Lets the tree's opened branches be laid out before the picture. The window is then left
    // open, as this is the last stage main runs.
    QApplication::processEvents();
    shots::save(main, out.filePath(QStringLiteral("frmSestavyKmenoveListy.png")));
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first, so the temporary folder outlives the main window and the application that
    // use it.
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    // The windows are registered before any menu command or registry call asks for them.
    modPasporty::RegisterWindows();
    modRevize::RegisterWindows();
    modPrehledy::RegisterWindows();
    const QDir out(shots::OutFolder(argc, argv));
    AppSetup::SetUp();
    // Runs before the sample is opened, so the export pictures are there even when the opening
    // fails and the program returns 1.
    ExportShots(out);
    frmMain main;
    if (!shots::OpenSampleOr(home, main, app.arguments()))
        return 1;
    // From here on the stages share one main window and need the opened agenda. They read their
    // window back with ActiveChild(), which is why most of them close what they opened.
    RevizeShots(main, out);
    PrehledyShots(main, out);
    UzivateleShots(main, out);
    ZalohyShots(main, out);
    ZkracenyVypisShots(main, out);
    KmenoveListyShots(main, out);
    return 0;
}
