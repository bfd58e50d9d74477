#include "tools/samplegen/lib/SampleBench.h"

#include "tools/samplegen/lib/SampleAgenda.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace samplegen {

void PojmenujZonu()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

QString ZadanaAgenda(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--agenda"));
    return at >= 0 ? arguments.value(at + 1) : QString();
}

QString VelkaAgenda(const QString& given, const QString& folder, const SampleSize& size, QString* error)
{
    if (!given.isEmpty()) {
        if (QFileInfo(given).isFile())
            return QFileInfo(given).absoluteFilePath();
        *error = QStringLiteral("Soubor %1 neexistuje.").arg(given);
        return QString();
    }
    const QString path = QDir(folder).filePath(QStringLiteral("Velka.mdb"));
    std::fprintf(stderr, "making the large sample agenda (about a minute) ...\n");
    QElapsedTimer timer;
    timer.start();
    const StageReport report = [](const QString& stage, qint64 ms) {
        std::fprintf(stderr, "  %-30s %8lld ms\n", qPrintable(stage), static_cast<long long>(ms));
    };
    if (!VytvorUkazku(path, size, error, report))
        return QString();
    std::fprintf(stderr, "  made in %lld ms\n", static_cast<long long>(timer.elapsed()));
    return path;
}

} // namespace samplegen
