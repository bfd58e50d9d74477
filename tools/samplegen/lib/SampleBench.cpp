/*
 * Finds or makes the large agenda for a benchmark and opens it twice, through a DAO object and
 * through a connection. OtevriVelkouAgendu drives the rest: it reads the file name from the
 * arguments, has VelkaAgenda check or build the file, copies a given file when asked, then opens
 * the result. An empty path stands for failure along the way, and its reason is printed once, just
 * before the function returns false.
 */
#include "tools/samplegen/lib/SampleBench.h"

#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleDokumenty.h"

#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace samplegen {

QString ZadanaAgenda(const QStringList& arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--agenda"));
    // When "--agenda" is the last argument, value() is asked for an index past the end and returns
    // an empty string, so the run goes on as if no file were named and makes one.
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

bool OtevriVelkouAgendu(const QStringList& arguments, bool kopie, OtevrenaAgenda& agenda)
{
    const QString folder = agenda.Slozka.path();
    qputenv("KVR_HOME", folder.toUtf8());
    QString error;
    const QString given = ZadanaAgenda(arguments);
    agenda.Path = VelkaAgenda(given, folder, SampleSize::Large(), &error);
    if (kopie && !given.isEmpty() && !agenda.Path.isEmpty()) {
        const QString copy = QDir(folder).filePath(QStringLiteral("Velka.mdb"));
        // KopirujDokumenty still gets the source path here, because agenda.Path is assigned only
        // after the whole expression is evaluated. QFile::copy refuses to overwrite, but the name
        // Velka.mdb is free: with a given file VelkaAgenda has made nothing in the folder.
        agenda.Path = QFile::copy(agenda.Path, copy) && KopirujDokumenty(agenda.Path, folder) ? copy : QString();
        if (agenda.Path.isEmpty())
            error = QStringLiteral("Soubor %1 nelze zkopírovat.").arg(given);
    }
    if (agenda.Path.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    agenda.DAODB = std::make_shared<cDAODBServices>();
    agenda.Connection = std::make_shared<cConnection>();
    if (!agenda.DAODB->Init(agenda.Path) || !agenda.Connection->setFileName(agenda.Path)
        || !agenda.Connection->Connection()) {
        std::fprintf(stderr, "%s nelze otevřít.\n", qPrintable(agenda.Path));
        return false;
    }
    return true;
}

} // namespace samplegen
