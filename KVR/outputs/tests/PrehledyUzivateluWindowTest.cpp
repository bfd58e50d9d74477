// The persons-in-units window on the sample agenda, as a clerk uses it: choose a building and the
// dates, build, read the grid, copy it and print report 5; the input checks and the node rule.
#include "KVR/app/frmMain.h"
#include "KVR/outputs/cPrehledGrid.h"
#include "KVR/outputs/frmPrehledyUzivatelu.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/testsupport/UnitReportFixture.h"
#include "KVR/windowparts/cPasportTree.h"
#include "KVRControls/controls/ucDateBox.h"
#include "KVRVystupy/overviews/cPrehledyUzivatelu.h"
#include "platform/testsupport/TestHome.h"
#include "platform/widgets/reports/ReportPainter.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace persontest {

// Drives the window through the menu command and the building tree, then compares grid, clipboard
// and report with the overview object the window itself holds. Both tests open the window and pick
// a tree node before they expect the build button to be enabled. Messages are read back from the
// prompt recorder and printed documents from the output recorder, so a step is judged by what
// arrived there.
class PrehledyUzivateluWindow : public UnitReportFixture {
protected:
    frmPrehledyUzivatelu* open()
    {
        // The cast gives null when the active child is another kind of window, so callers assert
        // the result before using it.
        window->RunMenuCommand(QStringLiteral("frmVystupyPrehledUzivatelu"));
        return qobject_cast<frmPrehledyUzivatelu*>(window->ActiveChild());
    }
    static QTreeWidgetItem* budova(QTreeWidget* tree, const QString& start)
    {
        // Matches by prefix and returns the first hit in tree order, parents before their
        // children.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).startsWith(start))
                return *it;
        return nullptr;
    }
};

TEST_F(PrehledyUzivateluWindow, BuildsABuildingsUnitsCopiesAndPrintsReport5)
{
    auto* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Přehled osob v jednotkách"));
    EXPECT_EQ(open(), w);   // one instance
    EXPECT_FALSE(w->cmdCreate()->isEnabled());
    EXPECT_FALSE(w->cmdPrint()->isEnabled());
    QTreeWidgetItem* dum = budova(w->tvwDomy(), QStringLiteral("Květinová"));
    ASSERT_TRUE(dum);
    w->tvwDomy()->setCurrentItem(dum);
    EXPECT_TRUE(w->cmdCreate()->isEnabled());

    // No start date: the message, the focus in the field, nothing built; the end becomes today.
    w->cmdCreate()->click();
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Není uvedeno počáteční datum zpracovávaného období !")});
    EXPECT_TRUE(w->txtDatum(1)->Value().toDate().isValid());
    EXPECT_EQ(w->PrehledUzivatelu().Count(), 0);

    // Only the start is set: the refused click above has already filled in the end date.
    w->txtDatum(0)->setValue(QDate(2000, 1, 1));
    w->cmdCreate()->click();
    const cPrehledyUzivatelu& prehled = w->PrehledUzivatelu();
    ASSERT_GT(prehled.Count(), 0);
    cPrehledGrid* grid = w->fgPrehled();
    // Fatal on a mismatch, because the loop below indexes grid rows by the position of the items.
    ASSERT_EQ(grid->rowCount(), prehled.Count());
    EXPECT_TRUE(w->cmdPrint()->isEnabled());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Přehled uživatelů bytů -> ") + dum->text(0)));
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("  za období od: ") + w->txtDatum(0)->Text() + QStringLiteral(" do ")));
    int radek = 0;
    bool najemce = false;
    for (const auto& item : prehled) {
        EXPECT_EQ(item->GridRow(), radek);
        EXPECT_EQ(grid->RowData(radek), item->GridID());
        const QStringList cells = frmPrehledyUzivatelu::Bunky(*item);
        // Grid column 0 has no counterpart in Bunky(), so the indexes differ by one: column 4 is
        // compared with cells.at(3).
        for (int c = 1; c < grid->columnCount(); ++c)
            EXPECT_EQ(grid->item(radek, c)->text(), cells.at(c - 1));
        EXPECT_TRUE(cells.at(3).contains(u',')) << "areas with one decimal: " << cells.at(3).toStdString();
        // Units without a tenant are allowed; one tenant in the whole overview is enough.
        najemce = najemce || !item->Najemce.isEmpty();
        ++radek;
    }
    EXPECT_TRUE(najemce);

    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // One line of captions plus one per row, with no line break at the end: three rows give four
    // lines.
    ASSERT_EQ(lines.size(), grid->rowCount() + 1);
    EXPECT_EQ(lines.front(), QStringLiteral("Patro\tOznačení\tPočet místností\tCelková plocha\tPodlahová plocha\t"
                                            "Otápěná plocha\tNájemce\tPočet osob\tPlatí od\tPlatí do"));

    w->cmdPrint()->click();
    ASSERT_EQ(output->documents.size(), 1U) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(output->views.back(), Zobrazeni::Nahled);
    // A reference into the recorded documents, which a further print may move, so it is read to
    // the end before ReportPrint() runs.
    const reports::ReportDocument& report = output->documents.back();
    EXPECT_EQ(report.Name, QStringLiteral("PrehledyUzivatelu"));
    QStringList texts;
    for (int p = 0; p < report.pageCount(); ++p)
        texts << report.texts(p);
    const QString all = texts.join(u'\n');
    EXPECT_TRUE(all.contains(dum->text(0))) << all.toStdString();
    EXPECT_TRUE(all.contains(prehled.Item(1)->Oznaceni));
    const QString pdf = kvrtest::path(QStringLiteral("PrehledyUzivatelu.pdf"));
    ASSERT_TRUE(reports::ReportPainter::writePdf(report, pdf));
    EXPECT_GT(QFile(pdf).size(), 1000);
    // The button gave a preview; this call must record the print view instead.
    EXPECT_TRUE(w->ReportPrint());
    EXPECT_EQ(output->views.back(), Zobrazeni::Tisk);
}

TEST_F(PrehledyUzivateluWindow, AGroupDisablesTheBuildAndAnEmptyOverviewDoesNotPrint)
{
    auto* w = open();
    ASSERT_TRUE(w);
    // Called directly because the print button is disabled until something is built. It returns
    // true even though only a message appears, so the empty document list is checked too.
    EXPECT_TRUE(w->ReportPreview());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Přehled plateb neobsahuje žádné záznamy !")});
    EXPECT_TRUE(output->documents.empty());
    QTreeWidgetItem* dum = budova(w->tvwDomy(), QStringLiteral("Květinová"));
    ASSERT_TRUE(dum);
    w->tvwDomy()->setCurrentItem(dum);
    EXPECT_TRUE(w->cmdCreate()->isEnabled());
    QTreeWidgetItem* skupina = nullptr;
    // A building can have children as well, so its own caption is excluded; the loop stops at the
    // first other parent node.
    for (QTreeWidgetItemIterator it(w->tvwDomy()); *it && !skupina; ++it)
        if ((*it)->childCount() > 0 && (*it)->text(0) != dum->text(0))
            skupina = *it;
    if (skupina) {
        // Selected after a building, so the button has to change from enabled to disabled.
        w->tvwDomy()->setCurrentItem(skupina);
        EXPECT_FALSE(w->cmdCreate()->isEnabled()) << skupina->text(0).toStdString();
    }
}

} // namespace persontest
