// rentshots OUTDIR: saves pictures of the rent windows on the sample agenda: the kinds of
// services with their dialog, the bulk change window with its question, and the rent item
// dialog without a link, with Zelor, with Pohoda and with DOUBLE (the accounting fixtures);
// the base rent of a flat with its dialog, its discounts with theirs, and the overview.
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmMistnostiModal.h"
#include "KVR/rent/cDataPicker.h"
#include "KVR/rent/frmDruhySluzebDlg.h"
#include "KVR/rent/frmNajemne.h"
#include "KVR/rent/frmNajemneDefinice.h"
#include "KVR/rent/frmNajemneDlg.h"
#include "KVR/rent/frmNajemneDlgVzor.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/rent/frmNajemneSablony.h"
#include "KVR/rent/frmNajemneSlevy.h"
#include "KVR/rent/frmNajemneSlevyDlg.h"
#include "KVR/rent/frmNajemneSlevyModal.h"
#include "KVR/rent/frmNajemneZakladni.h"
#include "KVR/rent/frmNajemneZakladniDlg.h"
#include "KVR/rent/frmZmenyHodnot.h"
#include "KVR/rent/frmZmenyHodnotMsg.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/DoubleRows.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Saves the widget as OUT/name.png and then hides it. It is meant for separate windows and
// dialogs; pictures of the main window call shots::save directly, because the main window must
// stay visible. A widget that is to be pictured again in an open state has to be shown anew.
void Save(QWidget& w, const QString& out, const char* name)
{
    shots::save(w, out + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    w.hide();
}

// Switches on the one accounting link named by `on` with -1 and sets the other two to 0, so no two
// of the three are on together. A name that matches none, such as the empty text, turns all three
// off. The setting lives in the agenda and holds until the next call, so it must be made before
// the dialog that should show it is built.
void Link(cAgenda& agenda, const char* on)
{
    for (const char* name : {"ZELORJOIN", "POHODAJOIN", "DOUBLEJOIN"})
        agenda.DataProperties()->setValue(QString::fromLatin1(name), qstrcmp(name, on) == 0 ? -1 : 0);
}

// Makes a rent item that belongs to no collection and is not saved. Each call gives a new one with
// the same values, so the pictures of the item dialog differ only by the link and the options, not
// by the data.
std::shared_ptr<cNajemnePolozkaItem> Item()
{
    auto item = std::make_shared<cNajemnePolozkaItem>();
    item->setNazev(QStringLiteral("Ústřední (dálkové) vytápění"));
    item->setCastka(*vb::Currency::fromText(QStringLiteral("2800")));
    item->setKodSIPO(QStringLiteral("113"));
    item->setDruhSluzby(1);
    item->setPouziti(2);
    return item;
}

// Builds a new dialog for each picture, so each one starts from the link that is on at that
// moment. The chart is optional and used only for DOUBLE; where it is given, it goes in before the
// record so that the accounts are there when the record is shown.
void ItemDialog(frmMain& main, cAgenda& agenda, const QString& out, const char* name, bool jednotkove,
                const DoubleRows* chart = nullptr)
{
    frmNajemnePolozkaItem dialog(agenda, main.KVRAppl().SIPOKody(), &main);
    if (chart)
        dialog.OsnovaDouble(chart->LastRow(), *chart);
    dialog.setJednotkoveNajemne(jednotkove);
    dialog.setNajemnePolozka(Item());
    Save(dialog, out, name);
    // The dialog lets go of the record before it is destroyed.
    dialog.setNajemnePolozka(nullptr);
}

// Two records of one unit in the (temporary) sample file, the later with three components.
std::shared_ptr<cNajemne> Predpisy(cAgenda& agenda)
{
    // The collection starts empty and is not loaded from the file, so a caller's Item(2) is the
    // second record made here, the one from 1 July 2025. The records are also written to the file,
    // under a unit number used again for the rent form in PredpisDialogs.
    auto najemne = std::make_shared<cNajemne>();
    najemne->setConnection(agenda.DataDBConnection());
    najemne->setPasport(999999);
    for (const QDate& od : {QDate(2024, 1, 1), QDate(2025, 7, 1)}) {
        auto zaznam = najemne->CreateItem();
        zaznam->setPlatiOd(od);
        // The first record ends on 30 June 2025, the day before the second begins, so the two
        // periods neither overlap nor leave a gap. The second gets an empty value and so has no
        // end.
        zaznam->SetValue(QStringLiteral("PlatiDo"), od.year() == 2024 ? QVariant(QDate(2025, 6, 30)) : QVariant());
        zaznam->setJednotkove(true);
        // Both records are given these same three components, with amounts 350, 60 and 120; only
        // the 60 is entered with the per-unit flag set.
        const struct {
            const char* nazev;
            int castka;
            bool jednotkove;
        } slozky[] = {{"Správa domu", 350, false}, {"Výtah", 60, true}, {"Úklid společných prostor", 120, false}};
        for (const auto& s : slozky) {
            auto slozka = zaznam->Slozky()->CreateItem(QStringLiteral("113"), s.jednotkove);
            // The names hold Czech letters in plain char literals, so they are read as UTF-8;
            // reading them as Latin-1 would garble them.
            slozka->setNazev(QString::fromUtf8(s.nazev));
            slozka->setCastka(s.castka);
            slozka->setUcetZelor(QStringLiteral("604100"));
            // The order is taken before the component is added, while the count is still that of
            // the earlier ones: 0 + 1, 1 + 1 and 2 + 1 give 1, 2 and 3.
            slozka->setPoradi(zaznam->Slozky()->Count() + 1);
            zaznam->Slozky()->Add(slozka, slozka->Key(), true);
        }
        // Saved only after the loop, when the record has all its components.
        najemne->UlozZaznam(zaznam, true);
    }
    return najemne;
}

// The prescription dialog with the Zelor pickers on the base-rent line, and with its calendar open.
void PredpisDialogs(frmMain& main, cAgenda& agenda, const QString& out)
{
    // The caller must have the Zelor source set and its link switched on by now, because the
    // dialog built below picks an entry from the Zelor list.
    const auto najemne = Predpisy(agenda);
    auto zakladni = std::make_shared<cNajemZakladni>();
    frmNajemneDlg dialog(agenda, main.KVRAppl().SIPOKody(), &main);
    dialog.setNajemZakladni(zakladni);
    dialog.setItem(najemne->Item(2));
    // These choices come after setItem, so that they are laid over what the record brings and are
    // not replaced by it.
    dialog.chkZakladni()->setChecked(true);
    dialog.cboSIPO()->setCurrentIndex(0);
    dialog.dcboZelor()->setCurrentIndex(2);
    Save(dialog, out, "predpis_dlg_zelor");
    // A flat let for a contractual rent is not offered the regulated base rent.
    auto forma = std::make_shared<cFormaNajemneho>();
    forma->setConnection(agenda.DataDBConnection());
    // The same unit number as in Predpisy, so that the contractual form and the rent records
    // belong to one unit. The form applies from 1 January 2025, before the start of the record
    // shown, and so covers it.
    forma->setPasport(999999);
    auto smluvni = forma->CreateItemBase();
    smluvni->SetValue(QStringLiteral("Forma"), int(kvrFormaNajemneho_Smluvni));
    smluvni->SetValue(QStringLiteral("PlatiOd"), QDate(2025, 1, 1));
    forma->SaveData(QString(), smluvni);
    // A second dialog with the same record, so that the first one keeps its state for the calendar
    // picture below.
    frmNajemneDlg volne(agenda, main.KVRAppl().SIPOKody(), &main);
    volne.setNajemZakladni(zakladni);
    volne.setItem(najemne->Item(2));
    volne.chkZakladni()->setChecked(false);
    // Given last, when the record is in and the base-rent box is cleared, so the picture shows
    // what the form changes in a filled dialog.
    volne.setFormaNajemneho(forma);
    Save(volne, out, "predpis_dlg_smluvni");
    volne.setItem(nullptr);
    // Save has hidden the dialog, so it is shown again before its calendar is opened over it.
    dialog.show();
    dialog.OtevriKalendar(0);
    Save(dialog, out, "predpis_dlg_kalendar");
    dialog.setItem(nullptr);
}

// The templates list, the editor on the flat's template and the fill dialog on it.
void Templates(frmMain& main, cAgenda& agenda, const QString& out)
{
    frmNajemneSablony list(main, agenda);
    list.show();
    Save(list, out, "sablony");
    const auto sablony = agenda.Data().NajemneDefinice();
    // Without templates in the sample only the editor's picture is left out; the list and the fill
    // dialog are pictured in any case.
    if (sablony && sablony->Count() > 0) {
        frmNajemneDefinice editor(agenda, main.KVRAppl().SIPOKody(), &list);
        editor.setNajemneDefinice(sablony->Item(1));
        Save(editor, out, "sablona");
        editor.setNajemneDefinice(nullptr);
    }
    frmNajemneDlgVzor vzor(agenda, &main);
    vzor.cboSablona()->setCurrentIndex(0);
    Save(vzor, out, "sablona_vyber");
}

// A flat of the sample with a base-rent history: its lists and dialogs, then the overview.
void BaseRentShots(frmMain& main, cAgenda& agenda, const QString& out)
{
    // Looks for a flat with a growth coefficient above 1, so that its base rent has really been
    // raised, and takes the lowest such ID. If there is none, the method ends without any picture,
    // the overview included.
    const auto rs = agenda.DAODataDB()->OpenRecordset(
        QStringLiteral("SELECT Pasport FROM NajemZakladni WHERE KoefRustu > 1 ORDER BY Pasport;"), 4);
    if (!rs || rs->isEOF())
        return;
    const int byt = rs->value(0).toInt();
    // The flat's collections as its passport record loads them: events off while they read.
    const auto unit = [&](auto collection) {
        // Takes a shared pointer to any collection with these five methods and returns it loaded,
        // which lets the calls below build and fill a collection in one expression.
        collection->setConnection(agenda.DataDBConnection());
        collection->setPasport(byt);
        collection->setEnableEvents(false);
        collection->LoadData(0);
        collection->setEnableEvents(true);
        return collection;
    };
    const auto slevy = unit(std::make_shared<cNajemneSlevy>());
    const auto vybaveni = unit(std::make_shared<cVybaveniBytu>());
    const auto zakladni = unit(std::make_shared<cNajemZakladni>());
    // The base rent gets the discounts and the equipment of the same flat before any window or
    // dialog uses it.
    zakladni->setNajemneSlevy(slevy);
    zakladni->setVybaveniBytu(vybaveni);
    const auto mistnosti = std::make_shared<cMistnosti>();
    mistnosti->setConnection(agenda.DataDBConnection());
    // The rooms take the unit through setPasportID, so they cannot go through the lambda above.
    mistnosti->setPasportID(byt);
    mistnosti->LoadData(0);
    {
        frmNajemneZakladni window(main, agenda);
        window.setWindowTitle(QStringLiteral("Základní nájemné - Byt"));
        window.setNajemZakladni(zakladni);
        window.setMistnosti(mistnosti);
        window.resize(500, 290);
        Save(window, out, "zakladni_najemne");
        // Each record as the list hands it: the record first, then the rooms fill a floor area of 0.
        for (const auto& [zaznam, name] : {std::pair{zakladni->ActiveItem(), "zakladni_najemne_dlg"},
                                            std::pair{zakladni->CreateItem(), "zakladni_najemne_dlg_novy"}}) {
            // A new dialog for each pass, first with the active record and then with a newly
            // created one, so nothing entered for the first is left in the second picture.
            frmNajemneZakladniDlg dialog(main, agenda, &main);
            dialog.setItem(zaznam);
            dialog.setNajemneSlevy(slevy);
            dialog.setMistnosti(mistnosti);
            dialog.setVybaveniBytu(vybaveni);
            Save(dialog, out, name);
        }
    }
    {
        frmNajemneSlevy window(main, agenda);
        window.setWindowTitle(QStringLiteral("Slevy a přirážky k základnímu nájemnému - Byt"));
        window.setNajemneSlevy(slevy);
        window.resize(700, 290);
        Save(window, out, "slevy");
        frmNajemneSlevyDlg dialog(&main);
        // The collection counts from 1, so the item at Count() is the last discount.
        dialog.setItem(slevy->ItemAt(slevy->Count()));
        Save(dialog, out, "sleva_dlg");
        frmNajemneSlevyDlg novy(&main);
        novy.setItem(slevy->CreateItem());
        Save(novy, out, "sleva_dlg_nova");
    }
    {
        // The modal twins as the dialog's popups show them, pictured once shown and closed.
        frmNajemneSlevyModal slevyModal(main);
        slevyModal.setNajemneSlevy(slevy);
        slevyModal.setWindowTitle(QStringLiteral("Slevy a přirážky k základnímu nájemnému"));
        // Set before ShowModal, which does not return until the window closes. The timer fires
        // inside that wait, saves the picture and closes the window, and so lets the method go on.
        // The captured references stay valid because this method is still waiting.
        QTimer::singleShot(200, &slevyModal, [&] {
            shots::save(slevyModal, out + QStringLiteral("/slevy_modal.png"));
            slevyModal.close();
        });
        slevyModal.ShowModal(&main);
        frmMistnostiModal mistnostiModal(main, agenda);
        mistnostiModal.setMistnosti(mistnosti);
        // The rooms are loaded into the window before it is shown; the timer then works as for the
        // discounts.
        mistnostiModal.LoadData();
        QTimer::singleShot(200, &mistnostiModal, [&] {
            shots::save(mistnostiModal, out + QStringLiteral("/mistnosti_modal.png"));
            mistnostiModal.close();
        });
        mistnostiModal.ShowModal(&main);
    }
    // The overview opens inside the main window, so the picture is of the main window and the area
    // is emptied afterwards.
    main.OpenSingle(cmd::frmNajemneZakladniPrehled);
    shots::save(main, out + QStringLiteral("/zakladni_najemne_prehled.png"));
    main.MdiArea()->closeAllSubWindows();
}

} // namespace

// Sets up the sample step by step because it needs the temporary folder later for the accounting
// fixtures. The folder is declared first and so removed last, after the main window and the
// application are destroyed. The windows are registered before the main window is made. Returns 1
// only when the sample does not open.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    modRent::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;
    cAgenda& agenda = *main.Agenda();

    main.RunMenuCommand(QStringLiteral("mnuEvidenceDataSluzby"));
    shots::save(main, out + QStringLiteral("/druhy_sluzeb.png"));
    {
        frmDruhySluzebDlg dialog(&main);
        dialog.txtKod()->setText(QStringLiteral("09"));
        dialog.txtNazev()->setText(QStringLiteral("Teplá voda - měřená"));
        // Chosen by the value stored with the entry, not by its row. If no entry holds 4, findData
        // gives -1 and the box is left without a selection.
        dialog.cboVyuctovani()->setCurrentIndex(dialog.cboVyuctovani()->findData(4));
        dialog.cboTypMeridla()->setCurrentIndex(1);
        Save(dialog, out, "druh_sluzby_dlg");
        // A second, untouched dialog shows the state for a new kind of service.
        frmDruhySluzebDlg plain(&main);
        Save(plain, out, "druh_sluzby_dlg_novy");
    }
    main.MdiArea()->closeAllSubWindows();
    BaseRentShots(main, agenda, out);

    {
        frmZmenyHodnot window(main, agenda);
        window.chkDomy()->setChecked(true);
        // The first building is unfolded and ticked only if the tree has one; otherwise the window
        // is pictured with an empty tree.
        if (QTreeWidgetItem* top = window.tvwDomy()->topLevelItem(0)) {
            window.tvwDomy()->expandItem(top);
            top->setCheckState(0, Qt::Checked);
        }
        window.lstSluzby()->setCurrentRow(0);
        window.cboTypZmeny()->setCurrentIndex(1);
        // Amount and date are entered as text the way a Czech user types them, with a decimal
        // comma and the day first.
        window.txtCastka()->setText(QStringLiteral("1,05"));
        window.txtDatum()->setText(QStringLiteral("01.01.2027"));
        Save(window, out, "zmeny_hodnot");
        // The question is made and pictured by itself; the bulk change is not started from here.
        frmZmenyHodnotMsg question(&main);
        Save(question, out, "zmeny_hodnot_otazka");
    }

    // All links are off for the next pictures, so that they show the rent dialogs without
    // accounting fields.
    Link(agenda, "");
    {
        const auto najemne = Predpisy(agenda);
        frmNajemne window(main, agenda);
        window.setWindowTitle(QStringLiteral("Nájemné - Byt 1"));
        window.setNajemne(najemne);
        window.resize(440, 290);
        Save(window, out, "predpisy");
        frmNajemneDlg dialog(agenda, main.KVRAppl().SIPOKody(), &main);
        // The second record, in force from July 2025 with no end.
        dialog.setItem(najemne->Item(2));
        Save(dialog, out, "predpis_dlg");
        dialog.setItem(nullptr);
    }
    ItemDialog(main, agenda, out, "polozka_bez_vazby", false);
    ItemDialog(main, agenda, out, "polozka_jednotkova", true);
    const QString zelor = home.filePath(QStringLiteral("Zelor.mdb"));
    const QString pohoda = home.filePath(QStringLiteral("Pohoda.mdb"));
    const QString ini = home.filePath(QStringLiteral("pohoda.ini"));
    // The conditions run in order and stop at the first failure, so the ini file is written only
    // when both databases are there. If any of the three fails, the Zelor and Pohoda pictures are
    // skipped and the rest still follows.
    if (kvrfixtures::WriteZelorDatabase(zelor) && kvrfixtures::WritePohodaDatabase(pohoda)
        && kvrfixtures::WritePohodaIni(ini, kvrfixtures::PohodaIni::Access2000, pohoda)) {
        // The data sources are set before a link is switched on, so a dialog built under the link
        // finds its data.
        agenda.ZelorData().setSource(0, zelor);
        agenda.PohodaData().setIniFile(ini);
        agenda.PohodaData().setDataFile(pohoda);
        Link(agenda, "ZELORJOIN");
        ItemDialog(main, agenda, out, "polozka_zelor", false);
        Link(agenda, "POHODAJOIN");
        ItemDialog(main, agenda, out, "polozka_pohoda", false);
        // Back to Zelor, which PredpisDialogs relies on.
        Link(agenda, "ZELORJOIN");
        PredpisDialogs(main, agenda, out);
    }
    // Runs under whichever link was set last: Zelor if the fixtures were written, none if they
    // were not.
    Templates(main, agenda, out);
    Link(agenda, "DOUBLEJOIN");
    // The accounts are built in memory with two values to a row, the account and its name, so this
    // picture needs no further database file.
    DoubleRows chart(2, 1);
    for (const auto& account : kvrfixtures::ChartOfAccounts())
        chart.addRow({account.Ucet, account.Nazev});
    ItemDialog(main, agenda, out, "polozka_double", false, &chart);
    return 0;
}
