// moneyshots OUTDIR: saves pictures of the new prescriptions window (buildings chosen in the
// tree), the prescription archive (whole, and narrowed by the filter dialog), its start dialog
// and its filter dialog, the payments list (whole, and narrowed to the cash payments) and its
// filter dialog, on the sample agenda made in a temporary program folder.
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyFilter.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivFilter.h"
#include "KVR/prescriptions/frmPredpisyArchivStart.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

void NewPrescriptionsShot(frmMain& main, const QString& out)
{
    auto* okno = qobject_cast<frmNajemnePredpisNew*>(cCommandRegistry::instance().Create(QStringLiteral("frmNajemnePredpisNew"), &main));
    if (!okno)
        return;
    okno->chkDomy()->setChecked(true);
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
    frmPredpisyArchivStart start(*main.Agenda(), &main);
    start.lstVyber()->setCurrentRow(1);
    shots::save(start, out + QStringLiteral("/frmPredpisyArchivStart.png"));
}

void FilterShot(frmMain& main, frmPredpisyArchiv& archiv, const QString& out)
{
    frmPredpisyArchivFilter filter(main, *main.Agenda(), &main);
    filter.setPasportyDomy(archiv.PasportyDomy());
    if (filter.cboDum()->count() > 0)
        filter.setDumID(filter.cboDum()->itemData(0).toInt());
    filter.setObdobiDolni(QStringLiteral("202603"));
    filter.setObdobiHorni(QStringLiteral("202606"));
    filter.txtCastka(0)->setText(QStringLiteral("1 000,00"));
    shots::save(filter, out + QStringLiteral("/frmPredpisyArchivFilter.png"));
    archiv.setFilterItems(QStringLiteral("Dum=%1;ObdobiDolni=202603;ObdobiHorni=202606;Operator=AND;").arg(filter.DumID()));
}

void PaymentsShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    for (int i = 0; i < 5; ++i)
        platby->rsADO()->MoveNext();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby.png"));
    {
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
    platby->setCurrentColumn(1);
    platby->rsADO()->MoveFirst();
    platby->rsADO()->Find(QStringLiteral("Doklad LIKE 'P12%'"));
    platby->FilterSelectButton();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby_filtr.png"));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    modNajemnici::RegisterWindows();
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);

    NewPrescriptionsShot(main, out);
    StartShot(main, out);
    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
    if (!archiv)
        return 1;
    for (int i = 0; i < 3; ++i)
        archiv->rsADO()->MoveNext();
    shots::save(main, out + QStringLiteral("/frmPredpisyArchiv.png"));
    FilterShot(main, *archiv, out);
    archiv->ActivateFilter();
    shots::save(main, out + QStringLiteral("/frmPredpisyArchiv_filtr.png"));
    PaymentsShots(main, out);
    main.MdiArea()->closeAllSubWindows();
    return 0;
}
