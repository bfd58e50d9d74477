// The list of payments received on a copy of the sample agenda, driven as a clerk drives it:
// opening, moving, finding, sorting, the filter and its dialog, the sums, the delete of a split
// payment, the card commands and the payment reports.
#include "KVR/app/frmMain.h"
#include "KVR/payments/IPrijatePlatbaKarta.h"
#include "KVR/payments/frmPrijatePlatby.h"
#include "KVR/payments/frmPrijatePlatbyFilter.h"
#include "KVR/payments/modPlatby.h"
#include "KVR/prescriptions/frmPredpisyArchiv.h"
#include "KVR/prescriptions/modPredpisy.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cMultiForms.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRZaklad/payments/cPrijatePlatby.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// A stand-in for the payment card: keeps what the list hands it.
class PlatbyFakeCard : public QWidget, public IPrijatePlatbaKarta {
public:
    // The setters only store what they receive. Four of the members are copies or shared pointers,
    // so they keep their contents alive for a later check, but Domy is a plain pointer that the
    // card neither owns nor deletes.
    void setMultiFormID(const QString& value) override { Key = value; }
    void setPasportyDomy(cPasporty* value) override { Domy = value; }
    void setNajemnici(std::shared_ptr<cADODBRecordset> value) override { Osoby = std::move(value); }
    void setPrijatePlatby(std::shared_ptr<cPrijatePlatby> value) override { Platby = std::move(value); }
    void setPrijatePlatbyItem(std::shared_ptr<cPrijatePlatbyItem> value) override { Item = std::move(value); }
    QString Key;
    cPasporty* Domy = nullptr;
    std::shared_ptr<cADODBRecordset> Osoby;
    std::shared_ptr<cPrijatePlatby> Platby;
    std::shared_ptr<cPrijatePlatbyItem> Item;
};

// Fixture for the tests below. The base supplies the main window, the sample database and
// scalar(); this class adds the registered payment and prescription windows, and helpers that
// compare what the list shows with what a direct query on the tables returns.
class PaymentsListWindow : public persontest::PersonRegister {
protected:
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modPredpisy::RegisterWindows();
        modPlatby::RegisterWindows();
        // Written to the shared settings store before any window opens, so a test starts from a
        // known value whatever was stored there earlier.
        registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisFilterStartSelect"), 0);
    }

    void TearDown() override
    {
        // Lets go of the report output that a test may have installed, so the next test doesn't
        // print into an object left over from this one.
        ReportOutput::install(nullptr);
        persontest::PersonRegister::TearDown();
        // The command registry outlives the fixture. The factory put in by fakeCards() captures
        // this, so if it stayed registered, a later request for the card would call into a
        // destroyed test object.
        for (const cCommandName name : {cmd::frmPredpisyArchiv, cmd::frmPrijatePlatby, cmd::frmPrijatePlatbyDlg})
            cCommandRegistry::instance().Unregister(name);
    }

    QStringList shown() const { return kvrtest::shownTexts(); }

    // Goes through the menu command, as a clerk would, and then asks modPlatby for the window that
    // resulted. The pointer can be null when the list didn't open, so callers assert it before
    // use.
    frmPrijatePlatby* openList()
    {
        window->RunMenuCommand(QStringLiteral("mnuNajemnePlatby"));
        return modPlatby::Platby(*window);
    }

    // Counts in the database and not in the list, which makes it the independent side of the
    // comparisons. The condition is pasted into the SQL as it stands, so it must be valid Jet
    // syntax; the default True counts all payments.
    int payments(const QString& where = QStringLiteral("True")) const
    {
        return scalar(QStringLiteral("SELECT Count(*) FROM sqlPrijatePlatby WHERE ") + where).toInt();
    }

    // Counts the list's own recordset, so the number follows the filter that is on at the moment.
    static int rows(frmPrijatePlatby* list) { return list->rsADO()->RecordCount(); }

    // Every row of the list passes the test.
    static bool allRows(frmPrijatePlatby* list, const QString& field, const std::function<bool(const QVariant&)>& test)
    {
        // Reads the rows by index and leaves the current record where it is. An empty view gives
        // true, so a caller that relies on this must also check that there are rows.
        const auto rs = list->rsADO()->innerRecordset();
        const int column = rs->fieldIndex(field);
        for (int i = 0; i < rs->viewCount(); ++i) {
            if (!test(rs->value(i, column)))
                return false;
        }
        return true;
    }

    // Registers a card that records every one made.
    QList<PlatbyFakeCard*>& fakeCards()
    {
        // Registers under the same command name that the list uses to ask for its card, so a
        // request made after this call yields a fake. The returned reference is the fixture's own
        // list, which grows by one with each card made; a size that stays the same means no second
        // card was created.
        cCommandRegistry::instance().Register(cmd::frmPrijatePlatbyDlg, [this](IMainWindow&) -> QWidget* {
            auto* card = new PlatbyFakeCard;
            cards << card;
            return card;
        });
        return cards;
    }

    // The filter dialog answered by `fill`, then confirmed.
    static void filterBy(frmPrijatePlatby* list, const std::function<void(frmPrijatePlatbyFilter*)>& fill)
    {
        // The handler must be set up before the button is pressed, because FilterEditButton() runs
        // the dialog modally and returns only once it is closed. For the same reason the captured
        // references are still valid when the handler runs.
        systemdbtest::WhenModal<frmPrijatePlatbyFilter>([&](frmPrijatePlatbyFilter* dialog) {
            fill(dialog);
            dialog->cmdVyber()->click();
        });
        list->FilterEditButton();
    }

    static QStringList texts(const reports::ReportDocument& document) { return ReportTexts(document); }

    // Plain pointers to the cards in the order they were made, front() being the oldest. The list
    // doesn't own the widgets.
    QList<PlatbyFakeCard*> cards;
};

// An amount beyond the range of money (written by another program) is no amount: the list says
// which payment of which table holds it instead of showing the rows, and the program goes on.
TEST_F(PaymentsListWindow, AnAmountBeyondTheRangeOfMoneyIsToldByItsPaymentAndTheProgramGoesOn)
{
    const int id = scalar(QStringLiteral("SELECT Min(ID) FROM PrijatePlatby")).toInt();
    // 1e300 is a valid double, while a Jet currency value ends a little above 922 000 000 000 000,
    // so the amount can be stored but not read back as money.
    ASSERT_TRUE(db->Database()->executeNative(QStringLiteral("UPDATE PrijatePlatby SET Castka = 1e300 WHERE ID = %1").arg(id)));
    kvrtest::prompt().clear();
    frmPrijatePlatby* list = openList();
    EXPECT_TRUE(shown().join(u'|').contains(QStringLiteral("Záznam tabulky PrijatePlatby (ID %1) nelze načíst, hodnota pole Castka "
                                                           "je mimo rozsah. Soubor dat je poškozen, obnovte jej prosím ze zálohy.")
                                                .arg(id)))
        << shown().join(u'|').toStdString();
    // The window may be missing or may stand there empty; both are accepted. If it exists, it must
    // not hold a recordset with only part of the rows.
    if (list) {
        EXPECT_EQ(list->rsADO()->innerRecordset(), nullptr);
    }
    // The program goes on: the register of persons opens beside the list.
    kvrtest::prompt().clear();
    // The messages were cleared just before, so an empty list here means that opening the register
    // raised no complaint of its own.
    EXPECT_TRUE(openRegister());
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(PaymentsListWindow, OpensFromTheMenuTheToolbarAndTheQuickAction)
{
    kvrtest::prompt().clear();
    QAction* novy = window->MenuItem(QStringLiteral("mnuTableNew"));
    ASSERT_TRUE(novy);
    // Switched off on purpose before the list opens. Only then does the later check prove that
    // opening the list enables the command, and not that it was enabled all along.
    novy->setEnabled(false);
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(window->ActiveChild(), list);
    // The list shows the table menu with "Nový záznam", as its toolbar offers "Nový doklad".
    EXPECT_TRUE(window->MenuItem(QStringLiteral("mnuTable"))->isVisible());
    EXPECT_TRUE(novy->isEnabled());
    EXPECT_EQ(list->windowTitle(), QString::fromUtf8("Přijaté platby"));
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / %1").arg(payments()));
    EXPECT_EQ(list->FindColumnCaption(2), QString::fromUtf8("Nájemce (uživatel)"));
    // The list's own order: date, then document.
    const auto rs = list->rsADO()->innerRecordset();
    // The first row must carry the smallest date in the table, which is read by a query that
    // doesn't depend on the list's order.
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Datum")), scalar(QStringLiteral("SELECT Min(Datum) FROM PrijatePlatby")));
    list->rsADO()->MoveNext();
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 2 / %1").arg(payments()));
    list->rsADO()->MoveLast();
    // MoveLast followed by MoveNext(true) leaves the list beyond its last row, where there is no
    // current record. The commands that work on a record or on its cell must then be disabled.
    list->rsADO()->MoveNext(true);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("žádný záznam"));
    for (const char* key : {"EDIT", "DELETE", "SORTASC", "SORTDESC", "FILTERSELECT"})
        EXPECT_FALSE(list->ToolButton(QString::fromLatin1(key))->isEnabled()) << key;
    // No links to the accounting programs in the sample; both buttons stay, disabled.
    EXPECT_TRUE(list->ToolButton(QStringLiteral("ZELOR"))->isVisible());
    EXPECT_FALSE(list->ToolButton(QStringLiteral("ZELOR"))->isEnabled());
    EXPECT_FALSE(list->ToolButton(QStringLiteral("IMPORT_DATA"))->isVisible());
    EXPECT_EQ(list->MainFormAction(QStringLiteral("NEW")), 7);
    EXPECT_EQ(list->MainFormAction(QStringLiteral("OPEN")), 7);
    // The toolbar key brings the one list forward.
    window->ToolbarClick(QStringLiteral("PRIJATEPLATBY"));
    // The same pointer as before shows that the toolbar reused the open window and didn't build a
    // second one.
    EXPECT_EQ(modPlatby::Platby(*window), list);
    EXPECT_FALSE(shown().contains(kvrtest::kNotAvailable));
    // The quick action opens the list and asks for the card of a new payment.
    fakeCards();
    window->WelcomeStartupAction(2);
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.front()->Key, QStringLiteral("IncomCashNew"));
    EXPECT_EQ(cards.front()->Item->Popis(), QString::fromUtf8("úhrada nájemného"));
    EXPECT_TRUE(cards.front()->Item->NewRecord());
    // The card gets the very collection the list holds, not a copy. That shared object is how a
    // save in the card reaches the list, through its ItemChanged event.
    EXPECT_TRUE(cards.front()->Domy && cards.front()->Osoby && cards.front()->Platby == list->PrijatePlatby());
}

TEST_F(PaymentsListWindow, ConfirmationSettingShowsTheTransferButtons)
{
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 1);
    frmPrijatePlatby* list = openList();
    // Put back as soon as the list is open and before the assertion, because a failed ASSERT_TRUE
    // leaves the test at once and would carry the value 1 into later tests.
    registry::Store::instance().setDword(registry::configKey(), QStringLiteral("PredpisyPotvrzeno"), 0);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->ToolButton(QStringLiteral("IMPORT_DATA"))->isVisible());
    EXPECT_TRUE(list->ToolButton(QStringLiteral("POTVRZENO_SEP"))->isVisible());
    kvrtest::prompt().clear();
    list->ToolButton(QStringLiteral("EXCEL"))->trigger();
    list->findChild<QAction*>(QStringLiteral("SIPO_Chyby"))->trigger();
    // Two triggers give two messages, compared in order: the Excel export has its own text, the
    // SIPO errors command has the general one.
    EXPECT_EQ(shown(), (QStringList{QString::fromUtf8("Export není dostupný"), kvrtest::kNotAvailable}));
}

TEST_F(PaymentsListWindow, CardCommandsAskForTheCardAndAnOpenCardBlocksTheDelete)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    // Without the card in the program: the not-available message, for each way in.
    cCommandRegistry::instance().Unregister(cmd::frmPrijatePlatbyDlg);
    kvrtest::prompt().clear();
    // Five ways in follow: F5 and the table menu for a new payment, then F3, the toolbar button
    // and a double click for the current one. Each must give exactly one message, hence the five
    // equal texts expected below.
    list->HotKeyF5();
    window->MenuItem(QStringLiteral("mnuTableNew"))->trigger();
    list->HotKeyF3();
    list->ToolButton(QStringLiteral("EDIT"))->trigger();
    emit list->Grid()->doubleClicked(list->Grid()->model()->index(0, 0));
    EXPECT_EQ(shown(), QStringList(5, kvrtest::kNotAvailable));
    // A request that failed must not leave an entry among the open cards, or the payment would
    // count as being edited although no card is on the screen.
    EXPECT_EQ(window->MultiForms().Count(), 0);

    fakeCards();
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    // Pressed twice for the same payment. The second press must find the card already open under
    // its key, IncomCash followed by the ID, so only one card is made.
    list->HotKeyF3();
    list->HotKeyF3();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_EQ(cards.front()->Key, QStringLiteral("IncomCash%1").arg(id));
    EXPECT_EQ(cards.front()->Item->ID(), id);
    EXPECT_EQ(list->PrijatePlatby()->Count(), 1);
    // The list re-reads itself after a card's save through the shared collection.
    list->rsADO()->MoveLast();
    // Stands in for a save: the event is raised by hand on the shared collection. The list was
    // moved to its last row first, so finding it on the card's payment afterwards shows that it
    // followed the event.
    list->PrijatePlatby()->ItemChanged.Raise(cards.front()->Item);
    EXPECT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);
    // A new-payment card blocks nothing; the card of this one does.
    list->HotKeyF5();
    EXPECT_EQ(cards.size(), 2);
    kvrtest::prompt().clear();
    // The list still stands on the payment whose card was opened first, so the delete is refused.
    // Counting the row in the table confirms that the refusal came before anything was removed.
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Tento záznam je nyní editován !")});
    EXPECT_EQ(payments(QStringLiteral("ID=%1").arg(id)), 1);
    // EditRecord stands on a payment and brings its open card forward.
    list->rsADO()->MoveLast();
    list->EditRecord(id);
    EXPECT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);
    // Still two cards, the one for this payment and the one for a new payment, so EditRecord made
    // no third.
    EXPECT_EQ(cards.size(), 2);
}

TEST_F(PaymentsListWindow, FindsADateFromThatDayOnAndADocumentByItsBeginningAndSorts)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->FindFirst(QStringLiteral("1.3.2026"), QStringLiteral("Datum")));
    // The clerk types day before month, the Jet date literal has month before day: 1.3.2026
    // becomes #03/01/2026#. Without the swap the search would look for 3 January.
    EXPECT_EQ(list->FindCriteria(), QStringLiteral("(Datum) >= #03/01/2026#"));
    const QDate found = list->CurrentValue(QStringLiteral("Datum")).toDate();
    EXPECT_GE(found, QDate(2026, 3, 1));
    // The rows are in date order, so if the row before the hit is earlier than 1 March, the hit is
    // the first one that qualifies and not just any later payment.
    list->rsADO()->MovePrevious();
    EXPECT_LT(list->CurrentValue(QStringLiteral("Datum")).toDate(), QDate(2026, 3, 1));
    // In all columns a date text is a date too.
    ASSERT_TRUE(list->FindFirst(QStringLiteral("1.3.2026"), QString()));
    // With no field given the search covers all columns, and the typed date must lead to the same
    // day as the search in Datum alone.
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Datum")).toDate(), found);
    ASSERT_TRUE(list->FindFirst(QStringLiteral("P12"), QStringLiteral("Doklad")));
    EXPECT_TRUE(list->CurrentValue(QStringLiteral("Doklad")).toString().startsWith(QStringLiteral("P12")));
    ASSERT_TRUE(list->FindNext());
    EXPECT_TRUE(list->CurrentValue(QStringLiteral("Doklad")).toString().startsWith(QStringLiteral("P12")));
    // Sorting by amount, highest first; removing it brings the date order back.
    list->setCurrentColumn(3);
    // Sorting works on the current column, so the column has to be set first; true means
    // descending. MoveFirst then brings the list to the top row, which must hold the highest
    // amount.
    list->Sorting(true);
    list->rsADO()->MoveFirst();
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Castka")), scalar(QStringLiteral("SELECT Max(Castka) FROM PrijatePlatby")));
    list->RemoveSorting();
    list->rsADO()->MoveFirst();
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Datum")), scalar(QStringLiteral("SELECT Min(Datum) FROM PrijatePlatby")));
}

TEST_F(PaymentsListWindow, FilterByBuildingAndDatesByDocumentAndByAPickedTenant)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    // Taking the building from the payments themselves ensures that it has at least one, which a
    // number written into the test could not.
    const int dum = scalar(QStringLiteral("SELECT Max(DumID) FROM sqlPrijatePlatby")).toInt();
    // A new list: FILTER opens the dialog; Storno changes nothing.
    bool asked = false;
    // The flag proves that the dialog really opened. The checks inside the handler would otherwise
    // be skipped without a sound if FILTER had shown nothing.
    systemdbtest::WhenModal<frmPrijatePlatbyFilter>([&](frmPrijatePlatbyFilter* dialog) {
        asked = true;
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Přijaté platby - podmínky výběru"));
        dialog->cmdStorno()->click();
    });
    list->FilterButton();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(list->FilterActive());

    filterBy(list, [&](frmPrijatePlatbyFilter* dialog) {
        dialog->setDumID(dum);
        dialog->txtDatum(0)->setText(QStringLiteral("1.3.2026"));
        dialog->txtDatum(1)->setText(QStringLiteral("31.3.2026"));
    });
    EXPECT_TRUE(list->FilterActive());
    // BETWEEN includes both ends, so payments of 1 March and of 31 March count, as they must in
    // the dialog's period.
    const int brezen = payments(QStringLiteral("DumID=%1 AND Datum BETWEEN #2026-03-01# AND #2026-03-31#").arg(dum));
    // Zero payments would make the row count and the date test below pass without testing
    // anything.
    EXPECT_GT(brezen, 0);
    EXPECT_EQ(rows(list), brezen);
    EXPECT_TRUE(allRows(list, QStringLiteral("Datum"), [](const QVariant& v) { return v.toDate().month() == 3; }));
    // The sums follow the filter.
    kvrtest::prompt().clear();
    list->SumaCalculate();
    const double suma = scalar(QStringLiteral("SELECT Sum(Castka) FROM sqlPrijatePlatby WHERE DumID=%1 AND Datum BETWEEN "
                                              "#2026-03-01# AND #2026-03-31#").arg(dum)).toDouble();
    // Spaces and non-breaking spaces are removed from the message, so grouping of thousands
    // doesn't matter. A sum of 12345.6 is formatted as 12345.60, then with a comma as 12345,60,
    // and matches a shown 12 345,60.
    EXPECT_EQ(shown().value(0).remove(QChar(0xa0)).remove(u' '),
              QString::fromUtf8("Celkovýsoučetpřijatýchplateb(dlevýběru):%1").arg(QString::number(suma, 'f', 2).replace(u'.', u',')));
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QString::fromUtf8("Přijaté platby"));
    // FILTER off shows all and keeps the conditions; on again brings them back.
    list->FilterButton();
    EXPECT_FALSE(list->FilterActive());
    EXPECT_EQ(rows(list), payments());
    list->FilterButton();
    EXPECT_EQ(rows(list), brezen);

    // A document pattern; the dialog comes preset from the stored conditions.
    filterBy(list, [&](frmPrijatePlatbyFilter* dialog) {
        EXPECT_EQ(dialog->DumID(), dum);
        EXPECT_EQ(dialog->txtDatum(0)->Value().toDate(), QDate(2026, 3, 1));
        EXPECT_TRUE(dialog->chkPodminka()->isChecked());
        // -1 stands for no building. Building and both dates must be emptied here, because the
        // dialog starts with the stored conditions and they would otherwise be combined with the
        // document pattern.
        dialog->setDumID(-1);
        dialog->txtDatum(0)->setText(QString());
        dialog->txtDatum(1)->setText(QString());
        dialog->txtDoklad()->setText(QStringLiteral("P12*"));
    });
    // The asterisk is Jet's wildcard for any run of characters, so the typed pattern goes into the
    // comparison query unchanged.
    EXPECT_EQ(rows(list), payments(QStringLiteral("Doklad LIKE 'P12*'")));
    EXPECT_GT(rows(list), 0);

    // A picked tenant cell filters by the payer's ID.
    list->setCurrentColumn(2);
    const int najemnik = list->CurrentValue(QStringLiteral("NajemnikID")).toInt();
    list->FilterSelectButton();
    // The cell shows the tenant's name but the stored condition uses the ID, so two tenants of the
    // same name are not mixed. The condition replaces the document pattern, as the row count
    // without it confirms.
    EXPECT_EQ(list->FilterItems(), QStringLiteral("NajemnikID=%1;").arg(najemnik));
    EXPECT_EQ(rows(list), payments(QStringLiteral("NajemnikID=%1").arg(najemnik)));
    // A picked date: that day exactly. A currency cell switches the filter off.
    list->setCurrentColumn(0);
    const QDate den = list->CurrentValue(QStringLiteral("Datum")).toDate();
    list->FilterSelectButton();
    EXPECT_EQ(rows(list), payments(QStringLiteral("Datum=#%1#").arg(den.toString(Qt::ISODate))));
    list->setCurrentColumn(4);
    list->FilterSelectButton();
    EXPECT_FALSE(list->FilterActive());
    EXPECT_EQ(rows(list), payments());
    // With the filter off the colon follows directly after the words; the addition about the
    // selection, seen in the message above, is gone.
    EXPECT_TRUE(list->SumaText().startsWith(QString::fromUtf8("Celkový součet přijatých plateb: ")));
}

TEST_F(PaymentsListWindow, RefusedPeriodKeepsTheTextAndTheListKeepsItsConditions)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    filterBy(list, [](frmPrijatePlatbyFilter* dialog) { dialog->txtDoklad()->setText(QStringLiteral("P12*")); });
    // Remembered so that the cancelled dialog below can be shown to have left the filter as it
    // was.
    const int p12 = rows(list);
    systemdbtest::WhenModal<frmPrijatePlatbyFilter>([&](frmPrijatePlatbyFilter* dialog) {
        // Qt gives keyboard focus only to widgets of the active window. Without this the
        // setFocus() calls would not move the focus, and the checks made on leaving a field would
        // not run.
        QApplication::setActiveWindow(dialog);
        QComboBox* od = dialog->cboObdobi(0);
        EXPECT_GT(od->count(), 0);
        kvrtest::prompt().clear();
        od->setFocus(Qt::MouseFocusReason);
        systemdbtest::TypeText(od->lineEdit(), QStringLiteral("2026/3"));
        // Moving to the other box is what starts the check of the period. 2026/3 has a one-digit
        // month, so the move is refused: the focus returns to the first box and the typed text
        // stays for correction.
        dialog->cboObdobi(1)->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(od->hasFocus());
        EXPECT_EQ(shown().value(0), QString::fromUtf8("Musí být zadán měsíc na 2 místa !"));
        ASSERT_FALSE(kvrtest::prompt().shown().empty());
        EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QString::fromUtf8("Období"));
        EXPECT_EQ(od->currentText(), QStringLiteral("2026/3"));
        // An unknown house keeps the focus too, with the payments' own title.
        kvrtest::prompt().clear();
        // The wrong period has to be cleared first, since the box would refuse to give up the
        // focus and the building could not be tested.
        od->lineEdit()->clear();
        dialog->cboDum()->setFocus(Qt::MouseFocusReason);
        systemdbtest::TypeText(dialog->cboDum()->lineEdit(), QStringLiteral("neexistuje"));
        dialog->txtDoklad()->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(dialog->cboDum()->hasFocus());
        ASSERT_FALSE(kvrtest::prompt().shown().empty());
        EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QString::fromUtf8("Přijatá platba"));
        EXPECT_EQ(dialog->cboDum()->currentText(), QStringLiteral("neexistuje"));
        dialog->cmdStorno()->click();
    });
    list->FilterEditButton();
    EXPECT_TRUE(list->FilterActive());
    EXPECT_EQ(rows(list), p12);
    // "Zrušit výběr" asks first and leaves the dialog open.
    systemdbtest::WhenModal<frmPrijatePlatbyFilter>([&](frmPrijatePlatbyFilter* dialog) {
        kvrtest::prompt().clear();
        // The answer must be ready before the click, because the question is asked and answered
        // while click() is still running.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        dialog->cmdClear()->click();
        EXPECT_EQ(shown().value(0), QString::fromUtf8("Zrušit podmínky výběru ?"));
        EXPECT_TRUE(dialog->txtDoklad()->text().isEmpty());
        EXPECT_TRUE(dialog->isVisible());
        dialog->cmdVyber()->click();
    });
    list->FilterEditButton();
    EXPECT_FALSE(list->FilterActive());
    // What an empty filter looks like when stored: -1 for no building and no unit, 0 for both
    // amount limits, and AND as the operator. Confirming it counts as no filter, so all payments
    // are shown.
    EXPECT_EQ(list->FilterItems(), QStringLiteral("Dum=-1;Objekt=-1;CastkaDolni=0;CastkaHorni=0;Operator=AND;"));
    EXPECT_EQ(rows(list), payments());
}

TEST_F(PaymentsListWindow, DeletingASplitPaymentMakesBothPrescriptionsDueAgainInTheArchive)
{
    // Looks for a payment divided between exactly two prescriptions. If the sample had none, the
    // empty result would turn into 0 and the assertion below would stop the test.
    const int platba = scalar(QStringLiteral("SELECT Platba FROM PredpisyPlatby GROUP BY Platba HAVING Count(*) = 2")).toInt();
    ASSERT_GT(platba, 0);
    // With two rows, the smallest and the largest Predpis name the two prescriptions. They must be
    // read now, as the delete removes these rows.
    const int prvni = scalar(QStringLiteral("SELECT Min(Predpis) FROM PredpisyPlatby WHERE Platba=?"), {platba}).toInt();
    const int druhy = scalar(QStringLiteral("SELECT Max(Predpis) FROM PredpisyPlatby WHERE Platba=?"), {platba}).toInt();
    // The archive is opened before the delete, so the test covers an open window that has to
    // notice the change, not one that reads fresh data on opening.
    window->RunMenuCommand(QStringLiteral("mnuPredpisyArchiv"));
    frmPredpisyArchiv* archiv = modPredpisy::Archiv(*window);
    ASSERT_TRUE(archiv);
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    list->rsADO()->Find(QStringLiteral("ID=%1").arg(platba));
    // An assertion and not a mere expectation: on another row the delete below would remove the
    // wrong payment.
    ASSERT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), platba);
    const int pred = rows(list);
    kvrtest::prompt().clear();
    // First the question is answered No and the row count must not change; only then is the same
    // key pressed again with Yes.
    kvrtest::prompt().answer(prompt::Answer::No);
    list->HotkeyF8();
    EXPECT_EQ(shown(), QStringList{QString::fromUtf8("Odstranit aktuální záznam ?")});
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QString::fromUtf8("Odstranění záznamu"));
    EXPECT_EQ(rows(list), pred);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    list->HotkeyF8();
    EXPECT_EQ(rows(list), pred - 1);
    EXPECT_EQ(list->rsADO()->AbsolutePosition(), 1);
    // The links to the prescriptions must go together with the payment, or the amounts would still
    // look paid.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby WHERE Platba=?"), {platba}).toInt(), 0);
    // Both amounts are owed in full again, and the archive shows it once control is back in
    // the event loop.
    QCoreApplication::processEvents();
    for (const int predpis : {prvni, druhy}) {
        // Each search starts from the first row, so it doesn't depend on where the previous one
        // ended.
        archiv->rsADO()->MoveFirst();
        archiv->rsADO()->Find(QStringLiteral("ID=%1").arg(predpis));
        ASSERT_EQ(archiv->CurrentValue(QStringLiteral("ID")).toInt(), predpis);
        EXPECT_EQ(archiv->CurrentValue(QStringLiteral("KUhrade")), archiv->CurrentValue(QStringLiteral("Celkem")));
        EXPECT_EQ(archiv->CurrentValue(QStringLiteral("JizUhrazeno")).toDouble(), 0.0);
    }
}

TEST_F(PaymentsListWindow, ReportMenuOffersTheMonthsOfReceiptAndEveryReportPrints)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    // The test and ReportOutput share this object, so documents that the list sends out can be
    // examined here instead of being shown or printed.
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    // The chooser: the groups and items, the newest month of receipt first.
    systemdbtest::WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
        EXPECT_EQ(chooser->tvwReport()->topLevelItemCount(), 3);
        EXPECT_EQ(chooser->cboObdobi()->currentText(), QStringLiteral("2026 / 12"));
        EXPECT_EQ(chooser->cboObdobi()->count(), 24);   // two years of receipts
        chooser->cmdClose()->click();
    });
    list->MainFormAction(QStringLiteral("PREVIEW"));
    // Closing the chooser must produce no report.
    EXPECT_TRUE(kept->documents.empty());
    // A payment received in April for March gives April's entry, not March's period.
    const QList<int> mesice = list->Mesice();
    EXPECT_EQ(mesice.size(), scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Format(Datum,'yyyymm') FROM PrijatePlatby)")).toInt());
    // Months are written as year times 100 plus month, so December 2026 is 202612 and a larger
    // number is a later month.
    EXPECT_EQ(mesice.front(), 202612);

    const auto make = [&](const char* key, int mesic) {
        // Cleared before each run, so the count of one belongs to this report alone. If nothing
        // came, an empty document is returned, because back() on an empty container is undefined.
        kept->documents.clear();
        list->VytvorSestavu(QString::fromLatin1(key), mesic, true);
        EXPECT_EQ(kept->documents.size(), 1U) << key;
        return kept->documents.empty() ? reports::ReportDocument() : kept->documents.back();
    };
    const struct {
        const char* Key;
        const char* Name;
    } items[] = {{"OPIS", "PrijatePlatbyDoklad"},
                 {"SOUPIS", "PrijatePlatbyPrehled"},
                 {"SOUPISUHRAD", "PrijatePlatbySoupisUhrad"},
                 {"SOUPISUHRADROCNI", "PrijatePlatbySoupisUhradRocni"},
                 {"CHYBYSIPO", "PrijatePlatbyChybySIPO"}};
    // All five reports run twice, first over all payments and then with the document filter. The
    // filter stays on after the loop, and the checks further down rely on it.
    for (const bool filtered : {false, true}) {
        if (filtered)
            filterBy(list, [](frmPrijatePlatbyFilter* dialog) { dialog->txtDoklad()->setText(QStringLiteral("P12*")); });
        for (const auto& item : items) {
            const reports::ReportDocument document = make(item.Key, 202603);
            const QString name = QString::fromLatin1(item.Name);
            EXPECT_EQ(document.Name, name);
            // The number 0 or 1 at the end of the name keeps the two passes apart, for example
            // PrijatePlatbyPrehled0.pdf and PrijatePlatbyPrehled1.pdf.
            const QString pdf = kvrtest::path(QStringLiteral("%1%2.pdf").arg(name).arg(filtered));
            ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf)) << item.Key;
            EXPECT_GT(QFile(pdf).size(), 1000) << item.Key;
        }
    }
    // The list of the selection holds exactly the grid's rows: the cash payments only.
    const QStringList soupis = texts(make("SOUPIS", 0));
    // The subtitle says the filter in the clerk's words, not in the query's.
    EXPECT_TRUE(soupis.contains(QStringLiteral("Výběr: Doklad: P12*"))) << soupis.mid(0, 10).join(u'|').toStdString();
    EXPECT_FALSE(soupis.join(u'|').contains(QStringLiteral("LIKE")));
    const QString first = list->CurrentValue(QStringLiteral("Doklad")).toString();
    EXPECT_TRUE(soupis.contains(first)) << soupis.mid(0, 40).join(u'|').toStdString();
    // The pattern covers the whole text and needs digits after P12, so the subtitle with P12*
    // isn't counted and each printed payment counts once.
    EXPECT_EQ(soupis.filter(QRegularExpression(QStringLiteral("^P12\\d+$"))).size(), rows(list));
    EXPECT_TRUE(soupis.filter(QRegularExpression(QStringLiteral("^BV\\d+$"))).isEmpty());
    // The receipt of the current payment, and the SIPO payment of nobody.
    EXPECT_TRUE(texts(make("OPIS", 0)).contains(first));
    const QStringList chyby = texts(make("CHYBYSIPO", 0));
    EXPECT_TRUE(chyby.join(u'|').contains(QStringLiteral("9999999999"))) << chyby.join(u'|').toStdString();
    // The month and the year of receipt: every payment received then, and no other.
    const QRegularExpression doklad(QStringLiteral("^(BV|P12|SIPO)\\d+$"));
    // The P12* filter is still on, yet the expected number counts all payments of April 2026
    // whatever their document. The month given decides the content of this report, not the list's
    // selection.
    EXPECT_EQ(texts(make("SOUPISUHRAD", 202604)).filter(doklad).size(),
              payments(QStringLiteral("Year(Datum) = 2026 AND Month(Datum) = 4")));
    // Only the year of 202604 matters here: the yearly report must hold all payments of 2026.
    EXPECT_EQ(texts(make("SOUPISUHRADROCNI", 202604)).filter(doklad).size(), payments(QStringLiteral("Year(Datum) = 2026")));
}

} // namespace

TEST_F(PaymentsListWindow, CtrlEndGoesToTheLastPaymentAndKeepsTheDateInView)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    QTableView* grid = list->Grid();
    QAbstractItemModel* model = grid->model();
    int datum = -1;
    // The column is found by its heading, so the test doesn't depend on the column order. The -1
    // remains if no heading matches and is caught below.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Datum"))
            datum = c;
    ASSERT_GE(datum, 0);
    // A narrow list, so that the view's own Ctrl+End would scroll to the last column.
    list->window()->resize(500, 400);
    grid->resize(400, 300);
    grid->setFocus();
    grid->setCurrentIndex(model->index(0, datum));
    // The columns together must be wider than the visible area. If they all fitted, nothing could
    // scroll sideways and the position checks below would pass in any case.
    ASSERT_GT(grid->horizontalHeader()->length(), grid->viewport()->width());
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    // The model loads its rows in portions. Loading the rest after the key press makes rowCount()
    // the full number, so a cursor that stopped at the last row loaded so far would be found out.
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    EXPECT_EQ(grid->currentIndex().row(), model->rowCount() - 1);
    EXPECT_EQ(grid->currentIndex().column(), datum);
    // The position is relative to the visible area: negative when the column is scrolled off to
    // the left, at least the viewport's width when it is off to the right.
    const int x = grid->columnViewportPosition(datum);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, grid->viewport()->width());
    // The record of the list must have moved along with the grid's cursor; the last row in date
    // order holds the latest date.
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Datum")), scalar(QStringLiteral("SELECT Max(Datum) FROM PrijatePlatby")));
}

// The chooser is gone from the screen by the time its preview shows.
class ChooserSeenReports : public KeptReports {
public:
    void show(const reports::ReportDocument& document, Zobrazeni view) override
    {
        // Looks at the screen at the moment the report is handed over, before the base class keeps
        // it. A closed dialog may still exist as a hidden widget, so visibility is tested too.
        // Once set, the flag stays set.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<frmReportSelect*>(widget) && widget->isVisible())
                chooserShown = true;
        KeptReports::show(document, view);
    }
    bool chooserShown = false;
};

TEST_F(PaymentsListWindow, TheReportChooserClosesBeforeItsPreviewOpens)
{
    frmPrijatePlatby* list = openList();
    ASSERT_TRUE(list);
    auto seen = std::make_shared<ChooserSeenReports>();
    ReportOutput::install(seen);
    bool ran = false;
    systemdbtest::WhenModal<frmReportSelect>([&](frmReportSelect* chooser) {
        ran = true;
        QTreeWidgetItem* group = chooser->tvwReport()->topLevelItem(0);
        ASSERT_TRUE(group && group->childCount() > 0);
        // The report must be selected before the click, because the button creates the one that is
        // current in the tree.
        chooser->tvwReport()->setCurrentItem(group->child(0));
        chooser->cmdCreate()->click();
    });
    list->MainFormAction(QStringLiteral("PREVIEW"));
    EXPECT_TRUE(ran);
    // One document must have arrived, otherwise views.back() would have nothing to read and the
    // flag would be false simply because show() never ran.
    ASSERT_EQ(seen->documents.size(), 1U);
    EXPECT_NE(seen->views.back(), Zobrazeni::Tisk);
    EXPECT_FALSE(seen->chooserShown);
}
