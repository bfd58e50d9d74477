#pragma once
// What every class of KVRdata shares: the library start, its error log KVRdata.Log, the Czech
// code-page conversion and small text and file helpers. Not part of the published interface;
// the path helpers serve the libraries above and the program too.
#include <QString>
#include <QVariant>

namespace kvrdata {

// Box style of every handler of the library: exclamation icon, OK button.
inline constexpr int kErrorButtons = 48;

// The library start: sets the development-mode flag and installs the DBF driver of attached
// tables. Runs once; every class that needs the library calls it on creation.
void Main();
// True only in the authors' development build (KVRDATA_DEBUG_MODE); false in the delivered one.
bool IsDebugMode();
// The flag Main set.
bool DebugMode();

// Appends "<date time>\t<Message>" to KVRdata.Log in the program folder; with ShowMessage the
// message is then shown titled "Chyba" with the MsgBox style Buttons. Never fails to the caller.
void WriteLog(const QString& Message, bool ShowMessage, int Buttons = kErrorButtons);
// "KVRdata.<where>(<line>): <number> - <description>", where is "class.procedure".
QString ErrorLine(const QString& where, int number, const QString& description, int line = 0);
// Writes the error line of `where` (and shows it when asked).
void LogError(const QString& where, int number, const QString& description, bool showMessage);

// True when FileName names a readable file; never fails.
bool FileExists(const QString& FileName);

// The parts of a path ParseFileName gives.
enum PFN_CONSTS {
    PFN_PATH = 1,         // the folder, with its final separator
    PFN_FILENAME = 2,     // the file name before its first dot
    PFN_FILEEXT = 3,      // the extension: what follows that dot
    PFN_NAMEANDEXT = 4,   // the file name with its extension
};
// The part of the path; "" for any other number. "/" and "\" both separate folders (stored
// paths may hold either).
QString ParseFileName(const QString& Path, int Part);
// Path with a final "/" (kept when it ends in "/" or "\", or is a bare drive such as "C:").
QString AddSlash(const QString& Path);

// Converts the Czech letters of a text between code pages 1 Kamenický, 2 Latin 2 and
// 3 Windows-1250, or strips them (4, 5 in capitals). Invalid codes show a message and give "".
QString KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut);

} // namespace kvrdata
