// What a clerk waits for on the large sample agenda (10,000 units, 120,000 prescriptions,
// 100,000 payments): the agenda opened by the application, the main window's loading with it as
// the last data file, the data-file register, the database information, the options dialog
// with its bank accounts, the first loads of the code books and the passport windows. One line a
// measurement, in ms.
// Runs on the offscreen platform unless another is named; a system database with user 1 stands
// for the login. `--agenda <file>` takes a large agenda a former run left (samplegen --large)
// instead of making one (about a minute).
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/passports/frmPasportDomuWizard.h"
#include "KVR/passports/frmPasportDomu.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/IMainWindowSession.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/cAgendaData.h"
#include "KVR/shell/cAgendaTools.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/frmMain.h"
#include "KVR/datafiles/cUser.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRZaklad/passports/cPasportOdstraneni.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleBench.h"

#include "KVRControls/controls/ucTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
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
    QElapsedTimer timer;
    timer.start();
    const bool ok = step();
    QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%-52s %10.1f ms%s\n", what, ms, ok ? "" : "  FAILED");
    std::fflush(stdout);
    g_Failed = g_Failed || !ok;
}

// A window of the command registry shown as the menu shows it, then closed.
bool OpenWindow(frmMain& main, const QString& name, const std::function<bool(QWidget&)>& then = {})
{
    QWidget* window = cCommandRegistry::instance().Create(name, &main);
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
        if (!main.OtevriPasportDomu(id, caption))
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
        return main.ActiveChildName() == QLatin1String("frmPasportExplorer");
    });
    main.MdiArea()->closeAllSubWindows();
    MeasureBuildingCard(main);
}

// The code-book windows from their menu items, each reading its code book afresh; then the
// names of every building's region, district and municipality.
void MeasureCodeBookWindows(frmMain& main, cAgenda& agenda)
{
    agenda.Data().Clear();
    const struct {
        const char* what;
        const char* menu;
        const char* window;
    } windows[] = {
        {"code-book window: room positions", "mnuEvidenceDataVlivPolohy", "frmVlivPolohyMistnosti"},
        {"code-book window: construction elements", "mnuEvidenceDataKonstrukce", "frmCiselnikKonstrukce"},
        {"code-book window: property groups", "mnuEvidenceDataMajSkup", "frmMajetkoveSkupiny"},
        {"code-book window: flat types", "mnuEvidenceDataTypyBytu", "frmTypyBytuKody"},
        {"code-book window: voting", "", "frmHlasovani"},
        {"code-book window: report texts", "", "frmReportsText"},
    };
    for (const auto& w : windows) {
        Measure(w.what, [&] {
            *w.menu ? main.RunMenuCommand(QString::fromLatin1(w.menu)) : void(main.OpenSingle(QString::fromLatin1(w.window)));
            return main.ActiveChildName() == QLatin1String(w.window);
        });
        main.MdiArea()->closeAllSubWindows();
    }
    Measure("code-book window: groups", [&] { return OpenWindow(main, QStringLiteral("frmSkupinySeznam")); });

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
    auto* wizard = qobject_cast<frmPasportDomuWizard*>(cCommandRegistry::instance().Create(QStringLiteral("frmPasportDomuWizard"), &main));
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    samplegen::PojmenujZonu();
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    QApplication app(argc, argv);
    AppSetup::SetUp();
    modMoznosti::RegisterWindow();
    modPasporty::RegisterWindows();
    modCiselniky::RegisterWindows();
    modNajemnici::RegisterWindows();
    modDokumenty::RegisterWindows();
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
    MeasureCodeBooks(agenda->Data());
    Measure("data-file register opens", [&] { return OpenWindow(main, QStringLiteral("frmPripojeniDat")); });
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
        options = cCommandRegistry::instance().Create(QStringLiteral("frmMoznosti"), &main);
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
    MeasureWizard(main, *agenda);
    MeasurePersons(main);
    MeasureDocuments(main);
    return g_Failed ? 1 : 0;
}
