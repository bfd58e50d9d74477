// zelorshots OUTDIR: saves pictures of the prescription archive with its "ZELOR" button and of
// the Zelor prescription export dialog (as opened, signed in, with its calendar open, and with
// a remembered series) on the sample agenda linked to the stand-in Zelor databases; then the
// boxes of a run: the prescription export's question, and the payment export's question, its
// box of a payment left out, its last message, the list of what it left out and the question
// of a run again without "Pouze nové".
#include "KVR/app/frmMain.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExport.h"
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
#include "platform/widgets/prompt/QtPrompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QCalendarWidget>
#include <QPainter>
#include <QPixmap>

namespace {

// Saves every message box that a click brings up as "<name>-<n>.png" and answers it: a question
// with `answer`, any other box with OK.
void BoxShots(QAbstractButton* button, const QString& name, QMessageBox::StandardButton answer)
{
    int n = 0;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shots::settle();
        box->grab().save(name + QStringLiteral("-%1.png").arg(++n));
        QAbstractButton* reply = box->button(answer);
        (reply ? reply : box->button(QMessageBox::Ok))->click();
    });
    timer.start();
    button->click();
    timer.stop();
}

} // namespace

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

    prompt::setService(std::make_shared<prompt::QtPrompt>());
    BoxShots(dialog.cmdExport(), out + QStringLiteral("/frmPredpisyExport_otazka"), QMessageBox::No);

    if (!samplegen::PripojZelorPlatby(path, samplegen::SlozkaPartneru(path), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    frmPrijatePlatbyExport platby(main, *main.Agenda(), &main);
    platby.setConnection(archiv->rsADO()->MainConnection());
    platby.cboUsers()->setCurrentIndex(platby.cboUsers()->findText(QStringLiteral("Účetní bez hesla")));
    shots::save(platby, out + QStringLiteral("/frmPrijatePlatbyExport.png"));
    BoxShots(platby.cmdExport(), out + QStringLiteral("/frmPrijatePlatbyExport_beh"), QMessageBox::Yes);
    platby.chkOnlyNew()->setChecked(false);
    BoxShots(platby.cmdExport(), out + QStringLiteral("/frmPrijatePlatbyExport_znovu"), QMessageBox::No);
    return 0;
}
