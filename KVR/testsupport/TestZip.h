#pragma once
// One entry of a zip file, as the tests read the parts of a written workbook.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <archive.h>
#include <archive_entry.h>

namespace kvrtest {

inline QByteArray zipEntry(const QString& path, const QString& name)
{
    struct archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    QByteArray content;
    if (archive_read_open_filename(a, QFile::encodeName(path).constData(), 10240) == ARCHIVE_OK) {
        struct archive_entry* entry = nullptr;
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
            if (QString::fromUtf8(archive_entry_pathname(entry)) != name)
                continue;
            content.resize(archive_entry_size(entry));
            archive_read_data(a, content.data(), size_t(content.size()));
            break;
        }
    }
    archive_read_free(a);
    return content;
}

} // namespace kvrtest
