/*
 * Writes a SIPO file from the payers in the agenda, times its import through the objects of the
 * open payments window, then times the export. The count of lines written goes from the file
 * builder to the first step, which passes only when the import returns that count and it is at
 * least 10,000. The steps run in this order because the export works on payments the import has
 * just added.
 */
#include "tools/bench_windows/PaymentTransfersBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbySipo.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// One line per payer with a connection number.
QByteArray TransfersSipoFile(cAgenda& agenda, int* lines)
{
    QByteArray bytes;
    const auto db = agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(QStringLiteral("SELECT SIPO FROM Najemnici WHERE SIPO Is Not Null ORDER BY SIPO"), 4)
                       : nullptr;
    // Without a database or a recordset the loop does not run and the result is empty.
    for (; rs && !rs->isEOF(); rs->MoveNext()) {
        // The number fills exactly ten characters: "12345" gets five spaces, a longer one is cut.
        // Windows-1250 uses one byte a character, so the columns after it keep their byte
        // positions.
        bytes += codepage::CodePage::windows1250().fromUnicode(
            QStringLiteral("000001") + rs->value(0).toString().leftJustified(10).left(10)
            + QStringLiteral("012027111  1500.0010.01.2027Nájemné a služby\r\n"));
        ++*lines;
    }
    return bytes;
}

} // namespace

void MeasurePaymentTransfers(frmMain& main, cAgenda& agenda, const PaymentTransfersMeasure& measure)
{
    main.RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = modPlatby::Platby(main);
    const auto db = agenda.DAODataDB();
    if (!platby || !db)
        return;
    // Holds both the imported file and the exported one, and is deleted with them when the
    // function returns.
    QTemporaryDir dir;
    int lines = 0;
    const QString path = dir.filePath(QStringLiteral("ZA274512.999"));
    {
        // The inner block closes the file, and so flushes it, before the import opens the same
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(TransfersSipoFile(agenda, &lines)) < 0)
            return;
    }
    measure("SIPO paid-payments file read and stored (one line per SIPO payer)", [&] {
        cPrijatePlatbySipo import;
        const auto platci = cPrijatePlatbySipo::NactiPlatce(*platby->Najemnici());
        return import.Importuj(*platby->PrijatePlatby(), platci, path) == lines && lines >= 10000;
    });
    db->Execute(QStringLiteral("UPDATE PrijatePlatby SET Export = #2000-01-01# WHERE Doklad <> 'SIPO999'"));
    measure("payments transfer file written (the new SIPO payments)", [&] {
        const QString written = platby->PrijatePlatby()->Uhrady_Export(dir.path());
        return !written.isEmpty() && QFileInfo(written).size() > 0;
    });
}
