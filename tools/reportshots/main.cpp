// Prints the report designs on a small sample agenda into PDF files and saves pictures of the
// report windows, into the folder given.
#include "KVR/reports/ReportAgenda.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/frmRTFReport.h"
#include "KVR/reports/frmRTFReportDlg.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "platform/core/jet/Database.h"
#include "platform/widgets/reports/ReportPainter.h"

#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Builds a small agenda with fixed data, prints several reports from it to PDF and saves pictures
// of three report windows and of the preview. main creates the database, fills it through
// sampleData and gives it to ReportService by way of Agenda. PdfOutput catches the documents until
// it is uninstalled, after which the last report opens in the preview window. main sets this
// folder first, because the database path, the PDFs and the pictures all build on it.
QString g_folder;

// Gives the report service the two things it asks of an agenda: the path of the database and the
// owner's details, here from a fixed table.
class Agenda : public ReportAgenda {
public:
    QString DataDBName() const override { return path; }
    bool DataProperty(const QString& name, QVariant* value) const override
    {
        static const QMap<QString, QString> settings{
            {"NazevKVR", "Stavební bytové družstvo Vinohrady"}, {"Ulice", "Korunní 12"}, {"Mesto", "Praha 2"},
            {"ICO", "12345678"}, {"PSC", "120 00"}, {"Telefon", "222 111 000"}, {"DIC", "CZ12345678"},
            {"ObchRejstrik", "Zapsáno v obchodním rejstříku u Městského soudu v Praze, oddíl Dr, vložka 712"}};
        *value = settings.value(name);
        // An unknown name leaves an empty text in value and returns false, so the caller can tell
        // a missing setting from one that is set.
        return settings.contains(name);
    }
    // Filled in by main before the agenda is handed to the service.
    QString path;
};

// Turns each document into a PDF named by its design, whichever display mode was asked for.
class PdfOutput : public ReportOutput {
public:
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        const QString file = g_folder + QLatin1Char('/') + document.Name + QStringLiteral(".pdf");
        reports::ReportPainter::writePdf(document, file);
        std::printf("%s: %d pages\n", qPrintable(file), document.pageCount());
    }
};

// Collects all statements first, parents before the rows that refer to them, and runs them in one
// transaction. The IDs are fixed, so it expects a new, empty database. The first failing statement
// ends it with false and nothing is committed.
bool sampleData(jet::Database& db)
{
    QStringList sql;
    const QStringList services{"Nájemné", "Teplo", "Teplá voda", "Studená voda", "Výtah", "Úklid", "Osvětlení",
                               "Anténa", "Odpad", "Fond oprav", "Správa", "Pojištění", "Komíny", "Zahrada"};
    // Services get the IDs 100 to 113, which the SL parameters in main rely on. Every fourth one,
    // starting with the first, is not in use, so the filter on Use leaves 10 of the 14.
    for (int s = 0; s < services.size(); ++s)
        sql << QStringLiteral("INSERT INTO DruhySluzeb (ID, Use, Kod, Nazev, Pouziti) VALUES (%1, %2, '%3', '%4', %5)")
                   .arg(100 + s).arg(s % 4 ? "TRUE" : "FALSE").arg(10 + s).arg(services[s]).arg(s % 3);
    // One tenant for each flat, two houses of four; the surname comes first.
    const QStringList names{"Novák Jan", "Dvořáková Eva", "Černý Petr", "Svobodová Marie", "Procházka Karel",
                            "Kučerová Jana", "Veselý Tomáš", "Horáková Lenka"};
    int predpis = 1000;
    for (int dum = 0; dum < 2; ++dum) {
        // The houses are 10 and 20, and their single floors 11 and 21.
        const int d = 10 * (dum + 1);
        sql << QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (%1, 3, 0, '%2', 1)")
                   .arg(d).arg(dum ? "Slezská 5" : "Korunní 12");
        sql << QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (%1, 4, %2, '1. patro', 4)")
                   .arg(d + 1).arg(d);
        for (int byt = 0; byt < 4; ++byt) {
            // Flats run from 100 to 103 and from 200 to 203, and tenants from 1 to 8: the third
            // flat of the second house is 202, with tenant 1 * 4 + 2 + 1 = 7.
            const int u = 100 * (dum + 1) + byt;
            const int n = dum * 4 + byt + 1;
            sql << QStringLiteral("INSERT INTO Pasporty (ID, [Level], ParentID, Caption, PasportType) VALUES (%1, 5, %2, 'Byt %3', 2)")
                       .arg(u).arg(d + 1).arg(byt + 1);
            // Splits into surname and first name, which go into the insert the other way round to
            // match its columns.
            const QStringList name = names[n - 1].split(' ');
            sql << QStringLiteral("INSERT INTO Najemnici (ID, Jmeno, Prijmeni, Ulice, Obec) VALUES (%1, '%2', '%3', 'Korunní 12', 'Praha 2')")
                       .arg(n).arg(name[1], name[0]);
            // The number is raised before use, so the first prescription is 1001; its items below
            // use the same value.
            sql << QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik) VALUES (%1, %2, '202612', %3)")
                       .arg(++predpis).arg(u).arg(n);
            // Amounts run from 100.00 to 325.00 and shift with the flat: service 3 in flat 1 costs
            // 100 + 37.5 * 4 = 250.00. QString::number writes a decimal point whatever the locale,
            // as SQL needs.
            for (int s = 0; s < services.size(); ++s)
                sql << QStringLiteral("INSERT INTO PredpisyPolozky (Predpis, Popis, Poradi, Castka, DruhSluzby) VALUES (%1, '%2', %3, %4, %5)")
                           .arg(predpis).arg(services[s]).arg(s + 1).arg(QString::number(100 + 37.5 * ((s + byt) % 7), 'f', 2)).arg(100 + s);
        }
    }
    // Belongs to the first prescription, 1001, with its tenant 1 and flat 100. main prints the
    // voucher of this payment by its ID 5.
    sql << QStringLiteral("INSERT INTO PrijatePlatby (ID, PredpisID, NajemnikID, PasportID, Datum, Obdobi, Doklad, Castka, VS, Poznamka) "
                          "VALUES (5, 1001, 1, 100, #12/15/2026#, '202612', 'P-0005', 3437.50, '1201', 'hotově v pokladně')");
    db.beginTrans();
    for (const QString& s : sql)
        if (!db.execute(s)) {
            // The statement is printed with the error, since the loop itself does not show which
            // insert failed.
            std::printf("%s: %s\n", qPrintable(s), qPrintable(db.lastError().description));
            return false;
        }
    return db.commitTrans();
}

void grab(QWidget& window, const QString& name)
{
    shots::save(window, g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void windows()
{
    frmRTFReport rtf;
    auto font = std::make_shared<cRTFReportFont>();
    font->Size = 10;
    rtf.setDefaultFont(font);
    rtf.AddText(QStringLiteral("Soupis nájemníků podle objektů\r\n\r\nKorunní 12\r\n  Byt 1   Novák Jan            od 1.1.2020\r\n"
                               "  Byt 2   Dvořáková Eva        od 1.7.2021\r\nSlezská 5\r\n  Byt 1   Černý Petr           od 1.3.2019"),
                nullptr, false);
    QTextCursor c = rtf.rtfTextBox()->textCursor();
    c.setPosition(0);
    // Selects the first 30 characters, which is exactly the title line. textCursor() returns a
    // copy, so the selection shows only once it is set back.
    c.setPosition(30, QTextCursor::KeepAnchor);
    rtf.rtfTextBox()->setTextCursor(c);
    grab(rtf, QStringLiteral("frmRTFReport"));

    frmRTFReportDlg dlg;
    // An invalid QVariant stands for a property without a value; the picture thus shows empty
    // fields beside filled ones.
    dlg.setTextBold(QVariant());
    dlg.setTextCharOffset(0);
    dlg.setHangingIndent(0);
    dlg.setIndent(1.5);
    dlg.setRightIndent(QVariant());
    dlg.setBullet(false);
    grab(dlg, QStringLiteral("frmRTFReportDlg"));

    frmReportSelect select;
    select.setShowDescription(true);
    select.setShowObdobi(true);
    select.cboObdobi()->addItem(QStringLiteral("prosinec 2026"), 202612);
    select.CreateGroup(QStringLiteral("Předpisy nájemného"), QStringLiteral("PREDPISY"));
    select.CreateItem(QStringLiteral("Soupis celkových předpisů dle objektů"), QStringLiteral("1"), 4122);
    select.CreateItem(QStringLiteral("Jmenný seznam podle objektů bez nájemného"), QStringLiteral("21"), 4120);
    select.CreateItem(QStringLiteral("Tabulka předepsaného nájemného pro objekt"), QStringLiteral("22"), 4121);
    select.CreateGroup(QStringLiteral("Upomínky"), QStringLiteral("UPOMINKY"));
    select.CreateItem(QStringLiteral("Upomínky nezaplaceného nájemného"), QStringLiteral("26"), 4124);
    // The third report of the first group, the house table. The place depends on the order of the
    // calls above, so a report added before it moves the selection.
    QTreeWidgetItem* item = select.tvwReport()->topLevelItem(0)->child(2);
    select.tvwReport()->setCurrentItem(item);
    grab(select, QStringLiteral("frmReportSelect"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    g_folder = shots::OutFolder(argc, argv);
    // Set before the report service exists, so code that reads the variable from then on finds the
    // output folder.
    qputenv("KVR_HOME", g_folder.toLocal8Bit());
    auto agenda = std::make_shared<Agenda>();
    agenda->path = g_folder + QStringLiteral("/ukazka.mdb");
    // Files of an earlier run are removed first, because the sample rows have fixed IDs and need a
    // new database.
    QFile::remove(agenda->path);
    QFile::remove(g_folder + QStringLiteral("/Sestavy.mdb"));
    jet::Error error;
    if (!kvrdata::CreateDataFile(agenda->path, &error))
        return 1;
    {
        // The block ends the life of this connection before the report service is given the same
        // file.
        auto db = jet::Database::open(agenda->path);
        if (!db || !sampleData(*db))
            return 1;
    }
    ReportOutput::install(std::make_shared<PdfOutput>());
    ReportService service;
    // The agenda comes before JoinTables and the launches, which work on its database.
    service.setAgenda(agenda);
    service.JoinTables();
    const auto items = [](const QString& text) { return reports::ReportParameters::fromItemString(text); };
    service.Show(Sestava::DruhySluzeb, Zobrazeni::Tisk, items(QStringLiteral("Filter=(Use)=TRUE;")));
    service.Show(
        Sestava::PredpisyVypisObjektu, Zobrazeni::Tisk,
        items(QStringLiteral("Obdobi=202612;DumID=0;Sluzby=6;SL1=100;SL2=101;SL3=102;SL4=103;SL5=104;SL6=105;")));
    // The widest table: all 14 services, SL1=100 up to SL14=113. The count in Sluzby has to agree
    // with the numbered items that follow.
    QString wide = QStringLiteral("Obdobi=202612;DumID=0;Sluzby=14;");
    for (int s = 0; s < 14; ++s)
        wide += QStringLiteral("SL%1=%2;").arg(s + 1).arg(100 + s);
    service.Show(Sestava::PredpisyVypisObjektu, Zobrazeni::Tisk, items(wide));
    service.Show(Sestava::PrijatePlatbyDoklad, Zobrazeni::Tisk, items(QStringLiteral("Filter=(ID)=5;")));
    windows();
    // The preview window as the clerk sees it, taken and closed once it is up.
    QTimer::singleShot(1500, []() {
        // Runs inside the preview's own event loop. If no modal window is up by then, no picture
        // is taken.
        if (QWidget* preview = QApplication::activeModalWidget()) {
            preview->grab().save(g_folder + QStringLiteral("/preview.png"));
            preview->close();
        }
    });
    ReportOutput::install(nullptr);
    // The timer had to be started before this call, because the modal preview holds main here
    // until close() lets it go on.
    service.Show(Sestava::PrijatePlatbyDoklad, Zobrazeni::Nahled, items(QStringLiteral("Filter=(ID)=5;")));
    return 0;
}
