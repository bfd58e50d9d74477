/*
 * Cuts format patterns into sections and tokens. Both functions run on scan(), so they agree on
 * what is quoted or escaped.
 */
#include "platform/core/vb/FormatToken.h"

namespace vb {

namespace {

// Calls onLiteral for quoted and escaped text, onChar for other characters.
template<typename Lit, typename Chr>
void scan(const QString& s, Lit onLiteral, Chr onChar)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A backslash at the very end has nothing to escape and counts as an ordinary character.
        if (c == u'\\' && i + 1 < s.size()) {
            onLiteral(QString(s[++i]));
        } else if (c == u'"') {
            const qsizetype end = s.indexOf(u'"', i + 1);
            // An unclosed quote runs to the end of the text.
            const qsizetype stop = end < 0 ? s.size() : end;
            onLiteral(s.mid(i + 1, stop - i - 1));
            i = stop;
        } else {
            onChar(c, i);
        }
    }
}

} // namespace

QStringList splitFormatSections(const QString& format)
{
    QStringList sections;
    qsizetype start = 0;
    scan(format, [](const QString&) {}, [&](QChar c, qsizetype i) {
        if (c == u';') {
            // Sections are cut from the raw text, keeping quotes and backslashes for
            // tokenizeFormat().
            sections << format.mid(start, i - start);
            start = i + 1;
        }
    });
    // Added even when empty, so there is at least one section.
    sections << format.mid(start);
    return sections;
}

QList<FormatToken> tokenizeFormat(const QString& section)
{
    QList<FormatToken> tokens;
    scan(section, [&](const QString& text) { tokens.append({true, text}); },
         [&](QChar c, qsizetype) { tokens.append({false, QString(c)}); });
    return tokens;
}

} // namespace vb
