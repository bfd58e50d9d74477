// metershots OUTDIR: saves pictures of the meter windows of the sample agenda: the meters of the
// first building and of the first flat (its replaced meter and the successor) as their cards open
// them, the meter card on both pages, the readings with the reading dialog, the meters in the
// first building with the new-meter dialog, the meters due for replacement under every building
// and the readings window that nothing opens; the reading protocols with their wizard, the
// editor of the sample's batch and its persons and reading-date dialogs.
#include "KVR/app/frmMain.h"
#include "KVR/meters/cMeridlaSeznam.h"
#include "KVR/meters/frmMeridla.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/meters/frmMeridlaKVymene.h"
#include "KVR/meters/frmMeridlaOdecty.h"
#include "KVR/meters/frmMeridlaOdectyDlg.h"
#include "KVR/meters/frmMeridlaProtokoly.h"
#include "KVR/meters/frmMeridlaProtokolyDlg.h"
#include "KVR/meters/frmMeridlaProtokolyDlgDatum.h"
#include "KVR/meters/frmMeridlaProtokolyDlgOsoby.h"
#include "KVR/meters/frmMeridlaProtokolyNew.h"
#include "KVR/meters/frmMeridlaVDome.h"
#include "KVR/meters/frmMeridlaVDomeNew.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaProtokoly.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Returns the first column of the query's first row as a number. A query that fails to open and
// one that finds nothing both give 0, so a caller can't tell them apart. The ORDER BY ID in both
// queries keeps the choice the same from run to run: of matching meters 7 and 9, the passport of 7
// is returned.
int FirstMeterPasport(frmMain& main, const QString& sql)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// Opens the meter window of one passport and then looks it up among the open windows, because
// OtevriEvidenci's result isn't used here. The lookup key is kind followed by ident, so kind
// PASDUMMERIDLO, urceni 3 and passport 12 give PASDUMMERIDLO3_12. The same ident has to go into
// both calls, or the window opens and is not found.
frmMeridla* OpenMeters(frmMain& main, const QString& kind, int pasport, int urceni, const QString& caption,
                       const std::shared_ptr<cMistnosti>& rooms)
{
    const QString ident = QStringLiteral("%1_%2").arg(urceni).arg(pasport);
    // The callback gives the window its urceni and, for a flat, its rooms. Null rooms, as passed
    // for the building, leave the window's own setting untouched.
    modPasportKarta::OtevriEvidenci(main, &main, cmd::frmMeridla, kind, ident, pasport, caption,
                                    QStringLiteral("Nelze načíst tabulku měřidel !"), [&](IPasportDomuEvidence& w) {
                                        w.setUrceniMeridla(urceni);
                                        if (rooms)
                                            w.setMistnosti(rooms);
                                    });
    // The cast gives null for a missing window and for one of another type, so the callers' single
    // null test covers both.
    return qobject_cast<frmMeridla*>(main.MultiForms().Item(kind + ident));
}

// Takes the building's pictures first and the flat's second. A building window that doesn't open
// ends the function, so the flat's pictures are then left out too.
void PassportShots(frmMain& main, const QString& out)
{
    const int dum = FirstMeterPasport(main, QStringLiteral("SELECT Pasport FROM Meridla WHERE Urceni=3 ORDER BY ID"));
    frmMeridla* domu = OpenMeters(main, QStringLiteral("PASDUMMERIDLO"), dum, 3, QStringLiteral("Měřidla (Topení) - Dům"), nullptr);
    if (!domu)
        return;
    shots::save(main, out + QStringLiteral("/frmMeridla_dum.png"));
    // Fetched once and shared by the card, the readings and the reading dialog, so that all three
    // show the same meter. Their last use comes before the windows are closed below.
    const auto topeni = domu->Meridla()->Item(1);
    {
        frmMeridlaDlg card(&main);
        card.setMeridlo(topeni);
        shots::save(card, out + QStringLiteral("/frmMeridlaDlg_topeni.png"));
    }
    {
        frmMeridlaOdecty readings(&main);
        readings.setMeridlo(topeni);
        readings.LoadData();
        // A row can be selected only once LoadData has filled the list.
        readings.Seznam().SelectFirst();
        shots::save(readings, out + QStringLiteral("/frmMeridlaOdecty.png"));
        frmMeridlaOdectyDlg dialog(&main);
        dialog.setMeridlo(topeni);
        dialog.setHodnota(topeni->Hodnoty()->Item(2));
        shots::save(dialog, out + QStringLiteral("/frmMeridlaOdectyDlg.png"));
    }
    // The flat's picture is of the whole main window, so the building's window has to be gone
    // before it is taken. From here on domu must not be used.
    main.MdiArea()->closeAllSubWindows();
    shots::settle();

    // Picks the lowest-numbered meter with Demontaz filled in. The query doesn't look at Urceni,
    // while the window below is opened for 1, so the picture depends on the sample's first such
    // meter being of that kind.
    const int byt = FirstMeterPasport(main, QStringLiteral("SELECT Pasport FROM Meridla WHERE Demontaz Is Not Null ORDER BY ID"));
    // One room list serves both the window and the card, which is why it is held by a shared
    // pointer. It needs its connection before LoadData can read the flat's rooms.
    auto rooms = std::make_shared<cMistnosti>();
    rooms->setConnection(main.Agenda()->DataDBConnection());
    rooms->LoadData(byt);
    frmMeridla* bytu = OpenMeters(main, QStringLiteral("PASBYTMERIDLO"), byt, 1, QStringLiteral("Měřidla (Studená voda) - Byt"),
                                  rooms);
    if (!bytu)
        return;
    shots::save(main, out + QStringLiteral("/frmMeridla_byt.png"));
    frmMeridlaDlg card(&main);
    card.setMistnosti(rooms);
    card.setMeridlo(bytu->Meridla()->Item(1));
    // Tab indexes count from 0, so 1 is the second page. The heating meter's card above was saved
    // on the page it opened on.
    card.tsPage()->setCurrentIndex(1);
    shots::save(card, out + QStringLiteral("/frmMeridlaDlg_mistnosti.png"));
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

// Goes through three windows opened by command, closing the first two before the next one opens.
// The third stays open at the end, and an early return leaves its window open as well.
void BuildingShots(frmMain& main, const QString& out)
{
    main.OpenSingle(cmd::frmMeridlaVDome);
    auto* vdome = qobject_cast<frmMeridlaVDome*>(main.ActiveChild());
    if (!vdome || vdome->tvwDomy()->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* first = vdome->tvwDomy()->topLevelItem(0);
    vdome->tvwDomy()->setCurrentItem(first);
    // The meters are loaded by a direct call with the node's key, so the picture doesn't depend on
    // the change of the current item doing it.
    vdome->NactiMeridla(cPasportTree::NodeKey(first));
    shots::save(main, out + QStringLiteral("/frmMeridlaVDome.png"));
    frmMeridlaVDomeNew dialog(*main.Agenda(), &main);
    dialog.setDruhMeridla(1);
    dialog.setSelectedNode(first);
    // The dialog works with the meter list of the window behind it, so that window has to stay
    // open until the picture is saved.
    dialog.setMeridla(vdome->Meridla());
    shots::save(dialog, out + QStringLiteral("/frmMeridlaVDomeNew.png"));
    main.MdiArea()->closeAllSubWindows();
    shots::settle();

    main.OpenSingle(cmd::frmMeridlaKVymene);
    auto* kvymene = qobject_cast<frmMeridlaKVymene*>(main.ActiveChild());
    if (!kvymene)
        return;
    // The list is made for the ticked buildings, so each top-level row is ticked before
    // cmdCreate_Click runs.
    for (int i = 0; i < kvymene->tvwDomy()->topLevelItemCount(); ++i)
        kvymene->tvwDomy()->topLevelItem(i)->setCheckState(0, Qt::Checked);
    kvymene->cmdCreate_Click();
    shots::save(main, out + QStringLiteral("/frmMeridlaKVymene.png"));
    main.MdiArea()->closeAllSubWindows();
    shots::settle();

    main.OpenSingle(cmd::frmOdectyMeridel);
    shots::save(main, out + QStringLiteral("/frmOdectyMeridel.png"));
}

// Walks from building to period to batch, each step needing the one before it. A missing window,
// an empty building list or an empty period list ends the function without the remaining pictures.
void ProtocolShots(frmMain& main, const QString& out)
{
    // The function before this one ends with a window still open, so the area is cleared here at
    // the start.
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
    main.OpenSingle(cmd::frmMeridlaProtokoly);
    auto* protokoly = qobject_cast<frmMeridlaProtokoly*>(main.ActiveChild());
    if (!protokoly || protokoly->lvDomy()->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* dum = protokoly->lvDomy()->topLevelItem(0);
    protokoly->lvDomy()->setCurrentItem(dum);
    // Called directly after the row is made current, since the periods of the chosen building must
    // be listed before their count is tested.
    protokoly->VyberDum(dum);
    if (protokoly->lvObdobi()->topLevelItemCount() == 0)
        return;
    protokoly->lvObdobi()->setCurrentItem(protokoly->lvObdobi()->topLevelItem(0));
    shots::save(main, out + QStringLiteral("/frmMeridlaProtokoly.png"));

    const auto davka = protokoly->Prehled().Item(1);
    // The protocols read through their own connection, so it is set before they are loaded.
    davka->Protokoly()->setConnection(main.Agenda()->DataDBConnection());
    davka->NactiProtokoly(true, true, true);
    {
        frmMeridlaProtokolyDlg editor(&main);
        editor.setPrehled(davka);
        // The first reading typed and its cell left: the number is written as the program writes it.
        QTableWidget* grid = editor.fgPrehled();
        int row = 0;
        // Skips rows whose RowData is not positive and stops at the last row at the latest. With
        // values 0, 0, 5 it ends on row 2; with 0, 0, 0 it ends there too, because row + 1 < 3 no
        // longer holds.
        while (row + 1 < grid->rowCount() && editor.RowData(row) <= 0)
            ++row;
        grid->setCurrentCell(row, frmMeridlaProtokolyDlg::colOdecet);
        // The keys go to the grid and land in its current cell, so the cell has to be set first.
        QTest::keyClicks(grid, QStringLiteral("70.5"));
        // Moving the current cell away ends the entry. The move back only puts the cursor on the
        // reading again for the picture.
        grid->setCurrentCell(row, frmMeridlaProtokolyDlg::colPoznamka);
        grid->setCurrentCell(row, frmMeridlaProtokolyDlg::colOdecet);
        shots::save(editor, out + QStringLiteral("/frmMeridlaProtokolyDlg.png"));
    }
    const auto protokol = davka->Protokoly()->Item(1);
    {
        frmMeridlaProtokolyDlgOsoby osoby(&main);
        osoby.setProtokol(protokol);
        shots::save(osoby, out + QStringLiteral("/frmMeridlaProtokolyDlgOsoby.png"));
        frmMeridlaProtokolyDlgDatum datum(&main);
        datum.setProtokol(protokol);
        shots::save(datum, out + QStringLiteral("/frmMeridlaProtokolyDlgDatum.png"));
    }
    frmMeridlaProtokolyNew wizard(main, *main.Agenda(), &main);
    if (wizard.tvDomy()->topLevelItemCount() > 0)
        wizard.tvDomy()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    wizard.txtDatum()->setText(QStringLiteral("15.1.2026"));
    // Setting the text from code is not the same as leaving the field, so the check a user would
    // trigger is called by hand.
    wizard.txtDatum_Validate();
    shots::save(wizard, out + QStringLiteral("/frmMeridlaProtokolyNew.png"));
}

} // namespace

int main(int argc, char** argv)
{
    // The registrations are passed as a callback, which leaves the moment of calling them to
    // SampleRun.
    shots::SampleRun run(argc, argv, [] {
        modPasporty::RegisterWindows();
        modMeridla::RegisterWindows();
    });
    if (!run.Opened())
        return 1;
    frmMain& main = run.Main();
    const QString& out = run.Out();
    // The order is free except that each group must cope with windows left by the one before. Exit
    // code 0 tells only that the sample opened: a group that returned early leaves its pictures
    // out and reports nothing.
    PassportShots(main, out);
    BuildingShots(main, out);
    ProtocolShots(main, out);
    return 0;
}
