// The base rent and the discounts of a flat on the tree's data file, driven as a clerk drives
// them: the discount list's order, dialog and checks; the base-rent dialog's chain typed box by
// box, its checks in order, the adjustments and the floor area loaded and followed while the
// modal twins of the discount and room lists change them; the equipment question; the overview.
#include "KVR/app/MainMenuTable.h"
#include "KVR/app/frmMain.h"
#include "KVR/passports/IPasportHistorie.h"
#include "KVR/passports/frmMistnostiDlg.h"
#include "KVR/passports/frmMistnostiModal.h"
#include "KVR/passports/cUnitRecordWindow.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVR/rent/frmNajemneSlevy.h"
#include "KVR/rent/frmNajemneSlevyDlg.h"
#include "KVR/rent/frmNajemneSlevyModal.h"
#include "KVR/rent/frmNajemneZakladniDlg.h"
#include "KVR/rent/frmNajemneZakladniPrehled.h"
#include "KVR/rent/modRent.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemZakladniItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/units/cMistnosti.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "platform/widgets/twips/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace pasporttest {

namespace {

using systemdbtest::WhenModal;

QStringList BaseRentRow(const QTreeWidgetItem* row)
{
    // A null row gives an empty list, so a comparison against a missing row fails with its texts
    // instead of crashing.
    QStringList out;
    for (int i = 0; row && i < row->columnCount(); ++i)
        out << row->text(i);
    return out;
}

void BaseRentClick(QTreeWidget* list, int row)
{
    // Item views receive the mouse on their viewport, and the rectangle of a row is in viewport
    // coordinates. The row must exist, because its item is passed on unchecked.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

void BaseRentOK(QDialog* dialog)
{
    // The button is found by object name, which lets one helper serve the discount, base-rent and
    // room dialogs. The click is handled before it returns, so messages of a refusal can be read
    // straight after.
    dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
}

// Types into a box as a clerk does and leaves it by Tab, so that the box reports its change.
void TypeAndLeave(ucTextBox* box, const QString& text)
{
    box->setFocus();
    QApplication::processEvents();
    // The keys go to the widget that holds the focus, which may be an editor inside the box. The
    // events are processed first so that the move of the focus has taken effect.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // Selecting all and deleting makes the typed text replace the old one instead of adding to it.
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_Delete);
    systemdbtest::TypeText(focused, text);
    // Tab is what sets off the recalculation or the check on leaving. A refused value may keep the
    // focus in the box, so callers that care test the focus afterwards.
    QTest::keyClick(focused, Qt::Key_Tab);
    QApplication::processEvents();
}

// The digit grouping of the regional number format.
QString BaseRentGrouped(const char* text)
{
    return QString::fromUtf8(text).replace(u' ', cNajemZakladniVypocet::DveDesetiny(1000.0).at(1));
}

QAction* BaseRentAction(QMenu* menu, const char* name)
{
    // The actions are compared by object name, not by caption. A name not in the menu gives null,
    // and the callers use the result unchecked, so the name must exist.
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String(name))
            return action;
    return nullptr;
}

} // namespace

// Fixture for one flat, Byt 1, over the database of the passport tree. Tests seed records through
// the same collections as the windows use, then open windows from the registry or dialogs
// directly, and compare what is shown with the collection and with the stored rows.
class BaseRent : public PasportTree {
protected:
    void SetUp() override
    {
        // The base set-up runs first: the database, the ids of the units and the main window used
        // below come from it.
        PasportTree::SetUp();
        registered << cmd::frmNajemneZakladni << cmd::frmNajemneSlevy << cmd::frmNajemneZakladniPrehled << cmd::frmDruhySluzeb
                   << cmd::frmZmenyHodnot;
        modRent::RegisterWindows();
        // The four tables are emptied so that row counts, sums of floor areas and adjustments
        // depend on nothing but what a test seeds.
        for (const char* table : {"NajemZakladni", "NajemneSlevy", "Mistnosti", "VybaveniBytu"})
            ASSERT_TRUE(execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
        byt = id["Byt 1"];
        // Drops messages left from the set-up, because the tests count messages and compare them
        // by position.
        kvrtest::prompt().clear();
    }

    // Makes an empty collection bound to the flat. It is not loaded: a test that wants stored rows
    // calls LoadData itself, and one that just saves need not.
    template <class C>
    std::shared_ptr<C> unit()
    {
        auto c = std::make_shared<C>();
        c->setConnection(agenda->DataDBConnection());
        c->setPasport(byt);
        return c;
    }
    // Rooms take the flat by another setter than the unit collections above and are loaded at
    // once, so rooms must be seeded before this is called.
    std::shared_ptr<cMistnosti> rooms()
    {
        auto c = std::make_shared<cMistnosti>();
        c->setConnection(agenda->DataDBConnection());
        c->setPasportID(byt);
        c->LoadData(0);
        return c;
    }
    // The kinds used are 1 for quality, 2 for position and 3 for the surcharge. Without a valid
    // end date the end is left unset and the discount stays open.
    void seedSleva(const char* popis, int kind, float procento, const QDate& od, const QDate& doDne = QDate())
    {
        auto c = unit<cNajemneSlevy>();
        auto item = c->CreateItem();
        item->setPopis(QString::fromUtf8(popis));
        item->setUrceniSlevy(kind);
        item->setProcento(procento);
        item->setPlatiOd(od);
        if (doDne.isValid())
            item->setPlatiDo(doDne);
        // The assertion ends this helper alone; the test that called it goes on, with the failure
        // recorded.
        ASSERT_TRUE(c->SaveData(QString(), item));
    }
    void seedRoom(int poradi, const char* popis, float podlahova)
    {
        auto c = rooms();
        auto room = c->CreateItem();
        room->setPoradi(poradi);
        room->setPopis(QString::fromUtf8(popis));
        room->setPodlahova_plocha(podlahova);
        ASSERT_TRUE(c->SaveData(QString(), room));
    }
    frmNajemneSlevy* openSlevy(const std::shared_ptr<cNajemneSlevy>& slevy)
    {
        QWidget* made = cCommandRegistry::instance().Create(cmd::frmNajemneSlevy, *window);
        auto* w = qobject_cast<frmNajemneSlevy*>(made);
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        // The identifier and the collection are set before the window is shown, so it first
        // appears with its rows. It deletes itself when closed, so the returned pointer must not
        // be used after that.
        w->setMultiFormID(QStringLiteral("PASBYTNAJEMSLEVY%1").arg(byt));
        w->setNajemneSlevy(slevy);
        made->setAttribute(Qt::WA_DeleteOnClose);
        made->show();
        return w;
    }
    // A base-rent dialog shown and active over a record, as the list hands it.
    std::unique_ptr<frmNajemneZakladniDlg> dialog(const std::shared_ptr<cNajemZakladniItem>& record)
    {
        auto d = std::make_unique<frmNajemneZakladniDlg>(*window, *agenda);
        d->setItem(record);
        d->show();
        d->activateWindow();
        // Typing needs real focus, which a window has only once it is active; without the wait the
        // keys could go nowhere.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
        return d;
    }
    // Counts in the database, not in the collection, so a test can tell a stored row from one that
    // is merely listed.
    int slevyRows() { return scalar(QStringLiteral("SELECT Count(*) FROM NajemneSlevy WHERE Pasport=%1").arg(byt)).toInt(); }

    int byt = 0;
};

TEST_F(BaseRent, CardRowsOpenTheWindowsThroughTheRegistry)
{
    modPasporty::RegisterWindows();
    for (const cCommandName name : {cmd::frmNajemneZakladni, cmd::frmNajemneSlevy}) {
        // The flat card needs its row windows to offer this interface, so the cast is checked on
        // windows made by name. They are never shown, and the pointer owns them.
        std::unique_ptr<QWidget> w(cCommandRegistry::instance().Create(name, *window));
        EXPECT_TRUE(dynamic_cast<IPasportHistorie*>(w.get())) << name.View().data();
    }
}

TEST_F(BaseRent, DiscountsGoInByStartDateAreCheckedEditedAndRemoved)
{
    seedSleva("Poloha v přízemí", 2, 4, QDate(2021, 3, 1));
    // Loaded as the flat record loads it, before any window listens.
    auto slevy = unit<cNajemneSlevy>();
    slevy->setEnableEvents(false);
    ASSERT_TRUE(slevy->LoadData(0));
    slevy->setEnableEvents(true);
    frmNajemneSlevy* w = openSlevy(slevy);
    ASSERT_TRUE(w);
    QTreeWidget* list = w->List();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // A date cell ends in a space and a missing end date is a single space, so the texts are
    // compared with it.
    EXPECT_EQ(BaseRentRow(list->topLevelItem(0)),
              (QStringList{"Poloha v přízemí", "4,00", "úprava za polohu", "1.3.2021 ", " "}));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());

    // A new discount starts empty; the checks come one at a time in their order.
    WhenModal<frmNajemneSlevyDlg>([](frmNajemneSlevyDlg* d) {
        EXPECT_EQ(d->txtPopis()->Text(), QString());
        EXPECT_EQ(d->txtProcento()->Text(), QStringLiteral("0"));
        EXPECT_EQ(d->cboUrcenSlevy()->currentText(), QStringLiteral("sleva za kvalitu"));
        EXPECT_EQ(d->lblProcento()->text(), QStringLiteral("Sleva:"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Sleva z nájemného"));
        EXPECT_EQ(d->txtDatum(0)->Text(), QString());
        // Every OK from here on leaves one more entry to correct: no description, no percentage, a
        // percentage of -5, no start date. The description stays absent in the first round
        // together with the percentage, which proves that the description is checked first.
        d->txtProcento()->setText(QString());
        BaseRentOK(d);
        d->txtPopis()->setText(QStringLiteral("  "));
        BaseRentOK(d);
        d->txtProcento()->setText(QStringLiteral("-5"));
        BaseRentOK(d);
        EXPECT_TRUE(d->isVisible());
        d->txtPopis()->setText(QStringLiteral("Vlhkost"));
        d->txtProcento()->setText(QStringLiteral("5"));
        BaseRentOK(d);
        d->txtDatum(0)->setText(QStringLiteral("1.1.2020"));
        BaseRentOK(d);
    });
    // The click opens the dialog modally and comes back after it has closed, so the steps to run
    // inside it are registered beforehand.
    w->cmdAdd()->click();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 4u);
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Musí být uvedeno popis slevy !", "Musí být uvedeno procento slevy !",
                                                      "Sleva za kvalitu musí být v rozsahu 0 až 100 % !",
                                                      "Musí být zadáni počáteční datum platnosti záznamu !"}));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Slevy"));
    // The start of 1.1.2020 is earlier than that of the seeded discount, so the new row goes in
    // above it and becomes the current one.
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(BaseRentRow(list->topLevelItem(0)), (QStringList{"Vlhkost", "5,00", "sleva za kvalitu", "1.1.2020 ", " "}));
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(slevyRows(), 2);

    // The same start as a held one goes after it; the kind names the percentage and the caption.
    kvrtest::prompt().clear();
    WhenModal<frmNajemneSlevyDlg>([](frmNajemneSlevyDlg* d) {
        // The list of kinds counts from 0 while the stored kind counts from 1: index 2 is the
        // surcharge.
        d->cboUrcenSlevy()->setCurrentIndex(2);
        EXPECT_EQ(d->lblProcento()->text(), QStringLiteral("Přirážka:"));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Přirážka k nájemnému"));
        d->txtPopis()->setText(QStringLiteral("Obchod"));
        // A surcharge over 100 % and an end before the start are refused, each in turn.
        d->txtProcento()->setText(QStringLiteral("150"));
        // The end lies before the start while the percentage is still wrong. The first OK reports
        // the percentage alone, and the date is reported once 15 is entered.
        d->txtDatum(0)->setText(QStringLiteral("1.3.2021"));
        d->txtDatum(1)->setText(QStringLiteral("1.1.2021"));
        BaseRentOK(d);
        d->txtProcento()->setText(QStringLiteral("15"));
        BaseRentOK(d);
        EXPECT_TRUE(d->isVisible());
        d->txtDatum(1)->setText(QStringLiteral("31.12.2021"));
        BaseRentOK(d);
    });
    w->cmdAdd()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{"Obchodní přirážka musí být v rozsahu 0 až 100 % !",
                                                      "Datum konce platnosti nesmí být dříve než datum počátku"}));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(BaseRentRow(list->topLevelItem(2)), (QStringList{"Obchod", "15,00", "obchodní přirážka", "1.3.2021 ", "31.12.2021 "}));
    // The collection counts from 1 and the list from 0, so the third row is item 3.
    EXPECT_EQ(slevy->ItemAt(3)->Value("Popis").toString(), QStringLiteral("Obchod"));

    // Edit in place; Storno changes nothing.
    BaseRentClick(list, 0);
    WhenModal<frmNajemneSlevyDlg>([](frmNajemneSlevyDlg* d) {
        EXPECT_EQ(d->txtProcento()->Text(), QStringLiteral("5"));
        EXPECT_EQ(d->txtDatum(0)->Text(), QStringLiteral("1.1.2020"));
        d->txtProcento()->setText(QStringLiteral("7,5"));
        // The new start is later than those of the other rows, yet the row is expected to stay at
        // the top: an edit does not sort the list again.
        d->txtDatum(0)->setText(QStringLiteral("1.1.2030"));
        BaseRentOK(d);
    });
    w->cmdEdit()->click();
    EXPECT_EQ(BaseRentRow(list->topLevelItem(0)), (QStringList{"Vlhkost", "7,50", "sleva za kvalitu", "1.1.2030 ", " "}));
    EXPECT_FLOAT_EQ(scalar("SELECT Procento FROM NajemneSlevy WHERE Popis='Vlhkost'").toFloat(), 7.5f);
    WhenModal<frmNajemneSlevyDlg>([](frmNajemneSlevyDlg* d) {
        d->txtPopis()->setText(QStringLiteral("jinak"));
        // The answer is queued before the click, because the question would come up while the
        // click is still being handled.
        kvrtest::prompt().answer(prompt::Answer::No);
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    w->cmdEdit()->click();
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Vlhkost"));

    // Removal: No, the default, keeps it; Yes removes it and disables the row buttons.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Odstranit aktuální záznam ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Slevy a přirážky k základnímu nájemnému"));
    EXPECT_EQ(list->topLevelItemCount(), 3);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    EXPECT_EQ(slevyRows(), 2);

    // A store that fails keeps the dialog open with what was typed and leaves no row behind.
    ASSERT_TRUE(execute("DROP TABLE NajemneSlevy"));
    kvrtest::prompt().clear();
    WhenModal<frmNajemneSlevyDlg>([&](frmNajemneSlevyDlg* d) {
        d->txtPopis()->setText(QStringLiteral("Ztracená"));
        d->txtDatum(0)->setText(QStringLiteral("1.1.2022"));
        BaseRentOK(d);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->txtPopis()->Text(), QStringLiteral("Ztracená"));
        EXPECT_EQ(d->txtDatum(0)->Text(), QStringLiteral("1.1.2022"));
        EXPECT_EQ(list->topLevelItemCount(), 2);
        kvrtest::prompt().answer(prompt::Answer::No);
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    w->cmdAdd()->click();
    EXPECT_FALSE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(slevy->Count(), 2);
    w->cmdClose()->click();
}

TEST_F(BaseRent, DiscountDialogShowsAnUnknownKindAsTheFirstAndWritesIt)
{
    // The item is built by hand as an old record of kind 7, which the list of kinds does not
    // offer.
    auto item = std::make_shared<cNajemneSlevyItem>();
    item->setNewRecord(false);
    item->setUrceniSlevy(7);
    item->setPopis(QStringLiteral("Stará"));
    item->setProcento(12.5f);
    item->setPlatiOd(QDate(2024, 1, 1));
    item->setPlatiDo(QVariant());
    frmNajemneSlevyDlg d;
    d.setItem(item);
    EXPECT_EQ(d.cboUrcenSlevy()->currentIndex(), 0);
    EXPECT_EQ(d.txtProcento()->Text(), QStringLiteral("12,5"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Sleva z nájemného"));
    // Accepting without a change is enough to write the kind shown: the first entry is index 0, so
    // 7 becomes 1. A dialog need not be visible for its checks and its writing to run.
    d.accept();
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(item->UrceniSlevy(), 1);
    // An empty end box has to come back as no date; a null and an invalid value both count as
    // that.
    EXPECT_TRUE(item->PlatiDo().isNull() || !item->PlatiDo().isValid());
}

TEST_F(BaseRent, TheChainFollowsWhatTheClerkTypesAndOkChecksInOrder)
{
    seedRoom(1, "Pokoj", 30.5f);
    seedRoom(2, "Kuchyň", 20);
    auto record = std::make_shared<cNajemZakladniItem>();
    auto d = dialog(record);
    // A floor area of 0 is loaded from the rooms as soon as they are handed over.
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), BaseRentGrouped("0,00"));
    // Handing over the rooms fills the area at once: 30,5 + 20 = 50,5. The sum is shown as a plain
    // number, while a stored area is shown with two places.
    d->setMistnosti(rooms());
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), QStringLiteral("50,5"));

    TypeAndLeave(d->txtNajemM2Old(), QStringLiteral("20"));
    // The coefficient comes last, and leaving its box runs the chain: 20 × 1,05 = 21,00, then
    // 21,00 × 50,5 = 1 060,50.
    TypeAndLeave(d->txtKoefRustu(), QStringLiteral("1,05"));
    EXPECT_EQ(d->txtNajemM2()->Text(), QStringLiteral("21,00"));
    EXPECT_EQ(d->txtNajemZaklad()->Text(), BaseRentGrouped("1 060,50"));
    TypeAndLeave(d->txtUprava(0), QStringLiteral("10"));
    TypeAndLeave(d->txtUprava(1), QStringLiteral("4"));
    EXPECT_EQ(d->txtUpravaKC(0)->Text(), QStringLiteral("106,05"));
    EXPECT_EQ(d->txtUpravaKC(1)->Text(), QStringLiteral("42,42"));
    EXPECT_EQ(d->txtUpravaKC(2)->Text(), QStringLiteral("0,00"));
    // Quality is deducted and position added, -106,05 + 42,42 = -63,63, so the rent is 996,87,
    // shown as 997,00.
    EXPECT_EQ(d->txtUpravaKC(3)->Text(), QStringLiteral("-63,63"));
    EXPECT_EQ(d->txtNajemne()->Text(), QStringLiteral("997,00"));

    // A typed crown amount keeps its percentage; the total and the rent follow it.
    TypeAndLeave(d->txtUpravaKC(1), QStringLiteral("100"));
    EXPECT_EQ(d->txtUprava(1)->Text(), QStringLiteral("4"));
    // The total is now -106,05 + 100 = -6,05, and 1 060,50 - 6,05 = 1 054,45 is shown as 1 054,00.
    // The 4 % no longer matches the amount, and the box of the percentage must not be rewritten to
    // fit.
    EXPECT_EQ(d->txtUpravaKC(3)->Text(), QStringLiteral("-6,05"));
    EXPECT_EQ(d->txtNajemne()->Text(), BaseRentGrouped("1 054,00"));
    // A typed rent stands until the chain reaches it again.
    TypeAndLeave(d->txtNajemne(), QStringLiteral("1200"));
    TypeAndLeave(d->txtUprava(1), QStringLiteral("-5"));
    // The changed percentage replaces the typed 100 and the typed 1200 together: -5 % gives
    // -53,03, and 1 060,50 - 106,05 - 53,03 = 901,42 is shown as 901,00.
    EXPECT_EQ(d->txtUpravaKC(1)->Text(), QStringLiteral("-53,03"));
    EXPECT_EQ(d->txtNajemne()->Text(), QStringLiteral("901,00"));

    // OK: the rent first, even without a start date; then the start date.
    d->txtNajemne()->setText(QString());
    kvrtest::prompt().clear();
    BaseRentOK(d.get());
    d->txtNajemne()->setText(QStringLiteral("901"));

    BaseRentOK(d.get());
    ASSERT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text,
              QStringLiteral("Musí být uvedena celková výše základního (regulovaného) nájemného !"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Nájemné"));
    EXPECT_EQ(kvrtest::prompt().shown()[1].text, QStringLiteral("Musí být zadáni počáteční datum platnosti záznamu !"));
    EXPECT_EQ(kvrtest::prompt().shown()[1].title, QStringLiteral("Druh nájmu"));
    EXPECT_TRUE(d->isVisible());
    // Set by code and not typed, so the cleared coefficient runs no recalculation; the record
    // should then hold 0 for it and keep the rate of 21.
    d->txtKoefRustu()->setText(QString());
    d->txtDatum(0)->setText(QStringLiteral("1.7.2024"));
    BaseRentOK(d.get());
    EXPECT_EQ(d->CloseStyle(), 1);
    // The dialog writes into the record it was given, so the results can be read from there
    // without saving to the database.
    EXPECT_EQ(record->KoefRustu(), 0.0f);
    EXPECT_EQ(record->NajemM2Old(), vb::Currency(20));
    EXPECT_EQ(record->NajemM2(), vb::Currency(21));
    EXPECT_FLOAT_EQ(record->PodlahovaPlocha(), 50.5f);
    EXPECT_EQ(record->NajemZaklad(), vb::Currency::fromDouble(1060.5));
    EXPECT_FLOAT_EQ(record->Poloha(), -5.0f);
    EXPECT_EQ(record->PolohaKC(), vb::Currency::fromDouble(-53.03));
    EXPECT_EQ(record->SlevaKvalitaKC(), vb::Currency::fromDouble(106.05));
    EXPECT_EQ(record->Najem(), vb::Currency(901));
    EXPECT_EQ(vb::CDate(record->PlatiOd()).date(), QDate(2024, 7, 1));
    EXPECT_TRUE(record->PlatiDo().isNull() || !record->PlatiDo().isValid());
}

TEST_F(BaseRent, AStoredRecordShowsItsRentOverTheComputedOneAndStornoLeavesIt)
{
    auto record = std::make_shared<cNajemZakladniItem>();
    record->setNajemM2(vb::Currency(21));
    record->setPodlahovaPlocha(50.5f);
    record->setNajemZaklad(vb::Currency::fromDouble(1060.5));
    record->setSlevaKvalita(10);
    record->setSlevaKvalitaKC(vb::Currency::fromDouble(106.05));
    // The stored 1000 differs on purpose from what the chain would give, 1 060,50 - 106,05 =
    // 954,45, so the test can tell a shown rent from a computed one.
    record->setNajem(vb::Currency(1000));
    record->setPlatiOd(QDate(2024, 1, 1));
    auto d = dialog(record);
    EXPECT_EQ(d->txtUpravaKC(3)->Text(), QStringLiteral("-106,05"));
    EXPECT_EQ(d->txtNajemne()->Text(), BaseRentGrouped("1 000,00"));
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), QStringLiteral("50,50"));
    // A stored area is kept when the rooms come; the first recalculation replaces the rent.
    d->setMistnosti(rooms());
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), QStringLiteral("50,50"));
    // The same 10 % is typed again: leaving the box is enough to run the chain, and the rent turns
    // into 954,00.
    TypeAndLeave(d->txtUprava(0), QStringLiteral("10"));
    EXPECT_EQ(d->txtNajemne()->Text(), QStringLiteral("954,00"));
    kvrtest::prompt().answer(prompt::Answer::No);
    d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    EXPECT_EQ(d->CloseStyle(), 2);
    // Everything typed stayed in the boxes; Storno must leave the record with its own rent.
    EXPECT_EQ(record->Najem(), vb::Currency(1000));
    // Without rooms the floor-area command does nothing.
    auto empty = dialog(std::make_shared<cNajemZakladniItem>());
    BaseRentAction(empty->mnuMistnosti(), "mnuMistnostiLoad")->trigger();
    EXPECT_EQ(empty->txtPodlahovaPlocha()->text(), BaseRentGrouped("0,00"));
}

TEST_F(BaseRent, AdjustmentsOfTheMonthAddUpAndFollowTheModalDiscountList)
{
    // In March 2024 two quality discounts hold, 3 + 2 = 5 %; from April just the 3 % is left. The
    // surcharge ended in 2023, so it stays at 0 for both dates.
    seedSleva("Kvalita", 1, 3, QDate(2024, 1, 1));
    seedSleva("Kvalita březen", 1, 2, QDate(2024, 3, 1), QDate(2024, 3, 31));
    seedSleva("Obchod", 3, 10, QDate(2020, 1, 1), QDate(2023, 12, 31));
    auto slevy = unit<cNajemneSlevy>();
    ASSERT_TRUE(slevy->LoadData(0));
    auto record = std::make_shared<cNajemZakladniItem>();
    record->setNajemZaklad(vb::Currency(1000));
    auto d = dialog(record);
    d->setNajemneSlevy(slevy);
    d->txtDatum(0)->setText(QStringLiteral("15.3.2024"));
    BaseRentAction(d->mnuSlevy(), "mnuSlevyLoad")->trigger();
    EXPECT_EQ(d->txtUprava(0)->Text(), QStringLiteral("5"));
    EXPECT_EQ(d->txtUprava(2)->Text(), QStringLiteral("0"));
    // 5 % of the base of 1000 given by the record.
    EXPECT_EQ(d->txtUpravaKC(0)->Text(), QStringLiteral("50,00"));
    d->txtDatum(0)->setText(QStringLiteral("1.4.2024"));
    BaseRentAction(d->mnuSlevy(), "mnuSlevyLoad")->trigger();
    EXPECT_EQ(d->txtUprava(0)->Text(), QStringLiteral("3"));
    // Without a start date the current month counts.
    d->txtDatum(0)->setText(QString());
    // The expected 3 comes from the discount without an end date, so it holds in whichever month
    // the test runs after March 2024.
    BaseRentAction(d->mnuSlevy(), "mnuSlevyLoad")->trigger();
    EXPECT_EQ(d->txtUprava(0)->Text(), QStringLiteral("3"));

    // The modal list stores a new position adjustment at once; the dialog follows it.
    d->txtDatum(0)->setText(QStringLiteral("1.4.2024"));
    bool seen = false;
    systemdbtest::WhenModalWidget([&](QWidget* modal) {
        auto* twin = qobject_cast<frmNajemneSlevyModal*>(modal);
        // False says that this modal window is not the awaited one; true says that it has been
        // dealt with.
        if (!twin)
            return false;
        seen = true;
        EXPECT_EQ(twin->windowTitle(), QStringLiteral("Slevy a přirážky k základnímu nájemnému"));
        EXPECT_EQ(twin->List()->topLevelItemCount(), 3);
        // The list opens a dialog of its own, so a second handler is registered from inside the
        // first, before the click on add.
        WhenModal<frmNajemneSlevyDlg>([](frmNajemneSlevyDlg* s) {
            s->cboUrcenSlevy()->setCurrentIndex(1);
            s->txtPopis()->setText(QStringLiteral("Poloha"));
            s->txtProcento()->setText(QStringLiteral("-6"));
            s->txtDatum(0)->setText(QStringLiteral("1.1.2024"));
            BaseRentOK(s);
        });
        twin->cmdAdd()->click();
        EXPECT_EQ(twin->List()->topLevelItemCount(), 4);
        twin->cmdClose()->click();
        return true;
    });
    BaseRentAction(d->mnuSlevy(), "mnuSlevyOpen")->trigger();
    // If the window never came up, the checks inside the handler would not have run and the test
    // could pass unnoticed; the flag rules that out.
    EXPECT_TRUE(seen);
    // Closing the list reloads the adjustments for April: -6 % of 1000 is -60,00, quality takes
    // another 30,00, and 1000 - 90 gives 910,00.
    EXPECT_EQ(d->txtUprava(1)->Text(), QStringLiteral("-6"));
    EXPECT_EQ(d->txtUpravaKC(1)->Text(), QStringLiteral("-60,00"));
    EXPECT_EQ(d->txtNajemne()->Text(), QStringLiteral("910,00"));
    EXPECT_EQ(slevyRows(), 4);
}

TEST_F(BaseRent, TheModalRoomListChangesTheFloorAreaAndTheBase)
{
    seedRoom(1, "Pokoj", 30);
    auto record = std::make_shared<cNajemZakladniItem>();
    record->setNajemM2(vb::Currency(20));
    auto d = dialog(record);
    auto mistnosti = rooms();
    d->setMistnosti(mistnosti);
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), QStringLiteral("30"));
    // The record brings a rate and no area, so the rooms supply the area and the base follows from
    // it: 30 × 20 = 600,00.
    EXPECT_EQ(d->txtNajemZaklad()->Text(), QStringLiteral("600,00"));
    bool seen = false;
    systemdbtest::WhenModalWidget([&](QWidget* modal) {
        auto* twin = qobject_cast<frmMistnostiModal*>(modal);
        if (!twin)
            return false;
        seen = true;
        EXPECT_EQ(twin->windowTitle(), QStringLiteral("Místnosti"));
        EXPECT_EQ(twin->List()->topLevelItemCount(), 1);
        // The modal form of the list carries no identifier, unlike the window opened for a flat.
        EXPECT_TRUE(twin->MultiFormID().isEmpty());
        WhenModal<frmMistnostiDlg>([](frmMistnostiDlg* r) {
            r->txtPopis()->setText(QStringLiteral("Komora"));
            r->txtPlocha(0)->setText(QStringLiteral("4,5"));
            r->txtPlocha(1)->setText(QStringLiteral("4,5"));
            BaseRentOK(r);
        });
        twin->cmdAdd()->click();
        EXPECT_EQ(twin->List()->topLevelItemCount(), 2);
        twin->cmdClose()->click();
        return true;
    });
    BaseRentAction(d->mnuMistnosti(), "mnuMistnostiOpen")->trigger();
    EXPECT_TRUE(seen);
    // The new room adds 4,5 to the 30, and 34,5 × 20 = 690,00. No command to load the area was
    // given after the list closed.
    EXPECT_EQ(d->txtPodlahovaPlocha()->text(), QStringLiteral("34,5"));
    EXPECT_EQ(d->txtNajemZaklad()->Text(), QStringLiteral("690,00"));
    // The dialog and the modal list work on the collection handed over, so the new room is seen
    // through the caller's pointer too.
    EXPECT_EQ(mistnosti->Count(), 2);
}

TEST_F(BaseRent, TheEquipmentRentIsComputedOnlyAfterYes)
{
    auto vybaveni = unit<cVybaveniBytu>();
    auto kus = vybaveni->CreateItem();
    kus->setPopis(QStringLiteral("Sporák"));
    kus->setNajemne(vb::Currency::fromDouble(85.5));
    kus->setPlatiOd(QDate(2020, 1, 1));
    ASSERT_TRUE(vybaveni->SaveData(QString(), kus));
    auto d = dialog(std::make_shared<cNajemZakladniItem>());
    auto* button = d->findChild<QPushButton*>(QStringLiteral("cmdVybaveni"));
    // Without the equipment nothing is asked.
    button->click();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    d->setVybaveniBytu(vybaveni);
    d->txtDatum(0)->setText(QStringLiteral("1.6.2024"));
    kvrtest::prompt().answer(prompt::Answer::No);
    button->click();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Vypočítat výši nájemného za vybavení bytu ?"));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Vybavení bytu"));
    EXPECT_EQ(d->txtVybaveni()->Text(), QStringLiteral("0,00"));
    // Even after No the cursor goes to the equipment box, so that the clerk can type the amount.
    // The focus may rest on the box itself or on an editor within it.
    EXPECT_TRUE(d->txtVybaveni()->hasFocus() || d->txtVybaveni()->isAncestorOf(QApplication::focusWidget()));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    button->click();
    // The cooker counts because it holds from 2020 without an end and the start date is 1.6.2024.
    EXPECT_EQ(d->txtVybaveni()->Text(), QStringLiteral("85,50"));
    // The equipment rent is kept apart: the base rent stays at 0,00 after 85,50 is filled in.
    EXPECT_EQ(d->txtNajemne()->Text(), QStringLiteral("0,00"));
}

TEST_F(BaseRent, TheOverviewShowsBuildingsOnlyAndItsSplitterKeepsItsLimits)
{
    // The menu item opens the single window; its submenu stays hidden and out of reach.
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuSpravaNajem"))->isVisible());
    const auto& items = MainMenuItems();
    // The entry is looked up in the menu table, so the window name and the way of opening are
    // those the menu itself would use.
    const auto item = std::find_if(items.begin(), items.end(),
                                   [](const MenuItemDef& d) { return d.Name == QLatin1String("mnuSpravaNajemZakladni"); });
    ASSERT_NE(item, items.end());
    EXPECT_EQ(item->Window, cmd::frmNajemneZakladniPrehled);
    EXPECT_EQ(item->Open, enmMenuOpen::Single);
    EXPECT_TRUE(window->OpenSingle(item->Window));
    // Opening for the second time must succeed as well and bring no second window; the count of
    // sub-windows below proves it.
    EXPECT_TRUE(window->OpenSingle(item->Window));
    QList<frmNajemneZakladniPrehled*> open;
    for (QMdiSubWindow* sub : window->MdiArea()->subWindowList())
        if (auto* w = qobject_cast<frmNajemneZakladniPrehled*>(sub->widget()))
            open << w;
    ASSERT_EQ(open.size(), 1);
    frmNajemneZakladniPrehled* w = open[0];
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Základní nájemné"));
    EXPECT_EQ(w->TreeControl()->LevelRestriction(), 3);
    QTreeWidget* tree = w->tvwDomy();
    ASSERT_GT(tree->topLevelItemCount(), 0);
    // Every node opened: groups and buildings, never floors or units.
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        nodes << tree->topLevelItem(i);
    QStringList captions;
    while (!nodes.isEmpty()) {
        QTreeWidgetItem* node = nodes.takeFirst();
        captions << node->text(0);
        // A node is expanded before its children are read, so children filled in on expansion are
        // found too. New nodes go to the end of the queue, which walks the tree level by level.
        node->setExpanded(true);
        for (int i = 0; i < node->childCount(); ++i)
            nodes << node->child(i);
    }
    EXPECT_FALSE(captions.filter(QStringLiteral("Byt 1")).size() > 0) << captions.join('|').toStdString();
    EXPECT_EQ(w->fgPrehled()->rowCount(), 0);
    EXPECT_EQ(w->cboObdobi()->count(), 0);

    // The splitter: a drag too far left stays; a release sets tree and grid to it; the popup resets.
    QFrame* bar = w->pcMove();
    const int start = bar->x();
    // Positions are relative to the bar, which itself moves during the drag. The events are sent
    // directly to the bar, so the test does not depend on where the real cursor is.
    const auto mouse = [bar](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, 5), bar->mapToGlobal(QPointF(x, 5)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    mouse(QEvent::MouseButtonPress, 1, Qt::LeftButton, Qt::LeftButton);
    // Subtracting the start turns the position into one measured from the window's left edge, here
    // 200 twips, which is too far left. The later move to the full width is too far right; both
    // leave the bar where it was.
    mouse(QEvent::MouseMove, -start + twips::toPixels(200), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(bar->x(), start);
    mouse(QEvent::MouseMove, w->width() - start, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(bar->x(), start);
    // A move of 1000 twips to the left is within the limits. The tree and the grid are compared
    // after the release, because that is when they take the new position.
    mouse(QEvent::MouseMove, -twips::toPixels(1000), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 1, Qt::LeftButton, Qt::NoButton);
    EXPECT_LT(bar->x(), start);
    EXPECT_EQ(tree->width(), bar->x());
    EXPECT_EQ(w->fgPrehled()->x(), bar->x() + bar->width());
    w->ResetSize();
    EXPECT_EQ(tree->width(), twips::toPixels(3600));
    // The grid starts 105 twips right of the tree's 3600, which leaves room for the bar between
    // them.
    EXPECT_EQ(w->fgPrehled()->x(), twips::toPixels(3705));
    EXPECT_EQ(bar->x(), tree->width());
}

// An end before the start is refused with the shared warning, an end on the start day taken.
TEST_F(BaseRent, AnEndBeforeTheStartIsRefusedInTheDiscountAndBaseRentDialogs)
{
    auto sleva = std::make_shared<cNajemneSlevyItem>();
    frmNajemneSlevyDlg slevy;
    slevy.setItem(sleva);
    slevy.txtPopis()->setText(QStringLiteral("Vlhkost"));
    slevy.txtProcento()->setText(QStringLiteral("5"));
    auto record = std::make_shared<cNajemZakladniItem>();
    auto zakladni = dialog(record);
    zakladni->txtNajemne()->setText(QStringLiteral("901"));
    // Both dialogs are driven through their common base class, so one loop covers the dates, the
    // accepting and the close state; the title of the message tells them apart.
    struct Case {
        cEvidenceDialog* d;
        const char* title;
    };
    for (const Case& c : {Case{&slevy, "Slevy"}, Case{zakladni.get(), "Druh nájmu"}}) {
        SCOPED_TRACE(c.title);
        kvrtest::prompt().clear();
        c.d->txtDatum(0)->setText(QStringLiteral("1.1.2025"));
        c.d->txtDatum(1)->setText(QStringLiteral("31.10.2024"));
        c.d->accept();
        // CloseStyle is 1 after an accepted dialog, so any other value shows that the refusal kept
        // it from closing as confirmed.
        EXPECT_NE(c.d->CloseStyle(), 1);
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, QStringLiteral("Datum konce platnosti nesmí být dříve než datum počátku"));
        EXPECT_EQ(kvrtest::prompt().shown()[0].title, QString::fromUtf8(c.title));
        // The end is moved to the start day itself: a record that holds for one day is valid.
        c.d->txtDatum(1)->setText(QStringLiteral("1.1.2025"));
        c.d->accept();
        EXPECT_EQ(c.d->CloseStyle(), 1);
    }
    EXPECT_EQ(vb::CDate(sleva->PlatiDo()).date(), QDate(2025, 1, 1));
}

// A quality discount over 100 % keeps the focus in its box; a rent below 0 is not saved.
TEST_F(BaseRent, APercentageOutOfSenseIsRefusedOnLeavingAndARentBelowZeroOnSaving)
{
    auto record = std::make_shared<cNajemZakladniItem>();
    auto d = dialog(record);
    TypeAndLeave(d->txtUprava(0), QStringLiteral("150"));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Sleva za kvalitu musí být v rozsahu 0 až 100 % !"});
    // The focus is the proof here: after Tab it would be in another box had the value been taken.
    EXPECT_TRUE(d->txtUprava(0)->isAncestorOf(QApplication::focusWidget()));
    kvrtest::prompt().clear();
    TypeAndLeave(d->txtUprava(0), QStringLiteral("10"));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_FALSE(d->txtUprava(0)->isAncestorOf(QApplication::focusWidget()));

    // The text is set by code, so no check on leaving a box runs and the negative rent reaches the
    // check made by OK.
    d->txtNajemne()->setText(QStringLiteral("-530"));
    d->txtDatum(0)->setText(QStringLiteral("1.1.2027"));
    BaseRentOK(d.get());
    EXPECT_NE(d->CloseStyle(), 1);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Základní nájemné nesmí být záporné !"});
    // The record still has its empty amount, so the refusal came before anything was written into
    // it.
    EXPECT_EQ(record->Najem(), vb::Currency());
}

// The description box takes what the column holds: 50 characters, stored without an error.
TEST_F(BaseRent, ADiscountsDescriptionHoldsWhatItsColumnHolds)
{
    auto slevy = unit<cNajemneSlevy>();
    auto item = slevy->CreateItem();
    frmNajemneSlevyDlg d;
    d.setItem(item);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // The text is typed key by key, since the limit concerns input. The letter is outside ASCII,
    // so a limit counted in UTF-8 bytes would cut the text at 25 letters and not at 50.
    TypeAndLeave(d.txtPopis(), QString(60, u'ř'));
    d.txtProcento()->setText(QStringLiteral("5"));
    d.txtDatum(0)->setText(QStringLiteral("1.1.2027"));
    d.accept();
    ASSERT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(item->Popis(), QString(50, u'ř'));
    // The save shows that the column really takes 50 such characters; the box alone would prove
    // nothing about the database.
    EXPECT_TRUE(slevy->SaveData(QString(), item));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    EXPECT_EQ(slevyRows(), 1);
}

// A crown amount out of its percentage is refused in its own box, not in the rent's.
TEST_F(BaseRent, ACrownAmountOutOfItsPercentageIsRefusedWithTheFocusInItsBox)
{
    auto record = std::make_shared<cNajemZakladniItem>();
    auto d = dialog(record);
    d->txtPodlahovaPlocha()->setText(QStringLiteral("50"));
    // Typing the rate last runs the chain over the area already set: 20 × 50 gives a base of 1
    // 000, from which the limits in the table follow.
    TypeAndLeave(d->txtNajemM2(), QStringLiteral("20"));
    d->txtDatum(0)->setText(QStringLiteral("1.1.2027"));
    const struct {
        int radek;
        const char* procento;
        const char* castka;
        // At 10 % quality allows 0 to 100, so -500 is refused; at 0 % the surcharge allows
        // nothing; a position of 4 % gives 40, so -40 has the wrong sign. The last amount fails
        // for its three decimal places.
        const char* zprava;   // part of it
    } cases[] = {{0, "10", "-500", "Sleva za kvalitu v Kč"}, {2, "0", "99999", "Obchodní přirážka v Kč"},
                 {1, "4", "-40", "Úprava za polohu v Kč"}, {0, "10", "100,005", "dvě desetinná místa"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castka);
        kvrtest::prompt().clear();
        TypeAndLeave(d->txtUprava(c.radek), QString::fromUtf8(c.procento));
        // The order matters: leaving the percentage box recomputes the crown amount, so the wrong
        // amount has to be set after it, and by code, so that the chain does not run again.
        d->txtUpravaKC(c.radek)->setText(QString::fromUtf8(c.castka));
        BaseRentOK(d.get());
        // Lets the move of the focus take effect before it is checked.
        QApplication::processEvents();
        EXPECT_NE(d->CloseStyle(), 1);
        ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
        EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QString::fromUtf8(c.zprava)))
            << kvrtest::prompt().texts().first().toStdString();
        EXPECT_TRUE(d->txtUpravaKC(c.radek)->isAncestorOf(QApplication::focusWidget()) || d->txtUpravaKC(c.radek) == QApplication::focusWidget());
        // Back to 0 %, which recomputes the amount to 0,00. Otherwise the wrong amount would still
        // be there in the next round and be refused in place of the new one.
        TypeAndLeave(d->txtUprava(c.radek), QStringLiteral("0"));
    }
    EXPECT_EQ(record->Najem(), vb::Currency());
}

// "Přidej" carries the rate on at a growth of 1: the rent shown is the one the rooms give, not
// 0; a rent of 0 is stored only when the clerk confirms it.
TEST_F(BaseRent, ANewRecordCarriesTheRateAndARentOfZeroIsConfirmed)
{
    seedRoom(1, "Pokoj", 50);
    auto zakladni = unit<cNajemZakladni>();
    auto first = zakladni->CreateItem();
    first->setKoefRustu(1.05f);
    // The texts are read into exact decimal amounts. The result is dereferenced unchecked, so the
    // text must be a valid number.
    first->setNajemM2Old(*vb::Currency::fromText(QStringLiteral("20,10")));
    first->setNajemM2(*vb::Currency::fromText(QStringLiteral("21,11")));
    first->setPodlahovaPlocha(50);
    first->setNajemZaklad(*vb::Currency::fromText(QStringLiteral("1055,50")));
    first->setNajem(1056);
    first->setPlatiOd(QDate(2026, 1, 1));
    ASSERT_TRUE(zakladni->SaveData(QString(), first));
    auto nacteny = unit<cNajemZakladni>();
    // Events are off while the rows load and on again before the window gets the collection, so
    // the window hears of later changes and not of the loading.
    nacteny->setEnableEvents(false);
    ASSERT_TRUE(nacteny->LoadData(0));
    nacteny->setEnableEvents(true);
    std::unique_ptr<QWidget> made(cCommandRegistry::instance().Create(cmd::frmNajemneZakladni, *window));
    auto* w = dynamic_cast<cUnitRecordWindow*>(made.get());
    ASSERT_TRUE(w);
    w->setMultiFormID(QStringLiteral("PASBYTZAKLNAJ%1").arg(byt));
    // The window gets the records and the rooms before it is shown; a new record takes its rate
    // from the former and its area from the latter.
    w->setNajemZakladni(nacteny);
    w->setMistnosti(rooms());
    made->show();
    WhenModal<frmNajemneZakladniDlg>([](frmNajemneZakladniDlg* d) {
        // The growth of 1 carries the rate on: the previous 21,11 stays 21,11, × 50 m2 = 1 055,50,
        // and the rent rounds to 1 056,00.
        EXPECT_EQ(d->txtKoefRustu()->Text(), QStringLiteral("1"));
        EXPECT_EQ(d->txtNajemM2()->Text(), QStringLiteral("21,11"));
        EXPECT_EQ(d->txtNajemZaklad()->Text(), BaseRentGrouped("1 055,50"));
        EXPECT_EQ(d->txtNajemne()->Text(), BaseRentGrouped("1 056,00"));
        // A rent of 0: No keeps the dialog open on the rent, Yes stores it.
        d->txtNajemne()->setText(QStringLiteral("0"));
        kvrtest::prompt().clear();
        // Queued before OK, because the question about the zero rent comes up while the click is
        // being handled.
        kvrtest::prompt().answer(prompt::Answer::No);
        BaseRentOK(d);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("0 Kč")));
        d->txtNajemne()->setText(QStringLiteral("1056"));
        BaseRentOK(d);
    });
    kvrtest::prompt().answer(prompt::Answer::No);   // the older record stays open
    w->cmdAdd_Click();
    // The older record has the same rent of 1056 but a coefficient of 1,05, so the condition on 1
    // finds the new record alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM NajemZakladni WHERE Pasport=%1 AND Najem=1056 AND KoefRustu=1").arg(byt)).toInt(), 1);
}

} // namespace pasporttest
