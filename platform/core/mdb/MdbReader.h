#pragma once
// A Jet file read through libmdb of mdbtools in this process. libmdb can loop without end or
// eat memory over a damaged file, so only the reading helper uses this directly; the program
// reads Jet files through MdbFile.
#include "platform/core/mdb/TableSource.h"

#include <memory>

namespace jet {

class MdbReader : public TableSource {
public:
    // 3343 for a file that is no Jet database, 3049 when libmdb cannot read its catalog.
    static std::unique_ptr<MdbReader> open(const QString& path, Error* error = nullptr);
    ~MdbReader() override;

    QList<SourceTable> tables() override;
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override;
    Error lastError() const override;

private:
    struct Private;
    explicit MdbReader(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace jet
