// Lays out a grouped report of 2,000 rows (about 40 pages) and writes it to PDF, and prints
// the time of each step. Goal: the whole at most one second.
// With --large [--agenda FILE]: the prescription archive's reports and period tools on the large
// sample agenda (a given file is copied first): report 1 and report 28 of one period to PDF,
// the duplicate search over every prescription, the deletion of a period's rent prescriptions.
#include "tools/bench_reports/LargeArchiveReports.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportEngine.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace reports;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--large")))
        return MeasureLargeArchiveReports(app.arguments());
    ReportDefinition design;
    QString error;
    design.parse(QStringLiteral(
                     "[report]\ntitle = Předpisy za období {Obdobi}\nheading = {Nazev}\nquery = -\ntotal = Celkem\n"
                     "[column Objekt]\ncaption = Objekt\nwidth = 25\n[column Najemce]\ncaption = Nájemce\nwidth = 60\n"
                     "[column Obdobi]\ncaption = Období\nwidth = 18\n"
                     "[column Najem]\ncaption = Nájemné\nalign = right\nsum = yes\nwidth = 28\n"
                     "[column Zalohy]\ncaption = Zálohy\nalign = right\nsum = yes\nwidth = 28\n"
                     "[group Dum]\ncaption = Dům {Dum}\nfooter = Celkem za dům {Dum}\n"),
                 &error);
    ReportRows rows;
    rows.Columns = {QStringLiteral("Dum"), QStringLiteral("Objekt"), QStringLiteral("Najemce"), QStringLiteral("Obdobi"),
                    QStringLiteral("Najem"), QStringLiteral("Zalohy")};
    for (int i = 0; i < 2000; ++i)
        rows.Rows.append({QStringLiteral("Korunní %1").arg(i / 100 + 1), QStringLiteral("Byt %1").arg(i % 100 + 1),
                          QStringLiteral("Nájemník číslo %1").arg(i), QStringLiteral("202612"),
                          QVariant::fromValue(vb::Currency::fromRaw(35000000 + i * 1234)),
                          QVariant::fromValue(vb::Currency::fromRaw(12000000 + i * 77))});
    ReportParameters parameters;
    parameters.set(QStringLiteral("Obdobi"), QStringLiteral("202612"));
    parameters.set(QStringLiteral("Nazev"), QStringLiteral("SBD Vinohrady, Korunní 12, Praha 2"));

    QTemporaryDir folder;
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath(QStringLiteral("bench.pdf"));
    QElapsedTimer timer;
    timer.start();
    const ReportDocument document = ReportEngine::layout(design, parameters, rows);
    const qint64 layoutMs = timer.elapsed();
    const bool written = ReportPainter::writePdf(document, pdf);
    const qint64 totalMs = timer.elapsed();
    std::printf("rows %lld, pages %d: layout %lld ms, PDF %lld ms, total %lld ms%s\n", qlonglong(rows.Rows.size()),
                document.pageCount(), layoutMs, totalMs - layoutMs, totalMs, written ? "" : " (PDF failed)");
    return written ? 0 : 1;
}
