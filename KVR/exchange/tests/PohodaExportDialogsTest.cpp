// The Pohoda export dialogs on a copy of the sample agenda linked to a Pohoda stand-in: their
// lists, their refusals, the question, an export and the period list after it.
#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmPredpisyExportPohoda.h"
#include "KVR/exchange/frmPrijatePlatbyExportPohoda.h"
#include "KVR/exchange/modPohodaExport.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/DateFormat.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>
#include <sys/stat.h>

namespace {

// Runs the two Pohoda export dialogs, one for prescriptions and one for SIPO payments, against
// real database files and checks both sides afterwards. Setup links the agenda to an accounting
// file built by samplegen, and m_PohodaFile keeps its path so that tests can query, damage or
// replace it. Messages and questions go through the scripted prompt: an answer is queued before
// the click that needs it, and the texts are read after it. Modal windows are handled by a
// WhenModal callback set up before the action that opens them. Tests that spoil the accounting
// file close the agenda's PohodaData and put the file back before the next case.
class PohodaExportDialogs : public persontest::PersonRegister {
protected:
    // What the invoices' or the payments' dialog says as it loads and goes, refused.
    QStringList RefusedDialogSays(bool invoices)
    {
        // Emptied first, so the returned texts belong to this one dialog and callers can insist on
        // exactly one.
        kvrtest::prompt().clear();
        {
            // The dialog is destroyed at the end of this inner block, before the texts are read,
            // so anything said on leaving is counted too.
            std::unique_ptr<cPohodaDialog> dialog;
            if (invoices)
                dialog = std::make_unique<frmPredpisyExportPohoda>(*agenda);
            else
                dialog = std::make_unique<frmPrijatePlatbyExportPohoda>(*agenda);
            // EXPECT and not ASSERT, because a fatal GoogleTest assertion cannot be used in a
            // function that returns a value.
            EXPECT_TRUE(dialog->Odmitnut());
        }
        return kvrtest::prompt().texts();
    }

    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        // The sample linked to Pohoda as samplegen --peers links it.
        const QString file = agenda->DataDBConnection()->FileName();
        // The folder is derived from the agenda's file name, so the accounting file belongs to
        // this test's copy of the data.
        const QString folder = samplegen::SlozkaPartneru(file);
        QString error;
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(samplegen::PripojPohodu(file, folder, &error)) << error.toStdString();
        m_PohodaFile = QDir(folder).filePath(QStringLiteral("Pohoda.mdb"));
        agenda->DataProperties()->setValue(QStringLiteral("POHODAJOIN"), -1);
        agenda->PohodaData().setDataFile(m_PohodaFile);
        modPohodaExport::RegisterWindows();
        // The stored choices of series, posting and centre are set to 0 before each test, so a
        // choice saved by an earlier export cannot change what a dialog preselects.
        for (const char* name : {"PredpisyExportRadaPohoda", "PredpisyExportPredkontace", "PredpisyExportStrediskoPohoda",
                                 "PlatbyExportRadaPohoda", "PlatbyExportPredkontace"})
            modAPI::SaveRegValue(modAPI::ConfigKey, QString::fromLatin1(name), 0, modAPI::REG_DWORD);
        // Whatever the setup caused to be shown is dropped, because the tests compare the complete
        // list of texts.
        kvrtest::prompt().clear();
    }
    static QStringList Texts(const QComboBox* list)
    {
        // The texts keep the order of the list, so comparing them checks the sorting as well as
        // the content.
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
    int Pohoda(const QString& sql) const
    {
        // Each call opens the file afresh and reads the first column of the first row. A file that
        // does not open, a failed query or an empty result gives -1, which cannot be mistaken for
        // a count of 0.
        const auto db = jet::Database::open(m_PohodaFile);
        auto rows = db ? db->query(sql) : nullptr;
        return rows && rows->next() ? rows->value(0).toInt() : -1;
    }
    QString m_PohodaFile;
};

} // namespace

TEST_F(PohodaExportDialogs, InvoiceDialogReadsPohodaListsRefusesWithoutSeriesAsksAndExportsTheChosenPeriod)
{
    frmPredpisyExportPohoda dialog(*agenda);
    // The checks of the lists come after this call, which hands the dialog the agenda's data
    // connection.
    dialog.setConnection(agenda->DataDBConnection());

    EXPECT_EQ(Texts(dialog.cboRada()), QStringList({QStringLiteral("Nájemné"), QStringLiteral("Vydané faktury")}));
    EXPECT_EQ(Texts(dialog.cboPredkontace()), QStringList({QStringLiteral("Předpis nájemného"), QStringLiteral("Předpis záloh na služby")}));
    EXPECT_EQ(dialog.cboStredisko()->count(), 2);
    EXPECT_EQ(dialog.cboRada()->currentIndex(), 0);
    EXPECT_TRUE(dialog.chkOnlyNew()->isChecked());
    // The due date offered is 14 days from today: on 20 March the box would show 3 April.
    EXPECT_EQ(dialog.txtSplatno()->Text(), vb::DateFormat::shortDate(QDate::currentDate().addDays(14)));
    ASSERT_GT(dialog.cboObdobi()->count(), 0);
    const QString first = dialog.cboObdobi()->itemText(0);
    // The item data holds the period as one number and the text shows it split after the year, so
    // 202603 reads 2026 / 03.
    EXPECT_EQ(first, QString::number(dialog.cboObdobi()->itemData(0).toInt()).insert(4, QStringLiteral(" / ")));

    // Index -1 clears the selection. The three clicks that follow stop at three different points:
    // no series, no posting, and the question answered No, which makes three texts in that order.
    dialog.cboRada()->setCurrentIndex(-1);
    dialog.cmdExport()->click();
    dialog.cboRada()->setCurrentIndex(0);
    dialog.cboPredkontace()->setCurrentIndex(-1);
    dialog.cmdExport()->click();
    dialog.cboPredkontace()->setCurrentIndex(0);
    // The answer has to be queued before the click, since the question is asked while click() is
    // still running.
    kvrtest::prompt().answer(prompt::Answer::No);
    dialog.cmdExport()->click();
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 2),
              QStringList({QStringLiteral("Musí být zvolena číselná řada !"), QStringLiteral("Musí být zvolen druh předkontace !")}));
    // The sample's items have no account: the question says so first.
    const QString obdobi = QString::number(dialog.cboObdobi()->itemData(0).toInt());
    // The message writes the month first: 202603 is cut after four characters and turned round to
    // 03/2026.
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Tyto položky předpisů období %1 nemají účet a do účetnictví půjdou na účet 000000:\n")
                                        .arg(obdobi.mid(4) + u'/' + obdobi.left(4))))
        << texts[2].toStdString();
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("(pole „Účet Pohoda“); předpisy už vytvořené jej dostanou až při novém vytvoření.\n\n"
                                                 "Exportovat předpisy nájemného do účetnictví Pohoda ?")))
        << texts[2].toStdString();
    // Counted after the refusals and the No, so the later difference comes from the confirmed
    // export alone.
    const int invoices = Pohoda(QStringLiteral("SELECT Count(*) FROM FA;"));

    // The earlier texts go, so last() can only find a message of this run.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog.cmdExport()->click();
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Export předpisů nájemného ukončen !"));
    // Each type 1 prescription of the period must give one row in FA: with 3 invoices before and
    // 12 prescriptions, 15 are expected.
    const int prescriptions = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Obdobi = ? AND TypPredpisu = 1;"), {obdobi}).toInt();
    EXPECT_GT(prescriptions, 0);
    EXPECT_EQ(Pohoda(QStringLiteral("SELECT Count(*) FROM FA;")), invoices + prescriptions);
    // The period stays listed until the list is built again.
    EXPECT_EQ(dialog.cboObdobi()->itemText(0), first);
    // The first click turns the filter off and the second turns it on again. That rebuilds the
    // list with the same setting as before, and the exported period is no longer its first item.
    dialog.chkOnlyNew()->click();
    dialog.chkOnlyNew()->click();
    EXPECT_NE(dialog.cboObdobi()->itemText(0), first);
}

TEST_F(PohodaExportDialogs, TransferDialogRefusesWithoutMonthAndListsTheMonthsOfSipoPayments)
{
    // With the SIPO mark taken off all payments no month qualifies, which gives the empty list
    // needed for the refusal below.
    execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO = False;"));
    frmPrijatePlatbyExportPohoda dialog(*agenda);
    dialog.setConnection(agenda->DataDBConnection());
    EXPECT_EQ(dialog.cboObdobi()->count(), 0);
    // The spaces inside these texts are part of the expected value: INT is followed by three and
    // 2Int by seven.
    EXPECT_EQ(Texts(dialog.cboRada()), QStringList{QStringLiteral("INT   Úhrady SIPO")});
    EXPECT_EQ(Texts(dialog.cboKontace()), QStringList{QStringLiteral("2Int       Úhrada nájemného SIPO")});
    // The missing month is refused at once; the single text shows that no question was asked
    // first.
    dialog.cmdExport()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Musí být zvoleno převáděné období !")});

    // The click toggles the check box, and the date box must be disabled with it.
    dialog.chkDatumUhrady()->click();
    EXPECT_FALSE(dialog.txtDatum()->isEnabled());
    // All payments of the latest period get the mark, however many there are, so the list must
    // show exactly one month.
    execute(QStringLiteral("UPDATE PrijatePlatby SET ImportSIPO = True WHERE Obdobi = (SELECT Max(Obdobi) FROM PrijatePlatby);"));
    // The list does not follow the table by itself; setting the connection again makes the dialog
    // read it anew.
    dialog.setConnection(agenda->DataDBConnection());
    EXPECT_EQ(dialog.cboObdobi()->count(), 1);
}

TEST_F(PohodaExportDialogs, ArchiveAndPaymentsWindowsOpenTheirPohodaDialogs)
{
    // Both modules register their windows before the menu commands below ask for them.
    modPredpisy::RegisterWindows();
    modPlatby::RegisterWindows();
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    QString opened;
    // The callback is set before the trigger because a modal dialog holds trigger() until it is
    // closed. It must therefore close the dialog itself, and it may capture the local string by
    // reference because it runs while this function is still active.
    systemdbtest::WhenModal<frmPredpisyExportPohoda>([&opened](frmPredpisyExportPohoda* d) {
        // The comparison is turned into a number, so the 1 in the expected text means that there
        // are periods, not that there is one.
        opened = d->windowTitle() + QStringLiteral(" ") + QString::number(d->cboObdobi()->count() > 0);
        d->cmdClose()->click();
    });
    archiv->ToolButton(QStringLiteral("POHODA"))->trigger();
    EXPECT_EQ(opened, QStringLiteral("Export předpisů 1"));

    window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    auto* list = modPlatby::Platby(*window);
    ASSERT_TRUE(list);
    // Cleared so that a second dialog that never opened could not pass with the text of the first.
    opened.clear();
    systemdbtest::WhenModal<frmPrijatePlatbyExportPohoda>([&opened](frmPrijatePlatbyExportPohoda* d) {
        // Here the number is the real count of months, and the sample has a single one with SIPO
        // payments.
        opened = d->windowTitle() + QStringLiteral(" ") + QString::number(d->cboObdobi()->count());
        d->cmdClose()->click();
    });
    // The action is found by its object name, so renaming it in the window breaks this test.
    list->findChild<QAction*>(QStringLiteral("POHODASIPO"))->trigger();
    EXPECT_EQ(opened, QStringLiteral("Přenos do účetnictví Pohoda 1"));
}

TEST_F(PohodaExportDialogs, TransferOfTheSampleMonthPostsItsSipoPaymentsAndShowsTheSkippedOnesTogether)
{
    // Takes the place of the picker window for payments with several possible prescriptions and
    // chooses the first, so the run needs nobody to answer a modal window. The function is static
    // and holds for all dialogs until it is reset.
    frmPrijatePlatbyExportPohoda::setVyberPredpisu(
        [](const cPrijatePlatbyExportPohoda::Vyber& vyber, QWidget*) -> std::optional<int> { return vyber.Predpisy.first().ID; });
    frmPrijatePlatbyExportPohoda dialog(*agenda);
    dialog.setConnection(agenda->DataDBConnection());
    ASSERT_EQ(dialog.cboObdobi()->count(), 1);
    const QString obdobi = QString::number(dialog.cboObdobi()->currentData().toInt());
    // Counts all SIPO payments of the month, those without a payer included. The update below
    // changes only the payer and the prescription, so the number stays valid.
    const int sipo = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ImportSIPO = True AND Obdobi = ?;"), {obdobi}).toInt();
    // One payment of the month is tied to nobody: it is shown after the run.
    execute(QStringLiteral("UPDATE PrijatePlatby SET NajemnikID = 0, PredpisID = 0 WHERE ID = (SELECT Min(ID) FROM PrijatePlatby "
                           "WHERE ImportSIPO = True AND Obdobi = ?);"),
            {obdobi});
    // Payments without a payer (the sample has one of an unknown SIPO number) are skipped.
    const int bezPlatce = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ImportSIPO = True AND Obdobi = ? AND "
                                                "(NajemnikID Is Null OR NajemnikID = 0);"),
                                 {obdobi}).toInt();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog.cmdExport()->click();
    // Reset as soon as the export is done; left in place, it would answer instead of the picker in
    // later tests that expect the window.
    frmPrijatePlatbyExportPohoda::setVyberPredpisu({});

    const QStringList texts = kvrtest::prompt().texts();
    // The question, the closing message and the list of skipped payments are the least that must
    // appear. The last two are found from the end, so additional texts before them do no harm.
    ASSERT_GE(texts.size(), 3);
    // The closing message names the payments left out for want of a payer.
    const QString konec = texts.value(texts.size() - 2);
    EXPECT_TRUE(konec.startsWith(QStringLiteral("Export přijatých plateb SIPO ukončen !\n\nTyto platby nemají plátce v evidenci osob")))
        << konec.toStdString();
    // Each payment left out has a line of its own, so counting the line starts gives the number of
    // payments.
    EXPECT_EQ(konec.count(QStringLiteral("\nplatba ")), bezPlatce) << konec.toStdString();
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("Platby, které nebyly exportovány:")));
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Export"));
    // The update above guarantees at least one payment without a payer, so the checks on the
    // closing message never run on an empty case.
    EXPECT_GE(bezPlatce, 1);
    // With 10 SIPO payments and 2 of them without a payer, 8 rows are expected. The whole table is
    // counted and not a difference, so the linked file has to start with pINT empty; the next
    // check likewise counts the export marks of all months.
    EXPECT_EQ(Pohoda(QStringLiteral("SELECT Count(*) FROM pINT;")), sipo - bezPlatce);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ExportZelor = True;")).toInt(), sipo - bezPlatce);
    // "Pouze nové" keeps the month for its one payment left.
    EXPECT_EQ(dialog.cboObdobi()->count(), 1);
    EXPECT_FALSE(dialog.prbExport()->isVisible());
}

TEST_F(PohodaExportDialogs, APayerWithSeveralPrescriptionsIsAskedInThePickerAndTheChoiceTiesThePayment)
{
    frmPrijatePlatbyExportPohoda dialog(*agenda);
    dialog.setConnection(agenda->DataDBConnection());
    ASSERT_EQ(dialog.cboObdobi()->count(), 1);
    const QString obdobi = QString::number(dialog.cboObdobi()->currentData().toInt());
    // The payment must have a payer, since one without is skipped before any prescription is
    // looked for.
    const int platba = scalar(QStringLiteral("SELECT Min(ID) FROM PrijatePlatby WHERE ImportSIPO = True AND Obdobi = ? AND NajemnikID > 0;"),
                              {obdobi}).toInt();
    const QVariant najemnik = scalar(QStringLiteral("SELECT NajemnikID FROM PrijatePlatby WHERE ID = ?;"), {platba});
    // Unlinked, and what it paid owed again: the matching's link goes with its tie.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = 0 WHERE ID = ?;"), {platba}));
    // This has to run before the delete below: the prescriptions to reopen are found through the
    // PredpisyPlatby rows of this payment, and once those are gone the update would match nothing.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem WHERE ID IN (SELECT Predpis FROM PredpisyPlatby WHERE "
                                       "Platba = ?);"),
                        {platba}));
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM PredpisyPlatby WHERE Platba = ?;"), {platba}));
    // Copies the payer's type 1 prescription of the month as a second one of type 6 with 100 still
    // to pay. With two open prescriptions the export cannot decide alone and has to ask.
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem, TypPredpisu, Export, KUhrade) "
                                       "SELECT Pasport, Obdobi, Najemnik, 100, 6, False, 100 FROM Predpisy WHERE Obdobi = ? AND "
                                       "Najemnik = ? AND TypPredpisu = 1;"),
                        {obdobi, najemnik}));
    int rows = 0;
    systemdbtest::WhenModal<frmPrijatePlatbyExportPredpisy>([&rows](frmPrijatePlatbyExportPredpisy* picker) {
        rows = picker->lvwPredpisy()->topLevelItemCount();
        // The row must be selected before the click: the picker keeps its OK button disabled
        // without one, and click() does nothing on a disabled button.
        picker->lvwPredpisy()->setCurrentItem(picker->lvwPredpisy()->topLevelItem(0));
        picker->cmdOK()->click();
    });
    kvrtest::prompt().answer(prompt::Answer::Yes);
    dialog.cmdExport()->click();

    EXPECT_GE(rows, 2);
    // Nz turns a Null into 0, so both an empty and a zero link count as not tied.
    EXPECT_NE(scalar(QStringLiteral("SELECT Nz(PredpisID, 0) FROM PrijatePlatby WHERE ID = ?;"), {platba}).toInt(), 0);
}

// A folder or a FIFO in the accounting file's place is told by name as the dialog loads, the
// dialog is refused, and leaving it says nothing more.
TEST_F(PohodaExportDialogs, AFolderOrAFifoForTheAccountingFileIsToldAndRefusesTheDialog)
{
    // The real file is moved aside, because neither a folder nor a FIFO can be made under a name
    // already in use.
    const QString kept = m_PohodaFile + QStringLiteral(".cela");
    ASSERT_TRUE(QFile::rename(m_PohodaFile, kept));
    // Each case carries the function that makes its object and the word the message must use for
    // it.
    const struct {
        const char* name;
        std::function<bool()> make;
        QString kind;
    } cases[] = {
        {"folder", [this] { return QDir().mkdir(m_PohodaFile); }, QStringLiteral("složka")},
        {"FIFO", [this] { return mkfifo(QFile::encodeName(m_PohodaFile).constData(), 0600) == 0; }, QStringLiteral("roura (FIFO)")},
    };
    for (const auto& c : cases) {
        // The object is made anew for each dialog, as it is removed at the end of every pass.
        for (const bool invoices : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (invoices ? " invoices" : " payments"));
            ASSERT_TRUE(c.make());
            const QStringList texts = RefusedDialogSays(invoices);
            ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
            EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Soubor účetnictví POHODA %1 není soubor, ale %2; nelze jej otevřít.")
                                                     .arg(QDir::toNativeSeparators(m_PohodaFile), c.kind)))
                << texts.first().toStdString();
            // The agenda outlives the dialogs, so its PohodaData is closed before the thing under
            // that path is replaced.
            agenda->PohodaData().CloseMe();
            // rmdir() removes the folder; for the FIFO it fails and remove() takes over.
            ASSERT_TRUE(QDir().rmdir(m_PohodaFile) || QFile::remove(m_PohodaFile));
        }
    }
    ASSERT_TRUE(QFile::rename(kept, m_PohodaFile));
}

// A file that is none of Pohoda's (a table of the export missing) is told as the dialog opens,
// in the clerk's words, before any list is read.
TEST_F(PohodaExportDialogs, AFileWithoutATableOfTheExportIsToldAsTheDialogOpens)
{
    // Each table is paired with the dialog that must miss it: three for the invoices and two for
    // the payments.
    const struct {
        const char* table;
        bool invoices;
    } cases[] = {{"sCRady", true}, {"FA", true}, {"sSTR", true}, {"AD", false}, {"Uhrady", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QString::fromLatin1(c.table);
        const QString copy = m_PohodaFile + QStringLiteral(".cela");
        // The copy is taken while the file is still whole and is put back at the end of the pass,
        // so each case lacks one table only.
        ASSERT_TRUE(QFile::copy(m_PohodaFile, copy));
        {
            // The inner block releases this handle before the dialog opens the same file.
            const auto db = jet::Database::open(m_PohodaFile);
            ASSERT_TRUE(db && db->executeNative(QStringLiteral("DROP TABLE %1").arg(table)));
        }
        const QStringList texts = RefusedDialogSays(c.invoices);
        ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Soubor %1 není databází účetnictví POHODA: chybí v něm tabulka %2.")
                                                 .arg(QDir::toNativeSeparators(m_PohodaFile), table)))
            << texts.first().toStdString();
        agenda->PohodaData().CloseMe();
        // The spoiled file must go first, because QFile::rename() does not replace an existing
        // file.
        ASSERT_TRUE(QFile::remove(m_PohodaFile));
        ASSERT_TRUE(QFile::rename(copy, m_PohodaFile));
    }
}

// Damage in the accounting file is told as the dialog opens, naming that file and what is wrong
// with it, not in the words meant for the clerk's own data file, and the dialog is refused.
TEST_F(PohodaExportDialogs, DamageInTheAccountingFileIsToldByItsNameAndRefusesTheDialog)
{
    const QString file = QDir::toNativeSeparators(m_PohodaFile);
    // Each damage function reports whether it succeeded, so a case cannot go on with a whole file.
    // The expected text stops before the record's ID, which is therefore not tied to a value.
    const struct {
        const char* name;
        bool invoices;
        std::function<bool()> damage;
        QString told;
    } cases[] = {
        {"bytes for a series' name", true,
         [this] {
             const auto db = jet::Database::open(m_PohodaFile);
             // The name is replaced by two raw bytes that are not valid UTF-8: C3 opens a two-byte
             // character and 28 cannot continue it.
             return db && db->executeNative(QStringLiteral("UPDATE sCRady SET SText = x'c328' WHERE RelCrAg = 24"));
         },
         QStringLiteral("Soubor účetnictví POHODA %1 je poškozen: záznam tabulky sCRady (ID ").arg(file)},
        {"bytes for a posting's name", false,
         [this] {
             const auto db = jet::Database::open(m_PohodaFile);
             return db && db->executeNative(QStringLiteral("UPDATE pPK SET SText = x'c328' WHERE RelPkAg = 4"));
         },
         QStringLiteral("Soubor účetnictví POHODA %1 je poškozen: záznam tabulky pPK (ID ").arg(file)},
        {"a page overwritten", true,
         [this] {
             // ReadWrite keeps the content; opening for writing alone would empty the file. The
             // size check makes sure that at least 4096 bytes at the start stay untouched.
             QFile f(m_PohodaFile);
             if (!f.open(QIODevice::ReadWrite) || f.size() < 8192)
                 return false;
             // Only the last 4096 bytes are overwritten: in a file of 20480 bytes writing starts
             // at 16384 and the length does not change.
             f.seek(f.size() - 4096);
             return f.write(QByteArray(4096, '\x5a')) == 4096;
         },
         QStringLiteral("Soubor účetnictví POHODA %1 je poškozen: ").arg(file)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString copy = m_PohodaFile + QStringLiteral(".cela");
        ASSERT_TRUE(QFile::copy(m_PohodaFile, copy));
        ASSERT_TRUE(c.damage());
        const QStringList texts = RefusedDialogSays(c.invoices);
        // One text only: the damage must not be told a second time when the dialog goes.
        ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
        EXPECT_TRUE(texts.first().startsWith(c.told)) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(QStringLiteral("; nelze z něj číst."))) << texts.first().toStdString();
        EXPECT_FALSE(texts.first().contains(QStringLiteral("Soubor dat"))) << texts.first().toStdString();
        agenda->PohodaData().CloseMe();
        ASSERT_TRUE(QFile::remove(m_PohodaFile));
        ASSERT_TRUE(QFile::rename(copy, m_PohodaFile));
    }
}
