#pragma once
// What sets a file that calls itself a data file of a revision apart from the data file this
// program makes for that revision: its tables, their columns and unique indexes, and its triggers. A file that
// differs would fail in the upgrade steps or the windows, or run statements the program never
// wrote, so a restore refuses it.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace jet {
class Database;
}

namespace kvrdata {

// The differences in Czech, one a line ("chybí tabulka Najemnici", "chybí jedinečný index tabulky Ukoly
// na sloupci RowGUID", "cizí spoušť X na tabulce Y"...);
// empty when the file matches. A table of `addedAtOpening` (which the program makes itself when
// it opens a file without it) may be missing. Triggers are taken as the engine's own when they
// are those it makes for the file's own relations. nullopt with the
// error when the program's own schema of `revision` cannot be made.
std::optional<QStringList> SchemaDifferences(jet::Database& db, int revision, const QStringList& addedAtOpening = {},
                                             jet::Error* error = nullptr);

// The revisions `among` whose program file has the tables and columns the file has (a table of
// `addedAtOpening` may be missing), in their order: what the file's schema says of its revision,
// whatever it writes of itself. nullopt with the error when a schema cannot be read or made.
std::optional<QList<int>> RevisionsOfTables(jet::Database& db, const QList<int>& among, const QStringList& addedAtOpening = {},
                                            jet::Error* error = nullptr);

// How many indexes and relation triggers MakeMissingIndexesAndTriggers would make.
std::optional<int> MissingIndexesAndTriggers(jet::Database& db, int revision, jet::Error* error = nullptr);

// Makes again, in one transaction, the indexes of the program's file of `revision` that the file
// lacks (over tables and columns it has) and the triggers of the file's own relations that it
// lacks: the number of them; nullopt with the error when they cannot be made (then none is).
std::optional<int> MakeMissingIndexesAndTriggers(jet::Database& db, int revision, jet::Error* error = nullptr);

} // namespace kvrdata
