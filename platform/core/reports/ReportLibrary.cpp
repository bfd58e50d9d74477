/*
 * Turns a report name into a parsed design: the name is checked, tried in each folder in list
 * order, and the file found is read as UTF-8 and parsed. The folder list is one static shared by
 * the whole process, so setFolders changes every later lookup.
 */
#include "platform/core/reports/ReportLibrary.h"

#include <QFile>
#include <QRegularExpression>

namespace reports {

namespace {
QStringList& folderList()
{
    // Lookups made before setFolders use this default; setFolders replaces the list, so a caller
    // that still wants ":/reports" must pass it too.
    static QStringList folders{QStringLiteral(":/reports")};
    return folders;
}
} // namespace

void ReportLibrary::setFolders(const QStringList& folders)
{
    folderList() = folders;
}

QStringList ReportLibrary::folders()
{
    return folderList();
}

QString ReportLibrary::fileName(const QString& name)
{
    // A report name is a plain word; anything else never becomes a path.
    static const QRegularExpression nameRe(QStringLiteral("^\\w+$"));
    if (!nameRe.match(name).hasMatch())
        return QString();
    for (const QString& folder : folderList()) {
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".rpt");
        if (QFile::exists(file))
            return file;
    }
    return QString();
}

bool ReportLibrary::exists(const QString& name)
{
    return !fileName(name).isEmpty();
}

bool ReportLibrary::load(const QString& name, ReportDefinition* definition, QString* error)
{
    // A refused name and a missing file both give an empty path, and so the same message.
    const QString file = fileName(name);
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Sestava %1 neexistuje.").arg(name);
        return false;
    }
    *definition = ReportDefinition();
    QString message;
    if (!definition->parse(QString::fromUtf8(f.readAll()), &message)) {
        *error = QStringLiteral("Sestava %1 má chybnou definici (%2).").arg(name, message);
        return false;
    }
    // Set only now, since the reset above cleared the definition.
    definition->Name = name;
    return true;
}

} // namespace reports
