/*
 * Builds two import files in memory, writes them to a temporary folder and reads them in through
 * the windows a clerk uses. Each import is checked against the number of lines or types that was
 * generated. Around the SIPO import it also records how long the event loop stood still and how
 * far the peak memory rose.
 */
#include "tools/bench_windows/FileImportsBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/inspections/frmRevizeTypy.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyImport.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/guid/modGUID.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

// A lower limit for the file: whole lines are added until it is reached, so the last one may run
// past it.
constexpr qint64 kSipoBytes = 50LL * 1024 * 1024;
// The step names below spell out 16,000, so they have to change together with this number.
constexpr int kTypes = 16000;

// True only when every byte was accepted, so a half-written file is not imported.
bool FileImportsWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The agenda's payers one a line, over and over, until the file has 50 MB.
QByteArray FileImportsSipo(cAgenda& agenda, int* lines)
{
    QList<QByteArray> payers;
    const auto db = agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT SIPO FROM Najemnici WHERE SIPO Is Not Null ORDER BY SIPO"), 4)
                       : nullptr;
    // Each payer's line is encoded once here and then reused. The symbol is padded or cut to
    // exactly ten characters, "123" getting seven spaces, so that the fields after it keep their
    // columns.
    for (; rs && !rs->isEOF(); rs->MoveNext())
        payers << codepage::CodePage::windows1250().fromUnicode(
            QStringLiteral("000001") + rs->value(0).toString().leftJustified(10).left(10)
            + QStringLiteral("012027111  1500.0010.01.2027Nájemné a služby\r\n"));
    QByteArray bytes;
    // Without payers the modulo below would divide by zero.
    if (payers.isEmpty())
        return bytes;
    // The 100 spare bytes hold the line that passes the limit, so the buffer need not grow at the
    // end.
    bytes.reserve(kSipoBytes + 100);
    while (bytes.size() < kSipoBytes)
        bytes += payers.at((*lines)++ % payers.size());
    return bytes;
}

// One type a line, fields parted by tabs, each with a new GUID. The last field runs from 1 to 60
// and starts again: i = 59 gives 60, i = 60 gives 1.
QByteArray FileImportsTypes()
{
    QByteArray bytes;
    for (int i = 0; i < kTypes; ++i)
        bytes += codepage::CodePage::windows1250().fromUnicode(
            NewGuidString() + QStringLiteral("\tTyp zařízení %1\tKontrola a zkouška číslo %1\t%2\r\n").arg(i).arg(1 + i % 60));
    return bytes;
}

// The process's peak resident memory so far, in MB.
long FileImportsPeakMB()
{
    // Linux reports ru_maxrss in kilobytes. It is a high-water mark that does not fall, so a step
    // that stays below an earlier peak shows no rise.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The longest time the event loop did not run while a piece of work ran: a timer that should
// fire every 10 ms notes the longest gap between its firings.
class FileImportsFreeze {
public:
    FileImportsFreeze()
    {
        m_Timer.setInterval(10);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] {
            // restart() returns the time since the last firing and starts the next gap at once:
            // gaps of 10, 12 and 250 ms leave 250. A gap is noted only when a firing ends it, so
            // events must run after the work for its last stretch to count.
            m_Longest = std::max(m_Longest, m_Since.restart());
            ++m_Firings;
        });
        m_Since.start();
        m_Timer.start();
    }
    void Report() const
    {
        std::printf("%-52s %7lld ms longest, %d times run\n", "  event loop kept waiting", static_cast<long long>(m_Longest),
                    m_Firings);
    }

private:
    QTimer m_Timer;
    QElapsedTimer m_Since;
    qint64 m_Longest = 0;
    int m_Firings = 0;
};

// The payments window must be open first, because the import window works on its payments and
// tenants.
void MeasureSipoFile(frmMain& main, cAgenda& agenda, const QString& folder, const FileImportsMeasure& measure)
{
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    int lines = 0;
    const QString path = folder + QStringLiteral("/ZA274512.950");
    if (!platby || !FileImportsWrite(path, FileImportsSipo(agenda, &lines))
        || !FileImportsWrite(folder + QStringLiteral("/PZ274512.950"), "PRUVODKA\r\n"))
        return;
    std::printf("%-52s %10d lines, %lld bytes\n", "  SIPO file", lines, static_cast<long long>(QFileInfo(path).size()));
    frmPrijatePlatbyImport okno(agenda, &main);
    okno.setPrijatePlatby(platby->PrijatePlatby());
    okno.setNajemnici(platby->Najemnici());
    okno.txtFile()->setText(path);
    okno.txtPruvodka()->setText(cPrijatePlatbySipo::Pruvodka(path));
    okno.show();
    // Has to be read before the import, as the mark cannot be reset afterwards.
    const long peakBefore = FileImportsPeakMB();
    {
        // Started right before the step, so building the window does not count as waiting; the
        // block ends the timer before the memory is reported.
        const FileImportsFreeze freeze;
        measure("SIPO paid-payments file of 50 MB read in its window", [&] { return okno.ImportujSoubor() == lines; });
        freeze.Report();
    }
    std::printf("%-52s %7ld MB before, %ld MB after\n", "  peak memory of the process", peakBefore, FileImportsPeakMB());
    okno.close();
    main.MdiArea()->closeAllSubWindows();
}

void MeasureTypesFile(frmMain& main, cAgenda& agenda, const QString& folder, const FileImportsMeasure& measure)
{
    const QString path = folder + QStringLiteral("/Revize.kvr");
    if (!FileImportsWrite(path, FileImportsTypes()))
        return;
    main.RunMenuCommand(QStringLiteral("mnuEvidenceRevizeTypy"));
    auto* types = qobject_cast<frmRevizeTypy*>(main.ActiveChild());
    const auto db = agenda.DAODataDB();
    if (!types || !db)
        return;
    // Counts in the table itself and gives -1 when the count cannot be read.
    const auto stored = [&] {
        const auto rs = db->OpenRecordset(QStringLiteral("SELECT Count(*) FROM RevizeTypy"), 4);
        return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
    };
    const int before = stored();
    // Both passes expect the same total. From 40 stored types the first must reach 16,040; the
    // second reads the same GUIDs and must stay at 16,040, in the table and in the list.
    for (const char* what : {"equipment types list of 16,000 new types", "the same list again (16,000 types updated)"}) {
        measure(what, [&] {
            types->cmdImport_Click(path);
            return stored() == before + kTypes && types->lvRevize()->topLevelItemCount() == before + kTypes;
        });
    }
    main.MdiArea()->closeAllSubWindows();
}

} // namespace

// The two parts share the folder but not their outcome: when the first returns early, the second
// still runs.
void MeasureFileImports(frmMain& main, cAgenda& agenda, const FileImportsMeasure& measure)
{
    QTemporaryDir dir;
    MeasureSipoFile(main, agenda, dir.path(), measure);
    MeasureTypesFile(main, agenda, dir.path(), measure);
}
