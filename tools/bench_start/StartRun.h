#pragma once
// One measured start of a program: spawned with the start watch preloaded, waited for (killed
// after two minutes), and its moments read back as the parts of the start in milliseconds.
#include <QString>
#include <QStringList>
#include <vector>

class StartHome;

class StartRun {
public:
    // The parts of the start, in the order they follow each other; the typing at the login is
    // left out of the total.
    static const QStringList& PartNames();

    // Starts `program` in the folder of `home` with the watch `hook` preloaded; false when the
    // start did not reach the idle main window (the reason in Problem()).
    bool Run(const QString& program, const QString& hook, const StartHome& home, const QString& workFolder);

    const std::vector<double>& Parts() const { return m_Parts; }
    double Total() const { return m_Total; }
    // The symbol lookups of the dynamic loader before main(), as it counts them.
    long long SymbolLookups() const { return m_SymbolLookups; }
    const QString& Problem() const { return m_Problem; }

private:
    bool spawnAndWait(const QString& program, const QStringList& environment);
    bool readReport(const QString& path, long long started);
    void readLoaderStatistics(const QString& prefix);

    std::vector<double> m_Parts;
    double m_Total = 0;
    long long m_SymbolLookups = 0;
    QString m_Problem;
};
