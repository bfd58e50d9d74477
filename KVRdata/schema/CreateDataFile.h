#pragma once
// A complete new data file: the base schema, brought to the current revision. The template
// vzor.mdb and `kvrsql --new-datafile` are made by this.
#include "platform/core/jet/JetTypes.h"

#include <QString>

namespace kvrdata {

// Makes the data file at `path`, replacing a file there: built beside it under another name and
// renamed into place when complete. False with the error in *error when it cannot be made or does
// not reach the current revision; then no new file is left and a file that was there stays.
bool CreateDataFile(const QString& path, jet::Error* error = nullptr);

} // namespace kvrdata
