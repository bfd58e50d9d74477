// exchangeshots OUTDIR: saves pictures of the postal-order window of the prescription archive
// (a file chosen, the purpose typed) and of the passport-code export to Zelor (as it opens, and
// after a run that the Zelor database refused), on the sample agenda linked to its peers.
#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/exchange/modExportyCiSoftZelor.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "platform/core/jet/Database.h"
#include "tools/samplegen/lib/SamplePeers.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    modExportyCiSoftZelor::RegisterWindows();
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;
    cAgenda& agenda = *main.Agenda();
    QString error;
    if (!samplegen::PripojCiSoft(agenda.DataDBName(), home.path(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString zelor = home.filePath(QStringLiteral("Zelor.mdb"));
    agenda.ZelorData().setSource(0, zelor);

    std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmPredpisyArchivCiSoft, main));
    if (auto* cisoft = dynamic_cast<frmPredpisyArchivCiSoft*>(made.get())) {
        cisoft->txtFile()->setText(home.filePath(QStringLiteral("Slozenky.txt")));
        cisoft->txtUcel()->setText(QStringLiteral("Nájemné a služby 09/2027"));
        shots::save(*cisoft, out + QStringLiteral("/frmPredpisyArchivCiSoft.png"));
    }
    made.reset(cCommandRegistry::instance().Create(cmd::frmExportKodyKVR, main));
    if (auto* kody = dynamic_cast<frmExportKodyKVR*>(made.get())) {
        shots::save(*kody, out + QStringLiteral("/frmExportKodyKVR.png"));
        // A Zelor database without the code table: the window after the failed run.
        jet::Database::open(zelor)->execute(QStringLiteral("DROP TABLE ZelorKVRID;"));
        kody->cmdExport()->click();
        shots::save(*kody, out + QStringLiteral("/frmExportKodyKVR-chyba.png"));
    }
    made.reset();
    return 0;
}
