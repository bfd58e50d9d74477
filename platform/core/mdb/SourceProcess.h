#pragma once
// A TableSource read by a helper process (see SourceServer): whatever the reading does, it
// cannot take the program with it. The helper runs with a memory limit and is stopped when it
// says nothing for a while; a helper that dies, runs away or answers nonsense turns into the
// caller's failure. Its stderr is kept from the terminal and handed over once, at the end.
#include "platform/core/mdb/TableSource.h"

#include <QStringList>
#include <memory>

namespace jet {

class SourceProcess : public TableSource {
public:
    struct Options {
        // No answer for this long stops the helper. The reading sends its rows in small
        // batches, so only a read that runs away is silent this long.
        int silenceMs = 10000;
        // The helper's address space (none under AddressSanitizer, which reserves far more).
        qint64 memoryBytes = qint64(1) << 30;
        // What a helper that fails in any way is reported as.
        Error failure;
        // What the helper wrote to stderr and why it ended, if it did not end well.
        std::function<void(const QString&)> report;
    };

    // Starts `program` and waits for its answer to opening and for the tables. Null when it was
    // refused (the helper's error) or failed (options.failure).
    static std::unique_ptr<SourceProcess> start(const QString& program, const QStringList& arguments, Options options,
                                                Error* error);
    ~SourceProcess() override;
    // False in sanitizer builds, whose helpers run without a memory limit.
    static bool limitsMemory();

    QList<SourceTable> tables() override;
    bool readRows(const QString& table, const std::function<bool(const QVariantList&)>& row) override;
    Error lastError() const override;

private:
    struct Private;
    explicit SourceProcess(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace jet
