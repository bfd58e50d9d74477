// The debtors window on the sample agenda, as a clerk uses it: build over the whole tree, read
// the rows and the totals, copy the grid, print; the ticked-units mode and the input checks.
#include "KVR/app/frmMain.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmPrehledyPlateb.h"
#include "KVR/outputs/frmPrehledyPlatebNeplatici.h"
#include "KVR/outputs/frmPrehledyPlatebSluzby.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/UnitReportFixture.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVR/windowparts/cRevizeKalendar.h"
#include "KVRControls/controls/MaskEdBox.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRControls/controls/ucTextBox.h"
#include "KVRVystupy/overviews/cObdobiZadani.h"
#include "KVRVystupy/overviews/cPrehledyNeplatici.h"
#include "KVRVystupy/overviews/cPrehledyPlateb.h"
#include "KVRVystupy/overviews/cPrehledyPlatebSluzby.h"
#include "KVRZaklad/units/modTechnickeUdaje.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/fit/CutTextCheck.h"
#include "platform/widgets/fit/TextRoom.h"
#include "platform/widgets/twips/Twips.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <QLabel>
#include <QHeaderView>
#include <QMdiArea>
#include <QTreeWidget>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace persontest {

class PrehledyNeplaticiWindow : public UnitReportFixture {
protected:
    frmPrehledyPlatebNeplatici* open()
    {
        window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebNeplatici"));
        return qobject_cast<frmPrehledyPlatebNeplatici*>(window->ActiveChild());
    }
    // Ctrl+Down opens the window's calendar under the box; a day taken with Enter goes into
    // the box and the calendar hides.
    static void kalendar(cRevizeKalendar* k, ucDateBox* box)
    {
        ASSERT_TRUE(k);
        box->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::ControlModifier);
        ASSERT_TRUE(k->IsOpen());
        EXPECT_EQ(k->Box(), box);
        EXPECT_GE(k->MonthView()->y(), box->mapToGlobal(QPoint(0, box->height())).y());
        emit k->MonthView()->activated(QDate(2025, 2, 3));
        EXPECT_FALSE(k->IsOpen());
        EXPECT_EQ(box->Value().toDate(), QDate(2025, 2, 3));
    }
};

// Units of one name lie in several houses: each row names its house with the unit.
TEST_F(PrehledyNeplaticiWindow, EveryRowNamesTheHouseWithTheUnit)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->cmdCreate()->click();
    const cPrehledyNeplatici& prehled = w->PrehledyNeplatici();
    ASSERT_GT(prehled.Count(), 1);
    cPrehledGrid* grid = w->fgPrehled();
    QHash<QString, int> shown;   // the unit cell -> the passport it stands for
    for (const auto& item : prehled) {
        ASSERT_FALSE(item->Dum().isEmpty());
        const QString cell = grid->item(item->GridRow(), 1)->text();
        EXPECT_EQ(cell, item->Dum() + QStringLiteral(" / ") + item->Oznaceni());
        EXPECT_EQ(shown.value(cell, item->Pasport), item->Pasport) << cell.toStdString();
        shown.insert(cell, item->Pasport);
    }
}

// A debtor's payment with no unit yet is not in the figures; the window names it under the grid
// before the clerk prints, and names nothing when there is none.
TEST_F(PrehledyNeplaticiWindow, DebtorsWithPaymentsWithoutAUnitAreNamedUnderTheGrid)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->cmdCreate()->click();
    ASSERT_GT(w->PrehledyNeplatici().Count(), 0);
    // The sample's own payments without a unit are named as they stand; take a debtor without one.
    EXPECT_EQ(w->lblNeprirazene()->isHidden(), w->PrehledyNeplatici().NeprirazenePlatby().isEmpty());
    std::shared_ptr<cPrehledyNeplaticiItem> dluznik;
    for (const auto& item : w->PrehledyNeplatici())
        if (!dluznik && item->NajemceID() != 0
            && std::none_of(w->PrehledyNeplatici().NeprirazenePlatby().begin(), w->PrehledyNeplatici().NeprirazenePlatby().end(),
                            [&](const auto& p) { return p.Najemnik == item->NajemceID(); }))
            dluznik = item;
    ASSERT_TRUE(dluznik);
    const vb::Currency rozdil = dluznik->Rozdil();
    insert(QStringLiteral("PrijatePlatby"), QStringLiteral("NajemnikID, Datum, Castka"),
           {dluznik->NajemceID(), vb::Date(), 8623.0});
    w->cmdCreate()->click();
    EXPECT_FALSE(w->lblNeprirazene()->isHidden());
    EXPECT_TRUE(w->lblNeprirazene()->text().contains(dluznik->Najemce() + QStringLiteral(": 1 platba 8\u00A0623,00 Kč")))
        << w->lblNeprirazene()->text().toStdString();
    EXPECT_TRUE(w->lblNeprirazene()->text().startsWith(QStringLiteral("Platby nepřiřazené k předpisům nejsou v přehledu započteny")));
    // The figures stay unit by unit.
    bool nalezen = false;
    for (const auto& item : w->PrehledyNeplatici())
        if (item->NajemceID() == dluznik->NajemceID() && item->Pasport == dluznik->Pasport) {
            nalezen = true;
            EXPECT_EQ(item->Rozdil(), rozdil);
        }
    EXPECT_TRUE(nalezen);
}

// The print names under its table the debtors whose payments have no unit, as the window does
// (on the sample the three who paid on 18.12.2026 with their symbols) and the payments of nobody,
// and each house with its group stands on one line.
TEST_F(PrehledyNeplaticiWindow, ThePrintNamesTheDebtorsPaymentsWithoutAUnitAndKeepsEachHouseOnALine)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->cmdCreate()->click();
    const QString notice = w->lblNeprirazene()->text();
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Platby nepřiřazené k předpisům nejsou v přehledu započteny"))) << notice.toStdString();
    // It names the debtors' payments only (Svoboda, who owes nothing, paid 300,00 on 18.12.2026 too) and says so.
    EXPECT_TRUE(notice.contains(QStringLiteral("(přiřaďte je v seznamu plateb). Uvedeny jsou jen platby dlužníků uvedených v "
                                               "přehledu a platby bez plátce: ")))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("Svoboda"))) << notice.toStdString();
    for (const QString& payer : {QStringLiteral("Jelínková Markéta: 1 platba 7\u00A0022,00 Kč"),
                                 QStringLiteral("Marek Jaroslav: 1 platba 7\u00A0876,00 Kč"),
                                 QStringLiteral("Veselá Anna: 1 platba 7\u00A0338,00 Kč"),
                                 // SIPO012 of 20.12.2026, without a payer or a unit.
                                 QStringLiteral("; bez plátce: 1 platba 1\u00A0250,00 Kč.")})
        EXPECT_TRUE(notice.contains(payer)) << payer.toStdString() << " " << notice.toStdString();
    ASSERT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    const auto& doc = output->documents.back();
    QString texty;
    for (const auto& page : doc.Pages)
        for (const auto& item : page.items)
            texty += item.text + u' ';
    for (const QString& paragraph : notice.split(u'\n'))
        EXPECT_TRUE(texty.contains(paragraph)) << paragraph.toStdString();
    int skupiny = 0;
    for (const auto& item : w->PrehledyNeplatici()) {
        const QString dum = item->Blok().isEmpty() ? item->Dum() : item->Blok() + QStringLiteral(" / ") + item->Dum();
        skupiny += item->Blok().isEmpty() ? 0 : 1;
        EXPECT_GE(doc.pageOf(dum), 0) << dum.toStdString();
    }
    EXPECT_GT(skupiny, 0);
}

// Many debtors with payments without a unit: the notice keeps to a few lines and scrolls, the
// grid keeps its room, and every payer is still named.
TEST_F(PrehledyNeplaticiWindow, ALongNoticeOfPaymentsWithoutAUnitLeavesTheGridInView)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->cmdCreate()->click();
    ASSERT_GT(w->PrehledyNeplatici().Count(), 10);
    QSet<int> platci;
    for (const auto& item : w->PrehledyNeplatici())
        if (item->NajemceID() != 0 && !platci.contains(item->NajemceID())) {
            platci.insert(item->NajemceID());
            insert(QStringLiteral("PrijatePlatby"), QStringLiteral("NajemnikID, Datum, Castka"),
                   {item->NajemceID(), vb::Date(), 1234.5});
        }
    w->cmdCreate()->click();
    QApplication::processEvents();
    QLabel* notice = w->lblNeprirazene();
    ASSERT_FALSE(notice->isHidden());
    for (const auto& item : w->PrehledyNeplatici())
        if (item->NajemceID() != 0) {
            EXPECT_TRUE(notice->text().contains(item->Najemce() + QStringLiteral(": "))) << item->Najemce().toStdString();
        }
    const int lines = notice->fontMetrics().lineSpacing();
    const int shown = notice->visibleRegion().boundingRect().height();
    EXPECT_GT(shown, lines);
    EXPECT_LE(shown, 4 * lines + 2 * notice->margin());
    EXPECT_GT(notice->height(), shown);   // the rest is scrolled to
    QWidget* page = w->fgPrehled()->parentWidget();
    EXPECT_GE(w->fgPrehled()->height(), page->height() - shown - 2 * lines);
}

// The tree of buildings opens as wide as its names.
TEST_F(PrehledyNeplaticiWindow, TheTreeOfBuildingsShowsItsNamesWhole)
{
    auto* w = open();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    const QList<fit::CutText> cuts = fit::CutTextCheck::ViewTexts(*w->tvwDomy());
    for (const fit::CutText& cut : cuts)
        ADD_FAILURE() << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
}

// Unfolding a branch shows deeper names: the pane widens to show them whole, within half of the
// document area.
TEST_F(PrehledyNeplaticiWindow, AnUnfoldedBranchWidensTheTreeToItsNames)
{
    auto* w = open();
    ASSERT_TRUE(w);
    QApplication::processEvents();
    QTreeWidget* tree = w->tvwDomy();
    const int before = tree->width();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->setCurrentItem(tree->topLevelItem(i));
        QTest::keyClick(tree, Qt::Key_Plus);
        QApplication::processEvents();
    }
    ASSERT_GT(tree->topLevelItem(tree->topLevelItemCount() - 1)->childCount(), 0);
    EXPECT_GT(tree->width(), before);
    EXPECT_LE(tree->width(), window->MdiArea()->width() / 2);
    for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*tree))
        ADD_FAILURE() << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
}

// In a narrow window the houses with their units wrap, and every column, what each debtor owes
// included, stays in view whole; with room enough each unit stands whole on one line.
TEST_F(PrehledyNeplaticiWindow, EveryColumnStaysInViewTheUnitsWrappedOnlyWhereNarrow)
{
    // A first start opens maximised; the widths below need a window of its own size.
    window->showNormal();
    QApplication::processEvents();
    window->resize(800, 600);
    QApplication::processEvents();
    auto* w = open();
    ASSERT_TRUE(w);
    const int oneLine = w->fgPrehled()->verticalHeader()->defaultSectionSize();
    w->cmdCreate()->click();
    cPrehledGrid* grid = w->fgPrehled();
    for (const int width : {800, 1600}) {
        SCOPED_TRACE(width);
        window->resize(width, 600);
        QApplication::processEvents();
        w->parentWidget()->resize(window->MdiArea()->viewport()->size());
        QApplication::processEvents();
        const QHeaderView* header = grid->horizontalHeader();
        const int last = grid->columnCount() - 1;
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), grid->viewport()->width());
        EXPECT_EQ(header->sectionViewportPosition(0), 0);
        for (const fit::CutText& cut : fit::CutTextCheck::ViewTexts(*grid))
            ADD_FAILURE() << cut.Text.toStdString() << ": " << cut.Need << " > " << cut.Have;
        int widest = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            widest = std::max(widest, fit::TextRoom::CellNeed(*grid, grid->model()->index(r, 1)));
        if (width == 800) {
            EXPECT_LT(grid->columnWidth(1), widest);
            EXPECT_GT(grid->rowHeight(0), oneLine);
        } else {
            EXPECT_GE(grid->columnWidth(1), widest);
            EXPECT_EQ(grid->rowHeight(0), oneLine);
        }
    }
}

// A window too narrow for the tree's names and the figures both: the tree gives up its extra
// width, so that what each debtor owes stays in view.
TEST_F(PrehledyNeplaticiWindow, TheTreeGivesUpRoomSoThatTheDebtColumnStaysInView)
{
    // 780: the figures lack room beside the tree's names; 1024: they have it.
    for (const int width : {780, 1024}) {
        SCOPED_TRACE(width);
        window->resize(width, 600);
        QApplication::processEvents();
        auto* w = open();
        ASSERT_TRUE(w);
        QApplication::processEvents();
        const int tree = w->tvwDomy()->width();
        w->cmdCreate()->click();
        QApplication::processEvents();
        cPrehledGrid* grid = w->fgPrehled();
        const QHeaderView* header = grid->horizontalHeader();
        const int last = grid->columnCount() - 1;
        EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), grid->viewport()->width());
        EXPECT_GE(w->tvwDomy()->width(), twips::toPixels(3255));
        if (width == 1024) {
            EXPECT_EQ(w->tvwDomy()->width(), tree);
        } else {
            EXPECT_LT(w->tvwDomy()->width(), tree);
        }
        w->parentWidget()->close();
        QApplication::processEvents();
    }
}

TEST_F(PrehledyNeplaticiWindow, BuildsOverTheWholeTreeWithTotalsCopiesAndPrints)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Přehled neplatičů"));
    EXPECT_TRUE(w->cmdCreate()->isEnabled());
    EXPECT_EQ(open(), w);   // one instance
    w->cmdCreate()->click();
    EXPECT_EQ(w->tsPrehled()->currentIndex(), 1);
    const cPrehledyNeplatici& prehled = w->PrehledyNeplatici();
    ASSERT_GT(prehled.Count(), 0);
    cPrehledGrid* grid = w->fgPrehled();
    ASSERT_EQ(grid->rowCount(), prehled.Count() + 1);
    const int last = grid->rowCount() - 1;
    EXPECT_EQ(grid->RowData(last), -1);
    EXPECT_EQ(grid->item(last, 2)->text(), QStringLiteral("Celkem"));
    EXPECT_TRUE(grid->item(last, 5)->font().bold());
    EXPECT_EQ(grid->item(last, 5)->text(), cPrehledGrid::Standard(prehled.Rozdil()));
    EXPECT_EQ(grid->RowData(0), prehled.Items().front()->GridID());
    EXPECT_EQ(prehled.Items().front()->GridRow(), 0);
    for (const auto& item : prehled)
        EXPECT_GT(item->Rozdil(), vb::Currency());

    // Ctrl+C: the captions, then the rows, amounts without their grouping spaces.
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), grid->rowCount() + 1);
    EXPECT_EQ(lines.front(), QStringLiteral("Označení\tNájemce\tPředepsáno \tZaplaceno \tRozdíl "));
    EXPECT_FALSE(lines.back().contains(QChar(0x00A0)));
    // The amounts are plain numbers: no blank of either kind between their digits.
    const QStringList total = lines.back().split(u'\t');
    ASSERT_EQ(total.size(), 5);
    for (int c = 2; c < 5; ++c) {
        EXPECT_FALSE(total[c].contains(u' ')) << total[c].toStdString();
        EXPECT_EQ(vb::CCur(total[c]), vb::CCur(grid->item(last, c + 1)->text()));
    }
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("\tCelkem\t")));

    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("PrehledNeplaticu"));
}

// On 5 April the sample's April rent, due on the 15th, is owed by nobody yet: only the arrears
// that are overdue are listed.
TEST_F(PrehledyNeplaticiWindow, ADateOfThePastListsOnlyWhatWasOverdueThen)
{
    auto* w = open();
    ASSERT_TRUE(w);
    w->optObdobi(1)->setChecked(true);
    w->txtDatum()->setValue(QDate(2026, 4, 5));
    w->cmdCreate()->click();
    ASSERT_EQ(w->tsPrehled()->currentIndex(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
    const cPrehledyNeplatici& prehled = w->PrehledyNeplatici();
    EXPECT_EQ(prehled.ObdobiDatum(), QDate(2026, 4, 5));
    EXPECT_EQ(prehled.Count(), 2);
    EXPECT_EQ(prehled.Rozdil(), vb::CCur(QStringLiteral("19846")));
    const int last = w->fgPrehled()->rowCount() - 1;
    EXPECT_EQ(w->fgPrehled()->item(last, 5)->text(), cPrehledGrid::Standard(vb::CCur(QStringLiteral("19846"))));
}

// A flat stood empty in March 2026: its rent prescription has no payer. It is nobody's debt:
// the debtors and their total stay as they were, and the window and the print name the flat
// apart as "neobsazeno".
TEST_F(PrehledyNeplaticiWindow, AnEmptyUnitsMonthIsNamedApartAndStaysOutOfTheDebtors)
{
    const int byt = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE PasportType = 2;")).toInt();
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, Splatno"),
           {byt, QStringLiteral("202603"), 0, 9548, 9548, 1, QDate(2026, 3, 15)});
    auto* w = open();
    ASSERT_TRUE(w);
    w->optObdobi(1)->setChecked(true);
    w->txtDatum()->setValue(QDate(2026, 4, 5));
    w->cmdCreate()->click();
    const cPrehledyNeplatici& prehled = w->PrehledyNeplatici();
    EXPECT_EQ(prehled.Count(), 2);
    EXPECT_EQ(prehled.Rozdil(), vb::CCur(QStringLiteral("19846")));
    for (const auto& row : prehled)
        EXPECT_NE(row->NajemceID(), 0);
    ASSERT_EQ(prehled.Neobsazene().size(), 1);
    EXPECT_EQ(prehled.Neobsazene().front()->Rozdil(), vb::CCur(QStringLiteral("9548")));
    EXPECT_TRUE(w->lblNeprirazene()->text().contains(QStringLiteral("Neobsazeno (předpisy jednotek bez nájemce")))
        << w->lblNeprirazene()->text().toStdString();
    EXPECT_TRUE(w->lblNeprirazene()->text().contains(QStringLiteral("9\u00A0548,00 Kč"))) << w->lblNeprirazene()->text().toStdString();

    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    const auto& doc = output->documents.back();
    EXPECT_EQ(doc.Name, QStringLiteral("PrehledNeplaticu"));
    QString texty;
    for (const auto& page : doc.Pages)
        for (const auto& item : page.items)
            texty += item.text + u' ';
    EXPECT_TRUE(texty.contains(QStringLiteral("Neobsazeno"))) << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("9\u00A0548,00"))) << texty.toStdString();
}

TEST_F(PrehledyNeplaticiWindow, TickedUnitsInputChecksAndAnEmptyPrint)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // A bad date and a missing limit are refused and build nothing.
    w->optObdobi(1)->setChecked(true);
    EXPECT_TRUE(w->txtDatum()->isEnabled());
    kalendar(w->MonthView1(), w->txtDatum());
    w->txtDatum()->setText(QString());
    w->cmdCreate()->click();
    w->optObdobi(0)->setChecked(true);
    w->optNedoplatky(1)->setChecked(true);
    w->txtRozdil()->setText(QString());
    w->cmdCreate()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Musí být zadáno platné datum !"),
                                                       QStringLiteral("Musí být zadána hranice pro zařazení mezi neplatiče !")}));
    EXPECT_EQ(w->tsPrehled()->currentIndex(), 0);

    // Nothing ticked: the empty row and the zero totals; printing says there is nothing.
    w->txtRozdil()->setText(QStringLiteral("0"));
    w->optObjekty(1)->setChecked(true);
    kvrtest::prompt().clear();
    w->cmdCreate()->click();
    EXPECT_EQ(w->PrehledyNeplatici().Count(), 0);
    EXPECT_EQ(w->fgPrehled()->rowCount(), 2);
    EXPECT_EQ(w->fgPrehled()->item(1, 2)->text(), QStringLiteral("Celkem"));
    EXPECT_TRUE(w->ReportPrint());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Přehled plateb neobsahuje žádné záznamy !")});
    EXPECT_TRUE(output->documents.empty());
}

// The payments overview: the whole file, then one building; empty dates take the year so far.
TEST_F(PrehledyNeplaticiWindow, PaymentsOverviewOfTheFileAndOfABuildingPrints)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
    auto* w = qobject_cast<frmPrehledyPlateb*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->cmdPrint()->isEnabled());
    EXPECT_TRUE(w->ReportPreview());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Přehled plateb neobsahuje žádné záznamy !")});

    w->cmdCreate()->click();
    const QDate today = w->txtDatum(1)->Value().toDate();
    EXPECT_TRUE(today.isValid());
    EXPECT_EQ(w->txtDatum(0)->Value().toDate(), QDate(today.year(), 1, 1));
    // The sample's payments are of 2026, whatever year today is.
    const QDate od(2026, 1, 1);
    const QDate az(2026, 12, 31);
    w->txtDatum(0)->setValue(od);
    w->txtDatum(1)->setValue(az);
    w->cmdCreate()->click();
    cPrehledyPlateb& prehled = w->PrehledPlateb();
    ASSERT_GT(prehled.Count(), 0);
    EXPECT_EQ(w->fgPrehled()->rowCount(), prehled.Count() + 1);
    EXPECT_TRUE(w->cmdPrint()->isEnabled());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Přehledy plateb -> ")));
    const int vsechny = prehled.Count();
    kalendar(w->MonthView1(), w->txtDatum(0));
    kalendar(w->MonthView1(), w->txtDatum(1));
    w->txtDatum(0)->setValue(od);
    w->txtDatum(1)->setValue(az);

    // A building highlighted: only its units.
    QTreeWidgetItem* dum = nullptr;
    for (int i = 0; i < w->tvwDomy()->topLevelItemCount(); ++i)
        if (w->tvwDomy()->topLevelItem(i)->text(0).startsWith(QStringLiteral("Květinová")))
            dum = w->tvwDomy()->topLevelItem(i);
    ASSERT_TRUE(dum);
    w->tvwDomy()->setCurrentItem(dum);
    w->cmdCreate()->click();
    EXPECT_GT(prehled.Count(), 0);
    EXPECT_LT(prehled.Count(), vsechny);
    EXPECT_EQ(prehled.DumID(), cPasportTree::NodeKey(dum).mid(2).toInt());
    EXPECT_EQ(prehled.PasportTree, dum->text(0));
    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("PrehledyPlateb"));
}

// A flat stood empty in March 2026: its rent prescription has no payer. The payments overview
// names its row "neobsazeno" in the window and the print, and neither counts what is left of
// it in the difference: the print says how much that is under the table.
TEST_F(PrehledyNeplaticiWindow, PaymentsOverviewNamesAnEmptyUnitsMonthAndLeavesItOutOfTheDifference)
{
    const int byt = scalar(QStringLiteral("SELECT Min(ID) FROM Pasporty WHERE PasportType = 2;")).toInt();
    insert(QStringLiteral("Predpisy"), QStringLiteral("Pasport, Obdobi, Najemnik, Celkem, KUhrade, TypPredpisu, Splatno"),
           {byt, QStringLiteral("202603"), 0, 9548, 9548, 1, QDate(2026, 3, 15)});
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
    auto* w = qobject_cast<frmPrehledyPlateb*>(window->ActiveChild());
    ASSERT_TRUE(w);
    w->txtDatum(0)->setValue(QDate(2026, 3, 1));
    w->txtDatum(1)->setValue(QDate(2026, 3, 31));
    w->cmdCreate()->click();
    const cPrehledyPlateb& prehled = w->PrehledPlateb();
    std::shared_ptr<cPrehledyPlatebItem> prazdny;
    vb::Currency predepsano, zaplaceno, rozdil;
    for (const auto& row : prehled) {
        if (row->NajemceID() == 0)
            prazdny = row;
        else
            rozdil += row->Rozdil();
        predepsano += row->Predepsano();
        zaplaceno += row->Zaplaceno();
    }
    ASSERT_TRUE(prazdny);
    EXPECT_EQ(prazdny->Predepsano(), vb::CCur(QStringLiteral("9548")));
    EXPECT_EQ(prehled.Rozdil(), rozdil);
    const int radek = prazdny->GridRow();
    EXPECT_EQ(w->fgPrehled()->item(radek, 2)->text(), QStringLiteral("neobsazeno"));
    EXPECT_EQ(w->fgPrehled()->item(radek, 5)->text(), QString());
    const int last = w->fgPrehled()->rowCount() - 1;
    EXPECT_EQ(w->fgPrehled()->item(last, 5)->text(), cPrehledGrid::Standard(rozdil));

    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    const auto& doc = output->documents.back();
    EXPECT_EQ(doc.Name, QStringLiteral("PrehledyPlateb"));
    const QStringList line = doc.lineOf(QStringLiteral("neobsazeno"));
    EXPECT_TRUE(line.contains(QStringLiteral("9\u00A0548,00"))) << line.join(u'|').toStdString();
    EXPECT_EQ(line.filter(QRegularExpression(QStringLiteral("\\d,\\d\\d$"))).size(), 2) << line.join(u'|').toStdString();
    const QStringList celkem = doc.lineOf(QStringLiteral("Celkem"));
    ASSERT_FALSE(celkem.isEmpty());
    EXPECT_EQ(celkem.last(), cPrehledGrid::Standard(rozdil)) << celkem.join(u'|').toStdString();
    EXPECT_TRUE(celkem.contains(cPrehledGrid::Standard(predepsano))) << celkem.join(u'|').toStdString();
    QString texty;
    for (const auto& page : doc.Pages)
        for (const auto& item : page.items)
            texty += item.text + u' ';
    EXPECT_TRUE(texty.contains(QStringLiteral("jejich rozdíl 9\u00A0548,00 Kč není ve sloupci Rozdíl ani v jeho součtu")))
        << texty.toStdString();
}

// The payments overview's print names under its table the listed payers' payments of its days
// that are linked to no prescription, with or without their unit: Veselá's 7 338,00 of 18.12.2026
// without a unit and 13 986,00 of 5.12.2026 for two months, which the matching held back, are in
// no "Zaplaceno"; her payment of November is outside the overview's days.
TEST_F(PrehledyNeplaticiWindow, PaymentsOverviewNamesItsPayersUnlinkedPaymentsWithOrWithoutAUnit)
{
    const int vesela = scalar(QStringLiteral("SELECT ID FROM Najemnici WHERE Prijmeni = 'Veselá' AND Jmeno = 'Anna';")).toInt();
    const int byt = scalar(QStringLiteral("SELECT Max(Pasport) FROM Predpisy WHERE Najemnik = ?;"), {vesela}).toInt();
    ASSERT_GT(byt, 0);
    insert(QStringLiteral("PrijatePlatby"), QStringLiteral("NajemnikID, PasportID, Datum, Castka"), {vesela, byt, QDate(2026, 12, 5), 13986.0});
    insert(QStringLiteral("PrijatePlatby"), QStringLiteral("NajemnikID, PasportID, Datum, Castka"), {vesela, byt, QDate(2026, 11, 30), 1111.0});
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
    auto* w = qobject_cast<frmPrehledyPlateb*>(window->ActiveChild());
    ASSERT_TRUE(w);
    w->txtDatum(0)->setValue(QDate(2026, 12, 1));
    w->txtDatum(1)->setValue(QDate(2026, 12, 31));
    w->cmdCreate()->click();
    ASSERT_GT(w->PrehledPlateb().Count(), 0);
    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    QString texty;
    for (const auto& page : output->documents.back().Pages)
        for (const auto& item : page.items)
            texty += item.text + u' ';
    EXPECT_TRUE(texty.contains(QStringLiteral("Platby nepřiřazené k předpisům nejsou v přehledu započteny (přiřaďte je v seznamu plateb): ")))
        << texty.toStdString();
    EXPECT_TRUE(texty.contains(QStringLiteral("Veselá Anna: 2 platby 21\u00A0324,00 Kč"))) << texty.toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("1\u00A0111,00"))) << texty.toStdString();
}

// The period boxes take a month as typed either way round, or a six-digit period, and span its
// days; what is none of them is refused in the box and at the build.
TEST_F(PrehledyNeplaticiWindow, PaymentsOverviewTakesTypedMonths)
{
    window->RunMenuCommand(QStringLiteral("mnuVystupyPrehledPlatebCelkovy"));
    auto* w = qobject_cast<frmPrehledyPlateb*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->txtDatum(0)->toolTip().contains(QStringLiteral("01/2026")));
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    const auto type = [&](int box, const QString& text) {
        w->txtDatum(box)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), text);
        w->txtDatum(1 - box)->setFocus(Qt::MouseFocusReason);
    };
    const struct {
        const char* Od;
        const char* Do;
        QDate Zacatek;
        QDate Konec;
        const char* Zapis;
    } cases[] = {
        {"2026/01", "01/2026", QDate(2026, 1, 1), QDate(2026, 1, 31), "01/2026"},
        {"202602", "2026/03", QDate(2026, 2, 1), QDate(2026, 3, 31), "02/2026"},
    };
    for (const auto& c : cases) {
        w->txtDatum(0)->setText(QString());
        w->txtDatum(1)->setText(QString());
        kvrtest::prompt().clear();
        type(0, QString::fromLatin1(c.Od));
        type(1, QString::fromLatin1(c.Do));
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
        EXPECT_EQ(w->txtDatum(0)->Text(), QString::fromLatin1(c.Zapis));
        w->cmdCreate()->click();
        EXPECT_EQ(w->PrehledPlateb().DatumOd(), c.Zacatek) << c.Od;
        EXPECT_EQ(w->PrehledPlateb().DatumDo(), c.Konec) << c.Do;
        EXPECT_GT(w->PrehledPlateb().Count(), 0);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("za období od: %1 do %2").arg(QString::fromLatin1(c.Zapis),
                                                                                           w->txtDatum(1)->Text())));
    }

    // Nonsense keeps the focus in its box with the message of what the box takes.
    w->txtDatum(0)->setText(QString());
    kvrtest::prompt().clear();
    type(0, QStringLiteral("leden"));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{cObdobiZadani::Chyba()});
    EXPECT_TRUE(w->txtDatum(0)->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w->txtDatum(0));
    EXPECT_TRUE(cObdobiZadani::Chyba().startsWith(QStringLiteral("Období se zadává jako datum")));
    // Nor is it built over when the build comes without leaving the box.
    const QDate predtim = w->PrehledPlateb().DatumOd();
    kvrtest::prompt().clear();
    w->cmdCreate_Click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{cObdobiZadani::Chyba()});
    EXPECT_EQ(w->txtDatum(0)->Text(), QStringLiteral("leden"));
    EXPECT_EQ(w->PrehledPlateb().DatumOd(), predtim);
}

// The by-service twin: out of the menu's reach, opened through the registry; a start date is
// required, rows without totals, no copy, and its print shows its own rows.
TEST_F(PrehledyNeplaticiWindow, PaymentsByServiceWindowThroughTheRegistry)
{
    ASSERT_TRUE(window->MenuItem(QStringLiteral("mnuVystupyPrehledPlatebSluzby")));
    EXPECT_FALSE(window->MenuItem(QStringLiteral("mnuVystupyPrehledPlatebSluzby"))->isEnabled());
    ASSERT_TRUE(window->OpenSingle(cmd::frmPrehledyPlatebSluzby));
    auto* w = qobject_cast<frmPrehledyPlatebSluzby*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Přehled plateb podle služeb"));
    ASSERT_EQ(w->lstSluzby()->count(), 5);
    EXPECT_EQ(w->lstSluzby()->item(3)->text(), QStringLiteral("4- položka"));
    EXPECT_EQ(w->lstSluzby()->toolTip(), QStringLiteral("Zobrazované služby"));
    EXPECT_TRUE(window->OpenSingle(cmd::frmPrehledyPlatebSluzby));
    EXPECT_EQ(window->ActiveChild(), w);   // one instance

    // Both boxes empty: the end becomes today, the missing start stops the build.
    w->cmdCreate()->click();
    EXPECT_EQ(w->txtDatum(1)->Text(), modTechnickeUdaje::DatumText(vb::Date()));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Není uvedeno počáteční datum zpracovávaného období !")});
    EXPECT_EQ(w->PrehledPlateb().Count(), 0);
    EXPECT_EQ(w->fgPrehled()->rowCount(), 1);
    EXPECT_FALSE(w->cmdPrint()->isEnabled());

    // A building over the years of the sample: rows, no totals row.
    QTreeWidgetItem* dum = nullptr;
    for (int i = 0; i < w->tvwDomy()->topLevelItemCount(); ++i)
        if (w->tvwDomy()->topLevelItem(i)->text(0).startsWith(QStringLiteral("Květinová")))
            dum = w->tvwDomy()->topLevelItem(i);
    ASSERT_TRUE(dum);
    w->tvwDomy()->setCurrentItem(dum);
    w->txtDatum(0)->setText(modTechnickeUdaje::DatumText(QDate(2000, 1, 1)));
    kvrtest::prompt().clear();
    w->cmdCreate()->click();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(QStringLiteral("|")).toStdString();
    const cPrehledyPlatebSluzby& prehled = w->PrehledPlateb();
    ASSERT_GT(prehled.Count(), 0);
    ASSERT_EQ(w->fgPrehled()->rowCount(), prehled.Count());
    for (int row = 0; row < w->fgPrehled()->rowCount(); ++row)
        EXPECT_EQ(w->fgPrehled()->RowData(row), prehled.Items().at(row)->GridID());
    EXPECT_TRUE(w->cmdPrint()->isEnabled());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Přehledy plateb -> ") + dum->text(0)));
    vb::Currency zaplaceno;
    for (const auto& item : prehled)
        zaplaceno += item->Zaplaceno();
    EXPECT_GT(zaplaceno, vb::Currency());

    // Ctrl+C copies nothing.
    QApplication::clipboard()->setText(QStringLiteral("nic"));
    QTest::keyClick(w->fgPrehled(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("nic"));

    // The report holds this window's rows.
    EXPECT_TRUE(w->ReportPreview());
    ASSERT_FALSE(output->documents.empty());
    EXPECT_EQ(output->documents.back().Name, QStringLiteral("PrehledyPlateb"));
    for (const auto& item : prehled)
        if (!item->Najemce().isEmpty()) {
            EXPECT_GE(output->documents.back().pageOf(item->Najemce()), 0) << item->Najemce().toStdString();
        }

    // A text that is no date keeps the focus in its box.
    w->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
    w->txtDatum(0)->setFocus(Qt::MouseFocusReason);
    w->txtDatum(0)->setText(QStringLiteral("31/02/2026"));
    kvrtest::prompt().clear();
    w->txtDatum(1)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{cObdobiZadani::Chyba()});
    EXPECT_EQ(QApplication::focusWidget(), w->txtDatum(0));
}

// April 2026 of the building of flat ID 9: the flat's rent paid by a payment tied to it and the
// settlement's result of the same month without one; the rent's payment counts once.
TEST_F(PrehledyNeplaticiWindow, PaymentsByServiceCountAPaymentForItsOwnPrescriptionOnly)
{
    ASSERT_TRUE(window->OpenSingle(cmd::frmPrehledyPlatebSluzby));
    auto* w = qobject_cast<frmPrehledyPlatebSluzby*>(window->ActiveChild());
    ASSERT_TRUE(w);
    const QString klic = QStringLiteral("ID") + scalar(QStringLiteral("SELECT DumID FROM sqlPasporFullPath WHERE ID = 9;")).toString();
    // The clerk unfolds the groups to reach the building.
    for (int i = 0; i < w->tvwDomy()->topLevelItemCount(); ++i)
        w->tvwDomy()->topLevelItem(i)->setExpanded(true);
    QTreeWidgetItem* dum = nullptr;
    for (QTreeWidgetItemIterator it(w->tvwDomy()); *it; ++it)
        if (cPasportTree::NodeKey(*it) == klic)
            dum = *it;
    ASSERT_TRUE(dum) << klic.toStdString();
    w->tvwDomy()->setCurrentItem(dum);
    w->txtDatum(0)->setText(modTechnickeUdaje::DatumText(QDate(2026, 4, 1)));
    w->txtDatum(1)->setText(modTechnickeUdaje::DatumText(QDate(2026, 4, 30)));
    kvrtest::prompt().clear();
    w->cmdCreate()->click();
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(QStringLiteral("|")).toStdString();
    const cPrehledyPlatebSluzby& prehled = w->PrehledPlateb();
    std::shared_ptr<cPrehledyPlatebItem> byt;
    vb::Currency zaplaceno;
    for (const auto& item : prehled) {
        zaplaceno += item->Zaplaceno();
        if (item->PasportKey() == QStringLiteral("ID9"))
            byt = item;
    }
    ASSERT_TRUE(byt);
    EXPECT_EQ(byt->Zaplaceno(), vb::CCur(QStringLiteral("12109.6")));
    // Nothing is paid twice: the rows together hold no more than the payments of those days.
    const vb::Currency platby = vb::CCur(scalar(QStringLiteral(
        "SELECT Sum(Castka) FROM PrijatePlatby WHERE Datum Between #04/01/2026# And #04/30/2026# AND Obdobi = '202604' "
        "AND PasportID IN (SELECT ID FROM sqlPasporFullPath WHERE DumID = %1)").arg(cPasportTree::NodeKey(dum).mid(2))));
    EXPECT_GT(zaplaceno, vb::Currency());
    EXPECT_LE(zaplaceno, platby);
}

} // namespace persontest
