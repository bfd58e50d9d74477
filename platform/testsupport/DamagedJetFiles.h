#pragma once
// Jet files of the Windows version damaged as they come from an office's share, made from the
// reader's fixtures in the running test's program folder: each sends libmdb into a loop.
#include <QString>
#include <functional>
#include <vector>

namespace kvrtest {

struct DamagedJetFile {
    QString path;
    bool noise = false;   // libmdb writes its warnings meanwhile
};

// Named `<stem>-<n>.mdb` in the program folder.
std::vector<DamagedJetFile> damagedJetFiles(const QString& stem);

// Runs `work` on a thread of its own; false when it has not ended within the limit (the thread
// is then left to itself, as it cannot be stopped).
bool endsWithin(int seconds, std::function<void()> work);

} // namespace kvrtest
