#pragma once
// A statement read only as far as sharing a prepared statement needs: its shape, the text with
// each literal reduced to its kind (and a number to whole or not), and its literals in order.
// Statements of one shape translate alike when their literals are bound (see translate() with
// `bindLiterals`), so the shape keys the translation they share. Reading a shape costs a pass
// over the text and no string per token.
#include "platform/core/jet/sql/Token.h"

#include <QString>
#include <QVarLengthArray>
#include <variant>

namespace jet::sql {

struct ShapeLiteral {
    TokenKind kind = TokenKind::End;
    int start = 0;   // where it is written: [start, end) of the text
    int end = 0;
    double oleDate = 0;                        // a date's value
    std::variant<qint64, double> number;       // a number as SQLite reads it written
};

class StatementShape {
public:
    // The text is read, not kept.
    explicit StatementShape(const QString& text);

    // Empty when the statement has no literal, a lexical error, a literal that would not stand
    // as an SQLite number (1.2.3), or so many literals (a long IN list) that binding them would
    // cost more than it saves.
    const QString& key() const { return key_; }
    const QVarLengthArray<ShapeLiteral, 16>& literals() const { return literals_; }

    // More literals than this and the statement has no shape: SQLite takes a few thousand
    // parameters at most, and such a statement is seldom run twice.
    static constexpr qsizetype maxLiterals = 500;

private:
    bool read(const QString& text);

    QString key_;
    QVarLengthArray<ShapeLiteral, 16> literals_;
};

} // namespace jet::sql
