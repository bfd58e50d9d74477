/*
 * Cuts text at its line ends and tells which kind comes first.
 */
#include "platform/core/ini/TextLines.h"

#include <QRegularExpression>

namespace ini {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF counts once; without the skip "a\r\nb" would give an empty line between a and b.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Added even when empty, so the result has at least one line.
    lines.append(text.mid(start));
    return lines;
}

QString firstLineEnd(const QString& text)
{
    const qsizetype i = text.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (i < 0)
        return {};
    if (text[i] == u'\n')
        return QStringLiteral("\n");
    return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n") : QStringLiteral("\r");
}

} // namespace ini
