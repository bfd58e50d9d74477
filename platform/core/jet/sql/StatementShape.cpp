#include "platform/core/jet/sql/StatementShape.h"

#include "platform/core/jet/sql/Lexer.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace jet::sql {

namespace {

// Marks a literal in a shape; a text holding it has no shape, so no shape can be mistaken for another.
constexpr char16_t literalMark = u'\x01';

bool isLiteral(TokenKind kind)
{
    return kind == TokenKind::Number || kind == TokenKind::String || kind == TokenKind::Date;
}

// A number written in decimal as SQLite reads it: a whole number within 64 bits as an integer,
// another as a real; nullopt when it is no number at all (1.2.3) or too large.
std::optional<std::variant<qint64, double>> decimalValue(QStringView written)
{
    std::array<char, 64> ascii{};
    const qsizetype n = written.size();
    if (n >= qsizetype(ascii.size()))
        return std::nullopt;
    for (qsizetype i = 0; i < n; ++i)
        ascii[i] = char(written[i].unicode());
    const char* end = ascii.data() + n;
    qint64 whole = 0;
    if (const auto [at, ec] = std::from_chars(ascii.data(), end, whole); ec == std::errc() && at == end)
        return whole;
    double real = 0;
    if (const auto [at, ec] = std::from_chars(ascii.data(), end, real); ec == std::errc() && at == end)
        return real;
    return std::nullopt;
}

std::optional<std::variant<qint64, double>> numberValue(QStringView written)
{
    if (!Lexer::isHexNumber(written))
        return decimalValue(written);
    bool ok = false;
    const qint64 value = written.mid(2).toLongLong(&ok, 16);
    return ok ? std::optional<std::variant<qint64, double>>(value) : std::nullopt;
}

// What a literal's translation may depend on: its kind, and for a number whether it is a whole
// number within a Long (typed as one) or not.
QChar kindMark(const ShapeLiteral& literal)
{
    if (literal.kind == TokenKind::String)
        return u's';
    if (literal.kind == TokenKind::Date)
        return u'd';
    const auto* whole = std::get_if<qint64>(&literal.number);
    const bool isLong = whole && *whole >= std::numeric_limits<qint32>::min() && *whole <= std::numeric_limits<qint32>::max();
    return isLong ? u'i' : u'f';
}

} // namespace

StatementShape::StatementShape(const QString& text)
{
    if (!read(text)) {
        key_.clear();
        literals_.clear();
    }
}

// The text between the literals stays as written: equal shapes then have equal tokens but for
// the literals' values.
bool StatementShape::read(const QString& text)
{
    if (text.contains(QChar(literalMark)))
        return false;
    Error error;
    const Lexer::Spans spans = Lexer::spans(text, &error);
    if (error)
        return false;
    key_.reserve(text.size());
    int copied = 0;
    for (const TokenSpan& span : spans) {
        if (!isLiteral(span.kind))
            continue;
        if (literals_.size() == maxLiterals)
            return false;
        ShapeLiteral literal{span.kind, span.start, span.end, span.oleDate, qint64(0)};
        if (span.kind == TokenKind::Number) {
            const auto value = numberValue(QStringView(text).mid(span.start, span.end - span.start));
            if (!value)
                return false;
            literal.number = *value;
        }
        key_.append(QStringView(text).mid(copied, span.start - copied));
        key_.append(QChar(literalMark));
        key_.append(kindMark(literal));
        copied = span.end;
        literals_.append(literal);
    }
    if (literals_.isEmpty())
        return false;
    key_.append(QStringView(text).mid(copied));
    return true;
}

} // namespace jet::sql
