#pragma once
// The main window's services as its child windows use them: the window area and the card
// register, the open agenda and the user, the shared toolbar, menus and progress bar, and the
// program's commands by name. The child windows take this, not the main window itself.
#include "KVR/helpers/IWorkFeedback.h"
#include "KVR/shell/CommandNames.h"

#include <QString>

class QAction;
class QMdiArea;
class QWidget;
class ReportWindowHost;
class cAgenda;
class cKVRApplication;
class cLocalMenus;
class cMultiForms;
class cProgressBar;
class cUser;

// The status text and the progress of long work come with it (IWorkFeedback).
class IMainWindow : public IWorkFeedback {
public:
    // The main window as a widget: the parent of dialogs, the owner of the cursor.
    virtual QWidget* Window() = 0;
    virtual cKVRApplication& KVRAppl() const = 0;
    virtual cMultiForms& MultiForms() const = 0;
    virtual QMdiArea* MdiArea() const = 0;
    virtual cLocalMenus& LocalMenus() = 0;

    // The open agenda, or null; the logged-in user, or null.
    virtual cAgenda* Agenda() = 0;
    virtual bool HasAgenda() const = 0;
    virtual cUser* CurrentUser() = 0;
    virtual cProgressBar* ProgressBar() = 0;

    // The child windows switch the shared toolbar and document menus.
    virtual void SetToolBar(const QString& Key, bool Enabled) = 0;
    virtual void SetMenuControl(const QString& MenuName, bool Enabled) = 0;
    virtual QAction* MenuItem(const QString& Name) const = 0;
    virtual QAction* ToolButton(const QString& Key) const = 0;
    // Where a report window shows itself.
    virtual ReportWindowHost* ReportHost() = 0;

    virtual void RemoveFormInstance(const QString& Key) = 0;

    // The program's commands by name, as the menus and the toolbar run them.
    virtual void RunMenuCommand(const QString& Name) = 0;
    virtual void ToolbarClick(const QString& Key) = 0;
    virtual bool OpenSingle(cCommandName Window) = 0;
    virtual void ShowModalWindow(cCommandName Window) = 0;
    virtual QWidget* ActiveChild() const = 0;
    virtual bool ShowHelpTopic(int Context) = 0;
};
