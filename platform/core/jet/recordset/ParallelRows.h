#pragma once
// The rest of a large result read on two cores: a reader thread steps the statement and copies
// each row's values out as SQLite holds them, a batch of rows at a time, while the calling
// thread turns the batches into rows. Until it is done the reader alone uses the statement and
// its connection; the calling thread waits in readRest meanwhile.
#include <QVariantList>
#include <cstddef>
#include <vector>

namespace jet {

class SharedValues;
class Statement;

class ParallelRows {
public:
    // Rows a result is read on one thread before a reader takes over: most results end sooner.
    static constexpr std::size_t FirstRows = 4096;

    // Appends the statement's remaining rows of `columns` values to `rows`, converted by `shared`
    // as the rows before them. The statement's error, if any, is there when this returns.
    static void readRest(Statement& statement, SharedValues& shared, int columns, std::vector<QVariantList>& rows);
};

} // namespace jet
