/*
 * Scans Jet SQL once from left to right and cuts it into spans, which hold positions in the text
 * and no strings of their own. tokenize() runs the same scan, then builds the string values and
 * adds the End token. Date literals are the exception: they are checked and turned into a number
 * during the scan, because a bad date is a lexical error. Scanning stops at the first error, and
 * what was read before it is still returned.
 */
#include "platform/core/jet/sql/Lexer.h"
#include "platform/core/vb/VbDate.h"
#include <QDate>

namespace jet::sql {

namespace {

Error lexError(const QString& what, int position)
{
    // Positions are counted from 0 inside and shown from 1.
    return Error{err::SyntaxError, QStringLiteral("Syntax error in query expression: %1 at %2.").arg(what, QString::number(position + 1))};
}

// The text of a one-character operator or punctuation mark, shared rather than allocated per token.
QString singleCharacter(QChar c)
{
    static const QString marks[] = {QStringLiteral("="), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                    QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral("^"), QStringLiteral("&"),
                                    QStringLiteral("("), QStringLiteral(")"), QStringLiteral(","), QStringLiteral("."),
                                    QStringLiteral(";"), QStringLiteral("!"), QStringLiteral("{"), QStringLiteral("}")};
    for (const QString& m : marks)
        if (m.front() == c)
            return m;
    return QString(c);
}

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
// A $ may continue a name but not start one, so Left$ is one identifier.
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Reads the pieces of a date or time literal without building strings.
struct LiteralReader {
    QStringView text;
    qsizetype at = 0;

    bool atEnd() const { return at >= text.size(); }
    // 1 to maxDigits digits as a number (digitCount tells how many there were); nullopt for none.
    std::optional<int> number(int maxDigits, int* digitCount = nullptr)
    {
        int value = 0, count = 0;
        // Stops after maxDigits even if more digits follow. In 12345/1/1 a limit of 4 leaves the
        // 5, and the separator expected next then fails.
        while (!atEnd() && count < maxDigits && text[at].isDigit()) {
            value = value * 10 + text[at++].digitValue();
            ++count;
        }
        if (digitCount)
            *digitCount = count;
        return count > 0 ? std::optional(value) : std::nullopt;
    }
    bool accept(QChar c)
    {
        if (atEnd() || text[at] != c)
            return false;
        ++at;
        return true;
    }
    bool acceptSeparator() { return accept(u'/') || accept(u'-'); }
    void skipSpaces()
    {
        while (!atEnd() && text[at].isSpace())
            ++at;
    }
};

// The seconds since midnight of "h:mm[:ss] [AM|PM]"; nullopt when malformed.
std::optional<int> parseTime(QStringView text)
{
    LiteralReader r{text.trimmed()};
    auto h = r.number(2);
    if (!h || !r.accept(u':'))
        return std::nullopt;
    const auto n = r.number(2);
    if (!n)
        return std::nullopt;
    // Missing seconds count as 0, but a second colon must be followed by digits, so 10:30: is
    // malformed.
    const auto s = r.accept(u':') ? r.number(2) : std::optional(0);
    if (!s)
        return std::nullopt;
    r.skipSpaces();
    // Takes all that is left, so anything other than AM, PM or nothing makes the literal
    // malformed.
    const QStringView half = r.text.mid(r.at);
    const bool am = half.compare(u"AM", Qt::CaseInsensitive) == 0, pm = half.compare(u"PM", Qt::CaseInsensitive) == 0;
    if (!half.isEmpty() && !am && !pm)
        return std::nullopt;
    if (am || pm) {
        if (*h < 1 || *h > 12)
            return std::nullopt;
        // The remainder turns hour 12 into 0 before the half day is added: 12 AM is 0, 12 PM is 12
        // and 10 PM is 22.
        h = (*h % 12) + (pm ? 12 : 0);
    }
    if (*h > 23 || *n > 59 || *s > 59)
        return std::nullopt;
    return *h * 3600 + *n * 60 + *s;
}

// "m/d/yyyy" (also with two-digit years and '-') or "yyyy/m/d"; nullopt when no valid date.
std::optional<QDate> parseDate(QStringView text)
{
    LiteralReader r{text};
    int firstDigits = 0, lastDigits = 0;
    const auto a = r.number(4, &firstDigits);
    // Each piece is read only if the one before it was there, so testing c below covers a, b and
    // both separators.
    const auto b = a && r.acceptSeparator() ? r.number(2) : std::nullopt;
    auto c = b && r.acceptSeparator() ? r.number(4, &lastDigits) : std::nullopt;
    if (!c || !r.atEnd())
        return std::nullopt;
    QDate d;
    // The length of the first number decides the order: 2003/1/31 starts with four digits and is
    // read year first, 1/31/2003 month first.
    if (firstDigits > 2)
        d = QDate(*a, *b, *c); // yyyy/m/d
    else {
        // The window turns at 30: 29 becomes 2029 and 30 becomes 1930.
        if (lastDigits <= 2)
            *c += *c < 30 ? 2000 : 1900; // two-digit years as Jet windows them
        d = QDate(*c, *a, *b);           // m/d/yyyy
    }
    return d.isValid() ? std::optional(d) : std::nullopt;
}

} // namespace

std::optional<double> Lexer::parseDateLiteral(QStringView body)
{
    const QStringView text = body.trimmed();
    const qsizetype space = text.indexOf(u' ');
    const QStringView datePart = space < 0 ? text : text.left(space);
    // Without a / or - in the first word there is no date, so the whole text is a time. That keeps
    // the PM of 10:30 PM, which the split at the space would lose. The date is then 30 December
    // 1899, day 0 of OLE dates.
    const bool timeOnly = !datePart.contains(u'/') && !datePart.contains(u'-');
    const auto date = timeOnly ? std::optional(QDate(1899, 12, 30)) : parseDate(datePart);
    const auto time = timeOnly ? parseTime(text) : space < 0 ? std::optional(0) : parseTime(text.mid(space + 1));
    if (!date || !time)
        return std::nullopt;
    // Plain calendar arithmetic: a literal names a wall-clock time, no time zone is involved.
    const double days = vb::ToOADate(*date);
    const double fraction = double(*time) / 86400.0;
    // In an OLE date the fraction counts away from zero. 1/31/2003 10:30:00 is 37652.4375, while
    // 6:00 on 29 December 1899 is -1.25 and not -0.75.
    return days >= 0 ? days + fraction : days - fraction;
}

Lexer::Spans Lexer::spans(const QString& text, Error* error)
{
    Spans out;
    const int n = int(text.size());
    int i = 0;
    auto fail = [&](const QString& what, int at) {
        if (error)
            *error = lexError(what, at);
    };
    auto push = [&](TokenKind kind, int start, int end) { out.append(TokenSpan{kind, start, end, 0}); };

    while (i < n) {
        const QChar c = text[i];
        const int start = i;
        if (c.isSpace()) {
            ++i;
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(text[i]))
                ++i;
            push(TokenKind::Identifier, start, i);
        } else if (c == u'[') {
            const int close = int(text.indexOf(u']', i + 1));
            if (close < 0) {
                fail(QStringLiteral("missing ]"), start);
                break;
            }
            i = close + 1;
            // Bracket and string spans keep their delimiters; tokenize() takes them off.
            push(TokenKind::BracketName, start, i);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i++] != c)
                    continue;
                // In 'it''s' the second quote is followed by another, so both are skipped and the
                // string goes on to the last quote.
                if (i < n && text[i] == c) { // a doubled quote stands for one
                    ++i;
                    continue;
                }
                closed = true;
                break;
            }
            if (!closed) {
                fail(QStringLiteral("missing closing quote"), start);
                break;
            }
            push(TokenKind::String, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            while (i < n && (text[i].isDigit() || text[i] == u'.'))
                ++i;
            if (i < n && (text[i] == u'e' || text[i] == u'E')) {
                int j = i + 1;
                if (j < n && (text[j] == u'+' || text[j] == u'-'))
                    ++j;
                // The e belongs to the number only if a digit follows, after an optional sign. 1e5
                // is one number, while 2em gives the number 2 and the name em.
                if (j < n && text[j].isDigit()) {
                    i = j;
                    while (i < n && text[i].isDigit())
                        ++i;
                }
            }
            push(TokenKind::Number, start, i);
        } else if (c == u'&' && i + 1 < n && (text[i + 1] == u'H' || text[i + 1] == u'h')
                   && i + 2 < n && isxdigit(text[i + 2].toLatin1())) {
            // This branch has to come before the operators, since & alone is the concatenation
            // sign. Only &H with a hex digit behind it is a number.
            i += 2;
            while (i < n && isxdigit(text[i].toLatin1()))
                ++i;
            push(TokenKind::Number, start, i);
        } else if (c == u'#') {
            const int close = int(text.indexOf(u'#', i + 1));
            const auto value = close < 0 ? std::nullopt : parseDateLiteral(QStringView(text).mid(i + 1, close - i - 1));
            if (!value) {
                // The message quotes the literal, or its first 12 characters when the closing # is
                // missing.
                fail(QStringLiteral("invalid date %1").arg(text.mid(start, close < 0 ? 12 : close - start + 1)), start);
                break;
            }
            i = close + 1;
            out.append(TokenSpan{TokenKind::Date, start, i, *value});
        } else if (c == u'?') {
            ++i;
            push(TokenKind::Parameter, start, i);
        } else if (c == u'<' || c == u'>') {
            ++i;
            // Joins <=, >= and <> into one operator; >< stays two.
            if (i < n && (text[i] == u'=' || (c == u'<' && text[i] == u'>')))
                ++i;
            push(TokenKind::Operator, start, i);
        } else if (QStringView(u"=+-*/\\^&").contains(c)) {
            ++i;
            push(TokenKind::Operator, start, i);
        } else if (QStringView(u"(),.;!{}").contains(c)) {
            ++i;
            push(TokenKind::Punct, start, i);
        } else {
            fail(QStringLiteral("unexpected character '%1'").arg(c), start);
            break;
        }
    }
    return out;
}

bool Lexer::isHexNumber(QStringView span)
{
    // The scan starts a Number span with & only for hex, so the first character is enough to tell.
    return span.size() > 2 && span[0] == u'&';
}

QString Lexer::stringValue(QStringView span)
{
    const QChar quote = span.front();
    const QStringView inner = span.mid(1, span.size() - 2);
    if (!inner.contains(quote))
        return inner.toString();
    // Inside the delimiters the quote can only occur doubled, so replacing pairs restores the
    // value.
    QString value = inner.toString();
    value.replace(QString(2, quote), QString(quote));
    return value;
}

QList<Token> Lexer::tokenize(const QString& text, Error* error)
{
    const Spans spans = Lexer::spans(text, error);
    QList<Token> out;
    out.reserve(spans.size() + 1);
    for (const TokenSpan& s : spans) {
        const QStringView span = QStringView(text).mid(s.start, s.end - s.start);
        QString value;
        switch (s.kind) {
        case TokenKind::BracketName: value = span.mid(1, span.size() - 2).toString(); break;
        case TokenKind::String: value = stringValue(span); break;
        case TokenKind::Number:
            // Hex is rewritten in decimal, so &H1F becomes 31 and later readers need no second
            // notation.
            value = isHexNumber(span) ? QString::number(span.mid(2).toLongLong(nullptr, 16)) : span.toString();
            break;
        case TokenKind::Parameter: value = QStringLiteral("?"); break;
        case TokenKind::Operator:
        case TokenKind::Punct: value = span.size() == 1 ? singleCharacter(span.front()) : span.toString(); break;
        default: value = span.toString(); break;
        }
        out.append(Token{s.kind, value, s.oleDate, s.start});
    }
    // Added after an error too, so that a reader always finds an end to stop at.
    out.append(Token{TokenKind::End, {}, 0, int(text.size())});
    return out;
}

} // namespace jet::sql
