// The prescription picker of the payment exports on the small passport tree: paths up the tree,
// the payment's boxes, and the choice read back as the exporters read it.
#include "KVR/exchange/frmPrijatePlatbyExportPredpisy.h"
#include "KVR/session/cAgenda.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/currency/Currency.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Checks the picker by feeding it prescriptions through Predpis() and payment fields through
// Value(), then reading its list, boxes, CloseStyle() and PredpisID(). The fixture opens a
// recordset over Pasporty on the agenda's connection and hands it to a new picker for each test,
// since the paths in the rows are looked up there. The helpers row() and choose() work on the list
// by row index, in the order the prescriptions were added. Teardown runs in the reverse order of
// setup, so the picker lets go of the recordset before it is closed and the base fixture goes
// last.
class PaymentExportPicker : public pasporttest::PasportTree {
protected:
    void SetUp() override
    {
        pasporttest::PasportTree::SetUp();
        pasporty = std::make_shared<cADODBRecordset>();
        pasporty->setMainConnection(agenda->DataDBConnection());
        pasporty->OpenRecordset(QStringLiteral("SELECT * FROM Pasporty ORDER BY ID;"));
        picker = std::make_unique<frmPrijatePlatbyExportPredpisy>();
        picker->setPasporty(pasporty);
    }
    void TearDown() override
    {
        picker->setPasporty(nullptr);
        picker.reset();
        pasporty->CloseMe();
        pasporty.reset();
        pasporttest::PasportTree::TearDown();
    }
    QStringList row(int index) const
    {
        // topLevelItem() gives null for an index past the end, so a missing row reads as an empty
        // list and fails a comparison instead of crashing.
        const QTreeWidgetItem* item = picker->lvwPredpisy()->topLevelItem(index);
        return item ? QStringList {item->text(0), item->text(1), item->text(2)} : QStringList();
    }
    void choose(int index) const
    {
        picker->lvwPredpisy()->setCurrentItem(picker->lvwPredpisy()->topLevelItem(index));
    }

    std::shared_ptr<cADODBRecordset> pasporty;
    std::unique_ptr<frmPrijatePlatbyExportPredpisy> picker;
};

TEST_F(PaymentExportPicker, RowsShowThePathUpTheTreeTheAmountAndTheSymbol)
{
    // Amounts come in as Currency or as plain integers and must show alike: 1234.5 becomes 1
    // 234,50 and 15000 becomes 15 000,00, with a no-break space between the thousands.
    picker->Predpis(id.value(QStringLiteral("Byt 1")), QVariant::fromValue(vb::Currency::fromDouble(1234.5)), 71,
                    QStringLiteral("0000011226"));
    picker->Predpis(id.value(QStringLiteral("Byt 1")), QVariant::fromValue(vb::Currency::fromDouble(80)), 72, QVariant());
    // Garáž has nothing above it in the tree, so its path is its own name without an arrow.
    picker->Predpis(id.value(QStringLiteral("Garáž")), 15000, 73, QStringLiteral("77"));
    // A zero amount is still printed as 0,00; only the Null symbol of the second row leaves its
    // column empty.
    picker->Predpis(id.value(QStringLiteral("Dům Jižní 5")), 0, 74, QStringLiteral("8"));

    const QList<QStringList> expected = {
        {QStringLiteral("Byt 1 -> 1. patro -> Dům Lipová 1"), QStringLiteral("1\u00A0234,50"), QStringLiteral("0000011226")},
        {QStringLiteral("Byt 1 -> 1. patro -> Dům Lipová 1"), QStringLiteral("80,00"), QString()},
        {QStringLiteral("Garáž"), QStringLiteral("15\u00A0000,00"), QStringLiteral("77")},
        {QStringLiteral("Dům Jižní 5 -> Blok Jih"), QStringLiteral("0,00"), QStringLiteral("8")},
    };
    ASSERT_EQ(picker->lvwPredpisy()->topLevelItemCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(row(i), expected.at(i)) << i;
    EXPECT_TRUE(kvrtest::shownTexts().isEmpty());
}

TEST_F(PaymentExportPicker, AnUnknownPassportIsLoggedAndGetsNoRow)
{
    picker->Predpis(999999, 100, 80, QStringLiteral("1"));
    // The valid call after the failed one shows that an unknown ID does not stop later
    // prescriptions from being added.
    picker->Predpis(id.value(QStringLiteral("Garáž")), 100, 81, QStringLiteral("2"));

    ASSERT_EQ(picker->lvwPredpisy()->topLevelItemCount(), 1);
    EXPECT_EQ(row(0).first(), QStringLiteral("Garáž"));
    ASSERT_EQ(kvrtest::shownTexts().size(), 1);
    EXPECT_TRUE(kvrtest::logText().contains(QStringLiteral("KVR.frmPrijatePlatbyExportPredpisy.Predpis")));
}

TEST_F(PaymentExportPicker, ValueFillsTheBoxOfItsFieldWhateverTheCase)
{
    struct Case {
        QString field;
        QVariant value;
        int box;
        QString shown;
    };
    // The order matters: the Null of the second case must empty the box that the first one filled.
    // The period 202603 is shown as 2026 / 03.
    const QList<Case> cases = {
        {QStringLiteral("Najemce"), QStringLiteral("Jan Novák"), 0, QStringLiteral("Jan Novák")},
        {QStringLiteral("NAJEMCE"), QVariant(), 0, QString()},
        {QStringLiteral("DATUM"), QDate(2026, 3, 5), 1, QStringLiteral("5.3.2026")},
        {QStringLiteral("Obdobi"), QStringLiteral("202603"), 2, QStringLiteral("2026 / 03")},
        {QStringLiteral("castka"), QVariant::fromValue(vb::Currency::fromDouble(12500.4)), 3, QStringLiteral("12\u00A0500,40")},
    };
    for (const Case& c : cases) {
        picker->Value(c.field, c.value);
        EXPECT_EQ(picker->txtPlatba(c.box)->text(), c.shown) << c.field.toStdString();
    }
    // A field that has no box is ignored, so none of the four boxes may take its text.
    picker->Value(QStringLiteral("Poznamka"), QStringLiteral("x"));
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(picker->txtPlatba(i)->text(), QStringLiteral("x"));
}

TEST_F(PaymentExportPicker, VybratWaitsForARowAndGivesItsPrescription)
{
    picker->Predpis(id.value(QStringLiteral("Byt 1")), 100, 71, QStringLiteral("1"));
    picker->Predpis(id.value(QStringLiteral("Garáž")), 200, 73, QStringLiteral("2"));
    picker->show();
    // Before any choice the picker already answers as if skipped: style 2 and prescription 0.
    EXPECT_EQ(picker->CloseStyle(), 2);
    EXPECT_FALSE(picker->cmdOK()->isEnabled());
    EXPECT_EQ(picker->PredpisID(), 0);

    // Row 1 is the second prescription added, so accepting it must give 73, the ID passed with
    // Garáž, and not the row index.
    choose(1);
    ASSERT_TRUE(picker->cmdOK()->isEnabled());
    QTest::mouseClick(picker->cmdOK(), Qt::LeftButton);
    EXPECT_EQ(picker->CloseStyle(), 1);
    EXPECT_FALSE(picker->isVisible());
    // The result is read after the window has hidden, so the choice has to outlive the click that
    // closes it.
    EXPECT_EQ(picker->PredpisID(), 73);
}

TEST_F(PaymentExportPicker, SkippingOrClosingTheFrameGivesTwo)
{
    picker->Predpis(id.value(QStringLiteral("Byt 1")), 100, 71, QStringLiteral("1"));
    // A row is selected first, so style 2 comes from the way of leaving and not from a missing
    // choice.
    choose(0);
    picker->show();
    QTest::mouseClick(picker->cmdStorno(), Qt::LeftButton);
    EXPECT_EQ(picker->CloseStyle(), 2);
    EXPECT_FALSE(picker->isVisible());

    picker->show();
    // close() goes through the window's own close event instead of the button, and must end the
    // same way.
    picker->close();
    EXPECT_EQ(picker->CloseStyle(), 2);
    EXPECT_FALSE(picker->isVisible());
}

TEST_F(PaymentExportPicker, PaymentBoxesTakeNoTypingAndEnterMovesOn)
{
    picker->Value(QStringLiteral("Najemce"), QStringLiteral("Eva"));
    picker->show();
    picker->activateWindow();
    QLineEdit* box = picker->txtPlatba(0);
    // The box needs the focus first, otherwise the last check could not tell that Enter moved it
    // away.
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("Eva"));
    // Enter must neither accept nor close the picker; it only passes the focus on.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(picker->CloseStyle(), 2);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_NE(QApplication::focusWidget(), box);
}

} // namespace
