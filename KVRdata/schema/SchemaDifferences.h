#pragma once
// What sets a file that calls itself a data file of a revision apart from the data file this
// program makes for that revision: its tables, their columns and unique indexes, and its triggers. A file that
// differs would fail in the upgrade steps or the windows, or run statements the program never
// wrote, so a restore refuses it.
#include "platform/core/jet/JetTypes.h"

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

} // namespace kvrdata
