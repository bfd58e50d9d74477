// doubleshots OUTDIR: saves pictures of the DOUBLE export window on the sample agenda linked to
// its stand-in DOUBLE folder (samplegen's DOUBLE stage): as it opens from the archive's data,
// with a centre chosen and its popup, and after the export of the first period.
#include "KVR/exchange/frmPredpisyExportDouble.h"
#include "KVR/exchange/modDouble.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "tools/samplegen/lib/SamplePeers.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    modPredpisy::RegisterWindows();
    modDouble::RegisterWindows();
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;
    const QString path = home.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (!samplegen::PripojDouble(path, samplegen::SlozkaPartneru(path), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    main.Agenda()->DataProperties()->UpdateFromTable();

    frmPredpisyExportDouble okno(*main.Agenda(), &main);
    okno.setConnection(main.Agenda()->DataDBConnection());
    shots::save(okno, out + QStringLiteral("/frmPredpisyExportDouble.png"));

    okno.cboStredisko()->setCurrentIndex(1);
    emit okno.cboStredisko()->activated(1);
    shots::save(okno, out + QStringLiteral("/frmPredpisyExportDouble_stredisko.png"));
    const QPoint at = okno.cboStredisko()->mapToGlobal(okno.cboStredisko()->rect().center());
    okno.mnuStredisko()->popup(at);
    shots::settle();
    QScreen* screen = QApplication::primaryScreen();
    const QRect area = okno.frameGeometry().united(okno.mnuStredisko()->geometry());
    screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(out + QStringLiteral("/frmPredpisyExportDouble_popup.png"));
    okno.mnuStredisko()->hide();

    okno.cmdExport()->click();   // the question takes its default, Yes
    shots::save(okno, out + QStringLiteral("/frmPredpisyExportDouble_export.png"));
    return 0;
}
