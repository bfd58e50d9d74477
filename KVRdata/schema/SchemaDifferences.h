#pragma once
// What sets a file that calls itself a data file of a revision apart from the data file this
// program makes for that revision: its tables, their columns, what their statements set (checks,
// defaults, collations, links, computed columns) and their indexes, the relations and saved
// queries of its catalogue, and its triggers. A file that differs would fail in the
// upgrade steps or the windows, or run statements the program never wrote, so a restore refuses it.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace jet {
class Database;
}

namespace kvrdata {

// The differences in Czech, one a line ("chybí tabulka Najemnici", "chybí jedinečný index tabulky
// Ukoly na sloupci RowGUID", "cizí kontrola hodnot sloupce PrijatePlatby.Castka", "cizí index
// tabulky Najemnici na sloupci Jmeno", "cizí spoušť X na tabulce Y", "chybí vztah X"...); empty when the
// file matches. A table of `addedAtOpening` (which the program makes itself when it opens a file
// without it) may be missing. Relations, saved queries and triggers are the program's when its
// file has them by name and body, whatever the file's catalogue says of itself; a file upgraded
// from a revision older than the template's base keeps the relations, table statements and
// indexes those steps made (read from the shipped vzor0.mdb, else built once per run). nullopt
// with the error when the program's own schema of `revision` cannot be made.
std::optional<QStringList> SchemaDifferences(jet::Database& db, int revision, const QStringList& addedAtOpening = {},
                                             jet::Error* error = nullptr);

// The revisions `among` whose program file has the tables and columns the file has (a table of
// `addedAtOpening` may be missing), in their order: what the file's schema says of its revision,
// whatever it writes of itself. nullopt with the error when a schema cannot be read or made.
std::optional<QList<int>> RevisionsOfTables(jet::Database& db, const QList<int>& among, const QStringList& addedAtOpening = {},
                                            jet::Error* error = nullptr);

// What the opening may put right from the program's file of `revision`: the indexes and
// triggers the file lacks, its triggers that are not the program's, the relations and saved
// queries of its catalogue that differ from the program's, and its tables whose statements are
// not the program's and the indexes the program does not make.
struct SchemaRepairs {
    int missing = 0;
    int foreignTriggers = 0;
    int relations = 0;
    int queries = 0;
    int tables = 0;

    int total() const { return missing + foreignTriggers + relations + queries + tables; }
};
std::optional<SchemaRepairs> RepairsNeeded(jet::Database& db, int revision, jet::Error* error = nullptr);

// Puts the file right from the program's file of `revision`, in one transaction: drops the
// triggers and indexes that are not the program's, rebuilds with their rows the tables whose
// statements are not the program's, makes the program's relations and saved queries in
// place of those that differ and drops those the program has not, and makes the indexes and
// triggers the file lacks (over tables and columns it has). The number of changes; nullopt with
// the error when they cannot be made (then none is).
std::optional<int> RepairFromProgramSchema(jet::Database& db, int revision, jet::Error* error = nullptr);

// What would run at the program's writes that the program never wrote: the file's triggers that
// are not those of the program's file of `revision` by name and body ("cizí spoušť zlo na tabulce
// ParametryKVR"), in a file of an older revision the relations of its catalogue that are not
// the program's ("cizí vztah zlo"), whose triggers the upgrade's steps make as they rebuild a table,
// and what the statements of its tables set otherwise than the program's ("cizí kontrola hodnot
// sloupce PrijatePlatby.Castka", "jiné řazení sloupce Ukoly.RowGUID") and its indexes that the
// program does not make ("cizí index tabulky Najemnici na sloupci Jmeno"). The statements are
// compared in a normalised form (the quotes, spaces and letter case of names aside, and columns
// that an upgrade's step added) and only read, never run.
// Besides, the columns its tables lack ("v tabulce PrijatePlatby chybí sloupec Popis"), hold of
// another type or beyond the program's, and its tables and views that the program does not make:
// put right too, the table rebuilt with the program's columns (a missing one with its default)
// and the foreign tables and views dropped.
struct ForeignTriggersFound {
    QStringList triggers;
    QStringList relations;
    QStringList tables;
    QStringList shape;

    bool isEmpty() const { return triggers.isEmpty() && relations.isEmpty() && tables.isEmpty() && shape.isEmpty(); }
};
std::optional<ForeignTriggersFound> ForeignTriggers(jet::Database& db, int revision, jet::Error* error = nullptr);
// Drops them in one transaction, making again with the program's body the triggers that bear the
// name of one of the program's and the relations that bear the name of one of its relations, and
// rebuilding the tables to the program's statements with their rows: the number of changes.
std::optional<int> DropForeignTriggers(jet::Database& db, int revision, jet::Error* error = nullptr);

// The tables of the program's file of `revision` that the file lacks (but those of `addedAtOpening`).
std::optional<QStringList> MissingTables(jet::Database& db, int revision, const QStringList& addedAtOpening = {},
                                         jet::Error* error = nullptr);

} // namespace kvrdata
