#pragma once
// Saved queries that a data file has always had from the template, which no upgrade step
// makes: the person register with display names and the passport values with their templates.
#include "platform/core/jet/JetTypes.h"

class cDAODBServices;

namespace kvrdata {

// Stores every template query the file lacks. False with the engine's error in *error.
bool CreateTemplateQueries(cDAODBServices& db, jet::Error* error = nullptr);

} // namespace kvrdata
