#pragma once
// The overview windows of payments: their commands in the registry.
namespace modPrehledy {

void RegisterWindows();

} // namespace modPrehledy
