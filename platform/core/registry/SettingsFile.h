#pragma once
// The text form of the settings store, one UTF-8 file a person can read and mend:
//
//   [HKEY_LOCAL_MACHINE\Software\Tomvik\KVR\Config]
//   "SystemDB"="/home/spravce/KVR.MDB"
//   "RunCount"=dword:10
//
// Names and texts are quoted; \\ \" \n \r \t and \uXXXX stand for the characters they name.
// Lines starting with ';' or '#' and blank lines are skipped.
#include "platform/core/registry/Key.h"

#include <QByteArray>
#include <QList>

namespace registry {

class SettingsFile {
public:
    struct Parsed {
        QList<Key> keys;               // in file order; one path may come more than once
        QList<int> damagedLines;       // 1-based numbers of the lines that could not be read
        bool badEncoding = false;      // the bytes were not valid UTF-8
        bool isDamaged() const { return badEncoding || !damagedLines.isEmpty(); }
    };

    static Parsed parse(const QByteArray& bytes);
    static QByteArray format(const QList<const Key*>& keys);

    // A text in quotes with the escapes above, and the way back.
    static QString quoted(const QString& text);
    // Reads a quoted text starting at pos; on success pos stands after the closing quote.
    static std::optional<QString> readQuoted(QStringView line, qsizetype& pos);

private:
    static std::optional<QString> keyHeader(QStringView line);
    static std::optional<Key::NamedValue> valueLine(QStringView line);
    static std::optional<Value> valueData(QStringView data);
};

} // namespace registry
