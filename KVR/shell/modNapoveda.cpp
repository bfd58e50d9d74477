#include "KVR/shell/modNapoveda.h"

#include "KVR/shell/NumberedLines.h"
#include "platform/core/home/ProgramFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace modNapoveda {

QString Stranka(int Context)
{
    static const QHash<int, QString> map = ReadNumberedLines(QStringLiteral(":/help/HelpMap.txt"));
    return map.value(Context);
}

namespace {

// The shipped page written out into the program folder; empty when it could not be.
QString napis(const QString& page)
{
    QFile shipped(QStringLiteral(":/help/") + page);
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = shipped.readAll();
    const QString folder = home::programFile(QStringLiteral("Napoveda"));
    const QString path = folder + u'/' + page;
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return path;
    current.close();
    // Written whole or not at all, so that a browser never meets half a page.
    QSaveFile out(path);
    if (!QDir().mkpath(folder) || !out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return {};
    return path;
}

} // namespace

QString Soubor(int Context)
{
    const QString page = Stranka(Context);
    return page.isEmpty() ? QString() : napis(page);
}

QString Obsah()
{
    // The pages the contents link to go beside it.
    static const QHash<int, QString> map = ReadNumberedLines(QStringLiteral(":/help/HelpMap.txt"));
    for (const QString& page : map)
        if (napis(page).isEmpty())
            return {};
    return napis(QStringLiteral("obsah.html"));
}

bool ZobrazTema(int Context)
{
    const QString path = Soubor(Context);
    return !path.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace modNapoveda
