/*
 * Links the agenda to a Pohoda file made beside it and saves both export dialogs as they open,
 * without running an export. The file has to be in place before the dialogs are built. If the
 * folder or the file can't be made, no picture is taken.
 */
#include "tools/moneyshots/PohodaShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRdata/access/cConnection.h"
#include "tools/samplegen/lib/SamplePeers.h"
#include "tools/shots/WidgetShot.h"

#include <QDir>
#include <QMdiArea>

void PohodaShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    cAgenda* agenda = main.Agenda();
    if (!agenda)
        return;
    const QString file = agenda->DataDBConnection()->FileName();
    const QString folder = samplegen::SlozkaPartneru(file);
    QString error;
    if (!QDir().mkpath(folder) || !samplegen::PripojPohodu(file, folder, &error))
        return;
    // Both dialogs are built from this agenda, so the data file is set once for the two.
    agenda->PohodaData().setDataFile(QDir(folder).filePath(QStringLiteral("Pohoda.mdb")));
    {
        frmPredpisyExportPohoda dialog(*agenda, &main);
        dialog.setConnection(agenda->DataDBConnection());
        shots::save(dialog, out + QStringLiteral("/frmPredpisyExportPohoda.png"));
    }
    {
        frmPrijatePlatbyExportPohoda dialog(*agenda, &main);
        dialog.setConnection(agenda->DataDBConnection());
        shots::save(dialog, out + QStringLiteral("/frmPrijatePlatbyExportPohoda.png"));
    }
}
