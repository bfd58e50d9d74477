// The payments list's imports and exports on a copy of the sample agenda: the SIPO paid-payments
// file through the import window, and the payments transfer file written, mailed and read.
#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyImport.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/payments/modPlatbyPrenosy.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The file dialog is among the shown texts by its title.
const QString kDialog = QStringLiteral("Soubory zaplacených plateb");

// Runs the payments list against the sample agenda with its prompts scripted. Tests queue answers
// and file choices, trigger a toolbar action and then read what was shown. The files they need are
// built in a temporary folder, so the sample itself supplies only the payer and the stored
// payments.
class PaymentsTransferWindow : public persontest::PersonRegister {
protected:
    // The base class goes first because the registrations and settings below build on the
    // environment it prepares. Clearing the prompt last drops whatever was recorded during setup,
    // so a test that counts boxes starts from none.
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modPlatby::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        kvrtest::prompt().clear();
    }
    // The mail program is a module-wide setting that outlives the fixture. The transfer test
    // points it into a temporary folder, so it is put back here, which also happens when a failed
    // ASSERT ended the test early.
    void TearDown() override
    {
        modPlatbyPrenosy::setMailProgram(QStringLiteral("xdg-email"));
        persontest::PersonRegister::TearDown();
    }
    // Opens the list through its menu command, as a user would, then asks modPlatby for the
    // resulting window. Callers check the pointer before using it.
    frmPrijatePlatby* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        return modPlatby::Platby(*window);
    }
    // The condition is pasted into the SQL as it stands, so it must be a complete Access
    // expression. The default True counts the whole table.
    int payments(const QString& where = QStringLiteral("True")) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ") + where).toInt();
    }
    // Replaces the content of an existing file, since WriteOnly alone truncates. The QFile closes
    // on return, so the bytes are on disk before the caller goes on. A failed ASSERT leaves only
    // this helper, not the calling test.
    void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A paid-payments file of the sample's organisation: a payer of the sample, an unknown
    // number with a bad date, and the accompanying file in another letter case.
    QString sipoFile(bool withPruvodka = true, const QString& lastDate = QStringLiteral("31.12.2026"))
    {
        // The number is taken from the sample instead of being fixed here, so the first line
        // matches a real payer. The ID found for it is kept in payer for later queries.
        const QString sipo = scalar(QStringLiteral("SELECT First(SIPO) FROM Najemnici WHERE SIPO Is Not Null")).toString();
        payer = scalar(QStringLiteral("SELECT First(ID) FROM Najemnici WHERE SIPO=?"), {sipo}).toInt();
        const QString path = dir.filePath(QStringLiteral("za274512.007"));
        // Columns are fixed: six digits, the connection number padded to 10, the period 122026,
        // the code 111, the amount in nine places, the date in ten, then an optional note. One
        // amount has a decimal comma and the other a point, so both spellings are read.
        // Windows-1250 matters for the accented letters of the note. The last date is valid unless
        // the caller passes another.
        write(path, codepage::CodePage::windows1250().fromUnicode(
                        QStringLiteral("000001") + sipo.leftJustified(10) + QStringLiteral("122026111  2500,00") +
                        QStringLiteral("15.12.2026Nájemné prosinec\r\n") + QStringLiteral("0000019999999999122026111   100.50") + lastDate + QStringLiteral("\r\n")));
        // The Post's accompanying file: organisation, period, the count of lines, the day.
        if (withPruvodka)
            write(dir.filePath(QStringLiteral("PZ274512.007")), "274512122026       231122026\r\n");
        return path;
    }

    // The entry of a toolbar button's menu, as a clerk picks it.
    static void pick(frmPrijatePlatby* list, const char* key)
    {
        // The menu entry is found by its object name, so the key must equal the name given to the
        // QAction. A missing entry fails the test but returns only from this helper.
        QAction* entry = list->findChild<QAction*>(QString::fromLatin1(key));
        ASSERT_TRUE(entry) << key;
        entry->trigger();
    }

    // Removed with all its files when the fixture is destroyed, so each test begins with an empty
    // folder.
    QTemporaryDir dir;
    // Stays 0 until sipoFile() has run; queries that use it must come after that call.
    int payer = 0;
};

// With the organisation code emptied, the import stops at one error box carrying a help topic,
// before any file is asked for.
TEST_F(PaymentsTransferWindow, SipoImportWithoutTheOrganisationCodeIsRefusedWithHelp)
{
    agenda->DataProperties()->setValue(QStringLiteral("SIPO"), QString());
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Není nastaven SIPO kód organizace !"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].helpTopic, 4011);
    EXPECT_TRUE(kvrtest::prompt().fileDialogs().empty());
}

// The file dialog starts in the settings' SIPO folder (a relative one in the program folder), and
// in the program folder while that folder is not there.
TEST_F(PaymentsTransferWindow, TheSipoFileDialogStartsInTheSettingsFolder)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    // Removes a folder left by an earlier run, since the first case needs it to be missing.
    QDir(home::programFile(QStringLiteral("SIPO"))).removeRecursively();
    // The order of the cases matters: the first needs the SIPO folder absent, the second creates
    // it. By the last case it exists, so an empty setting must still lead to the program folder
    // itself and not to SIPO below it.
    const struct {
        QString setting;
        bool made;
        QString start;
    } cases[] = {
        {QStringLiteral("SIPO"), false, home::programFolder()},
        {QStringLiteral("SIPO"), true, home::programFile(QStringLiteral("SIPO"))},
        {dir.path(), true, dir.path()},
        {QString(), false, home::programFolder()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        agenda->DataProperties()->setValue(QStringLiteral("SIPOPATH"), c.setting);
        if (c.made) {
            ASSERT_TRUE(QDir().mkpath(c.start));
        }
        // Clearing in every round keeps the dialog count at one per case. No file is queued
        // afterwards, which is what makes the dialog count as cancelled.
        kvrtest::prompt().clear();
        list->ToolButton(QStringLiteral("IMPORT"))->trigger();   // the dialog cancelled: nothing more
        ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
        // Both sides go through QDir::absolutePath, so a trailing slash or a relative spelling
        // does not make equal folders differ.
        EXPECT_EQ(QDir(kvrtest::prompt().fileDialogs()[0].directory).absolutePath(), QDir(c.start).absolutePath());
    }
}

// Covers the whole path of one file: first import, refusal of the second, and the report on the
// payment left without a payer.
TEST_F(PaymentsTransferWindow, SipoFileIsImportedFromTheListAndASecondReadIsRefused)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const int before = payments();
    // The open list's own record count is taken apart from the table count. Checking both later
    // shows that the payments were stored and also that the list was refreshed.
    const int rows = list->rsADO()->RecordCount();
    const QString path = sipoFile();
    kvrtest::prompt().file(path);
    QString count;
    // The handler has to be set before the trigger: the import window is modal, so control comes
    // back to the test only after the handler has closed it. Results are copied into locals while
    // the window is open.
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        EXPECT_EQ(dialog->txtFile()->text(), path);
        // Only the payments file was chosen; the window finds the accompanying one itself,
        // although its name begins with PZ in capitals and the chosen one with za in small
        // letters.
        EXPECT_EQ(QFileInfo(dialog->txtPruvodka()->text()).fileName(), QStringLiteral("PZ274512.007"));
        EXPECT_TRUE(dialog->cmdImport()->isEnabled());
        dialog->cmdImport()->click();
        count = dialog->txtCount()->text();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
    // The pattern spells out both cases of each letter, so za274512.007 is offered even where file
    // names are case-sensitive. The digits are the agenda's organisation code.
    EXPECT_TRUE(kvrtest::prompt().fileDialogs()[0].filter.contains(QStringLiteral("[Zz][Aa]274512.*")));
    EXPECT_EQ(count, QStringLiteral("2"));
    EXPECT_EQ(kvrtest::shownTexts(), (QStringList{kDialog, QStringLiteral("Import souboru byl úspěšně dokončen !")}));
    EXPECT_EQ(payments(), before + 2);
    EXPECT_EQ(list->rsADO()->RecordCount(), rows + 2);
    // The document number takes its 007 from the file's extension. Reading the note back with its
    // accents also proves the Windows-1250 decoding.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM PrijatePlatby WHERE Doklad='SIPO007' AND NajemnikID=?"), {payer}).toString(),
              QStringLiteral("Nájemné prosinec"));
    // A connection number that matches nobody does not block the import: the payment is stored
    // with an empty NajemnikID and its date parsed as 31 December 2026.
    EXPECT_EQ(payments(QStringLiteral("Doklad='SIPO007' AND NajemnikID Is Null AND Datum = #2026-12-31#")), 1);

    // The same file again: the question, and No stores nothing.
    kvrtest::prompt().clear();
    kvrtest::prompt().file(path);
    kvrtest::prompt().answer(prompt::Answer::No);
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        dialog->cmdImport()->click();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    // Three entries: the file dialog at index 0, the duplicate question at 1 and the refusal at 2.
    // The count is asserted first because the next lines index into the list.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 3u);
    EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Duplicita záznamů SIPO 2000"));
    EXPECT_EQ(kvrtest::prompt().shown()[2].text, QStringLiteral("Soubor nebyl z důvodu duplicity načten !"));
    EXPECT_EQ(payments(), before + 2);

    // Report 38 lists the imported payment whose connection number names nobody.
    const auto kept = std::make_shared<KeptReports>();
    // Report output is diverted into memory so that the printed texts can be searched.
    ReportOutput::install(kept);
    list->VytvorSestavu(QStringLiteral("CHYBYSIPO"), 0, true);
    // The diversion is lifted before the assertion below, because a failing ASSERT would return at
    // once and leave it in place for later tests.
    ReportOutput::install(nullptr);
    ASSERT_EQ(kept->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    QStringList texts;
    for (int p = 0; p < kept->documents.back().pageCount(); ++p)
        texts << kept->documents.back().texts(p);
    const QString all = texts.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("SIPO007"))) << all.toStdString();
    // The note belongs to the line whose payer was found, so its absence shows that the report
    // leaves matched payments out.
    EXPECT_FALSE(all.contains(QStringLiteral("Nájemné prosinec"))) << all.toStdString();
}

// Another organisation's file would hand its payments to this agenda's payers: the clerk is
// asked, No stores nothing, Yes reads it.
TEST_F(PaymentsTransferWindow, ASipoFileOfAnotherOrganisationIsAskedAboutFirst)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const int before = payments();
    const QString ours = sipoFile();
    const QString path = dir.filePath(QStringLiteral("ZA999999.101"));
    // Only the name changes; the lines inside remain those of sipoFile(). The question therefore
    // has to come from the 999999 in the file name.
    ASSERT_TRUE(QFile::rename(ours, path));
    // The renamed file needs an accompanying file of the same number and extension, otherwise the
    // import button would stay disabled.
    write(dir.filePath(QStringLiteral("PZ999999.101")), "999999122026       231122026\r\n");
    const QString asked = QStringLiteral("Soubor %1 je podle svého názvu souborem zaplacených plateb organizace 999999, kód organizace "
                                         "SIPO této agendy je 274512.\r\n\r\nNačíst jeho platby přesto ?")
                              .arg(QDir::toNativeSeparators(path));
    // No has to come first. It leaves the table at its starting count, so Yes then gives exactly
    // two more; the other way round, No would meet payments already stored.
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        kvrtest::prompt().clear();
        kvrtest::prompt().file(path);
        kvrtest::prompt().answer(answer);
        systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
            dialog->cmdImport()->click();
            dialog->reject();
        });
        list->ToolButton(QStringLiteral("IMPORT"))->trigger();
        // At least two, because the boxes after the question depend on the answer. The check only
        // guards the access to index 1.
        ASSERT_GE(kvrtest::prompt().shown().size(), 2u) << kvrtest::shownTexts().join(u'|').toStdString();
        EXPECT_EQ(kvrtest::prompt().shown()[1].text, asked);
        EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("SIPO 2000"));
        EXPECT_EQ(kvrtest::prompt().shown()[1].buttons, prompt::Buttons::YesNo);
        EXPECT_EQ(payments(), answer == prompt::Answer::Yes ? before + 2 : before);
    }
    // The prompt was last cleared at the start of the Yes round, so the last text is that round's
    // result.
    EXPECT_EQ(kvrtest::shownTexts().last(), QStringLiteral("Import souboru byl úspěšně dokončen !"));
}

// A folder chosen in the file's place is told as a folder, not as the program's failure.
TEST_F(PaymentsTransferWindow, AFolderChosenAsTheSipoFileIsToldAsAFolder)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const QString folder = dir.filePath(QStringLiteral("ZA274512.008"));
    // The folder bears the name of a proper payments file, so neither the dialog nor the
    // organisation check has a reason to stop it earlier.
    ASSERT_TRUE(QDir().mkpath(folder));
    // Its content does not matter here; the file has to exist so that the import button is
    // enabled.
    write(dir.filePath(QStringLiteral("PZ274512.008")), "x");
    kvrtest::prompt().file(folder);
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        dialog->cmdImport()->click();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    const QStringList told = kvrtest::shownTexts();
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_EQ(told[1], QStringLiteral("%1 je složka, ne soubor. Zvolte v ní soubor zaplacených plateb SIPO (ZA…). Žádná platba nebyla "
                                      "uložena.")
                           .arg(QDir::toNativeSeparators(folder)));
}

// A line that is no payment: the clerk is told which and why, not that the import succeeded.
TEST_F(PaymentsTransferWindow, SipoFileWithABadLineIsRefusedAndTheWindowSaysSo)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const int before = payments();
    kvrtest::prompt().file(sipoFile(true, QStringLiteral("31.12.20X6")));
    // Starts as a dash so that the later check for an empty text passes only if the handler ran
    // and found the count field empty.
    QString count = QStringLiteral("-");
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        dialog->cmdImport()->click();
        count = dialog->txtCount()->text();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u) << kvrtest::shownTexts().join(u'|').toStdString();
    const auto& refusal = kvrtest::prompt().shown()[1];
    EXPECT_EQ(refusal.title, QStringLiteral("SIPO 2000"));
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("řádek 2: datum úhrady \"31.12.20X6\" není platné datum"))) << refusal.text.toStdString();
    EXPECT_TRUE(refusal.text.contains(QStringLiteral("Žádná platba nebyla uložena.")));
    EXPECT_FALSE(kvrtest::shownTexts().contains(QStringLiteral("Import souboru byl úspěšně dokončen !")));
    EXPECT_TRUE(count.isEmpty());
    EXPECT_EQ(payments(), before);
}

// A line that repeats a payment is stored once, and the box after the import names it.
TEST_F(PaymentsTransferWindow, ASipoLineRepeatingAPaymentIsStoredOnceAndNamed)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    const int before = payments();
    const QString path = sipoFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray lines = file.readAll();
    // Closed before write() opens the same path again and truncates it.
    file.close();
    write(path, lines.left(lines.indexOf("\r\n") + 2) + lines);
    // The count in the accompanying file rises to match: 331122026 is the count 3 followed by the
    // day 31122026.
    write(dir.filePath(QStringLiteral("PZ274512.007")), "274512122026       331122026\r\n");
    kvrtest::prompt().file(path);
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        dialog->cmdImport()->click();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    EXPECT_EQ(payments(), before + 2);
    // The number is read again through payer because sipoFile() does not return it. The message
    // shows it padded to ten characters, as it stands in the file.
    const QString sipo = scalar(QStringLiteral("SELECT SIPO FROM Najemnici WHERE ID=?"), {payer}).toString();
    EXPECT_EQ(kvrtest::shownTexts(),
              (QStringList{kDialog, QStringLiteral("Import souboru byl úspěšně dokončen !\r\n\r\nTyto řádky souboru %1 opakují platbu "
                                                   "předchozího řádku, platba je uložena jen jednou:\n\nřádek 2: stejná platba jako na "
                                                   "řádku 1 (spojové číslo %2, období 12/2026, kód 111, 2 500,00 Kč, 15.12.2026)")
                                        .arg(QDir::toNativeSeparators(path), sipo.leftJustified(10))}));
}

TEST_F(PaymentsTransferWindow, MissingAccompanyingFileKeepsImportDisabledAndCancelShowsNothing)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    kvrtest::prompt().file(sipoFile(false));
    // Starts as true, so the check below can pass only if the handler really saw a disabled
    // button.
    bool enabled = true;
    systemdbtest::WhenModal<frmPrijatePlatbyImport>([&](frmPrijatePlatbyImport* dialog) {
        enabled = dialog->cmdImport()->isEnabled();
        dialog->reject();
    });
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    EXPECT_FALSE(enabled);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_EQ(kvrtest::prompt().shown()[1].text, QStringLiteral("Chybí průvodní soubor !"));
    EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Import SIPO"));

    // A cancelled file dialog opens no window.
    kvrtest::prompt().clear();
    // No file is queued after the clear, so the dialog returns nothing and its title is the only
    // text shown.
    list->ToolButton(QStringLiteral("IMPORT"))->trigger();
    EXPECT_EQ(kvrtest::shownTexts(), QStringList{kDialog});
    // Its second menu entry is not in the program yet.
    pick(list, "SIPO_Chyby");
    EXPECT_EQ(kvrtest::shownTexts(), (QStringList{kDialog, kvrtest::kNotAvailable}));
}

TEST_F(PaymentsTransferWindow, TransferFileIsWrittenMailedAndReadBack)
{
    // The setting is 1 only while the list opens. It goes back to 0 before the pointer is checked,
    // so a failed assertion cannot leave it changed.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 1);
    frmPrijatePlatby* list = openList();
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0);
    ASSERT_TRUE(list);
    const QString args = dir.filePath(QStringLiteral("mail.txt"));
    const QString stand = dir.filePath(QStringLiteral("mail.sh"));
    write(stand, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(args).toUtf8());
    // Without the execute permission the script could not be started.
    QFile::setPermissions(stand, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    modPlatbyPrenosy::setMailProgram(stand);

    // No to the file: nothing written.
    kvrtest::prompt().answer(prompt::Answer::No);
    pick(list, "EXPORT_DATA");
    // Export is filled for payments that were written out, so after No there must be none.
    EXPECT_EQ(payments(QStringLiteral("Export Is Not Null")), 0);

    // Yes, then No to the mail: the box with the path.
    kvrtest::prompt().clear();
    // Answers are used in the order they are queued: the first for writing the file, the second
    // for mailing it.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::No);
    pick(list, "EXPORT_DATA");
    ASSERT_EQ(kvrtest::prompt().shown().size(), 3u);
    const QString box = kvrtest::prompt().shown()[2].text;
    EXPECT_TRUE(box.startsWith(QStringLiteral("Nově exportované záznamy jsou uloženy v souboru:\r\n\r\n"))) << box.toStdString();
    // The path is whatever follows the first blank line of the box; the 4 skips the two CR LF
    // pairs. Later steps use it to recognise the attachment and to read the file back.
    const QString path = box.mid(box.indexOf(QStringLiteral("\r\n\r\n")) + 4);
    EXPECT_TRUE(QFileInfo::exists(path));
    // The script creates this file when it runs, so its absence proves that no mail program was
    // started.
    EXPECT_FALSE(QFileInfo::exists(args));
    EXPECT_GT(payments(QStringLiteral("Export Is Not Null")), 0);

    // Yes to the mail: the mail program gets subject, text and the file; the path is shown.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    pick(list, "EXPORT_DATA");
    QFile got(args);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    // Positions count from 0 with one argument per line, so a line break inside the mail text
    // would shift those after it. value() gives an empty string for a missing position, so a short
    // list fails the comparison instead of crashing.
    const QStringList argv = QString::fromUtf8(got.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(argv.value(1).startsWith(QStringLiteral("Nové záznamy o přijatých platbách Kaveron ze dne ")));
    EXPECT_EQ(argv.value(4), QStringLiteral("--attach"));
    EXPECT_EQ(argv.value(5), path);
    // The second export reports the same box as the first, path included, so the file name does
    // not change between the two runs.
    EXPECT_EQ(kvrtest::shownTexts().value(2), box);

    // A mail program that does not start is logged only.
    kvrtest::prompt().clear();
    // Points to a name that does not exist in the temporary folder, so the start itself fails. The
    // clerk still gets the box with the path, and only the log records the -1.
    modPlatbyPrenosy::setMailProgram(dir.filePath(QStringLiteral("none")));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    pick(list, "EXPORT_DATA");
    EXPECT_TRUE(kvrtest::logText().contains(QStringLiteral("KVR.frmPrijatePlatby.Uhrady_Export - MAPISendMail: -1")));
    EXPECT_EQ(kvrtest::shownTexts().value(2), box);

    // Read back into the same agenda: the rows are overwritten by RowGUID, none added.
    const int before = payments();
    kvrtest::prompt().clear();
    kvrtest::prompt().file(path);
    pick(list, "IMPORT_DATA");
    EXPECT_EQ(payments(), before);
    EXPECT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
    // The clerk learns what was read: every payment of the file stored over its own.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One line of the file is not a payment and is taken off: three line ends would mean two
    // payments.
    const qsizetype inFile = written.readAll().count("\r\n") - 1;
    // Guards against an empty export, with which the comparison of counts below would prove
    // nothing.
    ASSERT_GT(inFile, 0);
    // The file dialog, then the count.
    const QStringList shown = kvrtest::shownTexts();
    ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
    // Only the beginning is compared: the path, the number of payments and zero newly stored.
    // Whatever the box says after that is left open.
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Soubor úhrad %1 byl načten.\n\nPlateb v souboru: %2\nNově uloženo: 0\n")
                                        .arg(QDir::toNativeSeparators(path))
                                        .arg(inFile)))
        << shown[1].toStdString();
    EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
}

} // namespace
