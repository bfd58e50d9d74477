#pragma once
// New data files for tests, copied from one made once for the whole run (making one takes long).
#include <QString>

namespace datafiletest {

// A fresh data file of that name in the test's program folder; its NazevKVR is "vzor".
QString NewDataFile(const QString& name);

} // namespace datafiletest
