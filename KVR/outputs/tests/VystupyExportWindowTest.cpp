/*
 * Drives the export window end to end, from menu command to the bytes in the written text file.
 * Each test goes through Run, which arms a handler for the modal window, fires the command and
 * lets the test's lambda click buttons while the window is open. File choices and yes/no answers
 * are scripted on the shared kvrtest::prompt(), which also records the texts shown, so answers
 * have to be set before the click that needs them. The outcome is then checked in the file and in
 * the recorded texts.
 */
#include "KVR/app/frmMain.h"
#include "KVR/outputs/frmVystupyExport.h"
#include "KVR/outputs/modVystupyExport.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>

using namespace pasporttest;

namespace {

class VystupyExportWindowTest : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        // The menu commands need their export actions registered before any test calls Run.
        modVystupyExport::RegisterWindows();
    }

    void TearDown() override
    {
        // The command registry is reached through a shared instance, so the actions are taken back
        // here and do not carry over into later tests.
        for (const cCommandName name : {cmd::mnuSpravaExportDruhySluzeb, cmd::mnuSpravaExportNajemnici, cmd::mnuSpravaExportNajemneAll})
            cCommandRegistry::instance().RegisterAction(name, nullptr);
        PasportTree::TearDown();
    }

    // Runs the menu command; `act` answers the export window.
    void Run(const char* command, std::function<void(frmVystupyExport*)> act)
    {
        // Guards against an empty pass: if the command opened no window, the expectations inside
        // `act` would never run and the test would otherwise succeed.
        bool seen = false;
        // Armed before the command is run, because the handler has to be waiting when the modal
        // window appears. It captures locals by reference, so it must fire before Run returns.
        systemdbtest::WhenModal<frmVystupyExport>([&](frmVystupyExport* w) {
            seen = true;
            act(w);
        });
        window->RunMenuCommand(QString::fromLatin1(command));
        EXPECT_TRUE(seen);
    }

    // `name` is the Qt object name of the button, not its caption, and must match a button in the
    // window.
    static void Click(frmVystupyExport* w, const char* name) { w->findChild<QPushButton*>(name)->click(); }
    static QPushButton* Button(frmVystupyExport* w, const char* name) { return w->findChild<QPushButton*>(name); }
};

} // namespace

TEST_F(VystupyExportWindowTest, ThePersonsExportRunsFromTheMenuIntoTheProgramFolder)
{
    const QString file = home::programFolder() + QStringLiteral("/Najemnici.txt");
    // A leftover file would bring up the overwrite question and add a text to the exact list
    // compared at the end.
    QFile::remove(file);
    int maximum = 0;
    Run("mnuSpravaExportNajemnici", [&](frmVystupyExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export - Nájemníci"));
        EXPECT_EQ(w->Soubor(), file);
        EXPECT_TRUE(Button(w, "cmdExport")->isEnabled());
        Click(w, "cmdExport");
        // Read inside the callback, while the window pointer is valid, and after the click, which
        // has already finished the export.
        maximum = w->findChild<QProgressBar*>(QStringLiteral("pbPrubeh"))->maximum();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(maximum, 2);
    const QByteArray text = kvrtest::readFile(file);
    EXPECT_TRUE(text.startsWith("ID\tTypPoplatnika\tJmeno\tPrijmeni\t")) << text.constData();
    // Three line ends are the heading plus two persons, in step with the progress maximum of 2.
    EXPECT_EQ(text.count("\r\n"), 3);
    // The export ends with a word on what was written and where.
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Export „Nájemníci“ je hotov.\nData jsou zapsána v souboru:\n") + file});
}

TEST_F(VystupyExportWindowTest, AnExistingFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString file = kvrtest::path(QStringLiteral("sluzby.txt"));
    kvrtest::writeFile(file, QByteArray("staré\r\n"));
    kvrtest::prompt().answer(prompt::Answer::No);
    Run("mnuSpravaExportDruhySluzeb", [&](frmVystupyExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export - Druhy služeb"));
        // An empty file name has to disable the export button; choosing a file below enables it
        // again.
        w->setSoubor(QString());
        EXPECT_FALSE(Button(w, "cmdExport")->isEnabled());
        // Sets the path that the file choice opened by cmdFile will return.
        kvrtest::prompt().file(file);
        Click(w, "cmdFile");
        EXPECT_EQ(w->Soubor(), file);
        EXPECT_TRUE(Button(w, "cmdExport")->isEnabled());
        Click(w, "cmdExport");
        // Refused: the window stays for another name.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(kvrtest::readFile(file), QByteArray("staré\r\n"));
        // The same window is used again: only the answer changes, so the second click overwrites
        // what the first left alone.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        Click(w, "cmdExport");
    });
    // Texts in order: the caption of the file choice, one overwrite question for each of the two
    // export clicks, then the closing message.
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Výstupní soubor"), QStringLiteral("Soubor existuje! Přepsat ?"),
                                                      QStringLiteral("Soubor existuje! Přepsat ?"),
                                                      QStringLiteral("Export „Druhy služeb“ je hotov.\nData jsou zapsána v souboru:\n")
                                                          + file}));
    EXPECT_TRUE(kvrtest::readFile(file).startsWith("ID\tIDKey\tUse\tKod\tNazev\tPouziti\tVyuctovani\tPoznamka\r\n"));
}

TEST_F(VystupyExportWindowTest, StornoWritesNothing)
{
    const QString file = home::programFolder() + QStringLiteral("/PredepsaneNajemne.txt");
    // Cleared first, so that a file found at the end could only come from this run.
    QFile::remove(file);
    Run("mnuSpravaExportNajemneAll", [&](frmVystupyExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export - Všechny předpisy nájemného"));
        Click(w, "cmdStorno");
    });
    EXPECT_FALSE(QFile::exists(file));
}

// A file that cannot be written is told in Czech with its name and the window stays for another;
// a name with a letter code page 1250 lacks is written as "?" and its line is named.
TEST_F(VystupyExportWindowTest, AFileThatCannotBeWrittenIsNamedAndALineWithALetterOutside1250IsTold)
{
    const QString soubor = kvrtest::path(QStringLiteral("soubor"));
    kvrtest::writeFile(soubor, QByteArray("x"));
    // Uses a regular file as if it were a folder, so the path cannot be opened for writing.
    const QString spatny = soubor + QStringLiteral("/Najemnici.txt");
    const QString dobry = kvrtest::path(QStringLiteral("Najemnici.txt"));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET Prijmeni = 'Ibáñez' WHERE ID = (SELECT Max(ID) FROM Najemnici)")));
    Run("mnuSpravaExportNajemnici", [&](frmVystupyExport* w) {
        w->setSoubor(spatny);
        Click(w, "cmdExport");
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(Button(w, "cmdExport")->isEnabled());
        const QString said = kvrtest::prompt().texts().join(u'|');
        EXPECT_TRUE(said.contains(QStringLiteral("Soubor %1 nelze zapsat: %2 není složka, ale soubor.").arg(spatny, soubor)))
            << said.toStdString();
        // The system's own English wording for this error must not reach the user.
        EXPECT_FALSE(said.contains(QStringLiteral("Not a directory")));
        // Drops the failure message, so the exact comparison after Run sees just the text of the
        // successful export.
        kvrtest::prompt().clear();
        w->setSoubor(dobry);
        Click(w, "cmdExport");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Export „Nájemníci“ je hotov.\nData jsou zapsána v souboru:\n") + dobry
                          + QStringLiteral("\n\nNěkteré znaky kódová stránka 1250 nemá a jsou zapsány jako „?“, na řádcích souboru: 3.")});
    // In code page 1250 "á" is the byte E1, while "ñ" has no code and becomes "?", so "Ibáñez" is
    // stored as Ib, E1, ?, ez.
    EXPECT_TRUE(kvrtest::readFile(dobry).contains("Ib\xE1?ez"));
}
