/*
 * Gives the library's classes a start that runs once, a shared log and small helpers for paths and
 * texts. Main sets the flag that DebugMode returns and installs the DBF handler, while the logging
 * functions all go through the single object that dataLog makes.
 */
#include "KVRdata/access/modMain.h"

#include "KVRdata/access/DbfLinkHandler.h"
#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/log/ComponentLog.h"
#include "platform/core/log/LogWriter.h"

#include <QFileInfo>
#include <mutex>

namespace kvrdata {

namespace {

// Stays false until Main has run, whatever the build.
bool debugFlag = false;

const kvrlog::ComponentLog& dataLog()
{
    // Made on first use, which C++ does only once even with several threads.
    static const kvrlog::ComponentLog log(QStringLiteral("KVRdata"), QString::fromLatin1(kvrlog::DataLogFile));
    return log;
}

// The last folder separator of a path, either kind.
qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

} // namespace

void Main()
{
    static std::once_flag started;
    // A second thread calling Main waits here until the first has finished, so it finds the
    // handler installed.
    std::call_once(started, [] {
        debugFlag = IsDebugMode();
        DbfLinkHandler::install();
    });
}

bool IsDebugMode()
{
#ifdef KVRDATA_DEBUG_MODE
    return true;
#else
    return false;
#endif
}

bool DebugMode()
{
    return debugFlag;
}

void WriteLog(const QString& Message, bool ShowMessage, int Buttons)
{
    dataLog().WriteLog(Message, ShowMessage, Buttons);
}

QString ErrorLine(const QString& where, int number, const QString& description, int line)
{
    return kvrlog::LogWriter::ErrorLine(dataLog().SourceName(where), number, description, line);
}

void LogError(const QString& where, int number, const QString& description, bool showMessage)
{
    dataLog().WriteError(dataLog().SourceName(where), number, description, showMessage, kErrorButtons);
}

bool FileExists(const QString& FileName)
{
    if (FileName.isEmpty())
        return false;
    const QFileInfo info(FileName);
    return info.isFile() && info.isReadable();
}

QString ParseFileName(const QString& Path, int Part)
{
    const qsizetype slash = lastSeparator(Path);
    // Without a separator slash is -1, so the folder is empty and the file name is the whole path.
    // "C:/data/a.b.mdb" splits into folder "C:/data/", name "a" and extension "b.mdb".
    const QString folder = Path.left(slash + 1);
    const QString fileName = Path.mid(slash + 1);
    const qsizetype dot = fileName.indexOf(u'.');
    switch (Part) {
    case PFN_PATH:
        return folder;
    case PFN_FILENAME:
        return dot < 0 ? fileName : fileName.left(dot);
    case PFN_FILEEXT:
        return dot < 0 ? QString() : fileName.mid(dot + 1);
    case PFN_NAMEANDEXT:
        return fileName;
    default:
        return {};
    }
}

QString AddSlash(const QString& Path)
{
    if (Path.endsWith(u'/') || Path.endsWith(u'\\'))
        return Path;
    // Only a bare drive is meant; an empty path has no colon and becomes "/".
    if (Path.size() <= 2 && Path.endsWith(u':'))
        return Path;
    return Path + u'/';
}

QString KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut)
{
    return codepage::CzechLetters::KonvertCZ_CZ(strVstup, KodIn, KodOut, QStringLiteral("KVRdata"));
}

} // namespace kvrdata
