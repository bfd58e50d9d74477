/*
 * Answers whether progress is due from a timer that is invalid until the first showing.
 */
#include "platform/core/process/ProgressPace.h"

namespace platform {

bool ProgressPace::due(bool last)
{
    if (!last && since_.isValid() && since_.elapsed() < intervalMs_)
        return false;
    shown();
    return true;
}

} // namespace platform
