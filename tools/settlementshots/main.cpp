// settlementshots OUTDIR: saves pictures of the settlement windows of the sample agenda: the list,
// the new-settlement dialog filled for a settlement by floor area, the settlement built and
// computed (grid and month weights), a stored settlement by persons, a locked one, the
// monthly breakdown of an item, a hot-water settlement (both pages of values) and settlements
// by meters, open and locked, with the statements their tenants receive; a new settlement of the
// group's buildings.
#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/cVyuctovaniMrizka.h"
#include "KVR/settlement/frmVyuctovaniDetail.h"
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"
#include "KVR/settlement/frmVyuctovaniMeridla.h"
#include "KVR/settlement/frmVyuctovaniNew.h"
#include "KVR/settlement/frmVyuctovaniPrehled.h"
#include "KVR/settlement/frmVyuctovaniPrehledPrint.h"
#include "KVR/settlement/frmVyuctovaniTUV.h"
#include "KVR/settlement/frmVyuctovaniZaverka.h"
#include "KVR/settlement/frmVyuctovaniZaverkaInfo.h"
#include "KVR/settlement/frmVyuctovaniZaverkaNew.h"
#include "KVR/settlement/frmVyuctovaniZaverkaPredpisy.h"
#include "KVR/settlement/frmVyuctovaniZaverky.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/settlement/ZaverkaNova.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The printouts go to PDF files of the output folder, by report name.
class SettlementShotsPdf : public ReportOutput {
public:
    explicit SettlementShotsPdf(QString folder) : m_Folder(std::move(folder)) { }
    void show(const reports::ReportDocument& document, Zobrazeni view) override
    {
        Q_UNUSED(view);
        reports::ReportPainter::writePdf(document, m_Folder + u'/' + document.Name + QStringLiteral(".pdf"));
    }

private:
    QString m_Folder;
};

int SettlementShotsID(frmMain& main, const QString& where)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE ") + where, 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

void SettlementShotsStored(frmMain& main, frmVyuctovani& list, int id, const QString& file, bool breakdown)
{
    list.rsADO()->MoveFirst();
    list.rsADO()->Find(QStringLiteral("ID=%1").arg(id), 0, 1);
    cVyuctovaniOkno* okno = list.OtevriAktualni();
    if (!okno)
        return;
    shots::save(*okno, file);
    auto* detail = qobject_cast<frmVyuctovaniDetail*>(okno);
    if (auto* tuv = qobject_cast<frmVyuctovaniTUV*>(okno)) {
        tuv->tsVyuctovani()->setCurrentIndex(1);
        shots::save(*tuv, QString(file).replace(QStringLiteral(".png"), QStringLiteral("_naklady.png")));
    }
    // The calendar dropped down under the processing date, the whole screen (it is a popup).
    if (auto* voda = qobject_cast<cVyuctovaniVodaOkno*>(okno); voda && !voda->Vyuctovani()->LockMe()) {
        voda->tsVyuctovani()->setCurrentIndex(voda->tsVyuctovani()->count() - 1);
        shots::settle();
        voda->cmdDatumZpracovani()->click();
        shots::settle();
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString(file).replace(QStringLiteral(".png"), QStringLiteral("_kalendar.png")));
        voda->MonthView1()->Close();
    }
    // The statement a tenant receives, as the stored settlement prints it.
    if (qobject_cast<cVyuctovaniVodaOkno*>(okno) && !okno->Vyuctovani()->LockMe())
        okno->TiskSestavy(QStringLiteral("VYUCTOVANI"));
    if (detail && breakdown) {
        frmVyuctovaniDetailObdobi obdobi(*main.Agenda(), detail);
        obdobi.setReadOnly(detail->Vyuctovani()->LockMe());
        obdobi.setPomery(detail->Vyuctovani()->Pomery());
        obdobi.setVyuctovaniPolozky(detail->Vyuctovani()->Polozky());
        obdobi.setPolozkaVyuctovani(detail->Vyuctovani()->Polozky()->Item(1));
        obdobi.lvwObdobi()->setCurrentItem(obdobi.lvwObdobi()->topLevelItem(0));
        shots::save(obdobi, QString(file).replace(QStringLiteral(".png"), QStringLiteral("_obdobi.png")));
    }
    okno->setValuesChanged(false);
    okno->close();
    list.Uvolni(okno);
}

// The new-settlement dialog filled for the node: its first service by floor area over the last
// twelve periods.
void SettlementShotsPlochou(frmVyuctovaniNew& dialog, QTreeWidgetItem* node)
{
    dialog.tvwDomy()->setCurrentItem(node);
    dialog.lstSluzby()->setCurrentRow(0);
    dialog.cboMetoda()->setCurrentIndex(dialog.cboMetoda()->findText(QStringLiteral("podle plochy jednotky")));
    emit dialog.cboMetoda()->activated(dialog.cboMetoda()->currentIndex());
    dialog.cboObdobiOd()->setCurrentIndex(dialog.cboObdobiOd()->count() - 12);
    dialog.cboObdobiDo()->setCurrentIndex(dialog.cboObdobiDo()->count() - 1);
}

// The new-settlement dialog filled for a settlement by floor area, the settlement built,
// computed and shown on its three pages, stored and printed.
void SettlementShotsPlocha(frmMain& main, frmVyuctovani& list, const QString& out)
{
    frmVyuctovaniNew dialog(*main.Agenda(), &main);
    SettlementShotsPlochou(dialog, dialog.tvwDomy()->topLevelItem(0));
    shots::save(dialog, out + QStringLiteral("/frmVyuctovaniNew.png"));
    dialog.cmdCreate()->click();
    if (auto* detail = qobject_cast<frmVyuctovaniDetail*>(list.VytvorNove(dialog))) {
        detail->txtNaklady()->setText(QStringLiteral("240000"));
        detail->Calculate();
        shots::save(*detail, out + QStringLiteral("/frmVyuctovaniDetail_plocha.png"));
        detail->tsZahlavi()->setCurrentIndex(1);
        detail->cmdKoeficienty()->click();
        shots::save(*detail, out + QStringLiteral("/frmVyuctovaniDetail_pomery.png"));
        detail->tsZahlavi()->setCurrentIndex(2);
        shots::save(*detail, out + QStringLiteral("/frmVyuctovaniDetail_doplnkove.png"));
        detail->SaveData();
        ReportOutput::install(std::make_shared<SettlementShotsPdf>(out));
        detail->TiskSestavy(QStringLiteral("PLOCHA_CELKEM"));
        detail->TiskSestavy(QStringLiteral("PLOCHA_SPOTR"));
        main.Agenda()->Sestavy().Show(Sestava::VyuctovaniNulovePolozky, Zobrazeni::Nahled, {});
        detail->setValuesChanged(false);
        detail->close();
        list.Uvolni(detail);
    }
}

// The name of the group of buildings; empty when the agenda has none.
QString SettlementShotsSkupina(frmMain& main)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(QStringLiteral("SELECT Caption FROM Pasporty WHERE Level=2"), 4);
    return rs && !rs->isEOF() ? rs->value(0).toString() : QString();
}

// A new settlement of the group's buildings by floor area computed (on the large agenda the
// group's 500 units): each unit named with its building beside every figure, the totals last.
void SettlementShotsNovaSkupina(frmMain& main, frmVyuctovani& list, const QString& file)
{
    const QString skupina = SettlementShotsSkupina(main);
    frmVyuctovaniNew dialog(*main.Agenda(), &main);
    const auto nalezene = dialog.tvwDomy()->findItems(skupina, Qt::MatchExactly);
    if (skupina.isEmpty() || nalezene.isEmpty())
        return;
    SettlementShotsPlochou(dialog, nalezene.first());
    dialog.cmdCreate()->click();
    auto* detail = qobject_cast<frmVyuctovaniDetail*>(list.VytvorNove(dialog));
    if (!detail)
        return;
    detail->txtNaklady()->setText(QStringLiteral("12345678,9"));
    detail->Calculate();
    shots::save(*detail, file);
    detail->fgPrehled()->scrollToBottom();
    shots::save(*detail, QString(file).replace(QStringLiteral(".png"), QStringLiteral("_soucty.png")));
    detail->setValuesChanged(false);
    detail->close();
    list.Uvolni(detail);
}

// A closing of the group's first building with the group's settlement, built and stored.
void SettlementShotsZaverkaSkupiny(frmMain& main, const QString& file)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE ParentID IN (SELECT ID FROM Pasporty WHERE Level=2)"), 4);
    const int dum = rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
    frmVyuctovaniZaverkaNew dialog(*main.Agenda(), &main);
    for (int i = 0; i < dialog.lstDomy()->count(); ++i) {
        if (dialog.lstDomy()->item(i)->data(Qt::UserRole).toInt() == dum)
            dialog.lstDomy()->setCurrentRow(i);
    }
    if (dum == 0 || dialog.lstDomy()->currentRow() < 0)
        return;
    emit dialog.lstDomy()->itemClicked(dialog.lstDomy()->currentItem());
    dialog.cmdPolozky_Click();
    frmVyuctovaniZaverka okno(*main.Agenda(), &main);
    okno.VytvorZaverku(dialog.DumID(), dialog.VyuctovaniPrime(), dialog.VyuctovaniSpolecne(), QStringLiteral("Ukázka"));
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(main.Agenda()->DataDBConnection());
    if (zaverky.VytvorZaverku(okno.ZaverkaItem()) && okno.NactiHodnoty(okno.ZaverkaItem()->ID()))
        shots::save(okno, file);
}

// The closings: the list, the new-closing dialog with its items, a new closing built, its
// prescriptions dialog and information, and a stored closing.
void SettlementShotsZaverky(frmMain& main, const QString& out)
{
    main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
    if (frmVyuctovaniPrehled* prehled = modVyuctovani::Prehled(main)) {
        QTreeWidgetItem* dum = prehled->tvwPrehled()->topLevelItem(0);
        if (dum && dum->childCount() > 0) {
            dum->setExpanded(true);
            prehled->tvwPrehled()->setCurrentItem(dum->child(0));
            prehled->UzelKliknut(dum->child(0));
        }
        shots::save(main, out + QStringLiteral("/frmVyuctovaniPrehled.png"));
        // The group's first settlement: its units of several buildings.
        for (int i = 0; i < prehled->tvwPrehled()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* skupina = prehled->tvwPrehled()->topLevelItem(i);
            if (skupina->text(0) != SettlementShotsSkupina(main) || skupina->childCount() == 0 || skupina->child(0)->childCount() == 0)
                continue;
            skupina->setExpanded(true);
            skupina->child(0)->setExpanded(true);
            QTreeWidgetItem* vyuctovani = skupina->child(0)->child(0);
            prehled->tvwPrehled()->setCurrentItem(vyuctovani);
            prehled->UzelKliknut(vyuctovani);
            shots::save(main, out + QStringLiteral("/frmVyuctovaniPrehled_skupina.png"));
            break;
        }
        // A settlement's own chooser: its units and its users.
        frmVyuctovaniPrehledPrint rozpis(&main, true);
        shots::save(rozpis, out + QStringLiteral("/frmVyuctovaniDetailPrint.png"));
        rozpis.hide();
        prehled->close();
        main.MdiArea()->closeAllSubWindows();
    }
    main.RunMenuCommand(QStringLiteral("mnuVystupyZaverky"));
    frmVyuctovaniZaverky* list = modVyuctovani::Zaverky(main);
    if (!list)
        return;
    shots::save(main, out + QStringLiteral("/frmVyuctovaniZaverky.png"));
    frmVyuctovaniZaverkaNew dialog(*main.Agenda(), &main);
    if (dialog.lstDomy()->count() == 0)
        return;
    dialog.lstDomy()->setCurrentRow(0);
    dialog.cmdPolozky_Click();
    shots::save(dialog, out + QStringLiteral("/frmVyuctovaniZaverkaNew.png"));
    frmVyuctovaniZaverka okno(*main.Agenda(), &main);
    okno.VytvorZaverku(dialog.DumID(), dialog.VyuctovaniPrime(), dialog.VyuctovaniSpolecne(), QStringLiteral("Ukázka"));
    shots::save(okno, out + QStringLiteral("/frmVyuctovaniZaverka_nova.png"));
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(main.Agenda()->DataDBConnection());
    if (zaverky.VytvorZaverku(okno.ZaverkaItem()) && okno.NactiHodnoty(okno.ZaverkaItem()->ID()))
        shots::save(okno, out + QStringLiteral("/frmVyuctovaniZaverka.png"));
    frmVyuctovaniZaverkaPredpisy predpisy(&okno);
    predpisy.setZaverkaItem(okno.ZaverkaItem().get());
    shots::save(predpisy, out + QStringLiteral("/frmVyuctovaniZaverkaPredpisy.png"));
    frmVyuctovaniZaverkaInfo info(&okno);
    info.setZaverkaItem(okno.ZaverkaItem().get());
    shots::save(info, out + QStringLiteral("/frmVyuctovaniZaverkaInfo.png"));
    list->RequeryData();
    list->rsADO()->MoveFirst();
    frmVyuctovaniZaverka ulozena(*main.Agenda(), &main);
    if (ulozena.NactiHodnoty(list->CurrentValue(QStringLiteral("ID")).toInt()))
        shots::save(ulozena, out + QStringLiteral("/frmVyuctovaniZaverka_ulozena.png"));
}

} // namespace

int main(int argc, char** argv)
{
    shots::SampleRun run(argc, argv, [] {
        modPasporty::RegisterWindows();
        modVyuctovani::RegisterWindows();
    });
    if (!run.Opened())
        return 1;
    frmMain& main = run.Main();
    const QString& out = run.Out();
    // Without a window manager a maximised window keeps its size: the main window takes the screen.
    main.setWindowState(Qt::WindowNoState);
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    main.RunMenuCommand(QStringLiteral("mnuVystupyVyucSluz"));
    frmVyuctovani* list = modVyuctovani::Seznam(main);
    if (!list)
        return 1;
    shots::save(main, out + QStringLiteral("/frmVyuctovani.png"));

    SettlementShotsPlocha(main, *list, out);
    SettlementShotsNovaSkupina(main, *list, out + QStringLiteral("/frmVyuctovaniDetail_skupina_nova.png"));
    SettlementShotsStored(main, *list, SettlementShotsID(main, QStringLiteral("Metoda=1 AND Nz([Lock], False)=False")),
                          out + QStringLiteral("/frmVyuctovaniDetail_osoby.png"), true);
    // A group's settlement: units of two buildings, each named with its building.
    SettlementShotsStored(main, *list,
                          SettlementShotsID(main, QStringLiteral("Pasport IN (SELECT ID FROM Pasporty WHERE Level=2)")),
                          out + QStringLiteral("/frmVyuctovaniDetail_skupina.png"), false);
    SettlementShotsStored(main, *list, SettlementShotsID(main, QStringLiteral("Metoda=8 AND [Lock]=True")),
                          out + QStringLiteral("/frmVyuctovaniDetail_zamceno.png"), true);
    SettlementShotsStored(main, *list, SettlementShotsID(main, QStringLiteral("Metoda=16 AND Nz([Lock], False)=False")),
                          out + QStringLiteral("/frmVyuctovaniTUV.png"), false);
    SettlementShotsStored(main, *list, SettlementShotsID(main, QStringLiteral("Metoda=2 AND Nz([Lock], False)=False")),
                          out + QStringLiteral("/frmVyuctovaniMeridla.png"), false);
    SettlementShotsStored(main, *list, SettlementShotsID(main, QStringLiteral("Metoda=2 AND [Lock]=True")),
                          out + QStringLiteral("/frmVyuctovaniMeridla_zamceno.png"), false);
    SettlementShotsZaverky(main, out);
    SettlementShotsZaverkaSkupiny(main, out + QStringLiteral("/frmVyuctovaniZaverka_skupina.png"));
    return 0;
}
