#pragma once
// The program's multiple-document main window: its loading (position, system database, login,
// the data file used last), the menus and the toolbar that route every command to a child
// window or through the command registry, the card register and the ordered close.
#include "KVR/app/IStartupWindow.h"
#include "KVR/datafiles/IDataFileHost.h"
#include "KVR/reports/ReportWindowHost.h"
#include "KVR/shell/ILocalMenuHost.h"
#include "KVR/shell/IMainWindow.h"
#include "platform/core/prompt/Prompt.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

class IMainWindowSession;
class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;
class cKVRApplication;
class cLocalMenus;
class cMainMaintenanceHost;
class cMaintenanceCommands;
class cMultiForms;
class cProgressBar;
struct MenuItemDef;

class frmMain : public QMainWindow,
                public IStartupWindow,
                public IDataFileHost,
                public ILocalMenuHost,
                public ReportWindowHost,
                public IMainWindow {
    Q_OBJECT
public:
    // The session is the start-up side's system database and login; null skips both.
    explicit frmMain(IMainWindowSession* session = nullptr, QWidget* parent = nullptr);
    ~frmMain() override;

    // IMainWindow
    QWidget* Window() override { return this; }
    ReportWindowHost* ReportHost() override { return this; }

    cKVRApplication& KVRAppl() const override { return *m_KVRAppl; }
    cMultiForms& MultiForms() const override { return *m_MultiForms; }
    QMdiArea* MdiArea() const override { return m_Mdi; }

    // IStartupWindow
    bool Load() override;
    // Shows the window and, with an agenda open, the logged-in user's approaching deadlines.
    void Show() override;
    bool HasAgenda() const override;
    int ShowWelcomeStartup() override;
    void WelcomeStartupAction(int Action) override;
    void RevizeRychlyPrehled(bool AtStartup) override;

    // The state that follows the open data file: agenda menus, the toolbar, the "data" panel.
    void NastavProstredi() override;
    void UnloadAllForms() override;
    bool UvolniDataFile(const QString& Titulek) override;
    // The logged-in user's approaching deadlines, when any.
    void AgendaOpened() override;

    // IDataFileHost: what the data-file register needs of the main window.
    std::shared_ptr<cDAODBServices> DAOSystemDB() override;
    cAgenda* Agenda() override;
    void setAgenda(std::shared_ptr<cAgenda> agenda) override;
    cUser* CurrentUser() override;
    cProgressBar* ProgressBar() override;

    // The child windows switch the shared toolbar and document menus.
    void SetToolBar(const QString& Key, bool Enabled) override;
    void SetMenuControl(const QString& MenuName, bool Enabled) override;

    void RemoveFormInstance(const QString& Key) override;
    bool RemoveAllInstance();

    // Items and buttons by name, as other windows and the tests reach them.
    QAction* MenuItem(const QString& Name) const override { return m_Menu.value(Name); }
    QAction* ToolButton(const QString& Key) const override { return m_Tool.value(Key); }
    QToolBar* tlbMain() const { return m_Toolbar; }
    QString StatusPanel(const QString& Key) const;

    // A menu item's command, as its click runs it.
    void RunMenuCommand(const QString& Name) override;
    // A toolbar button's command, as its click runs it.
    void ToolbarClick(const QString& Key) override;
    // Opens a window of the registry as a single child window; false when it is not available.
    bool OpenSingle(cCommandName Window) override;
    // A modal window of the registry by name ("frmMoznosti"), the user register included.
    void ShowModalWindow(cCommandName Window) override;
    // The active child window's widget, or null.
    QWidget* ActiveChild() const override;

    // The popup menus of the child windows; a child shows one with ShowPopup("mnuLocal...").
    cLocalMenus& LocalMenus() override { return *m_LocalMenus; }
    // ILocalMenuHost: where the chosen popup item goes.
    QString ActiveChildName() const override;
    void FocusWindow(const QString& Name) override;
    void MenuAction(int Code) override;
    void ChildCall(const QString& Member) override;

    // IWorkFeedback: long work shows its text in the "info" panel and counts on the progress bar.
    void ShowStatusText(const QString& text) override;
    void ProgressStart(int steps) override;
    void ProgressStep() override;
    void ProgressEnd() override;

    // Opens the program's help window at a topic (a help context number), at the contents where
    // the topic has no page.
    bool ShowHelpTopic(int Context) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool mayEndWithUnsavedCards();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void applyLoadStates();
    // NastavProstredi without its trap.
    void followAgenda();
    void restorePosition();
    void savePosition();
    bool endProgram(const QString& Text, prompt::Icon Icon, const QString& Title);
    bool openWindow(const MenuItemDef& def);
    bool openChild(cCommandName Window, bool SingleInstance);
    bool openDialog(cCommandName Window);
    // The data-file register, when no data file opens at the start.
    void offerDataFiles();
    void runOwnCommand(const MenuItemDef& Item);
    void runRegistryAction(cCommandName Name);
    void documentCommand(const QString& Key);
    void tableCommand(const QString& Name);
    void prescriptionArchive();
    void codeExport();
    // "Definice uživatelů"; the maintenance commands check the right first.
    void defineUsers();
    void changeOwnPassword();
    void showHelp(bool Index);
    void toolbarFallback(const QString& Key);
    void updateWindowMenu();
    // The visible windows of their own besides the main window and the data-file register.
    QList<QWidget*> modelessWindows() const;
    // The application's active window: the active child while the main window has the focus.
    QWidget* ActiveWindow() const;

    IMainWindowSession* m_Session;
    std::unique_ptr<cKVRApplication> m_KVRAppl;
    cMultiForms* m_MultiForms = nullptr;
    QPointer<cProgressBar> m_ProgressBar;
    QMdiArea* m_Mdi = nullptr;
    QToolBar* m_Toolbar = nullptr;
    QProgressBar* pbSystem = nullptr;
    QHash<QString, QAction*> m_Menu;
    QHash<QString, QMenu*> m_Submenus;
    QHash<QString, QAction*> m_Tool;
    QHash<QString, QLabel*> m_Panels;
    QMenu* m_WindowMenu = nullptr;
    QList<QAction*> m_WindowListActions;
    bool m_Loaded = false;
    // The register window is made for this window while it lives.
    bool m_OwnsDataFileWindow = false;
    std::unique_ptr<cMainMaintenanceHost> m_MaintenanceHost;
    std::unique_ptr<cMaintenanceCommands> m_Maintenance;
    cLocalMenus* m_LocalMenus = nullptr;
};
