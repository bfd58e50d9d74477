// passportshots OUTDIR: saves pictures of the passport tree (a building and a floor unfolded),
// its find dialog, its printout, the order dialog, the note window, the explorer, the building
// card and the flat and space cards on both their tabs, on the
// sample agenda made in a temporary program folder.
#include "KVR/app/AppSetup.h"
#include "KVR/app/frmMain.h"
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/passports/frmDruhVlastnictvi.h"
#include "KVR/passports/frmFormaNajmuDlg.h"
#include "KVR/passports/frmHodnotaBoolean.h"
#include "KVR/passports/frmJednotkaNew.h"
#include "KVR/passports/frmKategorieBytuDlg.h"
#include "KVR/passports/frmLevelVlastnosti.h"
#include "KVR/passports/frmMajetkovaSkupinaDlg.h"
#include "KVR/passports/frmMemoField.h"
#include "KVR/passports/frmMistnosti.h"
#include "KVR/passports/frmMistnostiDlg.h"
#include "KVR/passports/frmNajemceDlg.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportDomuWizardAddDum.h"
#include "KVR/passports/frmPasportDomuWizardPatro.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/frmPasportsTreeHeslo.h"
#include "KVR/passports/frmPasportsTreeMemo.h"
#include "KVR/passports/frmPasportsTreePoradi.h"
#include "KVR/passports/frmPocetObyvatel.h"
#include "KVR/passports/frmPocetObyvatelDalsi.h"
#include "KVR/passports/frmPocetObyvatelDlg.h"
#include "KVR/passports/frmSpolubydliciDlg.h"
#include "KVR/passports/frmVybaveniBytuDlg.h"
#include "KVR/passports/frmVztahNajemceKBytuDlg.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDate>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Unfolds the first top node and its first child, and selects that child's second child.
void Unfold(QTreeWidget* tree)
{
    // An empty tree has no item 0 and gives null, so nothing is unfolded or selected and the
    // picture shows the tree as it stands.
    QTreeWidgetItem* top = tree->topLevelItem(0);
    if (!top)
        return;
    top->setExpanded(true);
    // With three floors this takes index 1, the second; with a single floor it takes index 0. With
    // no floors child(0) is null and the check below ends the method.
    QTreeWidgetItem* floor = top->child(top->childCount() > 1 ? 1 : 0);
    if (!floor)
        return;
    floor->setExpanded(true);
    // The index is held to the children there are: three units give qMin(1, 2) = 1, one unit gives
    // 0. An empty floor gives -1, for which child() returns null, and setting a null current item
    // just clears the selection.
    tree->setCurrentItem(floor->child(qMin(1, floor->childCount() - 1)));
}

// The new-building wizard on both pages, its two dialogs, the new-unit and password dialogs.
void WizardShots(frmMain& main, const QString& out)
{
    // The window comes straight from the registry and is never put into an MDI subwindow, so no
    // closing subwindow will delete it; this method does that itself further down. A null from the
    // registry or another window type ends the method before any of its pictures.
    auto* wizard = qobject_cast<frmPasportDomuWizard*>(cCommandRegistry::instance().Create(cmd::frmPasportDomuWizard, main));
    if (!wizard)
        return;
    wizard->cboSt1Ulice()->setEditText(QStringLiteral("Nová"));
    wizard->txtSt1CP()->setText(QStringLiteral("1250"));
    wizard->txtSt1CO()->setText(QStringLiteral("12"));
    shots::save(*wizard, out + QStringLiteral("/frmPasportDomuWizard.png"));
    // click() runs the button's handler before it returns, so the fields of the second page are
    // filled only after the wizard has moved on.
    wizard->cmdNext()->click();
    wizard->txtSt3PocetPater()->setText(QStringLiteral("5"));
    wizard->txtSt3Sklepy()->setText(QStringLiteral("1"));
    wizard->txtSt3PocetBytu()->setText(QStringLiteral("4"));
    // Pressed before the picture so that it shows what the wizard makes of the three numbers
    // above: 5, 1 and 4.
    wizard->cmdSt3Vytvorit()->click();
    shots::save(*wizard, out + QStringLiteral("/frmPasportDomuWizard2.png"));
    // Back on the first page the option of index 1 is chosen, which gives a third picture of the
    // same wizard under its own file name.
    wizard->cmdBack()->click();
    wizard->optSkupinaDomu(1)->setChecked(true);
    shots::save(*wizard, out + QStringLiteral("/frmPasportDomuWizardSkupina.png"));
    // The dialogs here live on the stack with the main window as parent. They are destroyed at the
    // end of the method, ahead of their parent, and take themselves off its list of children, so
    // they are not deleted twice. Each is hidden after its picture so that it does not stay on the
    // screen over the next one.
    frmPasportDomuWizardAddDum dum(&main);
    dum.cboUlice()->setEditText(QStringLiteral("Zelená"));
    dum.txtCP()->setText(QStringLiteral("412"));
    dum.txtCO()->setText(QStringLiteral("7"));
    shots::save(dum, out + QStringLiteral("/frmPasportDomuWizardAddDum.png"));
    dum.hide();
    frmPasportDomuWizardPatro patro(&main);
    patro.setPocetBytu(4);
    patro.setPocetProstor(1);
    shots::save(patro, out + QStringLiteral("/frmPasportDomuWizardPatro.png"));
    patro.hide();
    delete wizard;
    // Picture and class differ in name here: frmJednotkaNew made with true is saved as frmBytNew.
    frmJednotkaNew byt(true, &main);
    byt.txtNazev()->setText(QStringLiteral("byt č. 13"));
    shots::save(byt, out + QStringLiteral("/frmBytNew.png"));
    byt.hide();
    frmPasportsTreeHeslo heslo(&main);
    heslo.txtHeslo()->setText(QStringLiteral("heslo"));
    shots::save(heslo, out + QStringLiteral("/frmPasportsTreeHeslo.png"));
    heslo.hide();
}

// Closes every window in the MDI area and lets the application settle. A subwindow marked
// WA_DeleteOnClose is deleted by a posted event, not inside close(), so a pointer to a window in
// the area must not be used after this call.
void CloseAll(frmMain& main)
{
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

// The first flat and the first space of the sample, each card on both tabs.
void UnitShots(frmMain& main, const QString& out)
{
    // Type 2 is opened as a flat and type 3 as a space. The checks below use continue, so a sample
    // without one of them still gives the pictures of the other.
    for (const int type : {2, 3}) {
        // The table is joined to itself twice: u is the unit, p its parent and d the parent of
        // that, the building. Inner joins leave out a unit that lacks either level, and the
        // ordering by ID makes the first row the same on each run over the same data.
        const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
            QStringLiteral("SELECT u.ID, u.Caption, p.ParentID, d.Caption FROM (Pasporty AS u INNER JOIN Pasporty AS p ON "
                           "u.ParentID = p.ID) INNER JOIN Pasporty AS d ON p.ParentID = d.ID WHERE u.PasportType=%1 "
                           "ORDER BY u.ID").arg(type), 4);
        if (!rs || rs->isEOF())
            continue;
        // All values are copied out of the row before the recordset is closed; column 2 is the
        // building's ID and column 3 its caption.
        const int id = rs->value(0).toInt();
        // The two-argument arg() fills both places in one pass, so a caption that itself holds a
        // text such as %2 is not filled in again. A unit "byt 1" in a building "Nová 12" gives
        // "byt 1 (Nová 12)".
        const QString caption = QStringLiteral("%1 (%2)").arg(rs->value(1).toString(), rs->value(3).toString());
        const int domu = rs->value(2).toInt();
        rs->Close();
        const bool byt = type == 2;
        if (!(byt ? modPasportKarty::OtevriPasportBytu(main, id, caption, domu) : modPasportKarty::OtevriPasportProstoru(main, id, caption, domu)))
            continue;
        // The card just opened is the active child, and the pictures are of the whole main window
        // around it. Closing everything at the end of each pass keeps the flat's card out of the
        // pictures of the space.
        QWidget* card = main.ActiveChild();
        const QString name = (byt ? cmd::frmPasportBytu : cmd::frmPasportProstor).ToString();
        shots::save(main, out + QStringLiteral("/%1.png").arg(name));
        // The tab widget is looked up by type, not by name. Without one the second picture is
        // still saved, with the card unchanged.
        if (auto* tabs = card->findChild<QTabWidget*>())
            tabs->setCurrentIndex(1);
        shots::save(main, out + QStringLiteral("/%1Plocha.png").arg(name));
        CloseAll(main);
    }
}

// A unit's collection read as its passport record reads it.
template <class C>
std::shared_ptr<C> UnitCollection(frmMain& main, int pasport)
{
    // The connection and the unit have to be set before LoadData, which reads by them. Events are
    // off only while the rows come in, and on again before the collection is given to a window.
    auto collection = std::make_shared<C>();
    collection->setConnection(main.Agenda()->DataDBConnection());
    collection->setPasport(pasport);
    collection->setEnableEvents(false);
    collection->LoadData();
    collection->setEnableEvents(true);
    return collection;
}

// A history window of the unit in the main window, as its card opens it.
template <class C>
std::shared_ptr<C> HistoryShot(frmMain& main, const QString& out, cCommandName name, int pasport, const QString& caption,
                               void (IPasportHistorie::*hand)(std::shared_ptr<C>))
{
    // The collection is read before the window is made and is returned on both paths, so the
    // caller can fill a record dialog from it even when there was no window to picture.
    auto collection = UnitCollection<C>(main, pasport);
    QWidget* made = cCommandRegistry::instance().Create(name, main);
    // The interface is found from the window's run-time type. A window without it is deleted here
    // because no subwindow owns it yet; if nothing was made, the cast gives null too and deleting
    // null does nothing.
    auto* window = dynamic_cast<IPasportHistorie*>(made);
    if (!window) {
        delete made;
        return collection;
    }
    // The setter comes in as a member pointer, so one template serves each kind of collection. Its
    // parameter type must agree with C: cNajemce goes with setNajemce, and a wrong pair does not
    // compile.
    made->setWindowTitle(caption);
    (window->*hand)(collection);
    // Called after the setter, since the window needs its collection before it can list the
    // records.
    window->LoadData();
    // The subwindow takes over the window and deletes it when CloseAll closes it. The collection
    // lives on through the shared pointer that is returned.
    main.MdiArea()->addSubWindow(made)->setAttribute(Qt::WA_DeleteOnClose);
    made->show();
    shots::save(main, out + QStringLiteral("/%1.png").arg(name.ToString()));
    CloseAll(main);
    return collection;
}

// The tenancy history windows of the first flat and their record dialogs, filled from its records.
void HistoryShots(frmMain& main, const QString& out)
{
    // Takes the flat with the lowest ID. Without any flat the method ends and none of its windows
    // or dialogs is pictured.
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT ID, Caption FROM Pasporty WHERE PasportType=2 ORDER BY ID"), 4);
    if (!rs || rs->isEOF())
        return;
    const int byt = rs->value(0).toInt();
    const QString caption = rs->value(1).toString();
    rs->Close();
    // The results are kept because the record dialogs further down take their records from these
    // collections, after the windows themselves are gone.
    const auto najemce = HistoryShot<cNajemce>(main, out, cmd::frmNajemce, byt, QStringLiteral("Nájemce - ") + caption,
                                              &IPasportHistorie::setNajemce);
    const auto kategorie = HistoryShot<cKategorie>(main, out, cmd::frmKategorieBytu, byt, QStringLiteral("Kategorie bytu - ") + caption,
                                                  &IPasportHistorie::setKategorie);
    // The returned collection is dropped here: the dialog of this kind is pictured without a
    // record.
    HistoryShot<cFormaNajemneho>(main, out, cmd::frmFormaNajmu, byt, QStringLiteral("Druh nájemného - ") + caption,
                                 &IPasportHistorie::setFormaNajemneho);
    const auto vztah = HistoryShot<cVztahNajemceKBytu>(main, out, cmd::frmVztahNajemceKBytu, byt,
                                                      QStringLiteral("Vztah nájemce k bytu - ") + caption,
                                                      &IPasportHistorie::setVztahNajemce);
    const auto skupiny = HistoryShot<cMajetkovaSkupina>(main, out, cmd::frmMajetkovaSkupina, byt,
                                                       QStringLiteral("Majetková skupina - ") + caption,
                                                       &IPasportHistorie::setSkupiny);
    // One path for all record dialogs through their common base: give the record, save the
    // picture, hide the dialog. The record may be null, as it is for frmFormaNajmuDlg.
    const auto dialog = [&](cUnitRecordDialog& d, const cUnitRecordDialog::ItemPtr& item, const char* name) {
        d.setItem(item);
        shots::save(d, out + QStringLiteral("/%1.png").arg(QLatin1String(name)));
        d.hide();
    };
    frmNajemceDlg najemceDlg(*main.Agenda(), &main);
    // The collections count from 1, so ItemAt(1) is the first record of the flat.
    dialog(najemceDlg, najemce->ItemAt(1), "frmNajemceDlg");
    frmKategorieBytuDlg kategorieDlg(&main);
    dialog(kategorieDlg, kategorie->ItemAt(1), "frmKategorieBytuDlg");
    frmFormaNajmuDlg formaDlg(&main);
    dialog(formaDlg, nullptr, "frmFormaNajmuDlg");
    frmVztahNajemceKBytuDlg vztahDlg(&main);
    dialog(vztahDlg, vztah->ItemAt(1), "frmVztahNajemceKBytuDlg");
    frmMajetkovaSkupinaDlg skupinaDlg(*main.Agenda(), &main);
    dialog(skupinaDlg, skupiny->ItemAt(1), "frmMajetkovaSkupinaDlg");

    // The rooms: the window, then the dialog of the first room on both pages.
    auto mistnosti = std::make_shared<cMistnosti>();
    // The rooms are read in the same order of steps as UnitCollection, but written out because
    // this class takes the unit through setPasportID and is loaded here with LoadData(0).
    mistnosti->setConnection(main.Agenda()->DataDBConnection());
    mistnosti->setPasportID(byt);
    mistnosti->setEnableEvents(false);
    mistnosti->LoadData(0);
    mistnosti->setEnableEvents(true);
    // HistoryShot does not fit this window, which gets its collection through its own
    // setMistnosti. If it cannot be made only its picture is left out; the rooms are already
    // loaded for the dialog below.
    if (auto* rooms = qobject_cast<frmMistnosti*>(cCommandRegistry::instance().Create(cmd::frmMistnosti, main))) {
        rooms->setWindowTitle(QStringLiteral("Místnosti - ") + caption);
        rooms->setMistnosti(mistnosti);
        rooms->LoadData();
        main.MdiArea()->addSubWindow(rooms)->setAttribute(Qt::WA_DeleteOnClose);
        rooms->show();
        shots::save(main, out + QStringLiteral("/frmMistnosti.png"));
        CloseAll(main);
    }
    const auto vybaveni = HistoryShot<cVybaveniBytu>(main, out, cmd::frmVybaveniBytu, byt, QStringLiteral("Vybavení bytu - ") + caption,
                                                    &IPasportHistorie::setVybaveniBytu);
    frmVybaveniBytuDlg vybaveniDlg(&main);
    // A flat without equipment gives an empty collection, so a newly created record stands in for
    // the first one and the picture is made either way.
    dialog(vybaveniDlg, vybaveni->Count() > 0 ? vybaveni->ItemAt(1) : vybaveni->CreateItemBase(), "frmVybaveniBytuDlg");
    frmMistnostiDlg mistnostDlg(*main.Agenda(), &main);
    dialog(mistnostDlg, mistnosti->ItemAt(1), "frmMistnostiDlg");
    // The page is switched before the second picture, which goes through the same helper with no
    // record and under another file name.
    mistnostDlg.tsPage()->setCurrentIndex(1);
    dialog(mistnostDlg, nullptr, "frmMistnostiDlgVliv");
}

// The residents of the first flat with further persons: the window with its co-residents
// opened beside it, the record dialog on both pages, the further-persons and co-resident dialogs.
void ResidentsShots(frmMain& main, const QString& out)
{
    // The joins demand that the flat has both a resident record and a co-resident, and the IN
    // chain that one of its resident records has a row for a service with code 02. A flat can come
    // out many times, two matching records with three co-residents giving six rows, which does no
    // harm as only the first row is read.
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT p.ID, p.Caption FROM (Pasporty AS p INNER JOIN PocetObyvatel AS o ON o.Pasport = p.ID) INNER JOIN "
                       "Spolubydlici AS s ON s.Pasport = p.ID WHERE o.ID IN (SELECT PocetObyvatel FROM PocetObyvatelSluzby "
                       "WHERE DruhSluzby IN (SELECT ID FROM DruhySluzeb WHERE Kod = '02')) ORDER BY p.ID"),
        4);
    if (!rs || rs->isEOF())
        return;
    const int byt = rs->value(0).toInt();
    const QString caption = rs->value(1).toString();
    rs->Close();
    // Shared by the window and by the dialogs after it, so it must outlast the closing of the
    // window.
    const auto pocty = UnitCollection<cPocetObyvatel>(main, byt);
    auto* window = qobject_cast<frmPocetObyvatel*>(cCommandRegistry::instance().Create(cmd::frmPocetObyvatel, main));
    if (!window)
        return;
    window->setWindowTitle(QStringLiteral("Počet obyvatel - ") + caption);
    // The flat's ID is part of the window's identifier: flat 15 gives PASBYTOBYVATELE15, so the
    // identifiers of two flats differ.
    window->setMultiFormID(QStringLiteral("PASBYTOBYVATELE%1").arg(byt));
    // The collection and the caption are both in place before LoadData fills the window. These
    // extra setters, and the button pressed below, are why HistoryShot is not used here.
    window->setPocetObyvatel(pocty);
    window->setPasportCaption(caption);
    window->LoadData();
    main.MdiArea()->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    shots::save(main, out + QStringLiteral("/frmPocetObyvatel.png"));
    // The button is pressed while the residents window is still open, so the next picture of the
    // main window has both in it.
    window->cmdSpolubydlici()->click();
    shots::save(main, out + QStringLiteral("/frmSpolubydlici.png"));
    CloseAll(main);

    frmPocetObyvatelDlg dialog(*main.Agenda(), &main);
    dialog.setItem(pocty->ItemAt(1));
    shots::save(dialog, out + QStringLiteral("/frmPocetObyvatelDlg.png"));
    // The same dialog with the same record is pictured again with its second page in front.
    dialog.tsOsoby()->setCurrentIndex(1);
    shots::save(dialog, out + QStringLiteral("/frmPocetObyvatelDlgOsoby.png"));
    dialog.hide();
    frmPocetObyvatelDalsi dalsi(*main.Agenda(), &main);
    // The query promises further persons for some resident record of the flat, not for the first
    // one. When the first has none, a new row is created so that the dialog still has something to
    // show.
    const auto radky = pocty->Item(1)->OsobySluzby();
    dalsi.setPocetObyvatelSluzbyItem(radky->Count() > 0 ? radky->Item(1) : radky->CreateItem());
    shots::save(dalsi, out + QStringLiteral("/frmPocetObyvatelDalsi.png"));
    dalsi.hide();
    // The dialog is already hidden and gives up its record here, before the co-resident dialog is
    // filled from the same collection.
    dialog.setItem(nullptr);
    frmSpolubydliciDlg spolubydlici(&main);
    const auto osoby = pocty->Spolubydlici();
    spolubydlici.setItem(osoby->Count() > 0 ? osoby->ItemAt(1) : osoby->CreateItemBase());
    shots::save(spolubydlici, out + QStringLiteral("/frmSpolubydliciDlg.png"));
    spolubydlici.hide();
}

} // namespace

// Runs the pictures in a fixed order, since later steps rely on which window is active. It returns
// 1 when the sample does not open or the tree does not come up, and 0 otherwise, even if single
// pictures were skipped by the checks on the way.
int main(int argc, char** argv)
{
    // The passport windows have to be registered before the menu commands and the registry can
    // make them, so the registration is handed to the run that opens the sample.
    shots::SampleRun run(argc, argv, [] {
        modPasporty::RegisterWindows();
    });
    if (!run.Opened())
        return 1;
    frmMain& main = run.Main();
    const QString& out = run.Out();

    main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    auto* tree = qobject_cast<frmPasportsTree*>(main.ActiveChild());
    if (!tree)
        return 1;
    // The unfolding comes before the first picture and stays in force for the later ones of this
    // tree.
    Unfold(tree->tvwPasport());
    shots::save(main, out + QStringLiteral("/frmPasportsTree.png"));

    main.ToolbarClick(QStringLiteral("FIND"));
    if (frmPasportsTreeFind* find = tree->FindDialog()) {
        find->txtUzivatel()->setText(QStringLiteral("Nov"));
        shots::save(*find, out + QStringLiteral("/frmPasportsTreeFind.png"));
        find->hide();
    }

    frmPasportsTreePoradi order(main.Agenda()->DataDBConnection(), &main);
    // A node keeps its key as text with two characters before the number, so mid(2) of a key
    // ending in 15 after those two gives 15. The node used is the first child of the first
    // building.
    order.setPasportID(tree->tvwPasport()->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    // Loads the list for the ID set just above; only then is there a second row, index 1, to
    // select.
    order.NactiPasporty();
    order.lvPasporty()->setCurrentRow(1);
    shots::save(order, out + QStringLiteral("/frmPasportsTreePoradi.png"));
    order.hide();

    frmPasportsTreeMemo memo(&main);
    memo.setDAODB(main.Agenda()->DAODataDB());
    memo.setPasportID(tree->tvwPasport()->topLevelItem(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    memo.setPasportCaption(tree->tvwPasport()->topLevelItem(0)->text(0));
    shots::save(memo, out + QStringLiteral("/frmPasportsTreeMemo.png"));
    memo.hide();

    // The floor card of the unfolded floor.
    if (QTreeWidgetItem* floor = tree->tvwPasport()->topLevelItem(0)->child(1)) {
        // Unfold left a unit selected, and the menu action below works from the tree's current
        // node, so the floor itself is selected first. A building with fewer than two children has
        // no child(1) and the whole block is skipped.
        tree->tvwPasport()->setCurrentItem(floor);
        tree->MainFormMenuAction(6);
        shots::save(main, out + QStringLiteral("/frmLevelVlastnosti.png"));
        if (auto* card = qobject_cast<frmLevelVlastnosti*>(main.ActiveChild()))
            card->parentWidget()->close();
        // Makes the first subwindow of the list, the tree opened at the start, active again after
        // the card is closed. On an empty list value(0) gives null, and then no subwindow is
        // active.
        main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().value(0));
    }
    WizardShots(main, out);

    // The last use of this tree: CloseAll below closes its window, which is why the building card
    // further on opens the tree anew and takes a new pointer.
    tree->ShowReportStrom();
    shots::save(main, out + QStringLiteral("/Report_PasportStrom.png"));
    CloseAll(main);

    main.ToolbarClick(QStringLiteral("EXPL"));
    if (auto* explorer = qobject_cast<frmPasportExplorer*>(main.ActiveChild())) {
        // The parent is the MDI subwindow, so the size set is that of the whole frame and the
        // explorer fits itself inside.
        explorer->parentWidget()->resize(800, 520);
        QTreeWidgetItem* root = explorer->tvwPasport()->topLevelItem(0);
        if (QTreeWidgetItem* first = root->child(0)) {
            first->setExpanded(true);
            explorer->tvwPasport()->setCurrentItem(first);
            // Selecting a node in code sends no click signal, so the click handler is called
            // directly to bring the explorer to the state a user would see.
            explorer->tvwPasport_NodeClick(first);
        }
        shots::save(main, out + QStringLiteral("/frmPasportExplorer.png"));
    }
    CloseAll(main);

    main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    if (auto* tree2 = qobject_cast<frmPasportsTree*>(main.ActiveChild())) {
        QTreeWidgetItem* building = tree2->tvwPasport()->topLevelItem(0);
        const int pasport = building->data(0, Qt::UserRole).toString().mid(2).toInt();
        // The building's card becomes the active child, which is how it is found on the next line;
        // the tree stays open behind it.
        modPasportKarty::OtevriPasportDomu(main, pasport, building->text(0));
        if (auto* card = qobject_cast<frmPasportDomu*>(main.ActiveChild())) {
            auto* groups = card->findChild<QTreeWidget*>(QStringLiteral("tvwSkupiny"));
            // The group is looked up by its exact Czech caption. Without a match value(0) is null,
            // the selection stays as it was and the picture is still saved.
            if (QTreeWidgetItem* other = groups->findItems(QStringLiteral("Ostatní údaje"), Qt::MatchExactly).value(0))
                groups->setCurrentItem(other);
            shots::save(main, out + QStringLiteral("/frmPasportDomu.png"));
        }
    }
    // These three small dialogs are given a plain value each and need no record of the sample.
    frmHodnotaBoolean yesNo(&main);
    yesNo.setValue(true);
    shots::save(yesNo, out + QStringLiteral("/frmHodnotaBoolean.png"));
    yesNo.hide();
    frmMemoField memoField(&main);
    memoField.setPoznamka(QStringLiteral("Cihlový dům, zateplená fasáda"));
    shots::save(memoField, out + QStringLiteral("/frmMemoField.png"));
    memoField.hide();
    frmDruhVlastnictvi kind(&main);
    kind.setSelection(2);
    shots::save(kind, out + QStringLiteral("/frmDruhVlastnictvi.png"));
    kind.hide();
    // The tree and the building's card are still open here; they are closed so that the unit
    // pictures start with an empty area.
    CloseAll(main);
    UnitShots(main, out);
    HistoryShots(main, out);
    ResidentsShots(main, out);
    return 0;
}
