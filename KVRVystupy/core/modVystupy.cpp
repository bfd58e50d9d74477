/*
 * Gives the library one log for the whole process and one error object per thread, each built at
 * first use.
 */
#include "KVRVystupy/core/modVystupy.h"

namespace modVystupy {

namespace {

kvrlog::ComponentLog MakeLog()
{
    kvrlog::ComponentLog log(QStringLiteral("KVRVystupy"), QString::fromLatin1(kvrlog::OutputsLogFile));
    log.setDebugMode(modMain::IsDebugMode());
    return log;
}

} // namespace

std::shared_ptr<kvrlog::cErrObject> ErrObject()
{
    thread_local const auto errObject = std::make_shared<kvrlog::cErrObject>();
    return errObject;
}

const kvrlog::ComponentLog& Log()
{
    // Debug mode is read once, when this first runs; later changes do not reach the log.
    static const kvrlog::ComponentLog log = MakeLog();
    return log;
}

void WriteLog(const QString& Message, bool ShowMessage, int Buttons)
{
    Log().WriteLog(Message, ShowMessage, Buttons);
}

} // namespace modVystupy
