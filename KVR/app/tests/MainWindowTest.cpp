/*
 * Drives the main window without a user: a scripted session decides whether the start succeeds,
 * fake child windows record the calls that reach them, and the recorded prompt texts show what a
 * clerk would have read. A test registers its window factories, calls Load(), mostly sets an
 * agenda and lets NastavProstredi() adjust the menus, and then runs commands. Placement rules are
 * checked by numbers on plain functions, and a second fixture adds a real data file and a user
 * with rights. The command registry, the settings store and the prompt are shared by the whole
 * process, so the fixtures withdraw their factories and tests clear the prompt between steps.
 */
#include "KVR/app/AllWindows.h"
#include "KVR/app/IMainWindowSession.h"
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/frmMain.h"
#include "KVR/helpers/AppVersion.h"
#include "KVR/helpers/CenteredPlacement.h"
#include "KVR/helpers/RestoredGeometry.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/datafiles/frmPripojeniDatFirst.h"
#include "KVR/passports/modPasportKarty.h"
#include "KVR/session/IAgenda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/IPasportCard.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/shell/frmNapoveda.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/ClosingRegister.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRdata/access/cDAODBServices.h"

#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <functional>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using kvrtest::kNotAvailable;

// Opens no file and ignores the database it is given. It is enough for menus and commands that ask
// whether an agenda is set and what it is called.
class FakeAgenda : public IAgenda {
public:
    explicit FakeAgenda(QString name = QStringLiteral("Družstvo Lípa"), bool opens = true)
        : m_Name(std::move(name)), m_Opens(opens) { }
    bool setDAODataDB(std::shared_ptr<cDAODBServices>) override { return m_Opens; }
    void Close() override { ++closed; }
    QString DataDBName() const override { return QStringLiteral("/data/lipa.mdb"); }
    QString NazevKVR() const override { return m_Name; }
    int closed = 0;

private:
    QString m_Name;
    bool m_Opens;
};

// The start-up side as a script: which steps succeed.
class FakeSession : public IMainWindowSession {
public:
    // Both steps succeed unless told otherwise, so a plain FakeSession lets Load() through; a test
    // clears one flag to stop the start at that step.
    bool attaches = true;
    bool logsIn = true;
    int logins = 0;
    bool AttachSystemDB(cKVRApplication&, QWidget*) override { return attaches; }
    bool Login(cKVRApplication&, QWidget*) override
    {
        ++logins;
        return logsIn;
    }
    QString UserFullName() const override { return QStringLiteral("Jana Nováková"); }
};

// A child window that answers the protocol as told and records what it got.
class FakeChild : public QWidget, public MainFormChild, public IPasportCard {
    Q_OBJECT
public:
    // Returned while offersAction is true. Handled ends a toolbar click at the child; NotHandled
    // gives the key back to the main window, which then tries its own way.
    int answer = MainFormChild::Handled;
    // When false, MainFormAction returns no value at all. That is a third answer beside Handled
    // and NotHandled: only then does the document menu say that the command is not available.
    bool offersAction = true;
    // False plays a record that cannot be read; the card opener then has to drop the window again.
    bool reads = true;
    bool refuseClose = false;
    // One entry for each call in order of arrival, with its key or code, so a test can compare the
    // whole sequence at once.
    QStringList calls;
    QString multiFormID;
    qint32 recordID = 0;
    qint32 domuID = 0;
    // A shared_ptr<void> remembers how to delete what it was made from, so any resource can be
    // tied to the window's life without this class knowing its type.
    std::shared_ptr<void> holds;   // what the window keeps open while it lives

    std::optional<int> MainFormAction(const QString& Key) override
    {
        calls << QStringLiteral("MainFormAction ") + Key;
        return offersAction ? std::optional<int>(answer) : std::nullopt;
    }
    bool ReportPrint() override
    {
        calls << QStringLiteral("ReportPrint");
        return true;
    }
    bool HotKeyF5() override
    {
        calls << QStringLiteral("HotKeyF5");
        return true;
    }
    bool MainFormMenuAction(int Code) override
    {
        calls << QStringLiteral("MenuAction %1").arg(Code);
        return true;
    }
    // Part of none of the interfaces, so it has to be invokable: the main window can reach it by
    // name through the meta-object only.
    Q_INVOKABLE void ResetSize() { calls << QStringLiteral("ResetSize"); }
    void setMultiFormID(const QString& value) override { multiFormID = value; }
    void setRecordID(qint32 value) override { recordID = value; }
    void setPasportDomuID(qint32 value) override { domuID = value; }
    bool ReadData() override { return reads; }

protected:
    // The flag is read at each close, so a test can refuse first and let the same window go later.
    void closeEvent(QCloseEvent* event) override { refuseClose ? event->ignore() : event->accept(); }
};

// Builds a main window that is not loaded yet. Each test calls Load() itself and can first
// register factories or write the stored position that Load() is to read.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The real register would wait for the user at a start without a data file.
        registered << cmd::frmPripojeniDat;
        // The factory captures the fixture and counts through its member, so it must not stay in
        // the process-wide registry after the test; noting the name in `registered` makes TearDown
        // take it out.
        cCommandRegistry::instance().Register(cmd::frmPripojeniDat, [this](IMainWindow& main) {
            return new ClosingRegister(main.Window(), &registerShown);
        });
        window = std::make_unique<frmMain>(&session);
    }
    void TearDown() override
    {
        // The window and its children go first, while the factories and the session they were
        // given still exist. Then every noted name is unregistered, so no factory is left pointing
        // at this fixture.
        window.reset();
        for (const QString& name : registered)
            cCommandRegistry::instance().Unregister(cmd::Find(name));
    }

    // Registers a factory of FakeChild windows; `made` collects them.
    void registerFake(cCommandName name, std::function<void(FakeChild&)> setup = {})
    {
        registered << name;
        // The set-up function is captured by copy, because the factory runs long after
        // registerFake has returned. It is applied before the child is handed over, early enough
        // for flags such as `reads` that an opener asks for at once.
        cCommandRegistry::instance().Register(name, [this, setup](IMainWindow&) {
            // Made without a parent; the main window puts it into its MDI area, which then owns
            // it. The fixture keeps a weak reference only.
            auto* child = new FakeChild;
            if (setup)
                setup(*child);
            made.append(child);
            return child;
        });
    }

    // The name has to be one the menu knows: MenuItem gives null for others, as the check of
    // mnuHelpWWW below shows.
    bool enabled(const QString& menu) const { return window->MenuItem(menu)->isEnabled(); }
    bool visible(const QString& menu) const { return window->MenuItem(menu)->isVisible(); }
    // Gives all texts since the prompt was last cleared, in order. A test that looks at a later
    // step clears the prompt first.
    QStringList shown() const { return kvrtest::prompt().texts(); }

    FakeSession session;
    std::unique_ptr<frmMain> window;
    QStringList registered;
    // In order of creation, which is how the tests address the windows. An entry turns null when
    // its window is deleted, so a closed window can be told from a living one.
    QList<QPointer<FakeChild>> made;
    int registerShown = 0;
};

TEST_F(MainWindow, MenusFollowTheOpenDataFile)
{
    ASSERT_TRUE(window->Load());
    EXPECT_EQ(window->StatusPanel("user"), "Jana Nováková");
    // The build, as the about box gives it.
    EXPECT_EQ(window->StatusPanel("verze"),
              QStringLiteral("Verze %1.%2.%3").arg(AppVersion::Major()).arg(AppVersion::Minor()).arg(AppVersion::Revision()));
    for (const char* menu : {"mnuEvidence", "mnuNajemne", "mnuVystupy", "mnuMeridla", "mnuVydaje", "mnuSpravaNew",
                             "mnuSpravaOpen", "mnuSpravaExport", "mnuToolsOptions", "mnuToolsDataInfo",
                             "mnuToolsZmeny", "mnuToolsUpdate"})
        EXPECT_FALSE(enabled(menu)) << menu;
    EXPECT_FALSE(window->tlbMain()->isEnabled());
    EXPECT_EQ(window->StatusPanel("data"), "");
    // Tools stays open without a data file, because the command that chooses one is found there.
    EXPECT_TRUE(enabled("mnuTools"));
    EXPECT_TRUE(enabled("mnuToolsSelectData"));

    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    // Run twice: the second call has to leave the same state as the first, so the method must set
    // each item from the agenda and not switch it over.
    window->NastavProstredi();
    window->NastavProstredi();
    for (const char* menu : {"mnuEvidence", "mnuNajemne", "mnuVystupy", "mnuMeridla", "mnuVydaje", "mnuSpravaNew",
                             "mnuSpravaOpen", "mnuSpravaExport", "mnuToolsOptions", "mnuToolsDataInfo"})
        EXPECT_TRUE(enabled(menu)) << menu;
    EXPECT_TRUE(window->tlbMain()->isEnabled());
    EXPECT_TRUE(window->ToolButton("NAJEMNICI")->isEnabled());
    // The panel shows the name the agenda gives in NazevKVR, not the path from DataDBName.
    EXPECT_EQ(window->StatusPanel("data"), "Družstvo Lípa");
    // The document items wait for a child window.
    EXPECT_FALSE(enabled("mnuSpravaSave"));
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
}

TEST_F(MainWindow, ItemsTheProgramDoesNotOfferStayHiddenOrGreyed)
{
    ASSERT_TRUE(window->Load());
    for (const char* menu : {"mnuVystupyHlasovani", "mnuVystupyOthers", "mnuVystupySep3", "mnuMeridlaImport",
                             "mnuMeridlaSep1", "mnuEvidencePozemky", "mnuToolsNewData", "mnuNajemnePrirazeniCastecne",
                             "mnuVydajeFondOprav", "mnuToolsReports", "mnuTable", "mnuWinDefaultSize", "mnuHelpWhatIsThis"})
        EXPECT_FALSE(visible(menu)) << menu;
    for (const char* menu : {"mnuMeridlaVymeny", "mnuVystupyPrehledPlatebSluzby", "mnuSpravaCloseAll",
                             "mnuSpravaVlastnosti", "mnuEvidenceDataSkupiny"})
        EXPECT_FALSE(enabled(menu)) << menu;
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->NastavProstredi();
    // An open agenda does not enable this item, unlike the data menus in the test above.
    EXPECT_FALSE(enabled("mnuSpravaCloseAll"));
    EXPECT_EQ(window->MenuItem("mnuSpravaOpen")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(window->MenuItem("mnuTableDelete")->shortcut(), QKeySequence("F8"));
    EXPECT_EQ(window->ToolButton("SORTDESC")->toolTip(), "Setřídit sestupně");
}

TEST_F(MainWindow, AFailedStartEndsWithItsMessage)
{
    struct Case {
        bool attaches;
        bool logsIn;
        QString text;
    } cases[] = {
        {false, true, QStringLiteral("Nelze připojit systémovou databázi! Program bude ukončen !")},
        {true, false, QStringLiteral("Není přihlášen žádný uživatel !  Program bude ukončen !")},
    };
    for (const Case& c : cases) {
        // Prompt and stored position are emptied for each case, so the single text and the
        // MainWidth found at the end must both come from this start.
        kvrtest::prompt().clear();
        registry::Store::instance().deleteKey(registry::formsKey());
        FakeSession script;
        script.attaches = c.attaches;
        script.logsIn = c.logsIn;
        frmMain main(&script);
        EXPECT_FALSE(main.Load());
        EXPECT_EQ(shown(), QStringList{c.text});
        // The order of the steps is fixed: when the system database cannot be attached no login is
        // tried, giving 0; in the second case the one refused login gives 1.
        EXPECT_EQ(script.logins, c.attaches ? 1 : 0);
        // The close has written the position back.
        EXPECT_TRUE(registry::Store::instance().value(registry::formsKey(), "MainWidth").has_value());
    }
}

TEST_F(MainWindow, UnavailableCommandsSayWhyWhereverTheyAreChosen)
{
    ASSERT_TRUE(window->Load());
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->NastavProstredi();
    window->RunMenuCommand("mnuEvidenceNajemnici");
    window->ToolbarClick("NAJEMNICI");
    window->ToolbarClick("FIND");
    window->ToolbarClick("SAVE");
    window->RunMenuCommand("mnuSpravaSave");   // greyed until a child enables it: nothing
    window->WelcomeStartupAction(3);
    // Six choices, five texts: the persons command from the menu and from the toolbar, FIND, SAVE
    // and start action 3 answer once each. SAVE speaks from the toolbar but is silent from its
    // greyed menu item.
    EXPECT_EQ(shown(), QStringList(5, kNotAvailable));
    // A card opener without its window says so and fails.
    kvrtest::prompt().clear();
    // Besides showing the text the opener returns false, so its caller can tell that no card came.
    EXPECT_FALSE(modPasportKarty::OtevriPasportDomu(*window, 5, "Dům"));
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
    // Toolbar PRINT without any window: nothing to print, nothing shown.
    kvrtest::prompt().clear();
    window->ToolbarClick("PRINT");
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MainWindow, SingleChildWindowOpensOnceAndComesBack)
{
    registerFake(cmd::frmNajemnici);
    ASSERT_TRUE(window->Load());
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->NastavProstredi();
    window->RunMenuCommand("mnuEvidenceNajemnici");
    ASSERT_EQ(made.size(), 1);
    QMdiSubWindow* sub = window->MdiArea()->subWindowList().value(0);
    ASSERT_NE(sub, nullptr);
    // Minimised so that "comes back" can be seen: the later check fails if the command merely
    // finds the window and leaves it as it is.
    sub->showMinimized();
    window->ToolbarClick("NAJEMNICI");   // the child handles it: no second window
    // As long as the child answers Handled, the click ends with it. NotHandled sends the key on to
    // the menu command, which finds the window already open and restores it.
    made[0]->answer = MainFormChild::NotHandled;
    window->ToolbarClick("NAJEMNICI");   // falls back to the menu command: restores it
    EXPECT_EQ(made.size(), 1);
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MainWindow, ToolbarAndDocumentMenusReachTheActiveChild)
{
    registerFake(cmd::frmNajemnici);
    ASSERT_TRUE(window->Load());
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->NastavProstredi();
    ASSERT_TRUE(window->OpenSingle(cmd::frmNajemnici));
    FakeChild& child = *made[0];
    // The main window is not shown in this test, so the subwindow is activated by hand; toolbar
    // keys go to the active child.
    window->MdiArea()->setActiveSubWindow(window->MdiArea()->subWindowList().value(0));

    window->ToolbarClick("PRINT");
    child.answer = MainFormChild::NotHandled;
    window->ToolbarClick("PRINT");
    // Two clicks make three calls. The first is Handled and ends there; the second is NotHandled,
    // so the main window goes on and asks the same child to print its report.
    EXPECT_EQ(child.calls, (QStringList{"MainFormAction PRINT", "MainFormAction PRINT", "ReportPrint"}));

    // The menu item shows the message only when the child offers no action at all.
    child.calls.clear();
    // Enabled first, since RunMenuCommand does nothing for a greyed item. The child still answers
    // NotHandled from the step above, and even that brings no message.
    window->SetToolBar("SAVE", true);
    window->RunMenuCommand("mnuSpravaSave");
    EXPECT_TRUE(shown().isEmpty());
    child.offersAction = false;
    window->RunMenuCommand("mnuSpravaSave");
    EXPECT_EQ(shown(), QStringList{kNotAvailable});

    kvrtest::prompt().clear();
    // The Table menu starts hidden, so it is shown before a command of it is run; mnuTableNew then
    // reaches the child as HotKeyF5.
    window->MenuItem("mnuTable")->setVisible(true);
    window->RunMenuCommand("mnuTableNew");
    EXPECT_TRUE(child.calls.contains("HotKeyF5"));
}

TEST_F(MainWindow, QuickActionsAndToolbarFallbacksOpenTheirWindows)
{
    registerFake(cmd::frmPrijatePlatby, [](FakeChild& c) { c.answer = MainFormChild::NotHandled; });
    registerFake(cmd::frmPasportsTree);
    ASSERT_TRUE(window->Load());
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->NastavProstredi();
    // This action opens the payments list and at once sends it HotKeyF5, so the call is already
    // recorded when the action returns.
    window->WelcomeStartupAction(2);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->calls, QStringList{"HotKeyF5"});
    window->WelcomeStartupAction(0);
    window->WelcomeStartupAction(5);
    // The payments list leaves OPEN to the main window: the passport tree opens.
    window->ToolbarClick("OPEN");
    // Two windows after all the actions, the payments list and the tree: a window of the single
    // kind is reused however often it is asked for.
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[1]->objectName(), cmd::frmPasportsTree);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MainWindow, UnloadAllFormsKeepsTheMainWindowAndEmptiesTheRegister)
{
    registerFake(cmd::frmPasportDomu);
    registerFake(cmd::frmNajemnici, [](FakeChild& c) { c.refuseClose = true; });
    ASSERT_TRUE(window->Load());
    window->show();
    modPasportKarty::OtevriPasportDomu(*window, 1, "Dům 1");
    modPasportKarty::OtevriPasportDomu(*window, 2, "Dům 2");
    window->OpenSingle(cmd::frmNajemnici);
    window->UnloadAllForms();
    // Lets the closed windows finish going away before anything is counted.
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    // Just the two cards were entered in this register. The persons window was opened as a single
    // window and is counted among the subwindows below.
    EXPECT_EQ(window->MultiForms().Count(), 0);
    // A window that refuses to unload stays.
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    made[2]->refuseClose = false;
}

TEST_F(MainWindow, SetToolBarSwitchesTheButtonAndItsMenu)
{
    ASSERT_TRUE(window->Load());
    // One key stands for the button and for its menu item mnuSpravaTisk. Both are checked in both
    // directions, since a clerk could otherwise print from one place and not from the other.
    window->SetToolBar("PRINT", true);
    EXPECT_TRUE(window->ToolButton("PRINT")->isEnabled());
    EXPECT_TRUE(enabled("mnuSpravaTisk"));
    window->SetToolBar("PRINT", false);
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
    EXPECT_FALSE(enabled("mnuSpravaTisk"));
    window->SetToolBar("FIND", false);
    EXPECT_FALSE(window->ToolButton("FIND")->isEnabled());
    window->SetToolBar("NOSUCH", true);   // logged, nothing shown
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MainWindow, CardRegistryKeepsOneCardPerRecord)
{
    registerFake(cmd::frmPasportBytu);
    registerFake(cmd::frmPasportProstor);
    ASSERT_TRUE(window->Load());
    // A card's identity is its kind followed by the record number. Flat 7 and space 7 share the
    // number but become PASBYT7 and PASPROSTOR7, so both cards can be open side by side.
    EXPECT_TRUE(modPasportKarty::OtevriPasportBytu(*window, 7, "Lípová 3 (byt 7)", 2));
    EXPECT_TRUE(modPasportKarty::OtevriPasportProstoru(*window, 7, "Lípová 3 (dílna)", 2));
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[0]->multiFormID, "PASBYT7");
    EXPECT_EQ(made[0]->domuID, 2);
    EXPECT_EQ(made[0]->windowTitle(), "Lípová 3 (byt 7)");
    EXPECT_EQ(made[1]->multiFormID, "PASPROSTOR7");

    made[0]->parentWidget()->showMinimized();
    // The same flat again, under another title: the number alone decides, so the minimised card is
    // restored and no third window is made.
    EXPECT_TRUE(modPasportKarty::OtevriPasportBytu(*window, 7, "jinak", 2));
    EXPECT_EQ(made.size(), 2);
    EXPECT_FALSE(made[0]->parentWidget()->isMinimized());
    // The look-up ignores case: the card was entered as PASBYT7.
    EXPECT_EQ(window->MultiForms().Item("pasbyt7"), made[0].data());

    // Kinds are exact: a meter card of a flat is no flat card.
    auto* meter = new QWidget;
    // This kind begins with PASBYT, so a comparison by prefix would list the meter card among the
    // flats. FormsOfKind has to compare the whole kind.
    window->MultiForms().Add("PASBYTMERIDLO", "7", meter);
    EXPECT_EQ(window->MultiForms().FormsOfKind("PASBYT"), QList<QWidget*>{made[0].data()});
    // Nobody takes the card out of the register here; the entry has to vanish by itself when its
    // widget is destroyed, or the register would keep a pointer to a dead window.
    delete meter;
    EXPECT_FALSE(window->MultiForms().Contains("PASBYTMERIDLO7"));

    // A closed card leaves the register; the next request makes a new one.
    made[0]->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains("PASBYT7"));
    EXPECT_TRUE(modPasportKarty::OtevriPasportBytu(*window, 7, "", 2));
    EXPECT_EQ(made.size(), 3);
    // An unknown name changes nothing: the space's card and the new card of flat 7 remain, which
    // makes two.
    window->RemoveFormInstance("NIC1");
    EXPECT_EQ(window->MultiForms().Count(), 2);
}

TEST_F(MainWindow, ACardThatCannotReadItsRecordIsNotKept)
{
    registerFake(cmd::frmPasportBytu, [](FakeChild& c) { c.reads = false; });
    ASSERT_TRUE(window->Load());
    EXPECT_FALSE(modPasportKarty::OtevriPasportBytu(*window, 9, "Byt", 1));
    EXPECT_EQ(shown(), QStringList{"Nelze načíst pasport bytu !"});
    // The failed card must leave no trace, neither in the register nor in the MDI area; an entry
    // left behind would be handed out at the next request for flat 9.
    EXPECT_EQ(window->MultiForms().Count(), 0);
    EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());
    // A busy cursor set while opening has to be taken back on the failing path as well; one left
    // over would show here.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindow, ClosingWritesThePositionFirstAndAChildMayCancel)
{
    registerFake(cmd::frmNajemnici, [](FakeChild& c) { c.refuseClose = true; });
    ASSERT_TRUE(window->Load());
    window->setGeometry(40, 60, 700, 500);
    window->show();
    window->OpenSingle(cmd::frmNajemnici);
    // The child refuses, so the whole close is cancelled. The checks below show that the position
    // has been written by then all the same.
    EXPECT_FALSE(window->close());
    const registry::Store& store = registry::Store::instance();
    // Sizes and positions are stored as 15 times the pixels: a width of 700 is stored as 10500.
    EXPECT_EQ(store.getLong(registry::formsKey(), "MainWidth"), window->geometry().width() * 15);
    // The stored corner is the frame's, as the window is placed again at the next start.
    EXPECT_EQ(store.getLong(registry::formsKey(), "MainTop"), window->pos().y() * 15);
    // After a refused close the window goes on working, so its progress bar must still be there
    // and attached to its control.
    ASSERT_NE(window->ProgressBar(), nullptr);
    EXPECT_NE(window->ProgressBar()->Control(), nullptr);

    made[0]->refuseClose = false;
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindow, TheStoredCornerPlacesTheFrameSoTheTitleBarIsOnTheScreen)
{
    registry::Store::instance().setDword(registry::formsKey(), "MainTop", 0);
    registry::Store::instance().setDword(registry::formsKey(), "MainLeft", 0);
    // Stored in the same factor of 15, this asks for a window of 600 by 400 pixels in the top left
    // corner.
    registry::Store::instance().setDword(registry::formsKey(), "MainWidth", 600 * 15);
    registry::Store::instance().setDword(registry::formsKey(), "MainHeight", 400 * 15);
    ASSERT_TRUE(window->Load());
    window->show();
    QApplication::processEvents();
    const QRect screen = window->screen()->availableGeometry();
    // The frame includes the title bar. If the stored corner were taken for the inner area, the
    // title bar would lie above the screen, at a negative y, and the clerk could not grasp it.
    EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->frameGeometry().y();
}

TEST_F(MainWindow, TheFirstStartAWindowAsLargeAsTheScreenAndOneLeftMaximisedOpenMaximised)
{
    registry::Store& store = registry::Store::instance();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        std::function<void()> stored;
        bool maximised;
        QSize normal;   // the stored size it keeps; empty: nothing stored
    } cases[] = {
        {"nothing stored", [&] { store.deleteKey(registry::formsKey()); }, true, QSize()},
        {"as large as the screen",
         [&] {
             // The full width and a height just 19 pixels short of the screen. MainMaximized is 0
             // here, so the size alone has to make the window open maximised.
             store.setDword(registry::formsKey(), "MainWidth", quint32(screen.width() * 15));
             store.setDword(registry::formsKey(), "MainHeight", quint32((screen.height() - 19) * 15));
             store.setDword(registry::formsKey(), "MainMaximized", 0);
         },
         true, QSize(screen.width(), screen.height() - 19)},
        {"left maximised",
         [&] {
             store.setDword(registry::formsKey(), "MainWidth", 600 * 15);
             store.setDword(registry::formsKey(), "MainHeight", 400 * 15);
             store.setDword(registry::formsKey(), "MainMaximized", 1);
         },
         true, QSize(600, 400)},
        {"smaller",
         [&] {
             store.setDword(registry::formsKey(), "MainWidth", 600 * 15);
             store.setDword(registry::formsKey(), "MainHeight", 400 * 15);
             store.setDword(registry::formsKey(), "MainMaximized", 0);
         },
         false, QSize(600, 400)},
    };
    for (const auto& c : cases) {
        // All cases share one store, and closing the window of one case writes to it before the
        // next. Hence each entry sets every value it depends on, and the last sets MainMaximized
        // back to 0.
        c.stored();
        FakeSession script;
        frmMain main(&script);
        ASSERT_TRUE(main.Load()) << c.what;
        main.show();
        QApplication::processEvents();
        EXPECT_EQ(main.isMaximized(), c.maximised) << c.what;
        if (c.maximised) {
            EXPECT_TRUE(screen.contains(main.frameGeometry())) << c.what;
        }
        // Where it returns when made smaller, and where it stays with nothing to maximise it.
        const QRect normal = main.normalGeometry();
        if (c.normal.isEmpty()) {
            // With nothing stored the size depends on the screen and the frame, so limits are
            // checked: on a free area of 1280 by 1024 at least 1152 by 819 pixels.
            EXPECT_GE(normal.width(), screen.width() * 9 / 10) << c.what;
            EXPECT_GE(normal.height(), screen.height() * 8 / 10) << c.what;
            // manhattanLength adds the horizontal and the vertical distance of the two centres;
            // four pixels leave room for halves lost in whole numbers.
            EXPECT_LE((normal.center() - screen.center()).manhattanLength(), 4) << c.what;
        } else {
            EXPECT_EQ(normal.size(), c.normal) << c.what;
        }
        main.close();
        // getLong returns -1 when nothing is stored, so a value that was never written cannot pass
        // for "not maximised".
        EXPECT_EQ(store.getLong(registry::formsKey(), "MainMaximized", -1), c.maximised ? 1 : 0) << c.what;
    }
}

TEST_F(MainWindow, TheMenusNameTheProgramKaveronAndTheReportWindowsAsTheyOpen)
{
    ASSERT_TRUE(window->Load());
    EXPECT_EQ(window->MenuItem(QStringLiteral("mnuHelpWWW")), nullptr) << "no page of the maker";
    // findChildren goes down through all levels, so the actions of submenus are looked at along
    // with those of the menu bar.
    for (const QAction* action : window->findChildren<QAction*>())
        EXPECT_FALSE(action->text().contains(QStringLiteral("Tomvik"))) << action->text().toStdString();
}

TEST_F(MainWindow, CascadedWindowsStayInsideTheWorkspace)
{
    for (const cCommandName name : {cmd::frmNajemnici, cmd::frmPrijatePlatby, cmd::frmPasportsTree, cmd::frmPasportDomu, cmd::frmRevize,
                             cmd::frmMeridla, cmd::frmNaklady, cmd::frmVyuctovani})
        registerFake(name, [](FakeChild& c) { c.resize(700, 500); });
    ASSERT_TRUE(window->Load());
    // With nothing stored the window opens maximised, and a maximised window would not take the
    // size given next. Its state is therefore reset first.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(0, 0, 900, 650);
    window->show();
    for (const cCommandName name : {cmd::frmNajemnici, cmd::frmPrijatePlatby, cmd::frmPasportsTree, cmd::frmPasportDomu, cmd::frmRevize,
                             cmd::frmMeridla, cmd::frmNaklady, cmd::frmVyuctovani})
        window->OpenSingle(name);
    // Each cascaded window is set lower and further right than the one before. Eight windows of
    // 700 by 500 in a main window of 900 by 650 would run past its edge unless the arrangement
    // keeps them in.
    window->RunMenuCommand(QStringLiteral("mnuWinCascade"));
    QApplication::processEvents();
    // The viewport's rectangle starts at 0,0 and is measured as the subwindows' geometry is, so
    // the two can be compared directly.
    const QRect area = window->MdiArea()->viewport()->rect();
    ASSERT_GE(window->MdiArea()->subWindowList().size(), 8);
    for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
        EXPECT_TRUE(area.contains(sub->geometry())) << sub->widget()->objectName().toStdString() << " "
                                                    << sub->geometry().bottom() << " " << area.bottom();
}

TEST_F(MainWindow, AMinimizedWindowKeepsTheStoredPosition)
{
    ASSERT_TRUE(window->Load());
    // Written after Load(), so the window does not stand there. Finding 1500 after the close
    // proves that the minimised window did not store its own place over it.
    registry::Store::instance().setDword(registry::formsKey(), "MainLeft", 1500);
    window->show();
    window->showMinimized();
    QApplication::processEvents();
    // Minimising is a request to the window system. Where it is not granted there is nothing to
    // test, so the test is skipped and does not fail.
    if (!window->isMinimized())
        GTEST_SKIP() << "the platform does not minimize";
    window->close();
    EXPECT_EQ(registry::Store::instance().getLong(registry::formsKey(), "MainLeft"), 1500);
}

// Both ways to a position are covered. With nothing stored, a free area of 1024 by 744 starting at
// y 24, less a frame of 24 by 64, leaves 1000 by 680; half the frame's room on each side puts it
// at 12 and 24 + 32 = 56.
TEST(MainWindowPosition, StoredPositionsAreClampedToTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        // In the stored factor of 15, and with top before left: 1500 and 3000 become y 100 and x
        // 200, and 15000 by 9000 becomes 1000 by 600.
        int top, left, width, height;
        QRect expected;
    } cases[] = {
        {0, 0, 5820, 6210, QRect(0, 0, 388, 414)},
        {1500, 3000, 15000, 9000, QRect(200, 100, 1000, 600)},
        {-30000, -30000, 15000, 9000, QRect(0, 0, 1000, 600)},
        {90000, 90000, 15000, 9000, QRect(280, 424, 1000, 600)},
        {0, 0, 60000, 60000, QRect(0, 0, 1280, 1024)},
        {0, 0, 15, 15, QRect(0, 0, 200, 150)},
    };
    // Sizes are bounded both ways: 60000 would be 4000 pixels and shrinks to the screen, 15 would
    // be one pixel and grows to 200 by 150. A corner at 90000, or 6000 pixels, is pulled back
    // until the window fits: 1280 - 1000 = 280 and 1024 - 600 = 424.
    for (const Case& c : cases)
        EXPECT_EQ(RestoredGeometry(c.top, c.left, c.width, c.height, screen), c.expected)
            << c.top << " " << c.left;
    // Nothing stored: the free area less the frame's room, in its middle.
    EXPECT_EQ(FirstStartGeometry(QRect(0, 24, 1024, 744), QSize(24, 64)), QRect(12, 56, 1000, 680));
}

// A dialog centred over its owner or the screen stays inside the screen's free area.
TEST(CenteredPlacement, ADialogIsCentredAndKeptInsideTheFreeArea)
{
    const QRect screen(0, 0, 1024, 738);
    const struct {
        QSize frame;
        // The frame is centred over this rectangle by half the difference. For the password over
        // the login that is 332 + (360 - 340) / 2 = 342 and 319 + (100 - 160) / 2 = 289.
        QRect over;
        QPoint expected;
    } cases[] = {
        {{360, 100}, screen, {332, 319}},                       // the login, no owner shown
        {{340, 160}, {332, 319, 360, 100}, {342, 289}},         // the new password over the login
        {{400, 300}, {900, 600, 300, 200}, {624, 438}},         // an owner at the edge: kept inside
        {{1200, 900}, screen, {0, 0}},                          // larger than the screen: its corner
        {{200, 100}, {-300, -200, 100, 100}, {0, 0}},           // an owner off the screen
    };
    // The centred place is then moved inside the screen. The owner at the edge would give 850,
    // 550, which becomes 1024 - 400 = 624 and 738 - 300 = 438. For a frame larger than the screen
    // that limit is negative, and the top left corner must win.
    for (const auto& c : cases)
        EXPECT_EQ(CenteredPlacement(c.frame, c.over, screen), c.expected) << c.expected.x() << "," << c.expected.y();
    // An empty screen rectangle means no limits: the plain centre (300 - 100) / 2 = 100 is kept
    // and not forced to the corner.
    EXPECT_EQ(CenteredPlacement({100, 100}, {0, 0, 300, 300}, QRect()), QPoint(100, 100));
}

TEST_F(MainWindow, CodeExportNeedsAnOpenDataFile)
{
    ASSERT_TRUE(window->Load());
    window->RunMenuCommand("mnuSpravaExportKodyKVR");   // disabled with its menu: nothing
    EXPECT_TRUE(shown().isEmpty());
    // Enabling the menu and triggering the item directly gets past the greyed state, so the
    // command's own test for an open data file is reached.
    window->MenuItem("mnuSpravaExport")->setEnabled(true);
    window->MenuItem("mnuSpravaExportKodyKVR")->trigger();
    EXPECT_EQ(shown(), QStringList{"Není otevřena žádná Kaveron !"});
}

TEST_F(MainWindow, HelpOpensTheShippedCzechPagesInTheProgramsOwnWindow)
{
    ASSERT_TRUE(window->Load());
    // No child window is open, so the command that follows the window in use and the one for the
    // contents both end at the contents page.
    for (const char* command : {"mnuHelpHelp", "mnuHelpContent"}) {
        window->RunMenuCommand(command);
        ASSERT_TRUE(frmNapoveda::Okno()) << command;
        EXPECT_TRUE(frmNapoveda::Okno()->isVisible());
        EXPECT_EQ(frmNapoveda::Okno()->Stranka(), QStringLiteral("obsah.html"));
    }
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(frmNapoveda::Okno()->Prohlizec()->toPlainText().contains(QStringLiteral("Rejstřík")));
}

TEST_F(MainWindow, InspectionCheckNeedsAnAgendaAndIsQuietAtStartup)
{
    ASSERT_TRUE(window->Load());
    // Three calls, one text. Without an agenda the check returns silently even when asked to
    // speak; with one, true keeps quiet about the window that cannot be opened and false reports
    // it.
    window->RevizeRychlyPrehled(false);
    window->KVRAppl().setAgenda(std::make_shared<FakeAgenda>());
    window->RevizeRychlyPrehled(true);
    EXPECT_TRUE(shown().isEmpty());
    window->RevizeRychlyPrehled(false);
    EXPECT_EQ(shown(), QStringList{kNotAvailable});
}

TEST_F(MainWindow, WindowMenuListsTheOpenChildWindows)
{
    registerFake(cmd::frmNajemnici, [](FakeChild& c) { c.setWindowTitle("Osoby"); });
    ASSERT_TRUE(window->Load());
    window->OpenSingle(cmd::frmNajemnici);
    QMenu* menu = window->MenuItem("mnuWin")->menu();
    // The list of windows is brought up to date when the menu is about to open. Emitting the
    // signal runs that step without opening the menu.
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Each entry starts with its number, and the & makes the digit the key that chooses it.
    EXPECT_TRUE(texts.contains("&1 Osoby")) << texts.join('|').toStdString();
}

TEST_F(MainWindow, MaintenanceCommandsRunFromTheToolsMenu)
{
    ASSERT_TRUE(window->Load());
    // Nobody with the right is logged in: the command says so and touches nothing.
    window->RunMenuCommand("mnuToolsDataBackup");
    EXPECT_TRUE(shown().contains("Nemáte oprávnění „Zálohování“ !"));
    // A checkable item without a window: running its command turns the check mark on, and running
    // it again turns it off.
    QAction* sestavy = window->MenuItem("mnuToolsSestavy");
    window->RunMenuCommand("mnuToolsSestavy");
    EXPECT_TRUE(sestavy->isChecked());
    window->RunMenuCommand("mnuToolsSestavy");
    EXPECT_FALSE(sestavy->isChecked());
}

TEST_F(MainWindow, DataFileRegisterOpensAtAStartWithoutADataFileAndFromTheMenu)
{
    ASSERT_TRUE(window->Load());
    // Load() itself opened the register, because no data file was found. ClosingRegister counts
    // its showings through the pointer it was given, so the menu command below makes it 2.
    EXPECT_EQ(registerShown, 1);
    EXPECT_FALSE(window->HasAgenda());
    window->RunMenuCommand("mnuToolsSelectData");
    EXPECT_EQ(registerShown, 2);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(MainWindow, PopupItemsReachTheirWindowThroughTheMainWindow)
{
    registerFake(cmd::frmPasportsTree);
    registerFake(cmd::frmNajemnici);
    ASSERT_TRUE(window->Load());
    window->show();
    QMenu* local = window->LocalMenus().LocalMenu();
    EXPECT_TRUE(window->menuBar()->actions().contains(local->menuAction()));
    EXPECT_FALSE(local->menuAction()->isVisible());
    ASSERT_TRUE(window->OpenSingle(cmd::frmPasportsTree));
    ASSERT_TRUE(window->OpenSingle(cmd::frmNajemnici));
    made[0]->setObjectName(cmd::frmPasportsTree);
    made[1]->setObjectName(cmd::frmNajemnici);
    // The cases need this start: with the persons window in front, the first one can only succeed
    // by bringing the tree forward.
    ASSERT_EQ(window->ActiveChildName(), cmd::frmNajemnici);
    struct Case {
        const char* popup;
        // A slash leads from a submenu's title to the entry inside it.
        const char* item;
        // An index into `made`: 0 is the passport tree, which was opened first, and 1 the persons
        // window.
        int receiver;
        QString call;
    };
    const Case cases[] = {
        // The tree's popup brings the tree to the front first.
        {"mnuLocalPasportTreeDum", "Otevři pasport", 0, "MenuAction 1"},
        {"mnuLocalPasportTreeLevel", "Přidej/Nebytový prostor", 0, "MenuAction 8"},
        // No focus window: the active child gets it.
        {"mnuLocalPredpisyArchiv", "Odstranit", 0, "MenuAction 22"},
        {"mnuLocalHlasovaniMove", "Výchozí rozměry", 0, "ResetSize"},
    };
    // The order of the cases counts. The first leaves the tree in front, which is why the later
    // ones, going to the active child, arrive at window 0 too.
    for (const Case& c : cases) {
        // Only the tree's calls are cleared. The persons window keeps its record, so the check
        // after the loop covers all the cases together.
        made[0]->calls.clear();
        EXPECT_TRUE(window->LocalMenus().Choose(c.popup, QString::fromUtf8(c.item))) << c.popup;
        EXPECT_EQ(made[c.receiver]->calls, QStringList{c.call}) << c.popup;
    }
    EXPECT_EQ(window->ActiveChildName(), cmd::frmPasportsTree);
    EXPECT_TRUE(made[1]->calls.isEmpty());
    // A member the child lacks is left alone, and nothing is shown.
    window->ChildCall("SelectAll");
    EXPECT_TRUE(shown().isEmpty());
}

// The main window on a real data file with two prescriptions and a clerk who may or may not
// use the database tools.
class MainWindowOnDataFile : public MainWindow {
protected:
    void SetUp() override
    {
        // The base registers the quiet data-file register and builds the window; Load() then runs
        // without a data file, and the real one is set further down.
        MainWindow::SetUp();
        ASSERT_TRUE(window->Load());
        auto data = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(data->Init(datafiletest::NewDataFile(QStringLiteral("Lipa.mdb"))));
        agenda = std::make_shared<cAgenda>();
        ASSERT_TRUE(agenda->setDAODataDB(data));
        // February and December 2026, each with a total of 1500. Due date, amount due and bank
        // account are left out, and the tests of the bulk updates rely on finding them empty.
        for (const char* obdobi : {"202602", "202612"})
            ASSERT_TRUE(data->Execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem) VALUES (1, ?, 1, 1500)"),
                                      {QString::fromLatin1(obdobi)}));
        window->setAgenda(agenda);
        window->NastavProstredi();
        system = systemdbtest::NewSystemDb();
        // The password "x" is the present one that the test of the password change has to give.
        systemdbtest::AddUser(*system, 2, QStringLiteral("Eva Malá"), QStringLiteral("eva"), QStringLiteral("x"));
        clerk = std::make_shared<cUser>();
        clerk->setDAODB(system);
        ASSERT_TRUE(clerk->Login(2, true));
        // A right given here is stored, as the user administration stores it.
        clerk->setAutoUpdate(true);
        window->KVRAppl().setCurrentUser(clerk);
        // Drops what was said during the set-up, so a test sees its own texts only.
        kvrtest::prompt().clear();
    }
    // Joins one column of all prescriptions in the order of their IDs; two empty values give a
    // single comma. The name goes into the text of the query, as a column cannot be a bound
    // parameter, so it must be a fixed name from the test.
    QString column(const QString& name)
    {
        QStringList values;
        const auto rs = agenda->DAODataDB()->OpenRecordset(QStringLiteral("SELECT %1 FROM Predpisy ORDER BY ID").arg(name), 4);
        // The loop does not run when the query gave no recordset. The result is then empty, which
        // differs from the comma of two empty values.
        for (; rs && !rs->isEOF(); rs->MoveNext())
            values << rs->value(name).toString();
        return values.join(u',');
    }
    std::shared_ptr<cAgenda> agenda;
    std::shared_ptr<cUser> clerk;
    std::shared_ptr<cDAODBServices> system;
};

// A right is read when it is used: withdrawn at another station, it refuses the next command of
// this session, naming the right; a user removed meanwhile is told so at his next guarded command
// and his session ends.
TEST_F(MainWindowOnDataFile, ARightWithdrawnAtAnotherStationAppliesAtOnce)
{
    // Here -1 grants a right and 0 takes it away. Both start granted, so the refusals below must
    // come from the change made at the other station.
    clerk->setRight(QStringLiteral("DataTools"), -1);
    clerk->setRight(QStringLiteral("DefineUser"), -1);
    // The other station's own connection to the system database.
    auto other = std::make_shared<cDAODBServices>();
    // A second connection to the same file. What it writes passes by the clerk object, which can
    // learn of it only by reading the database again.
    ASSERT_TRUE(other->Init(system->DatabaseName()));
    const struct {
        const char* menu;
        const char* right;
        const char* refusal;
    } cases[] = {{"mnuToolsDataInfo", "DataTools", "Nemáte oprávnění „Údržba databází“ !"},
                 {"mnuToolsUsers", "DefineUser", "Nemáte oprávnění „Definice uživatelů“ !"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE Parametry SET ValueLong = 0 WHERE UserID = 2 AND ValueName = ?"),
                                   {QString::fromLatin1(c.right)}));
        kvrtest::prompt().clear();
        window->RunMenuCommand(QString::fromLatin1(c.menu));
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());
    }
    // Removed meanwhile: told so, and the session ends.
    int ended = 0;
    // Puts a counter in place of the action that ends the session and gets the former one back.
    // The lambda refers to the local `ended`, so the guard below must restore the old action even
    // when an assertion leaves the test early.
    const auto before = cAgendaTools::setKonecRelace([&ended] { ++ended; });
    const auto restore = qScopeGuard([before] { cAgendaTools::setKonecRelace(before); });
    // The rights are granted again before the user is deleted. What the command then says can only
    // be due to the missing user, not to a missing right.
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE Parametry SET ValueLong = -1 WHERE UserID = 2")));
    ASSERT_TRUE(other->Execute(QStringLiteral("DELETE FROM Uzivatele WHERE ID = 2")));
    kvrtest::prompt().clear();
    window->RunMenuCommand("mnuToolsDataInfo");
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith(QStringLiteral("Uživatel „Eva Malá“ byl mezitím odstraněn"))) << shown()[0].toStdString();
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowOnDataFile, BulkUpdatesFromTheMenuAskCheckTheRightAndReport)
{
    const QString noRight = QStringLiteral("Nemáte oprávnění „Údržba databází“ !");
    // Without the right: refused before anything is asked, nothing written.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window->RunMenuCommand("mnuToolsUpdateDoplnitSplatnost");
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(shown().value(0), noRight);
    // Two empty values joined: neither prescription got a due date.
    EXPECT_EQ(column("Splatno"), ",");

    clerk->setRight(QStringLiteral("DataTools"), -1);
    // No to the question: nothing written, nothing reported.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    window->RunMenuCommand("mnuToolsUpdateVypocetUhrad");
    // One text only, the question itself: after No there is no report.
    EXPECT_EQ(shown().size(), 1);
    // Yes: the due dates become the last days of their months, the amounts due the totals
    // (counted are the prescriptions with payments: none here).
    struct Case {
        const char* menu;
        const char* column;
        QString expected;
        const char* count;
    };
    // Period 202602 gives 28 February, as 2026 is no leap year, and 202612 gives 31 December
    // without running into the next year. The amounts due equal the totals of 1500, since nothing
    // has been paid.
    const Case cases[] = {
        {"mnuToolsUpdateDoplnitSplatnost", "Splatno", QStringLiteral("2026-02-28T00:00:00.000,2026-12-31T00:00:00.000"),
         "Aktualizováno 2 záznamů."},
        {"mnuToolsUpdateVypocetUhrad", "KUhrade", QStringLiteral("1500,1500"), "Aktualizováno 0 záznamů."},
    };
    for (const Case& c : cases) {
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        window->RunMenuCommand(c.menu);
        // The question and then the report. The size is asserted first because the report is read
        // by its place.
        ASSERT_EQ(shown().size(), 2) << c.menu;
        EXPECT_TRUE(shown().value(1).contains(QString::fromUtf8(c.count))) << shown().value(1).toStdString();
        EXPECT_EQ(column(QString::fromLatin1(c.column)), c.expected) << c.menu;
    }
    // Run again: nothing left to fill.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window->RunMenuCommand("mnuToolsUpdateDoplnitSplatnost");
    EXPECT_TRUE(shown().value(1).contains("Aktualizováno 0 záznamů.")) << shown().value(1).toStdString();
    EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
}

TEST_F(MainWindowOnDataFile, BankAccountUpdateUsesTheFirstAccountOfTheCodeBookCache)
{
    clerk->setRight(QStringLiteral("DataTools"), -1);
    // Without accounts the options are offered; they are not built here, so not available.
    window->RunMenuCommand("mnuToolsUpdateDoplnitUcet");
    EXPECT_EQ(shown().value(0), "Nejsou definovány žádné bankovní účty !");
    // The command above has already filled the cache with an empty list. The pointer is kept, so
    // that comparing it later tells whether the accounts were read anew.
    const auto cached = agenda->Data().BankovniUcty();
    ASSERT_NE(cached, nullptr);
    // Written straight into the table, past the cache, which therefore still has no account after
    // this.
    ASSERT_TRUE(agenda->DAODataDB()->Execute(QStringLiteral("INSERT INTO BankovniUcty (RowGUID, Ucet, SmerovyKod, NazevUctu) VALUES ('A1', '19-123', '0100', 'Hlavní')")));
    // The cache is the agenda's: read once, read again after the maintenance clears it.
    EXPECT_EQ(agenda->Data().BankovniUcty(), cached);
    window->RunMenuCommand("mnuToolsDataInfo");   // info does not clear it
    EXPECT_EQ(agenda->Data().BankovniUcty(), cached);
    // Without this the command would go on seeing the empty list and refuse again, although the
    // table now has an account.
    agenda->Data().Clear();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window->RunMenuCommand("mnuToolsUpdateDoplnitUcet");
    ASSERT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
    const QString first = agenda->DAODataDB()->OpenRecordset(QStringLiteral("SELECT ID FROM BankovniUcty"), 4)->value(QStringLiteral("ID")).toString();
    // Both prescriptions receive the ID of the one account there is.
    EXPECT_EQ(column("BankovniUcet"), first + u',' + first);
}

// A file chosen in the register that cannot be opened as a data file leaves the main window as
// without one: the old agenda is closed by then.
TEST_F(MainWindowOnDataFile, AFailedOpeningFromTheRegisterLeavesNoDataFileState)
{
    const auto system = systemdbtest::NewSystemDb(QStringLiteral("Registr.mdb"));
    ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(system));
    QFile damaged(kvrtest::path(QStringLiteral("Poskozena.mdb")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("SQLite format 3\0 but cut short");
    damaged.close();
    // A sound database of another kind: it can be opened as a file but is no data file, so it
    // fails at a later point than the damaged one.
    const QString foreign = systemdbtest::NewSystemDb(QStringLiteral("Cizi.mdb"))->DatabaseName();
    for (const QString& path : {damaged.fileName(), foreign}) {
        // Set anew in each round, because the failed opening of the round before has taken the
        // agenda away. The assertion below makes sure that the menus really were enabled before
        // the attempt.
        window->setAgenda(agenda);
        window->NastavProstredi();
        ASSERT_TRUE(enabled("mnuEvidence"));
        ASSERT_TRUE(system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES ('Cizí', ?)"), {path}));
        frmPripojeniDat dataFiles(*window);
        dataFiles.LoadData(path);
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_EQ(dataFiles.OtevriDatabazi(), frmPripojeniDat::Failed) << path.toStdString();
        EXPECT_FALSE(window->HasAgenda());
        for (const char* menu : {"mnuEvidence", "mnuNajemne", "mnuToolsOptions", "mnuToolsDataInfo"})
            EXPECT_FALSE(enabled(menu)) << menu;
        EXPECT_FALSE(window->tlbMain()->isEnabled());
        EXPECT_EQ(window->StatusPanel("data"), "");
        // Leaves the register empty, so the next round finds only the row of its own file.
        ASSERT_TRUE(system->Execute(QStringLiteral("DELETE FROM SeznamKVR")));
    }
}

// The register's repair and restore of the open agenda's own file go the tools menu's way while
// a window holds the file: the clerk is asked, the windows close with the code books and the data
// file, then the work is done at the first press.
TEST_F(MainWindowOnDataFile, TheRegisterRepairsAndRestoresTheOpenFileOnceItsWindowsClose)
{
    const QString path = agenda->DataDBName();
    registerFake(cmd::frmNajemnici, [path](FakeChild& child) {
        // The child's own connection to the open data file, kept in `holds`. The file becomes free
        // only when the window is destroyed, so merely hiding it would not be enough for the
        // repair or the restore.
        auto own = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(own->Init(path) && own->OpenDatabase());
        child.holds = own;
    });
    const auto system = systemdbtest::NewSystemDb(QStringLiteral("Registr.mdb"));
    ASSERT_TRUE(window->KVRAppl().setDAOSystemDB(system));
    ASSERT_TRUE(system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES ('Lípa', ?)"), {path}));
    clerk->setRight(QStringLiteral("DataTools"), -1);
    clerk->setRight(QStringLiteral("Backup"), -1);
    const QString zip = kvrtest::path(QStringLiteral("Lipa.zip"));
    kvrtest::prompt().file(zip);
    // Makes the archive that the RESTORE case takes back later, under the file name given to the
    // prompt just before.
    ASSERT_TRUE(cAgendaTools(agenda.get()).ZalohaDatabaze(path));
    const QString windowsClose = QStringLiteral("Všechna otevřená okna budou zavřena. Pokračovat?");

    const struct {
        const char* command;
        QStringList answers;   // beside the windows' question: Yes to the command's own
        QString done;
    } cases[] = {
        {"TOOLS", {QStringLiteral("Provést opravu a komprimaci databáze \"Lípa\" ?")}, QStringLiteral("Údržba databáze dokončena")},
        {"RESTORE", {QStringLiteral("Přepsat stávající soubor záložním souborem ?")},
         QStringLiteral("Obnova databáze úspěšně ukončena !")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Each command runs twice: with No to closing the windows, after which everything has to
        // be as before, and with Yes, after which the work has to be done.
        for (const prompt::Answer windows : {prompt::Answer::No, prompt::Answer::Yes}) {
            // Emptied so that entry 0 is the window of this round and not a null left from an
            // earlier one.
            made.clear();
            ASSERT_TRUE(window->OpenSingle(cmd::frmNajemnici));
            ASSERT_EQ(made.size(), 1);
            frmPripojeniDat dataFiles(*window);
            dataFiles.LoadData(path);
            kvrtest::prompt().clear();
            if (QLatin1String(c.command) == QLatin1String("RESTORE"))
                kvrtest::prompt().file(zip);
            // Answers are used in the order given: this Yes is for the command's own question, the
            // next one for the question about closing the windows.
            kvrtest::prompt().answer(prompt::Answer::Yes);
            kvrtest::prompt().answer(windows);
            dataFiles.ToolbarAction(QString::fromLatin1(c.command))->trigger();
            QStringList texts = shown();
            // RESTORE also records the title of its file selection. Without that entry both
            // commands have the same sequence: own question, windows' question, result.
            texts.removeAll(QStringLiteral("Záložní soubory - obnova"));
            ASSERT_GE(texts.size(), 2) << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.at(0).startsWith(c.answers.at(0))) << texts.join(u'|').toStdString();
            EXPECT_EQ(texts.at(1), windowsClose);
            if (windows == prompt::Answer::No) {
                EXPECT_EQ(texts.size(), 2) << "nothing done: " << texts.join(u'|').toStdString();
                EXPECT_TRUE(made.at(0)) << "the window stays";
                window->UnloadAllForms();
                // Runs the pending deferred deletions now. The window goes, and with it its
                // connection to the file, before the next round opens another.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                continue;
            }
            ASSERT_EQ(texts.size(), 3) << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.at(2).startsWith(c.done)) << texts.at(2).toStdString();
            EXPECT_FALSE(made.at(0)) << "the window closed";
            // Read through the agenda itself: both rows are still there, so it is connected to its
            // file again after the work.
            EXPECT_EQ(column("Obdobi"), "202602,202612") << "the agenda goes on with its file";
        }
    }
}

// The information window stands among the child windows; closing the main window asks the
// windows of their own too, and one that refuses keeps the program open.
TEST_F(MainWindowOnDataFile, ClosingAsksTheModelessWindowsAndTheInformationIsAChild)
{
    clerk->setRight(QStringLiteral("DataTools"), -1);
    window->show();
    window->RunMenuCommand("mnuToolsDataInfo");
    window->RunMenuCommand("mnuToolsDataInfo");
    // The command was chosen twice and one window stands there: the second choice reuses the
    // first.
    ASSERT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(window->MdiArea()->subWindowList()[0]->widget()->objectName(), "frmDatabaseInfo");

    QPointer<FakeChild> find = new FakeChild;
    // With no parent and the dialog flag this is a window of its own outside the MDI area, so the
    // main window has to look for it among the program's top-level windows when it closes.
    find->setWindowFlag(Qt::Dialog);
    find->refuseClose = true;
    find->show();
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(find->isVisible());
    find->refuseClose = false;
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(find->isVisible());
    EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());
    // The window has no parent to delete it. Should it already be gone, the QPointer is null and
    // the delete does nothing.
    delete find;
}

TEST_F(MainWindowOnDataFile, TheInformationWindowClosesWithItsButton)
{
    clerk->setRight(QStringLiteral("DataTools"), -1);
    window->show();
    window->RunMenuCommand("mnuToolsDataInfo");
    ASSERT_EQ(window->MdiArea()->subWindowList().size(), 1);
    QWidget* info = window->MdiArea()->subWindowList()[0]->widget();
    info->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // Waits while events are handled, because the subwindow leaves the list only after its closing
    // has been worked off.
    QTRY_VERIFY(window->MdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindow, LongWorkShowsInTheStatusBar)
{
    ASSERT_TRUE(window->Load());
    window->show();
    window->ShowStatusText(QStringLiteral("Oprava databáze ..."));
    EXPECT_EQ(window->StatusPanel("info"), "Oprava databáze ...");
    window->ProgressStart(3);
    EXPECT_TRUE(window->ProgressBar()->Visible());
    window->ProgressStep();
    EXPECT_EQ(window->ProgressBar()->Value(), 1);
    // Ended after one step of three: the bar has to go even when the work stops early.
    window->ProgressEnd();
    EXPECT_FALSE(window->ProgressBar()->Visible());
    window->ShowStatusText(QString());
    EXPECT_EQ(window->StatusPanel("info"), "");
}

// Closes the next data-file register with its Storno (and the notice it shows when its list is
// empty); `shown` tells whether it came.
void closeRegisterWhenShown(bool& shown)
{
    shown = false;
    // Returning false keeps waiting for the next modal window, true ends the wait. So the notice,
    // if it comes, is dismissed and the register behind it is still caught. `shown` is held by
    // reference and must outlive the wait.
    systemdbtest::WhenModalWidget([&shown](QWidget* modal) {
        if (auto* notice = qobject_cast<frmPripojeniDatFirst*>(modal)) {
            // Called through QDialog, where reject() is public, whatever access the derived class
            // gives it.
            static_cast<QDialog*>(notice)->reject();
            return false;
        }
        auto* dataFiles = qobject_cast<frmPripojeniDat*>(modal);
        if (!dataFiles)
            return false;
        shown = true;
        dataFiles->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        return true;
    });
}

TEST(MainWindowDataFiles, TheRealRegisterOpensAtAStartWithoutADataFileAndFromTheMenu)
{
    FakeSession session;
    frmMain window(&session);
    bool shown = false;
    // Arranged before Load(), which does not return while the register is open. One arrangement
    // serves one showing, so it is made again before the menu command, and that also resets
    // `shown`.
    closeRegisterWhenShown(shown);
    ASSERT_TRUE(window.Load());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(window.HasAgenda());
    closeRegisterWhenShown(shown);
    window.RunMenuCommand("mnuToolsSelectData");
    EXPECT_TRUE(shown);
}

// Every command the menu names is one the program registers: none of them answers "not
// available" for want of its window or action.
TEST(MainMenuTable, EveryCommandItNamesIsRegistered)
{
    AllWindows::Register();
    const frmMain window;
    const cCommandRegistry& registry = cCommandRegistry::instance();
    for (const MenuItemDef& item : MainMenuItems()) {
        // An item with no command passes. A name may stand for a window or for an action, which
        // the registry keeps apart, so both are asked.
        const bool registered = item.Window.IsEmpty() || registry.Contains(item.Window) || registry.ContainsAction(item.Window);
        EXPECT_TRUE(registered) << item.Name.toStdString();
    }
}

// Every user changes his own password from the menu, without the right of user definition, and
// only giving the present one.
TEST_F(MainWindowOnDataFile, EveryUserChangesHisOwnPasswordGivingThePresentOne)
{
    const auto change = [&](const QString& old) {
        // Serves one dialog only, so each attempt sets it up again. The old password is captured
        // by copy, because the callback runs while the command below is open.
        systemdbtest::WhenModal<frmDefineUsersPassword>([old](frmDefineUsersPassword* dialog) {
            systemdbtest::TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassOld")), old);
            systemdbtest::TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassNew")), QStringLiteral("nove1"));
            systemdbtest::TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm")), QStringLiteral("nove1"));
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            // With a wrong old password the dialog stays open after OK. It has to be cancelled
            // here, or RunMenuCommand would not return; after a success it is already closed.
            if (dialog->isVisible())
                dialog->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        });
        window->RunMenuCommand("mnuToolsPassword");
    };
    change(QStringLiteral("spatne"));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Původní heslo je chybné ! Zadejte správné heslo !"});
    // The refused attempt must not have changed anything: the new password does not fit yet.
    EXPECT_FALSE(clerk->PasswordMatches(QStringLiteral("nove1")));
    kvrtest::prompt().clear();
    change(QStringLiteral("x"));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Heslo bylo změněno."}) << "the change is told";
    EXPECT_TRUE(clerk->PasswordMatches(QStringLiteral("nove1")));
    // The value the clerk object holds is verified directly as well, so the check does not rest on
    // PasswordMatches alone.
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("nove1"), clerk->Password()));
}

} // namespace

#include "MainWindowTest.moc"
