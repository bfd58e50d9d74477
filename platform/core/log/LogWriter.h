#pragma once
// Appends entries to a log file of the program folder and builds the error lines they carry.
#include <QDateTime>
#include <QString>

namespace kvrlog {

class LogWriter {
public:
    // "<source>(<line>): <number> - <description>"; the line part only for a known, non-zero line.
    static QString ErrorLine(const QString& source, int number, const QString& description, int line = 0);
    // What the clerk reads of the same error: its sentence first, where it arose and its number after.
    static QString ShownError(const QString& source, int number, const QString& description, int line = 0);
    // Date and time as the regional settings give them (the date alone at midnight), TAB,
    // the message, CR LF unless the message already ends with one.
    static QString Entry(const QDateTime& at, const QString& message);
    // Appends one entry to the file (UTF-8), opened and closed for this entry alone. Then, when
    // showMessage is set, shows the message (or `shown`, when given) titled "Chyba" with the
    // MsgBox style `buttons`.
    // A failure to write shows "Zápis do LOG souboru … nebyl proveden: …" with the file and the
    // reason instead and returns false; nothing is raised.
    // While a HeldMessages lives on the thread, a message with an OK button alone is held there.
    static bool Append(const QString& filePath, const QString& message, bool showMessage, int buttons,
                       const QString& shown = QString());
    // Shows the text titled "Chyba" with the MsgBox style `buttons`.
    static void Show(const QString& text, int buttons);
};

} // namespace kvrlog
