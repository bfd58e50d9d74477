#include "tools/bench_windows/ArchiveStartBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivStart.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QMdiArea>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

// The main thread's processor time: beside the clock, what the opening thread itself worked.
double ArchiveThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void ArchiveStartLine(const char* what, int run, double ms)
{
    std::printf("%-52s %10.1f ms\n", QByteArray(what).append(" (").append(QByteArray::number(run)).append(")").constData(), ms);
    std::fflush(stdout);
}

// Picks the newest year in the start dialog as soon as it is shown and notes the time.
class ArchiveStartChooser : public QObject {
public:
    explicit ArchiveStartChooser(const QElapsedTimer& clock) : m_Clock(clock) { qApp->installEventFilter(this); }
    ~ArchiveStartChooser() override { qApp->removeEventFilter(this); }
    double m_Shown = -1;
    double m_Chosen = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* start = qobject_cast<frmPredpisyArchivStart*>(watched);
        if (!start || event->type() != QEvent::Show || m_Shown >= 0)
            return false;
        m_Shown = m_Clock.nsecsElapsed() / 1e6;
        // After the queue the show left behind: the dialog painted, as the clerk sees it.
        QTimer::singleShot(0, start, [this, start = QPointer<frmPredpisyArchivStart>(start)] {
            if (!start)
                return;
            auto* list = start->findChild<QListWidget*>(QStringLiteral("lstVyber"));
            if (list && list->count() > 1)
                list->setCurrentRow(1);
            m_Chosen = m_Clock.nsecsElapsed() / 1e6;
            if (auto* ok = start->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->click();
        });
        return false;
    }

private:
    const QElapsedTimer& m_Clock;
};

// Counts the events delivered and notes a paint of the grid's rows.
class ArchiveIdleWatch : public QObject {
public:
    explicit ArchiveIdleWatch(QWidget* rows) : m_Rows(rows) { qApp->installEventFilter(this); }
    ~ArchiveIdleWatch() override { qApp->removeEventFilter(this); }
    int m_Events = 0;
    bool m_Painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_Events;
        if (watched == m_Rows && event->type() == QEvent::Paint)
            m_Painted = true;
        return false;
    }

private:
    QWidget* m_Rows;
};

// Runs the event loop until the grid's rows were painted and a zero timer finds that nothing but
// itself was delivered since the last one: the queue drained.
bool ArchiveWaitIdle(QWidget* rows)
{
    ArchiveIdleWatch watch(rows);
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    limit.start(20000);
    int before = -1;
    std::function<void()> check;
    check = [&] {
        const int now = watch.m_Events;
        if (watch.m_Painted && before >= 0 && now - before <= 1) {
            loop.exit(0);
            return;
        }
        before = now;
        QTimer::singleShot(0, &loop, check);
    };
    QTimer::singleShot(0, &loop, check);
    return loop.exec() == 0;
}

} // namespace

namespace benchwindows {

bool MeasureArchiveStart(frmMain& main, int runs, const QString& shot)
{
    bool ok = true;
    for (int run = 1; run <= runs; ++run) {
        main.MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1);
        const double cpu = ArchiveThreadMs();
        QElapsedTimer clock;
        clock.start();
        ArchiveStartChooser chooser(clock);
        main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
        const bool idle = archiv && ArchiveWaitIdle(archiv->Grid()->viewport());
        const double total = clock.nsecsElapsed() / 1e6;
        const double totalCpu = ArchiveThreadMs() - cpu;
        const bool shown = idle && chooser.m_Chosen >= 0 && archiv->FilterActive() && archiv->rsADO()->RecordCount() > 0;
        if (!shown) {
            std::printf("prescription archive (Ctrl+A, the newest year) FAILED\n");
            ok = false;
            continue;
        }
        ArchiveStartLine("archive Ctrl+A: start dialog shown", run, chooser.m_Shown);
        ArchiveStartLine("archive: newest year chosen, shown, painted, idle", run, total - chooser.m_Chosen);
        ArchiveStartLine("archive Ctrl+A to painted and idle (total)", run, total);
        ArchiveStartLine("archive Ctrl+A to idle: main thread's processor time", run, totalCpu);
        if (run == 1) {
            // What the window shows, to compare builds by: its rows (and a digest of their texts in
            // their order), the first and last, and their sums.
            QAbstractItemModel& shownRows = *archiv->Grid()->model();
            const auto rowText = [&shownRows](int row) {
                QStringList cells;
                for (int c = 0; c < shownRows.columnCount(); ++c)
                    cells << shownRows.index(row, c).data().toString();
                return cells.join(QLatin1Char('|'));
            };
            QCryptographicHash every(QCryptographicHash::Sha1);
            for (int row = 0; row < shownRows.rowCount(); ++row)
                every.addData(rowText(row).toUtf8().append('\n'));
            std::printf("archive rows shown: %d (digest %s)\nfirst: %s\nlast: %s\nsums: %s\n", shownRows.rowCount(),
                        every.result().toHex().left(16).constData(), qPrintable(rowText(0)),
                        qPrintable(rowText(shownRows.rowCount() - 1)), qPrintable(archiv->SumaText().simplified()));
            if (!shot.isEmpty())
                main.grab().save(shot);
        }
    }
    return ok;
}

} // namespace benchwindows
