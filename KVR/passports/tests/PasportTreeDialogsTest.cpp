/*
 * Drives the dialogs that belong to the passport tree (order, explorer, note, caption editor)
 * through their real widgets, then checks both the screen and the rows stored in Pasporty. The
 * fixtures build on PasportTree, whose database, id map, agenda and main window they share; id
 * turns a caption into the ID of its row. A handler for a modal dialog has to be registered before
 * the command that opens it, because that command may not return until the dialog closes. Messages
 * gather in shown() until the prompt is cleared, so comparing the whole list also proves that
 * nothing else was said.
 */
#include "KVR/app/frmMain.h"
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeMemo.h"
#include "KVR/passports/frmPasportsTreePoradi.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/testsupport/PasportTreeFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVR/windowparts/cPasportTreeLabelEdit.h"
#include "KVRZaklad/passports/LOCAL_MENU_ITEMS.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace pasporttest {

namespace {

QStringList texts(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

} // namespace

// ---- order of passports

class PasportOrder : public PasportTree {
protected:
    // Reads the order from the table, not from the dialog, so that it proves what was stored.
    // Top-level passports are joined as number=caption, for instance "1=Garáž,2=Blok Jih"; without
    // a recordset the result is empty and the comparison fails.
    QString poradi() const
    {
        QStringList order;
        const auto rs = db->OpenRecordset("SELECT Caption, Poradi FROM Pasporty WHERE ParentID Is Null ORDER BY Poradi", 4);
        for (; rs && !rs->isEOF(); rs->MoveNext())
            order << QStringLiteral("%1=%2").arg(rs->value(1).toString(), rs->value(0).toString());
        return order.join(u',');
    }
    // Sends a real mouse click to the middle of the row, so the dialog reacts as it does to a
    // user. The row must exist, as item(row) is not checked.
    void clickRow(frmPasportsTreePoradi& d, int row)
    {
        QListWidget* list = d.lvPasporty();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

TEST_F(PasportOrder, OpeningNumbersTheLevelAndEveryMoveIsStored)
{
    // Rows without a number come first, ties by caption.
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Poradi = Null WHERE ID = %1").arg(id["Garáž"])));
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Poradi = 1 WHERE ID = %1").arg(id["Blok Jih"])));
    frmPasportsTreePoradi dialog(agenda->DataDBConnection());
    // The ID has to be set before the list is loaded: it picks the level. Blok Jih is passed, and
    // its siblings at the top are listed with it.
    dialog.setPasportID(id["Blok Jih"]);
    dialog.NactiPasporty();
    EXPECT_EQ(texts(dialog.lvPasporty()), (QStringList{"Garáž", "Blok Jih", "Dům Lipová 1"}));
    // Loading alone has already written the numbers: the missing one and the 1 became an unbroken
    // 1, 2, 3.
    EXPECT_EQ(poradi(), "1=Garáž,2=Blok Jih,3=Dům Lipová 1");
    // CloseStyle stays 2 while nothing has been moved, and the numbering done on loading does not
    // count. The first move turns it to 1.
    EXPECT_EQ(dialog.CloseStyle(), 2);
    // With no row selected there is nothing to move, so both buttons start disabled. Later the
    // first row blocks the way up and the last row the way down.
    EXPECT_FALSE(dialog.cmdMoveUp()->isEnabled());
    EXPECT_FALSE(dialog.cmdMoveDown()->isEnabled());
    dialog.show();
    clickRow(dialog, 0);
    EXPECT_FALSE(dialog.cmdMoveUp()->isEnabled());
    EXPECT_TRUE(dialog.cmdMoveDown()->isEnabled());
    clickRow(dialog, 2);
    EXPECT_TRUE(dialog.cmdMoveUp()->isEnabled());
    EXPECT_FALSE(dialog.cmdMoveDown()->isEnabled());
    // The move swaps rows 2 and 1 and the selection goes with the passport. The next click
    // therefore moves the same passport again, up to row 0.
    dialog.cmdMoveUp()->click();
    EXPECT_EQ(texts(dialog.lvPasporty()), (QStringList{"Garáž", "Dům Lipová 1", "Blok Jih"}));
    EXPECT_EQ(poradi(), "1=Garáž,2=Dům Lipová 1,3=Blok Jih");
    EXPECT_EQ(dialog.lvPasporty()->currentRow(), 1);
    EXPECT_EQ(dialog.CloseStyle(), 1);
    dialog.cmdMoveUp()->click();
    EXPECT_EQ(poradi(), "1=Dům Lipová 1,2=Garáž,3=Blok Jih");
    EXPECT_FALSE(dialog.cmdMoveUp()->isEnabled());
    // Two steps down take Dům Lipová 1 from place 1 to place 3, which again needs the selection to
    // follow it after the first step.
    dialog.cmdMoveDown()->click();
    dialog.cmdMoveDown()->click();
    EXPECT_EQ(texts(dialog.lvPasporty()), (QStringList{"Garáž", "Blok Jih", "Dům Lipová 1"}));
    EXPECT_EQ(poradi(), "1=Garáž,2=Blok Jih,3=Dům Lipová 1");
    // Alphabetically, Z to A, and the list reloads in that order.
    dialog.findChild<QAction*>("mnuSortDesc")->trigger();
    EXPECT_EQ(texts(dialog.lvPasporty()), (QStringList{"Garáž", "Dům Lipová 1", "Blok Jih"}));
    EXPECT_EQ(poradi(), "1=Garáž,2=Dům Lipová 1,3=Blok Jih");
    dialog.findChild<QAction*>("mnuSortAsc")->trigger();
    EXPECT_EQ(poradi(), "1=Blok Jih,2=Dům Lipová 1,3=Garáž");
    // The sort menu needs a click on an item first.
    clickRow(dialog, 1);
    QTest::mouseClick(dialog.lvPasporty()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialog.mnuSort()->isVisible());
    // The menu is hidden first, otherwise it would still be visible in the last check whatever the
    // second right click did.
    dialog.mnuSort()->hide();
    // The first menu used up the click on the item, so a right click on its own opens nothing.
    QTest::mouseClick(dialog.lvPasporty()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(dialog.mnuSort()->isVisible());
}

TEST_F(PasportOrder, TheTreeOpensTheDialogAfterThePopupAndTellsOfAChange)
{
    window->RunMenuCommand("mnuSpravaOpen");
    auto* tree = qobject_cast<frmPasportsTree*>(window->ActiveChild());
    ASSERT_TRUE(tree);
    tree->tvwPasport()->setCurrentItem(tree->tvwPasport()->topLevelItem(1));
    // Set inside the handler; without it the test could pass although the dialog never opened and
    // the expectations in the handler never ran.
    bool seen = false;
    systemdbtest::WhenModal<frmPasportsTreePoradi>([&](frmPasportsTreePoradi* d) {
        seen = true;
        EXPECT_EQ(d->lvPasporty()->count(), 3);
        // Row 1 of three can move down, so the dialog closes with a changed order, and that is
        // what the tree reports afterwards.
        d->lvPasporty()->setCurrentRow(1);
        d->MoveDown();
        d->close();
    });
    // The dialog need not be open yet when the command returns. The wait below therefore lets
    // events run until the handler was called and a message came, for 30 seconds at the longest.
    EXPECT_TRUE(tree->MainFormMenuAction(LMI_PASPORTSTREE_ZmenaPoradi));
    (void)QTest::qWaitFor([&] { return seen && !shown().isEmpty(); }, 30000);
    EXPECT_TRUE(seen);
    EXPECT_EQ(shown(), QStringList{"Změna řazení se projeví až po novém otevření stromu objektů"});
}

// ---- explorer

class PasportExplorer : public PasportTree {
protected:
    // The base has to set up first, since the ids and the agenda used here come from it. The name
    // in NazevKVR is set before a window opens and becomes the caption of the root.
    void SetUp() override
    {
        PasportTree::SetUp();
        // The in-memory model takes only rows with a kind; one floor is enough here.
        ASSERT_TRUE(execute(QStringLiteral("DELETE FROM Pasporty WHERE ID IN (%1, %2)").arg(id["Sklep"]).arg(id["Byt 3"])));
        agenda->DataProperties()->setValue(QStringLiteral("NazevKVR"), QStringLiteral("SVJ Lipová"));
    }
    // Searches the loaded nodes from the top, folded ones included, and returns the first with
    // exactly this caption. A node whose parent has not been expanded yet is not found and gives
    // null.
    QTreeWidgetItem* find(frmPasportExplorer& w, const QString& text)
    {
        for (QTreeWidgetItemIterator it(w.tvwPasport()); *it; ++it) {
            if ((*it)->text(0) == text)
                return *it;
        }
        return nullptr;
    }
};

TEST_F(PasportExplorer, ShowsTheHierarchyByCaptionAndRenames)
{
    window->ToolbarClick("EXPL");
    auto* w = qobject_cast<frmPasportExplorer*>(window->ActiveChild());
    ASSERT_TRUE(w);
    EXPECT_TRUE(window->ToolButton("PRINT")->isEnabled());
    // The root is named as the administration.
    QTreeWidgetItem* root = w->tvwPasport()->topLevelItem(0);
    EXPECT_EQ(root->text(0), "SVJ Lipová");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(children(root), (QStringList{"Blok Jih", "Dům Lipová 1", "Garáž"}));
    QTreeWidgetItem* dum = find(*w, "Dům Lipová 1");
    // An unread node carries one child named X, which gives it an expand button. Expanding
    // replaces it with the real children, so "1. patro" can be looked up only after that.
    EXPECT_EQ(children(dum), QStringList{"X"});
    dum->setExpanded(true);
    EXPECT_EQ(children(dum), QStringList{"1. patro"});
    QTreeWidgetItem* patro = find(*w, "1. patro");
    patro->setExpanded(true);
    EXPECT_EQ(children(patro), (QStringList{"Byt 1", "Prostor 2"}));
    // Expanding a node without children leaves it without any.
    QTreeWidgetItem* garaz = find(*w, "Garáž");
    garaz->setExpanded(true);
    EXPECT_EQ(garaz->childCount(), 0);

    // The click handler is called directly. It fills the list beside the tree with the children of
    // the node; for a unit, which has none, the list is emptied.
    w->tvwPasport_NodeClick(patro);
    EXPECT_EQ(texts(w->lvwPasport()), (QStringList{"Byt 1", "Prostor 2"}));
    w->tvwPasport_NodeClick(find(*w, "Byt 1"));
    EXPECT_EQ(w->lvwPasport()->count(), 0);
    w->tvwPasport_NodeClick(root);
    EXPECT_EQ(texts(w->lvwPasport()), (QStringList{"Blok Jih", "Dům Lipová 1", "Garáž"}));
    w->tlbPasport_ButtonClick("LIST");
    EXPECT_EQ(w->lvwPasport()->viewMode(), QListView::ListMode);
    // The key is accepted in small letters as well as in capitals.
    w->tlbPasport_ButtonClick("icon");
    EXPECT_EQ(w->lvwPasport()->viewMode(), QListView::IconMode);

    // A rename with apostrophes is stored without them; the root stays.
    EXPECT_TRUE(garaz->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(root->flags() & Qt::ItemIsEditable);
    w->tvwPasport_AfterLabelEdit(garaz, "Garáž 'U lesa'");
    EXPECT_EQ(garaz->text(0), "Garáž U lesa");
    EXPECT_EQ(scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1").arg(id["Garáž"])).toString(), "Garáž U lesa");
    w->tvwPasport_AfterLabelEdit(root, "Jiný název");
    EXPECT_EQ(root->text(0), "SVJ Lipová");
    // An empty name and one longer than the column holds are refused in Czech; nothing stored.
    const struct {
        QString typed;
        const char* chyba;
    } refused[] = {{QStringLiteral("  "), "Název pasportu musí být uveden !"},
                   {QString(51, u'x'), "Název pasportu může mít nejvýše 50 znaků !"}};
    // Two blanks count as no name at all, and 51 letters are one more than the 50 allowed.
    for (const auto& r : refused) {
        // Cleared on each pass, so that the list holds the one message of this refusal.
        kvrtest::prompt().clear();
        w->tvwPasport_AfterLabelEdit(garaz, r.typed);
        EXPECT_EQ(shown(), QStringList{QString::fromUtf8(r.chyba)});
        EXPECT_EQ(garaz->text(0), "Garáž U lesa");
        EXPECT_EQ(scalar(QStringLiteral("SELECT Caption FROM Pasporty WHERE ID = %1").arg(id["Garáž"])).toString(), "Garáž U lesa");
    }
    kvrtest::prompt().clear();
    // The list keeps the name it showed.
    EXPECT_EQ(w->lvwPasport()->item(2)->text(), "Garáž");
    w->parentWidget()->close();
    // Lets the closing run to its end before the toolbar is looked at.
    QApplication::processEvents();
    EXPECT_FALSE(window->ToolButton("PRINT")->isEnabled());
    EXPECT_TRUE(shown().isEmpty());
}

// ---- note

// A window opened while another is maximised opens maximised, as the workspace does with its
// windows: framed by the workspace and named in the main window's title, the one beneath kept;
// restored, it stands where it places itself.
TEST_F(PasportExplorer, TheTreeOpenedBesideTheMaximisedExplorerOpensMaximised)
{
    // The main window is shown so that maximising and the geometry compared below are real.
    window->show();
    window->ToolbarClick("EXPL");
    auto* explorer = qobject_cast<frmPasportExplorer*>(window->ActiveChild());
    ASSERT_TRUE(explorer);
    // A form sits inside the frame the MDI area gave it, so its parent is what gets maximised.
    auto* beneath = qobject_cast<QMdiSubWindow*>(explorer->parentWidget());
    ASSERT_TRUE(beneath);
    beneath->showMaximized();
    QApplication::processEvents();
    window->ToolbarClick("OPEN");
    QApplication::processEvents();
    QMdiSubWindow* sub = window->MdiArea()->activeSubWindow();
    ASSERT_TRUE(sub && sub != beneath);
    EXPECT_EQ(sub->widget()->objectName(), QStringLiteral("frmPasportsTree"));
    EXPECT_TRUE(sub->isMaximized());
    // Maximised, the frame covers exactly the visible part of the MDI area.
    EXPECT_EQ(sub->geometry(), window->MdiArea()->viewport()->rect());
    EXPECT_TRUE(window->windowTitle().contains(sub->widget()->windowTitle())) << window->windowTitle().toStdString();
    // The "Okno" menu tells the two apart.
    EXPECT_EQ(explorer->windowTitle(), QStringLiteral("Pasporty – průzkumník"));
    EXPECT_NE(explorer->windowTitle(), sub->widget()->windowTitle());
    sub->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_LT(sub->width(), window->MdiArea()->viewport()->width());
    EXPECT_GT(sub->height(), 100);
}

class PasportNote : public PasportTree {
protected:
    // Returns the column as it is stored, markup included, and not the text the dialog would show.
    // That is how the tests tell RTF from plain text.
    QString note(const char* caption) const
    {
        return scalar(QStringLiteral("SELECT Note FROM Pasporty WHERE ID = %1").arg(id[caption])).toString();
    }
};

// Three rounds on one passport: a note is written and confirmed, another is typed and thrown away,
// and a fresh dialog then reads back what the table holds.
TEST_F(PasportNote, OkStoresRtfAndStornoLeavesTheNote)
{
    window->RunMenuCommand("mnuSpravaOpen");
    auto* tree = qobject_cast<frmPasportsTree*>(window->ActiveChild());
    ASSERT_TRUE(tree);
    tree->tvwPasport()->setCurrentItem(tree->tvwPasport()->topLevelItem(0));
    systemdbtest::WhenModal<frmPasportsTreeMemo>([](frmPasportsTreeMemo* memo) {
        EXPECT_EQ(memo->windowTitle(), "Poznámka: Dům Lipová 1");
        EXPECT_TRUE(memo->rtbMemo()->toPlainText().isEmpty());
        memo->rtbMemo()->setPlainText("Střecha opravena 2026");
        memo->cmdOK()->click();
    });
    tree->MainFormMenuAction(LMI_PASPORTSTREE_DUMNOTE);
    EXPECT_TRUE(note("Dům Lipová 1").startsWith("{\\rtf"));
    systemdbtest::WhenModal<frmPasportsTreeMemo>([](frmPasportsTreeMemo* memo) {
        EXPECT_EQ(memo->rtbMemo()->toPlainText(), "Střecha opravena 2026");
        memo->rtbMemo()->setPlainText("zahozeno");
        // The answer has to be waiting before the click, because Storno asks whether to save as
        // soon as the text differs.
        kvrtest::prompt().answer(prompt::Answer::No);   // Ne to saving what was typed
        memo->cmdStorno()->click();
    });
    // With the building still selected, the local note command opens the same note as the
    // building's own command did.
    tree->MainFormMenuAction(LMI_PASPORTSTREE_LOCALNOTE);
    // This dialog is not shown at all: setting the ID loads the note. The database has to be set
    // before it.
    frmPasportsTreeMemo again;
    again.setDAODB(db);
    again.setPasportID(id["Dům Lipová 1"]);
    EXPECT_EQ(again.rtbMemo()->toPlainText(), "Střecha opravena 2026");
    // One question for both rounds: OK stored the note without asking.
    EXPECT_EQ(shown(), QStringList{"Uložit změny?"});
}

TEST_F(PasportNote, PlainOrMissingNotesAndPrinting)
{
    ASSERT_TRUE(execute(QStringLiteral("UPDATE Pasporty SET Note = 'jen text' WHERE ID = %1").arg(id["Garáž"])));
    frmPasportsTreeMemo memo;
    memo.setDAODB(db);
    memo.setPasportID(id["Garáž"]);
    EXPECT_EQ(memo.rtbMemo()->toPlainText(), "jen text");
    // Saving rewrites the note as RTF even though its text was not touched.
    ASSERT_TRUE(memo.SaveData());
    EXPECT_TRUE(note("Garáž").startsWith("{\\rtf"));
    // A row deleted meanwhile leaves the note empty, and there is nothing to store.
    frmPasportsTreeMemo missing;
    missing.setDAODB(db);
    missing.setPasportID(999999);
    EXPECT_TRUE(missing.rtbMemo()->toPlainText().isEmpty());
    EXPECT_FALSE(missing.SaveData());

    const QString pdf = kvrtest::path("poznamka.pdf");
    QList<bool> asked;
    bool accept = false;
    // The hook is static and replaces the print dialog for the whole class. It sends the output to
    // a PDF file, notes whether a selection was offered, and returns accept. It refers to local
    // variables, so it has to be taken off again before they go out of scope.
    frmPasportsTreeMemo::setPrintDialog([&](QPrinter& printer, bool selection, QWidget*) {
        asked << selection;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    });
    memo.Print();
    EXPECT_FALSE(QFile::exists(pdf));
    // The hook holds accept by reference, so the same hook now agrees to print.
    accept = true;
    QTextCursor cursor = memo.rtbMemo()->textCursor();
    cursor.setPosition(0);
    // Selects the first three characters, "jen". With a selection the second print passes true
    // where the first passed false.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    memo.rtbMemo()->setTextCursor(cursor);
    memo.Print();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(asked, (QList<bool>{false, true}));
    frmPasportsTreeMemo::setPrintDialog(nullptr);
}

} // namespace pasporttest

namespace pasporttest {

// The tree's editor takes no more than a passport's caption holds.
TEST(PasportTreeLabelEdit, TheEditorHoldsWhatTheCaptionColumnHolds)
{
    // The first callback supplies the text to edit, the second takes the finished text and is not
    // needed here.
    cPasportTreeLabelEdit edit([](const QModelIndex&) { return QStringLiteral("Garáž"); },
                               [](const QModelIndex&, const QString&) {}, nullptr);
    QLineEdit editor;
    // Filling the editor also sets its limit. It is the same 50 the explorer checks after an edit,
    // where 51 characters are refused.
    edit.setEditorData(&editor, QModelIndex());
    EXPECT_EQ(editor.text(), QStringLiteral("Garáž"));
    EXPECT_EQ(editor.maxLength(), 50);
}

} // namespace pasporttest
