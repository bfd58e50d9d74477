// codebookshots OUTDIR: saves pictures of the code-book windows (room positions, construction
// elements, property groups, flat types, the voting window, the report texts, the address book,
// the municipalities with their post offices and district towns, the land-registry offices) and
// of their dialogs and cards, on the sample agenda and its system database made in a temporary
// program folder.
#include "KVR/app/frmMain.h"
#include "KVR/codebooks/CodeBookCard.h"
#include "KVR/codebooks/CodeBookList.h"
#include "KVR/codebooks/frmAdresyDetail.h"
#include "KVR/codebooks/frmCiselnikKonstrukce.h"
#include "KVR/codebooks/frmCiselnikKonstrukceDlg.h"
#include "KVR/codebooks/frmRegionyVyber.h"
#include "KVR/codebooks/frmSIPOKodyNew.h"
#include "KVR/codebooks/frmSkupiny.h"
#include "KVR/codebooks/frmSkupinySeznam.h"
#include "KVR/codebooks/frmTypyBytuKody.h"
#include "KVR/codebooks/frmTypyBytuKodyDlg.h"
#include "KVR/codebooks/frmVlivPolohyMistnostiDlg.h"
#include "KVR/codebooks/modCiselniky.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRZaklad/units/cRegiony.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "tools/samplegen/lib/SampleAddressBook.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Takes one picture of the whole main window with the menu item's window open in it, then empties
// the MDI area so that the next picture starts without leftovers. With out "/tmp/x" and name
// "frmAdresy" the picture goes to "/tmp/x/frmAdresy.png".
void Shot(frmMain& main, const QString& out, const char* menu, const char* name)
{
    main.RunMenuCommand(QString::fromLatin1(menu));
    shots::save(main, out + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

// Saves the dialog by itself, without the main window, so the caller has to fill it beforehand. It
// is hidden and not deleted because the callers pass local variables, which still exist after the
// call and must not show up over later pictures.
void Dialog(QWidget& dialog, const QString& out, const char* name)
{
    shots::save(dialog, out + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    dialog.hide();
}

// The list of a menu item alone, then with the card of its second row beside it.
void ListAndCard(frmMain& main, const QString& out, const char* menu, const char* name, const char* card)
{
    main.RunMenuCommand(QString::fromLatin1(menu));
    // The cast gives null when the active child is not a CodeBookList, and then neither picture is
    // saved.
    auto* list = qobject_cast<CodeBookList*>(main.ActiveChild());
    if (!list)
        return;
    shots::save(main, out + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    // OpenCurrentCard takes no row argument, so the position of the list's recordset decides which
    // record the card shows. The list therefore needs at least two rows. The move comes after the
    // first picture, which shows the list as it opened.
    list->rsADO()->MoveFirst();
    list->rsADO()->MoveNext();
    if (CodeBookCard* opened = list->OpenCurrentCard()) {
        // The picture is of the main window again, not of the card, so that the list stays visible
        // beside it.
        shots::save(main, out + u'/' + QString::fromLatin1(card) + QStringLiteral(".png"));
        opened->close();
    }
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

// Builds the sample system database in the temporary folder, opens it and hands it to the
// application object. Any step that fails makes the result false, and main then ends with 1.
bool AttachSystemDb(frmMain& main, const QTemporaryDir& home)
{
    const QString path = home.filePath(QStringLiteral("KVR.MDB"));
    QString error;
    if (!samplegen::VytvorSystemovouUkazku(path, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    auto db = std::make_shared<cDAODBServices>();
    // The application gets the database only after Init has succeeded, because && stops at the
    // first false.
    return db->Init(path) && main.KVRAppl().setDAOSystemDB(db);
}

} // namespace

int main(int argc, char** argv)
{
    // Declared first so that it is destroyed last: the folder with the sample databases is removed
    // only after the main window and the application object are gone.
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    modCiselniky::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;
    // The pointer is dereferenced here, so this line has to stay after the successful OpenSample.
    cAgenda& agenda = *main.Agenda();
    if (!AttachSystemDb(main, home))
        return 1;

    Shot(main, out, "mnuEvidenceDataVlivPolohy", "frmVlivPolohyMistnosti");
    Shot(main, out, "mnuEvidenceDataKonstrukce", "frmCiselnikKonstrukce");
    Shot(main, out, "mnuEvidenceDataMajSkup", "frmMajetkoveSkupiny");
    Shot(main, out, "mnuEvidenceDataTypyBytu", "frmTypyBytuKody");
    Shot(main, out, "mnuEvidenceDataKodySIPO", "frmSIPOKody");
    {
        // The block ends the dialog's life right after its picture. The later dialogs live until
        // main returns, but being declared after the main window they are still destroyed before
        // it.
        frmSIPOKodyNew kod(&main);
        kod.setSIPOKodyItem(main.KVRAppl().SIPOKody()->Item(1));
        Dialog(kod, out, "frmSIPOKodyNew");
    }
    // These two windows are opened by a command constant and not by a menu name, so Shot cannot be
    // used and its save and close steps are repeated here.
    main.OpenSingle(cmd::frmHlasovani);
    shots::save(main, out + QStringLiteral("/frmHlasovani.png"));
    main.MdiArea()->closeAllSubWindows();
    main.OpenSingle(cmd::frmReportsText);
    shots::save(main, out + QStringLiteral("/frmReportsText.png"));
    main.MdiArea()->closeAllSubWindows();

    frmVlivPolohyMistnostiDlg vliv(&main);
    vliv.setVlivPolohyItem(agenda.Data().VlivPolohyMistnosti()->Item(2));
    Dialog(vliv, out, "frmVlivPolohyMistnostiDlg");

    frmCiselnikKonstrukceDlg prvek(&main);
    prvek.setPrvekItem(agenda.Data().KonstrukceTypy(1)->Item(20));
    // The suffix is added to the title the dialog already has, which is why it comes after the
    // item is set.
    prvek.setWindowTitle(prvek.windowTitle() + QStringLiteral(" - Střecha:"));
    Dialog(prvek, out, "frmCiselnikKonstrukceDlg");

    frmTypyBytuKodyDlg typ(&main);
    // No record is loaded here; the sample texts go straight into the controls.
    typ.txtKod()->setText(QStringLiteral("2+1"));
    typ.txtNazev()->setText(QStringLiteral("Dva pokoje s kuchyní"));
    typ.txtPoznamka()->setPlainText(QStringLiteral("Byty do 65 m²"));
    Dialog(typ, out, "frmTypyBytuKodyDlg");

    frmSkupinySeznam seznam(&main);
    seznam.setDAODBServices(agenda.DAODataDB());
    Dialog(seznam, out, "frmSkupinySeznam");

    frmSkupiny skupiny(&main);
    skupiny.setDAODBServices(agenda.DAODataDB());
    // Several groups are passed as one string separated by semicolons, here two of them.
    skupiny.setSkupiny(QStringLiteral("Dlužníci; Havarijní stav"));
    Dialog(skupiny, out, "frmSkupiny");

    frmRegionyVyber vyber(&main);
    const auto regiony = agenda.Regiony();
    // Has to run before the loop, which walks whatever the collection holds after this call.
    regiony->FindName(1);
    for (const auto& region : *regiony) {
        // Regions without a municipality name are left out, so the list can be shorter than the
        // collection. Each added row carries the region's ID along with the name.
        if (!region->Obec().isNull())
            vyber.AddItem(region->Obec().toString(), region->ID());
    }
    vyber.lstSeznam()->setCurrentRow(0);
    Dialog(vyber, out, "frmRegionyVyber");

    ListAndCard(main, out, "mnuEvidenceAdresar", "frmAdresy", "frmAdresyDlg");
    ListAndCard(main, out, "mnuEvidenceObceCRRegistr", "frmObceCR", "frmObceCRDlg");
    ListAndCard(main, out, "mnuEvidenceKatUr", "frmKatUrady", "frmKatUradyDlg");
    Shot(main, out, "mnuEvidenceObceCRPosty", "frmDodaciPosty");
    Shot(main, out, "mnuEvidenceObceCROkres", "frmOkresniMesta");
    // The address book is opened a second time for an empty card. The "-novy" in the file name
    // keeps this picture from overwriting frmAdresyDlg.png saved above.
    main.RunMenuCommand(QStringLiteral("mnuEvidenceAdresar"));
    if (auto* list = qobject_cast<CodeBookList*>(main.ActiveChild())) {
        list->OpenNewCard();
        shots::save(main, out + QStringLiteral("/frmAdresyDlg-novy.png"));
        main.MdiArea()->closeAllSubWindows();
        shots::settle();
    }
    auto adresy = std::make_shared<cADODBRecordset>();
    // The connection must be set before OpenRecordset can run the query.
    adresy->setMainConnection(agenda.DataDBConnection());
    adresy->setsDataMember(QStringLiteral("Adresar"));
    adresy->OpenRecordset(QStringLiteral("SELECT * FROM Adresar ORDER BY Nazev"));
    frmAdresyDetail detail(&main);
    // No move comes between opening and this read, so the ID is that of the record current after
    // opening, and ORDER BY Nazev makes that the first one by name.
    detail.setRecordID(adresy->innerRecordset()->value(QStringLiteral("ID")).toInt());
    detail.setDataSource(adresy);
    Dialog(detail, out, "frmAdresyDetail");
    return 0;
}
