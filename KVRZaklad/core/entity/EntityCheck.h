#pragma once
// Turns a failed call of the data access layer into the error that the caller's trap reports.
#include "platform/core/jet/JetTypes.h"

namespace jet {
class Statement;
}

namespace EntityCheck {

// Raises the call's error (or a general one when it left none) unless ok.
void Require(bool ok, const jet::Error& error);
// Raises what ended the reading of the rows early (a failed step, a damaged value), if anything.
void RequireRead(const jet::Statement& rows);

} // namespace EntityCheck
