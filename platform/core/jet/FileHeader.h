#pragma once
// The first 100 bytes of a database file as the engine reads them. A header damaged on the disk
// makes the engine take a sound file for another program's, or open it for reading only: whether
// it still bears the engine's mark and whether its fields hold what the engine writes there tell
// a damaged data file from a foreign one.
#include <QByteArray>
#include <QString>

namespace jet {

class FileHeader {
public:
    // The number in the header of the engine's own files.
    static constexpr qint64 ownApplicationId = 1263948365;
    static constexpr int size = 100;

    // Reads the header of the file; a file that cannot be read has none.
    explicit FileHeader(const QString& fileName);

    // The header begins as a database's does, or carries the engine's own number: one of the two
    // stays when a byte of the other is damaged.
    bool ownMark() const;
    // Every field holds a value the engine writes into a database that has tables: the head, the
    // page size, the format versions, the payload fractions, the schema format, the text encoding
    // and the reserved zeros; the free list within the file, and incremental vacuum only with
    // auto-vacuum.
    bool sound() const;
    // The size the header gives its file (page size times pages); -1 when it is no database's
    // header or its page count is not kept up to date.
    qint64 fileSize() const;

private:
    quint32 number(int at, int length) const;
    bool head() const;
    bool freelistSound() const;
    bool vacuumSound() const;

    QByteArray bytes_;
    qint64 fileBytes_ = 0;
};

} // namespace jet
