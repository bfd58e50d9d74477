#pragma once
// Another workstation in a process of its own (kvr-otherstation beside the tests): it holds the
// write lock of a data file, as a colleague's long save or monthly run does, until released.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvrtest {

class OtherStationProcess {
public:
    OtherStationProcess() = default;
    ~OtherStationProcess();   // releases what is still held (committed)
    OtherStationProcess(const OtherStationProcess&) = delete;
    OtherStationProcess& operator=(const OtherStationProcess&) = delete;

    // Takes the write lock (exclusive: readers are kept out too) and runs the native statements
    // under it; an empty string once it holds the file, else what went wrong.
    QString Hold(const QString& file, const QStringList& statements = {}, bool exclusive = false);
    // Ends the write: committed, or rolled back; an empty string when it ended well.
    QString Release(bool commit = true);
    // Lets it commit by itself after the delay (the test's station waits for the lock meanwhile).
    void ReleaseAfter(int milliseconds);

private:
    bool Tell(const QByteArray& line);

    QProcess m_Process;
    bool m_Told = false;
};

} // namespace kvrtest
