#pragma once
// The main window's menu tree: names, captions, shortcuts, states and how each item opens its
// window. The main window builds its menu bar from this table.
#include "KVR/shell/CommandNames.h"

#include <QList>
#include <QString>

enum class enmMenuOpen {
    None,          // no command of its own (a submenu, a separator, an item nothing enables)
    Single,        // single child window: a loaded one is restored and focused
    Child,         // child window, no test
    Dialog,        // modal dialog, released after it closes
    Own,           // handled by the main window itself
};

namespace menuflag {
enum : unsigned {
    Agenda = 1,          // enabled only while a data file is open
    DisabledForm = 2,    // disabled when the window is made
    HiddenForm = 4,      // hidden when the window is made
    HiddenLoad = 8,      // hidden by the loading
    DisabledLoad = 16,   // disabled by the loading
    Checkable = 32,
    WindowList = 64,     // the menu that lists the open child windows
    Busy = 128,          // opened under the hourglass
    Stores = 256,        // starts a write: refused on a file that can only be read
};
}

struct MenuItemDef {
    QString Name;
    QString Caption;
    QString Shortcut;     // QKeySequence text
    int Level = 0;        // 0 a top menu, 1 its item, 2 an item of a submenu
    unsigned Flags = 0;
    enmMenuOpen Open = enmMenuOpen::None;
    // The registry's command: the window it opens, or the action of an Own item that the main
    // window does not handle itself.
    cCommandName Window;
};

const QList<MenuItemDef>& MainMenuItems();
