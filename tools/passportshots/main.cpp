// passportshots OUTDIR: saves pictures of the passport tree (a building and a floor unfolded),
// its find dialog, its printout, the order dialog, the note window and the explorer, on the
// sample agenda made in a temporary program folder.
#include "KVR/passports/frmPasportExplorer.h"
#include "KVR/passports/frmPasportsTree.h"
#include "KVR/passports/frmPasportsTreeFind.h"
#include "KVR/passports/frmPasportsTreeMemo.h"
#include "KVR/passports/frmPasportsTreePoradi.h"
#include "KVR/passports/modPasporty.h"
#include "KVR/shell/AppSetup.h"
#include "KVR/shell/cAgenda.h"
#include "KVR/shell/frmMain.h"
#include "KVRControls/controls/ucTextBox.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/shots/SampleShots.h"
#include "tools/shots/WidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Unfolds the first top node and its first child, and selects that child's second child.
void Unfold(QTreeWidget* tree)
{
    QTreeWidgetItem* top = tree->topLevelItem(0);
    if (!top)
        return;
    top->setExpanded(true);
    QTreeWidgetItem* floor = top->child(top->childCount() > 1 ? 1 : 0);
    if (!floor)
        return;
    floor->setExpanded(true);
    tree->setCurrentItem(floor->child(qMin(1, floor->childCount() - 1)));
}

void CloseAll(frmMain& main)
{
    main.MdiArea()->closeAllSubWindows();
    shots::settle();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    shots::SampleHome(home);
    QApplication app(argc, argv);
    modPasporty::RegisterWindows();
    const QString out = shots::OutFolder(argc, argv);
    frmMain main;
    if (!shots::OpenSample(home, main))
        return 1;

    main.RunMenuCommand(QStringLiteral("mnuSpravaOpen"));
    auto* tree = qobject_cast<frmPasportsTree*>(main.ActiveChild());
    if (!tree)
        return 1;
    Unfold(tree->tvwPasport());
    shots::save(main, out + QStringLiteral("/frmPasportsTree.png"));

    main.ToolbarClick(QStringLiteral("FIND"));
    if (frmPasportsTreeFind* find = tree->FindDialog()) {
        find->txtUzivatel()->setText(QStringLiteral("Nov"));
        shots::save(*find, out + QStringLiteral("/frmPasportsTreeFind.png"));
        find->hide();
    }

    frmPasportsTreePoradi order(main.Agenda()->DataDBConnection(), &main);
    order.setPasportID(tree->tvwPasport()->topLevelItem(0)->child(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    order.NactiPasporty();
    order.lvPasporty()->setCurrentRow(1);
    shots::save(order, out + QStringLiteral("/frmPasportsTreePoradi.png"));
    order.hide();

    frmPasportsTreeMemo memo(&main);
    memo.setDAODB(main.Agenda()->DAODataDB());
    memo.setPasportID(tree->tvwPasport()->topLevelItem(0)->data(0, Qt::UserRole).toString().mid(2).toInt());
    memo.setPasportCaption(tree->tvwPasport()->topLevelItem(0)->text(0));
    shots::save(memo, out + QStringLiteral("/frmPasportsTreeMemo.png"));
    memo.hide();

    tree->ShowReportStrom();
    shots::save(main, out + QStringLiteral("/Report_PasportStrom.png"));
    CloseAll(main);

    main.ToolbarClick(QStringLiteral("EXPL"));
    if (auto* explorer = qobject_cast<frmPasportExplorer*>(main.ActiveChild())) {
        explorer->parentWidget()->resize(800, 520);
        QTreeWidgetItem* root = explorer->tvwPasport()->topLevelItem(0);
        if (QTreeWidgetItem* first = root->child(0)) {
            first->setExpanded(true);
            explorer->tvwPasport()->setCurrentItem(first);
            explorer->tvwPasport_NodeClick(first);
        }
        shots::save(main, out + QStringLiteral("/frmPasportExplorer.png"));
    }
    CloseAll(main);
    return 0;
}
