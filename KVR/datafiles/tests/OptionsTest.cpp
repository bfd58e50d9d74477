/*
 * Exercises the options dialog frmMoznosti from end to end: settings go from a cPropertyFields
 * store into named widgets, are changed by clicks and keys, and are written back on OK. The
 * fixture Options holds a database and a store; OptionsBankAccounts adds a file with account
 * tables, OptionsAccounting adds helpers for the year lists, and the OptionsOpener tests build the
 * dialog from a whole agenda. What was saved is judged by a second store read from the same table,
 * or by the registry for the station's own settings. Modal windows, popup menus and message
 * replies must be prepared before the click that opens them.
 */
#include "KVR/app/frmMain.h"
#include "KVR/datafiles/cAccountingYearList.h"
#include "KVR/datafiles/frmMoznosti.h"
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/frmSelectPath.h"
#include "KVR/datafiles/modMoznosti.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/dbf/DbfTable.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/registry/Keys.h"
#include "platform/testsupport/TestHome.h"

#include <QLineEdit>
#include <cerrno>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using systemdbtest::Scalar;

namespace {

// The members are destroyed after the locals of a test body, so a dialog opened in a test may keep
// a bare pointer to store. Values put into store by setValue() reach the dialog without being
// written to the table first.
class Options : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = systemdbtest::NewSystemDb();
        ASSERT_TRUE(store.Init(QStringLiteral("Parametry"), 0, db));
    }

    // The dialog gets the accounts through a function and not as an object, so it can ask for them
    // when it needs them. By default the function returns null and the dialog runs without
    // accounts.
    std::unique_ptr<frmMoznosti> open(cBankovniUcty* accounts = nullptr)
    {
        auto dialog = std::make_unique<frmMoznosti>(&store, [accounts] { return accounts; });
        dialog->show();
        return dialog;
    }

    // A fresh store over the same table: what the next opening of the data file sees.
    std::unique_ptr<cPropertyFields> reread()
    {
        // Reading the values back from store itself would prove nothing about the table, since
        // store keeps them in memory.
        auto again = std::make_unique<cPropertyFields>();
        EXPECT_TRUE(again->Init(QStringLiteral("Parametry"), 0, db, 1, true));
        return again;
    }

    // Finds a descendant by type and object name. A name that is not there is reported with its
    // text, but the check is not fatal and null is returned, so a test that has to stop puts its
    // own ASSERT on the result.
    template <class T>
    static T* child(QWidget& w, const QString& name)
    {
        T* found = w.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static ucTextBox* box(QWidget& w, const char* name) { return child<ucTextBox>(w, QLatin1String(name)); }
    static void press(QWidget& w, const char* name) { child<QAbstractButton>(w, QLatin1String(name))->click(); }
    // Rows are told apart by the key in the UserRole data of column 0, not by their caption. The
    // iterator walks all levels, a parent before its children, and null comes back when no row has
    // the key.
    static QTreeWidgetItem* node(QWidget& w, const QString& key)
    {
        for (QTreeWidgetItemIterator it(child<QTreeWidget>(w, QStringLiteral("tvwMoznosti"))); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        return nullptr;
    }

    // Kept as a member so that reread() can open further stores over the same database as store.
    std::shared_ptr<cDAODBServices> db;
    cPropertyFields store;
};

TEST_F(Options, EmptyStoreChangedSavedAndReopened)
{
    auto dialog = open();
    EXPECT_TRUE(box(*dialog, "txtObecne0")->Text().isEmpty());
    // With nothing stored, the first coding option is preselected. OK writes it although nobody
    // touched it, hence the 1 expected for CiSoftKodovani below.
    EXPECT_TRUE(child<QRadioButton>(*dialog, QStringLiteral("optCiSoftKodovani1"))->isChecked());
    box(*dialog, "txtObecne0")->setText(QStringLiteral("SBD Úsvit"));
    box(*dialog, "txtObecne1")->setText(QStringLiteral("12345678"));
    child<QPlainTextEdit>(*dialog, QStringLiteral("txtUpominkaText"))->setPlainText(QStringLiteral("Dlužíte.\nZaplaťte."));
    // Over an empty store the box starts unchecked, so one click checks it.
    child<QCheckBox>(*dialog, QStringLiteral("chkDruzstvo"))->click();
    node(*dialog, QStringLiteral("PasShowNajemce"))->setCheckState(0, Qt::Checked);
    press(*dialog, "cmdOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    auto again = reread();
    EXPECT_EQ(again->Value(QStringLiteral("NazevKVR")).toString(), QStringLiteral("SBD Úsvit"));
    // A check box on a page and a row of the tree store yes differently: Druzstvo gives 1,
    // PasShowNajemce gives -1. A comparison with 1 would miss the tree's value.
    EXPECT_EQ(again->Value(QStringLiteral("Druzstvo")).toInt(), 1);
    EXPECT_EQ(again->Value(QStringLiteral("PasShowNajemce")).toInt(), -1);
    EXPECT_EQ(again->Value(QStringLiteral("CiSoftKodovani")).toInt(), 1);
    EXPECT_TRUE(again->Value(QStringLiteral("DIC")).toString().isEmpty());

    // The second dialog works on the reread store, so its widgets show what went through the table
    // and not what the first dialog still holds.
    frmMoznosti reopened(again.get(), {});
    EXPECT_EQ(box(reopened, "txtObecne1")->Text(), QStringLiteral("12345678"));
    EXPECT_EQ(child<QPlainTextEdit>(reopened, QStringLiteral("txtUpominkaText"))->toPlainText(), QStringLiteral("Dlužíte.\nZaplaťte."));
    EXPECT_TRUE(child<QCheckBox>(reopened, QStringLiteral("chkDruzstvo"))->isChecked());
    EXPECT_EQ(node(reopened, QStringLiteral("PasShowNajemce"))->checkState(0), Qt::Checked);
}

// The office keeps the legal basis, the rate and the least amount of the late-payment fee;
// empty, the regulation in force stands greyed in the boxes.
TEST_F(Options, LegalBasisOfTheLatePaymentFeeIsTheOfficesToChange)
{
    auto dialog = open();
    ucTextBox* predpis = box(*dialog, "txtPenalePredpis");
    ASSERT_TRUE(predpis);
    EXPECT_TRUE(predpis->Text().isEmpty());
    // Placeholder and value are separate: the regulation is shown greyed while Text() stays empty.
    // The placeholder belongs to the QLineEdit inside the ucTextBox, so it is looked up there.
    EXPECT_EQ(predpis->findChild<QLineEdit*>()->placeholderText(), QStringLiteral("nařízení vlády č. 351/2013 Sb."));
    predpis->setText(QStringLiteral("nařízení vlády č. 12/2027 Sb."));
    box(*dialog, "txtPenalePromile")->setText(QStringLiteral("0,5"));
    ucTextBox* minimum = box(*dialog, "txtPenaleMinimum");
    ASSERT_TRUE(minimum);
    EXPECT_EQ(minimum->findChild<QLineEdit*>()->placeholderText(), QStringLiteral("10"));
    minimum->setText(QStringLiteral("25"));
    press(*dialog, "cmdOK");
    auto again = reread();
    EXPECT_EQ(again->Value(QStringLiteral("PenalePredpis")).toString(), QStringLiteral("nařízení vlády č. 12/2027 Sb."));
    // The rate is kept as the text that was typed, with its decimal comma, not as a number.
    EXPECT_EQ(again->Value(QStringLiteral("PenalePromile")).toString(), QStringLiteral("0,5"));
    EXPECT_EQ(again->Value(QStringLiteral("PenaleMinimum")).toString(), QStringLiteral("25"));
}

// A minimum that is no amount ("30 Kč", "30,-", "-10") is refused as the box is left and when OK
// is pressed with it, and nothing is stored; an amount is stored as typed.
TEST_F(Options, TheFeesMinimumTakesOnlyAnAmount)
{
    auto dialog = open();
    dialog->show();
    ucTextBox* minimum = box(*dialog, "txtPenaleMinimum");
    ucTextBox* promile = box(*dialog, "txtPenalePromile");
    ASSERT_TRUE(minimum && promile);
    const QString odmitnuti = QStringLiteral("Zadejte částku v Kč, například 25");
    // Three texts a person would take for an amount and the check must not: one with a unit, one
    // with the price dash, one with a minus sign.
    for (const char* typed : {"30 Kč", "30,-", "-10"}) {
        SCOPED_TRACE(typed);
        kvrtest::prompt().clear();
        minimum->setText(QString::fromUtf8(typed));
        // click() does not move the focus, so what is tried is the check behind OK and not the one
        // on leaving the box.
        press(*dialog, "cmdOK");
        // Exactly one message is wanted, so one press must not report the same refusal twice.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown().front().text, odmitnuti);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(minimum->Text(), QString::fromUtf8(typed)) << "what was typed stays";
    }
    // After three refused presses the table still has no minimum, so the check has to come before
    // this value is written.
    EXPECT_TRUE(reread()->Value(QStringLiteral("PenaleMinimum")).toString().isEmpty());
    kvrtest::prompt().clear();
    minimum->setText(QStringLiteral("12,50"));
    press(*dialog, "cmdOK");
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(reread()->Value(QStringLiteral("PenaleMinimum")).toString(), QStringLiteral("12,50"));
}

// The SIPO payment-document text holds only what the Post's file can: a character of another
// code page is refused on leaving the box, with its name.
TEST_F(Options, TheSipoTextIsRefusedOnLeavingWithACharacterTheFileCannotHold)
{
    auto dialog = open();
    // Pages are counted from 0. The page with both boxes has to be the current one, because a
    // widget on a hidden page cannot take the focus.
    child<QTabWidget>(*dialog, QStringLiteral("tsMoznosti"))->setCurrentIndex(3);
    // The focus sits in the QLineEdit inside each box, so the test moves it between those and not
    // between the ucTextBox wrappers.
    QLineEdit* text = box(*dialog, "txtSIPO3")->findChild<QLineEdit*>();
    QLineEdit* cislo = box(*dialog, "txtSIPO0")->findChild<QLineEdit*>();
    ASSERT_TRUE(text && cislo);
    // The checks on leaving run for moves within the active window.
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    text->setFocus();
    text->setText(QStringLiteral("Nájemné Søndergaard"));
    kvrtest::prompt().clear();
    // Moving the focus away is what triggers the check. On a refusal the focus must return to the
    // text, or the user would be left in another box with the bad text behind. The same move is
    // repeated below with a text the file can hold, and then the focus stays where it was put.
    cislo->setFocus();
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("\"ø\""))) << kvrtest::prompt().texts().front().toStdString();
    EXPECT_TRUE(text->hasFocus());
    text->setText(QStringLiteral("Nájemné Lipová"));
    kvrtest::prompt().clear();
    cislo->setFocus();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_TRUE(cislo->hasFocus());
}

// Pictures of every page when KVR_SHOT_DIR names a folder (looked at by hand).
TEST_F(Options, PagesPictured)
{
    const QString folder = qEnvironmentVariable("KVR_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP();
    // The values are set in the store only and not written to the table; the dialog takes them
    // from the store, so the pictured pages are not empty.
    store.setValue(QStringLiteral("NazevKVR"), QStringLiteral("Stavební bytové družstvo Úsvit"));
    store.setValue(QStringLiteral("DokumentyAdresare"), 1);
    store.setValue(QStringLiteral("ZELORJOIN"), 1);
    store.setValue(QStringLiteral("ZELOR2026"), QStringLiteral("/srv/ucetnictvi/zelor/usvit2026.u26"));
    store.setValue(QStringLiteral("ZELOR_SYSTEM"), QStringLiteral("/srv/ucetnictvi/zelor/zelordta.mdb"));
    store.setValue(QStringLiteral("POHODAJOIN"), 1);
    store.setValue(QStringLiteral("POHODAACTIVE"), 2025);
    store.setValue(QStringLiteral("POHODA2025"), QStringLiteral("/srv/pohoda/data/12345678_2025.mdb"));
    store.setValue(QStringLiteral("DOUBLE2026"), QStringLiteral("F1|Stavební bytové družstvo Úsvit"));
    auto dialog = open();
    auto* tabs = child<QTabWidget>(*dialog, QStringLiteral("tsMoznosti"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        dialog->grab().save(QDir(folder).filePath(QStringLiteral("frmMoznosti%1.png").arg(i + 1)));
    }
}

TEST_F(Options, EmptiedTextStoresNullAndStornoWritesNothing)
{
    store.setValue(QStringLiteral("Mesto"), QStringLiteral("Brno"));
    store.setValue(QStringLiteral("Ulice"), QStringLiteral("Dlouhá 1"));
    // Both values must be in the table before the dialogs run, so that the rereads have something
    // to compare with: Mesto has to turn from Brno into null, and Ulice has to stay Dlouhá 1.
    ASSERT_TRUE(store.UpdateInTable());
    {
        auto dialog = open();
        box(*dialog, "txtAdresa1")->setText(QString());
        press(*dialog, "cmdOK");
    }
    // An emptied box has to leave null in the column, which isNull() tells apart from a stored
    // empty text.
    EXPECT_TRUE(reread()->Value(QStringLiteral("Mesto")).isNull());
    {
        auto dialog = open();
        box(*dialog, "txtAdresa0")->setText(QStringLiteral("Krátká 2"));
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        press(*dialog, "cmdStorno");
    }
    EXPECT_EQ(reread()->Value(QStringLiteral("Ulice")).toString(), QStringLiteral("Dlouhá 1"));
}

TEST_F(Options, StationOptionsDefaultsAndTheirRegistryValues)
{
    auto dialog = open();
    EXPECT_EQ(node(*dialog, QStringLiteral("ShowWelcomeStartup"))->checkState(0), Qt::Checked);
    EXPECT_EQ(node(*dialog, QStringLiteral("PredpisFilterStartSelect"))->checkState(0), Qt::Checked);
    EXPECT_EQ(node(*dialog, QStringLiteral("RevizeStartup"))->checkState(0), Qt::Unchecked);
    EXPECT_EQ(node(*dialog, QStringLiteral("PredpisyPotvrzeno"))->checkState(0), Qt::Unchecked);
    node(*dialog, QStringLiteral("ShowWelcomeStartup"))->setCheckState(0, Qt::Unchecked);
    node(*dialog, QStringLiteral("RevizeStartup"))->setCheckState(0, Qt::Checked);
    press(*dialog, "cmdOK");
    // ShowWelcomeStartup is stored turned round, under NotWelcomeStartup, so unchecking the row
    // gives 1. RevizeStartup keeps its sense, so checking it gives 1. The other two rows were not
    // touched and end up with their defaults, 1 and 0.
    const struct {
        const char* name;
        int value;
    } expected[] = {{"NotWelcomeStartup", 1}, {"PredpisFilterStartSelect", 1}, {"RevizeStartup", 1}, {"PredpisyPotvrzeno", 0}};
    for (const auto& e : expected)
        EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QLatin1String(e.name)).toInt(), e.value) << e.name;
}

TEST_F(Options, ProgramNodeStaysUncheckedAndOpen)
{
    auto dialog = open();
    QTreeWidgetItem* program = node(*dialog, QStringLiteral("Program"));
    // Program is a row whose check does not hold: the change is undone before setCheckState()
    // returns, as the next line reads the state at once.
    program->setCheckState(0, Qt::Checked);
    EXPECT_EQ(program->checkState(0), Qt::Unchecked);
    // Collapsing Program is undone in the same way. STANICE is the counterpart: it does collapse,
    // so the rule is tied to the one row and not to the whole tree.
    child<QTreeWidget>(*dialog, QStringLiteral("tvwMoznosti"))->collapseItem(program);
    EXPECT_TRUE(program->isExpanded());
    QTreeWidgetItem* station = node(*dialog, QStringLiteral("STANICE"));
    child<QTreeWidget>(*dialog, QStringLiteral("tvwMoznosti"))->collapseItem(station);
    EXPECT_FALSE(station->isExpanded());
}

TEST_F(Options, FailedSaveSaysSoAndKeepsTheDialogOpen)
{
    cPropertyFields broken;
    // Init() succeeds even over a table that is not in the database; the trouble shows only when
    // OK tries to write.
    ASSERT_TRUE(broken.Init(QStringLiteral("ChybiTabulka"), 0, db));
    frmMoznosti dialog(&broken, {});
    dialog.show();
    box(dialog, "txtObecne0")->setText(QStringLiteral("Něco"));
    press(dialog, "cmdOK");
    // A failed write must not close the dialog, or the typed values would be lost with it.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
}

TEST_F(Options, PostalOrderPageFollowsTheInstalledProgram)
{
    // The store says linked, with coding 2, but no SystemDB has been written to the registry for
    // that program yet. The page then shows its stored state and is locked, and OK has to carry
    // the 1 through unchanged instead of taking the disabled box for a no.
    store.setValue(QStringLiteral("CiSoftJoin"), 1);
    store.setValue(QStringLiteral("CiSoftKodovani"), 2);
    {
        auto dialog = open();
        EXPECT_FALSE(child<QCheckBox>(*dialog, QStringLiteral("chkSlozenkyCiSoft"))->isEnabled());
        EXPECT_FALSE(box(*dialog, "txtSlozenkyCiSoft0")->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(*dialog, QStringLiteral("optCiSoftKodovani2"))->isChecked());
        press(*dialog, "cmdOK");
        EXPECT_EQ(reread()->Value(QStringLiteral("CiSoftJoin")).toInt(), 1);
    }
    // The key is asked for with the same number as the stored CiSoftKodovani, 2. The value has to
    // be there before the dialog is opened again, because the controls are checked on the newly
    // opened one.
    modAPI::SaveRegValue(frmMoznosti::CiSoftKey(2), QStringLiteral("SystemDB"), QStringLiteral("C:/cisoft/system.mdw"), modAPI::REG_SZ);
    auto dialog = open();
    EXPECT_TRUE(child<QCheckBox>(*dialog, QStringLiteral("chkSlozenkyCiSoft"))->isEnabled());
    EXPECT_TRUE(box(*dialog, "txtSlozenkyCiSoft0")->isEnabled());
}

TEST_F(Options, ChosenDocumentFolderFillsOnlyLaterEmptyOnes)
{
    const QString chosen = kvrtest::path(QStringLiteral("dok"));
    QDir().mkpath(chosen);
    // The folder buttons are enabled only with this setting on. click() on a disabled button would
    // do nothing, and the picker would not open.
    store.setValue(QStringLiteral("DokumentyAdresare"), 1);
    store.setValue(QStringLiteral("DokumentyVzory"), QStringLiteral("/vzory"));
    auto dialog = open();
    // The picker runs modally inside press(), which returns only once it is closed. The script is
    // therefore registered first, and it may capture locals by reference.
    systemdbtest::WhenModal<frmSelectPath>([&](frmSelectPath* picker) {
        picker->setSelectPath(chosen);
        picker->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*dialog, "cmdDokumentyAdresar2");
    // The folder picked for box 2 also fills box 3, which was empty. Box 1 lies before it and
    // stays empty; box 4 already held /vzory and keeps it.
    EXPECT_TRUE(box(*dialog, "txtDokumentyAdresar1")->Text().isEmpty());
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar2")->Text(), chosen);
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar3")->Text(), chosen);
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar4")->Text(), QStringLiteral("/vzory"));

    systemdbtest::WhenModal<frmSelectPath>([](frmSelectPath* picker) {
        picker->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    press(*dialog, "cmdDokumentyAdresar1");
    EXPECT_TRUE(box(*dialog, "txtDokumentyAdresar1")->Text().isEmpty());
}

TEST_F(Options, DocumentFoldersFollowTheirCheckBox)
{
    auto dialog = open();
    EXPECT_FALSE(child<QPushButton>(*dialog, QStringLiteral("cmdDokumentyAdresar1"))->isEnabled());
    // Over an empty store the box starts unchecked, so this click turns the folders on. The button
    // follows at once, with no save in between.
    child<QCheckBox>(*dialog, QStringLiteral("chkDokumenty"))->click();
    EXPECT_TRUE(child<QPushButton>(*dialog, QStringLiteral("cmdDokumentyAdresar1"))->isEnabled());
}

// ---- bank accounts ----

class OptionsBankAccounts : public Options {
protected:
    // The settings stay in the base fixture's database, while the accounts get a file of their own
    // with just the tables they need. Pasporty and Predpisy are created empty, so the search for
    // uses of an account finds its tables and counts nothing until a test adds a row.
    void SetUp() override
    {
        Options::SetUp();
        const QString path = kvrtest::path(QStringLiteral("data.mdb"));
        ASSERT_TRUE(jet::Database::create(path));
        connection = std::make_shared<cConnection>();
        connection->setFileName(path);
        ASSERT_TRUE(connection->Connection());
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "CREATE TABLE BankovniUcty (ID COUNTER, RowGUID TEXT(32), Ucet TEXT(20), SmerovyKod TEXT(4), "
            "NazevUctu TEXT(50), NazevBanky TEXT(50), SidloBanky TEXT(50))")));
        // The rows that name an account.
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Pasporty (ID COUNTER, BankovniUcet LONG)")));
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Predpisy (ID COUNTER, BankovniUcet LONG)")));
        accounts.setConnection(connection);
    }

    QTreeWidget* list(QWidget& w) { return child<QTreeWidget>(w, QStringLiteral("lvwUcty")); }
    // Index 2, the third page, is the one with the account list.
    void showPage(frmMoznosti& dialog) { child<QTabWidget>(dialog, QStringLiteral("tsMoznosti"))->setCurrentIndex(2); }

    // Declared before accounts and so destroyed after it. Tests also use it directly, to insert
    // rows and to give a second cBankovniUcty the same file.
    std::shared_ptr<cConnection> connection;
    cBankovniUcty accounts;
};

TEST_F(OptionsBankAccounts, AddEditDeleteThroughTheAccountDialog)
{
    auto dialog = open(&accounts);
    showPage(*dialog);
    EXPECT_EQ(list(*dialog)->topLevelItemCount(), 0);
    // An empty list has no current row, and both buttons have to return quietly, without a
    // question or a message.
    press(*dialog, "cmdUctyEdit");     // nothing to edit
    press(*dialog, "cmdUctyDelete");   // nothing to delete
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtUcet"))->setText(QStringLiteral("19-1234567899"));
        account->findChild<ucTextBox*>(QStringLiteral("txtSmerovyKod"))->setText(QStringLiteral("0100"));
        account->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*dialog, "cmdUctyAdd");
    ASSERT_EQ(list(*dialog)->topLevelItemCount(), 1);
    EXPECT_EQ(list(*dialog)->topLevelItem(0)->text(0), QStringLiteral("19-1234567899"));
    press(*dialog, "cmdStorno");   // the account is stored already

    // A separate cBankovniUcty starts with nothing loaded, so LoadData() proves that the row is in
    // the table and not just in the cache of accounts. Item() counts from 1.
    cBankovniUcty fresh;
    fresh.setConnection(connection);
    ASSERT_TRUE(fresh.LoadData());
    ASSERT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Item(1)->SmerovyKod(), QStringLiteral("0100"));

    auto second = open(&accounts);
    showPage(*second);
    ASSERT_EQ(list(*second)->topLevelItemCount(), 1);   // from the cache, not twice
    // Edit and delete work on the current row, so one has to be selected first.
    list(*second)->setCurrentItem(list(*second)->topLevelItem(0));
    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtNazevBanky"))->setText(QStringLiteral("ČSOB"));
        account->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*second, "cmdUctyEdit");
    // Column 3 shows the bank's name. The row is refreshed when the account dialog closes, without
    // opening the options again.
    EXPECT_EQ(list(*second)->topLevelItem(0)->text(3), QStringLiteral("ČSOB"));

    // Delete asks first. No leaves the row; Yes removes it from the list and from accounts, the
    // object the dialog works on.
    kvrtest::prompt().answer(prompt::Answer::No);
    press(*second, "cmdUctyDelete");
    EXPECT_EQ(list(*second)->topLevelItemCount(), 1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    press(*second, "cmdUctyDelete");
    EXPECT_EQ(list(*second)->topLevelItemCount(), 0);
    EXPECT_EQ(accounts.Count(), 0);
}

// An account prescriptions name is refused before the question, its uses counted; it stays listed.
TEST_F(OptionsBankAccounts, AnAccountInUseIsRefusedBeforeTheQuestion)
{
    auto item = accounts.CreateItem();
    item->setUcet(QStringLiteral("19-1234567899"));
    item->setSmerovyKod(QStringLiteral("0100"));
    // Saving has to come before the INSERT below, because the item's ID is the counter value given
    // to the new row.
    ASSERT_TRUE(accounts.SaveData(QString(), item));
    ASSERT_TRUE(connection->Execute(QStringLiteral("INSERT INTO Predpisy (BankovniUcet) VALUES (%1)").arg(item->ID())));
    auto dialog = open(&accounts);
    showPage(*dialog);
    list(*dialog)->setCurrentItem(list(*dialog)->topLevelItem(0));
    kvrtest::prompt().clear();
    // A Yes is waiting although no question is expected. If the question came up instead of the
    // refusal, it would be confirmed, the account would go and both counts below would fall to 0.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    press(*dialog, "cmdUctyDelete");
    // The text lists only the tables with uses: one prescription is counted, while Pasporty has no
    // row and is left out.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Záznam nelze odstranit, je použit:\r\npředpisy: 1")});
    EXPECT_EQ(list(*dialog)->topLevelItemCount(), 1);
    EXPECT_EQ(accounts.Count(), 1);
}

// An account failing its own check, a bank code that is not four digits or no account at all is
// refused by OK, named, the dialog left open; nothing is stored.
TEST_F(OptionsBankAccounts, TheDialogRefusesAnAccountThatCannotBePaidTo)
{
    // The last column names the box that has to hold the focus after the refusal, so that the user
    // stands where the correction is needed.
    struct Case {
        const char* ucet;
        const char* kod;
        const char* zprava;
        const char* pole;
    };
    for (const Case& c : {Case{"", "0100", "Číslo účtu musí být zadáno !", "txtUcet"},
                          Case{"19-1234567890", "0100", "Kontrolní součet čísla účtu je chybný !", "txtUcet"},
                          Case{"19-1234567899", "20x", "Směrový kód banky musí mít čtyři číslice !", "txtSmerovyKod"},
                          Case{"19-1234567899", "", "Směrový kód banky musí mít čtyři číslice !", "txtSmerovyKod"}}) {
        SCOPED_TRACE(std::string(c.ucet) + " / " + c.kod);
        auto dialog = open(&accounts);
        showPage(*dialog);
        kvrtest::prompt().clear();
        // Filled from inside the modal script and checked after press() returns, because the
        // account dialog is closed by then.
        bool zustal = false;
        QString focus;
        systemdbtest::WhenModal<frmMoznostiUcetDlg>([&](frmMoznostiUcetDlg* account) {
            account->findChild<ucTextBox*>(QStringLiteral("txtUcet"))->setText(QString::fromUtf8(c.ucet));
            account->findChild<ucTextBox*>(QStringLiteral("txtSmerovyKod"))->setText(QString::fromUtf8(c.kod));
            account->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            zustal = account->isVisible();
            // The dialog's own focus child: on a loaded machine the window may not be active yet.
            const QWidget* f = account->focusWidget();
            // The focus is in the QLineEdit inside a box while the table names the box, so the
            // loop climbs to the nearest ucTextBox. Without one it stops at the window, whose name
            // does not match, and the comparison fails.
            for (; f && f->parentWidget() != nullptr && !qobject_cast<const ucTextBox*>(f); f = f->parentWidget()) {
            }
            focus = f ? f->objectName() : QString();
            kvrtest::prompt().answer(prompt::Answer::No);   // Storno lets the typing go
            account->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        });
        press(*dialog, "cmdUctyAdd");
        EXPECT_TRUE(zustal);
        ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
        // The refusal is the first text. The question raised by Storno may follow it in the same
        // record, so the list is not compared as a whole.
        EXPECT_EQ(kvrtest::prompt().texts().front(), QString::fromUtf8(c.zprava));
        EXPECT_EQ(focus, QLatin1String(c.pole));
        EXPECT_EQ(accounts.Count(), 0);
    }
}

TEST_F(OptionsBankAccounts, CancelledAddChangesNothing)
{
    auto dialog = open(&accounts);
    showPage(*dialog);
    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtUcet"))->setText(QStringLiteral("123"));
        kvrtest::prompt().answer(prompt::Answer::No);   // the dialog holds typing
        account->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    press(*dialog, "cmdUctyAdd");
    // The account was begun but not confirmed, so neither the list nor the accounts object may
    // have gained a row.
    EXPECT_EQ(list(*dialog)->topLevelItemCount(), 0);
    EXPECT_EQ(accounts.Count(), 0);
}

// ---- accounting links per year ----

class OptionsAccounting : public Options {
protected:
    static cAccountingYearList* years(QWidget& w, const char* name) { return child<cAccountingYearList>(w, QLatin1String(name)); }

    // Clicks a row as the user does: the left button picks it, the right one asks for its menu.
    static void click(cAccountingYearList* list, int year, Qt::MouseButton button = Qt::LeftButton)
    {
        // Row() gives null for a year that has no row. The ASSERT then leaves only this helper,
        // not the test that called it.
        QTreeWidgetItem* row = list->Row(year);
        ASSERT_NE(row, nullptr) << year;
        // The row needs a place on the screen before it can be hit: its page is made current, the
        // row is scrolled into view, and only then is its rectangle taken. The event goes to the
        // viewport because visualItemRect() gives viewport coordinates.
        showPageOf(list);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(row).center());
    }

    // The page is found by descent and not by its number, so the helper keeps working when pages
    // change their order.
    static void showPageOf(QWidget* control)
    {
        auto* tabs = control->window()->findChild<QTabWidget*>(QStringLiteral("tsMoznosti"));
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(control))
                tabs->setCurrentIndex(i);
    }

    // The next popup menu: its entries are remembered and the one captioned `pick` is chosen
    // (none: the menu is closed).
    QStringList& whenPopup(const QString& pick)
    {
        // The returned reference is this one member, emptied on each call, so the entries of one
        // menu have to be checked before the next whenPopup().
        popupEntries.clear();
        // An open menu holds up the click that opened it, so the choice is made by a timer firing
        // inside the menu's own event loop. That is why whenPopup() has to be called before the
        // click. caseScope() is the timer's context object: once it is destroyed, Qt no longer
        // fires the shot.
        QTimer::singleShot(20, kvrtest::caseScope(), [this, pick] {
            // With no popup on the screen the entries stay empty, which is how a test tells that
            // no menu came up.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // The texts are kept raw: a single & marks the shortcut letter and a real
                // ampersand is written &&, so the caption passed as pick has to be spelled the
                // same way.
                popupEntries << action->text();
                if (action->text() == pick)
                    chosen = action;
            }
            // Return triggers the active entry, so that entry is set first. When the caption was
            // not found, Escape closes the menu, or the click that opened it would not return.
            if (chosen)
                menu->setActiveAction(chosen);
            QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        return popupEntries;
    }

    // A year list stays disabled until its accounting is linked, and a disabled list takes no
    // mouse clicks. Over an empty store the three boxes start unchecked, so one click on each
    // links them.
    void linkAll(QWidget& dialog)
    {
        for (const char* join : {"chkZelorJoin", "chkPohodaJoin", "chkDoubleJoin"})
            child<QCheckBox>(dialog, QLatin1String(join))->click();
    }

    // DOUBLE's folder with its configuration file: two companies of 2026 and one of 2025.
    QString doubleFolder()
    {
        const QString folder = kvrtest::path(QStringLiteral("double9"));
        QDir().mkpath(folder);
        jet::Error error;
        const QString file = folder + QStringLiteral("/CONFIG.DBF");
        // The year is a text column of four characters, so the records below pass it as a string.
        EXPECT_TRUE(dbf::DbfTable::create(file, {{QStringLiteral("STATUS"), 'C', 8}, {QStringLiteral("FIRMA"), 'C', 30},
                                                 {QStringLiteral("ROK"), 'C', 4}},
                                          dbf::DbfTable::Format::DBase3, 0, &error));
        dbf::DbfTable table;
        EXPECT_TRUE(table.open(file, dbf::DbfTable::OpenMode::ReadWrite));
        // Set before the records are added, so that Žluťoučký goes into the file in this code
        // page. The test reads the name back with entry 0 of cboDoubleCodePage chosen.
        table.setTextCodePage(codepage::CodePage::kamenicky());
        // Two companies of the current year and one of the year before, whatever year today is.
        const int rok = QDate::currentDate().year();
        // F2 is added before F1, yet the company menu is expected to list Alfa first, so the order
        // of the records is not the order of the menu. F0 belongs to the year before and must not
        // appear among the current year's companies.
        table.append({QStringLiteral("F2"), QStringLiteral("Žluťoučký & syn"), QString::number(rok)});
        table.append({QStringLiteral("F1"), QStringLiteral("Alfa"), QString::number(rok)});
        table.append({QStringLiteral("F0"), QStringLiteral("Stará"), QString::number(rok - 1)});
        return folder;
    }

    QStringList popupEntries;
};

TEST_F(OptionsAccounting, YearsRunToNextYearWithTheStoredActiveYear)
{
    const int thisYear = QDate::currentDate().year();
    store.setValue(QStringLiteral("POHODAACTIVE"), 2001);
    store.setValue(QStringLiteral("DOUBLEACTIVE"), 1990);   // no row: none is bold
    // Status and name are stored as one text, split at the first bar: F7|Firma | s čárou gives
    // status F7 and name Firma | s čárou. The text for 2003 has no bar, so all of it is the name
    // and the status is empty.
    store.setValue(QStringLiteral("DOUBLE2002"), QStringLiteral("F7|Firma | s čárou"));
    store.setValue(QStringLiteral("DOUBLE2003"), QStringLiteral("bez stavu"));
    auto dialog = open();
    // Nothing is stored for lvwUcetnictvi, so the current year is active. lvwPohoda takes its
    // stored 2001. The 1990 stored for lvDouble matches no row, and ActiveYear() gives 0.
    const struct {
        const char* list;
        int active;
    } cases[] = {{"lvwUcetnictvi", thisYear}, {"lvwPohoda", 2001}, {"lvDouble", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        cAccountingYearList* list = years(*dialog, c.list);
        ASSERT_GT(list->topLevelItemCount(), 0);
        // The newest year stands on top: the rows run from next year down to
        // modStartup::YearBegin().
        EXPECT_EQ(list->topLevelItem(0)->text(0), QString::number(thisYear + 1));
        EXPECT_EQ(list->topLevelItem(list->topLevelItemCount() - 1)->text(0), QString::number(modStartup::YearBegin()));
        EXPECT_EQ(list->ActiveYear(), c.active);
        EXPECT_FALSE(list->isEnabled());   // not linked
    }
    QTreeWidgetItem* row = years(*dialog, "lvDouble")->Row(2002);
    EXPECT_EQ(cAccountingYearList::Databaze(row), QStringLiteral("Firma | s čárou"));
    EXPECT_EQ(cAccountingYearList::Status(row), QStringLiteral("F7"));
    row = years(*dialog, "lvDouble")->Row(2003);
    EXPECT_EQ(cAccountingYearList::Databaze(row), QStringLiteral("bez stavu"));
    EXPECT_TRUE(cAccountingYearList::Status(row).isEmpty());
}

TEST_F(OptionsAccounting, EachPageChangedSavedAndReopened)
{
    // The years are counted from today, so next year has a row whenever the test runs, and
    // nextYear - 1 is the current year throughout.
    const int nextYear = QDate::currentDate().year() + 1;
    const QString folder = doubleFolder();
    auto dialog = open();
    linkAll(*dialog);
    // This number is used before it is saved: the file name offered for POHODA is made of it and
    // the row's year, 12345678 and 2002 giving 12345678_2002.mdb.
    box(*dialog, "txtObecne1")->setText(QStringLiteral("12345678"));

    // Zelor: next year's file through "Vyber", then that year made active from its menu.
    cAccountingYearList* zelor = years(*dialog, "lvwUcetnictvi");
    press(*dialog, "cmdVyberUcetnictvi");   // nothing selected: nothing asked
    EXPECT_TRUE(kvrtest::prompt().fileDialogs().empty());
    click(zelor, nextYear);
    kvrtest::prompt().file(QStringLiteral("/data/zelor/u2027.u27"));
    press(*dialog, "cmdVyberUcetnictvi");
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().fileDialogs().back().title, QStringLiteral("Účetnictví Zelor (%1)").arg(nextYear));
    const QStringList& entries = whenPopup(QStringLiteral("Nastav &aktivní"));
    click(zelor, nextYear, Qt::RightButton);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Upravit ..."), QStringLiteral("Nastav &aktivní")}));
    EXPECT_EQ(zelor->ActiveYear(), nextYear);
    whenPopup(QString());
    click(zelor, nextYear, Qt::RightButton);   // the active row's menu has no such entry
    EXPECT_EQ(popupEntries, QStringList{QStringLiteral("Upravit ...")});
    whenPopup(QString());
    // A release with no click on the row since the last menu: no menu.
    QTest::mouseRelease(zelor->viewport(), Qt::RightButton, {}, zelor->visualItemRect(zelor->Row(nextYear)).center());
    // Waits past the 20 ms after which the helper looks for a menu. Without the wait the list
    // would be empty just because the timer had not fired yet.
    QTest::qWait(50);
    EXPECT_TRUE(popupEntries.isEmpty());
    kvrtest::prompt().file(QStringLiteral("/data/zelor/zelordta.mdb"));
    press(*dialog, "cmdZelorSystem");

    // POHODA: 2002 by a double click, offered the IČO name; a cancelled choice keeps the path.
    cAccountingYearList* pohoda = years(*dialog, "lvwPohoda");
    // The single click makes the page current, scrolls to the row and selects it, so the double
    // click below lands on a visible row.
    click(pohoda, 2002);
    kvrtest::prompt().file(QStringLiteral("/data/pohoda/12345678_2002.mdb"));
    QTest::mouseDClick(pohoda->viewport(), Qt::LeftButton, {}, pohoda->visualItemRect(pohoda->Row(2002)).center());
    EXPECT_EQ(kvrtest::prompt().fileDialogs().back().fileName, QStringLiteral("12345678_2002.mdb"));
    press(*dialog, "cmdVyberUcetnictviPohoda");   // cancelled
    EXPECT_EQ(cAccountingYearList::Databaze(pohoda->Row(2002)), QStringLiteral("/data/pohoda/12345678_2002.mdb"));

    // DOUBLE: the folder, then a company of the current year from the company menu.
    cAccountingYearList* doubleList = years(*dialog, "lvDouble");
    box(*dialog, "txtDoublePath")->setText(folder);
    // Entry 0 comes back as DOUBLECODEPAGE 1 below, so the stored number is not the index in the
    // combo box.
    child<QComboBox>(*dialog, QStringLiteral("cboDoubleCodePage"))->setCurrentIndex(0);
    click(doubleList, nextYear - 1);
    // In the menu the ampersand is doubled, so that it is shown and not taken for a shortcut mark.
    // The stored company name has a single one again.
    whenPopup(QStringLiteral("Žluťoučký && syn"));
    QTest::mouseDClick(doubleList->viewport(), Qt::LeftButton, {},
                       doubleList->visualItemRect(doubleList->Row(nextYear - 1)).center());
    EXPECT_EQ(popupEntries, (QStringList{QStringLiteral("Vyberte firmu"), QStringLiteral("Alfa"), QStringLiteral("Žluťoučký && syn")}));
    press(*dialog, "cmdOK");
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    auto again = reread();
    const auto value = [&](const QString& name) { return again->Value(name); };
    // Each year's file has its own key, ZELORACTIVE says which year counts, and ZELOR repeats the
    // file of that year. With next year active, ZELOR holds u2027.u27. POHODA is empty although
    // POHODA2002 is stored, because its active year is the current one and that has no file.
    EXPECT_EQ(value(QStringLiteral("ZELOR%1").arg(nextYear)).toString(), QStringLiteral("/data/zelor/u2027.u27"));
    EXPECT_EQ(value(QStringLiteral("ZELORACTIVE")).toInt(), nextYear);
    EXPECT_EQ(value(QStringLiteral("ZELOR")).toString(), QStringLiteral("/data/zelor/u2027.u27"));
    EXPECT_EQ(value(QStringLiteral("ZELOR_SYSTEM")).toString(), QStringLiteral("/data/zelor/zelordta.mdb"));
    EXPECT_EQ(value(QStringLiteral("ZELORJOIN")).toInt(), 1);
    EXPECT_EQ(value(QStringLiteral("POHODA2002")).toString(), QStringLiteral("/data/pohoda/12345678_2002.mdb"));
    EXPECT_EQ(value(QStringLiteral("POHODAACTIVE")).toInt(), nextYear - 1);   // the current year, as none was stored
    EXPECT_TRUE(value(QStringLiteral("POHODA")).toString().isEmpty());   // that year has no file
    EXPECT_TRUE(value(QStringLiteral("POHODA2003")).toString().isEmpty());
    EXPECT_EQ(value(QStringLiteral("DOUBLE%1").arg(nextYear - 1)).toString(), QStringLiteral("F2|Žluťoučký & syn"));
    EXPECT_EQ(value(QStringLiteral("DOUBLE")).toString(), QStringLiteral("F2|Žluťoučký & syn"));
    EXPECT_EQ(value(QStringLiteral("DOUBLECODEPAGE")).toInt(), 1);
    // The DOUBLE folder is kept in the registry and not in the table, so it holds for this station
    // and does not travel with the data file. The reopened dialog below shows it again.
    EXPECT_EQ(modAPI::GetRegSetting(registry::modulyKey(), QStringLiteral("DOUBLE_PATH")).toString(), folder);

    frmMoznosti reopened(again.get(), {});
    EXPECT_TRUE(child<QCheckBox>(reopened, QStringLiteral("chkDoubleJoin"))->isChecked());
    QTreeWidgetItem* row = years(reopened, "lvDouble")->Row(nextYear - 1);
    EXPECT_EQ(cAccountingYearList::Databaze(row), QStringLiteral("Žluťoučký & syn"));
    EXPECT_EQ(cAccountingYearList::Status(row), QStringLiteral("F2"));
    EXPECT_EQ(years(reopened, "lvwUcetnictvi")->ActiveYear(), nextYear);
    EXPECT_EQ(box(reopened, "txtDoublePath")->Text(), folder);
    EXPECT_EQ(kvrtest::prompt().unexpected(), 1);   // the cancelled POHODA choice
}

TEST_F(OptionsAccounting, CompanyChoiceNeedsAValidDoubleFolder)
{
    const int thisYear = QDate::currentDate().year();
    // Linked through the store, so the list is enabled as the dialog opens and no check box has to
    // be clicked.
    store.setValue(QStringLiteral("DOUBLEJOIN"), 1);
    store.setValue(QStringLiteral("DOUBLE%1").arg(thisYear), QStringLiteral("F9|Stávající"));
    auto dialog = open();
    cAccountingYearList* list = years(*dialog, "lvDouble");
    // The left click selects the year that the menu entry will act on. The caption is prepared
    // before the right click, which opens the menu and does not return until it is closed.
    const auto choose = [&] {
        click(list, thisYear);
        whenPopup(QStringLiteral("Vyber firmu ..."));
        click(list, thisYear, Qt::RightButton);
    };

    // No folder: told, the picker opens; cancelling it ends the choice without more.
    systemdbtest::WhenModal<frmSelectPath>([](frmSelectPath* picker) {
        picker->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    choose();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být nejdříve nastavena cesta k adresáři s aplikací DOUBLE9x")});

    // A folder without the configuration file.
    kvrtest::prompt().clear();
    box(*dialog, "txtDoublePath")->setText(kvrtest::path(QStringLiteral("prazdna")));
    choose();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Cesta k adresáři s aplikací DOUBLE9x není platná!")});

    // A year without companies.
    kvrtest::prompt().clear();
    box(*dialog, "txtDoublePath")->setText(doubleFolder());
    // doubleFolder() holds companies of the current and the previous year only, so for 2010 the
    // configuration file is found but no company in it.
    click(list, 2010);
    whenPopup(QStringLiteral("Vyber firmu ..."));
    click(list, 2010, Qt::RightButton);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Pro požadovaný rok není vytvořena žádná firma!")});
    // None of the three failed choices may clear or replace the company stored for the current
    // year.
    EXPECT_EQ(cAccountingYearList::Databaze(list->Row(thisYear)), QStringLiteral("Stávající"));
    EXPECT_EQ(cAccountingYearList::Status(list->Row(thisYear)), QStringLiteral("F9"));
}

TEST_F(OptionsAccounting, ConnectorsFollowOnlyASuccessfulSave)
{
    cZelorData zelor;
    cPohodaData pohoda;
    cPropertyFields broken;
    ASSERT_TRUE(broken.Init(QStringLiteral("ChybiTabulka"), 0, db));
    // The failing store has to come first: zelor is shared by both rounds, and after a good save
    // its Source(2026) would no longer be empty.
    for (cPropertyFields* settings : {&broken, &store}) {
        frmMoznosti dialog(settings, {});
        // Only addresses are handed over. The connectors are declared outside the loop and so
        // outlive both dialogs.
        dialog.setAccountingLinks(&zelor, &pohoda, {});
        dialog.show();
        child<QCheckBox>(dialog, QStringLiteral("chkZelorJoin"))->click();
        cAccountingYearList* list = years(dialog, "lvwUcetnictvi");
        click(list, 2026);
        kvrtest::prompt().file(QStringLiteral("/data/zelor/u2026.u26"));
        press(dialog, "cmdVyberUcetnictvi");
        press(dialog, "cmdOK");
        EXPECT_EQ(dialog.isVisible(), settings == &broken);
        EXPECT_EQ(zelor.Source(2026).toString(), settings == &broken ? QString() : QStringLiteral("/data/zelor/u2026.u26"));
    }
    // Source(0) stands for the active year. None was stored, so that is the current year, and the
    // path set for 2026 comes back only when the test runs in 2026.
    EXPECT_EQ(zelor.Source(0).toString(), QDate::currentDate().year() == 2026 ? QStringLiteral("/data/zelor/u2026.u26") : QString());
}

// Opened from the menu, the dialog works on the agenda's own accounts and connectors: what it
// saves is seen at once, without reopening the data file.
TEST_F(OptionsAccounting, OpenerSharesTheAgendasAccountsAndConnectors)
{
    auto agenda = std::make_shared<cAgenda>();
    auto dao = std::make_shared<cDAODBServices>();
    dao->Init(datafiletest::NewDataFile(QStringLiteral("sdilene.mdb")));
    ASSERT_TRUE(agenda->setDAODataDB(dao));
    // The address is kept for comparison after the save. The agenda must still hold this very
    // object, so the new account is in it without a reload.
    cBankovniUcty* cached = agenda->Data().BankovniUcty().get();
    ASSERT_NE(cached, nullptr);
    ASSERT_EQ(cached->Count(), 0);

    // The last argument says whether the data file's settings may be changed. With true they can
    // be edited; with false only the station's are stored, as the last test checks. The caller
    // owns the dialog, as no parent is given.
    std::unique_ptr<frmMoznosti> dialog(modMoznosti::Create(agenda.get(), nullptr, true));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    child<QTabWidget>(*dialog, QStringLiteral("tsMoznosti"))->setCurrentIndex(2);
    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtUcet"))->setText(QStringLiteral("19-1234567899"));
        account->findChild<ucTextBox*>(QStringLiteral("txtSmerovyKod"))->setText(QStringLiteral("0100"));
        account->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*dialog, "cmdUctyAdd");
    child<QCheckBox>(*dialog, QStringLiteral("chkZelorJoin"))->click();
    click(years(*dialog, "lvwUcetnictvi"), 2026);
    kvrtest::prompt().file(QStringLiteral("/data/zelor/u2026.u26"));
    press(*dialog, "cmdVyberUcetnictvi");
    press(*dialog, "cmdOK");
    EXPECT_FALSE(dialog->isVisible()) << kvrtest::prompt().texts().join(u'|').toStdString();

    EXPECT_EQ(agenda->Data().BankovniUcty().get(), cached);
    ASSERT_EQ(cached->Count(), 1);
    EXPECT_EQ(cached->Item(1)->Ucet(), QStringLiteral("19-1234567899"));
    EXPECT_EQ(agenda->ZelorData().Source(2026).toString(), QStringLiteral("/data/zelor/u2026.u26"));
}

TEST_F(Options, EnterMovesOnFromCheckBoxAndTabStrip)
{
    auto dialog = open();
    // The focus moves between widgets only in an active window, so the test waits for that before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    auto* druzstvo = child<QCheckBox>(*dialog, QStringLiteral("chkDruzstvo"));
    druzstvo->setFocus();
    QTest::keyClick(druzstvo, Qt::Key_Return);
    // Enter acts like Tab: the focus moves on and the box keeps its state, so a user can run down
    // the page with one key.
    EXPECT_FALSE(druzstvo->hasFocus());
    EXPECT_FALSE(druzstvo->isChecked());
    QTabBar* tabs = child<QTabWidget>(*dialog, QStringLiteral("tsMoznosti"))->tabBar();
    tabs->setFocus();
    // Key_Enter is the key of the numeric keypad, while Key_Return above is the main one; both
    // have to move on.
    QTest::keyClick(tabs, Qt::Key_Enter);
    EXPECT_FALSE(tabs->hasFocus());
}

// ---- opening from the menu ----

TEST(OptionsOpener, OpensOverTheAgendasSettingsAndBankAccounts)
{
    const QString path = datafiletest::NewDataFile(QStringLiteral("moznosti.mdb"));
    auto agenda = std::make_shared<cAgenda>();
    auto dao = std::make_shared<cDAODBServices>();
    dao->Init(path);
    ASSERT_TRUE(agenda->setDAODataDB(dao));
    // The account is written by SQL before the dialog exists, so the list can show it only by
    // reading the agenda's data file.
    ASSERT_TRUE(dao->Execute(QStringLiteral(
        "INSERT INTO BankovniUcty (RowGUID, Ucet, SmerovyKod, NazevUctu, NazevBanky, SidloBanky) "
        "VALUES ('0123456789abcdef0123456789abcdef', '19-1234567899', '0100', 'Provozní', 'KB', 'Praha')")));

    std::unique_ptr<frmMoznosti> dialog(modMoznosti::Create(agenda.get(), nullptr, true));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    // vzor is the office name a new data file comes with.
    EXPECT_EQ(dialog->findChild<ucTextBox*>(QStringLiteral("txtObecne0"))->Text(), QStringLiteral("vzor"));
    dialog->findChild<QTabWidget*>(QStringLiteral("tsMoznosti"))->setCurrentIndex(2);
    auto* accounts = dialog->findChild<QTreeWidget*>(QStringLiteral("lvwUcty"));
    ASSERT_EQ(accounts->topLevelItemCount(), 1);
    EXPECT_EQ(accounts->topLevelItem(0)->text(0), QStringLiteral("19-1234567899"));
    dialog->findChild<ucTextBox*>(QStringLiteral("txtObecne0"))->setText(QStringLiteral("SVJ Lipová"));
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    // The agenda gives the new name right after OK, without the data file being opened again.
    EXPECT_EQ(agenda->NazevKVR(), QStringLiteral("SVJ Lipová"));

    // Without the program's agenda the menu tells that the function is not available.
    modMoznosti::RegisterWindow();
    frmMain main;
    kvrtest::prompt().clear();
    // The main window stands alone, without an agenda, so Create() gives null and the message is
    // the only thing the user sees.
    EXPECT_EQ(cCommandRegistry::instance().Create(cmd::frmMoznosti, main), nullptr);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Požadovaná funkce není z důvodu jejího vývoje k dispozici !")});
    // The registry is a single shared instance, so the entry is taken out again; otherwise later
    // tests would find the window registered.
    cCommandRegistry::instance().Unregister(cmd::frmMoznosti);
}

// On a data file that can only be read the dialog says so once as it opens; the data file's
// settings take no input and OK leaves them as stored, while the station's settings still store.
TEST(OptionsOpener, OnAFileThatCanOnlyBeReadOnlyTheStationsSettingsStore)
{
    const QString path = datafiletest::NewDataFile(QStringLiteral("jencteni.mdb"));
    auto agenda = std::make_shared<cAgenda>();
    auto dao = std::make_shared<cDAODBServices>();
    // The hook makes just this one path answer EROFS, which plays a read-only disk without needing
    // one. Any other file gets 0 and stays writable.
    jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EROFS : 0; });
    dao->Init(path);
    // The result is kept and asserted only after the hook has been removed. A failed ASSERT leaves
    // the function, and the hook, which is static, would stay in force for later tests.
    const bool opened = agenda->setDAODataDB(dao);
    jet::Database::setWriteCheck({});
    ASSERT_TRUE(opened);
    const QString readOnly = jet::messages::readOnly(path, QString::fromUtf8("disk je připojen jen pro čtení"));

    kvrtest::prompt().clear();
    std::unique_ptr<frmMoznosti> dialog(modMoznosti::Create(agenda.get(), nullptr, true));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    EXPECT_TRUE(dialog->windowTitle().endsWith(QString::fromUtf8(" – jen pro čtení")));
    // A control can be locked in two ways: disabled, or enabled with a read-only QLineEdit. The
    // name may belong to the line edit itself or to a box around it, so both are tried. A control
    // with no line edit is judged by its enabled state alone.
    const auto takesInput = [&](const char* name) {
        auto* field = dialog->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(field, nullptr) << name;
        const auto* edit = qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field) : field->findChild<QLineEdit*>();
        return field->isEnabled() && !(edit && edit->isReadOnly());
    };
    const struct {
        const char* name;
        bool station;
    } fields[] = {{"txtObecne0", false},          {"chkDruzstvo", false},   {"txtPredpisySplatnost", false},
                  {"cmdUctyAdd", false},          {"txtUpominkaNadpis", false}, {"chkZelorJoin", false},
                  {"lvwUcetnictvi", false},       {"cboDoubleCodePage", false}, {"chkSlozenkyCiSoft", false},
                  {"tvwMoznosti", true}};
    for (const auto& field : fields)
        EXPECT_EQ(takesInput(field.name), field.station) << field.name;
    auto* name = dialog->findChild<ucTextBox*>(QStringLiteral("txtObecne0"));
    // Typed keys go to the inner line edit and have to bounce off, leaving vzor in the box.
    QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("SVJ"));
    EXPECT_EQ(name->Text(), QStringLiteral("vzor"));
    // Even a value put in behind the lock does not reach the settings.
    name->setText(QStringLiteral("SVJ Lipová"));

    // The iterator ends before the dialog it walks.
    for (QTreeWidgetItemIterator it(dialog->findChild<QTreeWidget*>(QStringLiteral("tvwMoznosti"))); *it; ++it) {
        // The tree mixes both kinds of settings. PasShowNajemce belongs to the data file and is
        // the one row that is disabled; the station's rows stay enabled, and RevizeStartup is
        // checked so that OK has something to store.
        const QString key = (*it)->data(0, Qt::UserRole).toString();
        EXPECT_EQ((*it)->flags().testFlag(Qt::ItemIsEnabled), key != QLatin1String("PasShowNajemce")) << key.toStdString();
        if (key == QLatin1String("RevizeStartup"))
            (*it)->setCheckState(0, Qt::Checked);
    }
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(dialog->isVisible());
    // The list still holds just the message from the opening, so OK dropped the locked values
    // without a further word.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup")).toInt(), 1);
    EXPECT_EQ(agenda->DataProperties()->Value(QStringLiteral("NazevKVR")).toString(), QStringLiteral("vzor"));
    // Taken apart in order: the dialog, then the agenda's hold on the database, then the reference
    // kept in the test. The file is then opened anew, this time with the hook gone.
    dialog.reset();

    agenda->setDAODataDB(nullptr);
    dao.reset();
    auto again = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(again->Init(path));
    // A fresh store reads the table itself, so it shows that the value forced into the locked box
    // did not get as far as the file.
    cPropertyFields stored;
    ASSERT_TRUE(stored.Init(QStringLiteral("ParametryKVR"), 0, again, cPropertyFields::TableShared, true));
    EXPECT_EQ(stored.Value(QStringLiteral("NazevKVR")).toString(), QStringLiteral("vzor"));
}

// Without the right "Systémová nastavení" the data file's settings, shared by every station, are
// shown for reading and OK stores only the station's; nothing is said as it opens.
TEST(OptionsOpener, WithoutTheSystemRightOnlyTheStationsSettingsStore)
{
    auto agenda = std::make_shared<cAgenda>();
    auto dao = std::make_shared<cDAODBServices>();
    dao->Init(datafiletest::NewDataFile(QStringLiteral("bezprava.mdb")));
    ASSERT_TRUE(agenda->setDAODataDB(dao));
    kvrtest::prompt().clear();
    // The last argument is false, while the file itself can be written, so the lock checked below
    // comes from the missing right alone.
    std::unique_ptr<frmMoznosti> dialog(modMoznosti::Create(agenda.get(), nullptr, false));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_TRUE(dialog->windowTitle().contains(QString::fromUtf8("„Systémová nastavení“")));
    for (const char* name : {"chkDruzstvo", "cmdUctyAdd", "chkZelorJoin", "chkSlozenkyCiSoft", "cboDoubleCodePage"})
        EXPECT_FALSE(dialog->findChild<QWidget*>(QLatin1String(name))->isEnabled()) << name;
    auto* name = dialog->findChild<ucTextBox*>(QStringLiteral("txtObecne0"));
    QTest::keyClicks(name->findChild<QLineEdit*>(), QStringLiteral("SVJ"));
    EXPECT_EQ(name->Text(), QStringLiteral("vzor"));
    name->setText(QStringLiteral("SVJ Lipová"));
    auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("tvwMoznosti"));
    EXPECT_TRUE(tree->isEnabled());
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("RevizeStartup"))
            (*it)->setCheckState(0, Qt::Checked);
    // OK closes the dialog as usual. It writes RevizeStartup to the registry and drops SVJ Lipová,
    // which setText() had put into the locked box, so the agenda keeps vzor.
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup")).toInt(), 1);
    EXPECT_EQ(agenda->DataProperties()->Value(QStringLiteral("NazevKVR")).toString(), QStringLiteral("vzor"));

    // With the right the same dialog takes them.
    std::unique_ptr<frmMoznosti> allowed(modMoznosti::Create(agenda.get(), nullptr, true));
    // The agenda is the same and only the last argument differs. The title carries no note about
    // the right and chkDruzstvo can be used again.
    EXPECT_EQ(allowed->windowTitle(), QStringLiteral("Nastavení"));
    EXPECT_TRUE(allowed->findChild<QWidget*>(QStringLiteral("chkDruzstvo"))->isEnabled());
}

} // namespace
