#pragma once
// What every class of KVRdata shares: the library start, its error log KVRdata.Log, the Czech
// code-page conversion and small text and file helpers. Not part of the published interface.
#include <QString>
#include <QVariant>
#include <optional>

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

// Value, or Default when Value is Null (the 16-bit integer 0 without a default). Empty stays.
QVariant Nz(const QVariant& Value, const std::optional<QVariant>& Default = std::nullopt);
// True when FileName names a readable file; never fails.
bool FileExists(const QString& FileName);
// Part 1 folder (with its final separator), 2 base name (before the first dot), 3 extension,
// 4 file name; "" for any other part. "/" and "\" both separate folders.
QString ParseFileName(const QString& Path, int Part);
// Path with a final "/" (kept when it ends in "/" or "\", or is a bare drive such as "C:").
QString AddSlash(const QString& Path);

// Converts the Czech letters of a text between code pages 1 Kamenický, 2 Latin 2 and
// 3 Windows-1250, or strips them (4, 5 in capitals). Invalid codes show a message and give "".
QString KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut);

} // namespace kvrdata
