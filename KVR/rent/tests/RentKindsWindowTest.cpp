// The list of kinds of services and its dialog, as a clerk uses them over the main window:
// the rows, the check box of use, adding, editing and removing, and the report of kinds.
#include "KVR/rent/tests/RentWindowsFixture.h"
#include "KVR/testsupport/ReportFixture.h"

#include "KVR/app/frmMain.h"
#include "KVR/rent/frmDruhySluzeb.h"
#include "KVR/rent/frmDruhySluzebDlg.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/WindowFit.h"
#include "KVR/reports/ReportOutput.h"
#include "KVR/reports/frmReportSelect.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/PersonRegisterFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Drives the list of kinds of services and its dialog through menu commands, mouse clicks and
// button clicks, then checks three places: the rows shown, the stored table and the texts of the
// prompts. The tests start from three seeded kinds, stored out of code order, one of them unused
// and with a settlement value the list has no text for. Modal dialogs are handled by a function
// registered before the click that opens them, and answers to questions are queued before the step
// that asks. Prompt texts pile up until cleared, so a test compares them after a clear or as the
// whole sequence. The last test swaps the global report output for one that keeps the documents.
class RentKindsWindow : public renttest::RentWindows {
protected:
    void SetUp() override
    {
        RentWindows::SetUp();
        // Kind 02 is stored before 01, so a list showing 01 first must have sorted them. Kind 09
        // covers the edges: no short name, not in use, and a settlement of 300, which has no text.
        kinds("Kod, Nazev, NazevShort, Use, Pouziti, Vyuctovani, IDKey",
              {"('02', 'Teplá voda', 'TUV', TRUE, 2, 16, 'G2')", "('01', 'Nájemné', 'Nájem', TRUE, 1, 0, 'G1')",
               "('09', 'Anténa', NULL, FALSE, 0, 300, 'G9')"});
    }

    // Null when the active child is some other window, so callers assert the result before
    // touching it.
    frmDruhySluzeb* open()
    {
        window->RunMenuCommand(QStringLiteral("mnuEvidenceDataSluzby"));
        return qobject_cast<frmDruhySluzeb*>(window->ActiveChild());
    }
    // Turns each row into one string: the check box of column 0 as "x" or "-", then the texts of
    // columns 1 to 5. Kind 09 gives "-|09|Anténa|neurčeno||", the two empty ends being its
    // settlement and short name.
    static QStringList rows(frmDruhySluzeb* w)
    {
        QStringList out;
        for (int i = 0; i < w->lvwSluzby()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = w->lvwSluzby()->topLevelItem(i);
            QStringList cells{row->checkState(0) == Qt::Checked ? "x" : "-"};
            for (int c = 1; c < 6; ++c)
                cells << row->text(c);
            out << cells.join("|");
        }
        return out;
    }
    // Sends a real click to the viewport, where an item view takes its mouse events. The point is
    // 200 pixels right of the row's centre, away from the check box in column 0, which a click
    // would toggle.
    static void click(frmDruhySluzeb* w, int index)
    {
        QTreeWidgetItem* row = w->lvwSluzby()->topLevelItem(index);
        const QRect r = w->lvwSluzby()->visualItemRect(row);
        QTest::mouseClick(w->lvwSluzby()->viewport(), Qt::LeftButton, {}, QPoint(r.center().x() + 200, r.center().y()));
    }
    // Reads the table and not the widgets, so a test sees what was really stored. Column and code
    // are pasted into the SQL text, so pass plain literals; a code with no row comes back as a
    // null value.
    QVariant kind(const char* kod, const char* column)
    {
        return scalar(QStringLiteral("SELECT %1 FROM DruhySluzeb WHERE Kod = '%2'").arg(QLatin1String(column), QLatin1String(kod)));
    }
};

// On a file that can only be read the kinds are shown, never stored: a new kind, a removal and
// a tick of use are refused before anything is asked, and a kind opens for reading, told once.
TEST_F(RentKindsWindow, OnAFileThatCanOnlyBeReadTheKindsAreShownAndStoreNothing)
{
    // The returned text is the one refusal expected from each step below.
    const QString readOnly = reopenReadOnly();
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    const QStringList before = rows(w);
    kvrtest::prompt().clear();
    EXPECT_FALSE(systemdbtest::OpensADialog([&] { w->cmdAdd()->click(); }));
    EXPECT_EQ(shown(), QStringList{readOnly});

    click(w, 2);
    kvrtest::prompt().clear();
    // With Yes waiting, a removal that did ask would go through and leave a second text; the
    // single refusal proves the question was never reached.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(shown(), QStringList{readOnly});

    kvrtest::prompt().clear();
    // Setting the state on the item makes the list react as it does to a tick by hand. The refused
    // tick must also leave the box again, since the rows are compared with the first reading at
    // the end.
    w->lvwSluzby()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_FALSE(kind("09", "Use").toBool());

    kvrtest::prompt().clear();
    bool opened = false;
    // Registered before the click because the modal dialog runs inside it; the flag shows
    // afterwards that the dialog really opened.
    systemdbtest::WhenModal<frmDruhySluzebDlg>([&](frmDruhySluzebDlg* d) {
        opened = true;
        // The refusal is already there while the dialog is up. The same check after closing proves
        // that it was not told a second time.
        EXPECT_EQ(shown(), QStringList{readOnly});
        persontest::ExpectShownForReading(d);
        d->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
    });
    w->cmdEdit()->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown(), QStringList{readOnly});
    EXPECT_EQ(rows(w), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM DruhySluzeb")).toInt(), 3);
}

TEST_F(RentKindsWindow, TheMenuAndTheToolbarKeyOpenOneListInCodeOrder)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Druhy položek");
    // The numbers become texts: use 1, 2 and 0 read "přímá platba", "zálohová platba" and
    // "neurčeno"; settlement 0 and 16 read "neprovádí se" and "teplá voda", while 300 leaves its
    // cell empty.
    EXPECT_EQ(rows(w), (QStringList{"x|01|Nájemné|přímá platba|neprovádí se|Nájem", "x|02|Teplá voda|zálohová platba|teplá voda|TUV",
                                    "-|09|Anténa|neurčeno||"}));
    EXPECT_EQ(w->lvwSluzby()->currentItem(), w->lvwSluzby()->topLevelItem(0));
    EXPECT_TRUE(w->cmdEdit()->isEnabled());
    // Active, it offers printing; the toolbar key brings the same window back.
    EXPECT_TRUE(window->ToolButton("PRINT")->isEnabled());
    window->ToolbarClick("DRUHYSLUZEB");
    EXPECT_EQ(window->ActiveChild(), w);
    // The shared collection: another load adds no rows, a kind stored elsewhere gets one.
    const auto druhy = agenda->Data().DruhySluzeb();
    EXPECT_EQ(druhy->Count(), 3);
    druhy->LoadData();
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 3);
    auto jinde = std::make_shared<cDruhySluzebItem>();
    jinde->setKod("05");
    jinde->setNazev("Výtah");
    // Stored through the collection with no call to the window: the list must hear of it, add a
    // fourth row and make that row current.
    ASSERT_TRUE(druhy->SaveData(QString(), jinde));
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 4);
    EXPECT_EQ(w->lvwSluzby()->currentItem()->text(2), "Výtah");
    w->parentWidget()->close();
    // Lets pending events run before the button is read. The list is not touched after its parent
    // is closed.
    QApplication::processEvents();
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
}

// A kind settled by an even split shows "rovnoměrné rozdělení" whole: its column is as wide as
// the list measures it, the last letter reaching past its advance counted.
TEST_F(RentKindsWindow, TheSettlementColumnShowsAnEvenSplitWhole)
{
    // Installed before the list opens, so that the fitting is in force when its columns get their
    // widths.
    fit::WindowFit::Install();
    kinds("Kod, Nazev, NazevShort, Use, Pouziti, Vyuctovani, IDKey", {"('11', 'Úklid', 'Úklid', TRUE, 2, 128, 'G11')"});
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    // Runs the event loop for a moment, so that widths set by queued events are in place before
    // they are measured.
    QTest::qWait(20);
    const int vyuctovani = 4;
    ASSERT_TRUE(rows(w).contains(QString::fromUtf8("x|11|Úklid|zálohová platba|rovnoměrné rozdělení|Úklid")));
    // QTreeView makes sizeHintForColumn protected, while the base class has it public; the cast
    // opens the access and the virtual call still reaches the tree's own measure.
    EXPECT_GE(w->lvwSluzby()->columnWidth(vyuctovani), static_cast<QAbstractItemView*>(w->lvwSluzby())->sizeHintForColumn(vyuctovani));
}

TEST_F(RentKindsWindow, TheCheckBoxStoresTheUseAtOnce)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    // Row 1 is kind 02, stored as in use, and row 2 is kind 09, stored as not in use, so both
    // directions are tried. No OK or save follows: the change of state alone must write the table,
    // without a prompt.
    w->lvwSluzby()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(kind("02", "Use").toBool(), false);
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 3);
    w->lvwSluzby()->topLevelItem(2)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(kind("09", "Use").toBool(), true);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(RentKindsWindow, AddingMakesARowThroughTheCollection)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    systemdbtest::WhenModal<frmDruhySluzebDlg>([](frmDruhySluzebDlg* d) {
        // OK with both empty speaks of the code only.
        d->cmdOK()->click();
        // A refused OK leaves the dialog open, so the same function goes on typing. The whole list
        // is compared here: one text proves that the missing name was not reported along with the
        // code.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Musí být zadán kód druhu služby !"});
        d->txtKod()->setText("05");
        d->cmdOK()->click();
        EXPECT_EQ(kvrtest::prompt().texts().last(), "Musí být zadán název druhu služby !");
        d->txtNazev()->setText("Výtah");
        d->cmdOK()->click();
    });
    w->cmdAdd()->click();
    // Defaults of a new kind.
    EXPECT_EQ(kind("05", "Nazev").toString(), "Výtah");
    // Only code and name were typed, so these values come from the new item and the dialog: in
    // use, no settlement, use undetermined, meter 0 and area 2.
    EXPECT_EQ(kind("05", "Use").toBool(), true);
    EXPECT_EQ(kind("05", "Vyuctovani").toInt(), 0);
    EXPECT_EQ(kind("05", "Pouziti").toInt(), 0);
    EXPECT_EQ(kind("05", "Typ_meridla").toInt(), 0);
    EXPECT_EQ(kind("05", "Typ_plochy").toInt(), 2);
    EXPECT_EQ(w->lvwSluzby()->currentItem()->text(1), "05");
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 4);
    // Storno, its question answered Ne, adds nothing.
    systemdbtest::WhenModal<frmDruhySluzebDlg>([](frmDruhySluzebDlg* d) {
        d->txtKod()->setText("06");
        d->txtNazev()->setText("Nic");
        // Queued before reject(), because the question is asked inside that call.
        kvrtest::prompt().answer(prompt::Answer::No);   // the dialog holds typing
        d->reject();
    });
    w->cmdAdd()->click();
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 4);
    EXPECT_TRUE(kind("06", "ID").isNull());
}

// Whichever settlement the kind has, the dialog shows every caption whole, "typ měřidla:" too.
TEST_F(RentKindsWindow, TheDialogShowsItsCaptionsWholeForEverySettlement)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    systemdbtest::WhenModal<frmDruhySluzebDlg>([](frmDruhySluzebDlg* d) {
        for (int i = 0; i < d->cboVyuctovani()->count(); ++i) {
            d->cboVyuctovani()->setCurrentIndex(i);
            // A change of settlement shows or hides the row below it; the layout has to settle
            // before the captions are measured.
            QApplication::processEvents();
            QStringList cut;
            for (const fit::CutText& c : fit::CutTextCheck::Texts(*d))
                cut << QStringLiteral("%1 \"%2\" %3 > %4").arg(c.Kind, c.Text).arg(c.Need).arg(c.Have);
            EXPECT_TRUE(cut.isEmpty()) << d->cboVyuctovani()->currentText().toStdString() << ": " << cut.join(u'|').toStdString();
        }
        kvrtest::prompt().answer(prompt::Answer::No);   // the settlements were chosen for a look
        d->reject();
    });
    w->cmdAdd()->click();
}

TEST_F(RentKindsWindow, EditingNeedsAClickBeforeTheDoubleClickAndRewritesTheRow)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    int opened = 0;
    const auto edit = [&] {
        // Registered once and left waiting: the bare signal must not open the dialog, the real
        // double click must, and the counter tells the two apart.
        systemdbtest::WhenModal<frmDruhySluzebDlg>([&](frmDruhySluzebDlg* d) {
            ++opened;
            // The stored kind in the fields; "podle plochy" shows the area row.
            EXPECT_EQ(d->txtKod()->Text(), "02");
            EXPECT_EQ(d->cboVyuctovani()->currentText(), "teplá voda");
            EXPECT_TRUE(d->cboTypPlochy()->isHidden());
            EXPECT_EQ(d->cboTypPlochy()->currentText(), "podlahová");
            EXPECT_EQ(d->cboTypMeridla()->currentIndex(), -1);
            // Looks the entry up by its stored value, not its position: 8 is "podle plochy", which
            // brings up the area row that 16 kept hidden.
            d->cboVyuctovani()->setCurrentIndex(d->cboVyuctovani()->findData(8));
            EXPECT_FALSE(d->cboTypPlochy()->isHidden());
            EXPECT_EQ(d->lblVyuctovaniSub()->text(), "plocha:");
            // Position and stored value differ: the first area is stored as 1, while "podlahová"
            // is 2.
            d->cboTypPlochy()->setCurrentIndex(0);
            d->txtNazev()->setText("Teplá užitková voda");
            d->cmdOK()->click();
        });
    };
    edit();
    QTreeWidgetItem* row = w->lvwSluzby()->topLevelItem(1);
    const QRect r = w->lvwSluzby()->visualItemRect(row);
    w->lvwSluzby()->setCurrentItem(row);
    // The row is current but was not clicked, so the signal alone must open nothing. The mouse
    // click and double click that follow hit the same spot of the same row.
    emit w->lvwSluzby()->itemDoubleClicked(row, 1);
    EXPECT_EQ(opened, 0);
    QTest::mouseClick(w->lvwSluzby()->viewport(), Qt::LeftButton, {}, QPoint(r.center().x() + 200, r.center().y()));
    QTest::mouseDClick(w->lvwSluzby()->viewport(), Qt::LeftButton, {}, QPoint(r.center().x() + 200, r.center().y()));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(rows(w)[1], "x|02|Teplá užitková voda|zálohová platba|podle plochy|TUV");
    EXPECT_EQ(kind("02", "Typ_plochy").toInt(), 1);
    EXPECT_EQ(kind("02", "Vyuctovani").toInt(), 8);
}

TEST_F(RentKindsWindow, TheDialogFollowsTheMethodAndKeepsTheItemOnStorno)
{
    frmDruhySluzebDlg d;
    d.show();
    EXPECT_EQ(d.cboPouziti()->currentText(), "neurčeno");
    EXPECT_EQ(d.cboVyuctovani()->currentText(), "neprovádí se");
    EXPECT_TRUE(d.chkUse()->isChecked());
    // The height with neither the area nor the meter row, which the dialog must return to exactly
    // once both are hidden again.
    const int low = d.height();
    d.cboVyuctovani()->setCurrentIndex(d.cboVyuctovani()->findData(8));
    // Goes from 8 straight to 4, so the area row must give way to the meter row; both share one
    // label, whose text has to change as well.
    d.cboVyuctovani()->setCurrentIndex(d.cboVyuctovani()->findData(4));
    EXPECT_TRUE(d.cboTypPlochy()->isHidden());
    EXPECT_FALSE(d.cboTypMeridla()->isHidden());
    EXPECT_EQ(d.lblVyuctovaniSub()->text(), "typ měřidla:");
    EXPECT_GT(d.height(), low);
    const int notePos = d.txtPoznamka()->y();
    // Settlement 32 needs neither row: the note moves up and the extra height goes.
    d.cboVyuctovani()->setCurrentIndex(d.cboVyuctovani()->findData(32));
    EXPECT_TRUE(d.cboTypMeridla()->isHidden());
    EXPECT_TRUE(d.lblVyuctovaniSub()->isHidden());
    EXPECT_LT(d.txtPoznamka()->y(), notePos);
    EXPECT_EQ(d.height(), low);

    // An item with an unknown method, area 0 and meter 0; Storno leaves it alone.
    auto item = std::make_shared<cDruhySluzebItem>();
    item->setKod("7");
    item->setNazev("X");
    item->setVyuctovani(300);
    item->setTyp_plochy(0);
    d.setDruhSluzby(item);
    // 300 is not among the entries, so nothing is selected; area 0 is shown as "podlahová" all the
    // same.
    EXPECT_EQ(d.cboVyuctovani()->currentIndex(), -1);
    EXPECT_EQ(d.cboTypPlochy()->currentText(), "podlahová");
    EXPECT_TRUE(d.cboTypMeridla()->isHidden());
    d.txtNazev()->setText("Y");
    kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
    d.close();
    EXPECT_EQ(d.CloseStyle(), 2);
    // Typing stays in the fields until OK, so the shared item still has its old name.
    EXPECT_EQ(item->Nazev(), "X");
    // OK keeps a method the list does not know, writes meter 0 and area "podlahová".
    d.cmdOK()->click();
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(item->Nazev(), "Y");
    EXPECT_EQ(item->Vyuctovani(), 300);
    EXPECT_EQ(item->Typ_meridla(), 0);
    EXPECT_EQ(item->Typ_plochy(), 2);
    // Blanks are no code: the code is kept without blanks around it.
    frmDruhySluzebDlg blank;
    blank.txtKod()->setText(" ");
    blank.txtNazev()->setText("Z");
    kvrtest::prompt().clear();
    blank.cmdOK()->click();
    // A refused OK leaves the style at 2, the same as Storno; 1 comes from an accepted OK.
    EXPECT_EQ(blank.CloseStyle(), 2);
    EXPECT_EQ(shown(), QStringList{"Musí být zadán kód druhu služby !"});
}

// A code another kind has, blanks around it or letter case aside, is refused in Czech before the
// file's index would refuse it; a second kind of a name is asked about.
TEST_F(RentKindsWindow, ADuplicateCodeIsRefusedAndASecondNameAsked)
{
    frmDruhySluzebDlg d;
    // Gives the dialog the kinds to compare with, here the three seeded ones.
    d.setDruhy(agenda->Data().DruhySluzeb());
    d.txtKod()->setText("02 ");
    d.txtNazev()->setText("Voda navíc");
    kvrtest::prompt().clear();
    d.cmdOK()->click();
    EXPECT_EQ(d.CloseStyle(), 2);
    EXPECT_EQ(shown(), QStringList{"Kód „02“ má již druh „02 Teplá voda“. Zadejte jiný kód."});
    // The code is free once its blank is dropped, so the check reaches the name: "teplá voda "
    // matches "Teplá voda" without the blank and the letter case.
    d.txtKod()->setText(" 03");
    d.txtNazev()->setText("teplá voda ");
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::No);
    d.cmdOK()->click();
    EXPECT_EQ(d.CloseStyle(), 2);
    EXPECT_EQ(shown(), QStringList{"Druh „02 Teplá voda“ je již v číselníku. Uložit přesto další druh téhož názvu ?"});
    kvrtest::prompt().answer(prompt::Answer::Yes);
    d.cmdOK()->click();
    EXPECT_EQ(d.CloseStyle(), 1);
    EXPECT_EQ(d.DruhSluzby()->Kod(), "03");
    // The kind edited keeps its own code and name without a word.
    frmDruhySluzebDlg own;
    own.setDruhy(agenda->Data().DruhySluzeb());
    // Finds kind 02 by its key. It is itself among the kinds compared, so the check has to pass
    // over it or no kind could be saved unchanged.
    own.setDruhSluzby(agenda->Data().DruhySluzeb()->FindItem(0, "G2"));
    kvrtest::prompt().clear();
    own.cmdOK()->click();
    EXPECT_EQ(own.CloseStyle(), 1);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(RentKindsWindow, RemovingAsksWithNoAsDefault)
{
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    click(w, 2);
    kvrtest::prompt().answer(prompt::Answer::No);
    w->cmdRemove()->click();
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 3);
    // The row is still selected after No, so the second removal needs no new click. Both questions
    // stay in the texts, as nothing is cleared between them.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    w->cmdRemove()->click();
    EXPECT_EQ(shown(), (QStringList{"Odstranit aktuální záznam ?", "Odstranit aktuální záznam ?"}));
    EXPECT_EQ(w->lvwSluzby()->topLevelItemCount(), 2);
    EXPECT_TRUE(kind("09", "ID").isNull());
    // Two rows are left, yet with the clicked one gone the buttons are off until a row is chosen
    // again.
    EXPECT_FALSE(w->cmdEdit()->isEnabled());
    EXPECT_FALSE(w->cmdRemove()->isEnabled());
}

TEST_F(RentKindsWindow, PrintAndPreviewOfferTheTwoChoicesOfReport20)
{
    auto output = std::make_shared<KeptReports>();
    // The output is global: it is replaced here so that documents are kept for reading, and taken
    // out again on the last line of the test.
    ReportOutput::install(output);
    // The administrator's heading of every report.
    for (const char* name : {"NazevKVR", "Ulice", "Mesto", "ICO", "PSC", "Telefon", "DIC", "ObchRejstrik"})
        agenda->DataProperties()->setValue(QString::fromLatin1(name), QStringLiteral("SBD Vinohrady"));
    frmDruhySluzeb* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->MainFormAction("save"), MainFormChild::NotHandled);
    const auto choose = [](const char* text) {
        // The text is captured by value because the function runs later, once choose() has
        // returned. Null means closing the chooser without a choice.
        systemdbtest::WhenModal<frmReportSelect>([text](frmReportSelect* chooser) {
            EXPECT_EQ(chooser->tvwReport()->topLevelItem(0)->text(0), "Druhy služeb");
            EXPECT_EQ(chooser->tvwReport()->topLevelItem(0)->childCount(), 2);
            if (!text) {
                chooser->cmdClose()->click();
                return;
            }
            // The choices are children of the top item, so the search has to be recursive.
            const auto item = chooser->tvwReport()->findItems(QString::fromUtf8(text), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(item.size(), 1);
            chooser->tvwReport()->setCurrentItem(item[0]);
            const QRect r = chooser->tvwReport()->visualItemRect(item[0]);
            QTest::mouseClick(chooser->tvwReport()->viewport(), Qt::LeftButton, {}, r.center());
            chooser->cmdCreate()->click();
        });
    };
    choose(nullptr);
    // Counts as handled even though the chooser was closed and nothing came out. The commands are
    // given as "Print", "preview" and "PRINT", so letter case must not matter.
    EXPECT_EQ(w->MainFormAction("Print"), MainFormChild::Handled);
    EXPECT_TRUE(output->documents.empty());

    choose("Používané druhy služeb");
    EXPECT_EQ(w->MainFormAction("preview"), MainFormChild::Handled);
    ASSERT_EQ(output->documents.size(), 1u) << shown().join("\n").toStdString();
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    EXPECT_GE(output->documents.back().pageOf("Nájemné"), 0);
    // A text that is on no page gives -1: kind 09 is not in use, so it is missing here and appears
    // in the report of all codes.
    EXPECT_EQ(output->documents.back().pageOf("Anténa"), -1);

    choose("Všechny kódy druhů služeb");
    EXPECT_EQ(w->MainFormAction("PRINT"), MainFormChild::Handled);
    ASSERT_EQ(output->documents.size(), 2u);
    EXPECT_EQ(output->views.back(), Zobrazeni::Tisk);
    EXPECT_GE(output->documents.back().pageOf("Anténa"), 0);
    for (int i = 0; i < 2; ++i) {
        const QString pdf = kvrtest::path(QStringLiteral("druhy%1.pdf").arg(i));
        EXPECT_TRUE(reports::ReportPainter::writePdf(output->documents[i], pdf));
        // A size above 1000 bytes tells a written document from a missing or empty file.
        EXPECT_GT(QFile(pdf).size(), 1000);
    }
    ReportOutput::install(nullptr);
}

} // namespace
