#pragma once
// A zip archive of one file whose deflate runs on several threads: the file is cut into blocks,
// each compressed on its own (primed with the 32 KB before it, so the archive stays as small
// as one stream would make it) and joined in order into the entry's one deflate stream.
#include <QString>
#include <functional>

namespace datafiles {

class cParallelZip {
public:
    using Progress = std::function<void(int percent)>;

    explicit cParallelZip(qint64 blockSize = 4 << 20) : m_BlockSize(blockSize) { }

    // Whether a file of the size fits an archive without the 64-bit extensions.
    static bool Fits(qint64 size);
    // Writes `zipFile` holding `source` under `entryName`, deflated at `level`. False with
    // LastError set when a file cannot be read or written, or memory runs out; a thread that
    // cannot be started leaves its blocks to the calling one.
    bool Write(const QString& source, const QString& entryName, const QString& zipFile, int level,
               const Progress& progress = {});
    QString LastError() const { return m_LastError; }

private:
    bool fail(const QString& message);
    bool write(const QString& source, const QString& entryName, const QString& zipFile, int level,
               const Progress& progress);

    qint64 m_BlockSize;
    QString m_LastError;
};

} // namespace datafiles
