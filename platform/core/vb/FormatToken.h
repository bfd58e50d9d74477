#pragma once
// The pieces of a Format pattern: literal text (quoted or after "\") and pattern characters.
#include <QList>
#include <QString>
#include <QStringList>

namespace vb {

struct FormatToken {
    bool literal = false;   // text to copy; otherwise one pattern character
    QString text;

    bool is(char16_t c) const { return !literal && text.size() == 1 && text[0] == c; }
    bool isAnyOf(QStringView chars) const { return !literal && chars.contains(text); }
};

// Splits a pattern at the ";" that are not quoted or escaped.
QStringList splitFormatSections(const QString& format);
// The tokens of one section; each unquoted character is one token.
QList<FormatToken> tokenizeFormat(const QString& section);

} // namespace vb
