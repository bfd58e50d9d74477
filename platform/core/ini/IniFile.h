#pragma once
// An INI file read and written as Windows' private profile-string calls do: sections and keys
// compare without regard to letter case, values are trimmed and lose one pair of surrounding
// quotes, a missing file, section or key gives the default. Every call reads the file afresh;
// every write rewrites it whole and keeps what it does not change.
#include "platform/core/ini/TextCodec.h"

#include <QStringList>

namespace ini {

class IniText;

class IniFile {
public:
    explicit IniFile(QString fileName, TextCodec codec = TextCodec::windows1250());

    const QString& fileName() const { return fileName_; }

    // bufferSize as the caller's buffer holds: when above 0, at most bufferSize - 1 characters
    // come back. Trailing blanks of the default are dropped.
    QString getString(const QString& section, const QString& key,
                      const QString& defaultValue = QString(), int bufferSize = 0) const;
    bool contains(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Creates the file and the section when missing. A section, key or value that would
    // break the file's lines (a line break, a key with '=' or starting with '[' or ';',
    // a section with ']') is refused; false also when the file cannot be written.
    bool setString(const QString& section, const QString& key, const QString& value);
    bool deleteKey(const QString& section, const QString& key);
    bool deleteSection(const QString& section);

private:
    IniText read() const;
    bool write(const IniText& text) const;

    QString fileName_;
    TextCodec codec_;
};

} // namespace ini
