/*
 * Builds the main window's menus and toolbar from tables, takes the program through its start and
 * its end, and opens windows by name through the command registry. Load attaches the system
 * database, logs the user in and opens the data file; Show comes after it and runs the agenda's
 * start-up tasks. A menu click goes through RunMenuCommand to openWindow or runOwnCommand, which
 * offers the name to the maintenance commands first. A toolbar click goes to the active card first
 * and otherwise falls back on the same two methods. Actions are kept by name, so windows switch
 * them without knowing the widgets.
 */
#include "KVR/app/frmMain.h"
#include "KVR/app/frmSplash.h"

#include "KVR/helpers/RestoredGeometry.h"

#include "KVR/app/IMainWindowSession.h"
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/MainToolbarTable.h"
#include "KVR/app/cMainMaintenanceHost.h"
#include "KVR/app/cMaintenanceCommands.h"
#include "KVR/app/frmAbout.h"
#include "KVR/app/frmWelcomeStartup.h"
#include "KVR/datafiles/frmDefineUsers.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/helpers/AppVersion.h"
#include "KVR/helpers/StepAside.h"
#include "KVR/helpers/cLockWaitNotice.h"
#include "KVR/helpers/cLongWork.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/helpers/modUtils.h"
#include "KVR/session/IAgenda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMaximisedChildren.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/shell/cProgressBar.h"
#include "KVR/shell/frmNapoveda.h"
#include "KVR/shell/modNapoveda.h"
#include "KVR/windowparts/ToolButtonIcons.h"
#include "KVR/windowparts/cReadOnlyCard.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/widgets/cursor/cBusyCursor.h"
#include "platform/widgets/twips/Twips.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/widgets/fit/WindowFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {


// The named item or button; a name the window does not have is logged and gives null.
QAction* namedAction(const QHash<QString, QAction*>& actions, const QString& name, const QString& missingLog)
{
    // value() gives null for an unknown name and adds nothing to the hash, as operator[] would.
    QAction* action = actions.value(name);
    if (!action)
        modUtils::WriteLog(missingLog.arg(name), false, 48);
    return action;
}

void logNotOpened(cCommandName window)
{
    modUtils::WriteLog(QStringLiteral("KVR.frmMain: okno %1 se nepodařilo otevřít").arg(window.ToString()), true, 48);
}

// Makes a window of the registry under the busy cursor; null (after the not-available message
// or the log line) when there is none.
QWidget* createRegistered(cCommandName window, IMainWindow& main)
{
    if (!cCommandRegistry::instance().Contains(window)) {
        modStartup::ShowNotAvailable();
        return nullptr;
    }
    // The busy cursor lives only inside the lambda, so it is gone before a caller runs the new
    // window as a dialog.
    QWidget* made = [&] {
        const cBusyCursor busy;
        return cCommandRegistry::instance().Create(window, main);
    }();
    if (!made)
        logNotOpened(window);
    return made;
}

// The names under which savePosition writes and restorePosition reads; both must use the same
// ones, or the defaults are taken instead of the stored place.
const QString kTop = QStringLiteral("MainTop");
const QString kLeft = QStringLiteral("MainLeft");
const QString kWidth = QStringLiteral("MainWidth");
const QString kHeight = QStringLiteral("MainHeight");
const QString kMaximized = QStringLiteral("MainMaximized");
// What a desktop's frame adds around the window at most: a window this much smaller than the
// screen is taken as one that fills it.
constexpr QSize kFrameRoom{24, 64};

} // namespace

frmMain::frmMain(IMainWindowSession* session, QWidget* parent)
    : QMainWindow(parent), m_Session(session), m_KVRAppl(std::make_unique<cKVRApplication>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kaveron"));
    m_Mdi = new QMdiArea(this);
    m_Mdi->setObjectName(QStringLiteral("mdiArea"));
    m_Mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_Mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A closed card hands the focus back to the window used before it, not to the oldest one.
    m_Mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    new cMaximisedChildren(*m_Mdi);
    setCentralWidget(m_Mdi);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // The popups live under a hidden top menu of their own.
    m_LocalMenus = new cLocalMenus(*this, this);
    menuBar()->addMenu(m_LocalMenus->LocalMenu())->setVisible(false);
    // The commands keep a reference to the host, so the host is made first.
    m_MaintenanceHost = std::make_unique<cMainMaintenanceHost>(*this);
    m_Maintenance = std::make_unique<cMaintenanceCommands>(*m_MaintenanceHost);
    // A window registered before (a test's stand-in) is left in place.
    cCommandRegistry& registry = cCommandRegistry::instance();
    if (!registry.Contains(cmd::frmPripojeniDat)) {
        registry.Register(cmd::frmPripojeniDat,
                          [this](IMainWindow& main) { return new frmPripojeniDat(*this, main.Window()); });
        // Remembered so that the destructor takes back only its own registration. The factory
        // captures this window and must not stay in the registry after it.
        m_OwnsDataFileWindow = true;
    }
    // Ctrl+F4 closes the active child window, where the desktop does not bind it already.
    if (!QKeySequence::keyBindings(QKeySequence::Close).contains(QKeySequence(Qt::CTRL | Qt::Key_F4))) {
        // Qt treats two shortcuts on the same keys as ambiguous and then emits activated for
        // neither, so a second one must not be added.
        auto* closeChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
        connect(closeChild, &QShortcut::activated, this, [this] {
            if (QMdiSubWindow* sub = m_Mdi->activeSubWindow())
                sub->close();
        });
    }
    // Set for the whole program: until the destructor withdraws it, long work reports to this
    // window.
    cLongWork::setFeedback(this);
    cLockWaitNotice::Install();
    // The Help buttons of the questions open the program's help at their topic.
    prompt::setHelpHandler([this](int Context) { ShowHelpTopic(Context); });
    // A filter on the application object sees the events of all windows of the program, dialogs
    // included; eventFilter depends on that for F1.
    qApp->installEventFilter(this);
}

frmMain::~frmMain()
{
    // Another window may have taken over the feedback since, and then it stays with that one.
    if (cLongWork::Feedback() == this) {
        cLockWaitNotice::Remove();
        cLongWork::setFeedback(nullptr);
    }
    prompt::setHelpHandler(nullptr);
    if (m_OwnsDataFileWindow)
        cCommandRegistry::instance().Unregister(cmd::frmPripojeniDat);
    // The child windows go before the application object and its data files.
    const auto windows = m_Mdi->subWindowList();
    // Left to Qt, the child windows would be deleted by the base class destructor, after the
    // members of this class, m_KVRAppl among them, are gone. The loop runs over a copy of the
    // list, since each deletion changes the workspace's own.
    for (QMdiSubWindow* window : windows)
        delete window;
}

// --- loading -----------------------------------------------------------------------------

bool frmMain::Load()
{
    // An optional, so that the busy cursor can be ended before a dialog and started again after
    // it: reset() ends it and emplace() starts it.
    std::optional<cBusyCursor> busy(std::in_place);
    // A repeated Load replaces the earlier register of cards instead of keeping both.
    delete m_MultiForms;
    m_MultiForms = new cMultiForms(this);
    restorePosition();
    m_Panels[QStringLiteral("verze")]->setText(AppVersion::BuildVersionText());

    // Without a session this step and the login are both skipped, and the program runs on with no
    // system database and no user.
    if (m_Session && !m_Session->AttachSystemDB(*m_KVRAppl, this)) {
        busy.reset();
        // The session gives a reason when it found a file it could not use. The text is empty when
        // no file was located, and the general message stands in for it.
        const QString why = m_Session->SystemDBError();
        return endProgram(why.isEmpty() ? QStringLiteral("Nelze připojit systémovou databázi! Program bude ukončen !") : why,
                          prompt::Icon::Critical, QStringLiteral("Databáze"));
    }
    if (m_Session) {
        busy.reset();
        const bool logged = m_Session->Login(*m_KVRAppl, this);
        if (!logged)
            return endProgram(QStringLiteral("Není přihlášen žádný uživatel !  Program bude ukončen !"), prompt::Icon::Exclamation,
                              QStringLiteral("Zabezpečení"));
        busy.emplace();
        m_Panels[QStringLiteral("user")]->setText(m_Session->UserFullName());
        m_Panels[QStringLiteral("user")]->setVisible(true);
    } else {
        modUtils::WriteLog(QStringLiteral("Přihlášení není v tomto sestavení k dispozici; program běží bez "
                                          "systémové databáze a bez přihlášeného uživatele."), false, 48);
    }

    // Opening the data may call offerDataFiles, which runs a dialog, so the busy cursor must be
    // gone by now.
    busy.reset();
    m_KVRAppl->PripojDataKVR([this] { offerDataFiles(); });
    NastavProstredi();

    pbSystem->setMinimum(0);
    pbSystem->setMaximum(100);
    // Called for its side effect: the progress object is made now and tied to pbSystem.
    ProgressBar();
    // Runs after NastavProstredi, which enables the agenda's items. The other way round, an item
    // flagged both for the agenda and as disabled at load would be enabled again.
    applyLoadStates();
    m_Loaded = true;
    return true;
}

bool frmMain::endProgram(const QString& Text, prompt::Icon Icon, const QString& Title)
{
    // The clerk reads the message before the window closes. The result is false in every case, so
    // Load can return it directly.
    prompt::msgBox(Text, prompt::Buttons::Ok, Icon, Title);
    close();
    return false;
}

void frmMain::applyLoadStates()
{
    for (const MenuItemDef& def : MainMenuItems()) {
        // The flags only hide or disable here; an item without them keeps the state it has.
        if (QAction* action = m_Menu.value(def.Name)) {
            if (def.Flags & menuflag::HiddenLoad)
                action->setVisible(false);
            if (def.Flags & menuflag::DisabledLoad)
                action->setEnabled(false);
        }
    }
}

void frmMain::restorePosition()
{
    const registry::Store& store = registry::Store::instance();
    const QString key = registry::formsKey();
    // Stored measures are in twips, as savePosition writes them. At 96 dots per inch 15 twips make
    // a pixel, so the default width 5820 is 388 pixels and the default height 6210 is 414.
    const int top = store.getLong(key, kTop, 0);
    const int left = store.getLong(key, kLeft, 0);
    const int width = store.getLong(key, kWidth, 5820);
    const int height = store.getLong(key, kHeight, 6210);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // The first run has nothing stored: the window takes the screen, also where nothing
    // maximises it, and is maximised. A window left maximised, or as large as the screen (whose
    // frame would reach past its edges), is maximised again.
    const bool prvni = !store.value(key, kWidth);
    const QRect rect = prvni && !available.isEmpty() ? FirstStartGeometry(available, kFrameRoom)
                                                     : RestoredGeometry(top, left, width, height, available);
    // The stored corner is the frame's, so the title bar stays on the screen.
    resize(rect.size());
    move(rect.topLeft());
    // On an available area of 1920 x 1080 the limits are 1896 and 1016: a window of 1900 x 1020
    // counts as filling the screen, one of 1900 x 1000 does not. With no screen known the test is
    // false.
    const bool celaObrazovka = !available.isEmpty() && rect.width() >= available.width() - kFrameRoom.width()
        && rect.height() >= available.height() - kFrameRoom.height();
    // The flag is added to the present state; on a window not shown yet it takes effect at show().
    if (prvni || store.getLong(key, kMaximized, 0) == 1 || celaObrazovka)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMain::savePosition()
{
    // A minimised window writes nothing, so the place stored earlier stays valid.
    if (isMinimized())
        return;
    registry::Store& store = registry::Store::instance();
    const QString key = registry::formsKey();
    store.setDword(key, kMaximized, isMaximized() ? 1 : 0);
    // A maximised window keeps the place it returns to when it is made smaller.
    const QRect normal = isMaximized() && normalGeometry().isValid() ? normalGeometry() : QRect(pos(), size());
    // Width and height are each raised to the usable minimum, so a window squeezed very small does
    // not come back that way.
    const QRect rect(normal.topLeft(), normal.size().expandedTo(fit::WindowFit::UsableMinimum));
    // A window above or left of the screen's origin has negative coordinates, which go in as
    // unsigned 32-bit values: -8 pixels at 15 twips each are -120, stored as 4294967176. Whoever
    // reads them must take them as signed again.
    store.setDword(key, kTop, quint32(twips::fromPixels(rect.top())));
    store.setDword(key, kLeft, quint32(twips::fromPixels(rect.left())));
    store.setDword(key, kWidth, quint32(twips::fromPixels(rect.width())));
    store.setDword(key, kHeight, quint32(twips::fromPixels(rect.height())));
}

void frmMain::Show()
{
    show();
    // The start-up tasks run after show(), so that whatever they open appears over a visible main
    // window.
    AgendaOpened();
}

void frmMain::AgendaOpened()
{
    // The action's result is dropped on purpose of silence: when it cannot be run, no message
    // comes up, unlike in runRegistryAction.
    if (HasAgenda())
        cCommandRegistry::instance().RunAction(cmd::frmUkolyStartup, *this);
}

bool frmMain::HasAgenda() const
{
    return m_KVRAppl->Agenda() != nullptr;
}

void frmMain::NastavProstredi()
{
    // Reading the agenda's name may fail on a damaged file; that is logged, never shown.
    try {
        followAgenda();
    } catch (const std::exception& e) {
        modUtils::WriteLog(QStringLiteral("KVR.frmMain.NastavProstredi: %1").arg(QString::fromUtf8(e.what())), false, 48);
    }
}

void frmMain::followAgenda()
{
    // Holding the shared pointer keeps the agenda alive while its name and path are read.
    const std::shared_ptr<IAgenda> agenda = m_KVRAppl->Agenda();
    const bool open = agenda != nullptr;
    // A file that can only be read says so wherever the clerk works.
    const QString readOnly = open && !agenda->ReadOnlyReason().isEmpty() ? QStringLiteral(" – jen pro čtení") : QString();
    m_Panels[QStringLiteral("data")]->setText(open ? agenda->NazevKVR() + readOnly : QString());
    m_Panels[QStringLiteral("data")]->setToolTip(open ? QStringLiteral("Aktuálně otevřená databáze: %1").arg(agenda->DataDBName())
                                                      : QStringLiteral("Aktuálně otevřená databáze"));
    // Items flagged for the agenda follow it both ways: enabled with one open, disabled without.
    for (const MenuItemDef& def : MainMenuItems()) {
        if (def.Flags & menuflag::Agenda)
            SetMenuControl(def.Name, open);
    }
    m_Toolbar->setEnabled(open);
    // These keys must be in the toolbar table, since a missing one gives a null action here.
    for (const QString& key : {QStringLiteral("NAJEMNICI"), QStringLiteral("ARCHIV_PREDPISU"),
                               QStringLiteral("PRIJATEPLATBY"), QStringLiteral("DRUHYSLUZEB")})
        m_Tool.value(key)->setEnabled(open);
}

std::shared_ptr<cDAODBServices> frmMain::DAOSystemDB()
{
    return m_KVRAppl->DAOSystemDB();
}

cAgenda* frmMain::Agenda()
{
    // Null without an agenda, and also when the open one is not a cAgenda, so HasAgenda can be
    // true while this is null. The application object keeps the ownership.
    return dynamic_cast<cAgenda*>(m_KVRAppl->Agenda().get());
}

void frmMain::setAgenda(std::shared_ptr<cAgenda> agenda)
{
    m_KVRAppl->setAgenda(std::move(agenda));
}

cUser* frmMain::CurrentUser()
{
    // A borrowed pointer, null before the login; the application object shares the ownership of
    // the user.
    return m_KVRAppl->CurrentUser().get();
}

void frmMain::UnloadAllForms()
{
    // close() may be refused and the answer is not looked at here. A caller who needs every window
    // gone checks afterwards, as the maintenance host does by looking for windows still visible.
    const auto windows = m_Mdi->subWindowList();
    for (QMdiSubWindow* window : windows)
        window->close();
    // This list is gathered only after the child windows were closed, so a window that went away
    // with its card is not in it.
    for (QWidget* widget : modelessWindows())
        widget->close();
}

bool frmMain::UvolniDataFile(const QString& Titulek)
{
    return m_Maintenance->UvolniDataFile(Titulek);
}

QList<QWidget*> frmMain::modelessWindows() const
{
    QList<QWidget*> windows;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* widget : tops) {
        // Menus, tooltips and splash screens are top-level widgets as well, but of other window
        // types, so they are passed over.
        const Qt::WindowType type = widget->windowType();
        // Main windows are left out by name as well as by pointer, and the register of data files
        // is left open too.
        if (widget != this && widget->isVisible() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
            && widget->objectName() != QLatin1String("frmMain") && widget->objectName() != cmd::frmPripojeniDat)
            windows << widget;
    }
    return windows;
}

cProgressBar* frmMain::ProgressBar()
{
    if (!m_ProgressBar) {
        m_ProgressBar = new cProgressBar(this);
        m_ProgressBar->setControl(pbSystem);
    }
    return m_ProgressBar;
}

void frmMain::ShowStatusText(const QString& text)
{
    QLabel* info = m_Panels.value(QStringLiteral("info"));
    info->setText(text);
    // repaint() draws at once. An ordinary update would wait for the event loop, which does not
    // run during long work.
    info->repaint();
    // Before the window is shown (the start opens the data file), the splash says it: a start
    // that waits for another station's write shows why. A splash that stepped aside for a
    // dialog stays aside.
    if (!isVisible()) {
        if (auto* splash = qobject_cast<frmSplash*>(StepAside::Shown(QStringLiteral("frmSplash"))))
            splash->setMessage(text);
    }
}

void frmMain::ProgressStart(int steps)
{
    // The number of steps is given first; ProgressStep then moves the bar once per step, and
    // ProgressEnd closes the run.
    ProgressBar()->Activate(float(steps));
}

void frmMain::ProgressStep()
{
    ProgressBar()->Increment();
}

void frmMain::ProgressEnd()
{
    ProgressBar()->Deactivate();
}

// --- closing -----------------------------------------------------------------------------

// The cards holding changes not saved, named by their titles; the clerk says whether to end.
bool frmMain::mayEndWithUnsavedCards()
{
    QStringList karty;
    // The cast gives null for an empty frame and for a window that is not a card, so both are
    // passed over.
    for (QMdiSubWindow* window : m_Mdi->subWindowList())
        if (const auto* child = dynamic_cast<const MainFormChild*>(window->widget()); child && child->HasUnsavedChanges())
            karty << window->widget()->windowTitle();
    if (karty.isEmpty())
        return true;
    if (prompt::msgBox(QStringLiteral("Tyto karty obsahují neuložené změny:\r\n%1\r\n\r\nUkončit program a změny zahodit?")
                           .arg(karty.join(QStringLiteral("\r\n"))),
                       prompt::Buttons::YesNo, prompt::Icon::Question, QStringLiteral("Konec"), 2)
        != prompt::Answer::Yes)
        return false;
    // Done before closeEvent closes the cards, each of which may ask about its unsaved changes
    // itself.
    for (QMdiSubWindow* window : m_Mdi->subWindowList())
        if (auto* child = dynamic_cast<MainFormChild*>(window->widget()))
            child->DiscardChanges();
    return true;
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // Asked before anything else, so a clerk who says no finds the window, the stored position and
    // the progress bar as they were.
    if (!mayEndWithUnsavedCards()) {
        event->ignore();
        return;
    }
    // Stored before the windows close, so the position is kept even if one of them then refuses.
    savePosition();
    if (m_ProgressBar) {
        // pbSystem belongs to the status bar, so the progress object lets go of it before it is
        // deleted.
        m_ProgressBar->setControl(nullptr);
        delete m_ProgressBar;
    }
    // Each child, and each window of its own (the find dialogs, the column chooser), may refuse
    // (a changed card asks whether to save).
    QList<QPointer<QWidget>> windows;
    // The windows are held as QPointers, which turn null when a window is destroyed: closing one
    // may take others of the list with it.
    for (QMdiSubWindow* window : m_Mdi->subWindowList())
        windows << window;
    for (QWidget* window : modelessWindows())
        windows << window;
    for (const QPointer<QWidget>& window : windows) {
        // The first refusal stops the end of the program. Windows closed before it stay closed,
        // and the main window stays open.
        if (window && !window->close()) {
            event->ignore();
            return;
        }
    }
    // The register is cleared only after every window has agreed to close.
    if (m_MultiForms)
        m_MultiForms->Clear();
    event->accept();
}

// --- menus -------------------------------------------------------------------------------

void frmMain::buildMenus()
{
    // parents[n] is the menu that takes items of level n. A top menu fills parents[1] and a
    // submenu at level 1 fills parents[2], so the table must list a menu before its items and may
    // go no deeper than level 2.
    QMenu* parents[3] = {nullptr, nullptr, nullptr};
    const auto& items = MainMenuItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const MenuItemDef& def = items[i];
        QAction* action = nullptr;
        if (def.Level == 0) {
            QMenu* menu = menuBar()->addMenu(def.Caption);
            menu->setObjectName(def.Name);
            action = menu->menuAction();
            parents[1] = menu;
            m_Submenus.insert(def.Name, menu);
            if (def.Flags & menuflag::WindowList) {
                m_WindowMenu = menu;
                // The list of windows is rebuilt each time the menu opens, so no other code has to
                // keep it up to date.
                connect(menu, &QMenu::aboutToShow, this, &frmMain::updateWindowMenu);
            }
        } else {
            QMenu* parent = parents[def.Level];
            // A submenu is recognised only by the entry after it: a level 1 entry followed by
            // level 2 opens a submenu, one followed by level 1 is an ordinary item. The last entry
            // is therefore never a submenu.
            const bool isSubmenu = i + 1 < items.size() && items[i + 1].Level > def.Level;
            if (def.Caption == QLatin1String("-")) {
                action = parent->addSeparator();
            } else if (isSubmenu) {
                QMenu* menu = parent->addMenu(def.Caption);
                menu->setObjectName(def.Name);
                action = menu->menuAction();
                parents[def.Level + 1] = menu;
                m_Submenus.insert(def.Name, menu);
            } else {
                action = parent->addAction(def.Caption);
                if (!def.Shortcut.isEmpty()) {
                    action->setShortcut(QKeySequence(def.Shortcut));
                    // With Qt's default context the shortcut would work only in the window holding
                    // the menu; this one also works from the program's other windows.
                    action->setShortcutContext(Qt::ApplicationShortcut);
                }
                action->setCheckable(def.Flags & menuflag::Checkable);
                const QString name = def.Name;
                // The name is captured, not the table entry; RunMenuCommand looks it up again, so
                // clicks and calls from code take the same path.
                connect(action, &QAction::triggered, this, [this, name] { RunMenuCommand(name); });
            }
        }
        action->setObjectName(def.Name);
        if (def.Flags & menuflag::DisabledForm)
            action->setEnabled(false);
        if (def.Flags & menuflag::HiddenForm)
            action->setVisible(false);
        // Menus and separators are entered as well as items, so a whole submenu can be disabled or
        // a separator hidden by its name.
        m_Menu.insert(def.Name, action);
    }
}

void frmMain::SetMenuControl(const QString& MenuName, bool Enabled)
{
    if (QAction* action = namedAction(m_Menu, MenuName, QStringLiteral("KVR.frmMain.SetMenuControl: 340 - Položka %1 neexistuje")))
        action->setEnabled(Enabled);
}

void frmMain::updateWindowMenu()
{
    // Deleting an action also takes it out of the menu, so the entries of the last opening vanish
    // here.
    qDeleteAll(m_WindowListActions);
    m_WindowListActions.clear();
    const auto windows = m_Mdi->subWindowList();
    if (windows.isEmpty())
        return;
    // The separator goes into the same list, so the next rebuild removes it with the window
    // entries.
    m_WindowListActions.append(m_WindowMenu->addSeparator());
    int number = 0;
    for (QMdiSubWindow* window : windows) {
        // Numbers start at 1, and the ampersand makes the first digit the access key. The title is
        // filled in last, so a place marker such as %1 inside it is left as text.
        QAction* action = m_WindowMenu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == m_Mdi->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, window] { m_Mdi->setActiveSubWindow(window); });
        m_WindowListActions.append(action);
    }
}

void frmMain::RunMenuCommand(const QString& Name)
{
    const auto& items = MainMenuItems();
    const auto it = std::find_if(items.begin(), items.end(), [&](const MenuItemDef& d) { return d.Name == Name; });
    if (it == items.end())
        return;
    // An item inside a disabled menu is unavailable with it.
    int level = it->Level + 1;
    // Climbs the table from the item to its top menu and checks each level once. For an item of
    // level 2, level starts at 3: the item itself is checked, then the nearest entry above of
    // level 1, then that of level 0, which ends the loop; entries of the same level in between are
    // skipped. Calls from code, such as WelcomeStartupAction, need this, as Qt blocks disabled
    // items only for clicks and shortcuts.
    for (auto up = it; level > 0; --up) {
        if (up->Level < level) {
            level = up->Level;
            if (!m_Menu.value(up->Name)->isEnabled())
                return;
        }
        if (up == items.begin())
            break;
    }
    if (it->Open == enmMenuOpen::Own)
        runOwnCommand(*it);
    else if (it->Open != enmMenuOpen::None)
        openWindow(*it);
}

bool frmMain::openWindow(const MenuItemDef& def)
{
    // An item that stores data is refused before its window is made, so nobody fills in a card
    // that cannot be saved.
    if ((def.Flags & menuflag::Stores) && cReadOnlyCard::Refuses(*this))
        return false;
    std::optional<cBusyCursor> busy;
    // Covers the whole opening; openDialog pauses it while the dialog is in use.
    if (def.Flags & menuflag::Busy)
        busy.emplace();
    bool opened = false;
    switch (def.Open) {
    case enmMenuOpen::Single: opened = openChild(def.Window, true); break;
    case enmMenuOpen::Child: opened = openChild(def.Window, false); break;
    case enmMenuOpen::Dialog: opened = openDialog(def.Window); break;
    // Own and None open no window and give false.
    default: break;
    }
    return opened;
}

bool frmMain::OpenSingle(cCommandName Window)
{
    return openChild(Window, true);
}

bool frmMain::openChild(cCommandName Window, bool SingleInstance)
{
    // A window already open is brought forward in both modes instead of being made twice.
    // SingleInstance only decides whether a minimised one is restored first.
    const auto windows = m_Mdi->subWindowList();
    for (QMdiSubWindow* sub : windows) {
        if (sub->widget() && sub->widget()->objectName() == Window.View()) {
            if (SingleInstance && sub->isMinimized())
                sub->showNormal();
            m_Mdi->setActiveSubWindow(sub);
            sub->widget()->setFocus();
            return true;
        }
    }
    QWidget* window = createRegistered(Window, *this);
    if (!window)
        return false;
    // A window registered as a dialog is run modally even when asked for as a child. True then
    // means that it was shown, not that it was accepted.
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        delete dialog;
        return true;
    }
    QMdiSubWindow* sub = m_Mdi->addSubWindow(window);
    // Both the frame and the card are deleted on closing, so a closed card gives back what it
    // holds. The maintenance host counts on it when it sends the deferred deletions before
    // releasing the data file.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    m_Mdi->setActiveSubWindow(sub);
    return true;
}

void frmMain::offerDataFiles()
{
    // The splash steps aside for the register, as it does for the login.
    const StepAside aside(StepAside::Shown(QStringLiteral("frmSplash")));
    // Created directly, not through createRegistered, so a window that is not there is only logged
    // and the start goes on without a message.
    QWidget* window = cCommandRegistry::instance().Create(cmd::frmPripojeniDat, *this);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        delete dialog;
        return;
    }
    // Whatever was made is not a dialog and cannot be run here; deleting null does nothing.
    delete window;
    modUtils::WriteLog(QStringLiteral("Okno Připojení dat není k dispozici; program běží bez otevřené agendy."), false, 48);
}

bool frmMain::openDialog(cCommandName Window)
{
    QWidget* window = createRegistered(Window, *this);
    auto* dialog = qobject_cast<QDialog*>(window);
    // createRegistered has already reported a null window, so only a window that exists but is no
    // dialog is logged here.
    if (!dialog) {
        if (window)
            logNotOpened(Window);
        delete window;
        return false;
    }
    {
        const cBusyCursor::Paused reading;   // a menu's hourglass is for the opening only
        dialog->exec();
    }
    delete dialog;
    return true;
}

void frmMain::runRegistryAction(cCommandName Name)
{
    // False from the registry means the action was not run, and the clerk is told it is not
    // available.
    if (!cCommandRegistry::instance().RunAction(Name, *this))
        modStartup::ShowNotAvailable();
}

void frmMain::runOwnCommand(const MenuItemDef& Item)
{
    const QString& Name = Item.Name;
    // The maintenance commands come first and return false for a name that is not theirs; only
    // then does the list below apply.
    if (m_Maintenance->Run(Name)) {
        // Qt flips a checkable item by itself at a click, so the mark is set from the commands'
        // own state, which keeps the two equal also when the command came from elsewhere.
        m_Menu.value(QStringLiteral("mnuToolsSestavy"))->setChecked(m_Maintenance->SestavyChecked());
        return;
    }
    if (Name == QLatin1String("mnuSpravaQuit"))
        close();
    else if (Name == QLatin1String("mnuSpravaSave"))
        documentCommand(QStringLiteral("SAVE"));
    else if (Name == QLatin1String("mnuSpravaNahled"))
        documentCommand(QStringLiteral("PREVIEW"));
    else if (Name == QLatin1String("mnuSpravaTisk"))
        documentCommand(QStringLiteral("PRINT"));
    else if (Name == QLatin1String("mnuSpravaExportKodyKVR"))
        codeExport();
    else if (Name == QLatin1String("mnuToolsPassword"))
        changeOwnPassword();
    else if (Name == QLatin1String("mnuPredpisyArchiv"))
        prescriptionArchive();
    else if (Name == QLatin1String("mnuEvidenceRevizeRychlyPrehled"))
        RevizeRychlyPrehled(false);
    else if (Name.startsWith(QLatin1String("mnuTable")))
        tableCommand(Name);
    else if (Name == QLatin1String("mnuWinCascade")) {
        // Qt's cascade lets the last windows run past the workspace's edges.
        m_Mdi->cascadeSubWindows();
        for (QMdiSubWindow* window : m_Mdi->subWindowList())
            fit::WindowFit::Place(*window);
    }
    else if (Name == QLatin1String("mnuWinTileHorizontal") || Name == QLatin1String("mnuWinTileVertical")
             || Name == QLatin1String("mnuWinArrangeIcon"))
        m_Mdi->tileSubWindows();
    else if (Name == QLatin1String("mnuWinDefaultSize")) {
        // The active window may be no card at all; the cast then gives null and nothing happens.
        if (auto* child = dynamic_cast<MainFormChild*>(ActiveWindow()))
            child->DefaultSize();
    } else if (Name == QLatin1String("mnuHelpHelp"))
        showHelp(false);
    else if (Name == QLatin1String("mnuHelpContent"))
        showHelp(true);
    else if (Name == QLatin1String("mnuHelpAbout")) {
        frmAbout about(this);
        about.exec();
    } else
        runRegistryAction(Item.Window);
}

void frmMain::ShowModalWindow(cCommandName Window)
{
    // This dialog needs the system database and the user for its constructor, so it is made by
    // defineUsers instead of being taken from the registry.
    if (Window == cmd::frmDefineUsers)
        defineUsers();
    else
        openDialog(Window);
}

void frmMain::defineUsers()
{
    // The copy of the shared pointer keeps the user alive for as long as the dialog is open.
    const std::shared_ptr<cUser> user = m_KVRAppl->CurrentUser();
    if (!user || !m_KVRAppl->DAOSystemDB()) {
        modStartup::ShowNotAvailable();
        return;
    }
    frmDefineUsers dialog(m_KVRAppl->DAOSystemDB(), user, this);
    dialog.exec();
}

// Every user changes his own password, with no right asked.
void frmMain::changeOwnPassword()
{
    if (const std::shared_ptr<cUser> user = m_KVRAppl->CurrentUser())
        frmDefineUsersPassword::ChangeOwn(*user, this);
    else
        modStartup::ShowNotAvailable();
}

void frmMain::documentCommand(const QString& Key)
{
    auto* child = dynamic_cast<MainFormChild*>(ActiveChild());
    // Empty when no card is active and when the card has no answer for the key; both end in the
    // not-available message.
    const std::optional<int> result = child ? child->MainFormAction(Key) : std::nullopt;
    if (!result)
        modStartup::ShowNotAvailable();
}

void frmMain::tableCommand(const QString& Name)
{
    // ActiveWindow and not ActiveChild, so a window standing on its own in front takes the command
    // before the card in the workspace. If it is no card, the command does nothing.
    auto* child = dynamic_cast<MainFormChild*>(ActiveWindow());
    if (!child)
        return;
    if (Name == QLatin1String("mnuTableNew"))
        child->HotKeyF5();
    else if (Name == QLatin1String("mnuTableEdit"))
        child->HotKeyF3();
    else if (Name == QLatin1String("mnuTableDelete"))
        child->HotkeyF8();
    else if (Name == QLatin1String("mnuTableFind"))
        child->HotKeyF7();
}

void frmMain::prescriptionArchive()
{
    const cCommandName archive = cmd::frmPredpisyArchiv;
    // An archive already open is brought forward as it is, without asking for a period again.
    if (modUtils::IsLoaded(archive.ToString())) {
        openChild(archive, true);
        return;
    }
    // The start dialog narrows the archive to a period; the archive's own Part opens both.
    const int startSelect = registry::Store::instance().getLong(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 1);
    if (startSelect == 1 && cCommandRegistry::instance().ContainsAction(cmd::PredpisyArchivStart)) {
        cCommandRegistry::instance().RunAction(cmd::PredpisyArchivStart, *this);
        return;
    }
    openChild(archive, true);
}

void frmMain::codeExport()
{
    if (!HasAgenda()) {
        prompt::msgBox(QStringLiteral("Není otevřena žádná Kaveron !"), prompt::Buttons::Ok, prompt::Icon::Exclamation,
                       QStringLiteral("Export dat"));
        return;
    }
    openDialog(cmd::frmExportKodyKVR);
}

void frmMain::showHelp(bool Index)
{
    // "Nápověda" (F1) shows the page of the window in use, "Obsah a rejstřík" the contents.
    if (Index)
        frmNapoveda::Zobraz(modNapoveda::ObsahStranka());
    else
        frmNapoveda::ZobrazOknoVPouziti();
}

bool frmMain::ShowHelpTopic(int Context)
{
    return frmNapoveda::ZobrazTema(Context) != nullptr;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // F1 anywhere in the program, also in a modal dialog, shows the help of the window in use;
    // it is taken before any shortcut, so every window answers it alike.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        // Qt first offers a key as ShortcutOverride; accepting that keeps it from being used as a
        // shortcut and makes it arrive as a KeyPress. The help is opened only at the KeyPress, so
        // one stroke does not open it twice.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                showHelp(false);
            // The event ends here and the widget never sees it. F1 with Shift, Ctrl or Alt fails
            // the test above and goes on as usual.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- toolbar -----------------------------------------------------------------------------

void frmMain::buildToolbar()
{
    m_Toolbar = addToolBar(QStringLiteral("Nástroje"));
    m_Toolbar->setObjectName(QStringLiteral("tlbMain"));
    m_Toolbar->setMovable(false);
    m_Toolbar->setIconSize(QSize(24, 24));
    m_Toolbar->addSeparator();
    for (const ToolButtonDef& def : MainToolButtons()) {
        if (def.SeparatorBefore)
            m_Toolbar->addSeparator();
        QAction* action = m_Toolbar->addAction(ToolButtonIcon(def.Picture, style()), def.Key);
        action->setObjectName(def.Key);
        action->setToolTip(def.ToolTip);
        // A button without a tooltip falls back on its key, so it always has a text.
        action->setIconText(def.ToolTip.isEmpty() ? def.Key : def.ToolTip);
        const QString key = def.Key;
        // The key is copied into the connection and is all ToolbarClick needs to find the command.
        connect(action, &QAction::triggered, this, [this, key] { ToolbarClick(key); });
        m_Tool.insert(def.Key, action);
    }
    // The child windows switch the document buttons; none is active at first.
    for (const QString& key : {QStringLiteral("SAVE"), QStringLiteral("PREVIEW"), QStringLiteral("PRINT")})
        m_Tool.value(key)->setEnabled(false);
}

void frmMain::SetToolBar(const QString& Key, bool Enabled)
{
    QAction* button = namedAction(m_Tool, Key, QStringLiteral("frmMain-SetToolBar(0): 35601 - Element not found (%1)"));
    if (!button)
        return;
    button->setEnabled(Enabled);
    // The File menu's items for these three follow their buttons, so a window switches both with
    // one call. Other keys have no menu item tied to them here.
    if (Key == QLatin1String("PRINT"))
        SetMenuControl(QStringLiteral("mnuSpravaTisk"), Enabled);
    else if (Key == QLatin1String("PREVIEW"))
        SetMenuControl(QStringLiteral("mnuSpravaNahled"), Enabled);
    else if (Key == QLatin1String("SAVE"))
        SetMenuControl(QStringLiteral("mnuSpravaSave"), Enabled);
}

void frmMain::ToolbarClick(const QString& Key)
{
    auto* child = dynamic_cast<MainFormChild*>(ActiveChild());
    const std::optional<int> result = child ? child->MainFormAction(Key) : std::nullopt;
    // No active card, no answer from it and an explicit NotHandled are treated alike: the main
    // window then tries the key itself.
    if (result.value_or(MainFormChild::NotHandled) == MainFormChild::NotHandled)
        toolbarFallback(Key);
}

void frmMain::toolbarFallback(const QString& Key)
{
    if (Key == QLatin1String("PREVIEW") || Key == QLatin1String("PRINT")) {
        // The card in the workspace has already declined; the report is now asked of the window in
        // front, which may be a free-standing one. Without a suitable window nothing happens.
        if (auto* target = dynamic_cast<MainFormChild*>(ActiveWindow()))
            Key == QLatin1String("PREVIEW") ? target->ReportPreview() : target->ReportPrint();
        return;
    }
    if (Key == QLatin1String("EXPL")) {
        openChild(cmd::frmPasportExplorer, true);
        return;
    }
    // These buttons stand for menu items, so button and menu open the same window in the same way.
    // Each menu name given here must be in the menu table, because the entry found is used at
    // once.
    static const QHash<QString, QString> menuOf{
        {QStringLiteral("NEW"), QStringLiteral("mnuSpravaNew")},
        {QStringLiteral("OPEN"), QStringLiteral("mnuSpravaOpen")},
        {QStringLiteral("NAJEMNICI"), QStringLiteral("mnuEvidenceNajemnici")},
        {QStringLiteral("ARCHIV_PREDPISU"), QStringLiteral("mnuPredpisyArchiv")},
        {QStringLiteral("PRIJATEPLATBY"), QStringLiteral("mnuNajemnePlatby")},
        {QStringLiteral("SVITEK"), QStringLiteral("mnuEvidenceDokumenty")},
        {QStringLiteral("DRUHYSLUZEB"), QStringLiteral("mnuEvidenceDataSluzby")},
    };
    const QString menu = menuOf.value(Key);
    if (!menu.isEmpty()) {
        const auto& items = MainMenuItems();
        const auto it = std::find_if(items.begin(), items.end(), [&](const MenuItemDef& d) { return d.Name == menu; });
        // Goes straight to the command without RunMenuCommand, so the enabled state of the menu
        // item is not asked; the button's own state decides.
        it->Open == enmMenuOpen::Own ? runOwnCommand(*it) : void(openWindow(*it));
        return;
    }
    // SAVE, FIND, SORTASC, SORTDESC and anything else the child left unhandled.
    modStartup::ShowNotAvailable();
}

// --- status bar --------------------------------------------------------------------------

void frmMain::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stBar"));
    pbSystem = new QProgressBar(bar);
    pbSystem->setObjectName(QStringLiteral("pbSystem"));
    pbSystem->setMaximumWidth(200);
    pbSystem->setVisible(false);
    bar->addWidget(pbSystem);
    const struct {
        const char* key;
        const char* tip;
        int stretch;
    } panels[] = {{"info", "", 1}, {"verze", "", 0}, {"datum", "", 0},
                  {"user", "Přihlášený uživatel", 0}, {"data", "Aktuálně otevřená databáze", 0}};
    for (const auto& panel : panels) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(panel.key));
        // The tooltips contain Czech letters and are read as UTF-8, while the keys are plain
        // ASCII.
        label->setToolTip(QString::fromUtf8(panel.tip));
        label->setContentsMargins(6, 0, 6, 0);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // The panel with a stretch takes all the free width on the left. The others are permanent
        // widgets, which Qt keeps at the right and does not cover with temporary messages.
        if (panel.stretch)
            bar->addWidget(label, panel.stretch);
        else
            bar->addPermanentWidget(label);
        m_Panels.insert(QString::fromLatin1(panel.key), label);
    }
    // Shown once somebody has logged in.
    m_Panels[QStringLiteral("user")]->setVisible(false);
    m_Panels[QStringLiteral("datum")]->setText(QLocale().toString(QDate::currentDate(), QStringLiteral("d.M.yyyy")));
}

QString frmMain::StatusPanel(const QString& Key) const
{
    // An unknown key gives an empty text, the same as a panel with nothing in it.
    const QLabel* label = m_Panels.value(Key);
    return label ? label->text() : QString();
}

// --- active windows ----------------------------------------------------------------------

QWidget* frmMain::ActiveChild() const
{
    QMdiSubWindow* sub = m_Mdi->activeSubWindow();
    if (!sub) {
        // With no window active, the one used last is taken: in history order it stands at the end
        // of the list. Null is left only when the workspace is empty.
        const auto windows = m_Mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
        sub = windows.isEmpty() ? nullptr : windows.last();
    }
    return sub ? sub->widget() : nullptr;
}

QWidget* frmMain::ActiveWindow() const
{
    QWidget* active = QApplication::activeWindow();
    // No active window means that another program is in front; that case and the main window
    // itself both lead to the card in the workspace. Anything else, such as an open dialog, is
    // returned as it is.
    if (!active || active == this)
        return ActiveChild();
    return active;
}

// --- popup menus -------------------------------------------------------------------------

QString frmMain::ActiveChildName() const
{
    const QWidget* child = ActiveChild();
    return child ? child->objectName() : QString();
}

void frmMain::FocusWindow(const QString& Name)
{
    const auto windows = m_Mdi->subWindowList();
    for (QMdiSubWindow* window : windows) {
        // The first window with this object name gets the focus; if none has it, nothing changes.
        if (window->widget() && window->widget()->objectName() == Name) {
            m_Mdi->setActiveSubWindow(window);
            window->widget()->setFocus();
            return;
        }
    }
}

void frmMain::MenuAction(int Code)
{
    if (auto* child = dynamic_cast<MainFormChild*>(ActiveChild()))
        child->MainFormMenuAction(Code);
}

void frmMain::ChildCall(const QString& Member)
{
    // ResetSize goes to the active child, the selection calls to the active form.
    QWidget* target = Member == QLatin1String("ResetSize") ? ActiveChild() : ActiveWindow();
    if (!target)
        return;
    const QByteArray member = Member.toLatin1();
    // The member is called by name, so it must be a slot or an invokable method without
    // parameters: ResetSize is looked up as "ResetSize()". A window that lacks it is passed over
    // without a warning.
    if (target->metaObject()->indexOfMethod(member + "()") >= 0)
        QMetaObject::invokeMethod(target, member.constData());
}

// --- start-up actions --------------------------------------------------------------------

int frmMain::ShowWelcomeStartup()
{
    frmWelcomeStartup welcome(this);
    welcome.exec();
    // The number chosen is only returned here; WelcomeStartupAction carries it out.
    return welcome.SelectedAction();
}

void frmMain::WelcomeStartupAction(int Action)
{
    // Actions 1 to 4 have a command; any other number does nothing.
    switch (Action) {
    case 1: RunMenuCommand(QStringLiteral("mnuNajemnePredpisy")); break;
    case 2:
        RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        // RunMenuCommand does not say whether the window opened, as its item may be disabled. F5
        // is therefore sent only when the payments list is really the active child.
        if (QWidget* list = ActiveChild(); list && list->objectName() == cmd::frmPrijatePlatby.View()) {
            if (auto* child = dynamic_cast<MainFormChild*>(list))
                child->HotKeyF5();
        }
        break;
    case 3: RunMenuCommand(QStringLiteral("mnuSpravaOpen")); break;
    case 4: RunMenuCommand(QStringLiteral("mnuSpravaNew")); break;
    default: break;
    }
}

void frmMain::RevizeRychlyPrehled(bool AtStartup)
{
    if (!HasAgenda())
        return;
    // The start and the menu have actions of their own, and only a failure from the menu is
    // reported.
    const cCommandName name = AtStartup ? cmd::RevizeRychlyPrehledStartup : cmd::RevizeRychlyPrehled;
    if (cCommandRegistry::instance().RunAction(name, *this))
        return;
    // Nothing to nag about at start-up while the inspections are not in the program.
    if (!AtStartup)
        modStartup::ShowNotAvailable();
}

// --- card register -----------------------------------------------------------------------

void frmMain::RemoveFormInstance(const QString& Key)
{
    // Tested first because the register is made in Load, and a card may ask without one.
    if (m_MultiForms)
        m_MultiForms->Remove(Key);
}

bool frmMain::RemoveAllInstance()
{
    if (m_MultiForms)
        m_MultiForms->Clear();
    // True in every case, also when there was no register to clear.
    return true;
}
