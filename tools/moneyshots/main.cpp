// moneyshots OUTDIR [--agenda FILE]: saves pictures of the new prescriptions window (buildings chosen in the
// tree), the prescription archive (whole, and narrowed by the filter dialog), its start dialog
// and its filter dialog, its report chooser, the summaries and rent listing windows, the first
// page of each archive report, and the payments list (whole, and narrowed to the cash payments)
// with its filter dialog, the reminders wizard and the created reminders with their report, on
// the sample agenda made in a temporary program folder; then the Pohoda export dialogs on the
// sample linked to its Pohoda stand-in.
#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyFilter.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"
#include "KVR/prescriptions/frmPredpisyArchivSipo.h"
#include "KVR/prescriptions/frmPredpisyArchivStart.h"
#include "KVR/prescriptions/frmPredpisyArchivTabulka.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominky.h"
#include "KVR/prescriptions/frmPredpisyArchivUpominkyList.h"
#include "KVR/prescriptions/frmPredpisySouhrny.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/moneyshots/PaymentCardShots.h"
#include "tools/moneyshots/PaymentImportShots.h"
#include "tools/moneyshots/PohodaImportShots.h"
#include "tools/moneyshots/PohodaShots.h"
#include "tools/moneyshots/PrescriptionCardShots.h"
#include "tools/moneyshots/ZelorPlatbyShots.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Makes the window straight from the command registry instead of through a menu command, so it is
// not looked up as an MDI child and is deleted here by hand.
void NewPrescriptionsShot(frmMain& main, const QString& out)
{
    auto* okno = qobject_cast<frmNajemnePredpisNew*>(cCommandRegistry::instance().Create(cmd::frmNajemnePredpisNew, main));
    if (!okno)
        return;
    okno->chkDomy()->setChecked(true);
    // The first building is ticked and opened down to its first child, so the picture shows two
    // levels below it. An empty tree is pictured as it is.
    if (QTreeWidgetItem* top = okno->tvwDomy()->topLevelItem(0)) {
        top->setCheckState(0, Qt::Checked);
        top->setExpanded(true);
        if (QTreeWidgetItem* floor = top->child(0))
            floor->setExpanded(true);
    }
    shots::save(*okno, out + QStringLiteral("/frmNajemnePredpisNew.png"));
    delete okno;
}

void StartShot(frmMain& main, const QString& out)
{
    // The dialog is a local that is never run modally; it is only filled, pictured and destroyed.
    frmPredpisyArchivStart start(*main.Agenda(), &main);
    start.lstVyber()->setCurrentRow(1);
    shots::save(start, out + QStringLiteral("/frmPredpisyArchivStart.png"));
}

// Pictures the filter dialog and then gives the archive a filter written as text. The archive is
// not narrowed until main calls ActivateFilter.
void FilterShot(frmMain& main, frmPredpisyArchiv& archiv, const QString& out)
{
    frmPredpisyArchivFilter filter(main, *main.Agenda(), &main);
    filter.setPasportyDomy(archiv.PasportyDomy());
    // An empty building list leaves the dialog's own building in place.
    if (filter.cboDum()->count() > 0)
        filter.setDumID(filter.cboDum()->itemData(0).toInt());
    filter.setObdobiDolni(QStringLiteral("202603"));
    filter.setObdobiHorni(QStringLiteral("202606"));
    filter.txtCastka(0)->setText(QStringLiteral("1 000,00"));
    shots::save(filter, out + QStringLiteral("/frmPredpisyArchivFilter.png"));
    // Only the building and the period go into the archive's filter. The amount typed above is
    // there for the picture alone.
    archiv.setFilterItems(QStringLiteral("Dum=%1;ObdobiDolni=202603;ObdobiHorni=202606;Operator=AND;").arg(filter.DumID()));
}

// The first page of every report the archive makes, as a picture named after the report.
class PageShots : public ReportOutput {
public:
    explicit PageShots(QString out) : m_Out(std::move(out)) {}
    // Receives a finished report in place of the usual output. The file is named after the
    // document, so a later report of the same name replaces the earlier picture.
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        const double dotsPerMm = 5;
        // The page size is scaled to pixels: a page of 210 by 297 mm becomes 1050 by 1485.
        const QSizeF size = document.pageSize() * dotsPerMm;
        QImage page(size.toSize(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so it is painted white first. A report without
        // pages is saved as this blank sheet.
        page.fill(Qt::white);
        QPainter painter(&page);
        if (!document.Pages.isEmpty())
            reports::ReportPainter::paintPage(document, 0, painter, dotsPerMm);
        // Painting is finished before the image is saved.
        painter.end();
        page.save(m_Out + u'/' + document.Name + QStringLiteral(".png"));
    }

private:
    QString m_Out;
};

// The archive's report chooser with the item of `caption`; `save` names its picture, `create`
// makes the report.
void ChooserShot(frmPredpisyArchiv& archiv, const char* caption, const QString& save, bool create)
{
    // The chooser is modal, so the code that works it is queued beforehand and runs inside the
    // chooser's own event loop. The lambda captures by reference and therefore relies on running
    // before this function returns.
    QTimer::singleShot(0, [&] {
        auto* chooser = qobject_cast<frmReportSelect*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        // The reports can sit at any depth of the tree, so the search is recursive. A caption that
        // is not found leaves the chooser's current item as it was.
        const auto items = chooser->tvwReport()->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
        if (!items.isEmpty())
            chooser->tvwReport()->setCurrentItem(items.first());
        // An empty name means that no picture of the chooser is wanted.
        if (!save.isEmpty())
            shots::save(*chooser, save);
        (create ? chooser->cmdCreate() : chooser->cmdClose())->click();
    });
    // Opens the chooser and returns after the queued click has ended it, which is why the timer is
    // set before this call.
    archiv.MainFormAction(QStringLiteral("PREVIEW"));
}

// Pictures the chooser, then has the reports made one after another while PageShots is the
// installed output, so each report is written as a picture and not shown.
void ReportShots(frmMain& main, frmPredpisyArchiv& archiv, const QString& out)
{
    // This call only pictures the chooser and closes it, so it can come before PageShots is
    // installed.
    ChooserShot(archiv, "Soupis celkových předpisů dle objektů", out + QStringLiteral("/frmReportSelect.png"), false);
    ReportOutput::install(std::make_shared<PageShots>(out));
    for (const char* caption : {"Soupis celkových předpisů dle objektů", "Soupis předpisů podle nájemce za objekty",
                                "Jmenný seznam podle objektů bez nájemného", "Tabulka předepsaného nájemného za období",
                                "Tabulka předepsaného nájemného za kalendářní rok", "Jmenný přehled přímých a zálohových částek"})
        ChooserShot(archiv, caption, QString(), true);

    frmPredpisySouhrny souhrny(*main.Agenda(), &main);
    shots::save(souhrny, out + QStringLiteral("/frmPredpisySouhrny.png"));
    // The preview is clicked three times: with the option the window opens on, then with options 1
    // and 2. Each click sends a report to PageShots.
    souhrny.cmdNahled()->click();
    souhrny.optZobrazeni(1)->setChecked(true);
    souhrny.cmdNahled()->click();
    souhrny.optZobrazeni(2)->setChecked(true);
    shots::save(souhrny, out + QStringLiteral("/frmPredpisySouhrny_rok.png"));
    souhrny.cmdNahled()->click();

    frmPredpisyArchivTabulka tabulka(*main.Agenda(), &main);
    // The table takes its period from the archive's current row, so it depends on where the
    // archive stands.
    tabulka.setObdobi(archiv.CurrentValue(QStringLiteral("Obdobi")).toString());
    tabulka.lstObjekt()->setCurrentRow(0);
    tabulka.lstDruhySluzeb()->setCurrentRow(1);
    shots::save(tabulka, out + QStringLiteral("/frmPredpisyArchivTabulka.png"));
    tabulka.cmdReport()->click();
    // PageShots is taken out again, so reports made after this are not written as pictures by it.
    ReportOutput::install(nullptr);
}

// Reopens the desktop with only the payments list, pictures it whole, pictures its filter dialog,
// and then narrows the list through the window's own filter command.
void PaymentsShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    // Moves the current row down the list: from the first row, five moves lead to the sixth.
    for (int i = 0; i < 5; ++i)
        platby->rsADO()->MoveNext();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby.png"));
    {
        // The dialog lives only in this block. Its values serve the picture and are not handed to
        // the payments list.
        frmPrijatePlatbyFilter filter(main, *main.Agenda(), &main);
        filter.setPasportyDomy(platby->PasportyDomy());
        if (filter.cboDum()->count() > 0)
            filter.setDumID(filter.cboDum()->itemData(0).toInt());
        filter.txtDoklad()->setText(QStringLiteral("P12*"));
        filter.txtDatum(0)->setText(QStringLiteral("1.3.2026"));
        filter.txtDatum(1)->setText(QStringLiteral("30.6.2026"));
        filter.setObdobiDolni(QStringLiteral("202603"));
        filter.txtCastka(0)->setText(QStringLiteral("1 000,00"));
        shots::save(filter, out + QStringLiteral("/frmPrijatePlatbyFilter.png"));
    }
    // The column and the row are both set before FilterSelectButton, which takes no argument and
    // so depends on what is current in the window.
    platby->setCurrentColumn(1);
    // In ADO, Find searches onward from the current row. The loop above has moved that row, so the
    // search is started again from the top.
    platby->rsADO()->MoveFirst();
    platby->rsADO()->Find(QStringLiteral("Doklad LIKE 'P12%'"));
    platby->FilterSelectButton();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby_filtr.png"));
}

// The SIPO files dialog for the change file and for the renumbering.
void SipoShots(frmMain& main, const QString& out)
{
    // The code is both the dialog's kind and part of the file name, so 2 gives
    // frmPredpisyArchivSipo-2.png.
    for (int kind : {2, 3}) {
        frmPredpisyArchivSipo sipo(*main.Agenda(), &main);
        sipo.setKodZmeny(kind);
        shots::save(sipo, out + QStringLiteral("/frmPredpisyArchivSipo-%1.png").arg(kind));
    }
}

// The reminders wizard at each of its steps (all unpaid prescriptions, 2.5 per mille, the first
// three ticked), the list of created reminders with a run chosen, and the first sheet of its report.
void RemindersShots(frmMain& main, frmPredpisyArchiv& archiv, const QString& out)
{
    {
        // Four clicks on Next lead through five pictures: one after each of the first two, and two
        // more in the loop below.
        frmPredpisyArchivUpominky wizard(main, *main.Agenda(), &main);
        wizard.setPasportyDomy(archiv.PasportyDomy());
        wizard.optNeuhrazene(2)->setChecked(true);
        shots::save(wizard, out + QStringLiteral("/frmPredpisyArchivUpominky-1.png"));
        wizard.cmdNext()->click();
        wizard.optPenale(2)->setChecked(true);
        shots::save(wizard, out + QStringLiteral("/frmPredpisyArchivUpominky-2.png"));
        wizard.cmdNext()->click();
        // The list is ticked only after the second Next has led to its step. A list of two
        // reminders has both ticked, and an empty one none.
        for (int i = 0; i < 3 && i < wizard.lvwUpominky()->topLevelItemCount(); ++i)
            wizard.lvwUpominky()->topLevelItem(i)->setCheckState(0, Qt::Checked);
        for (int step = 3; step <= 5; ++step) {
            shots::save(wizard, out + QStringLiteral("/frmPredpisyArchivUpominky-%1.png").arg(step));
            // Next is not clicked on the last step, so the wizard ends on the page pictured as 5.
            if (step < 5)
                wizard.cmdNext()->click();
        }
    }
    // Made after the wizard has gone through its steps, so that the run it created can be listed.
    frmPredpisyArchivUpominkyList list(*main.Agenda(), &main);
    list.lstPrehled()->setCurrentRow(0);
    shots::save(list, out + QStringLiteral("/frmPredpisyArchivUpominkyList.png"));
    // Installed again for this one report, because ReportShots has taken its own PageShots out.
    ReportOutput::install(std::make_shared<PageShots>(out));
    list.cmdShow()->click();
    ReportOutput::install(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the temporary folder is removed only after the main
    // window and the application are gone.
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    // The windows are registered before the registry is asked for one by a command.
    modNajemnici::RegisterWindows();
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSampleOr(home, main, app.arguments()))
        return 1;
    // Written before the archive is first opened, so the opening already finds this value.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);

    NewPrescriptionsShot(main, out);
    StartShot(main, out);
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return 1;
    // Moves off the starting row, so the picture shows a row further down as current.
    for (int i = 0; i < 3; ++i)
        archiv->rsADO()->MoveNext();
    shots::save(main, out + QStringLiteral("/frmPredpisyArchiv.png"));
    FilterShot(main, *archiv, out);
    // Applies the filter that FilterShot has set; without this call the next picture would show
    // the whole archive.
    archiv->ActivateFilter();
    shots::save(main, out + QStringLiteral("/frmPredpisyArchiv_filtr.png"));
    archiv->FilterButton();   // the whole archive for the reports
    ReportShots(main, *archiv, out);
    SipoShots(main, out);
    RemindersShots(main, *archiv, out);
    // PaymentsShots starts by closing the MDI windows, the archive among them, so the archive
    // pointer must not be used from here on.
    PaymentsShots(main, out);
    PaymentCardShots(main, out);
    PrescriptionCardShots(main, out);
    PaymentImportShots(main, out);
    ZelorPlatbyShots(main, out);
    PohodaShots(main, out);
    PohodaImportShots(main, out);
    PaymentCardTenantChangeShots(main, out);
    PaymentCardEmptyUnitShots(main, out);
    PaymentCardTwoUnitsShot(main, out);
    // The windows are closed while the main window and the application still exist.
    main.MdiArea()->closeAllSubWindows();
    return 0;
}
