// The SIPO files dialog opened from the prescription archive on a copy of the sample agenda:
// the kinds, the default paths, choosing a folder, the master and the change file written and
// read back, and a failed run that leaves the work table and the files as they were.
#include "KVR/app/frmMain.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivSipo.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace {

// Every person a SIPO number of its own, of ten digits.
const QString kTenDigits = QStringLiteral("UPDATE Najemnici SET SIPO = '5' & Right('000000000' & [ID], 9)");

// The fixture runs the SIPO commands of the archive window against an agenda whose SIPO settings
// point into a temporary folder, then checks the scripted prompts, the files in that folder and
// the rows of SIPOZmenovySoubor. A test goes through withDialog, which opens the archive, triggers
// a command and hands the modal dialog to a callback; path, lines and workRows read back the
// result. Prompt answers have to be queued before the click that raises the prompt. Tests of the
// change file create the master file first, because the change file is worked out against the rows
// that run left in the table.
class SipoFilesDialog : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        // The same string goes into SIPOPATH and into path(), so the dialog's default paths can be
        // compared with the expected ones as plain text.
        folder = dir.path();
        setProperty("SIPO", QStringLiteral("123456"));
        setProperty("SIPOKODOZ", QStringLiteral("07"));
        setProperty("SIPOText", QStringLiteral("Nájemné"));
        setProperty("SIPOPATH", folder);
        // The tests count prompts exactly and read them by index, so whatever the setup showed is
        // dropped here.
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // The command registry is a singleton that outlives the fixture, so these names are taken
        // out again and the next SetUp registers its windows without meeting them.
        for (const cCommandName name : {cmd::frmNajemnePredpisNew, cmd::frmPredpisyArchiv, cmd::frmPredpisyArchivSipo})
            cCommandRegistry::instance().Unregister(name);
    }

    // Only the property name passes through Latin-1; the value stays a QString, so Czech text
    // arrives intact. An empty QString() serves as the setting left blank.
    void setProperty(const char* name, const QString& value) { agenda->DataProperties()->setValue(QString::fromLatin1(name), value); }

    frmPredpisyArchiv* openArchive()
    {
        window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        return modPredpisy::Archiv(*window);
    }

    // Runs the archive's SIPO command (the button or an entry of its menu) and acts in the dialog.
    void withDialog(const char* key, const std::function<void(frmPredpisyArchivSipo*)>& act)
    {
        frmPredpisyArchiv* archiv = openArchive();
        // A failed ASSERT returns from this function only, not from the calling test, which goes
        // on with its next statement.
        ASSERT_TRUE(archiv);
        QAction* button = archiv->ToolButton(QStringLiteral("SIPO"));
        ASSERT_TRUE(button);
        QAction* command = button;
        // "SIPO" means the toolbar button's own action; any other key is the object name of an
        // entry in the button's menu.
        if (qstrcmp(key, "SIPO") != 0) {
            command = button->menu()->findChild<QAction*>(QString::fromLatin1(key));
            ASSERT_TRUE(command) << key;
        }
        // The callback has to be armed before the trigger, since the trigger does not return while
        // the modal dialog is open. The flag catches a dialog that never appeared: the checks
        // inside the callback would then be skipped silently and the test would pass.
        bool ran = false;
        systemdbtest::WhenModal<frmPredpisyArchivSipo>([&](frmPredpisyArchivSipo* dialog) {
            ran = true;
            act(dialog);
            // A dialog the callback left open, after a refusal or because nothing was clicked, is
            // cancelled here so that the modal loop ends and the trigger returns.
            if (dialog->isVisible())
                dialog->cmdStorno()->click();
        });
        command->trigger();
        EXPECT_TRUE(ran) << key;
    }

    QString path(const char* name) const { return folder + u'/' + QString::fromLatin1(name); }
    // Latin-1 maps each byte to one character, so the column positions used by the tests are byte
    // positions in the file. Records end with CRLF, so the split yields an empty last piece:
    // "a\r\nb\r\n" gives "a", "b" and "", and removing the last leaves two records. A file without
    // the closing CRLF would lose its last record here and fail the comparison with the table's
    // row count.
    QStringList lines(const char* name) const
    {
        QStringList out = QString::fromLatin1(kvrtest::readFile(path(name))).split(QStringLiteral("\r\n"));
        out.removeLast();
        return out;
    }
    int workRows() const { return scalar(QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor")).toInt(); }

    // Deleted with its contents when the fixture is destroyed. Google Test builds a new fixture
    // for each test, so every test starts with an empty folder.
    QTemporaryDir dir;
    QString folder;
};

TEST_F(SipoFilesDialog, EachCommandOpensItsKindWithTheDefaultPaths)
{
    // The button itself and its FULL entry are both expected to open kind 1, so the first two
    // cases differ only in how the command is reached.
    const struct {
        const char* key;
        int kind;
        const char* suffix;
    } cases[] = {{"SIPO", 1, " - Celý kmen SIPO"}, {"FULL", 1, " - Celý kmen SIPO"}, {"UPDATE", 2, " - Změny kmene SIPO"},
                 {"NEWNUMBER", 3, " - Přečíslování organizace"}};
    for (const auto& c : cases) {
        withDialog(c.key, [&](frmPredpisyArchivSipo* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kmenové soubory SIPO") + QString::fromUtf8(c.suffix));
            EXPECT_EQ(dialog->KodZmeny(), c.kind);
            EXPECT_EQ(dialog->txtFile()->text(), path("ZM123456.TXT"));
            EXPECT_EQ(dialog->txtPruvodka()->text(), path("OP123456.TXT"));
            EXPECT_EQ(dialog->txtTextSipo()->text(), QStringLiteral("Nájemné"));
            EXPECT_EQ(dialog->fraCislo()->isEnabled(), c.kind == 3);
            // The renumbering proposes the agenda's current number as the new one and leaves the
            // old one to be typed; the other kinds leave the field empty.
            EXPECT_EQ(dialog->txtNoveCislo()->text(), c.kind == 3 ? QStringLiteral("123456") : QString());
            if (c.kind != 3)
                return;
            // The renumbering needs both numbers and writes no file; with no report to the Post
            // under the old number it changes nothing and says so.
            dialog->cmdCreate()->click();
            // The whole list can be compared because the three earlier passes are cancelled
            // without showing a prompt.
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být uvedeno staré číslo organizace !")});
            EXPECT_TRUE(dialog->isVisible());
            dialog->txtStareCislo()->setText(QStringLiteral("654321"));
            dialog->cmdCreate()->click();
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(kvrtest::prompt().texts().back().contains(
                QStringLiteral("V posledním hlášení poště není žádný řádek s číslem organizace 654321. Nic nebylo změněno.")))
                << kvrtest::prompt().texts().back().toStdString();
        });
    }
    // This covers all four passes: three dialogs cancelled and the renumbering refused twice.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(workRows(), 0);

    // Without the organisation number the dialog does not open.
    kvrtest::prompt().clear();
    setProperty("SIPO", QString());
    // The command is triggered directly because withDialog would report a failure when no dialog
    // opens.
    openArchive()->ToolButton(QStringLiteral("SIPO"))->menu()->findChild<QAction*>(QStringLiteral("UPDATE"))->trigger();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Není definováno spojové číslo organizace !")});
}

TEST_F(SipoFilesDialog, PathsFollowTheChosenFolderAndAnEmptyPathAsksForOne)
{
    QTemporaryDir other;
    withDialog("FULL", [&](frmPredpisyArchivSipo* dialog) {
        // A text of the clerk's own, checked again at the end: neither the folder choice nor the
        // refused run may put the default back.
        dialog->txtTextSipo()->setText(QStringLiteral("Vlastní text"));
        // Only the folder of the picked file counts. The name jiny.txt is discarded and both paths
        // get their standard names in the new folder.
        kvrtest::prompt().file(other.filePath(QStringLiteral("jiny.txt")));
        dialog->cmdFileWizard()->click();
        EXPECT_EQ(dialog->txtFile()->text(), other.path() + QStringLiteral("/ZM123456.TXT"));
        EXPECT_EQ(dialog->txtPruvodka()->text(), other.path() + QStringLiteral("/OP123456.TXT"));
        EXPECT_EQ(kvrtest::prompt().fileDialogs().back().directory, folder);

        // An empty path: the message, then the file dialog; cancelled, the path stays empty.
        dialog->txtFile()->clear();
        dialog->cmdCreate()->click();
        // Prompts and file dialogs share one list in the order shown, which is why the message
        // sits at index 1. Should the count differ, the ASSERT leaves only the callback and
        // withDialog still closes the dialog.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 3u);   // "...", the message, then the file dialog again
        EXPECT_EQ(kvrtest::prompt().shown()[1].text, QStringLiteral("Musí být zadán výstupní soubor !"));
        EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Změnový soubor SIPO"));
        EXPECT_EQ(kvrtest::prompt().fileDialogs().size(), 2u);
        EXPECT_TRUE(dialog->txtFile()->text().isEmpty());
        EXPECT_EQ(dialog->txtTextSipo()->text(), QStringLiteral("Vlastní text"));
        EXPECT_TRUE(dialog->isVisible());
    });
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files).isEmpty());

    // No SIPO folder: the program folder; a number that would lead elsewhere: no default path.
    setProperty("SIPOPATH", QString());
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) {
        EXPECT_EQ(dialog->txtFile()->text(), home::programFolder() + QStringLiteral("/ZM123456.TXT"));
    });
    // Unlike an empty number, this one still lets the dialog open, but a file name built from it
    // would contain path separators, so both fields must stay blank.
    setProperty("SIPO", QStringLiteral("../../x"));
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) {
        EXPECT_TRUE(dialog->txtFile()->text().isEmpty());
        EXPECT_TRUE(dialog->txtPruvodka()->text().isEmpty());
    });
}

TEST_F(SipoFilesDialog, MasterThenChangeFileWrittenAndReadBack)
{
    // Example: ID 42 becomes '5' followed by the last nine characters of '00000000042', which is
    // 5000000042. Numbers stay distinct as long as the IDs have at most nine digits.
    ASSERT_TRUE(execute(kTenDigits));
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    ASSERT_EQ(obdobi.size(), 6);
    // Obdobi is text with the year first, while the files want the month first: 202403 becomes
    // 032024 here and 03/2024 in the messages.
    const QString mesic = obdobi.mid(4) + obdobi.left(4);
    const QString shown = obdobi.mid(4) + u'/' + obdobi.left(4);   // as the period box shows it
    withDialog("FULL", [&](frmPredpisyArchivSipo* dialog) {
        dialog->cmdCreate()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    // One message only: the folder was empty, so there was nothing to ask about replacing.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().startsWith(QStringLiteral("Kmenový soubor pro období ") + shown
                                                              + QStringLiteral(" byl úspěšně vytvořen a byl uložen do souboru:\r\n")
                                                              + path("ZM123456.TXT")));
    const QStringList kmen = lines("ZM123456.TXT");
    ASSERT_GT(kmen.size(), 1);
    EXPECT_EQ(kmen.size(), workRows());
    const QString pruvodka = QString::fromLatin1(kvrtest::readFile(path("OP123456.TXT")));
    // The accompanying file is a single record: organisation number, month, record count padded
    // with blanks on the left to eight characters, and today's date. With 15 records for March
    // 2024 it starts "123456032024      15".
    EXPECT_EQ(pruvodka, QStringLiteral("123456") + mesic + QString::number(kmen.size()).rightJustified(8)
                            + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + QStringLiteral("\r\n"));
    // The amounts add up to the period's SIPO items of payers with a number.
    double soucet = 0;
    for (const QString& line : kmen) {
        // Fixed columns, counted from zero: 0-1 the SIPOKODOZ value, 2-7 the month, 8 the file
        // kind, 19-24 the organisation number, 34-42 the amount and 43-51 the previous amount. The
        // last is blank in a master file, which has nothing to compare with.
        EXPECT_EQ(line.size(), 70);
        EXPECT_EQ(line.left(9), QStringLiteral("07") + mesic + u'1');
        EXPECT_EQ(line.mid(19, 6), QStringLiteral("123456"));
        EXPECT_EQ(line.mid(43, 9), QString(9, u' '));
        soucet += line.mid(34, 9).trimmed().toDouble();
    }
    // The tolerance is half of one hundredth: it absorbs the rounding of adding doubles but still
    // catches a total that is off by 0.01.
    EXPECT_NEAR(soucet,
                scalar(QStringLiteral("SELECT Sum(PredpisyPolozky.Castka) FROM PredpisyPolozky INNER JOIN Predpisy ON "
                                      "PredpisyPolozky.Predpis = Predpisy.ID WHERE Predpisy.Obdobi = '%1' AND "
                                      "Predpisy.TypPredpisu = 1 AND PredpisyPolozky.KodSIPO <> ''").arg(obdobi)).toDouble(),
                0.005);

    // Nothing changed since: every line repeats its amount as the previous one. The files the
    // master file left are replaced on the clerk's word.
    kvrtest::prompt().clear();
    // Queued ahead because the master run left both files under the names the change run is about
    // to use.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) { dialog->cmdCreate()->click(); });
    const QStringList zmeny = lines("ZM123456.TXT");
    ASSERT_EQ(zmeny.size(), kmen.size());
    for (const QString& line : zmeny) {
        // Column 8 tells the two files apart: 1 in the master file, 2 in the change file.
        EXPECT_EQ(line.at(8), u'2');
        EXPECT_EQ(line.mid(34, 9), line.mid(43, 9));
    }
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Změnový soubor SIPO"));
    // First the question about replacing the files, then the report of success.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_TRUE(kvrtest::prompt().shown().front().text.contains(QStringLiteral("Soubory %1 a %2 už existují a budou nahrazeny.")
                                                                     .arg(QDir::toNativeSeparators(path("ZM123456.TXT")),
                                                                          QDir::toNativeSeparators(path("OP123456.TXT")))))
        << kvrtest::prompt().shown().front().text.toStdString();
}

TEST_F(SipoFilesDialog, AFailureWhileWritingTheSecondFileLeavesTableAndFiles)
{
    ASSERT_TRUE(execute(kTenDigits));
    withDialog("FULL", [&](frmPredpisyArchivSipo* dialog) { dialog->cmdCreate()->click(); });
    const QByteArray data = kvrtest::readFile(path("ZM123456.TXT"));
    const QByteArray pruvodka = kvrtest::readFile(path("OP123456.TXT"));
    const int rows = workRows();
    ASSERT_GT(rows, 0);
    // Every amount moves by one, so the change run has really different data to write and an
    // overwritten file could not pass for the saved one.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PredpisyPolozky SET Castka = Castka + 1")));

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) {
        // The folder chybi does not exist, so the second file cannot be created, while the path of
        // the data file stays valid and gets its turn first.
        dialog->txtPruvodka()->setText(folder + QStringLiteral("/chybi/OP123456.TXT"));
        dialog->cmdCreate()->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->txtPruvodka()->text(), folder + QStringLiteral("/chybi/OP123456.TXT"));
    });
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);   // the data file is replaced: asked, then the failure
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::readFile(path("ZM123456.TXT")), data);
    EXPECT_EQ(kvrtest::readFile(path("OP123456.TXT")), pruvodka);
    // The condition describes the rows as the master run left them. Getting the full earlier count
    // back shows that the failed run changed none of them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE IndZmeny = 1 AND [Update] = True "
                                    "AND Predpis_Old Is Null")).toInt(),
              rows);
    // The exact list also rules out leftover temporary or backup files. entryList sorts by name,
    // hence OP before ZM.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{QStringLiteral("OP123456.TXT"), QStringLiteral("ZM123456.TXT")}));
}

// The period is the clerk's: the latest is proposed, another can be chosen, and a change file
// that would end the collection of payers the period does not prescribe asks first.
TEST_F(SipoFilesDialog, TheChangeFileIsOfTheChosenPeriodAndAsksBeforeEndingPayments)
{
    ASSERT_TRUE(execute(kTenDigits));
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    withDialog("FULL", [&](frmPredpisyArchivSipo* dialog) {
        // At least two periods are needed, otherwise there would be no choice to test. The item
        // data holds the period as stored, such as 202403, not the text shown in the box.
        ASSERT_GT(dialog->cboObdobi()->count(), 1);
        EXPECT_EQ(dialog->cboObdobi()->currentData().toString(), obdobi);
        EXPECT_TRUE(dialog->cboObdobi()->isEnabled());
        dialog->cmdCreate()->click();
    });
    const QByteArray kmen = kvrtest::readFile(path("ZM123456.TXT"));
    // A next month made for one unit only.
    const int unit = scalar(QStringLiteral("SELECT Min(Pasport) FROM Predpisy WHERE TypPredpisu = 1 AND Obdobi = '%1'").arg(obdobi)).toInt();
    // Going through QDate carries the year over: 202312 becomes 20231201, then 20240101, and
    // finally 202401.
    const QString dalsi = QDate::fromString(obdobi + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addMonths(1).toString(QStringLiteral("yyyyMM"));
    // Only the Predpisy row is added, without any PredpisyPolozky, so the new month prescribes no
    // payments at all and everything reported before counts as ending. The two-argument arg fills
    // %1 and %2 together, and the next call fills %3.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (RowGUID, Pasport, Obdobi, Najemnik, TypPredpisu) SELECT "
                                       "'AAAABBBBCCCCDDDDEEEEFFFF00001111', Pasport, '%1', Najemnik, 1 FROM Predpisy WHERE "
                                       "TypPredpisu = 1 AND Obdobi = '%2' AND Pasport = %3").arg(dalsi, obdobi).arg(unit)));

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) {
        EXPECT_EQ(dialog->cboObdobi()->currentData().toString(), dalsi);
        dialog->cmdCreate()->click();
        EXPECT_TRUE(dialog->isVisible());
    });
    // Just one prompt: after No the run stops before it gets to the question about replacing the
    // files.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("Za období %1 nejsou předepsány tyto platby, které pošta "
                                                                          "podle posledního hlášení vybírá (")
                                                               .arg(dalsi.mid(4) + u'/' + dalsi.left(4))))
        << kvrtest::prompt().shown()[0].text.toStdString();
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("dalších")));
    EXPECT_EQ(kvrtest::readFile(path("ZM123456.TXT")), kmen);

    // The month the master file reported, chosen: nothing ends; only the files are replaced.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) {
        // The period is looked up by its stored value, so the choice depends neither on the order
        // of the list nor on how the box formats it.
        dialog->cboObdobi()->setCurrentIndex(dialog->cboObdobi()->findData(obdobi));
        dialog->cmdCreate()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    // The replacement question and the success message; a warning about ending payments would make
    // it three.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 2);
    EXPECT_FALSE(kvrtest::prompt().texts().front().contains(QStringLiteral("nejsou předepsány")));
    EXPECT_TRUE(kvrtest::prompt().texts().back().startsWith(QStringLiteral("Kmenový změnový soubor pro období ") + obdobi.mid(4) + u'/' + obdobi.left(4)))
        << kvrtest::prompt().texts().back().toStdString();
    const QStringList zmeny = lines("ZM123456.TXT");
    // The chosen month is the one already reported and its amounts have not changed, so the
    // current and previous amounts must agree in every record.
    for (const QString& line : zmeny)
        EXPECT_EQ(line.mid(34, 9), line.mid(43, 9)) << line.toStdString();
}

TEST_F(SipoFilesDialog, ATextTheFileCannotHoldIsRefusedAndTheRenumberingBringsTheReportOver)
{
    ASSERT_TRUE(execute(kTenDigits));
    withDialog("FULL", [&](frmPredpisyArchivSipo* dialog) {
        // The house sign has no place in a single-byte file. The run is refused, and the same
        // dialog must then succeed once the text is corrected.
        dialog->txtTextSipo()->setText(QStringLiteral("Nájemné 🏠"));
        dialog->cmdCreate()->click();
        EXPECT_TRUE(dialog->isVisible());
        // A widget has focus only in an active window, so where the test window is not activated
        // the focus cannot be checked and the condition passes.
        EXPECT_TRUE(dialog->txtTextSipo()->hasFocus() || !dialog->isActiveWindow());
        dialog->txtTextSipo()->setText(QStringLiteral("Nájemné"));
        dialog->cmdCreate()->click();
    });
    ASSERT_GE(kvrtest::prompt().shown().size(), 2u);
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("\"🏠\"")));
    const int rows = workRows();
    ASSERT_GT(rows, 0);

    // The organisation's number changed: the renumbering brings the report over, then a change
    // file carries the new number alone.
    setProperty("SIPO", QStringLiteral("654321"));
    kvrtest::prompt().clear();
    withDialog("NEWNUMBER", [&](frmPredpisyArchivSipo* dialog) {
        EXPECT_EQ(dialog->txtNoveCislo()->text(), QStringLiteral("654321"));
        // The renumbering works on the rows already reported, whatever their month, so there is no
        // period to choose.
        EXPECT_FALSE(dialog->cboObdobi()->isEnabled());
        dialog->txtStareCislo()->setText(QStringLiteral("123456"));
        dialog->cmdCreate()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().front().contains(QStringLiteral("bylo převedeno z čísla organizace 123456 na číslo 654321")))
        << kvrtest::prompt().texts().front().toStdString();
    // The count under the new number equals the whole table's count from before, so every row was
    // brought over and none was left under the old one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM SIPOZmenovySoubor WHERE CisOrg = '654321'")).toInt(), rows);
    // The file names follow the number too, so the files of the old number are not in the way and
    // no answer has to be queued.
    withDialog("UPDATE", [&](frmPredpisyArchivSipo* dialog) { dialog->cmdCreate()->click(); });
    for (const QString& line : lines("ZM654321.TXT"))
        EXPECT_EQ(line.mid(19, 6), QStringLiteral("654321"));
}

} // namespace
