#pragma once
// New data files for tests, copied from one made once for the whole run (making one takes long).
#include <QString>

namespace datafiletest {

// A fresh data file of that name in the test's program folder; its NazevKVR is "vzor".
QString NewDataFile(const QString& name);
// A data file of that name in the test's data folder beside the binary (KVR_SHARE), read-only
// as an installation ships it, with `nazev` as its own name (NazevKVR).
QString ShippedDataFile(const QString& name, const QString& nazev);

} // namespace datafiletest
