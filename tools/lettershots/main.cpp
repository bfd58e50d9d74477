// lettershots OUTDIR [--agenda FILE] [--png]: prints the letters tenants receive, as the clerk
// prints them, into PDF files of OUTDIR: the statements of every closing (report 60), of every
// hot-water and meter settlement (46, 53), the reminders of every run (26) and the abbreviated
// rent statement of every unit of the first building (6). Without --agenda on the sample agenda; a
// file given is copied first and the copy opened. --png also draws each page as a picture at
// 80 dpi (NAME-PAGE.png), to look at where no PDF viewer is at hand.
#include "KVR/app/AppSetup.h"
#include "KVR/app/frmMain.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavyCteni.h"
#include "KVR/reports/cSestavyZkracenyVypis.h"
#include "KVR/session/cAgenda.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/shots/ReportPages.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Takes the place of the report preview: once installed, it receives the documents that the Show
// calls in main produce and writes each to a PDF, whatever display mode was asked for. The file
// name is folder, m_Prefix and document name, so main sets m_Prefix before each Show; with an
// unchanged prefix, the same report for a second closing would overwrite the first.
class LetterPdf : public ReportOutput {
public:
    LetterPdf(QString folder, bool pictures) : m_Folder(std::move(folder)), m_Pictures(pictures) { }
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        const QString file = m_Folder + u'/' + m_Prefix + document.Name + QStringLiteral(".pdf");
        // A failed write is marked in the printed line and the run goes on with the next letter.
        const bool ok = reports::ReportPainter::writePdf(document, file);
        std::printf("%s: %d pages%s\n", qPrintable(file), document.pageCount(), ok ? "" : " NOT WRITTEN");
        // Cutting four characters removes ".pdf", leaving the base name for the page pictures.
        if (m_Pictures)
            shots::SavePages(document, file.chopped(4));
    }
    QString m_Prefix;

private:
    QString m_Folder;
    bool m_Pictures;
};

QList<QVariantList> LetterRows(cAgenda& agenda, const QString& sql)
{
    const auto rs = agenda.DAODataDB()->OpenRecordset(sql, 4);
    // A query that yields no recordset gives an empty list, so the loops over it simply do
    // nothing.
    return rs ? rs->RowLists() : QList<QVariantList>();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    QString given;
    bool pictures = false;
    // Options start at index 2 because argv[1] is the output folder. With --agenda given twice,
    // the last file counts.
    for (int i = 2; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == QStringLiteral("--agenda") && i + 1 < argc)
            given = QString::fromLocal8Bit(argv[i + 1]);
        pictures = pictures || QString::fromLocal8Bit(argv[i]) == QStringLiteral("--png");
    }
    AppSetup::SetUp();
    prompt::setService(nullptr);
    const QString path = home.filePath(QStringLiteral("Agenda.mdb"));
    QString error;
    // Both branches are negated, so a true condition means that no agenda was put at path.
    if (given.isEmpty() ? !samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)
                        : !QFile::copy(given, path)) {
        std::fprintf(stderr, "%s\n", qPrintable(given.isEmpty() ? error : QStringLiteral("Nelze zkopírovat ") + given));
        return 1;
    }
    // Load() takes no path, so the setting has to name the agenda before the main window loads.
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    frmMain main;
    if (!main.Load() || !main.Agenda())
        return 1;
    cAgenda& agenda = *main.Agenda();
    // The pointer is shared with the installed output, which lets main go on changing the prefix
    // after install.
    auto output = std::make_shared<LetterPdf>(out, pictures);
    ReportOutput::install(output);

    for (const QVariantList& row : LetterRows(agenda, QStringLiteral("SELECT ID FROM VyuctovaniZaverka ORDER BY ID"))) {
        output->m_Prefix = QStringLiteral("zaverka%1_").arg(row.value(0).toInt());
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Zaverka"), row.value(0).toString());
        agenda.Sestavy().Show(Sestava::VyuctovaniProSpotrebitele, Zobrazeni::Nahled, parameters);
    }
    for (const QVariantList& row :
         LetterRows(agenda, QStringLiteral("SELECT ID, Metoda FROM Vyuctovani WHERE Metoda IN (2, 4, 16) ORDER BY ID"))) {
        output->m_Prefix = QStringLiteral("vyuctovani%1_").arg(row.value(0).toInt());
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Vyuctovani"), row.value(0).toString());
        // Method 16 gets the hot-water report; the query lets through only 2 and 4 besides, and
        // both use the meter report.
        agenda.Sestavy().Show(row.value(1).toInt() == 16 ? Sestava::VyuctovaniTUV : Sestava::VyuctovaniMeridla,
                              Zobrazeni::Nahled, parameters);
    }
    // Files are numbered in the order the query returns the keys, so the number is a counter and
    // not the key: the second key gives "upominky2_".
    int run = 0;
    for (const QVariantList& row : LetterRows(agenda, QStringLiteral("SELECT ReportKey FROM Upominky GROUP BY ReportKey"))) {
        output->m_Prefix = QStringLiteral("upominky%1_").arg(++run);
        reports::ReportParameters parameters;
        parameters.set(QStringLiteral("Filter"), QStringLiteral("((ReportKey)='%1')").arg(row.value(0).toString()));
        agenda.Sestavy().Show(Sestava::PredpisyUpominky, Zobrazeni::Nahled, parameters);
    }
    // The units of the first building.
    QList<int> units;
    // The first building is the record with the lowest ID at Level 3. The join climbs two steps
    // from a unit: if the building is 7 and record 12 has ParentID 7, a Level 5 record with
    // ParentID 12 is taken, while one directly under 7 is not.
    for (const QVariantList& row : LetterRows(
             agenda, QStringLiteral("SELECT u.ID FROM (Pasporty AS u INNER JOIN Pasporty AS f ON u.ParentID = f.ID) WHERE "
                                    "f.ParentID = (SELECT Min(ID) FROM Pasporty WHERE [Level] = 3) AND u.[Level] = 5 "
                                    "ORDER BY u.ID")))
        units << row.value(0).toInt();
    cSestavyZkracenyVypis vypis(*agenda.DAODataDB(), agenda.Sestavy().SestavyDB());
    // The newest month stored, as "aktuální" chooses it.
    const QString obdobi = cSestavyZkracenyVypis::Obdobi(*agenda.DAODataDB()).value(0);
    // Reads from the inside out: the units are selected for the month, their rows are built with
    // the landlord's details, and Zapis stores them. This must precede Show, which is passed
    // parameters made from the month alone and not the rows.
    vypis.Zapis(vypis.Radky(vypis.VyberJednotky(units, obdobi), obdobi,
                            SestavyCteni::Pronajimatel([&agenda](const QString& Name) { return agenda.Nastaveni(Name); })));
    // Without this the file would carry the prefix left by the last loop that ran.
    output->m_Prefix.clear();
    agenda.Sestavy().Show(Sestava::MesicniPredpisUhrad, Zobrazeni::Nahled, cSestavyZkracenyVypis::Parametry(obdobi));
    return 0;
}
