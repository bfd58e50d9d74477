#pragma once
// The revision a data file is of, judged alike wherever a file comes in (its opening, a restore):
// the one its marker names when its tables and columns are those of that revision, else the one
// they show. A marker that is missing, no whole number or names a revision the tables deny is
// never taken for a revision to work with: the steps of older revisions would run over a newer
// schema, and a restore would compare the file with a schema it never had.
#include "platform/core/jet/JetTypes.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace jet {
class Database;
}

namespace kvrdata {

// The revision marker as stored: nullopt without its row; the list of the values where the file
// holds more than one row of it (which marks no revision).
std::optional<QVariant> StoredRevisionMarker(jet::Database& db);
// The marker as a revision number: a whole number (possibly above the known revisions);
// nullopt for Null, a text, a blob, a fraction or a negative number.
std::optional<int> MarkerRevision(const std::optional<QVariant>& marker);

struct FileRevision {
    int revision = -1;       // -1: the file's tables show no revision, or several (`shown`)
    bool marked = false;     // the marker names `revision` and the tables agree
    QList<int> shown;        // the known revisions whose tables and columns the file has
};
// The revision of a file whose stored marker is `marker` (see StoredRevisionMarker), for a marker
// at most of the current revision. A file of the current revision by its marker whose tables
// show no one revision is taken as of it: what differs is then told by SchemaDifferences.
// nullopt with the error when a schema cannot be read or made.
std::optional<FileRevision> RevisionOfFile(jet::Database& db, const std::optional<QVariant>& marker,
                                           const QStringList& addedAtOpening = {}, jet::Error* error = nullptr);

// Differences of a schema as a clerk reads them: each once (a relation lacks several triggers), the
// first `told` by name and the rest counted.
QString DifferencesText(QStringList differences, int told = 5);

} // namespace kvrdata
