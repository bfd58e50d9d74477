/*
 * Supplies the business library's helpers for text, numbers, dates, SQL literals and lists, mostly
 * computed from their arguments alone. The one setting they share is m_ZaokrouhleniDPH, which
 * DPH_Round reads and DPH_Zaklad therefore follows. Text input mostly passes through textOf, so
 * Null and Empty become "" before anything else happens. Failures go one of two ways: some methods
 * raise through CurrentError::raise and leave the error to the caller, others catch it, call
 * CurrentError::clear and return a fallback. Moving a method from one group to the other changes
 * what its callers must handle.
 */
#include "KVRZaklad/core/cUtils.h"

#include "KVRZaklad/core/modMain.h"

#include "platform/core/codepage/CzechLetters.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/log/LogWriter.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbLike.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using kvrlog::CurrentError;

constexpr int kObjectDoesNotSupport = 438;

// The text of a value as the locale writes it; Null and Empty give "".
QString textOf(const QVariant& value)
{
    // Null is tested first, so it never reaches vb::CStr.
    return vb::isNullOrEmpty(value) ? QString() : vb::CStr(value);
}

bool isCurrency(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<vb::Currency>();
}

bool isText(const QVariant& value)
{
    return value.metaType().id() == QMetaType::QString;
}

// A Jet number literal; raises 6 for an infinite or NaN value and 13 for anything else that is
// not a number.
QString numberLiteral(const QVariant& value)
{
    if (const auto literal = jet::numberLiteral(value))
        return *literal;
    const int type = value.metaType().id();
    const bool floating = type == QMetaType::Double || type == QMetaType::Float;
    CurrentError::raise(floating ? vb::err::Overflow : vb::err::TypeMismatch);
    return {};
}

// Reads a piece of a birth number as a whole number; anything else raises 13.
int wholeNumber(const QString& piece)
{
    bool ok = false;
    const int value = piece.trimmed().toInt(&ok);
    if (!ok)
        CurrentError::raise(vb::err::TypeMismatch);
    return value;
}

// What ListIndex needs of a list or combo box.
struct ListEntries {
    int count = 0;
    std::function<QString(int)> text;
    std::function<int(int)> data;
};

// Both readers capture the raw widget pointer, so the result must not outlive the box, and count
// is taken once, so entries must not change during a search. A null box fails both casts and ends
// in error 438 like any unsupported object.
ListEntries listEntries(QObject* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return {combo->count(), [combo](int i) { return combo->itemText(i); },
                [combo](int i) { return combo->itemData(i).toInt(); }};
    if (auto* list = qobject_cast<QListWidget*>(box))
        return {list->count(), [list](int i) { return list->item(i)->text(); },
                [list](int i) { return list->item(i)->data(Qt::UserRole).toInt(); }};
    CurrentError::raise(kObjectDoesNotSupport, QStringLiteral("Object doesn't support this property or method"));
}

// The caller computes in 64 bits, so the range test sees the true value: 2147483647 + 1 arrives as
// 2147483648 and raises 6 instead of wrapping.
int checkedInt(qint64 value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        CurrentError::raise(vb::err::Overflow);
    return int(value);
}

// A birth number's two-digit year: nine-digit numbers were issued before 1954; a ten-digit
// one lies in this century unless that would be later than next year.
int birthYear(int twoDigits, int length)
{
    // The answer moves with today's date. With ten digits, 10 gives 2010, while 54 gives 2054,
    // which is too late, so 1954; with nine digits, 10 gives 1910.
    const int thisCentury = 2000 + twoDigits;
    if (length == 9 || thisCentury > QDate::currentDate().year() + 1)
        return 1900 + twoDigits;
    return thisCentury;
}

// Months of a birth number: +50 for women, +20 (and +70) when a day's numbers ran out.
int birthMonth(int month)
{
    // The 50 must come off first: 71 becomes 21 and then 1, and 62 becomes 12 at once. Months 1 to
    // 12 pass unchanged.
    if (month > 50)
        month -= 50;
    if (month > 20 && month <= 32)
        month -= 20;
    return month;
}

} // namespace

cUtils::cUtils()
    : m_ErrObject(modMain::ErrObject())
{
}

// Appends Leng spaces before cutting, so there are always enough characters: "abc" to 5 gets two
// spaces, "abcdef" to 3 gives "abc". A negative Leng raises 5, since left() would return the whole
// text for it.
QString cUtils::AlignLeft(const QVariant& Source, int Leng) const
{
    if (Leng < 0)
        CurrentError::raise(vb::err::InvalidProcedureCall);
    return (textOf(Source) + QString(Leng, QLatin1Char(' '))).left(Leng);
}

QString cUtils::AlignRight(const QVariant& strS, int Sirka, const QVariant& bNuly) const
{
    if (Sirka < 0)
        CurrentError::raise(vb::err::InvalidProcedureCall);
    // Tested before CBool, so that Null or a text that is no number means padding with spaces
    // rather than an error.
    const bool zeros = !vb::isNullOrEmpty(bNuly) && vb::IsNumeric(bNuly) && vb::CBool(bNuly);
    const QString text = textOf(strS);
    // A text that is too long keeps its beginning, not its end: "12345" in width 3 gives "123". A
    // shorter one is filled from the left: 42 in width 5 with zeros gives "00042".
    if (text.size() >= Sirka)
        return text.left(Sirka);
    return QString(Sirka - text.size(), zeros ? QLatin1Char('0') : QLatin1Char(' ')) + text;
}

// Never cuts, unlike AlignLeft and AlignRight: a longer text, or a negative Leng, returns Source
// whole. An odd space goes to the right, so "abc" in 6 gets one space before and two after.
QString cUtils::AlignCenter(const QString& Source, int Leng) const
{
    if (Source.size() >= Leng)
        return Source;
    const qsizetype lacking = Leng - Source.size();
    const qsizetype left = lacking / 2;
    return QString(left, QLatin1Char(' ')) + Source + QString(lacking - left, QLatin1Char(' '));
}

// Integer arithmetic keeps this exact: 12.0001 has raw 120001, which gives 12 with remainder 1 and
// so 13, while -12.5 stops at -12. Whole amounts stay as they are.
vb::Currency cUtils::CCeleNahoru(vb::Currency cHodnota) const
{
    const qint64 raw = cHodnota.raw();
    qint64 units = raw / vb::Currency::Scale;   // towards zero: the ceiling of a negative amount
    if (raw > 0 && raw % vb::Currency::Scale != 0)
        ++units;
    return vb::Currency::fromUnits(units);
}

// Cuts the value's text after the decimal mark: "12,987" to 2 places gives "12,98", and to 0
// places "12" without the mark. The comma is looked for first, the point only when there is none.
// An error, a negative Mista included, returns Hodnota unchanged.
QVariant cUtils::CPocetMist(const QVariant& Hodnota, int Mista) const
{
    try {
        if (Mista < 0)
            CurrentError::raise(vb::err::InvalidProcedureCall);
        QString text = vb::CStr(Hodnota);
        qsizetype mark = text.indexOf(QLatin1Char(','));
        if (mark < 0)
            mark = text.indexOf(QLatin1Char('.'));
        if (mark >= 0)
            text = Mista > 0 ? text.left(mark + 1 + Mista) : text.left(mark);
        if (isText(Hodnota))
            return text;
        return vb::CDbl(text);
    } catch (...) {
        CurrentError::clear();
        return Hodnota;
    }
}

// In tenths, 12.3456 is cut to 1234 hundredths and raised to 1240, giving 12.40; 12.3056 is cut to
// 1230 and stays 12.30, because the digits below the hundredths are gone before the step up.
// Working on the absolute value makes -12.34 give -12.40. Null gives a zero Currency.
QVariant cUtils::DPH_Round(const QVariant& vNumber) const
{
    if (vb::isNull(vNumber))
        return QVariant::fromValue(vb::Currency());
    const vb::Currency value = vb::CCur(vNumber);
    const qint64 hundredths = value.abs().raw() / 100;   // cut below the hundredths
    const qint64 step = m_ZaokrouhleniDPH == ZAOKR_DESETINY ? 10 : 1;
    const qint64 rounded = (hundredths + step - 1) / step * step;   // up, away from zero
    return QVariant::fromValue(vb::Currency::fromRaw(value.sign() * rounded * 100));
}

// Finds the tax base from the tax and a rate in percent, then rounds it by the same rule as the
// tax: 10 at 21 % is 1000 / 21 = 47.6190, in tenths 47.70. A zero rate returns 0 before the
// division.
QVariant cUtils::DPH_Zaklad(const QVariant& vDPH, const QVariant& vSazba) const
{
    const double rate = vb::CDbl(vSazba);
    if (rate == 0)
        return 0;
    if (vb::isNull(vDPH))
        return DPH_Round(vDPH);
    // The amount times 100 is exact; only the division by the rate rounds (to four places).
    return DPH_Round(QVariant::fromValue(vb::CCur(vDPH) * qint64(100) / rate));
}

bool cUtils::FileExist(const QString& FileName) const
{
    // isFile is false for a folder, so only a file counts.
    return !FileName.isEmpty() && QFileInfo(FileName).isFile();
}

int cUtils::LastDayInMonth(const QVariant& Datex) const
{
    const QDate date = vb::CDate(Datex).date();
    // December is answered directly because QDate accepts no month 13.
    if (date.month() == 12)
        return 31;
    return QDate(date.year(), date.month() + 1, 1).addDays(-1).day();
}

int cUtils::LastDayInMonthEx(int Year, int Month) const
{
    // Relies on DateSerial carrying month 13 into the next January, as in VB, so December needs no
    // case of its own. For 2024 and 2 it takes 1 March less a day: 29.
    return vb::DateSerial(Year, Month + 1, 1).addDays(-1).day();
}

QVariant cUtils::NullToNull(const QVariant& vVar) const
{
    return vb::isNull(vVar) ? QVariant(QStringLiteral("NULL")) : vVar;
}

double cUtils::NullToNum(const QVariant& vCislo) const
{
    // Anything that cannot be read as a number gives 0, which callers cannot tell from a real
    // zero.
    return vb::TryCDbl(vCislo).value_or(0.0);
}

QString cUtils::NullToStr(const QVariant& d) const
{
    try {
        return textOf(d);
    } catch (...) {
        CurrentError::clear();
        return {};
    }
}

QVariant cUtils::Round(const QVariant& vNumber, int PocetMist) const
{
    // Checked before Null, so too many places raise even for a Null number.
    if (PocetMist > 5)
        CurrentError::raise(vb::err::InvalidProcedureCall, QStringLiteral("Round: nejvýše 5 desetinných míst"));
    if (vb::isNull(vNumber))
        return QVariant();
    const int places = std::max(PocetMist, 0);
    // Money is rounded in its own exact type and becomes a Double only at the end. Currency has
    // four decimals, so from four places up there is nothing to round.
    if (isCurrency(vNumber)) {
        const vb::Currency amount = vNumber.value<vb::Currency>();
        return places >= 4 ? amount.toDouble() : amount.roundHalfAway(places).toDouble();
    }
    const double value = vb::CDbl(vNumber);
    const double factor = std::pow(10.0, places);
    // The sign is put back at the end, so 2.5 gives 3 and -2.5 gives -3. Comparing the fraction
    // with 0.5, instead of adding 0.5 before floor, keeps a product such as 0.49999999999999994
    // from reaching 1.
    const double product = std::fabs(value) * factor;
    double whole = std::floor(product);
    if (product - whole >= 0.5)
        whole += 1;
    const double result = whole / factor;
    return value < 0 ? -result : result;
}

QString cUtils::SQLDate(const QVariant& Datum, bool ADODate) const
{
    if (vb::isNull(Datum))
        return jet::nullLiteral();
    return jet::dateLiteral(vb::CDate(Datum).date(),
                            ADODate ? jet::DateLiteralForm::YearMonthDay : jet::DateLiteralForm::MonthDayYear);
}

QString cUtils::SQLNumber(const QVariant& Hodnota) const
{
    // Blank text must be caught here, since numberLiteral raises 13 for it.
    if (vb::isNullOrEmpty(Hodnota) || (isText(Hodnota) && Hodnota.toString().trimmed().isEmpty()))
        return jet::nullLiteral();
    return numberLiteral(Hodnota);
}

QString cUtils::SQLString(const QString& Pole, const QVariant& Hodnota, bool CompareLike) const
{
    try {
        QString value = textOf(Hodnota);
        // Added only when missing, so "Nov" and "Nov*" both end as 'Nov*'; an empty value becomes
        // '*'.
        if (CompareLike && !value.endsWith(QLatin1Char('*')))
            value += QLatin1Char('*');
        const QString op = CompareLike ? QStringLiteral(") Like ") : QStringLiteral(") = ");
        return QLatin1Char('(') + Pole + op + jet::textLiteral(value);
    } catch (...) {
        CurrentError::clear();
        return {};
    }
}

QString cUtils::SQLStringNull(const QVariant& Hodnota) const
{
    try {
        const QString value = textOf(Hodnota);
        if (value.isEmpty())
            return jet::nullLiteral();
        return jet::textLiteral(value);
    } catch (...) {
        CurrentError::clear();
        return {};
    }
}

QVariant cUtils::XTrim(const QVariant& vRetezec, const QString& vCo) const
{
    try {
        QString text = textOf(vRetezec);
        if (!vCo.isEmpty())
            text.remove(vCo, Qt::CaseInsensitive);   // whole occurrences of a longer vCo
        return text;
    } catch (...) {
        CurrentError::clear();
        return vRetezec;
    }
}

// Compares each character with the whole of vCo, so only a one-character vCo removes anything,
// while XTrim removes longer pieces too. On error the text from NullToStr comes back, not the
// original value.
QVariant cUtils::XTrimEx(const QVariant& vRetezec, const QString& vCo) const
{
    try {
        const QString text = textOf(vRetezec);
        QString kept;
        for (const QChar ch : text) {
            if (QString(ch).compare(vCo, Qt::CaseInsensitive) != 0)
                kept += ch;
        }
        return kept;
    } catch (...) {
        CurrentError::clear();
        return NullToStr(vRetezec);
    }
}

bool cUtils::TestRC(const QString& sRodneCislo) const
{
    const QString digits = QString(sRodneCislo).remove(QLatin1Char('/'));
    if (digits.size() < 9)
        return false;
    // Nine-digit numbers have no check digit, so their length alone decides.
    if (digits.size() == 9)
        return true;
    try {
        // Each pair of the ten digits reads as a number, or the check fails with the error.
        for (int at = 0; at < 10; at += 2)
            wholeNumber(digits.mid(at, 2));
        return DelitelneRC(digits, birthYear(wholeNumber(digits.left(2)), 10));
    } catch (...) {
        // The caught exception is made the current error so its number and description can be
        // logged; both must be read before clear.
        CurrentError::take(std::current_exception());
        const kvrlog::ErrorRecord& error = CurrentError::get();
        modMain::WriteLog(kvrlog::LogWriter::ErrorLine(QStringLiteral("modUtils-TestRC"), error.Number,
                                                       error.Description),
                          false, kvrlog::ComponentLog::kHandlerStyle);
        CurrentError::clear();
        return false;
    }
}

bool cUtils::DelitelneRC(const QString& Cislice, int Rok)
{
    // The check digit equals the first nine digits modulo 11. A remainder of 10 does not fit one
    // digit; with 0 written instead, the whole number leaves 1 and needs the second test.
    const qint64 cislo = Cislice.left(10).toLongLong();
    if (cislo % 11 == 0)
        return true;
    // Up to those born in 1985 a number whose first nine digits left 10 was given check digit 0.
    return Cislice.size() >= 10 && cislo / 10 % 11 == 10 && Cislice.at(9) == QLatin1Char('0') && Rok <= 1985;
}

QVariant cUtils::RCToDate(const QString& sRodneCislo) const
{
    bool okYear = false, okMonth = false, okDay = false;
    // The six date digits are read by position, so a slash may stand only after them; the length
    // used for the century is counted without it.
    const int year = sRodneCislo.mid(0, 2).toInt(&okYear);
    const int month = sRodneCislo.mid(2, 2).toInt(&okMonth);
    const int day = sRodneCislo.mid(4, 2).toInt(&okDay);
    if (!okYear || !okMonth || !okDay)
        return QVariant();
    const int length = int(QString(sRodneCislo).remove(QLatin1Char('/')).size());
    return vb::DateSerial(birthYear(year, length), birthMonth(month), day);
}

bool cUtils::IsLoaded(const QString& FormName) const
{
    // Top-level widgets exist only under a QApplication; a program without one answers false.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&](const QWidget* w) {
        return w->objectName().compare(FormName, Qt::CaseInsensitive) == 0
            || QString::fromLatin1(w->metaObject()->className()).compare(FormName, Qt::CaseInsensitive) == 0;
    });
}

QString cUtils::ReplaceMacroString(const QString& InputString, const QString& Macro, const QString& NewString) const
{
    if (Macro.isEmpty())
        return InputString;
    QString text = InputString;
    // A replacement that holds the macro would be found again without end: one pass then.
    if (NewString.contains(Macro, Qt::CaseInsensitive))
        return text.replace(Macro, NewString, Qt::CaseInsensitive);
    // Repeats because a replacement can join its neighbours into a new macro: removing "ab" from
    // "aabb" leaves "ab" for the next pass.
    while (text.contains(Macro, Qt::CaseInsensitive))
        text.replace(Macro, NewString, Qt::CaseInsensitive);
    return text;
}

int cUtils::Inc(int& Hodnota) const
{
    // checkedInt raises before the assignment, so on overflow Hodnota keeps its old value.
    Hodnota = checkedInt(qint64(Hodnota) + 1);
    return Hodnota;
}

void cUtils::Dec(int& Hodnota) const
{
    Hodnota = checkedInt(qint64(Hodnota) - 1);
}

QString cUtils::GetTempFileName() const
{
    const QString folder = QDir::tempPath();
    QString path;
    do {
        // The bound keeps the suffix within five hexadecimal digits, so 255 gives RAD000FF.TMP.
        // toUpper applies to the name only; the folder keeps its case.
        const quint32 suffix = QRandomGenerator::global()->bounded(0x100000u);
        path = folder + QStringLiteral("/rad%1.tmp").arg(suffix, 5, 16, QLatin1Char('0')).toUpper();
    } while (QFileInfo::exists(path));
    return path;
}

QVariant cUtils::StringNull(const QVariant& InputString) const
{
    // The text only decides: a value that is not empty is returned in its own type. One that
    // cannot be turned into text counts as empty.
    return NullToStr(InputString).isEmpty() ? QVariant() : InputString;
}

QVariant cUtils::DateTimeNull(const QVariant& InputDate) const
{
    if (vb::isNull(InputDate) || !vb::IsDate(InputDate))
        return QVariant();
    return vb::CDate(InputDate);
}

QVariant cUtils::NumberNull(const QVariant& InputNumber) const
{
    try {
        if (NullToStr(InputNumber).isEmpty())
            return QVariant();
        if (isCurrency(InputNumber))
            return InputNumber;   // money stays exact
        if (vb::isNumericValue(InputNumber) || vb::IsNumeric(InputNumber))
            return SQLNumber(InputNumber).toDouble();
        // Other text gives its leading number, so "12 kg" becomes 12. When that is 0 the input is
        // returned as it came.
        const double leading = vb::Val(textOf(InputNumber));
        return leading == 0 ? InputNumber : QVariant(leading);
    } catch (...) {
        CurrentError::clear();
        return InputNumber;
    }
}

QVariant cUtils::ZeroNull(const QVariant& InputNumber, bool NullAsString) const
{
    try {
        // Text that is no number is treated like zero and becomes Null.
        if (!vb::isNull(InputNumber) && vb::IsNumeric(InputNumber) && vb::CDbl(InputNumber) != 0)
            return InputNumber;
    } catch (...) {
        CurrentError::clear();
        return QVariant();
    }
    return NullAsString ? QVariant(QStringLiteral("NULL")) : QVariant();
}

int cUtils::ListIndex(QObject* cboBox, int ItemData, int DefaultIndex, const QString& ItemList, bool TrimItemList,
                      bool FullSearch, bool Exact) const
{
    const ListEntries entries = listEntries(cboBox);
    // A text or FullSearch selects searching by text; otherwise ItemData is compared, and an entry
    // without data reads as 0.
    const bool byText = !ItemList.isEmpty() || FullSearch;
    // Without Exact, ItemList is part of a Like pattern: it matches the beginning of an entry, or
    // any place in it with FullSearch. Exact ignores the pattern and compares the whole text.
    const QString pattern = (FullSearch ? QStringLiteral("*") : QString()) + ItemList + QLatin1Char('*');
    for (int i = 0; i < entries.count; ++i) {
        if (!byText) {
            if (entries.data(i) == ItemData)
                return i;
            continue;
        }
        const QString text = TrimItemList ? entries.text(i).trimmed() : entries.text(i);
        const bool match = Exact ? text.compare(ItemList, Qt::CaseInsensitive) == 0 : vb::Like(text, pattern, true);
        if (match)
            return i;
    }
    return DefaultIndex;
}

// "FV0099/24" with Step 1 gives "FV0100/24", Doklad 100 and DokladLen 4. The old width is a
// minimum, so "9" becomes "10" while DokladLen stays 1. Without digits a 1 is appended and Step is
// not used. On overflow an error is raised before Doklad and DokladLen are touched.
QString cUtils::CisloDokladu(const QString& Vychozi, int& Doklad, int& DokladLen, int Step) const
{
    const auto isDigit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    qsizetype start = 0;
    while (start < Vychozi.size() && !isDigit(Vychozi[start]))
        ++start;
    if (start == Vychozi.size()) {
        Doklad = 1;
        DokladLen = 1;
        return Vychozi + QLatin1Char('1');
    }
    qsizetype end = start;
    while (end < Vychozi.size() && isDigit(Vychozi[end]))
        ++end;
    const QString run = Vychozi.mid(start, end - start);
    bool fits = false;
    const int value = run.toInt(&fits);
    if (!fits)
        CurrentError::raise(vb::err::Overflow);
    const int next = checkedInt(qint64(value) + Step);
    Doklad = next;
    DokladLen = int(run.size());
    const QString digits = QString::number(std::abs(qint64(next))).rightJustified(run.size(), QLatin1Char('0'));
    return Vychozi.left(start) + (next < 0 ? QStringLiteral("-") : QString()) + digits + Vychozi.mid(end);
}

QString cUtils::KonvertCZ_CZ(const QVariant& strVstup, int KodIn, int KodOut) const
{
    return codepage::CzechLetters::KonvertCZ_CZ(strVstup, KodIn, KodOut);
}
