#pragma once
// The helper's end of a TableSource read in a process of its own (see SourceProcess): answers
// the program's commands with the source's tables and rows, in the frames of RowCodec.
#include "platform/core/mdb/TableSource.h"

namespace jet {

class SourceServer {
public:
    // Tells how opening went (`source` null: refused with `opened`), then answers the commands
    // read from `in` on `out` until `in` ends. The helper's exit code.
    static int serve(TableSource* source, const Error& opened, int in, int out);
};

} // namespace jet
