/*
 * Drives the prescription export window against a copy of the sample agenda linked to a Zelor
 * database in the test home. The fixture links both Zelor files to the open agenda, and its dialog
 * helper goes the clerk's way, through the archive and its "ZELOR" button, running the test's
 * checks while the modal window is up. What an export did is then read back from both sides: the
 * agenda's own tables and the Zelor file, opened afresh for each query. Messages are never
 * answered by hand, so a test sets its answers before the click that needs them.
 */
#include "KVR/app/frmMain.h"
#include "KVR/exchange/cZelorPrihlaseni.h"
#include "KVR/exchange/frmPredpisyExport.h"
#include "KVR/exchange/frmPrijatePlatbyExport.h"
#include "KVR/exchange/modZelor.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SamplePeers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <sys/stat.h>

namespace {

// Builds on the person register fixture, which supplies the main window, the open agenda and
// scalar() for the agenda's data. This class adds the Zelor side: the linked file, a query on it
// and the way to the dialog.
class ZelorExportDialog : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modZelor::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        const QString copy = kvrtest::path(QStringLiteral("Ukazka.mdb"));
        QString error;
        // The paths set below count on this call leaving Zelor.mdb and zelordta.mdb in the test
        // home. A failed assertion here keeps the test body from running, so no test meets a
        // half-linked agenda.
        ASSERT_TRUE(samplegen::PripojZelor(copy, kvrtest::home(), &error)) << error.toStdString();
        zelor = QDir(kvrtest::home()).filePath(QStringLiteral("Zelor.mdb"));
        // The open agenda takes the link as the options dialog gives it.
        cPropertyFields* settings = agenda->DataProperties();
        settings->setValue(QStringLiteral("ZELOR"), zelor);
        settings->setValue(QStringLiteral("ZELORJOIN"), 1);
        settings->setValue(QStringLiteral("ZELOR_SYSTEM"), QDir(kvrtest::home()).filePath(QStringLiteral("zelordta.mdb")));
        agenda->ZelorData().setSource(0, zelor);
        // Tests compare the whole list of messages, so anything said during set-up has to go
        // first.
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // The command registry is one instance for the whole process and outlives the fixture;
        // commands left in it would still be there for the next test.
        for (const cCommandName name : {cmd::frmNajemnePredpisNew, cmd::frmPredpisyArchiv, cmd::frmPredpisyExport})
            cCommandRegistry::instance().Unregister(name);
    }

    // The dialog from the archive's "ZELOR" button; `act` runs while it is shown.
    void withDialog(const std::function<void(frmPredpisyExport*)>& act)
    {
        window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
        ASSERT_TRUE(archiv);
        bool ran = false;
        // The handler has to be in place before the button is triggered, because trigger() does
        // not return until the modal window closes. A failed ASSERT inside `act` leaves only
        // `act`, so reject() still runs and the window cannot hang the test.
        systemdbtest::WhenModal<frmPredpisyExport>([&](frmPredpisyExport* w) {
            act(w);
            ran = true;
            w->reject();
        });
        ASSERT_TRUE(archiv->ToolButton(QStringLiteral("ZELOR"))->isVisible());
        archiv->ToolButton(QStringLiteral("ZELOR"))->trigger();
        // Without this flag a button that opened nothing would let the test pass with none of its
        // checks run.
        EXPECT_TRUE(ran);
    }

    QVariant zelorScalar(const QString& sql) const
    {
        // Opened anew on each call, so the answer comes from the file and not from a connection
        // the dialog holds. A failed open, a failed query and an empty result all give an invalid
        // QVariant, which toInt() reads as 0.
        const auto db = jet::Database::open(zelor);
        auto rows = db ? db->query(sql) : nullptr;
        return rows && rows->next() ? rows->value(0) : QVariant();
    }

    static QStringList entries(QComboBox* combo)
    {
        // Keeps the list's own order, so comparing with a literal list checks the sorting as well
        // as the contents.
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Full path of the linked Zelor file, the same value the agenda holds as its ZELOR setting.
    QString zelor;
};

} // namespace

TEST_F(ZelorExportDialog, OpensWithThePeriodsListsDatesAndUsers)
{
    // A period is six characters, year then month, so the smallest value is also the earliest
    // month. For example 202601 splits into 2026 and 01, is listed as "2026 / 01" and gives 1
    // January 2026 as the issue date.
    const QString oldest = scalar(QStringLiteral("SELECT Min(Obdobi) FROM Predpisy WHERE TypPredpisu = 1 AND Export = False")).toString();
    ASSERT_FALSE(oldest.isEmpty());
    withDialog([&](frmPredpisyExport* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Export předpisů"));
        EXPECT_EQ(w->cboObdobi()->currentText(), oldest.left(4) + QStringLiteral(" / ") + oldest.mid(4));
        EXPECT_TRUE(w->chkOnlyNew()->isChecked());
        EXPECT_TRUE(w->cmdExport()->isEnabled());
        const QDate first(oldest.left(4).toInt(), oldest.mid(4).toInt(), 1);
        // The sample's prescriptions fall due on the 15th.
        EXPECT_EQ(w->txtVystaveno()->Value().toDate(), first);
        EXPECT_EQ(w->txtPlneni()->Value().toDate(), first);
        // Fourteen days after the first of the month is the 15th.
        EXPECT_EQ(w->txtSplatno()->Value().toDate(), first.addDays(14));
        EXPECT_EQ(entries(w->cboRada()), (QStringList{QStringLiteral("FV   Předpisy nájemného"), QStringLiteral("ZF   Zálohové faktury")}));
        EXPECT_EQ(entries(w->cboStredisko()), (QStringList{QStringLiteral("BD1  Bytový dům Lipová 12"), QStringLiteral("SPR  Správa domů")}));
        EXPECT_TRUE(w->cboStredisko()->isEnabled());
        EXPECT_FALSE(w->cboZakazka()->isEnabled());
        EXPECT_EQ(entries(w->Prihlaseni()->cboUsers()),
                  (QStringList{QStringLiteral("Dvořák Petr"), QStringLiteral("Nováková Jana"), QStringLiteral("Účetní bez hesla")}));
        EXPECT_FALSE(w->prbExport()->isVisible());
        // Another period takes its own dates.
        ASSERT_GT(w->cboObdobi()->count(), 1);
        w->cboObdobi()->setCurrentIndex(1);
        // The entry's data holds the bare six-character period, while its text is the spaced form,
        // so the dates are worked out from the data.
        const QString druhe = w->cboObdobi()->currentData().toString();
        const QDate prvni(druhe.left(4).toInt(), druhe.mid(4).toInt(), 1);
        EXPECT_EQ(w->txtVystaveno()->Value().toDate(), prvni);
        EXPECT_EQ(w->txtPlneni()->Value().toDate(), prvni);
        EXPECT_EQ(w->txtSplatno()->Value().toDate(), prvni.addDays(14));
        // Unticking "Pouze nové" lists every period with rent prescriptions, oldest first.
        w->chkOnlyNew()->setChecked(false);
        // Jet SQL has no Count(DISTINCT ...), hence the inner SELECT DISTINCT. Here the Export
        // flag is left out of the condition, since the unticked box lists exported periods too.
        const int all = scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Obdobi FROM Predpisy WHERE TypPredpisu = 1)")).toInt();
        EXPECT_EQ(w->cboObdobi()->count(), all);
    });
}

TEST_F(ZelorExportDialog, RefusesWithoutCentreUserOrTheRightPassword)
{
    struct Case {
        const char* name;
        std::function<void(frmPredpisyExport*)> set;
        QString message;
        QString title;
    };
    // Each case spoils one thing in a form that is otherwise ready to export, so the message can
    // come only from that one check. The wrong password belongs to the same user as the right one
    // and differs in its last digit.
    const Case cases[] = {
        {"no centre", [](frmPredpisyExport* w) { w->cboStredisko()->setCurrentIndex(-1); }, QStringLiteral("Musí být zvoleno středisko !"),
         QStringLiteral("Export")},
        {"no user", [](frmPredpisyExport* w) { w->Prihlaseni()->cboUsers()->setCurrentIndex(-1); },
         QStringLiteral("Musí být zvolen uživatel, který export provádí !"), QStringLiteral("Export")},
        {"wrong password",
         [](frmPredpisyExport* w) {
             w->Prihlaseni()->cboUsers()->setCurrentIndex(1);
             w->Prihlaseni()->txtPassword()->setText(QStringLiteral("Jaro2025"));
         },
         QStringLiteral("Zadané heslo je chybné !"), QStringLiteral("Export - zabezpečení")},
    };
    // Taken before the window opens and compared at the end, to show that a refusal posts nothing.
    const QVariant before = zelorScalar(QStringLiteral("SELECT Count(*) FROM Pohledavky"));
    withDialog([&](frmPredpisyExport* w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            kvrtest::prompt().clear();
            // All cases share one window, so the good values are put back at the start of each
            // turn. Otherwise the centre cleared by the first case would still be missing in the
            // second, and its message would hide the one for the user.
            w->Prihlaseni()->cboUsers()->setCurrentIndex(1);
            w->Prihlaseni()->txtPassword()->setText(QStringLiteral("Jaro2026"));
            w->cboStredisko()->setCurrentIndex(0);
            c.set(w);
            w->cmdExport()->click();
            // Exactly one message: the export stops at the first failed check and does not go on
            // to ask whether to export.
            ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
            EXPECT_EQ(kvrtest::prompt().shown().front().text, c.message);
            EXPECT_EQ(kvrtest::prompt().shown().front().title, c.title);
        }
    });
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM Pohledavky")), before);
    // Counts over the whole table, so it also relies on the sample having no exported prescription
    // to begin with.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Export = True")).toInt(), 0);
}

TEST_F(ZelorExportDialog, ExportsThePeriodAndOffersTheNextOne)
{
    // The Export flag is not in the condition, as no prescription of the sample is exported yet;
    // the oldest period is therefore the one the window offers when it opens.
    const QString oldest = scalar(QStringLiteral("SELECT Min(Obdobi) FROM Predpisy WHERE TypPredpisu = 1")).toString();
    const int count = scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE TypPredpisu = 1 AND Obdobi = ?"), {oldest}).toInt();
    ASSERT_GT(count, 0);
    const int before = zelorScalar(QStringLiteral("SELECT Count(*) FROM Pohledavky")).toInt();
    withDialog([&](frmPredpisyExport* w) {
        // Remembered before the export, because the list is refilled by the time it is compared
        // below.
        const int periods = w->cboObdobi()->count();
        w->Prihlaseni()->cboUsers()->setCurrentIndex(1);
        // Zelor's users type their passwords in any letter case.
        w->Prihlaseni()->txtPassword()->setText(QStringLiteral("jaro2026"));
        // The question appears inside click(), so its answer has to be set beforehand.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->cmdExport()->click();
        // Two texts are expected, the question and the closing message. Mind that the question
        // writes the period the other way round from the list: 202601 is "01/2026" here and "2026
        // / 01" there.
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_EQ(texts.size(), 2);
        // The sample's items have no account: the question names them first, by their text.
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Tyto položky předpisů období %1 nemají účet a do účetnictví půjdou na účet "
                                                       "000000:\n  Fond oprav: ")
                                            .arg(oldest.mid(4) + u'/' + oldest.left(4))))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QStringLiteral("(pole „Účet Zelor:“); předpisy už vytvořené jej dostanou až při novém vytvoření."
                                                     "\n\nExportovat předpisy plateb do účetnictví ?")));
        EXPECT_EQ(texts[1], QStringLiteral("Export předpisů nájemného ukončen !"));
        // The bar is scaled to the prescriptions of the period and must end full, then hide again.
        EXPECT_EQ(w->prbExport()->maximum(), count);
        EXPECT_EQ(w->prbExport()->value(), count);
        EXPECT_FALSE(w->prbExport()->isVisible());
        // "Pouze nové" is still ticked, so the period just exported drops out of the list and the
        // selection moves to another one.
        EXPECT_EQ(w->cboObdobi()->count(), periods - 1);
        EXPECT_NE(w->cboObdobi()->currentText(), oldest.left(4) + QStringLiteral(" / ") + oldest.mid(4));
    });
    // Both sides must agree: each prescription of the period is flagged in the agenda, and Zelor
    // has gained the same number of rows.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Export = True AND TypPredpisu = 1 AND Obdobi = ?"), {oldest}).toInt(), count);
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Count(*) FROM Pohledavky")).toInt(), before + count);
    // The description picks out the rows this export wrote from those already in the table. Had
    // none been written, Min would give Null, which reads as 0 and fails the check.
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Min(Uzivatel) FROM Pohledavky WHERE Popis = 'předpis nájemného'")).toInt(), 1);
    // The test never touches the centre list, so this is the centre the window preselects, stored
    // by its ID and not by its code.
    EXPECT_EQ(zelorScalar(QStringLiteral("SELECT Min(Stredisko) FROM Pohledavky WHERE Popis = 'předpis nájemného'")).toInt(),
              zelorScalar(QStringLiteral("SELECT ID FROM Strediska WHERE Kod = 'BD1'")).toInt());
}

// The Zelor system file's path is a shared setting of the data file: a clerk without
// "Systémová nastavení" uses the file he chose in this window, told that it is not stored.
TEST_F(ZelorExportDialog, TheChosenSystemFileIsStoredOnlyUnderTheSharedSettingsRight)
{
    agenda->DataProperties()->setValue(QStringLiteral("ZELOR_SYSTEM"), QString());
    // The row goes from the table as well as the value from the open settings, so the count at the
    // end starts from nothing stored.
    ASSERT_TRUE(agenda->DAODataDB()->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = 'ZELOR_SYSTEM'")));
    const auto system = systemdbtest::NewSystemDb(QStringLiteral("Stanice.mdb"));
    systemdbtest::AddUser(*system, 30, QStringLiteral("Eva Malá"), QStringLiteral("eva"), QString());
    auto clerk = std::make_shared<cUser>();
    clerk->setDAODB(system);
    ASSERT_TRUE(clerk->Login(30, true));
    // The user is changed before the window opens, so the window and its login part work under the
    // clerk from the start.
    window->KVRAppl().setCurrentUser(clerk);
    const QString file = QDir(kvrtest::home()).filePath(QStringLiteral("zelordta.mdb"));
    withDialog([&](frmPredpisyExport* w) {
        kvrtest::prompt().clear();
        // Sets the file that the open-file dialog will return when LoadUserList asks for it.
        kvrtest::prompt().file(file);
        w->Prihlaseni()->LoadUserList();
        // The three users show that the chosen file is used for this window even though it is not
        // stored.
        EXPECT_EQ(w->Prihlaseni()->cboUsers()->count(), 3);
        EXPECT_TRUE(kvrtest::prompt().texts().contains(QStringLiteral("Nemáte oprávnění „Systémová nastavení“ !")))
            << kvrtest::prompt().texts().join(u'|').toStdString();
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM ParametryKVR WHERE ValueName = 'ZELOR_SYSTEM'")).toInt(), 0);
}

TEST_F(ZelorExportDialog, AsksForTheSystemDatabaseOnceInTheHomeFolder)
{
    agenda->DataProperties()->setValue(QStringLiteral("ZELOR_SYSTEM"), QString());
    const QString system = QDir(kvrtest::home()).filePath(QStringLiteral("zelordta.mdb"));
    withDialog([&](frmPredpisyExport* w) {
        QComboBox* users = w->Prihlaseni()->cboUsers();
        // With no path set, opening the window leaves the list empty and asks nothing; the exact
        // list of texts below would show an earlier question.
        EXPECT_EQ(users->count(), 0);
        // Cancelled: said, and asked again at the next entry.
        w->Prihlaseni()->LoadUserList();
        // No file has been set for the dialog yet, so it counts as cancelled. texts() holds the
        // title of the file dialog along with the messages, which is why the first entry is a
        // title.
        EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Systémová databáze ZELOR"),
                                                          QStringLiteral("Nelze vytvořit seznam uživatelů systému ZELOR !")}));
        kvrtest::prompt().file(system);
        w->Prihlaseni()->LoadUserList();
        EXPECT_EQ(users->count(), 3);
        // One dialog for the cancelled call and one for the answered call.
        ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 2u);
        EXPECT_EQ(kvrtest::prompt().fileDialogs().front().directory, QDir::homePath());
        EXPECT_EQ(kvrtest::prompt().fileDialogs().front().title, QStringLiteral("Systémová databáze ZELOR"));
    });
    // Unlike the clerk in the test above, the fixture's own user gets the path written to the data
    // file.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'ZELOR_SYSTEM'")).toString(), system);
}

// A Zelor file the windows cannot read is told as they load, naming the file and what is wrong
// with it in the clerk's words, and neither window is opened.
TEST_F(ZelorExportDialog, AZelorFileTheWindowsCannotReadIsToldByNameAndNoWindowOpens)
{
    // An intact copy beside the original; each turn below damages the original and is then put
    // right from this copy.
    const QString kept = zelor + QStringLiteral(".cela");
    ASSERT_TRUE(QFile::copy(zelor, kept));
    // The messages show the path with the platform's separators, so the expected texts are built
    // from the same form.
    const QString shown = QDir::toNativeSeparators(zelor);
    const auto write = [this](const QByteArray& bytes) {
        QFile file(zelor);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    // Each case has a name for the trace, a step that spoils the file and the start of the
    // expected message. `make` returns false when the spoiling itself failed, so a test is not run
    // on an intact file. In the FIFO case a plain open for reading would wait for a writer, so a
    // window that did not look at the file type first would hang here.
    const struct {
        const char* name;
        std::function<bool()> make;
        QString told;
    } cases[] = {
        {"without its series",
         [this] {
             // The file stays a valid database with only one table gone, so this case checks the
             // contents and not whether the file opens.
             const auto db = jet::Database::open(zelor);
             return db && db->executeNative(QStringLiteral("DROP TABLE DokladoveRady"));
         },
         QStringLiteral("Soubor %1 není databází účetnictví ZELOR: chybí v něm tabulka DokladoveRady.").arg(shown)},
        {"missing", [this] { return QFile::remove(zelor); }, QStringLiteral("Soubor účetnictví ZELOR %1 nebyl nalezen.").arg(shown)},
        {"folder", [this] { return QFile::remove(zelor) && QDir().mkdir(zelor); },
         QStringLiteral("Soubor účetnictví ZELOR %1 není soubor, ale složka; nelze jej otevřít.").arg(shown)},
        {"FIFO", [this] { return QFile::remove(zelor) && mkfifo(QFile::encodeName(zelor).constData(), 0600) == 0; },
         QStringLiteral("Soubor účetnictví ZELOR %1 není soubor, ale roura (FIFO); nelze jej otevřít.").arg(shown)},
        {"random bytes", [&write] { return write(QByteArray(8192, '\x5a')); },
         QStringLiteral("Soubor účetnictví ZELOR %1 je poškozen nebo to není databáze ZELOR; nelze jej otevřít.").arg(shown)},
    };
    for (const auto& c : cases) {
        for (const bool prescriptions : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (prescriptions ? " prescriptions" : " payments"));
            ASSERT_TRUE(c.make());
            kvrtest::prompt().clear();
            if (prescriptions) {
                // The dialog is only constructed, never shown: loading happens in the constructor,
                // and Odmitnut() then tells whether it gave up.
                const frmPredpisyExport dialog(*agenda);
                EXPECT_TRUE(dialog.Odmitnut());
            } else {
                const frmPrijatePlatbyExport dialog(*window, *agenda);
                EXPECT_TRUE(dialog.Odmitnut());
            }
            const QStringList texts = kvrtest::prompt().texts();
            // One message per window, not one for each list that could not be filled.
            ASSERT_EQ(texts.size(), 1) << texts.join(u'\n').toStdString();
            EXPECT_TRUE(texts.first().startsWith(c.told)) << texts.first().toStdString();
            // The database engine's own wording must not reach the clerk.
            EXPECT_FALSE(texts.first().contains(QStringLiteral("Jet"))) << texts.first().toStdString();
            // The three parts cover what a case may leave behind: rmdir takes the folder, remove
            // takes a file or the FIFO, and the last part accepts the case where nothing is left.
            // The path must be free, because QFile::copy does not overwrite.
            ASSERT_TRUE(QDir().rmdir(zelor) || QFile::remove(zelor) || !QFileInfo::exists(zelor));
            ASSERT_TRUE(QFile::copy(kept, zelor));
        }
    }
    // The sound file opens the window.
    kvrtest::prompt().clear();
    // Shows that the refusals came from the damaged file and that restoring it leaves nothing
    // behind.
    frmPredpisyExport dialog(*agenda);
    EXPECT_FALSE(dialog.Odmitnut());
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}
