#pragma once
// Checked-in schema listings (tests/data/*.txt) against the schema of a created file. Run the
// tests with KVR_WRITE_LISTINGS=1 to rewrite the listings after an intended schema change.
#include <QStringList>

namespace listingtest {

// Compares the lines with the listing data/<name>; with KVR_WRITE_LISTINGS set, writes them
// there under the header instead and skips.
void expectListing(const QString& name, const char* header, const QStringList& actual);

} // namespace listingtest
