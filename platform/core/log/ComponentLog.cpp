/*
 * Gives a component's log entries their file and source name and passes them to LogWriter. A
 * trapped error travels through the thread's CurrentError record: Trapped fills it,
 * LogCurrentError reads it and WriteError turns it into one line for the file and another wording
 * for the box.
 */
#include "platform/core/log/ComponentLog.h"

#include "platform/core/log/LogWriter.h"
#include "platform/core/home/ProgramFolder.h"

namespace kvrlog {

ComponentLog::ComponentLog(const QString& component, const QString& fileName)
    : component_(component), fileName_(fileName)
{
}

QString ComponentLog::FilePath() const
{
    return home::programFile(fileName_);
}

QString ComponentLog::SourceName(const QString& where) const
{
    return component_ + QLatin1Char('.') + where;
}

bool ComponentLog::WriteLog(const QString& message, bool showMessage, int buttons, const QString& shown) const
{
    return LogWriter::Append(FilePath(), message, showMessage || debugMode_, buttons, shown);
}

bool ComponentLog::WriteError(const QString& source, int number, const QString& description, bool showMessage,
                              int buttons, int line) const
{
    return WriteLog(LogWriter::ErrorLine(source, number, description, line), showMessage, buttons,
                    LogWriter::ShownError(source, number, description, line));
}

void ComponentLog::LogCurrentError(const QString& where, bool showMessage, int line) const
{
    const ErrorRecord& error = CurrentError::get();
    WriteError(SourceName(where), error.Number, error.Description, showMessage, kHandlerStyle, line);
}

void ComponentLog::Trapped(const QString& where, std::exception_ptr error) const
{
    // The order matters: the record must be filled before it is logged, and cleared last so that
    // no later code sees a handled error.
    CurrentError::take(error);
    LogCurrentError(where);
    CurrentError::clear();
}

ComponentLog::ProcScope::ProcScope(cErrObject* errObject, const QString& source)
    : errObject_(errObject)
{
    // If ProcEnter throws, the destructor does not run, so no ProcExit is made for a failed entry.
    if (errObject_)
        errObject_->ProcEnter(source);
}

ComponentLog::ProcScope::~ProcScope()
{
    if (!errObject_)
        return;
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        errObject_->ProcExit();
    } catch (...) {
        CurrentError::clear();   // an unbalanced exit does nothing visible
    }
}

} // namespace kvrlog
