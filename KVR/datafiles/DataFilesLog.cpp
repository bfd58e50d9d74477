#include "KVR/datafiles/DataFilesLog.h"

#include "platform/core/log/LogWriter.h"

namespace datafiles {

const kvrlog::ComponentLog& Log()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVR"), QString::fromLatin1(kvrlog::ProgramLogFile));
    return log;
}

void WriteLog(const QString& message, bool showMessage)
{
    Log().WriteLog(message, showMessage, kvrlog::ComponentLog::kHandlerStyle);
}

void LogError(const QString& source, int number, const QString& description, bool showMessage)
{
    WriteLog(kvrlog::LogWriter::ErrorLine(source, number, description), showMessage);
}

void Raise(int number, const QString& description)
{
    kvrlog::CurrentError::raise(number, description);
}

} // namespace datafiles
