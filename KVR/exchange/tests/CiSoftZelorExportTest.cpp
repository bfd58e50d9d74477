// The postal-order window of the prescription archive and the passport-code export to Zelor on
// a copy of the sample agenda linked to its peers, driven as a clerk drives them.
#include "KVR/app/frmMain.h"
#include "KVR/exchange/frmExportKodyKVR.h"
#include "KVR/exchange/frmPredpisyArchivCiSoft.h"
#include "KVR/exchange/modExportyCiSoftZelor.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/outputs/cKodyKVR.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/codepage/CodePage.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>

namespace {

// The options window as a clerk who sets the Zelor path (or not) and closes it.
class CiSoftOptionsStub : public QDialog {
public:
    CiSoftOptionsStub(QWidget* parent, std::function<void()> act) : QDialog(parent), m_Act(std::move(act)) { }

protected:
    // Runs the test's action once the window is being shown, then lets it close itself, so no test
    // has to find and close it.
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        m_Act();
        // The close is queued because showEvent runs while exec is still showing the dialog,
        // before its event loop starts; a direct reject would come too early to end that loop.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    }

private:
    std::function<void()> m_Act;
};

class CiSoftZelorExport : public persontest::PersonRegister {
protected:
    // The order matters: the base builds the agenda, the commands are registered, the copy is
    // linked, and only then does the agenda read its links again.
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modExportyCiSoftZelor::RegisterWindows();
        // The archive then opens on all its rows; a start dialog would hold up openArchive.
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        // The peers' stage links the copy; the agenda reads its links again.
        const QString copy = kvrtest::path(QStringLiteral("Ukazka.mdb"));
        QString error;
        ASSERT_TRUE(samplegen::PripojCiSoft(copy, kvrtest::home(), &error)) << error.toStdString();
        ASSERT_TRUE(agenda->Reopen());
        // Read after Reopen, since the link was written into the copy behind the agenda's back.
        zelorPath = vb::CStr(agenda->ZelorData().Source(0));
        // Whatever the set-up prompted is dropped, so the tests can compare the whole list of
        // prompts.
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // The registry is one instance for the whole process, so commands left in it would reach
        // the next test. frmMoznosti is listed for the stub that optionsWindow registers.
        for (const cCommandName name : {cmd::frmPredpisyArchiv, cmd::frmPredpisyArchivCiSoft, cmd::frmExportKodyKVR, cmd::frmMoznosti})
            cCommandRegistry::instance().Unregister(name);
    }

    // Opens the archive by its menu command and then asks modPredpisy for the window; the result
    // can be null, so the tests assert it before use.
    frmPredpisyArchiv* openArchive()
    {
        window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        return modPredpisy::Archiv(*window);
    }

    // The dialog T opened by `open`; `act` drives it while it is shown, then it is closed.
    template <class T>
    static void withDialog(const std::function<void()>& open, const std::function<void(T*)>& act)
    {
        bool ran = false;
        // Must be set up before open() is called: the modal dialog keeps open() from returning
        // until it is closed, so nothing after that call could drive it. The references it
        // captures stay valid because the dialog runs inside this function.
        systemdbtest::WhenModal<T>([&](T* dialog) {
            ran = true;
            act(dialog);
            // The action may have closed the dialog already, as a successful passport-code export
            // does. One still open has to be closed here, or open() would not return.
            if (dialog->isVisible())
                dialog->cmdClose()->click();
        });
        open();
        // Without this check a dialog that never opened would pass, as none of the expectations
        // inside the action would have run.
        EXPECT_TRUE(ran);
    }

    // The postal-order window from the archive's button.
    static void withCiSoft(frmPredpisyArchiv* archiv, const std::function<void(frmPredpisyArchivCiSoft*)>& act)
    {
        withDialog<frmPredpisyArchivCiSoft>([archiv] { archiv->ToolButton(QStringLiteral("CISOFT"))->trigger(); }, act);
    }

    // The passport-code export from the menu.
    void withCodes(const std::function<void(frmExportKodyKVR*)>& act)
    {
        withDialog<frmExportKodyKVR>([this] { window->RunMenuCommand(QStringLiteral("mnuSpravaExportKodyKVR")); }, act);
    }

    void optionsWindow(std::function<void()> act)
    {
        // The action is copied into the factory, which stays in the registry after this function
        // has returned.
        cCommandRegistry::instance().Register(cmd::frmMoznosti, [act](IMainWindow& main) -> QWidget* {
            return new CiSoftOptionsStub(main.Window(), act);
        });
    }

    // Reads the codes through a connection of its own, so the answer comes from the file and not
    // from the agenda's state. A file that cannot be opened or read fails the test here, so an
    // empty list cannot be mistaken for a table without codes.
    static QList<cKodyKVR::Kod> codes(const QString& file)
    {
        auto db = jet::Database::open(file);
        QList<cKodyKVR::Kod> kody;
        EXPECT_TRUE(db && cKodyKVR::Nacti(*db, &kody, nullptr));
        return kody;
    }

    // The path the peers' stage linked, kept because one test clears Source(0) and later sets it
    // again.
    QString zelorPath;
};

// Exports the latest period that still has something to pay and compares the file with counts
// taken from the same query by the same conditions.
TEST_F(CiSoftZelorExport, PostalOrderFileOfTheArchiveSelection)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    ASSERT_TRUE(archiv->ToolButton(QStringLiteral("CISOFT"))->isVisible());
    // Obdobi is the year followed by the month, so the largest value is the latest period.
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM sqlSlozenkyCiSoft WHERE KUhrade > 0")).toString();
    ASSERT_FALSE(obdobi.isEmpty());
    // The export follows the archive's filter, so this line limits the file to the one period that
    // the counts below ask for.
    ASSERT_TRUE(archiv->rsADO()->setFilter(QStringLiteral("Obdobi = '%1'").arg(obdobi)));

    // With the value 1 the file is read back as windows-1250; the test of the Slovak name sets 2
    // and expects code page 852.
    agenda->DataProperties()->setValue(QStringLiteral("CiSoftKodovani"), 1);
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    // The target already exists and is far longer than the export. If it were overwritten without
    // being cut, the old x bytes would follow the last line and the check for the closing line
    // break would fail.
    kvrtest::writeFile(path, QByteArray(200000, 'x'));
    // Queued before the window opens, because the window asks for the file as it loads: txtFile
    // already holds the path when the action starts.
    kvrtest::prompt().file(path);
    withCiSoft(archiv, [&](frmPredpisyArchivCiSoft* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export dat pro Složenky"));
        EXPECT_EQ(dialog->txtFile()->text(), path);
        EXPECT_TRUE(dialog->cmdExport()->isEnabled());
        // The first address line takes at most 23 characters of NazevKVR.
        EXPECT_EQ(dialog->txtAdresa(0)->text(),
                  agenda->DataProperties()->Value(QStringLiteral("NazevKVR")).toString().left(23));
        EXPECT_EQ(dialog->txtAdresa(3)->text(), agenda->DataProperties()->Value(QStringLiteral("Mesto")).toString());
        EXPECT_TRUE(dialog->lblUpozorneni()->text().endsWith(
            QStringLiteral("Exportují se pouze kladné hodnoty předpisů do výše aktuálního nedoplatku !")));
        // The typed text holds the field separator and is longer than its field, to test both at
        // once.
        systemdbtest::TypeText(dialog->txtUcel()->findChild<QLineEdit*>(), QStringLiteral("Nájem a služby | září 2027, druhá splátka navíc"));
        dialog->cmdExport()->click();
    });
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1U);
    const prompt::FileDialog asked = kvrtest::prompt().fileDialogs().front();
    EXPECT_EQ(asked.title, QStringLiteral("Export předpisů pro Složenky"));
    EXPECT_EQ(asked.fileName, QStringLiteral("Slozenky.txt"));
    // The sample names no folder of its own for the postal-order files: the program folder.
    EXPECT_TRUE(agenda->DataProperties()->Value(QStringLiteral("CiSoftAdresar")).toString().isEmpty());
    EXPECT_EQ(asked.directory, home::programFolder());
    // The list of texts includes the title of the file dialog as its first entry, so the closing
    // message is at index 1; the tests below read it there.
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{QStringLiteral("Export předpisů pro Složenky"), QStringLiteral("Export dat byl ukončen !")}));

    // One line for each prescription of the period still to be paid, every line of 20 fields.
    const QString text =
        codepage::CodePage::windows1250().toUnicode(kvrtest::readFile(path));
    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // The last line ends with a line break too; without chopping it, split would return one empty
    // line more than there are prescriptions.
    const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
    const int expected = scalar(QStringLiteral("SELECT Count(*) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"),
                                {obdobi}).toInt();
    ASSERT_GT(expected, 0);
    ASSERT_EQ(lines.size(), expected);
    QSet<QString> symbols;
    for (const QString& line : lines) {
        const QStringList fields = line.split(u'|');
        ASSERT_EQ(fields.size(), 20) << line.toStdString();
        // The pipe became a space, which leaves three spaces in a row and keeps the line at 20
        // fields. The text is cut after 35 characters, so only the first letter of "splátka"
        // remains.
        EXPECT_EQ(fields[15], QStringLiteral("Nájem a služby   září 2027, druhá s"));
        symbols << fields[6];
    }
    // Prescriptions can share a symbol, so distinct values are compared and not lines: two rows
    // with the same first ten characters of VS count once on both sides.
    const int distinct = scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Left(VS, 10) FROM sqlSlozenkyCiSoft "
                                               "WHERE Obdobi = ? AND KUhrade > 0)"),
                                {obdobi}).toInt();
    EXPECT_EQ(symbols.size(), distinct);
}

// A month a unit stood empty has no payer to send an order to: the file leaves it out and the
// closing message names the unit with what is left to pay.
TEST_F(CiSoftZelorExport, PostalOrdersNameTheEmptyUnitsMonthTheyLeaveOut)
{
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM sqlSlozenkyCiSoft WHERE KUhrade > 0")).toString();
    // Takes the lowest ID of the period as the one prescription to change; the rest of the period
    // stays as the sample has it.
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"), {obdobi}).toInt();
    ASSERT_GT(id, 0);
    // Najemnik 0 stands for the empty unit. The amount is fixed at 9548 so that the message can be
    // compared word for word.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Najemnik = 0, Celkem = 9548, KUhrade = 9548 WHERE ID = ?;"), {id}));
    // Builds the name of the unit in the form the message prints, house and unit with a slash
    // between them.
    const QString jednotka = scalar(QStringLiteral("SELECT Dum & ' / ' & Objekt FROM sqlPredpisyArchiv WHERE ID = ?"), {id}).toString();
    // The changed row is still in the count, because its KUhrade is 9548, but must not be in the
    // file: hence one less.
    const int zbyva = scalar(QStringLiteral("SELECT Count(*) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"), {obdobi}).toInt() - 1;
    // Opened after the update, so the archive loads the changed row.
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    ASSERT_TRUE(archiv->rsADO()->setFilter(QStringLiteral("Obdobi = '%1'").arg(obdobi)));
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    kvrtest::prompt().file(path);
    withCiSoft(archiv, [](frmPredpisyArchivCiSoft* dialog) { dialog->cmdExport()->click(); });

    // The first arg call fills %1 to %3 with the month, the year and the unit, the second fills %4
    // with the ID. For 202709 the period reads 09/2027. The amount has a no-break space between
    // the thousands. value(1) gives an empty string if the message is missing, so the test fails
    // without reading past the list.
    EXPECT_EQ(kvrtest::prompt().texts().value(1),
              QStringLiteral("Export dat byl ukončen !\n\nTyto jednotky byly v období %1/%2 neobsazené. Jejich předpisy nemají "
                             "plátce, a proto nebyly exportovány:\n\n%3: předpis %4, 9\u00a0548,00 Kč")
                  .arg(obdobi.mid(4), obdobi.left(4), jednotka)
                  .arg(id));
    // Each line ends with a line break, so counting the breaks counts the orders written.
    const QString text = codepage::CodePage::windows1250().toUnicode(kvrtest::readFile(path));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), zbyva);
}

// A prescription whose payer is missing from the register gets no order and is named after the
// run; a Slovak name is written in code page 852 letter for letter.
TEST_F(CiSoftZelorExport, PostalOrdersNameAPayerMissingFromTheRegisterAndWriteASlovakNameIn852)
{
    const QString obdobi = scalar(QStringLiteral("SELECT Max(Obdobi) FROM sqlSlozenkyCiSoft WHERE KUhrade > 0")).toString();
    // Two prescriptions of the same period play two parts: the first loses its payer, the second
    // gets the Slovak one.
    const QList<QVariant> ids{scalar(QStringLiteral("SELECT Min(ID) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"), {obdobi}),
                              scalar(QStringLiteral("SELECT Max(ID) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"), {obdobi})};
    // Were they the same row, it would be left out of the file and the Slovak name would never be
    // written.
    ASSERT_NE(ids[0], ids[1]);
    const QString vs = scalar(QStringLiteral("SELECT VS FROM Predpisy WHERE ID = ?"), {ids[0]}).toString();
    // Points the prescription at a tenant number the register does not have. Unlike Najemnik 0
    // this is not an empty unit, and the closing message is a different one.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET Najemnik = 987654 WHERE ID = ?;"), {ids[0]}));
    // Renames the tenant in the register and not on the prescription, so the export has to fetch
    // the name from there.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Najemnici SET Prijmeni = 'Ďurčová', Jmeno = 'Ľubica Ôsma' WHERE ID = "
                                       "(SELECT Najemnik FROM Predpisy WHERE ID = ?);"),
                        {ids[1]}));
    // The prescription without a payer still counts in the query but gets no line.
    const int zbyva = scalar(QStringLiteral("SELECT Count(*) FROM sqlSlozenkyCiSoft WHERE Obdobi = ? AND KUhrade > 0"), {obdobi}).toInt() - 1;
    agenda->DataProperties()->setValue(QStringLiteral("CiSoftKodovani"), 2);
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    ASSERT_TRUE(archiv->rsADO()->setFilter(QStringLiteral("Obdobi = '%1'").arg(obdobi)));
    const QString path = kvrtest::path(QStringLiteral("Slozenky.txt"));
    kvrtest::prompt().file(path);
    withCiSoft(archiv, [](frmPredpisyArchivCiSoft* dialog) { dialog->cmdExport()->click(); });

    EXPECT_EQ(kvrtest::prompt().texts().value(1),
              QStringLiteral("Export dat byl ukončen !\n\nTyto předpisy nebyly exportovány, protože jejich plátce chybí v evidenci "
                             "nájemníků nebo nemá jméno: VS %1 za %2/%3.")
                  .arg(vs, obdobi.mid(4), obdobi.left(4)));
    // The bytes are compared undecoded, so a wrong code page cannot be hidden by reading it back
    // the same wrong way.
    const QByteArray bytes = kvrtest::readFile(path);
    EXPECT_EQ(bytes.count("\r\n"), zbyva);
    // This is Ďurčová Ľubica Ôsma in code page 852, surname first, with the separator that ends
    // the field: D2 is Ď, 9F is č, A0 is á, 95 is Ľ and E2 is Ô.
    EXPECT_TRUE(bytes.contains("\xD2ur\x9Fov\xA0 \x95ubica \xE2sma|")) << bytes.constData();
}

// Covers two failures in one window: the file dialog is cancelled, then a path is typed whose
// folder does not exist.
TEST_F(CiSoftZelorExport, PostalOrderCancelAndFailure)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_TRUE(archiv);
    // An empty name is the answer of a cancelled file dialog.
    kvrtest::prompt().file(QString());
    const QString missing = kvrtest::path(QStringLiteral("chybi/Slozenky.txt"));
    withCiSoft(archiv, [&](frmPredpisyArchivCiSoft* dialog) {
        // The cancelled dialog leaves no file and no Export.
        EXPECT_TRUE(dialog->txtFile()->text().isEmpty());
        EXPECT_FALSE(dialog->cmdExport()->isEnabled());
        // Typing a path is enough to enable Export, with no second file dialog.
        systemdbtest::TypeText(dialog->txtFile(), missing);
        EXPECT_TRUE(dialog->cmdExport()->isEnabled());
        dialog->cmdExport()->click();
    });
    // The failure is told, the closing message is not.
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2U);
    // Of the two prompts the first is the file dialog and the last is the error. Its beginning and
    // its end are checked separately, which leaves the wording between them open.
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.startsWith(
        QStringLiteral("KVR.frmPredpisyArchivCiSoft.cmdExport_Click: 75 - ")));
    // In Czech, naming the file and why.
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.endsWith(
        QStringLiteral("Soubor %1 nelze zapsat: složka %2 neexistuje.").arg(missing, kvrtest::path(QStringLiteral("chybi")))))
        << kvrtest::prompt().shown().back().text.toStdString();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    // The failed export must not leave the file behind.
    EXPECT_FALSE(QFile::exists(missing));
}

// Runs the whole export with both databases present, then compares the code table of the copy with
// the one in Zelor.
TEST_F(CiSoftZelorExport, PassportCodesReachZelor)
{
    ASSERT_FALSE(zelorPath.isEmpty());
    ASSERT_TRUE(QFile::exists(zelorPath));
    // Queued for the question whether the old codes are to be replaced; the export goes on only
    // after Yes.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    withCodes([](frmExportKodyKVR* dialog) {
        EXPECT_FALSE(dialog->pgbPrubeh()->isVisible());
        EXPECT_TRUE(dialog->cmdExport()->isEnabled());
        EXPECT_EQ(dialog->cmdClose()->text(), QStringLiteral("Storno"));
        dialog->cmdExport()->click();
        // Success closes the window by itself, so withDialog finds nothing left to close.
        EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Odstranit původní kódy a vytvořit nové ?"),
                                                      QStringLiteral("Data byla úspěšně exportována !")}));
    const QList<cKodyKVR::Kod> local = codes(kvrtest::path(QStringLiteral("Ukazka.mdb")));
    const QList<cKodyKVR::Kod> zelor = codes(zelorPath);
    const int passports = scalar(QStringLiteral("SELECT Count(*) FROM Pasporty")).toInt();
    ASSERT_GT(local.size(), 10);
    // A passport may go without a code, but there cannot be more codes than passports.
    EXPECT_LE(local.size(), passports);
    // Compares the lists entry by entry and in order, not only by their size.
    EXPECT_EQ(zelor, local);
    // Units with a tenant today carry the tenant.
    EXPECT_GT(std::count_if(local.begin(), local.end(), [](const cKodyKVR::Kod& k) { return !k.Najemce.isNull(); }), 0);
    // The connection to Zelor must not stay open once the export is over.
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
    // Linking again keeps the Zelor database and its codes.
    QString error;
    ASSERT_TRUE(samplegen::PripojCiSoft(kvrtest::path(QStringLiteral("Ukazka.mdb")), kvrtest::home(), &error));
    EXPECT_EQ(codes(zelorPath), local);
}

// Drops the table on the Zelor side only, so the export fails halfway: after the local codes are
// made, before any are handed over.
TEST_F(CiSoftZelorExport, PassportCodesWithoutTheZelorTableChangeNothingThere)
{
    {
        // The block closes this connection before the export opens the same file.
        auto db = jet::Database::open(zelorPath);
        ASSERT_TRUE(db->execute(QStringLiteral("DROP TABLE ZelorKVRID;")));
    }
    // Emptied first, so that codes found afterwards can only come from this run.
    ASSERT_TRUE(execute(QStringLiteral("DELETE * FROM ZelorKVRID")));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    withCodes([](frmExportKodyKVR* dialog) {
        dialog->cmdExport()->click();
        // After a failure the window stays open and its button, "Storno" at the start, now reads
        // "Zavřít".
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->cmdClose()->text(), QStringLiteral("Zavří&t"));
        EXPECT_FALSE(dialog->lblStep(4)->font().bold());
    });
    // Expected in order: the question, the error from opening the missing table, and the
    // explanation for the clerk. Only a fragment of the error is compared, as its rest comes from
    // the database.
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("(KVRdata.cADODBRecordset.OpenRecordset, chyba ")));
    EXPECT_EQ(texts[2], QStringLiteral("Databáze účetnictví nepodporuje propojení na textové kódy KVR."));
    // The local codes are rebuilt all the same; the Zelor connection is given up.
    EXPECT_GT(codes(kvrtest::path(QStringLiteral("Ukazka.mdb"))).size(), 10);
    EXPECT_EQ(agenda->ZelorData().MembersCount(), 0);
}

// Without a path the window sends the clerk to the options. In the first round the stub leaves the
// path empty and Export stays disabled; in the second it sets the path and Export is enabled.
TEST_F(CiSoftZelorExport, PassportCodesAskForTheZelorPath)
{
    const struct {
        bool setsPath;
        bool enabled;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        // The set-up has linked a path, and with one in place the window would not ask; it is
        // cleared again for each round.
        agenda->ZelorData().setSource(0, QVariant());
        int shown = 0;
        optionsWindow([&] {
            ++shown;
            if (c.setsPath)
                agenda->ZelorData().setSource(0, zelorPath);
        });
        kvrtest::prompt().clear();
        withCodes([&](frmExportKodyKVR* dialog) { EXPECT_EQ(dialog->cmdExport()->isEnabled(), c.enabled); });
        // The options open once, even when the clerk closes them without a path; the window does
        // not ask again.
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Není definována cesta k účetní databázi !")});
    }
    // Answering No changes nothing.
    ASSERT_TRUE(execute(QStringLiteral("DELETE * FROM ZelorKVRID")));
    kvrtest::prompt().clear();
    // The second round left the path set, so Export is enabled and gets as far as the question.
    kvrtest::prompt().answer(prompt::Answer::No);
    withCodes([](frmExportKodyKVR* dialog) { dialog->cmdExport()->click(); });
    // The table was emptied before the click, so a single code here would mean that the export
    // went on after No.
    EXPECT_TRUE(codes(kvrtest::path(QStringLiteral("Ukazka.mdb"))).isEmpty());
}

} // namespace
