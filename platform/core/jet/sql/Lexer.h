#pragma once
// Splits Jet SQL into tokens. Used by the translation, the DDL parser and the criteria parser.
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/sql/Token.h"
#include <QList>
#include <QVarLengthArray>
#include <optional>

namespace jet::sql {

class Lexer {
public:
    using Spans = QVarLengthArray<TokenSpan, 64>;

    // The tokens of the text as spans, without an End span and without making their strings
    // (for readers that look at few of them). On a lexical error `error` is set as tokenize()
    // sets it and the spans read so far are returned.
    static Spans spans(const QString& text, Error* error = nullptr);
    // The value of a String span (quotes off, doubled quotes undone).
    static QString stringValue(QStringView span);
    // Whether a Number span is written in hex (&H1F).
    static bool isHexNumber(QStringView span);

    // The tokens of the text, ending with one End token. On a lexical error (an open
    // string, bracket or date literal, a bad date, a stray character) `error` is set
    // (number err::SyntaxError) and the tokens read so far are returned.
    static QList<Token> tokenize(const QString& text, Error* error = nullptr);

    // The OLE date of a date literal body ("1/31/2003", "2003/1/31", "1/31/2003 10:30:00",
    // "10:30 PM"); nullopt when it is no valid date.
    static std::optional<double> parseDateLiteral(QStringView body);
};

} // namespace jet::sql
