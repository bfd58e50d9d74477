/*
 * Runs the main window on a private copy of a generated sample agenda, which is built once and
 * kept in a static folder for all suites of the process. Each set-up copies the file and its
 * documents, registers the window openers, loads the window and then connects the agenda. Tests
 * reach the data through `db`, the same connection the agenda uses, so their changes and the
 * window's meet in one place. The free functions at the end also serve other fixtures that hold a
 * window, agenda and connection of their own.
 */
#include "KVR/testsupport/PersonRegisterFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/persons/frmNajemnici.h"
#include "KVR/persons/frmNajemniciDlg.h"
#include "KVR/persons/modNajemnici.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/ClosingRegister.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "tools/samplegen/lib/SampleAgenda.h"

#include <cerrno>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

namespace persontest {

namespace {

// One sample agenda for the whole suite; each test works on its own copy.
QTemporaryDir& SampleFolder()
{
    // Being static, the folder lasts until the process ends, so later suites find the sample
    // already made.
    static QTemporaryDir folder;
    return folder;
}

QString SamplePath()
{
    return SampleFolder().filePath(QStringLiteral("Ukazka.mdb"));
}

} // namespace

// Hands a flat over from one tenant to the next: the old tenancy ends on 2026-12-31, the new one
// starts on 2027-01-01, and the passport names the new tenant. It takes the lowest flat ID with an
// open tenancy. A missing ID reads as 0 and stops the chain before anything is written; a later
// failure also gives an empty Predani, but keeps the statements already run.
PersonRegister::Predani PersonRegister::flatPassesAtTheYearsEnd() const
{
    Predani p;
    p.byt = scalar(QStringLiteral("SELECT Min(Pasport) FROM Najemce WHERE PlatiDo Is Null")).toInt();
    p.former = scalar(QStringLiteral("SELECT Najemnik FROM Najemce WHERE Pasport = ? AND PlatiDo Is Null"), {p.byt}).toInt();
    // The lowest ID other than the former tenant's: with persons 1, 2 and 3 and former 1, the next
    // is 2. That person may already rent another flat.
    p.next = scalar(QStringLiteral("SELECT Min(ID) FROM Najemnici WHERE ID <> ?"), {p.former}).toInt();
    // The old row must be closed before the new one is added, because the new row also has a Null
    // PlatiDo and the UPDATE would end it too.
    const bool passed = p.byt && p.former && p.next
        && execute(QStringLiteral("UPDATE Najemce SET PlatiDo = ? WHERE Pasport = ? AND PlatiDo Is Null"), {QDate(2026, 12, 31), p.byt})
        && execute(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (?, ?, ?)"), {p.byt, p.next, QDate(2027, 1, 1)})
        && execute(QStringLiteral("UPDATE Pasporty SET Najemce = ? WHERE ID = ?"), {p.next, p.byt});
    return passed ? p : Predani();
}

PersonRegister::PersonRegister() = default;
PersonRegister::~PersonRegister() = default;

void PersonRegister::SetUpTestSuite()
{
    // Runs again for each suite built on this fixture; only the first one that finds no file
    // generates it.
    if (QFileInfo::exists(SamplePath()))
        return;
    qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
    QString error;
    ASSERT_TRUE(samplegen::VytvorUkazku(SamplePath(), samplegen::SampleSize::Small(), &error)) << error.toStdString();
}

void PersonRegister::SetUp()
{
    // Ends the test at once when the suite could not make its sample.
    ASSERT_TRUE(QFileInfo::exists(SamplePath()));
    const QString copy = kvrtest::path(QStringLiteral("Ukazka.mdb"));
    ASSERT_TRUE(QFile::copy(SamplePath(), copy));
    // QFile::copy carries over the source's permissions, so write access is set explicitly.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // Its documents come along, as the program folder holds them beside it.
    kvrtest::copyFolder(SampleFolder().filePath(QStringLiteral("Ukazka-dokumenty")),
                        kvrtest::path(QStringLiteral("Ukazka-dokumenty")));
    cCommandRegistry::instance().Register(cmd::frmPripojeniDat,
                                          [](IMainWindow& main) { return new ClosingRegister(main.Window()); });
    modPasporty::RegisterWindows();
    modNajemnici::RegisterWindows();
    window = std::make_unique<frmMain>();
    ASSERT_TRUE(window->Load());
    window->resize(1100, 800);
    db = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(db->Init(copy));
    agenda = std::make_shared<cAgenda>();
    ASSERT_TRUE(agenda->setDAODataDB(db));
    window->setAgenda(agenda);
    window->NastavProstredi();
    window->show();
    kvrtest::prompt().clear();
}

void PersonRegister::TearDown()
{
    // The window is destroyed before its openers leave the registry. The names below are a fixed
    // list, so a derived fixture that registers further commands must unregister them itself.
    window.reset();
    for (const cCommandName name : {cmd::frmPripojeniDat, cmd::frmPasportsTree, cmd::frmPasportExplorer, cmd::frmPasportDomuWizard,
                             cmd::frmLevelVlastnosti, cmd::frmPasportDomu, cmd::frmNajemnici})
        cCommandRegistry::instance().Unregister(name);
}

void PersonRegister::loginAdministrator()
{
    const auto system = systemdbtest::NewSystemDb(QStringLiteral("System.mdb"));
    auto user = std::make_shared<cUser>();
    user->setDAODB(system);
    // A failed login returns here, leaving the window's current user as it was.
    ASSERT_TRUE(user->Login(1, true));
    window->KVRAppl().setCurrentUser(user);
}

frmNajemnici* PersonRegister::openRegister()
{
    window->RunMenuCommand(QStringLiteral("mnuEvidenceNajemnici"));
    // Null when the active child is some other window, for instance because the command opened
    // nothing.
    return qobject_cast<frmNajemnici*>(window->ActiveChild());
}

frmNajemniciDlg* PersonRegister::activeCard() const
{
    return qobject_cast<frmNajemniciDlg*>(window->ActiveChild());
}

QVariant PersonRegister::scalar(const QString& sql, const QVariantList& parameters) const
{
    const auto rs = db->OpenRecordset(sql, 4, parameters);
    return rs && !rs->isEOF() ? rs->value(0) : QVariant();
}

bool PersonRegister::execute(const QString& sql, const QVariantList& parameters) const
{
    return db->Execute(sql, parameters);
}

// Matches by prefix with Jet's `*` wildcard and takes the lowest ID, so "Novák" can also hit a
// "Nováková". Gives 0 when nobody matches.
int PersonRegister::personID(const QString& nazev) const
{
    return scalar(QStringLiteral("SELECT ID FROM sqlNajemnici2 WHERE Nazev Like ? ORDER BY ID"), {nazev + u'*'}).toInt();
}

QVariant PersonRegister::current(frmNajemnici* list, const QString& field) const
{
    const auto rows = list->rsADO()->innerRecordset();
    // Before the first or past the last row there is no current record to read, so an invalid
    // QVariant comes back.
    return rows && !rows->isEOF() && !rows->isBOF() ? rows->value(field) : QVariant();
}

// Reopens the same file as if its disk were read-only, without touching the file. Window, agenda
// and `Db` let go of the connection in turn; a test that keeps its own copy of the pointer would
// hold the file open and fail the isOpen check.
QString ReopenReadOnly(frmMain& Window, const std::shared_ptr<cAgenda>& Agenda, std::shared_ptr<cDAODBServices>& Db)
{
    const QString file = Agenda->DataDBName();
    Window.setAgenda(nullptr);
    Agenda->setDAODataDB(nullptr);
    Db.reset();
    EXPECT_FALSE(jet::Database::isOpen(file));
    // Answers EROFS for this one path and 0, no error, for others. It has to be in place before
    // Init opens the file and is taken away once the agenda has it.
    jet::Database::setWriteCheck([file](const QString& path) { return path == file ? EROFS : 0; });
    Db = std::make_shared<cDAODBServices>();
    EXPECT_TRUE(Db->Init(file));
    const bool opened = Agenda->setDAODataDB(Db);
    jet::Database::setWriteCheck({});
    EXPECT_TRUE(opened);
    Window.setAgenda(Agenda);
    Window.NastavProstredi();
    // This is the expected text, not one read from the prompt; the caller can compare it with what
    // was shown.
    return jet::messages::readOnly(file, QString::fromUtf8("disk je připojen jen pro čtení"));
}

void ExpectShownForReading(QWidget* Card, const QStringList& Working)
{
    EXPECT_TRUE(Card->windowTitle().endsWith(QString::fromUtf8(" – jen pro čtení"))) << Card->windowTitle().toStdString();
    // Checks both ways: buttons named in `Working` must be enabled and the rest disabled. With
    // just "cmdStorno" in it, a disabled cmdStorno fails as surely as an enabled save button.
    for (QPushButton* button : Card->findChildren<QPushButton*>())
        EXPECT_EQ(button->isEnabled(), Working.contains(button->objectName())) << button->objectName().toStdString();
    // The search goes through all levels, so it also reaches line edits inside editable combo
    // boxes and spin boxes.
    for (QLineEdit* edit : Card->findChildren<QLineEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    for (QPlainTextEdit* edit : Card->findChildren<QPlainTextEdit*>())
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
}

// Emits the signal itself instead of sending a mouse event, so the row need not be visible on
// screen. Rows count from 0; one out of range gives no item and fails the assertion.
void ClickRow(QTreeWidget* List, int Row)
{
    QTreeWidgetItem* item = List->topLevelItem(Row);
    ASSERT_TRUE(item);
    List->setCurrentItem(item);
    emit List->itemClicked(item, 0);
}

QString PersonRegister::reopenReadOnly()
{
    return ReopenReadOnly(*window, agenda, db);
}

} // namespace persontest
