#pragma once
// Values that a column of a data file cannot hold: a text or binary data where a number, a date
// or a yes/no value belongs, a whole number beyond its type's range or with a fraction, and
// columns whose values the file computes itself. The engine keeps what it is given, and the
// program would read such a value as another (an amount of a payment as nothing paid, a Long
// of 4294967297 as 1), so a file holding one is damaged.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <future>
#include <memory>
#include <optional>

namespace jet {
class Database;
}

namespace kvrdata {

// A text stored in a column of numbers, dates or yes/no values that spells a value of the
// column, as the rows read it ('1 000,50' in an amount): SQL would sum and compare the text.
struct SpelledValue {
    QString table;
    QString column;
    qint64 rowid = 0;
    QString text;
    QVariant value;   // in the column's stored form
};
struct ChangeWatch;
// The texts of the file's tables read ahead on connections of their own, while the opening
// checks the file; they stand for the tables nothing wrote to since.
struct SpelledValuesAhead {
    std::shared_ptr<ChangeWatch> watch;
    std::future<std::optional<QList<SpelledValue>>> found;   // waited for as it goes
};
SpelledValuesAhead ReadSpelledValuesAhead(jet::Database& db);
// Every such text of the file's tables, one reading of a table for all its columns; nullopt with
// the error when a table cannot be read. What was read ahead is taken while it stands.
std::optional<QList<SpelledValue>> ValuesSpelledAsText(jet::Database& db, jet::Error* error = nullptr,
                                                       SpelledValuesAhead* ahead = nullptr);
// Stores each as the value it spells, in one transaction: all or none.
bool RewriteSpelledValues(jet::Database& db, const QList<SpelledValue>& values, jet::Error* error = nullptr);
// One line a column ("ve sloupci Celkem tabulky Predpisy je hodnota zapsaná jako text, např.
// „1 000,50“ (záznamů: 1)").
QStringList SpelledValuesText(const QList<SpelledValue>& values);

// One line a column ("ve sloupci Castka tabulky PrijatePlatby je místo čísla text (záznamů: 1)");
// empty when every value is of its column's kind. A text that spells a value of its column is no
// fault here: the opening rewrites it (ValuesSpelledAsText); bytes in a column of texts are. The revision marker is left to the revision's
// own rules (FileRevision.h). nullopt with the error when a table cannot be read.
std::optional<QStringList> ValuesOfAnotherKind(jet::Database& db, jet::Error* error = nullptr);

} // namespace kvrdata
