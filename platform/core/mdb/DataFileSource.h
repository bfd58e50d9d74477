#pragma once
// A data file of this engine read as a TableSource: every table with the Jet types its columns
// declare. Feeds the conversion in tests and benchmarks as a Jet file would.
#include "platform/core/mdb/TableSource.h"

#include <memory>

namespace jet {

class Database;

class DataFileSource : public TableSource {
public:
    explicit DataFileSource(std::shared_ptr<Database> db);

    QList<SourceTable> tables() override;
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override;
    Error lastError() const override { return error_; }

private:
    SourceTable definition(const QString& name);

    std::shared_ptr<Database> db_;
    Error error_;
};

} // namespace jet
