#pragma once
// The memo file beside a DBF table: .dbt of dBase III and IV, .fpt of FoxPro.
#include "platform/core/dbf/DbfHeader.h"

#include <QFile>

namespace dbf {

class DbfMemo {
public:
    bool open(const QString& path, DbfHeader::MemoKind kind, bool writable, QString* error);
    // A new, empty memo file.
    static bool create(const QString& path, DbfHeader::MemoKind kind, QString* error);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    // The value stored from a block; nullopt with an error when the block lies outside the file.
    std::optional<QByteArray> read(quint32 block, QString* error);
    // Appends the value in new blocks and returns the first one (0 with an error on failure).
    quint32 append(const QByteArray& value, QString* error);

private:
    std::optional<QByteArray> readDBase3(qint64 pos, QString* error);
    std::optional<QByteArray> readWithLength(qint64 pos, QString* error);
    QByteArray blockImage(const QByteArray& value) const;
    bool writeNextFree(quint32 next);
    quint32 nextFree();

    QFile file_;
    QString path_;   // the file read has no name of its own
    DbfHeader::MemoKind kind_ = DbfHeader::MemoKind::None;
    int blockSize_ = 512;
};

} // namespace dbf
