/*
 * Explains in Czech why an output file could not be written, by looking at its folder and then at
 * the file itself after the failure, with a general disk message when neither shows a cause.
 */
#include "KVRVystupy/outputs/cZapisSouboru.h"

#include <QFileDevice>
#include <QFileInfo>

namespace {

// The reason as the folder and the file show it; what they do not explain is the write's own.
QString ZapisDuvod(const QString& path, const QFileDevice& file)
{
    const QFileInfo info(path);
    const QFileInfo slozka(info.absolutePath());
    // The first match wins, so the order counts: a missing folder would also fail the isDir and
    // isWritable tests below and get the wrong reason.
    if (!slozka.exists())
        return QStringLiteral("složka %1 neexistuje").arg(slozka.filePath());
    if (!slozka.isDir())
        return QStringLiteral("%1 není složka, ale soubor").arg(slozka.filePath());
    if (info.isDir())
        return QStringLiteral("pod tímto názvem je složka");
    // isWritable is false for a missing file as well, hence the test for existence.
    if (info.exists() && !info.isWritable())
        return QStringLiteral("soubor je jen pro čtení");
    if (!slozka.isWritable() || file.error() == QFileDevice::PermissionsError)
        return QStringLiteral("ve složce %1 chybí právo zápisu").arg(slozka.filePath());
    return QStringLiteral("zápis na disk se nezdařil (disk může být plný)");
}

} // namespace

QString cZapisSouboru::Chyba(const QString& Path, const QFileDevice& File)
{
    return QStringLiteral("Soubor %1 nelze zapsat: %2.").arg(Path, ZapisDuvod(Path, File));
}
