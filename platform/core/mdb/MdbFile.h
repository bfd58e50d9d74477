#pragma once
// A Jet file of the Windows version (Jet 3 or Jet 4 .mdb), read by the helper kvr-jetread of
// the program through libmdb of mdbtools. libmdb can loop without end or eat memory over a
// damaged file; in a process of its own such a read only fails. The file is opened for reading
// only and never written.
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

    // 3343 for a file that is no Jet database; 3049 (damaged()) when its catalog cannot be read,
    // or the reading fails, runs away or is stopped. The catalog and the tables' columns are
    // read before this returns.
    static std::unique_ptr<MdbFile> open(const QString& path, Error* error = nullptr);
    ~MdbFile() override;

    // The refusal of a file whose content cannot be read.
    static Error damaged(const QString& path);
    // How long the reading may go without a word before it is stopped (tests shorten it).
    static void setSilenceLimit(int ms);
    // The reader program for a program in `binaryFolder`: installed, in the private folder
    // beside the libraries (lib/kaveron, off the users' PATH); in the build, beside the program.
    static QString helperFor(const QString& binaryFolder);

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
