/*
 * Drives the folder picker and the bank-account dialog through their named child widgets and
 * checks what they return, what they write and what they say. Messages and name prompts go through
 * the shared kvrtest::prompt(): a test puts its reply in before the click that needs it and reads
 * the record of prompts afterwards. A click runs its handler before it returns, so the result can
 * be checked on the next line. Cases that look at a label's visibility show the dialog first; the
 * others need no visible window.
 */
#include "KVR/datafiles/frmMoznostiUcetDlg.h"
#include "KVR/datafiles/frmSelectPath.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/core/cBankovniUctyItem.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Saves a picture of the window when KVR_SHOT_DIR names a folder (looked at by hand).
void shot(QWidget& window, const QString& name)
{
    // In an ordinary run the variable is empty and the window is not shown, so a test must not
    // count on shot() to make its widgets visible.
    const QString folder = qEnvironmentVariable("KVR_SHOT_DIR");
    if (folder.isEmpty())
        return;
    window.show();
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

ucTextBox* field(QWidget& dialog, const char* name)
{
    return dialog.findChild<ucTextBox*>(QLatin1String(name));
}

// click() works in a window that was never shown but does nothing on a disabled button. The lookup
// result is used directly, so the name must belong to a button of the dialog.
void press(QWidget& dialog, const char* name)
{
    dialog.findChild<QAbstractButton*>(QLatin1String(name))->click();
}

// ---- folder picker ----

TEST(SelectPath, ProposedFolderIsReturnedOnOk)
{
    QDir(kvrtest::home()).mkpath(QStringLiteral("a/b"));
    frmSelectPath dialog;
    EXPECT_EQ(dialog.CloseStyle(), frmSelectPath::Cancelled);
    dialog.setSelectPath(kvrtest::path(QStringLiteral("a/b")));
    shot(dialog, QStringLiteral("frmSelectPath"));
    press(dialog, "cmdOK");
    EXPECT_EQ(dialog.CloseStyle(), frmSelectPath::Confirmed);
    EXPECT_EQ(dialog.SelectPath(), kvrtest::path(QStringLiteral("a/b")));
}

TEST(SelectPath, MissingFolderLeavesTheTreeWhereItWas)
{
    frmSelectPath dialog;
    dialog.setSelectPath(kvrtest::home());
    // A folder that does not exist keeps the earlier selection, home, and raises no message.
    dialog.setSelectPath(kvrtest::path(QStringLiteral("nothere")));
    EXPECT_EQ(dialog.SelectPath(), kvrtest::home());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(SelectPath, CreatedFolderStaysAfterStorno)
{
    frmSelectPath dialog;
    dialog.setSelectPath(kvrtest::home());
    // Creating a folder must not move the working directory of the process, on which relative
    // paths elsewhere depend.
    const QString cwd = QDir::currentPath();
    kvrtest::prompt().input(QStringLiteral("Nový"));
    press(dialog, "cmdCreate");
    EXPECT_EQ(dialog.SelectPath(), kvrtest::path(QStringLiteral("Nový")));
    EXPECT_EQ(QDir::currentPath(), cwd);
    press(dialog, "cmdStorno");
    EXPECT_EQ(dialog.CloseStyle(), frmSelectPath::Cancelled);
    EXPECT_TRUE(QDir(kvrtest::path(QStringLiteral("Nový"))).exists());
}

TEST(SelectPath, BadOrExistingNamesAreRefusedWithAMessage)
{
    QDir(kvrtest::home()).mkpath(QStringLiteral("jest"));
    // None of these names would make one new folder directly under the selected one: jest is there
    // already, .. is the parent, x/y and ..\z carry a separator. The backslash is tried too
    // because it separates folders on Windows.
    for (const QString& name : {QStringLiteral("jest"), QStringLiteral(".."), QStringLiteral("x/y"), QStringLiteral("..\\z")}) {
        kvrtest::prompt().clear();
        frmSelectPath dialog;
        dialog.setSelectPath(kvrtest::home());
        kvrtest::prompt().input(name);
        press(dialog, "cmdCreate");
        EXPECT_EQ(dialog.SelectPath(), kvrtest::home()) << name.toStdString();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 2u) << name.toStdString();   // the name, then the error
        EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Chyba"));
    }
    EXPECT_FALSE(QDir(kvrtest::path(QStringLiteral("x"))).exists());
    EXPECT_EQ(QDir(kvrtest::home()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("jest")});
}

TEST(SelectPath, CancelledNamePromptCreatesNothing)
{
    frmSelectPath dialog;
    dialog.setSelectPath(kvrtest::home());
    // nullopt is the reply of a cancelled prompt.
    kvrtest::prompt().input(std::nullopt);
    press(dialog, "cmdCreate");
    EXPECT_TRUE(QDir(kvrtest::home()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);   // only the name was asked
}

// ---- bank-account dialog ----

TEST(MoznostiUcetDlg, CheckOfTheAccountNumber)
{
    struct Case {
        const char* account;
        bool ok;
        const char* message;   // shown when not ok
    };
    // The check sum weighs the digits from the right by 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 and has to
    // divide by 11. 1234567899 gives 264 = 24 * 11, while 1234567890 gives 255 and leaves 2;
    // prefix 19 gives 9 + 2 = 11, prefix 18 gives 10. The rows also fix the order: 18-99999999999
    // has eleven digits after the dash, yet its prefix is reported, and 0-2-3 gets past prefix 0
    // before the second dash counts as a non-digit.
    const Case cases[] = {
        {"19-1234567899", true, ""},
        {"1234567899", true, ""},
        {"-1234567899", true, ""},
        {"000019-0001234567899", false, "Číslo účtu je příliš dlouhé !"},
        {"19-1234567890", false, "Kontrolní součet čísla účtu je chybný !"},
        {"1234567-1234567899", false, "Předčíslí čísla účtu je příliš dlouhé !"},
        {"18-99999999999", false, "Kontrolní součet předčísla čísla účtu je chybný !"},
        {"1-2-3", false, "Kontrolní součet předčísla čísla účtu je chybný !"},
        {"0-2-3", false, "Číslo účtu smí obsahovat jen číslice !"},
        {"1234/0100", false, "Číslo účtu smí obsahovat jen číslice !"},
    };
    for (const Case& c : cases) {
        kvrtest::prompt().clear();
        frmMoznostiUcetDlg dialog;
        // isVisible() is true only inside a shown window, so without this the OK label would read
        // as hidden even for a good number.
        dialog.show();
        field(dialog, "txtUcet")->setText(QString::fromUtf8(c.account));
        press(dialog, "cmdUcetCheck");
        auto* ok = dialog.findChild<QLabel*>(QStringLiteral("lblOK"));
        EXPECT_EQ(ok->isVisible(), c.ok) << c.account;
        if (c.ok) {
            EXPECT_TRUE(kvrtest::prompt().shown().empty()) << c.account;
            // The label speaks for the text that was checked, so one added digit has to take it
            // away without a new check.
            field(dialog, "txtUcet")->setText(QString::fromUtf8(c.account) + QStringLiteral("1"));
            EXPECT_FALSE(ok->isVisible()) << "an edit hides OK: " << c.account;
        } else {
            ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << c.account;
            EXPECT_EQ(kvrtest::prompt().shown()[0].text, QString::fromUtf8(c.message)) << c.account;
            EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Kontrola čísla účtu"));
        }
    }
}

TEST(MoznostiUcetDlg, EmptyAccountChecksNothing)
{
    frmMoznostiUcetDlg dialog;
    dialog.show();
    press(dialog, "cmdUcetCheck");
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblOK"))->isVisible());
}

void fill(cBankovniUctyItem& item)
{
    item.setUcet(QStringLiteral("19-1234567899"));
    item.setSmerovyKod(QStringLiteral("0100"));
    item.setNazevUctu(QStringLiteral("Provozní účet"));
    item.setNazevBanky(QStringLiteral("Komerční banka"));
    item.setSidloBanky(QStringLiteral("Praha"));
}

// An account failing its own check is not written; a passing one is, with the other fields.
TEST(MoznostiUcetDlg, OkWritesTheFieldsOnlyWithAPassingNumber)
{
    // The dialog is handed the item's address, so the item is declared first and outlives it.
    cBankovniUctyItem item;
    fill(item);
    frmMoznostiUcetDlg dialog;
    dialog.setUcetItem(&item);
    EXPECT_EQ(field(dialog, "txtNazevBanky")->Text(), QStringLiteral("Komerční banka"));
    shot(dialog, QStringLiteral("frmMoznostiUcetDlg"));
    const QString before = item.Ucet();
    field(dialog, "txtUcet")->setText(QStringLiteral("19-1234567890"));
    field(dialog, "txtSidloBanky")->setText(QStringLiteral("Brno"));
    press(dialog, "cmdOK");
    EXPECT_NE(dialog.CloseStyle(), frmMoznostiUcetDlg::Confirmed);
    EXPECT_EQ(item.Ucet(), before);
    // The refused OK left Brno standing in its box, so this second OK writes it along with the
    // corrected number.
    field(dialog, "txtUcet")->setText(QStringLiteral("19-1234567899"));
    press(dialog, "cmdOK");
    EXPECT_EQ(dialog.CloseStyle(), frmMoznostiUcetDlg::Confirmed);
    EXPECT_EQ(item.Ucet(), QStringLiteral("19-1234567899"));
    EXPECT_EQ(item.SidloBanky(), QStringLiteral("Brno"));
    EXPECT_EQ(item.NazevUctu(), QStringLiteral("Provozní účet"));
}

TEST(MoznostiUcetDlg, StornoKeepsTheItemAndNothingDropsOnlyTheReference)
{
    cBankovniUctyItem item;
    fill(item);
    frmMoznostiUcetDlg dialog;
    dialog.setUcetItem(&item);
    field(dialog, "txtUcet")->setText(QStringLiteral("1"));
    press(dialog, "cmdStorno");
    EXPECT_EQ(dialog.CloseStyle(), frmMoznostiUcetDlg::Cancelled);
    EXPECT_EQ(item.Ucet(), QStringLiteral("19-1234567899"));
    // Detaching the item does not clear the boxes: the typed 1 stays.
    dialog.setUcetItem(nullptr);
    EXPECT_EQ(dialog.UcetItem(), nullptr);
    EXPECT_EQ(field(dialog, "txtUcet")->Text(), QStringLiteral("1"));
}

} // namespace
