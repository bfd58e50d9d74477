// The rent prescriptions of a unit as its card opens them: adding an empty record and a copy of
// the last one with their components, ending the older record, an edit left by Storno that reads
// the record again, removing a record with its components, and a change of values made elsewhere.
#include "KVR/app/frmMain.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/rent/frmNajemneDlg.h"
#include "KVR/rent/frmNajemnePolozkaItem.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/rent/cZmenyHodnot.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/guid/modGUID.h"
#include "platform/testsupport/TestHome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// Reads the columns of one row exactly as shown, with no trimming, so a comparison also sees
// trailing spaces such as the one in "1.1.2024 ". A null row gives an empty list, which fails the
// comparison instead of being dereferenced.
QStringList RentRowTexts(const QTreeWidgetItem* row)
{
    QStringList out;
    for (int i = 0; row && i < row->columnCount(); ++i)
        out << row->text(i);
    return out;
}

// Adds a component through its dialog from inside the prescription dialog.
void AddComponent(frmNajemneDlg* d, const QString& nazev, const QString& castka)
{
    // The handler has to be armed before the click below: the click opens the item dialog modally
    // and comes back only once that dialog has closed. Capturing the two texts by reference is
    // fine for that reason, since the handler runs while this function is still on the stack.
    WhenModal<frmNajemnePolozkaItem>([&](frmNajemnePolozkaItem* item) {
        item->cboNazev()->setEditText(nazev);
        item->txtNazev()->setText(nazev);
        item->txtCastka()->setText(castka);
        item->cmdOK_Click();
    });
    d->cmdAdd()->click();
}

} // namespace

// Fixture for the prescription list of the flat "Byt 1". It keeps the cNajemne list that it hands
// to the window, so a test can compare three views of one record: the rows on screen, the objects
// in memory and the rows of the file.
class RentPrescriptionsWindow : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        registered << "frmNajemne";
        modRent::RegisterWindows();
        // Several tests compare the complete list of messages, so anything recorded during the
        // set-up has to be gone before they start.
        kvrtest::prompt().clear();
    }
    // Makes the window through the command registry and binds it to a new record list of "Byt 1".
    // EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a
    // value; a wrong window type therefore gives null, and the callers assert on it.
    cUnitRecordWindow* open()
    {
        QWidget* made = cCommandRegistry::instance().Create(cmd::frmNajemne, *window);
        auto* w = dynamic_cast<cUnitRecordWindow*>(made);
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        // The connection and the unit are set before the window receives the list. The member
        // shares ownership with the window, which lets a test look at the records or add to the
        // list after the window is open.
        najemne = std::make_shared<cNajemne>();
        najemne->setConnection(agenda->DataDBConnection());
        najemne->setPasport(id["Byt 1"]);
        // The identifier ends in the key of the unit, so a unit with key 12 gives
        // PASBYTPREDPISNAJMU12 and two units never share one.
        w->setMultiFormID(QStringLiteral("PASBYTPREDPISNAJMU") + QString::number(id["Byt 1"]));
        w->setNajemne(najemne);
        // Closing the window also deletes it. The window pointer and the tree taken from List()
        // are therefore dead after close(), which is why that call comes last in these tests.
        made->setAttribute(Qt::WA_DeleteOnClose);
        made->show();
        return w;
    }
    // Counts the whole table without a filter on the unit, so the expected numbers include
    // whatever a test has inserted itself. The name goes straight into the SQL text and must be a
    // plain table name.
    int rows(const QString& table)
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM %1").arg(table)).toInt();
    }
    std::shared_ptr<cNajemne> najemne;
};

TEST_F(RentPrescriptionsWindow, RecordsAreStoredWithTheirComponentsAndEditsLeftByStornoAreReadAgain)
{
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_FALSE(w->cmdEdit()->isEnabled());

    // The first record: no copy question; a component, the total, and a start date.
    WhenModal<frmNajemneDlg>([](frmNajemneDlg* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Předpis platby"));
        AddComponent(d, QStringLiteral("Správa"), QStringLiteral("150"));
        EXPECT_EQ(d->lvwPolozky()->topLevelItemCount(), 1);
        EXPECT_EQ(d->lblSoucet()->text(), QStringLiteral("150,00 Kč"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();   // no start date: refused
        EXPECT_TRUE(d->isVisible());
        d->txtDatum(0)->setText(QStringLiteral("1.1.2024"));
        // The second click succeeds because only the start date was lacking. The component added
        // before the refusal is still in the dialog and is stored together with the record.
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w->cmdAdd()->click();
    // Exactly one message: the missing date. With no earlier record there is nothing to copy and
    // nothing to end, so neither question appears.
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Musí být uvedeno počáteční datum platnosti předpisu !")});
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // The date columns carry a trailing space, and a record without an end shows a single space,
    // not an empty text.
    EXPECT_EQ(RentRowTexts(list->topLevelItem(0)), (QStringList{"předpis platby", "1.1.2024 ", " "}));
    EXPECT_EQ(rows("Najemne"), 1);
    EXPECT_EQ(rows("NajemneSlozky"), 1);

    // A copy of the last record carries its component; once stored it ends the older one.
    kvrtest::prompt().clear();
    // The answers are taken in the order they are queued: the first Yes goes to the question about
    // copying, the second to the one about ending the older records. The check of the texts below
    // fixes that order.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmNajemneDlg>([](frmNajemneDlg* d) {
        // The copy brings the component but no start date, so the new date has to be typed before
        // OK can pass.
        EXPECT_EQ(d->txtDatum(0)->Text().trimmed(), QString());
        EXPECT_EQ(d->lvwPolozky()->topLevelItemCount(), 1);
        d->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w->cmdAdd()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Zkopírovat poslední nastavení předpisu ?",
                                                      "Ukončit platnost předchozích záznamů ?"}));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The older record is ended on the day before the new one starts: 1.1.2025 less one day is
    // 31.12.2024.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("31.12.2024 "));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    // The copy has a component row of its own; it does not share the row of the first record,
    // hence two.
    EXPECT_EQ(rows("NajemneSlozky"), 2);

    // Storno after removing the component: nothing stored, the record reads its component again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    WhenModal<frmNajemneDlg>([](frmNajemneDlg* d) {
        ASSERT_EQ(d->lvwPolozky()->topLevelItemCount(), 1);
        d->lvwPolozky()->setCurrentItem(d->lvwPolozky()->topLevelItem(0));
        d->cmdRemove()->click();
        EXPECT_EQ(d->lvwPolozky()->topLevelItemCount(), 0);
        EXPECT_FALSE(d->cmdEdit()->isEnabled());
        EXPECT_EQ(d->lblSoucet()->text(), QStringLiteral("0,00 Kč"));
        d->reject();
    });
    w->cmdEdit()->click();
    // Item counts from 1, so 2 is the copied record, shown in tree row 1. The removal was made in
    // the dialog only; both the object in memory and the file have the component again.
    EXPECT_EQ(najemne->Item(2)->Slozky()->PocetPlatnych(), 1);
    EXPECT_EQ(rows("NajemneSlozky"), 2);

    // Removing a record takes its components along.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Předpis plateb"));
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // Two records and two components less the removed record and its one component leave one of
    // each, both belonging to the record from 2024.
    EXPECT_EQ(rows("Najemne"), 1);
    EXPECT_EQ(rows("NajemneSlozky"), 1);
    w->close();
}

// The record's SIPO code of the base rent stays offered when it is out of use, and OK on the
// record untouched keeps it: the later prescriptions carry it on.
TEST_F(RentPrescriptionsWindow, ARecordKeepsItsBaseRentsSipoCodeOutOfUse)
{
    const auto system = systemdbtest::NewSystemDb();
    // Code 111 is out of use and 113 is in use. The record below refers to 111, so the dialog must
    // show a code that it would not offer to a new record.
    for (const QVariantList& row : {QVariantList{"G1", "111", "Nájemné", false}, QVariantList{"G3", "113", "Vytápění", true}})
        ASSERT_TRUE(system->Execute(QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, ?)"), row));
    ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(system));
    // Written by SQL, past the dialog, to get a stored record with a code already out of use. The
    // GUID is put into the text through %1, while the question mark is bound to the key of the
    // unit.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO Najemne (Pasport, PlatiOd, Zakladni, ZakladniSIPO, RowGUID, Jednotkove, Marked, "
                                       "Sablona, Osvobozeni) VALUES (?, #1/1/2025#, TRUE, '111', '%1', FALSE, FALSE, 0, 0)")
                                .arg(NewGuidString()),
                            {id["Byt 1"]}));
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    // Filled inside the dialog and compared after it has closed, when the controls can no longer
    // be read.
    QString shown;
    QStringList entries;
    WhenModal<frmNajemneDlg>([&](frmNajemneDlg* d) {
        shown = d->cboSIPO()->currentText();
        for (int i = 0; i < d->cboSIPO()->count(); ++i)
            entries << d->cboSIPO()->itemText(i);
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w->cmdEdit()->click();
    EXPECT_EQ(shown, QStringLiteral("111 Nájemné (mimo užívání)"));
    // The code in use comes from the register; the stored one is appended after it with a note
    // that it is out of use. Without that entry the box could not show 111.
    EXPECT_EQ(entries, (QStringList{"113 Vytápění", "111 Nájemné (mimo užívání)"}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZakladniSIPO FROM Najemne")).toString(), QStringLiteral("111"));
    w->close();
}

TEST_F(RentPrescriptionsWindow, AnEditRefusedOverAnotherStationsChangeKeepsWhatWasTyped)
{
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemne (RowGUID, Pasport, PlatiOd) VALUES ('%1', %2, #1/1/2024#)")
                            .arg(NewGuidString(false))
                            .arg(id["Byt 1"])));
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());

    // Another station stores a note after this one read the record.
    auto jinde = std::make_shared<cConnection>();
    jinde->setFileName(kvrtest::path(QStringLiteral("Stromy.mdb")));
    ASSERT_TRUE(jinde->Connection());
    // No WHERE is needed, since the table holds just the one record inserted above.
    ASSERT_TRUE(jinde->Execute(QStringLiteral("UPDATE Najemne SET Poznamka = 'tam'")));

    // OK refused: the dialog stays open with what was typed, the file keeps the other note.
    WhenModal<frmNajemneDlg>([&](frmNajemneDlg* d) {
        d->txtPoznamka()->setPlainText(QStringLiteral("zde"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtPoznamka()->toPlainText(), QStringLiteral("zde"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Najemne")).toString(), QStringLiteral("tam"));
        // Queued only after OK was refused, so this No answers the question that reject() asks
        // about the unsaved typing and not the earlier message.
        kvrtest::prompt().answer(prompt::Answer::No);
        d->reject();
    });
    w->cmdEdit()->click();
    // Message 0 comes from the refused OK and message 1 from Storno. The size is asserted first so
    // that at() below stays within the list.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_EQ(kvrtest::prompt().texts().at(1), QStringLiteral("Uložit změny?")) << "Storno with the typing asks";
    EXPECT_TRUE(kvrtest::prompt().texts().at(0).startsWith(QStringLiteral("Záznam mezitím změnil nebo odstranil jiný uživatel.")))
        << kvrtest::prompt().texts().at(0).toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Najemne")).toString(), QStringLiteral("tam"));

    // Left by Storno, the record reads the stored one again; changed on top of it, it goes in.
    WhenModal<frmNajemneDlg>([](frmNajemneDlg* d) {
        EXPECT_EQ(d->txtPoznamka()->toPlainText(), QStringLiteral("tam"));
        d->txtPoznamka()->setPlainText(QStringLiteral("tam a zde"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_FALSE(d->isVisible());
        // If OK were refused here, the dialog would stay open and the click on Edit would never
        // return. Rejecting it lets the test end with a failure and not hang.
        if (d->isVisible())
            d->reject();
    });
    w->cmdEdit()->click();
    // The messages were not cleared since the first edit, so 2 means that this save raised none.
    EXPECT_EQ(kvrtest::prompt().texts().size(), 2) << "nothing more asked";
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM Najemne")).toString(), QStringLiteral("tam a zde"));
    w->close();
}


TEST_F(RentPrescriptionsWindow, TheRegulatedBaseRentIsOfferedOnlyWhereTheFlatsRegimeAllowsIt)
{
    // Regulated until 2003, contractual from 2004 to 2009, then no regime recorded.
    const struct {
        // One period of the flat's regime, with ISO dates. A null dO is a period without an end
        // and is bound as an empty QVariant, which is stored as Null.
        int forma;
        const char* od;
        const char* dO;
    } rezimy[] = {{1, "2000-01-01", "2003-12-31"}, {3, "2004-01-01", "2009-12-31"}, {0, "2010-01-01", nullptr}};
    for (const auto& r : rezimy)
        ASSERT_TRUE(db->Execute("INSERT INTO FormaNajemneho (Pasport, Forma, PlatiOd, PlatiDo, RowGUID) VALUES (?, ?, ?, ?, ?)",
                                {id["Byt 1"], r.forma, QDate::fromString(QString::fromLatin1(r.od), Qt::ISODate),
                                 r.dO ? QVariant(QDate::fromString(QString::fromLatin1(r.dO), Qt::ISODate)) : QVariant(),
                                 NewGuidString()}))
            << db->ErrorDescription().toStdString();
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    auto forma = std::make_shared<cFormaNajemneho>();
    forma->setConnection(agenda->DataDBConnection());
    forma->setPasport(id["Byt 1"]);
    // The regimes are attached to the list that open() created, before Add opens the dialog that
    // consults them.
    najemne->setFormaNajemneho(forma);
    // The cases sit on the edges of the periods: 31.12.2003 is the last regulated day and 1.1.2004
    // the first contractual one. A blank date, a date in the period with no regime and one before
    // the first period all leave the base rent offered; only the contractual period hides it.
    const struct {
        const char* datum;
        bool shown;
    } cases[] = {{"", true},          {"1.6.2001", true},  {"31.12.2003", true}, {"1.1.2004", false},
                 {"15.3.2008", false}, {"1.1.2010", true}, {"1.1.1999", true}};
    WhenModal<frmNajemneDlg>([&](frmNajemneDlg* d) {
        auto* zakladni = d->findChild<QCheckBox*>(QStringLiteral("chkZakladni"));
        for (const auto& c : cases) {
            // Setting the text is enough to switch the check box; the focus need not leave the
            // date. The check has to run while the dialog is open, because isVisible is false for
            // a child of a hidden window.
            d->txtDatum(0)->setText(QString::fromLatin1(c.datum));
            EXPECT_EQ(zakladni->isVisible(), c.shown) << c.datum;
        }
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    w->cmdAdd()->click();
    w->close();   // a card left open would outlive its main window
}

// A change of values over many units made without this window: the open list shows the new
// version once control is back in the event loop.
TEST_F(RentPrescriptionsWindow, AnOpenListShowsTheVersionOfAChangeOfValuesMadeElsewhere)
{
    const QString guid = NewGuidString(false);
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Najemne (RowGUID, Pasport, PlatiOd) VALUES ('%1', %2, #1/1/2024#)")
                            .arg(guid)
                            .arg(id["Byt 1"])));
    // The component row refers to its record by the numeric ID, which the database assigned, so it
    // is looked up through the GUID just inserted.
    const int zaznam = scalar(QStringLiteral("SELECT ID FROM Najemne WHERE RowGUID = '%1'").arg(guid)).toInt();
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO NajemneSlozky (RowGUID, Najemne, Poradi, Nazev, Castka, DruhSluzby) "
                                       "VALUES ('%1', %2, 1, 'Správa', 100, 7)")
                            .arg(NewGuidString(false))
                            .arg(zaznam)));
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    cZmenyHodnot zmena;
    zmena.setDAODB(agenda->DAODataDB());
    zmena.setConnection(agenda->DataDBConnection());
    // The group 7 matches DruhSluzby of the component inserted above; that is how the change finds
    // the row whose amount it replaces.
    zmena.setSkupinaSluzeb(7);
    zmena.setDatumPlatnosti(QDate(2026, 7, 1));
    ASSERT_TRUE(zmena.setNovaSazba(QStringLiteral("200")));
    zmena.AddPasport(id["Byt 1"], 5);
    ASSERT_TRUE(zmena.AktualizujHodnoty());
    // The change does not rewrite the record. It ends the old one and adds a new version, so one
    // record becomes two.
    EXPECT_EQ(rows("Najemne"), 2);
    // The file already has both versions, but the refresh of the list waits in the event loop.
    // Only processEvents below lets it run, and the second row then appears.
    EXPECT_EQ(list->topLevelItemCount(), 1);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // The change holds from 1.7.2026, so the earlier version ends the day before, on 30.6.2026,
    // and the new one stays open.
    EXPECT_EQ(RentRowTexts(list->topLevelItem(0)), (QStringList{"předpis platby", "1.1.2024 ", "30.6.2026 "}));
    EXPECT_EQ(RentRowTexts(list->topLevelItem(1)), (QStringList{"předpis platby", "1.7.2026 ", " "}));
    w->close();
}

TEST_F(RentPrescriptionsWindow, ARecordEndingBeforeItsStartIsRefused)
{
    cUnitRecordWindow* w = open();
    ASSERT_TRUE(w);
    // The first end, 31.10.2024, lies before the start of 1.1.2025 and keeps the dialog open. Only
    // the end is then corrected; the start typed earlier still holds for the second OK.
    WhenModal<frmNajemneDlg>([](frmNajemneDlg* d) {
        d->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        d->txtDatum(1)->setText(QStringLiteral("31.10.2024"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_TRUE(d->isVisible());
        d->txtDatum(1)->setText(QStringLiteral("31.12.2025"));
        d->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    w->cmdAdd()->click();
    // A single text shows that the first OK was refused and the second raised no objection.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Datum konce platnosti nesmí být dříve než datum počátku")});
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Předpis"));
    EXPECT_EQ(rows("Najemne"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlatiDo FROM Najemne")).toDate(), QDate(2025, 12, 31));
    w->close();   // a card left open would outlive its main window
}

} // namespace pasporttest
