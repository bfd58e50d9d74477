/*
 * Keeps the text as a plain list of lines and parses nothing ahead: each lookup reads the lines
 * again, so no second copy of sections or keys has to be kept in step. A section is first found as
 * a range of line indexes, and a key is then searched for within that range. Changes edit the list
 * itself, and joining it gives the text back. A range or line index holds only until lines are
 * inserted or removed.
 */
#include "platform/core/ini/IniText.h"
#include "platform/core/ini/TextLines.h"

namespace ini {
namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString keyLine(const QString& key, const QString& value)
{
    return key + QLatin1Char('=') + value;
}

} // namespace

IniText::IniText(const QString& text)
{
    if (text.isEmpty())
        return;
    // New lines are written with the file's own line end.
    const QString eol = firstLineEnd(text);
    eol_ = eol.isEmpty() ? QStringLiteral("\n") : eol;
    lines_ = splitLines(text);
    // splitLines gives at least one line, so last() is valid here. "a\n" splits into "a" and "":
    // the empty one only marks the final line end and is dropped.
    finalEol_ = lines_.last().isEmpty();
    if (finalEol_)
        lines_.removeLast();
}

QString IniText::toText() const
{
    QString text = lines_.join(eol_);
    // With no lines left nothing is added, so a text whose lines were all removed comes back
    // empty, not as a lone line end.
    if (finalEol_ && !lines_.isEmpty())
        text += eol_;
    return text;
}

std::optional<QString> IniText::sectionName(QStringView line)
{
    line = line.trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    // A header without its closing bracket takes the rest of the line: both "[ A ]" and "[A" give
    // "A".
    return line.mid(1, close < 0 ? -1 : close - 1).trimmed().toString();
}

std::optional<IniText::Entry> IniText::entry(QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return Entry{line.toString(), QString()};
    return Entry{line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString()};
}

std::optional<IniText::Range> IniText::findSection(const QString& section) const
{
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_[i]);
        if (!name || !sameName(*name, wanted))
            continue;
        qsizetype end = i + 1;
        while (end < lines_.size() && !sectionName(lines_[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

qsizetype IniText::findKey(const Range& range, const QString& key) const
{
    const QString wanted = key.trimmed();
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const auto e = entry(lines_[i]);
        if (e && sameName(e->key, wanted))
            return i;
    }
    return -1;
}

qsizetype IniText::lastKey(const Range& range) const
{
    for (qsizetype i = range.end - 1; i > range.header; --i) {
        if (entry(lines_[i]))
            return i;
    }
    // A section without keys gives its header, so "the result plus one" is the right place to
    // insert in both cases.
    return range.header;
}

std::optional<QString> IniText::value(const QString& section, const QString& key) const
{
    const auto range = findSection(section);
    const qsizetype line = range ? findKey(*range, key) : -1;
    if (line < 0)
        return std::nullopt;
    return entry(lines_[line])->value;
}

QStringList IniText::sections() const
{
    QStringList names;
    for (const QString& line : lines_) {
        const auto name = sectionName(line);
        if (name && !names.contains(*name, Qt::CaseInsensitive))
            names.append(*name);
    }
    return names;
}

QStringList IniText::keys(const QString& section) const
{
    QStringList names;
    const auto range = findSection(section);
    for (qsizetype i = range ? range->header + 1 : 0; range && i < range->end; ++i) {
        const auto e = entry(lines_[i]);
        if (e && !names.contains(e->key, Qt::CaseInsensitive))
            names.append(e->key);
    }
    return names;
}

void IniText::appendSection(const QString& section)
{
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
        lines_.append(QString());
    lines_.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
}

void IniText::setValue(const QString& section, const QString& key, const QString& value)
{
    auto range = findSection(section);
    if (!range) {
        appendSection(section);
        // The new header is the last line with nothing after it, so the search below finds no key
        // and the insert goes right behind it.
        range = Range{lines_.size() - 1, lines_.size()};
    }
    const qsizetype line = findKey(*range, key);
    // A key that is there keeps the file's spelling: "access = MDB" set through "ACCESS" to "NET"
    // becomes "access=NET".
    if (line >= 0)
        lines_[line] = keyLine(entry(lines_[line])->key, value);
    else
        lines_.insert(lastKey(*range) + 1, keyLine(key.trimmed(), value));
}

bool IniText::removeKey(const QString& section, const QString& key)
{
    const auto range = findSection(section);
    const qsizetype line = range ? findKey(*range, key) : -1;
    if (line < 0)
        return false;
    lines_.removeAt(line);
    return true;
}

// Comments after the section's last key stay: they usually belong to the next section.
bool IniText::removeSection(const QString& section)
{
    const auto range = findSection(section);
    if (!range)
        return false;
    qsizetype end = lastKey(*range) + 1;
    while (end < range->end && lines_[end].trimmed().isEmpty())
        ++end;
    lines_.remove(range->header, end - range->header);
    return true;
}

} // namespace ini
