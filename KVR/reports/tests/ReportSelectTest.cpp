/*
 * Drives the chooser with real mouse and key events and checks what a caller would read from it
 * afterwards. fill builds the same small tree for each test: one group with three items and one
 * group with none. The helpers find a node by its caption and click in the middle of its row, so
 * the node must be visible in an unfolded group.
 */
#include "KVR/reports/frmReportSelect.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The prescription archive's chooser, as that window fills it.
void fill(frmReportSelect& d)
{
    d.setShowDescription(true);
    d.CreateGroup(QStringLiteral("Předpisy"), QStringLiteral("PREDPISY"));
    d.CreateItem(QStringLiteral("Soupis celkových předpisů dle objektů"), QStringLiteral("SOUPIS"), 4122);
    d.CreateItem(QStringLiteral("Tabulka předepsaného nájemného pro objekt"), QStringLiteral("TABULKA"), 4121);
    // This key and that of the group below differ in letter case alone, which the tests use to see
    // that keys come back exactly as given.
    d.CreateItem(QStringLiteral("Bez popisu"), QStringLiteral("Vyuctovani"), 0);
    d.CreateGroup(QStringLiteral("Vyúčtování"), QStringLiteral("VYUCTOVANI"));
}

QTreeWidgetItem* node(frmReportSelect& d, const QString& text)
{
    return d.tvwReport()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
}

void click(frmReportSelect& d, const QString& text)
{
    QTreeWidgetItem* item = node(d, text);
    // A fatal failure leaves just this helper; the calling test runs on.
    ASSERT_TRUE(item);
    const QRect r = d.tvwReport()->visualItemRect(item);
    QTest::mouseClick(d.tvwReport()->viewport(), Qt::LeftButton, {}, r.center());
}

// A user's double click clicks first.
void doubleClick(frmReportSelect& d, const QString& text)
{
    click(d, text);
    const QRect r = d.tvwReport()->visualItemRect(node(d, text));
    QTest::mouseDClick(d.tvwReport()->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST(ReportSelect, CreateIsEnabledOnlyForItemsAndDescriptionsFollowTheClick)
{
    frmReportSelect d;
    fill(d);
    d.show();
    EXPECT_FALSE(d.cmdCreate()->isEnabled());
    // Enter would press the default button, but that one is still disabled, so the dialog stays
    // open.
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());

    click(d, QStringLiteral("Tabulka předepsaného nájemného pro objekt"));
    EXPECT_TRUE(d.cmdCreate()->isEnabled());
    EXPECT_TRUE(d.lblPopis()->text().startsWith(QStringLiteral("Sestava zobrazí v tabulce výpis všech složek")));
    // The group's tag is 0, so the description of the item clicked before must disappear.
    click(d, QStringLiteral("Předpisy"));
    EXPECT_FALSE(d.cmdCreate()->isEnabled());
    EXPECT_EQ(d.lblPopis()->text(), QString());
    click(d, QStringLiteral("Bez popisu"));
    EXPECT_EQ(d.lblPopis()->text(), QString());
    // A group without items counts as an item.
    click(d, QStringLiteral("Vyúčtování"));
    EXPECT_TRUE(d.cmdCreate()->isEnabled());
    QTest::mouseClick(d.cmdCreate(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(d.SelectedReportKey(), QStringLiteral("VYUCTOVANI"));
}

TEST(ReportSelect, DoubleClickChoosesAnItemButNotAGroup)
{
    frmReportSelect d;
    fill(d);
    d.show();
    doubleClick(d, QStringLiteral("Předpisy"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(node(d, QStringLiteral("Předpisy"))->isExpanded());   // the tree's own folding
    // Unfolds the group again; the row of an item in a folded group has no place to click.
    doubleClick(d, QStringLiteral("Předpisy"));
    doubleClick(d, QStringLiteral("Bez popisu"));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(d.SelectedReportKey(), QStringLiteral("Vyuctovani"));   // distinct from "VYUCTOVANI"
}

TEST(ReportSelect, EscCloseAndTheFrameGiveNoKey)
{
    // An item is selected in all three rounds, so the empty key comes from the close style 2 and
    // not from a missing selection.
    for (int way = 0; way < 3; ++way) {
        frmReportSelect d;
        fill(d);
        d.show();
        click(d, QStringLiteral("Tabulka předepsaného nájemného pro objekt"));
        if (way == 0)
            QTest::keyClick(d.tvwReport(), Qt::Key_Escape);
        else if (way == 1)
            QTest::mouseClick(d.cmdClose(), Qt::LeftButton);
        else
            d.close();
        EXPECT_FALSE(d.isVisible()) << way;
        EXPECT_EQ(d.CloseStyle(), 2) << way;
        EXPECT_EQ(d.SelectedReportKey(), QString()) << way;
    }
}

TEST(ReportSelect, ThePeriodFrameIsTheCallersToFill)
{
    frmReportSelect d;
    // Put in before the frame is switched on, to show that setShowObdobi empties the combo.
    d.cboObdobi()->addItem(QStringLiteral("stale"));
    d.setShowObdobi(true);
    EXPECT_EQ(d.cboObdobi()->count(), 0);
    d.cboObdobi()->addItem(QStringLiteral("12/2026"), 202612);
    d.cboObdobi()->addItem(QStringLiteral("11/2026"), 202611);
    fill(d);
    d.show();
    EXPECT_TRUE(d.fraObdobi()->isVisible());
    d.cboObdobi()->setCurrentIndex(1);
    click(d, QStringLiteral("Soupis celkových předpisů dle objektů"));
    // The tree lets Enter through to the dialog, where it presses the default button, enabled by
    // the click before.
    QTest::keyClick(d.tvwReport(), Qt::Key_Return);
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(d.SelectedReportKey(), QStringLiteral("SOUPIS"));
    // The period is read from the combo after closing: index 1 is the second entry, 202611.
    EXPECT_EQ(d.cboObdobi()->currentData().toInt(), 202611);
}
