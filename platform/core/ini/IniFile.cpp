/*
 * Implements the INI calls as a fresh read of the whole file into an IniText, followed, for
 * changes, by a rewrite of the whole file. No parsed text is kept between calls, so changes made
 * to the file by others are seen at the next call.
 */
#include "platform/core/ini/IniFile.h"
#include "platform/core/outside/OutsideFile.h"

#include "platform/core/ini/IniText.h"

#include <QFile>
#include <QSaveFile>

namespace ini {
namespace {

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The key is trimmed before its first character is tested, so a blank in front cannot hide a '['
// or ';'.
bool isWritableName(const QString& section, const QString& key)
{
    const QString k = key.trimmed();
    return !section.trimmed().isEmpty() && !section.contains(QLatin1Char(']')) && !k.isEmpty()
           && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char('['))
           && !k.startsWith(QLatin1Char(';')) && !hasLineBreak(section) && !hasLineBreak(key);
}

// Takes off one pair only, and only when both ends match; a lone quote character stays.
QString unquoted(const QString& value)
{
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

QString trimmedEnd(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

IniFile::IniFile(QString fileName, TextCodec codec)
    : fileName_(std::move(fileName)), codec_(std::move(codec))
{
}

IniText IniFile::read() const
{
    // No file named (a setting left empty) reads as an empty file, without a warning from Qt.
    if (fileName_.isEmpty())
        return IniText();
    // Nor does what is no regular file (a FIFO there would hold every start), nor a huge one.
    QString refusal;
    const std::optional<QByteArray> bytes = outside::OutsideFile::ReadAll(fileName_, &refusal);
    return bytes ? IniText(codec_.decode(*bytes)) : IniText();
}

bool IniFile::write(const IniText& text) const
{
    if (fileName_.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the real one in commit, so a failed write
    // leaves the old content. Zero bytes written is a success, as the text may be empty.
    QSaveFile file(fileName_);
    return file.open(QIODevice::WriteOnly) && file.write(codec_.encode(text.toText())) >= 0
           && file.commit();
}

QString IniFile::getString(const QString& section, const QString& key, const QString& defaultValue,
                           int bufferSize) const
{
    // A key stored with an empty value gives that empty value, not the default. A bufferSize of 1
    // leaves room for no character and gives an empty string.
    const auto stored = read().value(section, key);
    const QString value = stored ? unquoted(*stored) : trimmedEnd(defaultValue);
    return bufferSize > 0 ? value.left(bufferSize - 1) : value;
}

bool IniFile::contains(const QString& section, const QString& key) const
{
    return read().value(section, key).has_value();
}

QStringList IniFile::sections() const
{
    return read().sections();
}

QStringList IniFile::keys(const QString& section) const
{
    return read().keys(section);
}

bool IniFile::setString(const QString& section, const QString& key, const QString& value)
{
    if (!isWritableName(section, key) || hasLineBreak(value))
        return false;
    IniText text = read();
    text.setValue(section, key, value);
    return write(text);
}

bool IniFile::deleteKey(const QString& section, const QString& key)
{
    IniText text = read();
    // When there is nothing to remove, the result is false and the file is not rewritten.
    return text.removeKey(section, key) && write(text);
}

bool IniFile::deleteSection(const QString& section)
{
    IniText text = read();
    return text.removeSection(section) && write(text);
}

} // namespace ini
