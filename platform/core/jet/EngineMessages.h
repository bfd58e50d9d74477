#pragma once
// The Czech sentences a clerk reads for the engine's failures with a data file, in one place: the
// engine's own errors and the callers' refusals of a file take them from here, so that one
// failure reads the same wherever it is met.
#include <QString>

namespace jet::messages {

// 3260: a write met another workstation's write for longer than the wait.
QString writeBusy();
// 3260 at opening: the file is being written by another workstation.
QString openBusy(const QString& file);
// 3024: there is no such file.
QString notFound(const QString& file);
// 3024: the file cannot be opened at all (missing, no rights to its folder).
QString cannotOpen(const QString& file);
// 3049: the file's pages or indexes are damaged.
QString damaged();
// 3343: the file is no database of this program's engine.
QString notADataFile(const QString& file);
// 3043: reading or writing failed on the disk or the network on the way to it.
QString diskError();
// 3043: the disk that holds the file is full.
QString diskFull();
// 3027: the file can only be read; reason says why ("souborový systém nedovoluje zápis").
QString readOnly(const QString& file, const QString& reason);
// Why a file in which a damaged value was read takes no write.
QString damagedNoWrite();
// A writer ended in the middle of a save and left its journal beside the file, which can only be
// read here: the save cannot be rolled back, so the file cannot be opened either.
QString staleJournal(const QString& file);
// The reason readOnly() gives for a file whose folder takes no new file (its journal).
QString folderReadOnlyReason();
// The reason of a refused read-write open of a file, from the system's error number.
QString readOnlyReason(int errorNumber);
// A value of a row that its reader cannot take, by the number of the conversion's error (94 an
// empty value, 13 one of another type, 6 one out of range, 3265 no such column): "záznam tabulky
// SIPOKody nelze načíst, pole RowGUID je prázdné".
QString unreadableValue(const QString& table, const QString& column, int errorNumber);
// The same of a row of a result that cannot be read, named by `row` ("PrijatePlatbyID 17",
// "řádek 3"): the whole sentence, with the file told as damaged. An empty table: a computed
// column of a query.
QString unreadableRow(const QString& table, const QString& column, const QString& row, int errorNumber);
// What damaged() or unreadableRow() says is wrong, without the remedy meant for the clerk's own
// data file (empty for damaged()): for damage met in another program's file.
QString withoutOwnRemedy(const QString& description);
// A computed column of a result whose calculation failed (a date past 9999, a number beyond its
// type) in the row: no damage of the file. `query` is the saved query's name, or empty.
QString uncomputableRow(const QString& query, const QString& column, const QString& row, int errorNumber);
// The Czech text of a VB run-time error a Jet function raises (6 "Přetečení", 11 "Dělení
// nulou"); empty for another number.
QString vbErrorText(int number);
// The system database (users, their rights, the register of data files, SIPO codes) is damaged,
// `reason` says how; the clerk is told how to get a sound one.
QString systemDatabaseDamaged(const QString& file, const QString& reason);
// The same where the program cannot even attach the file at its start, and ends.
QString systemDatabaseUnusable(const QString& file, const QString& reason);

} // namespace jet::messages
