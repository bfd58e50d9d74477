/*
 * Decides which schema revision a data file is of by weighing its stored marker against its
 * tables. The marker is read raw, narrowed to a whole number and then believed only if the tables
 * of that revision match. Otherwise the tables are compared with each known revision, and a single
 * match decides.
 */
#include "KVRdata/schema/FileRevision.h"

#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

#include <cmath>
#include <limits>

namespace kvrdata {

std::optional<QVariant> StoredRevisionMarker(jet::Database& db)
{
    // A failed query and a missing row both end as nullopt. A row holding Null gives a Null
    // QVariant instead, which MarkerRevision refuses later.
    auto row = db.queryNative(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE UserID = 0 AND ValueName = ?"),
                              {QStringLiteral("Revize")});
    if (!row || !row->next())
        return std::nullopt;
    // Two markers beside each other say no revision, whichever of them the engine reads first.
    QVariantList markers{row->value(0)};
    // Rows with 5 and 7 give the list {5, 7}, whose type falls to the default case of
    // MarkerRevision and so yields no revision.
    while (row->next())
        markers << row->value(0);
    return markers.size() == 1 ? markers.front() : QVariant(markers);
}

std::optional<int> MarkerRevision(const std::optional<QVariant>& marker)
{
    if (!marker || marker->isNull())
        return std::nullopt;
    switch (marker->typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: {
        const qlonglong value = marker->toLongLong();
        // The range is checked before narrowing: 2147483648 would not fit an int.
        if (value < 0 || value > std::numeric_limits<int>::max())
            return std::nullopt;
        return int(value);
    }
    case QMetaType::Double: {
        const double value = marker->toDouble();
        // 12.0 passes as 12 and 12.5 is refused. NaN slips through the range tests but differs
        // from its own truncation, so it is refused too.
        if (value < 0 || value > std::numeric_limits<int>::max() || std::trunc(value) != value)
            return std::nullopt;
        return int(value);
    }
    default: return std::nullopt;
    }
}

std::optional<FileRevision> RevisionOfFile(jet::Database& db, const std::optional<QVariant>& marker,
                                           const QStringList& addedAtOpening, jet::Error* error)
{
    const std::optional<int> marked = MarkerRevision(marker);
    if (marked) {
        // Asking about the marked revision alone spares comparing the others. An error here is not
        // final, as the full comparison below still runs.
        const auto agrees = RevisionsOfTables(db, {*marked}, addedAtOpening, error);
        if (agrees && !agrees->isEmpty())
            return FileRevision{*marked, true, {*marked}};
    }
    // The tables tell which revision the file is of: every known revision compared.
    QList<int> known;
    for (int revision = 0; revision <= cAgendaVerze::CurrentRevision; ++revision)
        known << revision;
    const auto shown = RevisionsOfTables(db, known, addedAtOpening, error);
    if (!shown)
        return std::nullopt;
    // One match outweighs a marker that is missing or denied, and marked is then false.
    if (shown->size() == 1)
        return FileRevision{shown->first(), false, *shown};
    // A file of the current revision that was changed: the comparison then tells what differs.
    if (marked == cAgendaVerze::CurrentRevision)
        return FileRevision{*marked, true, *shown};
    // With -1, an empty list means that no revision matched and a longer one that several did.
    return FileRevision{-1, false, *shown};
}

QString DifferencesText(QStringList differences, int told)
{
    differences.removeDuplicates();
    QStringList named = differences.mid(0, told);
    // The number is the total, not the remainder: seven distinct differences with told = 5 give
    // five names and a count of 7.
    if (differences.size() > told)
        named << QStringLiteral("a další (rozdílů je celkem %1)").arg(differences.size());
    return named.join(QStringLiteral("; "));
}

} // namespace kvrdata
