/*
 * Lays VB format strings over values. Format chooses the route in a fixed order: empty format,
 * named formats, number patterns, the Null section, date patterns, text patterns, and finally a
 * guess by the value. Numbers go through asNumber and DecimalDigits into parsed sections, dates
 * through asDate into DateFormat, and texts through placeholder tokens; a value that does not suit
 * its pattern comes back as plain text. Parsed number sections are kept, once for the named
 * formats and per thread for others. The Czech month and weekday names are served from here as
 * well.
 */
#include "platform/core/vb/VbFormat.h"

#include "platform/core/vb/DateFormat.h"
#include "platform/core/vb/DecimalDigits.h"
#include "platform/core/vb/NumberFormat.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace vb {

namespace {

const char* const MonthNames[] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                  "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
const char* const MonthShort[] = {"led", "úno", "bře", "dub", "kvě", "čvn",
                                  "čvc", "srp", "zář", "říj", "lis", "pro"};
// Both weekday tables start with Sunday at index 0, which WeekdayName's arithmetic depends on.
const char* const DayNames[] = {"neděle", "pondělí", "úterý", "středa", "čtvrtek", "pátek", "sobota"};
const char* const DayShort[] = {"ne", "po", "út", "st", "čt", "pá", "so"};

// The value as a number for a number format: texts that read as numbers convert.
std::optional<QVariant> asNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const auto d = TryCDbl(value);
        return d ? std::optional<QVariant>(*d) : std::nullopt;
    }
    if (isEmpty(value))
        return QVariant(0);
    return value;
}

std::optional<QDateTime> asDate(const QVariant& value)
{
    if (isEmpty(value))
        return FromOADate(0);
    return TryCDate(value);
}

// Null has to be caught here because CStr raises an error for it.
QString textOf(const QVariant& value)
{
    return isNullOrEmpty(value) ? QString() : CStr(value);
}

// The number sections of a format parsed: positive;negative;zero (an empty one after the first
// is none). The named formats parse theirs once.
using NumberSections = QList<std::optional<NumberFormat>>;

NumberSections parseNumberSections(const QStringList& sections)
{
    NumberSections out;
    // The first section is parsed even when empty, as formatNumber falls back on it without a
    // test. An empty second or third one stays unset: in "0;;" negative numbers and zeros use the
    // first.
    for (qsizetype i = 0; i < std::min<qsizetype>(sections.size(), 3); ++i)
        out.append(i == 0 || !sections[i].isEmpty() ? std::optional<NumberFormat>(NumberFormat(sections[i])) : std::nullopt);
    return out;
}

// Lays the sections of a number format over the value: positive;negative;zero;null.
QString formatNumber(const QVariant& value, const NumberSections& sections)
{
    const auto number = asNumber(value);
    if (!number)
        return textOf(value);
    DecimalDigits digits = DecimalDigits::of(*number);
    const auto usable = [&](int i) { return i < sections.size() && sections[i].has_value(); };
    // Zero is tested first, so its section takes precedence over the negative one.
    if (digits.isZero() && usable(2))
        return sections[2]->apply(digits, false);
    if (digits.negative() && usable(1))
        return sections[1]->apply(digits, false);
    return sections[0]->apply(digits, digits.negative());
}

QString formatDate(const QVariant& value, const QStringList& sections)
{
    const auto date = asDate(value);
    if (!date)
        return textOf(value);
    // Only the first section applies to dates.
    return DateFormat(sections[0]).apply(*date);
}

// What text placeholder k of `count` shows: filled from the right unless fromLeft; the
// characters beyond the placeholders go with the first (or, from the left, the last) one.
QString placeholderText(const QString& source, qsizetype k, qsizetype count, bool fromLeft)
{
    const qsizetype len = source.size();
    if (fromLeft) {
        if (k >= len)
            return {};
        // The last placeholder takes the rest: "abcd" over two placeholders from the left shows
        // "a" and "bcd".
        return k == count - 1 ? source.mid(k) : QString(source[k]);
    }
    // A positive offset is the number of placeholders left unfilled in front, a negative one the
    // surplus of characters. "abc" over five leaves the first two empty; "abcd" over two gives an
    // offset of -2, so the first shows "abc" and the second "d".
    const qsizetype offset = count - len;
    if (k < offset)
        return {};
    return k == 0 ? source.left(1 - offset) : QString(source[k - offset]);
}

// @ a character or a blank, & a character or nothing, < lower case, > upper case,
// ! fill from the left.
QString formatText(const QString& text, const QString& section)
{
    const QList<FormatToken> tokens = tokenizeFormat(section);
    bool fromLeft = false;
    qsizetype count = 0;
    QString source = text;
    // This pass must finish before any output: filling from the right needs the full count, and !
    // or a case mark affects the whole text wherever it stands in the section.
    for (const FormatToken& t : tokens) {
        if (t.is(u'!'))
            fromLeft = true;
        else if (t.is(u'<'))
            source = source.toLower();
        else if (t.is(u'>'))
            source = source.toUpper();
        else if (t.isAnyOf(u"@&"))
            ++count;
    }
    QString out;
    qsizetype k = 0;
    for (const FormatToken& t : tokens) {
        if (t.isAnyOf(u"@&")) {
            const QString shown = placeholderText(source, k++, count, fromLeft);
            // With "ab", "@@@" gives a blank and "ab", while "&&&" gives just "ab".
            out += shown.isEmpty() && t.is(u'@') ? QStringLiteral(" ") : shown;
        } else if (t.literal || !t.isAnyOf(u"!<>")) {
            out += t.text;
        }
    }
    // Without placeholders the text follows the literal parts, so ">" alone turns "ab" into "AB".
    return count == 0 ? out + source : out;
}

bool isTextPattern(const QString& format)
{
    for (const FormatToken& t : tokenizeFormat(format)) {
        if (t.isAnyOf(u"@&<>!"))
            return true;
    }
    return false;
}

// Zero selects the second word and other numbers the first. A text that reads as a number counts
// as one; other texts come back unchanged.
QString yesNo(const QVariant& value, const char* yes, const char* no)
{
    const auto number = asNumber(value);
    if (!number)
        return textOf(value);
    return QString::fromLatin1(DecimalDigits::of(*number).isZero() ? no : yes);
}

QString generalNumber(const QVariant& value)
{
    const auto number = asNumber(value);
    if (!number)
        return textOf(value);
    // A date is shown as its OLE number: 31.12.1899 12:00 gives "1,5".
    return CStr(isDateValue(*number) ? QVariant(ToOADate(number->toDateTime())) : *number);
}

using Named = std::function<QString(const QVariant&)>;

Named numberPattern(const QString& pattern)
{
    // The sections are parsed when the table is built and live inside the returned function, so
    // later calls only apply them.
    return [sections = parseNumberSections(splitFormatSections(pattern))](const QVariant& v) { return formatNumber(v, sections); };
}

Named datePattern(const QString& pattern)
{
    return [sections = QStringList{pattern}](const QVariant& v) { return formatDate(v, sections); };
}

// The sections of a number format, parsed once a thread: a grid formats the amounts of a column
// by one format, row after row. Null for a format that is no number pattern.
const NumberSections* numberSectionsOf(const QString& format)
{
    struct Parsed {
        bool number = false;
        NumberSections sections;
    };
    // One table per thread needs no lock. Formats that are no number patterns are remembered too,
    // which spares testing them again.
    thread_local QHash<QString, Parsed> known;
    auto it = known.constFind(format);
    if (it == known.cend()) {
        // A bound on what a thread keeps: formats made up of values come and go.
        if (known.size() >= 256)
            known.clear();
        Parsed parsed;
        parsed.number = NumberFormat::isNumberPattern(format);
        if (parsed.number)
            parsed.sections = parseNumberSections(splitFormatSections(format));
        it = known.insert(format, parsed);
    }
    return it->number ? &it->sections : nullptr;
}

// Keys are in lower case because Format lowers the name before looking it up. The table is built
// on first use and only read afterwards.
const QHash<QString, Named>& namedFormats()
{
    static const QHash<QString, Named> formats = {
        {QStringLiteral("general number"), generalNumber},
        {QStringLiteral("currency"), numberPattern(QStringLiteral("#,##0.00 \"Kč\""))},
        {QStringLiteral("fixed"), numberPattern(QStringLiteral("0.00"))},
        {QStringLiteral("standard"), numberPattern(QStringLiteral("#,##0.00"))},
        {QStringLiteral("percent"), numberPattern(QStringLiteral("0.00%"))},
        {QStringLiteral("scientific"), numberPattern(QStringLiteral("0.00E+00"))},
        {QStringLiteral("yes/no"), [](const QVariant& v) { return yesNo(v, "Yes", "No"); }},
        {QStringLiteral("true/false"), [](const QVariant& v) { return yesNo(v, "True", "False"); }},
        {QStringLiteral("on/off"), [](const QVariant& v) { return yesNo(v, "On", "Off"); }},
        {QStringLiteral("general date"), datePattern(QStringLiteral("c"))},
        {QStringLiteral("long date"), datePattern(QStringLiteral("dddddd"))},
        {QStringLiteral("medium date"), datePattern(QStringLiteral("dd-mmm-yy"))},
        {QStringLiteral("short date"), datePattern(QStringLiteral("ddddd"))},
        {QStringLiteral("long time"), datePattern(QStringLiteral("ttttt"))},
        {QStringLiteral("medium time"), datePattern(QStringLiteral("hh:nn AMPM"))},
        {QStringLiteral("short time"), datePattern(QStringLiteral("hh:nn"))},
    };
    return formats;
}

} // namespace

QString Format(const QVariant& value, const QString& format)
{
    if (format.isEmpty())
        return textOf(value);
    const auto& named = namedFormats();
    if (const auto it = named.constFind(format.trimmed().toLower()); it != named.cend())
        return isNull(value) ? QString() : it.value()(value);
    // Null skips this shortcut so that it can reach its own fourth section below; the number route
    // knows just three.
    if (!isNull(value)) {
        if (const NumberSections* number = numberSectionsOf(format))
            return formatNumber(value, *number);
    }
    const QStringList sections = splitFormatSections(format);
    // With fewer than four sections Null gives an empty text. The fourth one is laid over an empty
    // text, so its literal parts show and each @ becomes a blank.
    if (isNull(value))
        return sections.size() >= 4 ? formatText(QString(), sections[3]) : QString();
    if (DateFormat::isDatePattern(format))
        return formatDate(value, sections);
    if (isTextPattern(format))
        return formatText(textOf(value), sections[0]);
    // For a format that matches no kind, the value decides: numbers and texts that read as numbers
    // take the number route, other texts the text route.
    return asNumber(value) ? formatNumber(value, parseNumberSections(sections)) : formatText(textOf(value), sections[0]);
}

QString FormatPlainSpace(const QVariant& value, const QString& format)
{
    // Only the no-break space is replaced; a narrow no-break space would stay.
    return Format(value, format).replace(QChar(0x00A0), u' ');
}

// Removes group blanks from a text that reads as a number and returns other texts as they are.
// Only a blank with a digit on both sides goes, so "1 234 Kč" becomes "1234 Kč" and keeps the one
// before the currency.
QString UngroupedNumber(const QString& text)
{
    if (!IsNumeric(text))
        return text;
    const auto blank = [](QChar c) { return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F); };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool between = i > 0 && i + 1 < text.size() && text[i - 1].isDigit() && text[i + 1].isDigit();
        if (!(blank(text[i]) && between))
            out += text[i];
    }
    return out;
}

// The range check protects the table lookup. VbConvert's monthOfWord compares against these names
// when it reads dates, so changing a spelling here also changes which texts parse.
QString MonthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        throw VbError(err::InvalidProcedureCall);
    return QString::fromUtf8(abbreviate ? MonthShort[month - 1] : MonthNames[month - 1]);
}

QString WeekdayName(int weekday, bool abbreviate, int firstDayOfWeek)
{
    // 0 stands for the system setting, which is Monday here, in line with Weekday.
    if (firstDayOfWeek == 0)
        firstDayOfWeek = 2;
    if (weekday < 1 || weekday > 7 || firstDayOfWeek < 1 || firstDayOfWeek > 7)
        throw VbError(err::InvalidProcedureCall);
    // Shifts the position within the week to an index counted from Sunday. With Monday first, day
    // 1 gives (0 + 1) % 7 = 1, "pondělí", and day 7 gives (6 + 1) % 7 = 0, "neděle".
    const int sundayBased = (weekday - 1 + firstDayOfWeek - 1) % 7;
    return QString::fromUtf8(abbreviate ? DayShort[sundayBased] : DayNames[sundayBased]);
}

} // namespace vb
