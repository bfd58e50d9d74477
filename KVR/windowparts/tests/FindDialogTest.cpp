/*
 * Drives the find dialog through its widgets against a fake owner that records the calls it gets.
 * ShowFind loads the dialog into the fixture's slot or brings back the one already there. Clicks
 * then reach the owner as FindFirst or FindNext, and its answer decides whether the dialog hides
 * and whether searching on stays enabled. Unloading writes the position to the stored settings,
 * where the next load picks it up. The owner's answers have to be set before the click that asks
 * for them.
 */
#include "KVR/helpers/modAPI.h"
#include "KVR/windowparts/IFindOwner.h"
#include "KVR/windowparts/cFindDialog.h"
#include "platform/core/vb/VbLike.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString FormsKey = QStringLiteral("Software\\Tomvik\\KVR\\Forms");

// Answers are scripted: firstResult is returned for each first search, while nextResults is used
// up from the front and counts as "not found" once empty.
struct FakeOwner : IFindOwner {
    QList<QPair<QString, QString>> columns{{"Číslo", "Cislo"}, {"Jméno", "Jmeno"}, {"Datum", "Datum"}};
    bool firstResult = true;
    QList<bool> nextResults;
    QStringList firstCalls;   // "text|field"
    int nextCalls = 0;
    int activations = 0;

    bool FindFirst(const QString& text, const QString& field) override
    {
        firstCalls << text + '|' + field;
        return firstResult;
    }
    bool FindNext() override
    {
        ++nextCalls;
        return nextResults.isEmpty() ? false : nextResults.takeFirst();
    }
    int FindColumnCount() const override { return columns.size(); }
    QString FindColumnCaption(int i) const override { return columns.at(i).first; }
    QString FindColumnDataField(int i) const override { return columns.at(i).second; }
    void FindActivate() override { ++activations; }
};

struct FindDialogFixture : ::testing::Test {
    // Runs before the members are destroyed, so the dialog is unloaded while the owner it refers
    // to still exists.
    ~FindDialogFixture() override { cFindDialog::UnloadFind(slot); }
    cFindDialog* open(const QString& name = QStringLiteral("frmPredpisyArchivFind"))
    {
        return cFindDialog::ShowFind(slot, name, owner);
    }
    FakeOwner owner;
    QPointer<cFindDialog> slot;
};

} // namespace

TEST(FindDialogMembers, TenMembersWithTheirPositionValues)
{
    const auto& members = cFindDialog::Members();
    ASSERT_EQ(members.size(), 10);
    const auto* zaverky = cFindDialog::FindMember("frmVyuctovaniZaverkyFind");
    ASSERT_NE(zaverky, nullptr);
    // The value names are the member name without "frm" plus "Top" or "Left".
    EXPECT_EQ(zaverky->TopValue(), "VyuctovaniZaverkyFindTop");
    EXPECT_EQ(zaverky->LeftValue(), "VyuctovaniZaverkyFindLeft");
    EXPECT_TRUE(zaverky->TopLevel);
    EXPECT_EQ(cFindDialog::FindMember("frmAdresyFind")->Caption, "Hledej adresu");
    EXPECT_EQ(cFindDialog::FindMember("frmNic"), nullptr);
}

TEST(FindDialogMembers, TypedWildcardsMatchOnlyThemselves)
{
    // The typed characters * [ # ] ? must be taken literally, yet further text may follow them:
    // "Nov" has to match "Novák".
    const QString pattern = cFindDialog::FindPattern("50*[#]?");
    EXPECT_TRUE(vb::Like("50*[#]? a dál", pattern));
    EXPECT_FALSE(vb::Like("500[1]x", pattern));
    EXPECT_TRUE(vb::Like("Novák", cFindDialog::FindPattern("Nov")));
}

TEST_F(FindDialogFixture, OpensEmptyWithTheOwnersColumns)
{
    cFindDialog* dlg = open();
    EXPECT_EQ(dlg->windowTitle(), "Hledej");
    EXPECT_FALSE(dlg->cmdFind()->isEnabled());
    EXPECT_FALSE(dlg->cmdFindNext()->isEnabled());
    EXPECT_TRUE(dlg->optWhere(0)->isChecked());
    EXPECT_FALSE(dlg->cboField()->isEnabled());
    // Three owner columns plus the leading "(vše)" entry, so owner column 1 stands at combo index
    // 2.
    ASSERT_EQ(dlg->cboField()->count(), 4);
    EXPECT_EQ(dlg->cboField()->itemText(0), "(vše)");
    EXPECT_EQ(dlg->cboField()->itemText(2), "Jméno");
    // Default position in twips, converted to pixels.
    EXPECT_EQ(dlg->pos(), QPoint(4440 / 15, 2670 / 15));
    // Enter with an empty text does nothing.
    QTest::keyClick(dlg->txtFindText(), Qt::Key_Return);
    EXPECT_TRUE(owner.firstCalls.isEmpty());
}

TEST_F(FindDialogFixture, FindsInOneColumnByItsDataFieldThenHides)
{
    cFindDialog* dlg = open();
    QTest::keyClicks(dlg->txtFindText(), "Nov");
    EXPECT_TRUE(dlg->cmdFind()->isEnabled());
    dlg->optWhere(1)->click();
    EXPECT_TRUE(dlg->cboField()->isEnabled());
    dlg->cboField()->setCurrentIndex(2);
    // The grid's columns change while the dialog stays loaded: the chosen column still wins.
    owner.columns.prepend({"Nový", "Novy"});
    // After the prepend, combo index 2 less one would point at "Cislo" in the owner's list. The
    // expected "Jmeno" shows that the choice must not be resolved by position at search time.
    dlg->cmdFind()->click();
    EXPECT_EQ(owner.firstCalls, QStringList{"Nov|Jmeno"});
    EXPECT_EQ(owner.activations, 1);
    EXPECT_TRUE(dlg->isHidden());

    // The owner's Find command brings it back with the text and "Hledej další" enabled.
    EXPECT_EQ(cFindDialog::ShowFind(slot, "frmPredpisyArchivFind", owner), dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->txtFindText()->text(), "Nov");
    EXPECT_TRUE(dlg->cmdFindNext()->isEnabled());
}

TEST_F(FindDialogFixture, AllColumnsOrVseSendAnEmptyField)
{
    cFindDialog* dlg = open();
    owner.firstResult = false;
    QTest::keyClicks(dlg->txtFindText(), "12");
    dlg->cmdFind()->click();
    dlg->optWhere(1)->click();   // "pouze v:" with "(vše)" selected
    dlg->cmdFind()->click();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(owner.firstCalls, (QStringList{"12|", "12|"}));
    EXPECT_TRUE(dlg->isVisible());   // nothing found: stays for another attempt
}

TEST_F(FindDialogFixture, FindNextUntilTheEndThenDisabled)
{
    cFindDialog* dlg = open();
    QTest::keyClicks(dlg->txtFindText(), "A");
    dlg->cmdFind()->click();
    // The successful search hid the dialog, so it is shown again before the next button is used.
    cFindDialog::ShowFind(slot, "frmPredpisyArchivFind", owner);
    // One hit, then the end: the first click leaves the button enabled, the second disables it.
    owner.nextResults = {true, false};
    dlg->cmdFindNext()->click();
    EXPECT_TRUE(dlg->cmdFindNext()->isEnabled());
    EXPECT_TRUE(dlg->isVisible());
    dlg->cmdFindNext()->click();
    EXPECT_FALSE(dlg->cmdFindNext()->isEnabled());
    EXPECT_EQ(owner.nextCalls, 2);

    // A text change also disables it, even when changed back.
    cFindDialog::ShowFind(slot, "frmPredpisyArchivFind", owner);
    // End drops a selection, so "x" is appended and Backspace brings back exactly "A".
    QTest::keyClick(dlg->txtFindText(), Qt::Key_End);
    QTest::keyClicks(dlg->txtFindText(), "x");
    QTest::keyClick(dlg->txtFindText(), Qt::Key_Backspace);
    EXPECT_FALSE(dlg->cmdFindNext()->isEnabled());
}

TEST_F(FindDialogFixture, ClosingStoresThePositionAndTheNextLoadUsesIt)
{
    cFindDialog* dlg = open("frmNakladyFind");
    dlg->move(100, 50);
    QTest::keyClicks(dlg->txtFindText(), "x");
    dlg->cmdFind()->click();   // hidden, still loaded
    cFindDialog::UnloadFind(slot);   // the owner closes
    // No event loop runs here, so deletions posted with deleteLater are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Positions are stored in twips, 15 to a pixel: top 50 * 15 = 750, left 100 * 15 = 1500.
    EXPECT_EQ(modAPI::GetRegSetting(FormsKey, "NakladyFindTop").toInt(), 750);
    EXPECT_EQ(modAPI::GetRegSetting(FormsKey, "NakladyFindLeft").toInt(), 1500);

    dlg = open("frmNakladyFind");
    EXPECT_EQ(dlg->pos(), QPoint(100, 50));
    EXPECT_TRUE(dlg->txtFindText()->text().isEmpty());
    dlg->cmdStorno()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The slot is a QPointer, so it turns null by itself once the dialog is deleted; cancelling
    // must therefore unload and not just hide.
    EXPECT_TRUE(slot.isNull());
}
