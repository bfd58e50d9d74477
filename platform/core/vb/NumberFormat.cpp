/*
 * Lays a decimal number into the placeholders of one pattern section. parse() sorts the tokens
 * into whole, fraction and exponent items and sets flags for what changes the number itself, such
 * as percent or thousands scaling. apply() first scales and rounds the digits by those flags, then
 * lets one function per part write its text. The number of placeholders in the fraction sets the
 * rounding, so the digits handed to fractionText() match its placeholders one to one.
 */
#include "platform/core/vb/NumberFormat.h"

#include <algorithm>

namespace vb {

namespace {

// The pattern writes the point as ".", the output as a comma.
constexpr QChar DecimalPoint = u',';
// The Czech settings group with the no-break space: an amount never breaks across lines.
constexpr QChar GroupSeparator = QChar(0x00A0);

bool isPlaceholder(const FormatToken& t)
{
    return t.is(u'0') || t.is(u'#');
}

// A template reading Literal through the element, because the item type is private to
// NumberFormat.
template<typename Items>
int placeholderCount(const Items& items)
{
    return int(std::count_if(items.begin(), items.end(), [](const auto& i) { return i.kind != i.Literal; }));
}

QString grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes where a multiple of three digits remains: 1234567 is split after 1 and
        // after 4.
        if (i > 0 && (n - i) % 3 == 0)
            out += GroupSeparator;
        out += digits[i];
    }
    return out;
}

} // namespace

NumberFormat::NumberFormat(const QString& section)
{
    parse(tokenizeFormat(section));
}

bool NumberFormat::isNumberPattern(const QString& format)
{
    const auto tokens = tokenizeFormat(format);
    return std::any_of(tokens.begin(), tokens.end(), isPlaceholder);
}

void NumberFormat::add(Part part, Item item)
{
    switch (part) {
    case Part::Whole:
        whole_.append(item);
        break;
    case Part::Fraction:
        fraction_.append(item);
        break;
    case Part::Exponent:
        exponent_.append(item);
        break;
    }
}

// A "," groups thousands when digit placeholders stand on both sides of it (in the whole
// part); otherwise, after the whole part's placeholders, each one divides by 1000.
bool NumberFormat::commaGroups(const QList<FormatToken>& tokens, qsizetype at) const
{
    for (qsizetype i = at + 1; i < tokens.size(); ++i) {
        // A run of commas is judged by what follows it: both in "0,," scale, dividing by a
        // million, while the one in "#,##0" groups.
        if (tokens[i].is(u','))
            continue;
        return isPlaceholder(tokens[i]);
    }
    return false;
}

void NumberFormat::parse(const QList<FormatToken>& tokens)
{
    Part part = Part::Whole;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const FormatToken& t = tokens[i];
        // A comma before the first placeholder is an ordinary literal.
        const bool afterDigits = placeholderCount(whole_) > 0;
        if (isPlaceholder(t)) {
            add(part, {t.is(u'0') ? Item::Zero : Item::Hash, {}});
        } else if (t.is(u'.') && part == Part::Whole) {
            // Only the first point counts; a later one is copied as text.
            point_ = true;
            part = Part::Fraction;
        } else if (t.is(u',') && part == Part::Whole && afterDigits) {
            if (commaGroups(tokens, i))
                grouping_ = true;
            else
                ++thousandsScale_;
        } else if (t.isAnyOf(u"eE") && part != Part::Exponent && i + 1 < tokens.size()
                   && tokens[i + 1].isAnyOf(u"+-")) {
            // An "E" without a sign after it is copied as text. The letter keeps its case, and ++i
            // takes the sign along.
            scientific_ = true;
            exponentLetter_ = t.text;
            exponentPlus_ = tokens[++i].is(u'+');
            part = Part::Exponent;
        } else {
            // The sign is both a flag and a literal, so it scales the number and still appears
            // where it was written. A quoted one does not scale.
            if (t.is(u'%'))
                percent_ = true;
            add(part, {Item::Literal, t.text});
        }
    }
}

QString NumberFormat::apply(DecimalDigits number, bool withMinus) const
{
    // Scaling comes before rounding: 0.125 under "0.0%" becomes 12.5 and then "12,5%".
    if (percent_)
        number.shift(2);
    number.shift(-3 * thousandsScale_);
    const int places = placeholderCount(fraction_);
    int exponent = 0;
    if (scientific_) {
        const int wholeDigits = placeholderCount(whole_);
        exponent = number.normalize(wholeDigits);
        number.roundTo(places);
        // Rounding can carry into a new digit: 9.99 under "0.0E+0" rounds to 10, and the second
        // pass makes it 1 with exponent 1, giving "1,0E+1".
        exponent += number.normalize(wholeDigits);
    } else {
        number.roundTo(places);
    }
    // Tested after rounding, so -0.004 under "0.00" gives "0,00" without a minus.
    QString out = withMinus && !number.isZero() ? QStringLiteral("-") : QString();
    out += grouping_ ? groupedWholeText(number.whole()) : wholeText(number.whole());
    if (point_)
        out += DecimalPoint;
    // Trailing zeros were trimmed from the number, so they are put back up to one digit per
    // placeholder.
    out += fractionText(number.fraction().leftJustified(places, u'0'));
    if (scientific_)
        out += exponentText(exponent);
    return out;
}

// Digits fill the placeholders from the right; the leftmost one takes all that remain.
QString NumberFormat::wholeText(const QString& digits) const
{
    QString out;
    qsizetype next = digits.size();
    int placeholdersLeft = placeholderCount(whole_);
    for (qsizetype i = whole_.size() - 1; i >= 0; --i) {
        const Item& item = whole_[i];
        if (item.kind == Item::Literal) {
            out.prepend(item.text);
            continue;
        }
        --placeholdersLeft;
        // For 12345 under "0-00" the two right placeholders take 5 and 4, and the last one takes
        // 123, giving "123-45".
        if (placeholdersLeft == 0 && next > 0) {
            out.prepend(digits.left(next));
            next = 0;
        } else if (next > 0) {
            // Once the digits run out, a "0" still writes a zero and a "#" nothing.
            out.prepend(digits[--next]);
        } else if (item.kind == Item::Zero) {
            out.prepend(u'0');
        }
    }
    return out;
}

// With grouping the digits stay together; literals among the placeholders follow them.
QString NumberFormat::groupedWholeText(const QString& digits) const
{
    // Placeholders from the first "0" on must show a digit, whether "0" or "#". "#,##0" forces
    // one, "0,000" four, so 12 is padded to 0012 before grouping.
    const auto firstZero = std::find_if(whole_.begin(), whole_.end(), [](const Item& i) { return i.kind == Item::Zero; });
    const int forced = placeholderCount(QList<Item>(firstZero, whole_.end()));
    QString before, after;
    bool seenPlaceholder = false;
    for (const Item& item : whole_) {
        if (item.kind != Item::Literal)
            seenPlaceholder = true;
        else
            (seenPlaceholder ? after : before) += item.text;
    }
    return before + grouped(digits.rightJustified(forced, u'0')) + after;
}

// A "#" shows its digit only when a significant digit or a "0" placeholder follows.
QString NumberFormat::fractionText(const QString& digits) const
{
    QString out;
    qsizetype pos = digits.size();
    bool needed = false;
    // Runs from the right, so that needed stays set once a digit must show. For 1.5 under "0.0##"
    // the digits are 500: both "#" drop their zeros and "0" keeps the 5.
    for (qsizetype i = fraction_.size() - 1; i >= 0; --i) {
        const Item& item = fraction_[i];
        if (item.kind == Item::Literal) {
            out.prepend(item.text);
            continue;
        }
        const QChar d = digits[--pos];
        needed = needed || item.kind == Item::Zero || d != u'0';
        if (needed)
            out.prepend(d);
    }
    return out;
}

QString NumberFormat::exponentText(int exponent) const
{
    // "E-" shows a sign for negative exponents alone, "E+" also a plus, even for exponent 0.
    QString sign = exponent < 0 ? QStringLiteral("-") : (exponentPlus_ ? QStringLiteral("+") : QString());
    // Only "0" placeholders pad: exponent 3 under "E+00" gives "E+03". Literals of this part
    // follow the digits.
    const int minDigits = int(std::count_if(exponent_.begin(), exponent_.end(), [](const Item& i) { return i.kind == Item::Zero; }));
    QString digits = QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
    QString tail;
    for (const Item& item : exponent_) {
        if (item.kind == Item::Literal)
            tail += item.text;
    }
    return exponentLetter_ + sign + digits + tail;
}

} // namespace vb
