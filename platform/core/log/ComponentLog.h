#pragma once
// The log of one component (the program with KVRZaklad, KVRdata, KVRVystupy): its source names,
// its log file in the program folder and the frame of its trapping procedures.
#include "platform/core/log/cErrObject.h"

#include <QString>
#include <exception>

namespace kvrlog {

// The log files of the deliverables, in the program folder; the program and KVRZaklad share one.
inline constexpr const char* ProgramLogFile = "KVR.LOG";
inline constexpr const char* DataLogFile = "KVRdata.Log";
inline constexpr const char* OutputsLogFile = "KVRVystupy.Log";

class ComponentLog {
public:
    // Box style of the handlers: exclamation icon, OK button.
    static constexpr int kHandlerStyle = 48;

    ComponentLog(const QString& component, const QString& fileName);

    QString Component() const { return component_; }
    QString FileName() const { return fileName_; }
    QString FilePath() const;
    // With the flag set (development only) errors are not trapped and every entry is shown.
    bool DebugMode() const { return debugMode_; }
    void setDebugMode(bool value) { debugMode_ = value; }

    // "<Component>.<where>", where is "class.procedure".
    QString SourceName(const QString& where) const;
    // Writes one entry; see LogWriter::Append. False when it could not be written.
    bool WriteLog(const QString& message, bool showMessage, int buttons, const QString& shown = QString()) const;
    // Logs an error's line; shown, the clerk reads its sentence first (LogWriter::ShownError).
    bool WriteError(const QString& source, int number, const QString& description, bool showMessage, int buttons,
                    int line = 0) const;
    // Logs (and shows, when asked) the error line of the current error for the procedure `where`.
    void LogCurrentError(const QString& where, bool showMessage = true, int line = 0) const;

    // The frame of a trapping procedure: runs body; an error raised in it is logged and shown,
    // the current error is cleared and `failure` returned. With errObject given, the procedure's
    // name is on its procedure stack while the body runs.
    template <class R, class Body>
    R Frame(const QString& where, R failure, Body&& body, cErrObject* errObject = nullptr) const
    {
        ProcScope scope(errObject, SourceName(where));
        if (debugMode_)
            return body();
        try {
            return body();
        } catch (...) {
            Trapped(where, std::current_exception());
        }
        return failure;
    }

    // The frame of a trapping procedure without a result: true when the body ran through.
    template <class Body>
    bool Frame(const QString& where, Body&& body, cErrObject* errObject = nullptr) const
    {
        return Frame(where, false, [&body]() { body(); return true; }, errObject);
    }

private:
    // ProcEnter on entry, ProcExit (errors ignored) on the way out.
    class ProcScope {
    public:
        ProcScope(cErrObject* errObject, const QString& source);
        ~ProcScope();
        ProcScope(const ProcScope&) = delete;
        ProcScope& operator=(const ProcScope&) = delete;

    private:
        cErrObject* errObject_;
    };

    void Trapped(const QString& where, std::exception_ptr error) const;

    QString component_;
    QString fileName_;
    bool debugMode_ = false;
};

} // namespace kvrlog
