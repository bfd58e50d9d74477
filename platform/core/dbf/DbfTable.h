#pragma once
// A DBF table file of dBase III/IV/5, FoxPro 2.x or Visual FoxPro, read and written in place.
// Rows are numbered from 0 in file order; deleted rows stay in the file, flagged.
// Texts come as raw bytes unless a text code page is set (callers convert code pages).
// Writes put the row down before the header, so a crash half way leaves the old table.
#include "platform/core/codepage/CodePage.h"
#include "platform/core/dbf/DbfHeader.h"
#include "platform/core/dbf/DbfMemo.h"
#include "platform/core/jet/JetTypes.h"

#include <QFile>
#include <QVariantList>

namespace dbf {

class DbfTable {
public:
    enum class Format { DBase3, DBase4, FoxPro2 };
    enum class OpenMode { ReadOnly, ReadWrite };

    DbfTable() = default;
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    // The path may differ from the file's name in letter case (peers write upper case).
    bool open(const QString& path, OpenMode mode = OpenMode::ReadOnly);
    // A new empty table (and its memo file when a field is a memo); refuses an existing file.
    static bool create(const QString& path, QList<DbfField> fields, Format format, quint8 languageDriver,
                       jet::Error* error);
    void close();
    bool isOpen() const { return file_.isOpen(); }

    const jet::Error& error() const { return error_; }
    QString errorString() const { return error_.description; }
    void clearError() { error_ = jet::Error(); }
    QString path() const { return path_; }

    const QList<DbfField>& fields() const { return header_.fields; }
    // Letter case does not count; -1 when there is no such field.
    int fieldIndex(QStringView name) const;
    int recordCount() const { return int(header_.recordCount); }
    quint8 version() const { return header_.version; }
    quint8 languageDriver() const { return header_.languageDriver; }
    QDate lastUpdate() const { return header_.lastUpdate; }
    std::optional<codepage::CodePage> languageDriverCodePage() const;

    static std::optional<codepage::CodePage> codePageOfLanguageDriver(quint8 id);
    static quint8 languageDriverOf(const codepage::CodePage& page);

    // Code page in which texts are decoded and encoded; without one, texts are read as bytes
    // and QString values are written in the language driver's code page (else Windows-1250).
    void setTextCodePage(const std::optional<codepage::CodePage>& page) { textCodePage_ = page; }
    std::optional<codepage::CodePage> textCodePage() const { return textCodePage_; }

    // nullopt with an error when the row cannot be read.
    std::optional<bool> isDeleted(int row);
    std::optional<QVariantList> record(int row);
    // The first row at or after `from` that is not deleted; -1 at the end or on an error.
    int nextLive(int from);

    // Values in field order; missing ones count as Null.
    bool append(const QVariantList& values);
    // A row as append writes it, without writing it; nullopt with the error when a value does
    // not fit its field.
    std::optional<QByteArray> encode(const QVariantList& values) { return encodeRow(values); }
    // Rows made by encode, appended in one write with the header stamped once.
    bool appendEncoded(const QList<QByteArray>& rows);
    bool update(int row, const QVariantList& values);
    bool remove(int row);

    // The existing file whose path equals `path` but for letter case; "" when none.
    static QString findFile(const QString& path);

private:
    bool fail(int number, const QString& text);
    bool failFile(const QString& text);
    std::optional<DbfHeader> readHeader(QString* problem);
    bool openMemo(bool writable);
    bool checkRow(int row);
    std::optional<QByteArray> readRow(int row);
    std::optional<QVariant> decodeField(const DbfField& field, QByteArrayView bytes);
    std::optional<QByteArray> encodeRow(const QVariantList& values);
    std::optional<QByteArray> encodeField(const DbfField& field, const QVariant& value);
    codepage::CodePage writeCodePage() const;
    bool writeAt(qint64 pos, const QByteArray& bytes);
    bool writeStamp();
    qint64 rowPos(int row) const;

    QFile file_;
    QString path_;   // the file read has no name of its own
    DbfMemo memo_;
    DbfHeader header_;
    bool writable_ = false;
    std::optional<codepage::CodePage> textCodePage_;
    jet::Error error_;
};

} // namespace dbf
