#pragma once
// The refusal of a write to a row that someone else changed or deleted since it was read (3197),
// in the words the clerk is shown.
#include "platform/core/jet/JetTypes.h"

namespace jet {

Error writeConflict();

} // namespace jet
