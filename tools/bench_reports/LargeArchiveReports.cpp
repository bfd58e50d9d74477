/*
 * Times report printing, a duplicate search and a deletion on a writable copy of the large agenda,
 * for its newest period. A report goes from the agenda's report service to the installed output,
 * which writes a PDF and keeps the page count and success for the step to read. Each step returns
 * a text that is both its printed result and its verdict. A failed step does not stop the later
 * ones, but makes the exit code 1. The deletion comes last because the reports need the
 * prescriptions it removes.
 */
#include "tools/bench_reports/LargeArchiveReports.h"

#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/ReportService.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisySestavy.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

// The clerk who says Yes: the deletion asks before it removes prescriptions with payments.
class YesPrompt : public prompt::IPrompt {
public:
    prompt::Answer msgBox(const QString& text, prompt::Buttons buttons, prompt::Icon, const QString&, int) override
    {
        // The question goes to stderr, apart from the timings on stdout; simplified() folds a text
        // of several lines into one.
        std::fprintf(stderr, "  (answered Yes: %s)\n", qPrintable(text.simplified()));
        return buttons == prompt::Buttons::Ok ? prompt::Answer::Ok : prompt::Answer::Yes;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QString openFileName(const prompt::FileDialog&) override { return QString(); }
    QString saveFileName(const prompt::FileDialog&) override { return QString(); }
};

// Every report handed over is written to PDF in the folder; pages and success are kept.
class PdfReports : public ReportOutput {
public:
    explicit PdfReports(QString folder) : m_Folder(std::move(folder)) {}
    // The requested way of showing is ignored, so a print request ends as a PDF too. The file is
    // named after the document, so a report made again under the same name goes to the same path.
    void show(const reports::ReportDocument& document, Zobrazeni) override
    {
        Pages = document.pageCount();
        Written = reports::ReportPainter::writePdf(document, QDir(m_Folder).filePath(document.Name + QStringLiteral(".pdf")));
    }
    int Pages = 0;
    bool Written = false;

private:
    QString m_Folder;
};

// A step reports failure by a text that starts with FAILED; any other text counts as success and
// is printed beside the time.
bool LargeArchiveStep(const char* what, const std::function<QString()>& step)
{
    QElapsedTimer timer;
    timer.start();
    const QString result = step();
    std::printf("%-62s %6lld ms  %s\n", what, qlonglong(timer.elapsed()), qPrintable(result));
    std::fflush(stdout);
    return !result.startsWith(QLatin1String("FAILED"));
}

} // namespace

int MeasureLargeArchiveReports(const QStringList& arguments)
{
    samplegen::OtevrenaAgenda large;
    if (!samplegen::OtevriVelkouAgendu(arguments, true, large))
        return 1;
    prompt::setService(std::make_shared<YesPrompt>());
    auto agenda = std::make_shared<cAgenda>();
    if (!agenda->setDAODataDB(large.DAODB))
        return 1;
    // Kept here as well as installed, so that the report steps can read Pages and Written after
    // each Show.
    const auto output = std::make_shared<PdfReports>(large.Slozka.path());
    ReportOutput::install(output);
    const auto connection = agenda->DataDBConnection();
    const auto newest = large.DAODB->OpenRecordset(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy"), 4);
    // Max over an empty table still returns one row, holding Null, which gives an empty period.
    // Periods are texts such as 202612, year before month, so the greatest text is the latest
    // month.
    const QString obdobi = newest && !newest->isEOF() ? newest->value(0).toString() : QString();
    // The argument is a whole condition, put in as it stands; 1=1 counts every prescription. A
    // query that cannot be opened gives -1, which sets it apart from a true count of 0.
    const auto count = [&](const QString& where) {
        const auto rs = large.DAODB->OpenRecordset(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE ") + where, 4);
        return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
    };
    const QString vObdobi = QStringLiteral("Obdobi = '%1'").arg(obdobi);
    std::printf("period %s: %d prescriptions of %d\n", qPrintable(obdobi), count(vObdobi), count(QStringLiteral("1=1")));

    const auto report = [&](Sestava sestava, const reports::ReportParameters& items) {
        // Cleared before each report; otherwise one that never reached the output would pass on
        // the success of the report before it.
        output->Written = false;
        agenda->Sestavy().Show(sestava, Zobrazeni::Tisk, items);
        return output->Written ? QStringLiteral("%1 pages").arg(output->Pages) : QStringLiteral("FAILED");
    };
    // The steps are joined with &=, which runs each one whatever came before; && would skip the
    // rest after a failure.
    bool ok = true;
    // The first report attaches the data file's tables to the report file.
    ok &= LargeArchiveStep("report 1 of one period to PDF (first, tables attached)", [&] {
        return report(Sestava::PredpisyCelkovySoupis, cPredpisySestavy::ParametryVyberu(obdobi, QString()));
    });
    // The same report with the same parameters, so its time against the first shows what the
    // attaching costs.
    ok &= LargeArchiveStep("report 1 of one period to PDF", [&] {
        return report(Sestava::PredpisyCelkovySoupis, cPredpisySestavy::ParametryVyberu(obdobi, QString()));
    });
    ok &= LargeArchiveStep("report 28 of one period (service columns read) to PDF", [&] {
        // Read inside the step, so finding the service columns counts towards the time of this
        // report.
        const QList<qint32> sluzby = cPredpisySestavy::SluzbyVypisu(connection, obdobi, false);
        return report(Sestava::PredpisyVypisObdobi, cPredpisySestavy::ParametryVypisu(obdobi, sluzby));
    });
    ok &= LargeArchiveStep("duplicate search over every prescription (OznacDuplicity)", [&] {
        cPredpisy predpisy;
        predpisy.setConnection(connection);
        int marked = 0;
        return predpisy.OznacDuplicity(marked) ? QStringLiteral("%1 marked").arg(marked) : QStringLiteral("FAILED");
    });
    ok &= LargeArchiveStep("rent prescriptions of one period deleted with their lines", [&] {
        cPredpisy predpisy;
        predpisy.setConnection(connection);
        int deleted = 0;
        if (!predpisy.OdstranPredpisyObdobi(QString(), obdobi, deleted))
            return QStringLiteral("FAILED");
        // The count runs within the timed step and covers TypPredpisu 1 alone, so prescriptions of
        // other types in the period do not show as left.
        return QStringLiteral("%1 deleted, %2 left").arg(deleted).arg(count(vObdobi + QStringLiteral(" AND TypPredpisu = 1")));
    });
    // The output points into the agenda's folder, so it is taken out of service before the
    // function returns and that agenda goes away.
    ReportOutput::install(nullptr);
    return ok ? 0 : 1;
}
