// The Zelor payment export from the payments list on a copy of the sample agenda linked to the
// stand-in Zelor databases: the notice, the export dialog's lists and remembered choices, its
// messages for a missing account or user and a wrong password, an export and the period list
// after it; and the variable-symbol dialog.
#include "KVR/app/frmMain.h"
#include "KVR/exchange/ZelorUctyCombo.h"
#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"
#include "KVR/exchange/frmPrijatePlatbyExportSymbol.h"
#include "KVR/exchange/frmPrijatePlatbyInfo1.h"
#include "KVR/exchange/modPlatbyZelor.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using systemdbtest::WhenModal;

// Gives each test one tenant with one open prescription of 1500 for December 2099 and one SIPO
// payment that settles it, together with the matching entry in Zelor. Tests then change single
// columns of these rows to reach the situation they need.
class ZelorPlatbyExportWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPlatby::RegisterWindows();
        modPlatbyZelor::RegisterActions();
        zelorPath = kvrtest::path(QStringLiteral("Zelor.mdb"));
        systemPath = kvrtest::path(QStringLiteral("zelordta.mdb"));
        ASSERT_TRUE(kvrfixtures::WriteZelorDatabase(zelorPath));
        ASSERT_TRUE(kvrfixtures::WriteZelorSystemDatabase(systemPath));
        // The agenda must point at the new files before any dialog is built, since the dialogs
        // fill their lists from them.
        agenda->ZelorData().setSource(0, zelorPath);
        agenda->DataProperties()->setValue(QStringLiteral("ZELOR_SYSTEM"), systemPath);
        // Only the payment of this test counts as read from SIPO.
        ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO=False;")));
        // Any tenant will do. On an empty table Min gives Null, which becomes 0 and is caught by
        // the next line.
        najemnik = scalar(QStringLiteral("SELECT Min(ID) FROM Najemnici;")).toInt();
        ASSERT_NE(najemnik, 0);
        // The RowGUID '7A1' is how tests find this prescription again, as '7B1' finds the payment.
        // KUhrade is what is left to pay, here the whole 1500.
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (RowGUID, Obdobi, TypPredpisu, Najemnik, Pasport, Celkem, KUhrade, VS) "
                                           "VALUES ('7A1', '209912', 1, ?, 1, 1500, 1500, '0000019912');"),
                            {najemnik}));
        predpis = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE RowGUID='7A1';")).toInt();
        // The payment starts linked to the prescription through PredpisID and not yet exported. It
        // has no variable symbol of its own, which later shows in messages as "bez VS".
        ASSERT_TRUE(execute(QStringLiteral("INSERT INTO PrijatePlatby (RowGUID, NajemnikID, PredpisID, Datum, Obdobi, Castka, ImportSIPO, "
                                           "ExportZelor) VALUES ('7B1', ?, ?, ?, '209912', 1500, True, False);"),
                            {najemnik, predpis, QDate(2099, 12, 8)}));
        auto zelor = jet::Database::open(zelorPath);
        // KVR_Record carries the tenant's ID and so ties the Zelor address to the agenda's tenant.
        ASSERT_TRUE(zelor->execute(QStringLiteral("INSERT INTO Adresar (ZkracenyNazev, Nazev, KVR_Record) VALUES ('Nájemce', 'Nájemce', ?);"),
                                   {najemnik}, jet::Dialect::Dao));
        // Selecting from Adresar is how the row gets the ID that the insert above was given. The
        // amount and the variable symbol are those of prescription '7A1'.
        ASSERT_TRUE(zelor->execute(QStringLiteral("INSERT INTO HlavniKniha (DokladovaRada, Ucet, MD, Firma, VS, TypDokladu) "
                                                  "SELECT 2, '311000', 1500, ID, '0000019912', 1 FROM Adresar;"),
                                   jet::Dialect::Dao));
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // Taken out by hand because the registry is shared by the whole process.
        for (const cCommandName name : {cmd::frmPrijatePlatbyExport, cmd::frmPrijatePlatbyExportSymbol, cmd::frmPrijatePlatbyInfo1})
            cCommandRegistry::instance().Unregister(name);
    }

    // Returns the dialog built but not shown, so tests press its buttons directly and need no
    // modal handler for it. Destroying the pointer is what closes it.
    std::unique_ptr<frmPrijatePlatbyExport> openDialog()
    {
        auto dialog = std::make_unique<frmPrijatePlatbyExport>(*window, *agenda);
        dialog->setConnection(agenda->DataDBConnection());
        return dialog;
    }
    QStringList entries(QComboBox* list) const
    {
        QStringList texts;
        for (int index = 0; index < list->count(); ++index)
            texts << list->itemText(index);
        return texts;
    }
    QVariant zelorScalar(const QString& sql) const
    {
        // A new connection for each query, so the test reads what the export has stored in the
        // file. No row gives an invalid QVariant, which toInt() turns into 0.
        auto zelor = jet::Database::open(zelorPath);
        auto row = zelor->query(sql);
        return row && row->next() ? row->value(0) : QVariant();
    }

    QString zelorPath, systemPath;
    // IDs of the tenant and the prescription, given by the database and filled in by SetUp.
    int najemnik = 0;
    int predpis = 0;
};

TEST_F(ZelorPlatbyExportWindow, DialogListsZelorChoicesAndPeriods)
{
    // Has to be written before the dialog is built, as the remembered account is chosen while the
    // list is filled.
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("PlatbyExportUcet"), QStringLiteral("221100"));
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Přenos do účetnictví"));
    EXPECT_EQ(entries(dialog->cboRada()), QStringList{QStringLiteral("SIPO Úhrady SIPO")});
    EXPECT_EQ(dialog->cboUcet()->currentText(), QStringLiteral("221100  Bankovní účet - fond oprav"));
    EXPECT_FALSE(entries(dialog->cboUcet()).join('|').contains(QStringLiteral("Odběratelé")));   // blocked
    EXPECT_EQ(entries(dialog->cboUsers()),
              (QStringList{QStringLiteral("Dvořák Petr"), QStringLiteral("Nováková Jana"), QStringLiteral("Účetní bez hesla")}));
    EXPECT_EQ(entries(dialog->cboObdobi()), QStringList{QStringLiteral("2099 / 12")});
    // The label is for reading; the code works with the bare period behind it, 209912 for "2099 /
    // 12".
    EXPECT_EQ(dialog->cboObdobi()->currentData().toInt(), 209912);
    EXPECT_TRUE(dialog->chkOnlyNew()->isChecked());
    EXPECT_EQ(dialog->txtDatum()->Value().toDate(), QDate::currentDate());
    // isVisible() would be false for every child of a dialog that was never shown. isVisibleTo()
    // tells whether the bar itself is hidden.
    EXPECT_FALSE(dialog->prbExport()->isVisibleTo(dialog.get()));
    dialog->chkDatumUhrady()->setChecked(true);
    // With the payment's own date in use, the common date no longer applies and is locked.
    EXPECT_FALSE(dialog->txtDatum()->isEnabled());
    // The dialog counts as a member of the agenda's Zelor link for as long as it lives; destroying
    // it must bring the count back to 0.
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 1);
    dialog.reset();
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
}

TEST_F(ZelorPlatbyExportWindow, ExportChecksAccountUserAndPassword)
{
    struct Case {
        const char* name;
        bool ucet;
        int user;          // index in cboUsers, -1 none
        QString password;
        QString message;
    };
    // One case for each check. In the first, user and password are right, so only the missing
    // account can stop the export; the second needs no password, as there is no user to check it
    // against.
    const QList<Case> cases{
        {"no account", false, 1, QStringLiteral("Jaro2026"), QStringLiteral("Musí být zvolen účet z účtové osnovy !")},
        {"no user", true, -1, QString(), QStringLiteral("Musí být zvolen uživatel, který export provádí !")},
        {"wrong password", true, 1, QStringLiteral("jaro"), QStringLiteral("Zadané heslo je chybné !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        // A new dialog for each case, so nothing chosen in one turn carries over to the next.
        auto dialog = openDialog();
        // The dialog preselects an account, so having none must be brought about on purpose.
        if (!c.ucet)
            dialog->cboUcet()->setCurrentIndex(-1);
        dialog->cboUsers()->setCurrentIndex(c.user);
        dialog->txtPassword()->setText(c.password);
        dialog->cmdExport()->click();
        // The one message is the whole list, so the question whether to export was not reached.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{c.message});
        EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM ID;")).toInt(), 0);
    }
}

TEST_F(ZelorPlatbyExportWindow, ExportPostsThePeriodAndDropsItFromTheList)
{
    auto dialog = openDialog();
    dialog->cboUsers()->setCurrentIndex(1);
    dialog->txtPassword()->setText(QStringLiteral("JARO2026"));   // letter case does not count
    // Makes the posting carry the payment's date instead of the one in the date box, which is
    // checked further down.
    dialog->chkDatumUhrady()->setChecked(true);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog->cmdExport()->click();

    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Exportovat přijaté platby SIPO do účetnictví ?"),
                           QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nExportováno plateb: 1, vynecháno: 0.")}));
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM ID WHERE Uzivatel=1 AND MD=1500 AND DokladovaRada=4;")).toInt(), 1);
    // The test chooses no account, so this is the one the dialog preselects. It goes on the first
    // line of the document; the second takes the receivable, as the picker test shows.
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Ucet FROM IDPolozky WHERE PoradiDoklad=1;")).toString(), QStringLiteral("211000"));
    // 8 December 2099 is the date of the payment, while the date box holds today.
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Datum FROM ID;")).toDate(), QDate(2099, 12, 8));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ExportZelor FROM PrijatePlatby WHERE RowGUID='7B1';")).toBool(), true);
    // The only payment is now flagged and "Pouze nové" is ticked, so no period is left. Unticking
    // the box below brings it back.
    EXPECT_TRUE(entries(dialog->cboObdobi()).isEmpty());
    EXPECT_EQ(dialog->prbExport()->maximum(), 1);
    EXPECT_EQ(dialog->prbExport()->value(), 1);
    dialog->chkOnlyNew()->setChecked(false);
    EXPECT_EQ(entries(dialog->cboObdobi()), QStringList{QStringLiteral("2099 / 12")});
}

// Without "Pouze nové" the period's payments go again: the question says how many were
// exported already; No posts nothing.
TEST_F(ZelorPlatbyExportWindow, ARerunSaysWhatIsPostedASecondTime)
{
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET ExportZelor=True WHERE RowGUID='7B1';")));
    auto dialog = openDialog();
    // Needed to have a period at all: the only payment is already flagged, so the ticked box would
    // leave the list empty.
    dialog->chkOnlyNew()->setChecked(false);
    ASSERT_EQ(entries(dialog->cboObdobi()), QStringList{QStringLiteral("2099 / 12")});
    // Found by name because the test sets no password and needs the user who has none.
    dialog->cboUsers()->setCurrentIndex(dialog->cboUsers()->findText(QStringLiteral("Účetní bez hesla")));
    ASSERT_GE(dialog->cboUsers()->currentIndex(), 0);
    kvrtest::prompt().answer(prompt::Answer::No);
    dialog->cmdExport()->click();

    // A single text: after No there is no closing message either. The amount has a no-break space
    // between thousands, so a plain space in the expected text would not match.
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Platby SIPO období 12/2099 už exportované do účetnictví: 1 platba, celkem 1\u00a0500,00 Kč. "
                                         "Bez volby „Pouze nové“ budou zaúčtovány podruhé.\n\n"
                                         "Exportovat přijaté platby SIPO do účetnictví ?")})
        << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM ID;")).toInt(), 0);
}

// The month is paid already and the payment has no link: the run names it in its box, counts it
// in its last message, and the window lists it afterwards.
TEST_F(ZelorPlatbyExportWindow, APaymentLeftOutIsNamedCountedAndListed)
{
    // Nothing left to pay makes the prescription count as settled, and without the link the export
    // has to look for one itself. It then finds the month paid and leaves the payment out.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade=0 WHERE RowGUID='7A1';")));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID=Null WHERE RowGUID='7B1';")));
    auto dialog = openDialog();
    dialog->cboUsers()->setCurrentIndex(dialog->cboUsers()->findText(QStringLiteral("Účetní bez hesla")));
    ASSERT_GE(dialog->cboUsers()->currentIndex(), 0) << entries(dialog->cboUsers()).join(u'|').toStdString();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog->cmdExport()->click();

    const QString platba = QStringLiteral("Platba ze dne 8.12.2099, 1\u00a0500,00 Kč, bez VS");
    const QString duvod = QStringLiteral("Předpisy nájemného plátce za období 12/2099 jsou již uhrazeny, žádný nezbývá uhradit. "
                                         "Platba nebude exportována !");
    // The order matters: the question, the box for the payment during the run, the totals, and
    // last the list of what was left out. The list repeats the payment and the reason on one line,
    // where the box puts them on two.
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Exportovat přijaté platby SIPO do účetnictví ?"), platba + QStringLiteral(":\n") + duvod,
                           QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nExportováno plateb: 0, vynecháno: 1."),
                           QStringLiteral("Platby, které nebyly exportovány:\r\n\r\n") + platba + QStringLiteral(": ") + duvod}));
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM ID;")).toInt(), 0);
    // A payment left out must stay untouched: still without a link, and so still offered under
    // "Pouze nové" as the next line shows.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE RowGUID='7B1';")).isNull());
    EXPECT_EQ(entries(dialog->cboObdobi()), QStringList{QStringLiteral("2099 / 12")});
}

TEST_F(ZelorPlatbyExportWindow, PickerAndSymbolDialogAnswerTheExport)
{
    // A second prescription of the payer, without a symbol; the payment is not linked yet.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (RowGUID, Obdobi, TypPredpisu, Najemnik, Pasport, Celkem, KUhrade) "
                                       "VALUES ('7A2', '209912', 1, ?, 1, 700, 700);"),
                        {najemnik}));
    const int druhy = scalar(QStringLiteral("SELECT ID FROM Predpisy WHERE RowGUID='7A2';")).toInt();
    // Without the link and with two open prescriptions in the month, 1500 and 700, the export has
    // to ask. The payment of 700 matches the second.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID=Null, Castka=700 WHERE RowGUID='7B1';")));
    auto dialog = openDialog();
    dialog->cboUsers()->setCurrentIndex(2);   // no password
    kvrtest::prompt().answer(prompt::Answer::Yes);
    int candidates = 0;
    // Both handlers must be set before the window they serve opens. This one is set before the
    // export starts, and the one for the symbol dialog is set inside it, just before the picker's
    // OK lets the run go on.
    WhenModal<frmPrijatePlatbyExportPredpisy>([&](frmPrijatePlatbyExportPredpisy* picker) {
        candidates = picker->lvwPredpisy()->topLevelItemCount();
        // Looks the row up by its amount, so the test does not depend on how the picker sorts.
        for (int row = 0; row < candidates; ++row)
            if (picker->lvwPredpisy()->topLevelItem(row)->text(1).contains(QStringLiteral("700")))
                picker->lvwPredpisy()->setCurrentItem(picker->lvwPredpisy()->topLevelItem(row));
        WhenModal<frmPrijatePlatbyExportSymbol>([](frmPrijatePlatbyExportSymbol* symbol) {
            // Box 3 holds the amount, which shows that the symbol dialog was given this payment.
            EXPECT_EQ(symbol->txtPlatba(3)->text(), QStringLiteral("700,00"));
            symbol->txtVSymbol()->setText(QStringLiteral("0000029912"));
            symbol->cboUcet()->setCurrentIndex(symbol->cboUcet()->findText(QStringLiteral("355000"), Qt::MatchStartsWith));
            symbol->cmdOK()->click();
        });
        picker->cmdOK()->click();
    });
    dialog->cmdExport()->click();

    // The picker's handler sets the count, so it would stay 0 if the picker had never opened.
    EXPECT_EQ(candidates, 2);
    // The three answers end in three places: the chosen prescription and the typed symbol on the
    // payment in the agenda, the chosen account on the second line of the Zelor document.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE RowGUID='7B1';")).toInt(), druhy);
    EXPECT_EQ(scalar(QStringLiteral("SELECT VS FROM PrijatePlatby WHERE RowGUID='7B1';")).toString(), QStringLiteral("0000029912"));
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Ucet FROM IDPolozky WHERE PoradiDoklad=2;")).toString(), QStringLiteral("355000"));
    // The stored number is the user's ID, not the place in the list: entry 2 has ID 3, while entry
    // 1 in the other export test has ID 1.
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Uzivatel FROM ID;")).toInt(), 3);
}

TEST_F(ZelorPlatbyExportWindow, ListCommandShowsTheNoticeUntilSwitchedOff)
{
    // Closed with the box unticked, then ticked: the third time the dialog comes at once.
    QList<bool> notices;
    // Turn by turn: the notice is closed unticked, so it comes again; then it is closed ticked; in
    // the third turn it stays away and the value is not used.
    for (bool tick : {false, true, false}) {
        SCOPED_TRACE(tick);
        bool notice = false;
        bool shown = false;
        // Sets up the handler that closes the export dialog. `shown` becomes true only if the
        // dialog also listed its one period.
        const auto closeDialog = [&shown]() {
            WhenModal<frmPrijatePlatbyExport>([&shown](frmPrijatePlatbyExport* dialog) {
                shown = dialog->cboObdobi()->count() == 1;
                dialog->cmdClose()->click();
            });
        };
        // Asked before the command runs, because the handler to prepare depends on which window
        // comes first.
        if (frmPrijatePlatbyInfo1::Zobrazit()) {
            WhenModal<frmPrijatePlatbyInfo1>([&, tick](frmPrijatePlatbyInfo1* info) {
                notice = true;
                info->chkShowNext()->setChecked(tick);
                // The export dialog follows the notice within the same command, so its handler
                // must be ready before OK closes the notice.
                closeDialog();
                info->cmdOK()->click();
            });
        } else {
            closeDialog();
        }
        // Returns only after the windows are closed, so the two flags are final on the next lines.
        ASSERT_TRUE(cCommandRegistry::instance().RunAction(cmd::frmPrijatePlatbyExport, *window));
        notices << notice;
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(notices, (QList<bool>{true, true, false}));
}

TEST_F(ZelorPlatbyExportWindow, SymbolDialogShowsThePaymentAndReturnsSymbolAndAccount)
{
    // The receivable account is remembered under its own name, apart from the PlatbyExportUcet of
    // the export dialog.
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("PlatbyExportUcetPredpis"), QStringLiteral("355000"));
    cDAODBServices services;
    // The dialog is given the Zelor file and not the agenda's data, since its accounts come from
    // there.
    ASSERT_TRUE(services.Init(zelorPath));
    frmPrijatePlatbyExportSymbol dialog;
    dialog.setDAODB(services);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Variabilní symbol"));
    // Stays 2 until OK is accepted and then becomes 1, which is how a caller tells a confirmed
    // dialog from a closed one.
    EXPECT_EQ(dialog.CloseStyle(), 2);
    EXPECT_EQ(dialog.cboUcet()->currentText(), QStringLiteral("355000  Pohledávky za nájemníky - služby"));
    // Each value is passed by name and shown in a numbered box in its display form: 202603 becomes
    // "2026 / 03" and 12345.5 becomes "12 345,50".
    const struct {
        const char* name;
        QVariant value;
        int box;
        QString shown;
    } values[] = {
        {"NAJEMCE", QStringLiteral("Novák Jan"), 0, QStringLiteral("Novák Jan")},
        {"Datum", QDate(2026, 3, 8), 1, QStringLiteral("8.3.2026")},
        {"obdobi", QStringLiteral("202603"), 2, QStringLiteral("2026 / 03")},
        {"Castka", 12345.5, 3, QStringLiteral("12 345,50")},
    };
    for (const auto& v : values) {
        dialog.setValue(QString::fromLatin1(v.name), v.value);
        // The number is grouped with a no-break space, turned into a plain one here so that the
        // expected text can be written normally.
        EXPECT_EQ(dialog.txtPlatba(v.box)->text().replace(QChar(0xA0), QLatin1Char(' ')), v.shown) << v.name;
    }
    // A name that has no box in the table above; the dialog has to take it and carry on.
    dialog.setValue(QStringLiteral("Poznamka"), QStringLiteral("nic"));

    dialog.cmdOK()->click();   // no symbol yet
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být zadán variabilní symbol !")});
    // The refused OK must not count as confirmed.
    EXPECT_EQ(dialog.CloseStyle(), 2);
    // A single space passes as a symbol and is handed back untrimmed; only an empty box is
    // refused.
    dialog.txtVSymbol()->setText(QStringLiteral(" "));
    dialog.cboUcet()->setCurrentIndex(0);
    dialog.cmdOK()->click();
    EXPECT_EQ(dialog.CloseStyle(), 1);
    EXPECT_EQ(dialog.VariabilniSymbol(), QStringLiteral(" "));
    // The account comes back as its bare code, without the name shown beside it in the list.
    EXPECT_EQ(dialog.UcetPohledavky(), QStringLiteral("211000"));
}

TEST(ZelorUctyCombo, EntryCodeAndRememberedChoice)
{
    QComboBox list;
    // One code shorter than the column, one with letters and one that is too long for it.
    for (const auto& [ucet, nazev] : {std::pair{"311", "Odběratelé"}, std::pair{"221abc", "Banka"}, std::pair{"3950001234", "Dlouhý"}})
        list.addItem(ZelorUctyCombo::Polozka(QString::fromLatin1(ucet), QString::fromUtf8(nazev)));
    // The code takes eight characters: 311 is filled up with five spaces, while 3950001234 is cut
    // to 39500012 and the name follows with no space between.
    EXPECT_EQ(list.itemText(0), QStringLiteral("311     Odběratelé"));
    EXPECT_EQ(list.itemText(2), QStringLiteral("39500012Dlouhý"));
    // Kod gives the first six characters of the entry, padding included, so 311 comes back with
    // three spaces. Vyber compares the remembered code with those six.
    const struct {
        const char* remembered;
        int chosen;
        const char* code;
    } cases[] = {
        {"", 0, "311   "},
        {"221ABC", 1, "221abc"},     // letter case does not count
        {"221ab", 0, "311   "},      // fewer than six characters match nothing
        {"395000", 2, "395000"},
        {"999999", 0, "311   "},
    };
    for (const auto& c : cases) {
        // The same list serves all cases, so the last one starts with entry 2 chosen and must
        // return to entry 0: an unknown code selects the first entry and does not keep the
        // previous choice.
        ZelorUctyCombo::Vyber(list, QString::fromLatin1(c.remembered));
        EXPECT_EQ(list.currentIndex(), c.chosen) << c.remembered;
        EXPECT_EQ(ZelorUctyCombo::Kod(list), QString::fromLatin1(c.code)) << c.remembered;
    }
    // With nothing chosen the code is empty, which lets a caller detect a missing account.
    list.setCurrentIndex(-1);
    EXPECT_TRUE(ZelorUctyCombo::Kod(list).isEmpty());
}

} // namespace
