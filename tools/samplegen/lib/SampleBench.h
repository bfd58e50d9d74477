#pragma once
// What the benchmarks on the large sample agenda share: the local zone named once, and the
// agenda itself, made in their temporary folder or taken from a file a former run left
// (`--agenda <file>`), so that repeated runs skip the minute of making it.
#include "tools/samplegen/lib/SampleContext.h"

#include <QString>
#include <QStringList>

namespace samplegen {

// Unnamed, the C library reads the zone again for every date made.
void PojmenujZonu();

// The file after "--agenda" in the arguments; empty when none is given.
QString ZadanaAgenda(const QStringList& arguments);

// The large agenda for a benchmark: `given` when it names a file, else one made in `folder`
// (its stages told on stderr). Empty with a message in *error when it cannot be had.
QString VelkaAgenda(const QString& given, const QString& folder, const SampleSize& size, QString* error);

} // namespace samplegen
