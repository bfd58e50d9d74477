/*
 * Drives the options dialog through its widgets and then checks what reached the parameter table,
 * the station's registry values or the bank account table. Each test starts with a new system
 * database and a property store loaded from it; the dialog works on that store, and a second store
 * read from the same table shows what was really saved. Dialogs that open from the options dialog
 * are answered by a handler set before the button is pressed. The bank account tests add a data
 * file of their own with an empty account table.
 */
#include "KVR/datafiles/cPropertyFields.h"
#include "KVR/datafiles/frmMoznosti.h"
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/frmSelectPath.h"
#include "KVR/shell/modAPI.h"
#include "KVR/tests/SystemDbFixture.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using systemdbtest::Scalar;

namespace {

// The dialogs hold a pointer to `store`, so the store has to outlive them; as a fixture member it
// does, because the tests keep their dialogs in local variables.
class Options : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = systemdbtest::NewSystemDb();
        // An assertion here ends the set-up, and the test body is then not run on a store that
        // failed to load.
        ASSERT_TRUE(store.Init(QStringLiteral("Parametry"), 0, db));
    }

    // The dialog gets the accounts through a function; without an argument that function returns
    // null, which is enough for tests that leave the account page alone.
    std::unique_ptr<frmMoznosti> open(cBankovniUcty* accounts = nullptr)
    {
        auto dialog = std::make_unique<frmMoznosti>(&store, [accounts] { return accounts; });
        dialog->show();
        return dialog;
    }

    // A fresh store over the same table: what the next opening of the data file sees.
    std::unique_ptr<cPropertyFields> reread()
    {
        // Values changed in `store` but never written cannot show up here, because the new object
        // gets its contents from the table alone.
        auto again = std::make_unique<cPropertyFields>();
        EXPECT_TRUE(again->Init(QStringLiteral("Parametry"), 0, db, 1, true));
        return again;
    }

    // A missing widget is recorded as a failure but the test goes on, and a caller that
    // dereferences the result then stops on a null pointer; the name printed just before tells
    // which widget was absent.
    template <class T>
    static T* child(QWidget& w, const QString& name)
    {
        T* found = w.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static ucTextBox* box(QWidget& w, const char* name) { return child<ucTextBox>(w, QLatin1String(name)); }
    // click() does nothing on a disabled button, so a press that seems to have no effect may mean
    // that the dialog has switched the button off.
    static void press(QWidget& w, const char* name) { child<QAbstractButton>(w, QLatin1String(name))->click(); }
    // Tree items are found by the key kept in the user data of column 0, not by their caption. An
    // unknown key gives null without recording a failure.
    static QTreeWidgetItem* node(QWidget& w, const QString& key)
    {
        for (QTreeWidgetItemIterator it(child<QTreeWidget>(w, QStringLiteral("tvwMoznosti"))); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == key)
                return *it;
        return nullptr;
    }

    std::shared_ptr<cDAODBServices> db;
    cPropertyFields store;
};

TEST_F(Options, EmptyStoreChangedSavedAndReopened)
{
    auto dialog = open();
    EXPECT_TRUE(box(*dialog, "txtObecne0")->Text().isEmpty());
    // With nothing stored the first coding option is the default, and saving writes it out: the
    // value is expected as 1 below although the test never touches the button.
    EXPECT_TRUE(child<QRadioButton>(*dialog, QStringLiteral("optCiSoftKodovani1"))->isChecked());
    box(*dialog, "txtObecne0")->setText(QStringLiteral("SBD Úsvit"));
    box(*dialog, "txtObecne1")->setText(QStringLiteral("12345678"));
    child<QPlainTextEdit>(*dialog, QStringLiteral("txtUpominkaText"))->setPlainText(QStringLiteral("Dlužíte.\nZaplaťte."));
    child<QCheckBox>(*dialog, QStringLiteral("chkDruzstvo"))->click();
    node(*dialog, QStringLiteral("PasShowNajemce"))->setCheckState(0, Qt::Checked);
    press(*dialog, "cmdOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);

    auto again = reread();
    EXPECT_EQ(again->Value(QStringLiteral("NazevKVR")).toString(), QStringLiteral("SBD Úsvit"));
    // The two kinds of tick are stored differently: the check box writes 1, while the checked tree
    // node below writes -1. Code reading these values should not compare both with the same
    // number.
    EXPECT_EQ(again->Value(QStringLiteral("Druzstvo")).toInt(), 1);
    EXPECT_EQ(again->Value(QStringLiteral("PasShowNajemce")).toInt(), -1);
    EXPECT_EQ(again->Value(QStringLiteral("CiSoftKodovani")).toInt(), 1);
    EXPECT_TRUE(again->Value(QStringLiteral("DIC")).toString().isEmpty());

    // The reopened dialog reads from the second store, so its widgets show the saved table and not
    // what the first dialog left in memory.
    frmMoznosti reopened(again.get(), {});
    EXPECT_EQ(box(reopened, "txtObecne1")->Text(), QStringLiteral("12345678"));
    EXPECT_EQ(child<QPlainTextEdit>(reopened, QStringLiteral("txtUpominkaText"))->toPlainText(), QStringLiteral("Dlužíte.\nZaplaťte."));
    EXPECT_TRUE(child<QCheckBox>(reopened, QStringLiteral("chkDruzstvo"))->isChecked());
    EXPECT_EQ(node(reopened, QStringLiteral("PasShowNajemce"))->checkState(0), Qt::Checked);
}

// Pictures of every page when KVR_SHOT_DIR names a folder (looked at by hand).
TEST_F(Options, PagesPictured)
{
    const QString folder = qEnvironmentVariable("KVR_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP();
    // The values are set only in memory; the dialog reads the store, so no write to the table is
    // needed for the pictures.
    store.setValue(QStringLiteral("NazevKVR"), QStringLiteral("Stavební bytové družstvo Úsvit"));
    store.setValue(QStringLiteral("DokumentyAdresare"), 1);
    auto dialog = open();
    auto* tabs = child<QTabWidget>(*dialog, QStringLiteral("tsMoznosti"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        dialog->grab().save(QDir(folder).filePath(QStringLiteral("frmMoznosti%1.png").arg(i + 1)));
    }
}

// The first half saves an emptied field, the second abandons a changed one; both are judged by a
// store read again from the table.
TEST_F(Options, EmptiedTextStoresNullAndStornoWritesNothing)
{
    store.setValue(QStringLiteral("Mesto"), QStringLiteral("Brno"));
    store.setValue(QStringLiteral("Ulice"), QStringLiteral("Dlouhá 1"));
    // Both values must be in the table beforehand, or the later checks for Null and for the old
    // street would say nothing about the dialog.
    ASSERT_TRUE(store.UpdateInTable());
    {
        auto dialog = open();
        box(*dialog, "txtAdresa1")->setText(QString());
        press(*dialog, "cmdOK");
    }
    // isNull asks for more than empty text: the emptied box has to leave Null in the field, not a
    // string of length zero.
    EXPECT_TRUE(reread()->Value(QStringLiteral("Mesto")).isNull());
    {
        auto dialog = open();
        box(*dialog, "txtAdresa0")->setText(QStringLiteral("Krátká 2"));
        press(*dialog, "cmdStorno");
    }
    EXPECT_EQ(reread()->Value(QStringLiteral("Ulice")).toString(), QStringLiteral("Dlouhá 1"));
}

// These options go to the registry and not to the parameter table. The welcome option is stored
// the other way round: the tree shows ShowWelcomeStartup, the registry holds NotWelcomeStartup, so
// unticking the node gives 1. The remaining nodes keep their sense: ticked RevizeStartup gives 1,
// unticked PredpisyPotvrzeno gives 0.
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
    // The dialog has to take the tick back while setCheckState is still running, since the state
    // is read immediately afterwards with no event loop in between.
    program->setCheckState(0, Qt::Checked);
    EXPECT_EQ(program->checkState(0), Qt::Unchecked);
    child<QTreeWidget>(*dialog, QStringLiteral("tvwMoznosti"))->collapseItem(program);
    EXPECT_TRUE(program->isExpanded());
    // This second branch is the counterpart: it does stay collapsed, so the reopening belongs to
    // the program node and not to the whole tree.
    QTreeWidgetItem* station = node(*dialog, QStringLiteral("STANICE"));
    child<QTreeWidget>(*dialog, QStringLiteral("tvwMoznosti"))->collapseItem(station);
    EXPECT_FALSE(station->isExpanded());
}

TEST_F(Options, FailedSaveSaysSoAndKeepsTheDialogOpen)
{
    cPropertyFields broken;
    // Init succeeds even though the table does not exist; the failure comes only with the save,
    // which is the moment this test needs.
    ASSERT_TRUE(broken.Init(QStringLiteral("ChybiTabulka"), 0, db));
    frmMoznosti dialog(&broken, {});
    dialog.show();
    box(dialog, "txtObecne0")->setText(QStringLiteral("Něco"));
    press(dialog, "cmdOK");
    EXPECT_TRUE(dialog.isVisible());
    // This has to be an assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
}

TEST_F(Options, PostalOrderPageFollowsTheInstalledProgram)
{
    // Coding 2 selects which registry key is consulted; the value written further down goes under
    // CiSoftKey(2) to match it.
    store.setValue(QStringLiteral("CiSoftJoin"), 1);
    store.setValue(QStringLiteral("CiSoftKodovani"), 2);
    {
        auto dialog = open();
        EXPECT_FALSE(child<QCheckBox>(*dialog, QStringLiteral("chkSlozenkyCiSoft"))->isEnabled());
        EXPECT_FALSE(box(*dialog, "txtSlozenkyCiSoft0")->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(*dialog, QStringLiteral("optCiSoftKodovani2"))->isChecked());
        press(*dialog, "cmdOK");
        // The check box is disabled at this point, yet saving must keep the stored 1 and not reset
        // it because the program is absent.
        EXPECT_EQ(reread()->Value(QStringLiteral("CiSoftJoin")).toInt(), 1);
    }
    modAPI::SaveRegValue(frmMoznosti::CiSoftKey(2), QStringLiteral("SystemDB"), QStringLiteral("C:/cisoft/system.mdw"), modAPI::REG_SZ);
    // A new dialog is opened after the registry value is written, so its widgets are set up with
    // the program found.
    auto dialog = open();
    EXPECT_TRUE(child<QCheckBox>(*dialog, QStringLiteral("chkSlozenkyCiSoft"))->isEnabled());
    EXPECT_TRUE(box(*dialog, "txtSlozenkyCiSoft0")->isEnabled());
}

// Folder 2 is chosen while 1 and 3 are empty and 4 holds "/vzory". Folder 3 takes over the choice,
// 1 stays empty because it comes before, and 4 keeps its own text.
TEST_F(Options, ChosenDocumentFolderFillsOnlyLaterEmptyOnes)
{
    const QString chosen = kvrtest::path(QStringLiteral("dok"));
    QDir().mkpath(chosen);
    store.setValue(QStringLiteral("DokumentyAdresare"), 1);
    store.setValue(QStringLiteral("DokumentyVzory"), QStringLiteral("/vzory"));
    auto dialog = open();
    // The handler must be in place before the press, because the press returns only once the modal
    // picker has been closed.
    systemdbtest::WhenModal<frmSelectPath>([&](frmSelectPath* picker) {
        picker->setSelectPath(chosen);
        picker->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*dialog, "cmdDokumentyAdresar2");
    EXPECT_TRUE(box(*dialog, "txtDokumentyAdresar1")->Text().isEmpty());
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar2")->Text(), chosen);
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar3")->Text(), chosen);
    EXPECT_EQ(box(*dialog, "txtDokumentyAdresar4")->Text(), QStringLiteral("/vzory"));

    // Cancelling the picker must leave the box empty, even though a folder was already chosen for
    // another box.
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
    child<QCheckBox>(*dialog, QStringLiteral("chkDokumenty"))->click();
    EXPECT_TRUE(child<QPushButton>(*dialog, QStringLiteral("cmdDokumentyAdresar1"))->isEnabled());
}

// ---- bank accounts ----

class OptionsBankAccounts : public Options {
protected:
    // The base set-up comes first, since the options dialog still needs its store; then a separate
    // data file is made with just the account table, its columns matching those the account
    // collection works with.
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
        accounts.setConnection(connection);
    }

    QTreeWidget* list(QWidget& w) { return child<QTreeWidget>(w, QStringLiteral("lvwUcty")); }
    // The page is picked by its position, so inserting a tab before the third one would make this
    // show the wrong page.
    void showPage(frmMoznosti& dialog) { child<QTabWidget>(dialog, QStringLiteral("tsMoznosti"))->setCurrentIndex(2); }

    std::shared_ptr<cConnection> connection;
    cBankovniUcty accounts;
};

// One account goes through its whole life using the same `accounts` object in two dialogs, so the
// collection's cache is tested along with the table.
TEST_F(OptionsBankAccounts, AddEditDeleteThroughTheAccountDialog)
{
    auto dialog = open(&accounts);
    showPage(*dialog);
    EXPECT_EQ(list(*dialog)->topLevelItemCount(), 0);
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

    // A separate collection loads from the file and proves that the account was written at once,
    // although the options dialog was cancelled. Item counts from 1.
    cBankovniUcty fresh;
    fresh.setConnection(connection);
    ASSERT_TRUE(fresh.LoadData());
    ASSERT_EQ(fresh.Count(), 1);
    EXPECT_EQ(fresh.Item(1)->SmerovyKod(), QStringLiteral("0100"));

    auto second = open(&accounts);
    showPage(*second);
    ASSERT_EQ(list(*second)->topLevelItemCount(), 1);   // from the cache, not twice
    // Edit and delete work on the current item, so one has to be selected first.
    list(*second)->setCurrentItem(list(*second)->topLevelItem(0));
    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtNazevBanky"))->setText(QStringLiteral("ČSOB"));
        account->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    press(*second, "cmdUctyEdit");
    EXPECT_EQ(list(*second)->topLevelItem(0)->text(3), QStringLiteral("ČSOB"));

    // Deleting asks first: No must leave the row in the list, and only Yes removes it from both
    // list and collection.
    kvrtest::prompt().answer(prompt::Answer::No);
    press(*second, "cmdUctyDelete");
    EXPECT_EQ(list(*second)->topLevelItemCount(), 1);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    press(*second, "cmdUctyDelete");
    EXPECT_EQ(list(*second)->topLevelItemCount(), 0);
    EXPECT_EQ(accounts.Count(), 0);
}

TEST_F(OptionsBankAccounts, CancelledAddChangesNothing)
{
    auto dialog = open(&accounts);
    showPage(*dialog);
    systemdbtest::WhenModal<frmMoznostiUcetDlg>([](frmMoznostiUcetDlg* account) {
        account->findChild<ucTextBox*>(QStringLiteral("txtUcet"))->setText(QStringLiteral("123"));
        account->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    press(*dialog, "cmdUctyAdd");
    EXPECT_EQ(list(*dialog)->topLevelItemCount(), 0);
    EXPECT_EQ(accounts.Count(), 0);
}

} // namespace
