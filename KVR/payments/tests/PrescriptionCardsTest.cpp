// The prescription cards on a copy of the sample agenda, driven as a clerk drives them: the
// archived rent prescription opened from the archive, its lines and payments read, the variable
// symbol and the note saved and read back, a payment link removed with the amounts following in
// the card, the file and the open payment card.
#include "KVR/app/frmMain.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyDlg.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/frmPredpisyArchivDlg.h"
#include "KVR/prescriptions/frmPredpisyArchivUser.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/shell/MainFormChild.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/ListWindowParts.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVR/windowparts/ucObdobi.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/payments/cPredpisyPlatbyItem.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/log/ComponentLog.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/testsupport/TestFiles.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <functional>

namespace {

// Base of the card tests. Cards are opened through the archive and then looked up among the main
// window's MultiForms by key: "PredpisArchiv" with the ID for a stored prescription,
// "PredpisArchivNEW" with the type for a new one, "IncomCash" with the ID for a payment. The tests
// rely on these keys to tell whether a card is open.
class PrescriptionCards : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modPlatby::RegisterWindows();
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
        // Emptied last, so a test that expects no message at all is not upset by the set-up.
        kvrtest::prompt().clear();
    }

    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        // The registry is one instance for the whole process and would carry the registrations
        // into the next test. They are removed after the base tear-down.
        for (const cCommandName name : {cmd::frmPredpisyArchiv, cmd::frmPredpisyArchivDlg, cmd::frmPrijatePlatby, cmd::frmPrijatePlatbyDlg})
            cCommandRegistry::instance().Unregister(name);
    }

    frmPredpisyArchiv* openArchive()
    {
        window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
        return modPredpisy::Archiv(*window);
    }

    // Gives null when the archive did not open, and also when the card under the key is of another
    // class: a hand-made prescription opens as frmPredpisyArchivUser, which the cast turns into
    // null.
    frmPredpisyArchivDlg* openCard(int id)
    {
        frmPredpisyArchiv* archiv = openArchive();
        if (!archiv)
            return nullptr;
        archiv->EditRecord(id);
        return qobject_cast<frmPredpisyArchivDlg*>(window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id)));
    }

    // A rent prescription with one linked payment.
    int linkedRent() const
    {
        // The inner join leaves only prescriptions having at least one link. With none, Min gives
        // Null and the method returns 0, which is why callers check for an ID above zero.
        return scalar(QStringLiteral("SELECT Min(Predpisy.ID) FROM Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID = "
                                     "PredpisyPlatby.Predpis WHERE Predpisy.TypPredpisu = 1"))
            .toInt();
    }

    // The lowest prescription or payment (Column "Predpis" or "Platba") with Count links among
    // those of rent prescriptions.
    int rentLinks(const char* Column, int Count) const
    {
        // The column name is put into the SQL text because a bound parameter cannot stand for a
        // name. rentLinks("Platba", 2) gives the lowest payment with exactly two links to rent
        // prescriptions; its links to other types are not counted.
        return scalar(QStringLiteral("SELECT Min(%1) FROM (SELECT PredpisyPlatby.%1 FROM PredpisyPlatby INNER JOIN "
                                     "Predpisy ON PredpisyPlatby.Predpis = Predpisy.ID WHERE Predpisy.TypPredpisu = 1 "
                                     "GROUP BY PredpisyPlatby.%1 HAVING Count(*) = %2)")
                          .arg(QLatin1String(Column))
                          .arg(Count))
            .toInt();
    }

    // A value that cannot be read as an amount becomes -999999, which no expected amount equals,
    // so the comparison fails visibly and does not pass as zero.
    vb::Currency money(const QString& sql, const QVariantList& values) const
    {
        return vb::Currency::fromText(scalar(sql, values).toString()).value_or(vb::Currency::fromUnits(-999999));
    }

    // Selecting an item from code does not emit itemClicked, and the cards act on that signal, so
    // it is emitted by hand after the row is made current and selected.
    static void click(QTreeWidget* list, int row)
    {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->setCurrentItem(item);
        item->setSelected(true);
        emit list->itemClicked(item, 0);
    }
};

// Compares each tab with the file, then changes one field in the file behind the open card, saves
// the card's own edits and checks that both survive.
TEST_F(PrescriptionCards, RentCardShowsLinesAndPaymentsAndSavesOnlyWhatItEdits)
{
    const int id = linkedRent();
    ASSERT_GT(id, 0);
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->windowTitle(), QString::fromUtf8("Předepsané nájemné"));
    const QString obdobi = scalar(QStringLiteral("SELECT Obdobi FROM Predpisy WHERE ID = ?"), {id}).toString();
    // The stored period has six digits: 202603 is shown as "2026 / 03".
    EXPECT_EQ(card->txtObdobi()->text(), obdobi.left(4) + QStringLiteral(" / ") + obdobi.right(2));
    const vb::Currency celkem = money(QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?"), {id});
    EXPECT_EQ(card->txtCelkem()->text(), celkem.toLocalString(2, true));
    EXPECT_FALSE(card->cmdSave()->isVisible());
    // isVisibleTo asks about the check box's own state up to the card, so the answer does not
    // depend on whether the card itself is on screen.
    EXPECT_FALSE(card->chkPotvrzeno()->isVisibleTo(card));

    // The tabs are addressed by position: 1 holds the lines, 2 the payments and 3 the note.
    // Reordering them in the card breaks these tests.
    card->tsPredpis()->setCurrentIndex(1);
    const int lines = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPolozky WHERE Predpis = ?"), {id}).toInt();
    EXPECT_EQ(card->lvwPolozky()->topLevelItemCount(), lines);

    card->tsPredpis()->setCurrentIndex(2);
    const int links = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();
    ASSERT_EQ(card->lvwPlatby()->topLevelItemCount(), links);
    const vb::Currency paid = money(QStringLiteral("SELECT Sum(Uhrada) FROM PredpisyPlatby WHERE Predpis = ?"), {id});
    EXPECT_EQ(card->txtUhrada()->text(), paid.toLocalString(2, true));
    // The remainder label is shown exactly when the payments do not add up to the total. isHidden
    // is used because it gives the label's own setting even while another tab is in front.
    EXPECT_EQ(!card->lblZbyva()->isHidden(), celkem != paid);

    // A changed amount due elsewhere must survive the card's save.
    const vb::Currency due = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});
    // The card was loaded with the old amount. If its save wrote every field back, this 7 would be
    // overwritten; the check after the save expects it untouched.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 7 WHERE ID = ?"), {id}));
    card->tsPredpis()->setCurrentIndex(0);
    card->txtVS()->setText(QStringLiteral("77001"));
    card->tsPredpis()->setCurrentIndex(3);
    card->txtPoznamka()->setPlainText(QStringLiteral("dohodnuto splátkami"));
    EXPECT_TRUE(card->cmdSave()->isVisibleTo(card));
    card->cmdSave()->click();
    // Lets the pending events run, so the closed card has left the MultiForms before they are
    // asked.
    QApplication::processEvents();
    EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PredpisArchiv%1").arg(id)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT VS FROM Predpisy WHERE ID = ?"), {id}).toString(), QStringLiteral("77001"));
    EXPECT_EQ(money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id}), vb::Currency::fromUnits(7));
    // The open archive shows the row as stored, standing on it.
    EXPECT_EQ(modPredpisy::Archiv(*window)->CurrentValue(QStringLiteral("ID")).toInt(), id);
    EXPECT_EQ(modPredpisy::Archiv(*window)->CurrentValue(QStringLiteral("VS")).toString(), QStringLiteral("77001"));
    EXPECT_EQ(vb::CCur(modPredpisy::Archiv(*window)->CurrentValue(QStringLiteral("KUhrade"))), vb::Currency::fromUnits(7));
    // Puts the original amount back before the card is opened again.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = ? WHERE ID = ?"), {QVariant::fromValue(due), id}));

    // The old card is gone, so this one is built from the file and proves that the symbol and the
    // note were stored.
    frmPredpisyArchivDlg* again = openCard(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->txtVS()->Text(), QStringLiteral("77001"));
    EXPECT_EQ(again->txtPoznamka()->toPlainText(), QString::fromUtf8("dohodnuto splátkami"));
    EXPECT_FALSE(again->cmdSave()->isVisible());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

// Action 22 removes the selected link after a question. The test answers No, then Yes, and
// compares the card, its item and the file after the removal.
TEST_F(PrescriptionCards, RemovingALinkStoresTheAmountDueAndClearsThePaymentTogether)
{
    const int id = linkedRent();
    ASSERT_GT(id, 0);
    const int platba =
        scalar(QStringLiteral("SELECT Min(Platba) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();
    // Makes the payment name this prescription, so there is a value for the removal to clear; the
    // last check expects Null.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE PrijatePlatby SET PredpisID = ? WHERE ID = ?"), {id, platba}));
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    const int before = card->lvwPlatby()->topLevelItemCount();
    ASSERT_GT(before, 0);
    const vb::Currency celkem = money(QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?"), {id});

    // No keeps everything.
    click(card->lvwPlatby(), 0);
    // The answer is laid ready before the action, which puts its question and reads the answer in
    // one go.
    kvrtest::prompt().answer(prompt::Answer::No);
    card->MainFormMenuAction(22);
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), before);

    click(card->lvwPlatby(), 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(22);
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), before - 1);
    // The removal is in the file without any save, and the cancel button now reads "Zavřít".
    EXPECT_EQ(card->cmdStorno()->text(), QString::fromUtf8("Zavřít"));
    const QVariant sum = scalar(QStringLiteral("SELECT Sum(Uhrada) FROM PredpisyPlatby WHERE Predpis = ?"), {id});
    // When the only link is gone, Sum over no rows gives Null, which is taken as zero: a total of
    // 5000 with its one payment removed is due in full, 5000 - 0.
    const vb::Currency rest = sum.isNull() ? vb::Currency() : vb::CCur(sum);
    const vb::Currency stored = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});
    EXPECT_EQ(stored, celkem - rest);
    // The card's item has to carry the same amount as the file, as the label below is compared
    // with it too.
    EXPECT_EQ(card->PredpisItem()->KUhrade(), stored);
    EXPECT_EQ(card->lblZbyva()->text(), QString::fromUtf8("Zbývá: ") + stored.toLocalString(2, true));
    EXPECT_TRUE(!card->lblZbyva()->isHidden());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT PredpisID FROM PrijatePlatby WHERE ID = ?"), {platba}).isNull());
}

TEST_F(PrescriptionCards, ALinkRemovedInThePrescriptionCardGoesFromThePaymentsOpenCard)
{
    const int id = linkedRent();
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    ASSERT_GT(card->lvwPlatby()->topLevelItemCount(), 0);
    // The row's key is one leading character followed by the payment's RowGUID; mid(1) cuts that
    // character off for the query.
    const QString key = card->lvwPlatby()->topLevelItem(0)->data(0, Qt::UserRole).toString();
    const int platba = scalar(QStringLiteral("SELECT ID FROM PrijatePlatby WHERE RowGUID = ?"), {key.mid(1)}).toInt();
    ASSERT_GT(platba, 0);
    // Counts all prescriptions the payment is linked to, so the checks hold for a payment with one
    // link as well as for one with several.
    const int links = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Platba = ?"), {platba}).toInt();
    modPlatby::ZobrazPlatbu(*window, platba);
    auto* payment = qobject_cast<frmPrijatePlatbyDlg*>(window->MultiForms().Item(QStringLiteral("IncomCash%1").arg(platba)));
    ASSERT_NE(payment, nullptr);
    // The payment card has to be in its locked state for this case.
    ASSERT_TRUE(payment->Locked());
    EXPECT_EQ(payment->lvwPredpisy()->topLevelItemCount(), links);
    click(card->lvwPlatby(), 0);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(22);
    ASSERT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Platba = ?"), {platba}).toInt(), links - 1);
    // Both the visible list and the collection behind it must lose the link, though the payment
    // card itself was not touched.
    EXPECT_EQ(payment->lvwPredpisy()->topLevelItemCount(), links - 1);
    EXPECT_EQ(payment->Predpisy().Count(), links - 1);
}

// Asks for the same prescription three times, twice from the archive and once from the payments'
// side, and expects the very same card object each time.
TEST_F(PrescriptionCards, OneCardPerPrescriptionAndThePaymentCardReachesIt)
{
    const int id = linkedRent();
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(openCard(id), card);
    // Counted by the start of the key, so a second card filed under any other number would be
    // noticed too.
    int cards = 0;
    for (const QString& key : window->MultiForms().Keys())
        cards += key.startsWith(QStringLiteral("PredpisArchiv")) ? 1 : 0;
    EXPECT_EQ(cards, 1);
    modPlatby::OtevriPredpis(*window, id);
    EXPECT_EQ(window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id)), card);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(PrescriptionCards, ThePaymentsTabShowsThePaymentThroughItsCommandByName)
{
    // A rent prescription linked to one payment.
    const int id = rentLinks("Predpis", 1);
    ASSERT_GT(id, 0);
    const int platba = scalar(QStringLiteral("SELECT Platba FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();
    // Gives null when no card is open for the payment.
    const auto paymentCard = [&](int payment) {
        return qobject_cast<frmPrijatePlatbyDlg*>(window->MultiForms().Item(QStringLiteral("IncomCash%1").arg(payment)));
    };
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    ASSERT_EQ(card->lvwPlatby()->topLevelItemCount(), 1);
    click(card->lvwPlatby(), 0);
    // Action 21 shows the payment of the clicked row; true means the card handled the command.
    EXPECT_TRUE(card->MainFormMenuAction(21));
    // The payments list stands on the payment and its card is in front.
    frmPrijatePlatbyDlg* first = paymentCard(platba);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->PrijatePlatbyItem(), nullptr);
    EXPECT_EQ(first->PrijatePlatbyItem()->ID(), platba);
    EXPECT_NE(modPlatby::Platby(*window), nullptr);
    EXPECT_EQ(window->ActiveChild(), first);

    // Any area names the payment the same way.
    const int other = scalar(QStringLiteral("SELECT Min(ID) FROM PrijatePlatby WHERE ID <> ?"), {platba}).toInt();
    ASSERT_GT(other, 0);
    // The same command run by name through the registry, with only the record's ID filled in, as
    // any other window could run it.
    EXPECT_TRUE(cCommandRegistry::instance().RunAction(cmd::ZobrazPlatbu, *window, {.RecordID = other}));
    frmPrijatePlatbyDlg* second = paymentCard(other);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->PrijatePlatbyItem()->ID(), other);
    EXPECT_EQ(window->ActiveChild(), second);
    // The open card of the first is brought back, not made again.
    EXPECT_TRUE(cCommandRegistry::instance().RunAction(cmd::ZobrazPlatbu, *window, {.RecordID = platba}));
    // Comparing with the first pointer tells a card brought back from a card built anew for the
    // same payment.
    EXPECT_EQ(window->ActiveChild(), first);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

} // namespace

namespace {

// Cards of prescriptions entered by hand, which open in frmPredpisyArchivUser. The derived
// tear-down also removes that window's command, which the base does not list.
class HandMadeCards : public PrescriptionCards {
protected:
    void TearDown() override
    {
        cCommandRegistry::instance().Unregister(cmd::frmPredpisyArchivUser);
        PrescriptionCards::TearDown();
    }

    // Triggers the entry named "NEW_" with the type in the menu of the archive's NEW button. For a
    // type without an entry nothing is triggered, and the result is null unless such a card was
    // open already.
    frmPredpisyArchivUser* newCard(frmPredpisyArchiv* archiv, int typ)
    {
        QMenu* menu = archiv->ToolButton(QStringLiteral("NEW"))->menu();
        for (QAction* entry : menu->actions())
            if (entry->objectName() == QStringLiteral("NEW_%1").arg(typ))
                entry->trigger();
        return qobject_cast<frmPredpisyArchivUser*>(
            window->MultiForms().Item(QStringLiteral("PredpisArchivNEW%1").arg(typ)));
    }

    static void pick(QComboBox* combo, int index)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user.
        // Without the emit the card would not react, and the list of objects that depends on the
        // house would stay unfilled.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
};

// For each type OK is pressed three times: with nothing filled in, with the symbol only, and with
// everything. The first two are refused with one message each and leave the card open; the third
// stores the prescription.
TEST_F(HandMadeCards, EachTypeRefusesAnUntouchedOkThenStoresAndTheArchiveFindsIt)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    const QDate today = QDate::currentDate();
    int stored = 0;
    for (int typ : {4, 5, 6, 2, 0}) {
        SCOPED_TRACE(typ);
        frmPredpisyArchivUser* card = newCard(archiv, typ);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->windowTitle(), QString::fromUtf8("Předpis"));
        EXPECT_EQ(card->cboTypPredpisu()->currentData().toInt(), typ);
        EXPECT_TRUE(card->cboTypPredpisu()->isEnabled());
        EXPECT_EQ(card->txtVystaveno()->Value().toDate(), today);
        // The due date proposed is the last day of the current month: on any day of February 2026
        // it would be 28.2.2026.
        EXPECT_EQ(card->txtSplatno()->Value().toDate(), QDate(today.year(), today.month(), today.daysInMonth()));
        EXPECT_EQ(card->utxObdobi()->Obdobi(), today.toString(QStringLiteral("yyyyMM")));

        kvrtest::prompt().clear();
        card->cmdOK()->click();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown().front().text, QString::fromUtf8("Musí být uveden variabilní symbol !"));
        EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PredpisArchivNEW%1").arg(typ)));

        // A symbol of its own for each type, 994 for type 4, by which the stored row is found
        // below.
        const QString vs = QStringLiteral("99%1").arg(typ);
        card->txtVS()->setText(vs);
        kvrtest::prompt().clear();
        card->cmdOK()->click();
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown().front().text, QString::fromUtf8("Musí být zvolen dům !"));
        // The refusal must not clear what was already typed.
        EXPECT_EQ(card->txtVS()->Text(), vs);

        ASSERT_GT(card->cboDum()->count(), 0);
        pick(card->cboDum(), 0);
        // The objects are offered only after a house is picked, so the two picks cannot change
        // places.
        ASSERT_GT(card->cboObjekt()->count(), 0);
        pick(card->cboObjekt(), 0);
        // Typed with a decimal comma; the stored amount has to be 1250.50.
        card->txtCelkem()->setText(QStringLiteral("1250,5"));
        card->txtPopis()->setText(QStringLiteral("ruční předpis"));
        kvrtest::prompt().clear();
        card->cmdOK()->click();
        QApplication::processEvents();
        EXPECT_TRUE(kvrtest::prompt().shown().empty());
        EXPECT_FALSE(window->MultiForms().Contains(QStringLiteral("PredpisArchivNEW%1").arg(typ)));
        const int id = scalar(QStringLiteral("SELECT Max(ID) FROM Predpisy WHERE VS = ? AND TypPredpisu = ?"), {vs, typ}).toInt();
        ASSERT_GT(id, 0);
        ++stored;
        // Nothing has been paid yet, so the amount due equals the total.
        EXPECT_EQ(money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id}),
                  *vb::Currency::fromText(QStringLiteral("1250,5")));
        EXPECT_TRUE(scalar(QStringLiteral("SELECT Mena FROM Predpisy WHERE ID = ?"), {id}).toString().isEmpty());

        // The archive opens it in the same kind of card, its type fixed.
        archiv->EditRecord(id);
        auto* again = qobject_cast<frmPredpisyArchivUser*>(window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id)));
        ASSERT_NE(again, nullptr);
        // The type can be chosen only while the prescription is new; a stored one has the box
        // disabled.
        EXPECT_FALSE(again->cboTypPredpisu()->isEnabled());
        EXPECT_EQ(again->txtVS()->Text(), vs);
        // Nothing was changed in this card, so it closes without a question and the next round can
        // start.
        again->cmdStorno()->click();
        QApplication::processEvents();
    }
    EXPECT_EQ(stored, 5);
}

// A flat passes from its tenant on 31.12.2026 to another, whom its passport already names: a
// hand-made prescription of 12/2026 lists the flat and proposes it with the tenant of December,
// one of 01/2027 with the new one.
TEST_F(HandMadeCards, AUnitIsNamedAndProposedWithTheTenantOfThePrescriptionsMonth)
{
    // A zero flat would mean that the sample offered none that fits the case.
    const auto [byt, former, next] = flatPassesAtTheYearsEnd();
    ASSERT_NE(byt, 0);
    const int dum = scalar(QStringLiteral("SELECT DumID FROM sqlPasporFullPath WHERE ID = ?"), {byt}).toInt();
    const QString caption = scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = ?"), {byt}).toString();
    const auto nazev = [this](int id) { return scalar(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE ID = ?"), {id}).toString(); };
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    // The last month of the old tenancy and the first of the new one, each with the tenant
    // expected: 202612 gives the former, 202701 the next.
    const struct {
        const char* obdobi;
        int tenant;
    } cases[] = {{"202612", former}, {"202701", next}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.obdobi);
        frmPredpisyArchivUser* card = newCard(archiv, 4);
        ASSERT_NE(card, nullptr);
        // The period is set before the house is picked, because the objects are listed with the
        // tenant of that month.
        card->utxObdobi()->setObdobi(QString::fromLatin1(c.obdobi));
        pick(card->cboDum(), card->cboDum()->findData(dum));
        const int row = card->cboObjekt()->findData(byt);
        ASSERT_GE(row, 0);
        // An object is listed as its caption with the tenant in brackets, and picking it proposes
        // the same tenant below.
        EXPECT_EQ(card->cboObjekt()->itemText(row), QStringLiteral("%1 (%2)").arg(caption, nazev(c.tenant)));
        pick(card->cboObjekt(), row);
        EXPECT_EQ(card->cboNajemnik()->currentText(), nazev(c.tenant));
        kvrtest::prompt().answer(prompt::Answer::No);   // chosen for a look
        card->cmdStorno()->click();
        QApplication::processEvents();
    }
}

// Enters a receivable of 1000, links 400 to it directly in the file, then raises the total to 1200
// in the card. The new amount due has to be 1200 - 400 = 800.
TEST_F(HandMadeCards, ANewTotalMovesTheAmountDueByTheStoredLinks)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    // A receivable with 400 of a payment linked to it.
    const int id = linkedRent();
    // Any existing payment will do; the one of a rent prescription is borrowed.
    const int platba = scalar(QStringLiteral("SELECT Min(Platba) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();
    frmPredpisyArchivUser* card = newCard(archiv, 4);
    ASSERT_NE(card, nullptr);
    card->txtVS()->setText(QStringLiteral("4711"));
    pick(card->cboDum(), 0);
    pick(card->cboObjekt(), 0);
    card->txtCelkem()->setText(QStringLiteral("1000"));
    card->cmdOK()->click();
    QApplication::processEvents();
    const int user = scalar(QStringLiteral("SELECT Max(ID) FROM Predpisy WHERE VS = '4711'")).toInt();
    ASSERT_GT(user, 0);
    cPredpisyPlatbyItem link;
    link.setPredpis(user);
    link.setPlatba(platba);
    link.setUhrada(vb::Currency::fromUnits(400));
    ASSERT_TRUE(execute(cPredpisyPlatbyItem::InsertSQL(), link.InsertValues()));
    // The link was inserted past the cards, so the amount due is lowered by hand to match it: 1000
    // - 400 = 600.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Predpisy SET KUhrade = 600 WHERE ID = ?"), {user}));

    // The archive reads its rows again first, as they still date from before the change.
    archiv->RequeryData();
    archiv->EditRecord(user);
    auto* stored = qobject_cast<frmPredpisyArchivUser*>(window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(user)));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->lblUhrada()->text(), QString::fromUtf8("Uhrazeno: %1 / Zbývá: %2")
                                               .arg(vb::Currency::fromUnits(400).toLocalString(2, true),
                                                    vb::Currency::fromUnits(600).toLocalString(2, true)));
    stored->tsPredpis()->setCurrentIndex(1);
    EXPECT_EQ(stored->lvwPlatby()->topLevelItemCount(), 1);
    stored->txtCelkem()->setText(QStringLiteral("1200"));
    stored->cmdOK()->click();
    QApplication::processEvents();
    EXPECT_EQ(money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {user}), vb::Currency::fromUnits(800));
    // The total is stored as typed; only the amount due takes the link into account.
    EXPECT_EQ(money(QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?"), {user}), vb::Currency::fromUnits(1200));
}

} // namespace

namespace {

// Starts with every checked field empty and repairs one per round. Each press of OK must show
// exactly the next message, so the table below fixes the order of the checks.
TEST_F(HandMadeCards, OkChecksTheFieldsInOrderOnTheFirstTabAndLosesNothingTyped)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    frmPredpisyArchivUser* card = newCard(archiv, 5);
    ASSERT_NE(card, nullptr);
    // Everything OK checks starts wrong.
    card->txtVystaveno()->setValue(QVariant());
    card->txtSplatno()->setValue(QVariant());
    card->utxObdobi()->setObdobi(QString());
    card->txtCelkem()->setText(QString());
    const QString vs = QStringLiteral("5501");
    // Each step has the message expected, the title of its box and the repair that removes this
    // message and lets the next check speak.
    const struct {
        const char* Zprava;
        const char* Titulek;
        std::function<void()> Oprava;
    } kroky[] = {
        {"Musí být uveden variabilní symbol !", "Kontrola dat", [&] { card->txtVS()->setText(vs); }},
        {"Musí být uvedeno datum vystavení dokladu !", "Kontrola dat", [&] { card->txtVystaveno()->setValue(QDate(2026, 2, 3)); }},
        {"Musí být uvedeno datum splatnosti !", "Kontrola dat", [&] { card->txtSplatno()->setValue(QDate(2026, 2, 17)); }},
        {"Musí být zvolen dům !", "Kontrola dat", [&] { pick(card->cboDum(), 0); }},
        {"Musí být zvolen konkrétní objekt !", "Kontrola dat",
         [&] {
             pick(card->cboObjekt(), 0);
             // Set after the object is picked, since picking an object proposes its tenant and
             // would replace this unknown name. The next step empties the field, and an empty
             // tenant is accepted.
             card->cboNajemnik()->setEditText(QStringLiteral("Nikdo Neznámý"));
         }},
        {"Musí být zvolen platný nájemník !", "Integrita dat", [&] { card->cboNajemnik()->setEditText(QString()); }},
        {"Musí být uvedeno zúčtovací období !", "Kontrola dat", [&] { card->utxObdobi()->setObdobi(QStringLiteral("202602")); }},
        {"Musí být uvedena celková částka !", "Kontrola dat", [&] { card->txtCelkem()->setText(QStringLiteral("312")); }},
    };
    for (const auto& krok : kroky) {
        SCOPED_TRACE(krok.Zprava);
        // Moves to the second tab before each OK, so that finding tab 0 afterwards proves the card
        // switched back by itself.
        card->tsPredpis()->setCurrentIndex(1);
        kvrtest::prompt().clear();
        card->cmdOK()->click();
        // One message per press: the checking stops at the first field that fails.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown().front().text, QString::fromUtf8(krok.Zprava));
        EXPECT_EQ(kvrtest::prompt().shown().front().title, QString::fromUtf8(krok.Titulek));
        // Back on the first tab, nothing typed lost, the card still open.
        EXPECT_EQ(card->tsPredpis()->currentIndex(), 0);
        EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PredpisArchivNEW5")));
        krok.Oprava();
    }
    EXPECT_EQ(card->txtVS()->Text(), vs);
    kvrtest::prompt().clear();
    card->cmdOK()->click();
    QApplication::processEvents();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    // Exactly one row after six refused checks and more: no refused press may have stored
    // anything.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE VS = ? AND TypPredpisu = 5 AND Obdobi = '202602'"), {vs})
                  .toInt(),
              1);
}

// The same rule as with the hand-made link, here on a receivable the sample holds already partly
// paid.
TEST_F(HandMadeCards, TheSamplesPartlyPaidReceivableShowsItsPaymentAndANewTotalKeepsThePaidPart)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    const int id = scalar(QStringLiteral("SELECT Min(Predpisy.ID) FROM Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID = "
                                         "PredpisyPlatby.Predpis WHERE Predpisy.TypPredpisu = 4"))
                       .toInt();
    ASSERT_GT(id, 0);
    const vb::Currency celkem = money(QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?"), {id});
    const vb::Currency due = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});
    // Together the two checks demand a partly paid prescription, with the amount due above zero
    // and below the total.
    ASSERT_GT(celkem, due);
    ASSERT_GT(due, vb::Currency());
    archiv->EditRecord(id);
    auto* card = qobject_cast<frmPredpisyArchivUser*>(window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id)));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->cboTypPredpisu()->currentText(), QStringLiteral("Pohledávka"));
    EXPECT_EQ(card->lblUhrada()->text(),
              QString::fromUtf8("Uhrazeno: %1 / Zbývá: %2").arg((celkem - due).toLocalString(2, true), due.toLocalString(2, true)));
    card->tsPredpis()->setCurrentIndex(1);
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), 1);
    card->txtCelkem()->setText((celkem + vb::Currency::fromUnits(800)).toLocalString(2, false));
    card->cmdOK()->click();
    QApplication::processEvents();
    // Raising the total by 800 raises the amount due by the same 800, so the paid part stays as it
    // was.
    EXPECT_EQ(money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id}), due + vb::Currency::fromUnits(800));
}

// Guards the sample itself. Other tests look up prescriptions by type and by links, and would fail
// less clearly if the sample lost them.
TEST_F(PrescriptionCards, TheSampleHoldsEveryHandMadeTypeARentPaidTwiceAndASettlementResult)
{
    for (int typ : {0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(typ);
        EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE TypPredpisu = ?"), {typ}).toInt(), 0);
    }
    // Counts rent prescriptions with nothing left to pay and exactly two payment links.
    EXPECT_GT(scalar(QStringLiteral("SELECT Count(*) FROM (SELECT PredpisyPlatby.Predpis FROM PredpisyPlatby INNER JOIN Predpisy ON "
                                    "PredpisyPlatby.Predpis = Predpisy.ID WHERE Predpisy.TypPredpisu = 1 AND Predpisy.KUhrade = 0 "
                                    "GROUP BY PredpisyPlatby.Predpis HAVING Count(*) = 2)"))
                  .toInt(),
              0);
}

} // namespace

namespace {

// Activates the workspace window holding Widget.
void activate(frmMain& Main, QWidget* Widget)
{
    // Cards live inside subwindows of the workspace, so the one wrapping the widget is looked for.
    // With no match only the pending events run.
    for (QMdiSubWindow* sub : Main.MdiArea()->subWindowList())
        if (sub->widget() == Widget)
            Main.MdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
}

// Sends just the release of the right button over the first row. No press goes before it, so the
// event itself selects nothing and the row's earlier click is what counts.
void rightRelease(QTreeWidget* List)
{
    const QPoint at = List->visualItemRect(List->topLevelItem(0)).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, List->viewport()->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so the menu's state can be checked on the very next line.
    QApplication::sendEvent(List->viewport(), &release);
}

// Unlike action 22, this slot changes only what the card shows: its row goes and its amount due
// rises, while the links in the file stay.
TEST_F(PrescriptionCards, ThePaymentCardsUnlockDropsThePaymentFromTheCardWithoutWriting)
{
    const int id = linkedRent();
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    const int before = card->lvwPlatby()->topLevelItemCount();
    ASSERT_GT(before, 0);
    const vb::Currency due = card->PredpisItem()->KUhrade();
    const QString key = card->lvwPlatby()->topLevelItem(0)->data(0, Qt::UserRole).toString();
    const int links = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();

    // The payment card calls it by name; a key the card does not list changes nothing.
    for (const QString& payment : {QStringLiteral("nikdo"), key}) {
        SCOPED_TRACE(payment.toStdString());
        // Called by name, so it fails here if the method is renamed or can no longer be invoked.
        // In the same thread the call runs at once.
        ASSERT_TRUE(QMetaObject::invokeMethod(card, "OdstranitPlatbu", Q_ARG(QString, payment)));
    }
    // Two calls, one row less: the unknown key has removed nothing.
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), before - 1);
    EXPECT_GT(card->PredpisItem()->KUhrade(), due);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt(), links);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(PrescriptionCards, AReloadAskedForRunsAtTheCardsNextActivation)
{
    const int id = linkedRent();
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    // Makes the card active first, so that leaving it and coming back gives a new activation.
    activate(*window, card);
    const int before = card->lvwPlatby()->topLevelItemCount();
    ASSERT_GT(before, 0);
    // Another window drops a link and asks the open cards to reload.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM PredpisyPlatby WHERE ID = (SELECT Min(ID) FROM PredpisyPlatby WHERE Predpis = ?)"),
                        {id}));
    activate(*window, modPredpisy::Archiv(*window));
    // Setting the property only marks the card; the unchanged count below shows that nothing is
    // read yet.
    card->setProperty("OnActiveReload", true);
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), before);
    activate(*window, card);
    EXPECT_EQ(card->lvwPlatby()->topLevelItemCount(), before - 1);
    // The mark is cleared by the reload, so a later activation does not read again because of it.
    EXPECT_FALSE(card->OnActiveReload());
}

// A right release opens the menu only after a row was clicked, and each click is good for one
// menu.
TEST_F(PrescriptionCards, ThePaymentsMenuShowsOnlyForARowClickedFirst)
{
    frmPredpisyArchivDlg* card = openCard(linkedRent());
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);
    QTreeWidget* list = card->lvwPlatby();
    ASSERT_GT(list->topLevelItemCount(), 0);
    QMenu* menu = window->LocalMenus().Menu(QStringLiteral("mnuLocalPredpisyArchiv"));
    ASSERT_NE(menu, nullptr);

    rightRelease(list);
    EXPECT_FALSE(menu->isVisible());
    click(list, 0);
    rightRelease(list);
    EXPECT_TRUE(menu->isVisible());
    // Closed before the next release, or the last check would see the menu still open from this
    // one.
    menu->close();
    // The click is spent by the menu it opened.
    rightRelease(list);
    EXPECT_FALSE(menu->isVisible());
}

// One calendar serves both date boxes; Box() tells which of them it is open for, and that box
// receives the chosen day.
TEST_F(HandMadeCards, TheDateBoxesDropDownTheCalendarAndStornoClosesItFirst)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    frmPredpisyArchivUser* card = newCard(archiv, 6);
    ASSERT_NE(card, nullptr);
    // The card's window is made the active one before keys are sent to its boxes.
    QApplication::setActiveWindow(card);
    for (ucDateBox* box : {card->txtVystaveno(), card->txtSplatno()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        // F4 goes to the line edit inside the date box, where typing would arrive.
        QTest::keyClick(box->findChild<QLineEdit*>(), Qt::Key_F4);
        QCalendarWidget* calendar = card->Kalendar()->MonthView();
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(calendar->isVisible());
        EXPECT_EQ(card->Kalendar()->Box(), box);
        // Stands for choosing a day in the calendar: the date is written into the box and the
        // calendar closes.
        emit calendar->activated(QDate(2026, 3, 14));
        EXPECT_EQ(box->Value().toDate(), QDate(2026, 3, 14));
        EXPECT_FALSE(calendar->isVisible());
    }
    // Storno with the calendar open closes only the calendar.
    QTest::keyClick(card->txtSplatno()->findChild<QLineEdit*>(), Qt::Key_F4);
    ASSERT_TRUE(card->Kalendar()->IsOpen());
    // The first Storno is used up by the open calendar. The new card stays under its key and the
    // date chosen earlier is unchanged.
    card->cmdStorno()->click();
    QApplication::processEvents();
    EXPECT_FALSE(card->Kalendar()->IsOpen());
    EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PredpisArchivNEW6")));
    EXPECT_EQ(card->txtSplatno()->Value().toDate(), QDate(2026, 3, 14));
}

// Escape closes either card of a prescription as its closing button does.
TEST_F(HandMadeCards, EscapeClosesTheRentCardAndAHandMadeCard)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    const int rent = linkedRent();
    const struct {
        QString key;
        // Opened only when its turn comes, so the second card does not exist while Escape is tried
        // on the first.
        std::function<QWidget*()> open;
    } cards[] = {
        {QStringLiteral("PredpisArchiv%1").arg(rent), [&]() -> QWidget* { return openCard(rent); }},
        {QStringLiteral("PredpisArchivNEW6"), [&]() -> QWidget* { return newCard(archiv, 6); }},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.key.toStdString());
        QWidget* card = c.open();
        ASSERT_NE(card, nullptr);
        QApplication::setActiveWindow(&*window);
        // The key goes to the field that has the focus, or to the card when none has, so Escape
        // must work from inside a field too.
        QWidget* focus = card->focusWidget() ? card->focusWidget() : card;
        QTest::keyClick(focus, Qt::Key_Escape);
        // An object given to deleteLater goes only once its deferred delete event is delivered;
        // this delivers it now, so the key is checked after the card is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window->MultiForms().Contains(c.key));
    }
}

// Storno, Escape and the close box of either prescription card holding typing ask "Uložit
// změny?": Storno keeps the card with the typing, Ne drops it, Ano stores it; untouched, nothing
// is asked.
TEST_F(PrescriptionCards, ClosingAPrescriptionCardWithTypingAsksWhetherToSave)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    const QString otazka = QStringLiteral("Uložit změny?");
    const QString psano = QStringLiteral("77");
    // The title identifies the class of card: the first row is a rent prescription, the second a
    // receivable.
    const struct {
        const char* card;
        int id;
    } cards[] = {{"Předepsané nájemné", linkedRent()},
                 {"Předpis", scalar(QStringLiteral("SELECT Min(ID) FROM Predpisy WHERE TypPredpisu = 4")).toInt()}};
    const struct {
        const char* how;
        std::function<void(QWidget*, QWidget*)> close;
    } closings[] = {
        {"Storno", [](QWidget* c, QWidget*) { c->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click(); }},
        {"Escape", [](QWidget*, QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"the close box", [](QWidget* c, QWidget*) { c->parentWidget()->close(); }},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.card);
        ASSERT_GT(card.id, 0);
        const QString key = QStringLiteral("PredpisArchiv%1").arg(card.id);
        // Reads the stored symbol anew at each call, so it shows what has reached the file.
        const auto vs = [&] { return scalar(QStringLiteral("SELECT VS FROM Predpisy WHERE ID = ?"), {card.id}).toString(); };
        const QString before = vs();
        // Opens the card and types into the symbol box key by key, as a clerk would. Gives the
        // card and the line edit; the line edit is null when the card did not open.
        const auto typed = [&]() -> std::pair<QWidget*, QLineEdit*> {
            archiv->EditRecord(card.id);
            auto* w = qobject_cast<QWidget*>(window->MultiForms().Item(key));
            auto* box = w ? w->findChild<ucTextBox*>(QStringLiteral("txtVS"))->findChild<QLineEdit*>() : nullptr;
            if (box) {
                QApplication::setActiveWindow(&*window);
                box->setFocus();
                // Puts the cursor at the end, so the typing is added to the symbol: 4711 would
                // become 471177.
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClicks(box, psano);
            }
            return {w, box};
        };
        for (const auto& c : closings) {
            SCOPED_TRACE(c.how);
            const auto [w, box] = typed();
            ASSERT_TRUE(box);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(card.card));
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::Cancel);
            c.close(w, box);
            QApplication::processEvents();
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
            ASSERT_TRUE(window->MultiForms().Contains(key)) << "Storno keeps the card";
            // Storno has kept the card together with the typing, so the second closing below
            // starts from the same state.
            EXPECT_EQ(box->text(), before + psano);
            kvrtest::prompt().answer(prompt::Answer::No);
            c.close(w, box);
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(window->MultiForms().Contains(key));
        }
        // After three rounds answered with Ne the file still holds the original symbol.
        EXPECT_EQ(vs(), before) << "Ne stores nothing";

        const auto [w, box] = typed();
        ASSERT_TRUE(box);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        w->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{otazka});
        EXPECT_FALSE(window->MultiForms().Contains(key));
        EXPECT_EQ(vs(), before + psano) << "Ano stores the typing";

        // Opened again after the save and left alone: closing it has to ask nothing.
        archiv->EditRecord(card.id);
        auto* untouched = qobject_cast<QWidget*>(window->MultiForms().Item(key));
        ASSERT_TRUE(untouched);
        kvrtest::prompt().clear();
        untouched->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << "nothing typed, nothing asked";
        EXPECT_FALSE(window->MultiForms().Contains(key));
    }
}

TEST_F(HandMadeCards, TheArchiveReadsThePersonRowsOnceForAllItsCards)
{
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    frmPredpisyArchivUser* first = newCard(archiv, 4);
    frmPredpisyArchivUser* second = newCard(archiv, 5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Checked for null first, as two null pointers would satisfy the comparisons below without any
    // rows being shared.
    ASSERT_NE(first->Najemnici(), nullptr);
    // Pointers are compared: the cards use the archive's own rows and not equal copies.
    EXPECT_EQ(first->Najemnici(), archiv->Najemnici());
    EXPECT_EQ(second->Najemnici(), archiv->Najemnici());
    // The shared rows still serve the tenant picker.
    EXPECT_GT(first->cboNajemnik()->count(), 0);
}

// Records every window the workspace activates while a prescription is opened from the payments,
// so even a short appearance of the archive in front would be noticed.
TEST_F(PrescriptionCards, OpeningAPrescriptionFromThePaymentsLeavesTheOpenArchiveBehind)
{
    const int id = linkedRent();
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
    frmPrijatePlatby* platby = ListWindowParts::OpenWindow<frmPrijatePlatby>(*window);
    ASSERT_NE(platby, nullptr);
    // The payments list stands in front at the start, as when the clerk opens a prescription from
    // it.
    activate(*window, platby);
    QList<QWidget*> activated;
    const QMetaObject::Connection watch = QObject::connect(
        window->MdiArea(), &QMdiArea::subWindowActivated, window.get(),
        [&](QMdiSubWindow* sub) { activated.append(sub ? sub->widget() : nullptr); });
    // Twice: the card is opened, then the open card is brought back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Drops the activations of the previous round and of the return to the list.
        activated.clear();
        modPlatby::OtevriPredpis(*window, id);
        QApplication::processEvents();
        QWidget* card = window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id));
        ASSERT_NE(card, nullptr);
        EXPECT_FALSE(activated.contains(archiv));
        ASSERT_NE(window->MdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(window->MdiArea()->activeSubWindow()->widget(), card);
        // Takes the open card out of the front, so the second round has something to bring back.
        activate(*window, platby);
    }
    // The list lives on the stack; the window's closing activates windows too.
    QObject::disconnect(watch);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

} // namespace

namespace {

// Either card, as the archive opens it, with its payments tab shown.
class LinkRemoval : public PrescriptionCards {
protected:
    // The lowest prescription with a link among those of `Typ` ("= 1" rent, "<> 1" hand-made).
    int linked(const char* Typ) const
    {
        // The condition is inserted as SQL text, operator included, so callers pass "= 1" or "<>
        // 1". Without a match the result is 0.
        return scalar(QStringLiteral("SELECT Min(Predpisy.ID) FROM Predpisy INNER JOIN PredpisyPlatby ON Predpisy.ID = "
                                     "PredpisyPlatby.Predpis WHERE Predpisy.TypPredpisu %1")
                          .arg(QString::fromLatin1(Typ)))
            .toInt();
    }

    // The position of the payments tab is passed in because it differs: 2 in the rent card, 1 in
    // the hand-made one. The tab widget is found by name, as the two cards are different classes.
    QWidget* openFromArchive(frmPredpisyArchiv* archiv, int id, int PaymentsTab)
    {
        archiv->EditRecord(id);
        QWidget* card = window->MultiForms().Item(QStringLiteral("PredpisArchiv%1").arg(id));
        if (card)
            card->findChild<QTabWidget*>(QStringLiteral("tsPredpis"))->setCurrentIndex(PaymentsTab);
        return card;
    }

    static QTreeWidget* payments(QWidget* card) { return card->findChild<QTreeWidget*>(QStringLiteral("lvwPlatby")); }

    // The first payment's link removed with Yes.
    static void removeFirst(QWidget* card)
    {
        click(payments(card), 0);
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // The action belongs to MainFormChild, a second base of either card, so a plain QWidget
        // pointer has to be cast across with dynamic_cast.
        dynamic_cast<MainFormChild*>(card)->MainFormMenuAction(22);
    }

    static vb::Currency cardDue(QWidget* card)
    {
        // Tries the rent card first and otherwise takes the hand-made one; no other widget may be
        // passed.
        if (auto* rent = qobject_cast<frmPredpisyArchivDlg*>(card))
            return rent->PredpisItem()->KUhrade();
        return qobject_cast<frmPredpisyArchivUser*>(card)->PredpisItem()->KUhrade();
    }

    // What the archive's grid shows in the column on its current row.
    static QString gridText(frmPredpisyArchiv* archiv, int Column)
    {
        // The recordset counts positions from 1 and the grid's model counts rows from 0: position
        // 5 is row 4.
        const int row = archiv->rsADO()->AbsolutePosition() - 1;
        return archiv->Grid()->model()->index(row, Column).data().toString();
    }
};

} // namespace

// Removes a link on the card and then looks only at the archive behind it: same record, same
// filter, same number of rows, new amounts.
TEST_F(LinkRemoval, TheOpenArchiveShowsTheNewAmountsOnTheCardsRowItsFilterAndOrderKept)
{
    constexpr int kUhradaColumn = 3;
    constexpr int kKUhradeColumn = 4;
    // In the archive's own order the row is read again alone; sorted by the amount due it must
    // move to its new place. Each run takes the lowest rent prescription still linked.
    for (const int sortColumn : {-1, kKUhradeColumn}) {
        SCOPED_TRACE(sortColumn);
        frmPredpisyArchiv* archiv = openArchive();
        ASSERT_NE(archiv, nullptr);
        archiv->cboTypPredpisu()->setCurrentIndex(archiv->cboTypPredpisu()->findData(1));
        ASSERT_TRUE(archiv->FilterActive());
        // The value -1 leaves the archive's own order; otherwise the column is made current and
        // sorted, ascending as the neighbours are compared below.
        if (sortColumn >= 0) {
            archiv->setCurrentColumn(sortColumn);
            archiv->Sorting(false);
        }
        // Kept for comparison, because reading the row again must not drop or change the filter.
        const QVariant filter = archiv->rsADO()->Filter();
        const int listed = archiv->rsADO()->RecordCount();
        const int id = linked("= 1");
        QWidget* card = openFromArchive(archiv, id, 2);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), id);
        const vb::Currency celkem = money(QStringLiteral("SELECT Celkem FROM Predpisy WHERE ID = ?"), {id});
        const vb::Currency before = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});

        kvrtest::prompt().clear();
        removeFirst(card);
        const vb::Currency due = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});
        // Without a real rise in the amount due the checks of the grid would prove nothing.
        ASSERT_GT(due, before);
        EXPECT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), id);
        EXPECT_EQ(gridText(archiv, kKUhradeColumn), vb::Format(QVariant::fromValue(due), QStringLiteral("#,##0.00")));
        // The paid column must follow as well: total less the new amount due, so 5000 with 1200
        // due shows 3800.
        EXPECT_EQ(gridText(archiv, kUhradaColumn), vb::Format(QVariant::fromValue(celkem - due), QStringLiteral("#,##0.00")));
        EXPECT_EQ(archiv->rsADO()->Filter(), filter);
        EXPECT_EQ(archiv->rsADO()->RecordCount(), listed);
        EXPECT_TRUE(archiv->FilterActive());
        if (sortColumn >= 0) {
            const auto rows = archiv->rsADO()->innerRecordset();
            const int at = rows->currentIndex();
            const int column = rows->fieldIndex(QStringLiteral("KUhrade"));
            // In an ascending order the row is in its place when the one above is not larger and
            // the one below not smaller. The first and the last row have only one neighbour, hence
            // the two conditions.
            if (at > 0) {
                EXPECT_LE(vb::CCur(rows->value(at - 1, column)), due);
            }
            if (at + 1 < rows->viewCount()) {
                EXPECT_GE(vb::CCur(rows->value(at + 1, column)), due);
            }
        }
        // Only the question about the removal was shown.
        EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
        // Closes the archive and the card, so the next round opens them anew without this round's
        // filter and order.
        window->MdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
}

// Lets the database refuse the deletion and checks that the card reports it under its own name and
// that nothing has moved in the list, the card, the file or the archive.
TEST_F(LinkRemoval, ARefusedRemovalIsReportedAsTheCardsOwnAndLeavesCardAndFileAsTheyWere)
{
    // The condition on the type, the position of the payments tab and the source name the error
    // has to carry, for each of the two cards.
    struct Case {
        const char* typ;
        int tab;
        const char* source;
    };
    const Case cases[] = {
        {"= 1", 2, "KVR.frmPredpisyArchivDlg.OdstranitVazbu"},
        {"<> 1", 1, "KVR.frmPredpisyArchivUser.OdstranitVazbu"},
    };
    // An SQLite trigger that aborts each deletion of a link. It acts below the program, so the
    // removal fails in the middle of its work, after the clerk has said Yes.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral(
        "CREATE TRIGGER kvrtest_refuse BEFORE DELETE ON PredpisyPlatby BEGIN SELECT RAISE(ABORT, 'odmítnuto'); END;")));
    frmPredpisyArchiv* archiv = openArchive();
    ASSERT_NE(archiv, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const int id = linked(c.typ);
        ASSERT_GT(id, 0);
        const int links = scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt();
        const vb::Currency due = money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id});
        // The number of payments naming this prescription. Had the payment been cleared before the
        // failed deletion and not restored, this would drop.
        const QVariant paidBy = scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PredpisID = ?"), {id});
        QWidget* card = openFromArchive(archiv, id, c.tab);
        ASSERT_NE(card, nullptr);
        ASSERT_EQ(payments(card)->topLevelItemCount(), links);
        const QString shownDue = gridText(archiv, 4);

        kvrtest::prompt().clear();
        removeFirst(card);
        // Two boxes are expected: the question and then the error, which is the last one.
        ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
        const auto& box = kvrtest::prompt().shown().back();
        EXPECT_TRUE(box.text.contains(QStringLiteral("(") + QString::fromLatin1(c.source) + QStringLiteral(", chyba "))) << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Chyba"));
        // The same source must also stand in the program's log file.
        EXPECT_TRUE(QString::fromUtf8(kvrtest::readFile(home::programFile(QString::fromLatin1(kvrlog::ProgramLogFile))))
                        .contains(QString::fromLatin1(c.source) + QStringLiteral(": ")));

        // From here on each value is compared with the one taken before the attempt, first in the
        // card, then in the file, then in the archive's grid.
        EXPECT_EQ(payments(card)->topLevelItemCount(), links);
        EXPECT_EQ(cardDue(card), due);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Predpis = ?"), {id}).toInt(), links);
        EXPECT_EQ(money(QStringLiteral("SELECT KUhrade FROM Predpisy WHERE ID = ?"), {id}), due);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE PredpisID = ?"), {id}), paidBy);
        EXPECT_EQ(gridText(archiv, 4), shownDue);
        EXPECT_TRUE(window->MultiForms().Contains(QStringLiteral("PredpisArchiv%1").arg(id)));
    }
}

TEST_F(LinkRemoval, TheOpenPaymentCardDropsThePrescriptionWhoseCardRemovedTheLinkAndKeepsTheOther)
{
    // A payment that pays two rent prescriptions; the link of the first is removed on its card.
    const int platba = rentLinks("Platba", 2);
    // Zero would mean that the sample has no payment shared by exactly two rent prescriptions.
    ASSERT_GT(platba, 0);
    const int id = scalar(QStringLiteral("SELECT Min(Predpis) FROM PredpisyPlatby WHERE Platba = ?"), {platba}).toInt();
    frmPredpisyArchivDlg* card = openCard(id);
    ASSERT_NE(card, nullptr);
    card->tsPredpis()->setCurrentIndex(2);

    // The payment's card, opened from the tab's row as the clerk opens it.
    const QString paymentKey = QStringLiteral("IncomCash%1").arg(platba);
    // Declared outside the loop because the row found is clicked again for the removal.
    int row = 0;
    for (; row < card->lvwPlatby()->topLevelItemCount(); ++row) {
        click(card->lvwPlatby(), row);
        card->MainFormMenuAction(21);
        // A prescription may have several payments, so rows are opened one by one until the card
        // in front is that of the wanted payment.
        if (window->ActiveChild() == window->MultiForms().Item(paymentKey))
            break;
        // Another payment's card came up, so the prescription card is put back in front before the
        // next row is tried.
        activate(*window, card);
    }
    auto* payment = qobject_cast<frmPrijatePlatbyDlg*>(window->MultiForms().Item(paymentKey));
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(payment->Locked());
    QTreeWidget* listed = payment->lvwPredpisy();
    ASSERT_EQ(listed->topLevelItemCount(), 2);
    // Taken before the removal, to tell which of the two listed prescriptions has to go.
    const QString removedKey = card->PredpisItem()->Key();
    // The unit, period, total and amount due of a row (the payment's part follows the card's
    // mode: cleared while several rows are ticked).
    const auto rowTexts = [](const QTreeWidgetItem* item) {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << item->text(column);
        return texts;
    };
    // With two rows, the kept one is at 1 if row 0 has the removed key and at 0 otherwise; 1 -
    // keptAt is then the other row, as the next check confirms.
    const int keptAt = listed->topLevelItem(0)->data(0, Qt::UserRole).toString() == removedKey ? 1 : 0;
    ASSERT_EQ(listed->topLevelItem(1 - keptAt)->data(0, Qt::UserRole).toString(), removedKey);
    const QString keptKey = listed->topLevelItem(keptAt)->data(0, Qt::UserRole).toString();
    // Texts and key are copied now, since the items themselves may not outlive the removal.
    const QStringList kept = rowTexts(listed->topLevelItem(keptAt));

    activate(*window, card);
    kvrtest::prompt().clear();
    click(card->lvwPlatby(), row);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    card->MainFormMenuAction(22);

    // The clerk sees the payment card still open and locked, listing only the other prescription
    // as it stood; nothing but the question was asked.
    EXPECT_EQ(window->MultiForms().Item(paymentKey), payment);
    EXPECT_TRUE(payment->Locked());
    ASSERT_EQ(listed->topLevelItemCount(), 1);
    EXPECT_EQ(listed->topLevelItem(0)->data(0, Qt::UserRole).toString(), keptKey);
    // The remaining row has to keep its texts, not merely its key.
    EXPECT_EQ(rowTexts(listed->topLevelItem(0)), kept);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Platba = ?"), {platba}).toInt(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}
