#include "jet/sql/Lexer.h"
#include "vb/VbDate.h"
#include <QDate>
#include <QRegularExpression>

namespace jet::sql {

namespace {

Error lexError(const QString& what, int position)
{
    return Error{err::SyntaxError, QStringLiteral("Syntax error in query expression: %1 at %2.").arg(what).arg(position + 1)};
}

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// The time of "h:mm[:ss] [AM|PM]"; nullopt when malformed.
std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int n = m.captured(2).toInt();
    const int s = m.captured(3).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        h = (h % 12) + (half == u"PM" ? 12 : 0);
    }
    if (h > 23 || n > 59 || s > 59)
        return std::nullopt;
    return QTime(h, n, s);
}

std::optional<QDate> parseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})[/-](\\d{1,2})[/-](\\d{1,4})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
    QDate d;
    if (m.captured(1).size() > 2)
        d = QDate(a, b, c); // yyyy/m/d
    else {
        if (m.captured(3).size() <= 2)
            c += c < 30 ? 2000 : 1900; // two-digit years as Jet windows them
        d = QDate(c, a, b);           // m/d/yyyy
    }
    return d.isValid() ? std::optional(d) : std::nullopt;
}

} // namespace

std::optional<double> Lexer::parseDateLiteral(const QString& body)
{
    const QString text = body.trimmed();
    const int space = text.indexOf(u' ');
    const QString datePart = space < 0 ? text : text.left(space);
    const bool timeOnly = !datePart.contains(u'/') && !datePart.contains(u'-');
    const auto date = timeOnly ? std::optional(QDate(1899, 12, 30)) : parseDate(datePart);
    const auto time = timeOnly ? parseTime(text) : space < 0 ? std::optional(QTime(0, 0)) : parseTime(text.mid(space + 1));
    if (!date || !time)
        return std::nullopt;
    return vb::ToOADate(QDateTime(*date, *time));
}

QList<Token> Lexer::tokenize(const QString& text, Error* error)
{
    QList<Token> out;
    const int n = int(text.size());
    int i = 0;
    auto fail = [&](const QString& what, int at) {
        if (error)
            *error = lexError(what, at);
    };
    auto push = [&](TokenKind kind, const QString& t, int at) { out.append(Token{kind, t, 0, at}); };

    while (i < n) {
        const QChar c = text[i];
        const int start = i;
        if (c.isSpace()) {
            ++i;
        } else if (isNameStart(c)) {
            while (i < n && isNamePart(text[i]))
                ++i;
            push(TokenKind::Identifier, text.mid(start, i - start), start);
        } else if (c == u'[') {
            const int close = int(text.indexOf(u']', i + 1));
            if (close < 0) {
                fail(QStringLiteral("missing ]"), start);
                break;
            }
            push(TokenKind::BracketName, text.mid(i + 1, close - i - 1), start);
            i = close + 1;
        } else if (c == u'\'' || c == u'"') {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == c) {
                    if (i + 1 < n && text[i + 1] == c) {
                        value += c;
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += text[i++];
            }
            if (!closed) {
                fail(QStringLiteral("missing closing quote"), start);
                break;
            }
            push(TokenKind::String, value, start);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            while (i < n && (text[i].isDigit() || text[i] == u'.'))
                ++i;
            if (i < n && (text[i] == u'e' || text[i] == u'E')) {
                int j = i + 1;
                if (j < n && (text[j] == u'+' || text[j] == u'-'))
                    ++j;
                if (j < n && text[j].isDigit()) {
                    i = j;
                    while (i < n && text[i].isDigit())
                        ++i;
                }
            }
            push(TokenKind::Number, text.mid(start, i - start), start);
        } else if (c == u'&' && i + 1 < n && (text[i + 1] == u'H' || text[i + 1] == u'h')
                   && i + 2 < n && isxdigit(text[i + 2].toLatin1())) {
            i += 2;
            while (i < n && isxdigit(text[i].toLatin1()))
                ++i;
            bool ok = false;
            const qlonglong v = text.mid(start + 2, i - start - 2).toLongLong(&ok, 16);
            push(TokenKind::Number, QString::number(v), start);
        } else if (c == u'#') {
            const int close = int(text.indexOf(u'#', i + 1));
            const auto value = close < 0 ? std::nullopt : parseDateLiteral(text.mid(i + 1, close - i - 1));
            if (!value) {
                fail(QStringLiteral("invalid date %1").arg(text.mid(start, close < 0 ? 12 : close - start + 1)), start);
                break;
            }
            out.append(Token{TokenKind::Date, text.mid(start, close - start + 1), *value, start});
            i = close + 1;
        } else if (c == u'?') {
            push(TokenKind::Parameter, QStringLiteral("?"), start);
            ++i;
        } else if (c == u'<' || c == u'>') {
            ++i;
            if (i < n && (text[i] == u'=' || (c == u'<' && text[i] == u'>')))
                ++i;
            push(TokenKind::Operator, text.mid(start, i - start), start);
        } else if (QStringView(u"=+-*/\\^&").contains(c)) {
            push(TokenKind::Operator, QString(c), start);
            ++i;
        } else if (QStringView(u"(),.;!{}").contains(c)) {
            push(TokenKind::Punct, QString(c), start);
            ++i;
        } else {
            fail(QStringLiteral("unexpected character '%1'").arg(c), start);
            break;
        }
    }
    out.append(Token{TokenKind::End, {}, 0, n});
    return out;
}

} // namespace jet::sql
