// technicalshots OUTDIR: saves pictures of the technical-record lists of the sample agenda's first
// building and first flat (each as its card opens it), their record dialogs filled as for an
// edit, and the repair fund window with its property dialog.
#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/technical/cEvidenceWindow.h"
#include "KVR/technical/frmDodavatelDlg.h"
#include "KVR/technical/frmDuvernikDlg.h"
#include "KVR/technical/frmFondOpravProperty.h"
#include "KVR/technical/frmKlozetDlg.h"
#include "KVR/technical/frmKoupelnaDlg.h"
#include "KVR/technical/frmVytahyDlg.h"
#include "KVR/technical/frmVytapeniDlg.h"
#include "KVR/technical/modTechnicke.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// Value of the first column in the first row, so the ORDER BY in the SQL decides which record
// counts as first. Returns 0 when there is no recordset or no row, and main passes that 0 on as it
// is.
int FirstPasport(frmMain& main, const QString& sql)
{
    const auto rs = main.Agenda()->DAODataDB()->OpenRecordset(sql, 4);
    return rs && !rs->isEOF() ? rs->value(0).toInt() : 0;
}

// Opens a list as its card does and saves the main window with it.
void ListShot(frmMain& main, const QString& out, cCommandName name, const QString& kind, int pasport,
              const QString& caption, int typ = 0)
{
    QWidget* made = cCommandRegistry::instance().Create(name, main);
    // The registry hands back a plain widget. The cast is null both when nothing was made and when
    // the window is of another kind, and then this list gets no picture while the run goes on.
    auto* window = dynamic_cast<cEvidenceWindow*>(made);
    if (!window)
        return;
    // The identifiers go in before LoadData, which is called with no arguments and so has only the
    // window's own state to go by. The form ID joins kind and number: "PASDUMVYT" and 12 give
    // "PASDUMVYT12".
    window->setMultiFormID(kind + QString::number(pasport));
    window->setPasportID(pasport);
    window->setParentID(QString());
    window->setTypDodavatele(typ);
    window->setWindowTitle(caption);
    // At this point the window is not yet in the MDI area, so closing the subwindows later would
    // not reach it. It is deleted here, and the next list is still tried.
    if (!window->LoadData()) {
        delete made;
        return;
    }
    QMdiSubWindow* sub = main.MdiArea()->addSubWindow(made);
    // Set on the frame and on the window inside it, so that closeAllSubWindows below disposes of
    // both and lists do not pile up from one shot to the next.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    made->setAttribute(Qt::WA_DeleteOnClose);
    made->show();
    main.MultiForms().Add(kind, QString::number(pasport), made);
    // Makes the first row current so the picture shows a selected record. An empty list has no
    // item 0 and is saved without a selection.
    if (window->List()->topLevelItemCount() > 0)
        window->List()->setCurrentItem(window->List()->topLevelItem(0));
    // The whole main window is saved, and the file is named after the command, not after kind or
    // caption.
    shots::save(main, out + u'/' + name.ToString() + QStringLiteral(".png"));
    main.MdiArea()->closeAllSubWindows();
    // Lets the events left by the closing run before the next list is opened.
    shots::settle();
}

// Fills the two fields the record dialogs share, the first date box and the note. The date is
// plain ASCII, while the note may hold Czech letters and is therefore read as UTF-8.
void Plati(cEvidenceDialog& dialog, const char* od, const char* poznamka)
{
    dialog.txtDatum(0)->setText(QString::fromLatin1(od));
    dialog.txtPoznamka()->setPlainText(QString::fromUtf8(poznamka));
}

// The dialogs are shown by shots::save and not run with exec, so each call returns without waiting
// for a user, and none is accepted here. They are locals that stay open until the function
// returns.
void DialogShots(frmMain& main, const QString& out, int byt)
{
    frmKoupelnaDlg koupelna(&main);
    koupelna.cboDruh()->setCurrentIndex(1);
    // Typed as text with a decimal comma, in keeping with the Czech locale set by SampleHome.
    koupelna.txtPlocha()->setText(QStringLiteral("5,40"));
    Plati(koupelna, "1.1.2025", "obklad vyměněn v roce 2024");
    shots::save(koupelna, out + QStringLiteral("/frmKoupelnaDlg.png"));
    frmKlozetDlg klozet(&main);
    // Indexes count from 0, so 7 is the eighth entry of the list.
    klozet.cboDruh()->setCurrentIndex(7);
    Plati(klozet, "1.1.2025", "");
    shots::save(klozet, out + QStringLiteral("/frmKlozetDlg.png"));
    // Unlike the dialogs above, this one is also given the agenda's database and the flat's ID,
    // which is what byt is passed in for.
    frmVytapeniDlg vytapeni(main.Agenda()->DAODataDB(), &main);
    vytapeni.setPasportID(byt);
    vytapeni.cboDruh()->setCurrentIndex(1);
    vytapeni.txtPlocha()->setText(QStringLiteral("62,00"));
    Plati(vytapeni, "1.1.2025", "");
    shots::save(vytapeni, out + QStringLiteral("/frmVytapeniDlg.png"));
    frmVytahyDlg vytah(&main);
    vytah.txtOznaceni()->setText(QStringLiteral("Nákladní výtah"));
    vytah.setTypVytahu(2);
    vytah.setPoznamka(QStringLiteral("nosnost 500 kg"));
    shots::save(vytah, out + QStringLiteral("/frmVytahyDlg.png"));
    frmDuvernikDlg duvernik(&main);
    duvernik.txtJmeno()->setText(QStringLiteral("Dvořák Petr"));
    Plati(duvernik, "1.1.2025", "");
    shots::save(duvernik, out + QStringLiteral("/frmDuvernikDlg.png"));
    frmDodavatelDlg dodavatel(main, *main.Agenda(), &main);
    dodavatel.dcboAdresa()->setCurrentIndex(0);
    Plati(dodavatel, "1.1.2025", "smlouva č. 2025/17");
    shots::save(dodavatel, out + QStringLiteral("/frmDodavatelDlg.png"));
}

} // namespace

int main(int argc, char** argv)
{
    // The lambda runs inside the constructor, after the application exists and before the main
    // window is made. ListShot relies on it, as it creates its windows through the command
    // registry.
    shots::SampleRun run(argc, argv, [] {
        modPasporty::RegisterWindows();
        modTechnicke::RegisterWindows();
    });
    if (!run.Opened())
        return 1;
    // Both references point into run, which must therefore outlive every use of them. As the first
    // local of main it is destroyed last.
    frmMain& main = run.Main();
    const QString& out = run.Out();
    const int dum = FirstPasport(main, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 ORDER BY Poradi"));
    // Picks the lowest ID among all matching records. The query does not tie the flat to the
    // building in dum.
    const int byt = FirstPasport(main, QStringLiteral("SELECT ID FROM Pasporty WHERE Level=5 AND PasportType=2 ORDER BY ID"));
    ListShot(main, out, cmd::frmVytahy, QStringLiteral("PASDUMVYT"), dum, QStringLiteral("Výtahy - Dům"));
    ListShot(main, out, cmd::frmDuvernik, QStringLiteral("PASDUMDUVERNIK"), dum,
             QStringLiteral("Domovní důvěrník - Dům"));
    // The type is given twice, in the kind and as the last argument, and the two must agree. The
    // underscore parts it from the ID: building 7 gives "PASDUMDODAVATEL2_7".
    ListShot(main, out, cmd::frmDodavatel, QStringLiteral("PASDUMDODAVATEL2_"), dum,
             QStringLiteral("Dodavatel(Teplo) - Dům"), 2);
    ListShot(main, out, cmd::frmKoupelna, QStringLiteral("PASBYTKOUPELNA"), byt, QStringLiteral("Koupelna - Byt"));
    ListShot(main, out, cmd::frmKlozet, QStringLiteral("PASBYTKLOZET"), byt, QStringLiteral("Klozet - Byt"));
    ListShot(main, out, cmd::frmVytapeni, QStringLiteral("PASBYTVYTAPENI"), byt, QStringLiteral("Vytápění - Byt"));
    DialogShots(main, out, byt);
    // Opened through the main window by its command and, unlike the lists, not closed again, so it
    // is still open when the property dialog is saved.
    main.OpenSingle(cmd::frmFondOprav);
    shots::save(main, out + QStringLiteral("/frmFondOprav.png"));
    frmFondOpravProperty property(&main);
    shots::save(property, out + QStringLiteral("/frmFondOpravProperty.png"));
    return 0;
}
