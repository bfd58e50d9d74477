/*
 * Finds a moved data file by cutting its stored path down to a bare name with NazevSouboru and
 * trying that name in the folders, in the order given. JeCestaWindows stands apart and judges just
 * the form of a path.
 */
#include "KVRdata/upgrades/cUmisteniDat.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool cUmisteniDat::JeCestaWindows(const QString& location)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return location.contains(u'\\') || drive.match(location).hasMatch();
}

QString cUmisteniDat::NazevSouboru(const QString& location)
{
    // Without a separator cut is -1, and mid(0) keeps the whole text.
    const qsizetype cut = qMax(location.lastIndexOf(u'\\'), location.lastIndexOf(u'/'));
    QString name = location.mid(cut + 1);
    if (cut < 0 && name.size() > 1 && name.at(1) == u':')
        name = name.mid(2);   // "C:Agenda.mdb"
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return {};
    return name;
}

QString cUmisteniDat::Najdi(const QString& location, const QStringList& folders)
{
    const QString name = NazevSouboru(location);
    if (name.isEmpty())
        return {};
    for (const QString& folder : folders) {
        // QDir takes an empty path as the current directory, which is not one of the folders asked
        // for.
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        // The exact spelling wins over an entry that differs only in case.
        if (QFileInfo(dir.filePath(name)).isFile())
            return QDir::cleanPath(dir.absoluteFilePath(name));
        for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return QDir::cleanPath(dir.absoluteFilePath(entry));
    }
    return {};
}
