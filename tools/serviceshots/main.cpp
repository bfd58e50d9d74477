// Shows the main window's services with sample owners and saves a picture of each.
#include "KVR/shell/ILocalMenuHost.h"
#include "KVR/shell/cLocalMenus.h"
#include "KVR/windowparts/IFindOwner.h"
#include "KVR/windowparts/cFindDialog.h"
#include "KVR/windowparts/frmDataGridCols.h"
#include "KVRZaklad/core/grid/cDataGridCols.h"

#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QComboBox>

namespace {

// Saves pictures of the find dialog, the column chooser and three local menus, without an agenda
// or a database. The folder is set once in main, before the three picture functions that write
// into it. SampleOwner and NoHost supply just enough of the interfaces for the windows to open:
// captions to list, and calls that do nothing.
QString g_folder;

using shots::settle;

// Takes the name without an extension; the folder and .png are added here.
void save(QWidget& window, const QString& name)
{
    shots::save(window, g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Offers four columns and finds nothing. The count is taken from captions, so a caption added to
// the list appears in the dialog with no other change.
struct SampleOwner : IFindOwner {
    QStringList captions{QStringLiteral("Variabilní symbol"), QStringLiteral("Nájemník"), QStringLiteral("Datum platby"),
                         QStringLiteral("Částka")};
    bool FindFirst(const QString&, const QString&) override { return false; }
    bool FindNext() override { return false; }
    int FindColumnCount() const override { return captions.size(); }
    QString FindColumnCaption(int i) const override { return captions.at(i); }
    QString FindColumnDataField(int i) const override { return captions.at(i); }
    void FindActivate() override { }
};

// The menus are just drawn and never chosen from, so the actions can stay empty.
struct NoHost : ILocalMenuHost {
    QString ActiveChildName() const override { return {}; }
    void FocusWindow(const QString&) override { }
    void MenuAction(int) override { }
    void ChildCall(const QString&) override { }
};

void findDialogs()
{
    SampleOwner owner;
    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    main.setCentralWidget(mdi);
    main.resize(900, 500);
    main.setWindowTitle(QStringLiteral("Kaveron"));
    main.show();
    QPointer<cFindDialog> slot;
    // The last argument places the dialog: here it becomes a subwindow of the MDI area. The second
    // call below leaves it out and gets a window of its own.
    cFindDialog* dlg = cFindDialog::ShowFind(slot, QStringLiteral("frmPrijatePlatbyFind"), owner,
                                             [mdi](QWidget* w) {
                                                 auto* sub = mdi->addSubWindow(w, Qt::Dialog);
                                                 sub->setWindowTitle(w->windowTitle());
                                             });
    dlg->txtFindText()->setText(QStringLiteral("Novák"));
    dlg->optWhere(1)->setChecked(true);
    // Index 2 is the third caption, "Datum platby".
    dlg->cboField()->setCurrentIndex(2);
    // Once added to the MDI area the dialog has the subwindow as its parent, so it is the frame
    // that moves, not the contents inside it.
    dlg->parentWidget()->move(20, 20);
    save(main, QStringLiteral("find_child"));

    QPointer<cFindDialog> top;
    cFindDialog* vyuct = cFindDialog::ShowFind(top, QStringLiteral("frmVyuctovaniFind"), owner);
    save(*vyuct, QStringLiteral("find_toplevel"));
    // Both dialogs are unloaded while the owner and the main window still exist.
    cFindDialog::UnloadFind(top);
    cFindDialog::UnloadFind(slot);
}

void columnChooser()
{
    // Declared before the window, which gets its address, so the set outlives the window.
    cDataGridCols set;
    const char* captions[] = {"Číslo dokladu", "Dodavatel", "Datum", "Částka", "Poznámka", "Středisko"};
    for (int i = 0; i < 6; ++i) {
        auto col = set.CreateItem();
        col->setItemID(i + 1);
        col->setColCaption(QString::fromUtf8(captions[i]));
        // One column of each kind for the picture: "Poznámka" (index 4) is hidden and "Číslo
        // dokladu" (index 0) can't be switched off. IDs and keys start at 1, so "Poznámka" has 5.
        col->setColVisible(i != 4);
        col->setMustShow(i == 0);
        set.Add(col, QString::number(i + 1));
    }
    frmDataGridCols window;
    window.setDataGridCols(&set);
    save(window, QStringLiteral("column_chooser"));
}

void popups()
{
    NoHost host;
    cLocalMenus menus(host);
    for (const QString& name : {QStringLiteral("mnuLocalPasportTreeLevel"), QStringLiteral("mnuLocalPrijatePlatbyDlg"),
                                QStringLiteral("mnuLocalRevizePasport")}) {
        QMenu* menu = menus.Menu(name);
        // popup() returns at once, where exec() would wait for a choice and the picture would
        // never be taken.
        menu->popup(QPoint(100, 100));
        settle();
        menu->grab().save(g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        menu->hide();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The application object has to exist before any widget is made.
    QApplication app(argc, argv);
    // Without an argument the pictures go to serviceshots under the current directory.
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("serviceshots");
    QDir().mkpath(g_folder);
    findDialogs();
    columnChooser();
    popups();
    return 0;
}
