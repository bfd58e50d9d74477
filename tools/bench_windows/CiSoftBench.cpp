/*
 * Links the agenda to files in a temporary folder, then times two exports by clicking the export
 * buttons of the real windows. Row counts read by SQL beforehand are what the two steps check
 * their results against. The link comes first because the second step opens the database that the
 * agenda's source 0 names. The temporary folder has to outlive both steps, as the linked files and
 * the written text file lie in it.
 */
#include "tools/bench_windows/CiSoftBench.h"

#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QDir>
#include <cstdio>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

namespace {

// Gives the first column of the first row, or an invalid QVariant when there is no database,
// recordset or row. Callers convert it straight away and get 0 or an empty string then.
QVariant CiSoftScalar(cAgenda& agenda, const QString& sql)
{
    const auto db = agenda.DAODataDB();
    const auto rs = db ? db->OpenRecordset(sql, 4) : nullptr;
    return rs && !rs->isEOF() ? rs->value(0) : QVariant();
}

// Counts CR LF pairs, so a last line without one is not counted. A file that cannot be opened
// gives -1, which no row count can equal.
int CiSoftLines(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("\r\n")) : -1;
}

} // namespace

void MeasureCiSoft(frmMain& main, cAgenda& agenda, const CiSoftMeasure& measure)
{
    QTemporaryDir dir;
    QString error;
    if (!samplegen::PripojCiSoft(agenda.DataDBName(), dir.path(), &error))
        return;
    // The link as the options window sets it for the open agenda.
    agenda.ZelorData().setSource(0, QDir(dir.path()).filePath(QStringLiteral("Zelor.mdb")));

    const QString obdobi =
        CiSoftScalar(agenda, QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    const int predpisy = CiSoftScalar(agenda, QStringLiteral("SELECT Count(*) FROM sqlSlozenkyCiSoft WHERE Obdobi = '%1' "
                                                             "AND KUhrade > 0").arg(obdobi)).toInt();
    const int pasporty = CiSoftScalar(agenda, QStringLiteral("SELECT Count(*) FROM Pasporty")).toInt();
    std::printf("period %s: %d prescriptions still to pay; %d passports\n", qPrintable(obdobi), predpisy, pasporty);
    const QString path = dir.filePath(QStringLiteral("Slozenky.txt"));
    std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmPredpisyArchivCiSoft, main));
    auto* cisoft = dynamic_cast<frmPredpisyArchivCiSoft*>(made.get());
    if (cisoft) {
        cisoft->setFilter(QStringLiteral("Obdobi = '%1'").arg(obdobi));
        cisoft->txtFile()->setText(path);
        measure("postal-order file of the latest month (prescriptions still to pay)", [&] {
            cisoft->cmdExport()->click();
            // Needs one line for each prescription and at least 10,000 of them: an agenda with
            // 9,999 reports a failure even when the file is complete.
            return predpisy >= 10000 && CiSoftLines(path) == predpisy;
        });
    }
    // The first window is destroyed before the second is created. The reset below alone would
    // create the new one first and only then delete the old.
    made.reset();

    made.reset(cCommandRegistry::instance().Create(cmd::frmExportKodyKVR, main));
    auto* kody = dynamic_cast<frmExportKodyKVR*>(made.get());
    if (kody) {
        measure("passport codes of the whole tree into Zelor", [&] {
            kody->cmdExport()->click();
            auto zelor = jet::Database::open(vb::CStr(agenda.ZelorData().Source(0)));
            auto rows = zelor ? zelor->query(QStringLiteral("SELECT Count(*) FROM ZelorKVRID")) : nullptr;
            // Passes when more than half of the passports have a row: with 1,001 passports the
            // integer half is 500, so 501 rows are enough.
            return rows && rows->next() && rows->value(0).toInt() > pasporty / 2;
        });
    }
}
