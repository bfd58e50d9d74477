/*
 * Forwards log and error lines to modUtils, warnings to the prompt and raised errors to
 * CurrentError; Trap in the header calls LogError for what it catches.
 */
#include "KVR/storage/DataFilesLog.h"

#include "KVR/helpers/modUtils.h"
#include "platform/core/log/ComponentLog.h"
#include "platform/core/log/LogWriter.h"
#include "platform/core/prompt/Prompt.h"

namespace datafiles {

bool WriteLog(const QString& message, bool showMessage)
{
    return modUtils::WriteLog(message, showMessage, kvrlog::ComponentLog::kHandlerStyle);
}

void LogError(const QString& source, int number, const QString& description, bool showMessage)
{
    modUtils::WriteError(source, number, description, showMessage);
}

void Warn(const QString& text, const QString& title)
{
    prompt::msgBox(text, prompt::Buttons::Ok, prompt::Icon::Exclamation, title);
}

void Raise(int number, const QString& description)
{
    // Has to leave by throwing: the function is declared noreturn, so coming back would be
    // undefined behaviour.
    kvrlog::CurrentError::raise(number, description);
}

} // namespace datafiles
