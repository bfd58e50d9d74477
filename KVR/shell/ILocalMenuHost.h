#pragma once
// What the popup menus need of the main window: which child is active, bringing a named
// window to the front, and the calls on the active child (or the active form).
#include <QString>

class ILocalMenuHost {
public:
    virtual ~ILocalMenuHost() = default;
    // Object name of the active child window; empty when none.
    virtual QString ActiveChildName() const = 0;
    // Gives the focus to the window of that name when it is loaded.
    virtual void FocusWindow(const QString& Name) = 0;
    // MainFormMenuAction with the code on the active child; a child without it ignores it.
    virtual void MenuAction(int Code) = 0;
    // A member without arguments ("ResetSize" on the active child, "SelectAll" and
    // "UnSelectAll" on the active form); a window without it ignores it.
    virtual void ChildCall(const QString& Member) = 0;
};
