/*
 * Holds a fixed table of popup menus and turns it into real QMenus when the object is built.
 * Popups() supplies the table, the constructor and Build make menus and actions from it, and Menu
 * finds a popup again by its object name. ShowPopup, for the user, and Choose, by caption path,
 * both lead to an action's triggered signal, which runs Forward. Forward brings the popup's window
 * to the front if one is named, then hands the host a member name or an action code. The actions
 * refer back into the table, so it has to outlive them.
 */
#include "KVR/shell/cLocalMenus.h"

#include "KVR/shell/CommandNames.h"
#include "KVR/shell/ILocalMenuHost.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"

#include <QCursor>
#include <QMenu>

namespace {

using Item = cLocalMenus::Item;

// Captions are UTF-8 literals with Czech letters, so they go through fromUtf8; a Latin-1
// conversion would garble them.
Item act(const char* caption, int code) { return Item{QString::fromUtf8(caption), code, {}, {}}; }
// Code stays at -1 and is not sent, because Forward prefers Call whenever it is not empty.
Item call(const char* caption, const char* member)
{
    return Item{QString::fromUtf8(caption), -1, QString::fromLatin1(member), {}};
}
// Build knows a separator by this caption alone, so no real item may be captioned with a single
// dash.
Item sep() { return Item{QStringLiteral("-"), -1, {}, {}}; }

// The popups sharing this layout differ only in the two codes passed in; the Blok one passes
// LMI_NOACTION for its first entry.
QList<Item> treeMenu(int open, int note)
{
    return {act("Otevři pasport", open), sep(), act("Vymazat pasport", LMI_PASPORTSTREE_DELETE), sep(),
            act("Poznámka", note), sep(), act("Změnit pořadí", LMI_PASPORTSTREE_ZmenaPoradi)};
}

} // namespace

// The table is built on the first call and then stays in place until the program ends. Build keeps
// references to its entries, so a list returned by value would leave the actions with dangling
// references.
const QList<cLocalMenus::Popup>& cLocalMenus::Popups()
{
    const QString tree = cmd::frmPasportsTree;
    static const QList<Popup> popups{
        {"mnuLocalPasportTreeBlok", "frmPasportsTreeBlok", tree, treeMenu(LMI_NOACTION, LMI_PASPORTSTREE_DUMNOTE)},
        {"mnuLocalPasportTreeDum", "frmPasportsTreeDum", tree, treeMenu(LMI_PASPORTSTREE_DUMOPEN, LMI_PASPORTSTREE_DUMNOTE)},
        {"mnuLocalPasportTreeByt", "frmPasportsTreeByt", tree, treeMenu(LMI_PASPORTSTREE_BYTOPEN, LMI_PASPORTSTREE_BYTNOTE)},
        {"mnuLocalPasportTreeLevel", "frmPasportsTreeLevel", tree,
         {act("Vlastnosti", LMI_PASPORTSTREE_LEVELPROPERTY), sep(),
          Item{QStringLiteral("Přidej"), -1, {},
               {act("Byt", LMI_PASPORTSTREE_LEVELNEWBYT), act("Nebytový prostor", LMI_PASPORTSTREE_LEVELNEWNBYT)}},
          sep(), act("Vymazat", LMI_PASPORTSTREE_DELETE), sep(), act("Změnit pořadí", LMI_PASPORTSTREE_ZmenaPoradi)}},
        {"mnuLocalPasportTreeLocal", "frmPasportsTreeLocal", tree, {act("Poznámka", LMI_PASPORTSTREE_LOCALNOTE)}},
        {"mnuLocalSIPOKody", "SIPO Kódy", cmd::frmSIPOKody,
         {act("Upravit ...", LMI_SIPOKODY_EDIT), act("Odstranit", LMI_SIPOKODY_DELETE), sep(), act("Nový ...", LMI_SIPOKODY_NEW)}},
        {"mnuLocalZaplZalohy", "Předepsané zálohy", "", {call("Vyber vše", "SelectAll"), sep(), call("Zruš výběr", "UnSelectAll")}},
        {"mnuLocalHlasovaniMove", "Hlasování - posun", "", {call("Výchozí rozměry", "ResetSize")}},
        {"mnuLocalVlivPolohy", "frmVlivPolohy", cmd::frmVlivPolohyMistnosti,
         {act("Aktualizovat seznam", LMI_VLIVPOLOHYMISTNOSTI_UPDATE)}},
        {"mnuLocalMajSkupina", "frmMajetkovaSkupina", cmd::frmMajetkovaSkupina, {act("&Setřídit", LMI_MAJETKOVASKUPINA_SORT)}},
        {"mnuLocalPrirazeniPlatebPredpisy", "frmPrirazeniPlatebPredpisy", cmd::frmPrirazeniPlatebPredpisy,
         {act("Zobrazit přijatou platbu", LMI_PrirazeniPlatebPredpisy_Platba)}},
        {"mnuLocalNajemnikDlgObjekt", "frmNajemniciDlg", "", {act("Otevři pasport objektu", LMI_NajemniciDlg_Objekt_Open)}},
        {"mnuLocalPredpisyArchiv", "frmPredpisyArchivUser", "",
         {act("Otevřít", LMI_PredpisyArchivUser_Open), sep(), act("Odstranit", LMI_PredpisyArchivUser_Delete)}},
        {"mnuLocalPrijatePlatbyDlg", "frmPrijatePlatbyDlg", "",
         {act("Otevřít", LMI_PrijatePlatbyDlg_Open), act("Povolit přeplatek", LMI_PrijatePlatbyDlg_Preplatek), sep(),
          act("Aktualizovat seznam", LMI_PrijatePlatbyDlg_Update)}},
        {"mnuLocalPrijatePlatbyDlgPredpisy", "frmPrijatePlatbyDlgPredpisy", "",
         {act("Aktualizovat seznam", LMI_PrijatePlatbyDlg_Update)}},
        {"mnuLocalRevizeAlert", "frmRevizeAlert", cmd::frmRevizeAlert, {act("Otevřít kartu zařízení", LMI_RevizeAlert_Open)}},
        {"mnuLocalRevizePasport", "frmPasport", "",
         {act("&Otevřít kartu zařízení", LMI_RevizePasport_Open), sep(), act("&Nová karta zařízení", LMI_RevizePasport_New),
          sep(), act("Odstranit kartu zařízení", LMI_RevizePasport_Delete)}},
    };
    return popups;
}

cLocalMenus::cLocalMenus(ILocalMenuHost& host, QObject* parent) : QObject(parent), m_Host(host)
{
    // A QMenu takes only a widget as parent and this class is a plain QObject, so the root has no
    // parent and the destructor must delete it.
    m_Root = new QMenu(QStringLiteral("LocalMenus"));
    m_Root->setObjectName(QStringLiteral("mnuLocal"));
    m_Root->menuAction()->setVisible(false);
    for (const Popup& popup : Popups()) {
        QMenu* menu = m_Root->addMenu(popup.Caption);
        menu->setObjectName(popup.Name);
        Build(menu, popup, popup.Items);
    }
}

// The popups, their submenus and actions are children of the root and go with it.
cLocalMenus::~cLocalMenus() { delete m_Root; }

// Calls itself for a submenu and passes the same popup down, so an item under "Přidej" still
// brings that popup's window to the front.
void cLocalMenus::Build(QMenu* menu, const Popup& popup, const QList<Item>& items)
{
    for (const Item& item : items) {
        if (item.Caption == QLatin1String("-")) {
            menu->addSeparator();
        } else if (!item.Sub.isEmpty()) {
            Build(menu->addMenu(item.Caption), popup, item.Sub);
        } else {
            QAction* action = menu->addAction(item.Caption);
            // Both references stay valid only because popup and item live in the static table of
            // Popups(). Giving this as context ends the connection together with this object.
            connect(action, &QAction::triggered, this, [this, &popup, &item]() { Forward(popup, item); });
        }
    }
}

QMenu* cLocalMenus::Menu(const QString& Name) const
{
    return m_Root->findChild<QMenu*>(Name, Qt::FindDirectChildrenOnly);
}

void cLocalMenus::ShowPopup(const QString& Name) const
{
    if (QMenu* menu = Menu(Name))
        menu->popup(QCursor::pos());
}

// For "Přidej/Byt" the first pass finds "Přidej" and steps into its submenu, the second finds
// "Byt" and triggers it. A path that stops at a submenu, or goes on past a plain item, gives
// false. Captions are compared as stored, ampersand included, so "&Setřídit" needs its "&".
bool cLocalMenus::Choose(const QString& Name, const QString& CaptionPath)
{
    QMenu* menu = Menu(Name);
    const QStringList parts = CaptionPath.split(QLatin1Char('/'));
    for (int i = 0; menu && i < parts.size(); ++i) {
        QAction* found = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == parts[i])
                found = action;
        if (!found)
            return false;
        if (i + 1 < parts.size()) {
            menu = found->menu();
        } else if (!found->menu()) {
            // Forward runs inside this call. True means the item was triggered, not that the host
            // succeeded, as Forward swallows exceptions.
            found->trigger();
            return true;
        }
    }
    return false;
}

void cLocalMenus::Forward(const Popup& popup, const Item& item)
{
    // Forwarding only: the receiver reports its own failures, this shows nothing.
    try {
        // The focus comes first because the code or member call is meant for the active child. A
        // window already active is not focused again.
        if (!popup.Focus.isEmpty() && m_Host.ActiveChildName() != popup.Focus)
            m_Host.FocusWindow(popup.Focus);
        if (!item.Call.isEmpty())
            m_Host.ChildCall(item.Call);
        else
            m_Host.MenuAction(item.Code);
    } catch (...) {
    }
}
