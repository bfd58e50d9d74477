#pragma once
// What each of the historic steps 1 to 7 adds to a data file. The base schema holds all of it;
// taken away again, newest first, it turns a file of the base schema into one of an older
// revision, so that a file of that revision can take the old file's rows and then go through
// the very steps (with their data fixes) that the old file would go through when opened.
#include "platform/core/jet/JetTypes.h"

#include <QStringList>

namespace jet {
class Database;
}

class HistoricSchema {
public:
    // The revision that the base schema stands at.
    static constexpr int BaseRevision = 7;

    struct StepObjects {
        QStringList tables;
        QStringList columns;   // "Table.Column"
        QStringList indexes;   // "Table.Index" made on a column the older file already had
        QStringList queries;
    };

    // What the step to `revision` (1 to BaseRevision) adds; nothing for any other.
    static const StepObjects& AddedBy(int revision);

    // Takes away what the steps after `revision` add. False with the engine's error when a
    // statement fails; the caller's transaction then holds a half-changed schema to roll back.
    static bool TakeBackTo(jet::Database& engine, int revision, jet::Error* error);

    // Drops the column with the indexes on it (the engine drops no indexed column).
    static bool DropColumn(jet::Database& engine, const QString& table, const QString& column);

private:
    static bool takeAway(jet::Database& engine, const StepObjects& objects);
};
