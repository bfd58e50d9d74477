#pragma once
// The log of the control library and its one error trap.
#include "platform/core/log/ComponentLog.h"

namespace kvrcontrols {

const kvrlog::ComponentLog& Log();

// VB's 383: a run-time-only property written while the window is designed.
inline constexpr int PropertyIsReadOnly = 383;
[[noreturn]] void RaiseReadOnly();

} // namespace kvrcontrols
