// samplegen [--large] <output.mdb>: writes the sample agenda "Ukázková správa" (with --large the
// 10,000 units of the benchmarks, with the time of each stage). Exit 1 with the reason when the
// file cannot be made; nothing is left under the output name then.
// With --peers the stand-in files of the accounting peers go into a folder beside it and the
// agenda is linked to them.
// samplegen --system <KVR.MDB>: makes a new system database with the sample's municipalities,
// post offices, district towns and land-registry offices.
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleBench.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool large = args.removeAll(QStringLiteral("--large")) > 0;
    const bool system = args.removeAll(QStringLiteral("--system")) > 0;
    const bool peers = args.removeAll(QStringLiteral("--peers")) > 0;
    if (args.size() != 1 || args.front().startsWith(u'-')) {
        std::fprintf(stderr, "Použití: samplegen [--large] [--peers] <soubor.mdb>\n        samplegen --system <KVR.MDB>\n");
        return 1;
    }
    if (system) {
        QString error;
        if (!samplegen::VytvorSystemovouUkazku(args.front(), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    samplegen::StageReport report;
    if (large)
        report = [](const QString& stage, qint64 ms) {
            std::printf("%-30s %8lld ms\n", qPrintable(stage), static_cast<long long>(ms));
            std::fflush(stdout);
        };
    QElapsedTimer timer;
    timer.start();
    QString error;
    const auto size = large ? samplegen::SampleSize::Large() : samplegen::SampleSize::Small();
    if (!samplegen::VytvorUkazku(args.front(), size, &error, report)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (peers && !samplegen::PripojPartnery(args.front(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (large)
        std::printf("%-30s %8lld ms\n", "celkem", static_cast<long long>(timer.elapsed()));
    return 0;
}
