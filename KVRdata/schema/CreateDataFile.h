#pragma once
// A complete new data file: the base schema, brought to the current revision. The template
// vzor.mdb and `kvrsql --new-datafile` are made by this, and the file of the oldest revision
// upgraded, vzor0.mdb, by which the opening knows what the upgrade's steps made in old files.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <memory>
#include <optional>

class cDAODBServices;

namespace jet {
class Database;
}

namespace kvrdata {

// Makes the data file at `path`, replacing a file there: built beside it under another name and
// renamed into place when complete. False with the error in *error when it cannot be made or does
// not reach the current revision; then no new file is left and a file that was there stays.
bool CreateDataFile(const QString& path, jet::Error* error = nullptr);
// The same made at `madeAt` and upgraded to the current revision as an opening upgrades it.
bool CreateUpgradedDataFile(const QString& path, int madeAt, jet::Error* error = nullptr);

// A file being built: the engine holds it open in one transaction that the builder commits.
struct NewDataFile {
    std::shared_ptr<jet::Database> engine;
    std::shared_ptr<cDAODBServices> db;
    int revision = 0;
};

// Gives the new, empty file `file` the base schema, the template queries and rows and the upgrade
// steps up to `lastRevision` (without the rows that record a revision and a name); below the base
// schema's revision, the schema of `lastRevision` itself. nullopt with the error when the schema
// cannot be made or stops short of `lastRevision`.
std::optional<NewDataFile> BuildDataFile(const QString& file, int lastRevision, jet::Error* error);

// The same made at `madeAt` and upgraded by the steps an opening runs up to `lastRevision` (the
// revision reached is the one it holds).
std::optional<NewDataFile> BuildUpgradedDataFile(const QString& file, int madeAt, int lastRevision, jet::Error* error);

} // namespace kvrdata
