/*
 * Drives cLocalMenus against a fake host that writes the calls it receives into a log, so a test
 * reads effects and their order as plain strings. A test sets the active child, chooses an item by
 * popup name and caption, and compares the log. Some items send a numeric code, others call a
 * named member on the active child. For the passport tree's popups the tree window is focused
 * first when another child is active.
 */
#include "KVR/shell/ILocalMenuHost.h"
#include "KVR/shell/cLocalMenus.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

struct FakeMenuHost : ILocalMenuHost {
    QString active;
    QStringList log;
    QString ActiveChildName() const override { return active; }
    void FocusWindow(const QString& name) override
    {
        log << "focus " + name;
        // Takes effect at once, so an action logged right after names the window just focused.
        active = name;
    }
    void MenuAction(int code) override { log << QStringLiteral("action %1 on %2").arg(code).arg(active); }
    void ChildCall(const QString& member) override { log << member + " on " + active; }
};

struct LocalMenusFixture : ::testing::Test {
    // Declared before menus, which is constructed from it: members are built in this order.
    FakeMenuHost host;
    cLocalMenus menus{host};
};

} // namespace

TEST_F(LocalMenusFixture, HiddenTopMenuHoldsEveryPopup)
{
    EXPECT_FALSE(menus.LocalMenu()->menuAction()->isVisible());
    EXPECT_EQ(menus.LocalMenu()->actions().size(), cLocalMenus::Popups().size());
    QMenu* level = menus.Menu("mnuLocalPasportTreeLevel");
    ASSERT_NE(level, nullptr);
    QStringList captions;
    for (QAction* a : level->actions())
        captions << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(captions, (QStringList{"Vlastnosti", "-", "Přidej", "-", "Vymazat", "-", "Změnit pořadí"}));
    EXPECT_EQ(menus.Menu("mnuNic"), nullptr);
}

TEST_F(LocalMenusFixture, ItemsSendTheirCodes)
{
    struct Case {
        const char* popup;
        const char* item;
        int code;
    };
    // A slash leads into a submenu: "Přidej/Nebytový prostor" is an item inside "Přidej". A
    // caption alone does not fix the code: "Otevři pasport" is 0 in one popup and 1 in another.
    const Case cases[] = {
        {"mnuLocalPasportTreeBlok", "Otevři pasport", 0},
        {"mnuLocalPasportTreeDum", "Otevři pasport", 1},
        {"mnuLocalPasportTreeDum", "Poznámka", 2},
        {"mnuLocalPasportTreeByt", "Poznámka", 5},
        {"mnuLocalPasportTreeLevel", "Přidej/Nebytový prostor", 8},
        {"mnuLocalPasportTreeLevel", "Vymazat", 13},
        {"mnuLocalSIPOKody", "Nový ...", 12},
        {"mnuLocalPrijatePlatbyDlg", "Aktualizovat seznam", 20},
        {"mnuLocalPredpisyArchiv", "Odstranit", 22},
        {"mnuLocalRevizePasport", "Odstranit kartu zařízení", 27},
    };
    for (const Case& c : cases) {
        host.active = "frmPasportsTree";
        host.log.clear();
        ASSERT_TRUE(menus.Choose(c.popup, QString::fromUtf8(c.item))) << c.popup << " " << c.item;
        // The expected name is read after the choice and only the last entry is compared, so a
        // popup that focuses another window first would still match.
        EXPECT_EQ(host.log.last(), QStringLiteral("action %1 on %2").arg(c.code).arg(host.active)) << c.item;
    }
}

TEST_F(LocalMenusFixture, TheTreeComesToTheFrontFirst)
{
    host.active = "frmNajemnici";
    menus.Choose("mnuLocalPasportTreeByt", "Otevři pasport");
    EXPECT_EQ(host.log, (QStringList{"focus frmPasportsTree", "action 3 on frmPasportsTree"}));
    // The first choice left the tree active, so the same choice now logs the action alone, with no
    // focus entry.
    host.log.clear();
    menus.Choose("mnuLocalPasportTreeByt", "Otevři pasport");
    EXPECT_EQ(host.log, QStringList{"action 3 on frmPasportsTree"});
}

TEST_F(LocalMenusFixture, MembersInsteadOfCodes)
{
    // None of these choices may log a focus entry: the member is called on whichever child is
    // active.
    host.active = "frmVystupyZaplZalohy";
    menus.Choose("mnuLocalZaplZalohy", "Vyber vše");
    menus.Choose("mnuLocalZaplZalohy", "Zruš výběr");
    menus.Choose("mnuLocalHlasovaniMove", "Výchozí rozměry");
    EXPECT_EQ(host.log, (QStringList{"SelectAll on frmVystupyZaplZalohy", "UnSelectAll on frmVystupyZaplZalohy",
                                     "ResetSize on frmVystupyZaplZalohy"}));
    EXPECT_FALSE(menus.Choose("mnuLocalPasportTreeLevel", "Přidej"));   // a submenu is no item
}
