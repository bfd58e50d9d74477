/*
 * Answers the display text of a file system model's size, kind and date columns in Czech and
 * passes other columns and roles through. data() needs a QFileSystemModel as its direct source;
 * over another model it changes nothing.
 */
#include "platform/widgets/prompt/CzechFileList.h"

#include <QFileSystemModel>
#include <QLocale>

namespace prompt {

namespace {

// The numbers follow the column order of QFileSystemModel.
enum Column { Name, SizeColumn, Kind, Modified };

} // namespace

QString CzechFileList::Size(qint64 bytes)
{
    const QLocale czech(QLocale::Czech, QLocale::CzechRepublic);
    if (bytes < 1024)
        return QStringLiteral("%1 B").arg(bytes);
    const char* const units[] = {"kB", "MB", "GB", "TB"};
    double value = double(bytes) / 1024;
    int unit = 0;
    // Stops at TB, the last unit, however large the value. 1572864 bytes give 1536 kB, then 1.5,
    // shown as "1,5 MB".
    for (; value >= 1024 && unit < 3; ++unit)
        value /= 1024;
    return czech.toString(value, 'f', 1) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QVariant CzechFileList::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
    case SizeColumn:
        // A folder shows an empty size.
        return files->isDir(source) ? QString() : Size(files->size(source));
    case Kind: {
        if (files->isDir(source))
            return QStringLiteral("Složka");
        const QString suffix = files->fileInfo(source).suffix();
        return suffix.isEmpty() ? QStringLiteral("Soubor") : QStringLiteral("Soubor %1").arg(suffix.toUpper());
    }
    case Modified:
        return files->lastModified(source).toString(QStringLiteral("d.M.yyyy H:mm"));
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

} // namespace prompt
