// The export window of each text export, fresh and after a run, as PNG pictures in OUTDIR.
#include "KVR/outputs/frmVystupyExport.h"
#include "KVR/shell/AppSetup.h"
#include "KVRVystupy/outputs/cVystupyExport.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    AppSetup::SetUp();
    if (argc < 2) {
        std::fprintf(stderr, "usage: outputshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    for (const int kind : {kvrVystupExport_DruhySluzeb, kvrVystupExport_Najemnici, kvrVystupExport_PredpisyAll}) {
        cVystupyExport exporter;
        exporter.Action(kind);
        frmVystupyExport window;
        window.setVystupyExport(&exporter);
        shots::save(window, out.filePath(QStringLiteral("frmExport_%1.png").arg(kind)));
        if (kind == kvrVystupExport_PredpisyAll) {
            // Part way through a long export.
            exporter.ValueBar.Raise(360000);
            exporter.UpdateBar.Raise(240000);
            shots::save(window, out.filePath(QStringLiteral("frmExport_%1_prubeh.png").arg(kind)));
        }
        window.setVystupyExport(nullptr);
    }
    return 0;
}
