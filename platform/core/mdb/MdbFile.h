#pragma once
// A Jet file of the Windows version (Jet 3 or Jet 4 .mdb) read through libmdb of mdbtools.
// The file is opened for reading only and never written.
#include "platform/core/mdb/TableSource.h"

#include <memory>

namespace jet {

class MdbFile : public TableSource {
public:
    enum class Format { None, Jet3, Jet4, Ace };

    // The format by the file's header; None for a file that is no Jet database (an SQLite data
    // file of this program, a missing or short file).
    static Format formatOf(const QString& path);
    static bool isJetFile(const QString& path) { return formatOf(path) != Format::None; }

    // 3343 for a file that is no Jet database, 3049 when libmdb cannot read its catalog.
    static std::unique_ptr<MdbFile> open(const QString& path, Error* error = nullptr);
    ~MdbFile() override;

    Format format() const;
    QList<SourceTable> tables() override;
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override;
    Error lastError() const override;

private:
    struct Private;
    explicit MdbFile(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace jet
