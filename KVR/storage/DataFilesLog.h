#pragma once
// Error lines of the start-up, users and settings code in the program's log KVR.LOG
// ("KVR.<class>.<procedure>: <number> - <description>", the source written out whole) and a
// trap for procedures that can fail.
#include "platform/core/log/CurrentError.h"

#include <QString>

namespace datafiles {

// Writes a line to KVR.LOG; with showMessage also shown in the "Chyba" box (exclamation icon).
// False when the log could not take it.
bool WriteLog(const QString& message, bool showMessage = false);
// Logs the error line of `source` (written out whole, e.g. "KVR.cUser.Login").
void LogError(const QString& source, int number, const QString& description, bool showMessage = false);
// A warning box (exclamation icon) with its title.
void Warn(const QString& text, const QString& title);
// Raises error `number` with `description` to the enclosing Trap.
[[noreturn]] void Raise(int number, const QString& description);

// Runs body; an error raised inside is logged under `source` (shown when asked) and the
// failure value returned.
template <class R, class Body>
R Trap(const QString& source, R failure, Body&& body, bool showMessage = false)
{
    try {
        return body();
    } catch (...) {
        kvrlog::CurrentError::take(std::current_exception());
        const kvrlog::ErrorRecord error = kvrlog::CurrentError::get();
        kvrlog::CurrentError::clear();
        LogError(source, error.Number, error.Description, showMessage);
    }
    return failure;
}

} // namespace datafiles
