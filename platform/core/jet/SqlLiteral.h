#pragma once
// Literals of Jet SQL, written the way the engine's own parser reads them back. Every value
// from outside that goes into statement or criteria text goes through these, so no value can
// end its literal early or change what the statement does.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace jet {

enum class DateLiteralForm {
    MonthDayYear,   // #12/31/2026#, the form DAO writes
    YearMonthDay,   // #2026/12/31#, the form ADO writes
};

// NULL
QString nullLiteral();
// 'text' with every apostrophe doubled.
QString textLiteral(const QString& text);
// #date#, with the time of day when there is one; NULL for an invalid date.
QString dateLiteral(const QDate& date, DateLiteralForm form = DateLiteralForm::MonthDayYear);
QString dateLiteral(const QDateTime& moment, DateLiteralForm form = DateLiteralForm::MonthDayYear);
// A number with '.' for the decimal point: the integer and floating types, Currency, Bool
// (-1/0), and text of a number in the Czech or the C form (digits are copied, never rounded
// through a double). Null and Empty give NULL; nullopt when the value is not a finite number.
std::optional<QString> numberLiteral(const QVariant& value);
// The literal of a value by its type: Null, text, date, Bool (True/False) or number; nullopt
// for a value that has no literal.
std::optional<QString> literal(const QVariant& value);

// The wildcards of a LIKE pattern: ADO's (% any text, _ one character) or DAO's (* and ?).
enum class LikeSyntax { Ado, Dao };
// A LIKE pattern that matches text as typed: every character special to the syntax is escaped in
// brackets, except those listed in anyText and oneChar, which become the syntax's wildcards.
QString likePattern(const QString& text, LikeSyntax syntax, QStringView anyText = {}, QStringView oneChar = {});

} // namespace jet
