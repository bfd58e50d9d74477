// What a clerk waits for on the large sample agenda (10,000 units, 120,000 prescriptions,
// 100,000 payments): the agenda opened by the application, the main window's loading with it as
// the last data file, the data-file register, the database information, the options dialog
// with its bank accounts, the first loads of the code books, the passport windows, the
// prescription archive and the payments list, the person register, the address books (15,000
// municipalities), the inspections model and text exports, the meter windows, the inspection
// windows and, last, a bulk change of one kind of service over every unit. One line a
// measurement, in ms. Runs on the offscreen platform unless another is named; a system database
// with user 1 stands for the login. `--agenda <file>` takes a large agenda a former run left
// (samplegen --large) instead of making one (about a minute); `--inspections` measures only the
// inspection windows after the main window's loading, `--money` only the archive and the payments,
// `--residents` only the unit history windows and the residents.
// `--paycard` only the payment card and the matching window (it unlinks every payment: give it a
// copy).
// `--protocols` only the reading protocols.
// `--double` only the DOUBLE export window and the export of a year (it marks those prescriptions
// exported: give it a copy).
// `--costs` only the cost invoice windows.
// `--settlement` only the settlement windows.
// `--baserent` only the base-rent windows of a flat.
// `--closings` only the settlement overview and the closings (`--closing500`: over 500 units).
// `--transfers` only the SIPO import and the transfer file (adds payments: give it a copy);
// `--imports` only the files read in at their largest: a 50 MB SIPO file and 16,000 equipment
// types (adds payments and types: a copy too);
// `--zelorplatby` only the Zelor payment export of a month's SIPO payments (writes: a copy too);
// `--pohoda` only the Pohoda invoice export of a year and the SIPO transfer (writes: give it a copy);
// `--pohodaimport` only the Pohoda payments import (the agenda made with samplegen --large --peers);
// `--predpiskarta` only the prescription cards (removes payment links: give it a copy).
// `--bulkchange` only the bulk change of a kind of service over every unit (writes: a copy too).
// `--archivestart [--runs N] [--shot FILE]` only the prescription archive as Ctrl+A opens it on
// the newest year of its start dialog, up to painted and idle (run it under Xvfb with xcb).
#include "KVR/app/AppSetup.h"
#include "KVR/app/IMainWindowSession.h"
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/CodeBookList.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/costs/modNaklady.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/exchange/modDouble.h"
#include "KVR/exchange/modExportyCiSoftZelor.h"
#include "KVR/exchange/modPohodaExport.h"
#include "KVR/exchange/modZelor.h"
#include "KVR/inspections/frmRevize.h"
#include "KVR/inspections/frmRevizeAlert.h"
#include "KVR/inspections/frmRevizeDlg.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/meters/frmMeridla.h"
#include "KVR/meters/frmMeridlaDlg.h"
#include "KVR/meters/frmMeridlaKVymene.h"
#include "KVR/meters/frmMeridlaVDome.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/passports/frmMistnostiDlg.h"
#include "KVR/passports/frmNajemceDlg.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/modPasportKarta.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/prescriptions/frmNajemnePredpisNew.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cUser.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/technical/cEvidenceWindow.h"
#include "KVR/technical/modTechnicke.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRVystupy/inspections/cRevize.h"
#include "KVRVystupy/outputs/cNajemniciAdresar.h"
#include "KVRVystupy/outputs/cNajemniciTabulka.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/passports/cPasportOdstraneni.h"
#include "KVRZaklad/passports/cPasporty.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/process/HeapGrowth.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/bench_windows/ArchiveStartBench.h"
#include "tools/bench_windows/BaseRentBench.h"
#include "tools/bench_windows/BenchMeasure.h"
#include "tools/bench_windows/CiSoftBench.h"
#include "tools/bench_windows/ClosingBench.h"
#include "tools/bench_windows/CostsBench.h"
#include "tools/bench_windows/DoubleBench.h"
#include "tools/bench_windows/FileImportsBench.h"
#include "tools/bench_windows/OverviewsBench.h"
#include "tools/bench_windows/PayCardBench.h"
#include "tools/bench_windows/PaymentTransfersBench.h"
#include "tools/bench_windows/PohodaBench.h"
#include "tools/bench_windows/PohodaImportBench.h"
#include "tools/bench_windows/PredpisKartaBench.h"
#include "tools/bench_windows/ProtokolyBench.h"
#include "tools/bench_windows/RemindersBench.h"
#include "tools/bench_windows/RentTemplatesBench.h"
#include "tools/bench_windows/ResidentsBench.h"
#include "tools/bench_windows/SettlementBench.h"
#include "tools/bench_windows/UnitOverviewsBench.h"
#include "tools/bench_windows/ZelorBench.h"
#include "tools/bench_windows/ZelorPlatbyBench.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleBench.h"

#include "KVRControls/controls/ucTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QLineEdit>
#include <QListWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QAction>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// The system database of the run with its user 1, as after the first start.
class BenchSession : public IMainWindowSession {
public:
    explicit BenchSession(QString path) : m_Path(std::move(path)) { }
    bool AttachSystemDB(cKVRApplication& app, QWidget*) override
    {
        auto db = std::make_shared<cDAODBServices>();
        return db->Init(m_Path) && db->OpenDatabase() && app.setDAOSystemDB(std::move(db));
    }
    bool Login(cKVRApplication& app, QWidget*) override
    {
        auto user = std::make_shared<cUser>();
        user->setDAODB(app.DAOSystemDB());
        if (!user->Login(1, true))
            return false;
        m_UserFullName = user->FullName();
        app.setCurrentUser(std::move(user));
        return true;
    }
    QString UserFullName() const override { return m_UserFullName; }

private:
    QString m_Path;
    QString m_UserFullName;
};

bool g_Failed = false;

// Times `step`, lets the windows paint, and prints the line.
void Measure(const char* what, const std::function<bool()>& step)
{
    g_Failed = !BenchMeasure(what, step) || g_Failed;
}

// A window of the command registry shown as the menu shows it, then closed.
bool OpenWindow(frmMain& main, cCommandName name, const std::function<bool(QWidget&)>& then = {})
{
    QWidget* window = cCommandRegistry::instance().Create(name, main);
    if (!window)
        return false;
    window->show();
    QApplication::processEvents();
    const bool ok = !then || then(*window);
    delete window;
    return ok;
}

bool ShowBankAccounts(QWidget& options)
{
    auto* pages = options.findChild<QTabWidget*>(QStringLiteral("tsMoznosti"));
    if (!pages)
        return false;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->tabText(i).contains(QStringLiteral("Bankovní"))) {
            pages->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void MeasureCodeBooks(cAgendaData& data)
{
    Measure("code book: kinds of services", [&] { return data.DruhySluzeb() != nullptr; });
    Measure("code book: rent names", [&] { return data.NajemneNazvy() != nullptr; });
    Measure("code book: rent definitions", [&] { return data.NajemneDefinice() != nullptr; });
    Measure("code book: bank accounts", [&] { return data.BankovniUcty() != nullptr; });
    Measure("code book: property groups", [&] { return data.MajetkoveSkupiny() != nullptr; });
    Measure("code book: room position effects", [&] { return data.VlivPolohyMistnosti() != nullptr; });
    Measure("code book: construction types of flats", [&] { return data.KonstrukceTypy(2) != nullptr; });
    // Every window after the first gets the cached one.
    Measure("code book: kinds of services, cached", [&] { return data.DruhySluzeb() != nullptr; });
}

// The first building's card: its passport with the value tree, its detail row, the bank
// accounts, and the list of its first group.
void MeasureBuildingCard(frmMain& main)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT ID, Caption FROM Pasporty WHERE Level=3 ORDER BY Poradi"), 4);
    if (!rs || rs->isEOF())
        return;
    const int id = rs->value(0).toInt();
    const QString caption = rs->value(1).toString();
    rs->Close();
    Measure("building card opens with its value tree and first group", [&] {
        if (!modPasportKarty::OtevriPasportDomu(main, id, caption))
            return false;
        auto* card = qobject_cast<frmPasportDomu*>(main.ActiveChild());
        auto* groups = card ? card->findChild<QTreeWidget*>(QStringLiteral("tvwSkupiny")) : nullptr;
        // Without a value tree the first node is the devices' node, which waits for the inspections.
        if (groups && groups->topLevelItemCount() > 1)
            groups->setCurrentItem(groups->topLevelItem(0));
        QApplication::processEvents();
        return card != nullptr;
    });
    main.MdiArea()->closeAllSubWindows();
}

// The first unit of a kind: its card with the passport's value tree,
// the unit record, the row texts of its first group and the flat types.
void MeasureUnitCard(frmMain& main, int type, const char* what)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT u.ID, u.Caption, p.ParentID FROM Pasporty AS u INNER JOIN Pasporty AS p ON u.ParentID = p.ID "
                       "WHERE u.PasportType=%1 ORDER BY u.ID").arg(type), 4);
    if (!rs || rs->isEOF())
        return;
    const int id = rs->value(0).toInt();
    const QString caption = rs->value(1).toString();
    const int domu = rs->value(2).toInt();
    rs->Close();
    Measure(what, [&] {
        const bool opened = type == 2 ? modPasportKarty::OtevriPasportBytu(main, id, caption, domu) : modPasportKarty::OtevriPasportProstoru(main, id, caption, domu);
        auto* list = main.ActiveChild() ? main.ActiveChild()->findChild<QTreeWidget*>(QStringLiteral("lvwPolozky")) : nullptr;
        QApplication::processEvents();
        return opened && list && list->topLevelItemCount() > 0;
    });
    main.MdiArea()->closeAllSubWindows();
}

// The passport tree: opened, the first building unfolded with all its floors (units with their
// tenants), a tenant found, the whole tree printed; then the explorer.
void MeasurePassports(frmMain& main)
{
    frmPasportsTree* tree = nullptr;
    Measure("passport tree: top level and a building with all floors", [&] {
        main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
        tree = qobject_cast<frmPasportsTree*>(main.ActiveChild());
        QTreeWidgetItem* building = tree ? tree->tvwPasport()->topLevelItem(0) : nullptr;
        if (!building)
            return false;
        building->setExpanded(true);
        for (int i = 0; i < building->childCount(); ++i)
            building->child(i)->setExpanded(true);
        return building->childCount() > 0 && building->child(0)->childCount() > 0;
    });
    if (!tree)
        return;
    Measure("passport tree: tenant search, first hit", [&] {
        main.ToolbarClick(QStringLiteral("FIND"));
        frmPasportsTreeFind* find = tree->FindDialog();
        if (!find)
            return false;
        find->txtUzivatel()->setText(QStringLiteral("Nov"));
        find->cmdFind()->click();
        const bool found = tree->tvwPasport()->currentItem() != nullptr && !find->isVisible();
        if (!found)
            std::fprintf(stderr, "search: selected %d, dialog shown %d\n", tree->tvwPasport()->currentItem() != nullptr,
                         int(find->isVisible()));
        return found;
    });
    Measure("passport tree: full printout", [&] {
        tree->ShowReportStrom();
        return main.ActiveChild() != tree;
    });
    main.MdiArea()->closeAllSubWindows();
    Measure("passport explorer opens", [&] {
        main.ToolbarClick(QStringLiteral("EXPL"));
        return main.ActiveChildName() == cmd::frmPasportExplorer;
    });
    main.MdiArea()->closeAllSubWindows();
    MeasureBuildingCard(main);
    MeasureUnitCard(main, 2, "flat card opens with its value rows and first group");
    MeasureUnitCard(main, 3, "space card opens with its value rows and first group");
}

// The code-book windows from their menu items, each reading its code book afresh; then the
// names of every building's region, district and municipality.
void MeasureCodeBookWindows(frmMain& main, cAgenda& agenda)
{
    agenda.Data().Clear();
    const struct {
        const char* what;
        const char* menu;
        cCommandName window;
    } windows[] = {
        {"code-book window: room positions", "mnuEvidenceDataVlivPolohy", cmd::frmVlivPolohyMistnosti},
        {"code-book window: construction elements", "mnuEvidenceDataKonstrukce", cmd::frmCiselnikKonstrukce},
        {"code-book window: property groups", "mnuEvidenceDataMajSkup", cmd::frmMajetkoveSkupiny},
        {"code-book window: flat types", "mnuEvidenceDataTypyBytu", cmd::frmTypyBytuKody},
        {"code-book window: kinds of services", "mnuEvidenceDataSluzby", cmd::frmDruhySluzeb},
        {"code-book window: voting", "", cmd::frmHlasovani},
        {"code-book window: report texts", "", cmd::frmReportsText},
    };
    for (const auto& w : windows) {
        Measure(w.what, [&] {
            *w.menu ? main.RunMenuCommand(QString::fromLatin1(w.menu)) : void(main.OpenSingle(w.window));
            return main.ActiveChildName() == w.window;
        });
        main.MdiArea()->closeAllSubWindows();
    }
    Measure("code-book window: groups", [&] { return OpenWindow(main, cmd::frmSkupinySeznam); });

    QVariantList ids;
    const auto rs = agenda.DAODataDB()->OpenRecordset(QStringLiteral("SELECT Kraj, Okres, Obec FROM PasportyDum;"), 4);
    for (; rs && !rs->isEOF(); rs->MoveNext())
        ids << rs->value(0) << rs->value(1) << rs->value(2);
    const auto names = [&] {
        int named = 0;
        for (const QVariant& id : ids)
            named += agenda.Regiony()->FindName(id).isEmpty() ? 0 : 1;
        return named == ids.size() && named >= 600;
    };
    Measure("regions: FindName for all buildings, first (reads)", names);
    Measure("regions: FindName for all buildings, from memory", names);
}

// The new-building wizard writing a building of 12 floors with 10 flats each, then one of its
// flats deleted as the tree deletes it.
void MeasureWizard(frmMain& main, cAgenda& agenda)
{
    auto* wizard = qobject_cast<frmPasportDomuWizard*>(cCommandRegistry::instance().Create(cmd::frmPasportDomuWizard, main));
    if (!wizard) {
        Measure("new-building wizard opens", [] { return false; });
        return;
    }
    wizard->show();
    wizard->cboSt1Ulice()->setEditText(QStringLiteral("Měřená"));
    wizard->txtSt1CP()->setText(QStringLiteral("999"));
    wizard->cmdNext()->click();
    wizard->txtSt3PocetPater()->setText(QStringLiteral("12"));
    wizard->txtSt3Sklepy()->setText(QStringLiteral("0"));
    wizard->txtSt3PocetBytu()->setText(QStringLiteral("10"));
    wizard->cmdSt3Vytvorit()->click();
    Measure("new-building wizard: 12 floors x 10 flats written", [&] { return wizard->VytvorDatabazi(); });
    delete wizard;
    const auto db = agenda.DAODataDB();
    const auto rs = db->OpenRecordset(QStringLiteral("SELECT Max(u.ID) FROM (Pasporty AS u INNER JOIN Pasporty AS p ON "
                                                     "u.ParentID = p.ID) INNER JOIN Pasporty AS d ON p.ParentID = d.ID "
                                                     "WHERE d.Caption = 'Měřená 999' AND u.Level = 5;"),
                                      4);
    const int flat = rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
    if (rs)
        rs->Close();
    Measure("passport tree: a flat deleted", [&] { return flat && cPasportOdstraneni::Odstran(db, flat); });
}

// The person register: opened from the menu, a person's card, a search over every column for a
// town that only the column "Město" begins with (every column is tried before it).
// The register's list of persons, a filter on and off, the address file and the spreadsheet.
void MeasurePersonOutputs(frmMain& main, frmNajemnici& list)
{
    std::printf("%-52s %10d\n", "  persons", list.rsADO()->RecordCount());
    Measure("person register: list of persons built and shown", [&] {
        list.ShowReportSoupis();
        return main.MultiForms().Contains(QStringLiteral("Report_NajemniciSoupis"));
    });
    if (QWidget* report = main.MultiForms().Item(QStringLiteral("Report_NajemniciSoupis")))
        report->parentWidget()->close();
    QApplication::processEvents();
    list.setFilterItems(QStringLiteral("Nazev=N*;Mesto=Praha;Operator=OR;"));
    Measure("person register: filter by name or town", [&] {
        list.ActivateFilter();
        return list.FilterActive();
    });
    std::printf("%-52s %10d\n", "  rows", list.rsADO()->RecordCount());
    Measure("person register: filter off", [&] {
        list.Button(QStringLiteral("FILTER"))->trigger();
        return !list.FilterActive();
    });
    const auto rows = list.rsADO()->innerRecordset();
    const QString folder = home::programFile(QStringLiteral("Exporty"));
    QDir().mkpath(folder);
    Measure("person register: postal-order address file", [&] {
        return cNajemniciAdresar::Zapis(QDir(folder).filePath(QStringLiteral("Adresar.txt")), *rows, true, nullptr);
    });
    Measure("person register: spreadsheet of the list",
            [&] { return cNajemniciTabulka::Zapis(cNajemniciTabulka::NovySoubor(folder), *rows, nullptr); });
}

// The rows a statement reads, as a list window opens them.
int PersonRows(frmMain& main, const QString& sql)
{
    cADODBRecordset rows;
    rows.setMainConnection(main.Agenda()->DataDBConnection());
    rows.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
    return rows.RecordCount();
}

// The register's objects view (a row a person and tenancy, with its house and unit), beside its
// rows read alone (persons and tenancies, no unit named) and the data file's query of that view.
void MeasurePersonObjects(frmMain& main, frmNajemnici& list)
{
    Measure("person register: objects view's rows alone (persons, tenancies)", [&] {
        return PersonRows(main, QStringLiteral("SELECT sqlNajemnici2.*, Najemce.Pasport, Najemce.PlatiOd, Najemce.PlatiDo"
                                               " FROM sqlNajemnici2 LEFT JOIN Najemce ON sqlNajemnici2.ID = Najemce.Najemnik"
                                               " ORDER BY sqlNajemnici2.Nazev;"))
               > 0;
    });
    Measure("person register: the file's query sqlNajemniciObjekt read", [&] {
        return PersonRows(main, QStringLiteral("SELECT * FROM sqlNajemniciObjekt;")) > 0;
    });
    Measure("person register: objects view (HOUSE)", [&] {
        list.Button(QStringLiteral("HOUSE"))->trigger();
        return list.InUseView() && list.rsADO()->RecordCount() > 0;
    });
    std::printf("%-52s %10d\n", "  rows", list.rsADO()->RecordCount());
}

void MeasurePersons(frmMain& main)
{
    frmNajemnici* list = nullptr;
    Measure("person register opens", [&] {
        main.RunMenuCommand(QStringLiteral("mnuEvidenceNajemnici"));
        list = qobject_cast<frmNajemnici*>(main.ActiveChild());
        return list && list->rsADO()->RecordCount() > 0;
    });
    if (!list)
        return;
    list->rsADO()->MoveLast();
    Measure("person card opens", [&] {
        list->OpenCurrentCard();
        return qobject_cast<frmNajemniciDlg*>(main.ActiveChild()) != nullptr;
    });
    if (auto* card = qobject_cast<frmNajemniciDlg*>(main.ActiveChild())) {
        Measure("person card: prescriptions and payments tab", [&] {
            card->SelectTab(3);
            return card->lvwPredpisy()->topLevelItemCount() > 0;
        });
        card->close();
    }
    const QString town = list->rsADO()->innerRecordset()->value(QStringLiteral("Obec")).toString();
    Measure("person register: find over all columns", [&] { return list->FindFirst(town, QString()); });
    Measure("person register: find next", [&] { return list->FindNext(); });
    MeasurePersonOutputs(main, *list);
    MeasurePersonObjects(main, *list);
    main.MdiArea()->closeAllSubWindows();
}

// The inspections' loads and the three text exports, written into `folder`.
void MeasureOutputs(cAgenda& agenda, const QString& folder)
{
    cRevize revize;
    revize.setConnection(agenda.DataDBConnection());
    Measure("inspections: every device (LoadData 0, 0)", [&] { return revize.LoadData(0, 0) && revize.Count() > 0; });
    std::printf("%-52s %10d\n", "  devices", revize.Count());
    cRevize due;
    due.setConnection(agenda.DataDBConnection());
    Measure("inspections: due list (NactiBlizkeRevize)", [&] { return due.NactiBlizkeRevize() && due.Count() > 0; });
    std::printf("%-52s %10d\n", "  due", due.Count());
    const struct {
        const char* what;
        int kind;
    } exports[] = {
        {"text export: DruhySluzeb.txt", kvrVystupExport_DruhySluzeb},
        {"text export: Najemnici.txt", kvrVystupExport_Najemnici},
        {"text export: PredepsaneNajemne.txt", kvrVystupExport_PredpisyAll},
    };
    cVystupyExport& exporter = agenda.Export();
    int lines = 0;
    exporter.UpdateBar.Connect([&](int done) { lines = done; });
    for (const auto& e : exports) {
        // Without the export window registered Action only stores the kind.
        exporter.Action(e.kind);
        exporter.setFileName(QDir(folder).filePath(cVystupyExport::DefaultFile(e.kind)));
        Measure(e.what, [&] { return exporter.ExportujData(); });
        std::printf("%-52s %10d\n", "  lines", lines);
    }
}

// 15,000 made-up municipalities beside the sample's, in one transaction.
bool FillMunicipalities(const QString& systemPath)
{
    QString error;
    if (!samplegen::NaplnSystemovouDatabazi(systemPath, &error))
        return false;
    cDAODBServices db;
    if (!db.Init(systemPath) || !db.OpenDatabase() || !db.BeginTrans())
        return false;
    bool ok = true;
    for (int i = 1; ok && i <= 15000; ++i)
        ok = db.Execute(QStringLiteral("INSERT INTO ObceCR (NazevObce, PSC, Posta, Okres) VALUES (?, ?, ?, ?);"),
                        {QStringLiteral("Obec %1").arg(i, 5, 10, QLatin1Char('0')),
                         QStringLiteral("%1 %2").arg(100 + i % 800).arg(i % 100, 2, 10, QLatin1Char('0')), 1 + i % 8,
                         1 + i % 6});
    ok = ok ? db.CommitTrans() : (db.RollBack(), false);
    db.CloseDatabase();
    return ok;
}

// The address book, the municipalities (15,000 rows) and the land-registry offices: each list
// from its menu item and a card of its last row; the municipalities searched over every column
// for a district only the last column begins with.
void MeasureAddressBooks(frmMain& main)
{
    const struct {
        const char* list;
        const char* card;
        const char* menu;
    } books[] = {{"address book opens", "address card opens", "mnuEvidenceAdresar"},
                 {"municipality list (15,000 rows) opens", "municipality card opens", "mnuEvidenceObceCRRegistr"},
                 {"land-office list opens", "land-office card opens", "mnuEvidenceKatUr"}};
    for (const auto& book : books) {
        CodeBookList* list = nullptr;
        Measure(book.list, [&] {
            main.RunMenuCommand(QString::fromLatin1(book.menu));
            list = qobject_cast<CodeBookList*>(main.ActiveChild());
            return list && list->rsADO()->RecordCount() > 0;
        });
        if (!list)
            continue;
        list->rsADO()->MoveLast();
        Measure(book.card, [&] { return list->OpenCurrentCard() != nullptr; });
        if (list->objectName() == cmd::frmObceCR) {
            main.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(list->parentWidget()));
            Measure("municipality list: find over all columns", [&] { return list->FindFirst(QStringLiteral("Zl"), QString()); });
            Measure("municipality list: find next", [&] { return list->FindNext(); });
            list->setCurrentColumn(0);
            Measure("municipality list: sorted descending by name", [&] {
                list->Sorting(true);
                return !list->rsADO()->Sort().isEmpty();
            });
        }
        main.MdiArea()->closeAllSubWindows();
    }
}

// Answers every question with Yes and tells nothing: the clerk's confirmations of a run.
class BenchYes : public prompt::IPrompt {
public:
    prompt::Answer msgBox(const QString&, prompt::Buttons buttons, prompt::Icon, const QString&, int) override
    {
        return buttons == prompt::Buttons::YesNo || buttons == prompt::Buttons::YesNoCancel ? prompt::Answer::Yes
                                                                                            : prompt::Answer::Ok;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFileName(const prompt::FileDialog&) override { return {}; }
    QString saveFileName(const prompt::FileDialog&) override { return {}; }
};

// The archive of the year's prescriptions, its filter and sums, and the new prescriptions of
// a month for every unit through the window, the whole tree loaded.
void MeasurePrescriptions(frmMain& main)
{
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    frmPredpisyArchiv* archiv = nullptr;
    Measure("prescription archive opens (the whole file, first opening)", [&] {
        main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        archiv = modPredpisy::Archiv(main);
        return archiv && archiv->rsADO()->RecordCount() >= 120000;
    });
    if (!archiv)
        return;
    archiv->parentWidget()->close();
    QApplication::processEvents();
    Measure("prescription archive opens on the start choice of a year", [&] {
        main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        archiv = modPredpisy::Archiv(main);
        if (archiv)
            archiv->setObdobiStart(2026);
        return archiv && archiv->rsADO()->RecordCount() >= 120000;
    });
    if (!archiv)
        return;
    const int dum = archiv->CurrentValue(QStringLiteral("DumID")).toInt();
    Measure("archive filter: a building and a period range", [&] {
        archiv->setFilterItems(QStringLiteral("Dum=%1;ObdobiDolni=202603;ObdobiHorni=202608;Operator=AND;").arg(dum));
        archiv->ActivateFilter();
        return archiv->FilterActive() && archiv->rsADO()->RecordCount() > 0;
    });
    Measure("archive sums of the filtered rows", [&] { return !archiv->SumaText().isEmpty(); });
    Measure("archive filter off (FILTER)", [&] {
        archiv->FilterButton();
        return !archiv->FilterActive();
    });
    Measure("archive sums of the whole year", [&] { return !archiv->SumaText().isEmpty(); });
    main.MdiArea()->closeAllSubWindows();

    auto* okno = qobject_cast<frmNajemnePredpisNew*>(cCommandRegistry::instance().Create(cmd::frmNajemnePredpisNew, main));
    if (!okno)
        return;
    okno->show();
    QApplication::processEvents();
    okno->cboRok()->setCurrentIndex(okno->cboRok()->findData(2027));
    okno->cboMesic()->setCurrentIndex(0);
    prompt::setService(std::make_shared<BenchYes>());
    Measure("new prescriptions: the whole passport tree loaded", [&] {
        okno->TreeControl().LoadFullTree();
        return okno->TreeControl().Pasporty()->Count() > 10000;
    });
    Measure("new prescriptions of a month, all units (tree loaded)", [&] { return okno->cmdCreate_Click(); });
    prompt::setService(nullptr);
    delete okno;
}

// The list of the year's payments: opening, a filter, the sums, a find and the delete of a
// payment split over two prescriptions.
void MeasurePayments(frmMain& main, cAgenda& agenda)
{
    frmPrijatePlatby* platby = nullptr;
    Measure("payments list opens (100,000 payments)", [&] {
        main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        platby = modPlatby::Platby(main);
        return platby && platby->rsADO()->RecordCount() >= 100000;
    });
    if (!platby)
        return;
    const int dum = platby->CurrentValue(QStringLiteral("DumID")).toInt();
    Measure("payments filter: a building and a date range", [&] {
        platby->setFilterItems(QStringLiteral("Dum=%1;Objekt=-1;DatumDolni=1.3.2026;DatumHorni=31.8.2026;CastkaDolni=0;"
                                              "CastkaHorni=0;Operator=AND;").arg(dum));
        platby->ActivateFilter();
        return platby->FilterActive() && platby->rsADO()->RecordCount() > 0;
    });
    Measure("payments sums of the filtered rows", [&] { return !platby->SumaText().isEmpty(); });
    Measure("payments filter: a document pattern", [&] {
        platby->setFilterItems(QStringLiteral("Doklad=P12*;"));
        platby->ActivateFilter();
        return platby->FilterActive() && platby->rsADO()->RecordCount() > 0;
    });
    Measure("payments filter off (FILTER)", [&] {
        platby->FilterButton();
        return !platby->FilterActive();
    });
    Measure("payments sums of all 100,000", [&] { return !platby->SumaText().isEmpty(); });
    Measure("payments find a date from that day on", [&] { return platby->FindFirst(QStringLiteral("1.10.2026"), QString()); });
    const auto db = agenda.DAODataDB();
    const auto split = db ? db->OpenRecordset(QStringLiteral("SELECT Platba FROM PredpisyPlatby GROUP BY Platba HAVING Count(*) = 2"), 4)
                          : nullptr;
    const int id = split && !split->isEOF() ? split->value(0).toInt() : 0;
    // A copy of it for the delete alone; the list's delete re-reads the 100,000 rows as well.
    const auto connection = agenda.DataDBConnection();
    const bool copied =
        id > 0
        && connection->Execute(QStringLiteral("INSERT INTO PrijatePlatby (NajemnikID, PasportID, PredpisID, Datum, Obdobi, Doklad, "
                                              "Castka, Mena, VS) SELECT NajemnikID, PasportID, PredpisID, Datum, Obdobi, Doklad, "
                                              "Castka, Mena, VS FROM PrijatePlatby WHERE ID = %1;").arg(id))
        && connection->Execute(QStringLiteral("INSERT INTO PredpisyPlatby (Predpis, Platba, Uhrada) SELECT Predpis, "
                                              "(SELECT Max(ID) FROM PrijatePlatby), Uhrada FROM PredpisyPlatby WHERE Platba = %1;")
                                   .arg(id));
    const auto kopie = db ? db->OpenRecordset(QStringLiteral("SELECT Max(ID) FROM PrijatePlatby"), 4) : nullptr;
    const int copy = copied && kopie && !kopie->isEOF() ? kopie->value(0).toInt() : 0;
    Measure("payments delete: a split payment, its links and amounts due", [&] {
        return copy > id && platby->PrijatePlatby()->OdstranPlatbu(copy);
    });
    platby->rsADO()->MoveFirst();
    platby->rsADO()->Find(QStringLiteral("ID=%1").arg(id));
    const int before = platby->rsADO()->RecordCount();
    prompt::setService(std::make_shared<BenchYes>());
    Measure("payments list: delete of a split payment and re-reading", [&] {
        platby->HotkeyF8();
        return id > 0 && platby->rsADO()->RecordCount() == before - 1;
    });
    prompt::setService(nullptr);
    main.MdiArea()->closeAllSubWindows();
}

// The documents window: the texts of the large agenda (1,000 letters sharing a few files).
void MeasureDocuments(frmMain& main)
{
    frmDokumenty* documents = nullptr;
    Measure("documents window opens with its texts", [&] {
        main.RunMenuCommand(QStringLiteral("mnuEvidenceDokumenty"));
        documents = qobject_cast<frmDokumenty*>(main.ActiveChild());
        return documents && documents->lvDokumenty()->count() >= 1000;
    });
    if (!documents)
        return;
    documents->tsDokumenty()->setCurrentIndex(1);
    Measure("documents: a kind of 1,000 documents lists", [&] {
        documents->tsDokumenty()->setCurrentIndex(0);
        return documents->lvDokumenty()->count() >= 1000;
    });
    main.MdiArea()->closeAllSubWindows();
}

} // namespace

// The bulk change window, then the heating of every unit times 1.05 from February 2027:
// each of the 10,000 units gets a new version of its rent.
void MeasureBulkChange(frmMain& main, cAgenda& agenda)
{
    std::unique_ptr<frmZmenyHodnot> window;
    Measure("bulk change window opens with its tree", [&] {
        window.reset(qobject_cast<frmZmenyHodnot*>(cCommandRegistry::instance().Create(cmd::frmZmenyHodnot, main)));
        if (window)
            window->show();
        return window != nullptr;
    });
    if (!window)
        return;
    const int before = agenda.DAODataDB()->OpenRecordset(QStringLiteral("SELECT Count(*) FROM Najemne"), 4)->value(0).toInt();
    for (int i = 0; i < window->lstSluzby()->count(); ++i) {
        if (window->lstSluzby()->item(i)->text().startsWith(QLatin1String("01 ")))
            window->lstSluzby()->setCurrentRow(i);
    }
    window->cboTypZmeny()->setCurrentIndex(1);
    window->cboZaokrouhleni()->setCurrentIndex(2);
    window->txtCastka()->setText(QStringLiteral("1,05"));
    window->txtDatum()->setText(QStringLiteral("01.02.2027"));
    int moves = 0;
    // The count lives here: the connection ends with it, before the later measures move the bar.
    QObject counting;
    QObject::connect(main.ProgressBar(), &cProgressBar::OnChange, &counting, [&moves] { ++moves; });
    Measure("bulk change: coefficient over all 10,000 units", [&] {
        window->cmdAktualizovat()->click();
        return true;
    });
    const int after = agenda.DAODataDB()->OpenRecordset(QStringLiteral("SELECT Count(*) FROM Najemne"), 4)->value(0).toInt();
    std::printf("%-52s %10d new versions, %d progress steps\n", "bulk change: rents", after - before, moves);
    if (after - before < 10000)
        g_Failed = true;
}

// A passport's first row of a query of the large agenda; 0 for none.
int FirstPasport(cAgenda& agenda, const QString& sql)
{
    const auto rs = agenda.DAODataDB()->OpenRecordset(sql, 4);
    const int id = rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
    if (rs)
        rs->Close();
    return id;
}

// The technical-record lists of a building and of a flat, each opened as its card opens it, and
// the heated area of a flat summed from its eight rooms.
void MeasureTechnicalRecords(frmMain& main, cAgenda& agenda)
{
    const int dum = FirstPasport(agenda, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 ORDER BY Poradi"));
    const int byt = FirstPasport(agenda, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=5 AND PasportType=2 ORDER BY ID"));
    const struct {
        const char* what;
        cCommandName window;
        int pasport;
        const char* key;
    } lists[] = {
        {"technical records: lifts of a building", cmd::frmVytahy, dum, "PASDUMVYT"},
        {"technical records: house trustees of a building", cmd::frmDuvernik, dum, "PASDUMDUVERNIK"},
        {"technical records: heat suppliers of a building", cmd::frmDodavatel, dum, "PASDUMDODAVATEL2_"},
        {"technical records: bathrooms of a flat", cmd::frmKoupelna, byt, "PASBYTKOUPELNA"},
        {"technical records: toilets of a flat", cmd::frmKlozet, byt, "PASBYTKLOZET"},
        {"technical records: heating of a flat", cmd::frmVytapeni, byt, "PASBYTVYTAPENI"},
    };
    for (const auto& list : lists) {
        Measure(list.what, [&] {
            QWidget* made = cCommandRegistry::instance().Create(list.window, main);
            auto* window = dynamic_cast<cEvidenceWindow*>(made);
            bool ok = window != nullptr;
            if (ok) {
                window->setMultiFormID(QString::fromLatin1(list.key) + QString::number(list.pasport));
                window->setPasportID(list.pasport);
                window->setTypDodavatele(2);
                ok = window->LoadData() && window->List()->topLevelItemCount() > 0;
                window->show();
                QApplication::processEvents();
            }
            delete made;
            return ok;
        });
    }
    // Whole rows, as the rooms window stores them: a room without its RowGUID cannot be listed.
    for (int poradi = 1; poradi <= 8; ++poradi)
        agenda.DAODataDB()->Execute(QStringLiteral("INSERT INTO Mistnosti (Pasport, Poradi, Zapocitatelna_teplo, RowGUID) VALUES (?, ?, ?, ?)"),
                                    {byt, 100 + poradi, poradi == 4 ? QVariant() : QVariant(12.5 + poradi), NewGuidString()});
    Measure("technical records: heated area of a flat from its rooms", [&] {
        const auto rooms = agenda.DAODataDB()->OpenRecordset(modTechnickeUdaje::MistnostiSql(byt), cDAODBServices::dbOpenDynaset);
        if (!rooms)
            return false;
        const float sum = modTechnickeUdaje::VytapenaPlocha(*rooms);
        rooms->Close();
        return sum > 0;
    });
}

// The passport at the top of the tree above a flat's cold-water meter: the group of buildings whose
// flats have meters.
int MeridlaSkupina(cAgenda& agenda)
{
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT p.ID, p.ParentID FROM Meridla AS m INNER JOIN Pasporty AS p ON m.Pasport = p.ID "
                       "WHERE m.Urceni = 1 ORDER BY m.ID"),
        4);
    if (!rs || rs->isEOF())
        return 0;
    int id = rs->value(0).toInt();
    QVariant parent = rs->value(1);
    rs->Close();
    while (!parent.isNull()) {
        id = parent.toInt();
        const auto up = agenda.DAODataDB()->OpenRecordset(QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID = %1").arg(id), 4);
        parent = up && !up->isEOF() ? up->value(0) : QVariant();
    }
    return id;
}

void MeasureMeters(frmMain& main, cAgenda& agenda)
{
    const int skupina = MeridlaSkupina(agenda);
    main.OpenSingle(cmd::frmMeridlaVDome);
    auto* vdome = qobject_cast<frmMeridlaVDome*>(main.ActiveChild());
    if (!vdome || skupina == 0) {
        Measure("meters in a building opens", [] { return false; });
        return;
    }
    Measure("meters in a building: the metered group listed", [&] {
        vdome->NactiMeridla(QStringLiteral("ID%1").arg(skupina));
        return vdome->Meridla()->Count() > 0;
    });
    std::printf("  (%d meters)\n", vdome->Meridla()->Count());
    Measure("meters in a building: the group listed again", [&] {
        vdome->NactiMeridla(QStringLiteral("ID%1").arg(skupina));
        return vdome->Meridla()->Count() > 0;
    });
    const auto meter = vdome->Meridla()->Item(1);
    Measure("meter card opens", [&] {
        frmMeridlaDlg card(&main);
        card.setMeridlo(meter);
        card.show();
        QApplication::processEvents();
        return card.isVisible();
    });
    main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    Measure("meters of a passport opens (the card's row)", [&] {
        modPasportKarta::OtevriEvidenci(main, &main, cmd::frmMeridla, QStringLiteral("PASBYTMERIDLO"),
                                        QStringLiteral("1_%1").arg(meter->Pasport()), meter->Pasport(), QStringLiteral("Měřidla"),
                                        QStringLiteral("Nelze načíst tabulku měřidel !"),
                                        [](IPasportDomuEvidence& w) { w.setUrceniMeridla(1); });
        return main.MultiForms().Contains(QStringLiteral("PASBYTMERIDLO1_%1").arg(meter->Pasport()));
    });
    main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    main.OpenSingle(cmd::frmMeridlaKVymene);
    auto* kvymene = qobject_cast<frmMeridlaKVymene*>(main.ActiveChild());
    if (!kvymene)
        return;
    Measure("meters due: every node ticked (loads the whole tree)", [&] {
        for (int i = 0; i < kvymene->tvwDomy()->topLevelItemCount(); ++i)
            kvymene->tvwDomy()->topLevelItem(i)->setCheckState(0, Qt::Checked);
        return kvymene->tvwDomy()->topLevelItemCount() > 0;
    });
    Measure("meters due: the list of every node, all types", [&] {
        kvymene->cmdCreate_Click();
        return kvymene->fgMeridla()->rowCount() > 0;
    });
    std::printf("  (%d rows)\n", kvymene->fgMeridla()->rowCount());
    main.MdiArea()->closeAllSubWindows();
    QApplication::processEvents();
}

// The quick overview of deadlines, the equipment list and a device card, as the menus open them.
void MeasureInspections(frmMain& main)
{
    Measure("inspections: quick overview (due list, alert filled)", [&] {
        main.RevizeRychlyPrehled(false);
        auto* alert = qobject_cast<frmRevizeAlert*>(main.ActiveChild());
        return alert && alert->lvRevize(1)->topLevelItemCount() + alert->lvRevize(2)->topLevelItemCount() > 0;
    });
    main.MdiArea()->closeAllSubWindows();
    frmRevize* list = nullptr;
    Measure("inspections: equipment list opens", [&] {
        main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeZarizeni"));
        list = qobject_cast<frmRevize*>(main.ActiveChild());
        return list && list->rsADO()->RecordCount() > 0;
    });
    if (!list)
        return;
    list->rsADO()->setAbsolutePosition(list->rsADO()->RecordCount() / 2);
    const int id = list->rsADO()->innerRecordset()->value(QStringLiteral("ID")).toInt();
    frmRevizeDlg* card = nullptr;
    Measure("inspections: device card opens", [&] {
        list->EditRecord(id);
        card = qobject_cast<frmRevizeDlg*>(main.ActiveChild());
        return card != nullptr;
    });
    if (card)
        Measure("inspections: device card, records page", [&] {
            card->SelectTab(2);
            return card->lvRevize()->topLevelItemCount() > 0;
        });
    main.MdiArea()->closeAllSubWindows();
    // Their parts: the model's due list and the list's rows.
    Measure("inspections: due list alone (NactiBlizkeRevize)", [&] {
        cRevize due;
        due.setConnection(main.Agenda()->DataDBConnection());
        return due.NactiBlizkeRevize() && due.Count() > 0;
    });
    Measure("inspections: the list's rows alone (sqlRevizePrehled)", [&] {
        cADODBRecordset rows;
        rows.setMainConnection(main.Agenda()->DataDBConnection());
        rows.OpenRecordset(QStringLiteral("sqlRevizePrehled"), adoOpenStatic, adoLockOptimistic);
        return rows.RecordCount() > 0;
    });
}

// A unit's history window as its card opens it: the collection read (one SELECT), handed in,
// listed and shown.
template <class Collection>
bool OpenHistory(frmMain& main, cAgenda& agenda, cCommandName name, int pasport,
                 void (IPasportHistorie::*hand)(std::shared_ptr<Collection>), bool NeedsRows = true)
{
    auto collection = std::make_shared<Collection>();
    collection->setConnection(agenda.DataDBConnection());
    collection->setPasport(pasport);
    collection->setEnableEvents(false);
    collection->LoadData();
    collection->setEnableEvents(true);
    QWidget* made = cCommandRegistry::instance().Create(name, main);
    auto* window = dynamic_cast<cUnitRecordWindow*>(made);
    bool ok = window != nullptr;
    if (ok) {
        (window->*hand)(collection);
        ok = window->LoadData() && (!NeedsRows || window->List()->topLevelItemCount() > 0);
        window->show();
        QApplication::processEvents();
    }
    delete made;
    return ok;
}

// The tenancy history windows of a flat; the tenant dialog with the whole person register and
// its search on leaving the person box, by a name and by the beginning of a birth number.
void MeasureUnitHistory(frmMain& main, cAgenda& agenda)
{
    // The first flat of the sample: the wizard's flats measured before hold no records.
    const int byt = FirstPasport(agenda, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=5 AND PasportType=2 ORDER BY ID"));
    Measure("unit history: tenants of a flat", [&] { return OpenHistory<cNajemce>(main, agenda, cmd::frmNajemce, byt, &IPasportHistorie::setNajemce); });
    Measure("unit history: categories of a flat",
            [&] { return OpenHistory<cKategorie>(main, agenda, cmd::frmKategorieBytu, byt, &IPasportHistorie::setKategorie); });
    Measure("unit history: forms of tenancy of a flat", [&] {
        return OpenHistory<cFormaNajemneho>(main, agenda, cmd::frmFormaNajmu, byt, &IPasportHistorie::setFormaNajemneho);
    });
    Measure("unit history: titles to a flat", [&] {
        return OpenHistory<cVztahNajemceKBytu>(main, agenda, cmd::frmVztahNajemceKBytu, byt, &IPasportHistorie::setVztahNajemce);
    });
    Measure("unit history: property groups of a flat", [&] {
        return OpenHistory<cMajetkovaSkupina>(main, agenda, cmd::frmMajetkovaSkupina, byt, &IPasportHistorie::setSkupiny);
    });
    // The first flat that has equipment, the first unit that has rooms; the large sample holds
    // neither yet, so these two measure the windows of an empty unit.
    const int vybaveny = FirstPasport(agenda, QStringLiteral("SELECT Pasport FROM VybaveniBytu ORDER BY Pasport"));
    const int sMistnostmi = FirstPasport(agenda, QStringLiteral("SELECT Pasport FROM Mistnosti ORDER BY Pasport"));
    Measure("unit history: equipment of a flat", [&] {
        return OpenHistory<cVybaveniBytu>(main, agenda, cmd::frmVybaveniBytu, vybaveny ? vybaveny : byt,
                                          &IPasportHistorie::setVybaveniBytu, vybaveny != 0);
    });
    Measure("unit history: rooms of a flat", [&] {
        auto rooms = std::make_shared<cMistnosti>();
        rooms->setConnection(agenda.DataDBConnection());
        rooms->setPasportID(sMistnostmi ? sMistnostmi : byt);
        rooms->setEnableEvents(false);
        rooms->LoadData(0);
        rooms->setEnableEvents(true);
        std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmMistnosti, main));
        auto* window = dynamic_cast<cUnitRecordWindow*>(made.get());
        if (!window)
            return false;
        window->setMistnosti(rooms);
        const bool ok = window->LoadData() && (sMistnostmi == 0 || window->List()->topLevelItemCount() > 0);
        made->show();
        QApplication::processEvents();
        return ok;
    });
    Measure("room dialog with the whole position code book", [&] {
        frmMistnostiDlg room(agenda, &main);
        room.show();
        QApplication::processEvents();
        return room.lvwPolozky()->topLevelItemCount() > 0;
    });
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT Nazev, RCICO FROM sqlNajemnici WHERE RCICO Is Not Null ORDER BY Nazev DESC"), 4);
    const QString nazev = rs && !rs->isEOF() ? rs->value(0).toString() : QString();
    const QString rc = rs && !rs->isEOF() ? rs->value(1).toString().left(8) : QString();
    if (rs)
        rs->Close();
    std::unique_ptr<frmNajemceDlg> dialog;
    Measure("tenant dialog opens with the person register", [&] {
        dialog = std::make_unique<frmNajemceDlg>(agenda, &main);
        dialog->setItem(std::make_shared<cNajemceItem>());
        dialog->show();
        dialog->activateWindow();
        QApplication::processEvents();
        return dialog->dcboNajemci()->count() > 1000;
    });
    const auto find = [&](const QString& typed) {
        dialog->dcboNajemci()->setFocus();
        QApplication::processEvents();
        dialog->dcboNajemci()->setEditText(typed);
        dialog->txtDatum(0)->setFocus();
        QApplication::processEvents();
        return !dialog->NajemnikID().isNull();
    };
    Measure("tenant dialog: a typed name found on leaving", [&] { return find(nazev.left(nazev.size() - 1)); });
    Measure("tenant dialog: a birth number's beginning found", [&] { return find(rc); });
    dialog.reset();
}

int main(int argc, char** argv)
{
    // The heap as the program sets it up.
    platform::HeapGrowth::use();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    AppSetup::SetUp();
    modMoznosti::RegisterWindow();
    modPasporty::RegisterWindows();
    modCiselniky::RegisterWindows();
    modNajemnici::RegisterWindows();
    modRent::RegisterWindows();
    modTechnicke::RegisterWindows();
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    modPohodaExport::RegisterWindows();
    modDokumenty::RegisterWindows();
    modMeridla::RegisterWindows();
    modVyuctovani::RegisterWindows();
    modDouble::RegisterWindows();
    modRevize::RegisterWindows();
    modNaklady::RegisterWindows();
    modPrehledy::RegisterWindows();
    modExportyCiSoftZelor::RegisterWindows();
    modZelor::RegisterWindows();
    // Nothing may wait for an answer: the questions take their defaults and are told on stderr.
    prompt::setService(nullptr);

    QString error;
    const QString path = samplegen::VelkaAgenda(samplegen::ZadanaAgenda(app.arguments()), dir.path(),
                                                samplegen::SampleSize::Large(), &error);
    const QString systemPath = QDir(dir.path()).filePath(QStringLiteral("KVR.MDB"));
    jet::Error systemError;
    if (path.isEmpty() || !kvrdata::CreateSystemDatabase(systemPath, &systemError)) {
        std::fprintf(stderr, "%s%s\n", qPrintable(error), qPrintable(systemError.description));
        return 1;
    }
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    if (!FillMunicipalities(systemPath)) {
        std::fprintf(stderr, "Obce nelze do systémové databáze zapsat.\n");
        return 1;
    }

    // The first opening of a file written by another program does more than the later ones.
    for (const char* what : {"application opens the agenda (PripojDataKVR)", "application opens the agenda again"}) {
        cKVRApplication application;
        Measure(what, [&] { return application.PripojDataKVR() && application.Agenda() != nullptr; });
    }
    BenchSession session(systemPath);
    frmMain main(&session);
    main.setGeometry(20, 20, 1000, 700);
    Measure("main window Load with the agenda as the last data file", [&] {
        const bool loaded = main.Load() && main.Agenda();
        main.show();
        return loaded;
    });
    cAgenda* agenda = main.Agenda();
    if (!agenda)
        return 1;
    // "--inspections" measures only the inspection windows.
    if (app.arguments().contains(QStringLiteral("--inspections"))) {
        MeasureInspections(main);
        return g_Failed ? 1 : 0;
    }
    // "--reminders" measures only the reminders and the archive's spreadsheet.
    if (app.arguments().contains(QStringLiteral("--reminders")))
        return MeasureReminders(main) ? 0 : 1;
    // "--residents" measures only the unit history windows and the residents.
    if (app.arguments().contains(QStringLiteral("--residents"))) {
        MeasureUnitHistory(main, *agenda);
        MeasureResidents(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--paycard" measures only the payment card and the matching window.
    if (app.arguments().contains(QStringLiteral("--paycard"))) {
        MeasurePayCard(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--costs" measures only the cost invoice windows.
    if (app.arguments().contains(QStringLiteral("--costs"))) {
        MeasureCosts(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--closings" measures only the settlement overview and the closings.
    if (app.arguments().contains(QStringLiteral("--closings"))) {
        MeasureClosings(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--settlement" measures only the settlement windows.
    if (app.arguments().contains(QStringLiteral("--settlement"))) {
        MeasureSettlements(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--templates" measures only the rent prescriptions and the prescription templates.
    if (app.arguments().contains(QStringLiteral("--templates")))
        return MeasureRentTemplates(main, *agenda) ? 0 : 1;
    // "--baserent" measures only the base rent and discounts of a flat and the overview.
    if (app.arguments().contains(QStringLiteral("--baserent"))) {
        benchwindows::MeasureBaseRent(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--overviews" measures only the payments overview, its report and the debtors.
    if (app.arguments().contains(QStringLiteral("--overviews"))) {
        benchwindows::MeasureOverviews(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--cisoft" measures only the postal-order file and the passport codes for Zelor.
    if (app.arguments().contains(QStringLiteral("--cisoft"))) {
        MeasureCiSoft(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--unitoverviews" measures only the paid advances, the abbreviated statement and the record sheets.
    if (app.arguments().contains(QStringLiteral("--unitoverviews"))) {
        benchwindows::MeasureUnitOverviews(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--transfers" measures only the SIPO import and the transfer file.
    if (app.arguments().contains(QStringLiteral("--transfers"))) {
        MeasurePaymentTransfers(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--imports" measures only the largest files read in (adds payments and types: give it a copy).
    if (app.arguments().contains(QStringLiteral("--imports"))) {
        MeasureFileImports(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--zelorplatby" measures only the Zelor payment export (writes: give it a copy).
    if (app.arguments().contains(QStringLiteral("--zelorplatby"))) {
        MeasureZelorPlatby(*agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--zelor" measures only the Zelor prescription export of a year.
    if (app.arguments().contains(QStringLiteral("--zelor"))) {
        MeasureZelorExport(*agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--pohoda" measures only the Pohoda invoice export and SIPO transfer (writes: give it a copy).
    if (app.arguments().contains(QStringLiteral("--pohoda"))) {
        MeasurePohoda(*agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--pohodaimport" measures only the Pohoda payments import.
    if (app.arguments().contains(QStringLiteral("--pohodaimport"))) {
        MeasurePohodaImport(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--money" measures only the prescription archive and the payments list.
    if (app.arguments().contains(QStringLiteral("--money"))) {
        MeasurePrescriptions(main);
        MeasurePayments(main, *agenda);
        return g_Failed ? 1 : 0;
    }
    // "--double" measures only the DOUBLE export window and the export of a year.
    if (app.arguments().contains(QStringLiteral("--double"))) {
        MeasureDouble(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--predpiskarta" measures only the prescription cards.
    if (app.arguments().contains(QStringLiteral("--predpiskarta"))) {
        benchwindows::MeasurePredpisKarta(main, Measure);
        return g_Failed ? 1 : 0;
    }
    // "--bulkchange" measures only the bulk change over every unit.
    if (app.arguments().contains(QStringLiteral("--bulkchange"))) {
        MeasureBulkChange(main, *agenda);
        return g_Failed ? 1 : 0;
    }
    // "--archivestart" measures only the archive opened by Ctrl+A on the newest year.
    if (const QStringList args = app.arguments(); args.contains(QStringLiteral("--archivestart"))) {
        const auto option = [&args](const char* name) {
            const qsizetype at = args.indexOf(QString::fromLatin1(name));
            return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
        };
        const int runs = option("--runs").toInt();
        return benchwindows::MeasureArchiveStart(main, runs > 0 ? runs : 3, option("--shot")) ? 0 : 1;
    }
    // "--protocols" measures only the reading protocols.
    // "--persons" measures only the person register.
    if (app.arguments().contains(QStringLiteral("--persons"))) {
        MeasurePersons(main);
        return g_Failed ? 1 : 0;
    }
    if (app.arguments().contains(QStringLiteral("--protocols"))) {
        MeasureProtokoly(main, *agenda, Measure);
        return g_Failed ? 1 : 0;
    }
    MeasureCodeBooks(agenda->Data());
    Measure("data-file register opens", [&] { return OpenWindow(main, cmd::frmPripojeniDat); });
    Measure("database information (DatabaseInfo)", [&] { return !agenda->Tools().DatabaseInfo().isEmpty(); });
    Measure("database information window opens", [&] {
        agenda->Tools().ShowDatabaseInfo(&main);
        const bool shown = main.MdiArea()->subWindowList().size() == 1;
        main.MdiArea()->closeAllSubWindows();
        return shown;
    });
    agenda->Data().CloseObject(cAgendaData::idxBankovniUcty);
    QWidget* options = nullptr;
    Measure("options dialog opens", [&] {
        options = cCommandRegistry::instance().Create(cmd::frmMoznosti, main);
        if (options)
            options->show();
        return options != nullptr;
    });
    if (options) {
        Measure("options dialog: bank-account page", [&] { return ShowBankAccounts(*options); });
        delete options;
    }
    MeasurePassports(main);
    MeasureCodeBookWindows(main, *agenda);
    MeasurePrescriptions(main);
    MeasurePayments(main, *agenda);
    MeasureWizard(main, *agenda);
    MeasurePersons(main);
    MeasureOutputs(*agenda, dir.path());
    MeasureAddressBooks(main);
    MeasureTechnicalRecords(main, *agenda);
    MeasureUnitHistory(main, *agenda);
    MeasureResidents(main, *agenda, Measure);
    MeasureDocuments(main);
    MeasureMeters(main, *agenda);
    MeasureInspections(main);
    MeasureCosts(main, Measure);
    MeasureBulkChange(main, *agenda);
    MeasureProtokoly(main, *agenda, Measure);
    MeasureSettlements(main, Measure);
    g_Failed = !MeasureRentTemplates(main, *agenda) || g_Failed;
    benchwindows::MeasureBaseRent(main, *agenda, Measure);
    benchwindows::MeasureOverviews(main, Measure);
    return g_Failed ? 1 : 0;
}
