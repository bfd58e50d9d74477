#pragma once
// The payments list's commands that move payments in and out: the SIPO paid-payments import and
// the payments transfer file (read; written and handed to the desktop's mail program).
#include <QString>

class IMainWindow;

namespace modPlatbyPrenosy {

// Registers the commands under the names the list's buttons run.
void RegisterActions();
// The mail program, "xdg-email" unless a test stands in for it.
void setMailProgram(const QString& Program);

} // namespace modPlatbyPrenosy
