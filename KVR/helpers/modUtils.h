#pragma once
// The program's shared procedures: the log writer of every error handler, SQL literals, Null
// helpers, alignment and trimming, paths, rounding, Czech code pages, the bank account check.
// Where the business library's utilities give the same result, these call them.
#include "platform/core/currency/Currency.h"
#include "platform/core/log/ComponentLog.h"

#include <QString>
#include <QVariant>

namespace modUtils {

// The program's log (KVR.LOG in the program folder, shared with the business library).
const kvrlog::ComponentLog& Log();
// Appends the message to the log; with ShowMessage it is shown titled "Chyba" with the
// MsgBox style. When the log cannot be written the user is told and still sees the message.
// False when the log could not take it (the message was shown all the same).
bool WriteLog(const QString& Message, bool ShowMessage, int Style, const QString& Shown = QString());
// Logs an error's line (source written out whole); shown, the clerk reads its sentence first.
void WriteError(const QString& source, int number, const QString& description, bool ShowMessage, int line = 0);
// Logs the current error of the procedure `where` ("class.procedure") as the program's
// handlers do: its error line, shown or not, style 48.
void LogError(const QString& where, bool ShowMessage = true, int line = 0);

QString SQLDate(const QVariant& Datum, bool ADODate = false);
// A number literal with a decimal point; Null raises 94, a value that is no number raises 13.
QString SQLNumber(const QVariant& Hodnota);
// "(Pole) = 'value'" or, with CompareLike, a prefix match "(Pole) Like 'value*'". The
// engine's wildcards typed in the value match only themselves; a trailing "*" stays a wildcard.
QString SQLString(const QString& Pole, const QVariant& Hodnota, bool CompareLike = false);

QVariant Round(const QVariant& Number, int Places);
vb::Currency CCeleNahoru(vb::Currency Amount);
QString NullToStr(const QVariant& Value);
QVariant StringNull(const QVariant& Value);
QVariant DateTimeNull(const QVariant& Value);
// A number typed as text: an empty value gives Empty and sets Value to Null; a number (in
// the Czech or the C form) gives a Double; a text that is no number gives Null.
QVariant NumberNull(QVariant& Value);

QString AlignLeft(const QVariant& Value, int Length);
QString AlignRight(const QVariant& Value, int Width, const QVariant& ZeroFill = QVariant());
// Removes the first character of each occurrence of Co, case ignored, until none is left.
QVariant XTrim(const QVariant& Value, const QString& Co);
// Keeps the characters that differ from Co exactly.
QVariant XTrimEx(const QVariant& Value, const QString& Co);
// Replaces the placeholder until it no longer occurs, also where a replacement forms it anew.
QString ReplaceMacroString(const QString& Text, const QString& Macro, const QString& NewString);

bool FileExist(const QString& FileName);
// A window of the program (top-level or inside the main window) with exactly that name.
bool IsLoaded(const QString& FormName);
int Inc(int& Counter);

// Czech letters between the code pages 1 to 3, or to 4/5 without diacritics.
QString KonvertCZ_CZ(const QVariant& Text, int KodIn, int KodOut);
// A Czech account number "prefix-number" without the bank code; False with Message when it
// is not valid (Message is left alone otherwise).
bool CheckBankAccount(const QString& Account, QString& Message);

} // namespace modUtils
