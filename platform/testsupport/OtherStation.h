#pragma once
// Another workstation on the same data file: a handle of its own that takes the file's write
// lock, writes under it and ends its transaction either at once or from a thread of its own
// after a while, so that the test's station meets the held file in the middle of its work.
#include <QString>
#include <QStringList>
#include <thread>

struct sqlite3;

namespace kvrtest {

class OtherStation {
public:
    // It waits for the file as long as WaitMs (the test's station may hold it).
    explicit OtherStation(const QString& file, int WaitMs = 10000);
    ~OtherStation();   // waits for a pending end, rolls back what is still held
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;

    // Takes the write lock (BEGIN IMMEDIATE) and runs the native statements under it; an
    // empty string when all went well, else the engine's message.
    QString Hold(const QStringList& statements = {});
    // A read transaction: the file's shared lock, as a station reading a long list holds it.
    QString HoldRead(const QString& select);
    // Ends the held transaction: committed or rolled back now, or committed after the delay by
    // a thread of its own (the test's station waits for the lock meanwhile).
    QString Commit();
    void Rollback();
    void CommitAfter(int milliseconds);
    // One value of a native SELECT, outside any transaction of the test's station.
    QString Value(const QString& select);

private:
    QString Exec(const QString& sql);
    void Join();

    sqlite3* m_Db = nullptr;
    std::thread m_Ender;
};

// The same data file as a second workstation of this process opens it: another name of it (a
// hard link in a folder of its own), so that the engine gives that station a handle, locks and
// transactions of its own, as it does to another machine on the file's share.
QString SecondStationPath(const QString& file);

// What another station meets taking each file's write lock with no wait, as a colleague's save
// or export would while the clerk reads a box: an empty string for each one it took (and let go).
QStringList LocksAtOnce(const QStringList& files);

} // namespace kvrtest
