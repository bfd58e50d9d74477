#pragma once
// The popup menus of the child windows, kept by the main window under its hidden top menu
// "LocalMenus". A child shows one by name; the chosen item goes back to the active child as
// its action code.
#include <QList>
#include <QObject>
#include <QString>

class ILocalMenuHost;
class QMenu;

class cLocalMenus : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString Caption;      // "-" for a separator
        int Code = -1;        // the LOCAL_MENU_ITEMS code sent, -1 for none
        QString Call;         // or a member called instead ("SelectAll", "UnSelectAll", "ResetSize")
        QList<Item> Sub;      // a submenu
    };
    struct Popup {
        QString Name;         // e.g. "mnuLocalPasportTreeDum"
        QString Caption;      // never displayed
        QString Focus;        // the window brought to the front first; empty for none
        QList<Item> Items;
    };
    static const QList<Popup>& Popups();

    cLocalMenus(ILocalMenuHost& host, QObject* parent = nullptr);
    ~cLocalMenus() override;

    // The hidden top menu; its submenus are the popups.
    QMenu* LocalMenu() const { return m_Root; }
    // The popup of that name, or null.
    QMenu* Menu(const QString& Name) const;
    // Shows the popup at the cursor; a child window calls this.
    void ShowPopup(const QString& Name) const;
    // What choosing an item does (also for tests): item by its caption path, "Přidej/Byt".
    bool Choose(const QString& Name, const QString& CaptionPath);

private:
    void Build(QMenu* menu, const Popup& popup, const QList<Item>& items);
    void Forward(const Popup& popup, const Item& item);

    ILocalMenuHost& m_Host;
    QMenu* m_Root = nullptr;
};
