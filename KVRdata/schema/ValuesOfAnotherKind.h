#pragma once
// Values that a column of a data file cannot hold: a text or binary data where a number, a date
// or a yes/no value belongs, a whole number beyond its type's range or with a fraction, and
// columns whose values the file computes itself. The engine keeps what it is given, and the
// program would read such a value as another (an amount of a payment as nothing paid, a Long
// of 4294967297 as 1), so a file holding one is damaged.
#include "platform/core/jet/JetTypes.h"

#include <QStringList>
#include <optional>

namespace jet {
class Database;
}

namespace kvrdata {

// One line a column ("ve sloupci Castka tabulky PrijatePlatby je místo čísla text (záznamů: 1)");
// empty when every value is of its column's kind. The revision marker is left to the revision's
// own rules (FileRevision.h). nullopt with the error when a table cannot be read.
std::optional<QStringList> ValuesOfAnotherKind(jet::Database& db, jet::Error* error = nullptr);

} // namespace kvrdata
