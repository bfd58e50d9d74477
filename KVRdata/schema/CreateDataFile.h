#pragma once
// A complete new data file: the base schema, brought to the current revision. The template
// vzor.mdb and `kvrsql --new-datafile` are made by this.
#include "platform/core/jet/JetTypes.h"

#include <QString>

namespace kvrdata {

// Makes the data file at `path`, replacing a file there. False with the error in *error.
bool CreateDataFile(const QString& path, jet::Error* error = nullptr);

} // namespace kvrdata
