/*
 * Prepares a Pohoda database beside the agenda, imports its payments through the import window and
 * shows the result in the payments list. The file must be created, given its two unfit rows and
 * set as the agenda's data file before the window reads it. The export's picker needs none of this
 * and is pictured first. Creating or linking the file can fail, and the function then ends without
 * the import pictures.
 */
#include "tools/moneyshots/PohodaImportShots.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"
#include "KVR/payments/frmPrijatePlatbyImportPohoda.h"
#include "KVR/payments/frmPrijatePlatbyImportPohodaPr.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/payments/cPohodaUhrady.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SamplePeers.h"
#include "tools/shots/WidgetShot.h"

#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Uses the first payment with at least two prescriptions, as a smaller list offers no choice, and
// preselects the second. The picker gets a pointer to a list held by the import window, so that
// window must outlive it. When no payment qualifies, no picture is saved.
void PohodaImportPickerShot(frmMain& main, frmPrijatePlatbyImportPohoda& okno, const QString& out)
{
    for (const auto& item : okno.Uhrady().Items()) {
        if (item->Predpisy().Count() < 2)
            continue;
        frmPrijatePlatbyImportPohodaPr picker(&main);
        picker.setPredpisy(&item->Predpisy());
        picker.setPredpisID(item->Predpisy().Item(2)->ID());
        shots::save(picker, out + QStringLiteral("/frmPrijatePlatbyImportPohodaPr.png"));
        return;
    }
}

// Fills the picker by hand with a made-up payment and real prescriptions, so no export has to run.
// Both recordsets stay open until the picture is saved.
void ExportPredpisyShot(frmMain& main, const QString& out)
{
    auto pasporty = std::make_shared<cADODBRecordset>();
    pasporty->setMainConnection(main.Agenda()->DataDBConnection());
    pasporty->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty ORDER BY ID;"));
    auto predpisy = std::make_shared<cADODBRecordset>();
    predpisy->setMainConnection(main.Agenda()->DataDBConnection());
    predpisy->OpenRecordset(QStringLiteral("SELECT TOP 3 * FROM Predpisy WHERE TypPredpisu=1 ORDER BY Najemnik, Obdobi DESC;"));
    frmPrijatePlatbyExportPredpisy picker(&main);
    picker.Value(QStringLiteral("Najemce"), QStringLiteral("Novák Jan"));
    picker.Value(QStringLiteral("Datum"), QDate::currentDate());
    picker.Value(QStringLiteral("Obdobi"), QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    picker.Value(QStringLiteral("Castka"), QVariant::fromValue(vb::Currency::fromUnits(4250)));
    picker.setPasporty(pasporty);
    // Each record becomes one row of the picker; at the end of the records the loop stops, so an
    // empty query adds none.
    for (; !predpisy->isEOF(); predpisy->MoveNext()) {
        const auto fields = predpisy->Fields();
        picker.Predpis(fields->Item(QStringLiteral("Pasport")).Value().toInt(), fields->Item(QStringLiteral("Celkem")).Value(),
                       fields->Item(QStringLiteral("ID")).Value().toInt(), fields->Item(QStringLiteral("VS")).Value());
    }
    picker.lvwPredpisy()->setCurrentItem(picker.lvwPredpisy()->topLevelItem(0));
    shots::save(picker, out + QStringLiteral("/frmPrijatePlatbyExportPredpisy.png"));
    // The picker lives until the function returns, so it is made to let go of the recordset before
    // that is closed.
    picker.setPasporty(nullptr);
    predpisy->CloseMe();
    pasporty->CloseMe();
}

} // namespace

void PohodaImportShots(frmMain& main, const QString& out)
{
    main.MdiArea()->closeAllSubWindows();
    cAgenda* agenda = main.Agenda();
    if (!agenda)
        return;
    ExportPredpisyShot(main, out);
    const QString file = agenda->DataDBConnection()->FileName();
    const QString folder = samplegen::SlozkaPartneru(file);
    QString error;
    // The folder has to exist before the file is created in it, and the short-circuit keeps the
    // second step from running when the first fails.
    if (!QDir().mkpath(folder) || !samplegen::PripojPohoduUhrady(file, folder, &error))
        return;
    // One payment Pohoda holds without an amount, one without its document number: listed as
    // unfit, not to be ticked.
    if (auto pohoda = jet::Database::open(QDir(folder).filePath(QStringLiteral("Pohoda.mdb"))))
        for (const char* unfit : {"CisloU, Null", "Null, KcU"})
            pohoda->execute(QStringLiteral("INSERT INTO Uhrady (DatumU, RelAgH, RelIDH, CisloH, VarSymH, RelAgU, RelIDU, CisloU, KcU) "
                                           "SELECT TOP 1 DatumU, RelAgH, RelIDH, CisloH, VarSymH, RelAgU, RelIDU, %1 "
                                           "FROM Uhrady WHERE RelAgH = 18 ORDER BY DatumU;")
                                .arg(QLatin1String(unfit)),
                            jet::Dialect::Ado);
    // The agenda is pointed at the file only now, with the unfit rows already in it, so that the
    // import window lists them.
    agenda->PohodaData().setDataFile(QDir(folder).filePath(QStringLiteral("Pohoda.mdb")));
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    if (!platby)
        return;
    QString last;
    {
        frmPrijatePlatbyImportPohoda okno(*agenda, &main);
        okno.cmdImport()->click();
        okno.lvwPlatby()->setCurrentItem(okno.lvwPlatby()->topLevelItem(0));
        shots::save(okno, out + QStringLiteral("/frmPrijatePlatbyImportPohoda.png"));
        // Taken before the payments are written, while the window still holds them as they were
        // read.
        PohodaImportPickerShot(main, okno, out);
        // Sets the tick on each payment from its state, so the ones that are not OK are unticked
        // as well and stay out of the writing.
        for (const auto& item : okno.Uhrady().Items())
            item->setChecked(item->Stav() == kvrPohodaUhrada_OK);
        // The identifier is copied out because the window is gone by the time the list is read
        // again. If nothing was written, last stays empty.
        if (okno.Uhrady().VytvorUhrady())
            last = okno.Uhrady().LastGUID();
    }
    platby->RequeryData(last);
    shots::save(main, out + QStringLiteral("/frmPrijatePlatby_pohoda.png"));
}
