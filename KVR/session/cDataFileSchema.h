#pragma once
// What the opening learns from a data file's schema. The revision the file is of: the one its
// marker names when its tables and columns are those of that revision, else the one they show.
// A marker that is missing, no whole number or names a revision the tables deny is never taken
// for a revision to upgrade from: the steps of older revisions would run over a newer schema.
// A file of the current revision that lacks one of its tables is damaged. And what the file lacks
// of the program's own schema, or holds otherwise, which the clerk is offered to put right.
#include <QString>
#include <QVariant>
#include <optional>

namespace jet {
class Database;
}
namespace kvrdata {
struct SpelledValuesAhead;
}

class cDataFileSchema {
public:
    // The revision marker as stored: nullopt without its row.
    static std::optional<QVariant> StoredMarker(jet::Database& db);
    // The marker as a revision number: a whole number (possibly above the known revisions);
    // nullopt for Null, a text, a fraction or a negative number.
    static std::optional<int> MarkerRevision(const std::optional<QVariant>& marker);

    // Why a file is not opened, for the agenda to tell: its source and number for the log.
    struct Refusal {
        QString source;
        int number = 0;
        QString text;
    };

    struct Revision {
        int revision = -1;
        // Set when the tables decided against the marker: said to the clerk, and the marker is
        // to be written anew.
        QString notice;
    };
    // The revision of the file at `fileName` whose stored marker is `marker`; nullopt when the
    // file cannot be used, with `refusal` saying why. `writable`: the marker can be written anew.
    static std::optional<Revision> Determine(jet::Database& db, const QString& fileName, const std::optional<QVariant>& marker,
                                             bool writable, QString* refusal);

    // Whether the program may write into the file of `revision`: not while it holds triggers that
    // are not the program's, which would run at every write, nor, before an upgrade, relations
    // that are not the program's, whose triggers the upgrade would make, nor table statements or
    // indexes that are not the program's, which would refuse its rows or compute at its writes.
    // The clerk may have them dropped (those bearing the program's names made again, the tables
    // rebuilt to the program's statements with their rows); else the file is not opened, with
    // `refusal` saying why.
    static bool CheckTriggers(jet::Database& db, const QString& fileName, int revision, Refusal* refusal);

    // A file at the current revision compared with the program's schema: what differs is said,
    // and when indexes or triggers are missing, or relations or saved queries differ, the clerk
    // may have them put right from the program's schema (not in a file that can only be read).
    // False when the file is not to be worked on: its saved queries differ and the clerk would
    // not have them put right (the program would read other records through them), with
    // `refusal` saying so.
    static bool CheckCurrent(jet::Database& db, const QString& fileName, bool readOnly, Refusal* refusal);

    // Numbers and dates the file holds as texts ('1 000,50' in an amount, '1.2.2026' in a date):
    // the rows read them as the values they spell, SQL's sums and filters as texts. They are
    // rewritten as those values in one transaction and named; a file that can only be read, or
    // where the rewrite fails, is damaged and not opened, with `refusal` saying why. `ahead` is
    // what was read of them while the file was checked.
    static bool CheckValues(jet::Database& db, const QString& fileName, bool readOnly, Refusal* refusal,
                            kvrdata::SpelledValuesAhead* ahead = nullptr);

private:
    static QString MarkerText(const std::optional<QVariant>& marker, const QString& fileName);
};
