#pragma once
// The program's resource lists read as "number TAB text" lines ("#" starts a comment line): the
// string table and the help map.
#include <QFile>
#include <QHash>
#include <QString>

inline QHash<int, QString> ReadNumberedLines(const QString& Resource)
{
    QHash<int, QString> lines;
    QFile file(Resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype tab = line.indexOf(u'\t');
        if (line.startsWith(u'#') || tab < 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (ok)
            lines.insert(number, line.mid(tab + 1).trimmed());
    }
    return lines;
}
