#pragma once
// The integrity check of a data file no one writes to, spread over the processor's cores: the
// structure of the whole file once, and each table's rows against its indexes on a connection
// of its own, largest tables first. Together as thorough as SQLite's full check of the file,
// in about the time of its largest table; the caller's own work goes on meanwhile.
#include <QMutex>
#include <QStringList>
#include <atomic>
#include <thread>
#include <vector>

namespace datafiles {

class cDataFileCheck {
public:
    // Full: as thorough as SQLite's full check. Quick: each table's pages and its indexes' pages
    // reached and well formed (SQLite's quick check, table by table), not rows against indexes.
    enum class Depth { Full, Quick };

    explicit cDataFileCheck(QString path, Depth depth = Depth::Full) : m_Path(std::move(path)), m_Depth(depth) { }
    ~cDataFileCheck();
    cDataFileCheck(const cDataFileCheck&) = delete;
    cDataFileCheck& operator=(const cDataFileCheck&) = delete;

    // Starts the check in the background.
    void Start();
    // Waits for its end: the problems found, empty for a sound file.
    QStringList Problems();
    // After Problems: a reader met another station's write and could not look (no problem of the file).
    bool Busy() const { return m_Busy; }

private:
    void work();
    void note(const QStringList& problems);

    QString m_Path;
    Depth m_Depth;
    std::atomic<bool> m_Busy{false};
    QStringList m_Tasks;   // the statements of the check
    std::atomic<qsizetype> m_Next{0};
    std::vector<std::thread> m_Workers;
    QMutex m_Lock;
    QStringList m_Problems;
};

} // namespace datafiles
