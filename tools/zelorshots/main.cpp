// zelorshots OUTDIR: saves pictures of the prescription archive with its "ZELOR" button and of
// the Zelor prescription export dialog (as opened, signed in, with its calendar open, and with
// a remembered series) on the sample agenda linked to the stand-in Zelor databases.
#include "KVR/app/frmMain.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/modZelor.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "tools/samplegen/lib/SamplePeers.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCalendarWidget>
#include <QPainter>
#include <QPixmap>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    const QString out = shots::OutFolder(argc, argv);
    modNajemnici::RegisterWindows();
    modPredpisy::RegisterWindows();
    modZelor::RegisterWindows();
    AppSetup::SetUp();
    prompt::setService(nullptr);
    const QString path = home.filePath(QStringLiteral("Ukazka.mdb"));
    QString error;
    if (!samplegen::VytvorUkazku(path, samplegen::SampleSize::Small(), &error)
        || !samplegen::PripojZelor(path, samplegen::SlozkaPartneru(path), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
    frmMain main;
    main.setGeometry(0, 0, 1100, 760);
    if (!main.Load() || !main.Agenda()) {
        std::fprintf(stderr, "Ukázku nelze otevřít.\n");
        return 1;
    }
    main.show();
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);

    main.RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(main);
    if (!archiv) {
        std::fprintf(stderr, "Archiv předpisů se neotevřel.\n");
        return 1;
    }
    if (QMdiSubWindow* sub = main.MdiArea()->activeSubWindow())
        sub->showMaximized();
    shots::save(main, out + QStringLiteral("/frmPredpisyArchivZelor.png"));

    frmPredpisyExport dialog(*main.Agenda(), &main);
    dialog.setConnection(archiv->rsADO()->MainConnection());
    shots::save(dialog, out + QStringLiteral("/frmPredpisyExport.png"));
    dialog.Prihlaseni()->cboUsers()->setCurrentIndex(1);
    dialog.Prihlaseni()->txtPassword()->setText(QStringLiteral("Jaro2026"));
    dialog.cboStredisko()->setCurrentIndex(1);
    shots::save(dialog, out + QStringLiteral("/frmPredpisyExportPrihlaseni.png"));
    dialog.Kalendar()->Show(dialog.txtSplatno());
    shots::settle();
    // The calendar is a pop-up of its own: painted where it stands over the dialog.
    QWidget* calendar = dialog.Kalendar()->MonthView();
    const QPoint at = dialog.mapFromGlobal(calendar->mapToGlobal(QPoint(0, 0)));
    const QRect whole = dialog.rect().united(QRect(at, calendar->size()));
    QPixmap picture(whole.size());
    picture.fill(Qt::darkGray);
    {
        QPainter painter(&picture);
        painter.drawPixmap(-whole.topLeft(), dialog.grab());
        painter.drawPixmap(at - whole.topLeft(), calendar->grab());
    }
    picture.save(out + QStringLiteral("/frmPredpisyExportKalendar.png"));
    dialog.Kalendar()->Close();
    return 0;
}
