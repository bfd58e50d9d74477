/*
 * Turns errors into log lines by way of WriteLog, while Raise goes to CurrentError and does not
 * pass through WriteLog.
 */
#include "KVR/datafiles/DataFilesLog.h"

#include "KVR/shell/modUtils.h"
#include "platform/core/log/ComponentLog.h"
#include "platform/core/log/LogWriter.h"

namespace datafiles {

void WriteLog(const QString& message, bool showMessage)
{
    modUtils::WriteLog(message, showMessage, kvrlog::ComponentLog::kHandlerStyle);
}

// ErrorLine joins the three parts into one text before it is written.
void LogError(const QString& source, int number, const QString& description, bool showMessage)
{
    WriteLog(kvrlog::LogWriter::ErrorLine(source, number, description), showMessage);
}

void Raise(int number, const QString& description)
{
    kvrlog::CurrentError::raise(number, description);
}

} // namespace datafiles
