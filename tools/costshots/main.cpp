// costshots OUTDIR [--agenda FILE [--read-only]]: saves pictures of the cost invoice list (whole,
// and narrowed by the filter dialog), the filter dialog, the editor of the invoice divided among
// the three buildings, a new invoice whose items exceed its total, and the item dialog, on the
// sample agenda made in a temporary program folder or a copy of FILE. With --read-only the copy
// can only be read: the list, the current invoice's editor and its first item's dialog as they
// are shown for reading.
#include "KVR/app/frmMain.h"
#include "KVR/costs/frmNaklady.h"
#include "KVR/costs/frmNakladyDlg.h"
#include "KVR/costs/frmNakladyDlgItem.h"
#include "KVR/costs/frmNakladyFilter.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/shell/cMultiForms.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyItem.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

frmNakladyDlg* CostShotEditor(frmMain& main, const QString& key)
{
    return qobject_cast<frmNakladyDlg*>(main.MultiForms().Item(key));
}

void CostShotFilter(frmMain& main, frmNaklady& list, const QString& out)
{
    frmNakladyFilter dialog(main, *main.Agenda(), &main);
    list.Filter().Popis = QString::fromUtf8("Teplárna*");
    list.Filter().CelkemOd = QStringLiteral("10000");
    dialog.setFilter(&list.Filter());
    dialog.txtDatum(0, 0)->setText(QStringLiteral("1.1.2026"));
    shots::save(dialog, out + QStringLiteral("/frmNakladyFilter.png"));
    dialog.setFilter(nullptr);
}

void CostShotEditors(frmMain& main, frmNaklady& list, const QString& out)
{
    if (!list.FindFirst(QString::fromUtf8("Mimořádný"), QStringLiteral("Popis")))
        return;
    const int id = list.CurrentValue(QStringLiteral("ID")).toInt();
    list.HotKeyF3();
    frmNakladyDlg* dlg = CostShotEditor(main, QStringLiteral("Naklady%1").arg(id));
    if (!dlg)
        return;
    shots::save(main, out + QStringLiteral("/frmNakladyDlg.png"));
    int pasport = 0;
    {
        frmNakladyDlgItem item(*main.Agenda(), &main);
        const auto lines = dlg->Doklad()->Polozky();
        if (lines->Count() > 1) {
            pasport = cNakladyPolozky::Typed(lines->ItemAt(1))->Pasport();
            item.setPolozka(cNakladyPolozky::Typed(lines->ItemAt(2)));
        }
        shots::save(item, out + QStringLiteral("/frmNakladyDlgItem.png"));
        item.setPolozka(nullptr);
    }
    dlg->cmdStorno()->click();
    // A new invoice whose items exceed its total.
    list.HotKeyF5();
    dlg = CostShotEditor(main, QStringLiteral("NakladyNEW"));
    if (!dlg)
        return;
    dlg->txtDatum(0)->setText(QStringLiteral("15.3.2026"));
    emit dlg->txtDatum(0)->AfterUpdate();
    dlg->txtPopis()->setText(QString::fromUtf8("Oprava střechy"));
    dlg->txtNaklady()->setText(QStringLiteral("1000"));
    emit dlg->txtNaklady()->AfterUpdate();
    dlg->dcboDodavatel()->setCurrentIndex(1);
    const auto lines = dlg->Doklad()->Polozky();
    for (const int castka : {600, 500}) {
        auto line = lines->CreateItem();
        line->setPasport(pasport);
        line->setCastka(vb::Currency::fromUnits(castka));
        line->setPopis(QString::fromUtf8("Oprava střechy"));
        lines->Add(line, line->Key());
    }
    dlg->VypoctiRozdily();
    shots::save(main, out + QStringLiteral("/frmNakladyDlg_novy.png"));
    dlg->cmdStorno()->click();
}

// The current invoice as a file that can only be read shows it, with its first item.
void CostShotReading(frmMain& main, frmNaklady& list, const QString& out)
{
    const int id = list.CurrentValue(QStringLiteral("ID")).toInt();
    list.HotKeyF3();
    frmNakladyDlg* dlg = CostShotEditor(main, QStringLiteral("Naklady%1").arg(id));
    if (!dlg)
        return;
    if (QTreeWidgetItem* row = dlg->lvwPolozky()->topLevelItem(0)) {
        dlg->lvwPolozky()->setCurrentItem(row);
        emit dlg->lvwPolozky()->itemClicked(row, 0);
    }
    shots::save(main, out + QStringLiteral("/frmNakladyDlg_cteni.png"));
    const auto lines = dlg->Doklad()->Polozky();
    if (lines->Count() > 0) {
        frmNakladyDlgItem item(*main.Agenda(), &main);
        item.setPolozka(cNakladyPolozky::Typed(lines->ItemAt(1)));
        cReadOnlyCard::ShowForReading(&item, {item.cmdStorno(), item.cmdFind()});
        shots::save(item, out + QStringLiteral("/frmNakladyDlgItem_cteni.png"));
        item.setPolozka(nullptr);
    }
    dlg->cmdStorno()->click();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    modNaklady::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSampleOr(home, main, app.arguments()))
        return 1;
    main.RunMenuCommand(QStringLiteral("mnuVydajeFaktury"));
    frmNaklady* list = modNaklady::Naklady(main);
    if (!list)
        return 1;
    for (int i = 0; i < 3; ++i)
        list->rsADO()->MoveNext();
    shots::save(main, out + QStringLiteral("/frmNaklady.png"));
    if (app.arguments().contains(QStringLiteral("--read-only"))) {
        CostShotReading(main, *list, out);
        main.MdiArea()->closeAllSubWindows();
        return 0;
    }
    CostShotFilter(main, *list, out);
    list->ActivateFilter();
    shots::save(main, out + QStringLiteral("/frmNaklady_filtr.png"));
    list->FilterButton();
    CostShotEditors(main, *list, out);
    main.MdiArea()->closeAllSubWindows();
    return 0;
}
