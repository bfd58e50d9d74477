#pragma once
// The whole schema of a data file as text, one object a line, so that a change to the schema
// shows as a changed line in review: tables with their columns and indexes, relations and
// saved queries.
#include <QStringList>

namespace jet {
class Database;
}

namespace kvrdata {

// Tables by name, each followed by its columns in order and its indexes by name;
// then relations and saved queries by name.
QStringList SchemaListing(jet::Database& db);

} // namespace kvrdata
