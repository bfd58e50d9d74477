#pragma once
// One token of Jet SQL.
#include <QString>

namespace jet::sql {

enum class TokenKind {
    End,         // after the last token
    Identifier,  // a bare name or keyword (Select, Mod, Like, Group ...)
    BracketName, // [a name] - text holds the name without brackets
    String,      // 'text' or "text" - text holds the value, doubled quotes undone
    Number,      // 12, 1.5, 1E3, &H1F - text holds the digits as written
    Date,        // #m/d/yyyy# - oleDate holds the value, text the literal as written
    Parameter,   // ?
    Operator,    // = <> < > <= >= + - * / \ ^ &
    Punct,       // ( ) , . ; ! { }
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;
    double oleDate = 0; // Date tokens: days since 1899-12-30, time as the fraction
    int position = 0;   // offset in the statement

    // A bare word compared without regard to letter case (never a [bracketed] name).
    bool isWord(QStringView word) const
    {
        return kind == TokenKind::Identifier && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isName() const { return kind == TokenKind::Identifier || kind == TokenKind::BracketName; }
    bool is(TokenKind k, QStringView t) const { return kind == k && text == t; }
    bool isPunct(QStringView t) const { return is(TokenKind::Punct, t); }
    bool isOperator(QStringView t) const { return is(TokenKind::Operator, t); }
};

// Where a token stands in the text: [start, end) covers all of it (quotes, brackets, # and the
// &H of a hex number included). A date's value is read already.
struct TokenSpan {
    TokenKind kind = TokenKind::End;
    int start = 0;
    int end = 0;
    double oleDate = 0;
};

} // namespace jet::sql
