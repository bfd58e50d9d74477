// The closings of settlements on a copy of the sample agenda, driven as a clerk does: the list
// from the menu, the new-closing dialog, the closing built, its result prescriptions numbered,
// removed with one paid, the closing cancelled and built again, the information stored, the
// rows copied, and a stored closing with prescriptions on some rows only.
#include "KVR/app/frmMain.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/session/cAgenda.h"
#include "KVR/settlement/frmVyuctovani.h"
#include "KVR/settlement/frmVyuctovaniDetailObdobi.h"
#include "KVR/settlement/frmVyuctovaniPrehled.h"
#include "KVR/settlement/frmVyuctovaniPrehledPrint.h"
#include "KVR/settlement/frmVyuctovaniZaverka.h"
#include "KVR/settlement/frmVyuctovaniZaverkaInfo.h"
#include "KVR/settlement/frmVyuctovaniZaverkaNew.h"
#include "KVR/settlement/frmVyuctovaniZaverkaPredpisy.h"
#include "KVR/settlement/frmVyuctovaniZaverky.h"
#include "KVR/settlement/modVyuctovani.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/ReportFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/settlement/ZaverkaNova.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/prescriptions/cPredpisyItem.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/reports/ReportParameters.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"
#include "platform/widgets/twips/Twips.h"

#include <QSet>
#include <functional>
#include <QFile>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QCollator>
#include <QLocale>
#include <QTreeWidget>

namespace {

using systemdbtest::WhenModal;

// Shares the sample agenda, the main window and the scripted prompt among the tests. A test queues
// an answer just before the click that will ask, and arms WhenModal before the call that opens a
// dialog, because that call does not return until the dialog closes. The handler then works inside
// the dialog. Flags set in the handlers prove afterwards that they ran, since checks in a handler
// that is never called would pass unnoticed.
class ClosingWindows : public persontest::PersonRegister {
protected:
    // The base has to come first because it prepares the agenda and the main window. Clearing the
    // prompt last makes shown() start empty, without messages left from the setup.
    void SetUp() override
    {
        persontest::PersonRegister::SetUp();
        modVyuctovani::RegisterWindows();
        kvrtest::prompt().clear();
    }
    void TearDown() override
    {
        persontest::PersonRegister::TearDown();
        for (const cCommandName name : {cmd::frmVyuctovani, cmd::frmVyuctovaniDetail, cmd::frmVyuctovaniZaverky})
            cCommandRegistry::instance().Unregister(name);
    }
    // Holds the messages since the last clear, the oldest first. Tests that compare the whole list
    // therefore clear it just before the step they look at.
    QStringList shown() const { return kvrtest::prompt().texts(); }
    // The building that no closing covers yet.
    int openBuilding() const
    {
        // Takes the lowest building ID among settlements that no closing is linked to, leaving out
        // settlements that belong to a Level 2 record, a group. With none left, Min gives Null and
        // the result is 0.
        return scalar(QStringLiteral("SELECT Min(Pasport) FROM Vyuctovani WHERE ID NOT IN "
                                     "(SELECT Vyuctovani FROM VyuctovaniZaverkaVyuctovani) AND Pasport NOT IN "
                                     "(SELECT ID FROM Pasporty WHERE Level=2)"))
            .toInt();
    }
    // Reads the first column of a query as text, in the order of the query. No rows give an empty
    // list, and a logical value comes out as "true" or "false", which the test of the rent symbols
    // relies on.
    QStringList column(const QString& sql) const
    {
        QStringList out;
        cADODBRecordset rs;
        rs.setMainConnection(agenda->DataDBConnection());
        rs.OpenRecordset(sql, adoOpenStatic, adoLockReadOnly);
        for (; !rs.isEOF(); rs.MoveNext())
            out << rs.Fields()->Item(0).Value().toString();
        rs.CloseMe();
        return out;
    }
    // A new closing of the open building over its own settlements, in the window.
    std::unique_ptr<frmVyuctovaniZaverka> newClosing(QWidget* parent = nullptr)
    {
        // Puts just the building's own settlements into the closing and passes an empty list of
        // common ones. The window comes back neither shown nor built: nothing is stored until its
        // cmdZaverka button is clicked.
        const int dum = openBuilding();
        QList<int> ids;
        for (const auto& polozka : ZaverkaNova::Prime(agenda->DataDBConnection(), dum))
            ids << polozka.ID;
        auto okno = std::make_unique<frmVyuctovaniZaverka>(*agenda, parent ? parent : window.get());
        okno->VytvorZaverku(dum, ids, {}, QStringLiteral("Jana Nováková"));
        return okno;
    }
    // A new closing built, its results' dialog run by `fill` as "Vytvoř předpisy" opens it; null
    // when the closing was not built or the dialog did not open.
    std::unique_ptr<frmVyuctovaniZaverka> prescribed(const std::function<void(frmVyuctovaniZaverkaPredpisy*)>& fill)
    {
        // Goes through two confirmations, one for building the closing and one for making its
        // prescriptions, and queues a Yes for each just before its click. Whether the build worked
        // is read from the button's caption, which turns to "Zrušit závěrku".
        auto okno = newClosing();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        okno->cmdZaverka()->click();
        if (okno->cmdZaverka()->text() != QStringLiteral("Zrušit závěrku"))
            return nullptr;
        bool opened = false;
        // The second click blocks while the dialog is open, so `fill` and `opened`, both captured
        // by reference, are used while this function is still running.
        WhenModal<frmVyuctovaniZaverkaPredpisy>([&](frmVyuctovaniZaverkaPredpisy* dialog) {
            opened = true;
            fill(dialog);
        });
        kvrtest::prompt().answer(prompt::Answer::Yes);
        okno->cmdPredpisy()->click();
        return opened ? std::move(okno) : nullptr;
    }
    static QString tag(const QPushButton* button) { return button->property("Tag").toString(); }
    // A stored closing of 2030 with one row, Králová's: costs 12 103,70 against advances of
    // 12 000,00 (her result 103,70), her 2030 prescription of 6 000,00 paid, of 2029 a paid
    // 1 000,00 and an unpaid 5 482,00: the balance after the settlement is -5 585,70.
    struct Zaverka2030 {
        // The id is that of the closing's row and dum that of the building. The unit and the
        // tenant are not handed out, as the tests reach the row through the closing.
        int id = 0;
        int dum = 0;
    };
    Zaverka2030 kralova2030() const
    {
        Zaverka2030 out;
        // Takes the lowest unit that has a tenant and that unit's lowest tenant, then finds the
        // building above it through the path query. The closing is stored for the building, its
        // row for the unit.
        const int pasport = scalar(QStringLiteral("SELECT Min(Pasport) FROM Najemce")).toInt();
        const int najemnik = scalar(QStringLiteral("SELECT Min(Najemnik) FROM Najemce WHERE Pasport=%1").arg(pasport)).toInt();
        out.dum = scalar(QStringLiteral("SELECT DumID FROM sqlPasporFullPath WHERE ID=%1").arg(pasport)).toInt();
        // One payment of 7000 covers both paid prescriptions, 1000 of 2029 and 6000 of 2030. Its
        // date lies in 2030, so the date alone could not tell that just 6000 of it belongs to the
        // year being closed.
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum) VALUES (7000, #2030-06-20#)")));
        const int platba = scalar(QStringLiteral("SELECT Max(ID) FROM PrijatePlatby")).toInt();
        const struct {
            const char* obdobi;
            const char* celkem;
            const char* uhrazeno;
        } predpisy[] = {{"202906", "1000", "1000"}, {"202912", "5482", "0"}, {"203006", "6000", "6000"}};
        // The amount still owed is the total less the paid part: 1000 - 1000 = 0, 5482 - 0 = 5482
        // and 6000 - 6000 = 0. The period decides which prescriptions fall into the closing's
        // year; here that is 203006 alone.
        for (const auto& p : predpisy) {
            EXPECT_TRUE(execute(QStringLiteral("INSERT INTO Predpisy (Pasport, Najemnik, Obdobi, Celkem, KUhrade, TypPredpisu) "
                                               "VALUES (%1, %2, '%3', %4, %4 - %5, 1)")
                                    .arg(pasport)
                                    .arg(najemnik)
                                    .arg(QLatin1String(p.obdobi), QLatin1String(p.celkem), QLatin1String(p.uhrazeno))));
            // An unpaid prescription gets no link to the payment. For a paid one Max(ID) finds the
            // prescription inserted just above, so this must stay inside the loop and after that
            // insert.
            if (QLatin1String(p.uhrazeno) != QLatin1String("0")) {
                EXPECT_TRUE(execute(QStringLiteral("INSERT INTO PredpisyPlatby (Predpis, Platba, Uhrada) "
                                                   "SELECT Max(ID), %1, %2 FROM Predpisy")
                                        .arg(platba)
                                        .arg(QLatin1String(p.uhrazeno))));
            }
        }
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniZaverka (RowGUID, Pasport, ObdobiOd, ObdobiDo, Zpracoval, "
                                           "DatumZpracovani) VALUES ('6A3F0C2E9B8D4E1FA7C5D2B4E8F01234', %1, '203001', '203012', "
                                           "'Test', #2031-01-15#)")
                                .arg(out.dum)));
        out.id = scalar(QStringLiteral("SELECT Max(ID) FROM VyuctovaniZaverka")).toInt();
        // The stored Vysledek is the balance, not the result: payments 7000 less prescriptions
        // 12482 plus advances 12000 less costs 12103.70 gives -5585.70. The result of 103.70 is
        // not stored and has to be worked out from costs and advances. Predpis 0 marks a row
        // without a prescription.
        EXPECT_TRUE(execute(QStringLiteral("INSERT INTO VyuctovaniZaverkaPolozky (RowGUID, Zaverka, Pasport, Poradi, Najemce, "
                                           "Predpisy, Zalohy, Naklady, Platby, Pohledavky, Vysledek, Predpis) VALUES "
                                           "('7B4E1D3F0A9C4B2E8D6F3A5C9E102345', %1, %2, 1, %3, 6000, 12000, 12103.7, 7000, 12482, -5585.7, 0)")
                                .arg(out.id)
                                .arg(pasport)
                                .arg(najemnik)));
        return out;
    }
    // Numbers are shown with a no-break space between thousands. It is turned into a plain space
    // so that "12 103,70" can be compared with an ordinary literal. A null row gives an empty
    // list.
    static QStringList texts(const QTreeWidgetItem* row)
    {
        QStringList out;
        for (int i = 0; row && i < row->columnCount(); ++i)
            out << QString(row->text(i)).replace(QChar(0xA0), u' ');
        return out;
    }
};

} // namespace

// Follows a new closing from the menu to the list: the choice dialog opens first, the closing
// window after it, and the list is requeried last. The sample holds two closings, so the new one
// makes three.
TEST_F(ClosingWindows, TheMenuOpensTheClosingsAndANewClosingBecomesTheCurrentRow)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyZaverky"));
    frmVyuctovaniZaverky* list = modVyuctovani::Zaverky(*window);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Zpracované závěrky vyúčtování"));
    const int count = scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverka")).toInt();
    ASSERT_EQ(count, 2);
    EXPECT_EQ(list->lblStatus()->text(), QStringLiteral("Záznam: 1 / 2"));
    EXPECT_FALSE(list->ToolButton(QStringLiteral("DELETE"))->isEnabled());
    EXPECT_FALSE(list->ToolButton(QStringLiteral("FILTER"))->isEnabled());
    // Running the command again must lead to the window already open, which the next line checks
    // by comparing pointers.
    window->RunMenuCommand(QStringLiteral("mnuVystupyZaverky"));
    EXPECT_EQ(modVyuctovani::Zaverky(*window), list);

    const int dum = openBuilding();
    // An ASSERT that fails inside a handler leaves just the handler, not the test. These flags let
    // the body see how far the dialogs got.
    bool dialogShown = false;
    bool windowShown = false;
    QString key;
    WhenModal<frmVyuctovaniZaverkaNew>([&](frmVyuctovaniZaverkaNew* dialog) {
        dialogShown = true;
        // Only buildings with a settlement no closing of theirs includes: the unclosed one and,
        // through the group's common settlement, the group's two.
        QList<int> domy;
        for (int i = 0; i < dialog->lstDomy()->count(); ++i)
            domy << dialog->lstDomy()->item(i)->data(Qt::UserRole).toInt();
        ASSERT_EQ(domy.size(), 3);
        const int row = int(domy.indexOf(dum));
        ASSERT_GE(row, 0);
        EXPECT_FALSE(dialog->cmdPolozky()->isEnabled());
        dialog->lstDomy()->setCurrentRow(row);
        // setCurrentRow does not emit itemClicked, which comes from the mouse. The signal is sent
        // by hand so that the dialog reacts as to a real click and enables its load button.
        emit dialog->lstDomy()->itemClicked(dialog->lstDomy()->item(row));
        dialog->cmdPolozky()->click();
        EXPECT_GT(dialog->lstPolozky()->count(), 0);
        EXPECT_TRUE(dialog->cmdCreate()->isEnabled());
        // Armed inside the first handler because the closing window opens only after this dialog
        // has closed, while HotKeyF5 is still running. Arming it after HotKeyF5 would be too late.
        WhenModal<frmVyuctovaniZaverka>([&](frmVyuctovaniZaverka* okno) {
            windowShown = true;
            EXPECT_EQ(okno->cmdZaverka()->text(), QStringLiteral("Vytvořit závěrku"));
            EXPECT_TRUE(okno->cmdZaverka()->isVisibleTo(okno));
            EXPECT_FALSE(okno->cmdPredpisy()->isVisibleTo(okno));
            kvrtest::prompt().answer(prompt::Answer::Yes);
            okno->cmdZaverka()->click();
            // The key is taken before the close click: the window is a local of NewRecord and is
            // gone once HotKeyF5 returns.
            key = okno->NewKey();
            okno->cmdClose()->click();
        });
        dialog->cmdCreate()->click();
    });
    list->HotKeyF5();
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(key.isEmpty());
    // Rows go by the building's caption: the new one stands where its building sorts.
    EXPECT_TRUE(list->lblStatus()->text().endsWith(QStringLiteral(" / 3"))) << list->lblStatus()->text().toStdString();
    // The row is checked by key and by building, since its position depends on how the caption
    // sorts.
    EXPECT_EQ(list->CurrentValue(QStringLiteral("RowGUID")).toString(), key);
    EXPECT_EQ(list->CurrentValue(QStringLiteral("Pasport")).toInt(), dum);
}

// On a file that can only be read a new settlement, a settlement's removal and a new closing are
// refused before they ask anything; the lists still open.
TEST_F(ClosingWindows, OnAFileThatCanOnlyBeReadNewSettlementsAndClosingsAreRefusedFirst)
{
    // The returned text is the refusal expected below. The agenda is reopened here, so the lists
    // have to be opened afterwards, inside the loop.
    const QString readOnly = reopenReadOnly();
    // Packs two counts into one number: 12 settlements and 2 closings would give 12002. A change
    // in either table shifts the sum, as long as there are fewer than a thousand closings.
    const auto stored = [this] {
        return scalar(QStringLiteral("SELECT (SELECT Count(*) FROM Vyuctovani) * 1000 + (SELECT Count(*) FROM VyuctovaniZaverka)"))
            .toInt();
    };
    const int before = stored();
    const struct {
        const char* menu;
        bool remove;
    } starts[] = {{"mnuVystupyVyucSluz", false}, {"mnuVystupyVyucSluz", true}, {"mnuVystupyZaverky", false}};
    // Removal is tried on the settlements list alone, because F8 does nothing on the closings
    // list. The two windows have different classes, so the choice between them needs a cast to
    // their common base.
    for (const auto& start : starts) {
        SCOPED_TRACE(std::string(start.menu) + (start.remove ? " remove" : " new"));
        window->RunMenuCommand(QString::fromLatin1(start.menu));
        cListWindow* list = QLatin1String(start.menu) == QLatin1String("mnuVystupyZaverky")
                                ? static_cast<cListWindow*>(modVyuctovani::Zaverky(*window))
                                : modVyuctovani::Seznam(*window);
        ASSERT_TRUE(list);
        kvrtest::prompt().clear();
        // The queued Yes makes the test stricter: a question asked despite the refusal would be
        // answered and the action would go on. The message list, the dialog check and the final
        // count would each have a chance to show it.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { start.remove ? list->HotkeyF8() : list->HotKeyF5(); }));
        EXPECT_EQ(shown(), QStringList{readOnly});
    }
    EXPECT_EQ(stored(), before);
}

// The new closing's choice names each open settlement with its period: one service settled for
// two years stands twice, told apart.
TEST_F(ClosingWindows, TheNewClosingsChoiceNamesEachSettlementWithItsPeriod)
{
    // The six digits are split after the fourth, so 202501 becomes "2025 / 01". Without a period
    // the service name stands alone, with no empty brackets.
    EXPECT_EQ(ZaverkaNova::SluzbaSObdobim(QStringLiteral("Odvoz odpadu"), QStringLiteral("202501"), QStringLiteral("202512")),
              QStringLiteral("Odvoz odpadu (2025 / 01 – 2025 / 12)"));
    EXPECT_EQ(ZaverkaNova::SluzbaSObdobim(QStringLiteral("Výtah"), QString(), QString()), QStringLiteral("Výtah"));
    const int dum = openBuilding();
    const auto prime = ZaverkaNova::Prime(agenda->DataDBConnection(), dum);
    ASSERT_FALSE(prime.isEmpty());
    for (const auto& polozka : prime) {
        // The period is read from the table by the settlement's ID and formatted here, so the
        // expected ending does not depend on the function under test.
        const QString od = scalar(QStringLiteral("SELECT ObdobiOd FROM Vyuctovani WHERE ID = ?"), {polozka.ID}).toString();
        const QString konec = scalar(QStringLiteral("SELECT ObdobiDo FROM Vyuctovani WHERE ID = ?"), {polozka.ID}).toString();
        EXPECT_TRUE(polozka.Text.endsWith(QStringLiteral("(%1 / %2 – %3 / %4)").arg(od.left(4), od.mid(4), konec.left(4), konec.mid(4))))
            << polozka.Text.toStdString();
    }
}

// A service settled for two periods stands twice: each row says its period, no two rows alike.
TEST_F(ClosingWindows, EverySettledServiceShowsItsPeriod)
{
    // Compares the closing's collection with the rows of the list. The collection counts from 1
    // and the tree from 0, hence Item(i + 1) beside topLevelItem(i).
    auto okno = newClosing();
    const auto& vyuctovani = okno->ZaverkaItem()->Vyuctovani();
    ASSERT_GT(vyuctovani.Count(), 0);
    QSet<QString> seen;
    for (int i = 0; i < vyuctovani.Count(); ++i) {
        const auto item = vyuctovani.Item(i + 1);
        const QString text = okno->lvwSluzby()->topLevelItem(i)->text(1);
        const QString obdobi = QStringLiteral("(%1 / %2 – %3 / %4)")
                                   .arg(item->ObdobiOd().left(4), item->ObdobiOd().mid(4), item->ObdobiDo().left(4),
                                        item->ObdobiDo().mid(4));
        EXPECT_TRUE(text.endsWith(obdobi)) << text.toStdString();
        seen.insert(text);
    }
    // A set keeps equal texts once, so its size falls below the count as soon as two rows read the
    // same.
    EXPECT_EQ(seen.size(), vyuctovani.Count());
}

// The closing is made by the user the window is given, whatever window it opens over.
TEST_F(ClosingWindows, ANewClosingIsMadeByTheUserItIsGiven)
{
    // A bare widget that knows no user stands in for the main window, so the name can come only
    // from the argument. It must be declared before the closing window: locals are destroyed in
    // reverse order, so the window leaves its parent before the parent would delete it a second
    // time.
    QWidget jinde;
    auto okno = newClosing(&jinde);
    EXPECT_EQ(okno->ZaverkaItem()->Zpracoval(), QStringLiteral("Jana Nováková"));
}

// Walks one closing through its states: a failed build, a good build, prescriptions made, partly
// removed and fully removed, then the closing cancelled and built again. Each part starts from the
// state the last one left, so the order of the blocks matters.
TEST_F(ClosingWindows, AClosingIsBuiltItsPrescriptionsNumberedRemovedAndTheClosingCancelledAndBuiltAgain)
{
    auto okno = newClosing();
    ASSERT_GT(okno->ZaverkaItem()->Vyuctovani().Count(), 0);
    // The sum row closes the settlements list.
    EXPECT_EQ(okno->lvwSluzby()->topLevelItemCount(), okno->ZaverkaItem()->Vyuctovani().Count() + 1);
    EXPECT_EQ(okno->lvwSluzby()->topLevelItem(okno->lvwSluzby()->topLevelItemCount() - 1)->text(1),
              QStringLiteral("Součet"));

    // A build that fails stays a new closing: nothing stored, no key.
    const QString oznaceni = okno->ZaverkaItem()->Vyuctovani().Item(1)->Oznaceni();
    // A label of 300 characters makes the build fail after the user has agreed to it. The original
    // label is kept and put back below, otherwise the next build would fail too.
    okno->ZaverkaItem()->Vyuctovani().Item(1)->setOznaceni(QString(300, u'x'));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdZaverka()->click();
    EXPECT_EQ(okno->cmdZaverka()->text(), QStringLiteral("Vytvořit závěrku"));
    // The tag tells what the button will do. It is checked beside the caption, which is worded
    // differently from one state to another, with and without an ampersand.
    EXPECT_EQ(tag(okno->cmdZaverka()), QStringLiteral("CREATE"));
    EXPECT_TRUE(okno->NewKey().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniZaverka")).toInt(), 2);
    okno->ZaverkaItem()->Vyuctovani().Item(1)->setOznaceni(oznaceni);

    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdZaverka()->click();
    ASSERT_EQ(okno->cmdZaverka()->text(), QStringLiteral("Zrušit závěrku"));
    const QString key = okno->NewKey();
    EXPECT_EQ(key, okno->ZaverkaItem()->RowGUID());
    // The number of rows is kept because it is the expected count of prescriptions made later and
    // of lines copied at the end.
    const int rows = okno->ZaverkaItem()->Polozky().Count();
    ASSERT_GE(rows, 3);
    EXPECT_EQ(okno->lvwPolozky()->topLevelItemCount(), rows + 1);
    EXPECT_TRUE(okno->cmdPredpisy()->isVisibleTo(okno.get()));
    EXPECT_EQ(okno->cmdPredpisy()->text(), QStringLiteral("Vytvoř &předpisy"));

    // The prescriptions: a too long symbol is refused before the run, then the run.
    bool predpisy = false;
    // Uses the same dialog twice. The first click meets a symbol that is too long: the dialog
    // stays open, names the fault and has stored nothing. The second click, with the symbol mended
    // and the other fields untouched, makes the prescriptions and closes the dialog.
    WhenModal<frmVyuctovaniZaverkaPredpisy>([&](frmVyuctovaniZaverkaPredpisy* dialog) {
        predpisy = true;
        EXPECT_FALSE(dialog->txtDoklad()->text().isEmpty());
        dialog->txtDoklad()->setText(QStringLiteral("08/03"));
        dialog->txtVS()->setText(QStringLiteral("123456789"));
        dialog->txtPoznamka()->setPlainText(QStringLiteral("Vyúčtování ukázky"));
        dialog->cmdCreate_Click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(shown().last().contains(QStringLiteral("Variabilní symbol"))) << shown().join(u'|').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Doklad='08/03'")).toInt(), 0);
        // The star is replaced by the part of each document number before the slash and the 7
        // stays behind it: 08/03 gives 087, 09/03 gives 097 and 10/03 gives 107.
        dialog->txtVS()->setText(QStringLiteral("*7"));
        dialog->cmdCreate_Click();
    });
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdPredpisy()->click();
    ASSERT_TRUE(predpisy);
    EXPECT_EQ(okno->cmdPredpisy()->text(), QStringLiteral("Odstraň předpisy"));
    // While results have prescriptions the closing cannot be cancelled, so that button is disabled
    // until they are removed.
    EXPECT_FALSE(okno->cmdZaverka()->isEnabled());
    // The ID is kept as text, both for the queries below and for the last comparison, where the
    // rebuilt closing must have a different one.
    const QString zaverka = QString::number(okno->ZaverkaItem()->ID());
    // The common end of several queries, each adding its own column in front. Sorting by the
    // document number as text works here because the numbers have two digits: 08/03, 09/03, 10/03.
    const QString mine = QStringLiteral(" FROM Predpisy WHERE ID IN (SELECT Predpis FROM VyuctovaniZaverkaPolozky "
                                        "WHERE Zaverka=%1) ORDER BY Doklad")
                             .arg(zaverka);
    EXPECT_EQ(column(QStringLiteral("SELECT Doklad") + mine).mid(0, 3),
              (QStringList{QStringLiteral("08/03"), QStringLiteral("09/03"), QStringLiteral("10/03")}));
    EXPECT_EQ(column(QStringLiteral("SELECT VS") + mine).mid(0, 3),
              (QStringList{QStringLiteral("087"), QStringLiteral("097"), QStringLiteral("107")}));
    EXPECT_EQ(column(QStringLiteral("SELECT Poznamka") + mine).value(0), QStringLiteral("Vyúčtování ukázky"));
    EXPECT_EQ(column(QStringLiteral("SELECT Doklad") + mine).size(), rows);
    EXPECT_EQ(shown().last(), QStringLiteral("Počet vytvořených předpisů: %1.").arg(rows)) << "the run says how many it made";

    // One paid: the rest goes, the button stays on removal.
    execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem - 1 WHERE Doklad='08/03'"));
    // The update above leaves one crown less to pay than the total, which counts as a payment.
    // Clearing the messages makes sure the warning found below comes from this removal.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdPredpisy()->click();
    EXPECT_TRUE(shown().contains(QStringLiteral("Nelze odstranit všechny předpisy s výsledky vyúčtování!")));
    // With one prescription left the rows are mixed, so the button offers removal again instead of
    // creation.
    EXPECT_EQ(tag(okno->cmdPredpisy()), QStringLiteral("REPAIR"));
    EXPECT_EQ(column(QStringLiteral("SELECT Doklad") + mine), QStringList{QStringLiteral("08/03")});
    // Raising the amount due back to the total undoes the payment. The second removal can then
    // take the last prescription, and the closing can be cancelled again.
    execute(QStringLiteral("UPDATE Predpisy SET KUhrade = Celkem WHERE Doklad='08/03'"));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdPredpisy()->click();
    EXPECT_EQ(okno->cmdPredpisy()->text(), QStringLiteral("Vytvoř &předpisy"));
    EXPECT_TRUE(okno->cmdZaverka()->isEnabled());

    // Cancelled and built again: a new row under the old RowGUID.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdZaverka()->click();
    EXPECT_EQ(okno->cmdZaverka()->text(), QStringLiteral("&Vytvořit závěrku"));
    EXPECT_TRUE(okno->NewKey().isEmpty());
    EXPECT_EQ(okno->lvwPolozky()->topLevelItemCount(), 0);
    EXPECT_FALSE(okno->cmdPredpisy()->isVisibleTo(okno.get()));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    okno->cmdZaverka()->click();
    // The RowGUID survives cancelling and rebuilding although the row itself is a new one, so a
    // list that looks for the key still finds the closing.
    EXPECT_EQ(okno->NewKey(), key);
    EXPECT_NE(QString::number(okno->ZaverkaItem()->ID()), zaverka);

    // "Kopírovat": the header and every row in load order.
    okno->Kopirovat();
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("Objekt\tNájemce\tVýsledek\tPředpisy za období\tZálohy\tNáklady\tPlatby za období"
                                             "\tSaldo po vyúčtování"));
    EXPECT_EQ(lines.size(), rows + 2);
}

// A due date before the issue date is refused in the dialog, the date box to mend; the same
// day is taken.
TEST_F(ClosingWindows, AResultDueBeforeItsIssueIsRefusedAndTheSameDayTaken)
{
    // Enters the dates in the order a clerk would: the issue date first, since its update handler
    // writes the due date too and would replace one entered earlier. The document number is
    // unusual, so the counts below find just these prescriptions.
    const auto okno = prescribed([&](frmVyuctovaniZaverkaPredpisy* dialog) {
        dialog->txtDatumVystaveni()->setValue(QDate(2026, 12, 31));
        dialog->txtDatumSplatnosti()->setValue(QDate(2026, 12, 1));
        dialog->txtDoklad()->setText(QStringLiteral("77/26"));
        kvrtest::prompt().clear();
        dialog->cmdCreate_Click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(shown(), QStringList{QStringLiteral("Datum splatnosti nesmí být dříve než datum vystavení !")});
        // The date box may hand the focus to an inner editor, so both the box itself and a widget
        // inside it are accepted.
        QWidget* focus = dialog->focusWidget();
        EXPECT_TRUE(focus == dialog->txtDatumSplatnosti() || dialog->txtDatumSplatnosti()->isAncestorOf(focus));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Doklad='77/26'")).toInt(), 0);
        dialog->txtDatumSplatnosti()->setValue(QDate(2026, 12, 31));
        dialog->cmdCreate_Click();
    });
    ASSERT_TRUE(okno);
    // The due date is part of the condition, so the count of 1 also proves that the mended date
    // was stored and not the refused one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Doklad='77/26' AND Splatno = #2026-12-31#")).toInt(), 1);
}

// The results' dialog with its V.S. left empty, as a clerk leaves it: each result takes the
// symbol of its unit's rent, so that the tenant's payments under it meet the result.
TEST_F(ClosingWindows, ResultsWithoutAVSTakeTheSymbolOfTheUnitsRent)
{
    // Leaves the symbol empty and gives the document number "1". Were the number used as the
    // symbol, some result would carry "1", which the last check rules out.
    const auto okno = prescribed([](frmVyuctovaniZaverkaPredpisy* dialog) {
        // The labels have no object names, so their texts are gathered and searched. The caption
        // is looked for with its accent and must not occur without it.
        QStringList popisky;
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            popisky << label->text();
        EXPECT_TRUE(popisky.contains(QStringLiteral("období:"))) << popisky.join(u'|').toStdString();
        EXPECT_FALSE(popisky.contains(QStringLiteral("obdobi:")));
        EXPECT_TRUE(dialog->txtVS()->text().isEmpty());
        EXPECT_TRUE(dialog->txtVS()->toolTip().contains(QStringLiteral("předpisů nájemného své jednotky")));
        dialog->txtDoklad()->setText(QStringLiteral("1"));
        dialog->cmdCreate_Click();
    });
    ASSERT_TRUE(okno);
    const QString zaverka = QString::number(okno->ZaverkaItem()->ID());
    const QString mine = QStringLiteral(" FROM Predpisy P WHERE ID IN (SELECT Predpis FROM VyuctovaniZaverkaPolozky "
                                        "WHERE Zaverka=%1) ORDER BY Doklad")
                             .arg(zaverka);
    const QStringList symboly = column(QStringLiteral("SELECT VS") + mine);
    // The sizes are compared first: with no symbols read, the comparison of two empty lists below
    // would pass without proving anything.
    ASSERT_EQ(symboly.size(), okno->ZaverkaItem()->Polozky().Count());
    // For each result the inner count looks for a type 1 prescription of the same unit and tenant
    // under the same symbol. A row with at least one match reads "true", so the whole column must
    // consist of that word.
    EXPECT_EQ(column(QStringLiteral("SELECT (SELECT Count(*) FROM Predpisy R WHERE R.Pasport = P.Pasport AND R.Najemnik = "
                                    "P.Najemnik AND R.TypPredpisu = 1 AND R.VS = P.VS) > 0") + mine),
              QStringList(symboly.size(), QStringLiteral("true")))
        << symboly.join(u'|').toStdString();
    EXPECT_FALSE(symboly.contains(QStringLiteral("1")));
}

// Opens a closing of the sample through the list after one of its rows has lost its prescription,
// then edits the closing's information from inside that window. The row is noted before and
// compared after, to see that the list returns to it.
TEST_F(ClosingWindows, AStoredClosingOpensByItsRowWarnsOfMixedPrescriptionsAndStoresItsInformation)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyZaverky"));
    frmVyuctovaniZaverky* list = modVyuctovani::Zaverky(*window);
    ASSERT_TRUE(list);
    const int id = list->CurrentValue(QStringLiteral("ID")).toInt();
    // Every result of the sample has its prescription: one row left without.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE VyuctovaniZaverkaPolozky SET Predpis = 0 WHERE ID IN "
                                       "(SELECT Min(ID) FROM VyuctovaniZaverkaPolozky WHERE Zaverka = %1)")
                            .arg(id)));
    bool opened = false;
    WhenModal<frmVyuctovaniZaverka>([&](frmVyuctovaniZaverka* okno) {
        opened = true;
        EXPECT_EQ(okno->ZaverkaItem()->ID(), id);
        // The warning is already among the messages when the handler starts, because the values
        // are loaded before the window is shown.
        EXPECT_TRUE(shown().value(0).startsWith(QStringLiteral("Závěrka vyúčtování obsahuje záznamy, které mají a nemají")))
            << shown().join(u'|').toStdString();
        EXPECT_EQ(okno->cmdZaverka()->text(), QStringLiteral("Zrušit závěrku"));
        // One prescription is enough to block cancelling, and the mixed state puts the other
        // button on removal.
        EXPECT_FALSE(okno->cmdZaverka()->isEnabled());
        EXPECT_EQ(tag(okno->cmdPredpisy()), QStringLiteral("REPAIR"));
        // A third level of modal windows: the handler is armed before the click on cmdInfo, which
        // does not return until the information dialog closes.
        WhenModal<frmVyuctovaniZaverkaInfo>([&](frmVyuctovaniZaverkaInfo* info) {
            EXPECT_EQ(info->txtZpracoval()->text(), QStringLiteral("Ukázka"));
            info->txtPoznamka()->setText(QStringLiteral("Kontrolováno"));
            info->cmdOK_Click();
        });
        okno->cmdInfo()->click();
        okno->cmdClose()->click();
    });
    list->HotKeyF3();
    EXPECT_TRUE(opened);
    // The note is read back from the table, so this proves the store and not just the text in a
    // field.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Poznamka FROM VyuctovaniZaverka WHERE ID=%1").arg(id)).toString(),
              QStringLiteral("Kontrolováno"));
    EXPECT_EQ(list->CurrentValue(QStringLiteral("ID")).toInt(), id);
}

// Goes down the tree level by level, from building to period to settlement to a flat's breakdown,
// and at each level compares the list beside it with the node's children. The later steps use the
// node the earlier ones have reached.
TEST_F(ClosingWindows, TheOverviewTreeListsBuildingsPeriodsAndSettlementsDownToAReadOnlyBreakdown)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
    frmVyuctovaniPrehled* prehled = modVyuctovani::Prehled(*window);
    ASSERT_TRUE(prehled);
    EXPECT_EQ(prehled->windowTitle(), QStringLiteral("Přehled vyúčtování"));
    QTreeWidget* tree = prehled->tvwPrehled();
    const int domy = scalar(QStringLiteral("SELECT Count(*) FROM (SELECT DISTINCT Pasport FROM Vyuctovani)")).toInt();
    ASSERT_EQ(tree->topLevelItemCount(), domy);
    EXPECT_EQ(prehled->lvwPrehled()->topLevelItemCount(), 0);
    EXPECT_TRUE(prehled->lvwPrehled()->isHeaderHidden()) << "no lone column caption before a node is chosen";
    // The tree in order: buildings by name, each building's periods by their months, services by name.
    QCollator collator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // Numeric mode compares runs of digits as numbers, so "byt 2" comes before "byt 10". The
    // expected order thus follows Czech rules and not the character codes.
    collator.setNumericMode(true);
    // Compares neighbours only, which is enough to prove the order of the whole level. Periods are
    // compared by the number stored with the node, the other nodes by their text. Equal neighbours
    // are accepted.
    const auto inOrder = [&](QTreeWidgetItem* parent, bool periods) {
        for (int i = 1; i < parent->childCount(); ++i) {
            const QTreeWidgetItem* a = parent->child(i - 1);
            const QTreeWidgetItem* b = parent->child(i);
            if (periods)
                EXPECT_LE(a->data(0, Qt::UserRole + 2).toLongLong(), b->data(0, Qt::UserRole + 2).toLongLong()) << a->text(0).toStdString();
            else
                EXPECT_LE(collator.compare(a->text(0), b->text(0)), 0) << a->text(0).toStdString() << " " << b->text(0).toStdString();
        }
    };
    // The invisible root has the buildings as its children, so the same check serves the top level
    // too.
    inOrder(tree->invisibleRootItem(), false);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        inOrder(tree->topLevelItem(i), true);
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            inOrder(tree->topLevelItem(i)->child(j), false);
    }
    EXPECT_FALSE(prehled->PrintFlag());
    int settlements = 0;
    int zamky = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j) {
            QTreeWidgetItem* obdobi = tree->topLevelItem(i)->child(j);
            settlements += obdobi->childCount();
            // A period carries the lock as soon as one of its settlements is marked POINTRED. With
            // marks on none of them it shows EDIT.
            bool locked = false;
            for (int k = 0; k < obdobi->childCount(); ++k)
                locked = locked || obdobi->child(k)->data(0, Qt::UserRole + 1).toString() == QLatin1String("POINTRED");
            EXPECT_EQ(obdobi->data(0, Qt::UserRole + 1).toString(), locked ? QStringLiteral("ZAMEK") : QStringLiteral("EDIT"));
            zamky += locked ? 1 : 0;
        }
    }
    // The sum over the periods must match the table, so a settlement missing from the tree or
    // listed twice shifts it. The check below makes sure the locked case occurred in the sample at
    // all.
    EXPECT_EQ(settlements, scalar(QStringLiteral("SELECT Count(*) FROM Vyuctovani")).toInt());
    EXPECT_GT(zamky, 0);

    // The building lists its periods; a double click goes down to the settlements and their flats.
    QTreeWidgetItem* dum = tree->topLevelItem(0);
    // Selecting a node from code is not a click, so the handler is called right after it with the
    // same node.
    tree->setCurrentItem(dum);
    prehled->UzelKliknut(dum);
    EXPECT_FALSE(prehled->PrintFlag());
    ASSERT_EQ(prehled->lvwPrehled()->topLevelItemCount(), dum->childCount());
    EXPECT_FALSE(prehled->lvwPrehled()->isHeaderHidden());
    EXPECT_EQ(prehled->lvwPrehled()->headerItem()->textAlignment(1) & Qt::AlignHorizontal_Mask,
              prehled->lvwPrehled()->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask)
        << "the count of services under its caption";
    prehled->RadekDvojklik(prehled->lvwPrehled()->topLevelItem(0));
    // Printing becomes possible on a period, while on the building above it was not. The double
    // click has also moved the tree's selection to the matching child.
    EXPECT_TRUE(prehled->PrintFlag());
    EXPECT_EQ(tree->currentItem(), dum->child(0));
    const int rows = prehled->lvwPrehled()->topLevelItemCount();
    // The list has one row more than the period has settlements: the sum row at its end.
    ASSERT_EQ(rows, dum->child(0)->childCount() + 1);
    EXPECT_EQ(prehled->lvwPrehled()->topLevelItem(rows - 1)->text(0), QStringLiteral("Součet"));
    prehled->RadekDvojklik(prehled->lvwPrehled()->topLevelItem(0));
    ASSERT_EQ(tree->currentItem(), dum->child(0)->child(0));
    const int items = prehled->lvwPrehled()->topLevelItemCount();
    ASSERT_GT(items, 1);
    EXPECT_EQ(prehled->lvwPrehled()->topLevelItem(items - 1)->text(0), QStringLiteral("Celkem"));
    // The bold row opens nothing; a flat's row its breakdown, read-only.
    prehled->RadekDvojklik(prehled->lvwPrehled()->topLevelItem(items - 1));
    bool breakdown = false;
    // Armed only after the double click on the total row above, which must not open a dialog. The
    // breakdown seen here therefore belongs to the flat's row.
    WhenModal<frmVyuctovaniDetailObdobi>([&](frmVyuctovaniDetailObdobi* dialog) {
        breakdown = true;
        EXPECT_TRUE(dialog->ReadOnly());
        EXPECT_GT(dialog->lvwObdobi()->topLevelItemCount(), 0);
        dialog->close();
    });
    prehled->RadekDvojklik(prehled->lvwPrehled()->topLevelItem(0));
    EXPECT_TRUE(breakdown);

    // The fourth summary only over a period with a locked settlement.
    for (QTreeWidgetItem* obdobi : {dum->child(0)}) {
        // The expected number of entries follows from the period's own mark, so the check holds
        // whether the first period of the sample is locked or not.
        const bool locked = obdobi->data(0, Qt::UserRole + 1).toString() == QLatin1String("ZAMEK");
        tree->setCurrentItem(obdobi);
        int entries = 0;
        WhenModal<frmVyuctovaniPrehledPrint>([&](frmVyuctovaniPrehledPrint* chooser) {
            entries = chooser->lstSestavy()->count();
            chooser->close();
        });
        // The chooser is closed without a choice, yet the action returns the same value as after a
        // printed report in the tests below.
        EXPECT_EQ(prehled->MainFormAction(QStringLiteral("PREVIEW")), 6);
        EXPECT_EQ(entries, locked ? 4 : 3);
    }
    EXPECT_EQ(prehled->MainFormAction(QStringLiteral("NEW")), 7);
    EXPECT_EQ(frmVyuctovaniPrehled::FiltrObdobi(QStringLiteral("202401"), QStringLiteral("202412"), 15),
              QStringLiteral("(((ObdobiOd)='202401') AND ((ObdobiDo)='202412') AND ((PasportDomu)=15))"));
}

// Needs no agenda, as the choosers are built without one, so it is a plain TEST outside the
// fixture.
TEST(ClosingChoosers, TheChoosersOfferTheirEntriesAndTheFourthOnlyOverAClosing)
{
    frmVyuctovaniPrehledPrint prehled;
    EXPECT_EQ(prehled.lstSestavy()->count(), 3);
    EXPECT_EQ(prehled.ReportItem(), 1);
    // Setting the flag to false on a fresh chooser must leave three entries; setting it to true
    // adds the fourth.
    prehled.setZaverka(false);
    EXPECT_EQ(prehled.lstSestavy()->count(), 3);
    prehled.setZaverka(true);
    ASSERT_EQ(prehled.lstSestavy()->count(), 4);
    // Rows count from 0 and ReportItem starts at 1 on a fresh chooser, so the last of four entries
    // is row 3. The number is then turned into a report through the overview's own mapping.
    prehled.lstSestavy()->setCurrentRow(3);
    prehled.cmdOK_Click();
    EXPECT_EQ(prehled.CloseStyle(), 1);
    EXPECT_EQ(frmVyuctovaniPrehled::SestavaPrehledu(prehled.ReportItem()), Sestava::VyuctovaniSouhrnOsobyZaverka);
    // The second argument switches the chooser to the reports of a single settlement, which are
    // two.
    frmVyuctovaniPrehledPrint detail(nullptr, true);
    EXPECT_EQ(detail.lstSestavy()->item(0)->text(), QStringLiteral("Přehled vyúčtování po objektech"));
    EXPECT_EQ(detail.lstSestavy()->count(), 2);
    detail.close();
    EXPECT_EQ(detail.CloseStyle(), 2);
}

TEST_F(ClosingWindows, TheSummariesOfAClosedPeriodAndTheConsumersStatementsPrint)
{
    // The installed output keeps the finished documents in memory, so a test can read their names,
    // pages and texts. The last line of the test takes it out again, because it is installed for
    // the program and not for this test alone.
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    const int zaverka = scalar(QStringLiteral("SELECT Min(ID) FROM VyuctovaniZaverka")).toInt();
    const QString od = scalar(QStringLiteral("SELECT ObdobiOd FROM VyuctovaniZaverka WHERE ID=%1").arg(zaverka)).toString();
    const QString doObdobi = scalar(QStringLiteral("SELECT ObdobiDo FROM VyuctovaniZaverka WHERE ID=%1").arg(zaverka)).toString();
    const int dum = scalar(QStringLiteral("SELECT Pasport FROM VyuctovaniZaverka WHERE ID=%1").arg(zaverka)).toInt();
    // The per-tenant rows of the period's settlements, as the overview makes them for these reports.
    struct Case {
        Sestava cislo;
        const char* nazev;
    };
    // The consumers' statement has to stay last. The documents are cleared at the start of each
    // round, so after the loop the kept one is the statement, and the page count below is taken
    // from it. The name is checked apart from the number because the two can differ, as with
    // VyuctovaniSouhrnOsoby2.
    for (const Case& c : {Case{Sestava::VyuctovaniSouhrnObjekty, "VyuctovaniSouhrnObjekty"},
                          Case{Sestava::VyuctovaniSouhrnOsoby, "VyuctovaniSouhrnOsoby"},
                          Case{Sestava::VyuctovaniSouhrnCelkem, "VyuctovaniSouhrnCelkem"},
                          Case{Sestava::VyuctovaniSouhrnOsobyZaverka, "VyuctovaniSouhrnOsoby2"},
                          Case{Sestava::VyuctovaniProSpotrebitele, "Vyuctovani_pro_spotrebitele"}}) {
        kept->documents.clear();
        // The statement is chosen by the closing's ID, while the four summaries take a filter over
        // period and building. Both describe the same closing here.
        reports::ReportParameters parameters;
        if (c.cislo == Sestava::VyuctovaniProSpotrebitele)
            parameters.set(QStringLiteral("Zaverka"), QString::number(zaverka));
        else
            parameters.set(QStringLiteral("Filter"), frmVyuctovaniPrehled::FiltrObdobi(od, doObdobi, dum));
        agenda->Sestavy().Show(c.cislo, Zobrazeni::Nahled, parameters);
        ASSERT_EQ(kept->documents.size(), 1U) << c.nazev << " " << shown().join(u'|').toStdString();
        const reports::ReportDocument& document = kept->documents.back();
        EXPECT_EQ(document.Name, QString::fromLatin1(c.nazev));
        // Rows of the building only, none of the other closed one.
        EXPECT_GE(document.pageCount(), 1);
        EXPECT_GT(document.texts(0).size(), 8) << c.nazev;
        const QString pdf = kvrtest::path(QString::fromLatin1(c.nazev) + QStringLiteral(".pdf"));
        // Writing the PDF runs the painter over the document as well, so a document that can be
        // built but not drawn would be noticed.
        ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
    // A page per consumer.
    EXPECT_GT(kept->documents.back().pageCount(), 1);
    ReportOutput::install(nullptr);
}

TEST_F(ClosingWindows, TheOverviewsDividerStopsShortOfEitherEdge)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
    frmVyuctovaniPrehled* prehled = modVyuctovani::Prehled(*window);
    ASSERT_TRUE(prehled);
    prehled->resize(900, 500);
    auto* splitter = prehled->findChild<QSplitter*>(QStringLiteral("pctMove"));
    ASSERT_TRUE(splitter);
    // Both sizes are added up before anything is moved, so the extremes below ask for the full
    // width on one side and nothing on the other.
    const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
    // Dragged to either edge, each side keeps its least width.
    for (const QList<int>& sizes : {QList<int>{0, total}, QList<int>{total, 0}}) {
        // A QSplitter gives a pane its minimum size even when asked for 0. The limits below are in
        // twips and are converted, as widths are measured in pixels.
        splitter->setSizes(sizes);
        EXPECT_GT(prehled->tvwPrehled()->width(), twips::toPixels(360));
        EXPECT_GT(prehled->lvwPrehled()->width(), twips::toPixels(480 - 120));
    }
}

// Starts with VyuctovaniOsoby empty, so a report by tenant can show names only if printing has
// made the rows first. A locked period is tried with two of its reports, then a settlement of an
// open period with both of its own.
TEST_F(ClosingWindows, ThePeriodsReportsByTenantAndASettlementsTwoReportsBuildThePerTenantRows)
{
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    // The per-tenant rows of every settlement are gone: printing must make them again.
    ASSERT_TRUE(execute(QStringLiteral("DELETE FROM VyuctovaniOsoby")));
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
    frmVyuctovaniPrehled* prehled = modVyuctovani::Prehled(*window);
    ASSERT_TRUE(prehled);
    QTreeWidget* tree = prehled->tvwPrehled();
    // A locked period (the closed year) offers both reports by tenant.
    QTreeWidgetItem* obdobi = nullptr;
    // Both loops also test the pointer, so the search ends at the first locked period, and null
    // remains when there is none.
    for (int i = 0; i < tree->topLevelItemCount() && !obdobi; ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount() && !obdobi; ++j) {
            if (tree->topLevelItem(i)->child(j)->data(0, Qt::UserRole + 1).toString() == QLatin1String("ZAMEK"))
                obdobi = tree->topLevelItem(i)->child(j);
        }
    }
    ASSERT_TRUE(obdobi);
    ASSERT_GT(obdobi->childCount(), 0);
    tree->setCurrentItem(obdobi);
    prehled->UzelKliknut(obdobi);
    // Clears the kept documents, arms the chooser and only then asks for the preview. The row
    // counts from 0. It works on the current node, so it serves both the period and, later, the
    // settlement.
    const auto choose = [&](int row) {
        kept->documents.clear();
        WhenModal<frmVyuctovaniPrehledPrint>([&](frmVyuctovaniPrehledPrint* chooser) {
            chooser->lstSestavy()->setCurrentRow(row);
            chooser->cmdOK_Click();
        });
        EXPECT_EQ(prehled->MainFormAction(QStringLiteral("PREVIEW")), 6);
    };
    const auto osoby = [&] { return scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby")).toInt(); };
    struct Case {
        int row;
        const char* nazev;
    };
    // Rows 1 and 3 are the second and fourth entries. The second report finds the rows made by the
    // first, so it is the first round that proves they are created.
    for (const Case& c : {Case{1, "VyuctovaniSouhrnOsoby"}, Case{3, "VyuctovaniSouhrnOsoby2"}}) {
        SCOPED_TRACE(c.nazev);
        choose(c.row);
        ASSERT_EQ(kept->documents.size(), 1U) << shown().join(u'|').toStdString();
        EXPECT_EQ(kept->documents.back().Name, QString::fromLatin1(c.nazev));
        // One row per tenant and month range of each settlement of the period, and shown.
        EXPECT_GT(osoby(), obdobi->childCount());
        // The node holds a key into the overview's collection, not the ID itself, so the ID is
        // fetched through the item.
        const int prvni = prehled->Vyuctovani().Item(obdobi->child(0)->data(0, Qt::UserRole).toString())->ID();
        // A payer of type 1 is printed by surname, another by the business name, so the expected
        // text is picked the same way. An empty name is refused next, because it would be found in
        // every text.
        const QString najemce = scalar(QStringLiteral("SELECT IIf(TypPoplatnika = 1, Prijmeni, ObchJmeno) FROM Najemnici WHERE "
                                                      "ID=(SELECT Min(Najemce) FROM VyuctovaniOsoby WHERE Vyuctovani=%1)")
                                           .arg(prvni))
                                    .toString();
        ASSERT_FALSE(najemce.isEmpty());
        // The tenant may stand on a later page, so the pages are searched until the first match.
        bool found = false;
        for (int p = 0; p < kept->documents.back().pageCount() && !found; ++p) {
            for (const QString& text : kept->documents.back().texts(p))
                found = found || text.contains(najemce);
        }
        EXPECT_TRUE(found) << najemce.toStdString();
    }
    // A settlement's node of an open period: its own chooser, its units and its users.
    QTreeWidgetItem* otevrene = nullptr;
    // The same search for an open period, this time asking also for a child, because the
    // settlement below is taken from it without a further check.
    for (int i = 0; i < tree->topLevelItemCount() && !otevrene; ++i) {
        for (int j = 0; j < tree->topLevelItem(i)->childCount() && !otevrene; ++j) {
            QTreeWidgetItem* o = tree->topLevelItem(i)->child(j);
            if (o->data(0, Qt::UserRole + 1).toString() == QLatin1String("EDIT") && o->childCount() > 0)
                otevrene = o;
        }
    }
    ASSERT_TRUE(otevrene);
    QTreeWidgetItem* vyuctovani = otevrene->child(0);
    tree->setCurrentItem(vyuctovani);
    prehled->UzelKliknut(vyuctovani);
    const int id = prehled->Vyuctovani().Item(vyuctovani->data(0, Qt::UserRole).toString())->ID();
    const auto jehoOsoby = [&] { return scalar(QStringLiteral("SELECT Count(*) FROM VyuctovaniOsoby WHERE Vyuctovani=%1").arg(id)).toInt(); };
    // The rows made so far belong to the locked period's settlements. This one must still have
    // none, or the count after its reports would prove nothing.
    ASSERT_EQ(jehoOsoby(), 0);
    kept->documents.clear();
    int entries = 0;
    // First the chooser is closed without a choice: its two entries are counted and no document
    // may come of it.
    WhenModal<frmVyuctovaniPrehledPrint>([&](frmVyuctovaniPrehledPrint* chooser) {
        entries = chooser->lstSestavy()->count();
        EXPECT_EQ(chooser->objectName(), QStringLiteral("frmVyuctovaniDetailPrint"));
        chooser->close();
    });
    prehled->MainFormAction(QStringLiteral("PREVIEW"));
    EXPECT_EQ(entries, 2);
    EXPECT_TRUE(kept->documents.empty());
    // The per-unit report runs first and the per-tenant one second. The count of rows is taken
    // only after both.
    for (const Case& c : {Case{0, "VyuctovaniPrehled"}, Case{1, "VyuctovaniPrehledOsoby"}}) {
        SCOPED_TRACE(c.nazev);
        choose(c.row);
        ASSERT_EQ(kept->documents.size(), 1U) << shown().join(u'|').toStdString();
        const reports::ReportDocument& document = kept->documents.back();
        EXPECT_EQ(document.Name, QString::fromLatin1(c.nazev));
        EXPECT_GT(document.texts(0).size(), 8);
        const QString pdf = kvrtest::path(QString::fromLatin1(c.nazev) + QStringLiteral(".pdf"));
        ASSERT_TRUE(reports::ReportPainter::writePdf(document, pdf));
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
    // The report by users made the settlement's per-tenant rows.
    EXPECT_GT(jehoOsoby(), 0);
    EXPECT_EQ(frmVyuctovaniPrehled::SestavaVyuctovani(1), Sestava::VyuctovaniPrehled);
    EXPECT_EQ(frmVyuctovaniPrehled::SestavaVyuctovani(2), Sestava::VyuctovaniPrehledOsoby);
    // An item number outside the two entries gives no report instead of falling back to one of
    // them.
    EXPECT_FALSE(frmVyuctovaniPrehled::SestavaVyuctovani(0));
    ReportOutput::install(nullptr);
}

TEST_F(ClosingWindows, ANewClosingOfAGroupBuildingOffersTheGroupsCommonSettlementAndNoneTickedGivesNothing)
{
    // The group is the lowest Level 2 record and the settlement is the one stored directly under
    // it. Without such a settlement the rest would have nothing to show, hence the assert.
    const int skupina = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE Level=2")).toInt();
    const int spolecne = scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Pasport=%1").arg(skupina)).toInt();
    ASSERT_GT(spolecne, 0);
    // A building of the group: its own settlements are closed, the group's is not.
    const int dum = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE ParentID=%1").arg(skupina)).toInt();
    // The dialog is used without exec(), so the test can call its methods directly and needs no
    // modal handler.
    frmVyuctovaniZaverkaNew dialog(*agenda, window.get());
    // Stays at -1 when the building is not offered, which the assert below turns into a clear
    // failure before the row is used.
    int row = -1;
    for (int i = 0; i < dialog.lstDomy()->count(); ++i) {
        if (dialog.lstDomy()->item(i)->data(Qt::UserRole).toInt() == dum)
            row = i;
    }
    ASSERT_GE(row, 0);
    dialog.lstDomy()->setCurrentRow(row);
    emit dialog.lstDomy()->itemClicked(dialog.lstDomy()->item(row));
    // The building's own list is empty while the common one has a single entry, ticked from the
    // start, so its ID is returned without any click.
    dialog.cmdPolozky_Click();
    EXPECT_EQ(dialog.lstPolozky()->count(), 0);
    ASSERT_EQ(dialog.lstSpolecne()->count(), 1);
    EXPECT_EQ(dialog.VyuctovaniSpolecne(), QList<int>{spolecne});
    EXPECT_TRUE(dialog.VyuctovaniPrime().isEmpty());
    // The selection follows the current tick, so unticking empties it at once and no reload is
    // needed.
    dialog.lstSpolecne()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(dialog.VyuctovaniSpolecne().isEmpty());
}

TEST_F(ClosingWindows, TheClosingShowsTheResultItPrescribesAndThePaymentsOfItsRangeBesideTheBalance)
{
    // Loads the stored closing of 2030 directly, without the list, and checks that the result and
    // the balance are shown as two different amounts. No message may appear: its single row has no
    // prescription, so nothing is mixed.
    const Zaverka2030 z = kralova2030();
    frmVyuctovaniZaverka okno(*agenda, window.get());
    ASSERT_TRUE(okno.NactiHodnoty(z.id)) << shown().join(u'|').toStdString();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    QStringList headers;
    for (int i = 0; i < okno.lvwPolozky()->columnCount(); ++i)
        headers << okno.lvwPolozky()->headerItem()->text(i);
    EXPECT_EQ(headers, (QStringList{"Objekt", "Nájemce", "Výsledek", "Předpisy za období", "Zálohy", "Náklady",
                                    "Platby za období", "Saldo po vyúčtování"}));
    // One tenant's row and the sum row. With a single tenant both must show the same amounts,
    // which the two comparisons below check.
    ASSERT_EQ(okno.lvwPolozky()->topLevelItemCount(), 2) << okno.ZaverkaItem()->Polozky().Count();
    // The result is the prescription's (costs less advances), the payments those of 2030 only.
    EXPECT_EQ(texts(okno.lvwPolozky()->topLevelItem(0)).mid(2),
              (QStringList{"103,70", "6 000,00", "12 000,00", "12 103,70", "6 000,00", "-5 585,70"}));
    EXPECT_EQ(texts(okno.lvwPolozky()->topLevelItem(1)).mid(2),
              (QStringList{"103,70", "6 000,00", "12 000,00", "12 103,70", "6 000,00", "-5 585,70"}));
    // The prescription is made for 12103.70 - 12000 = 103.70, the result, and not for the stored
    // balance of -5585.70. Items count from 1.
    const auto prescription = okno.ZaverkaItem()->Polozky().Item(1)->VytvorPredpis();
    ASSERT_TRUE(prescription);
    EXPECT_EQ(prescription->Celkem(), vb::Currency::fromDouble(103.70));
    EXPECT_TRUE(okno.lvwPolozky()->headerItem()->toolTip(7).contains(QStringLiteral("předpisy do konce období")));
    // A result and a balance of opposite signs are told apart in words under the list.
    const auto* znamenka = okno.findChild<QLabel*>(QStringLiteral("lblZnamenka"));
    ASSERT_TRUE(znamenka);
    // The window is never shown, so isVisible would be false for any label. isHidden tells whether
    // the label itself was hidden on purpose.
    EXPECT_FALSE(znamenka->isHidden());
    EXPECT_EQ(znamenka->text(), QStringLiteral("Výsledek: kladný je nedoplatek, záporný přeplatek. Saldo po vyúčtování: "
                                               "kladné je v prospěch nájemníka, záporné je jeho dluh."));
}

TEST_F(ClosingWindows, TheClosingsListPrintsTheLettersResultBesideTheBalanceAndHowTheBalanceIsReckoned)
{
    auto kept = std::make_shared<KeptReports>();
    ReportOutput::install(kept);
    // The rows must be stored before the report is shown, as the report finds them by period and
    // building alone.
    const Zaverka2030 z = kralova2030();
    reports::ReportParameters parameters;
    parameters.set(QStringLiteral("Filter"), frmVyuctovaniPrehled::FiltrObdobi(QStringLiteral("203001"), QStringLiteral("203012"), z.dum));
    agenda->Sestavy().Show(Sestava::VyuctovaniSouhrnOsobyZaverka, Zobrazeni::Nahled, parameters);
    ASSERT_EQ(kept->documents.size(), 1U) << shown().join(u'|').toStdString();
    const reports::ReportDocument& document = kept->documents.back();
    // Texts of the pages are put into one list, so the checks do not depend on where a page
    // breaks. No-break spaces become plain ones before anything is searched.
    QStringList all;
    for (int p = 0; p < document.pageCount(); ++p)
        all << document.texts(p);
    for (QString& text : all)
        text.replace(QChar(0xA0), u' ');
    // Joined with blanks, the separate column captions form one line that can be searched as a
    // whole, which also fixes their order.
    const QString page = all.join(u' ');
    EXPECT_TRUE(page.contains(QStringLiteral("Objekt Nájemce Předpisy za období Zálohy Náklady Výsledek vyúčtování Předpisy do konce"
                                             " Platby do konce Saldo po vyúčtování")))
        << page.toStdString();
    // The row: prescriptions of 2030, advances, costs, the letter's result, every prescription and
    // payment to the end, and the balance reckoned from them.
    const qsizetype start = all.indexOf(QStringLiteral("6 000,00"));
    // Finds the first text equal to 6 000,00, the prescriptions of 2030, and reads the seven
    // amounts from there. They add up as the formula on the page says: 7000 - 12482 + 12000 -
    // 12103.70 = -5585.70.
    ASSERT_GE(start, 0) << page.toStdString();
    EXPECT_EQ(all.mid(start, 7), (QStringList{"6 000,00", "12 000,00", "12 103,70", "103,70", "12 482,00", "7 000,00", "-5 585,70"}))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Saldo po vyúčtování = platby do konce − předpisy do konce + zálohy − náklady")))
        << page.toStdString();
    ReportOutput::install(nullptr);
}

// The overview lists a group's settlement's units each with its building, a building's own by
// their captions.
TEST_F(ClosingWindows, TheOverviewNamesTheUnitsOfAGroupsSettlementWithTheirBuildings)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledVyuctovani"));
    frmVyuctovaniPrehled* prehled = modVyuctovani::Prehled(*window);
    ASSERT_TRUE(prehled);
    // Picks the lowest settlement whose record has the given level: 2 is a group and 3 a building.
    const auto id = [&](int level) {
        return scalar(QStringLiteral("SELECT Min(ID) FROM Vyuctovani WHERE Pasport IN (SELECT ID FROM Pasporty WHERE Level=%1)")
                          .arg(level))
            .toInt();
    };
    struct Case {
        int vyuctovani;
        QStringList names;
    };
    // The group's units need the building in front, as two buildings both have a "byt č. 01".
    // Within a single building the unit's caption is enough.
    for (const Case& c : {Case{id(2), {QStringLiteral("Nádražní 731/1, Stará Huť – byt č. 01"),
                                       QStringLiteral("Květinová 228/2, Nové Dvory – byt č. 01")}},
                          Case{id(3), {QStringLiteral("byt č. 01")}}}) {
        QTreeWidgetItem* uzel = nullptr;
        QTreeWidget* tree = prehled->tvwPrehled();
        // Searches building, period and settlement for the node with the wanted ID. Each loop also
        // tests the pointer, so the search stops once the node is found.
        for (int i = 0; i < tree->topLevelItemCount() && !uzel; ++i) {
            for (int j = 0; j < tree->topLevelItem(i)->childCount() && !uzel; ++j) {
                QTreeWidgetItem* obdobi = tree->topLevelItem(i)->child(j);
                for (int k = 0; k < obdobi->childCount() && !uzel; ++k) {
                    const auto item = prehled->Vyuctovani().Item(obdobi->child(k)->data(0, Qt::UserRole).toString());
                    // The item is tested before its ID is read, so a node whose key is not in the
                    // collection is passed over.
                    if (item && item->ID() == c.vyuctovani)
                        uzel = obdobi->child(k);
                }
            }
        }
        ASSERT_TRUE(uzel) << c.vyuctovani;
        tree->setCurrentItem(uzel);
        prehled->UzelKliknut(uzel);
        QStringList texts;
        for (int i = 0; i < prehled->lvwPrehled()->topLevelItemCount(); ++i)
            texts << prehled->lvwPrehled()->topLevelItem(i)->text(0);
        // The set and the list are of equal size only when no name repeats. Without the building's
        // name two units of the group would collapse into one here.
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u'|').toStdString();
        for (const QString& name : c.names)
            EXPECT_TRUE(texts.contains(name)) << name.toStdString() << " / " << texts.join(u'|').toStdString();
    }
}
