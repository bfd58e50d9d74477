/*
 * Turns a date pattern into a list of items once, then writes dates through that list. The
 * constructor tokenizes the section, parse() gathers runs of the same letter into items with a
 * count, and resolveMinutes() then decides which months are really minutes, which needs the
 * finished list. apply() joins the text of each item, where the count picks the form: a bare
 * number, two digits, a name or a whole date.
 */
#include "platform/core/vb/DateFormat.h"

#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"

#include <QTime>
#include <algorithm>

namespace vb {

namespace {

const char* const MonthGenitive[] = {"ledna", "února", "března", "dubna", "května", "června",
                                     "července", "srpna", "září", "října", "listopadu", "prosince"};

// Matched without regard to case. itemText() tells "ampm" from the two others by its length of 4.
const QString AmPmPatterns[] = {QStringLiteral("am/pm"), QStringLiteral("a/p"), QStringLiteral("ampm")};

QString twoDigits(int n)
{
    // Pads but never cuts: 5 gives "05", 123 stays "123".
    return QString::number(n).rightJustified(2, u'0');
}

// "d", "m", "h", "n", "s" give the bare number, doubled letters two digits.
QString numberText(int n, int count)
{
    return count == 1 ? QString::number(n) : twoDigits(n);
}

// The length of the run of letter `c` (case-blind) starting at `at`.
int runLength(const QList<FormatToken>& tokens, qsizetype at, QChar c)
{
    // A literal ends the run, so d"x"d is two single days. The literal test comes first because a
    // literal may be empty, while a pattern character has a text[0].
    int n = 0;
    while (at + n < tokens.size() && !tokens[at + n].literal && tokens[at + n].text[0].toLower() == c)
        ++n;
    return n;
}

QString patternText(const QList<FormatToken>& tokens, qsizetype at, qsizetype length)
{
    QString s;
    for (qsizetype i = at; i < at + length && i < tokens.size(); ++i) {
        // A quoted or escaped character spoils the match, so \am/pm is not an AM/PM mark.
        if (tokens[i].literal)
            return {};
        s += tokens[i].text;
    }
    return s;
}

} // namespace

DateFormat::DateFormat(const QString& section)
{
    parse(tokenizeFormat(section));
    resolveMinutes();
}

bool DateFormat::isDatePattern(const QString& format)
{
    // Parses the pattern in full; separators such as "/" become literals, so a pattern of these
    // alone is not a date.
    const DateFormat f(format);
    return std::any_of(f.items_.begin(), f.items_.end(), [](const Item& i) { return i.kind != Kind::Literal; });
}

qsizetype DateFormat::readAmPm(const QList<FormatToken>& tokens, qsizetype at)
{
    for (const QString& p : AmPmPatterns) {
        const QString written = patternText(tokens, at, p.size());
        if (written.compare(p, Qt::CaseInsensitive) == 0) {
            // The text is kept as written so that its halves keep their case: "AM/PM" gives "AM",
            // "a/p" gives "a".
            items_.append({Kind::AmPm, 1, written});
            // Holds for the whole pattern, also for hours that stand before the mark.
            twelveHour_ = true;
            return p.size();
        }
    }
    return 0;
}

void DateFormat::parse(const QList<FormatToken>& tokens)
{
    static const QHash<QChar, Kind> letters = {
        {u'd', Kind::Day}, {u'w', Kind::Weekday}, {u'm', Kind::Month}, {u'n', Kind::Minute},
        {u'q', Kind::Quarter}, {u'y', Kind::Year}, {u'h', Kind::Hour}, {u's', Kind::Second},
        {u'c', Kind::General},
    };
    for (qsizetype i = 0; i < tokens.size();) {
        const FormatToken& t = tokens[i];
        // An empty quoted literal has no first character to look at.
        const QChar c = t.text.isEmpty() ? QChar() : t.text[0].toLower();
        if (t.literal) {
            items_.append({Kind::Literal, 1, t.text});
            ++i;
        } else if (c == u'a' && readAmPm(tokens, i) > 0) {
            // readAmPm() has already appended the item here, so its text gives the number of
            // tokens to skip. Taking the mark whole keeps its "m" from being read as a month.
            i += items_.last().text.size();
        } else if (c == u't' && runLength(tokens, i, u't') == 5) {
            items_.append({Kind::LongTime, 5, {}});
            i += 5;
        } else if (letters.contains(c)) {
            const int n = runLength(tokens, i, c);
            items_.append({letters.value(c), n, {}});
            i += n;
        } else {
            // "/" stands for the date separator, which is "." in the Czech settings; other
            // characters are copied.
            items_.append({Kind::Literal, 1, c == u'/' ? QStringLiteral(".") : t.text});
            ++i;
        }
    }
}

// "m" and "mm" right after an hour (or right before a second) mean minutes.
void DateFormat::resolveMinutes()
{
    // Literal doubles as "no neighbour yet", since literals are skipped on both sides. In
    // "d.m.yyyy h:mm:ss" the first m lies between a day and a year and stays a month, while the
    // second follows an hour.
    Kind previous = Kind::Literal;
    for (qsizetype i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.kind == Kind::Literal)
            continue;
        // Three or more letters ask for a month name, so they stay a month even after an hour.
        if (item.kind == Kind::Month && item.count <= 2) {
            Kind next = Kind::Literal;
            for (qsizetype j = i + 1; j < items_.size() && next == Kind::Literal; ++j)
                next = items_[j].kind;
            if (previous == Kind::Hour || next == Kind::Second)
                item.kind = Kind::Minute;
        }
        // Taken after the change, so the next item sees a minute here and not a month.
        previous = item.kind;
    }
}

QString DateFormat::apply(const QDateTime& dt) const
{
    QString out;
    for (const Item& item : items_)
        out += itemText(item, dt);
    return out;
}

QString DateFormat::itemText(const Item& item, const QDateTime& dt) const
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    switch (item.kind) {
    case Kind::Literal:
        return item.text;
    case Kind::Day:
        return dayText(item.count, d);
    case Kind::Weekday:
        // A single "w" is the day of the week, a longer run the week of the year.
        return QString::number(item.count == 1 ? Weekday(d) : DatePart(QStringLiteral("ww"), dt));
    case Kind::Month:
        return monthText(item.count, d);
    case Kind::Minute:
        return numberText(t.minute(), item.count);
    case Kind::Second:
        return numberText(t.second(), item.count);
    case Kind::Quarter:
        // May is (5 - 1) / 3 + 1 = 2 in whole numbers.
        return QString::number((d.month() - 1) / 3 + 1);
    case Kind::Year:
        return yearText(item.count, d);
    case Kind::Hour:
        return hourText(item.count, t);
    case Kind::General:
        return generalDate(dt);
    case Kind::LongTime:
        return longTime(t);
    case Kind::AmPm: {
        const bool pm = t.hour() >= 12;
        if (item.text.size() == 4)
            return pm ? QStringLiteral("odp.") : QStringLiteral("dop.");
        // The part before the "/" is for the morning, the part after it from 12:00 on.
        const QString half = item.text.section(u'/', pm ? 1 : 0, pm ? 1 : 0);
        return half;
    }
    }
    return {};
}

QString DateFormat::dayText(int count, const QDate& d) const
{
    // One or two letters give the number, three the short weekday name, four the full one, five
    // the short date, six or more the long date.
    if (count <= 2)
        return numberText(d.day(), count);
    if (count <= 4)
        return WeekdayName(Weekday(d), count == 3);
    return count == 5 ? shortDate(d) : longDate(d);
}

QString DateFormat::monthText(int count, const QDate& d) const
{
    if (count <= 2)
        return numberText(d.month(), count);
    return MonthName(d.month(), count == 3);
}

QString DateFormat::yearText(int count, const QDate& d) const
{
    // A single "y" is the day of the year: 1 February gives 32. Two letters give 05 for 2005,
    // three or more the full year.
    if (count == 1)
        return QString::number(d.dayOfYear());
    if (count == 2)
        return twoDigits(d.year() % 100);
    return QString::number(d.year());
}

QString DateFormat::hourText(int count, const QTime& t) const
{
    int h = t.hour();
    if (twelveHour_) {
        // Midnight and noon both leave 0, which a twelve-hour clock shows as 12; 13 becomes 1.
        h %= 12;
        if (h == 0)
            h = 12;
    }
    return numberText(h, count);
}

QString DateFormat::shortDate(const QDate& d)
{
    return QStringLiteral("%1.%2.%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString DateFormat::longDate(const QDate& d)
{
    return QStringLiteral("%1. %2 %3").arg(d.day()).arg(genitiveMonth(d.month())).arg(d.year());
}

QString DateFormat::longTime(const QTime& t)
{
    return QStringLiteral("%1:%2:%3").arg(t.hour()).arg(twoDigits(t.minute()), twoDigits(t.second()));
}

QString DateFormat::generalDate(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // Midnight is tested first, so 30.12.1899 0:00 shows as a date and not as 0:00:00.
    if (t == QTime(0, 0))
        return shortDate(d);
    if (d == QDate(1899, 12, 30))
        return longTime(t);
    return shortDate(d) + u' ' + longTime(t);
}

QString DateFormat::genitiveMonth(int month)
{
    // The month must be 1 to 12; it indexes the table directly.
    return QString::fromUtf8(MonthGenitive[month - 1]);
}

} // namespace vb
