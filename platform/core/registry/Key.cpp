/*
 * Brings key paths into one stored form and keeps a key's values in a list. Parent and leaf are
 * cut from a path already normalized, so they do no trimming of their own. Reading, setting and
 * removing a value all find it through indexOf, which keeps a name to one entry whatever its
 * letter case.
 */
#include "platform/core/registry/Key.h"

namespace registry {
namespace {

const QString kDefaultRoot = QStringLiteral("HKEY_LOCAL_MACHINE");
const QChar kSeparator = QLatin1Char('\\');

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool isRoot(const QString& segment)
{
    return segment.startsWith(QLatin1String("HKEY_"), Qt::CaseInsensitive);
}

} // namespace

QString Key::normalizedPath(const QString& path)
{
    // Checked before trimming, which would silently drop a tab or a line break at the edge of a
    // segment.
    if (hasControlCharacter(path))
        return QString();
    QStringList segments;
    for (const QString& segment : path.split(kSeparator, Qt::SkipEmptyParts)) {
        const QString trimmed = segment.trimmed();
        if (!trimmed.isEmpty())
            segments.append(trimmed);
    }
    if (segments.isEmpty())
        return QString();
    // A first segment starting with HKEY_ in any letter case counts as a root and keeps its
    // spelling.
    if (!isRoot(segments.first()))
        segments.prepend(kDefaultRoot);
    return segments.join(kSeparator);
}

QString Key::parentPath(const QString& normalized)
{
    const qsizetype cut = normalized.lastIndexOf(kSeparator);
    return cut < 0 ? QString() : normalized.left(cut);
}

QString Key::leafName(const QString& normalized)
{
    // Without a separator lastIndexOf gives -1, so mid starts at 0 and a root is its own leaf.
    return normalized.mid(normalized.lastIndexOf(kSeparator) + 1);
}

qsizetype Key::indexOf(const QString& name) const
{
    for (qsizetype i = 0; i < values_.size(); ++i) {
        if (values_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<Value> Key::value(const QString& name) const
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return std::nullopt;
    return values_[i].second;
}

void Key::setValue(const QString& name, const Value& value)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        values_.append({name, value});
    else
        values_[i].second = value;
}

bool Key::removeValue(const QString& name)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return false;
    values_.removeAt(i);
    return true;
}

QStringList Key::valueNames() const
{
    QStringList names;
    for (const NamedValue& v : values_)
        names.append(v.first);
    return names;
}

} // namespace registry
