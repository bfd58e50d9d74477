#pragma once
// Tables that a data file has only from the template it was copied from, which no upgrade
// step makes: the users' task list.
#include "platform/core/jet/JetTypes.h"

class cDAODBServices;

namespace kvrdata {

// Makes every template table the file lacks. False with the engine's error in *error.
bool CreateTemplateTables(cDAODBServices& db, jet::Error* error = nullptr);

} // namespace kvrdata
