#pragma once
// The current error of the running thread (what VB keeps in Err): raised last, not yet cleared.
#include <QString>
#include <exception>

namespace kvrlog {

struct ErrorRecord {
    int Number = 0;            // 0: no error
    QString Description;
    QString Source;
    QString HelpFile;
    int HelpContext = 0;
};

class CurrentError {
public:
    // The record of the calling thread.
    static ErrorRecord& get();
    static void clear();
    // Fills the record from a caught exception; anything unknown becomes error 5 with its text.
    static void take(std::exception_ptr error);
    // Fills the record and throws it as a vb::VbError; an empty description takes the run
    // time's text of the number.
    [[noreturn]] static void raise(int number, const QString& description = QString());
};

} // namespace kvrlog
