/*
 * Gives the program one set of free functions for logging, SQL literals, Null handling, rounding
 * and text work. Many pass straight through to the shared cUtils object; the others add a rule of
 * their own before or instead of that call. NullToStr is the common first step wherever a variant
 * is treated as text. Conversion errors are caught and cleared in some functions and raised to the
 * caller in others, so a change must keep each function's own way of failing.
 */
#include "KVR/helpers/modUtils.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/log/CurrentError.h"
#include "platform/core/log/LogWriter.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbLike.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace modUtils {

namespace {

using kvrlog::CurrentError;

cUtils& Utils()
{
    return modMain::Utils();
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// Compares the exact meta type, because money must be recognised before anything turns it into a
// double.
bool isCurrency(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<vb::Currency>();
}

// A whole text that is a number with a decimal point or comma ("1.5", "-2", ",5").
bool isPlainNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return number.match(text).hasMatch();
}

bool allDigits(const QString& text)
{
    // An empty text passes, so an account without a prefix is accepted. Only ASCII digits count,
    // which keeps digitValue() in weightedSum within 0 to 9.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The modulo-11 sum of the digits read from the right with the given weights.
int weightedSum(const QString& digits, const int* weights)
{
    int sum = 0;
    // The weights array needs at least as many entries as there are digits, so callers check the
    // length first. For "19" the sum is 9*1 + 1*2 = 11; the remainder is taken by the caller.
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digits[digits.size() - 1 - i].digitValue() * weights[i];
    return sum;
}

// The name under which a window is known: its object name, else its class name.
bool isNamed(const QWidget* window, const QString& name)
{
    return window->objectName() == name || QString::fromLatin1(window->metaObject()->className()) == name;
}

} // namespace

const kvrlog::ComponentLog& Log()
{
    static const kvrlog::ComponentLog log(QStringLiteral("KVR"), QString::fromLatin1(kvrlog::ProgramLogFile));
    return log;
}

bool WriteLog(const QString& Message, bool ShowMessage, int Style, const QString& Shown)
{
    // The caller's message must reach the user even when the log cannot take it.
    const bool logged = Log().WriteLog(Message, ShowMessage, Style, Shown);
    // Only a message meant for the user is repeated here, in a box with a fixed icon whatever the
    // Style. A quiet entry is reported through the return value.
    if (!logged && ShowMessage)
        prompt::msgBox(Shown.isEmpty() ? Message : Shown, prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Chyba"));
    return logged;
}

void WriteError(const QString& source, int number, const QString& description, bool ShowMessage, int line)
{
    WriteLog(kvrlog::LogWriter::ErrorLine(source, number, description, line), ShowMessage,
             kvrlog::ComponentLog::kHandlerStyle, kvrlog::LogWriter::ShownError(source, number, description, line));
}

void LogError(const QString& where, bool ShowMessage, int line)
{
    // Reads the error that is current now, so a handler has to call this before it clears or
    // replaces that error.
    const kvrlog::ErrorRecord& error = CurrentError::get();
    WriteError(Log().SourceName(where), error.Number, error.Description, ShowMessage, line);
}

QString SQLDate(const QVariant& Datum, bool ADODate)
{
    return Utils().SQLDate(Datum, ADODate);
}

QString SQLNumber(const QVariant& Hodnota)
{
    // The library would turn Null into the word NULL; raising here keeps a missing number from
    // slipping into a statement.
    if (vb::isNull(Hodnota))
        CurrentError::raise(vb::err::InvalidUseOfNull);
    return Utils().SQLNumber(Hodnota);
}

QString SQLString(const QString& Pole, const QVariant& Hodnota, bool CompareLike)
{
    if (!CompareLike)
        return Utils().SQLString(Pole, Hodnota);
    try {
        QString value = NullToStr(Hodnota);
        // The trailing star is dropped before escaping, otherwise it would become the literal
        // "[*]". "Nov*" and "Nov" therefore both end as 'Nov*'. Only one star is dropped; an
        // earlier one is escaped.
        if (value.endsWith(u'*'))
            value.chop(1);
        return QLatin1Char('(') + Pole + QStringLiteral(") Like ") + jet::textLiteral(vb::LikeEscaped(value) + u'*');
    } catch (...) {
        CurrentError::clear();
        return {};
    }
}

QVariant Round(const QVariant& Number, int Places)
{
    // These cases keep the library's behaviour: Null stays Null, money is rounded as Currency, and
    // more than 5 places raises its error.
    if (vb::isNull(Number) || isCurrency(Number) || Places > 5)
        return Utils().Round(Number, Places);
    // Scaled with the extra precision of the original's floating-point unit, so a double
    // that lies just below a half (2.675 is 2.67499…) stays below it.
    const double value = vb::CDbl(Number);
    // Negative places count as 0, so 7.6 with -1 gives 8.
    const long double factor = std::pow(10.0L, std::max(Places, 0));
    const long double product = std::fabs(static_cast<long double>(value)) * factor;
    long double whole = std::floor(product);
    // 2.675 at 2 places gives a product just under 267.5, so whole stays 267 and the result is
    // 2.67; in plain double the product would round to 267.5 and go up. 0.125 gives exactly 12.5,
    // hence 0.13.
    if (product - whole >= 0.5L)
        whole += 1;
    const double result = double(whole / factor);
    // The work is done on the absolute value, so halves move away from zero: -2.5 becomes -3.
    return value < 0 ? -result : result;
}

vb::Currency CCeleNahoru(vb::Currency Amount)
{
    return Utils().CCeleNahoru(Amount);
}

QString NullToStr(const QVariant& Value)
{
    return Utils().NullToStr(Value);
}

QVariant StringNull(const QVariant& Value)
{
    return Utils().StringNull(Value);
}

QVariant DateTimeNull(const QVariant& Value)
{
    return Utils().DateTimeNull(Value);
}

QVariant NumberNull(QVariant& Value)
{
    const QString text = NullToStr(Value);
    // Null arrives here as an empty text too. The caller's variable is set to Null while the
    // result is Empty, so the two must not be confused.
    if (text.isEmpty()) {
        Value = QVariant();
        return vb::Empty();
    }
    if (isCurrency(Value))
        return Value;   // money stays exact
    try {
        // Numbers pass through a literal with a decimal point and come back as a Double; the
        // integer 7 returns as 7.0.
        if (vb::isNumericValue(Value) || vb::IsNumeric(Value))
            return vb::Val(Utils().SQLNumber(Value));
        // Reached by text that the numeric test turned down. The whole text has to match, so
        // "12abc" gives Null and not 12.
        if (isText(Value) && isPlainNumber(text))
            return vb::Val(text.trimmed().replace(u',', u'.'));
    } catch (...) {
        CurrentError::clear();
    }
    return QVariant();   // no number: nothing is stored rather than a guess
}

QString AlignLeft(const QVariant& Value, int Length)
{
    return Utils().AlignLeft(Value, Length);
}

QString AlignRight(const QVariant& Value, int Width, const QVariant& ZeroFill)
{
    return Utils().AlignRight(Value, Width, ZeroFill);
}

QVariant XTrim(const QVariant& Value, const QString& Co)
{
    try {
        QString text = NullToStr(Value);
        // An empty Co is found at position 0 every time, so the loop below would not end.
        if (Co.isEmpty())
            return text;
        // The search restarts at the beginning because a removal can form a new match: "aab" with
        // "ab" becomes "ab", then "b". Each round shortens the text by one, so the loop ends.
        for (qsizetype at = text.indexOf(Co, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(Co, 0, Qt::CaseInsensitive))
            text.remove(at, 1);
        return text;
    } catch (...) {
        CurrentError::clear();
        return Value;
    }
}

QVariant XTrimEx(const QVariant& Value, const QString& Co)
{
    QString kept;
    for (const QChar c : NullToStr(Value)) {
        // One character is compared with the whole of Co, so a Co that is empty or longer than one
        // character removes nothing.
        if (QString(c) != Co)
            kept += c;
    }
    return kept;
}

QString ReplaceMacroString(const QString& Text, const QString& Macro, const QString& NewString)
{
    // An empty placeholder would match at every position.
    if (Macro.isEmpty())
        return Text;
    QString text = Text;
    // A replacement holding the placeholder would be found again without end: one pass then.
    if (NewString.contains(Macro))
        return text.replace(Macro, NewString);
    // Replacements that rebuild the placeholder from their surroundings could grow without
    // end too; a generous bound stops that.
    qsizetype budget = 1000 + 10 * Text.size();
    // Searching from the start again catches newly formed placeholders: "abb" with "ab" replaced
    // by "a" becomes "ab", then "a". Once the budget is spent, the text is returned with the
    // placeholder still in it.
    for (qsizetype at = text.indexOf(Macro); at >= 0 && budget-- > 0; at = text.indexOf(Macro))
        text.replace(at, Macro.size(), NewString);
    return text;
}

bool FileExist(const QString& FileName)
{
    return Utils().FileExist(FileName);
}

bool IsLoaded(const QString& FormName)
{
    // Without a QApplication there are no widgets to ask.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const auto widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [&](const QWidget* w) {
        // A form inside the main window is a direct child of its QMdiSubWindow; that frame itself
        // is left out below. Visibility is not tested, so a hidden form counts as loaded.
        const bool window = w->isWindow() || qobject_cast<const QMdiSubWindow*>(w->parentWidget());
        return window && !qobject_cast<const QMdiSubWindow*>(w) && isNamed(w, FormName);
    });
}

int Inc(int& Counter)
{
    return Utils().Inc(Counter);
}

QString KonvertCZ_CZ(const QVariant& Text, int KodIn, int KodOut)
{
    return codepage::CzechLetters::KonvertCZ_CZ(Text, KodIn, KodOut, QApplication::applicationName());
}

bool CheckBankAccount(const QString& Account, QString& Message)
{
    // Powers of two modulo 11, starting at the rightmost digit: 16 gives 5, 20 gives 9. Ten
    // entries match the longest number allowed.
    static const int weights[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    const QString text = Account.trimmed();
    // Only the first dash divides the account; a second one stays in the number and fails the
    // digit check.
    const qsizetype dash = text.indexOf(u'-');
    const QString prefix = dash < 0 ? QString() : text.left(dash);
    const QString number = dash < 0 ? text : text.mid(dash + 1);
    const auto fail = [&Message](const QString& why) {
        Message = why;
        return false;
    };
    if (prefix.size() >= 7)
        return fail(QStringLiteral("Předčíslí čísla účtu je příliš dlouhé !"));
    if (!allDigits(prefix))
        return fail(QStringLiteral("Předčíslí čísla účtu smí obsahovat jen číslice !"));
    // An empty prefix sums to 0 and passes, so "-123" is accepted like "123".
    if (weightedSum(prefix, weights) % 11 != 0)
        return fail(QStringLiteral("Kontrolní součet předčísla čísla účtu je chybný !"));
    if (number.isEmpty())
        return fail(QStringLiteral("Číslo účtu musí být zadáno !"));
    // Has to precede weightedSum, which would otherwise read past the ten weights.
    if (number.size() > 10)
        return fail(QStringLiteral("Číslo účtu je příliš dlouhé !"));
    if (!allDigits(number))
        return fail(QStringLiteral("Číslo účtu smí obsahovat jen číslice !"));
    // "123" gives 3*1 + 2*2 + 1*4 = 11 and passes; "124" gives 12 and fails.
    if (weightedSum(number, weights) % 11 != 0)
        return fail(QStringLiteral("Kontrolní součet čísla účtu je chybný !"));
    return true;
}

} // namespace modUtils
