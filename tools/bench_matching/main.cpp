// Automatic matching benchmark on the large sample agenda left unmatched: 100,000 payments
// against 120,000 prescriptions still due (10,000 units, twelve months). Prints the time of the
// matching run; the data file and the log go to a temporary folder. Making the agenda takes
// about a minute before the timed part.
// --save FILE keeps the unmatched agenda it made; --agenda FILE matches a copy of such a file.
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "tools/samplegen/lib/SampleBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("KVR_HOME", dir.path().toUtf8());
    samplegen::SampleSize size = samplegen::SampleSize::Large();
    size.Parovat = false;
    QString error;
    // --agenda FILE matches a copy of an unmatched agenda left by --save FILE (for profiling).
    const QString given = samplegen::ZadanaAgenda(app.arguments());
    QString path;
    if (!given.isEmpty()) {
        path = dir.filePath(QStringLiteral("Kopie.mdb"));
        if (!QFile::copy(given, path))
        {
            error = QStringLiteral("Soubor %1 nelze zkopírovat.").arg(given);
            path.clear();
        }
    } else {
        path = samplegen::VelkaAgenda(QString(), dir.path(), size, &error);
    }
    if (path.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (const qsizetype at = app.arguments().indexOf(QStringLiteral("--save")); at >= 0)
        return QFile::copy(path, app.arguments().value(at + 1)) ? 0 : 1;
    auto connection = std::make_shared<cConnection>();
    if (!connection->setFileName(path) || !connection->Connection())
        return 1;

    cPrijatePlatby platby;
    platby.setConnection(connection);
    QElapsedTimer timer;
    timer.start();
    const bool matched = platby.NactiNeprirazenePlatby();
    const qint64 ms = timer.elapsed();
    std::printf("matching the payments of the large sample agenda: %s, %lld ms, %d left unlinked\n",
                matched ? "ok" : "FAILED", static_cast<long long>(ms), platby.Count());
    return matched ? 0 : 1;
}
