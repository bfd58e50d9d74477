// reportprints OUTDIR [--large] [--agenda FILE] [--only 1,22,28] [--png]: every report design printed to
// PDF as its window launches it, with the parameters the window hands over, on the sample agenda
// (a copy of a given one, or the large one). The overviews that print a window's rows (3, 4, 5, 23), the abbreviated
// statement (6) and the record sheets (12) are built in their windows first; the settlement
// reports print every settlement of the agenda by its method. Each file is
// OUTDIR/<number>_<design>[_<n>].pdf; a report that opens nothing or says a message is told on
// stdout. Look at the pages with `pdftoppm -r 60 -png`, or with --png, which draws each page as
// OUTDIR/<number>_<design>[_<n>]-<page>.png too.
#include "KVR/app/AppSetup.h"
#include "KVR/app/frmMain.h"
#include "KVR/inspections/modRevize.h"
#include "KVR/meters/MeridlaOdectySestava.h"
#include "KVR/meters/frmMeridlaVDome.h"
#include "KVR/meters/modMeridla.h"
#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/outputs/frmPrehledyUzivatelu.h"
#include "KVR/outputs/frmSestavyKmenoveListy.h"
#include "KVR/outputs/frmSestavyZkracenyVypis.h"
#include "KVR/outputs/modPrehledy.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/settlement/VyuctovaniUpravy.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRZaklad/core/cFiltrJmena.h"
#include "KVRZaklad/costs/cMeridlaProtokolyPrehled.h"
#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"
#include "KVRZaklad/payments/cNeprirazenePlatby.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleBench.h"
#include "tools/shots/ReportPages.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cstdio>
#include <functional>

namespace {

// Launches report designs on one agenda and turns every document into a PDF, with page pictures on
// request. main puts TellingPrompt and PdfFiles in place of the usual message boxes and report
// output, then Prints walks the groups of reports, some from parameters alone and some through the
// window that builds their rows. Prints::print sets this number before each launch, and the prompt
// and the output read it to label messages and name files. The counter in PdfFiles tells print
// whether a launch handed over a document.
int g_Number = 0;    // the report being launched, for the file's name

// Messages a report says go to stdout; questions are answered Yes.
class TellingPrompt : public prompt::IPrompt {
public:
    // simplified() folds line breaks and runs of spaces, so a message of several lines stays one
    // line of output, under the number of the report that said it.
    prompt::Answer msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon, const QString&, int) override
    {
        std::printf("  %2d: message: %s\n", g_Number, qPrintable(text.simplified()));
        return buttons == prompt::Buttons::Ok ? prompt::Answer::Ok : prompt::Answer::Yes;
    }
    // Input boxes and both file dialogs return at once without a value or a name, so a launch that
    // asks for one goes on without waiting.
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFileName(const prompt::FileDialog&) override { return QString(); }
    QString saveFileName(const prompt::FileDialog&) override { return QString(); }
};

// Every report handed over goes to a PDF named by its number and design; a second one of the
// same number gets a suffix.
class PdfFiles : public ReportOutput {
public:
    PdfFiles(QString folder, bool pictures) : m_Folder(std::move(folder)), m_Pictures(pictures) {}
    // The display mode is ignored: a preview and a print both end as a file.
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        // The number is padded to two digits, so report 3 gives 03_<design> and the files sort by
        // number.
        QString name = QStringLiteral("%1_%2").arg(g_Number, 2, 10, QLatin1Char('0')).arg(document.Name);
        // Counts up from 2 until the name is free in this run: 22_X, then 22_X_2, then 22_X_3.
        for (int n = 2; m_Names.contains(name); ++n)
            name = QStringLiteral("%1_%2_%3").arg(g_Number, 2, 10, QLatin1Char('0')).arg(document.Name).arg(n);
        m_Names.insert(name);
        const QString file = QDir(m_Folder).filePath(name + QStringLiteral(".pdf"));
        const bool written = reports::ReportPainter::writePdf(document, file);
        std::printf("  %2d: %s %d pages%s\n", g_Number, qPrintable(name), document.pageCount(), written ? "" : " NOT WRITTEN");
        // The pictures share the PDF's base name without its extension; SavePages gets the path up
        // to there.
        if (m_Pictures)
            shots::SavePages(document, QDir(m_Folder).filePath(name));
        // Counts documents handed over; whether the file was written is told in the line printed
        // above.
        ++Printed;
    }
    // Compared by print before and after a launch, and read by main for the closing total.
    int Printed = 0;

private:
    QString m_Folder;
    bool m_Pictures;
    // Base names given out so far, without folder or extension.
    QSet<QString> m_Names;
};

// Keeps references to the main window, its agenda and the output, so all three must outlive it.
// Each group method prepares its parameters or rows and passes the launch to print, where the
// number is checked and the result is told.
class Prints {
public:
    // The agenda is dereferenced here, so it has to be loaded into the main window before a Prints
    // is made.
    Prints(frmMain& main, PdfFiles& files, bool large, QSet<int> only)
        : m_Main(main), m_Agenda(*main.Agenda()), m_Files(files), m_Large(large), m_Only(std::move(only))
    {
    }

    // The choice of numbers is checked at each launch, not here, so the groups' own queries and
    // table filling run even for reports that are left out.
    void all()
    {
        archive();
        payments();
        persons();
        codebooks();
        inspections();
        meters();
        overviews();
        settlements();
    }

private:
    // An empty set lets every report through. With --only 1,22 the set holds 1 and 22, and the
    // enum's value is looked up in it.
    bool wanted(Sestava sestava) const { return m_Only.isEmpty() || m_Only.contains(int(sestava)); }

    // One launch of a report: the files it wrote are counted, none is told.
    void print(Sestava sestava, const std::function<void()>& launch)
    {
        if (!wanted(sestava))
            return;
        const int number = int(sestava);
        g_Number = number;
        // With 12 documents before the launch, 12 after it means nothing reached the output, while
        // 14 means the launch handed over two.
        const int before = m_Files.Printed;
        launch();
        // Windows opened by this launch are closed now, so that a later one asking for
        // ActiveChild() does not meet a window left from before.
        closeChildren();
        if (m_Files.Printed == before)
            std::printf("  %2d: nothing printed\n", number);
    }

    // Asks for a preview, which the installed PdfFiles takes as a file. The lambda may hold the
    // parameters by reference because print runs it before returning.
    void show(Sestava sestava, const reports::ReportParameters& parameters)
    {
        print(sestava, [&] { m_Agenda.Sestavy().Show(sestava, Zobrazeni::Nahled, parameters); });
    }

    // For parameters written as text in the form Name=value; such as Obdobi=202612;.
    void showText(Sestava sestava, const QString& parameters)
    {
        show(sestava, reports::ReportParameters::fromItemString(parameters));
    }

    void closeChildren()
    {
        m_Main.MdiArea()->closeAllSubWindows();
        // Runs the events that the closing has posted before the next report starts.
        QApplication::processEvents();
    }

    // The first column of the first row, or an invalid QVariant when the query does not open or
    // finds no row. Callers turn that into 0 or an empty text, so a missing record leads to a
    // report on ID 0 rather than to a stop.
    QVariant first(const QString& sql)
    {
        const auto rs = m_Agenda.DAODataDB()->OpenRecordset(sql, 4);
        return rs && !rs->isEOF() ? rs->value(0) : QVariant();
    }

    // Each row is a list of values in the order of the SELECT. A query that does not open gives
    // the same empty list as one without rows, so callers just loop over nothing.
    QList<QVariantList> rows(const QString& sql)
    {
        const auto rs = m_Agenda.DAODataDB()->OpenRecordset(sql, 4);
        return rs ? rs->RowLists() : QList<QVariantList>();
    }

    // The building a clerk would choose: the first of the agenda, found by its name.
    void chooseFirstHouse(QTreeWidget* tree, bool tick)
    {
        // Pending events run first, so a window just opened can finish its work on the tree before
        // the search.
        QApplication::processEvents();
        const QString dum =
            first(QStringLiteral("SELECT TOP 1 Caption FROM Pasporty WHERE [Level] = 3 ORDER BY Caption")).toString();
        QTreeWidgetItem* found = nullptr;
        // Stops at the first match in tree order. The node's text may go on after the caption,
        // hence startsWith; an empty caption would match every node, hence the check for it.
        for (QTreeWidgetItemIterator it(tree); *it && !found; ++it)
            if (!dum.isEmpty() && (*it)->text(0).startsWith(dum))
                found = *it;
        if (!found)
            return;
        // Being current is enough for windows that work on one selected node; tick is for the
        // trees where houses are chosen by check box.
        tree->setCurrentItem(found);
        if (tick)
            found->setCheckState(0, Qt::Checked);
        found->setExpanded(true);
        QApplication::processEvents();
    }

    // Gives for example DumID = 10. Without a house in the agenda the ID becomes 0.
    QString firstHouseFilter()
    {
        const QVariant id = first(QStringLiteral("SELECT TOP 1 ID FROM Pasporty WHERE [Level] = 3 ORDER BY Caption"));
        return QStringLiteral("DumID = %1").arg(id.toInt());
    }

    // The same filter in the words the window gives it.
    QString firstHouseWords()
    {
        // This must stay the same query as in firstHouseFilter, or the words would name a
        // different house from the one filtered.
        const QVariant id = first(QStringLiteral("SELECT TOP 1 ID FROM Pasporty WHERE [Level] = 3 ORDER BY Caption"));
        const cFiltrJmena jmena(m_Agenda.DataDBConnection());
        cPredpisyArchivFiltr::Jmena nazvy;
        // Popis asks for the house's name through this function. It holds jmena by reference, so
        // nazvy must not outlive jmena.
        nazvy.Dum = [&jmena](qint32 dum) { return jmena.Dum(dum); };
        return cPredpisyArchivFiltr::Popis(QStringLiteral("Dum=%1;").arg(id.toInt()), nazvy);
    }

    void archive()
    {
        const auto connection = m_Agenda.DataDBConnection();
        const QList<cPredpisySestavy::Polozka> obdobi = cPredpisySestavy::Obdobi(connection);
        // The reports below are built on a period, so without one the whole group is left out, the
        // reminders at its end included.
        if (obdobi.isEmpty())
            return;
        // The first entry is taken as the newest period. Its second part is a number of year and
        // month, such as 202612, used as text here and as a number in the summaries.
        const QString newest = QString::number(obdobi.front().second);
        for (const Sestava number :
             {Sestava::PredpisyCelkovySoupis, Sestava::PredpisyJmennySeznam, Sestava::PredpisyPrimeZalohy})
            show(number, cPredpisySestavy::ParametryVyberu(newest, QString()));
        // On the large agenda the tenants' list and the payments of one house: the window's
        // filter, as a clerk narrows them.
        const QString domu = m_Large ? firstHouseFilter() : QString();
        // No period is given here, unlike in the lists above. On the small agenda the filter and
        // its words are empty too, so the list is not narrowed.
        show(Sestava::PredpisyCelkovySoupisNajemce,
             cPredpisySestavy::ParametryVyberu(QString(), domu, m_Large ? firstHouseWords() : QString()));
        // The list filtered to one building, as the archive's filter hands it over.
        const QString dum = first(QStringLiteral("SELECT TOP 1 d.Caption FROM Pasporty AS d WHERE d.[Level] = 3 ORDER BY d.Caption")).toString();
        if (!dum.isEmpty())
            show(Sestava::PredpisyCelkovySoupis,
                 cPredpisySestavy::ParametryVyberu(newest, QStringLiteral("Dum = %1").arg(jet::textLiteral(dum)),
                                                   QStringLiteral("Dům: ") + dum));
        for (const bool rok : {false, true}) {
            // For 202612 the first pass prints the month 202612 and the second the year 2026.
            // SluzbyVypisu gets the full period both times and learns from the flag which of the
            // two is meant.
            const QString kdy = rok ? newest.left(4) : newest;
            show(rok ? Sestava::PredpisyVypisObdobiRok : Sestava::PredpisyVypisObdobi,
                 cPredpisySestavy::ParametryVypisu(kdy, cPredpisySestavy::SluzbyVypisu(connection, newest, rok)));
        }
        const QList<cPredpisySestavy::Polozka> domy = cPredpisySestavy::DomyObdobi(connection, newest);
        // One table per house: at most three on the small agenda, one on the large, and fewer if
        // the period has fewer houses.
        for (int d = 0; d < domy.size() && d < (m_Large ? 1 : 3); ++d) {
            // Only the IDs are handed on, in the order SluzbyDomu lists the services; the texts
            // are dropped.
            QList<qint32> sluzby;
            for (const auto& [text, id] : cPredpisySestavy::SluzbyDomu(connection, newest, domy[d].second))
                sluzby << id;
            show(Sestava::PredpisyVypisObjektu, cPredpisySestavy::ParametryTabulky(newest, domy[d].second, sluzby));
        }
        cNeprirazenePlatby neprirazene;
        // Loaded once, before the three summaries below ask it for their period through VPrehledu.
        neprirazene.Nacti(connection);
        const auto souhrn = [&](Sestava sestava, bool rok) {
            // Whole-number division cuts off the month: 202612 / 100 is 2026.
            const qint32 hodnota = rok ? obdobi.front().second / 100 : obdobi.front().second;
            show(sestava, cPredpisySestavy::ParametrySouhrnu(
                              rok, hodnota, neprirazene.VPrehledu(connection, QString::number(hodnota), rok)));
        };
        souhrn(Sestava::PredpisySouhrnObdobi, false);
        souhrn(Sestava::PredpisySouhrnRok, true);
        souhrn(Sestava::PredpisySouhrnRokMesice, true);
        // The key comes from the reminder with the highest ID, and textLiteral makes it a text
        // literal for the filter. All rows with that key are selected, not just the one found
        // here.
        const QString key = first(QStringLiteral("SELECT TOP 1 ReportKey FROM Upominky ORDER BY ID DESC")).toString();
        reports::ReportParameters upominky;
        upominky.set(QStringLiteral("Filter"), QStringLiteral("((ReportKey)=%1)").arg(jet::textLiteral(key)));
        show(Sestava::PredpisyUpominky, upominky);
    }

    void payments()
    {
        const QVariant id = first(QStringLiteral("SELECT TOP 1 ID FROM PrijatePlatby ORDER BY ID"));
        showText(Sestava::PrijatePlatbyDoklad, QStringLiteral("Filter=(ID)=%1;").arg(id.toInt()));
        // Stays empty on the small agenda, so the list covers the payments without a filter.
        reports::ReportParameters soupis;
        if (m_Large) {
            soupis.set(QStringLiteral("Filter"), firstHouseFilter());
            soupis.set(QStringLiteral("FilterPopis"), firstHouseWords());
        }
        show(Sestava::PrijatePlatbyPrehled, soupis);
        showText(Sestava::PrijatePlatbyChybySIPO, QString());
        // The latest month with a payment. The monthly list gets it whole, as 202612, and the
        // yearly one without its month, as 2026.
        const int mesic = first(QStringLiteral("SELECT Max(Obdobi) FROM PrijatePlatby")).toInt();
        showText(Sestava::PrijatePlatbySoupisUhrad, QStringLiteral("Obdobi=%1;").arg(mesic));
        showText(Sestava::PrijatePlatbySoupisUhradRocni, QStringLiteral("Obdobi=%1;").arg(mesic / 100));
        reports::ReportParameters naklady;
        show(Sestava::Naklady, naklady);
    }

    void persons()
    {
        // The tenant with the most payments: the movements run over more than one page.
        const QVariant najemnik =
            first(QStringLiteral("SELECT TOP 1 NajemnikID FROM PrijatePlatby GROUP BY NajemnikID ORDER BY Count(*) DESC"));
        // Both designs print the same tenant, so their pages can be laid side by side.
        const QString filter = QStringLiteral("Filter=Najemnik=%1;").arg(najemnik.toInt());
        for (const Sestava sestava : {Sestava::NajemcePohyby, Sestava::NajemcePohybySouhrn})
            showText(sestava, filter);
        show(Sestava::NajemceObjekty, reports::ReportParameters());
        show(Sestava::NajemceJmena, reports::ReportParameters());
    }

    void codebooks()
    {
        // The two variants of the service kinds: the ones in use and all of them.
        for (const QString& filter : {QStringLiteral("Filter=(Use)=TRUE;"), QString()})
            showText(Sestava::DruhySluzeb, filter);
    }

    void inspections()
    {
        show(Sestava::RevizeTypy, reports::ReportParameters());
        // The ID that occurs most often in RevizePolozky, so the single card is one with many
        // rows.
        const QVariant zarizeni = first(QStringLiteral(
            "SELECT TOP 1 Revize FROM RevizePolozky GROUP BY Revize ORDER BY Count(*) DESC"));
        reports::ReportParameters karta;
        karta.set(QStringLiteral("FILTER"), QStringLiteral("ID=%1").arg(zarizeni.toInt()));
        show(Sestava::RevizeKarta, karta);
        // Every device's card: a page each, on the large agenda ten thousand.
        if (!m_Large)
            show(Sestava::RevizeKarta, reports::ReportParameters());
        for (const Sestava number : {Sestava::RevizeProsleUmisteni, Sestava::RevizeBlizkeUmisteni,
                                     Sestava::RevizeSoupis, Sestava::RevizeSoupisUmisteni, Sestava::RevizeSoupisTyp})
            show(number, reports::ReportParameters());
    }

    void meters()
    {
        // The reading sheets of every batch, filled as the protocols window fills them.
        cMeridlaProtokolyPrehled davky;
        // The connection has to be set before the batches are read through it.
        davky.setConnection(m_Agenda.DataDBConnection());
        // Rows come from the agenda and are written into the report service's own database, so
        // this must precede the launches below. If the batches cannot be loaded, the filling is
        // skipped and the reports are launched all the same.
        if (davky.NactiDleObjektu())
            MeridlaOdectySestava::VytvorDataSestavy(m_Agenda.Sestavy().SestavyDB(), davky.Items(), m_Agenda.DataDBConnection());
        showText(Sestava::MeridlaProtokolAktualni, QString());
        showText(Sestava::MeridlaProtokolyPosledni, QString());
        print(Sestava::MeridlaVDomePrehled, [&] {
            m_Main.RunMenuCommand(QStringLiteral("mnuMeridlaVDome"));
            // The cast gives null when no window or one of another type is active. The launch then
            // does nothing and print says so.
            if (auto* window = qobject_cast<frmMeridlaVDome*>(m_Main.ActiveChild())) {
                chooseFirstHouse(window->tvwDomy(), false);
                // The meters are loaded for the chosen node before Tisk, because the report prints
                // the rows this window holds.
                window->NactiMeridla(cPasportTree::NodeKey(window->tvwDomy()->currentItem()));
                window->Tisk();
            }
        });
    }

    void overviews()
    {
        print(Sestava::PrehledNeplaticu, [&] {
            m_Main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebNeplatici"));
            if (auto* window = qobject_cast<frmPrehledyPlatebNeplatici*>(m_Main.ActiveChild())) {
                // Builds the rows that the preview then prints, so the two calls cannot change
                // places.
                window->cmdCreate_Click();
                window->ReportPreview();
            }
        });
        print(Sestava::PrehledyPlateb, [&] {
            m_Main.RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
            if (auto* window = qobject_cast<frmPrehledyPlateb*>(m_Main.ActiveChild())) {
                window->cmdCreate_Click();
                window->ReportPreview();
            }
        });
        print(Sestava::PrehledyUzivatelu, [&] {
            m_Main.RunMenuCommand(QStringLiteral("frmVystupyPrehledUzivatelu"));
            if (auto* window = qobject_cast<frmPrehledyUzivatelu*>(m_Main.ActiveChild())) {
                chooseFirstHouse(window->tvwDomy(), false);
                // The year of the latest prescription: 202612 / 100 is 2026, so the dates below
                // run from 1 January to 31 December 2026. They are set before the rows are
                // created.
                const int rok = first(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy")).toInt() / 100;
                window->txtDatum(0)->setValue(QDate(rok, 1, 1));
                window->txtDatum(1)->setValue(QDate(rok, 12, 31));
                window->cmdCreate_Click();
                window->ReportPreview();
            }
        });
        print(Sestava::MesicniPredpisUhrad, [&] {
            // This dialog comes straight from the command registry instead of being looked up as
            // the active child. created owns it and deletes it when the launch ends, also when the
            // cast fails.
            std::unique_ptr<QWidget> created(
                cCommandRegistry::instance().Create(cmd::frmSestavyZkracenyVypis, m_Main));
            if (auto* dialog = qobject_cast<frmSestavyZkracenyVypis*>(created.get())) {
                chooseFirstHouse(dialog->tvwDomy(), true);
                dialog->optObdobi(1)->setChecked(true);
                // click() does nothing on a disabled button, so the house and the period are
                // chosen before it.
                dialog->cmdReport()->click();
            }
        });
        print(Sestava::KmenoveListy, [&] {
            m_Main.RunMenuCommand(QStringLiteral("mnuVystupnyKmenoveListy"));
            if (auto* window = qobject_cast<frmSestavyKmenoveListy*>(m_Main.ActiveChild())) {
                // Here the house is ticked, not just made current, before the button is clicked.
                chooseFirstHouse(window->tvwDomy(), true);
                window->cmdReport()->click();
            }
        });
    }

    // The per-tenant rows the per-consumer designs read, made as the settlement's window makes
    // them when it prints (the sample does not store them for every settlement).
    void perTenantRows(int id)
    {
        cVyuctovani hlavicky;
        hlavicky.setConnection(m_Agenda.DataDBConnection());
        // Loads by this one ID and takes Item(1) of the result; a failed load leaves the header
        // null.
        const auto header = hlavicky.LoadData(0, 0, QString(), QString(), id, true) ? hlavicky.Item(1) : nullptr;
        // PripravOsoby works on this header, so its items are loaded first.
        if (header)
            header->Polozky()->LoadData(0, false);
        // A missing header and a failed preparation are told alike, and the run goes on with the
        // next settlement.
        if (!header || !VyuctovaniUpravy::PripravOsoby(*header, 1).Pripraveno)
            std::printf("  settlement %d: no per-tenant rows made\n", id);
    }

    void settlements()
    {
        // ID and method of each settlement to print, collected first because the launches come
        // after all tenant rows are made.
        QList<std::pair<int, int>> vyuctovani;
        QSet<int> methods;
        // The order by method and then ID decides what the large agenda keeps: of the rows (1, A),
        // (2, A), (3, B) it takes settlements 1 and 3, the lowest ID of each method.
        for (const QVariantList& v : rows(QStringLiteral("SELECT ID, Metoda FROM Vyuctovani ORDER BY Metoda, ID"))) {
            const int metoda = v.value(1).toInt();
            // On the large agenda one settlement of each method.
            if (m_Large && methods.contains(metoda))
                continue;
            methods.insert(metoda);
            vyuctovani.append({v.value(0).toInt(), metoda});
            // Tenant rows are made just for methods that have designs of their own.
            if (!VyuctovaniUpravy::SestavyMetody(metoda).isEmpty())
                perTenantRows(v.value(0).toInt());
        }
        // The overviews over all settlements (7-11, 24) stand on the settlement periods' filter:
        // every settlement of the agenda.
        for (const Sestava number : {Sestava::VyuctovaniSouhrnObjekty, Sestava::VyuctovaniSouhrnOsoby,
                                     Sestava::VyuctovaniSouhrnCelkem, Sestava::VyuctovaniSouhrnOsobyZaverka})
            show(number, reports::ReportParameters());
        // Two settlements with the same method go through the same designs, so the second one's
        // files get the suffix _2.
        for (const auto& [id, metoda] : vyuctovani) {
            reports::ReportParameters parameters;
            parameters.set(QStringLiteral("Vyuctovani"), QString::number(id));
            for (const Sestava number : {Sestava::VyuctovaniPrehled, Sestava::VyuctovaniPrehledOsoby})
                show(number, parameters);
            for (const auto& sestava : VyuctovaniUpravy::SestavyMetody(metoda))
                show(sestava.Druh, parameters);
        }
        // The closings are printed one by one, and on the large agenda the loop ends after the
        // first.
        const QList<QVariantList> zaverky = rows(QStringLiteral("SELECT ID FROM VyuctovaniZaverka ORDER BY ID"));
        for (const QVariantList& z : zaverky) {
            reports::ReportParameters parameters;
            parameters.set(QStringLiteral("Zaverka"), QString::number(z.value(0).toInt()));
            show(Sestava::VyuctovaniProSpotrebitele, parameters);
            if (m_Large)
                break;
        }
        showText(Sestava::VyuctovaniNulovePolozky, QString());
    }

    frmMain& m_Main;
    cAgenda& m_Agenda;
    PdfFiles& m_Files;
    // When set, lists are narrowed to the first house, and one house table, one settlement per
    // method and one closing are printed.
    const bool m_Large;
    const QSet<int> m_Only;
};

} // namespace

int main(int argc, char** argv)
{
    // Holds the working copy of the agenda and removes it when main returns; the printed files go
    // to the folder from the command line instead.
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    // Each line appears as soon as it ends, even into a pipe or a file, so the last report started
    // can be seen if a launch stops the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStringList args = app.arguments().mid(1);
    const bool large = args.contains(QStringLiteral("--large"));
    QSet<int> only;
    // The list is the argument after --only: 1,22,28 gives three numbers. If nothing follows the
    // option, it has no effect and every report is printed.
    if (const int at = int(args.indexOf(QStringLiteral("--only"))); at >= 0 && at + 1 < args.size())
        for (const QString& n : args[at + 1].split(u','))
            only.insert(n.toInt());
    // The folder has to be the first argument; options follow it.
    if (args.isEmpty() || args.front().startsWith(u'-')) {
        std::fprintf(stderr, "Použití: reportprints <složka> [--large] [--agenda <soubor.mdb>] [--only 1,22,28] [--png]\n");
        return 1;
    }
    const QString out = args.front();
    QDir().mkpath(out);
    // The modules register their windows before a launch can ask for one by its command.
    modPasporty::RegisterWindows();
    modRevize::RegisterWindows();
    modPrehledy::RegisterWindows();
    modMeridla::RegisterWindows();
    AppSetup::SetUp();
    // In place before the agenda is loaded, so a message during loading is told on stdout too,
    // under number 0.
    auto prompt = std::make_shared<TellingPrompt>();
    prompt::setService(prompt);
    QString error;
    QString path;
    const QString given = samplegen::ZadanaAgenda(args);
    // Three ways to a working agenda. After them an empty path means failure, and error holds the
    // text for stderr.
    if (large) {
        path = samplegen::VelkaAgenda(given, home.path(), samplegen::SampleSize::Large(), &error);
    } else if (!given.isEmpty()) {
        // A copy of another agenda (the sample changed for a case), left as it was.
        path = home.filePath(QStringLiteral("Agenda.mdb"));
        if (!QFile::copy(given, path)) {
            error = QStringLiteral("%1 nelze zkopírovat.").arg(given);
            path.clear();
        }
    } else {
        path = home.filePath(QStringLiteral("Ukazka.mdb"));
        if (!samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error))
            path.clear();
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    frmMain main;
    if (!shots::LoadAgenda(path, main)) {
        std::fprintf(stderr, "%s nelze otevřít.\n", qPrintable(path));
        return 1;
    }
    // Shared with ReportOutput: this pointer keeps the object alive for Prints, which holds a
    // plain reference, and for the total read after the output is uninstalled.
    auto files = std::make_shared<PdfFiles>(out, args.contains(QStringLiteral("--png")));
    ReportOutput::install(files);
    Prints prints(main, *files, large, only);
    prints.all();
    ReportOutput::install(nullptr);
    std::printf("%d reports printed into %s\n", files->Printed, qPrintable(out));
    return 0;
}
