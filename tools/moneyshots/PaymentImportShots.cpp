/*
 * Reads the sample's SIPO file through the import window, with the path filled in directly in
 * place of a file dialog, and then shows the payments list. The import window borrows the list's
 * payments and tenants, so the list has to be open first.
 */
#include "tools/moneyshots/PaymentImportShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyImport.h"
#include "KVR/payments/modPlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/home/ProgramFolder.h"
#include "tools/shots/WidgetShot.h"

#include <QLineEdit>
#include <QMdiArea>

void PaymentImportShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    {
        frmPrijatePlatbyImport okno(*main.Agenda(), &main);
        okno.setPrijatePlatby(platby->PrijatePlatby());
        okno.setNajemnici(platby->Najemnici());
        const QString path = home::programFile(QStringLiteral("SIPO/ZA274512.001"));
        okno.txtFile()->setText(path);
        okno.txtPruvodka()->setText(cPrijatePlatbySipo::Pruvodka(path));
        // The file and its Pruvodka must both be filled in before the import runs.
        okno.ImportujSoubor();
        shots::save(okno, out + QStringLiteral("/frmPrijatePlatbyImport.png"));
    }
    // The list was opened before the import, so it is read again to include the new payments, and
    // the move to the last record comes after that.
    platby->RequeryData();
    platby->rsADO()->MoveLast();
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby_sipo.png"));
}
