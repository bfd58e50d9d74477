#pragma once
// The pages of an open file read as they stand under one read lock: a copy as consistent as
// the file after its last commit, without writing it anew first. Read through the engine's own
// handle of the file, so that no second descriptor's close drops the locks the process holds.
#include "platform/core/jet/JetTypes.h"

#include <functional>

namespace jet {

class Database;

class PageCopy {
public:
    // Takes each block in order; false stops the copy.
    using Sink = std::function<bool(const char* data, qint64 size)>;

    // Every block of the file in order. False with `error` set when the file cannot be read,
    // the handle is inside a transaction or the sink stops.
    static bool copy(Database& db, const Sink& sink, Error* error);

    static constexpr qint64 blockSize = 1 << 18;
};

} // namespace jet
