// The documents window, its record dialog and the approaching deadlines on the sample agenda,
// driven as a clerk drives them; files go to a stand-in of the desktop's opener.
#include "KVR/app/frmMain.h"
#include "KVR/persons/frmDokumenty.h"
#include "KVR/persons/frmDokumentyDlg.h"
#include "KVR/persons/frmUkolyStartup.h"
#include "KVR/persons/frmVlastnostiSouboru.h"
#include "KVR/persons/modDokumenty.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <functional>

namespace {

using prompt::Answer;

// User 1 logged in on a new system database as the main window's current user.
void loginAdmin(frmMain& main)
{
    // A failed assertion leaves only this helper, so the calling test goes on without a current
    // user and fails at its own checks as well.
    const auto system = systemdbtest::NewSystemDb(QStringLiteral("System.mdb"));
    auto user = std::make_shared<cUser>();
    user->setDAODB(system);
    ASSERT_TRUE(user->Login(1, true));
    main.KVRAppl().setCurrentUser(user);
}

// Gives each test its own storage folders, a separate folder for source files and an opener that
// records paths instead of starting a program. The base fixture supplies the main window, the
// agenda and the database access.
class DocumentsWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        // The base must come first, because the agenda used below is set up there.
        PersonRegister::SetUp();
        modDokumenty::RegisterWindows();
        // The path is recorded before the answer is given, so a refused opening counts in the list
        // too. The lambda holds this fixture, which is why TearDown replaces it.
        modDokumenty::setOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return openerAnswer;
        });
        // Storage folders of this test alone.
        for (const char* kind : {"Texty", "Tabulky", "Obrazky", "Vzory"}) {
            const QString folder = storage.filePath(QString::fromLatin1(kind));
            QDir().mkpath(folder);
            // The property name is put together from the kind, for example "DokumentyTexty", and
            // points to the folder of the same kind.
            agenda->DataProperties()->setValue(QStringLiteral("Dokumenty") + QString::fromLatin1(kind), folder);
        }
        setStorage(true);
    }
    void TearDown() override
    {
        modDokumenty::setOpener({});
        PersonRegister::TearDown();
        // The registry outlives the single test, so both commands are taken out again and the next
        // SetUp can register them afresh.
        for (const cCommandName name : {cmd::frmDokumenty, cmd::frmUkolyStartup}) {
            cCommandRegistry::instance().Unregister(name);
        }
    }

    // Switches between copying documents into the storage folders and leaving them where they are.
    void setStorage(bool on) { agenda->DataProperties()->setValue(QStringLiteral("DokumentyAdresare"), on ? 1 : 0); }
    QString folder(const char* kind) const { return storage.filePath(QString::fromLatin1(kind)); }

    frmDokumenty* openDocuments()
    {
        window->RunMenuCommand(QStringLiteral("mnuEvidenceDokumenty"));
        // Gives null when the menu command left another kind of window in front.
        return qobject_cast<frmDokumenty*>(window->ActiveChild());
    }
    // The file is created outside the storage folders, so a copy found there can only come from
    // the code under test. The default content later shows whether a copy was overwritten.
    QString source(const QString& name, const QByteArray& bytes = "obsah")
    {
        const QString path = outside.filePath(name);
        kvrtest::writeFile(path, bytes);
        return path;
    }
    // Keeps the order of the list, since several tests check that a new document comes first.
    static QStringList entries(frmDokumenty* w)
    {
        QStringList texts;
        for (int row = 0; row < w->lvDokumenty()->count(); ++row)
            texts << w->lvDokumenty()->item(row)->text();
        return texts;
    }
    static QListWidgetItem* entry(frmDokumenty* w, const QString& text)
    {
        const auto found = w->lvDokumenty()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    static void select(frmDokumenty* w, const QString& text)
    {
        QListWidgetItem* item = entry(w, text);
        // The assertion leaves only this helper; the test itself runs on with the earlier
        // selection.
        ASSERT_NE(item, nullptr) << text.toStdString();
        w->lvDokumenty()->setCurrentItem(item);
    }
    // The next document dialog: optionally ticks "Ponechat", then OK.
    static void answerDialog(bool keep = false, const QString& popis = QString())
    {
        // Must be called before the action that opens the dialog, because a modal dialog blocks
        // until it is closed. The values are captured by copy, as the handler runs after this
        // function has returned.
        systemdbtest::WhenModal<frmDokumentyDlg>([keep, popis](frmDokumentyDlg* d) {
            if (keep)
                d->chkPonechat()->setChecked(true);
            if (!popis.isEmpty())
                d->txtPopis()->setText(popis);
            d->cmdOK()->click();
        });
    }
    QVariant row(const QString& column, const QString& popis) const
    {
        // A column name cannot be bound as a parameter, so it is placed in the text, while the
        // description is bound. Without a matching record the result is an invalid value, which
        // the tests use as proof that nothing was stored.
        return scalar(QStringLiteral("SELECT %1 FROM Dokumenty WHERE Popis = ?").arg(column), {popis});
    }

    // Both folders are deleted with the fixture, including the files the tests put there.
    QTemporaryDir storage;
    QTemporaryDir outside;
    QStringList opened;
    bool openerAnswer = true;
};

} // namespace

TEST_F(DocumentsWindow, MenuAndToolbarOpenOneWindowWithTabsAndButtonStates)
{
    frmDokumenty* w = openDocuments();
    ASSERT_NE(w, nullptr);
    window->ToolbarClick(QStringLiteral("SVITEK"));
    EXPECT_EQ(window->ActiveChild(), w);
    // The toolbar must bring the existing window forward instead of adding a second one.
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(kvrtest::prompt().texts().contains(kvrtest::kNotAvailable));

    ASSERT_EQ(w->tsDokumenty()->count(), 4);
    EXPECT_EQ(w->tsDokumenty()->tabText(1), "Tabulky");
    EXPECT_EQ(w->tsDokumenty()->tabToolTip(1), "Tabulkové dokumenty");
    EXPECT_EQ(entries(w), (QStringList{"Oznámení o odstávce teplé vody", "Smlouva o údržbě zeleně"}));
    // The file of this document is missing, which the list marks with a picture of its own.
    EXPECT_EQ(frmDokumenty::IconKey(entry(w, "Smlouva o údržbě zeleně")), "FILEDOCBREAK");
    // Only the eight characters of the prefix are compared; the rest depends on the file's
    // extension.
    EXPECT_EQ(frmDokumenty::IconKey(entry(w, "Oznámení o odstávce teplé vody")).left(8), "FileExt_");
    for (const char* key : {"PROPERTY", "DELETE", "OPEN"})
        EXPECT_TRUE(w->Button(QString::fromLatin1(key))->isEnabled()) << key;
    // Both template actions belong to the last tab: here one is disabled and the other hidden, and
    // on index 3 both are available.
    EXPECT_FALSE(w->Button("WIZARD")->isEnabled());
    EXPECT_FALSE(w->Button("VZORYNEW")->isVisible());
    EXPECT_EQ(w->txtPoznamka()->toPlainText(), "Rozesláno všem nájemníkům Lipové 1.");

    w->tsDokumenty()->setCurrentIndex(3);
    EXPECT_EQ(entries(w).size(), 2);
    EXPECT_TRUE(w->Button("WIZARD")->isEnabled());
    EXPECT_TRUE(w->Button("VZORYNEW")->isVisible());
    const int reloads = w->ReloadCount();
    // The handler counts tabs from 1 and the tab bar from 0, so 4 is the tab with index 3 that is
    // already open. Choosing it again must not reload the list.
    w->tsDokumenty_Click(4);
    EXPECT_EQ(w->ReloadCount(), reloads);

    // An empty kind: nothing to act on.
    ASSERT_TRUE(execute("DELETE FROM Dokumenty WHERE TypDokumentu = 3"));
    // Type 3 is the tab with index 2. The records were deleted while another tab was shown, so the
    // switch has to read the list anew.
    w->tsDokumenty()->setCurrentIndex(2);
    EXPECT_EQ(w->lvDokumenty()->count(), 0);
    EXPECT_TRUE(w->txtPoznamka()->toPlainText().isEmpty());
    for (const char* key : {"PROPERTY", "DELETE", "OPEN", "WIZARD"})
        EXPECT_FALSE(w->Button(QString::fromLatin1(key))->isEnabled()) << key;
    EXPECT_FALSE(w->Button("VZORYNEW")->isVisible());
    // Called directly, past the disabled buttons: with nothing selected both must return without a
    // message or a question.
    w->VlastnostiDokumentu();
    w->DeleteItem();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(DocumentsWindow, InsertThroughTheFileDialogCopiesOrKeepsTheFile)
{
    frmDokumenty* w = openDocuments();
    const QString smlouva = source("Smlouva.rtf");
    // The answers are queued in advance: first the file to pick, then the handler for the record
    // dialog, and only then the action that uses them.
    kvrtest::prompt().file(smlouva);
    answerDialog();
    w->Button("JOIN")->trigger();
    const QString copy = folder("Texty") + "/Smlouva.rtf";
    EXPECT_TRUE(QFileInfo::exists(copy));
    // The record must name the copy and not the source file.
    EXPECT_EQ(row("FileName", "Smlouva").toString(), copy);
    EXPECT_EQ(row("Kopie", "Smlouva").toBool(), true);
    EXPECT_EQ(entries(w).first(), "Smlouva");
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().fileDialogs()[0].title, "Vložit dokument");

    // Left where it lies: no copy, Kopie off.
    const QString priloha = source("Priloha.rtf");
    kvrtest::prompt().file(priloha);
    answerDialog(true);
    w->VlozDokument(QString());
    EXPECT_FALSE(QFileInfo::exists(folder("Texty") + "/Priloha.rtf"));
    EXPECT_EQ(row("FileName", "Priloha").toString(), priloha);
    EXPECT_EQ(row("Kopie", "Priloha").toBool(), false);

    // A second file of the same name: the copy would replace the first, so the question comes.
    QTemporaryDir other;
    // A second temporary folder makes it possible to have two files of the same name with
    // different content.
    const QString second = other.filePath("Smlouva.rtf");
    kvrtest::writeFile(second, "jina smlouva");
    kvrtest::prompt().file(second);
    kvrtest::prompt().answer(Answer::Yes);
    answerDialog(false, "Druhá smlouva");
    w->VlozDokument(QString());
    // The first copy still has its old content, so it was not replaced. After Yes the new document
    // is registered at its original place instead.
    EXPECT_EQ(kvrtest::readFile(copy), "obsah");
    EXPECT_EQ(row("FileName", "Druhá smlouva").toString(), second);
    EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith("Soubor nelze překopírovat do určeného adresáře!"));

    // Without storage folders the choice is not offered; a cancelled dialog stores nothing.
    setStorage(false);
    const QString bez = source("Bez.rtf");
    kvrtest::prompt().file(bez);
    systemdbtest::WhenModal<frmDokumentyDlg>([](frmDokumentyDlg* d) {
        // isHidden tells whether the box itself was hidden, whatever the state of its parents.
        EXPECT_TRUE(d->chkPonechat()->isHidden());
        d->cmdStorno()->click();
    });
    w->VlozDokument(QString());
    EXPECT_FALSE(row("ID", "Bez").isValid());

    // Program files are refused before anything is asked.
    kvrtest::prompt().file(source("setup.exe"));
    // No handler for the record dialog is waiting here, so the refusal has to come before that
    // dialog.
    w->VlozDokument(QString());
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Nelze vkládat programové soubory !");
    EXPECT_FALSE(row("ID", "setup").isValid());
}

TEST_F(DocumentsWindow, DroppedFilesInsertedOneByOneProgramsRefused)
{
    frmDokumenty* w = openDocuments();
    w->tsDokumenty()->setCurrentIndex(2);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(source("Fasada.png")), QUrl::fromLocalFile(source("setup.exe")),
                   QUrl::fromLocalFile(source("Strecha.png"))});
    int dialogs = 0;
    // The handler arms itself again before it confirms, so the dialog for the next file finds one
    // waiting. Two passes are enough for three files, because the program among them never gets a
    // dialog.
    std::function<void(frmDokumentyDlg*)> confirm = [&](frmDokumentyDlg* d) {
        if (++dialogs < 2)
            systemdbtest::WhenModal<frmDokumentyDlg>(confirm);
        d->cmdOK()->click();
    };
    systemdbtest::WhenModal<frmDokumentyDlg>(confirm);
    QWidget* viewport = w->lvDokumenty()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // The insertion may go on after the event has returned, so the test waits until the list holds
    // the one picture it had and the two new ones.
    QApplication::sendEvent(viewport, &drop);
    (void)QTest::qWaitFor([w] { return w->lvDokumenty()->count() >= 3; }, 30000);
    EXPECT_EQ(dialogs, 2);
    // The newest entry stands first, so the file dropped last leads the list.
    EXPECT_EQ(entries(w).mid(0, 2), (QStringList{"Strecha", "Fasada"}));
    EXPECT_FALSE(row("ID", "setup").isValid());
    EXPECT_TRUE(kvrtest::prompt().texts().contains("Nelze vkládat programové soubory !"));
    EXPECT_TRUE(QFileInfo::exists(folder("Obrazky") + "/Fasada.png"));
    // One image per extension: the generic two, the letters' and the pictures'.
    EXPECT_EQ(frmDokumenty::IconKey(entry(w, "Fasada")), "FileExt_png");
    EXPECT_EQ(frmDokumenty::IconKey(entry(w, "Strecha")), "FileExt_png");
    EXPECT_EQ(w->ImageCount(), 4);

    // A piece of text is no file list.
    auto* text = new QMimeData;
    text->setText("jen text");
    QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &textDrop);
    // Gives an insertion put off until later the chance to run; without this the count below could
    // pass too early.
    QApplication::processEvents();
    EXPECT_EQ(w->lvDokumenty()->count(), 3);
    // The events only borrow the data, so the test deletes both objects once the events have been
    // handled.
    delete data;
    delete text;
}

TEST_F(DocumentsWindow, PropertiesEditedAndSavedOpeningAndDeleting)
{
    frmDokumenty* w = openDocuments();
    select(w, "Oznámení o odstávce teplé vody");
    systemdbtest::WhenModal<frmDokumentyDlg>([](frmDokumentyDlg* d) {
        EXPECT_EQ(d->txtTypDokumentu()->text(), "Text");
        EXPECT_TRUE(d->chkPonechat()->isHidden());
        d->txtPopis()->setText("");
        d->cmdOK()->click();   // refused: the description is required
        // The refused OK leaves the dialog open, so the same handler can correct the description
        // and confirm again.
        EXPECT_TRUE(d->isVisible());
        d->txtPopis()->setText("Odstávka vody");
        d->txtPoznamka()->setPlainText("Vyvěšeno na nástěnce.");
        d->cmdOK()->click();
    });
    w->Button("PROPERTY")->trigger();
    EXPECT_TRUE(kvrtest::prompt().texts().contains("Musí být zadán popis vloženého dokumentu !"));
    EXPECT_EQ(row("Poznamka", "Odstávka vody").toString(), "Vyvěšeno na nástěnce.");
    // Both the list and the note below it must show the saved values without a reload by the user.
    EXPECT_EQ(entries(w).first(), "Odstávka vody");
    EXPECT_EQ(w->txtPoznamka()->toPlainText(), "Vyvěšeno na nástěnce.");

    w->Button("OPEN")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().endsWith("/Oznámení nájemníkům.rtf"));
    openerAnswer = false;
    // The opener is asked and answers false. Its list therefore grows to two paths, the number
    // that the checks below expect to stay unchanged.
    w->OtevriDokument();
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Soubor nelze otevřít !");

    // A file gone: no program is asked.
    select(w, "Smlouva o údržbě zeleně");
    w->OtevriDokument();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Nebyla nalezena aplikace, která otevírá zvolený dokument !");

    // A program file stored by another hand is never handed to the desktop.
    const QString program = source("spust.sh", "#!/bin/sh\n");
    ASSERT_TRUE(execute("UPDATE Dokumenty SET FileName = ? WHERE Popis = 'Odstávka vody'", {program}));
    // The window works with documents it has already loaded, so the path is changed in the object
    // as well as in the table.
    w->Dokumenty().Item(entry(w, "Odstávka vody")->data(Qt::UserRole))->setFileName(program);
    select(w, "Odstávka vody");
    w->OtevriDokument();
    EXPECT_EQ(opened.size(), 2);

    // Deleting keeps the file.
    select(w, "Odstávka vody");
    kvrtest::prompt().answer(Answer::Yes);
    w->Button("DELETE")->trigger();
    EXPECT_TRUE(kvrtest::prompt().texts().last().startsWith("Odstranit zvolený dokument z evidence ?\n\nOdstávka vody"));
    EXPECT_FALSE(row("ID", "Odstávka vody").isValid());
    EXPECT_EQ(entries(w), QStringList{"Smlouva o údržbě zeleně"});
    // The record is gone, yet the file it named is still on the disk.
    EXPECT_TRUE(QFileInfo::exists(program));
}

// On a data file that can only be read the documents are shown and opened, never stored: an
// insertion, a drop, new templates, a document from a template and a removal are refused before
// anything is asked; a document's properties open for reading, told once; opening a document
// leaves its day of last use.
TEST_F(DocumentsWindow, OnAFileThatCanOnlyBeReadDocumentsOpenForReadingAndNothingIsStored)
{
    const QString popis = QStringLiteral("Oznámení o odstávce teplé vody");
    // The day of last use and the number of records are read before the agenda is reopened, to be
    // compared at the end.
    const QVariant used = row("LastUseDate", popis);
    const int stored = scalar("SELECT Count(*) FROM Dokumenty").toInt();
    // Returns the message that each refused action has to show.
    const QString readOnly = reopenReadOnly();
    frmDokumenty* w = openDocuments();
    ASSERT_TRUE(w);
    select(w, popis);
    const QString dropped = source("Fasada.png");
    // The template button WIZARD is disabled on the first tab, so triggering it would prove
    // nothing; the template actions are called directly instead.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"JOIN", [w] { w->Button("JOIN")->trigger(); }},
        {"drop", [w, dropped] { w->VlozSoubory({dropped}); }},
        {"VZORYNEW", [w] { w->NactiNoveVzory(); }},
        {"WIZARD", [w] { w->NovyDleVzoru(); }},
        {"DELETE", [w] { w->Button("DELETE")->trigger(); }}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        kvrtest::prompt().clear();
        // A Yes is ready in case a question does come. The action would then go on and show more
        // than the one expected message.
        kvrtest::prompt().answer(Answer::Yes);
        EXPECT_FALSE(systemdbtest::OpensADialog(write));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    }
    kvrtest::prompt().clear();
    // The checks inside the handler do not run if the dialog never opens, so the flag proves that
    // it did.
    bool dialog = false;
    systemdbtest::WhenModal<frmDokumentyDlg>([&](frmDokumentyDlg* d) {
        dialog = true;
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
        persontest::ExpectShownForReading(d);
        d->cmdStorno()->click();
    });
    w->Button("PROPERTY")->trigger();
    EXPECT_TRUE(dialog);
    w->Button("OPEN")->trigger();
    EXPECT_EQ(opened.size(), 1);
    // Opening the document adds no second message: the notice given for the properties remains the
    // only one.
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{readOnly});
    EXPECT_EQ(row("LastUseDate", popis), used);
    EXPECT_EQ(scalar("SELECT Count(*) FROM Dokumenty").toInt(), stored);
}

TEST_F(DocumentsWindow, TemplatesLoadedFromAFolderCancelStopsTheListing)
{
    frmDokumenty* w = openDocuments();
    w->tsDokumenty()->setCurrentIndex(3);
    QTemporaryDir novinky;
    // The three names sort in the order in which they are taken: the first is new, the second is
    // already registered and raises the question, and Cancel there keeps the third from being
    // reached.
    kvrtest::writeFile(novinky.filePath("Nový vzor.rtf"), "novy");
    kvrtest::writeFile(novinky.filePath("Vzor dopisu.rtf"), "novejsi");
    kvrtest::writeFile(novinky.filePath("Zadny vzor.rtf"), "treti");
    // The chosen file only points to its folder: "Nový vzor" is loaded too, although it was not
    // picked.
    kvrtest::prompt().file(novinky.filePath("Vzor dopisu.rtf"));
    kvrtest::prompt().answer(Answer::Cancel);
    // One handler is enough, because only the first template gets as far as the record dialog.
    answerDialog();
    w->Button("VZORYNEW")->trigger();
    const QStringList texts = kvrtest::prompt().texts();
    // The file dialog's title, the one question, the closing message.
    ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
    EXPECT_EQ(texts[0], "Nové vzorové dokumenty");
    EXPECT_TRUE(texts[1].startsWith("Nový vzor: \"Vzor dopisu.rtf\" již v evidenci existuje!\n\n"
                                    "Stávající vzor byl aktualizován: "));
    EXPECT_EQ(texts[2], "Načtení nových vzorů dokončeno.");
    EXPECT_TRUE(row("ID", "Nový vzor").isValid());
    EXPECT_FALSE(row("ID", "Zadny vzor").isValid());
    EXPECT_TRUE(QFileInfo::exists(folder("Vzory") + "/Nový vzor.rtf"));
    // The registered template keeps its content; the newer file of the same name did not replace
    // it.
    EXPECT_NE(kvrtest::readFile(row("FileName", "Dopis nájemníkům").toString()), "novejsi");
}

TEST_F(DocumentsWindow, NewDocumentFromATemplateInBothModes)
{
    frmDokumenty* w = openDocuments();
    w->tsDokumenty()->setCurrentIndex(3);
    select(w, "Dopis nájemníkům");
    // A typed name may not leave the storage folder.
    kvrtest::prompt().input(QStringLiteral("../venku"));
    w->NovyDleVzoru();
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Název souboru nesmí obsahovat adresář ani \"..\" !");

    // The name is typed without an extension and takes over the one of the template, so "dopis"
    // becomes "dopis.rtf".
    kvrtest::prompt().input(QStringLiteral("dopis"));
    answerDialog(false, "Dopis Novákovi");
    w->Button("WIZARD")->trigger();
    const QString made = folder("Texty") + "/dopis.rtf";
    EXPECT_TRUE(QFileInfo::exists(made));
    EXPECT_EQ(row("FileName", "Dopis Novákovi").toString(), made);
    EXPECT_EQ(row("TypDokumentu", "Dopis Novákovi").toInt(), 1);
    // The new document is a text, type 1, so the window leaves the templates for the tab with
    // index 0 and selects the document there.
    EXPECT_EQ(w->tsDokumenty()->currentIndex(), 0);
    ASSERT_FALSE(w->lvDokumenty()->selectedItems().isEmpty());
    EXPECT_EQ(w->lvDokumenty()->selectedItems().first()->text(), "Dopis Novákovi");
    // The finished document is also opened once, from its new place.
    EXPECT_EQ(opened, QStringList{made});

    // The same name again: refused with its message.
    w->tsDokumenty()->setCurrentIndex(3);
    select(w, "Dopis nájemníkům");
    kvrtest::prompt().input(QStringLiteral("dopis"));
    w->NovyDleVzoru();
    // No new handler for the record dialog is armed, since the taken name has to be refused before
    // it.
    EXPECT_EQ(kvrtest::prompt().texts().last(), "Zadaný název souboru je již přiřazen jinému dokumentu!");

    // Save-dialog mode: a table from the spreadsheet template, and a failed copy registers nothing.
    setStorage(false);
    select(w, "Rozpis nákladů domu");
    // With the storage folders off the target comes from a save dialog, and the path may lie
    // anywhere.
    const QString table = outside.filePath("Rozpis 2026.xls");
    kvrtest::prompt().file(table);
    answerDialog(false, "Rozpis 2026");
    w->NovyDleVzoru();
    EXPECT_TRUE(QFileInfo::exists(table));
    // The type follows the spreadsheet template: 2, shown on the tab with index 1. The file is not
    // a copy in storage, so Kopie is off.
    EXPECT_EQ(row("TypDokumentu", "Rozpis 2026").toInt(), 2);
    EXPECT_EQ(row("Kopie", "Rozpis 2026").toBool(), false);
    EXPECT_EQ(w->tsDokumenty()->currentIndex(), 1);

    w->tsDokumenty()->setCurrentIndex(3);
    select(w, "Rozpis nákladů domu");
    const int before = scalar("SELECT Count(*) FROM Dokumenty").toInt();
    kvrtest::prompt().file(table);   // exists already: never overwritten
    w->NovyDleVzoru();
    EXPECT_EQ(scalar("SELECT Count(*) FROM Dokumenty").toInt(), before);
    // A failed creation neither adds a record nor leaves the templates tab.
    EXPECT_EQ(w->tsDokumenty()->currentIndex(), 3);
}

TEST_F(DocumentsWindow, DeadlinesOpenAfterLoginWithTheUsersDueTasks)
{
    loginAdmin(*window);
    // Showing the main window is enough to open the deadlines; the test does not call their
    // command itself.
    window->Show();
    frmUkolyStartup* deadlines = nullptr;
    for (QMdiSubWindow* sub : window->MdiArea()->subWindowList()) {
        if (auto* found = qobject_cast<frmUkolyStartup*>(sub->widget()))
            deadlines = found;
    }
    ASSERT_NE(deadlines, nullptr);
    EXPECT_EQ(deadlines->windowTitle(), "Blížící se termíny");
    QTableWidget* grid = deadlines->fgUkoly();
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Termín");
    EXPECT_EQ(grid->item(0, 2)->text(), "Objednat revizi plynu v Lipové 1");
    EXPECT_EQ(grid->item(1, 2)->text(), "Rozeslat vyúčtování služeb");
    EXPECT_FALSE(grid->item(0, 0)->icon().isNull());

    const auto closeAll = [this] {
        for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
            sub->close();
        // Closing only schedules the subwindows for deletion. Without an event loop the deletion
        // has to be carried out here, or the next check could still count them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // An agenda opened later through the data-file register shows them too.
    closeAll();
    // This is the second way to the deadlines; it must open exactly one window again.
    window->AgendaOpened();
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);

    // Nothing due: no window.
    closeAll();
    // A finished task no longer counts as due, so with all of them finished the window must stay
    // away.
    ASSERT_TRUE(execute("UPDATE Ukoly SET Splneno = True"));
    window->Show();
    EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());
}

TEST_F(DocumentsWindow, DeadlinesOpenOnceAsAnOrdinaryChildWindowTheClerkCanClose)
{
    loginAdmin(*window);
    // The first start opens the agenda through the register and then shows the main window.
    window->AgendaOpened();
    window->Show();
    const auto subs = window->MdiArea()->subWindowList();
    // Both calls open the deadlines, and the second must replace the window of the first.
    ASSERT_EQ(subs.size(), 1);
    QMdiSubWindow* deadlines = subs.front();
    EXPECT_TRUE(deadlines->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(deadlines->windowFlags() & Qt::WindowSystemMenuHint);
    // Qt::Tool consists of several bits, one of which Qt::SubWindow shares: 0x12 and 0xb have 0x2
    // in common. A test for any common bit would therefore succeed wrongly, so the full pattern is
    // compared.
    EXPECT_FALSE((deadlines->windowFlags() & Qt::Tool) == Qt::Tool);
    // Ctrl+F4 closes it as any child window.
    QApplication::setActiveWindow(&*window);
    window->MdiArea()->setActiveSubWindow(deadlines);
    // The pointer turns null when the window is deleted, so the check at the end accepts a deleted
    // window as well as one that is merely hidden.
    QPointer<QMdiSubWindow> kept(deadlines);
    QTest::keyClick(deadlines->widget(), Qt::Key_F4, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!kept || !kept->isVisible());
}

TEST_F(DocumentsWindow, DialogOpensTheFileAndShowsItsPropertiesStornoStoresNothing)
{
    frmDokumenty* w = openDocuments();
    select(w, "Oznámení o odstávce teplé vody");
    const QVariant used = row("LastUseDate", "Oznámení o odstávce teplé vody");
    // The file sheet no longer exists when the results are checked, so its values are copied out
    // while it is open.
    QString sheetName;
    QString sheetFolder;
    systemdbtest::WhenModal<frmDokumentyDlg>([&](frmDokumentyDlg* d) {
        EXPECT_TRUE(d->cmdOpen()->isEnabled());
        d->cmdOpen()->click();
        EXPECT_EQ(opened.size(), 1);
        // Opening the file is no confirmation: the dialog still counts as cancelled.
        EXPECT_EQ(d->CloseStyle(), 2);
        // The sheet opens on top of the record dialog, so its handler is armed inside the outer
        // one, just before the click that shows it.
        systemdbtest::WhenModal<frmVlastnostiSouboru>([&](frmVlastnostiSouboru* sheet) {
            sheetName = sheet->Hodnota("Název");
            sheetFolder = sheet->Hodnota("Složka");
            sheet->accept();
        });
        d->cmdProperties()->click();
        d->txtPopis()->setText("Nikdy uloženo");
        // The changed description makes Storno ask whether to save. The answer has to be queued
        // before the click.
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        d->cmdStorno()->click();
    });
    w->VlastnostiDokumentu();
    EXPECT_EQ(sheetName, "Oznámení nájemníkům.rtf");
    EXPECT_TRUE(sheetFolder.endsWith("/Ukazka-dokumenty/Texty"));
    EXPECT_FALSE(row("ID", "Nikdy uloženo").isValid());
    // Opening the file from this dialog and then cancelling leaves the day of last use as it was.
    EXPECT_EQ(row("LastUseDate", "Oznámení o odstávce teplé vody"), used);

    // A document whose file has gone can be read but not changed.
    select(w, "Smlouva o údržbě zeleně");
    systemdbtest::WhenModal<frmDokumentyDlg>([](frmDokumentyDlg* d) {
        EXPECT_FALSE(d->cmdOK()->isEnabled());
        EXPECT_FALSE(d->cmdOpen()->isEnabled());
        EXPECT_FALSE(d->cmdProperties()->isEnabled());
        d->cmdStorno()->click();
    });
    w->VlastnostiDokumentu();
}
