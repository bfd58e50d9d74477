#include "tools/moneyshots/ZelorPlatbyShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/prompt/Prompt.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/shots/WidgetShot.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

void ZelorPlatbyShots(frmMain& main, const QString& out)
{
    cAgenda* agenda = main.Agenda();
    if (!agenda)
        return;
    const QString folder = QDir(out).filePath(QStringLiteral("zelor"));
    QDir().mkpath(folder);
    const QString zelorPath = folder + QStringLiteral("/Zelor.mdb");
    const QString systemPath = folder + QStringLiteral("/zelordta.mdb");
    // Files left by an earlier run are removed, so both databases start from nothing.
    QFile::remove(zelorPath);
    QFile::remove(systemPath);
    if (!kvrfixtures::WriteZelorDatabase(zelorPath) || !kvrfixtures::WriteZelorSystemDatabase(systemPath))
        return;
    agenda->ZelorData().setSource(0, zelorPath);
    agenda->DataProperties()->setValue(QStringLiteral("ZELOR_SYSTEM"), systemPath);

    {
        // The block ends the notice's life before the export dialog is made.
        frmPrijatePlatbyInfo1 info(&main);
        shots::save(info, out + QStringLiteral("/frmPrijatePlatbyInfo1.png"));
    }
    frmPrijatePlatbyExport dialog(main, *agenda, &main);
    dialog.setConnection(agenda->DataDBConnection());
    dialog.cboUsers()->setCurrentIndex(1);
    dialog.txtPassword()->setText(QStringLiteral("Jaro2026"));
    shots::save(dialog, out + QStringLiteral("/frmPrijatePlatbyExport.png"));

    // Declared before the symbol dialog, so it is destroyed after the dialog that was given it.
    cDAODBServices services;
    services.Init(zelorPath);
    frmPrijatePlatbyExportSymbol symbol(&main);
    symbol.setDAODB(services);
    symbol.setValue(QStringLiteral("Najemce"), QStringLiteral("Novák Jan"));
    symbol.setValue(QStringLiteral("Datum"), QDate(2026, 3, 12));
    symbol.setValue(QStringLiteral("Obdobi"), QStringLiteral("202603"));
    symbol.setValue(QStringLiteral("Castka"), 4850.0);
    symbol.txtVSymbol()->setText(QStringLiteral("0000120326"));
    shots::save(symbol, out + QStringLiteral("/frmPrijatePlatbyExportSymbol.png"));
    // The dialog is taken off the screen before the database it works with is closed.
    symbol.hide();
    services.CloseDatabase();
}
