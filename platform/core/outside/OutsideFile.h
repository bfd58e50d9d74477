#pragma once
// A file from outside (chosen by the clerk, named in a setting or by another program) is read
// only when it is a regular file: a FIFO would block the opening, a device would never end. And
// only so much of it as such a file can hold.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

class QFile;

namespace outside {

class OutsideFile {
public:
    // The most the program reads whole of a file from outside.
    static constexpr qint64 kLargest = 64ll << 20;

    // What the path names when it is no regular file ("složka", "roura (FIFO)", …); "" for a
    // regular file or nothing there.
    static QString Kind(const QString& path);
    // "Soubor X není soubor, ale …" for what is no regular file; "" otherwise.
    static QString Refusal(const QString& path);
    // Opens `file` (its name set) as a regular file; a FIFO or a device put there meanwhile is
    // refused as well, never waited for. False with `refusal` told otherwise. The file is read
    // through the handle judged, and so keeps no name: the caller keeps it.
    static bool Open(QFile& file, QIODevice::OpenMode mode, QString* refusal);
    // "Soubor X má 65 MB, program čte soubory nejvýše do 64 MB.": how every reader refuses a
    // file larger than it reads (sizes below a megabyte in bytes).
    static QString TooLarge(const QString& path, qint64 size, qint64 largest = kLargest);
    // The whole of a regular file of at most `largest` bytes; nothing with `refusal` otherwise.
    static std::optional<QByteArray> ReadAll(const QString& path, QString* refusal, qint64 largest = kLargest);
};

} // namespace outside
