// A flat's equipment: the rent of one piece by the record's rule as the dialog computes it (a
// table of kinds, prices, wear, purchase and reference dates, pieces and a typed rent), the
// dialog's checks, and the window adding and removing through the flat's collection.
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmVybaveniBytu.h"
#include "KVR/passports/frmVybaveniBytuDlg.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/units/cVybaveniBytu.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

// One row of the table, with the texts as a clerk would type them: a decimal comma and dates as
// day, month, year. An empty porizeni means no purchase date.
struct RentCase {
    const char* name;
    int kind;              // list position + 1
    const char* price;
    const char* wear;      // null: the kind's default
    const char* porizeni;
    const char* od;
    const char* pieces;
    const char* typed;     // rent of one piece typed after the computation, null for none
    const char* perPiece;
    const char* monthly;
};

// Finds the button by its object name, which must exist in the dialog. The click runs its handler
// before returning, so the result can be checked at once.
void EquipmentPress(QDialog* dialog, const char* button)
{
    dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

} // namespace

// Starts each test with an empty equipment table and no recorded prompts, so the row counts and
// message texts it checks are its own.
class Equipment : public PasportTree {
protected:
    void SetUp() override
    {
        PasportTree::SetUp();
        ASSERT_TRUE(execute("DELETE FROM VybaveniBytu"));
        kvrtest::prompt().clear();
    }
    // Each call gives a separate collection over the same flat, so one can seed the database and
    // another can be handed to the window. It needs the agenda and IDs from the base SetUp.
    std::shared_ptr<cVybaveniBytu> collection()
    {
        auto c = std::make_shared<cVybaveniBytu>();
        c->setConnection(agenda->DataDBConnection());
        c->setPasport(id["Byt 1"]);
        return c;
    }
};

TEST_F(Equipment, RentOfOnePieceFollowsTheRuleUntilTyped)
{
    // In the wear period the expected rent is 0,55 percent of the price a month: 8500 gives 46,75,
    // and two pieces 93,50. Fifteen years after the purchase the cooker still has that rent on
    // 1.1.2025; a day later it has the fixed 10,00, and 1,5 pieces make 15,00.
    const RentCase cases[] = {
        {"cooker in its wear period", 1, "8500", nullptr, "1.1.2010", "1.1.2024", "2", nullptr, "46,75", "93,50"},
        {"last day of the wear period", 1, "8500", nullptr, "1.1.2010", "1.1.2025", "1", nullptr, "46,75", "46,75"},
        {"written off the next day", 1, "8500", nullptr, "1.1.2010", "2.1.2025", "1,5", nullptr, "10,00", "15,00"},
        {"no purchase date: fixed rent", 3, "8500", nullptr, "", "1.1.2024", "2", nullptr, "5,00", "10,00"},
        {"no price: fixed rent", 2, "0", nullptr, "1.1.2020", "1.1.2024", "1", nullptr, "10,00", "10,00"},
        {"no wear: fixed rent", 4, "3000", "0", "1.1.2020", "1.1.2024", "1", nullptr, "5,00", "5,00"},
        {"ostatní keeps the rent of one piece", 8, "3000", "10", "1.1.2020", "1.1.2024", "3", nullptr, "0,00", "0,00"},
        {"boiler rounds half away", 4, "1001", nullptr, "1.1.2020", "1.1.2024", "1", nullptr, "8,34", "8,34"},
        {"typed rent survives a new price", 1, "8500", nullptr, "1.1.2010", "1.1.2024", "3", "12,5", "12,5", "37,50"},
    };
    for (const RentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case keeps a typed rent from carrying over into the next.
        frmVybaveniBytuDlg d;
        d.setItem(std::make_shared<cVybaveniBytuItem>());
        d.show();
        d.cboTypVybaveni()->setCurrentIndex(c.kind - 1);
        d.cboTypVybaveni_Click();
        // Must follow the choice of kind, which writes the kind's own wear over the field.
        if (c.wear)
            d.txtOpotrebeni()->setText(QString::fromUtf8(c.wear));
        d.txtPorCena()->setText(QString::fromUtf8(c.price));
        d.txtPorizeni()->setText(QString::fromUtf8(c.porizeni));
        d.txtDatum(0)->setText(QString::fromUtf8(c.od));
        d.txtPocetKusu()->setText(QString::fromUtf8(c.pieces));
        d.VypoctiMesicniNajemne();
        // The typed 12,5 must outlast the new price, which would otherwise give 110,00. Three
        // pieces then cost 37,50.
        if (c.typed) {
            d.txtNajemneKS()->setText(QString::fromUtf8(c.typed));
            d.txtNajemneKS_AfterUpdate();
            d.txtPorCena()->setText(QStringLiteral("20000"));
            d.VypoctiMesicniNajemne();
            EXPECT_TRUE(d.VlastniHodnota());
        }
        EXPECT_EQ(d.txtNajemneKS()->Text(), c.perPiece);
        EXPECT_EQ(d.txtNajemne()->Text(), c.monthly);
        // Choosing a kind again returns to the computed rent.
        if (c.typed) {
            // The price is still 20000, so the computed rent is now 110,00 and no longer the 46,75
            // of the first price.
            d.cboTypVybaveni_Click();
            EXPECT_FALSE(d.VlastniHodnota());
            EXPECT_EQ(d.txtNajemneKS()->Text(), "110,00");
        }
    }
}

TEST_F(Equipment, KindWritesItsWearAndOkChecksAndWritesBack)
{
    frmVybaveniBytuDlg d;
    auto item = std::make_shared<cVybaveniBytuItem>();
    d.setItem(item);
    // A new item shows its empty values, not the first kind's wear.
    EXPECT_EQ(d.txtOpotrebeni()->Text(), "0,0");
    EXPECT_EQ(d.txtNajemneKS()->Text(), "0,00");
    // Shown without waiting for it to close, so the test can press OK several times and look at
    // the dialog in between.
    d.show();
    d.cboTypVybaveni()->setCurrentIndex(6);
    d.cboTypVybaveni_Click();
    EXPECT_EQ(d.txtOpotrebeni()->Text(), "12,5");
    // The last kind used here has no wear of its own: the field becomes empty, not "0,0".
    d.cboTypVybaveni()->setCurrentIndex(7);
    d.cboTypVybaveni_Click();
    EXPECT_EQ(d.txtOpotrebeni()->Text(), "");

    // The checks stop at the first failure. This press lacks the description; the next has it and
    // fails on the start date, so two messages are recorded.
    EquipmentPress(&d, "cmdOK");
    d.txtPopis()->setText(QStringLiteral("Sporák"));
    EquipmentPress(&d, "cmdOK");
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Musí být uvedeno popis vybavení bytu !",
                                                       "Musí být zadáni počáteční datum platnosti záznamu !"}));
    // A refused OK leaves the close style at 2; it becomes 1 when the checks pass.
    EXPECT_EQ(d.CloseStyle(), 2);
    d.txtDatum(0)->setText(QStringLiteral("1.2.2024"));
    d.txtNajemneKS()->setText(QStringLiteral("7"));
    d.txtNajemneKS_AfterUpdate();
    EquipmentPress(&d, "cmdOK");
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(item->Popis(), "Sporák");
    // List position 7 is stored as kind 8, one higher.
    EXPECT_EQ(item->TypVybaveni(), 8);
    EXPECT_EQ(item->NajemneKS(), vb::Currency::fromDouble(7));
    EXPECT_TRUE(item->VlastniHodnota());
    // No end date was entered, so the item stays open-ended.
    EXPECT_TRUE(item->PlatiDo().isNull());
}

TEST_F(Equipment, WindowAddsWithoutEndingOthersAndRemovesOnYes)
{
    auto c = collection();
    // Saved through a collection of its own, so the window has to read this item from the
    // database.
    auto older = c->CreateItem();
    older->setPopis(QStringLiteral("Linka"));
    older->setPlatiOd(QDate(2023, 1, 1));
    ASSERT_TRUE(c->SaveData(QString(), older));
    auto* w = qobject_cast<frmVybaveniBytu*>(cCommandRegistry::instance().Create(cmd::frmVybaveniBytu, *window));
    ASSERT_TRUE(w);
    // The window is freed by the close at the end of the test.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The test keeps a share of the collection given to the window, to see later what the window
    // did to its items.
    auto held = collection();
    w->setVybaveniBytu(held);
    w->show();
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Linka");
    EXPECT_EQ(list->topLevelItem(0)->text(1), "");
    EXPECT_EQ(list->topLevelItem(0)->text(5), "1.1.2023");

    // An earlier start goes above, selected; nothing is asked and the older item stays open.
    WhenModal<frmVybaveniBytuDlg>([](frmVybaveniBytuDlg* d) {
        // Set up before the click on Add, because that click returns only after the dialog has
        // closed.
        d->txtPopis()->setText(QStringLiteral("Sporák"));
        d->txtDatum(0)->setText(QStringLiteral("1.6.2022"));
        EquipmentPress(d, "cmdOK");
    });
    w->cmdAdd()->click();
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().texts().join('|').toStdString();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Sporák");
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    // The list alone would not prove the save, so the table is counted too.
    EXPECT_EQ(scalar("SELECT Count(*) FROM VybaveniBytu").toInt(), 2);
    // Both items must still lack an end date: adding one does not close the other.
    for (const auto& item : held->Items())
        EXPECT_TRUE(item->Value(QStringLiteral("PlatiDo")).isNull());

    // The new row in hand has its buttons on; the clerk may still click it.
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
    EXPECT_TRUE(w->cmdRemove()->isEnabled());
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(0)).center());
    // The answer has to be ready before the button asks. No must leave both rows.
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, "Odstranit aktuální záznam ?");
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Vybavení bytu");
    EXPECT_EQ(list->topLevelItemCount(), 2);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(list->topLevelItemCount(), 1);
    // Yes removes the record from the table as well as from the list.
    EXPECT_EQ(scalar("SELECT Count(*) FROM VybaveniBytu").toInt(), 1);
    w->close();
}

} // namespace pasporttest
